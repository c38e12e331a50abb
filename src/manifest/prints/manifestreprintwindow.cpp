/*
 * Finds one manifest and prints it again, either by date, type, destination and packet, or by its
 * number alone. The menu arguments decide which of the two panels shows. On the packet way each
 * Enter reads the list for the next box, while the number way looks the manifest up in one step.
 * Both end in showFound, which closes the fields and opens Screen and Printer. cmdPrinter_Click
 * then builds a single packet, hands it to printViewPackets and clears the screen for the next
 * manifest.
 */
#include "manifest/prints/manifestreprintwindow.h"

#include "manifest/prints/packetgrid.h"
#include "manifest/prints/packetprints.h"
#include "common/controls.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "print/rtfreport.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace manifest {

namespace {

const QString kReprintWindowTitle = QStringLiteral("Manifest Reprint");

// Builds a read-only grid with one column for each heading. Widths are given in twips and divided
// by 15 for pixels, so 600 becomes 40; the division drops the remainder, so 1300 becomes 86.
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &heads, const QList<int> &twips)
{
    auto *g = new QTableWidget(0, int(heads.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(heads);
    g->verticalHeader()->hide();
    common::ReadOnlyGrid(g);
    for (int c = 0; c < twips.size(); ++c) g->setColumnWidth(c, twips.at(c) / 15);
    return g;
}

// The list the next box offers, read on Enter: a failure is told (`failed`), an empty
// list is told by `none`, else the box is filled and takes the focus.
template <typename Read, typename Failed, typename None>
bool fillNext(QComboBox *box, Read read, Failed failed, None none)
{
    // Read into a local list first: after a failure or an empty answer the box still has its
    // earlier entries, unless `none` clears them.
    QStringList items;
    try {
        items = read();
    } catch (const db::DbError &ex) {
        return failed(ex);
    }
    if (items.isEmpty()) {
        none();
        return true;
    }
    box->clear();
    box->addItems(items);
    box->setFocus();
    return true;
}

}  // namespace

// m_args is kept because cmdNew_Click builds the scan context from it again. The branch, head
// office flag and company name are copied once and stay the same for the life of the window.
ManifestReprintWindow::ManifestReprintWindow(const screenargs::Manifest &args, QWidget *parent)
    : TableEditor(manifestReprintVariant().objectName, manifestReprintVariant().caption, parent),
      m_args(args),
      m_rtf(std::make_unique<print::RtfReport>())
{
    const Session &s = session();
    m_ctx = ScanContext::fromSession(m_args);
    m_headOffice = s.gblnHeadOffice;
    m_userBranch = s.gstrUserBranchCode;
    m_companyName = s.gstrCompanyName;
    lblTitle = heading(manifestReprintVariant().title, QStringLiteral("lblTitle"));

    fraPrint = new QGroupBox(QStringLiteral("Printer Selection"), this);  // the frame's title
    fraPrint->setObjectName(QStringLiteral("fraPrint"));
    auto *printer = new QHBoxLayout(fraPrint);
    optLaser = new QRadioButton(QStringLiteral("&Laser"), fraPrint);
    optLaser->setObjectName(QStringLiteral("optLaser"));
    optDotMatrix = new QRadioButton(QStringLiteral("&Dot Matrix"), fraPrint);
    optDotMatrix->setObjectName(QStringLiteral("optDotMatrix"));
    for (QRadioButton *o : {optLaser, optDotMatrix}) {
        printer->addWidget(o);
        onKeys(o, [this](QKeyEvent *e) { return onOptionKey(e); });
        // Moving the focus is therefore enough to choose a printer: cmdNew_Click focuses Laser and
        // so selects it.
        keys(o)->onFocus([o] { o->setChecked(true); });  // an option that takes the focus is the chosen one
    }

    const auto picker = [this](const QString &name) {
        // The cast relies on createField making a QDateEdit for a Date field.
        return static_cast<QDateEdit *>(createField({name, {}, editor::FieldKind::Date}));
    };
    // Each box gets its own key handler through a member pointer, which keeps the three boxes
    // alike in everything else.
    const auto list = [this](const QString &name, bool (ManifestReprintWindow::*handler)(QKeyEvent *)) {
        auto *c = new QComboBox(this);
        c->setObjectName(name);
        onKeys(c, [this, handler](QKeyEvent *e) { return (this->*handler)(e); });
        return c;
    };
    fraMFReprint = new QWidget(this);
    fraMFReprint->setObjectName(QStringLiteral("fraMFReprint"));
    dtpManifestDate = picker(QStringLiteral("dtpManifestDate"));
    dtpManifestDate->setDate(appclock::today());
    onKeys(dtpManifestDate, [this](QKeyEvent *e) { return onDateKey(e); });
    cboManifestMode = list(QStringLiteral("cboManifestMode"), &ManifestReprintWindow::onModeKey);
    cboDestination = list(QStringLiteral("cboDestination"), &ManifestReprintWindow::onDestinationKey);
    cboPacketNo = list(QStringLiteral("cboPacketNo"), &ManifestReprintWindow::onPacketKey);
    lblManifestNoHead = new QLabel(QStringLiteral("Manifest No    :"), this);
    lblManifestNoHead->setObjectName(QStringLiteral("lblManifestNoHead"));
    lblManifestNo = new QLabel(QStringLiteral("-"), this);
    lblManifestNo->setObjectName(QStringLiteral("lblManifestNo"));
    auto *packetForm = new QGridLayout(fraMFReprint);
    // The loop below raises row after placing each field, so it ends on the first free line, 4,
    // where the manifest number goes.
    int row = 0;
    struct Caption {
        const char *name;
        const char *text;
        QWidget *field;
    };
    const auto caption = [](const Caption &c, QWidget *panel) {
        auto *l = new QLabel(QLatin1String(c.text), panel);
        l->setObjectName(QLatin1String(c.name));
        return l;
    };
    for (const Caption &c : {Caption{"lblManifestDate", "Date                  :", dtpManifestDate},
                             Caption{"lblManifestMode", "Manifest Type :", cboManifestMode},
                             Caption{"lblDestination", "Destination     :", cboDestination},
                             Caption{"lblPacketNo", "Packet No       :", cboPacketNo}}) {
        packetForm->addWidget(caption(c, fraMFReprint), row, 0);
        packetForm->addWidget(c.field, row++, 1);
    }
    packetForm->addWidget(lblManifestNoHead, row, 0);
    packetForm->addWidget(lblManifestNo, row, 1);

    fraMFNoPrint = new QWidget(this);
    fraMFNoPrint->setObjectName(QStringLiteral("fraMFNoPrint"));
    // Each typed character passes through manifestNumberKey: "-" (45) and "A" (65) are dropped,
    // "5" (53) is kept.
    txtManifestNo = textField(QStringLiteral("txtManifestNo"), 0, [](int code) { return manifestNumberKey(code); },
                              [this](QKeyEvent *e) { return onNumberKey(e); });
    dtpMFNoDate = picker(QStringLiteral("dtpMFNoDate"));
    dtpMFNoDate->setDate(appclock::today());
    // This date only displays the one belonging to the manifest found. enableFields leaves it out,
    // so it stays closed to typing.
    dtpMFNoDate->setEnabled(false);
    lblManifestType = new QLabel(QStringLiteral("-"), this);
    lblManifestType->setObjectName(QStringLiteral("lblManifestType"));
    lblDestMFNo = new QLabel(QStringLiteral("-"), this);
    lblDestMFNo->setObjectName(QStringLiteral("lblDestMFNo"));
    lblPacketMFNo = new QLabel(QStringLiteral("-"), this);
    lblPacketMFNo->setObjectName(QStringLiteral("lblPacketMFNo"));
    auto *numberForm = new QGridLayout(fraMFNoPrint);
    row = 0;
    for (const Caption &c : {Caption{"Label1", "Manifest No    :", txtManifestNo}, Caption{"Label3", "Date                 :", dtpMFNoDate},
                             Caption{"lblMFType", "Manifest Type :", lblManifestType},
                             Caption{"lblDest", "Destination     :", lblDestMFNo},
                             Caption{"lblPkt", "Packet No       :", lblPacketMFNo}}) {
        numberForm->addWidget(caption(c, fraMFNoPrint), row, 0);
        numberForm->addWidget(c.field, row++, 1);
    }

    msgManifestView = grid(this, QStringLiteral("msgManifestView"),
                           {QStringLiteral("S No"), QStringLiteral(" Origin"), QStringLiteral(" Consign.No"),
                            QStringLiteral("Remarks")},
                           {600, 1300, 1800, 2200});
    // The grid is closed except while cmdScreen_Click has opened it for browsing; onGridKey closes
    // it again.
    msgManifestView->setEnabled(false);
    gridLayout();
    onKeys(msgManifestView, [this](QKeyEvent *e) { return onGridKey(e); });
    lblStatus = new QLabel(QStringLiteral("****"), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    msgGrid = grid(this, QStringLiteral("msgGrid"), {QStringLiteral("S No"), QStringLiteral("Origin"), QStringLiteral("Consign.No")},
                   {500, 900, 2200});
    msgGrid->hide();
    lblEsc = new QLabel(QStringLiteral("Esc - Cancel "), this);
    lblEsc->setObjectName(QStringLiteral("lblEsc"));
    lblEsc->hide();

    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    onKeys(cmdNew, [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_Escape) return false;
        cmdExit->setFocus();
        return true;
    });
    cmdScreen = command(QStringLiteral("cmdScreen"), QStringLiteral("&Screen"), [this] { cmdScreen_Click(); });
    cmdPrinter = command(QStringLiteral("cmdPrinter"), QStringLiteral("&Printer"), [this] { cmdPrinter_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });

    auto *left = new QVBoxLayout;
    left->addWidget(fraPrint);
    left->addWidget(fraMFReprint);
    left->addWidget(fraMFNoPrint);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdScreen, cmdPrinter, cmdExit}) buttons->addWidget(b);
    left->addLayout(buttons);
    left->addWidget(lblStatus);
    left->addWidget(msgGrid, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(msgManifestView, 1);
    right->addWidget(lblEsc);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    outer->addLayout(body, 1);

    resize(860, 480);
    // The panel keeps its place whether the manifest number and the not-issued list show or not.
    for (QWidget *w : std::initializer_list<QWidget *>{lblManifestNoHead, lblManifestNo, lblStatus, msgGrid}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    lblManifestNoHead->hide();
    lblManifestNo->hide();
    // Everything starts closed, and New is the button that opens the fields.
    enableFields(false);
    enableCommands(false);
    // The way of the opening menu item: its panel alone.
    fraMFNoPrint->setVisible(numberWay());
    fraMFReprint->setVisible(!numberWay());
    cmdNew->setFocus();
}

// Covers the inputs of both panels, the hidden one too, so callers need not ask which way is open.
// Disabling fraPrint also disables the two printer options inside it.
void ManifestReprintWindow::enableFields(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtManifestNo, dtpManifestDate, cboManifestMode, cboDestination,
                                                       cboPacketNo, fraPrint})
        w->setEnabled(enabled);
}

