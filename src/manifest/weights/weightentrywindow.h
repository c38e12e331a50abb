#pragma once

#include "manifest/core/weightentry.h"
#include "editor/tableeditor.h"

#include <functional>

class QBoxLayout;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QLineEdit;
class QTableWidget;

namespace devices {
class ScaleReader;
class ScaleWeight;
}

namespace reprint {
class WeighReprintFrame;
}

namespace manifest {

// The two booking weight entries on one window: the app booking weight entry weighs an
// app booking's pieces on the scale and books them; the branch booking weight entry
// scans branch-booked consignments into their packets. A variant tells them apart.
enum class WeightEntryKind { Apps, Branch };

struct WeightEntryVariant {
    WeightEntryKind kind = WeightEntryKind::Apps;
    QString screen, caption, heading;
    QString numberCaption;  // "Ref. No." or "Con. No."
    QString switchCaption;  // the label that opens the other screen
    bool weighs = true;     // the weight box reads the scale; the scale must open
};
const WeightEntryVariant &weightEntryVariant(WeightEntryKind kind);

// The prints a save calls (the real ones are wired by the menu; tests capture them).
struct WeightEntryPrints {
    weight::AppPrints app;
    std::function<void(qint64 consignNo)> consignLabel;  // the branch booking's label
};

class WeightEntryWindow : public editor::TableEditor {
    Q_OBJECT
public:
    // `scale`: set the scale up (the menu's screens); tests weigh by typing.
    WeightEntryWindow(WeightEntryKind kind, WeightEntryPrints prints, bool scale, QWidget *parent = nullptr);

    const WeightEntryVariant &variant() const { return m_variant; }
    // Opens the set-pieces correction log report, modeless (bound by the shell); the
    // app screen's "Correction Log Report" closes the screen first.
    static inline std::function<void(QWidget *parent)> openCorrectionLog;
    void correctionLogReport();
    bool opened() const { return m_opened; }

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdAllMF_Close_Click();
    void cmdChangePcs_Click();
    void cmdUpdate_Click();
    void cmdUpdateCancel_Click();
    void refEnter();
    void updateRefEnter();
    void newPiecesEnter();

    QString text(const QString &field) const;
    void setText(const QString &field, const QString &value);

    // Screen state between handlers.
    weight::AppBooking mBooking;
    weight::BranchBooking mBranch;
    bool mblnAddPieces = false;
    std::optional<weight::SetPiecesRef> mSetPieces;

    QTableWidget *msgGrid = nullptr;
    QLabel *lblStatus = nullptr;
    QRadioButton *optSingle = nullptr;
    QLabel *lblDocType = nullptr;
    QGroupBox *fraPiecesUpdate = nullptr;
    reprint::WeighReprintFrame *m_reprint = nullptr;
    QDateEdit *dtpBookingDate = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls, one column each (weightentrywindowlayout.cpp).
    void buildEntryColumn(QBoxLayout *left);
    void buildPiecesColumn(QBoxLayout *middle);
    void buildBookingColumn(QBoxLayout *right);
    void buildAppFrames(QBoxLayout *into);
    void addUnderCaptions(QGridLayout *grid, int row, int column, const QList<editor::EditorField> &fields);
    void setUpScale();
    void showBooking();
    void showBranch();
    void clearBookingDetails();
    void gridHeading();
    void CloseDestinationManifest();
    void fillPiecesGrid(bool sayBlank);
    void showPacket(bool tried, bool manifested, int packetNo, int serialNo);
    void showNotices(const QStringList &notices);
    void showCorrectionCount();
    void branchScan();
    weight::Station station() const;
    bool guarded(const std::function<void()> &step);

    WeightEntryVariant m_variant;
    WeightEntryPrints m_prints;
    // The branch screen's scale port on a scale PC: opened at the load and closed again,
    // never read.
    void openBranchPort();

    devices::ScaleWeight *m_scale = nullptr;
    devices::ScaleReader *m_port = nullptr;
    bool m_opened = true;
};

// The two screens as the menu opens them.
QWidget *frmAppsWeightEntry(QWidget *parent);
QWidget *frmBookingWgtEntry(QWidget *parent);
// The prints the menu's screens use: the POD, piece and consignment label layouts.
WeightEntryPrints weightEntryPrints(QWidget *parent);

}  // namespace manifest
