/*
 * Turns a booking filter and a statement kind into SQL, a grid, the grid's rows and a paged print.
 * The kind holds what sets the statements apart (table, fixed conditions, cascade, titles, amount
 * rule), and layoutOf picks one of its two layouts by the filter's detailed flag. Query, grid
 * definition and printed fields then switch on that layout and refer to columns by position, so a
 * column moved in one must be moved in the others. Reading comes first: the print does no reading
 * of its own and takes the rows, filter and kind together, which have to belong to one another.
 */
#include "reports/bookingtypes/core/bookingtype.h"

#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"

#include <QSqlQuery>

namespace reports {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;
using L = BookingTypeLayout;

namespace {
// Spliced into the SQL text between single quotes by readBookingType, not bound, so it must hold
// no quote itself. The stored mode is trimmed before the comparison, so the constant carries no
// padding.
const QString kAcctParty = QStringLiteral("Acct. Party");
const QString sp1 = QStringLiteral(" ");

// The true keeps the condition whatever its value, as for the live mark, which has no value at
// all; the filter's own choices leave that flag off and drop out when empty.
Condition fixedValue(const QString &sql, const QString &value) { return {sql, value, true}; }

}  // namespace

// The select text must hold %1 where the table name goes. The live mark and the kind's fixed
// conditions are joined with the filter's by AND, so a filter value that contradicts a fixed one
// gives no rows: mode "Cash" under a kind fixed to "Computer" finds nothing.
ReportQuery bookingTypeSelection(const QString &select, const BookingTypeFilter &f, const BookingTypeKind &k)
{
    ReportQuery q;
    q.select = select.arg(k.table);
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // Nearly every booking is live: told so, SQLite's planner does not take the mark,
    // which ix_Invoice_Correction carries, for a filter that spares a month's walk of that
    // index most of its row reads (the month's staff-wise statement walked it, 1.1 s,
    // instead of a type's days in ix_Stmt_TypeGroups, 20 ms).
    q.conditions = QList<Condition>{{QStringLiteral("CancelStatus = 0"), {}, true, {}, 0.99}} + k.fixed;
    // An empty choice means no condition, except the type under typeAlways, where an empty type is
    // still compared.
    q.conditions << Condition{QStringLiteral("BranchCode = ?"), f.branch}
                 << Condition{QStringLiteral("BOOKING_TYPE = ?"), f.type, k.typeAlways}
                 << Condition{QStringLiteral("BookingMode = ?"), f.mode}
                 << Condition{QStringLiteral("PartyCode = ?"), f.party}
                 << Condition{QStringLiteral("PickUp = ?"), f.staff};
    return q;
}

namespace {
ReportQuery selection(const QString &select, const BookingTypeFilter &f, const BookingTypeKind &k)
{
    return bookingTypeSelection(select, f, k);
}

// True for the layouts with a row for each booking. It decides how amounts are hidden, whether the
// branch cell can be left out, which title and day format are printed and whether a document total
// is possible.
bool detailedLayout(L layout) { return layout == L::Detailed || layout == L::ConcessionDetailed; }

// Positions in bookingTypeDefinition, the serial being 0. Detailed: serial 0, day 1, number 2,
// destination 3, party 4, weight 5, amount 6; the concession grid has no party column, so its
// amount moves to 5.
int amountColumn(L layout)
{
    switch (layout) {
    case L::Detailed: return 6;
    case L::ConcessionDetailed:
    case L::Cumulative: return 5;
    case L::PartyCumulative:
    case L::StaffWise: return 4;
    }
    return 0;
}

// Meaningful for the grouped layouts only. In a detailed grid position 3 is the destination, so
// callers must test the layout before they total this column.
int docsColumn(L layout) { return layout == L::Cumulative ? 4 : 3; }

// A field of a printed line: the grid column it shows, its width, alignment, whether it
// is a number (never cut: as wide as its widest value) and whether only a print of every
// branch carries it.
struct PrintField {
    // The column is the position in the grid, not on paper, and also the key of the width table in
    // bookingTypeDocument, so a layout may list a column only once. For a number the width is a
    // minimum, for text it is fixed.
    int column, width;
    const char *caption = "";  // the detailed captions (each where its cell starts)
    bool right = false, number = false, branchOnly = false;
};

// The order of the list is the order on paper: the detailed branch is grid column 7 yet prints
// third. At the least widths that line takes 59 characters of cells and 7 single spaces, 66 in
// all, or 59 without the branch.
QList<PrintField> printFields(L layout)
{
    switch (layout) {
    case L::Detailed:
        return {{0, 3, "SNo", true, true}, {1, 8, "Bk. Date"}, {7, 6, "Branch", false, false, true},
                {2, 12, "Consign.No", false, true}, {3, 8, "CityCode"}, {4, 10, "Party Code", true},
                {5, 6, "Weight", true, true}, {6, 6, "Amount", true, true}};
    case L::ConcessionDetailed:
        return {{0, 3, "SNo", true, true}, {1, 8, "Bk. Date"}, {6, 6, "Branch", false, false, true},
                {2, 12, "Consign.No", false, true}, {3, 8, "CityCode"}, {4, 6, "Weight", true, true}, {5, 6, "Amount", true, true}};
    case L::Cumulative:
        // The grouped layouts carry no captions here, since bookingTypeDocument writes their
        // caption line as one text; a width changed here needs the spacing there changed too.
        return {{0, 3, "", true, true}, {1, 8}, {2, 6}, {3, 15}, {4, 6, "", true, true}, {5, 8, "", true, true}};
    case L::PartyCumulative:
        return {{0, 3, "", true, true}, {5, 6}, {1, 10}, {2, 30}, {3, 6, "", false, true}, {4, 8, "", true, true}};
    case L::StaffWise: return {{0, 3, "", true, true}, {1, 6}, {2, 30}, {3, 6, "", true, true}, {4, 8, "", true, true}};
    }
    return {};
}

// Rows count from 0, the serial from 1, hence row + 1; the serial column has no field to read it
// from.
QString cell(const ReportDefinition &def, const ReportData &data, int row, int column)
{
    return cellText(def.columns[column], data.value(row, column), row + 1);
}
}  // namespace

// Takes each setting from the defaults of BookingTypeKind, so a changed default alters this
// statement and the kinds below that do not set that field.
BookingTypeKind generalKind() { return {}; }

BookingTypeKind concessionKind()
{
    BookingTypeKind k;
    k.fixed = {fixedValue(QStringLiteral("TransactionMode = ?"), QStringLiteral("Paid")),
               fixedValue(QStringLiteral("BookingMode = ?"), QStringLiteral("Computer"))};
    // Keeps the type condition in the statement and also in the cascade's lists, where
    // bookingTypeListQuery then does not clear it.
    k.typeAlways = true;
    k.cascade = {BookingTypeList::Type, BookingTypeList::Branch, BookingTypeList::Party};
    k.amounts = AmountRule::Stored;
    k.detailed = L::ConcessionDetailed;
    k.cumulative = L::PartyCumulative;
    // bookingTypeDocument puts the filter's type in place of %1, which is why this kind needs no
    // separate type line in the heading.
    k.detailTitle = QStringLiteral("%1 Paid Statement - ");
    k.cumulativeTitle = QStringLiteral("%1 Over All Cumulative Statement - ");
    k.typeLine = false;
    k.compactHeading = true;
    k.rowGap = 40;
    // Reading and printing go by the filter's hideAmounts, so this flag takes effect only when the
    // caller turns it into that.
    k.amountsAtHeadOfficeOnly = true;
    return k;
}

// The type is a fixed condition and stands in the titles, so it is neither a list of the cascade
// nor a heading line. The document total shows in the cumulative form only, as the detailed one
// has no document column.
BookingTypeKind orvaneKind()
{
    BookingTypeKind k;
    k.fixed = {fixedValue(QStringLiteral("BOOKING_TYPE = ?"), QStringLiteral("Orvane"))};
    k.cascade = {BookingTypeList::Branch, BookingTypeList::Mode};
    k.amounts = AmountRule::Stored;
    k.detailTitle = QStringLiteral("Orvane Booking Statement - ");
    k.cumulativeTitle = QStringLiteral("Orvane Booking Cumulative Statement - ");
    k.typeLine = false;
    k.branchLineAlways = true;
    k.documentTotal = true;
    return k;
}

BookingTypeKind orvaneStaffKind()
{
    BookingTypeKind k;
    k.fixed = {fixedValue(QStringLiteral("BOOKING_TYPE = ?"), QStringLiteral("Orvane")),
               fixedValue(QStringLiteral("BookingMode = ?"), QStringLiteral("Computer"))};
    k.cascade = {BookingTypeList::Branch, BookingTypeList::Staff};
    // Both forms share one grouped layout, so the filter's detailed flag changes nothing here and
    // the print takes cumulativeTitle either way.
    k.detailed = k.cumulative = L::StaffWise;
    k.cumulativeTitle = QStringLiteral("Orvane Staff wise Booking Details - ");
    k.typeLine = false;
    return k;
}

BookingTypeKind mangoKind()
{
    BookingTypeKind k;
    // The shared selection names the same columns whatever the table, so this one must also have
    // CancelStatus, BranchCode, BookingDate and the rest.
    k.table = QStringLiteral("tbl_MInvoice");
    k.fixed = {fixedValue(QStringLiteral("BookingMode = ?"), QStringLiteral("Computer"))};
    k.cascade = {BookingTypeList::Branch};
    k.amounts = AmountRule::Stored;
    k.detailTitle = QStringLiteral("Mango Booking Statement - ");
    k.cumulativeTitle = QStringLiteral("Mango Booking Cumulative Statement - ");
    k.typeLine = false;
    k.branchLineAlways = true;
    return k;
}

// Sets neither an amount rule nor a detailed title, so both come from the defaults.
BookingTypeKind internationalKind()
{
    BookingTypeKind k;
    k.fixed = {fixedValue(QStringLiteral("BOOKING_TYPE = ?"), QStringLiteral("International"))};
    k.cascade = {BookingTypeList::Branch, BookingTypeList::Mode};
    k.cumulativeTitle = QStringLiteral("International Booking Cumulative Statement - ");
    k.typeLine = false;
    k.branchLineAlways = true;
    return k;
}

// Gives the entries of one list, narrowed by the choices made before it. With the cascade Branch,
// Mode, the mode list keeps the chosen branch and drops the chosen mode, while the branch list
// drops both. A list outside the cascade has position -1, so no choice narrows it but a type held
// by typeAlways.
ReportQuery bookingTypeListQuery(BookingTypeList which, const BookingTypeFilter &f, const BookingTypeKind &k)
{
    // The choices at and after this list in the cascade do not narrow it.
    const qsizetype at = k.cascade.indexOf(which);
    BookingTypeFilter narrowed = f;
    // Clears a choice that is not in the cascade (-1) or stands at or after the list asked for; a
    // cleared choice drops its condition from the query.
    const auto keepBefore = [&](BookingTypeList list, QString &value) {
        const qsizetype i = k.cascade.indexOf(list);
        if (i < 0 || i >= at) value.clear();
    };
    keepBefore(BookingTypeList::Branch, narrowed.branch);
    keepBefore(BookingTypeList::Mode, narrowed.mode);
    keepBefore(BookingTypeList::Party, narrowed.party);
    keepBefore(BookingTypeList::Staff, narrowed.staff);
    if (!k.typeAlways) keepBefore(BookingTypeList::Type, narrowed.type);
    // Both arrays are indexed by the value of BookingTypeList, so their order must follow that of
    // the enum. The party list selects code and name, in the order partyEntries reads them; as
    // DISTINCT covers the pair, a code booked under two names is listed twice.
    static const char *const columns[] = {"BranchCode", "BOOKING_TYPE", "BookingMode", "PartyCode, FromAddress1", "PickUp"};
    static const char *const orders[] = {"BranchCode", "BOOKING_TYPE", "BookingMode", "FromAddress1", "PickUp"};
    // The column goes in with replace because arg would fill the lowest marker, %1, which has to
    // stay for the table name.
    ReportQuery q = selection(QStringLiteral("SELECT DISTINCT %2 FROM %1").replace(QStringLiteral("%2"), QLatin1String(columns[int(which)])),
                              narrowed, k);
    q.tail = QStringLiteral("ORDER BY %1").arg(QLatin1String(orders[int(which)]));
    return q;
}

// A fixed-width entry of 30 characters of name, a dash and 10 of code. The two functions below cut
// it by position, so the widths here and there must change together.
QString partyEntry(const QString &name, const QString &code) { return leftField(name, 30) + QLatin1Char('-') + rightField(code, 10); }
// Code "C12" is stored after seven spaces; the last ten characters, trimmed, give "C12" again. A
// dash within the name does no harm, as nothing is split at it. An entry shorter than ten
// characters is returned whole.
QString partyCodeOf(const QString &entry) { return entry.right(10).trimmed(); }
QString partyNameOf(const QString &entry) { return entry.left(30).trimmed(); }

// Expects the query of the party list, with the code in column 0 and the name in column 1; the
// entry turns them round.
QStringList partyEntries(QSqlDatabase db, const ReportQuery &query)
{
    QSqlQuery q = exec(db, query);
    QStringList entries;
    while (q.next()) entries << partyEntry(q.value(1).toString(), q.value(0).toString());
    return entries;
}

BookingTypeLayout layoutOf(const BookingTypeFilter &f, const BookingTypeKind &k) { return f.detailed ? k.detailed : k.cumulative; }

// The column names and the aliases TotDocs and TotAmount are those the fields of
// bookingTypeDefinition look up, so a rename must be made in both. The detailed selects also need
// " FROM " with single spaces, which readBookingType searches for.
ReportQuery bookingTypeQuery(const BookingTypeFilter &f, const BookingTypeKind &k)
{
    // A booking's number is never null: the rows are counted, so a type's sums come from
    // ix_Stmt_TypeGroups alone.
    const QString grouped = QStringLiteral("COUNT(*) AS TotDocs, SUM(Amount) AS TotAmount FROM %1");
    ReportQuery q;
    switch (layoutOf(f, k)) {
    case L::Detailed:
    case L::ConcessionDetailed:
        q = selection(f.detailed && k.detailed == L::ConcessionDetailed
                          ? QStringLiteral("SELECT BookingDate, BranchCode, ConsignmentNo, CityCode, Weight, Amount FROM %1")
                          : QStringLiteral("SELECT BookingDate, BranchCode, ConsignmentNo, CityCode, PartyCode, Weight, Amount, "
                                           "TransactionMode FROM %1"),
                      f, k);
        // The day leads the order, so runs of days read side by side can be joined one after
        // another and still be sorted.
        q.tail = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
        return q;
    case L::Cumulative:
        q = selection(QStringLiteral("SELECT BookingDate, BranchCode, TransactionMode, ") + grouped, f, k);
        q.tail = QStringLiteral("GROUP BY BookingDate, BranchCode, TransactionMode ORDER BY BookingDate, BranchCode, TransactionMode");
        return q;
    case L::PartyCumulative:
        q = selection(QStringLiteral("SELECT PartyCode, BranchCode, FromAddress1, ") + grouped, f, k);
        // The name is part of the group, so a party booked under two spellings gets a line for
        // each. Sorting by code first brings a party's branches together.
        q.tail = QStringLiteral("GROUP BY BranchCode, PartyCode, FromAddress1 ORDER BY PartyCode, BranchCode, FromAddress1");
        return q;
    case L::StaffWise:
        q = selection(QStringLiteral("SELECT BranchCode, PickUp, ") + grouped, f, k);
        // A booking without a staff name sorts first on both engines.
        q.tail = QStringLiteral("GROUP BY BranchCode, PickUp ORDER BY BranchCode, COALESCE(PickUp, '')");
        return q;
    }
    return q;
}

// The order of the columns here is what amountColumn, docsColumn and printFields count on. The
// last value of a Column marks it for the total: set for the amount, and for the documents only on
// request.
ReportDefinition bookingTypeDefinition(BookingTypeLayout layout, bool documentTotal)
{
    ReportDefinition d;
    const Column serial{QStringLiteral("Sl.No"), 600, Align::Right, Format::Serial, {}, {}, false};
    const auto text = [](const char *caption, int twips, const char *field) {
        return Column{QLatin1String(caption), twips, Align::Left, Format::Text, QLatin1String(field), {}, false};
    };
    const auto docs = [&](int twips, Align align) {
        return Column{QStringLiteral("Tot Docs"), twips, align, Format::Integer, QStringLiteral("TotDocs"), {}, documentTotal};
    };
    const auto amount = [](int twips, const char *field) {
        return Column{QStringLiteral("Amount"), twips, Align::Right, Format::Money, QLatin1String(field), {}, true};
    };
    const Column day{QStringLiteral("Bk Date"), 1300, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false};
    const Column number{QStringLiteral("Consign.No"), 1700, Align::Right, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false};
    const Column weight{QStringLiteral("Weight"), 1300, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false};
    switch (layout) {
    case L::Detailed:
        d.name = QStringLiteral("Booking type statement");
        d.columns = {serial, day, number, text("Destination", 2500, "CityCode"), text("PartyCode", 1500, "PartyCode"), weight,
                     amount(1300, "Amount"), text("Branch", 1300, "BranchCode")};
        // Position 3 is the destination, a text column left of the amount with no total of its
        // own, so the word "Total" displaces no figure. The grouped layouts use position 2 for the
        // same reason.
        d.shape.totalCaptionColumn = 3;
        break;
    case L::ConcessionDetailed:
        d.name = QStringLiteral("Concession statement");
        d.columns = {serial, day, number, text("Destination", 2500, "CityCode"), weight, amount(1300, "Amount"),
                     text("Branch", 1300, "BranchCode")};
        d.shape.totalCaptionColumn = 3;
        break;
    case L::Cumulative:
        d.name = QStringLiteral("Booking type cumulative statement");
        d.columns = {serial,
                     {QStringLiteral("Booking Date"), 1900, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, false},
                     text("Branch", 1600, "BranchCode"), text("T Mode", 1900, "TransactionMode"), docs(1600, Align::Right),
                     amount(1600, "TotAmount")};
        d.shape.totalCaptionColumn = 2;
        break;
    case L::PartyCumulative:
        d.name = QStringLiteral("Party cumulative statement");
        d.columns = {serial, text("Party Code", 1900, "PartyCode"), text("Party Name", 4200, "FromAddress1"), docs(1600, Align::Left),
                     amount(1600, "TotAmount"), text("Branch", 1200, "BranchCode")};
        d.shape.totalCaptionColumn = 2;
        break;
    case L::StaffWise:
        d.name = QStringLiteral("Staff-wise statement");
        d.columns = {serial, text("Branch", 1900, "BranchCode"), text("Staff Name", 2900, "PickUp"), docs(1900, Align::Right),
                     amount(1900, "TotAmount")};
        d.shape.totalCaptionColumn = 2;
        break;
    }
    return d;
}

ReportDefinition bookingTypeDefinition(const BookingTypeFilter &f, const BookingTypeKind &k)
{
    const L layout = layoutOf(f, k);
    // A detailed grid has no document column to sum, so the flag is passed on for the grouped
    // layouts only.
    return bookingTypeDefinition(layout, k.documentTotal && !detailedLayout(layout));
}

ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const Progress &progress)
{
    return readBookingType(db, f, generalKind(), progress);
}

