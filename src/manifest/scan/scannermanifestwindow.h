#pragma once

#include "manifest/core/completedpacket.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/core/scannercore.h"
#include "editor/tableeditor.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace devices {
class ScaleWeight;
}

namespace manifest {

class ManifestReviewPanel;

// The scan-save-close manifest screen: header (date, destination, Manifest By),
// the resume of the open packet, the scan box, the open-packet grid (F1, F2, F5,
// Esc), the review with delete by number and the print on demand. What differs
// between the screens is their ManifestScreenVariant.
class ScannerManifestWindow : public editor::TableEditor {
    Q_OBJECT
public:
    // The manifest's type is the argument's; the mode is always Computer.
    ScannerManifestWindow(const ManifestScreenVariant &variant, const screenargs::Manifest &args,
                          QWidget *parent = nullptr);

    // Opens a manifest print-and-view screen by its name with the opener's mode and type
    // (bound by the shell).
    static inline std::function<void(QWidget *parent, const QString &screen, const screenargs::Manifest &args)>
        openPrintView;

    void cmdNew_Click();
    void cmdEdit_Click();
    // F2 in the consignment box (the every-machine review): the review of the typed number.
    void reviewTypedNumber();
    void NewManifestEntry();
    void CancelManifestEntry();
    // F4: numbers the packet shown and prints it or closes it unprinted, then a new
    // entry; false when the entry stays (numbering, close or print failed: F4 again).
    bool PrintManifestOnDemand();

    const ManifestScreenVariant &variant() const { return m_variant; }
    int shownPacket() const { return m_packetNo; }
    int shownDocs() const { return m_docCount; }
    bool editPending() const { return m_edit.has_value(); }

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QLineEdit *txtMFNo = nullptr;  // a label's number (labelNumber()), or the typed one (typedNumber(): txtManifestNo)
    QLineEdit *txtDestination;
    QLineEdit *txtManifestBy;
    QLineEdit *txtWeight;
    QLineEdit *txtRemarks;
    QLineEdit *txtConsignNo;
    QLabel *lblPacket;
    QLabel *lblDocument;
    QLabel *lblMessage;
    // The booking of the number just typed (the typed documents' entry only).
    QLabel *lblBookingDate = nullptr;
    QLabel *lblIDestination = nullptr;
    QLabel *lblPartyName = nullptr;
    QFrame *fraUserMode;
    QLabel *lblGrid;  // "F1 - Select Grid" beside the scan box
    QTableWidget *msgScannerManifest;
    QPushButton *cmdNew;
    QPushButton *cmdEdit;
    QPushButton *cmdView;
    QPushButton *cmdExit;
    ManifestReviewPanel *review;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_reviewOpened = false;  // Edit opened a review since the last Esc in one (the every-machine review)
    void buildControls();
    // The parts buildControls builds, in this order.
    void buildHeaderFields();
    void buildPacketGrid();
    void buildCommands();
    void layOutControls();
    void fitGridColumn();
    // A scale screen's weight box: the scale's reader on it, its port opened, the 1 s poll.
    void setUpScale();
    // The legends of the grid's keys, or of the scan box's.
    void showLegends(bool grid);
    bool onDateKey(QKeyEvent *e);
    bool onManifestNoKey(QKeyEvent *e);
    void acceptLabel();
    void acceptTypedNumber();
    // A number keyed on the manual documents manifest: new, continued here, or another counter's.
    void acceptKeyedNumber(qint64 n);
    // The box of a field of the road (the date's picker).
    QWidget *roadField(EntryField f) const;
    // Up in a field of the road: the focus to the field its Up names (else it stays); true.
    bool upKey(EntryField f);
    // The Manifest By as the field is reached: the name typed last, else the login's.
    void proposeManifestBy();
    // The destination's open packet into the grid and the counters; false on a failure (shown).
    bool loadOpenPacket();
    bool onDestinationKey(QKeyEvent *e);
    bool onManifestByKey(QKeyEvent *e);
    bool onWeightKey(QKeyEvent *e);
    bool onRemarksKey(QKeyEvent *e);
    bool onConsignKey(QKeyEvent *e);
    bool onGridKey(QKeyEvent *e);
    void scanEntered();
    // A scan's or a check's outcome on the screen.
    void applyScan(const ScanOutcome &o);
    // The stored or edited row on the screen; false when the packet completed a label's
    // number and the focus went back to the number.
    bool applyStored(const ScanOutcome &o);
    // A packet at the destination's count: the variant's completion.
    void completePacket();
    // The numbered packet's print, on the print its rows called for, with the heading of
    // that header and packet.
    PrintOutcome printCompleted(const CompletedPacket &done, const ManifestHeader &h, int packetNo);
    // The header leaves its label's number (New, F3 and F4's next entry, Esc, the completion):
    // it is no longer the number rows are stored under, but F4 acts on it again until the
    // next label is accepted.
    void leaveManifestNo();
    void enterGrid();
    void editGridRow();
    void deleteGridRow();
    void leaveGrid();
    // The packet's rows in the grid; `afterDelete`: the refill after an F5 in the grid, which
    // writes the rows one after another from the first with one empty row under them.
    void showListing(const PacketListing &listing, bool afterDelete = false);
    // The listed row in that grid row (the grid's rows run by SlNo); none for the empty row.
    const PacketRow *gridRow(int row) const;
    void setCounters(int packetNo, int docCount);
    void EnableManifestFields(bool enabled);
    void ClearManifestFields();
    void ManifestGridLayout();
    ManifestHeader header() const;
    void showFailure(const QString &text);

