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

// Puts a part's keys in order (rows of one key stay in the order read).
void orderKeys(std::vector<RowKey> &keys);
// The stored row of each row in order, the parts' keys (each part's in order, its rows
// counted from `starts`) merged; empty when the rows are in order as read.
std::vector<int> mergedOrder(const std::vector<std::span<const RowKey>> &parts, const std::vector<int> &starts);

}  // namespace reports
