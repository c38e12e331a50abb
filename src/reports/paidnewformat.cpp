/*
 * Reads the uncancelled Paid computer bookings of a range of days and lays them out two to a line,
 * as grid rows or as a paged print. One selection feeds the branch list, the lines and the sums
 * per booking type, so a changed condition reaches them together. The PaidStatement filled by the
 * read is the input of both layouts, which make no queries themselves. Amounts travel as whole
 * paise and become text only in the layouts.
 */
#include "reports/paidnewformat.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "print/linefields.h"
#include "print/pagedwriter.h"
#include "reports/gridplan.h"
#include "reports/reportrunner.h"

#include <QSqlQuery>
#include <algorithm>

namespace reports {

namespace {
ReportQuery statementRows(const PaidStatementFilter &f, const QString &select)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // The conditions marked true hold whatever the filter says. The branch condition applies only
    // when a branch is set, so an empty branch means the bookings of every branch.
    q.conditions = {{QStringLiteral("TransactionMode = 'Paid'"), {}, true},
                    {QStringLiteral("BookingMode = 'Computer'"), {}, true},
                    {QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BranchCode = ?"), f.branch}};
    return q;
}

// A null weight or amount gives an empty cell, so it stays distinct from a stored zero.
QString weightCell(const PaidConsignment &c) { return c.milli ? weightText(*c.milli) : QString(); }
QString amountCell(const PaidConsignment &c) { return c.paise ? moneyText(*c.paise) : QString(); }
}  // namespace

// The filter goes in with an empty branch, which leaves the range's Paid bookings of every branch
// to draw the distinct codes from.
QStringList paidStatementBranches(QSqlDatabase cn, const QDate &from, const QDate &to)
{
    ReportQuery q = statementRows({from, to, {}}, QStringLiteral("SELECT DISTINCT BranchCode FROM Invoice"));
    q.tail = QStringLiteral("ORDER BY BranchCode");
    QSqlQuery rs = exec(cn, q);
    QStringList out;
    while (rs.next()) out << rs.value(0).toString();
    return out;
}

// Two statements read the same bookings: first the lines, then the sums per type. The snapshot
// makes both see one state of the table, so a booking saved in between cannot appear in the sums
// and be absent from the lines.
PaidStatement readPaidStatement(QSqlDatabase cn, const PaidStatementFilter &f)
{
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    PaidStatement s;
    // The lines in booking-number order, sorted here: for a month the server's cheapest
    // read is not a walk of the numbers' index.
    ReportQuery q = statementRows(f, QStringLiteral("SELECT ConsignmentNo, CityCode, Weight, Amount FROM Invoice"));
    {
        // The inner scope ends this read before the next statement runs on the same connection.
        db::BulkRead rs(cn, q.unorderedSql(db::dialect(cn)), q.values());
        while (rs.next()) {
            const PaidConsignment c{rs.value(0).toLongLong(), rs.value(1).toString().trimmed(), toMilli(rs.value(2)),
                                    toPaise(rs.value(3))};
            // A null amount adds nothing to the total, while its line keeps the null and shows a
            // blank.
            s.amountPaise += c.paise.value_or(0);
            s.lines << c;
        }
    }
    // With no lines there is nothing to sum: the types stay empty and the second statement is not
    // run. The transaction has only read, so leaving without the commit loses nothing.
    if (s.lines.isEmpty()) return s;
    // Lines with equal numbers keep the order in which they were read.
    std::stable_sort(s.lines.begin(), s.lines.end(),
                     [](const PaidConsignment &a, const PaidConsignment &b) { return a.number < b.number; });
    // The amount of each booking type and the packing charges, in one pass.
    q = statementRows(f, QStringLiteral("SELECT BOOKING_TYPE, COALESCE(SUM(CAST(ROUND(Amount * 100) AS BIGINT)), 0), "
                                        "SUM(CASE WHEN PACKING_CHARGE <> 0 THEN 1 ELSE 0 END), "
                                        "COALESCE(SUM(CASE WHEN PACKING_CHARGE <> 0 "
                                        "THEN CAST(ROUND(PACKING_CHARGE * 100) AS BIGINT) END), 0) FROM Invoice"));
    // The CASE puts the null type first on every engine; left to themselves, SQLite sorts nulls
    // first and PostgreSQL last.
    q.tail = QStringLiteral("GROUP BY BOOKING_TYPE ORDER BY CASE WHEN BOOKING_TYPE IS NULL THEN 0 ELSE 1 END, BOOKING_TYPE");
    QSqlQuery types = exec(cn, q);
    while (types.next()) {
        s.types.append({types.value(0).isNull() ? QStringLiteral("Normal") : types.value(0).toString(), types.value(1).toLongLong()});
        // Packing is counted per type group but reported once, so the groups are added up. A null
        // packing charge fails the "<> 0" test and counts as no document.
        s.packingDocs += types.value(2).toLongLong();
        s.packingPaise += types.value(3).toLongLong();
    }
    snapshot.commit();
    return s;
}

// Ten columns in two equal halves of five, which paidStatementRows addresses by position: 0-4 for
// the left consignment and 5-9 for the right. A column added here shifts those positions.
ReportDefinition paidStatementDefinition()
{
    QList<Column> columns;
    for (int half = 0; half < 2; ++half)
        columns << textColumn(QStringLiteral("Sl.No"), 600, half ? Align::Left : Align::Right)
                  << textColumn(QStringLiteral("Consign.No"), 1700) << textColumn(QStringLiteral("Destination"), 1400)
                  << textColumn(QStringLiteral("Weight"), 1200, Align::Right)
                << textColumn(QStringLiteral("Amount"), 1200, Align::Right);
    return laidOutGrid(QStringLiteral("Paid Statement New Format"), columns);
}

// Even indexes fill the left half of row c and odd ones the right half, after which c moves on.
// Three lines use rows 1 and 2 and put the packing figures in row 3; four lines also use rows 1
// and 2, but c already stands at 3, so packing lands in row 4 and row 3 stays unset between them.
QList<QVariantList> paidStatementRows(const PaidStatement &s)
{
    GridPlan g(10);
    int c = 1;
    for (int i = 0; i < s.lines.size(); ++i) {
        const int base = i % 2 ? 5 : 0;
        const PaidConsignment &x = s.lines[i];
        g.set(c, base, QString::number(i + 1));
        g.set(c, base + 1, QString::number(x.number));
        g.set(c, base + 2, x.city);
        g.set(c, base + 3, weightCell(x));
        g.set(c, base + 4, amountCell(x));
        if (i % 2) {
            ++c;
            g.grow();
        }
    }
    g.set(++c, 2, QStringLiteral("Packing Docs"));
    g.set(c, 3, QString::number(s.packingDocs));
    g.set(c, 4, moneyText(s.packingPaise));
    g.set(++c, 3, QStringLiteral("Total"));
    g.set(c, 4, moneyText(s.totalPaise()));
    // Each type takes a row of its own below the total, in the order of the read.
    for (const auto &[type, paise] : s.types) {
        g.set(++c, 3, type);
        g.set(c, 4, moneyText(paise));
    }
    return g.dataRows();
}

print::LineDocument paidStatementDocument(const PaidStatementPrint &p, const PaidStatement &s)
{
    using print::sp;
    const ReportStyle &st = p.style;
    const QString m = st.margin;
    const QString rule = m + print::dashes(80);
    // Fields widen to the widest value of the whole print; headings move with them. A
    // widened weight or amount column also keeps a blank more before it, so that a value
    // filling it never stands one blank from the value before ("1.500  2400.00").
    int serialW = 3, weightW = 6, amountW = 6;
    // The whole statement is measured before anything is printed, because the headings and every
    // page share these widths. "100.500" has 7 characters, so the weight column becomes 7 and then
    // 8 with the extra blank; "10.500" fits the minimum of 6 and changes nothing.
    for (int i = 0; i < s.lines.size(); ++i) {
        serialW = qMax(serialW, int(QString::number(i + 1).size()));
        weightW = qMax(weightW, int(weightCell(s.lines[i]).size()));
        amountW = qMax(amountW, int(amountCell(s.lines[i]).size()));
    }
    if (weightW > 6) ++weightW;
    if (amountW > 6) ++amountW;
    const QString heads = QStringLiteral("SNo").rightJustified(serialW) + sp(1) + QStringLiteral("Consign.No") + sp(3)
        + QStringLiteral("CityCode") + QStringLiteral("Weight").rightJustified(weightW) + sp(1)
        + QStringLiteral("Amount").rightJustified(amountW);
    print::LineDocument doc(st.normal);
    // Two consignments to a line, 65 lines a page; a full page of pairs breaks even
    // after the last line, a last single consignment never does.
    const int count = int(s.lines.size());
    print::PagedLayout layout;
    // The layout functions write to the captured doc and ignore the document they are handed, so
    // this layout works only when writePaged is given that same doc.
    layout.heading = [&](print::LineDocument &, int page) {
        doc.line(st.normal, m + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        doc.line(st.wide, m + print::centredAtColumn((p.company + QStringLiteral(" - ") + p.city).toUpper(), st.lineWidth));
        doc.line(m + print::centredAtColumn((p.workBranchName + QStringLiteral(" Branch")).toUpper(), st.lineWidth));
        doc.line(st.normal, m + QStringLiteral("Paid Statement -  From ") + p.filter.from.toString(QStringLiteral("dd-MM-yyyy"))
                                + QStringLiteral(" To ") + p.filter.to.toString(QStringLiteral("dd-MM-yyyy")));
        if (!p.filter.branch.isEmpty()) doc.line(m + QStringLiteral("Branch : ") + p.filter.branch);
        doc.line(rule);
        doc.line(m + heads + sp(1) + heads);
        doc.line(rule);
    };
    // One consignment's half of a line, by its index from 0; the printed serial is one higher. At
    // the smallest widths it takes 3+1+12+1+8+1+6+1+6 = 39 columns, so two halves and the blank
    // between them fill 79 of the rule's 80.
    const auto half = [&](int i) {
        const PaidConsignment &x = s.lines[i];
        return numberField(QString::number(i + 1), serialW) + sp(1) + print::leftNumber(QString::number(x.number), 12) + sp(1)
            + textField(x.city, 8) + sp(1) + numberField(weightCell(x), weightW) + sp(1) + numberField(amountCell(x), amountW);
    };
    layout.row = [&](print::LineDocument &, int r) {
        const int i = 2 * r;
        doc.text(m + half(i));
        if (i + 1 >= count) doc.newLine();
        else doc.text(m + sp(1) + half(i + 1)).newLine(30);
    };
    layout.pageClose = [&](print::LineDocument &) { doc.line(rule); };
    const print::Flow flow = count % 2 ? print::Flow::AfterIfMore : print::Flow::AfterAlways;
    // Rounded up, so that a single last consignment gets its row: 5 consignments make 3 rows, 4
    // make 2.
    print::writePaged(doc, {flow, 65}, (count + 1) / 2, layout);
    doc.feed(40);
    const QString packing = QStringLiteral("Packing Docs:") + QString::number(s.packingDocs);
    doc.line(m + sp(45) + print::leftNumber(packing, 15) + sp(3) + numberField(moneyText(s.packingPaise), 7), 40);
    doc.line(rule);
    doc.line(m + sp(45) + QStringLiteral("Total Amount") + sp(6) + numberField(moneyText(s.totalPaise()), 12), 40);
    for (const auto &[type, paise] : s.types)
        doc.line(m + sp(45) + textField(type, 15) + sp(6) + numberField(moneyText(paise), 7), 40);
    doc.line(rule);
    doc.line(m + QStringLiteral("Print Out Date/Time : ") + sp(1) + p.printedAt);
    return doc;
}

}  // namespace reports
