/*
 * Reads one day's bookings into blocks, one per user or machine, and lays the blocks out as grid
 * rows for the screen. Each report describes its key, grouping and conditions in a BlockShape;
 * readBlocks turns that into three queries (keys, summed lines, number runs) and joins their
 * results. Totals are not read from the database but added up from the lines whenever they are
 * asked for. Amounts stay whole paise throughout and become text only when a cell is set.
 */
#include "reports/collections/core/collectionblocks.h"

#include "data/database.h"
#include "data/transaction.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/reportrunner.h"

#include <QSqlQuery>

namespace reports {

namespace {
constexpr qsizetype kMostRuns = 8;
// Each amount is rounded to whole paise before it is summed (12.35 gives 1235), so the sums are
// exact integers. COALESCE turns the sum of a group whose amounts are all NULL into 0.
const QString kSum = QStringLiteral("COUNT(ConsignmentNo), COALESCE(SUM(CAST(ROUND(Amount * 100) AS BIGINT)), 0)");

// Base of the queries here: a single day, as from and to are equal, and one booking mode. A
// condition without a ? carries an empty value and true; callers append their own conditions to
// this list.
ReportQuery computerDay(const QDate &day, const QString &select)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = q.to = day;
    q.conditions = {{QStringLiteral("BookingMode = 'Computer'"), {}, true}};
    return q;
}

// First column of each row as text. A NULL key becomes an empty string, as it does in lineRows, so
// the two still match.
QStringList keys(QSqlDatabase cn, const ReportQuery &q)
{
    QSqlQuery rs = exec(cn, q);
    QStringList out;
    while (rs.next()) out << rs.value(0).toString();
    return out;
}

// The lines of (key, user, mode, docs, paise), each with its key.
QList<std::pair<QString, BlockLine>> lineRows(QSqlDatabase cn, const ReportQuery &lines, bool withUser)
{
    QList<std::pair<QString, BlockLine>> out;
    QSqlQuery rs = exec(cn, lines);
    // Index of the mode column, with count and sum right after it: key, user, mode, docs, paise,
    // or the same without user. The GROUP BY text of the shape must name its columns in that
    // order.
    const int c = withUser ? 2 : 1;
    while (rs.next())
        out.append({rs.value(0).toString(), BlockLine{withUser ? rs.value(1).toString() : QString(), rs.value(c).toString(),
                                                      rs.value(c + 1).toLongLong(), rs.value(c + 2).toLongLong()}});
    return out;
}

// Blocks in key order, each line appended to its block.
QList<CollectionBlock> blocks(const QStringList &keyList, const QList<std::pair<QString, BlockLine>> &lines)
{
    QList<CollectionBlock> out;
    // Maps a key to its index in out, so the order of the blocks comes from the key list and that
    // of the lines within a block from their query.
    QHash<QString, int> at;
    for (const QString &k : keyList) {
        at.insert(k, int(out.size()));
        out << CollectionBlock{k, {}};
    }
    for (const auto &[key, line] : lines) {
        const auto it = at.constFind(key);
        // A line whose key is not in the list is left out; this can happen when the reads do not
        // see the same state of the table. A key without lines keeps its empty block.
        if (it != at.cend()) out[*it].lines << line;
    }
    return out;
}

Column col(const char *caption, int twips, Align align = Align::Left)
{
    return textColumn(QString::fromLatin1(caption), twips, align);
}

// The shape both block reports share: the day's keys (users or machines) in order,
// the live lines grouped under them, the number runs of the narrowed day (the first eight).
struct BlockShape {
    QString key;                    // the block's column
    QList<Condition> narrowing;     // the screen's filters, on every query
    QString lineGroup, lineOrder;   // the lines' GROUP BY (key first) and ORDER BY
    bool withUser = false;          // lines carry the user after the key
    // Extra conditions for the lines alone and for the runs alone. The key query gets neither, so
    // a user whose bookings are all cancelled still has a block, with zero totals.
    QList<Condition> lineConditions, runConditions;
};

BlockReport readBlocks(QSqlDatabase cn, const QDate &day, const BlockShape &s)
{
    // Puts the screen's filters on all three queries, so blocks, lines and runs speak of the same
    // selection.
    const auto narrowed = [&](const QString &select, const QList<Condition> &extra = {}) {
        ReportQuery q = computerDay(day, select);
        q.conditions << s.narrowing << extra;
        return q;
    };
    ReportQuery keyQuery = narrowed(QStringLiteral("SELECT DISTINCT %1 FROM Invoice").arg(s.key));
    keyQuery.tail = QStringLiteral("ORDER BY ") + s.key;
    ReportQuery lines = narrowed(QStringLiteral("SELECT %1, ").arg(s.lineGroup) + kSum + QStringLiteral(" FROM Invoice"),
                                 s.lineConditions);
    lines.tail = QStringLiteral("GROUP BY %1 ORDER BY %2").arg(s.lineGroup, s.lineOrder);
    // Only the FROM part is given: the select list is left to readNumberRuns.
    const ReportQuery runs = narrowed(QStringLiteral("FROM Invoice"), s.runConditions);
    BlockReport r;
    // Each read fills a variable of its own and uses the connection handed to it, not cn, so they
    // can run at the same time. The joining waits until all three are done.
    QStringList list;
    QList<std::pair<QString, BlockLine>> rows;
    // The three reads of the day side by side where the server shares their snapshot.
    readTogether(cn, {[&](QSqlDatabase db) { list = keys(db, keyQuery); }, [&](QSqlDatabase db) { rows = lineRows(db, lines, s.withUser); },
                      [&](QSqlDatabase db) { r.runs = readNumberRuns(db, runs); }});
    // No key means an entirely empty report: runs that were read are dropped as well.
    if (list.isEmpty()) return {};
    r.blocks = blocks(list, rows);
    // The screen holds eight runs: the scan stops at the ninth, whose numbers and all
    // later ones are not shown (the eighth still ends at the number before its gap).
    if (r.runs.size() > kMostRuns) r.runs.resize(kMostRuns);
    return r;
}

}  // namespace

