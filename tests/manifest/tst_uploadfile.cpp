/*
 * Checks the daily upload text file at two levels. The first two tests pass hand-built rows
 * straight to writeUploadFile() in a temporary folder and compare names, bytes, counts and message
 * texts. The third inserts rows into the current month's database on a test server and drives
 * ConversionWindow with key presses and clicks, then reads the file that the window wrote. Each
 * step there starts from the button state and date that the one before it left, so their order
 * matters.
 */
#include "common/message.h"
#include "data/database.h"
#include "manifest/conversionwindow.h"
#include "manifest/core/uploadfile.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace manifest;

namespace {

// Date, destination and creation time are the same in each row, so expected lines differ only by
// the arguments. Passing {} as origin gives an empty code, not the default RWK.
UploadRow row(qint64 consignment, qint64 manifestNo, const QString &remarks, const QString &origin = QStringLiteral("RWK"))
{
    UploadRow r;
    r.manifestDate = QDate(2025, 12, 15);
    r.destination = QStringLiteral("IXZ");
    r.createDate = QStringLiteral("2025-12-15 14:05:09");
    r.remarks = remarks;
    r.manifestNo = manifestNo;
    r.originCode = origin;
    r.consignmentNo = consignment;
    return r;
}

// A file that can't be opened yields "(missing)", so a failed comparison shows that instead of
// looking like an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// CreateDate is fixed whatever the manifest date; its time, 09:00:01, is what the screen test
// looks for in the file.
void insertRow(QSqlDatabase main, const QDate &date, const QString &mode, qint64 consignment, qint64 manifestNo)
{
    db::exec(main,
             QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                            " ManifestNo, ManifestMode, ManifestType, Remarks, CreateDate) VALUES (?, 'IXZ', ?, 'RWK', 1, 1, ?, ?,"
                            " 'Normal', 'FWD', '2025-12-15 09:00:01')"),
             {date, consignment, manifestNo, mode});
}

}  // namespace

class TstUploadFile : public QObject {
    Q_OBJECT
private slots:
    void lines()
    {
        QCOMPARE(uploadFileName(QDate(2025, 12, 15)), QStringLiteral("15-Dec25.txt"));
        QTemporaryDir dir;
        // Three rows cover the column rules. 123 is padded to MRWK000123 and 0 becomes MRWK000000,
        // while 1234567 is not cut and makes its line one character longer. The remark HOTC comes
        // out blank. The row without an origin has three spaces before its number but still MRWK,
        // so that prefix comes from the region argument.
        const UploadResult r = writeUploadFile({row(50101000, 123, QStringLiteral("FWD")), row(7, 0, QStringLiteral("HOTC")),
                                                row(12345678901, 1234567, QStringLiteral("RTN"), {})},
                                               QDate(2025, 12, 15), QStringLiteral("RWK"), dir.path());
        QCOMPARE(r.written, 3);
        QVERIFY(r.error.isEmpty());
        const QByteArray expected =
            "M12/15/2025RWK IXZ 14:05:09    FWD        MRWK000123 OUTBOUND RWK50101000   \r\n"
            "M12/15/2025RWK IXZ 14:05:09               MRWK000000 OUTBOUND RWK7          \r\n"
            "M12/15/2025RWK IXZ 14:05:09    RTN        MRWK1234567 OUTBOUND    12345678901\r\n";
        QCOMPARE(readAll(r.path), expected);
        // 76 is the length without the line end, for a manifest number of up to six digits.
        QCOMPARE(uploadLine(row(1, 1, {}), QStringLiteral("RWK"))->size(), 76);
        QCOMPARE(uploadDoneText(r), QStringLiteral("Successfully Converted...3 Consignments."));
    }

