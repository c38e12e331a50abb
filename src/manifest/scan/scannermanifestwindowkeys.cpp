// The scan box, the packet's completion, the print on demand and the keys of
// the open-packet grid of ScannerManifestWindow.
#include "manifest/scan/scannermanifestwindow.h"

#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "devices/scaleweight.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/core/completedpacket.h"
#include "manifest/scan/manifestreview.h"
#include "session/session.h"

#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace manifest {

namespace {

const QString kScanKeysCaption = QStringLiteral("Manifest");

}  // namespace

bool ScannerManifestWindow::onConsignKey(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: CancelManifestEntry(); return true;
    case Qt::Key_Up: return upKey(EntryField::Consign);
    case Qt::Key_F1: enterGrid(); return true;
    case Qt::Key_F2:
        if (!m_variant.look.review.everyMachine) return false;
        reviewTypedNumber();
        return true;
    case Qt::Key_F3:
        // A manifest closed only by its operator (F4), or a label's number (taken up again by
        // its label), stays open: F3 starts the next one, as it does where F3 only starts the
        // next manifest. Elsewhere F3 prints first.
        if (m_variant.close.f3 == F3Key::StartsNext || !m_variant.close.completion.byCount || m_variant.labelNumber()
            || PrintManifestOnDemand())
            NewManifestEntry();
        return true;
    case Qt::Key_F4:
        if (m_variant.close.f4 == F4Key::PrintsOnDemand) PrintManifestOnDemand();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_variant.weightStores() || m_variant.remarksStores())
            applyScan(checkConsignment(m_ctx, header(), txtConsignNo->text(), m_variant, txtRemarks->text(), m_edit));
        else scanEntered();
        return true;
    default: return false;
    }
}

bool ScannerManifestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The key legends follow the focus: the scan box's keys, or the grid's.
    if (ui::gotFocusInWindow(watched, event) && (watched == txtConsignNo || watched == msgScannerManifest)) {
        fraUserMode->show();
        showLegends(watched == msgScannerManifest);
        if (watched == txtConsignNo && m_variant.look.packetGrid) lblGrid->show();
    } else if (ui::lostFocusInWindow(watched, event) && watched == txtConsignNo) {
        fraUserMode->hide();
        lblGrid->hide();
    } else if (ui::gotFocusInWindow(watched, event) && watched == txtWeight && !m_scale) {
        common::SelectDecimalText(txtWeight, 3);  // an empty weight shows 0.000, selected
        if (m_variant.weightStores()) {  // the premium screen's weight keys: F1, F3 and F4, and F1 beside the fields
            fraUserMode->show();
            showLegends(false);
            if (m_variant.look.packetGrid) lblGrid->show();
        }
    }
    return TableEditor::eventFilter(watched, event);
}

void ScannerManifestWindow::showLegends(bool grid)
{
    const auto legend = [this](const char *name) { return m_legends.value(QLatin1String(name)); };
    for (const char *name : {"lblF1", "lblF3", "lblF4"}) legend(name)->setVisible(!grid);
    if (m_variant.close.f4 == F4Key::Nothing) legend("lblF4")->hide();  // F4 is no key here
    for (const char *name : {"lblF2", "lblF5", "lblEsc"}) legend(name)->setVisible(grid);
    if (!m_variant.look.packetGrid) {  // no grid to select: F2 in the scan box opens the review
        legend("lblF1")->hide();
        legend("lblF2")->show();
    }
}

void ScannerManifestWindow::scanEntered()
{
    ScanInput input{txtConsignNo->text(), txtRemarks->text(), txtWeight->text(), m_edit};
    applyScan(scanConsignment(m_ctx, header(), input, m_variant));
}

