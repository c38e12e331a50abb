/*
 * Fills a month's Invoice table with invented bookings that come out the same on each run for the
 * same arguments. Random draws are made first, in number order; then the writing order is settled,
 * and last the rows are built and inserted in one transaction. Most columns follow from remainders
 * of the booking's index i, the rest from its draws. The two day functions are a matched pair used
 * for time-ordered numbering, and the caller may replace or add columns through
 * DemoBookingColumns.
 */
#include "setup/demobookings.h"

#include "data/database.h"
#include "data/transaction.h"
#include "setup/rowwriter.h"

#include <QRandomGenerator>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace setup {

// Gives the zero-based day of booking i when n bookings are spread in number order over the days,
// which must be above 0. With n = 10 and days = 3, each is 3 and longer is 1: bookings 0 to 3 fall
// on day 0, 4 to 6 on day 1 (1 + 0 / 3), 7 to 9 on day 2.
int demoBookingDay(qint64 i, qint64 n, int days)
{
    const qint64 each = n / days, longer = n % days;  // the first `longer` days hold each + 1
    // With fewer bookings than days each is 0, and the first branch covers every i below n; qMax
    // keeps the other branch from dividing by zero for an i beyond that.
    return int(i < longer * (each + 1) ? i / (each + 1) : longer + (i - longer * (each + 1)) / qMax<qint64>(each, 1));
}

// The inverse of demoBookingDay(): the first index of day d. For n = 10 and days = 3 it gives 0, 4
// and 7, and d = 3 gives 10, the end of the last day. Change both functions together.
qint64 demoFirstBookingOf(int d, qint64 n, int days)
{
    return d * (n / days) + qMin<qint64>(d, n % days);
}

