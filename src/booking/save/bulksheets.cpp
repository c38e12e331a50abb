#include "booking/save/bulksheets.h"

#include "booking/save/save.h"
#include "booking/save/scalesave.h"
#include "booking/save/weightrules.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/procedures/bulkbooking.h"
#include "data/transaction.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace booking {

namespace {

// A sheet's booking stored as the counters store an account party's "Normal" booking
// of the session's collection centre: the statements and collection reports of the
// centre list it.
db::proc::BulkStatementColumns statementColumns(const SheetSaveContext &ctx)
{
    const ReportValues v = reportValues(ctx.centre.trimmed());
    return {v.subBranch, v.bookingType, v.paymentType, v.rateType};
}

QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString cell(const QStringList &row, int i)
{
    return row.value(i);
}

QString tooFewColumns(int needed)
{
    return QStringLiteral("The sheet has fewer columns than Process reads (%1). Nothing can be booked.").arg(needed);
}

int columnsOf(const QList<QStringList> &rows)
{
    int n = 0;
    for (const QStringList &r : rows) n = std::max(n, static_cast<int>(r.size()));
    return n;
}

// A whole number of at most 18 digits (a sign allowed), nothing else.
std::optional<qint64> wholeNumber(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^-?\\d{1,18}$"));
    const QString s = t.trimmed();
    if (!re.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QDate sheetDate(const QString &t)
{
    const QString s = t.trimmed();
    for (const char *f : {"dd-MM-yyyy", "dd-MMM-yyyy", "yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy HH:mm:ss"}) {
        const QDate d = QLocale(QLocale::English).toDate(s, QLatin1String(f));
        if (d.isValid()) return d;
        const QDateTime dt = QLocale(QLocale::English).toDateTime(s, QLatin1String(f));
        if (dt.isValid()) return dt.date();
    }
    return {};
}

struct CityRow {
    QString code, name, region;
};

// Every city of the master, by code and by name (upper-cased keys).
struct Cities {
    QHash<QString, CityRow> byCode, byName;
    explicit Cities(QSqlDatabase cn)
    {
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT CityCode, CityName, Region FROM CityMaster"));
        while (q.next()) {
            const CityRow c{text(q.value(0)).trimmed(), text(q.value(1)), text(q.value(2))};
            byCode.insert(c.code.toUpper(), c);
            if (!byName.contains(c.name.trimmed().toUpper())) byName.insert(c.name.trimmed().toUpper(), c);
        }
    }
    // The city whose code is a post office's sort code, trimmed; none for a sort code
    // that is no city's code (a prefix of it names no city).
    const CityRow *ofSortCode(const QString &sortCode) const
    {
        if (auto it = byCode.constFind(sortCode.trimmed().toUpper()); it != byCode.constEnd()) return &*it;
        return nullptr;
    }
};

// The active barred pincode ranges.
struct BarredPincodes {
    QList<std::pair<qint64, qint64>> ranges;
    explicit BarredPincodes(QSqlDatabase cn)
    {
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT Pincode_From, PinCode_To FROM tbl_Exception_PinCode WHERE ActiveStatus = 1"));
        while (q.next()) ranges.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    }
    bool barred(qint64 pin) const
    {
        for (const auto &[from, to] : ranges)
            if (from <= pin && pin <= to) return true;
        return false;
    }
};

// The number a text's leading characters form (blanks ignored), none without one.
std::optional<double> leadingNumberOf(const QString &t)
{
    QString s = t;
    s.remove(QLatin1Char(' '));
    static const QRegularExpression re(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) return std::nullopt;
    const double v = m.captured(0).toDouble();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// A weight as the counter's box holds it: digits with at most one point, nothing else (a
// sign aside, so that a negative number cell is told as one); none for any other text:
// "2,5", "1e2" and "1.5 kg" are no weight, and no leading part of them is taken.
std::optional<double> sheetWeight(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString s = t.trimmed();
    if (!re.match(s).hasMatch()) return std::nullopt;
    const double v = s.toDouble();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The weight shown in the results: the number read, "0" for an empty cell, else the
// cell's text (remarked "Weight Not a Number").
QString shownWeight(const QString &t)
{
    if (const auto kg = sheetWeight(t)) return plainNumber(*kg);
    return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed();
}

// A cell's text as a counter's box can hold it: no box takes a line break or a tab, so
// each line break (a carriage return and line feed together, or either alone), tab or
// other control character becomes one space.
QString boxText(const QString &c)
{
    const auto control = [](QChar ch) {
        return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
    };
    if (std::none_of(c.cbegin(), c.cend(), control)) return c;
    QString t;
    t.reserve(c.size());
    for (qsizetype i = 0; i < c.size(); ++i) {
        if (!control(c.at(i))) {
            t += c.at(i);
            continue;
        }
        if (c.at(i) == u'\r' && i + 1 < c.size() && c.at(i + 1) == u'\n') ++i;
        t += u' ';
    }
    return t;
}

// Every cell of the sheet as boxText() gives it: the checks, the results and the saves
// see no line break or tab.
QList<QStringList> boxTexts(const QList<QStringList> &sheet)
{
    QList<QStringList> rows = sheet;
    for (QStringList &row : rows)
        for (QString &c : row) c = boxText(c);
    return rows;
}

// Characters as the database counts them (a letter outside the basic plane is one).
qsizetype characters(const QString &t)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++n)
        if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) ++i;
    return n;
}

// The widths a sheet's texts are held to: the counter's boxes where the counter types the
// same value (its consignor and consignee lines, destination and pincode boxes), else the
// column that keeps it.
constexpr int kAddressLine = 30, kDestinationBox = 25, kPincodeBox = 6;

// One sheet row against the counter's rules: each broken rule's remark in the order the
// cells are checked, and the results columns drawn red. A row with nothing in it is no
// consignment: the screen's own checks refuse it, these rules pass it.
class CellRules {
public:
    CellRules(const QStringList &row, int index, const UnreadFormulas &formulas, const QStringList &headings)
        : m_row(row), m_index(index), m_formulas(formulas), m_headings(headings)
    {
        m_empty = std::all_of(row.cbegin(), row.cend(), [](const QString &c) { return c.trimmed().isEmpty(); });
        for (int c = 0; m_empty && c < row.size(); ++c) m_empty = !formulas.contains(QPoint(c, index));
    }

    // False for a formula without a value (remarked): its other rules are not checked.
    bool read(int column, int shownAt)
    {
        if (m_empty) return false;
        if (!m_formulas.contains(QPoint(column, m_index))) return true;
        fault(m_headings.value(column) + QStringLiteral(" Formula Has No Value"), shownAt);
        return false;
    }
    // The text as it is stored, within `width` characters.
    void text(int column, int shownAt, const QString &stored, int width)
    {
        if (read(column, shownAt) && characters(stored) > width)
            fault(QStringLiteral("%1 Longer Than %2 Characters").arg(m_headings.value(column)).arg(width), shownAt);
    }
    // Given, a number, and a weight the counter books.
    void weight(int column, int shownAt)
    {
        if (!read(column, shownAt)) return;
        const QString t = m_row.value(column).trimmed();
        const std::optional<double> kg = sheetWeight(t);
        if (t.isEmpty()) fault(QStringLiteral("Weight Not Given"), shownAt);
        else if (!kg) fault(QStringLiteral("Weight Not a Number"), shownAt);
        else if (counterTakesWeight(*kg)) return;
        else if (*kg > 0 && std::round(*kg * 1000) > 0) fault(QStringLiteral("Weight Above 999999999 Kgs"), shownAt);
        else fault(QStringLiteral("Weight Should be greater than Zero"), shownAt);
    }
    // The remarks joined by single spaces, after `before` when it has one.
    QString remarks(const QString &before = {}) const
    {
        const QString own = m_remarks.join(QLatin1Char(' '));
        return before.isEmpty() ? own : own.isEmpty() ? before : before + QLatin1Char(' ') + own;
    }
    bool broken() const { return !m_remarks.isEmpty(); }
    // Marks the results row: red cells, bad cells.
    void mark(SheetResult &res, SheetCheck &check) const
    {
        res.red.unite(m_red);
        if (!broken()) return;
        res.badCells = true;
        check.badCells = true;
    }

private:
    void fault(const QString &remark, int shownAt)
    {
        m_remarks << remark;
        m_red.insert(shownAt);
    }
    const QStringList &m_row;
    int m_index;
    const UnreadFormulas &m_formulas;
    const QStringList &m_headings;
    bool m_empty = false;
    QStringList m_remarks;
    QSet<int> m_red;
};

// A save of rows of which one broke the counter's rules: nothing is written.
std::optional<SheetSaveOutcome> refusedCells(const QList<SheetResult> &rows)
{
    if (std::none_of(rows.cbegin(), rows.cend(), [](const SheetResult &r) { return r.badCells; })) return std::nullopt;
    SheetSaveOutcome o;
    o.error = QStringLiteral("Some cells of the sheet cannot be saved (see Remarks). Nothing was saved.");
    return o;
}

SheetSaveOutcome failed(const db::DbError &e)
{
    SheetSaveOutcome o;
    o.error = e.message();
    return o;
}

// `write` stores a sheet's rows in one transaction and says how many; a failure writes
// none. A failed commit is looked up first (`stored`: the sheet's bookings are there).
SheetSaveOutcome writeAll(QSqlDatabase cn, const std::function<int()> &write, const std::function<bool()> &stored = {},
                          int lookUpWaitMs = 0)
{
    SheetSaveOutcome o;
    int written = -1;  // the writes all ran: only the commit failed
    try {
        // The month's rows decide: the sheet's numbers are never given below them.
        db::Transaction tx(cn, db::Transaction::Kind::MonthDecides);
        written = write();
        tx.commit();
    } catch (const db::DbError &e) {
        if (written < 0 || !stored || e.isDuplicate() || db::Transaction::depth(cn) > 0) return failed(e);
        qWarning("Sheet save failed at its commit (%s): looking it up", qPrintable(e.message()));
        switch (storedAfterFailure(cn, lookUpWaitMs, stored)) {
        case StoredAfterFailure::NotStored: return failed(e);
        case StoredAfterFailure::Unknown:
            o.error = QStringLiteral("The sheet may have been saved: the database stopped answering at the save and did not"
                                     " answer the check that followed. Look its bookings up before saving it again.\n")
                + e.message();
            return o;
        case StoredAfterFailure::Stored: qWarning("The sheet is stored although its save failed: told as saved"); break;
        }
    }
    o.written = written;
    o.saved = true;
    return o;
}

// The consignments are all stored by this machine.
bool allStoredBy(QSqlDatabase main, const QVariantList &numbers, const QString &machine)
{
    int found = 0;
    db::selectIn(main, QStringLiteral("SELECT MachineID FROM Invoice WHERE ConsignmentNo IN (%1)"), numbers,
                 [&](const QSqlQuery &q) { found += q.value(0).toString() == machine ? 1 : 0; });
    return found == numbers.size();
}

}  // namespace

double leadingNumber(const QString &t)
{
    return leadingNumberOf(t).value_or(0);
}

QString badCellsMessage()
{
    return QStringLiteral("Some Cells Cannot Be Saved (see Remarks).  Kindly Check and Correct it");
}

QString plainNumber(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(v, 'f', 0);
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString cleaned(const QString &t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char('\''));
    return s;
}

// ---- Credit-party sheet -------------------------------------------------------------------

const QStringList &creditSheetHeadings()
{
    static const QStringList h = {QStringLiteral("Bk_Date"),     QStringLiteral("CNo."),        QStringLiteral("PCode"),
                                  QStringLiteral("Party Name"),  QStringLiteral("To Address1"), QStringLiteral("To Address2"),
                                  QStringLiteral("Destination"), QStringLiteral("Weight"),      QStringLiteral("Amount"),
                                  QStringLiteral("Mode"),        QStringLiteral("CityCode"),    QStringLiteral("Region")};
    return h;
}

const QStringList &creditResultHeadings()
{
    static const QStringList h = QStringList{QStringLiteral("S No")} + creditSheetHeadings() + QStringList{QStringLiteral("Remarks")};
    return h;
}

SheetCheck checkCreditSheet(QSqlDatabase main, const QList<QStringList> &sheet, const UnreadFormulas &formulas)
{
    const QList<QStringList> rows = boxTexts(sheet);
    SheetCheck out;
    if (!rows.isEmpty() && columnsOf(rows) < 11) {
        out.error = tooFewColumns(11);
        out.anyRefused = true;
        return out;
    }
    // The look-ups of the whole sheet: active parties, booked numbers, the cities.
    QSet<QString> parties;
    {
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE ActiveStatus = 1"));
        while (q.next()) parties.insert(text(q.value(0)).trimmed().toUpper());
    }
    QVariantList numbers;
    for (const QStringList &r : rows)
        if (const auto n = wholeNumber(cell(r, 1))) numbers << *n;
    QSet<qint64> booked;
    db::selectIn(main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo IN (%1)"), numbers,
           [&booked](const QSqlQuery &q) { booked.insert(q.value(0).toLongLong()); });
    const Cities cities(main);

    QSet<qint64> earlier;  // the numbers of the rows above
    int serial = 1;
    for (const QStringList &r : rows) {
        SheetResult res;
        // Sheet column i is results column i + 1.
        CellRules rules(r, serial - 1, formulas, creditSheetHeadings());
        for (int c : {0, 1, 2, 6, 10}) rules.read(c, c + 1);
        rules.text(3, 4, cell(r, 3).trimmed(), kAddressLine);  // the consignor's first line
        rules.text(4, 5, cell(r, 4).trimmed(), kAddressLine);
        rules.text(5, 6, cell(r, 5).trimmed(), kAddressLine);
        rules.weight(7, 8);
        rules.text(9, 10, cell(r, 9).trimmed(), 20);  // BookingMode
        const QDate date = sheetDate(cell(r, 0));
        const auto number = wholeNumber(cell(r, 1));
        const QString party = cell(r, 2);
        const QString cityCode = cell(r, 10);
        QString mode = cell(r, 9).trimmed();
        if (mode.isEmpty()) mode = QStringLiteral("Computer");
        QString partyRemark, numberRemark, destRemark, otherRemark;
        if (!parties.contains(party.trimmed().toUpper())) partyRemark = QStringLiteral("P Code Not Found");
        if (!number) numberRemark = QStringLiteral("CNo. Not a Number");
        else if (booked.contains(*number)) numberRemark = QStringLiteral("Con No Already Booked");
        else if (earlier.contains(*number)) numberRemark = QStringLiteral("Con No Repeated in Sheet");
        if (number) earlier.insert(*number);
        const CityRow *city = nullptr;
        if (auto it = cities.byCode.constFind(cityCode.trimmed().toUpper()); it != cities.byCode.constEnd()) city = &*it;
        if (!city) destRemark = QStringLiteral("Dest Code Not Found");
        if (!date.isValid()) otherRemark = QStringLiteral("Bk_Date Not a Date");
        const bool refused = !partyRemark.isEmpty() || !numberRemark.isEmpty() || !destRemark.isEmpty() || !otherRemark.isEmpty();
        res.cells = {QString::number(serial++),
                     date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("dd-MMM-yyyy")) : cell(r, 0).trimmed(),
                     number ? QString::number(*number) : cell(r, 1).trimmed(),
                     party,
                     cell(r, 3),
                     cell(r, 4).trimmed(),
                     cell(r, 5).trimmed(),
                     city ? city->name : cell(r, 6).trimmed(),
                     shownWeight(cell(r, 7)),
                     QStringLiteral("0"),
                     mode,
                     cityCode,
                     city ? city->region : QString(),
                     QString()};
        if (refused) {
            res.cells[13] = partyRemark + QLatin1Char(' ') + numberRemark + QLatin1Char(' ') + destRemark;
            if (!otherRemark.isEmpty()) res.cells[13] += QLatin1Char(' ') + otherRemark;
            out.anyRefused = true;
        }
        if (rules.broken()) res.cells[13] = rules.remarks(res.cells[13]);
        if (!numberRemark.isEmpty()) res.red.insert(2);
        if (!partyRemark.isEmpty()) res.red.insert(3);
        if (!destRemark.isEmpty()) res.red.insert(11);
        if (!otherRemark.isEmpty()) res.red.insert(1);
        rules.mark(res, out);
        out.rows << res;
    }
    return out;
}

