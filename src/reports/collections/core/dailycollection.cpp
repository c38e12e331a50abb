/*
 * Totals one day's counter bookings by booking type, mode and payment, and by machine when
 * detailed, then lays them out as a grid and as a narrow printed slip. selection() supplies the
 * filter for the figures, the cancelled figures and the number runs, which must agree with one
 * another. There are two ways to read them, one for SQLite and one for the server, and both fill
 * the same lists in the same column order. The slip does not use those lists: it picks cells out
 * of a finished grid by column number and recognises sections by their label text. A change to the
 * grid's columns or labels therefore has to be made in dailyCollectionDocument too.
 */
#include "reports/collections/core/dailycollection.h"

#include "data/database.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"
#include "reports/engine/textfold.h"

#include <QSqlQuery>

namespace reports {

namespace {
// Bookings of this mode count as documents and for their packing charge, but their amount is shown
// and summed as zero.
const QString kAcctParty = QStringLiteral("Acct. Party");
const QString kDashes = QStringLiteral("--------");
// The payment type as stored, an empty one read as none: a booking without one is a group,
// a run and a list entry of its own (the list's empty entry, which chooses nothing), shown
// as "CASH" in the report's rows only; a chosen payment type takes only the bookings that
// hold it.
const QString kPayment = QStringLiteral("NULLIF(PAYMENT_TYPE, '')");

// The order is a contract: groups(), figuresOf() and the run rows read type, mode, payment and
// machine by position 0 to 3. The machine comes last so that the first three keep their places
// when it is left out.
QStringList groupColumns(bool detailed)
{
    QStringList g{QStringLiteral("BOOKING_TYPE"), QStringLiteral("TransactionMode"), kPayment};
    if (detailed) g << QStringLiteral("MachineID");
    return g;
}

// The selection S: the day's counter bookings of the chosen filters.
ReportQuery selection(const DailyCollectionFilter &f, const QString &select)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = q.to = f.day;
    // Just the booking mode is marked true; the other conditions depend on filter values that may
    // be empty, which the slip prints as "All". The branch matches in either column. Nothing here
    // tests CancelStatus, so the figures include cancelled bookings, and dailyCollectionRows
    // relies on this when it subtracts them.
    q.conditions = {{QStringLiteral("BookingMode IN ('Computer', 'Manual')"), {}, true},
                    {QStringLiteral("(BranchCode = ? OR Booked_Branch = ?)"), f.branch},
                    {foldedEquals(QStringLiteral("CreateUser")), f.user},
                    {foldedEquals(QStringLiteral("MachineID")), f.system},
                    {QStringLiteral("SUB_BRANCHCODE = ?"), f.subBranch},
                    {foldedEquals(kPayment), f.payment}};
    return q;
}

QList<CollectionGroup> groups(QSqlDatabase cn, const DailyCollectionFilter &f, bool cancelledOnly)
{
    const QStringList cols = groupColumns(f.detailed);
    ReportQuery q = selection(f, QStringLiteral("SELECT %1, COUNT(ConsignmentNo), "
                                                "COALESCE(SUM(CAST(ROUND(Amount * 100) AS BIGINT)), 0), "
                                                "COALESCE(SUM(CAST(ROUND(PACKING_CHARGE * 100) AS BIGINT)), 0) FROM Invoice")
                                     .arg(foldedShown(cols)));
    // Narrows the same selection, so the cancelled figures are a part of the full ones and can be
    // taken off them.
    if (cancelledOnly) q.conditions << Condition{QStringLiteral("CancelStatus = 1"), {}, true};
    // Nulls first on both engines.
    QStringList order;
    // Stored values within a folded group may differ in spelling, so the order goes by MIN of each
    // column.
    for (const QString &c : cols) order << QStringLiteral("COALESCE(MIN(%1), '')").arg(c);
    q.tail = QStringLiteral("GROUP BY %1 ORDER BY %2").arg(foldedKeys(cols), order.join(QStringLiteral(", ")));
    QSqlQuery rs = exec(cn, q);
    // The number of group columns is also the index of the count: docs, paise and packing stand at
    // 3 to 5, or at 4 to 6 when detailed.
    const int n = f.detailed ? 4 : 3;
    QList<CollectionGroup> out;
    while (rs.next())
        out << CollectionGroup{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               f.detailed ? rs.value(3).toString() : QString(), rs.value(n).toLongLong(),
                               rs.value(n + 1).toLongLong(), rs.value(n + 2).toLongLong()};
    return out;
}

// The figures' sums: the amount and the packing charge in paise.
const QStringList kFigureSums{QStringLiteral("CAST(ROUND(Amount * 100) AS BIGINT)"), QStringLiteral("CAST(ROUND(PACKING_CHARGE * 100) AS BIGINT)")};

// Reads the group by the order of groupColumns() and the sums by the order of kFigureSums. value()
// gives an empty text or 0 for a missing place instead of failing.
QList<CollectionGroup> figuresOf(const QList<GroupTotal> &totals, bool detailed)
{
    QList<CollectionGroup> out;
    for (const GroupTotal &t : totals)
        out << CollectionGroup{t.group.value(0), t.group.value(1), t.group.value(2), detailed ? t.group.value(3) : QString(), t.count,
                               t.sums.value(0), t.sums.value(1)};
    return out;
}

// On SQLite: the runs, and the figures and cancelled figures as groups() gives them, from
// one read of the day's rows.
QList<NumberRun> runsWithFigures(QSqlDatabase cn, const DailyCollectionFilter &f, QList<CollectionGroup> &figures,
                                 QList<CollectionGroup> &cancelled)
{
    QList<QList<GroupTotal>> totals;
    // The last list asks for two sets of totals, one without a condition and one for cancelled
    // bookings. They come back in `totals` in that order, which the two lines after the call
    // depend on.
    const QList<NumberRun> runs = readNumberRunsWithTotals(cn, selection(f, QStringLiteral("FROM Invoice")), groupColumns(f.detailed),
                                                           QStringLiteral("ConsignmentNo"), RunShape{.unique = true},
                                                           {{QString(), kFigureSums}, {QStringLiteral("CancelStatus = 1"), kFigureSums}}, totals);
    figures = figuresOf(totals.value(0), f.detailed);
    cancelled = figuresOf(totals.value(1), f.detailed);
    return runs;
}

QString tMode(const QString &mode, const QString &type)
{
    // Works on a copy, as replace() changes the string in place. Mode "Acct. Party" with type "X"
    // becomes "Acct-X".
    return QString(mode).replace(kAcctParty, QStringLiteral("Acct"), Qt::CaseInsensitive) + QLatin1Char('-') + type;
}

QString paymentText(const QString &payment) { return payment.isEmpty() ? QStringLiteral("CASH") : payment; }

// The row rule: T Mode, Payment, System (detailed only), then the figures.
void ruleCells(GridPlan &g, int row, const CollectionGroup &c, bool detailed, bool figures)
{
    g.set(row, 1, tMode(c.mode, c.type));
    g.set(row, 2, paymentText(c.payment));
    if (detailed) g.set(row, 3, c.machine);
    // Run rows stop here, because the caller puts the run's first and last number into columns 4
    // and 5.
    if (!figures) return;
    g.set(row, 4, QString::number(c.docs));
    // Must follow the same rule as Sums::add, or the amounts in the column would not add up to the
    // total under them.
    g.set(row, 5, moneyText(sameText(c.mode, kAcctParty) ? 0 : c.paise));
    g.set(row, 6, moneyText(c.packing));
}

void dashRow(GridPlan &g, int row)
{
    for (int c = 4; c <= 6; ++c) g.set(row, c, kDashes);
}

struct Sums {
    qint64 docs = 0, paise = 0, packing = 0;
    void add(const CollectionGroup &c)
    {
        docs += c.docs;
        paise += sameText(c.mode, kAcctParty) ? 0 : c.paise;
        packing += c.packing;
    }
};
}  // namespace

