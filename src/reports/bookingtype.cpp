/*
 * Builds the queries, column definitions and printed text for booking statements in two forms:
 * detailed, with a line per consignment, and cumulative, grouped by day, branch and transaction
 * mode. The queries share selection(), so the pick lists and the statements filter alike.
 * readBookingType() runs a query against its definition and returns rows in that column order, and
 * bookingTypeDocument() lays them out by column number. A change to the column order must
 * therefore be made in the definition, the reader and the document together.
 */
#include "reports/bookingtype.h"

#include "print/linefields.h"
#include "print/pagedwriter.h"

namespace reports {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {
// Compared exactly, including case, after the stored mode has been trimmed.
const QString kAcctParty = QStringLiteral("Acct. Party");

ReportQuery selection(const QString &select, const BookingTypeFilter &f)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // The cancel condition has no value and is flagged true; the other three carry theirs from the
    // filter beside a "?", so filter text does not become part of the SQL string.
    q.conditions = {{QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BranchCode = ?"), f.branch},
                    {QStringLiteral("BOOKING_TYPE = ?"), f.type},
                    {QStringLiteral("BookingMode = ?"), f.mode}};
    return q;
}

// The detailed read: the grid's columns and the transaction mode after them.
ReportDefinition detailedRead()
{
    // The mode has to come last: readBookingType() finds it as the last column, and the columns
    // before it keep the numbers they have in bookingTypeDefinition().
    ReportDefinition d = bookingTypeDefinition(true);
    d.columns << Column{QStringLiteral("Mode"), 0, Align::Left, Format::Text, QStringLiteral("TransactionMode"), {}, false};
    return d;
}

QString cell(const ReportDefinition &def, const ReportData &data, int row, int column)
{
    // Rows count from 0, while the serial number handed to cellText() starts at 1.
    return cellText(def.columns[column], data.rows[row].value(column), row + 1);
}
}  // namespace

ReportQuery bookingTypeListQuery(BookingTypeList which, const BookingTypeFilter &f)
{
    // Indexed by the enum's value, so the order here must follow BookingTypeList. The column name
    // put into the SQL comes from this array alone.
    static const char *const columns[] = {"BranchCode", "BOOKING_TYPE", "BookingMode"};
    const QString column = QLatin1String(columns[int(which)]);
    BookingTypeFilter narrowed = f;
    // A list must not be narrowed by its own choice or by those below it. The mode list keeps
    // branch and type, the type list keeps the branch, and the branch list keeps just the dates
    // and the cancel condition.
    narrowed.mode.clear();
    if (which != BookingTypeList::Mode) narrowed.type.clear();
    if (which == BookingTypeList::Branch) narrowed.branch.clear();
    ReportQuery q = selection(QStringLiteral("SELECT DISTINCT %1 FROM Invoice").arg(column), narrowed);
    q.tail = QStringLiteral("ORDER BY %1").arg(column);
    return q;
}

ReportQuery bookingTypeQuery(const BookingTypeFilter &f)
{
    if (f.detailed) {
        ReportQuery q = selection(QStringLiteral("SELECT BookingDate, BranchCode, ConsignmentNo, CityCode, PartyCode, Weight, "
                                                 "Amount, TransactionMode FROM Invoice"),
                                  f);
        // Ordered by consignment within the day, which also fixes the serial numbers, since those
        // follow row order.
        q.tail = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
        return q;
    }
    // The aliases TotDocs and TotAmount are the field names that the cumulative definition reads;
    // rename them in both places.
    ReportQuery q = selection(QStringLiteral("SELECT BookingDate, BranchCode, TransactionMode, COUNT(ConsignmentNo) AS TotDocs, "
                                             "SUM(Amount) AS TotAmount FROM Invoice"),
                              f);
    q.tail = QStringLiteral("GROUP BY BookingDate, BranchCode, TransactionMode ORDER BY BookingDate, BranchCode, TransactionMode");
    return q;
}

ReportDefinition bookingTypeDefinition(bool detailed)
{
    ReportDefinition d;
    // Has no field name, because its text comes from the row number and not from the query.
    const Column serial{QStringLiteral("Sl.No"), 600, Align::Right, Format::Serial, {}, {}, false};
    if (detailed) {
        d.name = QStringLiteral("Booking type statement");
        d.columns = {serial,
                     {QStringLiteral("Bk Date"), 1300, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false},
                     {QStringLiteral("Consign.No"), 1700, Align::Right, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                     {QStringLiteral("Destination"), 2500, Align::Left, Format::Text, QStringLiteral("CityCode"), {}, false},
                     {QStringLiteral("PartyCode"), 1500, Align::Left, Format::Text, QStringLiteral("PartyCode"), {}, false},
                     {QStringLiteral("Weight"), 1300, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false},
                     {QStringLiteral("Amount"), 1300, Align::Right, Format::Money, QStringLiteral("Amount"), {}, true},
                     {QStringLiteral("Branch"), 1300, Align::Left, Format::Text, QStringLiteral("BranchCode"), {}, false}};
        // Column 3 is Destination, counted from 0 with the serial number first.
        d.shape.totalCaptionColumn = 3;
        return d;
    }
    d.name = QStringLiteral("Booking type cumulative statement");
    d.columns = {serial,
                 {QStringLiteral("Booking Date"), 1900, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false},
                 {QStringLiteral("Branch"), 1600, Align::Left, Format::Text, QStringLiteral("BranchCode"), {}, false},
                 {QStringLiteral("T Mode"), 1900, Align::Left, Format::Text, QStringLiteral("TransactionMode"), {}, false},
                 {QStringLiteral("Tot Docs"), 1600, Align::Right, Format::Integer, QStringLiteral("TotDocs"), {}, false},
                 {QStringLiteral("Amount"), 1600, Align::Right, Format::Money, QStringLiteral("TotAmount"), {}, true}};
    // Column 2 is Branch in this shorter layout.
    d.shape.totalCaptionColumn = 2;
    return d;
}

ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const Progress &progress)
{
    // Cumulative rows are returned as read, so account party groups keep their amounts there.
    if (!f.detailed) return run(db, bookingTypeDefinition(false), bookingTypeQuery(f), progress);
    const ReportDefinition def = detailedRead();
    ReportData data = run(db, def, bookingTypeQuery(f), progress);
    // Index 8, after the eight grid columns. Rows of 100 and 250, the second an account party's,
    // show 100.00 and 0.00 with a total of 350.00, because run() has formed the total before the
    // row is changed.
    const int mode = int(def.columns.size()) - 1;
    for (QVariantList &row : data.rows) {
        // An account party's amount is billed later: its line shows 0.00, the total keeps it.
        if (row.value(mode).toString().trimmed() == kAcctParty) row[6] = 0;
        row.removeAt(mode);
    }
    // The totals lose the same column as the rows, so both match bookingTypeDefinition(true)
    // again.
    if (data.totals.size() > mode) data.totals.removeAt(mode);
    return data;
}

print::LineDocument bookingTypeDocument(const BookingTypePrint &p)
{
    const ReportStyle &s = p.style;
    const BookingTypeFilter &f = p.filter;
    const ReportDefinition def = bookingTypeDefinition(f.detailed);
    // Position of Amount in the matching definition; it changes when columns are added or moved.
    const int amountColumn = f.detailed ? 6 : 5;
    const int n = int(p.rows.rows.size());
    // A detailed print for one branch leaves the column out, since the heading names that branch.
    // The cumulative form keeps it in either case.
    const bool branchCell = !f.detailed || f.branch.isEmpty();
    // Numbers are never cut: a column is as wide as its widest value in the whole print.
    int serialWidth = qMax(3, int(QString::number(n).size())), weightWidth = 6, amountWidth = f.detailed ? 6 : 8, docsWidth = 6;
    // The starting widths are minimums. An amount of 1234567.89 takes 10 characters and widens the
    // column on all pages, which is why the whole print is measured before the first line is
    // built.
    for (int r = 0; r < n; ++r) {
        amountWidth = qMax(amountWidth, int(cell(def, p.rows, r, amountColumn).size()));
        if (f.detailed) weightWidth = qMax(weightWidth, int(cell(def, p.rows, r, 5).size()));
        else docsWidth = qMax(docsWidth, int(cell(def, p.rows, r, 4).size()));
    }
    const QString sp1 = QStringLiteral(" ");
    // Fixed captions stand for column widths, such as "CityCode" for 8 and "Party Code" for 10, so
    // the detailed captions have to change together with rowLine.
    const QString captions = f.detailed
        ? leftField(QStringLiteral("SNo"), serialWidth) + sp1 + leftField(QStringLiteral("Bk. Date"), 8) + sp1
              + (branchCell ? QStringLiteral("Branch ") : QString()) + leftField(QStringLiteral("Consign.No"), 12) + sp1
              + QStringLiteral("CityCode") + sp1 + QStringLiteral("Party Code") + sp1 + leftField(QStringLiteral("Weight"), weightWidth)
              + sp1 + QStringLiteral("Amount")
        : leftField(QStringLiteral("SNo"), serialWidth) + sp1 + QStringLiteral("Bk. Date Branch Trans Mode") + sp(6 + 1)
              + leftField(QStringLiteral("Tot Docs"), docsWidth + 2) + sp1 + QStringLiteral("Amount");
    const auto rowLine = [&](int r) {
        const auto c = [&](int column) { return cell(def, p.rows, r, column); };
        if (!f.detailed)
            return rightNumber(c(0), serialWidth) + sp1 + leftField(c(1), 8) + sp1 + leftField(c(2), 6) + sp1 + leftField(c(3), 15)
                   + sp1 + rightNumber(c(4), docsWidth) + sp1 + rightNumber(c(5), amountWidth);
        // The branch is column 7, last in the grid, but prints right after the date. Its trailing
        // blank belongs to the optional part, so leaving it out closes the gap.
        return rightNumber(c(0), serialWidth) + sp1 + leftField(c(1), 8) + sp1 + (branchCell ? leftField(c(7), 6) + sp1 : QString())
               + leftNumber(c(2), 12) + sp1 + leftField(c(3), 8) + sp1 + rightField(c(4), 10) + sp1 + rightNumber(c(5), weightWidth)
               + sp1 + rightNumber(c(6), amountWidth);
    };
    const QString dayFormat = f.detailed ? QStringLiteral("dd-MM-yyyy") : QStringLiteral("dd-MM-yy");
    const QString title = (f.detailed ? QStringLiteral("Booking Type wise Booking Statement - ")
                                      : QStringLiteral("Booking Type wise Booking Cumulative Statement - "))
                          + QStringLiteral(" From ") + f.from.toString(dayFormat) + QStringLiteral(" To ") + f.to.toString(dayFormat);

    print::LineDocument doc(s.normal);
    // The layout's functions capture this function's locals by reference, so they can be used no
    // later than the writePaged() call below.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, s.margin).line(s.margin);
        d.line(s.margin + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(s.margin);
        d.line(s.centred((p.workBranchName + QStringLiteral(" Branch")).toUpper())).line(s.margin);
        d.line(s.centred(p.city.toUpper())).line(s.margin).line(s.margin);
        d.line(s.normal, s.margin + title);
        // Branch and type lines appear when the filter sets them, so the heading's height varies
        // by up to two lines.
        if (!f.branch.isEmpty()) d.line(s.margin + QStringLiteral("Branch : ") + f.branch);
        if (!f.type.isEmpty()) d.line(s.margin + QStringLiteral("Booking Type : ") + f.type);
        d.line(s.dashes()).line(s.margin + captions).line(s.dashes());
    };
    layout.row = [&](print::LineDocument &d, int r) { d.line(s.normal, s.margin + rowLine(r), 50); };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.normal, s.dashes()); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(s.normal, s.dashes());
        // The total comes from the report data, not from adding up the printed cells, so it can
        // exceed their sum when account party lines show 0.00.
        d.line(s.margin + sp(f.detailed ? 55 : 45) + QStringLiteral("Total Amount") + sp(6)
               + rightNumber(moneyText(p.rows.total(amountColumn)), 12));
        d.line(s.dashes()).line(s.margin + QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt);
    };
    print::writePaged(doc, {print::Flow::AfterAlways, kBookingTypePerPage}, n, layout);
    return doc;
}

}  // namespace reports