SheetSaveOutcome saveCreditSheet(const SheetSaveContext &ctx, const QList<SheetResult> &rows)
{
    if (const auto refused = refusedCells(rows)) return *refused;
    return writeAll(ctx.main, [&] {
        QList<db::proc::BulkCreditBooking> bookings;
        bookings.reserve(rows.size());
        for (const SheetResult &r : rows) {
            const QStringList &c = r.cells;
            db::proc::BulkCreditBooking b;
            b.bookingDate = ctx.day;
            b.consignNo = c.value(2).trimmed().toLongLong();
            b.partyCode = c.value(3);
            b.partyName = c.value(4);
            b.toAddress1 = c.value(5);
            b.toAddress2 = c.value(6);
            b.destination = c.value(7);
            b.weight = c.value(8).toDouble();
            b.bookingMode = c.value(10);
            b.cityCode = c.value(11);
            b.region = c.value(12);
            b.branchCode = ctx.branch;
            b.user = ctx.user;
            b.machine = ctx.machine;
            b.statement = statementColumns(ctx);
            bookings.append(b);
        }
        db::proc::SP_Bulk_Booking_Insert(ctx.main, bookings);
        return static_cast<int>(bookings.size());
    }, [&] {
        QVariantList numbers;
        for (const SheetResult &r : rows) numbers << r.cells.value(2).trimmed().toLongLong();
        return !numbers.isEmpty() && allStoredBy(ctx.main, numbers, ctx.machine);
    }, ctx.lookUpWaitMs);
}

