#pragma once

#include "manifest/core/weightregister.h"
#include "editor/tableeditor.h"

#include <functional>
#include <optional>

class QDateEdit;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace devices {
class ScaleWeight;
}

namespace manifest {

// What a register's window adds to its variant.
struct RegisterScreen {
    const registers::RegisterVariant *variant = nullptr;
    // The number box's keys (empty: capitals, any character).
    editor::CharRule numberKeys;
    // Printed after each save and by the Reprint frame (empty: no stickers, no frame).
    std::function<int(QSqlDatabase, qint64 number, const QString &origin)> stickers;
    bool scaleOnScalePc = false;  // the weight box reads the scale on a PC that has one
    int width = 640;
};
const RegisterScreen &hotcRegisterScreen();
const RegisterScreen &bookingDocsRegisterScreen();

// The weight register screens: a date's serial-numbered consignments with their
// weights, entered by Enter from the date to the remarks (HOTC: booked consignments of
// up to four pieces at once from the number), listed by date, corrected (F2), deleted
// (F5). The HOTC register also takes pieces and city, writes the weight into the date's
// manifests and prints stickers; the documents register reads the scale on a scale PC.
class WeightRegisterWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit WeightRegisterWindow(const RegisterScreen &screen, QWidget *parent = nullptr);

    const registers::RegisterVariant &variant() const { return m_variant; }
    QString mode() const { return m_mode; }
    bool correctionPending() const { return m_loaded.has_value(); }
    int listedCount() const { return m_listed.size(); }
    // False when the scale's port could not be opened (told): the screen does not open.
    bool opened() const { return m_opened; }

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdView_Click();

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QLineEdit *txtConsignmentNo;
    QLineEdit *txtWeight;
    QLineEdit *txtNoOfPcs = nullptr;
    QLineEdit *txtRemarks;
    QLineEdit *txtCityCode = nullptr;
    QLabel *lblSerialNoValue;
    QLabel *lblMessage = nullptr;
    QFrame *fraIndicator;
    QLabel *lblEsc, *lblF2, *lblF5, *lblF3;
    QPushButton *cmdNew, *cmdEdit, *cmdView, *cmdReturn;
    QGroupBox *fraEdit;
    QDateEdit *dtpEditDate;
    QLabel *Label2 = nullptr;
    QGroupBox *fraReprint = nullptr;
    QLineEdit *txtReprintConNo = nullptr;
    QPushButton *cmdReprint = nullptr, *cmdCancel = nullptr;
    QTableWidget *msgGrid;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildEntryFields();
    void buildFrames();
    void buildReprintFrame(QHBoxLayout *buttons);
    void layOutControls(QHBoxLayout *buttons);
    void setUpScale();
    void ClearWeightEntry();
    void EnableWeightEntry(bool enabled);
    void GridHeading();
    void CancelWeightEntry();
    void FillWeightGrid(const QDate &date);
    void legend(bool esc, bool f2, bool f5, bool f3);
    void resetBoxes();

    bool onDateKey(QKeyEvent *e);
    void consignmentEntered();
    void weightEntered();
    void piecesEntered();
    void save();
    bool onGridKey(QKeyEvent *e);
    void loadForCorrection(int row);
    void deleteRow(int row);
    bool onEditDateKey(QKeyEvent *e);
    void reprintEntered();
    void reprintClicked();
    void closeReprint();
    void toGrid();

    registers::Writer writer() const;
    QDateTime serverNow() const;
    void failed(const QString &what, const QString &detail);

    const RegisterScreen &m_screen;
    const registers::RegisterVariant &m_variant;
    QString m_mode;                             // "", "Edit", "View"
    std::optional<registers::ConsignmentKey> m_key;  // the number box's last accepted text
    std::optional<registers::LoadedRow> m_loaded;    // F2: the row under correction
    QDate m_listedDate;
    QList<registers::RegisterRow> m_listed;
    std::optional<registers::ConsignmentKey> m_reprint;
    devices::ScaleWeight *m_scale = nullptr;
    bool m_opened = true;
};

QWidget *frmHotcWeightEntry(QWidget *parent);
QWidget *frmBookingDocWgtEntry(QWidget *parent);

}  // namespace manifest