void ManifestReprintWindow::enableCommands(bool enabled)
{
    cmdScreen->setEnabled(enabled);
    cmdPrinter->setEnabled(enabled);
}

// m_packets and cboPacketNo belong together: entry n of the box is packet n of the list. They have
// to be emptied and filled together, or a chosen entry would point to another manifest.
void ManifestReprintWindow::clearLists()
{
    cboManifestMode->clear();
    cboDestination->clear();
    cboPacketNo->clear();
    m_packets.clear();
}

// Always answers true, so a key handler can return it directly and count the key as used.
bool ManifestReprintWindow::failed(const db::DbError &e)
{
    ui::showMessage(e.message(), kReprintWindowTitle, ui::Icon::Critical, ui::Buttons::Ok, this);
    return true;
}

void ManifestReprintWindow::cmdNew_Click()
{
    // A fresh context drops the manifest type that an earlier search left in m_ctx.
    m_ctx = ScanContext::fromSession(m_args);
    enableFields(true);
    clearLists();
    gridLayout();
    lblManifestNo->clear();
    // With 0 here the packet way refuses to print until a packet has been confirmed.
    m_manifestNo = 0;
    enableCommands(false);
    // Comes after enableFields, since a disabled option cannot take the focus.
    optLaser->setFocus();
}

