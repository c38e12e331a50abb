#pragma once

#include "print/core/linedocument.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/numberruns.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportstyle.h"
#include "reports/engine/screenflow.h"
#include "session/screenargs.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <optional>

// A report screen as data: its title, its filters (dates, lists filled from a query,
// texts), the read of its rows, its grid, its print layout and paper form, its empty
// texts and its export, and apart from them how its screen behaves (`flow`,
// screenflow.h). One window (ReportScreen, reportscreen.h) does the rest: the Enter road
// over the filters, the date rules, the preview grid, the print, the export, and every
// message of a failed read. A new report is a declaration, its query and its layout. See
// DESIGN.md, "Report screens".
namespace reports {

// What the filters hold when the report is read: the dates and each list's or text's
// trimmed text by its control's name. `progress`: the read's progress (rows read so far;
// false cancels), set when the declaration shows progress; hand it to `run`.
struct FilterValues {
    QDate from, to;
    QHash<QString, QString> texts;
    QHash<QString, QDate> dates;  // the further date pickers (FilterKind::Date) by name
    Progress progress;

    QHash<QString, QString> keys;  // a list entry's key when its fill gave one (fillEntries)
    QString text(const QString &name) const { return texts.value(name); }
    // The chosen entry's key, else its text.
    QString key(const QString &name) const { return keys.value(name, texts.value(name)); }
    QDate date(const QString &name) const { return dates.value(name); }
};

// Options: a row of radio buttons; its value is the checked one's object name. On the
// road, Enter reaching it focuses and checks the checked (else the first) option, and
// Enter on an option goes on.
// Date: a further date picker beside the From and To dates (a screen of two pairs of
// days); its value is FilterValues::date(name), its opening day `opens`.
// Check: a check box off or on ("" or "1"); Enter goes on.
enum class FilterKind { FromDate, ToDate, List, Text, Options, Date, Check };
enum class TextRule { Any, Digits, Upper, Days };

// When a rule holds: never, always, in a branch installation, at the head office, for
// the login of a collection centre or PBO in a branch installation (CentreLogin), or for
// such a login wherever it works (CentreOffice).
enum class When { Never, Always, BranchMode, HeadOffice, CentreLogin, CentreOffice };

// The date the From date (and a To date) shows when the window opens: as built, the
// server's date, today's day moved into the open month, or the computer's date.
enum class OpenDate { None, ServerDay, MonthDay, Today };

// A date outside the open month on Enter: stays as it is (Stays); at the head office,
// moved into the open month (MovedIn); the From date, outside the open month database's
// month, replaced by the reset date (openMonthResetDate) on Enter here, without a
// message, the focus staying (FromReset).
enum class OutsideMonth { Stays, MovedIn, FromReset };

// A To date before the From date, on Enter: stays (Stays); moved into the open month,
// its own day (OwnDay) or the From date's (FromDay), the focus staying.
enum class OrderFix { Stays, OwnDay, FromDay };

// Branch mode: a closed day is told and keeps the focus: never (Unchecked); on Enter and
// before a read (OnEnter); only before a read (OnRead).
enum class ClosedDay { Unchecked, OnEnter, OnRead };

// The date rules of a date filter on Enter.
struct DateRules {
    OutsideMonth outsideMonth = OutsideMonth::Stays;
    bool stayWhenMoved = false;  // a moved date keeps the focus (the operator sees it)
    OrderFix orderFix = OrderFix::Stays;
    ClosedDay closed = ClosedDay::Unchecked;
    // A To date before the From date: told on Enter (and before a Preview when
    // `orderOnShow`), the focus to the From date when `orderFocusFrom`, else the To date.
    QString orderText, orderTitle;
    bool orderFocusFrom = false;
    bool orderOnShow = false;
};

// A blank value refused with the filter's `requiredText` (none: refused without a
// message): on Enter and before a read.
// `true`: always both.
struct Require {
    When enter = When::Never, read = When::Never;
    Require() = default;
    Require(bool always) : enter(always ? When::Always : When::Never), read(enter) {}
    Require(When onEnter, When onRead) : enter(onEnter), read(onRead) {}
};

// Esc on a filter: the window's rule (the first date closes, others go to Exit), close
// the window, the focus to Exit, nothing, or the focus back to the first filter.
enum class Escape { Window, Close, Exit, Stay, First };

// What Enter does at a filter: stops there and goes on to the next (Stops); stops there,
// fills the next list and keeps the focus here (KeepsFocus); passes it by (PassedBy);
// passes it by, the control and its caption hidden (Hidden).
enum class RoadStop { Stops, KeepsFocus, PassedBy, Hidden };

// When nothing is found on Enter (the list's fill reads nothing, or `enterCheck`
// refuses): the road stops there, the empty text (or the refusal) told (Stops); the same,
// the grid emptied to its captions, shown or hidden as it was (StopsEmptyingGrid); for a
// list, nothing told, its entries kept but none chosen (its first by `selectFirst`), and
// the road goes on to it (GoesOn); nothing told, the list left as it was, its choice and
// text too, and the road goes on (GoesOnAsItWas).
enum class NothingFound { Stops, StopsEmptyingGrid, GoesOn, GoesOnAsItWas };

// A key that types (a letter, a digit) in a filter: types into it (Types); types, and
// every key released in it reads and shows the grid again, no message for an empty read
// (Searches: a live search); moves the focus to Exit instead (ToExit).
enum class TypedKeys { Types, Searches, ToExit };

// Another filter that must hold a value before Enter goes on from this one.
struct Need {
    QString filter;
    When when = When::Always;
    QString text;   // told, the focus on that filter
};

struct Filter {
    FilterKind kind = FilterKind::List;
    QString name;     // the control's object name ("cboBranch"); dates: the picker's
    QString caption;  // "Branch Code"
    QString labelName;  // the caption label's object name ("lblDate"), when it has one
    DateRules dates;
    // List: filled when the road reaches it; nothing read leaves it as it was and
    // `emptyText` (when set; "%1": the From date, "dd-MMM-yyyy") is told under
    // `emptyTitle`, the focus staying where Enter was pressed (`nothingFound`).
    std::function<QStringList(QSqlDatabase, const FilterValues &)> fill;
    // Or entries that show a text and carry a key (FilterValues::key): a name shown cut
    // to the list's width that the queries take whole.
    std::function<QList<std::pair<QString, QString>>(QSqlDatabase, const FilterValues &)> fillEntries;
    QString emptyText, emptyTitle;
    QString emptyFocus;       // the control that takes the focus after `emptyText` (empty: where Enter was)
    bool clearFirst = false;  // the list is emptied before it is read again
    NothingFound nothingFound = NothingFound::Stops;
    // The list is filled on Enter in this earlier filter (its name) instead of when the
    // road reaches it: nothing read keeps the focus there (or on `emptyFocus`).
    QString filledOnEnterOf;
    When selectFirst = When::Never;
    bool editable = false;    // a list that takes typed text
    Require required;
    QString requiredText;
    QString requiredReadText;  // the refusal before a read (empty: requiredText)
    QString requiredReadTitle;  // ... its title
    QString requiredReadFocus;  // ... and the control it focuses (empty: this filter)
    QList<Need> needs;         // checked on Enter, before `required`'s own value
    RoadStop stop = RoadStop::Stops;
    Escape escape = Escape::Window;
    // Options: (caption, object name) of each radio button and the one checked at open.
    QList<std::pair<QString, QString>> options;
    int checked = 0;          // -1: none
    bool checkOnFocus = false;  // an option that takes the focus becomes the chosen one
    int reachAt = 0;          // the option Enter reaching the row focuses (and checks) when none is checked
    // When another option is checked already, Enter reaching the row focuses that one
    // (KeepsChosen), focuses and checks reachAt's (Always), or focuses reachAt's while the
    // checked one stays chosen, Enter on the focused option going on with that choice too
    // (FocusOnly).
    enum class Reach { KeepsChosen, Always, FocusOnly } reach = Reach::KeepsChosen;
    // Text: what the box takes (digits only; letters upper-cased without an apostrophe;
    // a number of days, common::FieldFilter::Kind::Days). An editable list: Upper turns
    // the typed letters to upper case.
    TextRule rule = TextRule::Any;
    // A key (Up, Page Up) that moves the focus back to another filter (its name).
    int backKey = 0;
    QString backTo;
    // A list's back key moves back only while its first entry is the current one; on a
    // later entry it moves to the entry above (none chosen: nothing).
    bool backOnFirst = false;
    TypedKeys keys = TypedKeys::Types;
    // A set value this test refuses counts as blank for `required` (a count of 0 days).
    std::function<bool(const QString &)> accepts;
    // A lookup on Enter after the filter's own rules: a refusal text told (the focus
    // stays here), or empty to go on (a day that must have manifests).
    std::function<QString(QSqlDatabase, const FilterValues &)> enterCheck;
    QString enterCheckTitle;  // the refusal's title
    OpenDate opens = OpenDate::Today;  // Date: the day it shows when the window opens
    // On the road (and enabled) only while an Options filter holds one of its options:
    // (the options filter's name, the option's object name); empty: always.
    std::pair<QString, QString> onlyWhen;
    // Options: Enter on an option (its object name) empties these text filters.
    QHash<QString, QStringList> optionEmpties;
    // Enter does nothing while this holds not (a range whose end is below its start).
    std::function<bool(const FilterValues &)> goesOn;
    // List: the empty text by the values (in place of `emptyText`).
    std::function<QString(const FilterValues &)> emptyTextOf;
    // List: its entries from the start, none chosen (a list of fixed values; no fill).
    QStringList items;
    int maxLength = 0;  // Text: the most characters the box takes (0: no limit of its own)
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
    int firstPage = 0, lastPage = 0;  // the page-range print's pages (0: the whole print)
    // The screen at the moment of printing: the filters' texts and the grid's cells, row
    // by row as shown (the heading row left out).
    FilterValues values;
    QList<QVariantList> shown;
};

// A text with the From date ("%1", "dd-MMM-yyyy"), its title and the control that takes
// the focus afterwards (its object name; empty: the first filter); an empty text is not
// told.
struct Notice {
    QString text, title, focus;
};

// One read of the report: the grid's rows and, for the print, the layout over the
// same typed rows. `empty`: nothing to show or print (the empty text is told).
// `runs`: the number runs shown beside the grid (a declaration with run labels);
// `notice`: told after the read, which goes on (a missing rate); `pages`: the print's
// page count (the page-range step).
struct ReportResult {
    bool empty = true;
    ReportData grid;
    std::function<print::LineDocument(const PrintContext &)> document;
    QList<NumberRun> runs;
    Notice notice;
    int pages = 0;
    bool emptyUntold = false;  // nothing found is not told (the grid stays as it was)
    QString untoldFocus;       // ... and this control takes the focus (empty: it stays)
    bool keepFocus = false;    // the grid is shown without taking the focus
    std::optional<ReportDefinition> definition;  // the grid's, when the read chooses it (detailed or cumulative)
    // Each tagged line of the document, right after it is printed (a row's write as it
    // prints); a db::DbError ends the print there, told.
    std::function<void(int tag)> afterLine;
};

using ReportRead = std::function<ReportResult(QSqlDatabase, const FilterValues &)>;

// Who may print: everyone, the head office only, or the statements' rule (branch
// counters may not print the account-party and paid statements).
enum class PrintGate { Everyone, HeadOffice, StatementModes };

class ReportScreen;

// A button of the screen besides Preview, Print, Excel and Exit (Reprint, Calculator):
// its caption, object name and what it does with the screen.
struct Command {
    QString caption, name;
    std::function<void(ReportScreen &)> run;
};

// Another view of the same filters under buttons of its own (the collection report's
// branch-wise detail): its grid's definition, its read and, with a print button, the
// print of the same read. A panel view (`panelName` set) shows in a framed grid of its
// own below the screen's, with Excel (when `excelFile` is set, enabled when
// `excelEnabled` holds after a fill; a fill whose read is empty leaves it as it was) and
// Cancel (Esc on its grid goes there). The panel's Excel is "cmdExcel": the window's own
// Excel, not laid out then, gives the name up.
struct View {
    QString caption, name;            // "D&et.View", "cmdDetailView"
    QString printCaption, printName;  // empty: no print of this view
    // A grid of its own in the grid's place ("msgDetailView"; empty: the screen's grid):
    // showing one view hides the other's grid; Esc on it hides it as on the screen's.
    QString gridName;
    ReportDefinition definition;
    ReportRead read;
    QString panelName, panelGridName;  // "fraStock", "msgGrid"
    bool panel() const { return !panelName.isEmpty(); }
    std::function<QString(const FilterValues &)> excelFile;
    std::function<std::pair<QString, QString>(const FilterValues &)> excelHeading;
    std::function<bool()> excelEnabled;
};

// The number runs beside the grid: the row's caption and the two labels' captions.
struct RunLabels {
    QString row, start, end;
    bool pairs = false;   // each run in a label pair of its own (ReportWindow::showRuns)
};

// A print of a page range in a frame of the window ("fraRePrint"): the button that
// opens it (the print's page count read first; none: `empty` told), the start and end
// page (their refusals told under `title`), and Print of those pages.
struct PageRange {
    QString caption = QStringLiteral("&Reprint"), name = QStringLiteral("cmdRePrint");
    print::PageRangeTexts texts;
    QString title;
    Notice empty;
    std::optional<Need> need;  // a filter that must hold a value before the frame opens (told, focused)
    // The frame's controls: their object names and the print button's caption.
    QString frameName = QStringLiteral("fraRePrint"), startName = QStringLiteral("txtStartNo"),
            endName = QStringLiteral("txtEndNo"), printName = QStringLiteral("cmdPagePrint"),
            printCaption = QStringLiteral("Prin&t"), cancelName = QStringLiteral("cmdCancel"),
            cancelCaption = QStringLiteral("&Cancel");
    QString frameTitle = QStringLiteral("RePrint"), startCaption = QStringLiteral("Start Page No."),
            endCaption = QStringLiteral("End Page No.");
    // The boxes' keys: each opening empties them, Enter on a blank box does nothing (Plain);
    // the same, Up in the end box going back to the start box (EndUpToStart); the
    // statements' frame: the boxes keep what they held when it opens again, Enter on a blank
    // box or 0 does nothing, the start box's focus disables the frame's Print, Esc in
    // either box disables it and goes to Cancel, and Up in the end box goes back (Statement).
    enum class Boxes { Plain, EndUpToStart, Statement } boxes = Boxes::Plain;
    PrintFailure failure;  // a failure of the frame's print
};

// Where a print goes: the current printer on the paper form, or the session's cash
// printer (its failure told with `failureText`).
enum class Printer { Current, Cash };

struct ReportDeclaration {
    QString objectName;           // "frmBookingStmt"
    QString windowTitle, title;   // the window's title and the caption over the filters
    QString titleName;            // the caption's object name (empty: "lblTitle")
    QString gridName;             // the grid's object name (empty: "msgReportPreview")
    QString previewCaption = QStringLiteral("Pre&view");
    QString previewName = QStringLiteral("cmdPreview");
    // The filters, their captions and the buttons are in bold type, and so are the
    // staff-name step's heading, caption, box and button.
    bool boldType = false;
    // The Tab order by object names (filters, buttons, the grid), where it is not the
    // filters' order followed by the buttons'; a name the window lacks is passed over. The
    // grids leave on Tab for the next name, as the other controls do.
    QStringList tabOrder;

