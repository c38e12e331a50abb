#include "setup/demobookings.h"

#include "data/database.h"
#include "data/transaction.h"

#include <QRandomGenerator>
#include <QTime>

namespace setup {

void generateDemoBookings(QSqlDatabase cn, const QDate &month, int perMonth, const QDate &lastDay)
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
    const QDate first(month.year(), month.month(), 1);
    const int days = lastDay.isValid() && lastDay >= first && lastDay < first.addMonths(1) ? lastDay.day()
                                                                                         : first.daysInMonth();
    QRandomGenerator rng(quint32(month.year() * 100 + month.month()));
    const qint64 base = (9'00'0000LL + month.year() * 100 + month.month()) * 10000;
    static const QString columns = QStringLiteral(
        "INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BookingMode, BOOKING_TYPE, "
        "PAYMENT_TYPE, RATE_TYPE, CancelStatus, BranchCode, Booked_Branch, SUB_BRANCHCODE, PartyCode, FromAddress1, "
        "CityCode, Destination, Weight, Amount, PACKING_TYPE, PACKING_CHARGE, CreateUser, MachineID, Booked_By) VALUES ");
    static const QString marks = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Rows go in batches of one statement each, so a month of a million rows loads quickly.
    constexpr int kBatch = 200;
    db::Transaction t(cn);
    QVariantList values;
    int pending = 0;
    const auto flush = [&] {
        if (!pending) return;
        QStringList m;
        for (int k = 0; k < pending; ++k) m << marks;
        db::exec(cn, columns + m.join(QLatin1Char(',')), values);
        values.clear();
        pending = 0;
    };
    for (int i = 0; i < perMonth; ++i) {
        const QDate day = first.addDays(i % days);
        const QTime time = QTime(8, 0).addSecs(int(rng.bounded(36000)));
        const QString mode = modes[i % modes.size()];
        const bool ekm = i % 5 == 4;
        const QString branch = ekm ? QStringLiteral("EKM") : QStringLiteral("MO");
        const QString centre = ekm ? QStringLiteral("EKMCC1") : (i % 3 == 0 ? QStringLiteral("MOPBO") : QStringLiteral("MOCC1"));
        const bool packed = i % 11 == 0;
        const double weight = 0.25 + 0.25 * rng.bounded(40);
        const QVariant amount = i % 37 == 5 ? QVariant() : QVariant(40.0 + 20.0 * rng.bounded(30) + (i % 4) * 0.5);
        // As the counter stores it: the day at midnight, the time of day in BookingTime.
        values << QVariantList{base + i, QDateTime(day, QTime(0, 0)), time.toString(QStringLiteral("HH:mm:ss")), mode,
                               i % 7 == 3 ? QStringLiteral("Manual") : QStringLiteral("Computer"), types[i % types.size()],
                               payments[(i / 2) % payments.size()], rates[(i / 3) % rates.size()], i % 29 == 7 ? 1 : 0, branch,
                               i % 13 == 0 ? QString() : branch, centre,
                               mode == QLatin1String("Acct. Party") ? parties[i % parties.size()] : QString(),
                               QStringLiteral("DEMO SENDER %1").arg(i % 40 + 1), cities[i % cities.size()], places[i % places.size()], weight, amount,
                               packed ? QStringLiteral("NORMAL") : QString(), packed ? QVariant(30.0) : QVariant(),
                               users[(i / 29) % users.size()], (i / 3) % 2 ? QStringLiteral("DEMO-PC2") : QStringLiteral("DEMO-PC"),
                               users[(i / 29) % users.size()]};
        if (++pending == kBatch) flush();
    }
    flush();
    t.commit();
}

}  // namespace setup