// ---- One corporate customer's sheet ------------------------------------------------------

const QStringList &newSheetHeadings()
{
    static const QStringList h = {
        QStringLiteral("CRefNo"),   QStringLiteral("ConsigneeName"), QStringLiteral("ToAddress1"), QStringLiteral("ToAddress2"),
        QStringLiteral("LandMark"), QStringLiteral("Destination"),   QStringLiteral("State"),      QStringLiteral("PinCode"),
        QStringLiteral("Telephone"), QStringLiteral("MobileNo"),     QStringLiteral("NoOfPcs"),    QStringLiteral("Weight"),
        QStringLiteral("PackType"), QStringLiteral("ContentValue"),  QStringLiteral("Email"),      QStringLiteral("NoofRudraksha")};
    return h;
}

const QStringList &newResultHeadings()
{
    static const QStringList h = {
        QStringLiteral("S No"),       QStringLiteral("CRefNo"),        QStringLiteral("ConsigneeName"), QStringLiteral("ToAddress1"),
        QStringLiteral("ToAddress2"), QStringLiteral("LandMark"),      QStringLiteral("Destination"),   QStringLiteral("State"),
        QStringLiteral("PinCode"),    QStringLiteral("Telephone"),     QStringLiteral("MobileNo"),      QStringLiteral("NoOfPcs"),
        QStringLiteral("Weight"),     QStringLiteral("PackType"),      QStringLiteral("ContValue"),     QStringLiteral("Remarks"),
        QStringLiteral("ProcessStatus"), QStringLiteral("CityCode"),   QStringLiteral("Region"),        QStringLiteral("Email"),
        QStringLiteral("NoOfRudraksha")};
    return h;
}

