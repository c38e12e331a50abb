#include "data/database.h"
#include "reports/engine/namedgrid.h"
#include "support/testmain.h"

#include <QtTest>
#include <limits>

using namespace reports;

namespace {
// A day's text as a date-time made of the value and formatted would give it.
QString formattedDay(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("dd-MM-yyyy")) : v.toString();
}

// Money and weights as the concatenation of the whole part, the point and the padded
// fraction wrote them.
QString concatenatedFixed(qint64 n, int scale)
{
    const int mul = scale == 2 ? 100 : 1000;
    const qint64 a = n < 0 ? -n : n;
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(a / mul) + QLatin1Char('.')
           + QString::number(a % mul).rightJustified(scale, QLatin1Char('0'));
}
}  // namespace

class TstCellTexts : public QObject {
    Q_OBJECT
private slots:
    // The listings' day column: the text the date-time's formatter wrote, for SQLite's
    // stored texts and PostgreSQL's typed values alike, also when the day before was
    // another (the last day's text is kept).
    void listingDays_data()
    {
        QTest::addColumn<QVariant>("value");
        const QDate d(2026, 12, 10);
        QTest::newRow("midnight") << QVariant(QStringLiteral("2026-12-10 00:00:00"));
        QTest::newRow("last second") << QVariant(QStringLiteral("2026-12-10 23:59:59"));
        QTest::newRow("date only") << QVariant(QStringLiteral("2026-12-10"));
        QTest::newRow("minutes") << QVariant(QStringLiteral("2026-12-10 08:05"));
        QTest::newRow("milliseconds") << QVariant(QStringLiteral("2026-12-10 08:05:09.123"));
        QTest::newRow("microseconds, blanks") << QVariant(QStringLiteral(" 2026-12-10T08:05:09.123456 "));
        QTest::newRow("hour 25") << QVariant(QStringLiteral("2026-12-10 25:00:00"));
        QTest::newRow("30 February") << QVariant(QStringLiteral("2026-02-30"));
        QTest::newRow("another order") << QVariant(QStringLiteral("10/12/2026 08:05:09"));
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("null text") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("a number") << QVariant(qint64(20261210));
        QTest::newRow("year 999") << QVariant(QStringLiteral("0999-01-05 10:00:00"));
        QTest::newRow("date-time at midnight") << QVariant(QDateTime(d, QTime(0, 0)));
        QTest::newRow("date-time with a fraction") << QVariant(QDateTime(d, QTime(23, 59, 59, 999)));
        QTest::newRow("null date-time") << QVariant(QMetaType::fromType<QDateTime>());
        QTest::newRow("a date") << QVariant(d);
    }
    // Paise and thousandths: the texts the concatenation wrote, signs, zeros and widths.
    void fixedTexts_data()
    {
        QTest::addColumn<qint64>("n");
        for (const qint64 n : {qint64(0), qint64(1), qint64(-1), qint64(5), qint64(-50), qint64(99), qint64(100), qint64(-100),
                               qint64(999), qint64(1000), qint64(1001), qint64(-12345), qint64(123456789),
                               qint64(1234567890123456789LL), std::numeric_limits<qint64>::max(),
                               std::numeric_limits<qint64>::min() + 1})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void fixedTexts()
    {
        QFETCH(qint64, n);
        QCOMPARE(moneyText(n), concatenatedFixed(n, 2));
        QCOMPARE(weightText(n), concatenatedFixed(n, 3));
    }

    // A list's days (DayTexts): the C locale's text of the value's day, a null as "",
    // read in an order that repeats, changes and comes back to days and their forms.
    void listDays()
    {
        const QList<QVariant> values = {QVariant(QStringLiteral("2026-12-10")), QVariant(QStringLiteral("2026-12-10")),
                                        QVariant(QStringLiteral("2026-12-10 23:59:59.999")), QVariant(QStringLiteral("2026-12-11")),
                                        QVariant(), QVariant(QStringLiteral("2026-12-11")), QVariant(QString("")),
                                        QVariant(QMetaType::fromType<QString>()), QVariant(QStringLiteral("not a day")),
                                        QVariant(QStringLiteral("2026-12-10")), QVariant(QDate(2026, 12, 9)),
                                        QVariant(QStringLiteral("2026-12-10")), QVariant(QDateTime(QDate(2026, 12, 31), QTime(0, 0))),
                                        QVariant(QStringLiteral(" 2026-12-10 ")), QVariant(QStringLiteral("2026-02-30"))};
        for (const char *format : {"dd-MMM-yyyy", "yyyy-MM-dd"}) {
            DayTexts days(format);
            for (const QVariant &v : values)
                QCOMPARE(days(v), v.isNull() ? QString() : QLocale::c().toString(db::toDate(v), QString::fromLatin1(format)));
        }
    }

    void listingDays()
    {
        QFETCH(QVariant, value);
        const QString want = formattedDay(value);
        for (const QVariant &before : {QVariant(), QVariant(QStringLiteral("2026-12-09 10:00:00")), value,
                                       QVariant(QStringLiteral("2026-12-11 10:00:00"))}) {
            if (before.isValid()) dayText(before);
            QCOMPARE(dayText(value), want);
        }
    }
};

TAMSELL_TEST(TstCellTexts)
#include "tst_celltexts.moc"