    const ManifestScreenVariant &m_variant;
    screenargs::Manifest m_args;
    // The title shown and logged with each deleted entry: the menu item's, else the variant's.
    QString m_title;
    ScanContext m_ctx;
    int m_packetDocs = 0;
    qint64 m_manifestNo = 0;  // the label's number accepted on this header (0: none)
    // The label's manifest this header left last, with its destination and packet: F4's
    // manifest while the header has none (none before a label was accepted in this window).
    struct LeftManifest {
        ManifestHeader header;
        int packetNo = 0;
    };
    std::optional<LeftManifest> m_leftManifest;
    int m_packetNo = 0;  // the packet the counters show
    int m_docCount = 0;  // the documents they show
    QString m_manifestBy;
    std::shared_ptr<QString> m_keptManifestBy;  // the name kept for the program's run (ScanRules::nameOutlivesScreen)
    std::optional<EditTarget> m_edit;
    PacketListing m_listing;  // the rows the grid shows
    devices::ScaleWeight *m_scale = nullptr;  // WeightSource::Scale screens
    QHash<QString, QLabel *> m_legends;  // the key legends by their family names ("lblF2", ...)
};

// The three screens of the Outgoing Manifest menu.
QWidget *frmScannerManifest(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScannerManifest35(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScannerManifestBulk(QWidget *parent, const screenargs::Manifest &args);
// The scanner manifest of pre-printed manifest labels.
QWidget *frmManifest_BarCodeNo(QWidget *parent, const screenargs::Manifest &args);
// The head office's label screens: bulk print, and more than 35 documents a manifest.
QWidget *frmManifest_BarCodeBulk(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScannerManifest35Docs(QWidget *parent, const screenargs::Manifest &args);
// The HOTC manifests: typed weights, and the scale's (sent unasked, or asked for).
QWidget *frmHotcMFScan(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScaleHotcMFScan(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScaleHotcMFScan2(QWidget *parent, const screenargs::Manifest &args);
// The premium documents manifest under a pre-printed label's number.
QWidget *frmOrvManifest(QWidget *parent, const screenargs::Manifest &args);
// Typed consignments (the HOTC menu's "HOTC Manifest", or Computer mode).
QWidget *frmMCManifest(QWidget *parent, const screenargs::Manifest &args);
// The manual documents manifest under typed numbers.
QWidget *frmManualManifest(QWidget *parent, const screenargs::Manifest &args);
// The manual manifests: HOTC consignments under a typed manifest number.
QWidget *frmManualHotcManifest(QWidget *parent, const screenargs::Manifest &args);

}  // namespace manifest