bool ManifestReprintWindow::onOptionKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdExit->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    if (packetWay()) dtpManifestDate->setFocus();
    else if (numberWay()) txtManifestNo->setFocus();
    return true;
}

// The Escape of the packet way's fields: closes the inputs and both print buttons and goes back to
// New. What the boxes hold is left alone.
bool ManifestReprintWindow::leaveFields()
{
    enableFields(false);
    enableCommands(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    return true;
}

// Tells that the date has no manifests and closes Screen and Printer. The caller names the control
// that takes the focus: the date when no type was found, Exit when a type has no destinations.
void ManifestReprintWindow::noEntries(QWidget *focus)
{
    ui::showMessage(QStringLiteral("There is No Manifest Entry in ")
                        + dtpManifestDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                    kReprintWindowTitle, ui::Icon::Information, ui::Buttons::Ok, this);
    enableCommands(false);
    focus->setFocus();
}

bool ManifestReprintWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) return leaveFields();
    if (!ui::isEnter(e)) return false;
    // When movedToOpenMonth answers true the key ends here and no list is read.
    if (movedToOpenMonth(dtpManifestDate)) return true;
    return fillNext(
        cboManifestMode, [&] { return viewModes(m_ctx, dtpManifestDate->date(), manifestReprintVariant()); },
        [&](const db::DbError &ex) { return failed(ex); },
        [&] {
            // The lists of an earlier date must not stay on offer beside a date that has no
            // manifests.
            clearLists();
            noEntries(dtpManifestDate);
        });
}

