// The label's number in the header of ScannerManifestWindow (labelNumber() screens):
// the scanned label judged against its stored rows, and the continue of an open one.
#include "manifest/scan/scannermanifestwindow.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "manifest/core/manifestlabel.h"
#include "session/session.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace manifest {

// Escape, Enter and Up are answered with true, even when a kept number makes Escape do nothing;
// any other key gives false, which tells the caller it was not taken here. Enter goes to the typed
// or the scanned path by the variant.
bool ScannerManifestWindow::onManifestNoKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (!m_variant.scan.numberKept) CancelManifestEntry();  // a kept number's Esc does nothing
    } else if (ui::isEnter(e))
        m_variant.typedNumber() ? acceptTypedNumber() : acceptLabel();
    else if (e->key() == Qt::Key_Up)
        upKey(EntryField::ManifestNo);
    else return false;
    return true;
}

// Text that is no whole number above 0, such as "12a" or "0", is passed over without a message.
// After that m_manifestNo goes to 0 before the read, so a database failure or a No leaves no
// number accepted.
void ScannerManifestWindow::acceptTypedNumber()
{
    bool ok = false;
    const qint64 n = txtMFNo->text().trimmed().toLongLong(&ok);
    if (!ok || n <= 0) return;
    m_manifestNo = 0;
    // These variants have their own read and question, and go on to the consignment field instead
    // of txtManifestBy.
    if (m_variant.scan.numberAsksDocuments) {
        acceptKeyedNumber(n);
        return;
    }
    ManifestNumberRows rows;
    try {
        rows = readManifestNumber(m_ctx.main, n);
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return;
    }
    // A count of 0 means a new number, taken without a question.
    if (rows.count > 0
        && !ui::askYesNo(QStringLiteral("This Manifest No. Already Exists. Do You Want to Continue?"), {}, true, this,
                         ui::Icon::Information)) {
        txtMFNo->clear();
        txtMFNo->setFocus();
        return;
    }
    m_manifestNo = n;
    txtManifestBy->setFocus();
}

// Runs from the cheapest check to the dearest: region prefix, stored rows, judgement, then the
// operator's question. m_manifestNo is 0 meanwhile and is set only where the label is accepted, so
// the refusals need not undo it.
void ScannerManifestWindow::acceptLabel()
{
    const QString text = txtMFNo->text().trimmed();
    if (text.isEmpty()) return;
    m_manifestNo = 0;
    const LabelRules &rules = m_variant.scan.label;
    // Checked before the database is read, and only for variants that have a refusal text. With
    // region code "ABC", the scan "ABC1234" stops here.
    if (!rules.regionRefusal.isEmpty() && text.left(3) == m_ctx.regionCode) {  // a consignment's label
        ui::showMessage(rules.regionRefusal, QStringLiteral("Scanner Manifest"),
                        ui::Icon::Information, ui::Buttons::Ok, this);
        txtMFNo->clear();
        txtMFNo->setFocus();
        return;
    }
    ManifestNumberRows rows;
    try {
        // A text that gives no number above 0 skips the read, and the judgement below then works
        // on empty rows.
        if (const qint64 n = manifestLabelNumber(text); n > 0)
            rows = readManifestNumber(m_ctx.main, n, rules.latestRowDecides);
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return;
    }
    const LabelJudgement j = judgeManifestLabel(text, rows, dtpManifestDate->date(), m_ctx.manifestMode);
    const auto info = [this](const QString &message, const QString &title = {}) {
        ui::showMessage(message, title, ui::Icon::Information, ui::Buttons::Ok, this);
    };
    // Empties the given boxes and puts the cursor back for the next scan.
    const auto again = [this](std::initializer_list<QLineEdit *> emptied) {
        for (QLineEdit *f : emptied) f->clear();
        txtMFNo->setFocus();
    };
    switch (j.verdict) {
    case LabelVerdict::Invalid: again({txtMFNo}); return;
    case LabelVerdict::New:
        m_manifestNo = j.manifestNo;
        txtDestination->setFocus();
        return;
    // The three refusals share the judgement's message; the variant's second text follows for
    // OtherDate and OwnedElsewhere, not for Closed.
    case LabelVerdict::Closed:
    case LabelVerdict::OtherDate:
    case LabelVerdict::OwnedElsewhere:
        info(j.message);
        if (j.verdict != LabelVerdict::Closed && !rules.afterRefusal.isEmpty()) info(rules.afterRefusal);
        again({txtMFNo});
        return;
    // Full goes on as well: the operator is asked and sees the stored destination before the
    // packet is refused further down.
    case LabelVerdict::Continue:
    case LabelVerdict::Full: break;
    }
    info(j.message);
    if (!ui::askYesNo(kContinueQuestion, {}, true, this, ui::Icon::Information)) {
        if (!rules.afterDecline.isEmpty()) info(rules.afterDecline);
        again({txtMFNo});
        return;
    }
    txtDestination->setText(rows.destination);
    txtManifestBy->setText(rows.manifestBy);
    if (rules.continuedPacket) {
        m_packetNo = rows.newestPacketNo;
        lblPacket->setText(QString::number(rows.newestPacketNo));
    }
    // destinationDocs without a value means the city is not in the master, which is different from
    // a stored count of 0.
    if (!rows.destinationDocs) {
        info(QStringLiteral("Destination : ") + rows.destination + QStringLiteral("  not found in City Master"),
             session().gstrCompanyName);
        txtDestination->clear();
        // Where unknownDestinationFull is set, nothing returns here and the missing count is
        // treated as a full packet below.
        if (!rules.unknownDestinationFull) {  // a destination of the city master is typed for the continued number
            m_manifestNo = j.manifestNo;
            txtDestination->setFocus();
            return;
        }
    }
    m_packetDocs = rows.destinationDocs.value_or(0);
    // m_manifestNo is still 0 at this point, so emptying the boxes is enough to refuse the number.
    if (j.verdict == LabelVerdict::Full || !rows.destinationDocs) {
        info(kPacketFullText);
        again({txtMFNo, txtDestination, txtManifestBy});
        return;
    }
    m_manifestNo = j.manifestNo;
    txtManifestBy->setFocus();
}

