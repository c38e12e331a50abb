/*
 * Reads the figures behind two daily reports and turns them into rows of ready-made text for the
 * grid. Each read function opens a snapshot transaction, runs its queries one after another and
 * commits after the last, so that the figures in one report agree with each other. The overall
 * report goes through a DailyOverall structure, which the grid rows here and the printed document
 * both take as input. The cumulative report skips such a structure and builds its rows directly
 * from per-branch tallies. In both, the cell positions must match the column order of the matching
 * definition function.
 */
#include "reports/statements/core/dailyoverall.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "reports/engine/reportrunner.h"
#include "reports/statements/core/bookingreport.h"

#include <QHash>
#include <QSqlQuery>
#include <functional>
#include <tuple>

namespace reports {

namespace {

// The statement must select the mode, the document count and the sum in paise in exactly that
// order, because the columns are read by position. A null sum reads as 0 and a null mode as an
// empty string.
QList<ModeLine> modeLines(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    QList<ModeLine> lines;
    QSqlQuery q = db::exec(cn, sql, values);
    while (q.next()) lines << ModeLine{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong()};
    return lines;
}

// The table and column names are spliced into the SQL text, so they must be fixed names from the
// code; only the dates and the branch are bound. dayRange supplies the two values for ">= ?" and
// "< ?", so the branch has to follow them.
qint64 count(QSqlDatabase cn, const QString &table, const QString &dayColumn, const QDate &day, const QString &branch)
{
    const auto r = db::firstRow(cn,
                                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= ? AND %2 < ? AND BranchCode = ?")
                                    .arg(table, dayColumn),
                                dayRange(day) + QVariantList{branch});
    // COUNT(*) without a GROUP BY yields a row even when nothing matches, so the 0 here is only
    // the fallback for no row at all.
    return r ? r->value(0).toLongLong() : 0;
}

// The printed run sheets' lines of a branch's day: loaded, not delivered, delivered.
const QString kRunsheetCounts = QStringLiteral(
    "SELECT m.BranchCode, COUNT(d.ConsignmentNo), "
    "SUM(CASE WHEN d.ReasonCode <> 'DE' THEN 1 ELSE 0 END), SUM(CASE WHEN d.ReasonCode = 'DE' THEN 1 ELSE 0 END) "
    "FROM runsheetmaster m JOIN RunSheetDetails d ON d.RunsheetDate = m.RunsheetDate AND d.AreaCode = m.AreaCode "
    "AND d.StaffCode = m.StaffCode AND d.RunsheetNo = m.RunsheetNo "
    "WHERE m.RunsheetDate >= ? AND m.RunsheetDate < ? AND m.RunsheetPrintStatus = 1%1 GROUP BY m.BranchCode");

// Turns a zero count into "absent", which makes the grid and the print leave out the figure's line
// instead of showing "0".
std::optional<qint64> present(qint64 n) { return n > 0 ? std::optional<qint64>(n) : std::nullopt; }
}  // namespace

// The comparison is exact, including case. A true result makes readDailyOverall filter the
// bookings by the centre and ignore the chosen sub-branch.
bool DailyOverallScope::centreLogin() const
{
    return officeType == QLatin1String("COLLECTION CENTRE") || officeType == QLatin1String("PBO");
}

// Fills the result step by step: bookings by mode, packing for the print, consignment books, then
// the plain counts and the run-sheet figures. A failing query leaves by exception before the
// commit, so no partly filled report is returned.
DailyOverall readDailyOverall(QSqlDatabase cn, const DailyOverallScope &s, bool forPrint)
{
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    DailyOverall r;
    const QVariantList day = dayRange(s.day);
    QString sub;
    // The values stand in the order of the question marks: day start, day end, branch. The
    // optional sub-branch condition is placed after the branch in the SQL, so its value is
    // appended last.
    QVariantList values = day + QVariantList{s.branch};
    // A centre login takes precedence over the screen's choice and narrows the bookings on the
    // print as well.
    if (s.centreLogin()) {
        sub = QStringLiteral(" AND SUB_BRANCHCODE = ?");
        values << s.centre;
    } else if (!forPrint && !s.subBranch.isEmpty()) {
        // Reached only for the screen with a sub-branch chosen; an empty choice leaves the
        // condition out and covers the whole branch.
        sub = QStringLiteral(" AND SUB_BRANCHCODE = ?");
        values << s.subBranch;
    }
    // The day's rows read once, in the day index's order, then grouped by mode (modeKey):
    // grouped through the mode index they are read again for each mode.
    const QString modeKey = db::dialect(cn).keyNotFromIndex(QStringLiteral("TransactionMode"));
    // kPaise receives its column name first, and the finished expression then goes in as %1.
    // Grouping and ordering use the same key expression, so they must be changed together.
    r.bookings = modeLines(cn,
                           QStringLiteral("SELECT TransactionMode, COUNT(ConsignmentNo), %1 FROM Invoice WHERE BookingDate >= ? "
                                          "AND BookingDate < ? AND Booked_Branch = ?%2 GROUP BY %3 ORDER BY %3")
                               .arg(kPaise.arg(QStringLiteral("Amount")), sub, modeKey),
                           values);
    // The screen has no packing section, so the query is spared there and the list stays empty.
    if (forPrint)
        r.packing = modeLines(cn,
                              QStringLiteral("SELECT TransactionMode, COUNT(ConsignmentNo), %1 FROM Invoice WHERE BookingDate "
                                             ">= ? AND BookingDate < ? AND Booked_Branch = ? AND PACKING_TYPE = 'NORMAL' "
                                             "GROUP BY %2 ORDER BY %2")
                                  .arg(kPaise.arg(QStringLiteral("PACKING_CHARGE")), modeKey),
                              day + QVariantList{s.branch});

    const QString bookSub = s.centreLogin() ? s.centre : s.subBranch;
    QVariantList bookValues{s.day, s.branch};
    QString bookCondition;
    // The main condition already fixes BranchCode to one branch, so this test does not pick single
    // books: it keeps all of the branch's books if the sub-branch belongs to it, and none
    // otherwise.
    if (!bookSub.isEmpty()) {
        bookCondition = QStringLiteral(" AND BranchCode IN (SELECT BRANCH_CODE FROM RWKAdminConfig.TBL_SUB_BRANCH_MASTER "
                                       "WHERE SUB_BRANCH_CODE = ?)");
        bookValues << bookSub;
    }
    // EntryDate is compared with "=", so a single date is bound here where the booking queries
    // bind a range of two values.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT BookType, ConsStartNo, ConsEndNo, TotalDocs, PaidAmount, StaffName FROM "
                                          "ConNoBookMaster WHERE EntryDate = ? AND BranchCode = ?%1 "
                                          "ORDER BY BookType, ConsStartNo")
                               .arg(bookCondition),
                           bookValues);
    while (q.next()) {
        // An amount that toPaise cannot turn into a value counts as 0, so the book still appears
        // with its numbers and documents.
        BookLine b{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                   toPaise(q.value(4)).value_or(0), q.value(5).toString()};
        // Only the exact types CASH and CREDIT reach the totals. A book of another type is listed
        // but adds to neither, so the two totals need not equal the sum of the listed documents.
        if (b.type == QLatin1String("CASH")) r.cashDocs += b.docs;
        if (b.type == QLatin1String("CREDIT")) r.creditDocs += b.docs;
        r.books << b;
    }
    r.localManifest = count(cn, QStringLiteral("Run_LocalManifest"), QStringLiteral("ManifestDate"), s.day, s.branch);
    r.misc = count(cn, QStringLiteral("Misscellaneous"), QStringLiteral("PendingDate"), s.day, s.branch);
    // The branch condition leaves at most one group, so the first row is enough. Without any
    // matching line GROUP BY gives no row, and all three figures stay absent. The condition also
    // drops the areas listed in RUN_LED_EXCEPTION_AREA.
    if (const auto rs = db::firstRow(cn,
                                     kRunsheetCounts.arg(QStringLiteral(
                                         " AND m.BranchCode = ? AND m.AreaCode NOT IN (SELECT AREACODE FROM "
                                         "RUN_LED_EXCEPTION_AREA)")),
                                     day + QVariantList{s.branch})) {
        r.runsheet = rs->value(1).toLongLong();
        // A row with 12 loaded lines, all of them delivered, gives runsheet 12, nonDelivery absent
        // and delivery 12. A line with a null ReasonCode satisfies neither CASE, so it counts as
        // loaded only.
        r.nonDelivery = present(rs->value(2).toLongLong());
        r.delivery = present(rs->value(3).toLongLong());
    }
    snapshot.commit();
    return r;
}

