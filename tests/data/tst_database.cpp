#include "data/database.h"
#include "data/dialect.h"
#include "data/diskwait.h"
#include "data/numbers.h"
#include "data/pipeline.h"
#include "data/password.h"
#include "data/procedures/gststatus.h"
#include "data/statementcache.h"
#include "data/schema.h"
#include "data/transaction.h"
#include "setup/setup.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlField>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

// Takes COUNT numbers from the test counter and writes them to DIR/w<i>.txt.
int numberWorker(const QStringList &args)
{
    const QString index = args.value(0);
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    const QString dir = args.value(2);
    const int count = args.value(3).toInt();
    if (!dbServer || count <= 0) return 3;
    QFile out(dir + QStringLiteral("/w") + index + QStringLiteral(".txt"));
    if (!out.open(QIODevice::WriteOnly)) return 4;
    try {
        QSqlDatabase cn = db::open(QStringLiteral("worker"), *dbServer, db::kConfigDb);
        for (int i = 0; i < count; ++i) {
            const qint64 n = db::takeNextNumber(cn, QStringLiteral("TBL_NUMBER_COUNTER"), QStringLiteral("LAST_NO"),
                                                QStringLiteral("COUNTER_NAME = ?"), {QStringLiteral("TEST")});
            out.write(QByteArray::number(n) + '\n');
        }
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 5;
    }
    return 0;
}
TAMSELL_WORKER("numbers", numberWorker)

}  // namespace

