#include "reports/mismatches/core/sortingcode.h"

#include "data/database.h"
#include "data/procedures/sortingmismatch.h"
#include "reports/mismatches/core/sortingjoin.h"

namespace reports {

namespace {
Column col(const char *caption, int twips, const char *field = "", Align a = Align::Left, Format f = Format::Text)
{
    return Column{QString::fromLatin1(caption), twips, a, f, QString::fromLatin1(field), {}, false};
}

// The booking filters shared by the lists as conditions: branch, region and booking
// mode when chosen.
QList<Condition> bookingConditions(const SortingScope &s)
{
    return {{QStringLiteral("i.BranchCode = ?"), s.branch}, {QStringLiteral("i.Region = ?"), s.region},
            {QStringLiteral("i.BookingMode = ?"), s.bookingMode}};
}

// A month of bookings joined with their manifest rows (the select's last join) read on
// PostgreSQL in ranges of numbers (ReportQuery::numberColumn).
void readByNumber(ReportQuery &q)
{
    q.numberTable = QStringLiteral("Invoice i");
    q.numberColumn = QStringLiteral("i.ConsignmentNo");
    q.joinedNumber = QStringLiteral("m.ConsignmentNo");
}

// A list of bookings of the days read by the runner (a month in runs of days side by
// side, held by column), its fields in order after a serial when asked; its days as
// stored, shown by the list's day columns.
ReportData readListed(QSqlDatabase cn, const ReportQuery &q, const QStringList &fields, bool serial)
{
    ReportDefinition def;
    def.byColumn = true;
    if (serial) def.columns << Column{QString(), 0, Align::Left, Format::Serial, {}, {}, false};
    for (const QString &field : fields) def.columns << Column{QString(), 0, Align::Left, Format::Text, field, {}, false};
    ReportData d = run(cn, def, q);
    d.totals.clear();
    return d;
}

}  // namespace

ReportQuery sortingBranchQuery(const QDate &from, const QDate &to)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = from;
    q.to = to;
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

ReportQuery sortingRegionQuery(const QDate &from, const QDate &to, const QString &branch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT Region FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = from;
    q.to = to;
    q.conditions << Condition{QStringLiteral("BranchCode = ?"), branch};
    q.tail = QStringLiteral("ORDER BY Region");
    return q;
}

ReportQuery sortingQuery(const SortingScope &s, bool mismatch, const db::Dialect &dialect)
{
    const bool lite = dialect.engine() == db::Engine::SQLite;
    ReportQuery q;
    const QString groups = mismatch ? QStringLiteral(" LEFT JOIN TBL_CITY_GROUP_DETAILS sg ON sg.CityCode = p.SORT_CODE "
                                                     "LEFT JOIN TBL_CITY_GROUP_DETAILS dg ON dg.CityCode = p.DISP_CODE")
                                    : QString();
    q.select = QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, p.PINCODE, p.SORT_CODE, p.DISP_CODE, m.Destination AS MF_Destn, "
                              "i.CityCode, i.Region, m.ManifestDate, i.BookingMode, i.BranchCode FROM Invoice i "
                              "JOIN TBL_PINCODE_MASTER p ON p.POST_ID = i.Pincode");
    // On PostgreSQL the manifest is joined last (its number bounded in that join's ON
    // clause when the month is read in ranges of numbers); the code groups belong to the
    // pincode alone, so the rows are the same.
    const QString manifest = QStringLiteral(" JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo");
    q.select += lite ? manifest + groups : groups + manifest;
    q.dayColumn = QStringLiteral("i.BookingDate");
    q.from = s.from;
    q.to = s.to;
    const QString expected = QStringLiteral("CASE WHEN i.Weight < 0.5 THEN p.SORT_CODE WHEN i.Weight > 0.5 THEN p.DISP_CODE END");
    // A destination spelled as the expected code is that code (the texts compare without
    // case): on PostgreSQL, whose caseless comparison costs more than the join, such rows,
    // about every manifest row of a month, are taken (the bookings list) or set aside (the
    // mismatch) by a plain comparison of the two texts; only the rest are compared
    // without case.
    const QString plain = QStringLiteral("CAST(m.Destination AS TEXT) %1 CAST(%2 AS TEXT)");
    const QString compared = mismatch ? (lite ? QStringLiteral("m.Destination <> %1").arg(expected)
                                              : QStringLiteral("%1 AND m.Destination <> %2").arg(plain.arg(QStringLiteral("<>"), expected), expected))
                                      : (lite ? QStringLiteral("m.Destination = %1").arg(expected)
                                              : QStringLiteral("(%1 OR m.Destination = %2)").arg(plain.arg(QStringLiteral("="), expected), expected));
    q.conditions << Condition{QStringLiteral("i.CancelStatus = 0 AND i.Pincode IS NOT NULL AND i.Pincode <> 0"), {}, true}
                 << Condition{compared, {}, true};
    if (mismatch) q.conditions << Condition{QStringLiteral("COALESCE(sg.Group_Id, 'T') <> COALESCE(dg.Group_Id, 'G')"), {}, true};
    q.conditions << Condition{QStringLiteral("i.BranchCode = ?"), s.branch} << Condition{QStringLiteral("i.Region = ?"), s.region}
                 << Condition{QStringLiteral("i.BookingMode = ?"), s.bookingMode};
    q.tail = QStringLiteral("ORDER BY i.BookingDate, i.ConsignmentNo");
    // A month on PostgreSQL is read in ranges of numbers, each booking and manifest index
    // read by number over its range alone.
    readByNumber(q);
    return q;
}

