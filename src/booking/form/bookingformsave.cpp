// The booking form's entry, save, message effects, reset for the next note and prints.
#include "booking/form/bookingform.h"
#include "booking/form/cashbulkblock.h"
#include "booking/form/codblock.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/form/senderblock.h"
#include "booking/save/weightrules.h"
#include "devices/scaleweight.h"
#include "booking/save/series.h"
#include "booking/save/seriesbymode.h"
#include "booking/form/volumetricblock.h"
#include "common/barcodes.h"
#include "common/controls.h"
#include "common/fields.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"
#include "data/programclock.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace booking {

void tellAfterCommitFailure(qint64 number, const QString &failure)
{
    ui::showMessage(QStringLiteral("Booking %1 saved; %2").arg(number).arg(failure), kCounterBooking, ui::Icon::Warning);
}

BookingEntry BookingForm::entry() const
{
    auto text = [this](const char *name) {
        const QLineEdit *e = edit(QLatin1String(name));
        return e ? e->text() : QString();
    };
    BookingEntry e;
    e.consignNo = text("txtConsignNo");
    e.cityCode = text("txtDestinationCode");
    e.destination = text("txtDestination");
    if (const QComboBox *region = combo(QStringLiteral("cboRegion"))) {
        e.region = region->currentText();
        for (int i = 0; i < region->count(); ++i) e.regionEntries << region->itemText(i);
        e.regionIndex = region->currentIndex();
    }
    if (const QComboBox *choice = combo(QStringLiteral("cboChoice"))) e.bookingMode = choice->currentText();
    e.partyCode = text("txtPartyCode");
    for (int i = 0; i < 5; ++i) {
        e.fromAddr[i] = m_from->text(i);
        e.toAddr[i] = m_to->text(i);
    }
    e.weight = text("txtWeight");
    if (const QComboBox *type = combo(QStringLiteral("cboType"))) e.documentType = type->currentText();
    for (int i = 0; i < 3; ++i) e.contain[i] = txtContain[i] ? txtContain[i]->text() : QString();
    e.containValue = txtContainValue ? txtContainValue->text() : QString();
    e.pieces = text("txtPieces");
    e.amountText = text("txtAmount");
    e.amount = mdblAmount;
    e.destRegion = m_city->city().region;
    e.hubCode = m_city->city().hubCode;
    e.takenCity = BookingEntry::TakenCity{m_city->takenCode(), m_city->takenName()};
    if (m_postOffice) {
        e.postalCode = m_postOffice->postalCode;
        e.postId = static_cast<double>(m_postOffice->postId);
    }
    e.pinCode = text("txtPinCode");
    e.sortingCode = text("txtSortingCode");
    if (m_scale) e.docWeightLimit = m_scale->gdblDocWeightLimit;
    const QTime now = appclock::time();
    e.clock = QTime(now.hour(), now.minute(), now.second());
    if (m_cod) e.codInvAmount = m_cod->text();
    if (m_volumetric) e.volumetric = m_volumetric->values();
    if (m_sender) e.mobileNo = m_sender->text();
    if (m_manifest) e.mfDestination = m_manifest->destination();
    e.minimumRate = mdblMinimumRate;
    e.typedDocLimit = mdblDocWeightLimit;
    e.numberChecked = mblnConsignNoChecked;
    e.noDailyService = mstrNoDailyService;
    for (const FieldDef &f : m_traits.fields) {
        if (f.entryKey.isEmpty()) continue;
        if (const QComboBox *list = combo(f.name))
            e.extra.insert(f.entryKey, f.entryByData ? list->currentData().toString() : list->currentText());
        else if (const QLineEdit *box = edit(f.name))
            e.extra.insert(f.entryKey, box->text());
    }
    return e;
}

const SaveResult &resultOf(const StoredBooking &stored)
{
    return std::visit(
        [](const auto &r) -> const SaveResult & {
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, MassSaved>) return r.save;
            else return r;
        },
        stored);
}

