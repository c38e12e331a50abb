/*
 * Builds the SQL and the column layouts of two listings of a manifest day, entry times and weight
 * types, and runs the first of them. narrowing() turns a filter into conditions that the cascade
 * lists, the consignment query and the packet query share, so a chosen destination, user or
 * machine means the same in each. A condition with an empty value falls away unless it is marked
 * always. Queries and definitions meet by column name: a field in a definition has to be a column
 * or alias that its query selects.
 */
#include "reports/manifests/core/entrytime.h"

namespace reports {

namespace {
// The filter's conditions on the rows of `alias` ("" or "f.").
QList<Condition> narrowing(const EntryTimeFilter &f, const QString &alias, bool withType)
{
    // The day is marked always and stays in force; the other three drop out when empty, so a
    // filter with just a user leaves two conditions here.
    QList<Condition> c{{alias + QStringLiteral("ManifestDate = ?"), f.day, true},
                       {alias + QStringLiteral("Destination = ?"), f.destination},
                       {alias + QStringLiteral("CreateUser = ?"), f.user},
                       {alias + QStringLiteral("MachineID = ?"), f.machine}};
    // The cascade lists pass false and so see every mode and status. The Doc text tests two
    // columns, hence the alias before each. Neither text has a placeholder, so always is needed:
    // the empty value would otherwise drop the condition.
    if (withType)
        c << Condition{f.hotc ? alias + QStringLiteral("ManifestMode = 'HOTC'")
                              : alias + QStringLiteral("PrintStatus = 1 AND ") + alias + QStringLiteral("ManifestMode = 'Computer'"),
                       {}, true};
    return c;
}

Column text(const QString &caption, int twips, const QString &field) { return {caption, twips, Align::Left, Format::Text, field, {}, false}; }
Column number(const QString &caption, int twips, const QString &field) { return {caption, twips, Align::Left, Format::Integer, field, {}, false}; }
Column time(const QString &caption, int twips, const QString &field, Format format = Format::Time)
{
    return {caption, twips, Align::Left, format, field, {}, false};
}
}  // namespace

ReportQuery entryTimeListQuery(EntryTimeList which, const EntryTimeFilter &f)
{
    // Starts from the day alone and takes over just the choices that come earlier in the cascade.
    // With destination A and user U chosen, the user list still holds every user of A, so another
    // one can be picked.
    EntryTimeFilter narrowed{f.day, {}, {}, {}, false, false};
    QString column = QStringLiteral("Destination");
    if (which != EntryTimeList::Destination) narrowed.destination = f.destination;
    if (which == EntryTimeList::User) column = QStringLiteral("CreateUser");
    if (which == EntryTimeList::Machine) {
        narrowed.user = f.user;
        column = QStringLiteral("MachineID");
    }
    ReportQuery q;
    if (which == EntryTimeList::Packet) {
        narrowed.user = f.user;
        narrowed.machine = f.machine;
        q.select = QStringLiteral("SELECT PacketNo FROM Manifest");
        q.conditions = narrowing(narrowed, {}, false);
        // Packet 5 with both Computer and HOTC rows to one destination gives two rows of 5.
        // Without a chosen destination the number also comes once for each destination that has
        // it.
        q.tail = QStringLiteral("GROUP BY PacketNo, Destination, ManifestMode ORDER BY PacketNo, ManifestMode");
        return q;
    }
    q.select = QStringLiteral("SELECT DISTINCT %1 FROM Manifest").arg(column);
    q.conditions = narrowing(narrowed, {}, false);
    // Marked always because it carries no value; it keeps a null entry out of the list.
    q.conditions << Condition{column + QStringLiteral(" IS NOT NULL"), {}, true};
    q.tail = QStringLiteral("ORDER BY %1").arg(column);
    return q;
}

ReportQuery consignmentTimesQuery(const EntryTimeFilter &f, const db::Dialect &dialect)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT ConsignmentNo, Destination, PacketNo, SlNo, EntryTime, ManifestBy, ManifestMode, CreateUser, "
                              "MachineID FROM Manifest");
    q.conditions = narrowing(f, {}, true);
    q.tail = QStringLiteral("ORDER BY ManifestMode, %1, PacketNo, SlNo").arg(dialect.caselessOrder(QStringLiteral("Destination")));
    return q;
}

