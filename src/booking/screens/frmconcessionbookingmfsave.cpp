#include "booking/screens/frmconcessionbookingmf.h"

#include "booking/form/pickers.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/premiumprints.h"
#include "booking/save/olderconcessionsave.h"
#include "booking/save/printchoice.h"
#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QLineEdit>
#include <QPushButton>

// The older concession form's steps after the commit (the store is its traits') and the
// prints of the mode and type; F3/F4's packet close.
namespace booking {

// F3: every open "HOTC" packet of this PC of today (the PC's date) closed; F4: those of
// the destination typed.
void OlderConcessionBookingWindow::closePackets(bool all)
{
    closeHotcPackets(all, appclock::today());
}

// After the commit (its failed steps and the manifest's message told by the form): the run
// counted, the question and the prints of the mode and type.
void OlderConcessionBookingWindow::afterStored(const SaveResult &)
{
    const ConcessionResult &r = lastStoreAs<ConcessionResult>();
    const qint64 n = r.row.ConsignmentNo;
    mstrLastBookingType = r.row.BOOKING_TYPE;
    const bool billDue = m_run.add(r.row.BOOKING_TYPE, n, charges::fieldValue(savedEntry().extraValue(QStringLiteral("noOfDocs"))));
    if (ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        printStored(r, billDue);
}

void OlderConcessionBookingWindow::printStored(const ConcessionResult &r, bool billDue)
{
    const QList<OlderPrint> prints =
        olderConcessionPrints(r.row.TransactionMode, r.row.BOOKING_TYPE, session().gblnOrvPrint, billDue);
    NotePrintData d = noteToPrint(r);
    d.bookingType = r.row.BOOKING_TYPE;  // the note's "Orvane" line
    const qint64 n = r.row.ConsignmentNo;
    bool ok = true;
    for (OlderPrint p : prints) {
        switch (p) {
        case OlderPrint::CashReceipt:
            ok = printNote(cashReceiptLayoutWith(d, kOlderConcessionReceipt), kCashPrinter, QString(),
                           QStringLiteral("Cash Receipt ") + d.consignNo) && ok;
            break;
        case OlderPrint::CreditNote: {
            const NoteForm &note = noteForm(NoteVariant::OlderZvnn);
            ok = printNote(noteLayout(note, d), kCreditNotePrinter, QStringLiteral("ZVNN"), QStringLiteral("Consignment Note ") + d.consignNo)
                && ok;
            break;
        }
        case OlderPrint::ConcessionBill:
            ok = printRangeBill(gcnMain(), m_run.first, m_run.last, r.row.PartyCode, mstrBookingTime, m_workBranch) && ok;
            break;
        case OlderPrint::OrvNote:
            ok = printOrvNote(gcnMain(), n, PremiumForm::OlderConcession) && ok;
            break;
        case OlderPrint::OrvLabel:
            ok = printOrvLabel(gcnMain(), n, PremiumForm::OlderConcession) && ok;
            break;
        }
    }
    if (!ok) cmdExit->setFocus();
}

}  // namespace booking