const SaveResult &BookingForm::storeEntry()
{
    SaveContext context = SaveContext::fromSession();
    context.workBranch = m_workBranch;
    context.manifesting = m_manifest && m_manifest->manifesting();
    m_savedEntry = entry();  // the steps after the commit and the prints read the entry stored
    if (m_traits.store) m_stored = m_traits.store(m_savedEntry, context);
    else m_stored = saveBooking(m_savedEntry, context, m_traits.checks, m_traits.columns, m_traits.number);
    const SaveResult &r = resultOf(m_stored);
    // The save's date of the booking (set by its date step, whatever came after) is the
    // screen's day from then on.
    if (m_pricingDay && r.bookingDate.isValid()) m_pricingDay = r.bookingDate;
    return r;
}

void BookingForm::save()
{
    cmdSave->setEnabled(false);
    // A save possibly stored under a number the server took (one not to be named): Retry
    // looks its booking up again, until it is told stored or not saved, or the clerk
    // leaves it (Cancel: the entry is kept, as for any failed save).
    bool told = false;
    for (const SaveResult *open = &storeEntry(); open->lookAgain && !told; open = &resultOf(m_stored)) {
        told = ui::showMessage(open->msg.message, open->msg.title, open->msg.icon, ui::Buttons::RetryCancel) != ui::Answer::Retry;
        if (!told) m_stored = open->lookAgain();
    }
    const SaveResult &r = resultOf(m_stored);
    for (const QString &notice : r.notices) ui::showMessage(notice, {}, ui::Icon::Information);
    applyFieldTexts(r);
    if (QComboBox *region = combo(QStringLiteral("cboRegion")); region && !r.region.isEmpty()) {
        const int i = region->findText(r.region);
        if (i >= 0) region->setCurrentIndex(i);
    }
    if (!r.workBranch.isEmpty()) {
        m_workBranch = r.workBranch;
        if (m_traits.saveSetsWorkBranch) session().gstrWorkBranchCode = r.workBranch;  // a refused save's too
    }
    if (r.gtaWeight) session().gdblGtaWeight = *r.gtaWeight;  // for every screen after it (the manual save, the cash bill)
    if (r.kind != SaveResult::Kind::Stored) {
        if (r.kind == SaveResult::Kind::Failed) mblnConsignNoChecked = false;  // the number is checked again
        applyRefusal(r, told);
        // What the save's checks found of the destination stays for the next try.
        if (const auto *concession = std::get_if<ConcessionResult>(&m_stored)) mintSmsCity = concession->smsCity;
        return;
    }
    stored(r);
}

void BookingForm::stored(const SaveResult &r)
{
    mdblAmount = r.amount;
    if (r.row.TransactionMode == QLatin1String("Paid")) edit(QStringLiteral("txtAmount"))->setText(QString::number(r.row.Amount, 'f', 2));
    mstrBookingTime = r.row.BookingTime.left(8);  // "HH:MM:SS" of a time stored with milliseconds too
    EnableEntryFields(false);
    mlngBookedNo = r.row.ConsignmentNo;
    if (lblPreConNo) lblPreConNo->setText(QString::number(mlngBookedNo));
    if (m_postOffice) m_postOffice->recheckCount = 0;
    if (!r.afterCommitError.isEmpty())
        ui::showMessage(QStringLiteral("The booking is saved; the number series could not be updated: ") + r.afterCommitError,
                        kCounterBooking, ui::Icon::Warning);
    for (const QString &failure : r.afterCommitFailures) tellAfterCommitFailure(r.row.ConsignmentNo, failure);
    if (r.closesScreen) {  // a failed step that ends the screen: no print, no next entry
        close();
        return;
    }
    if (!r.manifestMessage.isEmpty()) ui::showMessage(r.manifestMessage, r.manifestTitle);
    mstrLastPartyCode = r.row.TransactionMode == QLatin1String("Acct. Party") ? r.row.PartyCode : QString();
    if (m_traits.showsStoredNumber) edit(QStringLiteral("txtConsignNo"))->setText(QString::number(r.row.ConsignmentNo));
    m_lastStoredRow = r.row;
    m_storedSinceNew = true;
    if (m_traits.remembersStoredLines)
        for (int i = 0; i < 5; ++i) {
            m_from->setRemembered(i, r.row.FromAddress[i]);
            m_to->setRemembered(i, r.row.ToAddress[i]);
        }
    if (m_bars) common::DrawCode39(session().gstrRegionCode.trimmed() + QString::number(r.row.ConsignmentNo), m_bars);
    if (const auto *filed = std::get_if<MassSaved>(&m_stored); filed && m_traits.packetPlace.shown) showPacket(*filed);
    for (const QString &name : m_traits.emptiedAfterSave)
        if (QLineEdit *box = edit(name)) box->clear();
    printAfterSave(r);
    resetForNext(r);
}

