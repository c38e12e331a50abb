/*
 * Turns a booking row into a parameterised INSERT and a database record back into a row. Column
 * tables pair a column's name with a function that reads its value; the statement text and the
 * bound values are both made by walking the same table, which keeps marks and values in step. The
 * inserts fit the texts to their columns first, on a copy of the row. Finished statement texts are
 * kept per thread, so repeated saves with the same columns skip the building. Recording a booking
 * in its series goes with the insert as one statement or inside one transaction, depending on the
 * engine.
 */
#include "booking/save/invoicerow.h"
#include "booking/save/invoiceinsert.h"

#include "booking/save/invoicefit.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/transaction.h"

#include <utility>
#include <vector>

namespace booking {

namespace {

// Built in pieces because the numbered address and content columns come from loops: 5 + 5 + 5 + 7
// + 3 + 12 = 37. The pieces are appended in insert order, and invoiceBaseColumns and
// invoiceBaseValues walk the result, so a column added here shifts both alike.
InvoiceColumns baseColumnTable()
{
    using R = const InvoiceRow &;
    InvoiceColumns c = {
        {QStringLiteral("BookingDate"), [](R r) { return QVariant(r.BookingDate); }},
        {QStringLiteral("ConsignmentNo"), [](R r) { return QVariant(r.ConsignmentNo); }},
        {QStringLiteral("Destination"), [](R r) { return QVariant(r.Destination); }},
        {QStringLiteral("CityCode"), [](R r) { return QVariant(r.CityCode); }},
        {QStringLiteral("Region"), [](R r) { return QVariant(r.Region); }},
    };
    // `i` is captured by value because the function outlives the loop. The array counts from 0 and
    // the column names from 1: FromAddress[0] goes to FromAddress1.
    for (int i = 0; i < 5; ++i)
        c.push_back({QStringLiteral("FromAddress%1").arg(i + 1), [i](R r) { return QVariant(r.FromAddress[i]); }});
    for (int i = 0; i < 5; ++i)
        c.push_back({QStringLiteral("ToAddress%1").arg(i + 1), [i](R r) { return QVariant(r.ToAddress[i]); }});
    const InvoiceColumns middle = {
        {QStringLiteral("Weight"), [](R r) { return QVariant(r.Weight); }},
        {QStringLiteral("Amount"), [](R r) { return QVariant(r.Amount); }},
        {QStringLiteral("HubCode"), [](R r) { return QVariant(r.HubCode); }},
        {QStringLiteral("TransactionMode"), [](R r) { return QVariant(r.TransactionMode); }},
        {QStringLiteral("PartyCode"), [](R r) { return QVariant(r.PartyCode); }},
        {QStringLiteral("Pieces"), [](R r) { return QVariant(r.Pieces); }},
        {QStringLiteral("DocumentType"), [](R r) { return QVariant(r.DocumentType); }},
    };
    c.insert(c.end(), middle.begin(), middle.end());
    for (int i = 0; i < 3; ++i)
        c.push_back({QStringLiteral("Contain%1").arg(i + 1), [i](R r) { return QVariant(r.Contain[i]); }});
    // EntryDate carries the serverNow mark: its function still gives the row's own moment, for
    // invoiceBaseValues, but an insert writes the clock instead. Pincode is a double in the row
    // and is bound as a whole number, so 1234.0 goes out as 1234.
    const InvoiceColumns tail = {
        {QStringLiteral("ContainValue"), [](R r) { return QVariant(r.ContainValue); }},
        {QStringLiteral("BranchCode"), [](R r) { return QVariant(r.BranchCode); }},
        {QStringLiteral("BookingTime"), [](R r) { return QVariant(r.BookingTime); }},
        {QStringLiteral("EntryDate"), [](R r) { return QVariant(r.EntryDate); }, true},
        {QStringLiteral("BookingMode"), [](R r) { return QVariant(r.BookingMode); }},
        {QStringLiteral("DeliveryStatus"), [](R r) { return QVariant(r.DeliveryStatus); }},
        {QStringLiteral("CreateUser"), [](R r) { return QVariant(r.CreateUser); }},
        {QStringLiteral("CreateDate"), [](R r) { return QVariant(r.CreateDate); }},
        {QStringLiteral("MachineID"), [](R r) { return QVariant(r.MachineID); }},
        {QStringLiteral("Booked_Branch"), [](R r) { return QVariant(r.Booked_Branch); }},
        {QStringLiteral("Pincode"), [](R r) { return QVariant(static_cast<qint64>(r.Pincode)); }},
        {QStringLiteral("Booked_By"), [](R r) { return QVariant(r.Booked_By); }},
    };
    c.insert(c.end(), tail.begin(), tail.end());
    return c;
}

// The full screens' columns in their order: each a text, a whole number or a number member.
struct FullColumn {
    // Exactly one of the three member pointers is set in each entry of kFullColumns. The readers
    // test `text`, then `whole`, and take `number` without a test, so a new entry must set one of
    // them.
    const char *name;
    QString InvoiceRow::*text;
    int InvoiceRow::*whole;
    double InvoiceRow::*number;
};
// One list for both directions: fullColumnTable makes the insert's columns from it, and
// invoiceFromRecord reads the same members back. A column added here is thereby both written and
// read.
const FullColumn kFullColumns[] = {
    {"Weight_Type", &InvoiceRow::Weight_Type, nullptr, nullptr},
    {"BOOKING_TYPE", &InvoiceRow::BOOKING_TYPE, nullptr, nullptr},
    {"Pickup", &InvoiceRow::Pickup, nullptr, nullptr},
    {"SMS_Status", nullptr, &InvoiceRow::SMS_Status, nullptr},
    {"Emp_Code", &InvoiceRow::Emp_Code, nullptr, nullptr},
    {"COD_INV_AMOUNT", nullptr, nullptr, &InvoiceRow::COD_INV_AMOUNT},
    {"COD_CHARGES_AMOUNT", nullptr, nullptr, &InvoiceRow::COD_CHARGES_AMOUNT},
    {"COD_CHARGE_TYPE", &InvoiceRow::COD_CHARGE_TYPE, nullptr, nullptr},
    {"PACKING_TYPE", &InvoiceRow::PACKING_TYPE, nullptr, nullptr},
    {"PACKING_CHARGE", nullptr, nullptr, &InvoiceRow::PACKING_CHARGE},
    {"OBCShareAmount", nullptr, nullptr, &InvoiceRow::OBCShareAmount},
    {"CUST_GST_ID", &InvoiceRow::CUST_GST_ID, nullptr, nullptr},
    {"IGST_STATUS", nullptr, &InvoiceRow::IGST_STATUS, nullptr},
    {"GTA_STATUS", nullptr, &InvoiceRow::GTA_STATUS, nullptr},
    {"MOBILE_No", &InvoiceRow::MOBILE_No, nullptr, nullptr},
    {"CC_Priority", nullptr, &InvoiceRow::CC_Priority, nullptr},
    {"Ver_No", &InvoiceRow::Ver_No, nullptr, nullptr},
    {"VOL_METRIC_STATUS", nullptr, &InvoiceRow::VOL_METRIC_STATUS, nullptr},
    {"PAR_LENGTH", nullptr, nullptr, &InvoiceRow::PAR_LENGTH},
    {"PAR_WIDTH", nullptr, nullptr, &InvoiceRow::PAR_WIDTH},
    {"PAR_HEIGHT", nullptr, nullptr, &InvoiceRow::PAR_HEIGHT},
    {"VOL_WEIGHT", nullptr, nullptr, &InvoiceRow::VOL_WEIGHT},
    {"TOT_WEIGHT", nullptr, nullptr, &InvoiceRow::TOT_WEIGHT},
    {"ODA_CHARGE", nullptr, nullptr, &InvoiceRow::ODA_CHARGE},
    {"SUB_BRANCHCODE", &InvoiceRow::SUB_BRANCHCODE, nullptr, nullptr},
    {"PAYMENT_TYPE", &InvoiceRow::PAYMENT_TYPE, nullptr, nullptr},
    {"PAYMENT_REFNO", &InvoiceRow::PAYMENT_REFNO, nullptr, nullptr},
    {"BOOKING_WEIGHT", nullptr, nullptr, &InvoiceRow::BOOKING_WEIGHT},
    {"DELIVERY_TYPE", &InvoiceRow::DELIVERY_TYPE, nullptr, nullptr},
    {"RATE_TYPE", &InvoiceRow::RATE_TYPE, nullptr, nullptr},
    {"COMP_CODE", &InvoiceRow::COMP_CODE, nullptr, nullptr},
    {"LOCAL_BOOKING_STATUS", nullptr, &InvoiceRow::LOCAL_BOOKING_STATUS, nullptr},
};

InvoiceColumns fullColumnTable()
{
    InvoiceColumns c;
    // `f` is copied into the function, which picks the member by the pointer that is set:
    // Weight_Type gives a text, SMS_Status an int, VOL_WEIGHT a double.
    for (const FullColumn &f : kFullColumns)
        c.push_back({QLatin1String(f.name), [f](const InvoiceRow &r) {
                         if (f.text) return QVariant(r.*f.text);
                         if (f.whole) return QVariant(r.*f.whole);
                         return QVariant(r.*f.number);
                     }});
    return c;
}

// Names and marks grow side by side in one pass. With columns A, B (serverNow) and C the result is
// INSERT INTO t (A, B, C) VALUES (?, now, ?), where now is the engine's clock expression: three
// names but two marks. Table and column names become part of the text itself, so they must come
// from the program, never from typed input.
QString buildInsertStatement(QSqlDatabase main, const InvoiceColumns &columns, const QString &table)
{
    // One text appended to, without lists to join.
    QString names, marks;
    // Guesses of 16 characters a name and 3 a mark, to spare regrowth; a wrong guess costs time,
    // not correctness.
    names.reserve(static_cast<qsizetype>(columns.size()) * 16);
    marks.reserve(static_cast<qsizetype>(columns.size()) * 3);
    for (const InvoiceColumn &c : columns) {
        if (!names.isEmpty()) {
            names += QLatin1String(", ");
            marks += QLatin1String(", ");
        }
        names += c.name;
        // A clock column takes no bound value, so withInsertValues has to leave out the same
        // columns; otherwise the values after it would slip by one mark.
        if (c.serverNow) marks += db::dialect(main).now();
        else marks += QLatin1Char('?');
    }
    return QLatin1String("INSERT INTO ") + table + QLatin1String(" (") + names + QLatin1String(") VALUES (") + marks
        + QLatin1Char(')');
}

// The insert's text of a table, its columns and the connection's engine, built once: a
// screen saves with one of a few column lists, and building the text took a twentieth of
// a booking's work. The last few are kept, each told by its table, engine and every
// column's name and kind of mark (a list equal by content finds its text, however made).
QString insertStatement(QSqlDatabase main, const InvoiceColumns &columns, const QString &table = QStringLiteral("Invoice"))
{
    // What a kept text was made from. The columns' value functions are left out, since the text
    // depends on names and marks alone.
    struct Made {
        QString table;
        db::Engine engine;
        std::vector<std::pair<QString, bool>> columns;
        QString text;
    };
    constexpr size_t kKept = 8;
    // One list per thread, so no lock is needed; with at most eight entries a plain search is
    // enough.
    thread_local std::vector<Made> made;
    const db::Engine engine = db::engineOf(main);
    // The cheap tests come first, and the equal sizes checked there make indexing both lists in
    // the loop valid. Order counts: the same columns in another order are another statement.
    const auto same = [&](const Made &m) {
        if (m.engine != engine || m.columns.size() != columns.size() || m.table != table) return false;
        for (size_t i = 0; i < columns.size(); ++i)
            if (m.columns[i].second != columns[i].serverNow || m.columns[i].first != columns[i].name) return false;
        return true;
    };
    // A hit changes places with the front entry instead of moving the others down: a hit at 3 puts
    // the old front at 3.
    for (size_t i = 0; i < made.size(); ++i) {
        if (!same(made[i])) continue;
        if (i > 0) std::swap(made[i], made[0]);  // the last one used is looked at first
        return made.front().text;
    }
    Made m{table, engine, {}, buildInsertStatement(main, columns, table)};
    m.columns.reserve(columns.size());
    for (const InvoiceColumn &c : columns) m.columns.emplace_back(c.name, c.serverNow);
    // Makes room before the new entry goes to the front. Because hits swap places, the last entry
    // is not strictly the one unused the longest; dropping it just means building that text again.
    if (made.size() == kKept) made.pop_back();
    made.insert(made.begin(), std::move(m));
    return made.front().text;
}

}  // namespace

const InvoiceColumns &invoiceBaseColumnTable()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid; C++ runs this initialisation once even when several threads arrive together.
    static const InvoiceColumns table = baseColumnTable();
    return table;
}

