#include "reports/queries/core/invoicequery.h"

namespace reports {

namespace {
const QString kColumns = QStringLiteral(
    "SELECT BookingDate, ConsignmentNo, Destination, FromAddress1, FromAddress2, FromAddress3, FromAddress4, FromAddress5, "
    "ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Region, Weight, 0 AS Amount, TransactionMode, PartyCode, "
    "BranchCode, Pieces, DocumentType, Contain1, Contain2, Contain3, ContainValue FROM Invoice");

ReportQuery rangeOf(const InvoiceFilter &f, const QString &select)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    q.conditions << Condition{QStringLiteral("BookingMode = 'Computer'"), {}, true};
    return q;
}

// Up to this many rows a live search costs less read in one statement than in runs of days
// side by side (their threads and connections: 4-5 ms; about 3 microseconds a row more
// in one statement, whose rows are looked up and sorted on one core).
constexpr int kWholeSearch = 1000;

// Destination is plain text: compared without case, as the firm's server did.
const QString kDestination = QStringLiteral("UPPER(Destination) = UPPER(?)");
}  // namespace

bool InvoiceFilter::anySet() const
{
    return !number.isEmpty() || !destination.isEmpty() || !partyCode.isEmpty() || !branchCode.isEmpty()
           || !partyName.isEmpty();
}

QString prefixPattern(const QString &prefix)
{
    QString p = prefix;
    p.replace(QLatin1Char('!'), QStringLiteral("!!")).replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_"));
    return p.toUpper() + QLatin1Char('%');
}

ReportQuery invoiceQuery(const InvoiceFilter &f, const db::Dialect &dialect)
{
    ReportQuery q = rangeOf(f, kColumns);
    q.tail = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
    // A month's 25 columns of most of its bookings: two runs of days a core.
    q.runsPerCore = 2;
    const QString live = QStringLiteral("CancelStatus = 0");
    if (!f.number.isEmpty()) {
        bool ok = false;
        const qint64 n = f.number.toLongLong(&ok);
        // A number too long for the column finds nothing.
        q.conditions << Condition{QStringLiteral("ConsignmentNo = ?"), ok ? QVariant(n) : QVariant(-1), true}
                     << Condition{live, {}, true};
        q.whole = true;
        return q;
    }
    const bool lite = dialect.engine() == db::Engine::SQLite;
    q.conditions << Condition{kDestination, f.destination}
                 << Condition{QStringLiteral("UPPER(FromAddress1) LIKE ? ESCAPE '!'"),
                              f.partyName.isEmpty() || lite ? QString() : prefixPattern(f.partyName)}
                 << Condition{QStringLiteral("BranchCode = ?"), f.branchCode}
                 << Condition{QStringLiteral("PartyCode = ?"), f.partyCode};
    if (!f.partyName.isEmpty() && lite) {
        // SQLite compares text byte by byte: every text beginning with the prefix lies
        // from the prefix up to the prefix followed by the last code point, and every text
        // in that range begins with the prefix; the LIKE of its pattern (which compares
        // ASCII letters without case, on a text already in capitals) finds no other rows
        // in it. A LIKE of a bound pattern has the library prepare the statement again at
        // every value, so the live search could not keep it prepared between keys.
        const QString prefix = f.partyName.toUpper();
        q.conditions << Condition{QStringLiteral("UPPER(FromAddress1) >= ?"), prefix}
                     << Condition{QStringLiteral("UPPER(FromAddress1) < ?"), prefix + QString::fromUcs4(U"\U0010FFFF")};
    }
    // The live search reads a sender's few rows of the month in one statement (the runs of
    // days would each walk the senders' index over them again), many in runs of days.
    if (!f.partyName.isEmpty()) q.wholeUpTo = kWholeSearch;
    const bool nameAlone = !f.partyName.isEmpty() && f.destination.isEmpty() && f.branchCode.isEmpty() && f.partyCode.isEmpty();
    if (!nameAlone) q.conditions << Condition{live, {}, true};
    return q;
}

ReportQuery invoiceListQuery(const InvoiceFilter &f, const QString &column)
{
    ReportQuery q = rangeOf(f, QStringLiteral("SELECT DISTINCT %1 FROM Invoice").arg(column));
    if (column != QLatin1String("Destination")) q.conditions << Condition{kDestination, f.destination};
    if (column == QLatin1String("BranchCode")) q.conditions << Condition{QStringLiteral("PartyCode = ?"), f.partyCode};
    q.tail = QStringLiteral("ORDER BY %1").arg(column);
    return q;
}

ReportDefinition invoiceQueryDefinition()
{
    // Made once: the live search asks for it at every key.
    static const ReportDefinition made = [] {
        const auto col = [](const char *caption, int twips, const char *field, Format format = Format::Text,
                            Align align = Align::Left) {
            return Column{QString::fromLatin1(caption), twips, align, format, QString::fromLatin1(field), {}, false};
        };
        ReportDefinition d = laidOutGrid(
            QStringLiteral("Invoice Query"),
            {col("Booking Date", 1500, "BookingDate", Format::FullDay), col("Consign.No", 1800, "ConsignmentNo", Format::Integer),
             col("Destination", 2000, "Destination"), col("From Address1", 3200, "FromAddress1"),
             col("From Address2", 3000, "FromAddress2"), col("From Address3", 3000, "FromAddress3"),
             col("From Address4", 2000, "FromAddress4"), col("From Address5", 2000, "FromAddress5"),
             col("To Address1", 3200, "ToAddress1"), col("To Address2", 3000, "ToAddress2"), col("To Address3", 3000, "ToAddress3"),
             col("To Address4", 2000, "ToAddress4"), col("To Address5", 2000, "ToAddress5"), col("Region", 1200, "Region"),
             col("Weight", 1000, "Weight", Format::Weight, Align::Right), col("Amount", 1000, "Amount", Format::Money, Align::Right),
             col("Trans. Mode", 1300, "TransactionMode"), col("Party Code", 1200, "PartyCode"),
             col("Branch Code", 1200, "BranchCode"), col("Pieces", 800, "Pieces"), col("Document Type", 1400, "DocumentType"),
             col("Contain1", 2000, "Contain1"), col("Contain2", 2000, "Contain2"), col("Contain3", 2000, "Contain3"),
             col("Contain Value", 1500, "ContainValue", Format::Money, Align::Right)});
        // A month is the better part of a million rows, shown as they are read.
        d.byColumn = true;
        return d;
    }();
    return made;
}

}  // namespace reports
