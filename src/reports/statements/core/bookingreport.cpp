/*
 * Turns a StatementFilter into queries on the Invoice table and supplies the column sets and
 * filter lines that go with them. Each query gets its select and day range from a shared helper,
 * then a list of conditions that are either fixed or dropped when their filter text is blank. That
 * choice decides which branches a user outside head office can see. The other column sets are cut
 * out of the mode statement's, so its column order matters to them too.
 */
#include "reports/statements/core/bookingreport.h"

#include "data/database.h"

#include <QSqlQuery>

namespace reports {

namespace {
// The columns of modeStatementDefinition name their fields by these column names, so a field added
// there has to be selected here as well.
const QString kInvoiceRows = QStringLiteral(
    "SELECT ConsignmentNo, FromAddress1, Destination, Weight, Amount, BranchCode, Booked_Branch, SUB_BRANCHCODE, "
    "Rate_Type, BookingTime FROM Invoice");
// Enough for the definitions cut down from the mode statement, which stop at Amount.
const QString kPrintRows =
    QStringLiteral("SELECT ConsignmentNo, FromAddress1, Destination, Weight, Amount FROM Invoice");

// Keeps the condition even when its value is empty, so a blank login branch still restricts the
// rows instead of opening every branch. Conditions without a "?" have no value at all and must be
// built this way, or they would be dropped.
Condition always(const QString &sql, const QVariant &v = {}) { return Condition{sql, v, true}; }
// Trimming first makes a text of blanks count as no filter.
Condition ifSet(const QString &sql, const QString &v) { return Condition{sql, v.trimmed(), false}; }

// Leaves the conditions empty for the caller to fill. The tail is raw SQL for orderings that a
// plain orderBy column can't express.
ReportQuery days(const QString &select, const StatementFilter &f, const QString &tail = {})
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    q.tail = tail;
    return q;
}

// The rows of a statement, in booking-number order.
ReportQuery byNumber(const QString &select, const StatementFilter &f)
{
    ReportQuery q = days(select, f);
    q.orderBy = QStringLiteral("ConsignmentNo");
    return q;
}

// A list of the Enter chain: its values in order, the empty (null) one first on every
// engine, as the server sorts them (PostgreSQL would put it last).
ReportQuery list(const QString &column, const StatementFilter &f)
{
    // The column name is pasted into the SQL, not bound, so it must come from a literal in the
    // code. Sorting by the alias v keeps the sort key inside the DISTINCT select list.
    return days(QStringLiteral("SELECT DISTINCT %1 AS v FROM Invoice").arg(column), f,
                QStringLiteral("ORDER BY v NULLS FIRST"));
}
}  // namespace

// The branch-wise flag counts for the account-party mode alone: "Paid" gives Mode whether it is
// set or not. The comparison is exact, so the mode must be spelled as kAcctParty is.
StatementKind statementKind(const QString &mode, bool branchWise)
{
    if (mode != kAcctParty) return StatementKind::Mode;
    return branchWise ? StatementKind::BranchWise : StatementKind::OverallAcct;
}

ReportQuery modeStatementQuery(const StatementFilter &f)
{
    ReportQuery q = byNumber(kInvoiceRows, f);
    q.conditions = {always(QStringLiteral("TransactionMode = ?"), f.mode), always(QStringLiteral("CancelStatus = 0"))};
    // The login's branch is added beside the chosen branch below, not replaced by it, so a choice
    // made outside head office can't widen the rows.
    if (!f.headOffice) q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
    q.conditions << ifSet(QStringLiteral("BranchCode = ?"), f.branch)
                 << ifSet(QStringLiteral("SUB_BRANCHCODE = ?"), f.subBranch)
                 << ifSet(QStringLiteral("BookingMode = ?"), f.bookingMode)
                 << ifSet(QStringLiteral("Payment_Type = ?"), f.payment)
                 << ifSet(QStringLiteral("Rate_Type = ?"), f.rate);
    return q;
}

// Always asks for account-party bookings, whatever f.mode holds.
ReportQuery branchWiseStatementQuery(const StatementFilter &f)
{
    ReportQuery q = byNumber(kPrintRows, f);
    q.conditions = {always(QStringLiteral("BookingMode = 'Computer'")), always(QStringLiteral("CancelStatus = 0")),
                    always(QStringLiteral("TransactionMode = ?"), kAcctParty)};
    // Head office may pick a branch or leave it blank for all of them; elsewhere f.branch isn't
    // read and the login's own branch is fixed.
    if (f.headOffice)
        q.conditions << ifSet(QStringLiteral("BranchCode = ?"), f.branch);
    else
        q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
    // Tested apart from headOffice: for an office type other than BRANCH the centre is a fixed
    // condition in both cases.
    if (f.officeType != QLatin1String("BRANCH"))
        q.conditions << always(QStringLiteral("SUB_BRANCHCODE = ?"), f.centre);
    q.conditions << ifSet(QStringLiteral("PartyCode = ?"), f.party);
    return q;
}

