#include "reports/engine/rowkeys.h"

#include "data/digittexts.h"

#include <algorithm>
#include <cstring>

namespace reports {

bool StampKeys::key(const char *text, int size, qint64 &out)
{
    if (!text || (size != 10 && size < 19)) return false;
    if (m_dayKey < 0 || std::memcmp(m_day, text, sizeof m_day) != 0) {
        const QDate day = db::digits::day(text, size);
        if (!day.isValid()) return false;
        m_dayKey = day.toJulianDay() * 86400000;
        std::memcpy(m_day, text, sizeof m_day);
    }
    if (size == 10) {
        out = m_dayKey;
        return true;
    }
    const int ms = db::digits::millisecondsOfDay(text, size);
    if (ms < 0) return false;
    out = m_dayKey + ms;
    return true;
}

// Puts a part's keys in order. A part read in its number's order comes in runs already in
// order: one when the numbers rise with the booking day, a few more round the rows booked
// out of turn, which a sort of the whole part would handle as if every row were. The runs
// are merged pairwise, neighbours first, through one buffer; keys in many short runs are
// sorted as they are.
void orderKeys(std::vector<RowKey> &keys)
{
    std::vector<size_t> runs{0};  // where each run starts, then the end
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] < keys[i - 1]) runs.push_back(i);
    if (runs.size() == 1) return;
    if (runs.size() > keys.size() / 32) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    runs.push_back(keys.size());
    std::vector<RowKey> buffer(keys.size());
    std::vector<RowKey> *from = &keys, *to = &buffer;
    while (runs.size() > 2) {
        std::vector<size_t> merged;
        size_t i = 0;
        for (; i + 2 < runs.size(); i += 2) {
            std::merge(from->begin() + qsizetype(runs[i]), from->begin() + qsizetype(runs[i + 1]), from->begin() + qsizetype(runs[i + 1]),
                       from->begin() + qsizetype(runs[i + 2]), to->begin() + qsizetype(runs[i]));
            merged.push_back(runs[i]);
        }
        if (i + 1 < runs.size()) {  // a last run without a neighbour
            std::copy(from->begin() + qsizetype(runs[i]), from->begin() + qsizetype(runs[i + 1]), to->begin() + qsizetype(runs[i]));
            merged.push_back(runs[i]);
        }
        merged.push_back(runs.back());
        runs = std::move(merged);
        std::swap(from, to);
    }
    if (from != &keys) keys.swap(buffer);
}

// The stored row of each row in order, the parts' keys (each part's in order, its rows
// counted from `starts`) merged; empty when the rows are in order as read (each part's
// in turn, and each part's first after the one before's last). The parts' own runs are
// taken whole up to the next part's head, so parts that hardly overlap cost a comparison
// a row.
std::vector<int> mergedOrder(const std::vector<std::span<const RowKey>> &parts, const std::vector<int> &starts)
{
    const size_t k = parts.size();
    const auto key = [&](size_t part, size_t at) {
        const RowKey &r = parts[part][at];
        return RowKey{r.first, r.second, r.row + starts[part]};
    };
    bool inTurn = true;
    int last = -1;  // the part with keys before this one
    for (size_t i = 0; i < k && inTurn; ++i) {
        const std::span<const RowKey> keys = parts[i];
        for (size_t j = 0; j < keys.size() && inTurn; ++j) inTurn = keys[j].row == int(j);
        if (keys.empty()) continue;
        if (inTurn && last >= 0) inTurn = key(size_t(last), parts[size_t(last)].size() - 1) < key(i, 0);
        last = int(i);
    }
    if (inTurn) return {};
    size_t all = 0;
    for (const std::span<const RowKey> p : parts) all += p.size();
    std::vector<int> order;
    order.reserve(all);
    std::vector<size_t> at(k, 0);
    while (order.size() < all) {
        // The least head, and the least of the others' heads.
        int best = -1, next = -1;
        RowKey bestKey, nextKey;
        for (size_t i = 0; i < k; ++i) {
            if (at[i] >= parts[i].size()) continue;
            const RowKey h = key(i, at[i]);
            if (best < 0 || h < bestKey) {
                next = best;
                nextKey = bestKey;
                best = int(i);
                bestKey = h;
            } else if (next < 0 || h < nextKey) {
                next = int(i);
                nextKey = h;
            }
        }
        const size_t b = size_t(best), end = parts[b].size();
        do {
            order.push_back(key(b, at[b]).row);
            ++at[b];
        } while (at[b] < end && (next < 0 || key(b, at[b]) < nextKey));
    }
    return order;
}

}  // namespace reports
