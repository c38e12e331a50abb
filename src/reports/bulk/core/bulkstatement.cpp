#include "reports/bulk/core/bulkstatement.h"

#include "booking/save/lookups.h"
#include "data/bulkread.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "print/core/linefields.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace reports {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {
const QString kBulkPrintParties =
    QStringLiteral("PartyCode IN (SELECT PartyCode FROM Bulk_Print_Party_Details WHERE Bulk_Print = 1)");
const QString sp1 = QStringLiteral(" ");

bool isCash(const BulkFilter &f) { return f.kind == BulkKind::CashSender; }

// The bookings of the statement family: live, not keyed from hand-written notes.
QList<Condition> liveConditions()
{
    return {{QStringLiteral("CancelStatus = 0"), {}, true}, {QStringLiteral("BookingMode <> 'Manual'"), {}, true}};
}

Condition keyCondition(const BulkFilter &f)
{
    return {isCash(f) ? QStringLiteral("FromAddress1 = ?") : QStringLiteral("PartyCode = ?"), f.key, true};
}

// `select` over the range; `mode`: the transaction-mode condition.
ReportQuery ranged(const QString &select, const BulkFilter &f, bool mode)
{
    ReportQuery q;
    q.select = select;
    q.conditions = liveConditions();
    if (mode)
        q.conditions << Condition{QStringLiteral("TransactionMode = ?"), isCash(f) ? QStringLiteral("Paid") : QStringLiteral("Acct. Party"), true};
    if (f.byNumber) {
        q.conditions << Condition{QStringLiteral("ConsignmentNo >= ?"), f.fromNo, true}
                     << Condition{QStringLiteral("ConsignmentNo <= ?"), f.toNo, true};
    } else {
        q.dayColumn = QStringLiteral("BookingDate");
        q.from = f.from;
        q.to = f.to;
    }
    return q;
}

// The day of a stamp as QVariant::toDate() gives it: a stored text "yyyy-MM-dd" of a
// year of four digits, alone or before a blank or a "T", read here; any other value as
// the variant converts it.
QDate dayOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString &s = *static_cast<const QString *>(v.constData());
        if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-' && (s.size() == 10 || s[10] == u' ' || s[10] == u'T') && s[0] != u'0') {
            int n[3] = {0, 0, 0};
            bool digits = true;
            for (const auto &[field, from, to] : {std::tuple{0, 0, 4}, std::tuple{1, 5, 7}, std::tuple{2, 8, 10}})
                for (int i = from; i < to && digits; ++i) {
                    digits = s[i] >= u'0' && s[i] <= u'9';
                    n[field] = n[field] * 10 + (s[i].unicode() - u'0');
                }
            if (digits) return QDate(n[0], n[1], n[2]);
        }
    }
    return v.toDate();
}
}  // namespace

QString bulkPartyEntry(const QString &code, const QString &name) { return leftField(code, 10) + leftField(name, 40); }
QString bulkPartyCodeOf(const QString &entry) { return entry.left(10).trimmed(); }
QString bulkPartyNameOf(const QString &entry) { return entry.right(40).trimmed(); }

QList<BulkListEntry> bulkList(QSqlDatabase db, const BulkFilter &f)
{
    QList<BulkListEntry> entries;
    if (isCash(f)) {
        ReportQuery q = ranged(QStringLiteral("SELECT DISTINCT FromAddress1 FROM Invoice"), f, true);
        // A branch lists no bulk party's cash bookings (a booking without a party code is none).
        if (!f.headOffice)
            q.conditions << Condition{QStringLiteral("(PartyCode IS NULL OR PartyCode NOT IN (SELECT PartyCode FROM Bulk_PartyMaster))"), {}, true};
        q.tail = QStringLiteral("ORDER BY FromAddress1");
        QSqlQuery rows = exec(db, q);
        while (rows.next()) {
            const QString name = rows.value(0).toString();
            if (!name.trimmed().isEmpty()) entries << BulkListEntry{leftField(name, 40), name};
        }
        return entries;
    }
    ReportQuery q = ranged(QStringLiteral("SELECT DISTINCT PartyCode, FromAddress1 FROM Invoice"), f, true);
    q.conditions << Condition{kBulkPrintParties, {}, true};
    q.tail = QStringLiteral("ORDER BY PartyCode, FromAddress1");
    QSqlQuery rows = exec(db, q);
    while (rows.next()) {
        const QString code = rows.value(0).toString(), name = rows.value(1).toString();
        if (!name.trimmed().isEmpty()) entries << BulkListEntry{bulkPartyEntry(code, name), code.trimmed()};
    }
    return entries;
}

