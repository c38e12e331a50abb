/*
 * Reads one day's Invoice bookings as counts and whole paise, and turns the results into grid rows
 * for the mode-wise, branch-wise and stock views. Every Invoice read starts from counted(), so the
 * figures, the branch list and the number runs share one selection and differ just in whether
 * cancelled bookings are let in. The status and detail reads run their queries through
 * readTogether, total the results in memory and hand over plain structs. The functions that build
 * rows work from those structs alone and need no connection. The stock read is separate: it
 * collects the issued series first and then asks for the unused runs of each.
 */
#include "reports/collections/core/collectionstatus.h"

#include "data/database.h"
#include "data/transaction.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/textfold.h"

#include <QHash>
#include <QSqlQuery>

namespace reports {

namespace {
// %1 takes the grouping columns, so the count and the two sums follow them in the result. Each
// amount is rounded to paise before it is summed, 10.25 becoming 1025, so totals add whole numbers
// and pick up no fractions. The outer COALESCE turns the null that SUM gives for nothing but nulls
// into 0.
const QString kFigures = QStringLiteral(
    "SELECT %1, COUNT(ConsignmentNo), COALESCE(SUM(CAST(ROUND(Amount * 100) AS BIGINT)), 0), "
    "COALESCE(SUM(CAST(ROUND(COALESCE(PACKING_CHARGE, 0) * 100) AS BIGINT)), 0) FROM Invoice");

// Counted bookings of the day and booked branch (cancelled ones too for the runs).
ReportQuery counted(const CollectionFilter &f, const QString &select, bool withCancelled = false)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = q.to = f.day;
    // The fixed conditions carry no value and are marked true. The branch condition below is left
    // unmarked, because an empty bookedBranch stands for all branches.
    q.conditions = {{QStringLiteral("BookingMode = 'Computer'"), {}, true}, {QStringLiteral("MainStatus = 1"), {}, true}};
    if (!withCancelled) q.conditions << Condition{QStringLiteral("CancelStatus = 0"), {}, true};
    q.conditions << Condition{QStringLiteral("Booked_Branch = ?"), f.bookedBranch};
    return q;
}

// Rows of (name..., docs, paise, packing): the names joined by `keys` columns.
QList<QPair<QStringList, CollectionFigure>> figures(QSqlDatabase cn, const ReportQuery &q, int keys)
{
    QList<QPair<QStringList, CollectionFigure>> out;
    QSqlQuery rs = exec(cn, q);
    while (rs.next()) {
        QStringList k;
        for (int i = 0; i < keys; ++i) k << rs.value(i).toString();
        // The key columns come first, so `keys` is also the index of the count. With keys = 2 the
        // columns are branch, mode, docs, paise, packing at 0 to 4, and the figure takes the last
        // key, the mode, as its name.
        out.append({k, CollectionFigure{k.value(keys - 1), rs.value(keys).toLongLong(), rs.value(keys + 1).toLongLong(),
                                        rs.value(keys + 2).toLongLong()}});
    }
    return out;
}

// For reads with one key the figure's name already holds that key, so the key list can be dropped.
QList<CollectionFigure> plain(const QList<QPair<QStringList, CollectionFigure>> &rows)
{
    QList<CollectionFigure> out;
    for (const auto &r : rows) out << r.second;
    return out;
}

// Fills columns 2 to 4, which mean the same in the mode-wise and branch-wise grids; columns 0 and
// 1 are left to the caller.
void figureCells(GridPlan &g, int row, const CollectionFigure &f)
{
    g.set(row, 2, QString::number(f.docs));
    g.set(row, 3, moneyText(f.paise));
    g.set(row, 4, moneyText(f.packing));
}
}  // namespace

QStringList collectionBranches(QSqlDatabase cn, const QDate &day)
{
    // The filter has an empty branch on purpose: the list has to offer the branches of the whole
    // day.
    ReportQuery q = counted({day, {}}, QStringLiteral("SELECT DISTINCT Booked_Branch FROM Invoice"));
    q.tail = QStringLiteral("ORDER BY Booked_Branch");
    QSqlQuery rs = exec(cn, q);
    QStringList out;
    while (rs.next()) out << rs.value(0).toString();
    return out;
}

