#include "reports/mismatches/core/mismatch.h"

#include "data/database.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "print/core/linefields.h"

#include <QLocale>
#include <QSqlQuery>
#include <QThread>
#include <vector>

namespace reports {

namespace {
bool invoiceKind(MismatchKind k) { return k == MismatchKind::InvoiceByDate || k == MismatchKind::InvoiceByRange; }
QDateTime dayStart(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

Column col(const char *caption, int twips, const char *field, Align a = Align::Left, Format f = Format::Text)
{
    return Column{QString::fromLatin1(caption), twips, a, f, QString::fromLatin1(field), {}, false};
}
}  // namespace

ReportQuery mismatchQuery(QSqlDatabase cn, MismatchKind kind, const MismatchScope &s, bool forPrint)
{
    ReportQuery q;
    if (invoiceKind(kind)) {
        // Manifest rows of the region's and premium notes, each with every series that
        // holds its number (none: an empty issuing branch). A series holding the number
        // starts at most the longest series' length below it: that bound lets the series'
        // start index find them, where the end alone would read every later series.
        const QString series = db::qualified(cn, db::kConfigDb, QStringLiteral("InvoiceNoMaster"));
        q.select = QStringLiteral("SELECT mf.ConsignmentNo, mf.ManifestDate, mf.Destination, mf.Weight, mf.Remarks, "
                                  "mf.PacketNo, mf.SlNo, mf.BranchCode AS MF_Branch, im.BranchCode AS ISS_Branch "
                                  "FROM Manifest mf LEFT JOIN %1 im ON im.InvoiceStartNo <= mf.ConsignmentNo AND "
                                  "im.InvoiceStartNo >= mf.ConsignmentNo - (SELECT COALESCE(MAX(InvoiceEndNo - InvoiceStartNo), 0) FROM %1) "
                                  "AND im.InvoiceEndNo >= mf.ConsignmentNo")
                       .arg(series);
        q.conditions << Condition{QStringLiteral("mf.OriginCode IN (?, 'ORV')"), s.region, true};
        if (kind == MismatchKind::InvoiceByDate) {
            q.conditions
                << Condition{QStringLiteral("mf.ManifestDate >= ? AND mf.ManifestDate <= ?"), {}, true, {s.mfFrom, s.mfTo}}
                << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM Invoice i WHERE i.ConsignmentNo = mf.ConsignmentNo "
                                            "AND i.BookingDate >= ? AND i.BookingDate < ? AND i.CancelStatus = 0)"),
                             {}, true, {dayStart(s.bookFrom), dayStart(s.bookTo.addDays(1))}}
                << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM tbl_MInvoice t WHERE t.ConsignmentNo = mf.ConsignmentNo "
                                            "AND t.BookingDate >= ? AND t.BookingDate < ? AND t.CancelStatus = 0)"),
                             {}, true, {dayStart(s.bookFrom), dayStart(s.bookTo.addDays(1))}};
            q.tail = QStringLiteral("ORDER BY mf.Destination, mf.ConsignmentNo, mf.PacketNo, mf.SlNo, im.BranchCode");
        } else {
            // Any booking of the number counts, cancelled or not, of any day.
            q.conditions
                << Condition{QStringLiteral("mf.ConsignmentNo >= ? AND mf.ConsignmentNo <= ?"), {}, true, {s.startNo, s.endNo}}
                << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM Invoice i WHERE i.ConsignmentNo = mf.ConsignmentNo)"),
                             {}, true};
            q.tail = QStringLiteral("ORDER BY mf.ManifestDate, mf.Destination, mf.ConsignmentNo, im.BranchCode");
        }
        return q;
    }
    q.select = QStringLiteral("SELECT ConsignmentNo, FromAddress1, Destination, Weight, Amount, BranchCode FROM Invoice i");
    q.conditions << Condition{QStringLiteral("i.CancelStatus = 0"), {}, true};
    if (kind == MismatchKind::ManifestByDate) {
        q.dayColumn = QStringLiteral("BookingDate");
        q.from = q.to = s.bookFrom;
        const QString manifestOrigins = forPrint ? QStringLiteral("m.OriginCode = ?") : QStringLiteral("m.OriginCode IN (?, 'ORV')");
        const QString sheetOrigins = forPrint ? QStringLiteral("r.Origin IN (?, 'ORV')") : QStringLiteral("r.Origin = ?");
        q.conditions
            << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM Manifest m WHERE m.ConsignmentNo = i.ConsignmentNo AND "
                                        "m.ManifestDate >= ? AND m.ManifestDate <= ? AND %1)").arg(manifestOrigins),
                         {}, true, {s.mfFrom, s.mfTo, s.region}}
            << Condition{QStringLiteral("NOT EXISTS (SELECT 1 FROM RunSheetDetails r WHERE r.ConsignmentNo = i.ConsignmentNo "
                                        "AND %1 AND r.RunsheetDate >= ? AND r.RunsheetDate < ?)").arg(sheetOrigins),
                         {}, true, {s.region, dayStart(s.mfFrom), dayStart(s.mfTo.addDays(1))}};
        q.tail = forPrint ? QStringLiteral("ORDER BY Destination, ConsignmentNo") : QStringLiteral("ORDER BY ConsignmentNo");
        return q;
    }
    // The range's numbers on no manifest and no run sheet of the region. SQLite finds them
    // on the number index alone and reads only their bookings' rows; PostgreSQL joins the
    // probes to the bookings as they stand.
    const QString unmatched = QStringLiteral(
        "%1.ConsignmentNo >= ? AND %1.ConsignmentNo <= ? "
        "AND NOT EXISTS (SELECT 1 FROM Manifest m WHERE m.ConsignmentNo = %1.ConsignmentNo AND m.OriginCode IN (?, 'ORV')) "
        "AND NOT EXISTS (SELECT 1 FROM RunSheetDetails r WHERE r.ConsignmentNo = %1.ConsignmentNo AND r.Origin IN (?, 'ORV'))");
    const QVariantList values{s.startNo, s.endNo, s.region, s.region};
    if (db::isSqlite(cn))
        q.conditions << Condition{QStringLiteral("i.ConsignmentNo IN (SELECT c.ConsignmentNo FROM Invoice c WHERE %1)")
                                      .arg(unmatched.arg(QLatin1Char('c'))),
                                  {}, true, values};
    else
        q.conditions << Condition{unmatched.arg(QLatin1Char('i')), {}, true, values};
    q.tail = QStringLiteral("ORDER BY Destination, ConsignmentNo");
    return q;
}