// The packet the store filed the booking into: its error or its completion told, the
// place of the last booking filed shown.
void BookingForm::showPacket(const MassSaved &m)
{
    if (!m.manifestError.isEmpty()) ui::showMessage(m.manifestError, QStringLiteral("Manifest Error"));
    if (m.packet.packetNo > 0 && !m.packet.refused) {
        m_packetNo = m.packet.packetNo;
        m_packetSerial = m.packet.sNo;
    }
    if (m.packet.completedManifestNo > 0) ui::showMessage(m.packet.message, QStringLiteral("Auto Manifest"));
    const auto shown = [this](int n) { return n || m_traits.packetPlace.zeroShown ? QString::number(n) : QString(); };
    label(QStringLiteral("lblPacketNo"))->setText(shown(m_packetNo));
    label(QStringLiteral("lblDocNo"))->setText(shown(m_packetSerial));
}

void BookingForm::applyFieldTexts(const SaveResult &r)
{
    for (const auto &[name, text] : r.fieldTexts) {
        if (QLineEdit *e = edit(name)) e->setText(text);
        else if (QComboBox *c = combo(name)) c->setCurrentIndex(text.isEmpty() ? -1 : std::max(0, int(c->findText(text))));
    }
}

void BookingForm::applyRefusal(const SaveResult &r, bool told)
{
    const SaveMessage &m = r.msg;
    if (!told) ui::showMessage(m.message, m.title, m.icon);
    if (m.closeScreen) {
        close();
        return;
    }
    if (m.resetEntry) {
        ResetEntry();
        cmdNew->setEnabled(true);
    }
    if (m.clearConsignNo) edit(QStringLiteral("txtConsignNo"))->clear();
    if (m.clearWeight) edit(QStringLiteral("txtWeight"))->clear();
    if (m.enableEntryFields) EnableEntryFields(true);
    if (m.amountText) {
        QLineEdit *amount = edit(QStringLiteral("txtAmount"));
        amount->setText(*m.amountText);
        amount->setEnabled(true);
        mdblMinimumRate = r.minimumRate;
    }
    if (m.showPostalCode && m_postOffice) m_postOffice->recheck();
    if (m.enableSave) cmdSave->setEnabled(true);
    if (!m.enterFirst.isEmpty())
        if (const ScreenRoad::KeyHandler keys = m_road.keysOf(m.enterFirst)) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            keys(&enter);
        }
    if (m.focus.isEmpty()) return;  // the focus stays where it is
    if (QWidget *w = findChild<QWidget *>(m.focus)) focus(w);
}