ReportDefinition sortingDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Sorting Code wise");
    d.columns = {col("Sl No", 600, "", Align::Right, Format::Serial), col("B Date", 1200, "BookingDate", Align::Right, Format::NamedDay),
                 col("Consign No", 2000, "ConsignmentNo", Align::Left, Format::Integer), col("Pin Code", 1100, "PINCODE", Align::Right),
                 col("Sort Code", 1200, "SORT_CODE", Align::Right), col("NonDoc Code", 1300, "DISP_CODE", Align::Right),
                 col("MF Destn", 1300, "MF_Destn", Align::Right), col("City Code", 1500, "CityCode"), col("Region", 1400, "Region"),
                 col("MF Date", 1000, "ManifestDate", Align::Left, Format::NamedDay), col("Booking Mode", 1300, "BookingMode"),
                 col("B Code", 1000, "BranchCode")};
    d.shape.gapRows = 1;
    d.shape.totalRow = false;
    d.byColumn = true;  // a month of rows, shown as read
    return d;
}

ReportData readSorting(QSqlDatabase cn, const SortingScope &s, bool mismatch)
{
    // A month's bookings list on SQLite: joined in the program, the manifest read once
    // by number instead of looked up for each booking.
    if (!mismatch)
        if (std::optional<ReportData> joined = readSortingBookingsJoined(cn, s)) return std::move(*joined);
    return run(cn, sortingDefinition(), sortingQuery(s, mismatch, db::dialect(cn)));
}

ReportDefinition pincodeDefinition(PincodeList list)
{
    ReportDefinition d;
    d.shape.gapRows = 0;  // the result's rows under the headings, no row after them
    d.shape.totalRow = false;
    // The lists' days come as stored.
    const QList<Column> entry{col("B Date", 1200, "", Align::Left, Format::FullDay), col("Consign No", 1400, "", Align::Left, Format::Integer),
                              col("Destination", 2100, "", Align::Right), col("City Code", 1000), col("PinCode", 1000),
                              col("Sort Code", 1000), col("MF Destination", 1400), col("MF Date", 1200, "", Align::Right, Format::FullDay),
                              col("Tran Mode", 1200), col("Weight", 900, "", Align::Left, Format::Weight), col("Booking Mode", 1300),
                              col("B Code", 800)};
    switch (list) {
    case PincodeList::Entry:
        d.name = QStringLiteral("Pincode Entry");
        d.columns = entry;
        break;
    case PincodeList::Equal:
    case PincodeList::Mismatch:
    case PincodeList::NonManifest:
        d.name = QStringLiteral("Sorting Code - MF Code");
        d.columns = QList<Column>{col("Sl No", 700, "", Align::Right, Format::Integer)} + entry;
        break;
    case PincodeList::Missing:
        d.name = QStringLiteral("Pincode Missing");
        d.columns = {col("Sl No", 700, "", Align::Right, Format::Integer), col("B Date", 1300, "", Align::Left, Format::FullDay),
                     col("Consign No", 1500, "", Align::Right, Format::Integer), col("Destination", 2100), col("City Code", 1300),
                     col("Tran Mode", 1500, "", Align::Right), col("Weight", 1000, "", Align::Left, Format::Weight),
                     col("Booking Mode", 1400), col("B Code", 1000), col("Region", 1200)};
        break;
    }
    return d;
}