    // The filters, in road order, and how they open.
    QList<Filter> filters;
    OpenDate openDate = OpenDate::None;
    bool pickersTakeServerDate = true;  // the date pickers take the server's date on focus
    When datesLocked = When::Never;     // the date pickers are disabled
    When fillOnOpen = When::Never;      // the list after the first filter is filled as the window opens

    // What the report reads and lays out: the grid, the read of Preview (and of Print
    // when there is no `readPrint`), the texts of a read that finds nothing, the number
    // runs, further views, the print's paper form or printer and its name.
    ReportDefinition definition;
    ReportRead read;
    ReportRead readPrint;
    Notice emptyPreview, emptyPrint;
    std::optional<RunLabels> runs;
    QList<View> views;            // after Print, before the commands
    QString paperForm;            // "ZVN3"; empty: no Print button
    Printer printer = Printer::Current;
    QString documentName;         // the print job's name (empty: the title)
    // The read's progress: a dialog after half a second that may cancel it (`progress`),
    // or a bar named `progressName`, hidden (a read runs to its end before the screen is
    // drawn again), or with `progressMaximum` above 0 shown from the first progress the read
    // tells (FilterValues::progress: its first rows found) to its end, its value the rows
    // told, going back to 0 after this maximum and up again; at the read's end it stands at
    // the maximum and is hidden.
    bool progress = false;
    QString progressName;
    int progressMaximum = 0;

