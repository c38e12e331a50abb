#pragma once

#include "manifest/core/manifestview.h"
#include "editor/tableeditor.h"
#include "session/screenargs.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace manifest {

// The manifest print front-end: a date, the print mode (Single Destination with its
// packet, its number and rows to browse, All Destination, Hubwise) or, without print
// modes, a destination whose packets print; the run goes through printViewPackets. What
// differs between the screens is their PrintViewVariant.
class ManifestViewWindow : public editor::TableEditor {
    Q_OBJECT
public:
    ManifestViewWindow(const PrintViewVariant &variant, const screenargs::Manifest &args, QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdScreen_Click();
    void cmdPrinter_Click();

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QWidget *fraPrintMode = nullptr;
    QRadioButton *optSingleDestination = nullptr;
    QRadioButton *optAllDestination = nullptr;
    QRadioButton *optHubWise = nullptr;
    QLabel *lblDestination;
    QComboBox *cboDestination;
    QLabel *lblPacketNo = nullptr;
    QComboBox *cboPacketNo = nullptr;
    QLabel *lblManifestNoHead = nullptr;
    QLabel *lblManifestNo = nullptr;
    QTableWidget *msgManifestView = nullptr;
    QLabel *lblEsc = nullptr;
    QPushButton *cmdScreen = nullptr;
    QPushButton *cmdPrinter;
    QPushButton *cmdNew;
    QPushButton *cmdExit;

private:
    bool onDateKey(QKeyEvent *e);
    bool onOptionKey(QKeyEvent *e);
    bool onDestinationKey(QKeyEvent *e);
    bool onPacketKey(QKeyEvent *e);
    bool onGridKey(QKeyEvent *e);
    void enableFields(bool enabled);
    // Esc on a field: the fields off, the focus on New (Exit without print modes).
    void leaveFields();
    // The destination and packet lists with their labels shown or hidden.
    void showLists(bool destination, bool packet);
    // ManifestGridLayout: the grid emptied to its one empty row.
    void gridLayout();
    void showRows(const PacketListing &rows);
    // A database failure: shown; false.
    bool failed(const db::DbError &e);

    const PrintViewVariant &m_variant;
    screenargs::Manifest m_args;
    ScanContext m_ctx;
    QList<ViewPacket> m_packets;  // the destination's packets (Single Destination)
};

QWidget *frmManifestView(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmManifestPrintBarcode(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmManifestBulkPrint(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmManifestPrint(QWidget *parent, const screenargs::Manifest &args);
QWidget *frmMFHotcPrint(QWidget *parent, const screenargs::Manifest &args);

}  // namespace manifest
