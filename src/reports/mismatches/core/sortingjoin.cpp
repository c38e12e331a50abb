#include "reports/mismatches/core/sortingjoin.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "data/valuecolumn.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <unordered_map>
#include <vector>

namespace reports {

// File-local names kept apart from those of the library's other sources (a unity build
// compiles several in one).
namespace sortingjoin {
namespace {

// The bookings' columns a part reads, in this order: the day and number, the pincode and
// code it looks at, then the ones it shows as read. The code a booking is to be manifested for is the engine's own
// comparison of its weight (the list's CASE): 0 the sorting code, 1 the parcel code, null
// none (a null weight, exactly half a kilo).
enum BookingField { Day, Number, Pincode, Code, City, Region, Mode, Branch, kBookingFields };
const char *const kBookingSelect = "SELECT i.BookingDate, i.ConsignmentNo, i.Pincode, "
                                   "CASE WHEN i.Weight < 0.5 THEN 0 WHEN i.Weight > 0.5 THEN 1 END AS WeightCode, "
                                   "i.CityCode, i.Region, i.BookingMode, i.BranchCode FROM Invoice i";

// A value a list shows, by the grid column's field: a booking's (its column in the part's
// kept bookings), the pincode master's or the manifest row's.
struct Source {
    enum From { Booking, Master, Manifest, None } from = None;
    int column = 0;
};

// The pincode master: each key's row, the columns shown, and the two codes a booking may
// be manifested for as the engine holds them (a null as no code).
struct Master {
    std::unordered_map<qint64, int> hashed;
    std::vector<int> placed;  // by key - lowest: the row, or -1 (keys close together)
    qint64 lowest = 0;
    std::vector<db::ValueColumn> shown;  // PINCODE, SORT_CODE, DISP_CODE
    std::vector<QByteArray> sortCode, dispCode;
    std::vector<char> hasSort, hasDisp;
    int rowOf(qint64 key) const
    {
        if (!placed.empty()) {
            const quint64 at = quint64(key) - quint64(lowest);
            return key >= lowest && at < placed.size() ? placed[size_t(at)] : -1;
        }
        const auto found = hashed.find(key);
        return found == hashed.end() ? -1 : found->second;
    }
};

// A code as the engine holds it: false for a value no text comparison matches alone (a
// blob, a number).
bool codeOf(const db::BulkRead &q, int column, QByteArray &bytes, char &has)
{
    const db::BulkRead::Cell c = q.cell(column);
    has = c.kind == db::BulkRead::Cell::Text;
    if (c.kind == db::BulkRead::Cell::Text) bytes = QByteArray(c.bytes, c.size);
    return c.kind == db::BulkRead::Cell::Null || c.kind == db::BulkRead::Cell::Text;
}

// The master's rows; null where a key or a code is held otherwise than the comparison in
// the program takes it (the engine's statement then reads the list).
std::unique_ptr<Master> readMaster(QSqlDatabase cn)
{
    auto m = std::make_unique<Master>();
    m->shown.resize(3);
    db::readInBulk(cn);
    db::BulkRead q(cn, QStringLiteral("SELECT POST_ID, PINCODE, SORT_CODE, DISP_CODE FROM TBL_PINCODE_MASTER"), {});
    const int from[] = {1, 2, 3};
    db::ValueColumn *const into[] = {&m->shown[0], &m->shown[1], &m->shown[2]};
    int rows = 0;
    qint64 lowest = std::numeric_limits<qint64>::max(), highest = std::numeric_limits<qint64>::min();
    while (q.next()) {
        const db::BulkRead::Cell key = q.cell(0);
        if (key.kind != db::BulkRead::Cell::Whole) return nullptr;  // POST_ID is never null: a text or a real
        QByteArray sort, disp;
        char hasSort = 0, hasDisp = 0;
        if (!codeOf(q, 2, sort, hasSort) || !codeOf(q, 3, disp, hasDisp)) return nullptr;
        m->hashed.emplace(key.whole, rows++);
        lowest = qMin(lowest, key.whole);
        highest = qMax(highest, key.whole);
        q.readInto(from, into, 3);
        m->sortCode.push_back(sort);
        m->dispCode.push_back(disp);
        m->hasSort.push_back(hasSort);
        m->hasDisp.push_back(hasDisp);
    }
    if (rows > 0 && quint64(highest) - quint64(lowest) < quint64(4 * rows + 4096)) {
        m->lowest = lowest;
        m->placed.assign(size_t(quint64(highest) - quint64(lowest) + 1), -1);
        for (const auto &[k, row] : m->hashed) m->placed[size_t(quint64(k) - quint64(lowest))] = row;
        m->hashed.clear();
    }
    return m;
}

// The month's manifest rows by number, as the engine's join by number finds them (the
// order of ix_Manifest_ConsCover: number, day, origin, destination, row), their
// destinations' bytes kept for the comparison.
struct ManifestRows {
    std::vector<qint64> numbers;
    std::vector<quint32> at;  // each destination's start in `bytes`, then the end
    QByteArray bytes;
    db::ValueColumn destination, day;
    bool usual = true;  // false: a number or a destination held otherwise (the engine's statement reads the list)
};

std::shared_ptr<const ManifestRows> readManifest(QSqlDatabase cn)
{
    auto m = std::make_shared<ManifestRows>();
    db::readInBulk(cn);
    db::BulkRead q(cn, QStringLiteral("SELECT ConsignmentNo, Destination, ManifestDate FROM Manifest "
                                      "ORDER BY ConsignmentNo, ManifestDate, OriginCode, Destination, rowid"),
                   {}, db::BulkRead::Delivery::Streamed);
    m->at.push_back(0);
    while (q.next()) {
        db::BulkRead::Cell c[2];
        q.cells(c, 2);
        if (c[0].kind != db::BulkRead::Cell::Whole || c[1].kind != db::BulkRead::Cell::Text) {
            m->usual = false;
            return m;
        }
        m->numbers.push_back(c[0].whole);
        m->bytes.append(c[1].bytes, c[1].size);
        m->at.push_back(quint32(m->bytes.size()));
        q.readInto(1, m->destination);
        q.readInto(2, m->day);
        // Offsets of 32 bits: a month's destinations are a few megabytes.
        if (m->bytes.size() > std::numeric_limits<quint32>::max() / 2) {
            m->usual = false;
            return m;
        }
    }
    return m;
}

// The first manifest row of the number at or after `from`, or the end: a booking's
// number mostly lies a little after the one before's (the day's numbers rise).
size_t firstOf(const std::vector<qint64> &numbers, size_t from, qint64 number)
{
    if (from >= numbers.size() || numbers[from] > number)
        return size_t(std::lower_bound(numbers.begin(), numbers.begin() + qsizetype(qMin(from, numbers.size())), number) - numbers.begin());
    size_t step = 1, low = from;
    while (low + step < numbers.size() && numbers[low + step] < number) {
        low += step;
        step *= 2;
    }
    const size_t high = qMin(numbers.size(), low + step + 1);
    return size_t(std::lower_bound(numbers.begin() + qsizetype(low), numbers.begin() + qsizetype(high), number) - numbers.begin());
}

using ManifestFuture = std::shared_future<std::shared_ptr<const ManifestRows>>;

// One run of days' rows of the list, its columns those of the grid: each booking that
// may be listed once for each of its manifest rows for its expected code, in the order
// read. Until the manifest is read the bookings are kept aside (their shown columns, and
// each one's number, master row and code) and joined once it is; after it, each is joined
// as it is read, its values appended straight to the grid's columns. False where a
// number or a destination is held otherwise (the engine's statement then reads the list).
class RunJoin {
public:
    RunJoin(const Master &master, const ManifestFuture &manifest, const std::vector<Source> &sources)
        : m_master(master), m_future(manifest), m_sources(sources), m_out(sources.size())
    {
        m_kept.resize(6);
    }

