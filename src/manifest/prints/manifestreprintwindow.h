#pragma once

#include "manifest/core/manifestview.h"
#include "editor/tableeditor.h"
#include "print/rtfreport.h"
#include "session/screenargs.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace manifest {

// The manifest reprint: numbered manifests printed again, found either by date, type,
// destination and packet among the printed ones (the packet way, "ManifestRePrint") or by
// the typed number alone (the number way, "MFNoPrint"); the consignments never issued
// under the number are listed beneath. The print goes on the current printer's forms
// (ZVN3 above 40 rows) or through a template on the manifest printer. Lists, rows and the
// print are the front-ends' core (manifestReprintVariant()).
class ManifestReprintWindow : public editor::TableEditor {
    Q_OBJECT
public:
    ManifestReprintWindow(const screenargs::Manifest &args, QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdScreen_Click();
    void cmdPrinter_Click();
    // The template report the laser prints fill (tests record it).
    void setReport(std::unique_ptr<print::RtfReport> report) { m_rtf = std::move(report); }

    QLabel *lblTitle;
    QRadioButton *optLaser;
    QRadioButton *optDotMatrix;
    QWidget *fraPrint;
    QWidget *fraMFReprint;
    QDateEdit *dtpManifestDate;
    QComboBox *cboManifestMode;
    QComboBox *cboDestination;
    QComboBox *cboPacketNo;
    QLabel *lblManifestNoHead;
    QLabel *lblManifestNo;
    QWidget *fraMFNoPrint;
    QLineEdit *txtManifestNo;
    QDateEdit *dtpMFNoDate;
    QLabel *lblManifestType;
    QLabel *lblDestMFNo;
    QLabel *lblPacketMFNo;
    QTableWidget *msgManifestView;
    QLabel *lblStatus;
    QTableWidget *msgGrid;
    QLabel *lblEsc;
    QPushButton *cmdNew;
    QPushButton *cmdScreen;
    QPushButton *cmdPrinter;
    QPushButton *cmdExit;

private:
    bool packetWay() const { return m_args.type == screenargs::ManifestType::ManifestRePrint; }
    bool numberWay() const { return m_args.type == screenargs::ManifestType::MFNoPrint; }
    bool onOptionKey(QKeyEvent *e);
    bool onDateKey(QKeyEvent *e);
    bool onModeKey(QKeyEvent *e);
    bool onDestinationKey(QKeyEvent *e);
    bool onPacketKey(QKeyEvent *e);
    bool onNumberKey(QKeyEvent *e);
    bool onGridKey(QKeyEvent *e);
    // Esc in the packet way's fields: back to New.
    bool leaveFields();
    void enableFields(bool enabled);
    void enableCommands(bool enabled);
    void clearLists();
    bool showFound(const PacketListing &rows);
    // ManifestGridLayout: the grid emptied to its one empty row.
    void gridLayout();
    void showRows(const PacketListing &rows);
    void showNotIssued();
    void noEntries(QWidget *focus);
    bool failed(const db::DbError &e);

    screenargs::Manifest m_args;
    ScanContext m_ctx;
    bool m_headOffice = false;
    QString m_userBranch;
    QString m_companyName;
    QList<ViewPacket> m_packets;   // the chosen destination's packets (packet way)
    qint64 m_manifestNo = 0;       // the found manifest's number
    std::optional<FoundManifest> m_found;  // the number way's manifest
    std::unique_ptr<print::RtfReport> m_rtf;
};

QWidget *frmManifestReprint(QWidget *parent, const screenargs::Manifest &args);

}  // namespace manifest
