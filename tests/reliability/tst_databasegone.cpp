/*
 * Cuts a counter's database off with a filled-in booking waiting at Save, checks what the clerk is
 * told, then restores the database and presses the same key again. Each data row pairs an engine
 * with one way of failing, which Outage carries out on the real test server. The booking window is
 * driven by key presses alone, while messages and print jobs are captured for checking. The
 * session has to be open before the outage begins, because the SQLite branches work through
 * gcnMain().
 */
#include "booking/screens/frminvbooking.h"
#include "booking/save/invoicerow.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/counterroad.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QtTest>

using namespace booking;
using testsupport::press;

namespace {

// The database of a test server made unreachable and back again: PostgreSQL refuses the
// database's connections and drops those it has; the SQLite month file is removed and
// put back, or another program holds its write lock.
class Outage {
public:
    // Any how other than "stop" or "remove" is taken as the lock case. The server is held by
    // reference and must outlive this object.
    Outage(const testsupport::TestServer &server, const QString &how) : m_server(server), m_how(how) {}
    // A failed QCOMPARE returns from the test early; ending here still gives the database back.
    ~Outage() { end(); }

    void begin()
    {
        const db::ServerSetting &setting = m_server.dbServer();
        const QString month = db::monthDatabaseName(QDate::currentDate());
        if (m_how == QLatin1String("stop")) {
            // PostgreSQL does not let a session disallow connections to the database it is itself
            // connected to, so this connection goes to the database named in TAMSELL_TEST_PG,
            // which must be another one than the database under test.
            m_admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("outage admin"));
            const QString admin = qEnvironmentVariable("TAMSELL_TEST_PG");
            const auto a = db::ServerSetting::parse(admin);
            m_admin.setHostName(a->pgParams.value(QStringLiteral("host")));
            m_admin.setPort(a->pgParams.value(QStringLiteral("port")).toInt());
            m_admin.setUserName(a->pgParams.value(QStringLiteral("user")));
            m_admin.setDatabaseName(a->pgParams.value(QStringLiteral("dbname")));
            QVERIFY2(m_admin.open(), qPrintable(m_admin.lastError().text()));
            m_dbName = setting.pgParams.value(QStringLiteral("dbname"));
            // New connections are refused before the existing ones are dropped; in the other order
            // a client could reconnect in between.
            admin_exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(m_dbName));
            admin_exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'"
                                      " AND pid <> pg_backend_pid()").arg(m_dbName));
        } else if (m_how == QLatin1String("remove")) {
            // Moves what is still in the write-ahead log into the month file, so that the copy of
            // that one file below is complete.
            db::exec(gcnMain(), QStringLiteral("PRAGMA %1.wal_checkpoint(TRUNCATE)").arg(month));
            m_file = QDir(setting.folder).filePath(month + QStringLiteral(".sqlite"));
            // QFile::copy does not overwrite, so a copy left from before would make the next step
            // fail.
            QFile::remove(m_file + QStringLiteral(".kept"));
            QVERIFY(QFile::copy(m_file, m_file + QStringLiteral(".kept")));
            QVERIFY(QFile::remove(m_file));
        } else {
            db::exec(gcnMain(), QStringLiteral("PRAGMA busy_timeout = 300"));  // the counter gives up soon
            m_locker = db::open(QStringLiteral("other program"), setting, month);
            // Takes the lock at once without writing anything, and keeps it until the ROLLBACK in
            // end().
            db::exec(m_locker, QStringLiteral("BEGIN EXCLUSIVE"));
        }
        m_active = true;
    }
    void end()
    {
        // The test calls end() itself and the destructor calls it again; the second call finds the
        // flag down and does nothing.
        if (!m_active) return;
        m_active = false;
        if (m_how == QLatin1String("stop")) {
            admin_exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(m_dbName));
            m_admin.close();
            // Qt wants no handle left on a connection when it is removed by name, so the member is
            // emptied first.
            m_admin = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("outage admin"));
        } else if (m_how == QLatin1String("remove")) {
            // On Unix a connection opened earlier still holds the removed file, so writes through
            // it would not reach this copy.
            QFile::copy(m_file + QStringLiteral(".kept"), m_file);  // a new file where the old one was
        } else {
            db::exec(m_locker, QStringLiteral("ROLLBACK"));
            m_locker = QSqlDatabase();
            db::close(QStringLiteral("other program"));
        }
    }