SheetCheck checkNewSheet(QSqlDatabase main, const QList<QStringList> &sheet, const UnreadFormulas &formulas)
{
    const QList<QStringList> rows = boxTexts(sheet);
    SheetCheck out;
    if (!rows.isEmpty() && columnsOf(rows) < 16) {
        out.error = tooFewColumns(16);
        out.anyRefused = true;
        return out;
    }
    QVariantList refs, pins;
    for (const QStringList &r : rows) {
        refs << cell(r, 0).trimmed();
        pins << plainNumber(leadingNumber(cell(r, 7)));
    }
    QSet<QString> bookedRefs;
    db::selectIn(main, QStringLiteral("SELECT CUSTREF FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO <> '0' AND CUSTREF IN (%1)"), refs,
           [&bookedRefs](const QSqlQuery &q) { bookedRefs.insert(text(q.value(0)).trimmed()); });
    QHash<QString, QString> sortCodes;  // pincode -> the first post office's sort code
    db::selectIn(main, QStringLiteral("SELECT PINCODE, SORT_CODE FROM TBL_PINCODE_MASTER WHERE PINCODE IN (%1) ORDER BY POST_ID"), pins,
           [&sortCodes](const QSqlQuery &q) {
               const QString pin = text(q.value(0)).trimmed();
               if (!sortCodes.contains(pin)) sortCodes.insert(pin, text(q.value(1)).trimmed());
           });
    const Cities cities(main);
    const BarredPincodes barred(main);

    QSet<QString> acceptedRefs;  // the references of the rows above that are booked
    int serial = 1;
    for (const QStringList &r : rows) {
        const QString ref = cell(r, 0);
        QString name = cell(r, 1);
        name.remove(QLatin1Char('\''));
        // Each text as it is stored, in the width of the counter's box or of its column
        // (TBL_BULK_BOOKING_ADDRESS_DET); the results columns as in newResultHeadings().
        CellRules rules(r, serial - 1, formulas, newSheetHeadings());
        rules.text(0, 1, ref.trimmed(), 60);
        rules.text(1, 2, name.trimmed(), kAddressLine);
        for (int c : {2, 3, 4}) rules.text(c, c + 1, cleaned(cell(r, c)), kAddressLine);
        rules.text(5, 6, cleaned(cell(r, 5)), kDestinationBox);
        rules.text(6, 7, cleaned(cell(r, 6)), 60);
        rules.text(7, 8, plainNumber(leadingNumber(cell(r, 7))), kPincodeBox);
        rules.text(8, 9, cell(r, 8).trimmed(), 30);
        rules.text(9, 10, cell(r, 9).trimmed(), 30);
        rules.read(10, 11);
        rules.weight(11, 12);
        rules.text(12, 13, cleaned(cell(r, 12)), 40);
        rules.read(13, 14);
        rules.text(14, 19, cell(r, 14).trimmed(), 100);
        rules.read(15, 20);
        const QString destination = cleaned(cell(r, 5));
        const double pinValue = leadingNumber(cell(r, 7));
        const QString pin = plainNumber(pinValue);
        const qint64 pinNumber = static_cast<qint64>(pinValue);
        QString first, second, cityCode, region;
        bool accepted = false;
        if (bookedRefs.contains(ref.trimmed())) {
            first = QStringLiteral("Cust Ref No. Already Exist.");
        } else if (acceptedRefs.contains(ref.trimmed())) {
            first = QStringLiteral("Cust Ref No. Repeated in Sheet.");
        } else if (auto it = cities.byName.constFind(destination.toUpper()); it != cities.byName.constEnd()) {
            cityCode = it->code;
            region = it->region;
            if (barred.barred(pinNumber)) second = QStringLiteral("This Pincode Service Not Available.");
            else accepted = true;
        } else {
            first = QStringLiteral("Dest Code Not Found");
            const auto sort = sortCodes.constFind(pin);
            if (sort == sortCodes.constEnd() || barred.barred(pinNumber)) {
                second = QStringLiteral("PinCode Not Found/Service Not Available");
            } else if (const CityRow *city = cities.ofSortCode(*sort)) {
                cityCode = city->code;
                region = city->region;
                first.clear();
                accepted = true;
            } else {
                cityCode = *sort;
            }
        }
        if (accepted) acceptedRefs.insert(ref.trimmed());
        SheetResult res;
        res.cells = {QString::number(serial++),
                     ref,
                     name,
                     cleaned(cell(r, 2)),
                     cleaned(cell(r, 3)),
                     cleaned(cell(r, 4)),
                     destination,
                     cleaned(cell(r, 6)),
                     pin,
                     cell(r, 8).trimmed(),
                     cell(r, 9).trimmed(),
                     plainNumber(std::nearbyint(leadingNumber(cell(r, 10)))),
                     shownWeight(cell(r, 11)),
                     cleaned(cell(r, 12)),
                     plainNumber(leadingNumber(cell(r, 13))),
                     accepted ? QStringLiteral("Process OK") : first + QStringLiteral(" - ") + second,
                     accepted ? QStringLiteral("1") : QStringLiteral("0"),
                     cityCode,
                     region,
                     cell(r, 14).trimmed(),
                     plainNumber(std::nearbyint(leadingNumber(cell(r, 15))))};
        if (!accepted) {
            res.red = {6, 8};
            out.anyRefused = true;
        }
        if (rules.broken()) {
            res.cells[15] = rules.remarks(accepted ? QString() : res.cells[15]);
            res.cells[16] = QStringLiteral("0");
        }
        rules.mark(res, out);
        out.rows << res;
    }
    return out;
}