void ScannerManifestWindow::applyScan(const ScanOutcome &o)
{
    const auto box = [&] {
        ui::showMessage(o.message, o.title, ui::Icon::Information, ui::Buttons::Ok, this);
    };
    const auto resetWeight = [&] {
        if (m_variant.scan.resetsWeight.contains(o.result)) txtWeight->setText(m_variant.startWeight());
    };
    switch (o.result) {
    case ScanResult::Empty: resetWeight(); return;
    case ScanResult::DateMismatch:
        box();
        dtpManifestDate->setDate(o.serverDate);
        dtpManifestDate->setEnabled(true);
        dtpManifestDate->setFocus();
        return;
    case ScanResult::HeaderMissing:
        box();
        resetWeight();
        txtDestination->setEnabled(true);
        txtDestination->setFocus();
        return;
    case ScanResult::NumberMissing:
        box();
        txtMFNo->setEnabled(true);
        txtMFNo->setFocus();
        return;
    case ScanResult::Failed:  // the entry stays for another try
        ui::showMessage(o.message, o.title, ui::Icon::Critical, ui::Buttons::Ok, this);
        txtConsignNo->setFocus();
        return;
    case ScanResult::Invalid:
        if (!o.message.isEmpty()) box();  // the typed entry names the number's rules
        txtConsignNo->clear();
        txtConsignNo->setFocus();
        resetWeight();
        return;
    case ScanResult::NotPremium:
        box();
        txtConsignNo->clear();
        txtConsignNo->setFocus();
        return;
    case ScanResult::ConsignMissing:
        box();
        txtConsignNo->setFocus();
        return;
    case ScanResult::Accepted:  // the number passed: its weight next
        if (o.proposedWeight) txtWeight->setText(*o.proposedWeight);
        if (o.proposedRemarks) txtRemarks->setText(*o.proposedRemarks);
        if (o.booking && lblBookingDate) {  // none found: the labels keep the last booking
            lblBookingDate->setText(o.booking->date);
            lblIDestination->setText(o.booking->destination);
            lblPartyName->setText(o.booking->party);
        }
        txtWeight->setFocus();
        txtWeight->selectAll();
        return;
    default: break;
    }
    m_edit.reset();  // an Enter past the plain tests ends an F2 edit
    switch (o.result) {
    case ScanResult::EditRefused:
        txtConsignNo->clear();
        break;
    case ScanResult::Cancelled:
        if (o.place == MessagePlace::MessageBox) box();
        else lblMessage->setText(o.message);
        txtConsignNo->clear();
        break;
    case ScanResult::AlreadyScanned:
        if (o.place == MessagePlace::MessageBox) box();
        else lblMessage->setText(o.message);
        txtConsignNo->clear();
        if (m_variant.scan.repeat.clearsRemarks) txtRemarks->clear();
        if (m_variant.scan.repeat.locksDestination) txtDestination->setEnabled(false);
        if (!m_variant.scan.weight.scale && !m_variant.weightStores())  // else kept
            txtWeight->setText(m_variant.startWeight());
        break;
    case ScanResult::Duplicate:
        if (!o.message.isEmpty()) box();
        txtConsignNo->clear();
        txtWeight->setText(m_variant.startWeight());
        break;
    case ScanResult::ZeroWeight:
        box();
        txtWeight->setFocus();
        return;
    case ScanResult::NumberTaken:
    case ScanResult::EditMissed:
        box();
        txtConsignNo->clear();
        break;
    case ScanResult::Stored:
    case ScanResult::Edited:
        if (!applyStored(o)) return;
        if (o.result == ScanResult::Edited && m_variant.close.printAfterEdit) {
            // The correction ends the manifest: its print on demand, then a new entry; the
            // correction's last steps then run on the emptied header: the grid stays empty,
            // the destination is shut and the scan box has the focus.
            if (!PrintManifestOnDemand()) return;
            ManifestGridLayout();
            txtConsignNo->clear();
            txtRemarks->clear();
            if (m_variant.scan.destinationLocks) txtDestination->setEnabled(false);
            txtWeight->setText(m_variant.startWeight());
        }
        break;
    default: break;
    }
    txtConsignNo->setFocus();
}

bool ScannerManifestWindow::applyStored(const ScanOutcome &o)
{
    showListing(o.listing.value_or(PacketListing{}));
    if (o.result == ScanResult::Stored) {
        setCounters(o.packetNo, o.docCount);
        lblMessage->clear();
        if (o.completed) {
            completePacket();
            ManifestGridLayout();
            if (txtMFNo) {  // a label's number is one packet: the next label
                leaveManifestNo();
                for (QLineEdit *f : {txtMFNo, txtDestination, txtConsignNo, txtRemarks}) f->clear();
                txtDestination->setEnabled(true);
                txtMFNo->setFocus();
                return false;
            }
        }
    }
    txtConsignNo->clear();
    txtRemarks->clear();
    if (!m_variant.weightStores()) txtWeight->setText(m_variant.startWeight());  // else kept for the next document
    const EntryField next = m_variant.scan.road.nextScan;
    if (next != EntryField::Consign && o.result == ScanResult::Stored) {  // the next consignment: from that field
        if (m_variant.hotcOrder()) txtDestination->clear();  // each consignment has its own
        roadField(next)->setFocus();
        if (auto *box = qobject_cast<QLineEdit *>(roadField(next))) box->selectAll();
        if (m_scale) m_scale->resetWeight(m_variant.startWeight());  // the focus's reading, then the reset
        return false;
    }
    // The typed entry keeps it open, and so does a screen whose packets do not lock it.
    if (!m_variant.remarksStores() && m_variant.scan.destinationLocks) txtDestination->setEnabled(false);
    return true;
}