DailyCollection readDailyCollection(QSqlDatabase cn, const DailyCollectionFilter &f)
{
    DailyCollection c;
    // The last booking time has a narrower selection than the figures: "Computer" bookings only,
    // and the branch only as Booked_Branch. It is built apart from selection() for that reason.
    ReportQuery last;
    last.select = QStringLiteral("SELECT MAX(BookingTime) FROM Invoice");
    last.dayColumn = QStringLiteral("BookingDate");
    last.from = last.to = f.day;
    last.conditions = {{QStringLiteral("BookingMode = 'Computer'"), {}, true},
                       {QStringLiteral("Booked_Branch = ?"), f.branch},
                       {foldedEquals(QStringLiteral("CreateUser")), f.user},
                       {foldedEquals(QStringLiteral("MachineID")), f.system},
                       {QStringLiteral("SUB_BRANCHCODE = ?"), f.subBranch},
                       {foldedEquals(kPayment), f.payment}};
    const auto lastTime = [&](QSqlDatabase db) {
        const auto r = firstRow(db, last);
        // MAX over no rows still returns a row, holding null, which becomes an empty text here;
        // the grid shows that as "-".
        c.lastTime = r ? r->value(0).toString().trimmed() : QString();
    };
    if (db::isSqlite(cn)) {
        // SQLite reads the day's rows in number order for the runs: the figures and the
        // cancelled figures are totalled from the same rows.
        readTogether(cn, {[&](QSqlDatabase db) { c.runs = runsWithFigures(db, f, c.figures, c.cancelled); }, lastTime});
    } else {
        // The four reads of the day side by side where the server shares their snapshot.
        readTogether(cn, {[&](QSqlDatabase db) { c.figures = groups(db, f, false); },
                          [&](QSqlDatabase db) { c.cancelled = groups(db, f, true); },
                          [&](QSqlDatabase db) { c.runs = readNumberRuns(db, selection(f, QStringLiteral("FROM Invoice")), groupColumns(f.detailed)); },
                          lastTime});
    }
    // No groups means that the selection held no bookings, so the caller gets a wholly empty
    // result.
    if (c.figures.isEmpty()) return {};
    return c;
}