    // Who may print and what may be read: the print gate; a step before the print's read
    // (a refusal text, told with the focus on `printRefusalFocus`, else the first filter;
    // empty to go on); a refusal before every read (Preview, Print) and the export (a text
    // told, then the list named `refusalRefill` filled again and focused; empty to go on).
    PrintGate printGate = PrintGate::Everyone;
    std::function<QString(QSqlDatabase, const FilterValues &)> printRefusal;
    QString printRefusalFocus;
    std::function<QString(const FilterValues &)> readRefusal;
    QString refusalRefill;

    // Steps of the screen besides Preview and Print.
    std::optional<PageRange> pageRange;
    QList<Command> commands;      // between Print and Excel
    // Enter or double-click on a data row (work queues, mismatch lists).
    std::function<void(const FilterValues &, const QVariantList &row)> rowAction;

    // The export. The Excel button's object name; a screen without Print may give it
    // "cmdPrint", the name its print button (unused there) then gives up.
    QString excelName = QStringLiteral("cmdExcel");
    // Excel: the file name and heading of the shown grid (none: no Excel button).
    std::function<QString(const FilterValues &)> excelFile;
    std::function<std::pair<QString, QString>(const FilterValues &)> excelHeading;
    // The workbook's title rows of the screen's own, in place of the firm's line, the
    // heading's two and an empty row (the grid right below them).
    std::function<QStringList(const FilterValues &)> excelTitles;
    When excelWhen = When::Always;  // who has the Excel button
    bool excelEmpty = false;        // an empty grid is exported too (its captions)
    // The Excel button writes the list grid's comma-separated file instead
    // (common::ExportGrid): its caption line and file name.
    QString csvCaption;
    std::function<QString(const FilterValues &)> csvFile;

