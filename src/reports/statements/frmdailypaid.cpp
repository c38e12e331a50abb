/*
 * Declares the booking account statement of one day. A single read gives everything: the statement
 * decides whether the result is empty, becomes the grid's rows and is copied into the closure that
 * later lays out the document.
 */
#include "reports/statements/frmdailypaid.h"

#include "session/session.h"

#include <QDateEdit>
#include <QPushButton>

namespace reports {

ReportDeclaration dailyPaidDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmBookingStmt"), QStringLiteral("Booking A/c Statement"),
                                    QStringLiteral("Tran Date"), QStringLiteral("msgGrid"), OpenDate::ServerDay);
    d.titleName = QStringLiteral("Label2");
    d.boldType = true;
    d.filters[0].labelName = QStringLiteral("lblBDate");
    d.filters[0].dates.closed = ClosedDay::OnEnter;
    d.filters[0].escape = Escape::Exit;
    d.definition = dailyPaidDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        // The work branch and the user branch are separate values, matched by position like the
        // rest, so the order here has to follow the members of DailyPaidScope.
        const DailyPaidScope scope{v.from, s.gblnHeadOffice, s.gstrWorkBranchCode, s.gstrUserBranchCode,
                                   s.gstrOfficeType, s.gstrCentreCode};
        ReportResult r;
        const DailyPaidStatement st = readDailyPaid(cn, scope);
        r.empty = st.isEmpty();
        r.grid.rows = dailyPaidGridRows(st);
        // st and day are copies, so the document matches the rows of this read even if the date
        // field is changed before it is built.
        r.document = [st, day = v.from](const PrintContext &c) {
            return dailyPaidDocument({c.style, c.company, c.city, c.workBranchName, day, st});
        };
        return r;
    };
    // View empties the grid to its heading and one row before the closed-day check.
    d.flow.preview.start = PreviewStart::Clears;
    d.printGate = PrintGate::HeadOffice;
    d.paperForm = QStringLiteral("ZVN2");
    return d;
}

DailyPaidWindow::DailyPaidWindow(QWidget *parent) : ReportScreen(parent, dailyPaidDeclaration())
{
    dtpDate = dtpFromDate;
    cmdView = cmdPreview;
}

}  // namespace reports