// The openers in this file differ only in the variant they pass; the window class is the same.
QWidget *frmManifest_BarCodeNo(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(manifestBarCodeNoVariant(), args, parent);
}

// Called by acceptTypedNumber() with m_manifestNo already 0, so each early return leaves the
// number unaccepted. A number without rows skips both questions and keeps the counters as they
// are.
void ScannerManifestWindow::acceptKeyedNumber(qint64 n)
{
    TypedNumberRows rows;
    try {
        rows = readTypedNumber(m_ctx.main, n, dtpManifestDate->date(), m_ctx.manifestMode, m_ctx.hostName);
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return;
    }
    const QString title = QStringLiteral("Manual Manifest");
    if (rows.any && rows.ownHighestSlNo <= 0) {  // keyed that day by other counters only
        ui::showMessage(QStringLiteral("Manifest No : ") + txtMFNo->text().trimmed() + QStringLiteral(" Already Exists."),
                        title, ui::Icon::Information, ui::Buttons::Ok, this);
        txtMFNo->clear();
        txtMFNo->setFocus();
        return;
    }
    if (rows.any) {
        // The count shown is the highest serial number of this counter: 12 reads as "has  12
        // documents".
        if (ui::showMessage(QStringLiteral("Manifest No : %1  has  %2 documents. Do you want Continue(Y/N) ?")
                                .arg(n)
                                .arg(rows.ownHighestSlNo),
                            title, ui::Icon::Question, ui::Buttons::YesNo, this)
            != ui::Answer::Yes) {
            txtMFNo->clear();
            txtMFNo->setFocus();
            return;
        }
        txtDestination->setText(rows.destination);
        // A second read with its own failure path: the destination is already on the screen, but
        // the number is not accepted. An unknown city counts as 0 documents.
        try {
            m_packetDocs = destinationDocs(m_ctx.main, rows.destination).value_or(0);
        } catch (const db::DbError &ex) {
            showFailure(ex.message());
            return;
        }
        // The stored packet and serial are put back, so that the entry continues from them.
        setCounters(rows.packetNo, rows.slNo);
    }
    m_manifestNo = n;
    txtConsignNo->setFocus();
}

QWidget *frmMCManifest(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(mcManifestVariant(), args, parent);
}

QWidget *frmManualManifest(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(manualManifestVariant(), args, parent);
}

QWidget *frmOrvManifest(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(orvManifestVariant(), args, parent);
}

QWidget *frmManualHotcManifest(QWidget *parent, const screenargs::Manifest &args)
{
    return new ScannerManifestWindow(manualHotcVariant(), args, parent);
}

}  // namespace manifest