    bool read(QSqlDatabase cn, const ReportQuery &part)
    {
        db::readInBulk(cn);
        db::BulkRead q(cn, part.unorderedSql(db::dialect(cn)), part.values(), db::BulkRead::Delivery::Streamed);
        const int from[] = {Day, Number, City, Region, Mode, Branch};
        db::ValueColumn *const kept[] = {&m_kept[0], &m_kept[1], &m_kept[2], &m_kept[3], &m_kept[4], &m_kept[5]};
        // The grid's columns of the booking's own values, read straight into them.
        std::vector<int> shownFrom;
        std::vector<db::ValueColumn *> shownInto;
        for (size_t c = 0; c < m_sources.size(); ++c)
            if (m_sources[c].from == Source::Booking) {
                shownFrom.push_back(from[m_sources[c].column]);
                shownInto.push_back(&m_out[c]);
            }
        qint64 seen = 0;
        while (q.next()) {
            db::BulkRead::Cell c[Code + 1];
            q.cells(c, Code + 1);
            if (c[Number].kind != db::BulkRead::Cell::Whole) return false;
            // A pincode held otherwise than as a whole number matches no master key (every
            // one is), as the join of the two whole-number columns compares them.
            if (c[Pincode].kind != db::BulkRead::Cell::Whole) continue;
            const int row = m_master.rowOf(c[Pincode].whole);
            if (row < 0) continue;
            if (c[Code].kind != db::BulkRead::Cell::Whole) continue;  // no code
            const int code = int(c[Code].whole);
            if (!(code == 0 ? m_master.hasSort : m_master.hasDisp)[size_t(row)]) continue;
            // Whether the manifest is in, looked at every few hundred bookings.
            if (!m_manifest && ++seen % 256 == 0 && m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !joinKept())
                return false;
            if (!m_manifest) {
                m_numbers.push_back(c[Number].whole);
                m_masterRows.push_back(row);
                m_codes.push_back(char(code));
                q.readInto(from, kept, 6);
                continue;
            }
            forEachListed(c[Number].whole, row, code, [&](size_t j) {
                q.readInto(shownFrom.data(), shownInto.data(), int(shownFrom.size()));
                appendJoined(row, j, -1);
            });
        }
        return m_manifest || joinKept();
    }

