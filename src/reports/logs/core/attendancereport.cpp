#include "reports/logs/core/attendancereport.h"

#include "data/database.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>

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
// skips, which stays as stored (the branches' zone has no such change).
//
// The plain form is written over its own characters (a month's 300,000 stamps make no
// text of their own); a fraction that rounds up to the next second, and any other form,
// are read as before.
bool writtenInPlace(QString &text, StampForm form)
{
    const qsizetype size = text.size();
    if (size < 19) return false;
    const QChar *c = text.constData();
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u' ' || c[13] != u':' || c[16] != u':') return false;
    const auto digits = [c](int at, int count) {
        int n = 0;
        for (int i = at; i < at + count; ++i) {
            if (c[i] < u'0' || c[i] > u'9') return -1;
            n = n * 10 + (c[i].unicode() - u'0');
        }
        return n;
    };
    const int y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2), h = digits(11, 2), mi = digits(14, 2), sec = digits(17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0) return false;
    const QDate day(y, mo, d);
    if (!day.isValid()) return false;
    int ms = 0;
    if (size > 19) {
        // The fraction as the read rounds it: "0.ffffff" as a double, to the nearest millisecond.
        if (c[19] != u'.' || size == 20) return false;
        QVarLengthArray<char, 32> fraction;
        fraction.append('0');
        fraction.append('.');
        for (qsizetype i = 20; i < size; ++i) {
            if (c[i] < u'0' || c[i] > u'9') return false;
            fraction.append(char(c[i].unicode()));
        }
        double f = 0;
        std::from_chars(fraction.constData(), fraction.constData() + fraction.size(), f);
        ms = qRound(f * 1000.0);
        if (ms >= 1000) return false;
    }
    const QTime time(h, mi, sec, ms);
    if (!time.isValid()) return false;
    if (form == StampForm::DayClock && y < 1000) {  // written by the date-time's own formatter
        text = dateTimeText(QDateTime(day, time), form);
        return true;
    }
    QChar *out = text.data();
    if (form == StampForm::Clock) {
        std::copy(out + 11, out + 19, out);  // "HH:mm:ss"
        text.truncate(8);
        return true;
    }
    // "dd-MM-yyyy HH:mm:ss": the day and the year change places, the time stays.
    const QChar year[4] = {out[0], out[1], out[2], out[3]};
    out[0] = out[8];
    out[1] = out[9];
    out[2] = u'-';
    out[3] = out[5];
    out[4] = out[6];
    out[5] = u'-';
    std::copy(year, year + 4, out + 6);
    text.truncate(19);
    return true;
}

void writeServerStamp(QVariant &cell, StampForm form)
{
    if (cell.isNull()) {
        cell = QString();
        return;
    }
    if (cell.typeId() == QMetaType::QString && writtenInPlace(*static_cast<QString *>(cell.data()), form)) return;
    // As the program's read makes it: the driver's parse, an offset of whole hours completed.
    const QString text = cell.toString();
    QVariant moment = QDateTime();
    if (text.size() >= 10) {
        QString t = text;
        const QChar sign = t.at(t.size() - 3);
        if (sign == QLatin1Char('-') || sign == QLatin1Char('+')) t += QStringLiteral(":00");
        moment = QDateTime::fromString(t, Qt::ISODate).toLocalTime();
    }
    cell = dateTimeText(moment, form);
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
    // On PostgreSQL the times come as the server's texts (writeServerStamp).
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
    const bool server = !db::isSqlite(cn);
    return run(cn, attendanceDefinition(), attendanceQuery(cn, f), {}, [server] {
        return [days = DayTexts("dd-MMM-yyyy"), server](QVariantList &r) mutable {
            r[0] = r.at(0).isNull() ? QString() : QString::number(r.at(0).toLongLong());
            r[1] = days(r.at(1));
            if (server) {
                writeServerStamp(r[5], StampForm::Clock);
                writeServerStamp(r[6], StampForm::Clock);
                writeServerStamp(r[8], StampForm::DayClock);
                return;
            }
            r[5] = dateTimeText(r.at(5), StampForm::Clock);
            r[6] = dateTimeText(r.at(6), StampForm::Clock);
            r[8] = dateTimeText(r.at(8), StampForm::DayClock);
        };
    });
}

}  // namespace reports
