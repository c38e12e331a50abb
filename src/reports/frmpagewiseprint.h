#pragma once

#include "reports/statements.h"
#include "session/screenargs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace reports {

// frmPagewisePrint: prints a range of pages of a booking statement again. The
// opener hands over its filters and its statement (kind and title); the rows are
// read once when it opens, 42 a page as the statement's own print lays them out.
class PagewisePrintWindow : public QDialog {
    Q_OBJECT
public:
    PagewisePrintWindow(QWidget *parent, const StatementFilter &filter, const screenargs::Statement &statement);

    QLineEdit *txtStartPageNo = nullptr;
    QLineEdit *txtEndPageNo = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Reads the statement; with no row tells so and returns false without showing
    // the window, else shows it modally (tests: loads only, see load()).
    bool showIfRows();
    bool load();
    int totalPages() const { return statementPages(m_rows.rows.size()); }
    // The page range's document (pages as typed).
    print::LineDocument document(int firstPage, int lastPage) const;

    void cmdPrint_Click();

private:
    void startPageEnter();
    void endPageEnter();

    StatementFilter m_filter;
    StatementKind m_kind;
    QString m_title;
    ReportData m_rows;
};

}  // namespace reports
