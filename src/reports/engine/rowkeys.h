#pragma once

// The order the program gives a report's rows when it orders them itself: each row's key,
// the keys of a part read put in order, and the parts' keys merged.

#include <QtGlobal>

#include <span>
#include <vector>

namespace reports {

// A row's place in the order the program gives the rows: its key (one number, or a day
// and a number) and the row itself, which keeps rows of one key in the order read.
struct RowKey {
    qint64 first = 0, second = 0;
    int row = 0;
    bool operator<(const RowKey &o) const
    {
        return first != o.first ? first < o.first : second != o.second ? second < o.second : row < o.row;
    }
};

// The key of a day or a moment by the server's text of it, made from its digits: the day's
// Julian number in milliseconds ("yyyy-MM-dd"), plus the time of day's
// ("yyyy-MM-dd HH:mm:ss[.ffffff]", the fraction to the nearest millisecond), the key the
// value read as a date or a local date and time gives. A month's rows share a few days:
// the day's number is made once for each run of one day.
class StampKeys {
public:
    // False for any other text (a zone, a fraction that rounds up to the next second, an
    // invalid day): that value's key is then made from the value read.
    bool key(const char *text, int size, qint64 &out);

private:
    char m_day[10] = {};
    qint64 m_dayKey = -1;  // the day's key (-1: none yet)
};

// Puts a part's keys in order (rows of one key stay in the order read).
void orderKeys(std::vector<RowKey> &keys);
// The stored row of each row in order, the parts' keys (each part's in order, its rows
// counted from `starts`) merged; empty when the rows are in order as read.
std::vector<int> mergedOrder(const std::vector<std::span<const RowKey>> &parts, const std::vector<int> &starts);

}  // namespace reports