QString subBranchName(QSqlDatabase cn, const QString &code)
{
    const auto r = db::firstRow(cn, QStringLiteral("SELECT SUB_BRANCH_NAME FROM RWKAdminConfig.TBL_SUB_BRANCH_MASTER WHERE SUB_BRANCH_CODE = ?"),
                                {code});
    // An unknown code gives an empty name, not an error.
    return r ? r->value(0).toString().trimmed() : QString();
}

QStringList dailyCollectionList(QSqlDatabase cn, CollectionList which, const DailyCollectionFilter &f,
                                const DailyCollectionLogin &login)
{
    QString sql;
    // The range is half-open, so a BookingDate with a time of day still falls within its day.
    // These two values come first in the list, as the day condition comes first in each query.
    QVariantList values = dayRange(f.day);
    const QString day = QStringLiteral("BookingDate >= ? AND BookingDate < ?");
    if (which == CollectionList::Branch) {
        // %1 is the column and %2 an optional limit to the login's branch. The two halves look at
        // both branch columns, and UNION drops duplicates, so a branch found in both is listed
        // once.
        const QString part = QStringLiteral("SELECT DISTINCT %1 AS Code FROM Invoice WHERE ") + day
            + QStringLiteral(" AND BookingMode IN ('Computer', 'Manual')%2");
        const auto own = [&](const QString &column) {
            return login.headOffice ? QString() : QStringLiteral(" AND %1 = ?").arg(column);
        };
        sql = part.arg(QStringLiteral("Booked_Branch"), own(QStringLiteral("Booked_Branch"))) + QStringLiteral(" UNION ")
            + part.arg(QStringLiteral("BranchCode"), own(QStringLiteral("BranchCode")));
        // The values repeat because the day condition stands in both halves: four for a head
        // office, otherwise six in the order day, branch, day, branch.
        values = login.headOffice ? values + values : values + QVariantList{login.branch} + values + QVariantList{login.branch};
        sql = QStringLiteral("SELECT Code FROM (%1) codes ORDER BY Code").arg(sql);
    } else {
        // Indexed by the number of the enum value, so this order and that of CollectionList must
        // change together. Payment does not use its place here, since its column is the expression
        // kPayment.
        static const char *const columns[] = {"", "SUB_BRANCHCODE", "", "CreateUser", "MachineID"};
        const QString column = which == CollectionList::Payment ? kPayment : QString::fromLatin1(columns[int(which)]);
        QStringList where{day, QStringLiteral("BookingMode = 'Computer'")};
        // Adds the condition and its value together, which keeps placeholders and values in the
        // same order. An empty value adds neither and so restricts nothing.
        const auto restrict = [&](const QString &col, const QString &value) {
            if (value.isEmpty()) return;
            where << foldedEquals(col);
            values << value;
        };
        // Outside the head office the sub-branch list follows the login's branch and not the
        // chosen one; an office type other than "BRANCH" is held to its own centre as well.
        if (which == CollectionList::SubBranch && !login.headOffice) {
            restrict(QStringLiteral("Booked_Branch"), login.branch);
            if (login.officeType != QLatin1String("BRANCH")) restrict(QStringLiteral("SUB_BRANCHCODE"), login.centre);
        } else {
            restrict(QStringLiteral("Booked_Branch"), f.branch);
        }
        // Earlier choices narrow later lists: the payment list follows branch and sub-branch, the
        // user list also the payment, and the system list the user too. No list is narrowed by its
        // own filter, so a choice already made does not hide the alternatives.
        if (which == CollectionList::System) restrict(QStringLiteral("CreateUser"), f.user);
        if (which != CollectionList::SubBranch) restrict(QStringLiteral("SUB_BRANCHCODE"), f.subBranch);
        if (which == CollectionList::User || which == CollectionList::System) restrict(kPayment, f.payment);
        // A null value is the list's empty entry, first on both engines.
        sql = QStringLiteral("SELECT MIN(%1) FROM Invoice WHERE %2 GROUP BY UPPER(%1) ORDER BY COALESCE(MIN(%1), '')")
                  .arg(column, where.join(QStringLiteral(" AND ")));
    }
    QSqlQuery rs = db::exec(cn, sql, values);
    QStringList out;
    while (rs.next()) out << rs.value(0).toString();
    return out;
}

