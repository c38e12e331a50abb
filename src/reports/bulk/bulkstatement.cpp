/*
 * Reads the bookings of one bulk party or cash sender from Invoice and lays them out as a paged
 * statement with running totals. A BulkFilter carries the kind, the key and the range, and the
 * list, the grid and the statement all build their queries from it through one shared helper, each
 * adding its own conditions. For printing, the rows are read whole and in day order, then handed
 * with a set of drawing calls to writeStatementPages, which alone decides page breaks and sums.
 * The document needs every row of the statement even when few pages are asked for, because serial
 * numbers and brought-forward sums count from the first row. The GST write-back is the one step
 * here that changes the database.
 */
#include "reports/bulk/bulkstatement.h"

#include "booking/save/lookups.h"
#include "data/database.h"
#include "print/linefields.h"

#include <QDateTime>
#include <QSqlQuery>
#include <algorithm>
#include <tuple>
#include <vector>

namespace reports {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {
// Narrows the party list alone; the grid and the statement take the party code they are given
// without asking for this mark.
const QString kBulkPrintParties =
    QStringLiteral("PartyCode IN (SELECT PartyCode FROM Bulk_Print_Party_Details WHERE Bulk_Print = 1)");
const QString sp1 = QStringLiteral(" ");

bool isCash(const BulkFilter &f) { return f.kind == BulkKind::CashSender; }

// The bookings of the statement family: live, not keyed from hand-written notes.
QList<Condition> liveConditions()
{
    // In SQL a comparison with NULL is not true, so a booking with a NULL in either column is left
    // out as well.
    return {{QStringLiteral("CancelStatus = 0"), {}, true}, {QStringLiteral("BookingMode <> 'Manual'"), {}, true}};
}

// A cash sender is known only by the name text, compared whole, which is why bulkList hands out
// that name untrimmed; a party is known by its code.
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
    // The two ranges exclude each other: by number, both ends are included and no day column is
    // set, so the filter's dates have no effect on the rows.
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

// A value that toPaise cannot turn into an amount counts as 0, so one bad cell adds nothing to a
// sum and stops nothing.
qint64 paiseOf(const QVariant &v) { return toPaise(v).value_or(0); }

// The rows' indexes in the order of their stamps in `column` (rows of one stamp keep
// their order). Each date-time is made a whole number once, its day and time as stored,
// stored texts are compared as texts, and the month's rows are sorted on those instead of
// compared as values.
std::vector<int> dayOrder(const QList<QVariantList> &rows, int column)
{
    std::vector<std::pair<qint64, int>> keys;
    keys.reserve(size_t(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QVariant &v = rows[r][column];
        // A null stamp has no day to make a key from, so it falls to the last branch and sends the
        // whole list to the slower comparison.
        if (v.typeId() == QMetaType::QDateTime && !v.isNull()) {
            const QDateTime t = v.toDateTime();
            // Milliseconds since Julian day 0: noon on 1 January 2000 is day 2451545, so 2451545 *
            // 86400000 + 43200000 = 211813531200000. A plain day gets the key of its midnight and
            // so sorts before any later moment of that day.
            keys.emplace_back(t.date().toJulianDay() * 86400000 + t.time().msecsSinceStartOfDay(), r);
        } else if (v.typeId() == QMetaType::QDate && !v.isNull()) {
            keys.emplace_back(v.toDate().toJulianDay() * 86400000, r);
        } else {
            // Keys for only some rows could not be sorted against the rest. Clearing them makes
            // the sizes differ below, which is what rules out the key sort.
            keys.clear();  // another kind of value: compared as values
            break;
        }
    }
    std::vector<int> order(size_t(rows.size()));
    for (int r = 0; r < rows.size(); ++r) order[size_t(r)] = r;
    const auto isText = [&](const QVariantList &row) { return row[column].typeId() == QMetaType::QString; };
    // Equal sizes mean that every row got a key; an empty list also passes here and gives an empty
    // order.
    if (keys.size() == order.size()) {
        std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].second;
    } else if (std::all_of(rows.cbegin(), rows.cend(), isText)) {
        // Stamps as stored texts (SQLite's): their order is the texts' (as the values compare).
        std::vector<QStringView> texts;
        // The views point into the strings held by `rows` and copy nothing, so the rows must stay
        // unchanged until the sort is done.
        texts.reserve(order.size());
        for (const QVariantList &row : rows) texts.emplace_back(*static_cast<const QString *>(row[column].constData()));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return texts[size_t(a)] < texts[size_t(b)]; });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return QVariant::compare(rows[a][column], rows[b][column]) == QPartialOrdering::Less;
        });
    }
    return order;
}
qint64 milliOf(const QVariant &v) { return toMilli(v).value_or(0); }

