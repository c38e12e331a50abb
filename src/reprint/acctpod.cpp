/*
 * Finds the computer-booked account-party consignments of a branch's day and prints their PODs.
 * The three queries narrow from machines to parties to one party's consignments, sharing one
 * filter so that they agree on which bookings count. Two helpers format the list rows, and
 * printPodRun passes the chosen numbers one by one to booking::printPod.
 */
#include "reprint/acctpod.h"

#include "data/database.h"

#include <QSqlQuery>

namespace reprint {

namespace {

// The common filter and its values; `machine` adds the machine condition when one is chosen.
QString where(const AcctFilter &f, bool machine, QVariantList &values)
{
    // Each ? must have its value appended in the same order. Callers adding conditions of their
    // own append their values after this call.
    QString sql = QStringLiteral(" WHERE BookingDate = ? AND CancelStatus = 0 AND Booked_Branch = ? "
                                 "AND BookingMode = 'Computer' AND TransactionMode = 'Acct. Party'");
    // The day is compared for equality at midnight, so it matches bookings whose BookingDate
    // carries no time of day.
    values << QDateTime(f.day, QTime(0, 0)) << f.branch.trimmed();
    if (f.unprintedOnly) sql += QStringLiteral(" AND PrintStatus = 0");
    if (machine && !f.machine.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND MachineID = ?");
        values << f.machine.trimmed();
    }
    return sql;
}

bool isLocal(const QString &region)
{
    return region == QLatin1String("Local") || region == QLatin1String("Local(Outer)");
}

}  // namespace

QStringList acctMachines(QSqlDatabase main, const AcctFilter &f)
{
    QVariantList values;
    // The machine condition is left out, so choosing a machine does not shrink the list of
    // machines to choose from.
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT DISTINCT MachineID FROM Invoice") + where(f, false, values)
                                     + QStringLiteral(" ORDER BY MachineID"),
                           values);
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

QList<AcctParty> acctParties(QSqlDatabase main, const AcctFilter &f)
{
    QVariantList values;
    // DISTINCT covers the pair, so a party booked under two addresses gives two rows;
    // acctConsignments filters by code alone and returns the same consignments for both.
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT DISTINCT PartyCode, FromAddress1 FROM Invoice") + where(f, true, values)
                                     + QStringLiteral(" ORDER BY PartyCode, FromAddress1"),
                           values);
    QList<AcctParty> out;
    while (q.next()) out.append({q.value(0).toString().trimmed(), q.value(1).toString()});
    return out;
}

QList<AcctConsignment> acctConsignments(QSqlDatabase main, const AcctFilter &f, const QString &partyCode)
{
    QVariantList values;
    QString sql = QStringLiteral("SELECT ConsignmentNo, Region FROM Invoice") + where(f, true, values)
        + QStringLiteral(" AND PartyCode = ? ORDER BY BookingTime, ConsignmentNo");
    // Added last, as its ? stands after those of where().
    values << partyCode.trimmed();
    QSqlQuery q = db::exec(main, sql, values);
    QList<AcctConsignment> out;
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

QString partyRowText(const AcctParty &p)
{
    // The code is padded or cut to exactly 10 characters, so the bar stays in one column: AB12
    // gets six blanks before it.
    return p.partyCode.leftJustified(10, QLatin1Char(' '), true) + QLatin1Char('|') + p.fromAddress1.left(40);
}

QString consignmentRowText(const AcctConsignment &c)
{
    // Padded but not cut, so a longer number stays whole. 12345 in region Local becomes 12345,
    // five blanks, a bar and Local; for other regions the padding is trimmed off again.
    const QString number = QString::number(c.number).leftJustified(10, QLatin1Char(' '));
    return isLocal(c.region) ? number + QLatin1Char('|') + c.region.left(20) : number.trimmed();
}

print::RunResult printPodRun(const booking::PodContext &ctx, const QList<qint64> &numbers, booking::PodVariant variant,
                      const std::function<void(const booking::PodOutcome &)> &onOutcome, const print::RunProgress &progress)
{
    // The step callback holds references to this function's arguments, so it may run only before
    // runPrints returns.
    return print::runPrints(
        numbers,
        [&](qint64 n) {
            const booking::PodOutcome o = booking::printPod(ctx, n, variant);
            // The optional observer hears of each attempt, printed or not, before the run learns
            // whether to stop.
            if (onOutcome) onOutcome(o);
            print::RunStep step;
            step.printed = o.kind == booking::PodOutcome::Kind::Printed;
            step.stop = o.stopsRun();
            step.failure = o.notice;
            return step;
        },
        progress);
}

}  // namespace reprint