void ScannerManifestWindow::completePacket()
{
    const PacketCompletion &c = m_variant.close.completion;
    if (!c.question.isEmpty() && !ui::askYesNo(c.question, kScanKeysCaption, true, this)) return;
    if (!c.notice.isEmpty()) ui::showMessage(c.notice, kScanKeysCaption, ui::Icon::Information, ui::Buttons::Ok, this);
    CompletedPacket done;
    try {
        done = manifest::completePacket(m_ctx, header(), m_packetNo, c.closes, c.print.value_or(PacketPrint::Forty));
    } catch (const db::DbError &e) {
        // The packet stays open: F4 numbers it later.
        ui::showMessage(e.message(), kScanKeysCaption, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (c.print) printCompleted(done, header(), m_packetNo);
}

PrintOutcome ScannerManifestWindow::printCompleted(const CompletedPacket &done, const ManifestHeader &h, int packetNo)
{
    return printManifest(m_ctx.main, done.layout, h.manifestDate, h.destination, packetNo, done.manifestNo);
}

bool ScannerManifestWindow::PrintManifestOnDemand()
{
    ManifestHeader h = header();
    int packetNo = m_packetNo;
    // A label screen acts on the number accepted on this header, else on the manifest the
    // header left last (printed again, or closed again); before any label, on none.
    if (m_variant.labelNumber() && h.manifestNo <= 0 && m_leftManifest) {
        h = m_leftManifest->header;
        packetNo = m_leftManifest->packetNo;
    }
    CompletedPacket done;
    try {
        if (!m_variant.labelNumber() || h.manifestNo > 0)
            done = manifest::completePacket(m_ctx, h, packetNo, false, m_variant.close.onDemandPrint);
    } catch (const db::DbError &e) {  // the packet stays open and shown: F4 again
        ui::showMessage(e.message(), kScanKeysCaption, ui::Icon::Critical, ui::Buttons::Ok, this);
        return false;
    }
    if (done.manifestNo == 0) {  // nothing to number: no number is taken, nothing is closed
        if (ui::askYesNo(m_variant.close.onDemandQuestion, {}, true, this))
            ui::showMessage(kNoEntriesText, kNoEntriesTitle, ui::Icon::Information, ui::Buttons::Ok, this);
        NewManifestEntry();
        return true;
    }
    if (ui::askYesNo(m_variant.close.onDemandQuestion, {}, true, this)) {
        const PrintOutcome printed = printCompleted(done, h, packetNo);
        if (printed == PrintOutcome::PrinterFailed || printed == PrintOutcome::Failed) {
            // Numbered but not printed: the counters keep the packet, so F4 prints it
            // again (its number stays) once the printer answers.
            ManifestGridLayout();
            txtConsignNo->setFocus();
            return false;
        }
    } else {
        try {
            closeNumbered(m_ctx, done.manifestNo);
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), kScanKeysCaption, ui::Icon::Critical, ui::Buttons::Ok, this);
            return false;
        }
    }
    NewManifestEntry();
    return true;
}

// ---- Open-packet grid ---------------------------------------------------

void ScannerManifestWindow::enterGrid()
{
    const int bound = m_variant.close.f1Bound > 0 ? m_variant.close.f1Bound : m_packetDocs;
    // The packet's last row: in a block of this machine's rows, the block's last.
    const int row = m_variant.look.listingBlock ? int(m_listing.rows.size()) - 1 : m_docCount - 1;
    if (m_variant.look.packetGrid && m_docCount > 0 && m_docCount < bound && gridRow(row)) {
        msgScannerManifest->setEnabled(true);
        msgScannerManifest->setCurrentCell(row, 1);
        msgScannerManifest->scrollToItem(msgScannerManifest->item(row, 1), QAbstractItemView::PositionAtTop);
        msgScannerManifest->selectRow(row);
        msgScannerManifest->setFocus();
        return;
    }
    ui::showMessage(QStringLiteral("There is No Document"), kScanKeysCaption, ui::Icon::Information, ui::Buttons::Ok, this);
    txtConsignNo->clear();
    txtRemarks->clear();
    // The next consignment starts again at its road's field, emptied.
    if (auto *box = qobject_cast<QLineEdit *>(roadField(m_variant.scan.road.nextScan))) box->clear();
    if (m_variant.hotcOrder()) txtDestination->clear();  // each consignment has its own
    roadField(m_variant.scan.road.nextScan)->setFocus();
}

