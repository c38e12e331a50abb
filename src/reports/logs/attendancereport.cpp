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

// A timestamp PostgreSQL sent as its text, "yyyy-MM-dd HH:mm:ss[.ffffff]", written as
// dateTimeText() writes the date and time the program's read of the column would make of
// it (db::BulkRead: the fraction to the nearest millisecond, a local date and time), but
// not made a local time: that looks at the zone under the C library's lock, which a
// month's parts read side by side queue on (a month's entries hold some 100,000 distinct
// times). The texts are the same in every zone but for a time a daylight-saving change
// skips, which stays as stored (the branches' zone has no such change). A fraction that
// rounds up to the next second, and any other form, are read as before.
QString serverStampText(const QVariant &v, StampForm form)
{
    if (v.isNull()) return {};
    const QString text = v.toString();
    const qsizetype size = text.size();
    bool plain = size >= 19 && text.at(10) == u' ' && text.at(13) == u':' && text.at(16) == u':'
                 && (size == 19 || (text.at(19) == u'.' && size > 20));
    if (plain && size > 20) {
        for (qsizetype i = 20; plain && i < size; ++i) plain = text.at(i) >= u'0' && text.at(i) <= u'9';
        if (plain) {
            const double fraction = (QByteArrayLiteral("0.") + QStringView(text).mid(20).toLatin1()).toDouble();
            plain = qRound(fraction * 1000.0) < 1000;
        }
    }
    if (plain)
        if (const std::optional<QString> shown = stampText(QVariant(text.left(19)), form)) return *shown;
    // As the program's read makes it: the driver's parse, an offset of whole hours completed.
    QVariant moment = QDateTime();
    if (size >= 10) {
        QString t = text;
        const QChar sign = t.at(t.size() - 3);
        if (sign == QLatin1Char('-') || sign == QLatin1Char('+')) t += QStringLiteral(":00");
        moment = QDateTime::fromString(t, Qt::ISODate).toLocalTime();
    }
    return dateTimeText(moment, form);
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
    // On PostgreSQL the times come as the server's texts (serverStampText).
    const QString times = db::isSqlite(cn)
                              ? QStringLiteral("Attendance_InTime, Attendance_OutTime, Remarks, CreateDate")
                              : QStringLiteral("CAST(Attendance_InTime AS TEXT) AS Attendance_InTime, "
                                               "CAST(Attendance_OutTime AS TEXT) AS Attendance_OutTime, Remarks, "
                                               "CAST(CreateDate AS TEXT) AS CreateDate");
    q.select = QStringLiteral("SELECT Tran_Id, Tran_Date, BranchCode, Booking_Centre, Login_UserName, ") + times
               + QStringLiteral(", CreateMachine FROM ") + table(cn);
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
    const auto stamp = db::isSqlite(cn) ? &dateTimeText : &serverStampText;
    return run(cn, attendanceDefinition(), attendanceQuery(cn, f), {}, [stamp] {
        return [days = DayTexts("dd-MMM-yyyy"), stamp](QVariantList &r) mutable {
            r[0] = r.at(0).isNull() ? QString() : QString::number(r.at(0).toLongLong());
            r[1] = days(r.at(1));
            r[5] = stamp(r.at(5), StampForm::Clock);
            r[6] = stamp(r.at(6), StampForm::Clock);
            r[8] = stamp(r.at(8), StampForm::DayClock);
        };
    });
}

}  // namespace reports