SheetSaveOutcome saveNewSheet(const SheetSaveContext &ctx, const QString &partyCode, const QString &partyName,
                              const QList<SheetResult> &rows)
{
    if (const auto refused = refusedCells(rows)) return *refused;
    try {
        // The configuration file is attached before the transaction (the numbers are there).
        db::qualified(ctx.main, db::kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
    } catch (const db::DbError &e) {
        return failed(e);
    }
    return writeAll(ctx.main, [&] {
        // References that have an address row: those of the refused rows read at once;
        // the rows this save writes join them as it goes.
        QVariantList refusedRefs;
        for (const SheetResult &r : rows)
            if (r.cells.value(16).toDouble() != 1) refusedRefs << r.cells.value(1).trimmed();
        QSet<QString> kept;
        db::selectIn(ctx.main, QStringLiteral("SELECT CUSTREF FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CUSTREF IN (%1)"), refusedRefs,
                     [&kept](const QSqlQuery &q) { kept.insert(text(q.value(0))); });
        // Rows are written in sheet order (the address rows' TRANIDs follow it): each run of
        // accepted rows booked together, each run of refused rows' addresses kept together.
        int written = 0;
        QList<db::proc::BulkNewBooking> booking;
        QList<db::proc::BulkAddress> keeping;
        const auto flushBooking = [&] {
            if (booking.isEmpty()) return;
            db::proc::SP_Bulk_Booking_Insert_New(ctx.main, booking);
            written += static_cast<int>(booking.size());
            booking.clear();
        };
        const auto flushKeeping = [&] {
            if (keeping.isEmpty()) return;
            db::proc::insertBulkAddresses(ctx.main, keeping);
            written += static_cast<int>(keeping.size());
            keeping.clear();
        };
        for (const SheetResult &r : rows) {
            const QStringList &c = r.cells;
            const QString ref = c.value(1).trimmed();
            if (c.value(16).toDouble() == 1) {
                flushKeeping();
                db::proc::BulkNewBooking b;
                b.bookingDate = ctx.day;
                b.partyCode = partyCode.trimmed();
                b.partyName = partyName.trimmed();
                b.consigneeName = c.value(2);
                b.address1 = c.value(3);
                b.address2 = c.value(4);
                b.landMark = c.value(5);
                b.state = c.value(7).trimmed();
                b.pinCode = c.value(8).trimmed();
                b.telephone = c.value(9).trimmed();
                b.mobile = c.value(10).trimmed();
                b.destination = c.value(6).trimmed();
                b.weight = c.value(12).toDouble();
                b.pieces = c.value(11).toDouble();
                b.bookingMode = QStringLiteral("Computer");
                b.packType = c.value(13).trimmed();
                b.contentValue = c.value(14).toDouble();
                b.cityCode = c.value(17).trimmed();
                b.region = c.value(18).trimmed();
                b.email = c.value(19).trimmed();
                b.beads = c.value(20).toDouble();
                b.custRef = ref;
                b.branchCode = QStringLiteral("MO");
                b.user = ctx.user;
                b.machine = ctx.machine;
                b.processStatus = 1;
                b.statement = statementColumns(ctx);
                booking.append(b);
                kept.insert(ref);
                continue;
            }
            if (kept.contains(ref)) continue;  // the reference has its address row
            flushBooking();
            keeping.append({QStringLiteral("0"), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6), c.value(7), c.value(8),
                            c.value(9), c.value(10), c.value(12).toDouble(), c.value(11).toLongLong(), c.value(13),
                            c.value(14).toDouble(), c.value(19), c.value(20), ref, 0});
            kept.insert(ref);
        }
        flushBooking();
        flushKeeping();
        return written;
    }, [&] {
        // Every accepted reference booked, by this machine.
        QVariantList refs;
        for (const SheetResult &r : rows)
            if (r.cells.value(16).toDouble() == 1) refs << r.cells.value(1).trimmed();
        if (refs.isEmpty()) return false;
        QVariantList numbers;
        db::selectIn(ctx.main, QStringLiteral("SELECT CONSIGNNO FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO <> '0' AND CUSTREF IN (%1)"),
                     refs, [&](const QSqlQuery &q) { numbers << q.value(0).toString().trimmed().toLongLong(); });
        return numbers.size() == refs.size() && allStoredBy(ctx.main, numbers, ctx.machine);
    }, ctx.lookUpWaitMs);
}