ReportDefinition mismatchDefinition(MismatchKind kind)
{
    ReportDefinition d;
    d.shape.gapRows = 1;
    d.shape.totalRow = false;
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        d.name = QStringLiteral("Invoice Mismatch Report");
        d.columns = {col("Sl No", 700, "", Align::Right, Format::Serial), col("Consign. No", 1800, "ConsignmentNo", Align::Left, Format::Integer),
                     col("Destination", 2400, "Destination"), col("Weight", 1200, "Weight", Align::Right, Format::Weight),
                     col("Remarks", 2500, "Remarks"), col("Packet No", 1200, "PacketNo", Align::Right, Format::Integer),
                     col("Doc No", 1000, "SlNo", Align::Right, Format::Integer), col("Branch", 1000, "MF_Branch"),
                     col("Issue Branch", 1000, "ISS_Branch")};
        break;
    case MismatchKind::InvoiceByRange:
        d.name = QStringLiteral("Invoice Mismatch Report");
        d.columns = {col("Sl No", 800, "", Align::Left, Format::Serial), col("Consign. No", 1800, "ConsignmentNo", Align::Left, Format::Integer),
                     col("MF Date", 1200, "ManifestDate"), col("Destination", 2100, "Destination"),
                     col("Weight", 1100, "Weight", Align::Right, Format::Weight), col("Remarks", 1900, "Remarks"),
                     col("Pkt No", 900, "PacketNo", Align::Right, Format::Integer), col("Sl No", 900, "SlNo", Align::Right, Format::Integer),
                     col("Branch", 1000, "MF_Branch"), col("ISS Branch", 1000, "ISS_Branch")};
        break;
    case MismatchKind::ManifestByDate:
    case MismatchKind::ManifestByRange:
        d.name = QStringLiteral("Manifest Mismatch Report");
        d.columns = {col("Sl No", 700, "", Align::Right, Format::Serial), col("Consign. No", 1800, "ConsignmentNo", Align::Left, Format::Integer),
                     col("Party Name", 3400, "FromAddress1"), col("Destination", 2500, "Destination"),
                     col("Weight", 1200, "Weight", Align::Right, Format::Weight), col("Amount", 1200, "Amount", Align::Right, Format::Money),
                     col("Branch", 1200, "BranchCode")};
        break;
    }
    return d;
}