QList<NumberRun> collectionRuns(QSqlDatabase cn, const CollectionFilter &f)
{
    // Cancelled bookings stay in so that a cancelled 102 between 101 and 103 leaves no hole in the
    // run.
    return readNumberRuns(cn, counted(f, QStringLiteral("FROM Invoice"), true));
}

CollectionStatus readCollectionStatus(QSqlDatabase cn, const CollectionFilter &f)
{
    CollectionStatus s;
    const QStringList mode{QStringLiteral("TransactionMode")}, user{QStringLiteral("Booked_By")};
    ReportQuery modes = counted(f, kFigures.arg(foldedShown(mode)));
    // The grouping is by a folded expression, not by the stored column, so the order needs an
    // aggregate of the column, here MIN.
    modes.tail = QStringLiteral("GROUP BY %1 ORDER BY MIN(TransactionMode)").arg(foldedKeys(mode));
    ReportQuery users = counted(f, kFigures.arg(foldedShown(user)));
    // Operators are read for paid bookings alone, so their figures need not add up to the totals.
    users.conditions << Condition{QStringLiteral("UPPER(TransactionMode) = 'PAID'"), {}, true};
    users.tail = QStringLiteral("GROUP BY %1 ORDER BY MIN(Booked_By)").arg(foldedKeys(user));
    // The three reads of the day side by side where the server shares their snapshot.
    readTogether(cn, {[&](QSqlDatabase db) { s.modes = plain(figures(db, modes, 1)); },
                      [&](QSqlDatabase db) { s.users = plain(figures(db, users, 1)); },
                      [&](QSqlDatabase db) { s.runs = collectionRuns(db, f); }});
    // Totals come from the modes, which cover the whole selection; adding the users as well would
    // count paid bookings twice.
    for (const CollectionFigure &m : s.modes) s.totals.add(m);
    // The runs include cancelled bookings, so a day holding nothing else would still bring runs
    // with no figures beside them.
    if (s.modes.isEmpty()) s.runs.clear();
    return s;
}

ReportDefinition collectionStatusDefinition()
{
    return laidOutGrid(QStringLiteral("Collection Report"),
                    {textColumn(QStringLiteral("Sl No"), 700, Align::Right), textColumn(QStringLiteral(" Mode"), 2000),
                     textColumn(QStringLiteral("No.Of Doc."), 1500, Align::Right),
                     textColumn(QStringLiteral("Amount"), 1500, Align::Right),
                     textColumn(QStringLiteral("Packing Amt"), 1500, Align::Right)});
}

QList<QVariantList> collectionStatusRows(const CollectionStatus &s)
{
    GridPlan g(5);
    // Row 0 is the heading. Every move of r goes with a grow of the same size, which keeps the
    // grid's length in step with the rows written.
    int r = 1;
    for (const CollectionFigure &m : s.modes) {
        g.set(r, 0, QString::number(r));
        g.set(r, 1, m.name);
        figureCells(g, r, m);
        g.grow();
        ++r;
    }
    g.grow(2);
    // After three modes r is 4, so "Total" lands in row 6 with rows 4 and 5 empty; the next step
    // of two leaves row 7 empty and starts the operators in row 8.
    r += 2;
    g.set(r, 1, QStringLiteral("Total"));
    figureCells(g, r, CollectionFigure{{}, s.totals.docs, s.totals.paise, s.totals.packing});
    g.grow(2);
    r += 2;
    // The operators' serial numbers start again at 1 while r runs on, hence a counter of their
    // own.
    int k = 1;
    for (const CollectionFigure &u : s.users) {
        g.set(r, 0, QString::number(k++));
        g.set(r, 1, u.name);
        figureCells(g, r, u);
        g.grow();
        ++r;
    }
    return g.dataRows();
}

