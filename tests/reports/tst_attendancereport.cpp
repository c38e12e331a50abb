#include "common/message.h"
#include "reports/logs/frmattendancereport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {
void attended(QSqlDatabase db, const QString &user, const QString &branch, const QDate &day, int active = 1,
              const QVariant &out = QDateTime(kDay, QTime(18, 0)), const QString &remarks = QStringLiteral("ok"))
{
    db::exec(db,
             "INSERT INTO RWKAdminConfig.tbl_Attendance_Entry (Tran_Date, Login_UserName, BranchCode, Booking_Centre, "
             "Attendance_InTime, Attendance_OutTime, Attendance_Type, Remarks, ActiveStatus, CreateDate, CreateMachine) "
             "VALUES (?, ?, ?, 'COUNTER 1', ?, ?, 'IN_TIME', ?, ?, ?, 'PC1')",
             {day, user, branch, QDateTime(day, QTime(9, 5, 7)), out, remarks, active, QDateTime(day, QTime(9, 5, 7))});
}

void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
}  // namespace

class TstAttendanceReport : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // Counted entries of the range in day, branch, user order; a branch installation sees
    // only its own branch, whatever is typed; the branch list offers uncounted entries too.
    void listing_data() { testsupport::addEngineColumn(); }
    void listing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("attendance"));
        attended(db, "RAVI", "MO", kDay);
        attended(db, "ANU", "MO", kDay, 1, QVariant(QMetaType(QMetaType::QDateTime)));
        attended(db, "OLD", "EKM", kDay, 0);
        attended(db, "BEENA", "KC", kDay.addDays(1));
        attended(db, "LATE", "MO", kDay.addDays(2));
        const auto users = [&](const AttendanceFilter &f) {
            QStringList out;
            for (const QVariantList &r : readAttendance(db, f).rows) out << r.value(4).toString();
            return out.join(QLatin1Char(','));
        };
        QCOMPARE(users({kDay, kDay.addDays(1), {}, {}}), QStringLiteral("ANU,RAVI,BEENA"));
        QCOMPARE(users({kDay, kDay.addDays(1), QStringLiteral("kc"), {}}), QStringLiteral("BEENA"));
        QCOMPARE(users({kDay, kDay.addDays(1), {}, QStringLiteral("MO")}), QStringLiteral("ANU,RAVI"));
        QCOMPARE(users({kDay, kDay.addDays(1), QStringLiteral("KC"), QStringLiteral("MO")}), QString());
        QCOMPARE(users({kDay, kDay, QStringLiteral("EKM"), {}}), QString());
        QCOMPARE(users({kDay.addDays(1), kDay, {}, {}}), QString());
        QCOMPARE(listValues(db, attendanceBranchQuery(db, {kDay, kDay.addDays(1), {}, {}})), (QStringList{"EKM", "KC", "MO"}));
        QCOMPARE(listValues(db, attendanceBranchQuery(db, {kDay, kDay.addDays(1), {}, "MO"})), (QStringList{"MO"}));
        const QVariantList anu = readAttendance(db, {kDay, kDay, {}, {}}).rows.first();
        QCOMPARE(anu.mid(1, 8), (QVariantList{"10-Dec-2026", "MO", "COUNTER 1", "ANU", "09:05:07", "", "ok", "10-12-2026 09:05:07"}));
    }

    // A range of weeks is read in runs of days: each day's entries once, in day order, the
    // first and the last day of the range included.
    void monthRange_data() { testsupport::addEngineColumn(); }
    void monthRange()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("attendance"));
        const QDate first(2026, 12, 1);
        for (int d = 30; d >= 0; d -= 3) attended(db, QStringLiteral("D%1").arg(d + 1), "MO", first.addDays(d));
        attended(db, "NOV", "MO", first.addDays(-1));
        QStringList all;
        for (const QVariantList &r : readAttendance(db, {first, first.addDays(30), {}, {}}).rows) all << r.value(4).toString();
        QCOMPARE(all.join(QLatin1Char(',')), QStringLiteral("D1,D4,D7,D10,D13,D16,D19,D22,D25,D28,D31"));
        const ReportData inner = readAttendance(db, {first.addDays(3), first.addDays(27), {}, {}});
        QCOMPARE(inner.rows.size(), 9);
        QCOMPARE(inner.rows.first().value(1).toString(), QStringLiteral("04-Dec-2026"));
        QCOMPARE(inner.rows.last().value(1).toString(), QStringLiteral("28-Dec-2026"));
    }

    // The in, out and entry times as the grid shows them, read as texts on PostgreSQL: the
    // same texts as the stored stamps read as dates and times and written by the grid
    // (the seconds cut; a fraction of a millisecond to the last second's end as the
    // engine's read rounds it; a null as ""), and the stored wall-clock time as it
    // stands, also one a daylight-saving zone skips.
    void stampTexts_data() { testsupport::addEngineColumn(); }
    void stampTexts()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("attendance"));
        const QVariant none(QMetaType(QMetaType::QString));
        const QList<QVariantList> stamps = {
            {"MIDNIGHT", "2026-12-10 00:00:00", none, "2026-12-10 00:00:00"},
            {"LAST", "2026-12-10 23:59:59.999", "2026-12-10 23:59:59.999", "2026-12-31 23:59:59.999"},
            {"ROUNDED", "2026-12-10 23:59:59.999999", "2026-12-10 23:59:59.9995", "2026-12-31 23:59:59.9996"},
            {"PARTS", "2026-12-10 12:34:56.5", "2026-12-10 12:34:56.05", "2026-12-10 12:34:56.123"},
            {"NULLS", none, none, none},
            {"SKIPPED", "2026-03-29 02:30:00", "2026-10-25 02:30:00.25", "2026-03-29 02:00:00"},
            {"YEAR999", "2026-12-10 07:00:00.001", "2026-12-10 07:00:01.010", "0999-12-10 08:00:00"},
            {"REPEATED", "2026-12-10 12:34:56.5", "2026-12-10 12:34:56.05", "2026-12-10 12:34:56.123"},  // as PARTS, read after it
        };
        for (const QVariantList &s : stamps)
            db::exec(db,
                     "INSERT INTO RWKAdminConfig.tbl_Attendance_Entry (Tran_Date, Login_UserName, BranchCode, Booking_Centre, "
                     "Attendance_InTime, Attendance_OutTime, Remarks, ActiveStatus, CreateDate, CreateMachine) "
                     "VALUES (?, ?, 'MO', 'C', ?, ?, '', 1, ?, 'PC1')",
                     {kDay, s[0], s[1], s[2], s[3]});
        const AttendanceFilter f{kDay, kDay, {}, {}};
        // The stamps read as they were before: dates and times, written by the grid.
        ReportQuery stored = attendanceQuery(db, f);
        stored.select = QStringLiteral("SELECT Tran_Id, Tran_Date, BranchCode, Booking_Centre, Login_UserName, Attendance_InTime, "
                                       "Attendance_OutTime, Remarks, CreateDate, CreateMachine FROM ")
                        + db::qualified(db, db::kConfigDb, QStringLiteral("tbl_Attendance_Entry"));
        const ReportData before = run(db, attendanceDefinition(), stored, {}, [] {
            return [](QVariantList &r) {
                for (const int c : {5, 6, 8}) {
                    const auto text = stampText(r.at(c), c == 8 ? StampForm::DayClock : StampForm::Clock);
                    r[c] = r.at(c).isNull() ? QString() : text.value_or(r.at(c).toString().trimmed());
                }
            };
        });
        const ReportData now = readAttendance(db, f);
        QCOMPARE(now.rows.size(), stamps.size());
        QHash<QString, QStringList> shown;
        for (int i = 0; i < now.rows.size(); ++i) {
            const QVariantList &r = now.rows.at(i);
            for (const int c : {5, 6, 8}) {
                QCOMPARE(r.at(c).typeId(), QMetaType::QString);
                QVERIFY(!r.at(c).isNull());
                // (a skipped hour read as a local time would move past it in such a zone)
                if (r.at(4) != QStringLiteral("SKIPPED")) QCOMPARE(r.at(c).toString(), before.rows.at(i).at(c).toString());
            }
            shown.insert(r.at(4).toString(), {r.at(5).toString(), r.at(6).toString(), r.at(8).toString()});
        }
        QCOMPARE(shown.value("MIDNIGHT"), (QStringList{"00:00:00", "", "10-12-2026 00:00:00"}));
        QCOMPARE(shown.value("LAST"), (QStringList{"23:59:59", "23:59:59", "31-12-2026 23:59:59"}));
        QCOMPARE(shown.value("PARTS"), (QStringList{"12:34:56", "12:34:56", "10-12-2026 12:34:56"}));
        QCOMPARE(shown.value("REPEATED"), shown.value("PARTS"));
        QCOMPARE(shown.value("NULLS"), (QStringList{"", "", ""}));
        QCOMPARE(shown.value("SKIPPED"), (QStringList{"02:30:00", "02:30:00", "29-03-2026 02:00:00"}));
        QCOMPARE(shown.value("YEAR999"), (QStringList{"07:00:00", "07:00:01", "10-12-0999 08:00:00"}));
    }

    // By keyboard in a branch installation: the list holds the own branch; Show; the CSV
    // file: caption, headings and cells each followed by a comma, commas to blanks, CR LF.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        attended(gcnMain(), "RAVI", "MO", kDay, 1, QDateTime(kDay, QTime(18, 0)), QStringLiteral("in, then out's"));
        attended(gcnMain(), "OTHER", "EKM", kDay);
        ui::MessageCapture messages;
        messages.queueAnswer(ui::Answer::No);
        AttendanceReportWindow w;
        // Both pickers open on the server's day.
        QVERIFY(w.dtpFromDate->date().isValid() && w.dtpFromDate->date() > QDate(2020, 1, 1));
        QCOMPARE(w.dtpToDate->date(), w.dtpFromDate->date());
        QCOMPARE(w.cmdExcel_Click(), QString());
        QCOMPARE(messages.last().text, QStringLiteral("No grid rows to export."));
        w.dtpFromDate->setDate(kDay.addDays(1));
        w.dtpToDate->setDate(kDay);
        enter(w.dtpToDate);
        QCOMPARE(messages.last().text, QStringLiteral("Select Correct To Date"));
        w.dtpFromDate->setDate(kDay);
        enter(w.dtpToDate);
        QCOMPARE(w.cboBranch->count(), 1);
        w.cboBranch->setEditText(QStringLiteral(" EKM "));
        w.cmdShow_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Data"));
        QCOMPARE(w.grid()->rowCount(), 0);
        w.cboBranch->setEditText(QString());
        w.cmdShow_Click();
        QCOMPARE(w.grid()->rowCount(), 1);
        messages.queueAnswer(ui::Answer::No);
        const QString file = w.cmdExcel_Click();
        QVERIFY(file.endsWith(QStringLiteral("/Attendance_Detail_Rpt2026-12-10_2026-12-10.csv")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Attendance_Report\r\n"
                                         "Tran Id,Tran Date,Branch,Booking Office,Login User,In Time,Out Time,Remarks,"
                                         "Entry Time,Entry Machine,\r\n"
                                         "1,10-Dec-2026,MO,COUNTER 1,RAVI,09:05:07,18:00:00,in  then out's,"
                                         "10-12-2026 09:05:07,PC1,\r\n"));
    }
};

TAMSELL_TEST(TstAttendanceReport)
#include "tst_attendancereport.moc"