class TstDatabase : public QObject {
    Q_OBJECT
private slots:
    // Stored date texts as SQLite returns them: the plain forms to the millisecond, a
    // time that is no time falling back to its day, and texts that are no date.
    void storedDateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate d(2026, 12, 10);
        QTest::newRow("day") << "2026-12-10" << QDateTime(d, QTime(0, 0));
        QTest::newRow("minutes") << "2026-12-10 08:05" << QDateTime(d, QTime(8, 5));
        QTest::newRow("seconds") << "2026-12-10 08:05:09" << QDateTime(d, QTime(8, 5, 9));
        QTest::newRow("T between") << "2026-12-10T08:05:09" << QDateTime(d, QTime(8, 5, 9));
        QTest::newRow("milliseconds") << "2026-12-10 08:05:09.123" << QDateTime(d, QTime(8, 5, 9, 123));
        QTest::newRow("microseconds") << " 2026-12-10 08:05:09.123456 " << QDateTime(d, QTime(8, 5, 9, 123));
        QTest::newRow("hour 25: its day") << "2026-12-10 25:00:00" << QDateTime(d, QTime(0, 0));
        QTest::newRow("30 February") << "2026-02-30" << QDateTime();
        QTest::newRow("another order") << "10/12/2026" << QDateTime();
        QTest::newRow("letters") << "abcd-ef-gh" << QDateTime();
    }
    void storedDateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(db::toDateTime(text), expected);
    }

    // The day and time of the same texts read without a date-time: what toDateTime() reads.
    void dayAndTimeOfStoredTexts_data() { storedDateTexts_data(); }
    void dayAndTimeOfStoredTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QDate day;
        QTime time;
        QCOMPARE(db::toDayAndTime(text, day, time), expected.isValid());
        if (expected.isValid()) QCOMPARE(QDateTime(day, time), expected);
        const QDateTime stored(QDate(2026, 12, 10), QTime(23, 59, 58, 7));
        QVERIFY(db::toDayAndTime(stored, day, time));
        QCOMPARE(QDateTime(day, time), stored);
        QVERIFY(!db::toDayAndTime(QVariant(QMetaType(QMetaType::QDateTime)), day, time));
    }

    void serverSettingParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("roundTrip");
        QTest::newRow("sqlite") << "sqlite:/var/lib/tamsell" << true << "sqlite:/var/lib/tamsell";
        QTest::newRow("sqlite empty") << "sqlite:" << false << "";
        QTest::newRow("pg keys") << "pg:host=db1 port=5433 dbname=rwk user=counter" << true
                                 << "pg:dbname=rwk host=db1 port=5433 user=counter";
        QTest::newRow("bare host") << "REGION-SRV" << true << "pg:dbname=tamsell host=REGION-SRV";
        QTest::newRow("host:port") << "10.0.0.5:5433" << true << "pg:dbname=tamsell host=10.0.0.5 port=5433";
        QTest::newRow("password refused") << "pg:host=db1 password=secret" << false << "";
        QTest::newRow("unknown key") << "pg:host=db1 options=-c" << false << "";
        QTest::newRow("blank") << "  " << false << "";
        QTest::newRow("windows instance") << "SRV\\SQLEXPRESS" << false << "";
    }
    void serverSettingParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, roundTrip);
        const auto dbServer = db::ServerSetting::parse(text);
        QCOMPARE(dbServer.has_value(), ok);
        if (ok) QCOMPARE(dbServer->toString(), roundTrip);
    }

    // A setting that cannot be read is never repeated, in part or whole (a secret may stand
    // in it): the error says what is wrong.
    void serverSettingErrorsRepeatNoText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("pg keys without pg:") << "host=db1 pwd=S3cretW0rd";
        QTest::newRow("server name with a secret") << "db1;Password=S3cretW0rd";
        QTest::newRow("unknown key") << "pg:host=db1 pwd=S3cretW0rd";
        QTest::newRow("a secret as the key") << "pg:host=db1 S3cretW0rd=1";
        QTest::newRow("a part without =") << "pg:host=db1 S3cretW0rd";
        QTest::newRow("password") << "pg:host=db1 password=S3cretW0rd";
    }
    void serverSettingErrorsRepeatNoText()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY(!db::ServerSetting::parse(text, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(QLatin1String("S3cretW0rd"), Qt::CaseInsensitive), qPrintable(error));
        QVERIFY2(!error.contains(QLatin1String("db1")), qPrintable(error));
    }

    void monthNames_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("december") << QDate(2026, 12, 5) << "RWKDEC26";
        QTest::newRow("january") << QDate(2027, 1, 1) << "RWKJAN27";
        QTest::newRow("2009") << QDate(2009, 3, 31) << "RWKMAR09";
    }
    void monthNames()
    {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QCOMPARE(db::monthDatabaseName(date), name);
        QVERIFY(db::isMonthDatabaseName(name));
        QVERIFY(!db::isMonthDatabaseName(name.toLower()));
        QVERIFY(!db::isMonthDatabaseName(name + QStringLiteral(";DROP")));
    }

    // A stored date as text reads as its day, as the date and time it holds would.
    void datesFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        QTest::newRow("with milliseconds") << "2026-12-19 10:05:00.000" << QDate(2026, 12, 19);
        QTest::newRow("day only") << " 2026-12-19 " << QDate(2026, 12, 19);
        QTest::newRow("ISO with T") << "2026-12-19T23:59:59" << QDate(2026, 12, 19);
        QTest::newRow("an hour that does not exist") << "2026-12-19 25:00" << QDate(2026, 12, 19);
        QTest::newRow("no such day") << "2026-02-30 00:00:00" << QDate();
        QTest::newRow("day first") << "19-12-2026" << QDate();
        QTest::newRow("letters") << "2026-1a-19" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void datesFromText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QCOMPARE(db::toDate(QVariant(text)), day);
        QCOMPARE(db::toDate(QVariant(text)), db::toDateTime(QVariant(text)).date());
    }

    // A name put into a statement's text: a letter or "_", then up to 62 letters, digits
    // and "_"; one line break at the very end is let through, as it always was.
    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("table") << "TBL_GTA_RATE" << true;
        QTest::newRow("underscore first") << "_x9" << true;
        QTest::newRow("one letter") << "a" << true;
        QTest::newRow("63 characters") << QString(63, u'a') << true;
        QTest::newRow("64 characters") << QString(64, u'a') << false;
        QTest::newRow("digit first") << "9RWK" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank inside") << "RWK DEC26" << false;
        QTest::newRow("a statement") << "x;DROP" << false;
        QTest::newRow("a dot") << "main.Invoice" << false;
        QTest::newRow("not ASCII") << QStringLiteral("Rüb") << false;
        QTest::newRow("line break at the end") << "Invoice\n" << true;
        QTest::newRow("63 and a line break") << QString(63, u'a') + u'\n' << true;
        QTest::newRow("line break alone") << "\n" << false;
        QTest::newRow("two line breaks") << "Invoice\n\n" << false;
        QTest::newRow("line break inside") << "Inv\noice" << false;
        QTest::newRow("return at the end") << "Invoice\r" << false;
    }
    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(db::isValidName(name), valid);
    }

    void qualifiedNames_data() { testsupport::addEngineColumn(); }
    void qualifiedNames()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QString month = db::monthDatabaseName(testsupport::today());
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), month);
        // A configuration table through the monthly connection, by qualified name.
        const QVariant name = db::scalar(cn, QStringLiteral("SELECT BranchName FROM ")
                                                 + db::qualified(cn, db::kConfigDb, QStringLiteral("BranchMaster"))
                                                 + QStringLiteral(" WHERE BranchCode = ?"),
                                         {QStringLiteral("MO")});
        QCOMPARE(name.toString(), QStringLiteral("Main Office Kochi"));
        // Another month, reached on demand; its own table name is unqualified on its connection.
        const QString earlier = db::monthDatabaseName(testsupport::today().addMonths(-1));
        db::exec(cn, QStringLiteral("INSERT INTO ") + db::qualified(cn, earlier, QStringLiteral("tab_Deleted"))
                         + QStringLiteral(" (TransNo, Origin) VALUES (?, ?)"),
                 {7, QStringLiteral("RWK")});
        QSqlDatabase other = db::open(QStringLiteral("other"), server.dbServer(), earlier);
        QCOMPARE(db::scalar(other, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE TransNo = 7")).toInt(), 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE TransNo = 7")).toInt(), 0);
        // A database that does not exist is reported by kind.
        try {
            db::qualified(cn, QStringLiteral("RWKJAN01"), QStringLiteral("tab_Deleted"));
            QFAIL("no error for a missing database");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::ErrorKind::DatabaseNotFound);
        }
    }

    void missingDatabaseNotCreated_data() { testsupport::addEngineColumn(); }
    void missingDatabaseNotCreated()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKNOV26")});
        try {
            db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
            QFAIL("opened a database that does not exist");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::ErrorKind::DatabaseNotFound);
            QVERIFY(e.message().contains(QLatin1String("RWKDEC26")));
        }
        QVERIFY(!db::databaseExists(server.dbServer(), QStringLiteral("RWKDEC26")));
        QVERIFY(db::databaseExists(server.dbServer(), QStringLiteral("RWKNOV26")));
        db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKNOV26"));
    }

    void unreachableServer()
    {
        db::ServerSetting lite;
        lite.folder = QStringLiteral("/nonexistent/tamsell-data");
        try {
            db::open(QStringLiteral("x"), lite, db::kConfigDb);
            QFAIL("opened a missing data folder");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::ErrorKind::ServerUnreachable);
        }
        const auto pg = db::ServerSetting::parse(QStringLiteral("pg:host=127.0.0.1 port=1 connect_timeout=2"));
        try {
            db::open(QStringLiteral("y"), *pg, db::kConfigDb);
            QFAIL("opened a server on port 1");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::ErrorKind::ServerUnreachable);
        }
    }

    void duplicateRollsBack_data() { testsupport::addEngineColumn(); }
    void duplicateRollsBack()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)"), {1, QStringLiteral("A")});
        bool duplicate = false;
        try {
            db::Transaction tx(cn);
            db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)"), {2, QStringLiteral("B")});
            db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)"), {1, QStringLiteral("C")});
            tx.commit();
        } catch (const db::DbError &e) {
            duplicate = e.isDuplicate();
        }
        QVERIFY(duplicate);
        QCOMPARE(db::Transaction::depth(cn), 0);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 1);
        // Any other failure is not a duplicate.
        try {
            db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (Origin) VALUES (?)"), {QStringLiteral("no key")});
            QFAIL("a row without its key was stored");
        } catch (const db::DbError &e) {
            QVERIFY(!e.isDuplicate());
        }
        // The connection is usable after the rollback.
        db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)"), {3, QStringLiteral("D")});
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 2);
    }

    // A write kept prepared (the save's insert, begin and commit) answers as the same
    // statement run plainly: the rows it changed, a duplicate key told as such with the
    // database's text, any other failure not, a statement the database refuses; and the
    // connection closes for real with such statements kept (SQLite: its log is removed at
    // the close, and the file opens again).
    // A statement kept for a connection is never used on another connection of the same
    // name: each answers from the database it has open.
    void keptStatementsFollowTheConnection_data() { testsupport::addEngineColumn(); }
    void keptStatementsFollowTheConnection()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKNOV26"), QStringLiteral("RWKDEC26")});
        const QString insert = QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)");
        const QString count = QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE Origin = ?");
        const QString first = QStringLiteral("SELECT TransNo FROM tab_Deleted WHERE Origin = ? ORDER BY TransNo");
        for (const QString &month : {QStringLiteral("RWKDEC26"), QStringLiteral("RWKNOV26"), QStringLiteral("RWKDEC26")}) {
            QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), month);
            const int rows = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt();
            QCOMPARE(db::proc::cachedExecCount(cn, insert, {rows + 1, QStringLiteral("RWK")}), 1);
            QCOMPARE(db::proc::cachedScalar(cn, count, {QStringLiteral("RWK")}).toInt(), rows + 1);
            QCOMPARE(db::proc::cachedFirstRow(cn, first, {QStringLiteral("RWK")})->value(0).toInt(), 1);
            QSqlQuery &q = db::proc::cachedExec(cn, count, {QStringLiteral("RWK")});
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), rows + 1);
            q.finish();
        }
        QCOMPARE(db::scalar(db::connection(QStringLiteral("gcnMain")), QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 2);
    }

    // A connection closed past the layer (a test's clean-up, a screen's handle) is opened
    // again by the next statement that finds it closed (the same driver, a new session):
    // its kept statements never run on the session it had, they answer from the new one,
    // and its transactions begin and end as before.
    void keptStatementsAfterAClosePastTheLayer_data() { testsupport::addEngineColumn(); }
    void keptStatementsAfterAClosePastTheLayer()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const QString insert = QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)");
        const QString count = QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE Origin = ?");
        const QString first = QStringLiteral("SELECT TransNo FROM tab_Deleted WHERE Origin = ? ORDER BY TransNo");
        QCOMPARE(db::proc::cachedExecCount(cn, insert, {1, QStringLiteral("A")}), 1);
        QCOMPARE(db::proc::cachedScalar(cn, count, {QStringLiteral("A")}).toInt(), 1);
        QVERIFY(db::proc::cachedFirstRow(cn, first, {QStringLiteral("A")}));
        const int generation = db::connectionGeneration(cn);
        cn.close();
        QCOMPARE(db::proc::cachedScalar(cn, count, {QStringLiteral("A")}).toInt(), 1);
        QVERIFY(cn.isOpen());
        QCOMPARE(db::connectionGeneration(cn), generation + 1);
        cn.close();
        QCOMPARE(db::proc::cachedFirstRow(cn, first, {QStringLiteral("A")})->value(0).toInt(), 1);
        cn.close();
        {
            db::Transaction tx(cn);
            QCOMPARE(db::Transaction::depth(cn), 1);
        }
        QCOMPARE(db::connectionGeneration(cn), generation + 3);
        cn.close();
        QVERIFY(db::reopenIfLost(QStringLiteral("gcnMain")));
        {
            db::Transaction tx(cn);
            QCOMPARE(db::Transaction::depth(cn), 1);
            QCOMPARE(db::proc::cachedExecCount(cn, insert, {3, QStringLiteral("A")}), 1);
            tx.commit();
        }
        QCOMPARE(db::Transaction::depth(cn), 0);
        QCOMPARE(db::proc::cachedScalar(cn, count, {QStringLiteral("A")}).toInt(), 2);
        QCOMPARE(db::proc::cachedFirstRow(cn, first, {QStringLiteral("A")})->value(0).toInt(), 1);
        if (sqlite3_stmt *kept = db::proc::keptSqlite(cn, count)) {
            QCOMPARE(sqlite3_db_handle(kept), db::sqliteHandle(cn));
            db::proc::releaseKeptSqlite(kept);
        }
        // Seen by a connection of its own.
        QSqlDatabase other = db::open(QStringLiteral("gcnOther"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(db::scalar(other, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 2);
        other = QSqlDatabase();
        db::close(QStringLiteral("gcnOther"));
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
    }

    void keptWrites_data() { testsupport::addEngineColumn(); }
    void keptWrites()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const QString insert = QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)");
        QCOMPARE(db::proc::cachedExecCount(cn, insert, {1, QStringLiteral("A")}), 1);
        QCOMPARE(db::proc::cachedExecCount(cn, insert, {2, QStringLiteral("B")}), 1);
        QCOMPARE(db::proc::cachedExecCount(cn, QStringLiteral("UPDATE tab_Deleted SET Origin = ? WHERE TransNo >= ?"),
                                           {QStringLiteral("Z"), 1}),
                 2);
        QCOMPARE(db::proc::cachedExecCount(cn, QStringLiteral("UPDATE tab_Deleted SET Origin = ? WHERE TransNo >= ?"),
                                           {QStringLiteral("Y"), 5}),
                 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
        try {
            db::proc::cachedExecCount(cn, insert, {1, QStringLiteral("C")});
            QFAIL("a duplicate key was stored");
        } catch (const db::DbError &e) {
            QVERIFY(e.isDuplicate());
            QVERIFY2(e.message().contains(QLatin1String("tab_deleted"), Qt::CaseInsensitive)
                         || e.message().contains(QLatin1String("transno"), Qt::CaseInsensitive),
                     qPrintable(e.message()));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
        try {
            db::proc::cachedExecCount(cn, insert, {QVariant(), QStringLiteral("no key")});
            QFAIL("a row without its key was stored");
        } catch (const db::DbError &e) {
            QVERIFY(!e.isDuplicate());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
        try {
            db::proc::cachedExecCount(cn, QStringLiteral("UPDATE NoSuchTable SET x = ?"), {1});
            QFAIL("a missing table answered");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted WHERE Origin = 'Z'")).toInt(), 2);
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
        if (server.dbServer().engine == db::Engine::SQLite)
            QVERIFY(!QFile::exists(server.dbServer().folder + QStringLiteral("/RWKDEC26.sqlite-wal")));
        cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(db::proc::cachedExecCount(cn, insert, {3, QStringLiteral("D")}), 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 3);
        // Closed past the layer first (as a test's clean-up may): let go all the same.
        cn.close();
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
        if (server.dbServer().engine == db::Engine::SQLite)
            QVERIFY(!QFile::exists(server.dbServer().folder + QStringLiteral("/RWKDEC26.sqlite-wal")));
    }

    // On SQLite the kept reads run through the library's own calls: what they give is what
    // the driver gives for the same statement (callers compare and convert the values and
    // look fields up by name): each value with its type, a null with its type, each field's
    // name, table and types, and a failure in the same words and code. Some statements are
    // read again with other values, a column's kind of value changing between the reads.
    void keptReadsAsTheDriver_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<QVariantList>>("reads");  // the values of each read in turn
        QTest::addColumn<int>("policy");                 // -1: the connection's as opened
        QTest::addColumn<bool>("fails");
        const QString from = QStringLiteral(" FROM kinds_t WHERE rowid = ?");
        const QList<QVariantList> first{{1}};
        QTest::newRow("integer") << QStringLiteral("SELECT n, i") + from << first << -1 << false;
        QTest::newRow("integer expression") << QStringLiteral("SELECT n + ?, COUNT(*) FROM kinds_t") << QList<QVariantList>{{1}}
                                            << -1 << false;
        QTest::newRow("real") << QStringLiteral("SELECT r, d, m, r * 2") + from << first << -1 << false;
        QTest::newRow("whole number in a numeric column") << QStringLiteral("SELECT m") + from << QList<QVariantList>{{3}} << -1
                                                          << false;
        QTest::newRow("real, whole-number policy") << QStringLiteral("SELECT r, d * 3") + from << first
                                                   << int(QSql::LowPrecisionInt32) << false;
        QTest::newRow("text") << QStringLiteral("SELECT t, v, '', u") + from << first << -1 << false;
        QTest::newRow("blob") << QStringLiteral("SELECT b, x'', x'41'") + from << first << -1 << false;
        QTest::newRow("boolean") << QStringLiteral("SELECT f") + from << first << -1 << false;
        QTest::newRow("null") << QStringLiteral("SELECT n, r, t, b, f, at, u, NULL") + from << QList<QVariantList>{{2}} << -1 << false;
        QTest::newRow("column alias") << QStringLiteral("SELECT n AS Number, t AS \"Its Name\", 'a\"b'") + from << first << -1
                                      << false;
        QTest::newRow("date text") << QStringLiteral("SELECT at, date(at), ?") + from
                                   << QList<QVariantList>{{QDate(2026, 12, 28), 1}, {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)), 1}}
                                   << -1 << false;
        QTest::newRow("bound values") << QStringLiteral("SELECT ?, ?, ?, ?, ?, ?")
                                      << QList<QVariantList>{{qlonglong(1) << 40, 2.5, QStringLiteral("tx"), QByteArray("\0b", 2),
                                                              QVariant(), true}}
                                      << -1 << false;
        QTest::newRow("whole row") << QStringLiteral("SELECT *") + from << QList<QVariantList>{{1}, {2}, {3}, {1}} << -1 << false;
        QTest::newRow("kind changes between reads")
            << QStringLiteral("SELECT u, n + 0, ?") + from << QList<QVariantList>{{1, 1}, {QStringLiteral("x"), 2}, {2.5, 3}, {1, 1}}
            << -1 << false;
        QTest::newRow("empty result") << QStringLiteral("SELECT n, t") + from << QList<QVariantList>{{99}, {1}, {98}} << -1 << false;
        QTest::newRow("no columns") << QStringLiteral("UPDATE kinds_t SET u = u WHERE rowid = ?") << QList<QVariantList>{{1}} << -1
                                    << false;
        QTest::newRow("missing table") << QStringLiteral("SELECT n FROM no_such_t WHERE n = ?") << first << -1 << true;
        QTest::newRow("fails at the step") << QStringLiteral("SELECT abs(?)") << QList<QVariantList>{{qlonglong(1) << 63}} << -1
                                           << true;
        QTest::newRow("too many values") << QStringLiteral("SELECT ?") << QList<QVariantList>{{1, 2}} << -1 << true;
    }
    void keptReadsAsTheDriver()
    {
        QFETCH(QString, sql);
        QFETCH(QList<QVariantList>, reads);
        QFETCH(int, policy);
        QFETCH(bool, fails);
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE kinds_t (n INTEGER, i INT, r REAL, d DOUBLE, m NUMERIC(10,2), t TEXT, "
                                    "v VARCHAR(20), b BLOB, f BOOLEAN, at DATETIME, u)"));
        db::exec(cn, QStringLiteral("INSERT INTO kinds_t VALUES (7, -8, 1.5, 2.25, 3.1, 'tëxt', 'vc', x'00ff', 1, "
                                    "'2026-12-28 13:45:00.123', 'untyped')"));
        db::exec(cn, QStringLiteral("INSERT INTO kinds_t (n) VALUES (NULL)"));
        db::exec(cn, QStringLiteral("INSERT INTO kinds_t VALUES (9, 9, 4, 4.0, 4.0, '', '', x'', 0, '2026-12-28', 12)"));
        if (policy >= 0) cn.setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy(policy));
        struct Answer {
            std::optional<QSqlRecord> row;
            QVariant scalar;
            QString error;
        };
        const auto answer = [&](const QVariantList &values, bool own) {
            Answer a;
            if (fails) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
            try {
                if (own) {
                    a.row = db::proc::cachedFirstRow(cn, sql, values);
                    a.scalar = db::proc::cachedScalar(cn, sql, values);
                } else {
                    QSqlQuery &q = db::proc::cachedExec(cn, sql, values);
                    if (q.next()) {
                        a.row = q.record();
                        a.scalar = q.value(0);
                    }
                    q.finish();
                }
            } catch (const db::DbError &e) {
                a.error = QStringLiteral("%1 %2 %3").arg(int(e.kind())).arg(e.nativeCode(), e.message());
            }
            return a;
        };
        const auto sameValue = [](const QVariant &own, const QVariant &driver) {
            QCOMPARE(own.metaType().name(), driver.metaType().name());
            QCOMPARE(own.isNull(), driver.isNull());
            QCOMPARE(own, driver);
        };
        for (const QVariantList &values : reads) {
            const Answer driver = answer(values, false);
            const Answer own = answer(values, true);
            // Read, the statement holds no lock or snapshot.
            sqlite3 *handle = *static_cast<sqlite3 *const *>(cn.driver()->handle().data());
            for (sqlite3_stmt *st = sqlite3_next_stmt(handle, nullptr); st; st = sqlite3_next_stmt(handle, st))
                QVERIFY(!sqlite3_stmt_busy(st));
            QCOMPARE(own.error, driver.error);
            QCOMPARE(own.error.isEmpty(), !fails);
            sameValue(own.scalar, driver.scalar);
            QCOMPARE(own.row.has_value(), driver.row.has_value());
            if (!own.row) continue;
            QCOMPARE(own.row->count(), driver.row->count());
            for (int i = 0; i < own.row->count(); ++i) {
                const QSqlField o = own.row->field(i), d = driver.row->field(i);
                QCOMPARE(o.name(), d.name());
                QCOMPARE(o.tableName(), d.tableName());
                QCOMPARE(o.metaType().name(), d.metaType().name());
                QCOMPARE(o.typeID(), d.typeID());
                sameValue(o.value(), d.value());
                QCOMPARE(own.row->indexOf(d.name()), i);
            }
            QVERIFY(*own.row == *driver.row);
        }
    }

    // The own statements' short texts are bound by reference to a room of their own, and a
    // statement is found again by its text from a slot of the last ones used: each
    // statement reads back and stores exactly its own values, statements in turn, a
    // statement whose texts overflow the room, texts outside ASCII, a statement failing at
    // its step, a text run again after it failed to prepare, and texts equal but made
    // apart; no statement keeps a value bound once its use is over.
    void ownStatementsTexts()
    {
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE texts_t (k INTEGER, t TEXT)"));
        const auto row = [&](const QString &sql, const QVariantList &values) {
            const auto r = db::proc::cachedFirstRow(cn, sql, values);
            QStringList out;
            for (int i = 0; r && i < r->count(); ++i) out << r->value(i).toString();
            return out;
        };
        const QString two = QStringLiteral("SELECT ?, ? || '|' || ?");
        QCOMPARE(row(two, {QStringLiteral("first"), QStringLiteral("a"), QStringLiteral("bc")}),
                 (QStringList{QStringLiteral("first"), QStringLiteral("a|bc")}));
        QCOMPARE(db::proc::cachedScalar(cn, QStringLiteral("SELECT length(?) + length(?)"), {QStringLiteral("xyz"), QString(200, u'q')})
                     .toInt(),
                 203);
        QCOMPARE(row(two, {QStringLiteral("k\u00f6ln"), QString(), QStringLiteral("")}),
                 (QStringList{QStringLiteral("k\u00f6ln"), QString()}));
        // The same text made apart from the literal: the same statement, its own values.
        const QString apart = QStringLiteral("SELECT ?, ? ") + QStringLiteral("|| '|' || ?");
        QCOMPARE(row(apart, {QStringLiteral("second"), QStringLiteral("d"), QStringLiteral("e")}),
                 (QStringList{QStringLiteral("second"), QStringLiteral("d|e")}));
        // 120 rows of 200-character texts: more than the room holds, stored whole.
        QString insert = QStringLiteral("INSERT INTO texts_t (k, t) VALUES (?, ?)");
        QVariantList values{0, QString(200, u'a')};
        for (int i = 1; i < 120; ++i) {
            insert += QStringLiteral(", (?, ?)");
            values << i << QString::number(i).rightJustified(200, QChar(u'a' + i % 26));
        }
        QCOMPARE(db::proc::cachedExecCount(cn, insert, values), 120);
        QSqlQuery stored = db::exec(cn, QStringLiteral("SELECT k, t FROM texts_t ORDER BY k"));
        int rows = 0;
        for (; stored.next(); ++rows) QCOMPARE(stored.value(1).toString(), values.at(2 * rows + 1).toString());
        QCOMPARE(rows, 120);
        // A statement failing at its step, then others with their own texts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::proc::cachedFirstRow(cn, QStringLiteral("SELECT ?, abs(?)"),
                                                                       {QStringLiteral("lost"), qlonglong(1) << 63}));
        QCOMPARE(row(two, {QStringLiteral("third"), QStringLiteral("f"), QStringLiteral("g")}),
                 (QStringList{QStringLiteral("third"), QStringLiteral("f|g")}));
        // A text that failed to prepare (its table not made yet) prepares when run again.
        const QString later = QStringLiteral("SELECT t FROM later_t WHERE t = ?");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::proc::cachedScalar(cn, later, {QStringLiteral("x")}));
        db::exec(cn, QStringLiteral("CREATE TABLE later_t (t TEXT)"));
        db::exec(cn, QStringLiteral("INSERT INTO later_t VALUES ('x')"));
        QCOMPARE(db::proc::cachedScalar(cn, later, {QStringLiteral("x")}).toString(), QStringLiteral("x"));
        QCOMPARE(db::proc::cachedExecCount(cn, QStringLiteral("UPDATE later_t SET t = ? WHERE t = ?"),
                                           {QStringLiteral("y"), QStringLiteral("x")}),
                 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT t FROM later_t")).toString(), QStringLiteral("y"));
        sqlite3 *handle = *static_cast<sqlite3 *const *>(cn.driver()->handle().data());
        for (sqlite3_stmt *st = sqlite3_next_stmt(handle, nullptr); st; st = sqlite3_next_stmt(handle, st)) {
            char *expanded = sqlite3_expanded_sql(st);
            const QString text = QString::fromUtf8(expanded);
            sqlite3_free(expanded);
            for (const char *value : {"first", "second", "third", "lost", "aaaaaaaaaa", "'y'"})
                QVERIFY2(!text.contains(QLatin1String(value)), qPrintable(text));
        }
    }

    // A SQLite commit is whole in the files the moment it returns, before the connection
    // syncs, writes or closes anything more: a copy of the month's file and its log taken
    // then (what a killed counter leaves) opens with every row committed. With the commit's
    // own wait for the disk and without (the save's one wait at its end), for a few rows, a
    // commit of some hundred pages (more than one write of the file layer takes), and a
    // transaction larger than the connection's cache (its pages logged before the commit,
    // logged again over themselves, their checksums written anew at the commit).
    void commitWholeInTheFiles_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cachePages");  // 0: the library's own
        QTest::addColumn<bool>("commitWaits");
        for (const bool waits : {true, false}) {
            const char *wait = waits ? "the commit waits" : "no wait";
            QTest::addRow("a few rows, %s", wait) << 3 << 0 << waits;
            QTest::addRow("some hundred pages, %s", wait) << 3000 << 0 << waits;
            QTest::addRow("more than the cache, %s", wait) << 3000 << 8 << waits;
        }
    }
    void commitWholeInTheFiles()
    {
        QFETCH(int, rows);
        QFETCH(int, cachePages);
        QFETCH(bool, commitWaits);
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        const QString month = QStringLiteral("RWKDEC26");
        server.createEmpty({month});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), month);
        std::optional<db::OneDiskWait> wait;  // the commits' own waits left to it (waited for at its end)
        if (!commitWaits) QVERIFY(wait.emplace(cn).active());
        if (cachePages > 0) db::exec(cn, QStringLiteral("PRAGMA ") + month + QStringLiteral(".cache_size=%1").arg(cachePages));
        const QString remark(180, QLatin1Char('r'));
        for (int round = 0; round < 2; ++round) {
            db::Transaction tx(cn);
            for (int i = 0; i < rows; ++i)
                db::proc::cachedExecCount(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin, Remarks) VALUES (?, ?, ?)"),
                                          {round * rows + i, QStringLiteral("A"), remark});
            db::exec(cn, QStringLiteral("UPDATE tab_Deleted SET Origin = ? WHERE TransNo >= ?"), {QStringLiteral("B"), round * rows});
            tx.commit();
        }
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        const QString file = server.dbServer().folder + QLatin1Char('/') + month + QStringLiteral(".sqlite");
        QVERIFY(QFile::copy(file, copy.filePath(QStringLiteral("m.sqlite"))));
        QVERIFY(QFile::copy(file + QStringLiteral("-wal"), copy.filePath(QStringLiteral("m.sqlite-wal"))));
        sqlite3 *left = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(copy.filePath(QStringLiteral("m.sqlite"))).constData(), &left,
                                 SQLITE_OPEN_READWRITE, "unix"),
                 SQLITE_OK);
        sqlite3_stmt *count = nullptr;
        QCOMPARE(sqlite3_prepare_v2(left, "SELECT COUNT(*), SUM(Origin = 'B'), SUM(LENGTH(Remarks)) FROM tab_Deleted", -1, &count, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        const qint64 found = sqlite3_column_int64(count, 0), updated = sqlite3_column_int64(count, 1),
                     length = sqlite3_column_int64(count, 2);
        sqlite3_finalize(count);
        sqlite3_close(left);
        QCOMPARE(found, qint64(2 * rows));
        QCOMPARE(updated, qint64(2 * rows));
        QCOMPARE(length, qint64(2 * rows) * remark.size());
        wait.reset();
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
    }

    // A savepoint whose journal outgrows the memory it is kept in (a sheet of thousands of
    // bookings after a day's saves): the journal goes to a temporary file and the work is
    // stored, or taken back alone when the savepoint rolls back.
    void savepointJournalBeyondMemory_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("released") << true;
        QTest::newRow("rolled back") << false;
    }
    void savepointJournalBeyondMemory()
    {
        QFETCH(bool, keep);
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const int rows = 40000;  // about 9 MB of pages, twice what a journal keeps in memory
        const QString remark(200, QLatin1Char('r'));
        QList<QVariantList> values;
        for (int i = 0; i < rows; ++i) values.append({i, QStringLiteral("A"), remark});
        try {
            db::Transaction tx(cn);
            db::proc::insertRows(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin, Remarks) VALUES"),
                                 QStringLiteral("(?, ?, ?)"), values);
            {
                db::Transaction step(cn);
                db::exec(cn, QStringLiteral("UPDATE tab_Deleted SET Origin = ?, Remarks = Remarks || 'x'"), {QStringLiteral("B")});
                if (keep) step.commit();
                else step.rollback();
            }
            tx.commit();
        } catch (const db::DbError &e) {
            QFAIL(qPrintable(e.message()));
        }
        const auto r = db::firstRow(cn, QStringLiteral("SELECT COUNT(*), SUM(Origin = 'B'), SUM(LENGTH(Remarks)) FROM tab_Deleted"));
        QVERIFY(r);
        QCOMPARE(r->value(0).toInt(), rows);
        QCOMPARE(r->value(1).toInt(), keep ? rows : 0);
        QCOMPARE(r->value(2).toLongLong(), qint64(rows) * (remark.size() + (keep ? 1 : 0)));
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
    }

    // Statements sent together (PostgreSQL): every value bound, each statement's rows in
    // order, one transaction (a failing statement leaves none of them standing, and the
    // connection works on); never inside an open transaction, never on SQLite.
    void statementsTogether_data() { testsupport::addEngineColumn(); }
    void statementsTogether()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        if (db::isSqlite(cn)) {
            QVERIFY(!db::canSendTogether(cn));
            return;
        }
        db::exec(cn, QStringLiteral("CREATE TABLE together_t (n BIGINT PRIMARY KEY, s VARCHAR(20), at DATE)"));
        db::exec(cn, QStringLiteral("INSERT INTO together_t (n, s) VALUES (?, ?)"), {1, QStringLiteral("one")});
        // A read of the driver just before (its answer read to the end) does not stand in the way.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT s FROM together_t WHERE n = ?"), {1}).toString(), QStringLiteral("one"));
        QVERIFY(db::canSendTogether(cn));
        const QString quoted = QStringLiteral("it's ? -- no");
        const QList<db::StatementRows> answers = db::sendTogether(
            cn, {{QStringLiteral("INSERT INTO together_t (n, s, at) VALUES (?, ?, ?) RETURNING n"), {2, quoted, QDate(2026, 12, 31)}},
                 {QStringLiteral("SELECT n, s, at FROM together_t WHERE n >= ? ORDER BY n"), {1}},
                 {QStringLiteral("SELECT s FROM together_t WHERE n = ?"), {99}},
                 {QStringLiteral("UPDATE together_t SET s = ? WHERE n = ?"), {QString(), 1}}});
        QCOMPARE(answers.size(), 4);
        QCOMPARE(answers.at(0).size(), 1);
        QCOMPARE(answers.at(0).at(0), (QList<QVariant>{QStringLiteral("2")}));
        QCOMPARE(answers.at(1).columns, (QStringList{QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("at")}));
        QCOMPARE(answers.at(1).size(), 2);
        QCOMPARE(answers.at(1).at(0).value(1).toString(), QStringLiteral("one"));  // the update comes after the read
        QVERIFY(answers.at(1).at(0).value(2).isNull());
        QCOMPARE(answers.at(1).at(1), (QList<QVariant>{QStringLiteral("2"), quoted, QStringLiteral("2026-12-31")}));
        QVERIFY(answers.at(2).isEmpty());
        QVERIFY(db::scalar(cn, QStringLiteral("SELECT s FROM together_t WHERE n = 1")).isNull());  // committed
        // A failing statement: the insert before it is rolled back, the one after never runs.
        bool duplicate = false;
        try {
            db::sendTogether(cn, {{QStringLiteral("INSERT INTO together_t (n) VALUES (?)"), {3}},
                                  {QStringLiteral("INSERT INTO together_t (n) VALUES (?)"), {1}},
                                  {QStringLiteral("INSERT INTO together_t (n) VALUES (?)"), {4}}});
        } catch (const db::DbError &e) {
            duplicate = e.isDuplicate();
        }
        QVERIFY(duplicate);
        QVERIFY(db::canSendTogether(cn));
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM together_t")).toInt(), 2);
        db::exec(cn, QStringLiteral("INSERT INTO together_t (n) VALUES (?)"), {5});  // the connection works on
        QCOMPARE(db::sendTogether(cn, {{QStringLiteral("SELECT COUNT(*) FROM together_t"), {}}}).at(0).at(0).at(0).toInt(), 3);
        {
            db::Transaction tx(cn);
            QVERIFY(!db::canSendTogether(cn));
        }
        QVERIFY(db::canSendTogether(cn));
        // The statements are kept prepared on the session: the same ones again, and again on
        // the connection opened anew under its name.
        const QList<db::Statement> count{{QStringLiteral("SELECT COUNT(*) FROM together_t WHERE n > ?"), {0}}};
        QCOMPARE(db::sendTogether(cn, count).at(0).at(0).at(0).toInt(), 3);
        cn = QSqlDatabase();
        db::close(QStringLiteral("gcnMain"));
        cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(db::sendTogether(cn, count).at(0).at(0).at(0).toInt(), 3);
        QCOMPARE(db::sendTogether(cn, count).at(0).at(0).at(0).toInt(), 3);
    }

    // A transaction begun with its first statements (one round trip on PostgreSQL): their
    // rows, a typed statement's read as the driver reads them; a failing statement leaves
    // nothing begun, and inside a transaction only its savepoint's work undone; a savepoint
    // left to the outer commit stands with it, and a later savepoint's rollback keeps it.
    void transactionBegunWithStatements_data() { testsupport::addEngineColumn(); }
    void transactionBegunWithStatements()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE begun_t (n BIGINT PRIMARY KEY, s VARCHAR(20), at DATE, w NUMERIC(12,3), t TIMESTAMP)"));
        db::exec(cn, QStringLiteral("INSERT INTO begun_t VALUES (?, ?, ?, ?, ?)"),
                 {1, QStringLiteral("one"), QDate(2026, 12, 20), 1.25, QDateTime(QDate(2026, 12, 20), QTime(9, 30, 5, 120))});
        const QString insert = QStringLiteral("INSERT INTO begun_t (n) VALUES (?)");
        const QString count = QStringLiteral("SELECT COUNT(*) FROM begun_t");
        {
            QList<db::StatementRows> answers;
            db::Transaction tx(cn, {{insert, {2}}, {QStringLiteral("SELECT * FROM begun_t WHERE n = ?"), {1}, true}}, answers);
            QCOMPARE(db::Transaction::depth(cn), 1);
            QCOMPARE(answers.size(), 2);
            const QSqlRecord typed = db::recordOf(answers.at(1));
            const auto driver = db::firstRow(cn, QStringLiteral("SELECT * FROM begun_t WHERE n = ?"), {1});
            QVERIFY(driver);
            QCOMPARE(typed.count(), driver->count());
            for (int c = 0; c < driver->count(); ++c) {
                QCOMPARE(typed.fieldName(c).toLower(), driver->fieldName(c).toLower());
                QCOMPARE(typed.value(c), driver->value(c));
            }
            tx.commit();
        }
        QCOMPARE(db::scalar(cn, count).toInt(), 2);
        // A duplicate after an insert: neither stands, nothing is left begun.
        bool duplicate = false;
        try {
            QList<db::StatementRows> answers;
            db::Transaction tx(cn, {{insert, {3}}, {insert, {1}}}, answers);
            tx.commit();
        } catch (const db::DbError &e) {
            duplicate = e.isDuplicate();
        }
        QVERIFY(duplicate);
        QCOMPARE(db::Transaction::depth(cn), 0);
        QCOMPARE(db::scalar(cn, count).toInt(), 2);
        QCOMPARE(db::canSendTogether(cn), !db::isSqlite(cn));
        {
            db::Transaction outer(cn);
            db::exec(cn, insert, {4});
            duplicate = false;
            try {
                QList<db::StatementRows> answers;
                db::Transaction inner(cn, {{insert, {5}}, {insert, {1}}}, answers);
                inner.commit();
            } catch (const db::DbError &e) {
                duplicate = e.isDuplicate();
            }
            QVERIFY(duplicate);
            QCOMPARE(db::Transaction::depth(cn), 1);
            {
                QList<db::StatementRows> answers;
                db::Transaction kept(cn, {{insert, {6}}}, answers);
                kept.commitWithOuter();
            }
            {
                db::Transaction undone(cn);  // the same level again, rolled back
                db::exec(cn, insert, {7});
            }
            outer.commit();
        }
        QCOMPARE(db::Transaction::depth(cn), 0);
        QSet<qint64> stored;
        for (QSqlQuery q = db::exec(cn, QStringLiteral("SELECT n FROM begun_t")); q.next();) stored << q.value(0).toLongLong();
        QCOMPARE(stored, (QSet<qint64>{1, 2, 4, 6}));
    }

    // A savepoint begun with writes of the open transaction ahead of it (one round trip on
    // PostgreSQL): their rows come back; a failing statement after the savepoint undoes the
    // savepoint's work alone, a failing write ahead of it is told apart and begins nothing,
    // and the open transaction's guard rolls that back whole.
    void savepointAfterOpenWrites_data() { testsupport::addEngineColumn(); }
    void savepointAfterOpenWrites()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE ahead_t (n BIGINT PRIMARY KEY)"));
        const QString insert = QStringLiteral("INSERT INTO ahead_t (n) VALUES (?)");
        const auto stored = [&] {
            QSet<qint64> s;
            for (QSqlQuery q = db::exec(cn, QStringLiteral("SELECT n FROM ahead_t")); q.next();) s << q.value(0).toLongLong();
            return s;
        };
        QList<db::StatementRows> before, answers;
        bool beforeFailed = true;
        {
            db::Transaction outer(cn);
            {
                db::Transaction sp(cn, {{insert, {1}}, {QStringLiteral("SELECT COUNT(*) FROM ahead_t"), {}}}, before, {{insert, {2}}},
                                   answers, &beforeFailed);
                QVERIFY(!beforeFailed);
                QCOMPARE(db::Transaction::depth(cn), 2);
                QCOMPARE(before.size(), 2);
                QCOMPARE(before.at(1).value(0).value(0).toInt(), 1);
                QCOMPARE(answers.size(), 1);
                sp.commitWithOuter();
            }
            bool duplicate = false;
            try {
                db::Transaction sp(cn, {{insert, {3}}}, before, {{insert, {4}}, {insert, {1}}}, answers, &beforeFailed);
                sp.commit();
            } catch (const db::DbError &e) {
                duplicate = e.isDuplicate();
            }
            QVERIFY(duplicate);
            QVERIFY(!beforeFailed);
            QCOMPARE(db::Transaction::depth(cn), 1);
            db::exec(cn, insert, {5});  // the transaction goes on
            outer.commit();
        }
        QCOMPARE(stored(), (QSet<qint64>{1, 2, 3, 5}));
        {
            db::Transaction outer(cn);
            db::exec(cn, insert, {6});
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction(cn, {{insert, {7}}, {insert, {1}}}, before, {{insert, {8}}},
                                                                  answers, &beforeFailed));
            QVERIFY(beforeFailed);
            QCOMPARE(db::Transaction::depth(cn), 1);
        }
        QCOMPARE(db::Transaction::depth(cn), 0);
        QCOMPARE(stored(), (QSet<qint64>{1, 2, 3, 5}));
    }

    // A failed statement tells the operator the database's own message, never the
    // statement; the statement goes to the log.
    void errorsShowTheDatabaseText_data() { testsupport::addEngineColumn(); }
    void errorsShowTheDatabaseText()
    {
        TEST_SERVER(server);
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        for (const QVariantList &values : {QVariantList{}, QVariantList{QStringLiteral("ADMIN")}}) {
            const QString sql = values.isEmpty() ? QStringLiteral("SELECT Secret FROM NoSuchTable")
                                                 : QStringLiteral("SELECT Secret FROM NoSuchTable WHERE UserName = ?");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:.*\\| ")
                                                                  + QRegularExpression::escape(sql) + QLatin1Char('$')));
            try {
                db::exec(cn, sql, values);
                QFAIL("a missing table answered");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive), qPrintable(e.message()));
                QVERIFY2(!e.message().contains(QLatin1String("SELECT")), qPrintable(e.message()));
                QVERIFY(!e.message().contains(QLatin1String("Secret")));
            }
        }
    }

    // SQLite's own English for a fault of its files reaches no one: the operator is told it
    // in plain words naming the data folder (the English goes to the log).
    void fileFaultsInPlainWords_data()
    {
        QTest::addColumn<QString>("databaseText");
        QTest::addColumn<QString>("plain");
        QTest::newRow("read-only") << "attempt to write a readonly database"
                                   << "Nothing can be written to the data folder: the folder or its database files are read-only.";
        QTest::newRow("full") << "database or disk is full" << "The disk of the data folder is full.";
        QTest::newRow("not opened") << "unable to open database file" << "A database file of the data folder cannot be opened.";
        QTest::newRow("damaged") << "database disk image is malformed" << "A database file of the data folder is damaged.";
    }
    void fileFaultsInPlainWords()
    {
        QFETCH(QString, databaseText);
        QFETCH(QString, plain);
        const db::DbError e = db::DbError::fromSqlError(QSqlError(QStringLiteral("Unable to fetch row"), databaseText,
                                                                  QSqlError::StatementError, QStringLiteral("8")),
                                                        QStringLiteral("INSERT INTO t VALUES (1)"));
        QCOMPARE(e.message(), plain);
        QCOMPARE(e.kind(), db::ErrorKind::Other);
    }
    void readOnlyDatabaseNamesItsFolder()
    {
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        db::exec(cn, QStringLiteral("PRAGMA query_only = 1"));  // the library refuses its writes as for a read-only file
        try {
            db::exec(cn, QStringLiteral("UPDATE LoginMaster SET ActiveStatus = 1"));
            QFAIL("a read-only database took a write");
        } catch (const db::DbError &e) {
            QCOMPARE(e.message(), QStringLiteral("Nothing can be written to the data folder %1: the folder or its database files"
                                                 " are read-only.").arg(server.dbServer().folder));
        }
        db::exec(cn, QStringLiteral("PRAGMA query_only = 0"));
    }

    // Many rows inserted a few hundred values to a statement: every row with its own values
    // across the statements and the shorter last one, again through the kept statement;
    // a failing row in a transaction leaves none of the call.
    void manyRowsInsert_data() { testsupport::addEngineColumn(); }
    void manyRowsInsert()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const QString head = QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES");
        const QString row = QStringLiteral("(?, ?)");
        const auto rows = [](int from, int count) {
            QList<QVariantList> out;
            for (int i = from; i < from + count; ++i) out.append({i, QStringLiteral("O%1").arg(i)});
            return out;
        };
        db::proc::insertRows(cn, head, row, rows(1, 1003));
        db::proc::insertRows(cn, head, row, rows(2001, 1003));
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT TransNo, Origin FROM tab_Deleted ORDER BY TransNo"));
        int n = 0;
        while (q.next()) {
            const int expected = n < 1003 ? n + 1 : n - 1003 + 2001;
            QCOMPARE(q.value(0).toInt(), expected);
            QCOMPARE(q.value(1).toString(), QStringLiteral("O%1").arg(expected));
            ++n;
        }
        QCOMPARE(n, 2006);
        try {
            db::Transaction tx(cn);
            db::proc::insertRows(cn, head, row, rows(5001, 900) + rows(1, 1));
            tx.commit();
            QFAIL("a booked key was stored twice");
        } catch (const db::DbError &e) {
            QVERIFY(e.isDuplicate());
        }
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Deleted")).toInt(), 2006);
    }

    void nestedTransactions_data() { testsupport::addEngineColumn(); }
    void nestedTransactions()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        {
            db::Transaction outer(cn);
            db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo) VALUES (1)"));
            {
                db::Transaction inner(cn);
                db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo) VALUES (2)"));
            }  // inner rolls back alone
            outer.commit();
        }
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT SUM(TransNo) FROM tab_Deleted")).toInt(), 1);
    }

    // Dates and times are bound as the texts the stored rows hold and the statements
    // compare: exactly the format's, digit for digit, on every edge of each field.
    void boundDateTexts_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        QTest::newRow("last millisecond") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
        QTest::newRow("single digits") << QDateTime(QDate(2024, 2, 9), QTime(7, 5, 3, 4));
        QTest::newRow("leap day, tens of ms") << QDateTime(QDate(2024, 2, 29), QTime(10, 20, 30, 40));
        QTest::newRow("first four-digit year") << QDateTime(QDate(1000, 1, 1), QTime(1, 2, 3, 5));
        QTest::newRow("three-digit year") << QDateTime(QDate(999, 12, 31), QTime(12, 0));
        QTest::newRow("five-digit year") << QDateTime(QDate(10000, 1, 1), QTime(12, 0));
        QTest::newRow("UTC") << QDateTime(QDate(2026, 6, 15), QTime(18, 45, 1, 120), Qt::UTC);
        QTest::newRow("invalid") << QDateTime();
    }
    void boundDateTexts()
    {
        QFETCH(QDateTime, moment);
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("dateTexts"), server.dbServer(), db::kConfigDb);
        QCOMPARE(db::toSqlValue(cn, moment).toString(), moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        QCOMPARE(db::toSqlValue(cn, moment.date()).toString(), moment.date().toString(QStringLiteral("yyyy-MM-dd")));
        cn = QSqlDatabase();
        db::close(QStringLiteral("dateTexts"));
    }

    void serverClock_data() { testsupport::addEngineColumn(); }
    void serverClock()
    {
        TEST_SERVER(server);
        server.createEmpty();
        QSqlDatabase cn = db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = db::serverNow(cn);
        QVERIFY(now.isValid());
        QVERIFY(qAbs(now.secsTo(before)) < 120);  // same machine: same local clock
        // The clock's statement, kept prepared, asks again each time: later reads move on,
        // to the millisecond.
        QDateTime last = now;
        bool milliseconds = now.time().msec() != 0;
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(25);
            const QDateTime next = db::serverNow(cn);
            QVERIFY2(last.msecsTo(next) >= 20, qPrintable(last.toString(Qt::ISODateWithMs) + u' ' + next.toString(Qt::ISODateWithMs)));
            milliseconds = milliseconds || next.time().msec() != 0;
            last = next;
        }
        QVERIFY(milliseconds);
        const QString text = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(text.size(), 19);
        // A date bound as a value is read back as the same instant.
        db::exec(cn, QStringLiteral("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, Exp_Date) VALUES (?, ?, ?)"),
                 {QStringLiteral("INVOICE"), QStringLiteral("1.0.38"), QDateTime(QDate(2026, 12, 31), QTime(0, 0))});
        QCOMPARE(db::toDate(db::scalar(cn, QStringLiteral("SELECT Exp_Date FROM VERSION_MASTER"))), QDate(2026, 12, 31));
        QVERIFY(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM VERSION_MASTER WHERE Exp_Date >= ?"),
                           {QDateTime(QDate(2026, 12, 30), QTime(23, 0))}).toInt() == 1);

        // The "now" statements write: the moment the statement runs, to the millisecond,
        // stored and read back like a bound date; inside a transaction it moves on.
        const db::Dialect d = db::dialect(cn);
        db::Transaction tx(cn);
        db::exec(cn, QStringLiteral("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, Exp_Date) VALUES ('A', '1', ")
                         + d.now() + QLatin1Char(')'));
        QTest::qWait(30);
        db::exec(cn, QStringLiteral("INSERT INTO VERSION_MASTER (SOFT_NAME, VER_NO, Exp_Date) VALUES ('B', '1', ")
                         + d.now() + QLatin1Char(')'));
        tx.commit();
        const QDateTime a = db::toDateTime(db::scalar(cn, QStringLiteral("SELECT Exp_Date FROM VERSION_MASTER WHERE SOFT_NAME = 'A'")));
        const QDateTime b = db::toDateTime(db::scalar(cn, QStringLiteral("SELECT Exp_Date FROM VERSION_MASTER WHERE SOFT_NAME = 'B'")));
        QVERIFY(a.isValid() && b.isValid());
        QVERIFY(qAbs(a.secsTo(before)) < 120);
        QVERIFY2(a.msecsTo(b) >= 25, qPrintable(a.toString(Qt::ISODateWithMs) + " " + b.toString(Qt::ISODateWithMs)));
        // Bound dates compare with it in the same precision: a row stamped now is found at its own moment.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM VERSION_MASTER WHERE SOFT_NAME = 'A' AND Exp_Date <= ?"), {a}).toInt(), 1);
    }

    void textComparison_data() { testsupport::addEngineColumn(); }
    void textComparison()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        // Logins and codes compare without regard to letter case, as the firm's server did.
        for (const QString &typed : {QStringLiteral("admin"), QStringLiteral("Admin"), QStringLiteral("ADMIN")})
            QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM LoginMaster WHERE UserName = ?"), {typed}).toInt(), 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM BranchMaster WHERE BranchCode = ?"), {QStringLiteral("mo")}).toInt(), 1);
        // Case-insensitive keys also refuse a second row that differs only in case.
        try {
            db::exec(cn, QStringLiteral("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)"),
                     {QStringLiteral("mo"), QStringLiteral("copy")});
            QFAIL("a branch code differing only in case was stored twice");
        } catch (const db::DbError &e) {
            QVERIFY(e.isDuplicate());
        }
        // Ordinary text columns keep exact comparison.
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM tab_Settings WHERE Description = ?"),
                            {QStringLiteral("counter booking status")}).toInt(), 0);
        // Passwords are stored hashed and verified.
        const QString hash = db::scalar(cn, QStringLiteral("SELECT Password FROM LoginMaster WHERE UserName = ?"),
                                        {QStringLiteral("ADMIN")}).toString();
        QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(db::verifyPassword(hash, QStringLiteral("admin123")));
        QVERIFY(!db::verifyPassword(hash, QStringLiteral("ADMIN123")));
    }

    // A schema statement marked @PG@ runs on PostgreSQL only: the sender-prefix pattern
    // index, which the planner takes for a LIKE on the first letters whatever the
    // server's collation.
    void postgresOnlyStatements_data() { testsupport::addEngineColumn(); }
    void postgresOnlyStatements()
    {
        TEST_SERVER(server);
        const QString text = QStringLiteral("CREATE TABLE t (a INT);\n@PG@ CREATE INDEX ix_t ON t\n  (a);\n");
        QCOMPARE(db::schema::statements(db::Engine::SQLite, text), QStringList{QStringLiteral("CREATE TABLE t (a INT)")});
        QCOMPARE(db::schema::statements(db::Engine::Postgres, text),
                 (QStringList{QStringLiteral("CREATE TABLE t (a INT)"), QStringLiteral("CREATE INDEX ix_t ON t\n  (a)")}));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        if (db::isSqlite(cn)) return;
        db::Transaction tx(cn);
        db::exec(cn, QStringLiteral("SET LOCAL enable_seqscan = off"));
        QStringList plan;
        for (QSqlQuery q = db::exec(cn, QStringLiteral("EXPLAIN SELECT ConsignmentNo FROM Invoice WHERE UPPER(FromAddress1) LIKE 'MA%'")); q.next();)
            plan << q.value(0).toString();
        QVERIFY2(plan.join(QLatin1Char('\n')).contains(QLatin1String("ix_query_invoice_senderprefix")), qPrintable(plan.join(QLatin1Char('\n'))));
    }

    // On SQLite the configuration file is attached before a month file (its numbers commit
    // first) and unqualified names resolve to the first file holding the table: no table of
    // the configuration may bear the name of a table of another database, or a month's
    // statements would reach the configuration's.
    void configurationNamesNoOtherTable()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("names"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const auto names = [&](const QString &database) {
            QSet<QString> out;
            for (QSqlQuery q = db::exec(cn, QStringLiteral("SELECT lower(name) FROM %1.sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'")
                                                .arg(database));
                 q.next();)
                out << q.value(0).toString();
            return out;
        };
        const QSet<QString> config = names(db::kConfigDb);
        QVERIFY(config.contains(QStringLiteral("invoicenomaster")));
        for (const QString &other : {QStringLiteral("RWKDEC26"), db::kMobAppsDb, db::kInventoryDb}) {
            QSet<QString> shared = names(other) & config;
            shared.remove(QStringLiteral("schema_version"));
            QVERIFY2(shared.isEmpty(), qPrintable(other + QStringLiteral(": ") + QStringList(shared.begin(), shared.end()).join(u',')));
        }
        // The month's own record, by its name: the configuration's is another.
        QVERIFY(db::schema::appliedFiles(cn).contains(QStringLiteral("040_booking.sql")));
        QVERIFY(db::schema::appliedFiles(cn) != db::schema::appliedFiles(db::open(QStringLiteral("names config"), server.dbServer(), db::kConfigDb)));
        cn = QSqlDatabase();
        db::close(QStringLiteral("names"));
        db::close(QStringLiteral("names config"));
    }

    void schemaUpgradeIsIdempotent_data() { testsupport::addEngineColumn(); }
    void schemaUpgradeIsIdempotent()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        // Every file of the group is applied, in name order.
        QStringList expected = QDir(QStringLiteral(":/schema/month")).entryList(QDir::Files, QDir::Name);
        const QStringList files = db::schema::appliedFiles(cn);
        QCOMPARE(files, expected);
        auto appliedAt = [&] {
            QStringList out;
            QSqlQuery q = db::exec(cn, QStringLiteral("SELECT file, applied_at FROM RWKDEC26.schema_version ORDER BY file"));
            while (q.next()) out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
            return out;
        };
        const QStringList stamps = appliedAt();
        db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo, Origin) VALUES (?, ?)"), {7, QStringLiteral("kept")});
        // Applied again, nothing runs again: the records and the data stay as they were.
        setup::createFixedDatabases(server.dbServer());
        setup::createMonthDatabase(server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(db::schema::appliedFiles(cn), expected);
        QCOMPARE(appliedAt(), stamps);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT Origin FROM tab_Deleted WHERE TransNo = 7")).toString(),
                 QStringLiteral("kept"));
    }

    void gstStatus_data()
    {
        testsupport::addEngineColumn();
    }
    void gstStatus()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        QCOMPARE(db::proc::UDF_GST_STATUS(cn, QStringLiteral("RWKJUL17")), QStringLiteral("GST"));
        QCOMPARE(db::proc::UDF_GST_STATUS(cn, QStringLiteral("RWKJUN17")), QString());
        QCOMPARE(db::proc::UDF_GST_STATUS(cn, QStringLiteral("RWKDEC26")), QStringLiteral("GST"));
        QCOMPARE(db::proc::UDF_GST_STATUS(cn, QStringLiteral("nonsense")), QString());
    }

    void numbersAcrossProcesses_data() { testsupport::addEngineColumn(); }
    void numbersAcrossProcesses()
    {
        TEST_SERVER(server);
        server.createEmpty();
        {
            QSqlDatabase cn = db::open(QStringLiteral("setup"), server.dbServer(), db::kConfigDb);
            db::exec(cn, QStringLiteral("INSERT INTO TBL_NUMBER_COUNTER (COUNTER_NAME, LAST_NO) VALUES (?, ?)"),
                     {QStringLiteral("TEST"), 1000});
        }
        // SQLite hands its write lock to whichever process asks first after a commit, and a
        // waiting one asks again only after a pause: each commit's flush to disk (10-20 ms on
        // some machines) holds the lock, so the run is kept well inside the 20 s a writer waits.
        const int each = server.dbServer().engine == db::Engine::SQLite ? 40 : 500;
        QTemporaryDir out;
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("numbers"),
                                                         {server.dbServer().toString(), out.path(), QString::number(each)}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QSet<qint64> seen;
        int total = 0;
        for (int i = 0; i < 8; ++i) {
            QFile f(out.path() + QStringLiteral("/w%1.txt").arg(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.isEmpty()) continue;
                seen.insert(line.toLongLong());
                ++total;
            }
        }
        QCOMPARE(total, 8 * each);
        QCOMPARE(seen.size(), 8 * each);  // no duplicate
        for (qint64 n = 1001; n <= 1000 + 8 * each; ++n)
            QVERIFY2(seen.contains(n), qPrintable(QString::number(n)));  // no gap
    }
};

TAMSELL_TEST(TstDatabase)
#include "tst_database.moc"