namespace {
// Up to this many manifest rows of the numbers the invoice mismatch by numbers is read in
// one statement (a few milliseconds); more in runs of manifest days side by side.
constexpr int kWholeManifestRows = 20000;

// The invoice mismatch by numbers on SQLite: each manifest row of the numbers is probed for
// its booking, a month's million rows on one core. Many rows are read in runs of manifest
// days side by side instead, each run in the statement's order (which the day leads) on the
// day and number index, the runs joined in their order and numbered again.
ReportData readInManifestDays(QSqlDatabase cn, const ReportDefinition &def, const ReportQuery &query, const MismatchScope &s)
{
    const qint64 rows = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Manifest WHERE ConsignmentNo >= ? "
                                                      "AND ConsignmentNo <= ? LIMIT %1) AS few").arg(kWholeManifestRows + 1),
                                   {s.startNo, s.endNo})
                            .toLongLong();
    if (rows <= kWholeManifestRows) return run(cn, def, query);
    // The first and last days (each its own look at the day index's ends). The cuts are
    // days as stored ("yyyy-MM-dd"): every stored day lies from the first day's text to the
    // day after the last.
    QSqlQuery ends = db::exec(cn, QStringLiteral("SELECT (SELECT MIN(ManifestDate) FROM Manifest), (SELECT MAX(ManifestDate) FROM Manifest)"));
    const QString low = ends.next() ? ends.value(0).toString() : QString(), high = ends.value(1).toString();
    ends = QSqlQuery();
    const QDate first = db::toDate(low), last = db::toDate(high);
    const bool days = first.isValid() && last.isValid() && low.startsWith(first.toString(Qt::ISODate))
                      && high.startsWith(last.toString(Qt::ISODate));
    const qint64 count = days ? first.daysTo(last) + 1 : 0;
    const int parts = int(qMin<qint64>(count, qBound(2, QThread::idealThreadCount(), 8)));
    if (parts < 2) return run(cn, def, query);
    // Each run's days on the day and number index (the planner would take the day and
    // destination index for the order and read every row for its number, or walk every
    // day's numbers for a run open at one end).
    ReportQuery indexed = query;
    indexed.select.replace(QStringLiteral("FROM Manifest mf "), QStringLiteral("FROM Manifest mf INDEXED BY ix_Manifest_Consign "));
    std::vector<ReportData> partRows(static_cast<size_t>(parts));
    db::readSideBySide(cn, parts, [&](int part, QSqlDatabase partCn) {
        ReportQuery q = indexed;
        q.conditions << Condition{QStringLiteral("mf.ManifestDate >= ? AND mf.ManifestDate < ?"), {}, true,
                                  {first.addDays(count * part / parts), first.addDays(count * (part + 1) / parts)}};
        partRows[size_t(part)] = run(partCn, def, q);
    });
    ReportData data;
    data.totals = QList<qint64>(def.columns.size(), 0);
    for (ReportData &p : partRows) {
        data.rows.append(std::move(p.rows));
        for (int i = 0; i < data.totals.size(); ++i) data.totals[i] += p.totals.value(i);
    }
    for (int i = 0; i < def.columns.size(); ++i)
        if (def.columns[i].format == Format::Serial)
            for (int r = 0; r < data.rows.size(); ++r) data.rows[r][i] = r + 1;
    return data;
}
}  // namespace

ReportData readMismatch(QSqlDatabase cn, MismatchKind kind, const MismatchScope &s, bool forPrint)
{
    const ReportDefinition def = mismatchDefinition(kind);
    const ReportQuery query = mismatchQuery(cn, kind, s, forPrint);
    ReportData data;
    if (kind == MismatchKind::InvoiceByRange && db::isSqlite(cn)) {
        data = readInManifestDays(cn, def, query, s);
    } else if (kind == MismatchKind::InvoiceByRange && db::Transaction::depth(cn) == 0) {
        // PostgreSQL probes a month's numbers with a hash of the month's bookings (a
        // million numbers, some 47 MB among the statement's workers): in the server's
        // default sorting memory it spills to files in eight batches. Given enough for a
        // month several times the size, for this read's transaction only, it does not.
        db::Transaction read(cn, db::Transaction::Kind::Snapshot);
        db::exec(cn, QStringLiteral("SET LOCAL work_mem = '32MB'"));
        data = run(cn, def, query);
        read.commit();
    } else {
        data = run(cn, def, query);
    }
    if (kind == MismatchKind::InvoiceByRange) {
        DayTexts day("dd-MMM-yyyy");
        for (QVariantList &r : data.rows)
            if (!r.value(2).isNull()) r[2] = day(r[2]);
    }
    return data;
}