    std::vector<db::ValueColumn> take() { return std::move(m_out); }

private:
    // The manifest rows of the number for the booking's code, each in turn.
    template <typename Listed>
    void forEachListed(qint64 number, int masterRow, int code, Listed listed)
    {
        const ManifestRows &manifest = *m_manifest;
        m_at = firstOf(manifest.numbers, m_at, number);
        const QByteArray &wanted = (code == 0 ? m_master.sortCode : m_master.dispCode)[size_t(masterRow)];
        for (size_t j = m_at; j < manifest.numbers.size() && manifest.numbers[j] == number; ++j) {
            const quint32 start = manifest.at[j];
            if (sameWithoutCase(manifest.bytes.constData() + start, int(manifest.at[j + 1] - start), wanted.constData(), int(wanted.size())))
                listed(j);
        }
    }

    // The master's and the manifest row's values of a listed row; the booking's too from
    // its kept row when there is one (else they were read).
    void appendJoined(int masterRow, size_t j, qsizetype kept)
    {
        for (size_t c = 0; c < m_sources.size(); ++c) {
            const Source &s = m_sources[c];
            switch (s.from) {
            case Source::Booking:
                if (kept >= 0) m_out[c].appendFrom(m_kept[size_t(s.column)], kept);
                break;
            case Source::Master: m_out[c].appendFrom(m_master.shown[size_t(s.column)], masterRow); break;
            case Source::Manifest: m_out[c].appendFrom(s.column == 0 ? m_manifest->destination : m_manifest->day, qsizetype(j)); break;
            case Source::None: break;
            }
        }
    }

    // Waits for the manifest and joins the bookings kept aside.
    bool joinKept()
    {
        m_manifest = m_future.get();
        if (!m_manifest->usual) return false;
        for (size_t b = 0; b < m_numbers.size(); ++b)
            forEachListed(m_numbers[b], m_masterRows[b], m_codes[b], [&](size_t j) { appendJoined(m_masterRows[b], j, qsizetype(b)); });
        std::vector<db::ValueColumn>().swap(m_kept);
        m_numbers = {};
        m_masterRows = {};
        m_codes = {};
        return true;
    }

