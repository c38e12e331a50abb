/*
 * Drives a keyboard-led screen that picks manifest packets by date and prints them; the variant
 * decides whether print modes, a packet list and a grid are offered as well. New unlocks the
 * fields, then Enter carries the user from date through mode, destination and packet until the
 * Printer button is enabled. Packets loaded for a destination wait in m_packets, in the order of
 * the packet combo. Printing turns the current choice into a list for printViewPackets and then
 * empties the screen for another date. The factory functions at the end open this one window with
 * different variants.
 */
#include "manifest/frmmanifestview.h"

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

bool isEnter(const QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// Builds the controls and leaves the screen locked, with focus on New. The mode buttons, packet
// combo and grid are created only when variant.printModes is set, so code shared by the variants
// must test those pointers, or printModes, before using them.
ManifestViewWindow::ManifestViewWindow(const PrintViewVariant &variant, const screenargs::Manifest &args,
                                       QWidget *parent)
    : TableEditor(variant.objectName, variant.caption, parent), m_variant(variant), m_args(args)
{
    m_ctx = ScanContext::fromSession(m_args);
    lblTitle = heading(variant.title, QStringLiteral("lblTitle"));
    dtpManifestDate = serverDatePicker(QStringLiteral("dtpManifestDate"), [this](QKeyEvent *e) { return onDateKey(e); });
    lblDestination = new QLabel(QStringLiteral("Destination  :"), this);
    cboDestination = new QComboBox(this);
    cboDestination->setObjectName(QStringLiteral("cboDestination"));
    onKeys(cboDestination, [this](QKeyEvent *e) { return onDestinationKey(e); });
    cmdPrinter = command(QStringLiteral("cmdPrinter"), QStringLiteral("&Printer"), [this] { cmdPrinter_Click(); });
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });

    auto *form = new QGridLayout;
    // Counts the grid rows actually used, so the layout closes up when the mode row is absent:
    // with print modes the date is on row 0, modes 1, destination 2 and packet 3; without them the
    // destination follows the date on row 1.
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("Date              :"), this), row, 0);
    form->addWidget(dtpManifestDate, row++, 1);
    if (variant.printModes) {
        auto *modes = new QHBoxLayout;
        const auto option = [&](const char *name, const char *caption) {
            auto *o = new QRadioButton(QLatin1String(caption), this);
            o->setObjectName(QLatin1String(name));
            onKeys(o, [this](QKeyEvent *e) { return onOptionKey(e); });
            modes->addWidget(o);
            return o;
        };
        optSingleDestination = option("optSingleDestination", "Single Destination");
        optAllDestination = option("optAllDestination", "All Destination");
        optHubWise = option("optHubWise", "Hubwise");
        optSingleDestination->setChecked(true);
        form->addWidget(new QLabel(QStringLiteral("Print Mode   :"), this), row, 0);
        form->addLayout(modes, row++, 1);
    }
    form->addWidget(lblDestination, row, 0);
    form->addWidget(cboDestination, row++, 1);
    if (variant.printModes) {
        cboPacketNo = new QComboBox(this);
        cboPacketNo->setObjectName(QStringLiteral("cboPacketNo"));
        onKeys(cboPacketNo, [this](QKeyEvent *e) { return onPacketKey(e); });
        form->addWidget(new QLabel(QStringLiteral("Packet No    :"), this), row, 0);
        form->addWidget(cboPacketNo, row++, 1);
        msgManifestView = new QTableWidget(0, 4, this);
        msgManifestView->setObjectName(QStringLiteral("msgManifestView"));
        msgManifestView->setHorizontalHeaderLabels(
            {QStringLiteral("S No"), QStringLiteral(" Origin"), QStringLiteral(" Consign.No"), QStringLiteral("Remarks")});
        msgManifestView->verticalHeader()->hide();
        msgManifestView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The grid only displays the chosen packet, so it stays disabled and is left out of
        // enableFields.
        msgManifestView->setEnabled(false);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdPrinter, cmdNew, cmdExit}) buttons->addWidget(b);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(lblTitle);
    outer->addLayout(form);
    if (msgManifestView) outer->addWidget(msgManifestView, 1);
    outer->addLayout(buttons);
    enableFields(false);
    cmdPrinter->setEnabled(false);
    cmdNew->setFocus();
}

