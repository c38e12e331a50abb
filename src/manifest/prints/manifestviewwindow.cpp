/*
 * Leads the user by the keyboard from a date to a destination or hub and a packet, then prints the
 * packets chosen. One window class serves several screens, and the variant decides the texts, the
 * queries and whether print modes, packet list, manifest number and preview grid exist. Enter in a
 * field loads the next list and moves the focus on, so each step relies on the values left by the
 * one before. The packets loaded for a destination stay in m_packets, and cmdPrinter_Click builds
 * its run from them or from fresh queries, depending on the mode. New restarts the sequence.
 */
#include "manifest/prints/manifestviewwindow.h"

#include "manifest/prints/packetgrid.h"
#include "manifest/prints/packetprints.h"
#include "common/controls.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace manifest {

namespace {

const QString kManifestPrint = QStringLiteral("Manifest Print");

}  // namespace

// Widgets for the print modes are created only when variant.printModes is set. Code shared by both
// kinds of window therefore tests those pointers before using them, and a new widget of that kind
// needs the same test. In the form, row advances with the value widget, so a label and its field
// share a line.
ManifestViewWindow::ManifestViewWindow(const PrintViewVariant &variant, const screenargs::Manifest &args,
                                       QWidget *parent)
    : TableEditor(variant.objectName, variant.caption, parent), m_variant(variant), m_args(args)
{
    m_ctx = ScanContext::fromSession(m_args);
    lblTitle = heading(variant.title, QStringLiteral("lblTitle"));
    dtpManifestDate = serverDatePicker(QStringLiteral("dtpManifestDate"), [this](QKeyEvent *e) { return onDateKey(e); });
    lblDestination = new QLabel(variant.printModes ? QStringLiteral("Destination  :") : QStringLiteral("Destination"), this);
    lblDestination->setObjectName(QStringLiteral("lblDestination"));
    cboDestination = new QComboBox(this);
    cboDestination->setObjectName(QStringLiteral("cboDestination"));
    onKeys(cboDestination, [this](QKeyEvent *e) { return onDestinationKey(e); });
    if (variant.printModes)
        cmdScreen = command(QStringLiteral("cmdScreen"), QStringLiteral("&Screen"), [this] { cmdScreen_Click(); });
    cmdPrinter = command(QStringLiteral("cmdPrinter"), QStringLiteral("&Printer"), [this] { cmdPrinter_Click(); });
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });

    auto *form = new QGridLayout;
    int row = 0;
    auto *lblManifestDate =
        new QLabel(variant.printModes ? QStringLiteral("Date              :") : QStringLiteral("M.F. Date"), this);
    lblManifestDate->setObjectName(QStringLiteral("lblManifestDate"));
    form->addWidget(lblManifestDate, row, 0);
    form->addWidget(dtpManifestDate, row++, 1);
    if (variant.printModes) {
        fraPrintMode = new QWidget(this);
        fraPrintMode->setObjectName(QStringLiteral("fraPrintMode"));
        auto *modes = new QHBoxLayout(fraPrintMode);
        modes->setContentsMargins(0, 0, 0, 0);
        // The buttons share fraPrintMode as parent, which makes them exclude one another and lets
        // enableFields switch them off together through the frame.
        const auto option = [&](const char *name, const char *caption) {
            auto *o = new QRadioButton(QLatin1String(caption), fraPrintMode);
            o->setObjectName(QLatin1String(name));
            onKeys(o, [this](QKeyEvent *e) { return onOptionKey(e); });
            modes->addWidget(o);
            return o;
        };
        optSingleDestination = option("optSingleDestination", "Single Destination");
        optAllDestination = option("optAllDestination", "All Destination");
        optHubWise = option("optHubWise", "Hubwise");
        optSingleDestination->setChecked(true);
        auto *lblPrintMode = new QLabel(QStringLiteral("Print Mode   :"), this);
        lblPrintMode->setObjectName(QStringLiteral("lblPrintMode"));
        form->addWidget(lblPrintMode, row, 0);
        form->addWidget(fraPrintMode, row++, 1);
    }
    form->addWidget(lblDestination, row, 0);
    form->addWidget(cboDestination, row++, 1);
    if (variant.printModes) {
        lblPacketNo = new QLabel(QStringLiteral("Packet No    :"), this);
        lblPacketNo->setObjectName(QStringLiteral("lblPacketNo"));
        cboPacketNo = new QComboBox(this);
        cboPacketNo->setObjectName(QStringLiteral("cboPacketNo"));
        onKeys(cboPacketNo, [this](QKeyEvent *e) { return onPacketKey(e); });
        form->addWidget(lblPacketNo, row, 0);
        form->addWidget(cboPacketNo, row++, 1);
        lblManifestNoHead = new QLabel(QStringLiteral("Manifest No :"), this);
        lblManifestNoHead->setObjectName(QStringLiteral("lblManifestNoHead"));
        lblManifestNo = new QLabel(QStringLiteral("-"), this);
        lblManifestNo->setObjectName(QStringLiteral("lblManifestNo"));
        form->addWidget(lblManifestNoHead, row, 0);
        form->addWidget(lblManifestNo, row++, 1);
        msgManifestView = new QTableWidget(0, 4, this);
        msgManifestView->setObjectName(QStringLiteral("msgManifestView"));
        msgManifestView->setHorizontalHeaderLabels(
            {QStringLiteral("S No"), QStringLiteral(" Origin"), QStringLiteral(" Consign.No"), QStringLiteral("Remarks")});
        msgManifestView->verticalHeader()->hide();
        common::ReadOnlyGrid(msgManifestView);
        msgManifestView->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int c = 0; c < variant.gridWidths.size(); ++c) msgManifestView->setColumnWidth(c, variant.gridWidths.at(c) / 15);
        // The grid stays out of reach until cmdScreen_Click enables it, and onGridKey disables it
        // again.
        msgManifestView->setEnabled(false);
        // Room for eight rows of the packet viewed.
        msgManifestView->setMinimumHeight(msgManifestView->horizontalHeader()->sizeHint().height()
                                          + 8 * msgManifestView->verticalHeader()->defaultSectionSize()
                                          + 2 * msgManifestView->frameWidth());
        gridLayout();
        onKeys(msgManifestView, [this](QKeyEvent *e) { return onGridKey(e); });
        lblEsc = new QLabel(QStringLiteral("Esc - Cancel"), this);
        lblEsc->setObjectName(QStringLiteral("lblEsc"));
    }
    auto *buttons = new QHBoxLayout;
    // cmdScreen is missing when the variant has no print modes, hence the test.
    for (QPushButton *b : {cmdScreen, cmdPrinter, cmdNew, cmdExit})
        if (b) buttons->addWidget(b);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    outer->addLayout(form);
    if (msgManifestView) {
        outer->addWidget(msgManifestView, 1);
        outer->addWidget(lblEsc);
    }
    outer->addLayout(buttons);
    // The window keeps its size while the lists, the number and the legend come and go: their
    // places are kept from the start.
    for (QWidget *w : std::initializer_list<QWidget *>{lblDestination, cboDestination, lblPacketNo, cboPacketNo,
                                                       lblManifestNoHead, lblManifestNo, lblEsc})
        if (w) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
    // Only New and Exit to start with.
    enableFields(false);
    cmdPrinter->setEnabled(false);
    if (variant.printModes) {
        lblManifestNoHead->hide();
        lblManifestNo->hide();
        cmdScreen->setEnabled(false);
        showLists(false, false);
        lblEsc->hide();
    }
    cmdNew->setFocus();
}

