#include "booking/save/invoicerow.h"
#include "booking/screens/frminvbooking.h"
#include "common/loadfailure.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "reports/statements/frmbookingreport.h"
#include "support/counterroad.h"
#include "support/keys.h"
#include "support/privatepg.h"
#include "support/programatmenu.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QtTest>

using namespace booking;
using testsupport::press;

// A regional server restarted under an open program, as a crash, a maintenance or a
// failover restarts it (pg_ctl -m immediate, then started again): the program's kept
// connections are gone. The next screen loads its lists, its save stores and a report
// reads, each statement opening its lost connection again first; a screen whose lists
// could not load (the server still away) says so and loads them again when asked.
namespace {

const qint64 kNumber = 50101000;  // the demo's open "Computer" series of MO

// The messages told but the counter's pictures, which the tests' folder does not hold.
QList<ui::CapturedMessage> told(const ui::MessageCapture &messages)
{
    QList<ui::CapturedMessage> out;
    for (const ui::CapturedMessage &m : messages.messages)
        if (m.title != QLatin1String("Image File Not Found")) out << m;
    return out;
}
QStringList toldTexts(const ui::MessageCapture &messages)
{
    QStringList out;
    for (const ui::CapturedMessage &m : told(messages)) out << m.text;
    return out;
}

}  // namespace

class TstRestartedServer : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::PrivatePg> pg;

    // The program as it stands at its menu after the login: its three connections open on
    // the server, the session of clerk CLERK at a counter of Main Office Kochi.
    void openProgram() { testsupport::openProgramAtMenu(pg->setting(), QStringLiteral("COUNTER-R")); }

    // The sessions the server holds for the program (every client but the one that asks).
    int programSessions()
    {
        const int n = db::scalar(db::open(QStringLiteral("sessions check"), pg->setting(), db::kConfigDb),
                                 QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend'"
                                                " AND pid <> pg_backend_pid()"))
                          .toInt();
        db::close(QStringLiteral("sessions check"));
        return n;
    }

    void restart()
    {
        QVERIFY(pg->stop());
        QVERIFY(pg->start());
    }

    // How many entries each list of the counter holds (the demo's: two branches, the
    // clerk's three booking types, the two types, six regions).
    static QStringList listCounts(QWidget &w)
    {
        QStringList out;
        for (const char *name : {"cboBranch", "cboChoice", "cboType", "cboRegion"})
            out << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(w.findChild<QComboBox *>(QLatin1String(name))->count());
        return out;
    }

