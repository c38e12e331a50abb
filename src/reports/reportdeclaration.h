#pragma once

#include "print/linedocument.h"
#include "reports/reportrunner.h"
#include "reports/reportstyle.h"
#include "session/screenargs.h"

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
// trimmed text by its control's name. `progress`: the read's progress (rows read so far;
// false cancels), set when the declaration shows progress; hand it to `run`.
struct FilterValues {
    QDate from, to;
    QHash<QString, QString> texts;
    Progress progress;

    QString text(const QString &name) const { return texts.value(name); }
};

enum class FilterKind { FromDate, ToDate, List, Text };

// When a rule holds: never, always, in a branch installation, at the head office, or for
// the login of a collection centre or PBO in a branch installation.
enum class When { Never, Always, BranchMode, HeadOffice, CentreLogin };

// The date rules of a date filter on Enter.
struct DateRules {
    bool intoMonth = false;      // head office: a From date outside the open month moves into it
    bool stayWhenMoved = false;  // a moved date keeps the focus (the operator sees it)
    bool orderAfterFrom = false; // a To date before the From date is moved into the month (stays)
    bool orderFromDay = false;   // ... to the From day's date (else: its own day)
    bool closedCheck = false;    // branch mode: a closed day is told and keeps the focus
    bool closedOnRead = false;   // ... only before a read, not on Enter
};

// A blank value refused with the filter's `requiredText`: on Enter and before a read.
// `true`: always both.
struct Require {
    When enter = When::Never, read = When::Never;
    Require() = default;
    Require(bool always) : enter(always ? When::Always : When::Never), read(enter) {}
    Require(When onEnter, When onRead) : enter(onEnter), read(onRead) {}
};

// Esc on a filter: the window's rule (the first date closes, others go to Exit), close
// the window, or the focus to Exit.
enum class Escape { Window, Close, Exit };

struct Filter {
    FilterKind kind = FilterKind::List;
    QString name;     // the control's object name ("cboBranch"); dates: the picker's
    QString caption;  // "Branch Code"
    DateRules dates;
    // List: filled when the road reaches it; nothing read leaves it as it was and
    // `emptyText` (when set) is told, the focus staying where Enter was pressed.
    std::function<QStringList(QSqlDatabase, const FilterValues &)> fill;
    QString emptyText;
    QString emptyFocus;       // the control that takes the focus after `emptyText` (empty: where Enter was)
    bool clearFirst = false;  // the list is emptied before it is read again
    When selectFirst = When::Never;
    bool editable = false;    // a list that takes typed text
    Require required;
    QString requiredText;
    Escape escape = Escape::Window;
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
    QString staff;      // the staff-name step's name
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

// The date the From date (and a To date) shows when the window opens: as built, the
// server's date, today's day moved into the open month, or the computer's date.
enum class OpenDate { None, ServerDay, MonthDay, Today };

class ReportScreen;

// A button of the screen besides Preview, Print, Excel and Exit (Reprint, Calculator):
// its caption, object name and what it does with the screen.
struct Command {
    QString caption, name;
    std::function<void(ReportScreen &)> run;
};

struct ReportDeclaration {
    QString objectName;           // "frmBookingStmt"
    QString windowTitle, title;   // the window's title and the caption over the filters
    QString titleName;            // the caption's object name (empty: "lblTitle")
    QString gridName;             // the grid's object name (empty: "msgReportPreview")
    QString previewCaption = QStringLiteral("Pre&view");
    QString previewName = QStringLiteral("cmdPreview");
    OpenDate openDate = OpenDate::None;
    bool pickersTakeServerDate = true;  // the date pickers take the server's date on focus
    QList<Filter> filters;        // in road order
    ReportDefinition definition;
    // The read of Preview (and of Print when there is no `readPrint`).
    std::function<ReportResult(QSqlDatabase, const FilterValues &)> read;
    std::function<ReportResult(QSqlDatabase, const FilterValues &)> readPrint;
    bool progress = false;        // the reads show progress after half a second and may be cancelled
    Notice emptyPreview, emptyPrint;
    QString errorTitle;           // the title of a failed read's message
    PrintGate printGate = PrintGate::Everyone;
    // A step before the print's read: a refusal text (told, the focus on the first
    // filter) or empty to go on.
    std::function<QString(QSqlDatabase, const FilterValues &)> printRefusal;
    QString paperForm;            // "ZVN3"; empty: no Print button
    QString documentName;         // the print job's name (empty: the title)
    // Print asks the staff's name first (capitals, digits refused when `staffNoDigits`);
    // Submit prints with it.
    int staffNameLength = 0;      // 0: no staff-name step
    bool staffNoDigits = false;
    QList<Command> commands;      // between Print and Excel
    // Excel: the file name and heading of the shown grid (none: no Excel button).
    std::function<QString(const FilterValues &)> excelFile;
    std::function<std::pair<QString, QString>(const FilterValues &)> excelHeading;
    When excelWhen = When::Always;  // who has the Excel button
    bool excelEmpty = false;        // an empty grid is exported too (its captions)
    // Enter or double-click on a data row (work queues, mismatch lists).
    std::function<void(const FilterValues &, const QVariantList &row)> rowAction;
    // The statement the screen was opened for (the StatementModes print gate).
    screenargs::Statement statement;
};

// Whether a rule holds for the signed-in session.
bool holds(When when);

// A screen of one day: the date "dtpDate" under `dayCaption` keeping what was picked,
// opening on `openDate`; the View button ("cmdView") and the grid named `gridName`.
ReportDeclaration dayScreen(const QString &objectName, const QString &title, const QString &dayCaption,
                            const QString &gridName, OpenDate openDate);

}  // namespace reports
