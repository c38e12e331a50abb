#pragma once

#include "reports/engine/numberruns.h"
#include "reports/engine/reportgridmodel.h"
#include "print/core/linedocument.h"
#include "reports/engine/reportdays.h"
#include "data/answerwait.h"
#include "data/dberror.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/screendialog.h"
#include "common/slowservernotice.h"
#include "session/screenargs.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
namespace print {
struct PageRangeTexts;
}

// The shared shape of the report screens: a title, two date pickers that take the
// server's date (or the open month) on focus, the preview grid over the engine's
// model, the buttons, and the checks every report screen makes (closed day,
// head-office print gate). Each screen adds its filters and its handlers.
namespace reports {

inline const QString kClosedDayText =
    QStringLiteral("Paid Statement is Avilable Current Date Only!. Please Contact Main Office.");
inline const QString kPrintInBranchText =
    QStringLiteral("Print Function is Not Avilable in Branch. Please Contact Head Office");

class ReportWindow : public common::ScreenDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent, const QString &objectName);

    QLabel *lblTitle = nullptr;
    QDateEdit *dtpFromDate = nullptr;
    QDateEdit *dtpToDate = nullptr;
    QTableView *msgReportPreview = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdExit = nullptr;
    // The staff-name step of the printouts (addStaffNameStep).
    QFrame *fraStaffName = nullptr;
    QLineEdit *txtStaffName = nullptr;
    QPushButton *cmdSubmit = nullptr;
    // The number runs beside the grid (addRunLabels): first and last numbers, one a line.
    QWidget *fraRuns = nullptr;
    QLabel *lblStartNo = nullptr;
    QLabel *lblEndNo = nullptr;

    ReportGridModel *grid() const { return m_model; }

    // The status line under the grid ("lblStatus", made at the first export) tells where an
    // export wrote its file: "Excel file written to " and the path (a file of another
    // kind: "File written to "). An empty path (a failed export, told by the exporter)
    // leaves it as it was. Returns the path.
    QString showExported(const QString &path);
    QLabel *lblStatus = nullptr;

    // False on screens whose date keeps what was picked when it gets the focus.
    bool pickersTakeServerDate = true;
    // A failed read is told as the error's number, this text and its description (in
    // place of the read's lead); none: the lead and the description.
    std::optional<QString> failureNumberedBy;

    // The grid's row action: Enter or a double-click on a data row calls it with the
    // row's number among the data rows (the gap and total rows do nothing).
    void setRowAction(std::function<void(int dataRow)> action) { m_rowAction = std::move(action); }
    // Runs the row action on a grid row (model row); false when there is none or the
    // row is not a data row.
    bool activateRow(int row);