// Ready for the next note: the booked number + 1 proposed. A source whose next number
// counts as checked waits for a typed number when the booking closed its series.
void BookingForm::resetForNext(const SaveResult &r)
{
    const BookingTraits::KeptAfterSave &keeps = m_traits.keptAfterSave;
    std::array<QString, 5> sender;
    if (keeps.sender)
        for (int i = 0; i < 5; ++i) sender[i] = m_from->text(i);
    const QString partyName = keeps.partyName && m_party ? m_party->name : QString();  // the party shown when it was saved
    ResetEntry();
    if (keeps.sender)
        for (int i = 0; i < 5; ++i) m_from->line(i)->setText(sender[i]);
    if (keeps.partyName && m_party) m_party->setName(partyName);
    for (const FieldDef &f : m_traits.fields) {
        if (f.savedText)
            if (QLineEdit *box = edit(f.name)) box->setText(*f.savedText);
        if (f.savedIndex)
            if (QComboBox *list = combo(f.name)) list->setCurrentIndex(list->count() ? *f.savedIndex : -1);
    }
    EnableEntryFields(true);
    if (fraNonDocument) fraNonDocument->hide();
    if (QLabel *date = label(QStringLiteral("lbldate")))
        date->setText((r.bookingDate.isValid() ? r.bookingDate : appclock::today()).toString(QStringLiteral("dd-MMM-yyyy")));
    if (QLineEdit *postal = edit(QStringLiteral("txtPostalCode"))) postal->clear();
    QLineEdit *number = edit(QStringLiteral("txtConsignNo"));
    if (m_traits.number.nextChecked) {
        if (r.seriesClosed) {
            number->setReadOnly(false);
            number->clear();
            focus(number);
            return;
        }
        mdblNextConsignNo = mlngBookedNo + 1;
        mblnConsignNoChecked = true;  // the next number of the series just checked and booked
    }
    if (m_traits.number.take || !m_traits.number.nextProposed) number->clear();  // the server assigns it, or it is typed
    else number->setText(QString::number(mlngBookedNo + 1));
    focus(nextEntryField());
}

QWidget *BookingForm::nextEntryField() const
{
    QString name = m_traits.nextEntryFocusByMode.value(mode());
    if (name.isEmpty() && m_cashBulk && m_cashBulk->on()) name = m_traits.cashBulkNextFocus;
    return findChild<QWidget *>(name.isEmpty() ? m_traits.nextEntryFocus : name);
}

// The note of the stored row; the weight, amount and pincode texts as the save took them,
// the sorting code and sector as the save gave them.
NotePrintData BookingForm::printData(const SaveResult &r) const
{
    const BookingEntry &e = m_savedEntry;
    const InvoiceRow &row = r.row;
    NotePrintData d;
    d.takeSession();
    d.workBranch = m_workBranch;
    d.consignNo = QString::number(row.ConsignmentNo);
    d.destination = row.Destination;
    for (int i = 0; i < 5; ++i) {
        d.fromAddr[i] = row.FromAddress[i];
        d.toAddr[i] = row.ToAddress[i];
    }
    d.pieces = row.Pieces;
    d.weight = e.weight;
    d.amountText = row.TransactionMode == QLatin1String("Paid") ? QString::number(row.Amount, 'f', 2) : e.amountText;
    d.mode = row.TransactionMode;
    d.documentType = row.DocumentType;
    d.pinCode = e.pinCode;
    if (!m_traits.noteBookingTypeKey.isEmpty()) d.bookingType = e.extraValue(m_traits.noteBookingTypeKey);
    d.sortingCode = r.sortingCode;
    d.sector = r.sector;
    d.bookingTime = row.BookingTime.left(8);
    d.date = appclock::today();
    d.customerId = r.customerId;
    d.podParty = r.podParty;
    d.docWeight = r.docWeight;  // of the booking printed, never of the last pricing
    return d;
}

NotePrintData BookingForm::noteToPrint(const SaveResult &r) const
{
    if (!r.sectorFailure.isEmpty()) showDbFailure(r.sectorFailure);  // the note still prints, without the sector
    return printData(r);
}

void BookingForm::printAfterSave(const SaveResult &r)
{
    if (!m_traits.prints) return;
    if (m_traits.askToPrint
        && ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    const StoredForPrint stored{m_stored, m_savedEntry, [this, &r] { return noteToPrint(r); }};
    for (const PlannedPrint &print : m_traits.prints(stored))
        if (!print()) cmdExit->setFocus();
}

PrintPlan notePrints(QList<BookingPrint> prints)
{
    return [prints = std::move(prints)](const StoredForPrint &stored) {
        const NotePrintData note = stored.note();
        QList<PlannedPrint> planned;
        for (const BookingPrint &p : prints)
            if (p.mode.isEmpty() || note.mode.trimmed() == p.mode)
                planned << [p, note] { return printNote(p.layout(note), p.printer, p.paperForm, p.documentName + note.consignNo); };
        return planned;
    };
}

}  // namespace booking
