#include "reports/statements/core/paidstatement.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/reportrunner.h"

#include <QHash>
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
    q.conditions = {{QStringLiteral("TransactionMode = 'Paid'"), {}, true},
                    {QStringLiteral("BookingMode = 'Computer'"), {}, true},
                    {QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BranchCode = ?"), f.branch}};
    return q;
}

QString weightCell(const PaidConsignment &c) { return c.milli ? weightText(*c.milli) : QString(); }
QString amountCell(const PaidConsignment &c) { return c.paise ? moneyText(*c.paise) : QString(); }
}  // namespace

QStringList paidStatementBranches(QSqlDatabase cn, const QDate &from, const QDate &to)
{
    ReportQuery q = statementRows({from, to, {}}, QStringLiteral("SELECT DISTINCT BranchCode FROM Invoice"));
    q.tail = QStringLiteral("ORDER BY BranchCode");
    QSqlQuery rs = exec(cn, q);
    QStringList out;
    while (rs.next()) out << rs.value(0).toString();
    return out;
}

PaidStatement readPaidStatement(QSqlDatabase cn, const PaidStatementFilter &f)
{
    PaidStatement s;
    // One read of the lines gives every figure (the lines, the packing and the amount of
    // each booking type all of the same rows): a month read in runs of days side by side,
    // the lines put in booking-number order here (for a month the server's cheapest read
    // is not a walk of the numbers' index).
    ReportQuery q = statementRows(f, QStringLiteral("SELECT ConsignmentNo, CityCode, Weight, Amount, BOOKING_TYPE, PACKING_CHARGE FROM Invoice"));
    q.orderBy = QStringLiteral("ConsignmentNo");
    ReportDefinition def;
    for (const char *field : {"ConsignmentNo", "CityCode", "Weight", "Amount", "BOOKING_TYPE", "PACKING_CHARGE"})
        def.columns << Column{QString(), 0, Align::Left, Format::Text, QString::fromLatin1(field), {}, false};
    const ReportData read = run(cn, def, q);
    if (read.rows.isEmpty()) return s;
    QHash<QString, qint64> typed;   // each booking type's amount (the type exactly as stored)
    std::optional<qint64> untyped;  // the bookings without a type
    s.lines.reserve(read.rows.size());
    for (const QVariantList &r : read.rows) {
        const PaidConsignment c{r.at(0).toLongLong(), r.at(1).toString().trimmed(), toMilli(r.at(2)), toPaise(r.at(3))};
        s.amountPaise += c.paise.value_or(0);
        if (r.at(4).isNull()) untyped = untyped.value_or(0) + c.paise.value_or(0);
        else typed[r.at(4).toString()] += c.paise.value_or(0);
        const QVariant &packing = r.at(5);
        if (!packing.isNull() && packing.toDouble() != 0) {
            ++s.packingDocs;
            s.packingPaise += toPaise(packing).value_or(0);
        }
        s.lines << c;
    }
    // The bookings without a type first as "Normal", then the types in the server's order
    // of texts (its collation).
    if (untyped) s.types.append({QStringLiteral("Normal"), *untyped});
    if (!typed.isEmpty()) {
        QStringList marks;
        QVariantList names;
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            marks << QStringLiteral("(?)");
            names << it.key();
        }
        QSqlQuery order = db::exec(cn, QStringLiteral("SELECT column1 FROM (VALUES %1) v ORDER BY column1").arg(marks.join(QLatin1Char(','))),
                                   names);
        while (order.next()) {
            const QString type = order.value(0).toString();
            s.types.append({type, typed.value(type)});
        }
    }
    return s;
}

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

namespace {
// A cell of the grid the collection screens fill (GridPlan's): two consignments a row, an
// empty row after the last full pair, then the packing, the total and the types.
QVariant paidCell(const PaidStatement &s, int row, int column)
{
    const qsizetype n = s.lines.size();
    const int pairs = int((n + 1) / 2);
    if (row < pairs) {
        const qsizetype k = 2 * qsizetype(row) + column / 5;
        if (k >= n) return QString();
        const PaidConsignment &x = s.lines[k];
        switch (column % 5) {
        case 0: return QString::number(k + 1);
        case 1: return QString::number(x.number);
        case 2: return x.city;
        case 3: return weightCell(x);
        default: return amountCell(x);
        }
    }
    int after = row - pairs;  // the rows after the pairs
    if (n % 2 == 0 && after-- == 0) return QString();
    switch (after) {
    case 0:
        return column == 2 ? QStringLiteral("Packing Docs")
               : column == 3 ? QString::number(s.packingDocs)
               : column == 4 ? moneyText(s.packingPaise)
                             : QString();
    case 1: return column == 3 ? QStringLiteral("Total") : column == 4 ? moneyText(s.totalPaise()) : QString();
    default: {
        const auto &[type, paise] = s.types.at(after - 2);
        return column == 3 ? type : column == 4 ? moneyText(paise) : QString();
    }
    }
}

int paidRows(const PaidStatement &s)
{
    const qsizetype n = s.lines.size();
    return int((n + 1) / 2 + (n % 2 == 0 ? 1 : 0) + 2 + s.types.size());
}
}  // namespace

ReportTable paidStatementTable(const PaidStatement &s)
{
    // Each cell made when the grid asks for it: a month's 300,000 consignments are never
    // all written out for the few rows on the screen.
    return ReportTable::ofCells(paidRows(s), 10, [s](int row, int column) { return paidCell(s, row, column); });
}

QList<QVariantList> paidStatementRows(const PaidStatement &s)
{
    QList<QVariantList> rows;
    const int count = paidRows(s);
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        QVariantList row;
        row.reserve(10);
        for (int c = 0; c < 10; ++c) row.append(paidCell(s, r, c));
        rows.append(std::move(row));
    }
    return rows;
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