// `base` is a copy, so extending it leaves the shared static table as it is. Names are not
// compared: a column present in both lists would be named twice in the statement.
InvoiceColumns withColumns(InvoiceColumns base, const InvoiceColumns &extra)
{
    base.insert(base.end(), extra.begin(), extra.end());
    return base;
}

const QStringList &invoiceBaseColumns()
{
    static const QStringList names = [] {
        QStringList n;
        for (const InvoiceColumn &c : invoiceBaseColumnTable()) n << c.name;
        return n;
    }();
    return names;
}

// Gives the values as they stand, without the fitting done for an insert and with EntryDate
// included: 37 values, where the base insert has 36 marks. The list therefore cannot be bound to
// that insert's text.
QVariantList invoiceBaseValues(const InvoiceRow &r)
{
    QVariantList v;
    for (const InvoiceColumn &c : invoiceBaseColumnTable()) v << c.value(r);
    return v;
}

void insertInvoice(QSqlDatabase main, const InvoiceRow &row)
{
    insertInvoice(main, row, invoiceBaseColumnTable());
}

namespace {
// The values of insertStatement's marks, appended to `values`.
QVariantList withInsertValues(QVariantList values, const InvoiceRow &row, const InvoiceColumns &columns)
{
    // fittedToColumns takes the row by value, so the caller's row keeps its full texts although
    // the stored ones may be shorter. Values already in the list stay in front, which
    // insertInvoiceRecordingSeries relies on.
    const InvoiceRow stored = fittedToColumns(row);
    values.reserve(values.size() + static_cast<qsizetype>(columns.size()));
    for (const InvoiceColumn &c : columns)
        if (!c.serverNow) values << c.value(stored);
    return values;
}
}  // namespace

