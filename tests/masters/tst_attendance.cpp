/*
 * Takes one user through a day of attendance: refused entries, an In, its Out, and a second In.
 * saveAttendance writes the rows, while newestRow and offerFor tell after each step what would be
 * offered next. The steps must stay in this order, because the Out needs the key of the row the In
 * has written.
 */
#include "masters/core/attendancecore.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters;
using namespace masters::attendance;

class TstAttendance : public QObject {
    Q_OBJECT
private slots:
    // In, Out, In again: the offer follows the newest row; remarks join; checks in order.
    void inOut_data() { testsupport::addEngineColumn(); }
    void inOut()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        // The day comes from the database server, as the save compares the entry's date with the
        // day passed to it.
        const QDate today = db::serverNow(cn).date();
        const QString user = QStringLiteral("CLERK");
        QCOMPARE(offerFor(newestRow(cn, today, user)), Offer::In);

        AttendanceEntry e{today, user, QStringLiteral("MO"), QStringLiteral(" kaloor "), QStringLiteral("early"),
                          true, false, 0};
        auto message = [&](const AttendanceEntry &x, const QDate &serverDay) {
            return saveAttendance(cn, x, serverDay, user).notice.message;
        };
        QCOMPARE(message(e, today.addDays(1)), QStringLiteral("Check Attendance Date"));
        // Centre and user are both blank here, so getting the centre's message first proves the
        // order of the checks.
        AttendanceEntry blank = e;
        blank.bookingCentre = QStringLiteral("  ");
        blank.userName.clear();
        QCOMPARE(message(blank, today), QStringLiteral("Enter Booking Centre Name"));
        blank.bookingCentre = QStringLiteral("X");
        QCOMPARE(message(blank, today), QStringLiteral("User Name is Empty"));
        AttendanceEntry none = e;
        none.in = false;
        QCOMPARE(message(none, today), QStringLiteral("Select Any One Option (InTime/OutTime)"));

        QCOMPARE(message(e, today), QStringLiteral("Successfully Attendance InTime Entry Saved"));
        const auto open = newestRow(cn, today, user);
        QVERIFY(open);
        QCOMPARE(offerFor(open), Offer::Out);
        // The centre was entered as " kaloor " and is stored trimmed and in capitals.
        QCOMPARE(open->bookingCentre, QStringLiteral("KALOOR"));
        QVERIFY(!open->outTime.isValid());

        // The tranId of the open row ties the Out to its In.
        AttendanceEntry out{today, user, QStringLiteral("MO"), QStringLiteral("ELSEWHERE"), QString(), false, true,
                            open->tranId};
        QCOMPARE(message(out, today), QStringLiteral("Successfully Attendance OutTime Entry Saved"));
        // The same out entry again (a second window) finds no open pair and writes nothing.
        QCOMPARE(saveAttendance(cn, out, today, user).kind, Outcome::Kind::NotWritten);
        const auto closed = newestRow(cn, today, user);
        // The Out has no remarks, so joining "EARLY" and an empty text with the bar leaves the bar
        // at the end.
        QCOMPARE(closed->remarks, QStringLiteral("EARLY|"));
        QCOMPARE(closed->bookingCentre, QStringLiteral("KALOOR"));  // the in entry's centre stays
        QVERIFY(closed->outTime.isValid());
        QCOMPARE(offerFor(closed), Offer::In);

        // With the first pair closed, the second In adds a row of its own, which makes two for the
        // day.
        QVERIFY(saveAttendance(cn, e, today, user).saved());
        QCOMPARE(dayRows(cn, today, user).size(), 2);
        QCOMPARE(dayRows(cn, today, QStringLiteral("ADMIN")).size(), 0);
        QCOMPARE(dayRows(cn, today.addDays(-1), user).size(), 0);
    }
};

TAMSELL_TEST(TstAttendance)
#include "tst_attendance.moc"