// Every column is left-aligned text because one column carries different things from section to
// section, for instance a document count in one and a starting number in another. The rows bring
// their own blank lines and totals, hence no gap rows and no total row.
ReportDefinition dailyOverallDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Daily Transaction Report");
    const QList<std::pair<QString, int>> cols{{QStringLiteral("Sl.No."), 700},           {QStringLiteral("Description"), 4000},
                                              {QStringLiteral("No.Of Docs"), 2000},      {QStringLiteral("No.Of Docs/Amount"), 2000},
                                              {QStringLiteral("Remarks"), 2000},         {QStringLiteral("Remarks"), 2000},
                                              {QStringLiteral("Remarks"), 2000}};
    for (const auto &[caption, twips] : cols) d.columns << Column{caption, twips, Align::Left, Format::Text, {}, {}, false};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

// Builds the whole sectioned sheet as a flat list of rows, in the order in which the sections
// appear on the screen.
QList<QVariantList> dailyOverallGridRows(const DailyOverall &r)
{
    QList<QVariantList> rows;
    // Pads each row with null cells to the seven columns. A row must not pass more than seven
    // cells, since the padding length would turn negative; a book line uses exactly seven.
    const auto add = [&](const QVariantList &cells) { rows << (cells + QVariantList(7 - cells.size())); };
    const auto blank = [&] { add({}); };
    // An absent figure still gets its title and headings and loses only the data row. The plain
    // counts passed in below become filled optionals, so a zero there shows as "0".
    const auto section = [&](const QString &title, const QString &particulars, std::optional<qint64> n) {
        add({QVariant(), title});
        add({QStringLiteral("Sl No"), QStringLiteral("Particulars"), QStringLiteral("No.Of Docs")});
        if (n) add({QStringLiteral("1"), particulars, QString::number(*n)});
        blank();
    };
    add({QVariant(), QStringLiteral("Computer Booking Details")});
    add({QStringLiteral("Sl No."), QStringLiteral("Tranasction Mode"), QStringLiteral("No. Of Docs"),
         QStringLiteral("Booking Amount")});
    int n = 0;
    // For the kAcctParty mode the documents are shown but the amount is replaced by "0.00"; the
    // stored paise stay untouched.
    for (const ModeLine &m : r.bookings)
        add({QString::number(++n), m.mode, QString::number(m.docs),
             m.mode == kAcctParty ? QStringLiteral("0.00") : moneyText(m.paise)});
    blank();
    add({QVariant(), QStringLiteral("Consignment Book Entry")});
    add({QStringLiteral("Sl No."), QStringLiteral("Book Type"), QStringLiteral("Cons Start No."),
         QStringLiteral("Cons End No."), QStringLiteral("No.Of Docs."), QStringLiteral("Amount")});
    // The serial number starts again at 1 for the books.
    n = 0;
    for (const BookLine &b : r.books)
        add({QString::number(++n), b.type, QString::number(b.start), QString::number(b.end), QString::number(b.docs),
             moneyText(b.paise), b.staff});
    blank();
    // Without books the two total rows are left out, although the section's headings remain.
    if (!r.books.isEmpty()) {
        add({QVariant(), QStringLiteral("Total No.Of Cash Docs"), QString::number(r.cashDocs)});
        add({QVariant(), QStringLiteral("Total No.Of Credit Docs"), QString::number(r.creditDocs)});
    }
    blank();
    section(QStringLiteral("Runsheet - Local Manifest Entry"), QStringLiteral("Local Manifest Docs"), r.localManifest);
    section(QStringLiteral("Runsheet - Misscellaneous Entry"), QStringLiteral("Misscellaneous Docs"), r.misc);
    section(QStringLiteral("Runsheet Entry"), QStringLiteral("Runsheet Docs."), r.runsheet);
    section(QStringLiteral("Runsheet Non Delivery Entry"), QStringLiteral("Non Delivery Docs."), r.nonDelivery);
    section(QStringLiteral("Runsheet Delivery Details"), QStringLiteral("Runsheet Delivery Docs."), r.delivery);
    blank();
    return rows;
}

