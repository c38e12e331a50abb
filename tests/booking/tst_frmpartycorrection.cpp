#include "booking/screens/frmpartycorrection.h"
#include "common/message.h"
#include "data/database.h"
#include "data/procedures/invoiceupdate.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "windowroad.h"

#include <QApplication>
#include <QDateEdit>
#include <QtTest>

using namespace booking;

class TstFrmPartyCorrection : public QObject {
    Q_OBJECT
private slots:
    // The screen by the keyboard: the range loaded, the date frame opened and left, the
    // find frame opened and cancelled, a number found, and its weight corrected in the grid.
    void correctsFromKeys_data() { testsupport::addEngineColumn(); }
    void correctsFromKeys()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        db::exec(gcnMain(),
                 QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, TransactionMode, PartyCode, Region, "
                                "Weight, Amount, BOOKING_TYPE, DocumentType, InvBillUpdate, CancelStatus, TOT_WEIGHT, "
                                "VOL_METRIC_STATUS, VOL_WEIGHT, CityCode, Destination, FromAddress1) VALUES (9160001, ?, 'MO', "
                                "'Acct. Party', 'MO001', 'KERALA', 1, 350, 'Bulk Party', 'Non', 0, 0, 0, 0, 0, 'COK', 'KOCHI', 'X')"),
                 {QDateTime(testsupport::today(), QTime(0, 0))});
        db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);  // the pickers' server day
        ui::MessageCapture messages;
        PartyCorrectionWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QWidget *>(QStringLiteral("dtpFromDate1"))->setFocus();
        const QString failed = testsupport::runRoad(
            &w, messages,
            testsupport::steps("key Return;focus dtpToDate1;key Return;focus cmdEdit;key Return;shown fraEdit;focus dbgConSign;"
                               "key F2;shown fraDateChange;focus dtpChangeDate;key Escape;hidden fraDateChange;focus dbgConSign;"
                               "key F3;shown fraFind;focus dtpFromDate;key Escape;focus cmdFindCancel;key Return;hidden fraFind;"
                               "key F4;shown fraConFind;focus txtConFindCNo;type 9160001;hidden fraConFind;focus dbgConSign;"
                               "messages 0"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(w.model()->rowCount(), 1);
        // A frame that closes gives the grid the focus before it hides: no range picker takes
        // the focus on the way (it would show the server's day), so the range stays as typed.
        auto *from = w.findChild<QDateEdit *>(QStringLiteral("dtpFromDate1"));
        from->setDate(from->date().addDays(from->date().day() > 1 ? -1 : 1));
        const QDate typed = from->date();
        const QString closed = testsupport::runRoad(
            &w, messages,
            testsupport::steps("key Left;key F2;shown fraDateChange;key Escape;hidden fraDateChange;focus dbgConSign;"
                               "key F4;shown fraConFind;key Escape;hidden fraConFind;focus dbgConSign"));
        QVERIFY2(closed.isEmpty(), qPrintable(closed));
        QCOMPARE(from->date(), typed);
        // The found row's weight corrected in the screen's grid.
        QVERIFY(w.model()->setData(w.model()->index(0, correction::ColWeight), QStringLiteral("2.5")));
        const auto row = db::firstRow(gcnMain(), QStringLiteral("SELECT Weight, Remarks, ModiStatus, Amount FROM Invoice "
                                                                "WHERE ConsignmentNo = 9160001"));
        QVERIFY(row);
        QCOMPARE(row->value(0).toDouble(), 2.5);
        QCOMPARE(row->value(1).toString(), QStringLiteral("WC-1"));
        QCOMPARE(row->value(2).toInt(), 1);
        QCOMPARE(row->value(3).toDouble(), 350.0);  // a bulk party keeps its amount
        // Esc leaves the grid for Exit, the range still as typed.
        const QString left = testsupport::runRoad(&w, messages, testsupport::steps("key Escape;hidden fraEdit;focus cmdExit"));
        QVERIFY2(left.isEmpty(), qPrintable(left));
        QCOMPARE(from->date(), typed);
    }

    // A range or find picker that takes the focus shows the server's date again, so From's
    // Enter copies its day into To and To then shows the server's date; at head office the
    // picker keeps its day, moved into the open month.
    void pickersTakeServerDate_data() { testsupport::addEngineColumn(); }
    void pickersTakeServerDate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        ui::MessageCapture messages;
        PartyCorrectionWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QDate serverDay = db::serverNow(gcnMain()).date();
        auto *from = w.findChild<QDateEdit *>(QStringLiteral("dtpFromDate1"));
        auto *to = w.findChild<QDateEdit *>(QStringLiteral("dtpToDate1"));
        w.findChild<QWidget *>(QStringLiteral("cmdExit"))->setFocus();
        QTRY_VERIFY(!from->hasFocus());
        from->setDate(serverDay.addDays(-40));
        to->setDate(serverDay.addDays(-40));
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QCOMPARE(from->date(), serverDay);

        const QDate first(serverDay.year(), serverDay.month(), 1);
        from->setDate(first == serverDay ? first.addDays(1) : first);
        const QDate typed = from->date();
        QTest::keyClick(from, Qt::Key_Return);
        QTRY_VERIFY(to->hasFocus());
        QCOMPARE(from->date(), typed);
        QCOMPARE(to->date(), serverDay);

        Session &s = session();
        const QString monthDb = s.gstrMonthDb;
        s.gblnHeadOffice = true;
        s.gstrMonthDb = QStringLiteral("RWKFEB24");
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        from->setDate(QDate(2024, 1, 31));
        to->setFocus();
        QTRY_VERIFY(to->hasFocus());
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QCOMPARE(from->date(), QDate(2024, 2, 29));
        s.gblnHeadOffice = false;
        s.gstrMonthDb = monthDb;
    }

    // The monthly tax update: the rate of the open month (a GST month: the GST table's,
    // with no surcharge) on every bill of the work branch, stamped with the user; the bills
    // of other branches stay.
    void invoiceUpdate_data() { testsupport::addEngineColumn(); }
    void invoiceUpdate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        QSqlDatabase main = gcnMain();
        db::exec(main, QStringLiteral("DELETE FROM GST_MASTER"));
        const QDate today = testsupport::today();
        db::exec(main, QStringLiteral("INSERT INTO GST_MASTER (EffectDate, IGST, CGST, SGST) VALUES (?, 12.36, 6.18, 6.18)"),
                 {QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0))});
        db::exec(main, QStringLiteral("DELETE FROM MonthlyInvoice1"));
        db::exec(main, QStringLiteral("INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount, ServiceTaxAmount) VALUES "
                                      "('MO001', 'MO', 'B1', 1000, 0), ('EK001', 'EKM', 'B2', 1000, 0)"));
        ui::MessageCapture messages;
        PartyCorrectionWindow w;
        QVERIFY(w.RunInvoiceUpdate());
        auto bill = [&main](const char *no) {
            return db::firstRow(main, QStringLiteral("SELECT ServiceTaxAmount, ModiUser FROM MonthlyInvoice1 WHERE BillNo = ?"),
                                {QLatin1String(no)});
        };
        QCOMPARE(bill("B1")->value(0).toDouble(), 123.6);  // 12.36% of 1000
        QCOMPARE(bill("B1")->value(1).toString(), session().gstrLoginUser);
        QCOMPARE(bill("B2")->value(0).toDouble(), 0.0);
        QCOMPARE(messages.messages.size(), 0);
        // The surcharge is a rate of the tax, on top of it.
        db::proc::sp_InvoiceUpdate(main, 12.36, 10, QStringLiteral("MO"), QStringLiteral("ADMIN"), QStringLiteral("2026-12-01 10:00:00"));
        QCOMPARE(bill("B1")->value(0).toDouble(), 135.96);
    }
};

TAMSELL_TEST(TstFrmPartyCorrection)
#include "tst_frmpartycorrection.moc"
