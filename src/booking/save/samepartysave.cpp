#include "booking/save/samepartysave.h"

#include "booking/save/lookups.h"
#include "booking/save/tariffs.h"
#include "data/procedures/tariffrules.h"

#include <stdexcept>

namespace booking {

namespace {

// The booking amount stays the screen's; "Paid" gets its tariff as the minimum rate, an
// account party its customer id and POD mark, and the region follows the destination.
SaveCheck samePartyPrice()
{
    SaveCheck c;
    c.name = QStringLiteral("price");
    c.prepare = [](SaveState &s) {
        const BookingEntry &e = s.entry;
        SaveResult &r = s.result;
        r.region = destinationRegion(e);
        r.amount = e.amount;
        r.podParty = 0;
        if (s.mode == QLatin1String("Paid")) {
            const double weight = e.weight.trimmed().toDouble();
            r.minimumRate = tariff::roundMoney(GetPaidPartyAmount(s.ctx.main, s.ctx.pcNow, s.ctx.workBranch, r.region, weight,
                                                                  QString(), QString(), QString(), 0));
        } else if (s.mode == QLatin1String("Acct. Party")) {
            const QString party = e.partyCode.trimmed();
            r.podParty = IsPodParty(s.ctx.main, party);
            r.customerId = GetCustomerId(s.ctx.main, party);
            // The note's "Parcel" rule reads the document weight of the party's rate row.
            r.docWeight = GetPartyAmount(s.ctx.main, party, r.region, e.weight.trimmed().toDouble(), s.ctx.pcNow, QString(),
                                         QString())
                              .docWeight;
        }
    };
    return c;
}

}  // namespace

SaveChecks samePartyChecks()
{
    // No pieces or weight test: a repeated booking takes the scale's weight of the moment and
    // the pieces as they stand (the weight box holds nine characters, which its column takes).
    SaveChecks checks = withoutChecks(baseSaveChecks(), {QStringLiteral("pieces"), QStringLiteral("weight"),
                                                         QStringLiteral("containValue"), QStringLiteral("price"),
                                                         QStringLiteral("pincode"), QStringLiteral("postalCode")});
    return withCheckAfter(std::move(checks), QStringLiteral("booked"), samePartyPrice());
}

const InvoiceColumns &samePartyColumns()
{
    static const InvoiceColumns columns = [] {
        const QStringList names = {
            QStringLiteral("BookingDate"),   QStringLiteral("ConsignmentNo"), QStringLiteral("Destination"),
            QStringLiteral("CityCode"),      QStringLiteral("Region"),        QStringLiteral("FromAddress1"),
            QStringLiteral("FromAddress2"),  QStringLiteral("FromAddress3"),  QStringLiteral("FromAddress4"),
            QStringLiteral("FromAddress5"),  QStringLiteral("ToAddress1"),    QStringLiteral("ToAddress2"),
            QStringLiteral("ToAddress3"),    QStringLiteral("ToAddress4"),    QStringLiteral("ToAddress5"),
            QStringLiteral("Weight"),        QStringLiteral("Amount"),        QStringLiteral("HubCode"),
            QStringLiteral("TransactionMode"), QStringLiteral("PartyCode"),   QStringLiteral("Pieces"),
            QStringLiteral("BranchCode"),    QStringLiteral("BookingTime"),   QStringLiteral("EntryDate"),
            QStringLiteral("BookingMode"),   QStringLiteral("DeliveryStatus"), QStringLiteral("CreateUser"),
            QStringLiteral("CreateDate"),    QStringLiteral("MachineID"),     QStringLiteral("Booked_Branch")};
        InvoiceColumns out;
        for (const QString &name : names) {
            bool found = false;
            for (const InvoiceColumn &c : invoiceBaseColumnTable())
                if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    out.push_back(c);
                    found = true;
                }
            if (!found) throw std::logic_error("no booking column " + name.toStdString());
        }
        return out;
    }();
    return columns;
}

}  // namespace booking
