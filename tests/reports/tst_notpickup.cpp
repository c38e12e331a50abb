/*
 * Tests the list of parties without a booking or pickup in a window of days, first through
 * sp_Pickup_Report and then through the report window. Both tests start from idleFixture(), whose
 * parties each stand for one reason to be on or off the list, so a change to one of its dates
 * shifts the expected codes in several cases. The screen test runs as one long sequence in which
 * later steps build on the text, focus and grid rows left by earlier ones.
 */
#include "common/message.h"
#include "data/procedures/pickupreport.h"
#include "reports/logs/frmnotpickupreport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {
void party(QSqlDatabase db, const QString &code, const QString &branch = QStringLiteral("MO"), int active = 1)
{
    // The comma in Address1 and the null Address2 are there for the CSV check, which expects a
    // blank and an empty field in their place.
    db::exec(db, "INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Address1, Address2, Address3, ActiveStatus) "
                 "VALUES (?, ?, ?, 'LINE, ONE', NULL, 'KOCHI', ?)",
             {code, code + QStringLiteral(" & SONS"), branch, active});
}

void booked(QSqlDatabase db, qint64 n, const QString &code, const QDate &day, int cancel = 0)
{
    FixtureBooking b;
    b.number = n;
    // The last second of the day, so a window whose end stopped at midnight of the To day would
    // miss the booking.
    b.at = QDateTime(day, QTime(23, 59, 59));
    b.party = code;
    b.mode = QStringLiteral("Acct. Party");
    b.cancel = cancel;
    insertBooking(db, b);
}

void picked(QSqlDatabase db, qint64 sheet, const QString &code, const QDate &day)
{
    // The sheet carries the date and the details row carries the party, so both rows are needed,
    // joined by PickupId, for a pickup to count.
    db::exec(db, "INSERT INTO PARTY_PICKUP_MASTER (PickupId, PickupDate, Branch, PickupAreaId) VALUES (?, ?, 'MO', 'A1')",
             {sheet, day});
    db::exec(db, "INSERT INTO Party_Pickup_Details (PickupId, PartyCode, NoOfCovers) VALUES (?, ?, 2)", {sheet, code});
}

// The parties of the windows: P1 booked on the To day, P2 five days before, P3 only a
// cancelled booking, P4 on a pickup sheet the day before, P5 inactive, P6 (another
// branch) nothing, P7 booked on the 1st.
void idleFixture(QSqlDatabase db)
{
    for (const char *code : {"P1", "P2", "P3", "P4", "P7"}) party(db, QString::fromLatin1(code));
    party(db, "P5", "MO", 0);
    party(db, "P6", "EKM");
    booked(db, 1, "P1", kDay);
    // The code is in lower case on purpose: the booking has to count for P2 all the same.
    booked(db, 2, "p2", kDay.addDays(-5));
    booked(db, 3, "P3", kDay, 1);
    booked(db, 4, "P7", QDate(2026, 12, 1));
    picked(db, 1, "P4", kDay.addDays(-1));
}

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
}  // namespace

