#include "reports/books/core/missingconno.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportrunner.h"

#include <QLocale>
#include <QMap>

namespace reports {

bool manifestDayExists(QSqlDatabase cn, const QDate &day)
{
    return db::firstRow(cn, QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestDate = ?"), {day}).has_value();
}

QList<MissingBook> readMissingBooks(QSqlDatabase cn, const MissingScope &s)
{
    db::Transaction tx(cn, db::Transaction::Kind::Snapshot);
    // The books, each with the branch of its lowest manifested number (an index probe
    // of the day's manifests per book, not a walk of its numbers).
    QList<MissingBook> books;
    QMap<std::pair<qint64, qint64>, qsizetype> at;
    {
        db::BulkRead q(cn,
                       QStringLiteral("SELECT b.ConsStartNo, b.ConsEndNo, MIN(m.BranchCode), COUNT(m.ConsignmentNo) "
                                      "FROM ConNoBookMaster b LEFT JOIN Manifest m ON m.ManifestDate = ? AND m.OriginCode = ? "
                                      "AND m.ConsignmentNo = (SELECT MIN(x.ConsignmentNo) FROM Manifest x WHERE "
                                      "x.ManifestDate = ? AND x.OriginCode = ? AND x.ConsignmentNo >= b.ConsStartNo AND "
                                      "x.ConsignmentNo <= b.ConsEndNo) "
                                      "WHERE b.EntryDate = ? AND b.BranchCode = ? "
                                      "GROUP BY b.ConsStartNo, b.ConsEndNo ORDER BY b.ConsStartNo, b.ConsEndNo"),
                       {s.manifestDay, s.region, s.manifestDay, s.region, s.entryDay, s.branch});
        while (q.next()) {
            MissingBook b;
            b.start = q.value(0).toLongLong();
            b.end = q.value(1).toLongLong();
            b.manifested = q.value(3).toLongLong() > 0;
            b.day = s.manifestDay;
            bool null = false;
            b.branch = q.text(2, null);
            at.insert({b.start, b.end}, books.size());
            books << b;
        }
    }
    if (books.isEmpty()) return books;
    // The runs of manifested numbers of each book; what lies between them (and before
    // the first) is missing. Each manifested number of a book is numbered once: a number
    // manifested twice would otherwise be numbered twice and move the runs after it onto
    // earlier ones, hiding the numbers missing between them.
    ReportQuery sel;
    sel.select = QStringLiteral("FROM Manifest m JOIN ConNoBookMaster b ON m.ConsignmentNo >= b.ConsStartNo "
                                "AND m.ConsignmentNo <= b.ConsEndNo");
    sel.conditions << Condition{QStringLiteral("b.EntryDate = ?"), s.entryDay, true}
                   << Condition{QStringLiteral("b.BranchCode = ?"), s.branch, true}
                   << Condition{QStringLiteral("m.ManifestDate = ?"), s.manifestDay, true}
                   << Condition{QStringLiteral("m.OriginCode = ?"), s.region, true};
    RunShape shape;
    shape.perGroup = true;
    shape.caseless = false;
    shape.numberOnce = true;
    QMap<qsizetype, qint64> expected;
    for (const NumberRun &r : readNumberRuns(cn, sel, {QStringLiteral("b.ConsStartNo"), QStringLiteral("b.ConsEndNo")},
                                             QStringLiteral("m.ConsignmentNo"), shape)) {
        const auto i = at.value({r.group.value(0).toLongLong(), r.group.value(1).toLongLong()}, -1);
        if (i < 0) continue;
        MissingBook &b = books[i];
        const qint64 next = expected.value(i, b.start);
        if (r.start > next) b.gaps.append({next, r.start - 1});
        expected.insert(i, qMax(next, r.end + 1));
    }
    tx.commit();
    return books;
}

ReportDefinition missingDefinition()
{
    return laidOutGrid(QStringLiteral("Missing ConsignNo Report"),
                       {textColumn(QStringLiteral("S.No"), 600, Align::Right), textColumn(QStringLiteral("BDate"), 1000),
                        textColumn(QStringLiteral("BCode"), 1000), textColumn(QStringLiteral("Start ConNo"), 2400),
                        textColumn(QStringLiteral("End ConNo"), 2400), textColumn(QStringLiteral("Missing ConNo"), 2400)});
}

QList<QVariantList> missingGridRows(const QList<MissingBook> &books, const QString &region)
{
    GridPlan plan(6);
    int row = 1, run = 1;
    // The books of a read share their day: its text is made once.
    QDate shownDay;
    QString dayText;
    for (const MissingBook &b : books) {
        if (!b.manifested) continue;
        plan.set(row, 0, QString::number(run));
        if (b.day != shownDay || dayText.isNull()) {
            shownDay = b.day;
            dayText = QLocale::c().toString(b.day, QStringLiteral("dd-MM-yy"));
        }
        plan.set(row, 1, dayText);
        plan.set(row, 2, b.branch);
        plan.set(row, 3, QString::number(b.start));
        plan.set(row, 4, QString::number(b.end));
        for (const auto &[from, to] : b.gaps) {
            for (qint64 n = from; n <= to; ++n) {
                plan.set(row, 5, region + QLatin1Char(' ') + QString::number(n));
                plan.grow();
                ++row;
            }
            ++run;
            plan.grow();
        }
    }
    return plan.dataRows();
}

QStringList missingEntries(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &r : rows)
        if (const QString t = r.value(5).toString().trimmed(); !t.isEmpty()) out << t;
    return out;
}

print::LineDocument missingDocument(const MissingPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QString sep = s.dashes(80);
    const int lines = int((p.entries.size() + 2) / 3);
    // The entry number is never cut; under the fixed heading a longer one (the ten
    // thousandth entry on) pushes only its own line on (docs/printing.md).
    const int nw = 4;
    const auto entry = [&](int k) {
        return numberField(QString::number(k + 1), nw) + QLatin1Char(' ') + textField(p.entries[k], 18);
    };
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, m);
        d.line(m + print::sp(60) + QStringLiteral("Page No: ") + numberField(QString::number(page), 3));
        d.line(m);
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
        d.line(s.normal, m + QStringLiteral("O.M.F Missing ConsignmentNo Report as on ")
                             + QLocale::c().toString(p.entryDay, QStringLiteral("dd-MMM-yyyy")),
               50);
        d.line(sep)
            .line(m + QStringLiteral("SNo  ConsignmentNo      SNo  ConsignmentNo      SNo  ConsignmentNo"))
            .line(sep);
    };
    layout.row = [&](print::LineDocument &d, int line) {
        const int first = line * 3;
        const int count = qMin(3, int(p.entries.size()) - first);
        QString text = m + entry(first);
        for (int k = 1; k < count; ++k) text += m + QLatin1Char(' ') + entry(first + k);
        // A line the entries do not fill ends with one blank entry.
        if (count < 3) text += m + QLatin1Char(' ') + print::sp(nw) + QLatin1Char(' ') + print::sp(18);
        d.line(text, count == 3 ? 60 : 0);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    layout.endBlock = [&](print::LineDocument &d) {
        // The count as a number is printed: one blank for its sign before it.
        d.line(sep).line(m + QStringLiteral("No.of Docs :  ") + QLatin1Char(' ') + QString::number(p.entries.size())).line(sep);
        d.line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    print::writePaged(doc, kMissingFlow, lines, layout);
    return doc;
}

}  // namespace reports
