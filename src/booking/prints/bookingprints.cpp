/*
 * Prints a saved booking's documents and reports an outcome for each. printAfterSave() reads the
 * stored row back, lets bookingPrints() turn the choice into a list of kinds, and hands both to
 * printBookingDocuments(), which sends each kind to its own print function.
 * printChoiceFromSession() fills the settings of that choice from the session.
 */
#include "booking/prints/bookingprints.h"

#include "booking/prints/billprints.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/podroad.h"
#include "booking/prints/premiumprints.h"
#include "session/session.h"

namespace booking {

QList<BookingPrintOutcome> printBookingDocuments(QSqlDatabase main, const BookingPrintData &b,
                                                 const QList<BookingPrintKind> &kinds, PodVariant pod, PaidBillForm cashBill)
{
    const Session &s = session();
    const qint64 number = b.consignmentNo();
    QList<BookingPrintOutcome> out;
    for (BookingPrintKind kind : kinds) {
        BookingPrintOutcome o;
        o.kind = kind;
        switch (kind) {
        case BookingPrintKind::CashBill:
            o.printed = printPaidBill(paidBillFrom(b, cashBill), s.gstrCashPrinter);
            break;
        case BookingPrintKind::ConcessionBill:
            // The save holds the range as doubles; the casts drop any fraction.
            o.printed = printConcessionBill(main, static_cast<qint64>(b.save.mdblConcessionFirstNo),
                                            static_cast<qint64>(b.save.mdblConcessionLastNo), b.text("PartyCode"),
                                            b.save.mintBookingGtaStatus == 1, b.workBranch());
            break;
        case BookingPrintKind::OrvNote:
            o.printed = printOrvNote(main, number);
            break;
        case BookingPrintKind::OrvLabel:
            o.printed = printOrvLabel(main, number);
            break;
        case BookingPrintKind::TvsNote:
            o.printed = printNoteForm(notePrintData(b, NoteVariant::Tvs));
            break;
        case BookingPrintKind::Pod: {
            PodContext ctx = PodContext::fromSession(pod);
            // These two replace what the session gave the context, so they must follow
            // fromSession(): a booking made for another branch keeps that branch.
            ctx.main = main;
            ctx.workBranch = b.workBranch();
            const PodOutcome printed = printPod(ctx, number, pod);
            // Any other outcome kind counts as not printed; the notice is passed on either way.
            o.printed = printed.kind == PodOutcome::Kind::Printed;
            o.notice = printed.notice;
            break;
        }
        }
        out << o;
    }
    return out;
}

QList<BookingPrintOutcome> printAfterSave(QSqlDatabase main, qint64 number, const SaveValues &save, const PrintChoice &choice,
                                          PodVariant pod)
{
    const std::optional<BookingPrintData> b = readBookingPrintData(main, number, save);
    // An empty list therefore means either no live row or no documents chosen.
    if (!b) return {};
    // The cash bill form stays at its default, Plain; a caller that needs another form calls
    // printBookingDocuments() itself.
    return printBookingDocuments(main, *b, bookingPrints(choice), pod);
}

PrintChoice printChoiceFromSession(const QString &mode, const QString &bookingType, bool concessionBillDue)
{
    const Session &s = session();
    // Designated initializers must keep the order in which PrintChoice declares its fields.
    return {.mode = mode, .bookingType = bookingType, .orvPrint = s.gblnOrvPrint,
            .bookingPrinterType = s.gstrBookingPrinterType, .podPrint = s.gstrPodPrint,
            .concessionBillDue = concessionBillDue};
}

}  // namespace booking