// The day of a stamp as QVariant::toDate() gives it: a stored text "yyyy-MM-dd" of a
// year of four digits, alone or before a blank or a "T", read here; any other value as
// the variant converts it.
QDate dayOf(const QVariant &v)
{
    // The type is checked first because the cast below reads the variant's storage directly as a
    // QString.
    if (v.typeId() == QMetaType::QString) {
        const QString &s = *static_cast<const QString *>(v.constData());
        // The length is tested before any character is read. A year with a leading zero is left to
        // the variant's own conversion.
        if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-' && (s.size() == 10 || s[10] == u' ' || s[10] == u'T') && s[0] != u'0') {
            int n[3] = {0, 0, 0};
            bool digits = true;
            // Each triple is a field and its character span, end excluded: "2024-03-05 10:20"
            // gives 2024 from 0 to 3, 3 from 5 to 6 and 5 from 8 to 9. The first character that is
            // no digit stops the reading, and the numbers gathered so far are dropped.
            for (const auto &[field, from, to] : {std::tuple{0, 0, 4}, std::tuple{1, 5, 7}, std::tuple{2, 8, 10}})
                for (int i = from; i < to && digits; ++i) {
                    digits = s[i] >= u'0' && s[i] <= u'9';
                    n[field] = n[field] * 10 + (s[i].unicode() - u'0');
                }
            // Digits that form no real day, such as "2024-02-30", give an invalid QDate here.
            if (digits) return QDate(n[0], n[1], n[2]);
        }
    }
    return v.toDate();
}
}  // namespace

QString bulkPartyEntry(const QString &code, const QString &name) { return leftField(code, 10) + leftField(name, 40); }
// These two undo bulkPartyEntry by position, 10 characters from the left and 40 from the right, so
// the entry must keep its padding. A trimmed entry of 14 characters would give back its whole
// text, code included, as the name.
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
            // The padded text is for show and the untouched name is the key, as the query compares
            // the stored text. Blank senders are skipped.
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
        // A code booked under several sender names gives one entry for each name, all with the
        // same key.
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
    // Without the right to see it the column gets width 0 but keeps its place, so the column
    // positions that readBulkGrid relies on stay the same for every user.
    const Column amount{QStringLiteral("Amount"), amountTwips, Align::Right, Format::Money, QStringLiteral("Amount"), {}, f.administrator};
    d.columns << Column{isCash(f) ? QStringLiteral("S No") : QStringLiteral("Sl No."), 700, Align::Left, Format::Serial, {}, {}, false};
    if (isCash(f)) d.columns << Column{QStringLiteral("BDate"), 1200, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false};
    d.columns << text("To Address1", 3400, "ToAddress1") << text("To Address2", 3300, "ToAddress2")
              << Column{QStringLiteral("Consign No"), 1800, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false}
              << Column{QStringLiteral("Weight"), 1000, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false} << amount
              << text("Destn", 1400, "CityCode");
    // One higher for a cash sender, whose extra BDate column moves the later ones on by one.
    d.shape.totalCaptionColumn = isCash(f) ? 3 : 2;
    return d;
}