private slots:
    void initTestCase()
    {
        pg = std::make_unique<testsupport::PrivatePg>();
        PRIVATE_PG_WITH_DEMO(*pg);
    }

    void cleanup() { testsupport::closeProgram(); }

    // The server restarted while the program waits at its menu: the counter opened next
    // loads its Branch, Booking Type, Type and Region lists, with no message; restarted
    // again while the entry is typed, its save stores the booking; the program holds its
    // sessions on the server again.
    void counterAfterRestart()
    {
        openProgram();
        restart();
        const int atRestart = programSessions();
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWindow w;
        QVERIFY(testsupport::showActive(w));
        QCOMPARE(toldTexts(messages), QStringList());
        QCOMPARE(listCounts(w), (QStringList{"cboBranch 2", "cboChoice 3", "cboType 2", "cboRegion 6"}));
        const int afterOpen = programSessions();
        testsupport::typeCounterBooking(kNumber);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSave"));
        QCOMPARE(toldTexts(messages), QStringList());

        restart();
        messages.clear();
        press(Qt::Key_Return);  // Save
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print")});
        const InvoiceRow row = readInvoice(gcnMain(), kNumber);
        QCOMPARE(row.ConsignmentNo, kNumber);
        QCOMPARE(row.MachineID, QStringLiteral("COUNTER-R"));
        qInfo("the program's sessions on the server: %d after the restart, %d once the counter opened, %d after the save",
              atRestart, afterOpen, programSessions());
        QVERIFY2(afterOpen >= 2, qPrintable(QString::number(afterOpen)));
    }

    // A report opened before the restart reads after it: its Preview shows the day's
    // bookings, with no message.
    void reportAfterRestart()
    {
        openProgram();
        ui::MessageCapture messages;
        reports::BookingReportWindow w(testsupport::paidStatement());
        w.dtpFromDate->setDate(testsupport::today());
        w.dtpToDate->setDate(testsupport::today());
        w.cboBranch->setEditText(QStringLiteral("MO"));
        restart();
        w.cmdPreview_Click();
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY2(w.grid()->dataRows() >= 1, qPrintable(QString::number(w.grid()->dataRows())));
    }

    // A report while the server is still away: its date picker taking the focus keeps its
    // date, and its Preview tells why it read nothing (the closed day's check of a branch
    // is a read too); the program goes on, and reads once the server is back.
    void reportWhileTheServerIsAway()
    {
        openProgram();
        ui::MessageCapture messages;
        reports::BookingReportWindow w(testsupport::paidStatement());
        QVERIFY(testsupport::showActive(w));
        const QDate day = testsupport::today().addDays(-1);
        w.dtpFromDate->setDate(day);
        w.dtpToDate->setDate(testsupport::today());
        w.cboBranch->setEditText(QStringLiteral("MO"));
        w.cboBranch->setFocus();
        QVERIFY(pg->stop());
        w.dtpFromDate->setFocus();
        QTRY_VERIFY(w.dtpFromDate->hasFocus());
        QCOMPARE(w.dtpFromDate->date(), day);
        w.cmdPreview_Click();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.last().text.startsWith(QLatin1String("The database server ")), qPrintable(messages.last().text));
        QVERIFY2(messages.last().text.contains(QLatin1String("does not answer: no server is running there.")),
                 qPrintable(messages.last().text));
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        QVERIFY(pg->start());
        messages.clear();
        w.dtpFromDate->setDate(testsupport::today());
        w.cmdPreview_Click();
        QCOMPARE(messages.texts(), QStringList());
    }

    // The server away as the counter opens: the reason, without a number before it, and
    // that the screen's lists could not be loaded, with Retry and Cancel. Retry once the
    // server is back loads them; while it is still away the operator may cancel, and the
    // screen opens without them.
    void listsLoadedAgain_data()
    {
        QTest::addColumn<bool>("backWhileAsked");
        QTest::addColumn<int>("asked");
        QTest::newRow("server started while asked, Retry") << true << 1;
        QTest::newRow("server still away, Retry then Cancel") << false << 2;
    }
    void listsLoadedAgain()
    {
        QFETCH(bool, backWhileAsked);
        QFETCH(int, asked);
        openProgram();
        QVERIFY(pg->stop());
        ui::MessageCapture messages;
        messages.answersToQuestionsOnly = true;
        if (!backWhileAsked) {
            messages.queueAnswer(ui::Answer::Retry);
            messages.queueAnswer(ui::Answer::Cancel);
        }
        messages.seen = [&](const ui::CapturedMessage &m) {
            if (backWhileAsked && m.buttons == ui::Buttons::RetryCancel && !pg->available()) QVERIFY(pg->start());
        };
        {
            InvBookingWindow w;
            QCOMPARE(told(messages).size(), asked);
            for (const ui::CapturedMessage &m : told(messages)) {
                QVERIFY2(m.text.startsWith(QLatin1String("The database server ")), qPrintable(m.text));
                QVERIFY2(m.text.contains(QLatin1String("does not answer: no server is running there.")), qPrintable(m.text));
                QVERIFY2(m.text.endsWith(QLatin1Char('\n') + common::kListsNotLoaded), qPrintable(m.text));
                QCOMPARE(m.buttons, ui::Buttons::RetryCancel);
                QCOMPARE(m.icon, ui::Icon::Critical);
                QCOMPARE(m.title, QStringLiteral("Zavonex Couriers"));
            }
            QCOMPARE(listCounts(w), backWhileAsked ? (QStringList{"cboBranch 2", "cboChoice 3", "cboType 2", "cboRegion 6"})
                                                   : (QStringList{"cboBranch 0", "cboChoice 0", "cboType 0", "cboRegion 0"}));
        }
        if (!pg->available()) QVERIFY(pg->start());
    }
};

TAMSELL_TEST(TstRestartedServer)
#include "tst_restartedserver.moc"
