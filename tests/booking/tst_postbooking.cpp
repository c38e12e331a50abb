/*
 * Tests what can be changed on a booking after it is stored: the payment type, the international
 * number and the packing kind, along with the splitting of a typed number into letters and digits.
 * The database tests insert rows with book(), call the functions of booking::postbooking directly,
 * then read the Invoice and detail tables back with SQL to see what was really written.
 * internationalPrints takes the other way in and drives the real window, with its messages and
 * print jobs captured. Steps inside a test build on each other: a number is taken only once an
 * earlier step has saved it, and a refusal is often checked against a row an earlier line made.
 */
#include "booking/save/postbooking.h"
#include "booking/screens/frmpostbooking.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "windowroad.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking::postbooking;

namespace {

// A booking of the server's day: Paid Computer unless told otherwise.
void book(const testsupport::DemoCounter &c, qint64 number, const QString &mode = QStringLiteral("Paid"),
          const QString &bookingMode = QStringLiteral("Computer"), const QVariant &payment = QStringLiteral("Cash"),
          int cancelled = 0, const QString &type = QStringLiteral("Normal"), const QVariant &packing = {})
{
    // The date is the database server's day at midnight, not the test machine's, so the row counts
    // as booked today even when the two clocks differ. An invalid QVariant for payment or packing
    // means NULL; it is turned into a null of string type so that the bound value still carries a
    // type. Branch, weight 1 and amount 80 are the same in each row.
    db::exec(c.main,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, BookingMode, PAYMENT_TYPE, "
                            "CancelStatus, BOOKING_TYPE, PACKING_TYPE, Weight, Amount) VALUES (?, ?, 'MO', ?, ?, ?, ?, ?, ?, 1, 80)"),
             {number, QDateTime(db::serverNow(c.main).date(), QTime(0, 0)), mode, bookingMode,
              payment.isValid() ? payment : QVariant(QMetaType(QMetaType::QString)), cancelled, type,
              packing.isValid() ? packing : QVariant(QMetaType(QMetaType::QString))});
}

}  // namespace

// Qt Test calls the _data slot first and then runs the test slot of the same name once per row it
// added. The server and counter are locals of the test slot, so each row builds its own and the
// booking numbers can be reused from one engine to the next.
class TstPostBooking : public QObject {
    Q_OBJECT
private slots:
    // The payment type change: which bookings it finds, the preselected type, the
    // reference rule and the update.
    void paymentType_data() { testsupport::addEngineColumn(); }
    void paymentType()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        // Four bookings that differ from the plain one in a single respect: 7300001 is plain,
        // 7300002 is Manual, 7300003 has a NULL payment type and 7300004 is cancelled. An
        // unexpected answer therefore points at one condition of the lookup.
        book(c, 7300001);
        book(c, 7300002, QStringLiteral("Paid"), QStringLiteral("Manual"));
        book(c, 7300003, QStringLiteral("Paid"), QStringLiteral("Computer"), QVariant());
        book(c, 7300004, QStringLiteral("Paid"), QStringLiteral("Computer"), QStringLiteral("UPI"), 1);

        const QString notFound = QStringLiteral("This Consignment Details is Not Found. Please Check BookingDate/Tran Mode/Payment Type");
        // A Manual booking exists in the table but gets the same answer as 7399999, which was
        // never inserted. The lookup tells the clerk nothing about bookings outside its range.
        QCOMPARE(lookupPaymentBooking(c.main, QStringLiteral("7300002")).notice.message, notFound);
        QCOMPARE(lookupPaymentBooking(c.main, QStringLiteral("7399999")).notice.message, notFound);
        // Text of blanks alone is refused as no number at all, with its own message instead of the
        // not-found one.
        QCOMPARE(lookupPaymentBooking(c.main, QStringLiteral(" ")).notice.message, QStringLiteral("Enter Consignment No"));
        PaymentBooking b = lookupPaymentBooking(c.main, QStringLiteral("7300001"));
        QVERIFY(b.found && !b.cancelled);
        QCOMPARE(b.details.size(), 19);
        QCOMPARE(b.paymentType, QStringLiteral("Cash"));
        QCOMPARE(lookupPaymentBooking(c.main, QStringLiteral("7300003")).paymentType, QStringLiteral("UPI"));  // NULL type
        // A cancelled booking is told apart from one that is not found: the cancelled flag is set
        // and the notice says why, so the caller can react differently to the two.
        b = lookupPaymentBooking(c.main, QStringLiteral("7300004"));
        QVERIFY(b.cancelled);
        QCOMPARE(b.notice.message, QStringLiteral("This Consignment is Already Cancelled"));