// For a branch installation the list holds only its own code, or nothing if the branch master does
// not contain that code.
QStringList dailyOverallBranches(QSqlDatabase cn, bool headOffice, const QString &userBranch)
{
    QString sql = QStringLiteral("SELECT BranchCode FROM RWKAdminConfig.BranchMaster");
    QVariantList values;
    if (!headOffice) {
        sql += QStringLiteral(" WHERE BranchCode = ?");
        values << userBranch;
    }
    QStringList out;
    QSqlQuery q = db::exec(cn, sql + QStringLiteral(" ORDER BY MainBranch DESC, BranchCode"), values);
    while (q.next()) out << q.value(0).toString();
    return out;
}

// There is no condition on CancelStatus, so a branch whose bookings of the day were all cancelled
// is still listed.
QStringList dailyBookedBranches(QSqlDatabase cn, const QDate &day)
{
    QStringList out;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT DISTINCT Booked_Branch FROM Invoice WHERE BookingDate >= ? AND BookingDate < ? "
                                          "AND Booked_Branch IS NOT NULL AND Booked_Branch <> '' ORDER BY Booked_Branch"),
                           dayRange(day));
    while (q.next()) out << q.value(0).toString();
    return out;
}

// A live booking without a sub-branch code puts an empty string into the list, so callers must
// expect an empty entry.
QStringList dailySubBranches(QSqlDatabase cn, const QDate &day, const QString &branch, bool onlyCentre,
                             const QString &centre)
{
    QStringList out;
    QVariantList values = dayRange(day) + QVariantList{branch};
    QString centreCondition;
    if (onlyCentre) {
        // The condition lands at %1, behind the branch and the CancelStatus literal, so the centre
        // is the fourth bound value.
        centreCondition = QStringLiteral(" AND SUB_BRANCHCODE = ?");
        values << centre;
    }
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT DISTINCT SUB_BRANCHCODE FROM Invoice WHERE BookingDate >= ? AND BookingDate < ? "
                                          "AND Booked_Branch = ? AND CancelStatus = 0%1 ORDER BY SUB_BRANCHCODE")
                               .arg(centreCondition),
                           values);
    while (q.next()) out << q.value(0).toString();
    return out;
}