ReportDefinition bulkGridDefinition(const BulkFilter &f)
{
    ReportDefinition d;
    d.name = isCash(f) ? QStringLiteral("Cash sender statement") : QStringLiteral("Bulk party statement");
    const auto text = [](const char *caption, int twips, const char *field) {
        return Column{QLatin1String(caption), twips, Align::Left, Format::Text, QLatin1String(field), {}, false};
    };
    // Every user sees the sender statement's amount column; a party statement's only an
    // administrator. The total is an administrator's only.
    const int amountTwips = isCash(f) || f.administrator ? 1200 : 0;
    const Column amount{QStringLiteral("Amount"), amountTwips, Align::Right, Format::Money, QStringLiteral("Amount"), {}, f.administrator};
    d.columns << Column{isCash(f) ? QStringLiteral("S No") : QStringLiteral("Sl No."), 700, Align::Left, Format::Serial, {}, {}, false};
    if (isCash(f)) d.columns << Column{QStringLiteral("BDate"), 1200, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false};
    d.columns << text("To Address1", 3400, "ToAddress1") << text("To Address2", 3300, "ToAddress2")
              << Column{QStringLiteral("Consign No"), 1800, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false}
              << Column{QStringLiteral("Weight"), 1000, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false} << amount
              << text("Destn", 1400, "CityCode");
    d.shape.totalCaptionColumn = isCash(f) ? 3 : 2;
    return d;
}

ReportData readBulkGrid(QSqlDatabase db, const BulkFilter &f)
{
    ReportDefinition def = bulkGridDefinition(f);
    ReportQuery q = ranged(QStringLiteral("SELECT ToAddress1, ToAddress2, ConsignmentNo, Weight, Amount, CityCode, BookingDate FROM Invoice"), f, true);
    q.conditions << keyCondition(f);
    q.orderBy = QStringLiteral("ConsignmentNo");
    // Shown as read, by column, where every cell stands as read; else a list a row, whose
    // amounts are taken out.
    def.byColumn = f.amounts();
    ReportData data = run(db, def, q);
    // The cells show amounts to an administrator who ticked Amount; the total stays.
    const int amount = isCash(f) ? 6 : 5;
    if (!f.amounts())
        for (QVariantList &row : data.rows) row[amount] = QVariant();
    return data;
}

qint64 bulkMonthCount(QSqlDatabase db, const BulkFilter &f)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT COUNT(*) FROM Invoice");
    q.conditions = liveConditions();
    if (isCash(f)) q.conditions << Condition{QStringLiteral("TransactionMode = ?"), QStringLiteral("Paid"), true};
    q.conditions << keyCondition(f);
    const auto row = firstRow(db, q);
    return row ? row->value(0).toLongLong() : 0;
}

int bulkRowsPerPage(BulkKind kind) { return kind == BulkKind::CashSender ? 50 : 25; }

int bulkPageCount(qint64 rows, BulkKind kind) { return rows <= 0 ? 0 : int((rows - 1) / bulkRowsPerPage(kind) + 1); }

namespace {
// One part's rows: each cell taken from the engine's value at one look (a number, a
// text, a weight or an amount made straight from it), the booking stamps a row shares
// with the row before (a day's bookings share their day) made once.
struct StatementPart {
    std::vector<BulkRow> rows;
    std::vector<int> stamp;  // each row's stamp among the part's distinct ones
    QList<QVariant> stamps;  // each distinct stamp as the read's value gives it
};

// A text column's value as value().toString() gives it (a null as a null text), made
// from the engine's UTF-8; the text of the row before taken again where it repeats, and
// in a column of few distinct texts (the destinations) every text met before, so a
// month's rows share one copy of each.
class StatementText {
public:
    explicit StatementText(bool few = false) : m_few(few) {}