bool ManifestReprintWindow::onModeKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) return leaveFields();
    if (e->key() == Qt::Key_PageUp) {
        dtpManifestDate->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    if (movedToOpenMonth(dtpManifestDate)) return true;
    // Set before the read, because viewDestinations can learn the chosen type only from the
    // context.
    m_ctx.manifestMode = cboManifestMode->currentText().trimmed();
    return fillNext(
        cboDestination, [&] { return viewDestinations(m_ctx, dtpManifestDate->date(), manifestReprintVariant()); },
        [&](const db::DbError &ex) { return failed(ex); }, [&] { noEntries(cmdExit); });
}

bool ManifestReprintWindow::onDestinationKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) return leaveFields();
    if (e->key() == Qt::Key_PageUp) {
        cboManifestMode->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    // Taken again from the box, as its choice may have changed since Enter was pressed there.
    m_ctx.manifestMode = cboManifestMode->currentText().trimmed();
    QList<ViewPacket> packets;
    try {
        // A blank destination reads nothing; packets stays empty and the focus still moves on to
        // the packet box.
        if (!cboDestination->currentText().trimmed().isEmpty())
            packets = viewPackets(m_ctx, dtpManifestDate->date(), manifestReprintVariant(), {cboDestination->currentText()});
    } catch (const db::DbError &ex) {
        return failed(ex);
    }
    if (!packets.isEmpty()) {  // none: the list keeps its entries
        m_packets = packets;
        cboPacketNo->clear();
        // A packet number that two manifests carry (two machines' packets) names each one's number.
        for (const ViewPacket &p : m_packets) {
            // The count includes the packet itself, so more than 1 means a shared number. Packets
            // 3, 3 and 4 with manifests 1201, 1207 and 1210 are listed as "3  M.F No. 1201", "3
            // M.F No. 1207" and "4".
            const auto same = std::count_if(m_packets.cbegin(), m_packets.cend(),
                                            [&p](const ViewPacket &o) { return o.packetNo == p.packetNo; });
            cboPacketNo->addItem(same > 1 ? QStringLiteral("%1  M.F No. %2").arg(p.packetNo).arg(p.manifestNo)
                                          : QString::number(p.packetNo));
        }
    }
    cboPacketNo->setFocus();
    return true;
}