ReportData readBulkGrid(QSqlDatabase db, const BulkFilter &f)
{
    ReportDefinition def = bulkGridDefinition(f);
    ReportQuery q = ranged(QStringLiteral("SELECT ToAddress1, ToAddress2, ConsignmentNo, Weight, Amount, CityCode, BookingDate FROM Invoice"), f, true);
    q.conditions << keyCondition(f);
    // The order given here is also the order of the serial numbers the grid shows.
    q.orderBy = QStringLiteral("ConsignmentNo");
    // Shown as read, by column, where every cell stands as read; else a list a row, whose
    // amounts are taken out.
    def.byColumn = f.amounts();
    ReportData data = run(db, def, q);
    // The cells show amounts to an administrator who ticked Amount; the total stays.
    const int amount = isCash(f) ? 6 : 5;
    // The cells are emptied only after the run, which needs the amounts for the total.
    if (!f.amounts())
        for (QVariantList &row : data.rows) row[amount] = QVariant();
    return data;
}

// Counts all live bookings of the key; the filter's day and number ranges take no part. As in
// readBulkStatement, only a cash sender is held to one transaction mode. Without a result row the
// count is 0.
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

// A party's row prints on two lines and a cash sender's on one, so both kinds fill 50 row lines a
// page. Paging, printed rows and page counts all rest on this number.
int bulkRowsPerPage(BulkKind kind) { return kind == BulkKind::CashSender ? 50 : 25; }

// Rounds up: 50 cash rows give 49 / 50 + 1 = 1 page, and 51 give 50 / 50 + 1 = 2.
int bulkPageCount(qint64 rows, BulkKind kind) { return rows <= 0 ? 0 : int((rows - 1) / bulkRowsPerPage(kind) + 1); }

QList<BulkRow> readBulkStatement(QSqlDatabase db, const BulkFilter &f)
{
    // The transaction mode is asked for only with a cash sender. The party list and grid ask for
    // 'Acct. Party', so a party's statement can hold bookings that the grid does not show.
    ReportQuery q = ranged(QStringLiteral("SELECT ConsignmentNo, BookingDate, ToAddress1, ToAddress2, CityCode, Weight, Amount FROM Invoice"), f,
                           isCash(f));
    q.conditions << keyCondition(f);
    // Read as the grid reads them (by number: the server takes the party's or sender's
    // index, and a month is read in runs of days side by side), then put in day order;
    // within a moment the number order stays (ORDER BY BookingDate, ConsignmentNo).
    q.orderBy = QStringLiteral("ConsignmentNo");
    ReportDefinition def;
    // The fields stand in the order in which the cells are taken by index below, 0 to 6; a change
    // to one must be made in the other.
    for (const char *field : {"ConsignmentNo", "BookingDate", "ToAddress1", "ToAddress2", "CityCode", "Weight", "Amount"})
        def.columns << Column{QString(), 0, Align::Left, Format::Text, QLatin1String(field), {}, false};
    ReportData rows = run(db, def, q);
    const QList<QVariantList> &read = rows.rows;
    QList<BulkRow> out;
    out.reserve(read.size());
    // Column 1 is BookingDate. The rows come in number order and dayOrder sorts stably, so equal
    // stamps stay in that order.
    for (const int r : dayOrder(read, 1))
        out << BulkRow{read[r][0].toLongLong(), dayOf(read[r][1]), read[r][2].toString(), read[r][3].toString(), read[r][4].toString(),
                       milliOf(read[r][5]), paiseOf(read[r][6])};
    return out;
}