    QString of(const db::BulkRead &q, int column)
    {
        const db::BulkRead::Cell c = q.cell(column);
        if (c.kind == db::BulkRead::Cell::Null) return QString();
        if (c.kind != db::BulkRead::Cell::Text) {
            bool null = false;
            m_kept = false;
            return q.text(column, null);
        }
        if (m_kept && m_bytes.size() == size_t(c.size) && std::memcmp(m_bytes.data(), c.bytes, size_t(c.size)) == 0) return m_text;
        m_bytes.assign(c.bytes, size_t(c.size));
        m_kept = true;
        if (m_few) {
            const auto it = m_seen.constFind(QByteArray::fromRawData(c.bytes, c.size));
            if (it != m_seen.constEnd()) return m_text = *it;
        }
        m_text = QString::fromUtf8(c.bytes, c.size);
        if (m_few) {
            if (m_seen.size() < 512) m_seen.insert(QByteArray(c.bytes, c.size), m_text);
            else m_few = false;  // not a column of few texts after all
        }
        return m_text;
    }

private:
    bool m_few;
    QHash<QByteArray, QString> m_seen;
    std::string m_bytes;
    QString m_text;
    bool m_kept = false;
};

qint64 scaledCell(const db::BulkRead &q, int column, int scale)
{
    const db::BulkRead::Cell c = q.cell(column);
    if (c.kind == db::BulkRead::Cell::Null) return 0;
    // A whole number as toMilli/toPaise take one (through a double), without a variant.
    if (c.kind == db::BulkRead::Cell::Whole) return static_cast<qint64>(std::llround(double(c.whole) * (scale == 2 ? 100 : 1000)));
    const QVariant v = q.value(column);
    return (scale == 2 ? toPaise(v) : toMilli(v)).value_or(0);
}

void readStatementPart(QSqlDatabase cn, const QString &sql, const QVariantList &values, db::BulkRead::Delivery delivery, StatementPart &out)
{
    out = StatementPart{};
    // Room for a busy party's day at once (its rows are not moved again as they come).
    out.rows.reserve(4096);
    out.stamp.reserve(4096);
    db::readInBulk(cn);
    db::BulkRead q(cn, sql, values, delivery);
    // The stamp met last, by the kind and bytes of its cell (a cell without bytes, a
    // real on SQLite, is a stamp of its own every row).
    QByteArray lastStamp;
    bool lastKept = false;
    int nullStamp = -1;
    StatementText texts[3] = {StatementText(), StatementText(), StatementText(true)};
    while (q.next()) {
        BulkRow &r = out.rows.emplace_back();
        const db::BulkRead::Cell number = q.cell(0);
        r.number = number.kind == db::BulkRead::Cell::Whole ? number.whole : q.value(0).toLongLong();
        const db::BulkRead::Cell stamp = q.cell(1);
        if (stamp.kind == db::BulkRead::Cell::Null && nullStamp >= 0) {
            out.stamp.push_back(nullStamp);
        } else if (stamp.kind != db::BulkRead::Cell::Null && stamp.bytes && lastKept && lastStamp.size() == stamp.size + 1
                   && lastStamp.at(0) == char(stamp.kind) && std::memcmp(lastStamp.constData() + 1, stamp.bytes, size_t(stamp.size)) == 0) {
            out.stamp.push_back(int(out.stamps.size()) - 1);
        } else {
            out.stamps.append(q.value(1));
            out.stamp.push_back(int(out.stamps.size()) - 1);
            lastKept = false;
            if (stamp.kind == db::BulkRead::Cell::Null) {
                nullStamp = out.stamp.back();
            } else if (stamp.bytes) {
                lastStamp.resize(stamp.size + 1);
                lastStamp[0] = char(stamp.kind);
                std::memcpy(lastStamp.data() + 1, stamp.bytes, size_t(stamp.size));
                lastKept = true;
            }
        }
        r.to1 = texts[0].of(q, 2);
        r.to2 = texts[1].of(q, 3);
        r.city = texts[2].of(q, 4);
        r.milli = scaledCell(q, 5, 3);
        r.paise = scaledCell(q, 6, 2);
    }
}

// A row's place in the statement's order: its stamp's key, its number, where it was read.
struct RowPlace {
    qint64 key, number;
    int part, row;
};
}  // namespace