ReportDefinition dailyCollectionDefinition()
{
    QList<Column> columns;
    // The order here gives the column numbers 0 to 6 that ruleCells, dashRow and the slip use.
    const QList<std::tuple<const char *, int, Align>> cols{
        {"Sl No", 700, Align::Right},        {"T Mode", 2500, Align::Left},   {"Payment", 2000, Align::Left},
        {"System", 2000, Align::Left},       {"No.Of Cons.", 2000, Align::Right}, {"Amount", 2000, Align::Right},
        {"Packing Amt", 2000, Align::Right}};
    for (const auto &[caption, twips, align] : cols) columns << textColumn(QString::fromLatin1(caption), twips, align);
    return laidOutGrid(QStringLiteral("Collection Report"), columns);
}

QList<QVariantList> dailyCollectionRows(const DailyCollection &c, bool detailed)
{
    GridPlan g(7);
    int r = 1;
    Sums total, cancelled;
    for (const CollectionGroup &x : c.figures) {
        g.set(r, 0, QString::number(r));
        ruleCells(g, r, x, detailed, true);
        total.add(x);
        ++r;
    }
    dashRow(g, r++);
    g.set(r, 1, QStringLiteral("TOTAL"));
    g.set(r, 4, QString::number(total.docs));
    g.set(r, 5, moneyText(total.paise));
    g.set(r, 6, moneyText(total.packing));
    ++r;
    if (!c.cancelled.isEmpty()) {
        // This row is a caption only, and the cancelled groups under it carry no serial number.
        g.set(r++, 1, QStringLiteral("Cancel ConNo."));
        for (const CollectionGroup &x : c.cancelled) {
            ruleCells(g, r++, x, detailed, true);
            cancelled.add(x);
        }
        dashRow(g, r++);
        g.set(r, 1, QStringLiteral("Grand Total"));
        // The total still contains the cancelled bookings, so they are taken off here: 40
        // documents with 3 cancelled leave 37.
        g.set(r, 4, QString::number(total.docs - cancelled.docs));
        g.set(r, 5, moneyText(total.paise - cancelled.paise));
        g.set(r, 6, moneyText(total.packing - cancelled.packing));
    }
    // Steps past "Grand Total" when there is one. Without cancelled bookings r is already below
    // TOTAL, so the same step leaves an empty row: with two groups, TOTAL is in row 4, row 5 stays
    // empty and the dashes go to row 6.
    ++r;
    dashRow(g, r++);
    g.set(r++, 1, QStringLiteral("Booked Cons."));
    for (const NumberRun &run : c.runs) {
        // A run is dressed as a group so that ruleCells can label it; its figures stay at zero and
        // are not shown.
        CollectionGroup k{run.group.value(0), run.group.value(1), run.group.value(2), run.group.value(3)};
        ruleCells(g, r, k, detailed, false);
        g.set(r, 4, QString::number(run.start));
        g.set(r, 5, QString::number(run.end));
        ++r;
    }
    g.set(r, 1, QStringLiteral("Last Bk Time:"));
    g.set(r, 3, c.lastTime.isEmpty() ? QStringLiteral("-") : c.lastTime);
    return g.dataRows();   // the grid ends on the "Last Bk Time:" row
}

