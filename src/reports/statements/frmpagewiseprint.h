#pragma once

#include "reports/statements/core/bookingreport.h"
#include "session/screenargs.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {

// frmPagewisePrint: prints a range of pages of a booking statement again. The
// opener hands over its filters and its statement (kind and title); the rows are
// read once when it opens, 42 a page; rows div 42 + 1 pages (a full last page is followed
// by a page of the closing total under its heading). Not a report declaration: a dialog
// over its opener, the statement screen, printing that screen's read.
class PagewisePrintWindow : public QDialog {
    Q_OBJECT
public:
    PagewisePrintWindow(QWidget *parent, const StatementFilter &filter, const screenargs::Statement &statement);

    QLineEdit *txtStartPageNo = nullptr;
    QLineEdit *txtEndPageNo = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;
    QTableView *msgReprint = nullptr;  // the statement's rows, never shown

    // Reads the statement; with no row tells so and returns false without showing
    // the window, else shows it modally (tests: loads only, see load()).
    bool showIfRows();
    bool load();
    int totalPages() const { return int(print::paginate(kStatementReprintFlow, m_rows.rows.size()).size()); }
    // The page range's document (pages as typed).
    print::LineDocument document(int firstPage, int lastPage) const;

    void cmdPrint_Click();

private:
    void showEvent(QShowEvent *event) override;
    void startPageEnter();
    void endPageEnter();

    StatementFilter m_filter;
    StatementKind m_kind;
    QString m_title;
    ReportData m_rows;
};

// The page reprint of a statement screen (frmBookingReport, frmBookingReportBranch): its
// filters and statement as they stand, its rows read; none when the opener is no
// statement screen or the statement has no row (told, the window never shown).
PagewisePrintWindow *pagewisePrintFor(QWidget *opener);
// How the statement screens' Reprint shows it (the screen registry: modal over the
// opener); unset, the reprint is made and shown modally here.
inline std::function<void(QWidget *opener)> openPagewisePrint;

}  // namespace reports
