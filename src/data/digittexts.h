#pragma once

#include <QByteArray>
#include <QDate>
#include <QtGlobal>

// The server's texts of a decimal, a day and a moment ("yyyy-MM-dd",
// "yyyy-MM-dd HH:mm:ss[.ffffff]") read from their digits, to the values the driver's own
// parse gives: a month's read takes them every row, and the general parse costs more than
// the row's other work.
namespace db::digits {

// The digits at text[at..at+count), or -1.
Q_ALWAYS_INLINE int digitsAt(const char *text, int at, int count)
{
    int n = 0;
    for (int i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// A whole number of `decimals` (0 to 15) places read as its decimal: up to 15 digits are
// a whole number a double holds exactly, as it holds every power of ten up to 10^22, so
// their one division is the nearest double to the decimal, the number the general parse
// gives.
Q_ALWAYS_INLINE double decimalOf(quint64 whole, int decimals)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return double(whole) / kTens[decimals];
}

// The day of "yyyy-MM-dd", alone or before a blank and a time (an invalid date for any
// other text).
Q_ALWAYS_INLINE QDate day(const char *text, int size)
{
    if (size < 10 || text[4] != '-' || text[7] != '-') return {};
    const int y = digitsAt(text, 0, 4), m = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    return y >= 0 && m >= 0 && d >= 0 && (size == 10 || text[10] == ' ') ? QDate(y, m, d) : QDate();
}

// The time of day of "yyyy-MM-dd HH:mm:ss[.ffffff]" in milliseconds, the fraction to the
// nearest one; -1 for any other text after the day (a zone, a fraction that rounds up to
// the next second, an hour past 23). The day itself is not looked at.
inline int millisecondsOfDay(const char *text, int size)
{
    if (size < 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' || (size > 19 && (text[19] != '.' || size == 20)))
        return -1;
    const int h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return -1;
    int ms = 0;
    if (size > 20) {
        const int count = size - 20;
        quint64 whole = 0;
        for (int i = 20; i < size; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            whole = whole * 10 + quint64(text[i] - '0');
        }
        const double fraction =
            count <= 15 ? decimalOf(whole, count) : (QByteArrayLiteral("0.") + QByteArray::fromRawData(text + 20, count)).toDouble();
        ms = qRound(fraction * 1000.0);
        if (ms >= 1000) return -1;
    }
    return ((h * 60 + mi) * 60 + s) * 1000 + ms;
}

}  // namespace db::digits