// Rebuilds the rows of an earlier statement with the five print columns. The conditions are
// written out per kind and not shared with the statement queries, so a filter added there doesn't
// reach the reprint by itself.
ReportQuery reprintQuery(StatementKind kind, const StatementFilter &f)
{
    ReportQuery q = byNumber(kPrintRows, f);
    q.conditions = {always(QStringLiteral("CancelStatus = 0"))};
    switch (kind) {
    case StatementKind::Mode:
        q.conditions << always(QStringLiteral("TransactionMode = ?"), f.mode);
        if (!f.headOffice) q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
        q.conditions << ifSet(QStringLiteral("BranchCode = ?"), f.branch)
                     << ifSet(QStringLiteral("SUB_BRANCHCODE = ?"), f.subBranch)
                     << ifSet(QStringLiteral("BookingMode = ?"), f.bookingMode)
                     << ifSet(QStringLiteral("Payment_Type = ?"), f.payment);
        break;
    // The overall statement spans all branches, so no branch condition is added for it, whoever is
    // logged in.
    case StatementKind::OverallAcct:
        q.conditions << always(QStringLiteral("TransactionMode = ?"), kAcctParty)
                     << ifSet(QStringLiteral("BookingMode = ?"), f.bookingMode);
        break;
    case StatementKind::BranchWise:
        q.conditions << always(QStringLiteral("TransactionMode = ?"), kAcctParty);
        if (!f.headOffice) q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
        q.conditions << ifSet(QStringLiteral("BranchCode = ?"), f.branch)
                     << ifSet(QStringLiteral("PartyCode = ?"), f.party);
        break;
    }
    return q;
}

// Picks the column and the conditions for one list. Each enumerator has its case; a new one
// without a case would return a query with no select.
ReportQuery statementListQuery(StatementList which, const StatementFilter &f)
{
    const auto mode = always(QStringLiteral("TransactionMode = ?"), f.mode);
    const auto live = always(QStringLiteral("CancelStatus = 0"));
    ReportQuery q;
    switch (which) {
    case StatementList::Branch:
        q = list(QStringLiteral("BranchCode"), f);
        q.conditions = {mode, live};
        if (!f.headOffice) q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
        break;
    case StatementList::SubBranch:
        q = list(QStringLiteral("SUB_BRANCHCODE"), f);
        // This list goes by the branch that booked, Booked_Branch, and outside head office
        // compares it with f.loginBranch, where the other lists use f.userBranch. Neither the mode
        // nor the cancel status narrows it.
        q.conditions = {always(QStringLiteral("BookingMode = 'Computer'"))};
        if (f.headOffice) {
            q.conditions << ifSet(QStringLiteral("Booked_Branch = ?"), f.branch);
        } else {
            q.conditions << always(QStringLiteral("Booked_Branch = ?"), f.loginBranch);
            if (f.officeType != QLatin1String("BRANCH"))
                q.conditions << always(QStringLiteral("SUB_BRANCHCODE = ?"), f.centre);
        }
        break;
    case StatementList::BookingMode:
    case StatementList::Payment:
    case StatementList::Rate:
        q = list(which == StatementList::BookingMode ? QStringLiteral("BookingMode")
                 : which == StatementList::Payment   ? QStringLiteral("Payment_Type")
                                                     : QStringLiteral("Rate_Type"),
                 f);
        // These three lists follow one another, each narrowed by the choices before it: booking
        // modes by branch and sub-branch, payments also by booking mode, rates also by payment. A
        // list is never filtered by its own column, which would leave just the value already
        // chosen.
        q.conditions = {mode, live, ifSet(QStringLiteral("BranchCode = ?"), f.branch),
                        ifSet(QStringLiteral("SUB_BRANCHCODE = ?"), f.subBranch)};
        if (which != StatementList::BookingMode) q.conditions << ifSet(QStringLiteral("BookingMode = ?"), f.bookingMode);
        if (which == StatementList::Rate) q.conditions << ifSet(QStringLiteral("Payment_Type = ?"), f.payment);
        break;
    case StatementList::BranchWiseBranch:
    case StatementList::Party:
        q = list(which == StatementList::Party ? QStringLiteral("PartyCode") : QStringLiteral("BranchCode"), f);
        q.conditions = {always(QStringLiteral("TransactionMode = ?"), kAcctParty), live};
        if (!f.headOffice)
            q.conditions << always(QStringLiteral("BranchCode = ?"), f.userBranch);
        else if (which == StatementList::Party)
            q.conditions << ifSet(QStringLiteral("BranchCode = ?"), f.branch);
        break;
    }
    return q;
}