// Nothing is sent here: the caller gets text and values to run later. Both come from the same
// `columns`, which keeps the number of marks and values equal.
db::Statement invoiceInsert(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns)
{
    return {insertStatement(main, columns), withInsertValues({}, row, columns)};
}

void insertInvoice(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns)
{
    insertInvoice(main, row, columns, QStringLiteral("Invoice"));
}

// The two shorter overloads end here. The table's name is part of what a kept text is told by, so
// the same columns for two tables make two texts.
void insertInvoice(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns, const QString &table)
{
    db::proc::cachedExecCount(main, insertStatement(main, columns, table), withInsertValues({}, row, columns));
}

void insertInvoiceRecordingSeries(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns,
                                  const QString &branchCode, const QString &hostName, const QString &seriesType)
{
    const SeriesUpkeep upkeep = seriesBookingUpkeep(main, branchCode, row.ConsignmentNo, hostName, seriesType);
    // Where the engine can update inside WITH, the upkeep becomes the first part of the insert's
    // own statement. Its marks stand before the insert's, so its values lead the list: with, say,
    // 4 upkeep values the insert's first value is the fifth. PostgreSQL carries out a
    // data-changing WITH part even though the insert does not mention `upkeep`.
    if (db::dialect(main).updatesInWith()) {
        db::proc::cachedExecCount(main, QStringLiteral("WITH upkeep AS (") + upkeep.sql + QStringLiteral(") ")
                                            + insertStatement(main, columns),
                                  withInsertValues(upkeep.values, row, columns));
        return;
    }
    // The upkeep is repaired from the month's rows (RepairSeriesUpkeep): the row decides.
    db::Transaction tx(main, db::Transaction::Kind::MonthDecides);
    // The insert goes first: a number already in the table throws here, before the series is
    // touched and before the commit.
    insertInvoice(main, row, columns);
    db::proc::cachedExec(main, upkeep.sql, upkeep.values);
    tx.commit();
}

