#include "data/boundvalues.h"
#include "data/database.h"
#include "support/testmain.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <sqlite3.h>

// Values bound past the driver (db::bindSqlite: the bulk reads, the generated rows'
// writer) are stored exactly as Qt's SQLite driver stores the same value: the same
// storage class and the same value, in a column without a type, where SQLite keeps what
// it is given.
class TstBoundValues : public QObject {
    Q_OBJECT

    QSqlDatabase m_cn;
    sqlite3 *m_handle = nullptr;
    int m_rows = 0;

    // The storage class and SQLite's own quoting of the value stored in row k of table.
    QString stored(const QString &table, int k) const
    {
        QSqlQuery q(m_cn);
        if (!q.exec(QStringLiteral("SELECT typeof(v) || ' ' || quote(v) FROM %1 WHERE k = %2").arg(table).arg(k)) || !q.next())
            return q.lastError().text();
        return q.value(0).toString();
    }

private slots:
    void initTestCase()
    {
        m_cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("boundvalues"));
        m_cn.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(m_cn.open());
        const QVariant h = m_cn.driver()->handle();
        QVERIFY(h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0);
        m_handle = *static_cast<sqlite3 *const *>(h.data());
        QSqlQuery q(m_cn);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE by_driver (k INTEGER PRIMARY KEY, v)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE by_binder (k INTEGER PRIMARY KEY, v)")));
    }

    void cleanupTestCase()
    {
        m_cn = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("boundvalues"));
    }

    void storesAsTheDriver_data()
    {
        QTest::addColumn<QVariant>("value");
        // Nulls: no value, a null of each type, and the null values of the types that have one.
        QTest::newRow("no value") << QVariant();
        QTest::newRow("null int") << QVariant(QMetaType::fromType<int>());
        QTest::newRow("null int64") << QVariant(QMetaType::fromType<qint64>());
        QTest::newRow("null double") << QVariant(QMetaType::fromType<double>());
        QTest::newRow("null bool") << QVariant(QMetaType::fromType<bool>());
        QTest::newRow("null of text") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("null of bytes") << QVariant(QMetaType::fromType<QByteArray>());
        QTest::newRow("null of date") << QVariant(QMetaType::fromType<QDate>());
        QTest::newRow("null of time") << QVariant(QMetaType::fromType<QTime>());
        QTest::newRow("null of date and time") << QVariant(QMetaType::fromType<QDateTime>());
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("null bytes") << QVariant(QByteArray());
        QTest::newRow("null date") << QVariant(QDate());
        QTest::newRow("null time") << QVariant(QTime());
        QTest::newRow("null date and time") << QVariant(QDateTime());
        // Empty but not null.
        QTest::newRow("empty text") << QVariant(QStringLiteral(""));
        QTest::newRow("empty bytes") << QVariant(QByteArray(""));
        // Values.
        QTest::newRow("text") << QVariant(QStringLiteral("KÖLN – ₹ 'x'"));
        // ASCII goes in as UTF-8, any other text as UTF-16: the last character decides.
        QTest::newRow("ascii text") << QVariant(QStringLiteral("KOLN 682016 'x'"));
        QTest::newRow("ascii, the last character not") << QVariant(QString(255, u'a') + QChar(0x20b9));
        QTest::newRow("ascii of 257 characters") << QVariant(QString(257, u'a'));
        QTest::newRow("ascii with a NUL inside") << QVariant(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QTest::newRow("date") << QVariant(QDate(2026, 12, 31));
        QTest::newRow("time") << QVariant(QTime(23, 59, 58, 120));
        QTest::newRow("whole second") << QVariant(QTime(8, 0));
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120)));
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("int") << QVariant(-5);
        QTest::newRow("unsigned int") << QVariant(4000000000u);
        QTest::newRow("int64") << QVariant(qint64(92026120001234));
        QTest::newRow("unsigned int64") << QVariant(quint64(18446744073709551615ULL));
        QTest::newRow("short") << QVariant::fromValue(short(7));
        QTest::newRow("double") << QVariant(12.75);
        QTest::newRow("small double") << QVariant(1e-3);
        QTest::newRow("float") << QVariant(1.5f);
        QTest::newRow("blob") << QVariant(QByteArray("\x00\x01\xff", 3));
    }
    void storesAsTheDriver()
    {
        QFETCH(QVariant, value);
        const int k = ++m_rows;

        QSqlQuery q(m_cn);
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO by_driver (k, v) VALUES (?, ?)")));
        q.addBindValue(k);
        q.addBindValue(value);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

        sqlite3_stmt *stmt = nullptr;
        QCOMPARE(sqlite3_prepare_v2(m_handle, "INSERT INTO by_binder (k, v) VALUES (?, ?)", -1, &stmt, nullptr), SQLITE_OK);
        const int bound = db::bindSqlite(stmt, 1, k) == SQLITE_OK ? db::bindSqlite(stmt, 2, value) : SQLITE_ERROR;
        const int stepped = bound == SQLITE_OK ? sqlite3_step(stmt) : bound;
        sqlite3_finalize(stmt);
        QCOMPARE(bound, SQLITE_OK);
        QCOMPARE(stepped, SQLITE_DONE);

        QCOMPARE(stored(QStringLiteral("by_binder"), k), stored(QStringLiteral("by_driver"), k));
    }

    // The kept statements bind a value in the form a SQLite connection stores it without
    // making the converted copy (bindSqliteStored): what is stored is what binding the
    // converted value stores, with the texts' room, without one, and with a full one (the
    // text then copied by the library), on every edge of the dates' own writing.
    void storedFormAsConverted_data()
    {
        storesAsTheDriver_data();
        QTest::newRow("midnight") << QVariant(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QTest::newRow("single digits") << QVariant(QDateTime(QDate(2024, 2, 9), QTime(7, 5, 3, 4)));
        QTest::newRow("last millisecond") << QVariant(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
        QTest::newRow("first four-digit year") << QVariant(QDateTime(QDate(1000, 1, 1), QTime(1, 2, 3, 5)));
        QTest::newRow("three-digit year") << QVariant(QDateTime(QDate(999, 12, 31), QTime(12, 0)));
        QTest::newRow("five-digit year") << QVariant(QDateTime(QDate(10000, 1, 1), QTime(12, 0)));
        QTest::newRow("UTC") << QVariant(QDateTime(QDate(2026, 6, 15), QTime(18, 45, 1, 120), Qt::UTC));
        QTest::newRow("day of a three-digit year") << QVariant(QDate(999, 1, 2));
        QTest::newRow("day of a five-digit year") << QVariant(QDate(10000, 3, 4));
        QTest::newRow("first day of a four-digit year") << QVariant(QDate(1000, 1, 1));
    }
    void storedFormAsConverted()
    {
        QFETCH(QVariant, value);
        const QVariant converted = db::toSqlValue(db::Engine::SQLite, value);
        QString expected;
        for (const char *room : {"none", "room", "full"}) {
            const int k = ++m_rows;
            db::BoundTexts texts;
            db::BoundTexts *given = qstrcmp(room, "none") == 0 ? nullptr : &texts;
            if (qstrcmp(room, "full") == 0) QVERIFY(texts.take(16384));  // the whole room
            sqlite3_stmt *stmt = nullptr;
            QCOMPARE(sqlite3_prepare_v2(m_handle, "INSERT INTO by_binder (k, v) VALUES (?, ?)", -1, &stmt, nullptr), SQLITE_OK);
            const int bound = db::bindSqlite(stmt, 1, k) == SQLITE_OK ? db::bindSqliteStored(stmt, 2, value, given) : SQLITE_ERROR;
            const int stepped = bound == SQLITE_OK ? sqlite3_step(stmt) : bound;
            sqlite3_finalize(stmt);
            QCOMPARE(bound, SQLITE_OK);
            QCOMPARE(stepped, SQLITE_DONE);

            QSqlQuery q(m_cn);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO by_driver (k, v) VALUES (?, ?)")));
            q.addBindValue(k);
            q.addBindValue(converted);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QCOMPARE(stored(QStringLiteral("by_binder"), k), stored(QStringLiteral("by_driver"), k));
            if (expected.isEmpty()) expected = stored(QStringLiteral("by_binder"), k);
            QCOMPARE(stored(QStringLiteral("by_binder"), k), expected);
        }
    }
};

TAMSELL_TEST(TstBoundValues)
#include "tst_boundvalues.moc"
