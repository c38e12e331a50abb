#pragma once

#include "manifest/scannercore.h"
#include "masters/tableeditor.h"

#include <functional>
#include <optional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace manifest {

class ManifestReviewPanel;

// The scan-save-close manifest screen: header (date, destination, Manifest By),
// the resume of the open packet, the scan box, the open-packet grid (F1, F2, F5,
// Esc), the review with delete by number and the print on demand. What differs
// between the screens is their ManifestScreenVariant.
class ScannerManifestWindow : public masters::TableEditor {
    Q_OBJECT
public:
    // The manifest's type is the argument's; the mode is always Computer.
    ScannerManifestWindow(const ManifestScreenVariant &variant, const screenargs::Manifest &args,
                          QWidget *parent = nullptr);

    // Opens the manifest print-and-view screen (bound by the shell).
    static inline std::function<void(QWidget *parent)> openPrintView;

    void cmdNew_Click();
    void cmdEdit_Click();
    void NewManifestEntry();
    void CancelManifestEntry();
    void PrintManifestOnDemand();

    const ManifestScreenVariant &variant() const { return m_variant; }
    int shownPacket() const { return m_packetNo; }
    int shownDocs() const { return m_docCount; }
    bool editPending() const { return m_edit.has_value(); }

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QLineEdit *txtDestination;
    QLineEdit *txtManifestBy;
    QLineEdit *txtWeight;
    QLineEdit *txtRemarks;
    QLineEdit *txtConsignNo;
    QLabel *lblPacket;
    QLabel *lblDocument;
    QLabel *lblMessage;
    QFrame *fraUserMode;
    QTableWidget *msgScannerManifest;
    QPushButton *cmdNew;
    QPushButton *cmdEdit;
    QPushButton *cmdView;
    QPushButton *cmdExit;
    ManifestReviewPanel *review;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool onDateKey(QKeyEvent *e);
    bool onDestinationKey(QKeyEvent *e);
    bool onManifestByKey(QKeyEvent *e);
    bool onWeightKey(QKeyEvent *e);
    bool onRemarksKey(QKeyEvent *e);
    bool onConsignKey(QKeyEvent *e);
    bool onGridKey(QKeyEvent *e);
    void scanEntered();
    void applyStored(const ScanOutcome &o);
    void completePacket();
    void printNumbered(qint64 manifestNo, int packetNo);
    void enterGrid();
    void editGridRow();
    void deleteGridRow();
    void leaveGrid();
    void showListing(const PacketListing &listing);
    void setCounters(int packetNo, int docCount);
    void EnableManifestFields(bool enabled);
    void ClearManifestFields();
    void ManifestGridLayout();
    ManifestHeader header() const;
    void showFailure(const QString &text);

    const ManifestScreenVariant &m_variant;
    screenargs::Manifest m_args;
    ScanContext m_ctx;
    int m_packetDocs = 0;
    int m_packetNo = 0;  // the packet the counters show
    int m_docCount = 0;  // the documents they show
    QString m_manifestBy;
    std::optional<EditTarget> m_edit;
};

// The three screens of the Outgoing Manifest menu.
QWidget *frmScannerManifest(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScannerManifest35(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmScannerManifestBulk(QWidget *parent, const screenargs::Manifest &args);

}  // namespace manifest
