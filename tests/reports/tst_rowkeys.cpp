/*
 * Checks that StampKeys::key turns the text of a day or moment into one sortable number and
 * refuses other texts. Each data row holds an optional first text, the text under test and the
 * moment expected, where an invalid moment means that no key may come back. Both texts go through
 * one StampKeys object, so a day kept from the first, or a failed read, would show up in the
 * second.
 */
#include "reports/engine/rowkeys.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QtTest>

using namespace reports;

// The order keys of days and moments made from the server's texts of them.
class TstRowKeys : public QObject {
    Q_OBJECT
private slots:
    // A plain day or moment gives the key of the value read as a date or a local date and
    // time (the fraction to the nearest millisecond), also after another day's text; any
    // other text is no key, and leaves the next one's right.
    void stampKeys_data()
    {
        QTest::addColumn<QByteArray>("before");  // a text read first into the same keys
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDateTime>("moment");  // invalid: no key
        const QDate day(2026, 12, 10);
        QTest::newRow("a day") << QByteArray() << QByteArrayLiteral("2026-12-10") << QDateTime(day, QTime(0, 0));
        // Expects the same moment as the row above, so a bare day and its midnight must share one
        // key.
        QTest::newRow("midnight") << QByteArray() << QByteArrayLiteral("2026-12-10 00:00:00") << QDateTime(day, QTime(0, 0));
        QTest::newRow("the day's last second") << QByteArray() << QByteArrayLiteral("2026-12-10 23:59:59")
                                               << QDateTime(day, QTime(23, 59, 59));
        // Both texts have the time 10:00:00, so only a day part wrongly kept from the first could
        // spoil the key.
        QTest::newRow("a leap day after another day") << QByteArrayLiteral("2026-12-10 10:00:00") << QByteArrayLiteral("2000-02-29 10:00:00")
                                                      << QDateTime(QDate(2000, 2, 29), QTime(10, 0));
        QTest::newRow("the same day again") << QByteArrayLiteral("2026-12-10 08:00:00") << QByteArrayLiteral("2026-12-10 09:30:15")
                                            << QDateTime(day, QTime(9, 30, 15));
        QTest::newRow("after a text that is none") << QByteArrayLiteral("2026-13-10 08:00:00") << QByteArrayLiteral("2026-12-11 08:00:00")
                                                   << QDateTime(day.addDays(1), QTime(8, 0));
        QTest::newRow("microseconds rounded down") << QByteArray() << QByteArrayLiteral("2026-12-10 10:30:00.1234")
                                                   << QDateTime(day, QTime(10, 30, 0, 123));
        QTest::newRow("microseconds rounded up") << QByteArray() << QByteArrayLiteral("2026-12-10 10:30:00.0006")
                                                 << QDateTime(day, QTime(10, 30, 0, 1));
        QTest::newRow("a long fraction") << QByteArray() << QByteArrayLiteral("2026-12-10 10:30:00.12345678901234567")
                                         << QDateTime(day, QTime(10, 30, 0, 123));
        // 0.9996 s is 999.6 ms, which rounds to 1000 and would carry into the next day; the text
        // must give no key.
        QTest::newRow("a fraction up to the next second") << QByteArray() << QByteArrayLiteral("2026-12-10 23:59:59.9996") << QDateTime();
        QTest::newRow("a zone") << QByteArray() << QByteArrayLiteral("2026-12-10 10:30:00+05:30") << QDateTime();
        QTest::newRow("an invalid day") << QByteArray() << QByteArrayLiteral("2026-02-30 10:30:00") << QDateTime();
        QTest::newRow("an hour past the day") << QByteArray() << QByteArrayLiteral("2026-12-10 24:00:00") << QDateTime();
        QTest::newRow("a point without digits") << QByteArray() << QByteArrayLiteral("2026-12-10 10:30:00.") << QDateTime();
        QTest::newRow("before Christ") << QByteArray() << QByteArrayLiteral("2026-12-10 BC") << QDateTime();
        // Ten characters, as long as "2026-12-10", so the length alone cannot mark a day.
        QTest::newRow("a number") << QByteArray() << QByteArrayLiteral("1234567890") << QDateTime();
    }
    void stampKeys()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, text);
        QFETCH(QDateTime, moment);
        StampKeys keys;
        qint64 key = 0;
        if (!before.isEmpty()) keys.key(before.constData(), int(before.size()), key);
        // Overwrites what the first text left, so a call that returns true without setting the key
        // fails the comparison below.
        key = -7;
        const bool made = keys.key(text.constData(), int(text.size()), key);
        QCOMPARE(made, moment.isValid());
        // Days times the milliseconds of a day, plus the time: 2026-12-10 09:30:15 gives 2461385 *
        // 86400000 + 34215000. Date and time are taken apart, so no zone offset enters.
        if (made) QCOMPARE(key, moment.date().toJulianDay() * 86400000 + moment.time().msecsSinceStartOfDay());
    }
};

TAMSELL_TEST(TstRowKeys)
#include "tst_rowkeys.moc"