// The order of these columns is a contract with readDailyCumulative, which addresses its cells by
// the numbers 0 to 12. Inserting or moving a column means renumbering there too.
ReportDefinition dailyCumulativeDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Daily Cumulative Report");
    const QList<std::pair<QString, int>> cols{
        {QStringLiteral("Sl.No."), 600},        {QStringLiteral("Branch"), 1100},       {QStringLiteral("Cash Booking"), 1300},
        {QStringLiteral("Credit Booking"), 1300}, {QStringLiteral("IOC Booking"), 1300}, {QStringLiteral("Cons. Cash"), 1300},
        {QStringLiteral("Cons. Credit"), 1300}, {QStringLiteral("HO LMF"), 1100},       {QStringLiteral("Branch LMF"), 1200},
        {QStringLiteral("Load Docs."), 1200},   {QStringLiteral("Delvy Docs."), 1100},  {QStringLiteral("Non Del Docs"), 1200},
        {QStringLiteral("Misc. Docs"), 1100}};
    for (const auto &[caption, twips] : cols) d.columns << Column{caption, twips, Align::Left, Format::Text, {}, {}, false};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

// Tallies all branches first and then walks the branch master to build the rows. The branch
// argument restricts only that last query, and a tally whose code is not in the master appears
// nowhere.
QList<QVariantList> readDailyCumulative(QSqlDatabase cn, const QDate &day, const QString &branch)
{
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    const QVariantList range = dayRange(day);
    // Figures by branch and column: a code compares without regard to case or blanks
    // round it, so the groups of one branch's spellings add up in its row.
    QHash<QString, QHash<int, qint64>> figures;
    // Codes such as " ab" and "AB" both become "AB". The same function must be used for storing
    // and for looking up, or a branch would lose its figures.
    const auto key = [](const QVariant &v) { return v.toString().trimmed().toUpper(); };
    const auto read = [&](const QString &sql, const QVariantList &values, const std::function<void(const QSqlQuery &)> &f) {
        QSqlQuery q = db::exec(cn, sql, values);
        while (q.next()) f(q);
    };
    // The numbers are column positions. A mode not in the table yields 0 from value(), and since
    // column 0 holds the serial number, 0 can serve as "skip this row".
    const QHash<QString, int> modeColumn{{QStringLiteral("Paid"), 2}, {kAcctParty, 3}, {QStringLiteral("I.O.C."), 4}};
    read(QStringLiteral("SELECT Booked_Branch, TransactionMode, COUNT(ConsignmentNo) FROM Invoice WHERE BookingDate >= ? "
                        "AND BookingDate < ? GROUP BY Booked_Branch, TransactionMode"),
         range, [&](const QSqlQuery &q) {
             if (const int c = modeColumn.value(q.value(1).toString()); c) figures[key(q.value(0))][c] += q.value(2).toLongLong();
         });
    read(QStringLiteral("SELECT BranchCode, BookType, SUM(TotalDocs) FROM ConNoBookMaster WHERE EntryDate = ? "
                        "GROUP BY BranchCode, BookType"),
         {day}, [&](const QSqlQuery &q) {
             const QString type = q.value(1).toString();
             // Here too 0 means that the book type has no column.
             const int c = type == QLatin1String("CASH") ? 5 : type == QLatin1String("CREDIT") ? 6 : 0;
             if (c) figures[key(q.value(0))][c] += q.value(2).toLongLong();
         });
    // The three tables differ only in name, date column and target column, so one statement serves
    // them all. The capture "col = col" makes an ordinary copy, because a structured binding
    // cannot be captured directly before C++20.
    for (const auto &[table, column, col] : {std::tuple{QStringLiteral("Run_LocalManifest"), QStringLiteral("ManifestDate"), 7},
                                             std::tuple{QStringLiteral("Run_Branch_LocalManifest"), QStringLiteral("ManifestDate"), 8},
                                             std::tuple{QStringLiteral("Misscellaneous"), QStringLiteral("PendingDate"), 12}})
        read(QStringLiteral("SELECT BranchCode, COUNT(*) FROM %1 WHERE %2 >= ? AND %2 < ? GROUP BY BranchCode").arg(table, column),
             range, [&, col = col](const QSqlQuery &q) { figures[key(q.value(0))][col] += q.value(1).toLongLong(); });
    // The empty argument removes the %1 marker from the statement, which would otherwise reach the
    // database as text. This call therefore counts all branches and areas.
    read(kRunsheetCounts.arg(QString()), range, [&](const QSqlQuery &q) {
        auto &f = figures[key(q.value(0))];
        f[9] += q.value(1).toLongLong();
        // The test comes before the access because operator[] creates the entry, and a created
        // entry would show as "0". A group of 8 lines, all delivered, fills columns 9 and 10 with
        // "8" and leaves 11 empty.
        if (q.value(3).toLongLong() > 0) f[10] += q.value(3).toLongLong();
        if (q.value(2).toLongLong() > 0) f[11] += q.value(2).toLongLong();
    });

    QList<QVariantList> rows;
    QString sql = QStringLiteral("SELECT BranchCode FROM RWKAdminConfig.BranchMaster");
    QVariantList values;
    if (!branch.isEmpty()) {
        sql += QStringLiteral(" WHERE BranchCode = ?");
        values << branch;
    }
    read(sql + QStringLiteral(" ORDER BY MainBranch DESC, BranchCode"), values, [&](const QSqlQuery &q) {
        QVariantList row(13);
        // Rows already added plus one gives the serial number, so the first branch gets 1.
        row[0] = QString::number(rows.size() + 1);
        row[1] = q.value(0).isNull() ? QString() : q.value(0).toString();
        // value() returns an empty table for a branch without figures, and its cells from column 2
        // on stay null.
        const auto f = figures.value(key(q.value(0)));
        for (auto it = f.begin(); it != f.end(); ++it) row[it.key()] = QString::number(it.value());
        rows << row;
    });
    snapshot.commit();
    // One empty row closes the list, so the result is never empty, even when the master has no
    // matching branch.
    rows << QVariantList(13);
    return rows;
}

}  // namespace reports
