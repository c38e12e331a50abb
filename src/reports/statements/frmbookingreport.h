#pragma once

#include "reports/screen/reportscreen.h"
#include "reports/statements/core/bookingreport.h"

class QComboBox;

namespace reports {

// frmBookingReport: the statement of one transaction mode (the menu's argument):
// paid, to-pay, not-paid, I.O.C. and overall account-party statements.
class BookingReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit BookingReportWindow(const screenargs::Statement &statement, QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QComboBox *cboSubBranch = nullptr;
    QComboBox *cboBMode = nullptr;
    QComboBox *cboPayment = nullptr;
    QComboBox *cboRate = nullptr;

    // The filters as the statement and the reprint read them.
    StatementFilter filter() const;
};

ReportDeclaration bookingReportDeclaration(const screenargs::Statement &statement);

// What the two booking statements share: the From and To dates, the reads of the grid
// and of the print (with progress), the print gate of the statements, the empty texts
// and the Reprint command (the page reprint of the same rows). `filterOf` turns the
// filters into the statement's; `layout` sets the print's own lines.
struct StatementScreen {
    QString objectName;
    screenargs::Statement statement;
    std::function<StatementFilter(const FilterValues &, const screenargs::Statement &)> filterOf;
    ReportQuery (*query)(const StatementFilter &);
    ReportDefinition grid;
    std::function<void(StatementPrint &, const StatementFilter &)> layout;
    bool reprintChecksDates = false;
};
ReportDeclaration statementDeclaration(const StatementScreen &screen);
// The session's and dates' part of a statement's filter.
StatementFilter statementFilterOf(const FilterValues &v, const screenargs::Statement &statement);

}  // namespace reports
