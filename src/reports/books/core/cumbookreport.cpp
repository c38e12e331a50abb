/*
 * Counts the register's documents per day, branch and book type and turns the counts into a grid
 * and a paged printout. readCumBooks() makes the rows; cumBookGridRows() and cumBookDocument()
 * number them from 1 in the order given, so the statement's ORDER BY decides the sequence. Users
 * see branch names while the reads filter by code: cumBookBranchNames() lists the names, and
 * branchCodeOfName() leads from a name back to its code.
 */
#include "reports/books/core/cumbookreport.h"

#include "data/database.h"
#include "print/core/linefields.h"
#include "session/session.h"

#include <QLocale>

namespace reports {

namespace {
QString branchMaster(QSqlDatabase cn) { return db::qualified(cn, db::kConfigDb, QStringLiteral("BranchMaster")); }
}  // namespace

// The inner SELECT DISTINCT gives one row per code and the MIN one name for it, so a code with
// several master rows still makes one entry. Note that `only` is a branch code, not a name.
QStringList cumBookBranchNames(QSqlDatabase cn, const QDate &from, const QDate &to, const QString &only)
{
    QStringList out{QString()};
    QVariantList values{from, to};
    // Values bind by position: the third one may be added only when the statement gets its third
    // placeholder, so both tests of `only` must stay alike.
    if (!only.isEmpty()) values << only;
    auto q = db::exec(cn,
                      QStringLiteral("SELECT (SELECT MIN(m.BranchName) FROM %1 m WHERE m.BranchCode = b.BranchCode) "
                                     "FROM (SELECT DISTINCT BranchCode FROM ConNoBookMaster WHERE EntryDate >= ? AND "
                                     "EntryDate <= ?%2) b ORDER BY b.BranchCode")
                          .arg(branchMaster(cn), only.isEmpty() ? QString() : QStringLiteral(" AND BranchCode = ?")),
                      values);
    while (q.next())
        if (!q.value(0).isNull()) out << q.value(0).toString().trimmed();
    return out;
}

// A name that several codes share gives the lowest code.
std::optional<QString> branchCodeOfName(QSqlDatabase cn, const QString &name)
{
    const auto row = db::firstRow(
        cn, QStringLiteral("SELECT BranchCode FROM %1 WHERE BranchName = ? ORDER BY BranchCode").arg(branchMaster(cn)), {name});
    if (!row) return std::nullopt;
    return row->value(0).toString().trimmed();
}

// `branch` is a code; empty reads every branch. Documents are summed per group before the name is
// looked up, so several master rows for one code cannot multiply a sum. Books 1001-1050 and
// 2000-2000 of the same day, branch and type give 49 + 1 = 50. The CASE in the ORDER BY puts rows
// without a book type first, whatever the engine's own order of nulls.
QList<CumBookRow> readCumBooks(QSqlDatabase cn, const QDate &from, const QDate &to, const QString &branch)
{
    const QString only = branch.isEmpty() ? QString() : QStringLiteral(" AND BranchCode = ?");
    QVariantList values{from, to};
    if (!branch.isEmpty()) values << branch;
    auto q = db::exec(cn,
                      QStringLiteral("SELECT g.EntryDate, g.BranchCode, g.BookType, g.Tot_Docs, "
                                     "(SELECT MIN(m.BranchName) FROM %1 m WHERE m.BranchCode = g.BranchCode) FROM "
                                     "(SELECT EntryDate, BranchCode, BookType, SUM(CASE WHEN ConsStartNo = ConsEndNo THEN 1 "
                                     "ELSE ConsEndNo - ConsStartNo END) AS Tot_Docs FROM ConNoBookMaster "
                                     "WHERE EntryDate >= ? AND EntryDate <= ?%2 GROUP BY EntryDate, BranchCode, BookType) g "
                                     "ORDER BY g.EntryDate, g.BranchCode, CASE WHEN g.BookType IS NULL THEN 0 ELSE 1 END, g.BookType")
                          .arg(branchMaster(cn), only),
                      values);
    QList<CumBookRow> out;
    // The row is filled by position: the name is the statement's last column but the struct's
    // third member.
    while (q.next())
        out << CumBookRow{db::toDate(q.value(0)), q.value(1).toString(), q.value(4).toString().trimmed(), q.value(2).toString(),
                          q.value(3).toLongLong()};
    return out;
}

print::PrintFont condensedFont(const ReportStyle &style)
{
    if (style.laser) return style.normal;
    const QString name = session().gstrFontCondensed;
    return print::PrintFont(name.isEmpty() ? QStringLiteral("Draft 12Cpi") : name);
}

// The columns stand in the order in which cumBookGridRows() fills its lists; change both together.
ReportDefinition cumBookDefinition()
{
    ReportDefinition d = laidOutGrid(
        QStringLiteral("Cons No Book Cumulative Report"),
        {textColumn(QStringLiteral("Sl.No."), 700), textColumn(QStringLiteral("Entry Date"), 1500),
         textColumn(QStringLiteral("B Code"), 1500), textColumn(QStringLiteral("Branch Name"), 2800),
         textColumn(QStringLiteral("B Type"), 1800), textColumn(QStringLiteral("Total Docs"), 1500, Align::Right)});
    d.shape.gapRows = 1;
    return d;
}

// The C locale keeps the month names English whatever the user's settings: 5 March 2024 reads
// 05-Mar-24.
QList<QVariantList> cumBookGridRows(const QList<CumBookRow> &rows)
{
    QList<QVariantList> out;
    int n = 0;
    for (const CumBookRow &r : rows)
        out << QVariantList{QString::number(++n), QLocale::c().toString(r.day, QStringLiteral("dd-MMM-yy")), r.branch,
                            r.branchName, r.bookType, QString::number(r.docs)};
    return out;
}

print::LineDocument cumBookDocument(const CumBookPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QString sep = s.dashes(80);
    // Numbers are never cut: the serial and the count widen to their widest value.
    const int sw = qMax(3, int(QString::number(p.rows.size()).size()));
    int dw = 5;
    for (const CumBookRow &r : p.rows) dw = qMax(dw, int(QString::number(r.docs).size()));
    const QString title = p.title + QStringLiteral(" As on ") + QLocale::c().toString(p.from, QStringLiteral("dd-MM-yyyy"));
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m).line(m);
        d.line(p.condensed, m + print::sp(80) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, m + print::centredAtColumn(p.company.toUpper(), s.lineWidth)).line(m);
        d.line(m + print::centredAtColumn(p.city.toUpper(), s.lineWidth)).line(m);
        d.line(p.condensed, m + (p.branchName.isEmpty() ? title : QStringLiteral("Branch : ") + p.branchName + QStringLiteral("  ") + title));
        d.line(m).line(sep);
        // The blanks follow the widened columns: 1500 rows make sw 4 and move the heading one
        // place right, and a count of 1234567 makes dw 7 and puts two more blanks before the last
        // caption. Neither difference can be negative, as sw starts at 3 and dw at 5.
        d.line(m + print::sp(sw - 3) + QStringLiteral("S.No  BCode Branch Name") + print::sp(17) + QStringLiteral("B Type ") + print::sp(dw - 5)
               + QStringLiteral("Tot Docs"));
        d.line(sep);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const CumBookRow &r = p.rows[i];
        // With a branch chosen its name stands on every row, so the rows agree with the heading
        // even where the master has several names for the code.
        const QString name = p.branchName.isEmpty() ? r.branchName : p.branchName;
        d.line(m + numberField(QString::number(i + 1), sw) + QLatin1Char(' ') + textField(r.branch, 4) + QLatin1Char(' ')
                   + textField(name, 30) + QLatin1Char(' ') + textField(r.bookType, 6) + QLatin1Char(' ')
                   + numberField(QString::number(r.docs), dw),
               50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(sep).line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    // The callbacks hold references to p and to locals of this function, so the layout must not be
    // kept beyond it.
    print::writePaged(doc, kCumBookFlow, int(p.rows.size()), layout);
    return doc;
}

}  // namespace reports