qint64 CollectionBlock::docs() const { return sumOf(lines, [](const BlockLine &l) { return l.docs; }); }
qint64 CollectionBlock::paise() const { return sumOf(lines, [](const BlockLine &l) { return l.paise; }); }
qint64 BlockReport::docs() const { return sumOf(blocks, [](const CollectionBlock &b) { return b.docs(); }); }
qint64 BlockReport::paise() const { return sumOf(blocks, [](const CollectionBlock &b) { return b.paise(); }); }
// Compares the mode text exactly, case included. Amounts under any other mode count only in
// paise(), so the mode totals can add up to less than the grand total.
qint64 BlockReport::modePaise(const QString &mode) const
{
    qint64 n = 0;
    for (const CollectionBlock &b : blocks)
        for (const BlockLine &l : b.lines)
            if (l.mode == mode) n += l.paise;
    return n;
}

BlockReport readUserCollection(QSqlDatabase cn, const UserCollectionFilter &f)
{
    BlockShape s;
    s.key = QStringLiteral("CreateUser");
    // Outside the individual scope the value is an invalid QVariant, meaning no narrowing by user.
    s.narrowing = {{QStringLiteral("CreateUser = ?"), f.individual ? QVariant(f.loginUser) : QVariant()},
                   {QStringLiteral("Booked_Branch = ?"), f.branch}};
    s.lineGroup = QStringLiteral("CreateUser, TransactionMode");
    s.lineOrder = s.lineGroup;
    s.lineConditions = {{QStringLiteral("CancelStatus = 0"), {}, true}, {QStringLiteral("MainStatus = 1"), {}, true}};
    // Cancelled bookings stay in the runs, so a cancelled number does not open a gap, although its
    // amount is missing from the lines.
    s.runConditions = {{QStringLiteral("MainStatus = 1"), {}, true}};
    return readBlocks(cn, f.day, s);
}

// The columns stand in the order of the indexes 0 to 4 that userCollectionRows sets; change both
// together.
ReportDefinition userCollectionDefinition()
{
    return laidOutGrid(QStringLiteral("User-Wise Collection Report"),
                {col("Sl No", 700, Align::Right), col("User Name", 3400), col("Trans.Mode", 2200),
                 col("No.Of Doc.", 1300, Align::Right), col("Amount", 1800, Align::Right)});
}