QList<BulkRow> readBulkStatement(QSqlDatabase db, const BulkFilter &f)
{
    ReportQuery q = ranged(QStringLiteral("SELECT ConsignmentNo, BookingDate, ToAddress1, ToAddress2, CityCode, Weight, Amount FROM Invoice"), f,
                           isCash(f));
    q.conditions << keyCondition(f);
    // Read as the grid reads them (by number: the server takes the party's or sender's
    // index, and a month is read in runs of days side by side), then put in day order;
    // within a moment the number order stays (ORDER BY BookingDate, ConsignmentNo).
    q.orderBy = QStringLiteral("ConsignmentNo");
    const QList<ReportQuery> queries = dayParts(q, 4);
    std::vector<StatementPart> parts(size_t(queries.size()));
    QStringList texts;
    QList<QVariantList> values;
    for (const ReportQuery &part : queries) {
        texts << part.unorderedSql(db::dialect(db));
        values << part.values();
    }
    const auto delivery = queries.size() > 1 ? db::BulkRead::Delivery::Streamed : db::BulkRead::Delivery::Whole;
    db::readSideBySide(db, int(queries.size()), [&](int part, QSqlDatabase cn) {
        readStatementPart(cn, texts.at(part), values.at(part), delivery, parts[size_t(part)]);
    });

    // Every part's distinct stamps in one list.
    QList<QVariant> stamps;
    std::vector<int> base;
    size_t all = 0;
    for (const StatementPart &p : parts) {
        base.push_back(int(stamps.size()));
        stamps.append(p.stamps);
        all += p.rows.size();
    }
    // By stamp, then number, then as read: the number order of the rows (their read order
    // among equal numbers) kept within a stamp. Stamps that are all date-times or days
    // are compared by their day and time, stored texts as texts (their ranks taken once
    // a distinct stamp), any other values as values.
    const auto isMoment = [](const QVariant &v) {
        return !v.isNull() && (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate);
    };
    const auto isText = [](const QVariant &v) { return v.typeId() == QMetaType::QString; };
    std::vector<qint64> key(size_t(stamps.size()), 0);
    bool keyed = true;
    if (std::all_of(stamps.cbegin(), stamps.cend(), isMoment)) {
        for (qsizetype i = 0; i < stamps.size(); ++i) {
            const QVariant &v = stamps[i];
            if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime t = v.toDateTime();
                key[size_t(i)] = t.date().toJulianDay() * 86400000 + t.time().msecsSinceStartOfDay();
            } else {
                key[size_t(i)] = v.toDate().toJulianDay() * 86400000;
            }
        }
    } else if (std::all_of(stamps.cbegin(), stamps.cend(), isText)) {
        std::vector<int> order(size_t(stamps.size()));
        for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
        const auto text = [&](int i) { return QStringView(*static_cast<const QString *>(stamps[i].constData())); };
        std::sort(order.begin(), order.end(), [&](int a, int b) { return text(a) < text(b); });
        qint64 rank = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && text(order[i - 1]) < text(order[i])) ++rank;
            key[size_t(order[i])] = rank;
        }
    } else {
        keyed = false;
    }
    std::vector<RowPlace> places;
    places.reserve(all);
    for (size_t p = 0; p < parts.size(); ++p)
        for (size_t r = 0; r < parts[p].rows.size(); ++r) {
            const int s = base[p] + parts[p].stamp[r];
            places.push_back({keyed ? key[size_t(s)] : qint64(s), parts[p].rows[r].number, int(p), int(r)});
        }
    const auto byNumber = [](const RowPlace &a, const RowPlace &b) {
        if (a.number != b.number) return a.number < b.number;
        return a.part != b.part ? a.part < b.part : a.row < b.row;
    };
    if (keyed) {
        std::sort(places.begin(), places.end(), [&](const RowPlace &a, const RowPlace &b) { return a.key != b.key ? a.key < b.key : byNumber(a, b); });
    } else {
        std::sort(places.begin(), places.end(), byNumber);
        std::stable_sort(places.begin(), places.end(), [&](const RowPlace &a, const RowPlace &b) {
            return QVariant::compare(stamps[a.key], stamps[b.key]) == QPartialOrdering::Less;
        });
    }
    // Each distinct stamp's day made once.
    std::vector<QDate> days(size_t(stamps.size()));
    std::vector<char> made(size_t(stamps.size()), 0);
    QList<BulkRow> out;
    out.reserve(qsizetype(all));
    for (const RowPlace &at : places) {
        const int s = base[size_t(at.part)] + parts[size_t(at.part)].stamp[size_t(at.row)];
        if (!made[size_t(s)]) {
            days[size_t(s)] = dayOf(stamps[s]);
            made[size_t(s)] = 1;
        }
        BulkRow &r = parts[size_t(at.part)].rows[size_t(at.row)];
        r.day = days[size_t(s)];
        out << std::move(r);
    }
    return out;
}

