#pragma once

#include "print/linedocument.h"
#include "reports/reportrunner.h"
#include "reports/reportstyle.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// A report screen as data: its title, its filters (dates, lists filled from a query,
// texts), the read of its rows, its grid, its print layout and paper form, its empty
// texts and its export. One window (ReportScreen, reportscreen.h) does the rest: the
// Enter road over the filters, the date rules, the preview grid, the print, the export,
// and every message of a failed read. A new report is a declaration, its query and its
// layout. See DESIGN.md, "Report engine".
namespace reports {

// What the filters hold when the report is read: the dates and each list's or text's
// trimmed text by its control's name.
struct FilterValues {
    QDate from, to;
    QHash<QString, QString> texts;

    QString text(const QString &name) const { return texts.value(name); }
};

enum class FilterKind { FromDate, ToDate, List, Text };

// The date rules of a date filter on Enter.
struct DateRules {
    bool intoMonth = false;      // head office: a From date outside the open month moves into it
    bool stayWhenMoved = false;  // a moved date keeps the focus (the operator sees it)
    bool orderAfterFrom = false; // a To date before the From date becomes the From day's date (stays)
    bool closedCheck = false;    // branch mode: a closed day is told and keeps the focus
};

struct Filter {
    FilterKind kind = FilterKind::List;
    QString name;     // the control's object name ("cboBranch"); dates: the picker's
    QString caption;  // "Branch Code"
    DateRules dates;
    // List: filled when the road reaches it; nothing read leaves it as it was and
    // `emptyText` (when set) is told, the focus staying where Enter was pressed.
    std::function<QStringList(QSqlDatabase, const FilterValues &)> fill;
    QString emptyText;
    bool selectFirst = false;
    bool editable = false;
    // Required: a blank value is refused with `requiredText` on Enter and before a read.
    bool required = false;
    QString requiredText;
};

inline Filter makeFilter(FilterKind kind, const QString &name, const QString &caption)
{
    Filter f;
    f.kind = kind;
    f.name = name;
    f.caption = caption;
    return f;
}

// The common heading values of a print, read when the print is made.
struct PrintContext {
    ReportStyle style;
    QString company, city, workBranchName;
    QString printedAt;  // the server's "yyyy-MM-dd HH:mm:ss"
    QString title;      // the screen's title
};

// One read of the report: the grid's rows and, for the print, the layout over the
// same typed rows. `empty`: nothing to show or print (the empty text is told).
struct ReportResult {
    bool empty = true;
    ReportData grid;
    std::function<print::LineDocument(const PrintContext &)> document;
};

// A text with the From date ("%1", "dd-MMM-yyyy") and its title; an empty text is
// not told.
struct Notice {
    QString text, title;
};

// Who may print: everyone, the head office only, or the statements' rule (branch
// counters may not print the account-party and paid statements).
enum class PrintGate { Everyone, HeadOffice, StatementModes };

struct ReportDeclaration {
    QString objectName;           // "frmBookingStmt"
    QString windowTitle, title;   // the window's title and the caption over the filters
    QString gridName;             // the grid's object name (empty: "msgReportPreview")
    QString previewCaption = QStringLiteral("Pre&view");
    QString previewName = QStringLiteral("cmdPreview");
    bool serverDayOnOpen = false; // the From date starts at the server's date
    bool pickersTakeServerDate = true;  // the date pickers take the server's date on focus
    bool escapeCloses = true;     // Esc on the first filter closes the window (else: the focus to Exit)
    QList<Filter> filters;        // in road order
    ReportDefinition definition;
    std::function<ReportResult(QSqlDatabase, const FilterValues &)> read;
    Notice emptyPreview, emptyPrint;
    QString errorTitle;           // the title of a failed read's message
    PrintGate printGate = PrintGate::Everyone;
    QString paperForm;            // "ZVN3"; empty: no Print button
    // Excel: the file name and heading of the shown grid (none: no Excel button).
    std::function<QString(const FilterValues &)> excelFile;
    std::function<std::pair<QString, QString>(const FilterValues &)> excelHeading;
    // Enter or double-click on a data row (work queues, mismatch lists).
    std::function<void(const FilterValues &, const QVariantList &row)> rowAction;
};

}  // namespace reports