bool ManifestReprintWindow::onPacketKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) return leaveFields();
    if (e->key() == Qt::Key_PageUp) {
        cboDestination->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    // Decided: without a packet (an empty list) there is no number to show or print.
    const int index = cboPacketNo->currentIndex();
    // Checks the index before at() uses it and leaves out packets without a manifest number. Enter
    // is used up in these cases, and nothing on the screen changes.
    if (index < 0 || index >= m_packets.size() || m_packets.at(index).manifestNo <= 0) return true;
    const ViewPacket &packet = m_packets.at(index);
    PacketListing rows;
    try {
        // Set before showNotIssued, which takes the number from this member.
        m_manifestNo = packet.manifestNo;
        lblManifestNo->setText(QString::number(m_manifestNo));
        showNotIssued();
        lblManifestNoHead->show();
        // cmdPrinter_Click checks that this label is visible before it prints on the packet way,
        // so showing it is part of confirming the packet.
        lblManifestNo->show();
        rows = viewRows(m_ctx, dtpManifestDate->date(), packet);
    } catch (const db::DbError &ex) {
        return failed(ex);
    }
    return showFound(rows);
}

// Looks a manifest up by its typed number and fills the panel from the row found. A text without a
// number above 0 is ignored with the focus left where it is. After an unknown number m_found is
// empty, which also blocks the print.
bool ManifestReprintWindow::onNumberKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        txtManifestNo->clear();
        dtpMFNoDate->setDate(appclock::today());
        cmdExit->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    const qint64 number = manifestNumberValue(txtManifestNo->text());
    if (number <= 0) return true;
    PacketListing rows;
    try {
        // Branch installations find their own branch's manifests only.
        m_found = findManifestByNumber(m_ctx.main, number, m_headOffice ? QString() : m_userBranch);
        if (!m_found) {
            ui::showMessage(QStringLiteral("Manifest No Not Exist  "), m_companyName, ui::Icon::Information,
                            ui::Buttons::Ok, this);
            txtManifestNo->setFocus();
            return true;
        }
        m_manifestNo = number;
        lblManifestType->setText(m_found->mode);
        lblDestMFNo->setText(m_found->destination);
        lblPacketMFNo->setText(QString::number(m_found->packetNo));
        dtpMFNoDate->setDate(m_found->date);
        showNotIssued();
        // A copy takes the type of the manifest found, so m_ctx keeps its own.
        ScanContext found = m_ctx;
        found.manifestMode = m_found->mode;
        rows = viewRows(found, m_found->date, {m_found->destination, m_found->packetNo, number});
    } catch (const db::DbError &ex) {
        return failed(ex);
    }
    return showFound(rows);
}

// Enter and Escape both end the browsing: the grid closes again and the focus goes to Printer.
bool ManifestReprintWindow::onGridKey(QKeyEvent *e)
{
    if (!ui::isEnter(e) && e->key() != Qt::Key_Escape) return false;
    msgManifestView->clearSelection();
    msgManifestView->setEnabled(false);
    lblEsc->hide();
    cmdPrinter->setEnabled(true);
    cmdPrinter->setFocus();
    return true;
}

// A packet found: its rows shown (none: the grid keeps what it showed), the fields closed
// and the print next.
bool ManifestReprintWindow::showFound(const PacketListing &rows)
{
    if (!rows.rows.isEmpty()) showRows(rows);
    enableFields(false);
    enableCommands(true);
    cmdPrinter->setFocus();
    return true;
}

void ManifestReprintWindow::gridLayout() { clearPacketGrid(msgManifestView); }

void ManifestReprintWindow::showRows(const PacketListing &rows) { showPacketRows(msgManifestView, rows); }

// Fills the side list with the consignments noted as not issued for m_manifestNo, or hides it when
// there are none. Database errors pass through to the caller, so each call stands inside a try
// block.
void ManifestReprintWindow::showNotIssued()
{
    // Emptied before the read, so a failure cannot leave the rows of the previous manifest beside
    // the new number.
    msgGrid->setRowCount(0);
    const QList<NotIssuedRow> rows = notIssuedRows(m_ctx.main, m_manifestNo);
    if (rows.isEmpty()) {
        lblStatus->hide();
        msgGrid->hide();
        return;
    }
    msgGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        common::setRowTexts(msgGrid, r, {QString::number(rows.at(r).slNo), rows.at(r).origin, QString::number(rows.at(r).consignmentNo)});
    msgGrid->setCurrentCell(0, 0);
    lblStatus->setText(QStringLiteral("Unwanted Consignments in this Manifest No."));
    lblStatus->show();
    msgGrid->show();
}