// Adjusts the definition and the query together before the run, so that hidden or account party
// amounts are already right in the rows. The result keeps the column positions of
// bookingTypeDefinition, on which the grid and the print rely.
ReportData readBookingType(QSqlDatabase db, const BookingTypeFilter &f, const BookingTypeKind &k, const Progress &progress)
{
    const L layout = layoutOf(f, k);
    ReportDefinition def = bookingTypeDefinition(f, k);
    ReportQuery q = bookingTypeQuery(f, k);
    const int amount = amountColumn(layout);
    if (detailedLayout(layout)) {
        // A line a booking, a month of them held by column (read in runs of days side by
        // side) with the amount each line shows read beside the stored one: an account
        // party's is billed later, so its line shows 0.00 and the total keeps its amount.
        def.byColumn = true;
        // The concession layout is left out even if its kind had the account party rule; only the
        // plain detailed grid shows such lines as zero.
        const bool acctZero = layout == L::Detailed && k.amounts == AmountRule::AcctPartyZero;
        if (f.hideAmounts || acctZero) {
            // Hiding wins over the account party rule: each line is then 0, and so is the total,
            // which is summed from the same column.
            const QString shown = f.hideAmounts ? QStringLiteral("0")
                                                : QStringLiteral("CASE WHEN TRIM(TransactionMode) = '%1' THEN 0 ELSE Amount END").arg(kAcctParty);
            // The extra expression goes in just before the table, after the last selected column.
            // It holds no "?", so the values bound to the conditions keep their places.
            const qsizetype from = q.select.indexOf(QStringLiteral(" FROM "));
            q.select.insert(from, QStringLiteral(", %1 AS ShownAmount").arg(shown));
            def.columns[amount].field = QStringLiteral("ShownAmount");
        }
        // The total of the stored amounts, from a column read after the grid's.
        const bool storedTotal = acctZero && !f.hideAmounts;
        // Take a Paid booking of 100 and an account party's of 250: the lines show 100.00 and
        // 0.00, which would add up to 100. The hidden last column sums the stored amounts to 350,
        // and that becomes the total.
        if (storedTotal) {
            def.columns[amount].total = false;
            // Placed last and with no width, so the columns before it keep their positions.
            def.columns << Column{QString(), 0, Align::Right, Format::Money, QStringLiteral("Amount"), {}, true};
        }
        ReportData data = run(db, def, q, progress);
        // The right side is evaluated first, so the last total is taken off before it is stored: 9
        // totals become 8, and the amount's position 6 is still valid. The size test skips this
        // when the run gave no full set of totals.
        if (storedTotal && data.totals.size() == def.columns.size()) data.totals[amount] = data.totals.takeLast();
        return data;
    }
    ReportData data = run(db, def, q, progress);
    // Grouped rows are held by row, so the amounts can be set to 0 after the run; the document
    // counts stay. The size test covers a result without totals.
    if (f.hideAmounts) {
        for (QVariantList &row : data.rows) row[amount] = 0;
        if (data.totals.size() > amount) data.totals[amount] = 0;
    }
    return data;
}

