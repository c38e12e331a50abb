/*
 * Turns a saved booking into the values its prints need. readBookingPrintData() pairs the live
 * Invoice row with the save's values and looks up the party's document weight and the sector;
 * notePrintData() then flattens that into the note's fields. For work branch, booking time and
 * date the save's value wins, and the session or the row fills the gap.
 */
#include "booking/prints/bookingprintdata.h"

#include "booking/save/lookups.h"
#include "data/database.h"
#include "session/session.h"

namespace booking {

QString BookingPrintData::text(const char *column) const
{
    return row.value(QLatin1String(column)).toString().trimmed();
}

double BookingPrintData::number(const char *column) const
{
    // A column name the row lacks also reads as 0, because the record returns an invalid variant.
    return row.value(QLatin1String(column)).toDouble();
}

qint64 BookingPrintData::consignmentNo() const
{
    return row.value(QStringLiteral("ConsignmentNo")).toLongLong();
}

double BookingPrintData::total() const
{
    return number("Amount") + number("PACKING_CHARGE");
}

std::optional<BookingPrintData> readBookingPrintData(QSqlDatabase main, qint64 number, const SaveValues &save)
{
    const auto row = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0"),
                                  {number});
    if (!row) return std::nullopt;
    BookingPrintData b;
    b.row = *row;
    b.save = save;
    b.docWeight = partyDocWeight(main, b.text("PartyCode"), b.text("Region"));
    // A sector the save did set, even an empty one, skips the lookup.
    if (save.sector) b.sector = *save.sector;
    else if (!save.sortingCode.trimmed().isEmpty())
        b.sector = GetSectorShortName(main, GetSectorCode(main, save.sortingCode.trimmed()).trimmed());
    return b;
}

QString BookingPrintData::workBranch() const
{
    return save.workBranch.isEmpty() ? session().gstrWorkBranchCode : save.workBranch;
}

NotePrintData notePrintData(const BookingPrintData &b, NoteVariant variant)
{
    NotePrintData d;
    d.takeSession();
    d.workBranch = b.workBranch();
    d.variant = variant;
    d.consignNo = QString::number(b.consignmentNo());
    d.destination = b.text("Destination");
    for (int i = 0; i < 5; ++i) {
        // The temporary name lives until the full expression ends, so the pointer stays valid
        // inside text(). Index 0 reads FromAddress1.
        d.fromAddr[i] = b.text(qPrintable(QStringLiteral("FromAddress%1").arg(i + 1)));
        d.toAddr[i] = b.text(qPrintable(QStringLiteral("ToAddress%1").arg(i + 1)));
    }
    d.pieces = b.text("Pieces");
    d.weight = QString::number(b.number("Weight"), 'f', 3);
    d.amountText = QString::number(b.number("Amount"), 'f', 2);
    d.mode = b.text("TransactionMode");
    d.bookingType = b.text("BOOKING_TYPE");
    d.documentType = b.text("DocumentType");
    d.sortingCode = b.save.sortingCode.trimmed();
    d.sector = b.sector;
    // Eight characters keep "HH:mm:ss": a stored "09:15:30.000" prints as "09:15:30".
    d.bookingTime = b.save.mstrBookingTime.isEmpty() ? b.text("BookingTime").left(8) : b.save.mstrBookingTime;
    d.date = b.save.mdtBookingDate.isValid() ? b.save.mdtBookingDate : db::toDate(b.row.value(QStringLiteral("BookingDate")));
    d.customerId = b.save.mlngCustomerId;
    d.podParty = b.save.mblnPodParty ? 1 : 0;
    d.docWeight = b.docWeight;
    return d;
}

}  // namespace booking
