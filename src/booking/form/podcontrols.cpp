/*
 * Selects a day's bookings for POD printing and checks what is typed in the reprint and concession
 * boxes, giving messages back as values and showing nothing itself. A run goes from podMachines,
 * which offers the machine names, to runMachinePods, which takes the chosen machine's numbers from
 * podRunNumbers and prints them one by one. The queries share two conditions: the booking is not
 * cancelled and its BookingDate equals the start of the given day.
 */
#include "booking/form/podcontrols.h"

#include "data/database.h"

#include <QSqlQuery>

namespace booking {

namespace {

const QString kNoPod = QStringLiteral("There is No POD to Print");

// The queries compare BookingDate for equality, not as a range, so a row matches only when its
// date is stored with the time 00:00.
QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

// Reads digits and at most one point from the start and ignores the rest: "45AB" gives 45 and
// "12.5.3" gives 12.5. A sign is not accepted, so "-5" gives 0.
double numericValue(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    while (i < t.size() && (t.at(i).isDigit() || (t.at(i) == QLatin1Char('.') && !t.left(i).contains(QLatin1Char('.'))))) ++i;
    return t.left(i).toDouble();
}

QStringList podMachines(QSqlDatabase main, const QString &branchCode, const QDate &day)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT DISTINCT MachineID FROM Invoice WHERE BookingDate = ? AND Booked_Branch = ? "
                                          "AND PrintStatus = 0 AND CancelStatus = 0 AND BookingMode = 'Computer' ORDER BY MachineID"),
                           {dayStart(day), branchCode});
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

QList<qint64> podRunNumbers(QSqlDatabase main, const QString &machine, const QString &branchCode, const QDate &day)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE BookingDate = ? AND Booked_Branch = ? "
                                          "AND PrintStatus = 0 AND MachineID = ? AND CancelStatus = 0 "
                                          "AND BookingMode = 'Computer' ORDER BY BookingTime"),
                           {dayStart(day), branchCode, machine.trimmed()});
    QList<qint64> out;
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

PodRunResult runMachinePods(const PodContext &ctx, const QString &machine, const QString &branchCode, const QDate &day,
                            const std::function<void(int, int)> &progress)
{
    PodRunResult r;
    if (machine.trimmed().isEmpty()) {
        r.notice = {QStringLiteral("Select Booking System Name"), {}};
        return r;
    }
    // The whole list is read before the first document prints, so bookings added during the run
    // wait for the next one.
    const QList<qint64> numbers = podRunNumbers(ctx.main, machine, branchCode, day);
    if (numbers.isEmpty()) {
        r.notice = {kNoPod, {}};
        return r;
    }
    r.total = static_cast<int>(numbers.size());
    for (qint64 n : numbers) {
        const PodOutcome o = printPod(ctx, n, ctx.variant);
        if (o.kind == PodOutcome::Kind::Printed) ++r.printed;
        else if (o.stopsRun()) {
            // A failure is only counted and the loop carries on, whatever stopsRun() suggests. A
            // later failure with a message replaces the earlier one; one without a message leaves
            // it in place.
            ++r.failed;
            if (!o.notice.message.isEmpty()) r.failure = o.notice;
        }
        else ++r.skipped;
        // The default callback is empty, and calling an empty std::function throws. The sum grows
        // by one per number, so five numbers report 1 to 5 of 5, failures included.
        if (progress) progress(r.printed + r.skipped + r.failed, r.total);
    }
    // Set even when documents failed or were skipped, so a caller has to read the counts to know
    // how the run went.
    r.status = QStringLiteral("Print Completed");
    return r;
}

ReprintCheck checkReprintNumber(QSqlDatabase main, const QString &typed, const QDate &day)
{
    ReprintCheck c;
    const double value = numericValue(typed);
    // Text that does not begin with a number counts as 0, so "AB12" gets the same message as an
    // empty box.
    if (typed.trimmed().isEmpty() || value == 0) {
        c.notice = {QStringLiteral("Enter Reprint Consignment No"), {}};
        return c;
    }
    // The cast drops any fraction. The value comes through a double, which is exact for whole
    // numbers up to 2^53.
    c.number = static_cast<qint64>(value);
    c.found = db::firstRow(main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0 AND BookingDate = ?"),
                           {c.number, dayStart(day)})
                  .has_value();
    if (!c.found) c.notice = {QStringLiteral("Consignment No. is not Found"), {}};
    return c;
}

// A blank code is refused even with anyParty; beyond that, anyParty leaves the code itself out of
// the query.
Notice checkConcessionParty(QSqlDatabase main, const QString &partyCode, const QDate &day, bool anyParty)
{
    if (partyCode.trimmed().isEmpty()) return {QStringLiteral("Enter Party Code"), {}};
    // The typed party's (or any party's) live concession bookings of the day.
    const bool found =
        anyParty ? db::firstRow(main, QStringLiteral("SELECT 1 FROM Invoice WHERE CancelStatus = 0 AND BOOKING_TYPE = 'Concession' "
                                                     "AND BookingDate = ?"),
                                {dayStart(day)})
                       .has_value()
                 : db::firstRow(main, QStringLiteral("SELECT 1 FROM Invoice WHERE PartyCode = ? AND CancelStatus = 0 "
                                                     "AND BOOKING_TYPE = 'Concession' AND BookingDate = ?"),
                                {partyCode.trimmed(), dayStart(day)})
                       .has_value();
    if (!found)
        return {QStringLiteral("There is no  party code details. Enter Correct Concession party Code"), {}};
    return {};
}

Notice checkConcessionStart(const QString &startNo)
{
    if (startNo.trimmed().isEmpty()) return {QStringLiteral("Enter Enter Start Consignment No"), {}};
    return {};
}

Notice checkConcessionEnd(const QString &startNo, const QString &endNo)
{
    if (endNo.trimmed().isEmpty()) return {QStringLiteral("Enter Enter End Consignment No"), {}};
    // Compared as numbers, not as text, so 99 to 100 is accepted. Equal ends pass as a range of
    // one number; 100 to 99 is refused.
    if (numericValue(endNo) < numericValue(startNo)) return {QStringLiteral("Enter Correct End Consignment No"), {}};
    return {};
}

}  // namespace booking