// Switches the input fields only. Screen and Printer are left alone, so callers that need them
// changed must do it themselves.
void ManifestViewWindow::enableFields(bool enabled)
{
    // The element type is spelled out because the pointers have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpManifestDate, fraPrintMode, cboDestination, cboPacketNo})
        if (w) w->setEnabled(enabled);
}

// Esc in the date, destination or packet field ends up here. The entered values stay, but the
// fields are locked until New, or a print, enables them again.
void ManifestViewWindow::leaveFields()
{
    enableFields(false);
    (m_variant.printModes ? cmdNew : cmdExit)->setFocus();
}

// Shows or hides each list together with its label. Hiding does not empty a list, so callers that
// want it cleared must do that as well.
void ManifestViewWindow::showLists(bool destination, bool packet)
{
    lblDestination->setVisible(destination);
    cboDestination->setVisible(destination);
    if (lblPacketNo) lblPacketNo->setVisible(packet);
    if (cboPacketNo) cboPacketNo->setVisible(packet);
}

// The result is false in every case. The key handlers write "failed(ex) || true", so that after
// the message the key still counts as handled.
bool ManifestViewWindow::failed(const db::DbError &e)
{
    ui::showMessage(e.message(), kManifestPrint, ui::Icon::Critical, ui::Buttons::Ok, this);
    return false;
}