// Picks the rows that writeStatementPages prints for the same page range. For 120 cash rows and
// pages 2 to 3, first is 50 and end is min(120, 150) = 120, which gives 70 rows. A first page
// below 1 counts as 1, a last page of 0 or less means to the end, and a start past the end gives
// an empty list.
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
        // Row `r` counts from 0 over the whole statement, so the printed serial does not restart
        // on a page or with a later first page. The fields take 6 + 1 + 30 + 1 + 12 = 50
        // characters.
        QString first = rightNumber(QString::number(r + 1), 6) + sp1 + leftField(b.to1, 30) + sp1 + leftNumber(QString::number(b.number), 12);
        if (amounts) first += sp1 + rightNumber(weightText(b.milli), 8) + sp1 + sum(b.paise, 8) + sp1;
        else first += sp(10);
        d.tag(r + 1).line(s.margin + first + leftField(b.city, 10), 50);  // the row's line, told as it prints
        if (!cash) d.line(s.margin + sp(7) + leftField(b.to2, 30), 60);
    };
    // Must come before the page calls, since the heading would otherwise start a page.
    if (n == 0) return doc;  // no row: no page, no job

    // The calls hold this function's locals by reference. They run inside writeStatementPages,
    // before this function returns, and must not be kept longer.
    StatementPageCalls c;
    c.heading = heading;
    c.row = row;
    // The sums stand under the row amounts, which start after 50 + 1 + 8 + 1 = 60 characters. Here
    // that is 20 + 16 + 24, for "Carried over" 20 + 12 + 28 and for "Total : " 20 + 8 + 32, so a
    // changed caption needs its blanks changed too.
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
    // The amounts are summed even when they are not shown; the calls above then leave the sum out.
    writeStatementPages(doc, n, per, p.firstPage, lastPage, [&](int r) { return p.rows[r].paise; }, c);
    return doc;
}

// A sender name without a party code gives an empty code and GST number, which writeRecipientGst
// takes as nothing to write.
CashParty cashPartyOf(QSqlDatabase db, const QString &sender)
{
    CashParty c;
    c.code = booking::GetBulkPartyCodeByName(db, sender).trimmed();
    if (!c.code.isEmpty()) c.gst = booking::GetCashPartyGstNo(db, c.code).trimmed();
    return c;
}

void writeRecipientGst(QSqlDatabase db, const CashParty &party, const BulkRow &printed)
{
    // Without this an empty number would overwrite one already stored on the booking.
    if (party.gst.trimmed().isEmpty()) return;
    // The party code in the condition keeps the number off a booking of the same sender name that
    // belongs to another party or to none.
    db::exec(db, QStringLiteral("UPDATE Invoice SET CUST_GST_ID = ? WHERE ConsignmentNo = ? AND PartyCode = ? AND CancelStatus = 0"),
             {party.gst.trimmed(), printed.number, party.code.trimmed()});
}

void writeRecipientGst(QSqlDatabase db, const CashParty &party, const QList<BulkRow> &printed)
{
    // One update a row, with no transaction opened here.
    for (const BulkRow &b : printed) writeRecipientGst(db, party, b);
}

// Walks the pages from firstPage to lastPage, keeping the running sum `t` in paise and leaving all
// drawing to the calls in `c`. The caller must set every call but rangeEnd, as calling an empty
// std::function throws.
void writeStatementPages(print::LineDocument &doc, int rows, int perPage, int firstPage, int lastPage,
                         const std::function<qint64(int row)> &amount, const StatementPageCalls &c)
{
    if (rows <= 0) return;
    firstPage = qMax(firstPage, 1);
    if (lastPage <= 0) lastPage = int((rows - 1) / perPage + 1);
    qint64 r = qint64(firstPage - 1) * perPage, t = 0;
    // Sums the rows of the pages passed over, so the first printed page brings forward the right
    // amount: with 25 a page and a first page of 3, `r` is 50 and rows 0 to 49 are added.
    for (qint64 k = 0; k < qMin(r, qint64(rows)); ++k) t += amount(int(k));
    int page = firstPage;
    c.heading(doc, page);
    while (page <= lastPage) {
        if (page != 1) c.broughtForward(doc, t);
        for (int k = 0; k < perPage && r < rows; ++k, ++r) {
            c.row(doc, int(r));
            t += amount(int(r));
        }
        // Moved on before the checks below, so that `page` is already the next page when its
        // heading is drawn.
        ++page;
        // Tested before the carry, so a last page that is exactly full gets the total and no empty
        // page follows: 50 rows at 25 a page end on page 2.
        if (r == rows) return c.endBlock(doc, t);
        c.carriedOver(doc, t);
        // A sheet is started only when another page is asked for, so the range leaves no empty one
        // behind it.
        if (page <= lastPage) {
            doc.newPage();
            c.heading(doc, page);
        }
    }
    // Pages that stop before the last row end here, after a carried-over sum and without the total
    // block.
    if (c.rangeEnd) c.rangeEnd(doc);
}

}  // namespace reports