bool ScannerManifestWindow::onGridKey(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F2: editGridRow(); return true;
    case Qt::Key_F5: deleteGridRow(); return true;
    case Qt::Key_Escape: leaveGrid(); return true;
    default: return false;
    }
}

void ScannerManifestWindow::leaveGrid()
{
    msgScannerManifest->clearSelection();
    msgScannerManifest->setEnabled(false);
    txtConsignNo->setFocus();
}

void ScannerManifestWindow::editGridRow()
{
    const PacketRow *r = gridRow(msgScannerManifest->currentRow());
    if (!r) return;
    m_edit = EditTarget{r->consignNo, r->slNo, m_packetNo};
    txtRemarks->setText(r->remarks.trimmed());
    txtConsignNo->setText(r->originCode.trimmed() + QString::number(r->consignNo));
    if (m_variant.look.gridWidths.size() > 5)  // the weight column's value
        txtWeight->setText(QString::number(r->weight, 'f', 3));
    leaveGrid();
}

void ScannerManifestWindow::deleteGridRow()
{
    const PacketRow *r = gridRow(msgScannerManifest->currentRow());
    if (!r) return;
    const PacketRow target = *r;  // the listing is replaced below
    const QString consign = QString::number(target.consignNo);
    if (!ui::askYesNo(QStringLiteral("Are you Sure you want to Delete Consign No: ") + consign,
                      QStringLiteral("Confirmation"), true, this)) {
        leaveGrid();
        return;
    }
    const ManifestHeader h = header();
    try {
        const QString logRemarks =
            m_variant.close.deleteLog.remarksManifestNo ? QStringLiteral("ManifestNo ") + QString::number(h.manifestNo) : QString();
        if (deleteFromPacket(m_ctx, h, m_packetNo, target.consignNo, target.originCode.trimmed(),
                             m_variant.gridDeletedLogEntryType(m_title),
                             logRemarks)
                .deleted)
            ui::showMessage(QStringLiteral("Consign No : ") + consign + QStringLiteral(" Successfully Deleted."),
                            kScanKeysCaption, ui::Icon::Information, ui::Buttons::Ok, this);
        const PacketListing listing = listPacket(m_ctx, h, m_packetNo);
        showListing(listing, true);
        setCounters(m_packetNo, listing.docCount);
    } catch (const db::DbError &ex) {
        ui::showMessage(ex.message(), kScanKeysCaption, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
    leaveGrid();
}

void ScannerManifestWindow::cmdEdit_Click()
{
    m_ctx = ScanContext::fromSession(m_args);
    m_reviewOpened = true;  // also when nothing is found: the next Esc in a review goes to New
    if (!review->open(m_ctx, dtpManifestDate->date())) {
        if (m_variant.look.review.everyMachine) cmdExit->setFocus();
        else {
            cmdNew->setEnabled(true);
            cmdNew->setFocus();
        }
        return;
    }
    fraUserMode->hide();
}

void ScannerManifestWindow::reviewTypedNumber()
{
    if (!review->openNumber(m_ctx, dtpManifestDate->date(), txtMFNo ? txtMFNo->text() : QString())) {
        txtConsignNo->setFocus();
        return;
    }
    fraUserMode->hide();
}

QWidget *frmScannerManifest(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(scannerManifestVariant(), args, parent);
}

QWidget *frmScannerManifest35(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(scannerManifest35Variant(), args, parent);
}

QWidget *frmScannerManifestBulk(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(scannerManifestBulkVariant(), args, parent);
}

QWidget *frmManifest_BarCodeBulk(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(manifestBarCodeBulkVariant(), args, parent);
}

QWidget *frmScannerManifest35Docs(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(scannerManifest35DocsVariant(), args, parent);
}

QWidget *frmHotcMFScan(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(hotcScanVariant(), args, parent);
}

QWidget *frmScaleHotcMFScan(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(hotcScaleVariant(), args, parent);
}

QWidget *frmScaleHotcMFScan2(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(hotcScale2Variant(), args, parent);
}

}  // namespace manifest