// Starts a new entry. The context is built again from the session, so the queries that follow use
// its present values and not those from when the window was opened.
void ManifestViewWindow::cmdNew_Click()
{
    m_ctx = ScanContext::fromSession(m_args);
    enableFields(true);
    cboDestination->clear();
    m_packets.clear();
    if (m_variant.printModes) {  // the HOTC prints leave Printer as it was
        gridLayout();
        cboPacketNo->clear();
        lblManifestNo->clear();
        cmdScreen->setEnabled(false);
        cmdPrinter->setEnabled(false);
        showLists(false, false);
    }
    dtpManifestDate->setFocus();
}

// Enter checks that the date has entries before the user may go on. A return value of false means
// the key was not dealt with here.
bool ManifestViewWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        leaveFields();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    // When this reports true, the step ends before anything is queried, and Enter has to be
    // pressed again to go on with the date.
    if (movedToOpenMonth(dtpManifestDate)) return true;
    QStringList destinations;
    try {
        // With print modes the result only answers whether the date has any entry; the list itself
        // is read later, in onOptionKey, once the mode is known. Without them these destinations
        // fill the combo directly.
        destinations = viewDestinations(m_ctx, dtpManifestDate->date(),
                                        m_variant.printModes ? m_variant.dateCheckQuery() : m_variant.lists);
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    if (destinations.isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Manifest Entry in ")
                            + dtpManifestDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                        kManifestPrint, ui::Icon::Information, ui::Buttons::Ok, this);
        if (m_variant.printModes) {
            cmdScreen->setEnabled(false);
            cmdPrinter->setEnabled(false);
            showLists(false, false);
        }
        dtpManifestDate->setFocus();
        return true;
    }
    if (!m_variant.printModes) {  // the destination whose packets print
        cboDestination->clear();
        cboDestination->addItems(destinations);
        cboDestination->setFocus();
        return true;
    }
    optSingleDestination->setFocus();
    return true;
}