QStringList statementListValues(QSqlDatabase db, StatementList which, const StatementFilter &f)
{
    return listValues(db, statementListQuery(which, f));
}

// The base of the other two definitions, which take columns from it by position. Inserting or
// moving a column among the first six changes what they cut out and which column they adjust.
ReportDefinition modeStatementDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Booking statement");
    d.columns = {
        {QStringLiteral("Sl.No"), 600, Align::Right, Format::Serial, {}, {}, false},
        {QStringLiteral("Consign.No"), 1800, Align::Left, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
        {QStringLiteral("Party Name"), 3400, Align::Left, Format::Text, QStringLiteral("FromAddress1"), {}, false},
        {QStringLiteral("Destination"), 2600, Align::Left, Format::Text, QStringLiteral("Destination"), {}, false},
        {QStringLiteral("Weight"), 1200, Align::Right, Format::Weight, QStringLiteral("Weight"), {}, false},
        {QStringLiteral("Amount"), 1200, Align::Right, Format::Money, QStringLiteral("Amount"), {}, true},
        {QStringLiteral("Branch"), 1200, Align::Left, Format::Text, QStringLiteral("BranchCode"), {}, false},
        {QStringLiteral("BookedBranch"), 1200, Align::Left, Format::Text, QStringLiteral("Booked_Branch"), {}, false},
        {QStringLiteral("SubBranch"), 1600, Align::Left, Format::Text, QStringLiteral("SUB_BRANCHCODE"), {}, false},
        {QStringLiteral("RateType"), 1600, Align::Left, Format::Text, QStringLiteral("Rate_Type"), {}, false},
        {QStringLiteral("BK Time"), 1600, Align::Left, Format::Time, QStringLiteral("BookingTime"), {}, false},
    };
    d.byColumn = true;  // shown as read: a day's or a month's bookings without a list a row
    return d;
}

ReportDefinition branchWiseStatementDefinition()
{
    ReportDefinition d = modeStatementDefinition();
    d.name = QStringLiteral("Branch-wise account-party statement");
    // Keeps Sl.No to Amount, so indexes 2, 3 and 5 below are Party Name, Destination and Amount.
    d.columns = d.columns.mid(0, 6);
    d.columns[2].twips = 3500;
    d.columns[3].twips = 2700;
    d.columns[5].nullText = QStringLiteral("0.00");
    d.byColumn = false;
    return d;
}

ReportDefinition statementPrintDefinition()
{
    ReportDefinition d = modeStatementDefinition();
    d.name = QStringLiteral("Statement print");
    // Drops the serial and keeps Consign.No to Amount. The print then reads a row as 0 number, 1
    // name, 2 destination, 3 weight, 4 amount, and counts the serial itself.
    d.columns = d.columns.mid(1, 5);
    d.byColumn = false;  // the print and the reprint's grid read its rows as lists
    return d;
}

// Counts by the statement's own flow, not the reprint's: 42 rows make one page here, 43 make two.
int statementPages(int rows) { return print::paginate(kStatementFlow, rows).size(); }

// A blank branch gives an empty string without even the margin.
QString modeFilterLine(const ReportStyle &s, const QString &branch)
{
    return branch.trimmed().isEmpty() ? QString() : s.margin + QStringLiteral("Branch : ") + branch.trimmed();
}

// With branch B1 and party P7 the result is margin, "Branch : B1", two blanks, margin, "Party Code
// : P7". With both blank the margin alone remains.
QString branchWiseFilterLine(const ReportStyle &s, const QString &branch, const QString &party)
{
    QString line;
    if (!branch.trimmed().isEmpty()) line = s.margin + QStringLiteral("Branch : ") + branch.trimmed() + QStringLiteral("  ");
    line += s.margin;
    if (!party.trimmed().isEmpty()) line += QStringLiteral("Party Code : ") + party.trimmed();
    return line;
}

// Spacing and labels differ from branchWiseFilterLine, so the two can't stand in for each other.
// The margin comes twice even without a party, followed then by a single blank.
QString reprintBranchWiseLine(const ReportStyle &s, const QString &branch, const QString &party)
{
    QString line = s.margin;
    if (!branch.trimmed().isEmpty()) line += QStringLiteral("Branch Code :") + branch.trimmed();
    if (!party.trimmed().isEmpty())
        line += s.margin + QStringLiteral("  Party Code : ") + party.trimmed();
    else
        line += s.margin + QLatin1Char(' ');
    return line;
}

}  // namespace reports