// The rows must come from readBookingType with this same filter and kind, because cells are found
// by position in the definition built here.
print::LineDocument bookingTypeDocument(const BookingTypePrint &p)
{
    const ReportStyle &s = p.style;
    const BookingTypeFilter &f = p.filter;
    const BookingTypeKind &k = p.kind;
    const L layout = layoutOf(f, k);
    const ReportDefinition def = bookingTypeDefinition(f, k);
    const int n = p.rows.rowCount();
    // With one branch chosen, a detailed line leaves the branch out, as the heading names it.
    // Grouped lines keep it in any case.
    const bool branchCell = !detailedLayout(layout) || f.branch.isEmpty();
    QList<PrintField> fields;
    for (const PrintField &field : printFields(layout))
        if (branchCell || !field.branchOnly) fields << field;
    // Numbers are never cut: a column is as wide as its widest value in the whole print.
    QHash<int, int> width;
    // Goes through the whole print before the first line is written, so columns line up across
    // pages: one amount of 9 characters widens the column from 6 to 9 everywhere. With no rows the
    // least widths stand.
    for (const PrintField &field : fields) {
        int w = field.width;
        if (field.number)
            for (int r = 0; r < n; ++r) w = qMax(w, int(cell(def, p.rows, r, field.column).size()));
        width[field.column] = w;
    }
    const int amount = amountColumn(layout), docs = docsColumn(layout);
    const auto w = [&](int column) { return width.value(column); };
    QString captions;
    switch (layout) {
    case L::Detailed:
    case L::ConcessionDetailed:
        // Each caption starts where its cell starts; the last one stands alone.
        for (int i = 0; i < fields.size(); ++i) {
            const QString caption = QLatin1String(fields[i].caption);
            // Padding to the measured width plus one space matches the way rowLine joins its
            // cells, so captions move along when a number column grows.
            captions += i + 1 == fields.size() ? caption : leftField(caption, w(fields[i].column)) + sp1;
        }
        break;
    case L::Cumulative:
        // The + 2 makes room for "Tot Docs": the least document width is 6 and the caption has 8
        // characters.
        captions = leftField(QStringLiteral("SNo"), w(0)) + sp1 + QStringLiteral("Bk. Date Branch Trans Mode") + sp(6 + 1)
                   + leftField(QStringLiteral("Tot Docs"), w(docs) + 2) + sp1 + QStringLiteral("Amount");
        break;
    case L::PartyCumulative:
        // After the serial the cells take 6 + 1 + 10 + 1 + 30 + 1 = 49 characters, and so do the
        // 28 of this text with 21 spaces, so "Tot Docs" starts over its column. The 2 added to its
        // width are taken off the amount's, so "Amount" ends where the amounts end.
        captions = leftField(QStringLiteral("SNo"), w(0)) + sp1 + QStringLiteral("Branch Party Code Party Name") + sp(20 + 1)
                   + leftField(QStringLiteral("Tot Docs"), w(docs) + 2) + sp1 + rightField(QStringLiteral("Amount"), w(amount) - 2);
        break;
    case L::StaffWise:
        captions = leftField(QStringLiteral("SNo"), w(0)) + sp1 + QStringLiteral("Branch Staff Name") + sp(20 + 1)
                   + leftField(QStringLiteral("Tot Docs"), w(docs) + 2) + sp1 + rightField(QStringLiteral("Amount"), w(amount) - 2);
        break;
    }
    // Text is fitted to its fixed width, while numbers go through the number functions with the
    // width measured above, so no digit is lost.
    const auto rowLine = [&](int r) {
        QStringList cells;
        for (const PrintField &field : fields) {
            const QString c = cell(def, p.rows, r, field.column);
            const int cw = w(field.column);
            cells << (field.number ? (field.right ? rightNumber(c, cw) : leftNumber(c, cw)) : (field.right ? rightField(c, cw) : leftField(c, cw)));
        }
        return cells.join(sp1);
    };
    const bool detailed = detailedLayout(layout);
    const QString dayFormat = detailed ? QStringLiteral("dd-MM-yyyy") : QStringLiteral("dd-MM-yy");
    // A title without %1 passes through replace unchanged, so one line serves the kinds that name
    // their type and those that do not.
    const QString title = QString(detailed ? k.detailTitle : k.cumulativeTitle).replace(QStringLiteral("%1"), f.type)
                          + QStringLiteral(" From ") + f.from.toString(dayFormat) + QStringLiteral(" To ") + f.to.toString(dayFormat);

    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    print::PagedLayout paged;
    // Called for each page. It refers to the local title and captions, so the pages must be
    // written before this function returns, as they are below.
    paged.heading = [&](print::LineDocument &d, int page) {
        // The full heading has six blank lines more than the compact one: two here, one after each
        // of the three names and one before the title.
        if (!k.compactHeading) d.line(s.normal, s.margin).line(s.margin);
        d.line(s.normal, s.margin + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        for (const QString &text : {p.company, p.workBranchName + QStringLiteral(" Branch"), p.city}) {
            if (k.compactHeading) d.line(s.wide, s.centred(text.toUpper()), 50);
            else d.line(s.wide, s.centred(text.toUpper())).line(s.margin);
        }
        if (!k.compactHeading) d.line(s.margin);
        d.line(s.normal, s.margin + title);
        if (!f.branch.isEmpty()) d.line(s.margin + QStringLiteral("Branch : ") + f.branch);
        else if (k.branchLineAlways) d.line(s.margin);
        if (k.typeLine && !f.type.isEmpty()) d.line(s.margin + QStringLiteral("Booking Type : ") + f.type);
        // The test is on the party code but the text comes from partyEntry, so the caller has to
        // fill both.
        if (!f.party.isEmpty()) d.line(s.margin + QStringLiteral("Party Name : ") + f.partyEntry.trimmed());
        if (!f.staff.isEmpty()) d.line(s.margin + QStringLiteral("Pickup Staff : ") + f.staff);
        d.line(s.dashes()).line(s.margin + captions).line(s.dashes());
    };
    paged.row = [&](print::LineDocument &d, int r) { d.line(s.normal, s.margin + rowLine(r), k.rowGap); };
    paged.pageClose = [&](print::LineDocument &d) { d.line(s.normal, s.dashes()); };
    paged.endBlock = [&](print::LineDocument &d) {
        d.line(s.normal, s.dashes());
        // Taken from the totals of the read, not added up from the printed lines, so with account
        // party bookings it can exceed what the lines show.
        const QString total = rightNumber(moneyText(p.rows.total(amount)), 12);
        // The layout test keeps docs from pointing at the destination column of a detailed grid.
        if (k.documentTotal && !detailed) {
            d.line(s.margin + sp(40) + QStringLiteral("Tot Amount") + sp1 + rightNumber(QString::number(p.rows.total(docs)), 6) + sp1 + total);
        } else {
            const int indent = layout == L::Detailed ? 55 : layout == L::StaffWise ? 35 : 45;
            d.line(s.margin + sp(indent) + QStringLiteral("Total Amount") + sp(6) + total);
        }
        d.line(s.dashes()).line(s.margin + QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt);
    };
    // Splits the rows by the page size: 120 rows give pages of 50, 50 and 20, with the closing
    // block after the last row.
    print::writePaged(doc, {print::Flow::AfterAlways, kBookingTypePerPage}, n, paged);
    return doc;
}

}  // namespace reports