BranchDetail readBranchDetail(QSqlDatabase cn, const CollectionFilter &f, const QString &loginBranch)
{
    BranchDetail d;
    QHash<QString, QString> names;
    using Figures = QList<QPair<QStringList, CollectionFigure>>;
    Figures own, others;
    // Groups by branch and upper-case mode, so "Paid" and "PAID" form one group, shown in the
    // spelling that MIN picks. The caller's condition sets the login branch against all other
    // branches, and its order clause has to fit this grouping.
    const auto groups = [&](QSqlDatabase db, const QString &condition, const QString &order) {
        ReportQuery q = counted(f, kFigures.arg(QStringLiteral("BranchCode, MIN(TransactionMode)")));
        q.conditions << Condition{condition, loginBranch, true};
        q.tail = QStringLiteral("GROUP BY BranchCode, UPPER(TransactionMode) ORDER BY ") + order;
        return figures(db, q, 2);
    };
    // The reads of the day side by side where the server shares their snapshot.
    readTogether(cn, {[&](QSqlDatabase db) {
                          // Clearing first means that running this read again would start from an
                          // empty map. Codes are trimmed and upper-cased here and again at the
                          // lookup; both sides must do the same or names go missing.
                          names.clear();
                          QSqlQuery rs = db::exec(db, QStringLiteral("SELECT BranchCode, BranchName FROM RWKAdminConfig.BranchMaster"));
                          while (rs.next()) names.insert(rs.value(0).toString().trimmed().toUpper(), rs.value(1).toString());
                      },
                      [&](QSqlDatabase db) { own = groups(db, QStringLiteral("BranchCode = ?"), QStringLiteral("MIN(TransactionMode)")); },
                      [&](QSqlDatabase db) {
                          others = groups(db, QStringLiteral("BranchCode <> ?"), QStringLiteral("BranchCode, MIN(TransactionMode)"));
                      },
                      [&](QSqlDatabase db) { d.runs = collectionRuns(db, f); }});
    // Must run after readTogether has returned, since it needs the names map as well as the
    // groups. It also adds to d.totals, so each list may pass through it just once.
    const auto named = [&](const Figures &rows) {
        QList<BranchGroup> out;
        for (const auto &[keys, fig] : rows) {
            out << BranchGroup{keys[0], names.value(keys[0].trimmed().toUpper()), fig};
            d.totals.add(fig);
        }
        return out;
    };
    d.own = named(own);
    d.others = named(others);
    if (d.own.isEmpty() && d.others.isEmpty()) d.runs.clear();
    return d;
}

ReportDefinition branchDetailDefinition()
{
    return laidOutGrid(QStringLiteral("Branch-wise Collection"),
                    {textColumn(QStringLiteral("PickUp Center"), 3700), textColumn(QStringLiteral("Mode"), 1500),
                     textColumn(QStringLiteral("No.Of Doc"), 1500), textColumn(QStringLiteral("Amount"), 1500),
                     textColumn(QStringLiteral("Packing Amt"), 1500)});
}

QList<QVariantList> branchDetailRows(const BranchDetail &d)
{
    GridPlan g(5);
    int r = 1;
    for (int i = 0; i < d.own.size(); ++i) {
        // The own branch's name stands on its first line only; the lines below it are further
        // modes of the same branch.
        if (i == 0) g.set(r, 0, d.own[i].name);
        g.set(r, 1, d.own[i].figure.name);
        figureCells(g, r, d.own[i].figure);
        g.grow();
        ++r;
    }
    if (!d.own.isEmpty()) {
        ++r;
        g.grow(2);
    }
    for (const BranchGroup &o : d.others) {
        g.set(r, 0, o.name);
        g.set(r, 1, o.figure.name);
        figureCells(g, r, o.figure);
        g.grow(2);
        r += 2;
    }
    g.grow(2);
    // The last group already left one empty row, and this adds two. With a single other branch in
    // row 1, rows 2 to 4 stay empty and "Total Amount" goes to row 5.
    r += 2;
    g.set(r, 1, QStringLiteral("Total Amount"));
    g.set(r, 3, moneyText(d.totals.paise));
    g.set(r, 4, moneyText(d.totals.packing));
    g.grow();
    ++r;
    g.set(r, 1, QStringLiteral("Total Doc"));
    g.set(r, 2, QString::number(d.totals.docs));
    return g.dataRows();
}

