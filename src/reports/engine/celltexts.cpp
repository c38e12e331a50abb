/*
 * Turns stored database values into the texts shown in report cells. Money and weights pass
 * through whole numbers of hundredths or thousandths, so they are written from integers and not
 * from floating point. Dates and times go through the database helpers, with fallbacks that differ
 * by format. For long lists there are faster paths: a day formatter that remembers the texts it
 * has made, and a stamp writer that fills its characters directly.
 */
#include "reports/engine/celltexts.h"

#include "data/database.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <limits>

namespace reports {

namespace {
// Exact parse of a decimal text to `scale` decimals (rounded half away from zero).
std::optional<qint64> scaled(const QVariant &v, int scale)
{
    if (!v.isValid() || v.isNull()) return std::nullopt;
    // Only scales 2 and 3 are supported; any other value would be multiplied as if it were 3.
    const int mul = scale == 2 ? 100 : 1000;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString t = v.toString().trimmed();
        // Blank text counts as no value, not as zero.
        if (t.isEmpty()) return std::nullopt;
        bool neg = t.startsWith(QLatin1Char('-'));
        if (neg || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
        const int dot = t.indexOf(QLatin1Char('.'));
        const QString whole = dot < 0 ? t : t.left(dot);
        QString frac = dot < 0 ? QString() : t.mid(dot + 1);
        bool ok = true;
        for (QChar ch : whole + frac)
            if (!ch.isDigit()) ok = false;
        // Text with anything but digits around the point falls through to the double conversion
        // below: "1e3" becomes 100000 at scale 2, while "1,234" gives no value.
        if (ok) {
            // The first dropped digit is enough to decide, because the sign is applied last.
            // "-12.345" at scale 2 keeps "34", rounds up to 1200 + 34 + 1 = 1235 and returns
            // -1235. A carry needs no extra step: "0.999" gives 99 + 1 = 100.
            const bool roundUp = frac.size() > scale && frac.at(scale) >= QLatin1Char('5');
            frac = frac.left(scale).leftJustified(scale, QLatin1Char('0'));
            qint64 n = (whole.isEmpty() ? 0 : whole.toLongLong()) * mul + frac.toLongLong() + (roundUp ? 1 : 0);
            return neg ? -n : n;
        }
    }
    // A number as stored taken as it is (the variant's conversion costs more than the
    // rounding, for every row of a statement's totalled columns).
    double d = 0;
    // Each cast reads the variant's storage directly and is valid only for the type its case
    // names.
    switch (v.typeId()) {
    case QMetaType::Double: d = *static_cast<const double *>(v.constData()); break;
    case QMetaType::LongLong: d = double(*static_cast<const qlonglong *>(v.constData())); break;
    case QMetaType::Int: d = double(*static_cast<const int *>(v.constData())); break;
    default: {
        bool ok = false;
        d = v.toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    }
    // llround takes halves away from zero, the same direction as the text path.
    return static_cast<qint64>(std::llround(d * mul));
}

// Written digit by digit from the right into one text (a grid's money and weights are
// written by the ten thousand).
QString fixedText(qint64 n, int scale)
{
    char buffer[32];
    int at = sizeof buffer;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart.
    quint64 a = n < 0 ? 0 - quint64(n) : quint64(n);
    for (int i = 0; i < scale; ++i, a /= 10) buffer[--at] = char('0' + a % 10);
    buffer[--at] = '.';
    // Runs at least once so that a zero stands before the point: 5 at scale 2 becomes "0.05".
    do {
        buffer[--at] = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (n < 0) buffer[--at] = '-';
    return QString::fromLatin1(buffer + at, qsizetype(sizeof buffer) - at);
}
}  // namespace

std::optional<qint64> toPaise(const QVariant &v) { return scaled(v, 2); }
std::optional<qint64> toMilli(const QVariant &v) { return scaled(v, 3); }
QString moneyText(qint64 paise) { return fixedText(paise, 2); }
QString weightText(qint64 milli) { return fixedText(milli, 3); }

QString cellText(const Column &c, const QVariant &v, int serial)
{
    // Comes before the null test because the serial number does not depend on the value.
    if (c.format == Format::Serial) return QString::number(serial);
    if (!v.isValid() || v.isNull()) return c.nullText;
    switch (c.format) {
    case Format::Money: {
        const auto p = toPaise(v);
        return p ? moneyText(*p) : c.nullText;
    }
    case Format::Weight: {
        const auto m = toMilli(v);
        return m ? weightText(*m) : c.nullText;
    }
    case Format::Integer: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        // Text that is no integer is shown as stored, unlike money and weight, which fall back to
        // the null text.
        return ok ? QString::number(n) : v.toString().trimmed();
    }
    case Format::Time:
    case Format::LongTime: {
        const QString shown = c.format == Format::Time ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm:ss:zzz");
        const QString t = v.toString().trimmed();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(shown);
        // Tried in turn, 24-hour form first: "9:5:7" gives "09:05:07" and "9:05:07 PM" gives
        // "21:05:07". What fits none is tried as a full date and time, and failing that is shown
        // unchanged.
        for (const QString &f : {QStringLiteral("H:m:s"), QStringLiteral("h:m:s AP"), QStringLiteral("h:m:s ap")}) {
            const QTime time = QTime::fromString(t, f);
            if (time.isValid()) return time.toString(shown);
        }
        const QDateTime dt = db::toDateTime(v);
        return dt.isValid() ? dt.toString(shown) : t;
    }
    case Format::Day: {
        const QDateTime dt = db::toDateTime(v);
        return dt.isValid() ? dt.toString(QStringLiteral("dd-MM-yy")) : v.toString().trimmed();
    }
    // No fallback here or in the next case: an invalid date becomes an empty text.
    case Format::FullDay: return db::toDate(v).toString(QStringLiteral("dd-MM-yyyy"));
    case Format::NamedDay: return QLocale::c().toString(db::toDate(v), QStringLiteral("dd-MMM-yy"));
    case Format::Text:
    case Format::Serial:
        break;
    }
    // Only trailing spaces go; leading ones stay part of the text.
    QString t = v.toString();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

QString DayTexts::operator()(const QVariant &v)
{
    if (v.isNull()) return {};
    // A list's rows mostly repeat the stored day text of the row before.
    const bool text = v.typeId() == QMetaType::QString;
    // Compares the stored text before any date parsing. Values of other types skip this step and
    // leave the remembered text alone.
    if (text && m_lastSet && *static_cast<const QString *>(v.constData()) == m_lastStored) return m_lastText;
    const QString made = madeText(v);
    if (text) {
        m_lastStored = *static_cast<const QString *>(v.constData());
        m_lastText = made;
        m_lastSet = true;
    }
    return made;
}

QString DayTexts::madeText(const QVariant &v)
{
    const QDate day = db::toDate(v);
    // Keyed by the day itself, so different spellings of one day share an entry. The entries hold
    // only for the current m_format.
    const auto it = m_made.constFind(day.toJulianDay());
    if (it != m_made.constEnd()) return *it;
    const QString text = QLocale::c().toString(day, m_format);
    m_made.insert(day.toJulianDay(), text);
    return text;
}

std::optional<QString> stampText(const QVariant &v, StampForm form)
{
    QDate day;
    QTime time;
    if (!db::toDayAndTime(v, day, time)) return std::nullopt;
    // The text starts uninitialised, so the writes below must fill it exactly: 8 characters for
    // the clock, or 10 + 1 + 8 = 19 with the day.
    QString out(form == StampForm::Clock ? 8 : 19, Qt::Uninitialized);
    QChar *c = out.data();
    const auto two = [&c](int n) {
        *c++ = QLatin1Char(char('0' + n / 10));
        *c++ = QLatin1Char(char('0' + n % 10));
    };
    if (form == StampForm::DayClock) {
        const int y = day.year();
        // Other years do not fit the four places reserved, so Qt formats them instead.
        if (y < 1000 || y > 9999) return db::toDateTime(v).toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
        two(day.day());
        *c++ = QLatin1Char('-');
        two(day.month());
        *c++ = QLatin1Char('-');
        two(y / 100);
        two(y % 100);
        *c++ = QLatin1Char(' ');
    }
    two(time.hour());
    *c++ = QLatin1Char(':');
    two(time.minute());
    *c++ = QLatin1Char(':');
    two(time.second());
    return out;
}

}  // namespace reports