// Reads nothing: it opens the grid that showFound has already filled and selects the first row, so
// the arrow keys work at once. The grid has to be enabled before it can take the focus.
void ManifestReprintWindow::cmdScreen_Click()
{
    msgManifestView->setEnabled(true);
    msgManifestView->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (msgManifestView->rowCount() > 0) msgManifestView->selectRow(0);
    msgManifestView->setFocus();
    lblEsc->show();
}

void ManifestReprintWindow::cmdPrinter_Click()
{
    try {
        // Read again just before the print, so the list is current; a failure here stops the
        // print.
        showNotIssued();
    } catch (const db::DbError &ex) {
        failed(ex);
        return;
    }
    if (!optDotMatrix->isChecked() && !optLaser->isChecked()) return;
    // The number must be above 0, because a packet with manifest number 0 would be given a new
    // number by the print run.
    const bool byPacket = packetWay() && lblManifestNo->isVisible() && m_manifestNo > 0;
    // On the number way a manifest must have been found; otherwise the click ends without a print.
    if (!byPacket && !(numberWay() && m_found)) return;
    QDate date;
    ViewPacket packet;
    // A copy, since the number way sets its own type below. The packet way uses the type its key
    // handlers stored in m_ctx.
    ScanContext ctx = m_ctx;
    if (byPacket) {
        date = dtpManifestDate->date();
        const int index = cboPacketNo->currentIndex();
        // The number comes from m_packets rather than the box text: toInt gives 0 for an entry
        // such as "3  M.F No. 1201". The text is used only when no listed entry is selected.
        const int packetNo = index >= 0 && index < m_packets.size() ? m_packets.at(index).packetNo
                                                                     : cboPacketNo->currentText().trimmed().toInt();
        packet = {cboDestination->currentText().trimmed(), packetNo, m_manifestNo};
    } else {
        date = m_found->date;
        // The packet is built from the manifest found and not from the text field, so typing
        // cannot change what is printed.
        packet = {m_found->destination, m_found->packetNo, m_found->manifestNo};
        ctx.manifestMode = m_found->mode;
    }
    ViewPrint how;
    if (optLaser->isChecked()) {
        // The window keeps ownership of the report; the run only borrows the pointer. With Dot
        // Matrix it stays null, which selects the paper forms.
        how.laser = m_rtf.get();
        // Branch installations print the packet way on the company's template.
        how.layout = byPacket && !m_headOffice ? ManifestTemplate::Print2 : ManifestTemplate::Print1;
    }
    // The run gets a list of one packet that already has its number, so it is printed under that
    // number.
    const print::RunResult result = printViewPackets(ctx, date, {packet}, manifestReprintVariant(), {}, how);
    // A run that stopped without a message text adds no message box here.
    if (result.stopped && !result.notice.message.isEmpty())
        ui::showMessage(result.notice.message, result.notice.title, ui::Icon::Warning, ui::Buttons::Ok, this);
    // Whatever the print reported: ready for the next manifest. Decided: Screen and Printer
    // wait for it (the emptied screen has no manifest to print).
    gridLayout();
    // Needed on the packet way, where m_manifestNo and its label still hold the number just
    // printed.
    enableCommands(false);
    if (byPacket) {
        clearLists();
        // showFound closed the fields, so they are opened before the date takes the focus.
        enableFields(true);
        dtpManifestDate->setFocus();
        return;
    }
    txtManifestNo->clear();
    dtpMFNoDate->setDate(appclock::today());
    // Only the number field opens again. The printer options stay closed and keep their choice
    // until New is pressed.
    txtManifestNo->setEnabled(true);
    lblManifestType->clear();
    lblPacketMFNo->clear();
    lblDestMFNo->clear();
    // Without a found manifest the number way cannot print, so the next number has to be looked up
    // first.
    m_found.reset();
    txtManifestNo->setFocus();
}

QWidget *frmManifestReprint(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestReprintWindow(args, parent);
}

}  // namespace manifest