class TstNotPickup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a failed check has left the test early, so
    // no report screen stays open for the next one.
    void cleanup() { closeReportScreens(); }

    // The window max(from, to - ceil(days) + 1) .. to: bookings (live ones) and pickup
    // entries inside it keep a party off the list; From after To lists every active party.
    void windows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("parties");
        for (const QString e : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            // Returns a pointer because a plain auto return type would drop the reference and try
            // to copy the QTestData, which can't be copied.
            const auto row = [&](const char *name) { return &QTest::newRow(qPrintable(e + QLatin1Char(' ') + QLatin1String(name))); };
            *row("half a day") << e << "2026-12-01" << "2026-12-10" << 0.5 << "P6,P2,P3,P4,P7";
            *row("one day") << e << "2026-12-01" << "2026-12-10" << 1.0 << "P6,P2,P3,P4,P7";
            *row("two days") << e << "2026-12-01" << "2026-12-10" << 2.0 << "P6,P2,P3,P7";
            *row("400 days") << e << "2026-12-01" << "2026-12-10" << 400.0 << "P6,P3";
            *row("From narrows") << e << "2026-12-02" << "2026-12-10" << 400.0 << "P6,P3,P7";
            *row("From after To") << e << "2026-12-11" << "2026-12-10" << 30.0 << "P6,P1,P2,P3,P4,P7";
        }
    }
    void windows()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, days);
        QFETCH(QString, parties);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("idle"));
        idleFixture(db);
        QStringList codes;
        for (const db::proc::IdleParty &p : db::proc::sp_Pickup_Report(db, from, to, days)) codes << p.partyCode;
        QCOMPARE(codes.join(QLatin1Char(',')), parties);
        // A From date written day first has to raise an error, not be read as some other date.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::proc::sp_Pickup_Report(db, "10-12-2026", to, days));
    }

    // By keyboard: an empty box leaves as ".000" and is refused; 75 with a point put
    // between the digits passes 7.5 days; the CSV file of the rows (commas to blanks).
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        idleFixture(gcnMain());
        ui::MessageCapture messages;
        NotPickupReportWindow w;
        w.show();
        // Key clicks and hasFocus() below depend on the window being the active one.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.dtpFromDate->setDate(QDate(2026, 12, 1));
        w.dtpToDate->setDate(kDay);
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Enter No. Of Days"));
        w.txtNoOfDays->setFocus();
        w.dtpToDate->setFocus();
        QCOMPARE(w.txtNoOfDays->text(), QStringLiteral(".000"));
        w.txtNoOfDays->setFocus();
        enter(w.txtNoOfDays);
        QCOMPARE(messages.last().text, QStringLiteral("Enter No. Of Days"));
        w.txtNoOfDays->clear();
        QTest::keyClicks(w.txtNoOfDays, QStringLiteral("75"));
        // The point typed after the 7 turns 75 into 7.5; the 9 that would make it 7.95 is not
        // taken.
        w.txtNoOfDays->setCursorPosition(1);
        QTest::keyClicks(w.txtNoOfDays, QStringLiteral(".9"));
        QCOMPARE(w.txtNoOfDays->text(), QStringLiteral("7.5"));
        enter(w.txtNoOfDays);
        QVERIFY(w.cmdShow->hasFocus());
        w.cmdShow_Click();
        // ceil(7.5) is 8 and 10 - 8 + 1 = 3, so P1, P2 and P4 are inside the window and P6, P3 and
        // P7 make the three rows.
        QCOMPARE(w.grid()->rowCount(), 3);  // 7.5 days: from the 3rd, P2's booking of the 5th is in
        QCOMPARE(w.grid()->text(0, 1), QStringLiteral("P6"));
        // The answer has to be queued before the click, as the export asks its question during
        // that call.
        messages.queueAnswer(ui::Answer::No);
        const QString file = w.cmdExcel_Click();
        QVERIFY(file.endsWith(QStringLiteral("/Not_Pickup_Party_Details_Rpt_2026-Dec-01_2026-Dec-10.csv")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line, hence the
        // \r in the expected texts.
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("Not_Pickup_Party_Details\r"));
        QCOMPARE(lines.value(1), QByteArray("Branch,PartyCode,Party Name,Address1,Address2,Address3,\r"));
        QCOMPARE(lines.value(2), QByteArray("EKM,P6,P6 & SONS,LINE  ONE,,KOCHI,\r"));
        // The window refuses From after To and keeps the three rows shown before, whereas
        // sp_Pickup_Report given such dates lists every active party.
        w.dtpFromDate->setDate(kDay.addDays(1));
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Check From Date or To Date"));
        QCOMPARE(w.grid()->rowCount(), 3);
    }
};

TAMSELL_TEST(TstNotPickup)
#include "tst_notpickup.moc"
