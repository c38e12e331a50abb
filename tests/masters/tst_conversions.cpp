/*
 * Checks the fixed-width line that a row's values become, then sends a whole table through export,
 * deletion and import to see that the same rows come back. The second test is one chain over a
 * single server and file, so each step needs what the one before it left. It ends with inputs the
 * import must turn down.
 */
#include "masters/core/bookregistercore.h"
#include "masters/core/conversionscore.h"
#include "support/testmain.h"
#include "support_masters.h"

#include <QtTest>

using namespace masters;
using namespace masters::conversions;

class TstConversions : public QObject {
    Q_OBJECT
private slots:
    void lines()
    {
        // Each value fills 40 characters with one separator between, so four make 4 * 40 + 3 = 163
        // and the columns start at 0, 41, 82 and 123. The null becomes 40 spaces and the 45 X are
        // cut to 40.
        const QString line = fileLine({QVariant(), QStringLiteral("X").repeated(45), qint64(88000000000001LL), true});
        QCOMPARE(line.size(), 4 * 40 + 3);
        QCOMPARE(line.mid(0, 40), QString(40, QLatin1Char(' ')));
        QCOMPARE(line.mid(41, 40), QStringLiteral("X").repeated(40));
        QCOMPARE(line.mid(82, 14), QStringLiteral("88000000000001"));
        QCOMPARE(line.mid(123, 4), QStringLiteral("True"));
    }

    // The register to a file and back; refused lines are skipped one by one; only listed tables.
    void roundTrip_data() { testsupport::addEngineColumn(); }
    void roundTrip()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = masterstest::openMain(server.dbServer());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.txt"));
        const QString query = QStringLiteral("SELECT * FROM ConNoBookMaster ORDER BY ConsStartNo");
        // A query without rows must report nothing and leave no file behind.
        QCOMPARE(exportRows(cn, QStringLiteral("SELECT * FROM ConNoBookMaster WHERE 1 = 0"), path, {}).message, QString());
        QVERIFY(!QFile::exists(path));
        const qint64 rows = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ConNoBookMaster")).toLongLong();
        QVERIFY(rows > 0);
        QCOMPARE(exportRows(cn, query, path, QStringLiteral("Z")).message,
                 QStringLiteral("Cons No Book Records : %1 Successfully Converted.....!").arg(rows));

        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("not a row at all\r\n");
        // Closing flushes the added line to disk; still in the buffer, it would be missed by
        // importFile.
        f.close();
        db::exec(cn, QStringLiteral("DELETE FROM ConNoBookMaster"));
        ImportResult r = importFile(cn, path, QStringLiteral("ConNoBookMaster"), QStringLiteral("Z"));
        QCOMPARE(r.inserted, int(rows));
        QCOMPARE(r.refused, 1);
        QCOMPARE(r.notice.message, QStringLiteral(" No. of Consign No Book Records : %1").arg(rows));
        // The row count alone would miss a column read from the wrong place, so a summed number
        // and one name are compared too.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT SUM(TotalDocs) FROM ConNoBookMaster")).toLongLong(), 176);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT StaffName FROM ConNoBookMaster WHERE ConsStartNo = 5200001")).toString(),
                 QStringLiteral("ANITHA S"));

        r = importFile(cn, path, QStringLiteral("LoginMaster; DROP TABLE Invoice"), QStringLiteral("Z"));
        QCOMPARE(r.inserted, 0);
        QVERIFY(r.notice.message.contains(QStringLiteral("not a table")));
        r = importFile(cn, dir.filePath(QStringLiteral("none.txt")), QStringLiteral("ConNoBookMaster"), QStringLiteral("Z"));
        QVERIFY(r.notice.message.startsWith(QStringLiteral("File ")));

        // The date is read from the imported rows, not fixed in the test.
        QVERIFY(chkDetail(cn, db::toDate(db::scalar(cn, QStringLiteral("SELECT MIN(EntryDate) FROM ConNoBookMaster"))),
                          QStringLiteral("EKM"), QStringLiteral("N"), {}, {}));
    }
};

TAMSELL_TEST(TstConversions)
#include "tst_conversions.moc"