        // UPI with a reference asked for but none typed; Cash drops the reference.
        QCOMPARE(referenceStep(QStringLiteral("UPI"), QStringLiteral(" "), true).refusal->message,
                 QStringLiteral("Enter Payment Ref./URN No."));
        // With the last argument false the reference is not demanded, yet one that was typed is
        // still kept.
        QCOMPARE(referenceStep(QStringLiteral("UPI"), QStringLiteral("URN9"), false).reference, QStringLiteral("URN9"));
        // Cash wins over both other arguments: although a reference is typed and asked for, the
        // result is empty, so no UPI reference can end up on a cash booking.
        QCOMPARE(referenceStep(QStringLiteral("Cash"), QStringLiteral("URN9"), true).reference, QString());

        // The flag starts false, so the first call has to set it. It is then still true when the
        // cancelled booking is tried below, so the last check also proves that a refused change
        // resets it and does not just leave it alone.
        bool written = false;
        QCOMPARE(changePaymentType(c.main, QStringLiteral("7300001"), QStringLiteral("UPI"), QStringLiteral("URN77"),
                                   QStringLiteral("CLERK"), &written)
                     .message,
                 QStringLiteral("Successfully Payment Type Updated"));
        QVERIFY(written);
        // One update writes four things together: the new type, its reference, a fixed remark that
        // marks the row as changed, and the user who did it.
        const auto row = db::firstRow(c.main, QStringLiteral("SELECT PAYMENT_TYPE, PAYMENT_REFNO, Other_Rmks, ModiUser FROM Invoice "
                                                             "WHERE ConsignmentNo = 7300001"));
        QCOMPARE(row->value(0).toString(), QStringLiteral("UPI"));
        QCOMPARE(row->value(1).toString(), QStringLiteral("URN77"));
        QCOMPARE(row->value(2).toString(), QStringLiteral("PType Change"));
        QCOMPARE(row->value(3).toString(), QStringLiteral("CLERK"));
        // The update checks for cancellation by itself and does not rely on the caller having run
        // the lookup first.
        QCOMPARE(changePaymentType(c.main, QStringLiteral("7300004"), QStringLiteral("Cash"), {}, QStringLiteral("CLERK"), &written)
                     .message,
                 QStringLiteral("This Consignment No. Cancelled. Enter Correct ConsignmentNo"));
        QVERIFY(!written);
    }

    // Needs no database, so there is no engine column. The number column is compared only for
    // accepted rows; in the refused rows it is just a filler, which is why the 15-digit row can
    // hold its full value there.
    void splitNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("region letters") << "RWK123" << "RWK" << qint64(123) << true;
        QTest::newRow("lower case") << "rwk123" << "RWK" << qint64(123) << true;
        QTest::newRow("digits alone") << "123" << "RWK" << qint64(123) << true;
        QTest::newRow("letter after a digit") << "12A4" << "RWK" << qint64(0) << false;
        QTest::newRow("no digit") << "RWK" << "RWK" << qint64(0) << false;
        // Fifteen digits would still fit a qint64, so this refusal comes from a limit on the
        // length of the number and not from an overflow.
        QTest::newRow("15 digits") << "123456789012345" << "RWK" << qint64(123456789012345) << false;
        QTest::newRow("zero") << "RWK0" << "RWK" << qint64(0) << false;
    }
    void splitNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, origin);
        QFETCH(qint64, number);
        QFETCH(bool, accepted);
        // The second argument is the origin used when the text has no letters: "123" gives RWK and
        // 123, the same as "rwk123" does with its letters raised to capitals. The origin is
        // compared for refused texts too, so a refusal must still fill it in.
        const SplitNumber s = splitBookedNumber(text, QStringLiteral("RWK"));
        QCOMPARE(s.origin, origin);
        QCOMPARE(s.accepted, accepted);
        if (accepted) QCOMPARE(s.number, number);
    }

    // The international number: an International counter booking only; a number on a
    // live booking refused; the save stores "INL" and logs one row each time.
    void international_data() { testsupport::addEngineColumn(); }
    void international()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        // Only 7400001 meets both conditions. 7400002 fails on the booking type alone and 7400003
        // on the cancellation alone, so each condition is proved separately although both give the
        // same message.
        book(c, 7400001, QStringLiteral("Paid"), QStringLiteral("Computer"), QStringLiteral("Cash"), 0, QStringLiteral("International"));
        book(c, 7400002, QStringLiteral("Paid"), QStringLiteral("Computer"), QStringLiteral("Cash"), 0, QStringLiteral("Normal"));
        book(c, 7400003, QStringLiteral("Paid"), QStringLiteral("Computer"), QStringLiteral("Cash"), 1, QStringLiteral("International"));
        QCOMPARE(checkInternationalBooking(c.main, QStringLiteral("RWK7400001"), QStringLiteral("RWK")).consignNo, 7400001);
        for (const char *refused : {"7400002", "7400003"})
            QCOMPARE(checkInternationalBooking(c.main, QLatin1String(refused), QStringLiteral("RWK")).notice.message,
                     QStringLiteral("Enter Correct Internation Booking ConsignmentNo"));
        // Text that cannot be split into a number ends with number 0 and an empty notice. The
        // caller must test the number as well, because an empty notice alone does not mean that a
        // booking was found.
        const BookedCheck silent = checkInternationalBooking(c.main, QStringLiteral("12A4"), QStringLiteral("RWK"));
        QVERIFY(silent.consignNo == 0 && silent.notice.isEmpty());

        QCOMPARE(checkInternationalNumber(c.main, QStringLiteral("0"))->message, QStringLiteral("Enter Orvane  ConsignmentNo"));
        // An empty optional means the number is free to use; a value carries the refusal. The same
        // number is asked about three times in this test, before it is saved, while it is held and
        // after it is replaced.
        QVERIFY(!checkInternationalNumber(c.main, QStringLiteral("55501")));
        saveInternationalNumber(c.main, 7400001, 55501, QStringLiteral("CLERK"));
        QCOMPARE(checkInternationalNumber(c.main, QStringLiteral("55501"))->message, QStringLiteral("This Consignment No. Already Exist"));
        // Saving again on the same booking replaces 55501 by 55502 in the Invoice row, while the
        // log gains a second row. That is why the count below is 2 although the booking holds one
        // number.
        saveInternationalNumber(c.main, 7400001, 55502, QStringLiteral("CLERK"));
        const auto row = db::firstRow(c.main, QStringLiteral("SELECT ORV_CONSIGNNO, ORV_ORIGIN, COD_UPDATE_USER FROM Invoice "
                                                             "WHERE ConsignmentNo = 7400001"));
        QCOMPARE(row->value(0).toLongLong(), 55502);
        QCOMPARE(row->value(1).toString(), QStringLiteral("INL"));
        QCOMPARE(row->value(2).toString(), QStringLiteral("CLERK"));
        QCOMPARE(c.count(QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS WHERE CONSIGNMENT_NO = 7400001")), 2);
        QVERIFY(!checkInternationalNumber(c.main, QStringLiteral("55501")));  // only on no live booking now
    }

    // The international entry's copies of the premium note and label: no control starts
    // them; the note finds only a live computer "Orvane" booking of the checked number,
    // prints it with "##.##" for the amount, then stores the international number as Save
    // does and starts afresh; the label prints "To" and the receiver's lines.
    void internationalPrints_data() { testsupport::addEngineColumn(); }
    void internationalPrints()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Both captures exist before the window does, so nothing it shows or prints can get past
        // them. Messages raised while it opens are cleared after showActive, so that the later
        // look at the last message concerns the print call.
        ui::MessageCapture messages;
        print::JobCapture prints;
        booking::InternationalEntryWindow w;
        QVERIFY(testsupport::showActive(w));
        messages.clear();
        // Types the booking number and then the international number as a clerk would. The enabled
        // print button shows that the first number passed its check, which the print calls below
        // depend on. An empty string back from runRoad means each step went as written.
        QCOMPARE(testsupport::runRoad(&w, messages, testsupport::steps("click txtConNo;type 50469901;type 9900001;enabled cmdPrint")),
                 QString());
        // The checked number is an International booking: the note finds no premium booking.
        QVERIFY(!w.PrintOrvNote());
        QCOMPARE(messages.last().text, QStringLiteral("Enter Correct Orvane Consignment No."));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtConNo"));
        QCOMPARE(prints.jobs.size(), 0);

        // The booking type is changed in the database under the open window. The same checked
        // number that was refused above now prints, so the note reads the booking anew on each
        // call and does not reuse what the earlier check found.
        QSqlDatabase main = db::connection(QStringLiteral("gcnMain"));
        db::exec(main, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = 'Orvane' WHERE ConsignmentNo = 50469901"));
        // The demo data may already hold log rows, so the count is taken before printing and
        // compared as a difference of one.
        const int logged = db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS")).toInt();
        QVERIFY(w.PrintOrvNote());
        QCOMPARE(prints.jobs.size(), 1);
        QCOMPARE(prints.jobs[0].request.paperForm, QStringLiteral("ZVN2"));
        const QString note = prints.jobs[0].toText();
        QVERIFY2(note.contains(QLatin1String("##.##")) && note.contains(QLatin1String("50469901")), qPrintable(note));
        const auto row = db::firstRow(main, QStringLiteral("SELECT ORV_CONSIGNNO, ORV_ORIGIN FROM Invoice WHERE ConsignmentNo = 50469901"));
        QCOMPARE(row->value(0).toLongLong(), 9900001);
        QCOMPARE(row->value(1).toString().trimmed(), QStringLiteral("INL"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM TBL_ORV_UPDATE_DETAILS")).toInt(), logged + 1);
        QCOMPARE(testsupport::runRoad(&w, messages, testsupport::steps("text txtConNo=;text txtOrvConNo=;disabled cmdPrint;focus txtConNo")),
                 QString());

        // The number is passed in because the window has just been emptied by the note. The label
        // must carry the receiver and the number with its region letters, but not the text "ORV ".
        QVERIFY(w.PrintOrvLabel(50469901));
        QCOMPARE(prints.jobs.size(), 2);
        QCOMPARE(prints.jobs[1].request.paperForm, QStringLiteral("ZVNL"));
        const QString label = prints.jobs[1].toText();
        QVERIFY2(label.contains(QLatin1String("To")) && label.contains(QLatin1String("LIM HOCK SENG"))
                     && label.contains(QLatin1String("RWK50469901")) && !label.contains(QLatin1String("ORV ")),
                 qPrintable(label));
        QVERIFY(!w.PrintOrvLabel(50450001));  // not a premium booking: nothing prints
        QCOMPARE(prints.jobs.size(), 2);
    }

    // The packing kind: a booking made with packing only; the booking's own packing type stays.
    void packing_data() { testsupport::addEngineColumn(); }
    void packing()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        db::exec(c.main, QStringLiteral("DELETE FROM PACKING_TYPE_MASTER"));
        db::exec(c.main, QStringLiteral("INSERT INTO PACKING_TYPE_MASTER (PACKING_TYPE_ID, Packing_Type, Active_Status) VALUES "
                                        "(2, 'CARTON', 1), (1, 'GUNNY', 1), (3, 'OLD', 0)"));
        // The rows go in as CARTON (2), GUNNY (1), OLD (3) and come back as GUNNY, CARTON. The
        // list follows the id, not the order of insertion or the alphabet, and leaves out the
        // inactive type.
        QCOMPARE(packingTypes(c.main), (QStringList{QStringLiteral("GUNNY"), QStringLiteral("CARTON")}));
        book(c, 7500001, QStringLiteral("Paid"), QStringLiteral("Computer"), QStringLiteral("Cash"), 0, QStringLiteral("Normal"),
             QStringLiteral("NORMAL"));
        book(c, 7500002);
        QCOMPARE(savePackingType(c.main, QStringLiteral("0"), QStringLiteral("GUNNY"), QStringLiteral("CLERK")).message,
                 QStringLiteral("Enter Correct Consignment No"));
        QCOMPARE(savePackingType(c.main, QStringLiteral("7500001"), QString(), QStringLiteral("CLERK")).message,
                 QStringLiteral("Select Correct Packing Type"));
        // 7500002 was booked with a NULL packing type, which marks a booking made without packing,
        // so a valid kind is refused for it.
        QCOMPARE(savePackingType(c.main, QStringLiteral("7500002"), QStringLiteral("GUNNY"), QStringLiteral("CLERK")).message,
                 QStringLiteral("This is Consignment No. is not Needed Packing"));
        bool written = false;
        QCOMPARE(savePackingType(c.main, QStringLiteral("7500001"), QStringLiteral("GUNNY"), QStringLiteral("CLERK"), &written).message,
                 QStringLiteral("Successfully Saved"));
        QVERIFY(written);
        // A second save for the same booking must take effect over the first: the detail table
        // then answers CARTON, while the Invoice row keeps the NORMAL it was booked with.
        savePackingType(c.main, QStringLiteral("7500001"), QStringLiteral("CARTON"), QStringLiteral("CLERK"));
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT Packing_Type FROM TBL_PACKING_TYPE_DET WHERE ConsignmentNo = 7500001"))
                     .toString(),
                 QStringLiteral("CARTON"));
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT PACKING_TYPE FROM Invoice WHERE ConsignmentNo = 7500001")).toString(),
                 QStringLiteral("NORMAL"));
    }
};

// The moc file has to be included below because the Q_OBJECT class is declared in this source file
// and not in a header; without it the class would have no meta-object code to link with.
TAMSELL_TEST(TstPostBooking)
#include "tst_postbooking.moc"