QList<BulkRow> bulkPrintedRows(const QList<BulkRow> &rows, BulkKind kind, int firstPage, int lastPage)
{
    const int per = bulkRowsPerPage(kind);
    const qsizetype first = qsizetype(qMax(firstPage, 1) - 1) * per;
    const qsizetype end = lastPage <= 0 ? rows.size() : qMin(rows.size(), qsizetype(lastPage) * per);
    return first >= end ? QList<BulkRow>{} : rows.mid(first, end - first);
}

print::LineDocument bulkStatementDocument(const BulkPrint &p)
{
    const ReportStyle &s = p.style;
    const BulkFilter &f = p.filter;
    const bool cash = isCash(f), amounts = f.amounts();
    const int n = int(p.rows.size()), per = bulkRowsPerPage(f.kind);
    const QString days = QStringLiteral("From ") + f.from.toString(QStringLiteral("dd-MMM-yy")) + QStringLiteral(" To ")
                         + f.to.toString(QStringLiteral("dd-MMM-yy"));
    const QString captions = QStringLiteral("Sl.No. Details") + sp(24) + QStringLiteral("Con No.") + sp(8) + QStringLiteral("Weight")
                             + (amounts ? sp(3) + QStringLiteral("Amount") : QString()) + QStringLiteral(" Destination");
    const auto sum = [](qint64 paise, int width) { return rightNumber(moneyText(paise), width); };

    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    const auto heading = [&](print::LineDocument &d, int page) {
        if (!cash) d.line(s.normal, s.margin).line(s.margin);
        d.line(s.normal, s.margin + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        if (cash) {
            for (const QString &text : {p.company, p.city, p.companyGst}) d.line(s.wide, s.centred(text.toUpper()), 40);
            d.line(s.normal, s.margin + sp(60) + QStringLiteral("Phone : ") + p.phone);
            d.line(s.margin + QStringLiteral("Terms and conditions shall accordingly apply. Liability limited to Rs.100 only."), 40);
            d.line(s.margin + QStringLiteral("Details of Courier Consignment for ") + f.entry.trimmed(), 40);
            d.line(s.margin + QStringLiteral("Receipent GST No.: ") + p.recipientGst.trimmed(), 40);
        } else {
            d.line(s.wide, s.centred(p.company.toUpper())).line(s.margin).line(s.centred(p.city.toUpper())).line(s.margin);
            d.line(s.normal, s.margin + sp(60) + QStringLiteral("Phone : ") + p.phone);
            d.line(s.margin + QStringLiteral("Details of Courier Consignment for ") + f.entry.trimmed());
        }
        d.line(s.margin + days, 50).line(s.dashes()).line(s.margin + captions).line(s.dashes());
    };
    const auto row = [&](print::LineDocument &d, int r) {
        const BulkRow &b = p.rows[r];
        QString first = rightNumber(QString::number(r + 1), 6) + sp1 + leftField(b.to1, 30) + sp1 + leftNumber(QString::number(b.number), 12);
        if (amounts) first += sp1 + rightNumber(weightText(b.milli), 8) + sp1 + sum(b.paise, 8) + sp1;
        else first += sp(10);
        d.tag(r + 1).line(s.margin + first + leftField(b.city, 10), 50);  // the row's line, told as it prints
        if (!cash) d.line(s.margin + sp(7) + leftField(b.to2, 30), 60);
    };
    if (n == 0) return doc;  // no row: no page, no job

    StatementPageCalls c;
    c.heading = heading;
    c.row = row;
    c.broughtForward = [&](print::LineDocument &d, qint64 t) {
        if (amounts) d.line(s.margin + sp(20) + QStringLiteral("Brought Forward ") + sp(24) + sum(t, 8), 50);
        else d.line(s.margin);
    };
    c.carriedOver = [&](print::LineDocument &d, qint64 t) {
        d.line(s.dashes());
        if (amounts) d.line(s.margin + sp(20) + QStringLiteral("Carried over") + sp(28) + sum(t, 8));
        d.line(s.dashes());
    };
    c.endBlock = [&](print::LineDocument &d, qint64 t) {
        d.line(s.dashes());
        if (amounts) d.line(s.margin + sp(20) + QStringLiteral("Total : ") + sp(32) + sum(t, 8)).line(s.dashes());
        d.line(s.margin + QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt);
    };
    const int lastPage = p.lastPage > 0 ? p.lastPage : bulkPageCount(n, f.kind);
    writeStatementPages(doc, n, per, p.firstPage, lastPage, [&](int r) { return p.rows[r].paise; }, c);
    return doc;
}

CashParty cashPartyOf(QSqlDatabase db, const QString &sender)
{
    CashParty c;
    c.code = booking::GetBulkPartyCodeByName(db, sender).trimmed();
    if (!c.code.isEmpty()) c.gst = booking::GetCashPartyGstNo(db, c.code).trimmed();
    return c;
}

void writeRecipientGst(QSqlDatabase db, const CashParty &party, const BulkRow &printed)
{
    if (party.gst.trimmed().isEmpty()) return;
    db::exec(db, QStringLiteral("UPDATE Invoice SET CUST_GST_ID = ? WHERE ConsignmentNo = ? AND PartyCode = ? AND CancelStatus = 0"),
             {party.gst.trimmed(), printed.number, party.code.trimmed()});
}

void writeRecipientGst(QSqlDatabase db, const CashParty &party, const QList<BulkRow> &printed)
{
    for (const BulkRow &b : printed) writeRecipientGst(db, party, b);
}

void writeStatementPages(print::LineDocument &doc, int rows, int perPage, int firstPage, int lastPage,
                         const std::function<qint64(int row)> &amount, const StatementPageCalls &c)
{
    if (rows <= 0) return;
    firstPage = qMax(firstPage, 1);
    if (lastPage <= 0) lastPage = int((rows - 1) / perPage + 1);
    qint64 r = qint64(firstPage - 1) * perPage, t = 0;
    for (qint64 k = 0; k < qMin(r, qint64(rows)); ++k) t += amount(int(k));
    int page = firstPage;
    c.heading(doc, page);
    while (page <= lastPage) {
        if (page != 1) c.broughtForward(doc, t);
        for (int k = 0; k < perPage && r < rows; ++k, ++r) {
            c.row(doc, int(r));
            t += amount(int(r));
        }
        ++page;
        if (r == rows) return c.endBlock(doc, t);
        c.carriedOver(doc, t);
        if (page <= lastPage) {
            doc.newPage();
            c.heading(doc, page);
        }
    }
    if (c.rangeEnd) c.rangeEnd(doc);
}

}  // namespace reports