// Turns the chosen mode into the next step: all destinations need no further choice and go
// straight to Printer, while the other two modes load the combo with hubs or destinations.
bool ManifestViewWindow::onOptionKey(QKeyEvent *e)
{
    if (!ui::isEnter(e)) return false;
    auto *option = qobject_cast<QRadioButton *>(focusWidget());
    // Enter picks the focused option, which need not be the checked one. After a hubwise print,
    // for example, onDateKey focuses the single destination while Hubwise is still checked, and
    // without this line the hub list would load again.
    if (option) option->setChecked(true);
    if (optAllDestination->isChecked()) {
        showLists(false, false);
        cmdPrinter->setEnabled(true);
        cmdPrinter->setFocus();
        return true;
    }
    const bool hubs = optHubWise->isChecked();
    QStringList items;
    try {
        items = hubs ? viewHubs(m_ctx, dtpManifestDate->date(), m_variant.lists)
                     : viewDestinations(m_ctx, dtpManifestDate->date(), m_variant.lists);
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    // With nothing to choose from, the key is used up without a message, and the focus and the
    // lists stay as they were.
    if (items.isEmpty()) return true;
    lblDestination->setText(hubs ? QStringLiteral("Hub Code    :") : QStringLiteral("Destination  :"));
    cboDestination->clear();
    cboDestination->addItems(items);
    // The combo serves both modes under a changing label. The packet list appears for a single
    // destination only, because a hub run takes its packets from a query at print time.
    showLists(true, !hubs);
    cboDestination->setFocus();
    return true;
}

bool ManifestViewWindow::onDestinationKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        leaveFields();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        dtpManifestDate->setFocus();
        return true;
    }
    // One test covers two cases: a key other than Enter returns false and is left unhandled, while
    // Enter on an empty choice returns true and does nothing.
    if (!ui::isEnter(e) || cboDestination->currentText().trimmed().isEmpty()) return ui::isEnter(e);
    // No packet is chosen in these cases; cmdPrinter_Click looks the packets up itself.
    if (!m_variant.printModes || optHubWise->isChecked()) {
        cmdPrinter->setEnabled(true);
        cmdPrinter->setFocus();
        return true;
    }
    if (!optSingleDestination->isChecked()) return true;
    QList<ViewPacket> packets;
    try {
        packets = viewPackets(m_ctx, dtpManifestDate->date(), m_variant.lists, {cboDestination->currentText()});
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    if (!packets.isEmpty()) {
        // The combo is filled from m_packets in the same order, since onPacketKey and
        // cmdPrinter_Click use the combo's index to find the packet. Sorting or filtering one
        // without the other would print the wrong packet.
        m_packets = packetChoices(packets);
        cboPacketNo->clear();
        for (const ViewPacket &p : m_packets) cboPacketNo->addItem(QString::number(p.packetNo));
    }
    cboPacketNo->setFocus();
    return true;
}

// Enter loads the packet into the grid and locks the fields, so the choice shown is the one that
// Screen and Printer work on.
bool ManifestViewWindow::onPacketKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        leaveFields();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        cboDestination->setFocus();
        return true;
    }
    // An index below zero means that no packet is selected; stopping here keeps the access to
    // m_packets below within its range.
    if (!ui::isEnter(e) || cboPacketNo->currentIndex() < 0) return ui::isEnter(e);
    // This must stay a reference: the number stored through it below has to reach m_packets, from
    // which cmdPrinter_Click takes the packet.
    ViewPacket &packet = m_packets[cboPacketNo->currentIndex()];
    // The labels show the packet's number, or are hidden when no row is left.
    ShownPacket shown;
    try {
        shown = showViewPacket(m_ctx, dtpManifestDate->date(), m_variant, packet);
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    // Zero stands for a packet without a number. The label then holds "0" but is hidden by the
    // lines below.
    packet.manifestNo = shown.manifestNo.value_or(0);
    lblManifestNo->setText(QString::number(packet.manifestNo));
    lblManifestNoHead->setVisible(shown.manifestNo.has_value());
    lblManifestNo->setVisible(shown.manifestNo.has_value());
    if (!shown.rows.rows.isEmpty()) showRows(shown.rows);  // none: the grid keeps what it showed
    enableFields(false);
    cmdScreen->setEnabled(true);
    cmdPrinter->setEnabled(true);
    cmdPrinter->setFocus();
    return true;
}

void ManifestViewWindow::gridLayout() { clearPacketGrid(msgManifestView); }

void ManifestViewWindow::showRows(const PacketListing &rows) { showPacketRows(msgManifestView, rows); }

// Hands the keyboard to the preview grid, already filled by onPacketKey; nothing is read again
// here.
void ManifestViewWindow::cmdScreen_Click()
{
    msgManifestView->setEnabled(true);
    if (msgManifestView->rowCount() > 0) msgManifestView->selectRow(0);
    msgManifestView->setFocus();
    lblEsc->show();
}

