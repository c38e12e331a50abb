#include "data/bulkread.h"
#include "data/bulkreadsource.h"
#include "data/valuecolumn.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <cstring>
#include <QSet>
#include <QSqlDriver>
#include <sqlite3.h>
#include <QtTest>

// The bulk reads: rows streamed in batches or read in one reply, held by column, found by
// column name, and the texts as the engines store them.
class TstBulkRead : public QObject {
    Q_OBJECT
private slots:
    // A streamed read inside a transaction comes through a cursor in growing batches: every
    // row once, in order, across the batches' edges (the last batch full or short); dropped
    // half-way or failing on a later row, it leaves the transaction as it found it (no
    // cursor open, the planner's setting as before) or failed with the server's code.
    void streamedReadInTransaction_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("dropAfter");  // 0: read to the end
        QTest::addColumn<int>("failsAt");    // 0: no failing row
        QTest::newRow("within the first batch") << 300 << 0 << 0;
        QTest::newRow("first and second batch full, then none") << 1500 << 0 << 0;
        QTest::newRow("the third batch short") << 2600 << 0 << 0;
        QTest::newRow("dropped in the second batch") << 2600 << 700 << 0;
        QTest::newRow("a row of the second batch fails") << 2600 << 0 << 1800;
    }
    void streamedReadInTransaction()
    {
        QFETCH(int, rows);
        QFETCH(int, dropAfter);
        QFETCH(int, failsAt);
        TEST_SERVER_ON(server, QStringLiteral("postgres"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const QString tupleFraction = db::scalar(cn, QStringLiteral("SHOW cursor_tuple_fraction")).toString();
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        const QString sql = QStringLiteral("SELECT g AS n, 'row ' || g AS t, 1 / (g - ?) AS q FROM generate_series(1, ?) g "
                                           "WHERE g <> ?");
        const QVariantList values{failsAt > 0 ? failsAt : -1, rows, 5};
        int read = 0;
        qint64 last = 0;
        try {
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            while ((dropAfter == 0 || read < dropAfter) && b.next()) {
                const qint64 n = b.value(0).toLongLong();
                QVERIFY2(n > last && n != 5, qPrintable(QString::number(n)));
                QCOMPARE(b.value(1).toString(), QStringLiteral("row %1").arg(n));
                last = n;
                ++read;
            }
            QVERIFY2(failsAt == 0, "the failing row was read");
        } catch (const db::DbError &e) {
            QVERIFY(failsAt > 0);
            QCOMPARE(e.nativeCode(), QStringLiteral("22012"));
            QVERIFY2(read >= 500 && read < failsAt - 1, qPrintable(QString::number(read)));
            snapshot.rollback();
            QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM pg_cursors")).toInt(), 0);
            return;
        }
        QCOMPARE(read, dropAfter > 0 ? dropAfter : rows - 1);
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM pg_cursors")).toInt(), 0);
        QCOMPARE(db::scalar(cn, QStringLiteral("SHOW cursor_tuple_fraction")).toString(), tupleFraction);
        snapshot.commit();
    }

    // A column held compactly gives back every value as appended: runs of one value (nulls,
    // empty texts, a repeated text or day) broken at any row and across blocks, texts
    // that repeat the one before or only its length, texts over many buffers and long ones.
    // A result's column found by its name without case, as QString compares them (the
    // first of two alike): ASCII names by their bytes, others (a sign folding to an ASCII
    // letter, other scripts) as texts.
    void columnNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("same") << "ConsignmentNo";
        QTest::newRow("case") << "CONSIGNMENTNO";
        QTest::newRow("prefix") << "Consignment";
        QTest::newRow("longer") << "ConsignmentNo1";
        QTest::newRow("underscore") << "orv_consignno";
        QTest::newRow("bracket against brace") << "[";
        QTest::newRow("first of two alike") << "amount";
        QTest::newRow("empty") << "";
        QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212Aey");
        QTest::newRow("ASCII against a Kelvin sign") << "KEY";
        QTest::newRow("non-Latin") << QString::fromUtf8("തുക");
        QTest::newRow("none") << "Weight";
    }
    void columnNames()
    {
        QFETCH(QString, name);
        const QList<QByteArray> columns{"ConsignmentNo", "ORV_CONSIGNNO", "{", "Amount", "AMOUNT", "", "\u212Ay", "\u212AEY",
                                        "തുക", "Consignment"};
        db::bulk::ColumnNames names;
        for (const QByteArray &c : columns) names.add(c.constData());
        int want = -1;
        for (int i = 0; i < columns.size() && want < 0; ++i)
            if (name.compare(QString::fromUtf8(columns[i]), Qt::CaseInsensitive) == 0) want = i;
        QCOMPARE(names.indexOf(name), want);
    }

    // A name a report's parts look up at once on their threads (a literal of its
    // declaration) is only read: the lookup leaves its text where it is.
    void columnNameOnlyRead()
    {
        db::bulk::ColumnNames names;
        names.add("ConsignmentNo");
        names.add("Amount");
        const QString name = QStringLiteral("amount");
        const QChar *text = name.constData();
        QCOMPARE(names.indexOf(name), 1);
        QCOMPARE(name.constData(), text);
    }

    void heldColumnValues_data()
    {
        QTest::addColumn<QVariantList>("values");
        const QVariant nullText(QMetaType::fromType<QString>(), nullptr);
        const QVariant nullNumber(QMetaType::fromType<double>(), nullptr);
        const QVariant day(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QVariantList nulls;
        for (int i = 0; i < 10000; ++i) nulls << (i == 4095 || i == 4096 || i == 7000 || i == 9999 ? QVariant(QStringLiteral("MO")) : nullText);
        QTest::newRow("nulls broken at a block's edges") << nulls;
        QVariantList blanks;
        for (int i = 0; i < 9000; ++i) blanks << (i % 3000 < 2000 ? QVariant(QString("")) : i % 2 ? nullText : nullNumber);
        QTest::newRow("empty texts, null texts, null numbers") << blanks;
        QVariantList texts;
        for (int i = 0; i < 9000; ++i)
            texts << QVariant(i % 7 == 0 ? QStringLiteral("KO") : i % 5 == 0 ? QStringLiteral("MO") : i % 11 == 0 ? QStringLiteral("Ünï") : QStringLiteral("MO"));
        QTest::newRow("repeated texts of one length") << texts;
        QVariantList wide;
        for (int i = 0; i < 400; ++i) wide << QVariant(QString(1000 + i % 3, QChar(u'a' + i % 26)));
        wide << QVariant(QString(4096, u'x')) << QVariant(QString(5000, u'y')) << QVariant(QString(5000, u'y')) << QVariant(QString(70000, u'z'))
             << QVariant(QStringLiteral("after"));
        QTest::newRow("texts over many buffers, long texts") << wide;
        // Texts of one length, each after one that differs from it in a single place (its
        // first byte, its last, or one between), then the same text again.
        QVariantList oneApart;
        for (int length = 1; length <= 70; ++length)
            for (int at = 0; at < length; ++at) {
                QString text(length, u'k');
                oneApart << QVariant(text);
                text[at] = u'q';
                oneApart << QVariant(text) << QVariant(text);
            }
        QTest::newRow("texts of one length a place apart") << oneApart;
        QVariantList numbers;
        for (int i = 0; i < 9000; ++i)
            numbers << (i < 5000 ? QVariant(7) : i < 6000 ? QVariant(qlonglong(7)) : i < 6500 ? QVariant(qulonglong(7)) : i < 7000 ? QVariant(0.0)
                        : i < 7100 ? QVariant(-0.0) : i < 7200 ? QVariant(true) : i < 8000 ? day : QVariant(QDateTime(QDate(2026, 12, 2), QTime(0, 0))));
        QTest::newRow("numbers, days") << numbers;
        // The first block and the first buffer of texts start small and grow as values come.
        QVariantList distinct;
        for (int i = 0; i < 5000; ++i) distinct << (i % 97 == 5 ? nullNumber : QVariant(qlonglong(i) * 7919));
        QTest::newRow("a first block spread at its second value") << distinct;
        QVariantList late;
        for (int i = 0; i < 300; ++i) late << (i < 100 ? nullText : QVariant(QString::number(i)));
        QTest::newRow("a first block spread late, short texts") << late;
        QVariantList growing;
        growing << QVariant(QString(4096, u'f'));
        for (int i = 0; i < 200; ++i) growing << QVariant(QString(1 + i * 7 % 900, QChar(u'A' + i % 26)));
        QTest::newRow("a first text of the longest kept length, then texts growing their buffer") << growing;
    }
    void heldColumnValues()
    {
        QFETCH(QVariantList, values);
        db::ValueColumn held;
        for (const QVariant &v : values) {
            if (v.typeId() == QMetaType::QString && !v.isNull()) {
                const QByteArray utf8 = v.toString().toUtf8();
                held.appendUtf8(utf8.constData(), utf8.size());
            } else if (held.size() > 0 && v.typeId() == QMetaType::QDateTime && held.at(held.size() - 1) == v) {
                held.appendRepeat();
            } else {
                held.append(v);
            }
        }
        const db::ValueColumn moved = std::move(held);
        QCOMPARE(moved.size(), values.size());
        // Each value taken into another column (a looked-up row's), in another order, is the same.
        db::ValueColumn copied;
        for (qsizetype i = values.size() - 1; i >= 0; --i) copied.appendFrom(moved, i);
        QCOMPARE(copied.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            const QVariant got = moved.at(i), &want = values[i], again = copied.at(values.size() - 1 - i);
            QVERIFY2(again.metaType() == want.metaType() && again.isNull() == want.isNull() && again == want
                         && again.toString().isNull() == want.toString().isNull(),
                     qPrintable(QStringLiteral("copied row %1: %2 / %3").arg(i).arg(again.toString().left(20), want.toString().left(20))));
            QVERIFY2(got.metaType() == want.metaType() && got.isNull() == want.isNull() && got == want
                         && got.toString().isNull() == want.toString().isNull()
                         && (want.typeId() != QMetaType::Double || std::signbit(got.toDouble()) == std::signbit(want.toDouble())),
                     qPrintable(QStringLiteral("row %1: %2 / %3").arg(i).arg(got.toString().left(20), want.toString().left(20))));
        }
    }

    // A read streamed inside a transaction (on PostgreSQL the server's copy of the rows, the
    // values written into the statement) reads every text as stored: tabs, line ends,
    // backslashes, a text "\N" beside a null, an empty text; values bound with quotes and
    // backslashes find their rows; a read dropped early leaves the transaction to go on.
    void streamedTextsAsStored_data() { testsupport::addEngineColumn(); }
    void streamedTextsAsStored()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE copy_t (n INTEGER, s VARCHAR(60), at TIMESTAMP, w NUMERIC(10,3))"));
        const QStringList texts{QStringLiteral("tab\there"), QStringLiteral("line\nend\r\n"), QStringLiteral("back\\slash\\"),
                                QStringLiteral("\\N"), QStringLiteral("\\"), QStringLiteral("\b\f\v\\t"), QString(""),
                                QString(), QStringLiteral("it's \"q\" ?"), QStringLiteral("മലയാളം\t\\x41\\101"), QStringLiteral("N")};
        // Midnight and the day's last second; weights at their edges.
        const QVariantList weights{0, QVariant(), -0.005, 9999999.999, 0.001, QVariant(), 1.5, -1, 0.125, QVariant(), 100};
        for (int i = 0; i < texts.size(); ++i)
            db::exec(cn, QStringLiteral("INSERT INTO copy_t (n, s, at, w) VALUES (?, ?, ?, ?)"),
                     {i, texts[i], i % 3 == 1 ? QVariant() : QVariant(QDateTime(QDate(2026, 12, 1 + i), i % 3 ? QTime(23, 59, 59) : QTime(0, 0))),
                      weights.value(i)});
        const QString sql = QStringLiteral("SELECT n, s, at, w, '?' AS q, '' AS blank, CAST(NULL AS VARCHAR(1)) AS none_here FROM copy_t "
                                           "WHERE n >= ? AND (s <> ? OR s IS NULL) ORDER BY n");
        const QVariantList values{0, QStringLiteral("N")};
        QList<QVariantList> want;
        for (QSqlQuery q = db::exec(cn, sql, values); q.next();) {
            QVariantList row;
            for (int c = 0; c < 7; ++c) row << q.value(c);
            want << row;
        }
        QCOMPARE(want.size(), texts.size() - 1);
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        {
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            for (const QVariantList &w : std::as_const(want)) {
                QVERIFY(b.next());
                for (int c = 0; c < 7; ++c) {
                    const QVariant got = b.value(c);
                    QVERIFY2(got.isNull() == w[c].isNull() && got == w[c] && got.toString().isNull() == w[c].toString().isNull(),
                             qPrintable(QStringLiteral("row %1 column %2: [%3] / [%4]").arg(w[0].toInt()).arg(c).arg(got.toString(), w[c].toString())));
                    if (!db::isSqlite(cn)) QCOMPARE(got.typeId(), w[c].typeId());
                }
            }
            QVERIFY(!b.next());
        }
        {
            const QString byText = QStringLiteral("SELECT n FROM copy_t WHERE s = ? OR s = ? OR s = ? OR s = ? ORDER BY n");
            db::BulkRead b(cn, byText, {texts[8], texts[2], texts[3], texts[9]}, db::BulkRead::Delivery::Streamed);
            QList<int> found;
            while (b.next()) found << b.value(0).toInt();
            QCOMPARE(found, (QList<int>{2, 3, 8, 9}));
        }
        {
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            QVERIFY(b.next());
        }
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM copy_t")).toInt(), texts.size());
        snapshot.commit();
    }

    // A streamed read in a transaction splits each line of the server's copy at its tabs:
    // fields of every length, so that tabs, escapes and nulls fall at each place of a line
    // and on either side of the edges the split takes it by; decimals of up to 15 digits
    // and of more, negative, zero and whole. Every value is the one the driver reads, also
    // held by column.
    void copyLinesSplit()
    {
        TEST_SERVER_ON(server, QStringLiteral("postgres"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const QString sql = QStringLiteral(
            "SELECT g AS n, repeat('x', g % 37) || chr(9) || repeat('y', g % 5) AS tabbed, "
            "CASE WHEN g % 4 = 0 THEN NULL ELSE repeat('a', g % 33) || '\\' || repeat('b', g % 3) END AS slashed, "
            "repeat('c', g % 19) AS plain, CASE WHEN g % 6 = 0 THEN NULL ELSE CAST(g - 40 AS NUMERIC) / 8 END AS eighths, "
            "CAST(g - 40 AS NUMERIC(30,0)) / 7 AS sevenths, CAST(g AS NUMERIC(20,3)) * 12345678901.001 AS wide, "
            "CAST(g - 40 AS DOUBLE PRECISION) / 3 AS thirds, CAST(g AS NUMERIC) * 0.013 - 0.5 AS weights, CASE WHEN g % 5 = 0 THEN '' ELSE 'end' || g END AS last "
            "FROM generate_series(1, ?) g WHERE g <> ? ORDER BY g");
        const QVariantList values{120, 9};
        QList<QVariantList> want;
        for (QSqlQuery q = db::exec(cn, sql, values); q.next();) {
            QVariantList row;
            for (int c = 0; c < 10; ++c) row << q.value(c);
            want << row;
        }
        QCOMPARE(want.size(), 119);
        db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
        {
            std::vector<db::ValueColumn> held(10);
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            for (const QVariantList &w : std::as_const(want)) {
                QVERIFY(b.next());
                for (int c = 0; c < 10; ++c) {
                    const QVariant got = b.value(c);
                    b.readInto(c, held[size_t(c)]);
                    const QVariant kept = held[size_t(c)].at(held[size_t(c)].size() - 1);
                    const QString where = QStringLiteral("row %1 column %2: [%3] / [%4]").arg(w[0].toInt()).arg(c).arg(got.toString(), w[c].toString());
                    QVERIFY2(got.typeId() == w[c].typeId() && got.isNull() == w[c].isNull() && got == w[c], qPrintable(where));
                    QVERIFY2(kept.typeId() == w[c].typeId() && kept.isNull() == w[c].isNull() && kept == w[c], qPrintable(where));
                }
            }
            QVERIFY(!b.next());
        }
        snapshot.commit();
    }

    // Reports read an SQLite file through a memory map; the next save reads without it,
    // and a connection opened again starts without it.
    void bulkReadsMapTheFile()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        const auto mapSize = [&] { return db::scalar(cn, QStringLiteral("PRAGMA RWKDEC26.mmap_size")).toLongLong(); };
        QCOMPARE(mapSize(), 0);
        {
            db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
            QVERIFY(mapSize() > 0);
            snapshot.commit();
        }
        db::readInBulk(cn);
        QVERIFY(mapSize() > 0);
        {
            db::Transaction save(cn);
            QCOMPARE(mapSize(), 0);
            db::exec(cn, QStringLiteral("INSERT INTO tab_Deleted (TransNo) VALUES (1)"));
            save.commit();
        }
        db::readInBulk(cn);
        cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(mapSize(), 0);
        db::readInBulk(cn);
        QVERIFY(mapSize() > 0);
        // Opened again on its own driver (lost, then found again): without the map, and
        // the next bulk read maps it again.
        cn.close();
        QVERIFY(db::reopenIfLost(QStringLiteral("gcnMain")));
        QCOMPARE(mapSize(), 0);
        db::readInBulk(cn);
        QVERIFY(mapSize() > 0);
        {
            db::Transaction save(cn);
            QCOMPARE(mapSize(), 0);
            save.commit();
        }
    }

    // A read kept prepared (the live search's, again at every key) is prepared once for its
    // text: each read gets the rows of its own values, one left half-way holds no lock and
    // no values for the next, a read of the same text inside it prepares its own, a
    // connection keeps the reads of its last eight texts, and a connection opened again
    // prepares it anew on its new session.
    void keptStatement()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QStringLiteral("CREATE TABLE RWKDEC26.kept_t (n INTEGER, s TEXT)"));  // in the month's file: seen again after a reopen
        for (int i = 1; i <= 6; ++i) db::exec(cn, QStringLiteral("INSERT INTO kept_t VALUES (?, ?)"), {i, QStringLiteral("row %1").arg(i)});
        const auto handle = [&] { return *static_cast<sqlite3 *const *>(cn.driver()->handle().data()); };
        const auto statements = [&](bool busyOnly) {
            int n = 0;
            for (sqlite3_stmt *st = sqlite3_next_stmt(handle(), nullptr); st; st = sqlite3_next_stmt(handle(), st))
                if (!busyOnly || sqlite3_stmt_busy(st)) ++n;
            return n;
        };
        const QString sql = QStringLiteral("SELECT n, s FROM kept_t WHERE n >= ? AND n <= ? ORDER BY n");
        const auto read = [&](qint64 from, qint64 to, int stopAfter = -1) {
            db::BulkRead r(cn, sql, {from, to}, db::BulkRead::Delivery::Whole, db::BulkRead::Preparing::Kept);
            QStringList got;
            while ((stopAfter < 0 || got.size() < stopAfter) && r.next())
                got << QString::number(r.value(0).toLongLong()) + QLatin1Char(':') + r.value(1).toString();
            return got.join(QLatin1Char(','));
        };
        const int before = statements(false);
        QCOMPARE(read(2, 3), QStringLiteral("2:row 2,3:row 3"));
        const int kept = statements(false);
        QCOMPARE(kept, before + 1);
        QCOMPARE(read(5, 9, 1), QStringLiteral("5:row 5"));
        QCOMPARE(statements(true), 0);
        QCOMPARE(read(1, 1), QStringLiteral("1:row 1"));
        QCOMPARE(statements(false), kept);
        {
            db::BulkRead outer(cn, sql, {1, 6}, db::BulkRead::Delivery::Whole, db::BulkRead::Preparing::Kept);
            QVERIFY(outer.next());
            QCOMPARE(read(4, 4), QStringLiteral("4:row 4"));
            QVERIFY(outer.next());
            QCOMPARE(outer.value(1).toString(), QStringLiteral("row 2"));
        }
        QCOMPARE(statements(false), kept);
        QCOMPARE(statements(true), 0);
        for (int i = 0; i < 12; ++i) {
            db::BulkRead other(cn, QStringLiteral("SELECT n FROM kept_t WHERE n = ? + %1").arg(i), {0}, db::BulkRead::Delivery::Whole,
                               db::BulkRead::Preparing::Kept);
            QCOMPARE(other.next(), i >= 1 && i <= 6);
        }
        QCOMPARE(statements(false), before + 8);
        QCOMPARE(read(3, 3), QStringLiteral("3:row 3"));  // its text prepared again, the oldest let go
        QCOMPARE(statements(false), before + 8);
        cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        QCOMPARE(read(6, 6), QStringLiteral("6:row 6"));
        db::exec(cn, QStringLiteral("DROP TABLE kept_t"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, read(1, 2));
    }

    // A bulk read hands back what a query does (types and values, NULL and empty text,
    // letters beyond ASCII, bound texts and dates), with a column's repeated texts shared.
    // On PostgreSQL it reads through libpq: every column type the program's tables hold,
    // fractions of a second that round, a "?" inside quotes, and a read beside a query
    // still handing out rows on the same connection.
    void bulkReadAsQuery_data() { testsupport::addEngineColumn(); }
    void bulkReadAsQuery()
    {
        TEST_SERVER(server);
        server.createEmpty({QStringLiteral("RWKDEC26")});
        QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), QStringLiteral("RWKDEC26"));
        db::exec(cn, QString(QStringLiteral("CREATE TABLE bulk_t (n BIGINT, w NUMERIC(10,3), r REAL, s VARCHAR(60), at TIMESTAMP, "
                                            "i INTEGER, k SMALLINT, d DATE, big NUMERIC(18,2), c @CI@)"))
                         .replace(QLatin1String("@CI@"), db::isSqlite(cn) ? QStringLiteral("TEXT COLLATE NOCASE")
                                                                          : QStringLiteral("citext")));
        const QDateTime at(QDate(2026, 12, 10), QTime(10, 30));
        const QVariantList rows[] = {
            {1, 1.5, 2.25, QStringLiteral("MO"), at, 7, 3, QDate(2026, 12, 1), QStringLiteral("1234567890123456.78"), QStringLiteral("Ab")},
            {2, QVariant(), QVariant(), QString(""), at.addDays(1), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {3, 0.125, 0, QStringLiteral("Ünïcode 'q' %_ മലയാളം हिन्दी"), QVariant(), -2147483647, -32767, QDate(2000, 2, 29), -0.05,
             QStringLiteral("ß")},
            {4, 12, -1.5, QStringLiteral("MO"), at.addMSecs(999), 0, 0, QDate(2026, 1, 31), 0, QString("")},
            {-5, 1, 1, QStringLiteral("skip"), at, 1, 1, QDate(2026, 12, 10), 1, QStringLiteral("x")},
            {6000000000LL, 99999.999, 3.5, QStringLiteral("?'?"), at.addSecs(-1), 2, 2, QDate(1999, 12, 31), 10, QStringLiteral("y")},
            // The moment of the row before, read again.
            {6000000001LL, 1, 1, QStringLiteral("?'?"), at.addSecs(-1), 1, 1, QDate(1999, 12, 31), 1, QStringLiteral("z")}};
        for (const QVariantList &r : rows)
            db::exec(cn, QStringLiteral("INSERT INTO bulk_t (n, w, r, s, at, i, k, d, big, c) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), r);
        if (!db::isSqlite(cn)) {
            // Fractions of a second beyond the millisecond, as the server may store them.
            db::exec(cn, QStringLiteral("INSERT INTO bulk_t (n, s, at) VALUES (7, 'us', '2026-12-10 10:30:00.1235'), "
                                        "(8, 'us', '2026-12-10 23:59:59.9996'), (9, 'us', '2026-12-10 10:30:00.000001')"));
        }
        const QString sql = QStringLiteral(
            "SELECT n, w, r, s, at, i, k, d, big, c, '?' AS q, COUNT(*) OVER () AS total, n * 2 AS twice, w * 2 AS w2, "
            "CAST(NULL AS VARCHAR(1)) AS none_here, '' AS blank FROM bulk_t WHERE (s <> ? OR s IS NULL) AND (at >= ? OR at IS NULL OR s = ?) "
            "AND n <> ? ORDER BY n");
        const QVariantList values{QStringLiteral("skip"), at.addSecs(-1), QStringLiteral("us"), 123};
        const int columns = 16;
        const auto readQuery = [&](const QString &text, const QVariantList &bound) {
            QList<QVariantList> out;
            for (QSqlQuery q = db::exec(cn, text, bound); q.next();) {
                QVariantList row;
                for (int i = 0; i < columns; ++i) row << q.value(i);
                out << row;
            }
            return out;
        };
        const QList<QVariantList> want = readQuery(sql, values);
        QCOMPARE(want.size(), db::isSqlite(cn) ? 6 : 9);
        // Each value also held by column (as a month's report holds them) comes back the same.
        std::vector<db::ValueColumn> held(columns);
        const auto compareBulk = [&](db::BulkRead &b) {
            QList<QVariantList> read;
            for (const QVariantList &w : want) {
                if (!b.next()) return read;
                // The row's cells at one call, before any value is taken: each as cell() gives
                // it, its text's bytes still there after every value of the row was read.
                db::BulkRead::Cell all[columns];
                b.cells(all, columns);
                QVariantList row;
                for (int i = 0; i < columns; ++i) {
                    const QVariant got = b.value(i);
                    bool null = false;
                    const QString text = b.text(i, null);
                    const QString shown = got.isNull() ? QString() : got.toString();
                    [&] {
                        QVERIFY2(null == got.isNull() && text == shown && text.isNull() == shown.isNull(),
                                 qPrintable(QStringLiteral("text of row %1 column %2: %3").arg(read.size()).arg(i).arg(text)));
                    }();
                    // At one look: a null, a whole number or a text only as the value is one.
                    const db::BulkRead::Cell cell = b.cell(i);
                    [&] {
                        const bool whole = got.typeId() == QMetaType::LongLong || got.typeId() == QMetaType::ULongLong
                                           || got.typeId() == QMetaType::Int;
                        switch (cell.kind) {
                        case db::BulkRead::Cell::Null: QVERIFY2(got.isNull(), qPrintable(shown)); break;
                        case db::BulkRead::Cell::Whole: QVERIFY2(!got.isNull() && whole && cell.whole == got.toLongLong(), qPrintable(shown)); break;
                        case db::BulkRead::Cell::Text:
                            QVERIFY2(got.typeId() == QMetaType::QString && QString::fromUtf8(cell.bytes, cell.size) == shown, qPrintable(shown));
                            break;
                        case db::BulkRead::Cell::Other: break;  // any value (a read through the driver hands every one so)
                        }
                    }();
                    [&] {
                        const db::BulkRead::Cell &at = all[i];
                        QVERIFY2(at.kind == cell.kind && at.whole == cell.whole && at.size == cell.size
                                     && (at.bytes == nullptr) == (cell.bytes == nullptr)
                                     && (!at.bytes || std::memcmp(at.bytes, cell.bytes, size_t(at.size)) == 0),
                                 qPrintable(QStringLiteral("cells of row %1 column %2").arg(read.size()).arg(i)));
                    }();
                    b.readInto(i, held[size_t(i)]);
                    const QVariant kept = held[size_t(i)].at(held[size_t(i)].size() - 1);
                    [&] {
                        QVERIFY2(kept.metaType() == got.metaType() && kept.isNull() == got.isNull() && kept == got
                                     && kept.toString().isNull() == got.toString().isNull(),
                                 qPrintable(QStringLiteral("held row %1 column %2").arg(read.size()).arg(i)));
                    }();
                    const QString where = QStringLiteral("row %1 column %2: %3 / %4").arg(read.size()).arg(i).arg(got.toString(), w[i].toString());
                    [&] {
                        QVERIFY2(got.isNull() == w[i].isNull(), qPrintable(where));
                        if (!db::isSqlite(cn)) QVERIFY2(got.typeId() == w[i].typeId(), qPrintable(where));
                        if (!w[i].isNull()) {
                            QVERIFY2(got.typeId() == w[i].typeId(), qPrintable(where));
                            QVERIFY2(got == w[i], qPrintable(where));
                            if (got.typeId() == QMetaType::QDateTime)
                                QVERIFY2(got.toDateTime().timeSpec() == w[i].toDateTime().timeSpec(), qPrintable(where));
                        }
                    }();
                    row << got;
                }
                read << row;
            }
            if (b.next()) read << QVariantList();  // a row too many
            return read;
        };
        {
            db::BulkRead b(cn, sql, values);
            QCOMPARE(b.indexOf(QStringLiteral("S")), 3);
            QCOMPARE(b.indexOf(QStringLiteral("missing")), -1);
            const QList<QVariantList> read = compareBulk(b);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(read.size(), want.size());
            QCOMPARE(read[1].value(3).toString(), QString(""));
            QCOMPARE(read[2].value(3).toString(), QStringLiteral("Ünïcode 'q' %_ മലയാളം हिन्दी"));
            QCOMPARE(read[0].value(3).toString().constData(), read[3].value(3).toString().constData());
            QCOMPARE(read[0].value(10).toString(), QStringLiteral("?"));
            QCOMPARE(read.last().value(3).toString(), QStringLiteral("?'?"));
        }
        // Streamed, the same rows; a streamed read dropped after its first row, or failing
        // on a later one, leaves the connection to the next statement.
        {
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            QCOMPARE(compareBulk(b).size(), want.size());
        }
        // Streamed inside a read's transaction (on PostgreSQL through a cursor), the same.
        {
            db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
            {
                db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
                QCOMPARE(compareBulk(b).size(), want.size());
            }
            snapshot.commit();
        }
        const qint64 stored = db::isSqlite(cn) ? 7 : 10;
        {
            db::BulkRead b(cn, sql, values, db::BulkRead::Delivery::Streamed);
            QVERIFY(b.next());
        }
        QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM bulk_t")).toLongLong(), stored);
        if (!db::isSqlite(cn)) {
            // The rows in the order they were stored: the fourth divides by zero.
            const QString failing = QStringLiteral("SELECT n, 1 / (n - 4) AS q FROM bulk_t");
            int rows = 0;
            try {
                db::BulkRead b(cn, failing, {}, db::BulkRead::Delivery::Streamed);
                while (b.next()) ++rows;
                QFAIL("a division by zero was read");
            } catch (const db::DbError &e) {
                QCOMPARE(e.nativeCode(), QStringLiteral("22012"));
            }
            QCOMPARE(rows, 3);
            QCOMPARE(db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM bulk_t")).toLongLong(), stored);
        }
        // A read while a query on the connection still hands out its rows (on PostgreSQL
        // the driver drops that query's other rows, as for any statement run beside it).
        {
            QSqlQuery open = db::exec(cn, QStringLiteral("SELECT n FROM bulk_t ORDER BY n"));
            QVERIFY(open.next());
            db::BulkRead b(cn, sql, values);
            QCOMPARE(compareBulk(b).size(), want.size());
        }
        // A null text binds as NULL, an empty one as a text, as the driver binds them.
        for (const QString &text : {QString(), QString("")}) {
            const QString countSql = QStringLiteral("SELECT COUNT(*) AS n FROM bulk_t WHERE c = ?");
            db::BulkRead b(cn, countSql, {text});
            QVERIFY(b.next());
            QCOMPARE(b.value(0).toInt(), text.isNull() ? 0 : 1);
            QCOMPARE(b.value(0).toInt(), db::scalar(cn, countSql, {text}).toInt());
        }
        // A failing statement is a database error, with the engine's code.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::BulkRead(cn, QStringLiteral("SELECT no_such_column FROM bulk_t"), {}));
        if (!db::isSqlite(cn)) {
            try {
                db::BulkRead(cn, QStringLiteral("SELECT n FROM bulk_t WHERE n = ?"), {QStringLiteral("abc")});
                QFAIL("a text for a number was read");
            } catch (const db::DbError &e) {
                QCOMPARE(e.nativeCode(), QStringLiteral("22P02"));
                QVERIFY2(e.message().contains(QLatin1String("abc")), qPrintable(e.message()));
            }
            // The session goes on after the failure.
            db::BulkRead after(cn, QStringLiteral("SELECT COUNT(*) AS n FROM bulk_t"), {});
            QVERIFY(after.next());
            QCOMPARE(after.value(0).toLongLong(), 10);
        }
    }
};

TAMSELL_TEST(TstBulkRead)
#include "tst_bulkread.moc"
