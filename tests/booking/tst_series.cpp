#include "booking/save/series.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

namespace {

void addSeries(QSqlDatabase config, const QString &branch, qint64 start, qint64 end, const QString &type,
               const QString &mode = QStringLiteral("Paid"), int active = 0)
{
    db::exec(config,
             QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode,"
                            " ActiveStatus) VALUES (?, ?, ?, ?, ?, ?)"),
             {branch, start, end, type, mode, active});
}

int activeStatus(QSqlDatabase config, const QString &branch, qint64 start)
{
    return db::scalar(config, QStringLiteral("SELECT ActiveStatus FROM InvoiceNoMaster WHERE BranchCode = ? AND InvoiceStartNo = ?"),
                      {branch, start}).toInt();
}

}  // namespace

class TstSeries : public QObject {
    Q_OBJECT
private slots:
    // Open, closed, other mode, other branch, other type, 64-bit numbers, app stock.
    void seriesChecks_data() { testsupport::addEngineColumn(); }
    void seriesChecks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        const QString mo = QStringLiteral("MO");
        QVERIFY(IsComputerConsignNo(config, mo, 50101000));        // first of an open book
        QVERIFY(IsComputerConsignNo(config, mo, 50104999));        // last of it
        QVERIFY(!IsComputerConsignNo(config, mo, 50100500));       // closed book
        QVERIFY(!IsComputerConsignNo(config, mo, 50300000));       // EKM's book
        QVERIFY(IsComputerConsignNo(config, QStringLiteral("ekm"), 50300000));
        QVERIFY(!IsComputerConsignNo(config, mo, 70200001));       // hand-numbered book
        QVERIFY(!IsComputerConsignNo(config, mo, 50110000));       // in no book
        QVERIFY(IsComputerConsignNoForMode(config, mo, 50105000, QStringLiteral("Acct. Party")));
        QVERIFY(!IsComputerConsignNoForMode(config, mo, 50105000, QStringLiteral("Paid")));
        QVERIFY(IsComputerConsignNoForMode(config, mo, 50101000, QStringLiteral("Paid")));
        // Numbers beyond 32 bits.
        addSeries(config, mo, 12345678900000LL, 12345678909999LL, kComputer);
        QVERIFY(IsComputerConsignNo(config, mo, 12345678905000LL));
        QVERIFY(IsConsignNoInStock(config, 12345678905000LL, kComputer, mo));
        QCOMPARE(consignNoValue(QStringLiteral(" 0012345678905000 ")), 12345678905000LL);
        QCOMPARE(consignNoValue(QStringLiteral("12a")), qint64(0));
        // Stock: the series of the type, else the app / local ranges by the number less its last digit.
        QVERIFY(IsConsignNoInStock(config, 70200001, QStringLiteral("CPOD-Manual"), mo));
        QVERIFY(!IsConsignNoInStock(config, 70200001, QStringLiteral("CPOD-Manual"), QStringLiteral("EKM")));
        QVERIFY(IsConsignNoInStock(config, 90100005, QStringLiteral("CPOD-Manual"), mo));   // 9010000 in the app range
        QVERIFY(!IsConsignNoInStock(config, 90200005, QStringLiteral("CPOD-Manual"), mo));  // local range not active
        QVERIFY(!IsConsignNoInStock(config, 5, QStringLiteral("CPOD-Manual"), mo));
    }

    // Only the series row the number was checked against is closed, once: another
    // branch's or another type's book ending on the same number stays open, even when it
    // is the older row.
    void closeExhaustedRange_data() { testsupport::addEngineColumn(); }
    void closeExhaustedRange()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        const QString mo = QStringLiteral("MO");
        const QString manual = QStringLiteral("CPOD-Manual");
        addSeries(config, mo, 50200990, 50200999, manual);  // the hand-numbered book, issued first
        addSeries(config, QStringLiteral("EKM"), 50200000, 50200999, kComputer);
        addSeries(config, mo, 50200000, 50200999, kComputer);
        auto open = [&](const QString &branch, const QString &type) {
            return db::scalar(config, QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster WHERE BranchCode = ?"
                                                     " AND InvoiceEndNo = 50200999 AND ActiveStatus = 0 AND BookingType = ?"),
                              {branch, type}).toInt();
        };
        QVERIFY(!CloseExhaustedRange(config, SeriesKey{mo}, 50200998));  // not an end number
        QCOMPARE(open(mo, kComputer), 1);
        QVERIFY(CloseExhaustedRange(config, SeriesKey{mo}, 50200999));
        QCOMPARE(open(mo, kComputer), 0);
        QCOMPARE(open(mo, manual), 1);
        QCOMPARE(open(QStringLiteral("EKM"), kComputer), 1);
        QVERIFY(!CloseExhaustedRange(config, SeriesKey{mo}, 50200999));  // nothing of the counter's left open
        QVERIFY(!CloseExhaustedRange(config, SeriesKey{mo, manual, QStringLiteral("To Pay")}, 50200999));  // another mode
        QVERIFY(CloseExhaustedRange(config, SeriesKey{mo, manual}, 50200999));  // the book's own close
        QCOMPARE(open(mo, manual), 0);
        QVERIFY(!CloseExhaustedRange(config, SeriesKey{mo}, 50100999));  // a closed book is never reopened
    }

    // The number box's Enter check and the machine's next number.
    void numberBox_data() { testsupport::addEngineColumn(); }
    void numberBox()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        const QString pc = QStringLiteral("COUNTER-7");
        using A = ConsignNoCheck::Action;
        auto check = [&, &main = main, &config = config](const QString &text) { return checkConsignNoEntry(main, config, text, QStringLiteral("MO"), pc); };
        QCOMPARE(check(QStringLiteral("")).action, A::Nothing);
        QCOMPARE(check(QStringLiteral("0")).action, A::Nothing);
        // A machine without bookings: any unbooked open number.
        QCOMPARE(NextMachineConsignNo(main, pc), qint64(0));
        QCOMPARE(check(QStringLiteral("50101234")).action, A::Accept);
        QCOMPARE(check(QStringLiteral("50100500")).notice.message, QStringLiteral("Enter Correct Booking Consignment No. Series"));
        // After a booking of 50101000 the machine proposes 50101001.
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, MachineID, BookingMode)"
                                      " VALUES (?, ?, ?, ?, 'Computer')"),
                 {50101000, QDateTime(testsupport::today(), QTime(0, 0)), QStringLiteral("10:00:00"), pc});
        QCOMPARE(NextMachineConsignNo(main, pc), qint64(50101001));
        QCOMPARE(check(QStringLiteral("050101001")).action, A::Accept);
        const ConsignNoCheck jump = check(QStringLiteral("50101234"));
        QCOMPARE(jump.action, A::Refuse);
        QCOMPARE(jump.notice.message, QStringLiteral("Please check the Consignment No.  Enter Correct ConsignmentNo"));
        QCOMPARE(check(QStringLiteral("50105000")).action, A::Accept);  // the start of another open book
        // The machine's next number booked elsewhere.
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID, BookingMode) VALUES (50101001, 'OTHER', 'Computer')"));
        const ConsignNoCheck taken = check(QStringLiteral("50101001"));
        QCOMPARE(taken.notice.message, QStringLiteral("Consignment No : 50101001  Already Exists."));
        QCOMPARE(taken.notice.title, QStringLiteral("Reprinting"));
        // The series proposal follows LAST_BOOKING_NO, never moving back.
        QCOMPARE(NextSeriesConsignNo(main, QStringLiteral("MO"), pc), qint64(50101000));
        RecordSeriesBooking(main, QStringLiteral("MO"), 50101007, pc);
        RecordSeriesBooking(main, QStringLiteral("MO"), 50101003, QStringLiteral("OTHER"));
        QCOMPARE(NextSeriesConsignNo(main, QStringLiteral("MO"), pc), qint64(50101008));
        QCOMPARE(db::scalar(config, QStringLiteral("SELECT BOOKING_MACHINE FROM InvoiceNoMaster WHERE InvoiceStartNo = 50101000")).toString(), pc);
        // Bookings of one second: the highest number is the machine's last on every engine,
        // whatever order the rows were written in.
        for (const qint64 n : {50101006, 50101005})
            db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, MachineID, BookingMode)"
                                          " VALUES (?, ?, '10:00:05', ?, 'Computer')"),
                     {n, QDateTime(testsupport::today(), QTime(0, 0)), pc});
        QCOMPARE(NextMachineConsignNo(main, pc), qint64(50101007));
        // A later booking of the automatic-number counter on this machine (its range,
        // 50600000-50609999, is no pre-printed book): the machine's book goes on.
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, MachineID, BookingMode)"
                                      " VALUES (50600000, ?, '11:00:00', ?, 'Computer')"),
                 {QDateTime(testsupport::today(), QTime(0, 0)), pc});
        QCOMPARE(NextMachineConsignNo(main, pc), qint64(50101007));
        QCOMPARE(check(QStringLiteral("50101007")).action, A::Accept);
        // Later still a note of the manual-number counter's hand-numbered book (70200000-
        // 70200499) and a premium note typed from no book: neither is the machine's book.
        for (const auto &[n, at] : {std::pair{70200001, "11:05:00"}, std::pair{88100001, "11:10:00"}})
            db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, MachineID, BookingMode)"
                                          " VALUES (?, ?, ?, ?, 'Computer')"),
                     {n, QDateTime(testsupport::today(), QTime(0, 0)), QString::fromLatin1(at), pc});
        QCOMPARE(NextMachineConsignNo(main, pc), qint64(50101007));
        QCOMPARE(check(QStringLiteral("50101007")).action, A::Accept);
    }
};

TAMSELL_TEST(TstSeries)
#include "tst_series.moc"