    // A consignment number of 12 digits is left out and named; the file is
    // replaced only when complete; no rows keeps the old file.
    void leftOutAndReplace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("15-Dec25.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
        old.close();
        const UploadResult none = writeUploadFile({}, QDate(2025, 12, 15), QStringLiteral("RWK"), dir.path());
        QVERIFY(none.noRecords);
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
        // The consignment column is 11 wide: 12345678901 in lines() just fits, 123456789012 does
        // not. Only the row for 8 is counted as written.
        const UploadResult r = writeUploadFile({row(123456789012, 5, {}), row(8, 5, {})}, QDate(2025, 12, 15),
                                               QStringLiteral("RWK"), dir.path());
        QCOMPARE(r.written, 1);
        QCOMPARE(r.leftOut, QList<qint64>{123456789012});
        QCOMPARE(uploadDoneText(r), QStringLiteral("Successfully Converted...1 Consignments.\n\nNot converted (consignment"
                                                   " number of more than 11 digits): 123456789012"));
        // One line end means the new line was not appended to the old content, which would give
        // two.
        QCOMPARE(readAll(path).count('\n'), 1);
        // A folder that cannot be written: the file and the cause; nothing written.
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        // A plain file takes the name of the parent folder, so "blocked/Uploadfile" can't be
        // created, whatever rights the user running the test has.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const UploadResult failed = writeUploadFile({row(8, 5, {})}, QDate(2025, 12, 15), QStringLiteral("RWK"),
                                                    dir.filePath(QStringLiteral("blocked/Uploadfile")));
        QVERIFY(failed.error.contains(QStringLiteral("15-Dec25.txt")));
        QCOMPARE(failed.written, 0);
    }

    // The screen: Enter enables Convert, "Manual" rows stay out, "No Record Found".
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QDate today = QDate::currentDate();
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(today));
        db::exec(main, QStringLiteral("DELETE FROM Manifest"));  // the demo's own rows: this test counts its own
        // Of these three, the Computer and HOTC rows are converted, hence the count of 2 below.
        // The HOTC row has no manifest number yet and appears as MRWK000000.
        insertRow(main, today, QStringLiteral("Computer"), 50101000, 100001);
        insertRow(main, today, QStringLiteral("Manual"), 50101001, 100002);
        insertRow(main, today, QStringLiteral("HOTC"), 50101002, 0);
        Session &s = session();
        s.gstrMonthDb = db::monthDatabaseName(today);
        s.gstrRegionCode = QStringLiteral("RWK");
        s.gblnHeadOffice = true;
        QTemporaryDir dir;
        ui::MessageCapture messages;
        ConversionWindow form(main, dir.path());
        form.show();
        QVERIFY(!form.cmdConvert->isEnabled());
        form.dtpCurrentDate->setFocus();
        QTest::keyClick(form.dtpCurrentDate, Qt::Key_Return);
        QVERIFY(form.cmdConvert->isEnabled());
        form.cmdConvert->click();
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Converted...2 Consignments."));
        // A successful conversion disables the button again, so the next one needs Enter on the
        // date first.
        QVERIFY(!form.cmdConvert->isEnabled());
        const QByteArray file = readAll(dir.filePath(uploadFileName(today)));
        QCOMPARE(file.count('\n'), 2);
        // The date is the row's ManifestDate; from CreateDate only the time is used, as its own
        // date is 2025-12-15.
        QVERIFY(file.startsWith(QByteArray("M") + today.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + "RWK IXZ 09:00:01"));
        QVERIFY(file.contains("MRWK000000"));
        // Another month's date in head-office mode: moved into the month, nothing else.
        form.dtpCurrentDate->setDate(today.addMonths(-4));
        // Four months back is always a different month number, so comparing month() is enough.
        // This Enter only corrects the date; Convert stays disabled until another Enter.
        QTest::keyClick(form.dtpCurrentDate, Qt::Key_Return);
        QCOMPARE(form.dtpCurrentDate->date().month(), today.month());
        QVERIFY(!form.cmdConvert->isEnabled());
        // A day without rows: "No Record Found", Convert stays enabled.
        form.dtpCurrentDate->setDate(today.day() == 1 ? today.addDays(1) : today.addDays(-1));
        // The neighbouring day is picked to stay inside the month: the 1st goes to the 2nd, the
        // 15th to the 14th. A date in another month would be moved by this Enter instead of
        // enabling Convert.
        QTest::keyClick(form.dtpCurrentDate, Qt::Key_Return);
        form.cmdConvert->click();
        QCOMPARE(messages.last().text, QStringLiteral("No Record Found"));
        QVERIFY(form.cmdConvert->isEnabled());
        QTest::keyClick(form.dtpCurrentDate, Qt::Key_Escape);
        // focusWidget() gives the window's own focus child, so the check holds even when the
        // window isn't the active one.
        QCOMPARE(form.focusWidget(), form.cmdExit);
        s.gblnHeadOffice = false;
    }
};

TAMSELL_TEST(TstUploadFile)
#include "tst_uploadfile.moc"