print::LineDocument mismatchDocument(const MismatchPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const MismatchKind kind = p.kind;
    const ReportDefinition def = mismatchDefinition(kind);
    const QList<QVariantList> &rows = p.rows.rows;
    const bool invoice = invoiceKind(kind);
    const QString sep = s.dashes(invoice ? 80 : 86);
    const auto cell = [&](int row, int column) { return cellText(def.columns[column], rows[row].value(column), row + 1); };
    // The columns of the printed line by kind: grid column, width, right-aligned, blanks after.
    struct Field {
        int column, width;
        bool right, number;
        int after;
    };
    QList<Field> fields;
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        fields = {{0, 3, true, true, 1}, {1, 14, false, true, 1}, {2, 20, false, false, 1}, {3, 8, true, true, 2},
                  {4, 20, false, false, 1}, {5, 3, true, true, 2}, {6, 3, true, true, 1}, {7, 5, true, false, 1},
                  {8, 5, true, false, 0}};
        break;
    case MismatchKind::InvoiceByRange:
        fields = {{0, 3, true, true, 1}, {1, 14, false, true, 1}, {3, 18, false, false, 1}, {4, 8, true, true, 2},
                  {5, 20, false, false, 1}, {6, 4, true, true, 2}, {7, 4, true, true, 2}, {8, 5, true, false, 1},
                  {9, 5, true, false, 0}};
        break;
    case MismatchKind::ManifestByDate:
    case MismatchKind::ManifestByRange:
        fields = {{0, 3, true, true, 1}, {1, 14, false, true, 1}, {2, 30, false, false, 1}, {3, 18, false, false, 1},
                  {4, 8, true, true, 1}, {5, 8, true, true, 1}, {6, 5, kind == MismatchKind::ManifestByRange, false, 0}};
        break;
    }
    QString headings;
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        headings = QStringLiteral("SNo Consign.No     Destination") + print::sp(12) + QStringLiteral("Weight  Remarks") + print::sp(13)
                   + QStringLiteral("Pkt No  Doc No Branch Iss Branch");
        break;
    case MismatchKind::InvoiceByRange:
        headings = QStringLiteral("SNo Consign.No     Destination") + print::sp(12) + QStringLiteral("Weight  Remarks") + print::sp(13)
                   + QStringLiteral("Pkt No  Doc No  Branch Iss Branch");
        break;
    case MismatchKind::ManifestByDate:
    case MismatchKind::ManifestByRange:
        headings = QStringLiteral("SNo Consign.No     Party Name") + print::sp(21) + QStringLiteral("Destination") + print::sp(10)
                   + QStringLiteral("Weight   Amount") + print::sp(kind == MismatchKind::ManifestByDate ? 3 : 2) + QStringLiteral("Branch");
        break;
    }
    QString title;
    const QString sn = QString::number(p.scope.startNo), en = QString::number(p.scope.endNo);
    switch (kind) {
    case MismatchKind::InvoiceByDate:
        title = QStringLiteral("Invoice Mismatch Report as on ") + QLocale::c().toString(p.scope.bookFrom, QStringLiteral("dd-MM-yyyy"));
        break;
    case MismatchKind::InvoiceByRange:
        title = p.workBranchName + QStringLiteral(" - Invoice Mismatch Report For Consignment No  ") + sn + QStringLiteral("  To  ") + en;
        break;
    case MismatchKind::ManifestByDate:
        title = QStringLiteral("Manifest Mismatch Report as on ") + QLocale::c().toString(p.scope.bookFrom, QStringLiteral("dd-MM-yyyy"));
        break;
    case MismatchKind::ManifestByRange:
        title = p.workBranchName + QStringLiteral(" - Manifest Mismatch Report For Consignment No  ") + sn + QStringLiteral("  To  ") + en
                + QLatin1Char(' ');
        break;
    }
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m);
        if (!invoice) d.line(m);
        d.line(s.normal, m + print::sp(65) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
        if (!invoice) d.line(m);
        d.line(s.normal, m + title);
        if (!invoice) d.line(m);
        d.line(sep).line(m + headings).line(sep);
    };
    // Every line keeps the layout's columns: texts are cut to their field; a number is
    // never cut, so a longer one prints whole and pushes the rest of its own line on.
    layout.row = [&](print::LineDocument &d, int r) {
        QString text = m;
        for (const Field &f : fields) {
            const QString v = cell(r, f.column);
            text += (f.number ? (f.right ? numberField(v, f.width) : print::leftNumber(v, f.width))
                              : (f.right ? print::rightField(v, f.width) : textField(v, f.width)))
                    + print::sp(f.after);
        }
        d.line(text, 50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    layout.lastPage = print::LastPage::ClosedWhenFull;
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(sep).line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    print::writePaged(doc, kMismatchFlow, int(rows.size()), layout);
    return doc;
}

}  // namespace reports