protected:
    // Enter and Esc on a control of the screen; true when handled.
    virtual bool onEnter(QWidget *control) = 0;
    virtual bool onEscape(QWidget *control);
    // Any other key that types a character on a control of the screen; true when taken.
    virtual bool onOtherKey(QWidget *, QKeyEvent *) { return false; }
    void showEvent(QShowEvent *event) override;

    // A list of the screen, taking typed text when `editable`. (A list made editable and
    // then not would drop its line edit later, and with it the focus it had been given.)
    QComboBox *makeList(const QString &objectName, bool editable = true);
    QPushButton *makeButton(const QString &caption, const QString &objectName);
    // Lays the screen out: title, rows of (caption, control), buttons, grid.
    void layoutScreen(const QList<std::pair<QString, QWidget *>> &rows, const QList<QPushButton *> &buttons);
    // Puts the control on the key router: Enter and Esc reach onEnter/onEscape (Enter on
    // a grid row runs the row action first). Returns the router for more keys.
    ui::KeyRouter *watch(QWidget *control, ui::FieldKind kind = ui::FieldKind::Plain);

    // The staff-name step, placed below the filters: the name in upper case (without
    // digits when asked), Enter on a non-blank name enables and focuses Submit, Esc closes
    // the step with the focus on `back`. Submit is connected by the screen.
    void addStaffNameStep(QWidget *back, bool noDigits, int maxLength, const QString &headingName = QStringLiteral("lblPrint"));
    void openStaffNameStep();
    // The run labels' frame under the captions (hidden until runs are shown); lay it out
    // as a row of layoutScreen.
    QWidget *addRunLabels(const QString &startCaption, const QString &endCaption);
    // Shows every run (none: the frame hidden): one number a line in lblStartNo and
    // lblEndNo, or with `pairs` in label pairs, the first run's the named pair and each
    // later run's a pair made for it below (taken away again by the next call).
    void showRuns(const QList<NumberRun> &runs, bool pairs = false);
    // Starts the configured calculator ([INVOICE] CALCULATOR), else tells
    // "Calculator EXE not Available." with the focus on Exit.
    void startCalculator();

    // Runs a database read; a failure is told (critical icon, under `title`, its text after
    // `lead`) and gives nothing. Its statements wait for the server's answers as long as a
    // report's may take (db::kLongAnswerWait), not a counter's statement's 10 s; a few
    // seconds without an answer, the screen says the server is slow to answer and offers
    // Cancel (common::SlowServerNotice), which cancels the statement: the read then gives
    // nothing, and nothing more is told.
    template <typename Read>
    auto attempt(Read &&read, const QString &title = {}, const QString &lead = {}) -> std::optional<decltype(read())>
    {
        const db::AnswerWait reportWait(db::kLongAnswerWait);
        const common::SlowServerWatch slow(this);
        try {
            return read();
        } catch (const db::DbError &e) {
            tellFailure(e, title, lead);
            return std::nullopt;
        }
    }
    // The same for a read that gives nothing back; false when it failed (told).
    template <typename Read>
    bool succeeded(Read &&read, const QString &title = {})
    {
        return attempt([&] { read(); return true; }, title).has_value();
    }
    void tellFailure(const db::DbError &e, const QString &title = {}, const QString &lead = {});
    // A message (information icon) and the focus on a control afterwards.
    void tell(const QString &text, QWidget *focus, const QString &title = {});
    static QString trimmed(const QComboBox *list);
    // A date picker showing "dd-MMM-yyyy" that takes the server's date (the computer's when unreachable).
    void setServerDay(QDateEdit *picker);
    // A picker getting the focus takes the server's date where the screen's pickers take it
    // (common::SetPickerToServerDate); it keeps its date when the server cannot be asked.
    void takeServerDate(QDateEdit *picker);

    // Enter in a page-range frame's start or end box (the other boxes named): an empty
    // box, or one below 1 when `belowOneIgnored`, does nothing; a refused page empties the
    // box and is told; a good start fills the end with the last page and goes there; a good
    // end enables the frame's print button and goes there. Always true (the key is taken).
    struct PageFrame {
        QLineEdit *start, *end;
        QPushButton *print;
    };
    bool pageRangeEnter(const PageFrame &frame, QLineEdit *box, int pages, const print::PageRangeTexts &texts,
                        const QString &title, bool belowOneIgnored);
    // Head office: a date picker moved into the open month when outside it.
    void moveIntoMonth(QDateEdit *picker);
    // A To date before the From date becomes that day in the open month; true when it did.
    bool fixToDateOrder(bool fromDay);
    // Branch mode: the From, then the To date checked; the first closed one is told.
    bool datesOpen(bool checkFrom = true);
    bool datesOpenOf(QDateEdit *picker);
    // Branch mode: the print gate; true when refused (told, focus on Exit).
    bool printRefusedInBranch();

    // Shows rows in the grid (n + 3 rows) and gives it the focus.
    void showGrid(const ReportDefinition &def, const ReportData &data, bool focus = true);
    // The columns of a grid as wide as the definition says, never narrower than the caption.
    void fitColumns(QTableView *view, const ReportDefinition &def);

    // Print to the current printer on the form; false when nothing was printed.
    // `afterLine`: told each tagged line as it is drawn (print::LinePaintOptions).
    // `failureText`, `failureTitle`, `failureIcon`: the printer message of this print (empty:
    // the shared one).
    bool printDocument(const print::LineDocument &doc, const QString &paperForm, const QString &documentName,
                       const std::function<void(int)> &afterLine = {}, const QString &failureText = {},
                       const QString &failureTitle = {}, ui::Icon failureIcon = ui::Icon::Critical);
    QString serverDateTimeText() const;

    // The statement a statement screen was opened for (its transaction mode decides
    // the branch print gate; its title heads the screen's prints).
    screenargs::Statement m_statement;

private:
    ReportGridModel *m_model = nullptr;
    std::function<void(int)> m_rowAction;
    QList<QLabel *> m_laterRuns;   // the label pairs of the later runs (showRuns' pairs)
    bool routeKey(QWidget *control, QKeyEvent *e);
    QDateEdit *makePicker(const QString &objectName);
};

}  // namespace reports