void generateDemoBookings(QSqlDatabase cn, const QDate &month, int perMonth, const QDate &lastDay, const DemoBookingColumns &more,
                          DemoNumbering numbering)
{
    static const QStringList modes = {"Paid", "Paid", "Paid", "Acct. Party", "Acct. Party", "To Pay", "Not Paid",
                                      "I.O.C."};
    static const QStringList types = {"Normal", "Concession", "Normal"};
    static const QStringList payments = {"Cash", "UPI", "Cash"};
    static const QStringList rates = {"NORMAL", "SPECIAL", "NORMAL"};
    static const QStringList places = {"KOCHI", "CHENNAI", "MUMBAI", "DELHI", "KOLKATA", "PORT BLAIR"};
    static const QStringList cities = {"COK", "MAA", "BOM", "DEL", "CCU", "IXZ"};  // the places' city codes
    static const QStringList parties = {"MO001", "MO002", "MO003"};
    static const QStringList users = {"ADMIN", "CLERK"};
    static const QStringList generated = {
        "ConsignmentNo", "BookingDate", "BookingTime", "TransactionMode", "BookingMode", "BOOKING_TYPE", "PAYMENT_TYPE", "RATE_TYPE",
        "CancelStatus", "BranchCode", "Booked_Branch", "SUB_BRANCHCODE", "PartyCode", "FromAddress1", "CityCode", "Destination",
        "Weight", "Amount", "PACKING_TYPE", "PACKING_CHARGE", "CreateUser", "MachineID", "Booked_By"};
    const QDate first(month.year(), month.month(), 1);
    // A lastDay inside the month shortens it, so the 12th gives 12 days; an invalid date or one in
    // another month gives the whole month.
    const int days = lastDay.isValid() && lastDay >= first && lastDay < first.addMonths(1) ? lastDay.day()
                                                                                         : first.daysInMonth();
    // The seed is the month itself, such as 202612, so a rerun draws the same values.
    QRandomGenerator rng(quint32(month.year() * 100 + month.month()));
    // Puts the month into the consignment number: for December 2026 (9000000 + 202612) * 10000 =
    // 92026120000. That leaves 10000 numbers before the next month's begin, so a larger perMonth
    // would run into them.
    const qint64 base = (9'00'0000LL + month.year() * 100 + month.month()) * 10000;

    // The caller's columns: each in the place of a generated one of that name, or added.
    QStringList columns = generated;
    std::vector<int> placeOf;  // where each of the caller's values goes
    for (const QString &name : more.names) {
        qsizetype at = -1;
        // Names are matched without regard to letter case, since the database would take two
        // spellings as one column. A name the caller gives twice gets the same place, and its
        // later value wins.
        for (qsizetype k = 0; k < columns.size() && at < 0; ++k)
            if (columns[k].compare(name, Qt::CaseInsensitive) == 0) at = k;
        if (at < 0) {
            columns << name;
            at = columns.size() - 1;
        }
        placeOf.push_back(int(at));
    }
    const QString head = QStringLiteral("INSERT INTO Invoice (%1) VALUES ").arg(columns.join(QStringLiteral(", ")));
    const QString marks = QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');

    // The random draws of each booking, in number order (so the same month gives the same
    // rows whatever order they are written in): its time of day, weight and amount.
    struct Draw {
        int seconds, weightStep, amountStep;
    };
    std::vector<Draw> draws(size_t(qMax(perMonth, 0)));
    // The order and number of the draws fix the data: one draw more or less changes all the
    // bookings after it. Where i % 37 is 5 no amount is drawn, and the -1 becomes a null amount
    // below.
    for (int i = 0; i < perMonth; ++i) {
        Draw &d = draws[size_t(i)];
        d.seconds = int(rng.bounded(36000));
        d.weightStep = int(rng.bounded(40));
        d.amountStep = i % 37 == 5 ? -1 : int(rng.bounded(30));
    }
    const bool timeOrder = numbering == DemoNumbering::TimeOrder;
    // Without time order, neighbouring numbers fall on neighbouring days: in a month of 30 days,
    // index 31 is on day 1.
    const auto dayOf = [&](int i) { return timeOrder ? demoBookingDay(i, perMonth, days) : i % days; };
    // The month as it arrives: by day, time of day, then number. Numbered in time order,
    // each day's drawn times go to its numbers in rising order, so the number order is it.
    std::vector<int> order(draws.size());
    for (int i = 0; i < perMonth; ++i) order[size_t(i)] = i;
    if (timeOrder) {
        // Only the times are sorted within a day; weight and amount stay with their number. Drawn
        // times 500, 100, 300 become 100, 300, 500. The loop stops early when the bookings run out
        // before the days do.
        for (int d = 0, from = 0; d < days && from < perMonth; ++d) {
            const int to = int(qMin<qint64>(perMonth, demoFirstBookingOf(d + 1, perMonth, days)));
            std::vector<int> seconds;
            seconds.reserve(size_t(to - from));
            for (int i = from; i < to; ++i) seconds.push_back(draws[size_t(i)].seconds);
            std::sort(seconds.begin(), seconds.end());
            for (int i = from; i < to; ++i) draws[size_t(i)].seconds = seconds[size_t(i - from)];
            from = to;
        }
    } else {
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int da = a % days, db = b % days;
            if (da != db) return da < db;
            const int ta = draws[size_t(a)].seconds, tb = draws[size_t(b)].seconds;
            // The number breaks ties, so equal times cannot change the order from one run or
            // library to another.
            return ta != tb ? ta < tb : a < b;
        });
    }

    // Each day at midnight as the engines store it, made once a day (not once a row).
    std::vector<QVariant> dayTexts;
    for (int d = 0; d < days; ++d) dayTexts.push_back(db::toSqlValue(cn, QDateTime(first.addDays(d), QTime(0, 0))));
    // The draws run from 0 to 35999, so the times run from 08:00:00 to 17:59:59.
    const auto clock = [](int seconds) {  // 08:00:00 and `seconds` after, as "HH:mm:ss"
        const int s = 8 * 3600 + seconds;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600 % 24, s / 60 % 60, s % 60);
        return QString::fromLatin1(text, 8);
    };
    db::Transaction t(cn);
    RowWriter rows(cn, head, marks, 200);
    // The values below stand in the order of the generated list, one for each of its names; a
    // column added to one has to be added at the same place in the other.
    QVariantList row;
    for (const int i : order) {
        const Draw &draw = draws[size_t(i)];
        const int day = dayOf(i);
        const QString mode = modes[i % modes.size()];
        const bool ekm = i % 5 == 4;
        const QString branch = ekm ? QStringLiteral("EKM") : QStringLiteral("MO");
        const QString centre = ekm ? QStringLiteral("EKMCC1") : (i % 3 == 0 ? QStringLiteral("MOPBO") : QStringLiteral("MOCC1"));
        const bool packed = i % 11 == 0;
        // Steps 0 to 39 give weights from 0.25 to 10.0.
        const double weight = 0.25 + 0.25 * draw.weightStep;
        // Steps 0 to 29 give 40.0 to 620.0, plus up to 1.5 from the index.
        const QVariant amount = draw.amountStep < 0 ? QVariant() : QVariant(40.0 + 20.0 * draw.amountStep + (i % 4) * 0.5);
        // As the counter stores it: the day at midnight, the time of day in BookingTime.
        row = QVariantList{base + i, dayTexts[size_t(day)], clock(draw.seconds), mode,
                           i % 7 == 3 ? QStringLiteral("Manual") : QStringLiteral("Computer"), types[i % types.size()],
                           payments[(i / 2) % payments.size()], rates[(i / 3) % rates.size()], i % 29 == 7 ? 1 : 0, branch,
                           i % 13 == 0 ? QString() : branch, centre,
                           mode == QLatin1String("Acct. Party") ? parties[i % parties.size()] : QString(),
                           QStringLiteral("DEMO SENDER %1").arg(i % 40 + 1), cities[i % cities.size()], places[i % places.size()], weight, amount,
                           packed ? QStringLiteral("NORMAL") : QString(), packed ? QVariant(30.0) : QVariant(),
                           users[(i / 29) % users.size()], (i / 3) % 2 ? QStringLiteral("DEMO-PC2") : QStringLiteral("DEMO-PC"),
                           users[(i / 29) % users.size()]};
        if (more.values) {
            row.resize(columns.size());
            QVariantList extra(qsizetype(placeOf.size()));
            // The caller's function starts from the values generated for its columns, null for the
            // added ones, and changes what it wants. If it shortens the list, the columns left out
            // keep those values.
            for (size_t k = 0; k < placeOf.size(); ++k) extra[qsizetype(k)] = row[placeOf[k]];
            more.values(i, base + i, extra);
            for (size_t k = 0; k < placeOf.size() && k < size_t(extra.size()); ++k) row[placeOf[k]] = extra[qsizetype(k)];
        }
        rows.add(row);
    }
    // Flushed before the commit, so that rows the writer still holds belong to the same
    // transaction.
    rows.flush();
    t.commit();
}

}  // namespace setup