QString processLogName(const QDateTime &at)
{
    return QStringLiteral("Process_Log_") + QLocale(QLocale::English).toString(at, QStringLiteral("dd-MMM-yyyy_HHmmss"));
}

// ---- Other couriers' numbers ---------------------------------------------------------------

const QStringList &updateSheetHeadings()
{
    static const QStringList h = {QStringLiteral("CRefNo"), QStringLiteral("Consign No"), QStringLiteral("Tran Id"),
                                  QStringLiteral("CourierName")};
    return h;
}

const QStringList &updateResultHeadings()
{
    static const QStringList h = {QStringLiteral("S No"),        QStringLiteral("CRefNo"),       QStringLiteral("Consign No"),
                                  QStringLiteral("TranId"),      QStringLiteral("CourierName"),  QStringLiteral("UpdateStatus"),
                                  QStringLiteral("Remarks")};
    return h;
}

SheetCheck checkUpdateSheet(QSqlDatabase main, const QList<QStringList> &sheet, const UnreadFormulas &formulas)
{
    const QList<QStringList> rows = boxTexts(sheet);
    SheetCheck out;
    if (!rows.isEmpty() && columnsOf(rows) < 4) {
        out.error = tooFewColumns(4);
        out.anyRefused = true;
        return out;
    }
    QVariantList ids;
    for (const QStringList &r : rows) {
        const double id = leadingNumber(cell(r, 2));
        if (id >= 0 && id < 9e18) ids << static_cast<qint64>(id);
    }
    QSet<qint64> stored;
    db::selectIn(main, QStringLiteral("SELECT TRANID FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE TRANID IN (%1)"), ids,
           [&stored](const QSqlQuery &q) { stored.insert(q.value(0).toLongLong()); });
    int serial = 1;
    for (const QStringList &r : rows) {
        const double idValue = leadingNumber(cell(r, 2));
        const qint64 id = idValue >= 0 && idValue < 9e18 ? static_cast<qint64>(idValue) : -1;
        const bool found = id >= 0 && stored.contains(id);
        // The texts written within their columns (CONSIGNNO, CourierName).
        CellRules rules(r, serial - 1, formulas, updateSheetHeadings());
        rules.text(1, 2, cell(r, 1).trimmed(), 20);
        rules.read(2, 3);
        rules.text(3, 4, cell(r, 3).trimmed(), 40);
        SheetResult res;
        res.cells = {QString::number(serial++), cell(r, 0), cell(r, 1), plainNumber(idValue), cell(r, 3).trimmed(),
                     found ? QStringLiteral("1") : QStringLiteral("0"),
                     rules.remarks(found ? QStringLiteral("CUST REF FOUND") : QStringLiteral("Tran Id Not Found"))};
        if (!found) {
            res.red.insert(6);
            out.anyRefused = true;
        }
        rules.mark(res, out);
        out.rows << res;
    }
    return out;
}

SheetSaveOutcome saveUpdateSheet(const SheetSaveContext &ctx, const QList<SheetResult> &rows)
{
    if (const auto refused = refusedCells(rows)) return *refused;
    return writeAll(ctx.main, [&] {
        int written = 0;
        for (const SheetResult &r : rows) {
            if (r.cells.value(5).toDouble() != 1) continue;
            db::exec(ctx.main, QStringLiteral("UPDATE TBL_BULK_BOOKING_ADDRESS_DET SET CONSIGNNO = ?, CourierName = ? WHERE TRANID = ?"),
                     {r.cells.value(2).trimmed(), r.cells.value(4).trimmed(), r.cells.value(3).toLongLong()});
            ++written;
        }
        return written;
    });
}

}  // namespace booking