    const Master &m_master;
    const ManifestFuture m_future;  // its own copy: the runs wait on it side by side
    const std::vector<Source> &m_sources;
    std::shared_ptr<const ManifestRows> m_manifest;
    std::vector<db::ValueColumn> m_out;
    // The bookings kept aside: Day, Number, City, Region, Mode, Branch; and each one's
    // number, master row and code.
    std::vector<db::ValueColumn> m_kept;
    std::vector<qint64> m_numbers;
    std::vector<int> m_masterRows;
    std::vector<char> m_codes;
    size_t m_at = 0;  // the manifest row the booking before was looked up at
};

std::optional<ReportData> readJoined(QSqlDatabase cn, const SortingScope &s)
{
    if (!db::isSqlite(cn)) return std::nullopt;
    const ReportDefinition def = sortingDefinition();
    ReportQuery bookings;
    bookings.select = QString::fromLatin1(kBookingSelect);
    bookings.dayColumn = QStringLiteral("i.BookingDate");
    bookings.from = s.from;
    bookings.to = s.to;
    bookings.conditions << Condition{QStringLiteral("i.CancelStatus = 0 AND i.Pincode IS NOT NULL AND i.Pincode <> 0"), {}, true}
                        << Condition{QStringLiteral("i.BranchCode = ?"), s.branch} << Condition{QStringLiteral("i.Region = ?"), s.region}
                        << Condition{QStringLiteral("i.BookingMode = ?"), s.bookingMode};
    // The bookings' index holds them by day and number: each run's rows come in the list's order.
    bookings.tail = QStringLiteral("ORDER BY i.BookingDate, i.ConsignmentNo");
    bookings.runsPerCore = 2;  // most of a month's bookings, each one's manifest rows found by the program
    const QList<ReportQuery> runs = dayParts(cn, bookings, 8);
    if (runs.size() < 2) return std::nullopt;  // a short range: the engine's statement whole
    std::vector<Source> sources;
    for (const Column &c : def.columns) {
        static const QList<std::pair<const char *, Source>> fields{
            {"BookingDate", {Source::Booking, 0}}, {"ConsignmentNo", {Source::Booking, 1}}, {"CityCode", {Source::Booking, 2}},
            {"Region", {Source::Booking, 3}},      {"BookingMode", {Source::Booking, 4}},   {"BranchCode", {Source::Booking, 5}},
            {"PINCODE", {Source::Master, 0}},      {"SORT_CODE", {Source::Master, 1}},      {"DISP_CODE", {Source::Master, 2}},
            {"MF_Destn", {Source::Manifest, 0}},   {"ManifestDate", {Source::Manifest, 1}}};
        Source found;
        for (const auto &[field, source] : fields)
            if (c.field == QLatin1String(field)) found = source;
        sources.push_back(found);
    }
    const std::unique_ptr<const Master> master = readMaster(cn);
    if (!master) return std::nullopt;
    // Part 0, on the connection itself and so read first wherever the parts cannot be
    // read side by side, reads the manifest; each run of days keeps its bookings aside
    // until it is in.
    std::promise<std::shared_ptr<const ManifestRows>> manifestRead;
    const std::shared_future<std::shared_ptr<const ManifestRows>> manifest = manifestRead.get_future().share();
    std::vector<std::vector<db::ValueColumn>> parts(size_t(runs.size()));
    std::atomic<bool> usual{true};
    db::readSideBySide(cn, int(runs.size()) + 1, [&](int part, QSqlDatabase partCn) {
        if (part == 0) {
            try {
                std::shared_ptr<const ManifestRows> rows = readManifest(partCn);
                if (!rows->usual) usual = false;
                manifestRead.set_value(std::move(rows));
            } catch (...) {
                manifestRead.set_exception(std::current_exception());
                throw;
            }
            return;
        }
        RunJoin run(*master, manifest, sources);
        if (!run.read(partCn, runs.at(part - 1))) {
            usual = false;
            return;
        }
        parts[size_t(part - 1)] = run.take();
    });
    if (!usual) return std::nullopt;
    return joinedByColumn(def, std::move(parts));
}

}  // namespace
}  // namespace sortingjoin

bool sameWithoutCase(const char *a, int aSize, const char *b, int bSize)
{
    if (aSize != bSize) return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (int i = 0; i < aSize; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == 0) return y == 0;  // the collation stops at a zero byte
        if (lower(x) != lower(y)) return false;
    }
    return true;
}

std::optional<ReportData> readSortingBookingsJoined(QSqlDatabase cn, const SortingScope &s)
{
    return sortingjoin::readJoined(cn, s);
}

}  // namespace reports