BookStock readBookStock(QSqlDatabase cn, const QString &branch)
{
    BookStock stock;
    // The join matches a series with every unused consignment number inside its range, and the
    // GROUP BY folds those matches into one row per issue day and series. A series without an
    // unused number finds no match and drops out.
    QString sql = QStringLiteral(
        "SELECT c.ISSUE_DATE, s.InvoiceStartNo, s.InvoiceEndNo FROM RWKAdminConfig.tab_Consignment_Master c "
        "JOIN RWKAdminConfig.InvoiceNoMaster s ON c.ConsignmentNo >= s.InvoiceStartNo AND c.ConsignmentNo <= s.InvoiceEndNo "
        "WHERE c.ISSUE_DATE >= ? AND c.Acct_Status = 0 AND s.IssueDate >= ?");
    const QDateTime since(QDate(2015, 7, 22), QTime(0, 0));
    QVariantList values{since, since};
    if (!branch.isEmpty()) {
        sql += QStringLiteral(" AND s.BranchCode = ?");
        // Placeholders bind by position: the cut-off for the consignment's issue date, the cut-off
        // for the series' issue date, then the branch. The branch clause must therefore be added
        // after both, and before the GROUP BY.
        values << branch;
    }
    sql += QStringLiteral(" GROUP BY c.ISSUE_DATE, s.InvoiceStartNo, s.InvoiceEndNo, s.BranchCode "
                          "ORDER BY c.ISSUE_DATE, s.InvoiceStartNo, s.InvoiceEndNo");
    QList<StockRange> series;
    QSqlQuery rs = db::exec(cn, sql, values);
    while (rs.next())
        series << StockRange{db::toDateTime(rs.value(0)).toString(QStringLiteral("dd-MM-yyyy")), rs.value(1).toLongLong(),
                             rs.value(2).toLongLong()};
    stock.anySeries = !series.isEmpty();
    for (const StockRange &s : series) {
        // NOT_BOOKED_SERIES(start, end): the series' unused runs.
        ReportQuery unused;
        unused.select = QStringLiteral("FROM RWKAdminConfig.tab_Consignment_Master");
        // The runs cover the whole series whatever the issue day, so a series listed under two
        // days shows the same runs under each.
        unused.conditions = {{QStringLiteral("ConsignmentNo >= ?"), s.conStart, true},
                             {QStringLiteral("ConsignmentNo <= ?"), s.conEnd, true},
                             {QStringLiteral("Acct_Status = 0"), {}, true}};
        for (const NumberRun &run : readNumberRuns(cn, unused)) {
            // One output row per run, with the series' own fields repeated. Series 1001 to 1050
            // with 1010 to 1020 and 1031 to 1050 unused gives two rows, of 11 and 20 slips.
            StockRange r = s;
            r.stockStart = run.start;
            r.stockEnd = run.end;
            stock.ranges << r;
        }
    }
    return stock;
}

ReportDefinition bookStockDefinition()
{
    // These six columns must keep the order in which bookStockRows lists its values, as position
    // alone ties them together.
    return laidOutGrid(QStringLiteral("Consignment Stock Report"),
                    {textColumn(QStringLiteral("Iss Date"), 1300), textColumn(QStringLiteral("Con Start No"), 1450, Align::Right),
                     textColumn(QStringLiteral("Con End No"), 1450, Align::Right),
                     textColumn(QStringLiteral("Stock Start No"), 1450, Align::Right),
                     textColumn(QStringLiteral("Stock End No"), 1450, Align::Right),
                     textColumn(QStringLiteral("No.Of Slips"), 1450, Align::Right)});
}

QList<QVariantList> bookStockRows(const QList<StockRange> &ranges)
{
    QList<QVariantList> out;
    for (const StockRange &r : ranges)
        out << QVariantList{r.issueDay, QString::number(r.conStart), QString::number(r.conEnd), QString::number(r.stockStart),
                            QString::number(r.stockEnd), QString::number(r.slips())};
    return out;
}

}  // namespace reports
