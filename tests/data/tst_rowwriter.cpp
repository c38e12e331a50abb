#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "setup/rowwriter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

// Generated rows written many at a time (setup::RowWriter): on SQLite bound through the
// library itself, so each value must be stored as the driver stores it.
class TstRowWriter : public QObject {
    Q_OBJECT

    static QSqlDatabase month(testsupport::TestServer &server)
    {
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        for (const char *table : {"rw_driver", "rw_writer"})
            db::exec(cn, QStringLiteral("CREATE TABLE RWKDEC26.%1 (k INTEGER PRIMARY KEY, t VARCHAR(20), n BIGINT, d DOUBLE PRECISION, "
                                        "day DATE, at TIMESTAMP, b VARCHAR(5))")
                             .arg(QLatin1String(table)));
        return cn;
    }

    // Every column with the type the engine keeps it as.
    static QList<QStringList> stored(QSqlDatabase cn, const QString &table)
    {
        const QString type = db::isSqlite(cn) ? QStringLiteral("typeof(%1)") : QStringLiteral("pg_typeof(%1)::text");
        QStringList columns;
        for (const char *c : {"t", "n", "d", "day", "at", "b"})
            columns << QStringLiteral("%1, ").arg(QLatin1String(c)) + type.arg(QLatin1String(c));
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT k, %1 FROM %2 ORDER BY k").arg(columns.join(QStringLiteral(", ")), table));
        QList<QStringList> rows;
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < 13; ++c) row << (q.isNull(c) ? QStringLiteral("<null>") : q.value(c).toString());
            rows << row;
        }
        return rows;
    }

private slots:
    // Null and empty texts, whole and fractional numbers, days, moments and booleans are
    // stored as one insert through the driver stores them, in any number of rows.
    void storesAsTheDriver_data() { testsupport::addEngineColumn(); }
    void storesAsTheDriver()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = month(server);
        const QList<QVariantList> rows = {
            {1, QString(), QVariant(), QVariant(), QDate(), QDateTime(), QVariant()},
            {2, QString(""), 0, 0.0, QDate(2026, 12, 1), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), true},
            {3, QStringLiteral("DEMO SENDER 7"), qint64(92026120001234), 12.75, QDate(2026, 12, 31),
             QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58, 120)), false},
            {4, QStringLiteral("KÖLN – ₹"), -5, 1e-3, QDate(2026, 2, 28), QDateTime(QDate(2026, 2, 28), QTime(8, 0)), QStringLiteral("x")},
            // The separators and escapes of a bulk copy's text, kept as typed.
            {5, QStringLiteral("a\tb\nc\\d\re"), qint64(-9007199254740993), 0.30000000000000004, QDate(2026, 12, 1), QDateTime(), QStringLiteral("\\N")},
            {6, QStringLiteral("\\"), QVariant(), 1e21, QDate(), QDateTime(QDate(2026, 12, 1), QTime(0, 0, 0, 5)), QStringLiteral("\\.")},
        };
        {
            db::Transaction t(cn);
            for (const QVariantList &row : rows) db::exec(cn, QStringLiteral("INSERT INTO rw_driver VALUES (?,?,?,?,?,?,?)"), row);
            setup::RowWriter w(cn, QStringLiteral("INSERT INTO rw_writer VALUES "), QStringLiteral("(?,?,?,?,?,?,?)"), 3);
            for (const QVariantList &row : rows) w.add(row);
            w.flush();
            t.commit();
        }
        QCOMPARE(stored(cn, QStringLiteral("rw_writer")), stored(cn, QStringLiteral("rw_driver")));
        QCOMPARE(stored(cn, QStringLiteral("rw_writer")).size(), rows.size());
        db::close(QStringLiteral("gcnMain"));
    }

    // Constants among the marks (a quoted text with its quote doubled and a tab, NULL, a
    // number) of a statement that names no columns.
    void constantsAmongMarks_data() { testsupport::addEngineColumn(); }
    void constantsAmongMarks()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = month(server);
        const QString marks = QStringLiteral("(?, 'it''s, a\ttab', NULL, -2.5, ?, NULL, '')");
        {
            db::Transaction t(cn);
            setup::RowWriter w(cn, QStringLiteral("INSERT INTO rw_writer VALUES "), marks, 2);
            for (int k = 1; k <= 3; ++k) {
                db::exec(cn, QStringLiteral("INSERT INTO rw_driver VALUES ") + marks, {k, QDate(2026, 12, k)});
                w.add({k, QDate(2026, 12, k)});
            }
            w.flush();
            t.commit();
        }
        QCOMPARE(stored(cn, QStringLiteral("rw_writer")), stored(cn, QStringLiteral("rw_driver")));
        QCOMPARE(stored(cn, QStringLiteral("rw_writer")).size(), 3);
        db::close(QStringLiteral("gcnMain"));
    }

    // A row the table refuses is told as a database error, the rows before it kept.
    void refusedRow_data() { testsupport::addEngineColumn(); }
    void refusedRow()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = month(server);
        {
            setup::RowWriter w(cn, QStringLiteral("INSERT INTO rw_writer (k, t) VALUES "), QStringLiteral("(?,?)"), 1);
            w.add({1, QStringLiteral("first")});
            QVERIFY_THROWS_EXCEPTION(db::DbError, w.add({1, QStringLiteral("again")}));
        }
        QCOMPARE(db::texts(cn, QStringLiteral("SELECT t FROM rw_writer ORDER BY k")), QStringList{QStringLiteral("first")});
        db::close(QStringLiteral("gcnMain"));
    }
};

TAMSELL_TEST(TstRowWriter)
#include "tst_rowwriter.moc"