print::LineDocument dailyCollectionDocument(const DailyCollectionPrint &p)
{
    using print::sp;
    const print::PrintFont heading(QStringLiteral("Lucida Console"), 10, true);
    const print::PrintFont body(QStringLiteral("Lucida Console"), 9);
    const QString dashes = print::dashes(40);
    const DailyCollectionFilter &f = p.filter;
    print::LineDocument doc;
    doc.feedOnToNextSheet();  // the printout has no page length of its own
    doc.line(QString());
    doc.line(heading, print::centredAtColumn(QStringLiteral("ZVN/RWK"), 36));  // from column 14
    doc.feed(80);
    doc.font(body);
    QString branch;
    if (!f.branch.isEmpty() && !f.subBranch.isEmpty())
        branch = QStringLiteral("Branch : ") + f.branch + QStringLiteral(" PC - ") + p.subBranchName;
    else if (!f.branch.isEmpty())
        branch = QStringLiteral("Branch : ") + f.branch + QStringLiteral(" PC - All");
    else if (!f.subBranch.isEmpty())
        branch = QStringLiteral("Branch :  PC - ") + f.subBranch;
    else
        branch = QStringLiteral("Branch : All   PC - All");
    doc.line(branch, 40);
    doc.line(QStringLiteral("Date:") + print::leftField(QLocale(QLocale::English).toString(f.day, QStringLiteral("dd/MM/yy dddd")), 22), 40);
    const auto all = [](const QString &v) { return v.isEmpty() ? QStringLiteral("All") : v; };
    doc.line(QStringLiteral("System : ") + all(f.system) + QStringLiteral(" User :") + all(f.user) + QStringLiteral(" Payment :")
             + all(f.payment));
    doc.line(dashes);
    doc.line(QStringLiteral("Booking Mode") + sp(7) + QStringLiteral("Tot Cons") + sp(1) + QStringLiteral("Bk Amount"));
    doc.line(dashes);
    // Set after the "Booked Cons." row has been printed and cleared before "Last Bk Time:" is, so
    // both captions print as ordinary lines and just the rows between them as runs. The two tests
    // must stay on either side of the printing.
    bool inRuns = false;
    for (const QVariantList &row : p.grid) {
        const QString mode = row.value(1).toString(), count = row.value(4).toString(), amount = row.value(5).toString();
        if (mode == QLatin1String("Last Bk Time:")) inRuns = false;
        // The payment is cut to four characters, so "CREDIT" shows as "CRED". Rows without a
        // payment, such as TOTAL, end in a bare "-".
        const QString label = mode + QLatin1Char('-') + row.value(2).toString().trimmed().left(4);
        if (inRuns) {
            // A run's last number goes through the amount's "0.00" like every row and is cut
            // to the field, so an eight-digit number keeps the point of its decimals; the
            // digits of a number are never cut: a longer one prints whole and the label
            // gives way to it, as to a long first number.
            bool number = false;
            const double value = amount.toDouble(&number);
            QString end = number ? QString::number(value, 'f', 2) : amount;
            // 12345678 becomes "12345678.00" and is cut to the nine characters "12345678."; for
            // 1234567890 the point is at index 10, so all ten digits stay.
            if (number && end.size() > 9) end = end.left(qMax(9, int(end.indexOf(QLatin1Char('.')))));
            const QString first = numberField(count, 9), last = numberField(end, 9);
            // The line is 36 wide with two single spaces. Two numbers of 9 leave 16 for the label,
            // the same as on other lines, and a last number of ten digits leaves 15. qMax keeps
            // the width from going negative.
            const int room = qMax(0, 36 - 2 - int(first.size() + last.size()));
            doc.line(print::leftField(label, room) + sp(1) + first + sp(1) + last, 40);
        } else {
            bool number = false;
            const double value = amount.toDouble(&number);
            // A cell that does not read as a number, such as the dashes or an empty one, prints as
            // it stands.
            const QString shown = number ? QString::number(value, 'f', 2) : amount;
            doc.line(print::leftField(label, 16) + sp(1) + numberField(count, 9) + sp(1) + numberField(shown, 9), 40);
        }
        if (mode == QLatin1String("Booked Cons.")) inRuns = true;
    }
    doc.line(dashes);
    doc.line(QStringLiteral("Print Date/Time: ") + p.printedAt);
    doc.line(QString());
    doc.line(QString());
    return doc;
}

}  // namespace reports
