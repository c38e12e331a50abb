/*
 * Reads a period's entries of the book register and shapes them for the screen grid and the
 * printed list. One RegisterBooks value, filled by two reads under one snapshot, feeds both
 * outputs, so neither goes back to the database. Amounts travel as whole paise and become text
 * only through moneyText, which keeps the sums exact. The grid addresses its rows by position, so
 * its row count and the row tests inside its cell function must change together.
 */
#include "reports/books/core/bookentryreport.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "reports/engine/reportrunner.h"

#include <QLocale>

namespace reports {

RegisterBooks readBookEntries(QSqlDatabase cn, const QDate &from, const QDate &to, const QString &branch)
{
    // The grand total is summed from the first read and the type totals come from the second; a
    // book entered between two separate reads would make them disagree.
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    // The fragment goes into both statements and its placeholder stands last in each, so the
    // branch is appended after the two dates. Without a branch, both the fragment and the value
    // are left out.
    const QString only = branch.isEmpty() ? QString() : QStringLiteral(" AND b.BranchCode = ?");
    QVariantList values{from, to};
    if (!branch.isEmpty()) values << branch;
    RegisterBooks out;
    // Each read in one reply (the driver's forward read takes a day's some 600 books a
    // row a result, after a round trip to prepare it).
    {
        // The branch name comes from a MIN subquery and not a join, so a code held twice in the
        // master does not list a book twice, and a code it lacks still keeps its book. Amounts are
        // rounded to paise in the statement: 12.50 arrives as 1250.
        db::BulkRead q(cn,
                       QStringLiteral("SELECT b.EntryDate, b.BranchCode, (SELECT MIN(m.BranchName) FROM %1 m WHERE m.BranchCode = "
                                      "b.BranchCode), b.StaffName, b.ConsStartNo, b.ConsEndNo, b.BookType, b.TotalDocs, "
                                      "CAST(ROUND(b.PaidAmount * 100) AS BIGINT) FROM ConNoBookMaster b "
                                      "WHERE b.EntryDate >= ? AND b.EntryDate <= ?%2 "
                                      "ORDER BY b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo")
                           .arg(db::qualified(cn, db::kConfigDb, QStringLiteral("BranchMaster")), only),
                       values);
        // Texts and whole numbers as the engine holds them, without a value made of each.
        const auto text = [&q](int column) {
            bool null = false;
            return q.text(column, null).trimmed();
        };
        // A cell not held as a whole number goes through QVariant, where a value that cannot be
        // converted becomes 0.
        const auto whole = [&q](int column) {
            const db::BulkRead::Cell c = q.cell(column);
            return c.kind == db::BulkRead::Cell::Whole ? c.whole : q.value(column).toLongLong();
        };
        // The values follow the member order of RegisterBook, not the column order: the book type,
        // column 6, comes before the two numbers in columns 4 and 5.
        while (q.next())
            out.books << RegisterBook{db::toDate(q.value(0)), text(1), text(2), text(3), text(6), whole(4), whole(5), whole(7), whole(8)};
    }
    // Engines differ on where NULL sorts, so the CASE puts the untyped group last before the
    // descending order applies. Grouping uses the stored text; the trim comes afterwards and
    // merges no groups.
    db::BulkRead t(cn,
                   QStringLiteral("SELECT b.BookType, SUM(b.TotalDocs), SUM(CAST(ROUND(b.PaidAmount * 100) AS BIGINT)) "
                                  "FROM ConNoBookMaster b WHERE b.EntryDate >= ? AND b.EntryDate <= ?%1 GROUP BY b.BookType "
                                  "ORDER BY CASE WHEN b.BookType IS NULL THEN 1 ELSE 0 END, b.BookType DESC")
                       .arg(only),
                   values);
    while (t.next())
        out.types << BookTypeTotal{t.value(0).toString().trimmed(), t.value(1).toLongLong(), t.value(2).toLongLong()};
    return out;
}

ReportDefinition bookEntryDefinition()
{
    // A column's position here is its case number in bookEntryGrid, so a column moved or inserted
    // must be moved there too.
    return laidOutGrid(QStringLiteral("Daily Cons No Book Report"),
                       {textColumn(QStringLiteral("Sl.No."), 700), textColumn(QStringLiteral("Entry Date"), 1000),
                        textColumn(QStringLiteral("Branch Name"), 2200), textColumn(QStringLiteral("Staff Name"), 2200),
                        textColumn(QStringLiteral("Cons Start No"), 1500), textColumn(QStringLiteral("Cons End No"), 1500),
                        textColumn(QStringLiteral("B Type"), 1300), textColumn(QStringLiteral("B Code"), 1000),
                        textColumn(QStringLiteral("Total Docs"), 1100, Align::Right),
                        textColumn(QStringLiteral("Paid Amount"), 1200, Align::Right)});
}

ReportData bookEntryGrid(const RegisterBooks &e)
{
    // Grid rows: the books, an empty row, the grand total, the book types, an empty row;
    // each cell made when the grid asks for it (a cell not written is an empty text).
    const int books = int(e.books.size());
    const int types = int(e.types.size());
    // Summed once and captured, as the cell function may run many times and would otherwise walk
    // every book for a total.
    const qint64 docs = e.docs(), paise = e.paise();
    ReportData data;
    // The entries are captured by value because the cell function outlives this call. With 2 books
    // and 3 types there are 8 rows: 0 and 1 the books, 2 empty, 3 the grand total, 4 to 6 the
    // types, 7 empty.
    data.table = ReportTable::ofCells(books + 3 + types, 10, [e, books, docs, paise](int row, int column) -> QVariant {
        if (row < books) {
            const RegisterBook &b = e.books.at(row);
            switch (column) {
            case 0: return QString::number(row + 1);
            case 1: return QLocale::c().toString(b.day, QStringLiteral("dd-MMM-yy"));
            case 2: return b.branchName;
            case 3: return b.staff;
            case 4: return QString::number(b.start);
            case 5: return QString::number(b.end);
            case 6: return b.bookType;
            case 7: return b.branch;
            case 8: return QString::number(b.docs);
            default: return moneyText(b.paise);
            }
        }
        if (row == books + 1) {
            switch (column) {
            case 3: return QStringLiteral("Grand Total");
            case 8: return QString::number(docs);
            case 9: return moneyText(paise);
            default: return QString();
            }
        }
        // Both empty rows fall out through the range test: with 2 books and 3 types, row 2 gives
        // -2 and row 7 gives 3, while row 4 gives the first type.
        const int type = row - books - 2;
        if (type < 0 || type >= int(e.types.size())) return QString();
        const BookTypeTotal &t = e.types.at(type);
        switch (column) {
        case 3: return t.bookType;
        case 4: return QString::number(t.docs);
        case 5: return moneyText(t.paise);
        default: return QString();
        }
    });
    return data;
}

QList<QVariantList> bookEntryGridRows(const RegisterBooks &e)
{
    // Built from the lazy grid, so the full list cannot differ from what the screen shows.
    const ReportData grid = bookEntryGrid(e);
    QList<QVariantList> rows;
    rows.reserve(grid.rowCount());
    for (int r = 0; r < grid.rowCount(); ++r) rows << grid.row(r);
    return rows;
}

print::LineDocument bookEntryDocument(const BookEntryPrint &p)
{
    using print::sp;
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QList<RegisterBook> &books = p.entries.books;
    // The fields stand where the layout puts them; a number longer than its field pushes
    // the rest of its line on (a text is cut to its field: "STICKER" prints as "STICKE").
    const QString rule = s.dashes(80);
    const QString title = p.title + QStringLiteral(" As on ") + QLocale::c().toString(p.from, QStringLiteral("dd-MM-yyyy"));
    print::LineDocument doc(p.condensed);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m);
        d.line(p.condensed, m + sp(80) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper()), 40);
        d.line(s.centred(p.city.toUpper()), 40);
        d.line(p.condensed, m + (p.branchName.isEmpty() ? title : QStringLiteral("Branch : ") + p.branchName + QStringLiteral("  ") + title));
        d.line(rule);
        d.line(m + QStringLiteral("SNo BCode Staff Name") + sp(15) + QStringLiteral("B Type Start No   End No     TotDoc Amount"));
        d.line(rule);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const RegisterBook &b = books[i];
        // Fields and blanks take 76 characters, so a line has 4 to spare before an overlong number
        // carries it past the 80 dashes.
        d.line(m + numberField(QString::number(i + 1), 3) + QLatin1Char(' ') + textField(b.branch, 4) + QLatin1Char(' ')
                   + textField(b.staff, 25) + QLatin1Char(' ') + textField(b.bookType, 6) + QLatin1Char(' ')
                   + numberField(QString::number(b.start), 10) + QLatin1Char(' ') + numberField(QString::number(b.end), 10)
                   + QLatin1Char(' ') + numberField(QString::number(b.docs), 5) + QLatin1Char(' ')
                   + numberField(moneyText(b.paise), 6),
               40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(rule); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(rule);
        // Counted from 0 after the margin, the total's six places are 63 to 68, ending under the
        // five-place documents field at 64 to 68; the amount starts at 70 in both lines.
        d.line(m + sp(40) + QStringLiteral("Grand Total") + sp(12) + numberField(QString::number(p.entries.docs()), 6)
               + QLatin1Char(' ') + numberField(moneyText(p.entries.paise()), 6));
        d.line(rule);
        d.line(m + QStringLiteral("* - Consignment Nos. generated contain check digit."));
        d.line(m + sp(5) + QStringLiteral("Book Type") + sp(5) + QStringLiteral("Tot Docs") + sp(3) + QStringLiteral("Tot Amt."));
        d.line(s.dashes(40), 50);
        for (const BookTypeTotal &t : p.entries.types)
            d.line(m + sp(5) + textField(t.bookType, 6) + sp(8) + numberField(QString::number(t.docs), 5) + sp(6)
                       + numberField(moneyText(t.paise), 6),
                   50);
        // Without types the dashes under the headings already close the table, so a second line is
        // not drawn.
        if (!p.entries.types.isEmpty()) d.line(s.dashes(40));
        d.line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    // The layout's functions hold references to locals of this function, so the pages must be
    // written before it returns.
    print::writePaged(doc, kBookEntryFlow, int(books.size()), layout);
    return doc;
}

}  // namespace reports
