/*
 * Runs counter bookings through saveBooking with the weigh-scale and the city-rate checks and
 * columns, on SQLite and PostgreSQL, and compares the refusal or the Invoice row that results. The
 * data functions cross their cases with both engines and put the engine in front of the row name.
 * The bodies build a DemoCounter on the server, change a paidEntry to fit the row and save it.
 * docWeightInOrder ends at refusals, whereas rows expects a stored booking and reads it back
 * through storedColumns. The session is reset before each data row.
 */
#include "booking/save/scalesave.h"
#include "data/database.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using testsupport::DemoCounter;
using testsupport::paidEntry;

namespace {

// An empty map stands for a booking that was not stored. Its missing keys read as an empty string
// or 0, so rows() compares TransactionMode before Amount: the I.O.C. row expects 0.0 and would
// otherwise match an absent booking.
QVariantMap storedColumns(QSqlDatabase main, const QString &number)
{
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT Amount, Weight_Type, Booked_By, OBCShareAmount, TransactionMode, "
                                                "SUB_BRANCHCODE, BOOKING_TYPE, PAYMENT_TYPE, RATE_TYPE "
                                                "FROM Invoice WHERE ConsignmentNo = ?"),
                           {number.toLongLong()});
    QVariantMap m;
    if (!q.next()) return m;
    for (const char *c : {"Amount", "Weight_Type", "Booked_By", "OBCShareAmount", "TransactionMode", "SUB_BRANCHCODE",
                          "BOOKING_TYPE", "PAYMENT_TYPE", "RATE_TYPE"})
        m.insert(QLatin1String(c), q.value(QLatin1String(c)));
    return m;
}

}  // namespace

class TstScaleSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The document weight is checked after the field checks and before the number series.
    void docWeightInOrder_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        struct Row { const char *name, *type, *weight; double limit; const char *message, *focus; };
        // The message that wins shows the order of the checks. A document of 0.300 kg exceeds 0.25
        // and is refused for its type, 0.250 equals the limit and gets as far as the series check,
        // and a limit of 0 refuses even 0.100. The parcel has limit 0 too, yet its 35 kg pass on
        // to the series.
        const Row rows[] = {
            {"zero weight first", "Doc", "0.000", 0.25, "Enter Correct Weight", "txtWeight"},
            {"north over limit", "Doc", "0.300", 0.25, "Select the correct Document Type", "cboType"},
            {"limit not set", "Doc", "0.100", 0, "Select the correct Document Type", "cboType"},
            {"at the limit: series next", "Doc", "0.250", 0.25, "Enter Correct Booking Consignment No. Series", "txtConsignNo"},
            {"parcel has no limit", "Non", "35.000", 0, "Enter Correct Booking Consignment No. Series", "txtConsignNo"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.type << r.weight << r.limit << r.message << r.focus;
    }
    void docWeightInOrder()
    {
        TEST_SERVER(server);
        QFETCH(QString, type);
        QFETCH(QString, weight);
        QFETCH(double, limit);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const DemoCounter cn(server);
        BookingEntry e = paidEntry(QStringLiteral("50100500"));  // outside every series
        e.documentType = type;
        e.weight = weight;
        e.docWeightLimit = limit;
        // Both check sets must refuse alike, in message, focus and clearWeight; the columns play
        // no part in what is compared, so one set serves both.
        for (const SaveChecks *checks : {&weighScaleChecks(), &cityRateChecks()}) {
            const SaveResult r = saveBooking(e, cn.ctx, *checks, weighScaleColumns());
            QCOMPARE(r.kind, SaveResult::Kind::Refused);
            QCOMPARE(r.msg.message, message);
            QCOMPARE(r.msg.focus, focus);
            // The document-type refusal also empties the weight; rows refused for a zero weight or
            // for the series must leave it.
            QCOMPARE(r.msg.clearWeight, focus == QLatin1String("cboType"));
        }
    }

    // The rows of both screens: Weight_Type by type; the city-rate row also carries
    // OBCShareAmount 1 and no operator; its "Paid" amount is the city rate. Both store the
    // centre, booking type, payment and rate type the statements and collection reports read.
    void rows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("cityRate");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("weightType");
        for (const char *engine : {"sqlite", "postgres"}) {
            // Returns a pointer because a lambda's deduced return type drops the reference and
            // QTestData can't be copied; the calls dereference it before streaming.
            const auto row = [engine](const char *name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(name))));
            };
            // Walk-in tariff of KERALA at 1.2 kg: 80; city rate of COK, 25 per 0.5 kg: 75.
            *row("scale paid parcel") << engine << false << "Paid" << "Non" << 80.0 << "Automatic";
            *row("scale paid document") << engine << false << "Paid" << "Doc" << 80.0 << "Manual";
            *row("scale ioc drops a stale amount") << engine << false << "I.O.C." << "Non" << 0.0 << "Automatic";
            *row("scale to pay keeps the typed amount") << engine << false << "To Pay" << "Non" << 55.0 << "Automatic";
            *row("city paid parcel") << engine << true << "Paid" << "Non" << 75.0 << "Automatic";
        }
    }
    void rows()
    {
        TEST_SERVER(server);
        QFETCH(bool, cityRate);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(double, amount);
        QFETCH(QString, weightType);
        const DemoCounter cn(server);
        BookingEntry e = paidEntry();
        e.bookingMode = mode;
        e.documentType = type;
        // A limit of 2 lets the 1.2 kg document through the weight check; a limit of 0 would
        // refuse it.
        e.docWeightLimit = 2;
        // 55 differs from the other expected amounts (80, 75 and 0), so it can only appear where
        // the mode keeps it, under "To Pay".
        e.amount = 55;  // what the amount box or an earlier entry left
        const QString centre = QStringLiteral("MOCC1");
        const SaveResult r = saveBooking(e, cn.ctx, cityRate ? cityRateChecks() : weighScaleChecks(),
                                         cityRate ? cityRateColumns(centre) : weighScaleColumns(centre));
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        const QVariantMap stored = storedColumns(cn.main, e.consignNo);
        QCOMPARE(stored.value(QStringLiteral("TransactionMode")).toString(), mode);
        QCOMPARE(stored.value(QStringLiteral("Amount")).toDouble(), amount);
        QCOMPARE(stored.value(QStringLiteral("Weight_Type")).toString(), weightType);
        QCOMPARE(stored.value(QStringLiteral("OBCShareAmount")).toDouble(), cityRate ? 1.0 : 0.0);
        // toString() gives an empty string for NULL as well as for empty text, so either counts as
        // no operator.
        QCOMPARE(stored.value(QStringLiteral("Booked_By")).toString(), cityRate ? QString() : QStringLiteral("RAJESH"));
        QCOMPARE(stored.value(QStringLiteral("SUB_BRANCHCODE")).toString(), QStringLiteral("MOCC1"));
        QCOMPARE(stored.value(QStringLiteral("BOOKING_TYPE")).toString(), QStringLiteral("Normal"));
        QCOMPARE(stored.value(QStringLiteral("PAYMENT_TYPE")).toString(), QStringLiteral("Cash"));
        QCOMPARE(stored.value(QStringLiteral("RATE_TYPE")).toString(), QStringLiteral("NORMAL"));
    }
};

TAMSELL_TEST(TstScaleSave)
#include "tst_scalesave.moc"