// Enter and Esc both leave the preview and lead on to Printer. Other keys return false, which
// leaves them for the grid.
bool ManifestViewWindow::onGridKey(QKeyEvent *e)
{
    if (!ui::isEnter(e) && e->key() != Qt::Key_Escape) return false;
    msgManifestView->clearSelection();
    msgManifestView->setEnabled(false);
    lblEsc->hide();
    cmdPrinter->setEnabled(true);
    cmdPrinter->setFocus();
    return true;
}

// Collects the run for the current mode, prints it and opens the fields for the next entry.
// Collecting is kept apart from printing, so a database error while the list is built ends the
// call before any packet goes to the printer.
void ManifestViewWindow::cmdPrinter_Click()
{
    // Switched off before the work starts and not switched on again here, so a repeated press
    // cannot start the same run; a later step in the fields or the grid enables it.
    cmdPrinter->setEnabled(false);
    const QDate date = dtpManifestDate->date();
    const bool single = m_variant.printModes && optSingleDestination->isChecked();
    QList<ViewPacket> run;
    try {
        if (!m_variant.printModes) {
            if (!cboDestination->currentText().trimmed().isEmpty())
                run = viewPackets(m_ctx, date, m_variant.runQuery(), {cboDestination->currentText()});
        } else if (single) {
            // Both a destination and a packet must be chosen, otherwise the run stays empty. The
            // packet comes from m_packets without a new query and carries the number that
            // onPacketKey stored in it.
            if (!cboDestination->currentText().trimmed().isEmpty() && cboPacketNo->currentIndex() >= 0)
                run << m_packets.at(cboPacketNo->currentIndex());
        } else if (optAllDestination->isChecked()) {
            // The same query supplies the destinations and their packets, so both steps work on
            // one selection. The lists on the form play no part in this mode.
            run = viewPackets(m_ctx, date, m_variant.runQuery(), viewDestinations(m_ctx, date, m_variant.runQuery()));
        } else if (!cboDestination->currentText().trimmed().isEmpty()) {
            // Here the combo holds a hub code, not a destination. It is first resolved to the
            // hub's destinations, whose packets then form the run.
            const ViewQuery &hub = m_variant.hubRunQuery();
            run = viewPackets(m_ctx, date, hub, viewHubDestinations(m_ctx, date, hub, cboDestination->currentText()));
        }
    } catch (const db::DbError &ex) {
        failed(ex);
        enableFields(true);
        dtpManifestDate->setFocus();
        return;
    }
    const print::RunResult result = printViewPackets(m_ctx, date, run, m_variant);
    // A run that stopped without a message text ends silently; the fields open again in either
    // case.
    if (result.stopped && !result.notice.message.isEmpty())
        ui::showMessage(result.notice.message, result.notice.title, ui::Icon::Warning, ui::Buttons::Ok, this);
    enableFields(true);
    if (single) {
        gridLayout();
        // With 3 destinations and the first one printed, next is 1 and the focus moves to the
        // second. After the third, next is 3, which is outside the list, so the lists are cleared
        // and the entry returns to the date.
        const int next = cboDestination->currentIndex() + 1;
        if (m_variant.nextDestination && next < cboDestination->count()) {
            cboDestination->setCurrentIndex(next);
            cboDestination->setFocus();
            return;
        }
        cboDestination->clear();
        cboPacketNo->clear();
        m_packets.clear();
    }
    dtpManifestDate->setFocus();
}

// This function and the four below differ only in the variant they pass. The window is created
// with new: a parent deletes it along with itself, and without one the caller has to.
QWidget *frmManifestView(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestViewWindow(manifestViewVariant(), args, parent);
}

QWidget *frmManifestPrintBarcode(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestViewWindow(manifestPrintBarcodeVariant(), args, parent);
}

QWidget *frmManifestBulkPrint(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestViewWindow(manifestBulkPrintVariant(), args, parent);
}

QWidget *frmManifestPrint(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestViewWindow(manifestPrintVariant(), args, parent);
}

QWidget *frmMFHotcPrint(QWidget *parent, const screenargs::Manifest &args)
{
    return new ManifestViewWindow(mfHotcPrintVariant(), args, parent);
}

}  // namespace manifest