ReportQuery pincodeEntryQuery(const PincodeScope &s)
{
    const SortingScope &b = s.booking;
    ReportQuery q;
    const QString manifest = QStringLiteral("LEFT JOIN Manifest m ON m.ConsignmentNo = i.ConsignmentNo AND m.ManifestDate >= ? "
                                            "AND m.ManifestDate <= ?");
    q.select = QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, p.PINCODE, p.SORT_CODE, "
                              "m.Destination AS MF_Destination, m.ManifestDate, i.TransactionMode, i.Weight, i.BookingMode, "
                              "i.BranchCode FROM Invoice i JOIN TBL_PINCODE_MASTER p ON p.POST_ID = i.Pincode ") + manifest;
    q.selectValues = {s.mfFrom, s.mfTo};
    // A month read in ranges of numbers takes the pincode's code and text from the master
    // in the program (each booking's pincode looked up in it, a booking whose pincode has
    // no master row left out, as the join leaves it): the master's probes cost the server
    // more than its reads of the bookings and the manifest.
    q.lookUpTable = QStringLiteral("TBL_PINCODE_MASTER");
    q.lookUpTableKey = QStringLiteral("POST_ID");
    q.lookUpColumns = {QStringLiteral("PINCODE"), QStringLiteral("SORT_CODE")};
    q.lookUpKey = QStringLiteral("PostId");
    q.unjoinedSelect = QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, i.Pincode AS PostId, "
                                      "m.Destination AS MF_Destination, m.ManifestDate, i.TransactionMode, i.Weight, i.BookingMode, "
                                      "i.BranchCode FROM Invoice i ") + manifest;
    q.dayColumn = QStringLiteral("i.BookingDate");
    q.from = b.from;
    q.to = b.to;
    q.conditions = bookingConditions(b);
    q.conditions.prepend(Condition{QStringLiteral("i.Pincode IS NOT NULL AND i.CancelStatus = 0"), {}, true});
    q.tail = QStringLiteral("ORDER BY i.BookingDate, i.ConsignmentNo");
    readByNumber(q);
    return q;
}

ReportData readPincodeList(QSqlDatabase cn, PincodeList list, const PincodeScope &s)
{
    const SortingScope &b = s.booking;
    switch (list) {
    case PincodeList::Entry:
        return readListed(cn, pincodeEntryQuery(s),
                          {"BookingDate", "ConsignmentNo", "Destination", "CityCode", "PINCODE", "SORT_CODE", "MF_Destination", "ManifestDate",
                           "TransactionMode", "Weight", "BookingMode", "BranchCode"},
                          false);
    case PincodeList::Missing: {
        ReportQuery q;
        q.dayColumn = QStringLiteral("i.BookingDate");
        q.from = b.from;
        q.to = b.to;
        q.conditions = bookingConditions(b);
        q.tail = QStringLiteral("ORDER BY i.BookingDate, i.ConsignmentNo");
        q.select = QStringLiteral("SELECT i.BookingDate, i.ConsignmentNo, i.Destination, i.CityCode, i.TransactionMode, i.Weight, "
                                  "i.BookingMode, i.BranchCode, i.Region FROM Invoice i");
        q.conditions.prepend(Condition{QStringLiteral("(i.Pincode IS NULL OR i.Pincode = 0) AND i.CancelStatus = 0"), {}, true});
        return readListed(cn, q,
                          {"BookingDate", "ConsignmentNo", "Destination", "CityCode", "TransactionMode", "Weight", "BookingMode",
                           "BranchCode", "Region"},
                          true);
    }
    case PincodeList::Equal:
    case PincodeList::Mismatch:
    case PincodeList::NonManifest: {
        const auto text = [](const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
        // The run writes only the rows of the list shown.
        const db::proc::SortingRows rows = list == PincodeList::Equal      ? db::proc::SortingRows::Equal
                                           : list == PincodeList::Mismatch ? db::proc::SortingRows::Mismatch
                                                                           : db::proc::SortingRows::NonManifest;
        const qint64 runId = db::proc::SP_SORTING_MF_CODE_MISMATCH(cn, text(b.from), text(b.to), text(s.mfFrom), text(s.mfTo), b.region, rows);
        const QString condition = list == PincodeList::Equal      ? QStringLiteral("SortGroup = MFGroup")
                                  : list == PincodeList::Mismatch ? QStringLiteral("SortGroup <> MFGroup")
                                                                  : QStringLiteral("MFGroup IS NULL");
        ReportQuery q;
        q.select = QStringLiteral("SELECT BookingDate, ConsignmentNo, Destination, CityCode, PinCode, SortGroup, MFGroup, "
                                  "ManifestDate, TransactionMode, Weight, BookingMode, BranchCode FROM tbl_Sorting_MFCode_Mismatch");
        q.conditions << Condition{QStringLiteral("RunId = ?"), runId} << Condition{condition, {}, true}
                     << Condition{QStringLiteral("BookingMode = ?"), b.bookingMode};
        q.tail = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
        // The run is the connection's own: read, then removed (a failed read leaves it to
        // the next run, which empties the table first).
        ReportData d = readListed(cn, q,
                                  {"BookingDate", "ConsignmentNo", "Destination", "CityCode", "PinCode", "SortGroup", "MFGroup",
                                   "ManifestDate", "TransactionMode", "Weight", "BookingMode", "BranchCode"},
                                  true);
        db::proc::dropSortingRun(cn);
        return d;
    }
    }
    return {};
}

}  // namespace reports