// Locks or unlocks the input fields together. The buttons are not touched, so callers set
// cmdPrinter themselves.
void ManifestViewWindow::enableFields(bool enabled)
{
    // The element type is spelled out because the list mixes pointer classes. Entries that this
    // variant did not create are null and are skipped.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpManifestDate, cboDestination, cboPacketNo, optSingleDestination,
                                                       optAllDestination, optHubWise})
        if (w) w->setEnabled(enabled);
}

// Shows a database error and always returns false. The key handlers turn that into true with "||
// true", since the Enter that led to the error has still been dealt with.
bool ManifestViewWindow::failed(const db::DbError &e)
{
    ui::showMessage(e.message(), kManifestPrint, ui::Icon::Critical, ui::Buttons::Ok, this);
    return false;
}

// Starts a fresh selection: the context is taken from the session again, and the packet combo is
// emptied together with m_packets, because an index into one is used on the other.
void ManifestViewWindow::cmdNew_Click()
{
    m_ctx = ScanContext::fromSession(m_args);
    enableFields(true);
    cboDestination->clear();
    if (cboPacketNo) cboPacketNo->clear();
    if (msgManifestView) msgManifestView->setRowCount(0);
    m_packets.clear();
    cmdPrinter->setEnabled(false);
    dtpManifestDate->setFocus();
}

// Enter checks that the date has manifest entries before moving on; Escape locks the fields and
// returns to New. As in the other key handlers, true reports the key as handled and false leaves
// it to the widget.
bool ManifestViewWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        enableFields(false);
        cmdNew->setFocus();
        return true;
    }
    if (!isEnter(e)) return false;
    // When this returns true the handler ends without a query, so a further Enter is needed to
    // look up the date.
    if (movedToOpenMonth(dtpManifestDate)) return true;
    QStringList destinations;
    try {
        destinations = viewDestinations(m_ctx, dtpManifestDate->date(), m_variant);
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    if (destinations.isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Manifest Entry in ")
                            + dtpManifestDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                        kManifestPrint, ui::Icon::Information, ui::Buttons::Ok, this);
        cmdPrinter->setEnabled(false);
        dtpManifestDate->setFocus();
        return true;
    }
    if (!m_variant.printModes) {  // the destination whose packets print
        cboDestination->clear();
        cboDestination->addItems(destinations);
        cboDestination->setFocus();
        return true;
    }
    // With print modes the destinations just read serve only as proof that the date has entries;
    // onOptionKey fills the combo once the mode is known.
    optSingleDestination->setFocus();
    return true;
}

bool ManifestViewWindow::onOptionKey(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    // Enter selects the radio button that has the focus, so moving to a mode and pressing Enter is
    // enough. This must come before the isChecked tests below, which read the new choice.
    auto *option = qobject_cast<QRadioButton *>(focusWidget());
    if (option) option->setChecked(true);
    // All Destination needs neither a destination nor a packet, so it goes straight to the Printer
    // button.
    if (optAllDestination->isChecked()) {
        cmdPrinter->setEnabled(true);
        cmdPrinter->setFocus();
        return true;
    }
    QStringList items;
    try {
        items = optHubWise->isChecked() ? viewHubs(m_ctx, dtpManifestDate->date(), m_variant)
                                        : viewDestinations(m_ctx, dtpManifestDate->date(), m_variant);
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    // With nothing to list, the label, the combo and the focus stay as they were.
    if (items.isEmpty()) return true;
    // One combo serves both modes: it holds hub codes for Hubwise and destinations otherwise, and
    // the label has to change along with it.
    lblDestination->setText(optHubWise->isChecked() ? QStringLiteral("Hub Code    :") : QStringLiteral("Destination  :"));
    cboDestination->clear();
    cboDestination->addItems(items);
    cboDestination->setFocus();
    return true;
}

bool ManifestViewWindow::onDestinationKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        enableFields(false);
        cmdNew->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        dtpManifestDate->setFocus();
        return true;
    }
    // Enter on a blank destination is swallowed and the focus stays; other keys return false and
    // reach the combo as usual.
    if (!isEnter(e) || cboDestination->currentText().trimmed().isEmpty()) return isEnter(e);
    // The order of this test matters: optHubWise exists only with print modes, so printModes must
    // be checked first. In both cases there is no single packet to pick, and printing can follow
    // at once.
    if (!m_variant.printModes || optHubWise->isChecked()) {
        cmdPrinter->setEnabled(true);
        cmdPrinter->setFocus();
        return true;
    }
    try {
        m_packets = viewPackets(m_ctx, dtpManifestDate->date(), m_variant, {cboDestination->currentText()});
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    // The combo is refilled in the order of m_packets, so that entry 2 of the list stands for
    // m_packets.at(2). Sorting or filtering one without the other would show and print the wrong
    // packet.
    cboPacketNo->clear();
    for (const ViewPacket &p : m_packets) cboPacketNo->addItem(QString::number(p.packetNo));
    cboPacketNo->setFocus();
    return true;
}