ReportQuery packetTimesQuery(const EntryTimeFilter &f)
{
    // The packets the filter lists (read once, not a row at a time); their times from
    // every row of the packet that day.
    const QString listed = QStringLiteral("(t.Destination, t.PacketNo, t.ManifestNo) IN (SELECT f.Destination, f.PacketNo, "
                                          "f.ManifestNo FROM Manifest f WHERE ");
    ReportQuery q;
    // The filter picks packets, not rows. If user A entered one row of a packet at 10:00 and user
    // B another at 09:00, filtering by A still gives 09:00 as STARTTIME. Where the rows differ in
    // ManifestBy, MIN shows the one that sorts first.
    q.select = QStringLiteral("SELECT t.Destination AS Destination, t.PacketNo AS PacketNo, t.ManifestNo AS ManifestNo, "
                              "MIN(t.EntryTime) AS STARTTIME, MAX(t.EntryTime) AS ENDTIME, MIN(t.ManifestBy) AS ManifestBy, "
                              "MIN(t.ManifestMode) AS ManifestMode FROM Manifest t");
    // The day is tested here as well as in the subquery: without it, rows of another day with the
    // same destination, packet and manifest number would stretch the times. It is therefore bound
    // twice.
    q.conditions << Condition{QStringLiteral("t.ManifestDate = ?"), f.day, true};
    // The whole subquery is one condition with several placeholders, so its values go into the
    // list, in placeholder order, and not into the single value.
    Condition inner{{}, {}, true, {}};
    QStringList texts;
    for (const Condition &c : narrowing(f, QStringLiteral("f."), true)) {
        // The parts are about to be joined into one text, so the rule that drops empty values has
        // to be applied here, part by part.
        if (!c.always && (!c.value.isValid() || c.value.toString().isEmpty())) continue;
        texts << c.sql;
        // Keeps the number of values equal to the number of placeholders. For a day and user U on
        // Doc, the text has two placeholders and the list holds the day and U; the type part adds
        // none.
        if (c.sql.contains(QLatin1Char('?'))) inner.each << c.value;
    }
    inner.sql = listed + texts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    q.conditions << inner;
    q.tail = QStringLiteral("GROUP BY t.Destination, t.PacketNo, t.ManifestNo ORDER BY t.Destination, t.PacketNo, t.ManifestNo");
    return q;
}

ReportDefinition entryTimeDefinition(bool packetWise)
{
    ReportDefinition d;
    d.name = QStringLiteral("Manifest entry times");
    const Column serial{QStringLiteral("S No"), packetWise ? 700 : 800, Align::Left, Format::Serial, {}, {}, false};
    if (packetWise)
        d.columns = {serial, text("Destn", 1500, "Destination"), number("Pkt No.", 1000, "PacketNo"), number("MF No", 1200, "ManifestNo"),
                     time("Entry Time", 1700, "STARTTIME", Format::LongTime), time("Close Time", 1700, "ENDTIME", Format::LongTime), text("Manifest By", 2000, "ManifestBy"),
                     text("Manifest Mode", 1500, "ManifestMode")};
    else
        d.columns = {serial, number("Con No.", 1650, "ConsignmentNo"), text("Destn", 1400, "Destination"), number("Pkt No.", 1000, "PacketNo"),
                     number("Sl No", 900, "SlNo"), time("Entry Time", 1800, "EntryTime"), text("Manifest By", 2200, "ManifestBy"),
                     text("Manifest Mode", 1500, "ManifestMode"), text("User Name", 1500, "CreateUser"), text("Machine Id", 1500, "MachineID")};
    d.shape.gapRows = 1;
    d.shape.totalRow = false;
    d.byColumn = true;  // shown as read: a day's manifest rows without a list a row
    return d;
}

ReportData readEntryTimes(QSqlDatabase db, const EntryTimeFilter &f)
{
    // One flag picks both the definition and the query. They have to change together, since
    // STARTTIME and ENDTIME exist in the packet query alone.
    return run(db, entryTimeDefinition(f.packetWise), f.packetWise ? packetTimesQuery(f) : consignmentTimesQuery(f, db::dialect(db)));
}

ReportQuery weightTypeQuery(const WeightTypeFilter &f, const db::Dialect &dialect)
{
    // Number and origin must both agree for a pair, and the day limits both tables, so a weight
    // row of another day is not joined. For 5 March the range ends before 6 March 00:00, which
    // keeps a weight stamped 23:59. The type is always in force, while an empty destination sets
    // no condition.
    ReportQuery q;
    q.select = QStringLiteral("SELECT m.ConsignmentNo AS ConsignmentNo, m.Destination AS Destination, m.PacketNo AS PacketNo, "
                              "m.SlNo AS SlNo, m.EntryTime AS EntryTime, m.ManifestBy AS ManifestBy, m.ManifestMode AS ManifestMode, "
                              "w.WeightType AS WeightType FROM Manifest m JOIN TBL_MANIFEST_WEIGHT_DET w ON "
                              "w.ConsignmentNo = m.ConsignmentNo AND w.OriginCode = m.OriginCode");
    // The weight row's day as a range: its column holds a date and time.
    q.conditions << Condition{QStringLiteral("m.ManifestDate = ?"), f.day, true}
                 << Condition{QStringLiteral("w.ManifestDate >= ? AND w.ManifestDate < ?"), {}, true, {f.day, f.day.addDays(1)}}
                 << Condition{QStringLiteral("m.Destination = ?"), f.destination}
                 << Condition{QStringLiteral("w.WeightType = ?"), f.manual ? QStringLiteral("Manual") : QStringLiteral("Automatic"), true};
    q.tail = QStringLiteral("ORDER BY m.ManifestMode, %1, m.PacketNo, m.SlNo").arg(dialect.caselessOrder(QStringLiteral("m.Destination")));
    return q;
}

ReportDefinition weightTypeDefinition()
{
    ReportDefinition d = entryTimeDefinition(false);
    d.name = QStringLiteral("Manifest weight types");
    // The first eight columns end with "Manifest Mode"; user and machine are cut off because
    // weightTypeQuery() does not select them. A column added before that point in the consignment
    // layout would shift the cut.
    d.columns = d.columns.mid(0, 8);
    d.columns << text(QStringLiteral("Weight Type"), 1600, QStringLiteral("WeightType"));
    return d;
}

}  // namespace reports
