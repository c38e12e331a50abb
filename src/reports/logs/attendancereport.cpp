#include "reports/logs/attendancereport.h"

#include "data/database.h"

namespace reports {

namespace {
QString table(QSqlDatabase cn) { return db::qualified(cn, db::kConfigDb, QStringLiteral("tbl_Attendance_Entry")); }

// Tran_Date is a calendar day: both ends bound as days.
QList<Condition> rangeOf(const AttendanceFilter &f)
{
    return {{QStringLiteral("Tran_Date >= ?"), f.from, true}, {QStringLiteral("Tran_Date <= ?"), f.to, true},
            {QStringLiteral("BranchCode = ?"), f.ownBranch}};
}

QString dateTimeText(const QVariant &v, StampForm form)
{
    if (v.isNull()) return {};
    const std::optional<QString> text = stampText(v, form);
    return text ? *text : v.toString().trimmed();
}
}  // namespace

ReportQuery attendanceBranchQuery(QSqlDatabase cn, const AttendanceFilter &f)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM ") + table(cn);
    q.conditions = rangeOf(f);
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

ReportQuery attendanceQuery(QSqlDatabase cn, const AttendanceFilter &f)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT Tran_Id, Tran_Date, BranchCode, Booking_Centre, Login_UserName, Attendance_InTime, "
                              "Attendance_OutTime, Remarks, CreateDate, CreateMachine FROM ")
               + table(cn);
    // A month's entries are read in runs of days side by side.
    q.dayColumn = QStringLiteral("Tran_Date");
    q.calendarDays = true;
    q.from = f.from;
    q.to = f.to;
    q.conditions << Condition{QStringLiteral("BranchCode = ?"), f.ownBranch} << Condition{QStringLiteral("ActiveStatus = 1"), {}, true}
                 << Condition{QStringLiteral("BranchCode = ?"), f.branch};
    q.tail = QStringLiteral("ORDER BY Tran_Date, BranchCode, Login_UserName, Booking_Centre, Tran_Id");
    return q;
}

ReportDefinition attendanceDefinition()
{
    const auto col = [](const char *caption, int twips, const char *field) {
        return Column{QString::fromLatin1(caption), twips, Align::Left, Format::Text, QString::fromLatin1(field), {}, false};
    };
    return laidOutGrid(QStringLiteral("Attendance_Report"),
                       {col("Tran Id", 900, "Tran_Id"), col("Tran Date", 1400, "Tran_Date"), col("Branch", 1100, "BranchCode"),
                        col("Booking Office", 2200, "Booking_Centre"), col("Login User", 2200, "Login_UserName"),
                        col("In Time", 1400, "Attendance_InTime"), col("Out Time", 1400, "Attendance_OutTime"),
                        col("Remarks", 2300, "Remarks"), col("Entry Time", 2200, "CreateDate"),
                        col("Entry Machine", 2000, "CreateMachine")});
}

ReportData readAttendance(QSqlDatabase cn, const AttendanceFilter &f)
{
    // Each row's number, day and times as the grid shows them, written as the parts are read.
    return run(cn, attendanceDefinition(), attendanceQuery(cn, f), {}, [] {
        return [days = DayTexts("dd-MMM-yyyy")](QVariantList &r) mutable {
            r[0] = r.at(0).isNull() ? QString() : QString::number(r.at(0).toLongLong());
            r[1] = days(r.at(1));
            r[5] = dateTimeText(r.at(5), StampForm::Clock);
            r[6] = dateTimeText(r.at(6), StampForm::Clock);
            r[8] = dateTimeText(r.at(8), StampForm::DayClock);
        };
    });
}

}  // namespace reports