// Shows the rows of the chosen packet in the grid and makes it ready to print. Escape goes back to
// New, Page Up to the destination.
bool ManifestViewWindow::onPacketKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        enableFields(false);
        cmdNew->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        cboDestination->setFocus();
        return true;
    }
    // The index is negative when the destination has no packets. Enter is then swallowed, and the
    // m_packets.at call below is not reached with an index it cannot take.
    if (!isEnter(e) || cboPacketNo->currentIndex() < 0) return isEnter(e);
    PacketListing rows;
    try {
        rows = viewRows(m_ctx, dtpManifestDate->date(), m_packets.at(cboPacketNo->currentIndex()));
    } catch (const db::DbError &ex) {
        return failed(ex) || true;
    }
    msgManifestView->setRowCount(int(rows.rows.size()));
    for (int r = 0; r < rows.rows.size(); ++r) {
        const PacketRow &p = rows.rows.at(r);
        const QStringList cells{QString::number(p.slNo), p.originCode, QString::number(p.consignNo), p.remarks};
        // The table takes ownership of the new item and deletes the one it replaces, so listing
        // another packet needs no clean-up here.
        for (int c = 0; c < cells.size(); ++c) msgManifestView->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    // Locks the selection, so that what is printed stays the packet shown in the grid. A disabled
    // combo keeps its current index, which cmdPrinter_Click reads.
    enableFields(false);
    cmdPrinter->setEnabled(true);
    cmdPrinter->setFocus();
    return true;
}

// Works out the packets to print from the current mode, prints them and resets the screen. The
// selection is read from the controls at this point, so they must not be cleared before the run is
// built.
void ManifestViewWindow::cmdPrinter_Click()
{
    cmdPrinter->setEnabled(false);
    const QDate date = dtpManifestDate->date();
    QList<ViewPacket> run;
    try {
        // Four cases: without print modes, the run is every packet viewPackets gives for the
        // chosen destination; Single Destination takes just the packet selected in the combo, so
        // index 2 gives a run holding only m_packets.at(2); All Destination reads the date's
        // destinations again and takes their packets; Hubwise first turns the hub code into its
        // destinations.
        if (!m_variant.printModes || optSingleDestination->isChecked()) {
            if (m_variant.printModes) {
                if (cboPacketNo->currentIndex() >= 0) run << m_packets.at(cboPacketNo->currentIndex());
            } else if (!cboDestination->currentText().trimmed().isEmpty())
                run = viewPackets(m_ctx, date, m_variant, {cboDestination->currentText()});
        } else if (optAllDestination->isChecked())
            run = viewPackets(m_ctx, date, m_variant, viewDestinations(m_ctx, date, m_variant));
        else if (!cboDestination->currentText().trimmed().isEmpty())
            run = viewPackets(m_ctx, date, m_variant,
                              viewHubDestinations(m_ctx, date, m_variant, cboDestination->currentText()));
    } catch (const db::DbError &ex) {
        failed(ex);
        return;
    }
    const reprint::RunResult result = printViewPackets(m_ctx, date, run, m_variant);
    // A run that stopped without a message ends silently; the screen is reset either way.
    if (result.stopped && !result.notice.message.isEmpty())
        ui::showMessage(result.notice.message, result.notice.title, ui::Icon::Warning, ui::Buttons::Ok, this);
    if (msgManifestView) msgManifestView->setRowCount(0);
    cboDestination->clear();
    if (cboPacketNo) cboPacketNo->clear();
    m_packets.clear();
    // The fields are unlocked again, so another date can follow without pressing New. Unlike New,
    // this keeps the current m_ctx.
    enableFields(true);
    dtpManifestDate->setFocus();
}

// Like the factories below, returns a new window that is not yet shown. A non-null parent owns it
// under Qt's rules; with a null parent the caller has to delete it.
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