// Holds the further columns alone; withColumns puts them after the base ones to make a full row's
// insert.
const InvoiceColumns &invoiceFullColumns()
{
    static const InvoiceColumns columns = fullColumnTable();
    return columns;
}

// Reads the base columns by name without asking whether the record has them. A missing or Null one
// comes out as empty text or 0 and overwrites the member's default, so the record must carry them:
// without MainStatus the row would say 0, not 1. copiesNulls stays false, so a row read here and
// inserted again stores its Null texts as empty ones.
InvoiceRow invoiceFromRecord(const QSqlRecord &r)
{
    auto s = [&r](const QString &n) { return r.value(n).toString(); };
    InvoiceRow row;
    row.BookingDate = db::toDateTime(r.value(QStringLiteral("BookingDate")));
    row.ConsignmentNo = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
    row.Destination = s(QStringLiteral("Destination"));
    row.CityCode = s(QStringLiteral("CityCode"));
    row.Region = s(QStringLiteral("Region"));
    for (int i = 0; i < 5; ++i) {
        row.FromAddress[i] = s(QStringLiteral("FromAddress%1").arg(i + 1));
        row.ToAddress[i] = s(QStringLiteral("ToAddress%1").arg(i + 1));
    }
    row.Weight = r.value(QStringLiteral("Weight")).toDouble();
    row.Amount = r.value(QStringLiteral("Amount")).toDouble();
    row.HubCode = s(QStringLiteral("HubCode"));
    row.TransactionMode = s(QStringLiteral("TransactionMode"));
    row.PartyCode = s(QStringLiteral("PartyCode"));
    row.Pieces = s(QStringLiteral("Pieces"));
    row.DocumentType = s(QStringLiteral("DocumentType"));
    for (int i = 0; i < 3; ++i) row.Contain[i] = s(QStringLiteral("Contain%1").arg(i + 1));
    row.ContainValue = r.value(QStringLiteral("ContainValue")).toDouble();
    row.BranchCode = s(QStringLiteral("BranchCode"));
    row.BookingTime = s(QStringLiteral("BookingTime"));
    row.EntryDate = db::toDateTime(r.value(QStringLiteral("EntryDate")));
    row.BookingMode = s(QStringLiteral("BookingMode"));
    row.DeliveryStatus = s(QStringLiteral("DeliveryStatus"));
    row.CreateUser = s(QStringLiteral("CreateUser"));
    row.CreateDate = db::toDateTime(r.value(QStringLiteral("CreateDate")));
    row.MachineID = s(QStringLiteral("MachineID"));
    row.Booked_Branch = s(QStringLiteral("Booked_Branch"));
    row.Pincode = r.value(QStringLiteral("Pincode")).toDouble();
    row.Booked_By = s(QStringLiteral("Booked_By"));
    // These three are in neither column table, so an insert made from those tables leaves them to
    // the database's defaults.
    row.CancelStatus = r.value(QStringLiteral("CancelStatus")).toInt();
    row.PrintStatus = r.value(QStringLiteral("PrintStatus")).toInt();
    row.MainStatus = r.value(QStringLiteral("MainStatus")).toInt();
    // The full screens' columns, where the table has them.
    for (const FullColumn &f : kFullColumns) {
        // indexOf gives -1 for a column the record lacks. Absent and Null columns keep the
        // member's default, 0 or a null text, which lets one reader serve narrow and wide tables.
        const int i = r.indexOf(QLatin1String(f.name));
        if (i < 0 || r.isNull(i)) continue;
        if (f.text) row.*f.text = r.value(i).toString();
        else if (f.whole) row.*f.whole = r.value(i).toInt();
        else row.*f.number = r.value(i).toDouble();
    }
    return row;
}

InvoiceRow readInvoice(QSqlDatabase main, qint64 consignmentNo)
{
    // SELECT * brings the full screens' columns where the table has them and still works where it
    // has not; a fixed list of names would fail there.
    const auto r = db::firstRow(main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {consignmentNo});
    // The row given for no match still shows BookingMode "Computer" and MainStatus 1, so a caller
    // has to test ConsignmentNo.
    return r ? invoiceFromRecord(*r) : InvoiceRow();
}

}  // namespace booking
