#include "booking/save/seriesbymode.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

class TstSeriesByMode : public QObject {
    Q_OBJECT
private slots:
    // Proposal per mode and machine, the new-series list, and the Enter check.
    void modeSeries_data() { testsupport::addEngineColumn(); }
    void modeSeries()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        const QString mo = QStringLiteral("MO");
        const QString paid = QStringLiteral("Paid");
        const QString acct = QStringLiteral("Acct. Party");
        const QString me = QStringLiteral("COUNTER-7");

        // Nothing running: no proposal; both new series of the modes are offered, newest issue first.
        QCOMPARE(ProposeNextConsignNo(main, mo, paid, me), qint64(0));
        db::exec(config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                        " BookingMode, ActiveStatus) VALUES ('MO', 50400000, 50400999, 'Computer', 'Paid', 0)"));
        QList<NewSeries> list = NewSeriesOfMode(main, QStringLiteral(" MO "), QStringLiteral("Paid "));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).startNo, qint64(50400000));
        QCOMPARE(list.at(1).startNo, qint64(50101000));
        QCOMPARE(list.at(1).endNo, qint64(50104999));
        QCOMPARE(list.at(1).bookingMode, paid);

        // A start chosen from the list: accepted, the booking mode is next.
        ModeConsignNoCheck c = checkModeConsignNo(main, config, mo, paid, 50101000, 0);
        QVERIFY(c.accepted);
        QVERIFY(c.toBookingMode);
        c = checkModeConsignNo(main, config, mo, paid, 50101005, 0);
        QCOMPARE(c.notice.message, QStringLiteral("Enter New Consignment No. Series for This Machine"));
        c = checkModeConsignNo(main, config, mo, paid, 50105000, 0);  // the account-party series
        QCOMPARE(c.notice.message, QStringLiteral("Enter Correct Booking Consignment No. Series"));

        // Running on this machine: LAST + 1; another machine's or mode's series is not ours.
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = 50101500, BOOKING_MACHINE = ?"
                                        " WHERE InvoiceStartNo = 50101000"), {me});
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = 50105010, BOOKING_MACHINE = 'COUNTER-2'"
                                        " WHERE InvoiceStartNo = 50105000"));
        QCOMPARE(ProposeNextConsignNo(main, mo, paid, me), qint64(50101501));
        QCOMPARE(ProposeNextConsignNo(main, mo, acct, me), qint64(0));
        QCOMPARE(ProposeNextConsignNo(main, QStringLiteral("EKM"), paid, me), qint64(0));
        QCOMPARE(NewSeriesOfMode(main, mo, paid).size(), 1);
        c = checkModeConsignNo(main, config, mo, paid, 50101501, 50101501);
        QVERIFY(c.accepted);
        QVERIFY(!c.toBookingMode);
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (50101501)"));
        c = checkModeConsignNo(main, config, mo, paid, 50101501, 50101501);
        QVERIFY(!c.accepted);
        QCOMPARE(c.notice.message, QStringLiteral("Consignment No : 50101501  Already Exists."));
        QCOMPARE(c.notice.title, QStringLiteral("Reprinting"));

        // A series booked to its end number but not closed has nothing to propose.
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = 50104999 WHERE InvoiceStartNo = 50101000"));
        QCOMPARE(ProposeNextConsignNo(main, mo, paid, me), qint64(0));
    }
};

TAMSELL_TEST(TstSeriesByMode)
#include "tst_seriesbymode.moc"