// c is the row being filled, starting at 1. With two lines, a first block takes rows 1 and 2,
// leaves 3 empty, has its total in 4, leaves 5 empty, and the next block starts at 6. The grid
// grows by as many rows as c moves on, the number of lines plus 3.
QList<QVariantList> userCollectionRows(const BlockReport &r, bool overall)
{
    GridPlan g(5);
    int c = 1, serial = 1;
    for (const CollectionBlock &b : r.blocks) {
        g.set(c, 0, QString::number(serial));
        g.set(c, 1, b.key);
        for (const BlockLine &l : b.lines) {
            g.set(c, 2, l.mode);
            g.set(c, 3, QString::number(l.docs));
            g.set(c, 4, moneyText(l.paise));
            g.grow();
            ++c;
        }
        g.grow();
        // In a block without lines the name stands in row c and the total directly below it.
        g.set(c + 1, 2, QStringLiteral("Total"));
        g.set(c + 1, 3, QString::number(b.docs()));
        g.set(c + 1, 4, moneyText(b.paise()));
        g.grow(2);
        c += 3;
        ++serial;
    }
    if (overall) {
        g.grow();
        g.set(c + 1, 2, QStringLiteral("Grand Total"));
        g.set(c + 1, 3, QString::number(r.docs()));
        g.set(c + 1, 4, moneyText(r.paise()));
    }
    return g.dataRows();
}

QStringList systemCollectionMachines(QSqlDatabase cn, const QDate &day)
{
    ReportQuery q = computerDay(day, QStringLiteral("SELECT DISTINCT MachineID FROM Invoice"));
    // Drops the booking mode condition, so the list can offer a machine for which
    // readSystemCollection then finds no block.
    q.conditions.clear();
    q.tail = QStringLiteral("ORDER BY MachineID");
    return keys(cn, q);
}

BlockReport readSystemCollection(QSqlDatabase cn, const SystemCollectionFilter &f)
{
    BlockShape s;
    s.key = QStringLiteral("MachineID");
    s.narrowing = {{QStringLiteral("MachineID = ?"), f.machine}};
    s.lineGroup = QStringLiteral("MachineID, CreateUser, TransactionMode");
    // Mode comes before user, so a machine's lines of one mode stand together. The key must stay
    // first in lineGroup, but the order here is free.
    s.lineOrder = QStringLiteral("MachineID, TransactionMode, CreateUser");
    s.withUser = true;
    // MainStatus is not tested here, unlike in the user-wise report, so the two can give different
    // totals for the same day.
    s.lineConditions = {{QStringLiteral("CancelStatus = 0"), {}, true}};
    return readBlocks(cn, f.day, s);
}

ReportDefinition systemCollectionDefinition()
{
    return laidOutGrid(QStringLiteral("System wise collection"),
                {col("Sl No", 700, Align::Right), col("System Name", 2500), col("User Name", 2500), col("Trans.Mode", 2000),
                 col("No.Of Doc.", 1300, Align::Right), col("Amount", 1800, Align::Right)});
}

ReportData systemCollectionRows(const BlockReport &r)
{
    GridPlan g(6);
    // total remembers the row of the last block's total, from which the closing rows are placed;
    // it stays 1 when there are no blocks.
    int c = 1, serial = 1, total = 1;
    for (const CollectionBlock &b : r.blocks) {
        g.set(c, 0, QString::number(serial));
        g.set(c, 1, b.key);
        for (const BlockLine &l : b.lines) {
            g.set(c, 2, l.user);
            g.set(c, 3, l.mode);
            g.set(c, 4, QString::number(l.docs));
            g.set(c, 5, moneyText(l.paise));
            g.grow();
            ++c;
        }
        g.grow();
        total = ++c;   // one empty row after the lines (none without lines)
        g.set(c, 3, QStringLiteral("Total"));
        g.set(c, 4, QString::number(b.docs()));
        g.set(c, 5, moneyText(b.paise()));
        for (int column = 3; column <= 5; ++column) g.shade(c, column, QColor(255, 255, 192));  // the machine's total
        g.grow(2);
        c += 2;
        ++serial;
    }
    const QList<std::pair<const char *, const char *>> modes{
        {"Paid Total", "Paid"}, {"Acct Total", "Acct. Party"}, {"IOC Total", "I.O.C."}, {"Not Paid Total", "Not Paid"}};
    for (int i = 0; i < modes.size(); ++i) {
        // With the last total in row 4, the four mode totals take rows 7 to 10 and the grand total
        // row 11. A fifth mode would need the grand total moved down.
        g.set(total + 3 + i, 3, QString::fromLatin1(modes[i].first));
        g.set(total + 3 + i, 5, moneyText(r.modePaise(QString::fromLatin1(modes[i].second))));
    }
    g.set(total + 7, 3, QStringLiteral("Grand Total"));
    g.set(total + 7, 4, QString::number(r.docs()));
    g.set(total + 7, 5, moneyText(r.paise()));
    return g.data();
}

}  // namespace reports