private:
    void admin_exec(const QString &sql)
    {
        QSqlQuery q(m_admin);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    const testsupport::TestServer &m_server;
    // m_dbName is filled only by the "stop" branch and m_file only by "remove"; end() reads them
    // back.
    QString m_how, m_dbName, m_file;
    QSqlDatabase m_admin, m_locker;
    bool m_active = false;
};

}  // namespace

class TstDatabaseGone : public QObject {
    Q_OBJECT
private slots:
    // The database goes away between the last Enter of an entry and Save: a clear message
    // that says what failed (never the driver's "Driver not loaded"), the entry kept with
    // Save enabled, nothing stored; once it is back, the same Save stores the booking once.
    void saveWhileAway_data()
    {
        QTest::addColumn<QString>("engine");
        // how selects the branch in Outage; why is a piece of text the error message has to
        // contain.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("postgres/server stopped") << "postgres" << "stop" << "does not answer: it takes no connections now";
        QTest::newRow("sqlite/file removed") << "sqlite" << "remove" << "not found: no file";
        QTest::newRow("sqlite/file locked") << "sqlite" << "lock" << "database is locked";
    }
    void saveWhileAway()
    {
        TEST_SERVER(server);
        QFETCH(QString, how);
        QFETCH(QString, why);
        server.loadDemo();
        testsupport::openCounterSession(server, QStringLiteral("COUNTER-G"));
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWindow w;
        QVERIFY(testsupport::showActive(w));
        testsupport::typeCounterBooking(50101000);
        // Focus on cmdSave is what turns the Return below into a Save.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSave"));
        messages.clear();

        // Declared after the window, so it is destroyed first and the database is back before the
        // window goes.
        Outage outage(server, how);
        outage.begin();
        press(Qt::Key_Return);  // Save
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.last().text.startsWith(QLatin1String("The booking was not saved.")), qPrintable(messages.last().text));
        QVERIFY2(messages.last().text.contains(why), qPrintable(messages.last().text));
        QVERIFY2(!messages.last().text.contains(QLatin1String("Driver not loaded")), qPrintable(messages.last().text));
        QCOMPARE(messages.last().title, QStringLiteral("Save Error"));
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSave"));
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text(), QStringLiteral("50101000"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtFAddr1"))->text(), QStringLiteral("ANIL KUMAR"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtWeight"))->text(), QStringLiteral("1.200"));
        QCOMPARE(prints.jobs.size(), 0);

        outage.end();
        messages.clear();
        // Nothing is typed again: the focus stayed on cmdSave and the fields kept their text, so
        // one key repeats the whole Save.
        press(Qt::Key_Return);  // the same Save again
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print")});
        const InvoiceRow row = readInvoice(gcnMain(), 50101000);
        QCOMPARE(row.ConsignmentNo, qint64(50101000));
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QCOMPARE(row.MachineID, QStringLiteral("COUNTER-G"));
        // Counting by machine also finds a second booking stored under another number, which
        // reading 50101000 alone would miss.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE MachineID = 'COUNTER-G'")).toInt(), 1);
        // The number series lives in the configuration database, so it is checked apart from the
        // invoice row.
        QCOMPARE(db::scalar(gcnConfig(), QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 50101000"))
                     .toLongLong(), qint64(50101000));
    }
};

TAMSELL_TEST(TstDatabaseGone)
#include "tst_databasegone.moc"
