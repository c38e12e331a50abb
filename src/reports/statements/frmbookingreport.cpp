/*
 * Builds the booking statement screen as a ReportDeclaration, the data and lambdas a ReportScreen
 * is constructed from. statementDeclaration makes the part that two screens share, and
 * bookingReportDeclaration adds its lists and Excel texts to it. Control values go through a
 * screen's filterOf into a StatementFilter, a query is built from that, and run turns the query
 * into rows for the grid or the printed document. Session values are fetched whenever a filter is
 * built, not when the screen is declared.
 */
#include "reports/statements/frmbookingreport.h"

#include "reports/statements/frmpagewiseprint.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

// Fills the dates, the mode and the login's fields and leaves the branch, party and other list
// fields at their defaults; modeFilter and branchWiseFilter start from this and add their own. The
// session is read on each call, so a stored lambda that ends here sees the login as it is when it
// runs.
StatementFilter statementFilterOf(const FilterValues &v, const screenargs::Statement &statement)
{
    const Session &s = session();
    StatementFilter f;
    f.mode = screenargs::text(statement.mode);
    f.from = v.from;
    f.to = v.to;
    f.headOffice = s.gblnHeadOffice;
    f.userBranch = s.gstrUserBranchCode;
    f.loginBranch = s.gstrBranchCode;
    f.officeType = s.gstrOfficeType;
    f.centre = s.gstrCentreCode;
    return f;
}