    // The statement the screen was opened for (the StatementModes print gate).
    screenargs::Statement statement;

    // How the screen behaves: Preview, Print, an empty read, the grid's keys, Esc on the
    // buttons, a failure's words (screenflow.h).
    ScreenFlow flow;
};

// The open month database ("RWKDEC26"): whether a day lies in its month (month and
// two-digit year), and the reset date of a day outside it: today's day of the month in
// that month of today's year (its last day when it has no such day).
bool inOpenMonth(const QDate &day, const QString &monthDb);
QDate openMonthResetDate(const QDate &today, const QString &monthDb);

// Whether a rule holds for the signed-in session.
bool holds(When when);

// A screen of one day: the date "dtpDate" under `dayCaption` keeping what was picked,
// opening on `openDate`; the View button ("cmdView") and the grid named `gridName`.
ReportDeclaration dayScreen(const QString &objectName, const QString &title, const QString &dayCaption,
                            const QString &gridName, OpenDate openDate);

// A declared list screen of a date range: "dtpFromDate" and "dtpToDate" under their
// captions, Esc on either to Exit, the To date's order text, Show ("cmdShow") and the
// grid named `gridName`, opening on the server's day.
ReportDeclaration rangeListScreen(const QString &objectName, const QString &title, const QString &fromCaption,
                                  const QString &toCaption, const QString &orderText, const QString &gridName);

}  // namespace reports
