/*
 * Decides which documents follow a save and in what order, from the trimmed, case-sensitive mode,
 * type and settings. Both functions test the premium case first, and it replaces all other prints.
 */
#include "booking/save/printchoice.h"

namespace booking {

QList<BookingPrintKind> bookingPrints(const PrintChoice &c)
{
    using K = BookingPrintKind;
    const QString mode = c.mode.trimmed();
    const QString type = c.bookingType.trimmed();
    QList<K> out;
    const bool premium = type == QLatin1String("Orvane") && c.orvPrint;
    // Returned before the mode and `noteOnly` are read, so neither adds or removes a print here.
    if (premium) return {K::OrvNote, K::OrvLabel};
    if (mode == QLatin1String("Paid") && !c.noteOnly) {
        if (type == QLatin1String("Normal") || type == QLatin1String("International") || type == QLatin1String("Orvane"))
            out << K::CashBill;
        else if (type == QLatin1String("Concession")) {
            if (c.concessionBillDue) out << K::ConcessionBill;
        } else if (type != QLatin1String("Bulk Party") && type != QLatin1String("Orv Economic"))
            return {};  // a paid booking of any other type prints nothing
    }
    // Any printer type but "LASER", even an empty one, gets the TVS note. With "LASER" and no
    // "YES" for POD nothing is added, so the list can be empty.
    if (c.bookingPrinterType.trimmed() != QLatin1String("LASER")) out << K::TvsNote;
    else if (c.podPrint.trimmed() == QLatin1String("YES")) out << K::Pod;
    return out;
}

QList<OlderPrint> olderConcessionPrints(const QString &mode, const QString &bookingType, bool orvPrint, bool concessionBillDue)
{
    using P = OlderPrint;
    const QString m = mode.trimmed(), t = bookingType.trimmed();
    const bool paid = m == u"Paid";
    if (t == u"Orvane" && orvPrint) return {P::OrvNote, P::OrvLabel};
    if (paid && (t == u"Normal" || t == u"International" || t == u"Orvane")) return {P::CashReceipt, P::CreditNote};
    // A concession bill not yet due falls through to the note alone.
    if (paid && t == u"Concession" && concessionBillDue) return {P::ConcessionBill, P::CreditNote};
    return {P::CreditNote};
}

}  // namespace booking