// The lambdas below keep their own copies of screen, since the returned declaration outlives the
// argument. Callers rely on the order of d.filters: From is 0 and To is 1, and they adjust both by
// index before appending their lists.
ReportDeclaration statementDeclaration(const StatementScreen &screen)
{
    ReportDeclaration d;
    d.objectName = screen.objectName;
    d.statement = screen.statement;
    d.title = d.documentName = screen.statement.title;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From BK Date"));
    from.labelName = QStringLiteral("lblReportDate");
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To BK Date"));
    to.labelName = QStringLiteral("lblToDate");
    to.dates.orderFix = OrderFix::OwnDay;
    d.filters = {from, to};
    d.definition = screen.grid;
    d.progress = true;
    const auto filterOf = [screen](const FilterValues &v) { return screen.filterOf(v, screen.statement); };
    d.read = [filterOf, screen](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = run(cn, screen.grid, screen.query(filterOf(v)), v.progress);
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    // Runs the same query as read but under the print's own definition, so a screen's query has to
    // serve the columns of both screen.grid and statementPrintDefinition.
    d.readPrint = [filterOf, screen](QSqlDatabase cn, const FilterValues &v) {
        const StatementFilter f = filterOf(v);
        ReportResult r;
        r.grid = run(cn, statementPrintDefinition(), screen.query(f), v.progress);
        r.empty = r.grid.rows.isEmpty();
        // The document is put together later, once a PrintContext is there. It holds copies of the
        // filter and the rows, so its heading and lines stay those of this read even if the
        // controls have changed since.
        r.document = [f, screen, rows = r.grid](const PrintContext &c) {
            StatementPrint p;
            p.style = c.style;
            p.company = c.company;
            p.workBranchName = c.workBranchName;
            p.city = c.city;
            p.titleLine = screen.statement.title + QStringLiteral(" From ") + headingDate(f.from) + QStringLiteral(" To ")
                          + headingDate(f.to);
            // Called after the style is set, because the layouts build their filter line from
            // p.style. The rows and the print time are set afterwards, so a layout cannot replace
            // them.
            screen.layout(p, f);
            p.rows = rows;
            p.printedAt = c.printedAt;
            return statementDocument(p);
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.printGate = PrintGate::StatementModes;
    d.paperForm = QStringLiteral("ZVN3");
    d.commands = {{QStringLiteral("&Reprint"), QStringLiteral("cmdReprint"), [filterOf, screen](ReportScreen &w) {
                       // The print gate comes first, then the date check for a screen that asks
                       // for it; either one returns before the page reprint opens and before the
                       // focus moves.
                       if (w.printRefused()) return;
                       if (screen.reprintChecksDates && !w.datesOpen()) return;
                       // openPagewisePrint, when set, takes over the opening. Otherwise the window
                       // is a local, built from the controls as they stand now and destroyed at
                       // the end of its block.
                       if (openPagewisePrint) {
                           openPagewisePrint(&w);
                       } else {
                           PagewisePrintWindow reprint(&w, filterOf(w.values()), w.statement());
                           reprint.showIfRows();
                       }
                       w.dtpFromDate->setFocus();
                   }}};
    return d;
}

namespace {
StatementFilter modeFilter(const FilterValues &v, const screenargs::Statement &statement)
{
    StatementFilter f = statementFilterOf(v, statement);
    f.branch = v.text(QStringLiteral("cboBranch"));
    f.subBranch = v.text(QStringLiteral("cboSubBranch"));
    f.bookingMode = v.text(QStringLiteral("cboBMode"));
    f.payment = v.text(QStringLiteral("cboPayment"));
    f.rate = v.text(QStringLiteral("cboRate"));
    return f;
}

// A list of the Enter chain, read by its statement list.
Filter statementList(const QString &name, const QString &caption, StatementList which, const screenargs::Statement &statement,
                     const QString &emptyText)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    f.editable = true;
    // The filter is built at fill time from the current values, so a list can follow the dates and
    // what was chosen in the other lists.
    f.fill = [which, statement](QSqlDatabase cn, const FilterValues &v) {
        return statementListValues(cn, which, modeFilter(v, statement));
    };
    f.emptyText = emptyText;
    return f;
}
}  // namespace

ReportDeclaration bookingReportDeclaration(const screenargs::Statement &statement)
{
    ReportDeclaration d = statementDeclaration({QStringLiteral("frmBookingReport"), statement, modeFilter, modeStatementQuery,
                                                modeStatementDefinition(),
                                                [](StatementPrint &p, const StatementFilter &f) {
                                                    p.filterLines = {modeFilterLine(p.style, f.branch)};
                                                },
                                                true});
    d.filters[0].dates.closed = ClosedDay::OnRead;
    d.filters[1].dates.closed = ClosedDay::OnEnter;
    Filter branch = statementList(QStringLiteral("cboBranch"), QStringLiteral("Branch Code"), StatementList::Branch, statement,
                                  QStringLiteral("There is No Branch Details"));
    branch.labelName = QStringLiteral("Label1");
    branch.selectFirst = When::BranchMode;
    branch.required = {When::BranchMode, When::BranchMode};
    branch.requiredText = QStringLiteral("Select Branch");
    Filter sub = statementList(QStringLiteral("cboSubBranch"), QStringLiteral("Sub Branch"), StatementList::SubBranch, statement, {});
    sub.labelName = QStringLiteral("Label4");
    sub.clearFirst = true;
    sub.required = {When::BranchMode, When::CentreLogin};
    sub.requiredText = QStringLiteral("Select Sub Branch");
    Filter mode = statementList(QStringLiteral("cboBMode"), QStringLiteral("Booking Mode"), StatementList::BookingMode, statement,
                                QStringLiteral("There is No Booking Mode Details"));
    mode.labelName = QStringLiteral("Label2");
    mode.emptyFocus = QStringLiteral("cboBranch");
    Filter payment = statementList(QStringLiteral("cboPayment"), QStringLiteral("Payment"), StatementList::Payment, statement,
                                   QStringLiteral("There is No Payment Type Details"));
    payment.labelName = QStringLiteral("Label3");
    Filter rate = statementList(QStringLiteral("cboRate"), QStringLiteral("Rate Type"), StatementList::Rate, statement,
                                QStringLiteral("There is No Rate Type Details"));
    rate.labelName = QStringLiteral("Label5");
    d.filters << branch << sub << mode << payment << rate;
    const auto day = [](const QDate &date, const char *format) { return date.toString(QLatin1String(format)); };
    // From 1 to 5 December 2026 the name is Booking_Details_Rpt_01-Dec_05-Dec; the year appears
    // only in the heading, as 01-Dec-2026 - 05-Dec-2026.
    d.excelFile = [day](const FilterValues &v) {
        return QStringLiteral("Booking_Details_Rpt_") + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
    };
    d.excelHeading = [day](const FilterValues &v) {
        return std::pair{QStringLiteral("Booking details Report "),
                         QStringLiteral("Booking From Date ") + day(v.from, "dd-MMM-yyyy") + QStringLiteral(" - ")
                             + day(v.to, "dd-MMM-yyyy")};
    };
    d.excelWhen = When::HeadOffice;
    d.excelEmpty = true;
    return d;
}

BookingReportWindow::BookingReportWindow(const screenargs::Statement &statement, QWidget *parent)
    : ReportScreen(parent, bookingReportDeclaration(statement))
{
    // The base constructor has built the controls by now, so they can be looked up by the names
    // the declaration gave them; a name changed there has to change here too.
    cboBranch = list(QStringLiteral("cboBranch"));
    cboSubBranch = list(QStringLiteral("cboSubBranch"));
    cboBMode = list(QStringLiteral("cboBMode"));
    cboPayment = list(QStringLiteral("cboPayment"));
    cboRate = list(QStringLiteral("cboRate"));
    // A statement the menu opens starts both dates on the day it gives.
    if (statement.date.isValid()) {
        dtpFromDate->setDate(statement.date);
        dtpToDate->setDate(statement.date);
    }
}

StatementFilter BookingReportWindow::filter() const { return modeFilter(values(), statement()); }

}  // namespace reports
