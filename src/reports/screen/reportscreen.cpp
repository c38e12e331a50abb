/*
 * Builds a report window from a ReportDeclaration and carries its previews, prints and exports.
 * View 0 is the screen's own report; declared views follow it in m_views and may have a grid or
 * panel of their own. A preview goes through startPreview(), readyToRead(), read() and
 * showResult(), and where the print is taken from the preview its result is kept in m_pending.
 * printView() sets m_printView, then print() uses the kept result or reads anew. Filters and their
 * controls share one index in m_decl.filters and m_road, which the checks and fills rely on.
 */
#include "reports/screen/reportscreen.h"
#include "reports/screen/filterrules.h"

#include "common/fields.h"
#include "common/datepicker.h"
#include "common/gridexport.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace reports {

namespace {
// The busy pointer over the program while a report is read; the normal one returns
// before any message of the read is shown.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so this push needs the one pop in the destructor,
    // which also runs when the read ends by an exception.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the pointer twice.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Letters typed into an editable list turn to upper case where they stand.
void upperCaseTyping(QComboBox *list)
{
    // lineEdit() is null for a list that is not editable, so the list must be made editable before
    // this call.
    QLineEdit *edit = list->lineEdit();
    // textEdited comes from typing, not from setText(), so the rewrite below does not call this
    // again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
        const QString upper = t.toUpper();
        if (upper == t) return;
        // setText() puts the cursor at the end. Typing b between A and C gives "AbC" with the
        // cursor at 2; it becomes "ABC" and the cursor goes back to 2.
        const int at = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(at);
    });
}
}  // namespace

// The base class takes objectName before the move into m_decl empties the parameter. Much of the
// order below matters: controls first, then the layout, then what hides, disables or looks up the
// widgets placed by it.
ReportScreen::ReportScreen(QWidget *parent, ReportDeclaration declaration)
    : ReportWindow(parent, declaration.objectName), m_decl(std::move(declaration))
{
    m_statement = m_decl.statement;
    setWindowTitle(m_decl.windowTitle.isEmpty() ? QStringLiteral("Report") : m_decl.windowTitle);
    if (!m_decl.titleName.isEmpty()) lblTitle->setObjectName(m_decl.titleName);
    lblTitle->setText(title());
    if (!m_decl.gridName.isEmpty()) msgReportPreview->setObjectName(m_decl.gridName);
    cmdPreview->setText(m_decl.previewCaption);
    cmdPreview->setObjectName(m_decl.previewName);
    if (m_decl.excelName != cmdExcel->objectName()) {
        // Where the Excel button takes over Print's object name, Print gives it up first, so that
        // a lookup by name finds one button.
        if (m_decl.excelName == cmdPrint->objectName()) cmdPrint->setObjectName(QString());
        cmdExcel->setObjectName(m_decl.excelName);
    }
    pickersTakeServerDate = m_decl.pickersTakeServerDate;
    failureNumberedBy = m_decl.flow.failure.numberedBy;
    // The screen's own report becomes view 0 and the declared views start at 1, so m_decl.views[0]
    // is m_views[1].
    View own;
    own.definition = m_decl.definition;
    own.read = m_decl.read;
    m_views = QList<View>{own} + m_decl.views;
    bool toDate = false, fromDate = false;
    QList<std::pair<QString, QWidget *>> rows;
    for (const Filter &f : m_decl.filters) {
        toDate = toDate || f.kind == FilterKind::ToDate;
        fromDate = fromDate || f.kind == FilterKind::FromDate;
        QWidget *control = makeControl(f);
        control->setObjectName(f.name);
        m_controls.insert(f.name, control);
        m_road << control;
        // A check box carries its caption itself, so its row gets none.
        rows.append({f.kind == FilterKind::Check ? QString() : f.caption, control});
    }
    // Filters on the road only under one option follow that option's state.
    for (const Filter &f : m_decl.filters) {
        if (f.onlyWhen.first.isEmpty()) continue;
        QWidget *options = m_controls.value(f.onlyWhen.first), *control = m_controls.value(f.name);
        if (!options || !control) continue;
        // The filter is captured by value, as the loop's reference would not outlive the
        // constructor. Using the control as context ends the connection when the control is
        // destroyed.
        for (QRadioButton *option : options->findChildren<QRadioButton *>())
            connect(option, &QRadioButton::toggled, control, [this, f, control] { control->setEnabled(onRoad(f)); });
    }
    if (m_decl.runs) rows.append({m_decl.runs->row, addRunLabels(m_decl.runs->start, m_decl.runs->end)});
    if (!toDate) {
        dtpToDate->hide();
        // A further picker may carry the name of the To date the screen does without.
        if (m_controls.contains(dtpToDate->objectName())) dtpToDate->setObjectName(QString());
    }
    if (!fromDate) dtpFromDate->hide();
    openFurtherDates();
    openDates();
    // The cash printer needs no paper form, because print() sends its lines without one.
    const bool printable = !m_decl.paperForm.isEmpty() || m_decl.printer == Printer::Cash;
    QList<QPushButton *> buttons{cmdPreview};
    if (printable) buttons << cmdPrint;
    buttons << makeViewButtons();
    for (const Command &c : m_decl.commands) {
        QPushButton *b = makeButton(c.caption, c.name);
        m_commands.insert(c.name, b);
        buttons << b;
        connect(b, &QPushButton::clicked, this, [this, run = c.run] { run(*this); });
    }
    // A CSV export uses the Excel button too, and it shows the button whatever excelWhen says.
    if ((m_decl.excelFile && holds(m_decl.excelWhen)) || m_decl.csvFile) buttons << cmdExcel;
    buttons << cmdExit;
    layoutScreen(rows, buttons);
    if (m_decl.flow.grid.shownAtOpen) {
        msgReportPreview->setEnabled(true);
        msgReportPreview->show();
    }
    // A caption label is found through its buddy, the control it belongs to, so this has to come
    // after the layout.
    for (const Filter &f : m_decl.filters)
        for (QLabel *label : findChildren<QLabel *>())
            if (label->buddy() == m_controls.value(f.name)) {
                if (!f.labelName.isEmpty()) label->setObjectName(f.labelName);
                if (f.stop == RoadStop::Hidden) label->hide();
            }
    for (const Filter &f : m_decl.filters)
        if (f.stop == RoadStop::Hidden) m_controls.value(f.name)->hide();
    const auto embolden = [](const QList<QWidget *> &controls) {
        for (QWidget *w : controls) {
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
        }
    };
    if (m_decl.boldType) {
        // The buttons and filter controls are gathered first; a label joins them when its buddy is
        // among them, so unrelated labels keep their type.
        QList<QWidget *> bold{buttons.cbegin(), buttons.cend()};
        for (QWidget *control : std::as_const(m_controls)) bold << control;
        for (QLabel *label : findChildren<QLabel *>())
            if (label->buddy() && bold.contains(label->buddy())) bold << label;
        embolden(bold);
    }
    if (!m_decl.progressName.isEmpty()) {
        auto *bar = new QProgressBar(this);
        bar->setObjectName(m_decl.progressName);
        // A maximum of 0 would turn the bar into an endless busy indicator, hence the 100. Such a
        // bar is not put into the layout, and read() leaves it alone.
        bar->setRange(0, m_decl.progressMaximum > 0 ? m_decl.progressMaximum : 100);
        bar->hide();
        // A bar that shows stands under the grid.
        if (m_decl.progressMaximum > 0) static_cast<QBoxLayout *>(layout())->addWidget(bar);
    }
    for (QPushButton *b : {cmdPrint, cmdExcel})
        if (!buttons.contains(b)) b->hide();
    const ScreenFlow &flow = m_decl.flow;
    if (flow.excel == ExcelShown::ByPreview) cmdExcel->hide();
    // A button not enabled at opening starts disabled here; the flow's later steps, such as
    // preview(), enable it.
    if (flow.print.enabled != PrintEnabled::AtOpen) cmdPrint->setEnabled(false);
    if (waitsForGrid(flow.print.enabled) && m_decl.pageRange)
        if (QPushButton *b = commandButton(m_decl.pageRange->name)) b->setEnabled(false);
    if (flow.preview.enabled != PreviewEnabled::AtOpen) cmdPreview->setEnabled(false);
    if (const auto &staff = flow.print.staffName) {
        addStaffNameStep(m_road.value(0, dtpFromDate), staff->digits == StaffNameStep::Digits::Refused, staff->length,
                         staff->headingName);
        connect(cmdSubmit, &QPushButton::clicked, this, &ReportScreen::cmdSubmit_Click);
        // On a screen in bold type the staff-name step's heading, caption, box and button are
        // bold too.
        if (m_decl.boldType) embolden(fraStaffName->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    }
    if (m_decl.pageRange) makePageRange();
    // The loop starts at 1 because view 0 uses the main grid. A view with neither a panel nor a
    // grid name shares that grid.
    for (int i = 1; i < m_views.size(); ++i) {
        if (m_views[i].panel()) makePanel(i);
        else if (!m_views[i].gridName.isEmpty()) makeViewGrid(i);
    }
    // When the screen's Excel button is not in use but a panel's button has the same name, the
    // panel's button keeps it.
    if (!buttons.contains(cmdExcel))
        for (const Panel &p : std::as_const(m_panels))
            if (p.excel->objectName() == cmdExcel->objectName()) cmdExcel->setObjectName(QString());
    connect(cmdPreview, &QPushButton::clicked, this, &ReportScreen::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportScreen::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    if (m_decl.rowAction)
        setRowAction([this](int row) { m_decl.rowAction(values(), grid()->rowValues(row)); });
    for (const Filter &f : m_decl.filters) {
        QWidget *control = m_controls.value(f.name);
        if (f.backKey)
            ui::KeyRouter::install(control)->on(f.backKey, [this, to = f.backTo, onFirst = f.backOnFirst, control] {
                // With backOnFirst the key first walks up the list: from item 2 to 1, then to 0,
                // and from 0 it leaves for the earlier control. With nothing selected (-1) it does
                // nothing.
                if (auto *list = qobject_cast<QComboBox *>(control); list && onFirst && list->currentIndex() != 0) {
                    if (list->currentIndex() > 0) list->setCurrentIndex(list->currentIndex() - 1);
                    return;
                }
                QWidget *w = filterControl(to);
                // An unknown name leaves the focus where it is.
                if (!w) return;
                // Back to a row of options: to the chosen one, else the first.
                const QList<QRadioButton *> options = w->findChildren<QRadioButton *>();
                for (QRadioButton *o : options)
                    if (o->isChecked()) return o->setFocus();
                if (!options.isEmpty()) return options.first()->setFocus();
                w->setFocus();
            });
    }
    makeGridKeys();
    QWidget *previous = nullptr;
    for (const QString &name : m_decl.tabOrder) {
        QWidget *w = findChild<QWidget *>(name);
        if (!w) continue;
        // A row of options takes its place with its options, in their order.
        QList<QWidget *> stops{w};
        // The container of an option row takes no focus itself, so Tab has to stop at its radio
        // buttons instead.
        if (w->focusPolicy() == Qt::NoFocus) {
            const QList<QRadioButton *> options = w->findChildren<QRadioButton *>();
            if (!options.isEmpty()) stops = {options.cbegin(), options.cend()};
        }
        for (QWidget *stop : stops) {
            // Each stop is chained to the one before it, across names as well as within an option
            // row. Names that find no widget are skipped without breaking the chain.
            if (previous) setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void ReportScreen::makeGridKeys()
{
    QWidget *first = m_road.value(0, dtpFromDate);
    const GridFlow &grid = m_decl.flow.grid;
    // F2 in the grid starts a new search: it clears the named text and returns to the first
    // filter.
    if (!grid.newClears.isEmpty())
        ui::KeyRouter::install(msgReportPreview)->on(Qt::Key_F2, [this, first] {
            if (auto *box = qobject_cast<QLineEdit *>(filterControl(m_decl.flow.grid.newClears))) box->clear();
            first->setFocus();
        });
    if (grid.hint.isEmpty()) return;
    lblF2 = new QLabel(grid.hint, this);
    lblF2->setObjectName(QStringLiteral("lblF2"));
    lblF2->hide();
    auto *column = static_cast<QBoxLayout *>(layout());
    // Inserting at the grid's own position puts the hint directly above the grid.
    column->insertWidget(column->indexOf(msgReportPreview), lblF2, 0, Qt::AlignRight);
    // The signal covers the whole application. When the focus goes to another widget or leaves the
    // program, the new widget is not the grid and the hint disappears.
    connect(qApp, &QApplication::focusChanged, lblF2, [this](QWidget *, QWidget *now) {
        lblF2->setVisible(now == msgReportPreview);
    });
}

QWidget *ReportScreen::makeControl(const Filter &f)
{
    if (f.kind == FilterKind::Date) {
        // A further picker as the screen's own two: "dd-MMM-yyyy", its calendar, the
        // server's date on focus where the screen's pickers take it.
        auto *p = new common::DatePicker(this);
        p->setObjectName(f.name);
        p->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        p->setCalendarPopup(true);
        // Unlike the two built-in pickers, which the window already owns, a further picker has to
        // be watched here.
        watch(p)->onFocus([this, p] { takeServerDate(p); });
        return p;
    }
    if (isDate(f)) return f.kind == FilterKind::FromDate ? dtpFromDate : dtpToDate;
    if (f.kind == FilterKind::Check) {
        auto *box = new QCheckBox(f.caption, this);
        watch(box);
        return box;
    }
    if (f.kind == FilterKind::List) {
        auto *list = makeList(f.name, f.editable);
        // Only an editable list has the line edit that this needs.
        if (f.editable && f.rule == TextRule::Upper) upperCaseTyping(list);
        if (!f.items.isEmpty()) {
            list->addItems(f.items);
            // Adding items to an empty list selects the first one; -1 makes the list open without
            // a choice.
            list->setCurrentIndex(-1);
        }
        return list;
    }
    if (f.kind == FilterKind::Options) {
        // The row is the control that stands on the road. The radio buttons exclude one another
        // because they share it as parent, so two option filters stay independent.
        auto *row = new QWidget(this);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < f.options.size(); ++i) {
            auto *option = new QRadioButton(f.options[i].first, row);
            option->setObjectName(f.options[i].second);
            // An index outside the options, such as -1, opens the row with nothing chosen.
            option->setChecked(i == f.checked);
            layout->addWidget(option);
            ui::KeyRouter *router = watch(option);
            // Here moving the focus onto an option is enough to choose it.
            if (f.checkOnFocus) router->onFocus([option] { option->setChecked(true); });
        }
        return row;
    }
    auto *text = new QLineEdit(this);
    if (f.maxLength > 0) text->setMaxLength(f.maxLength);
    if (f.rule == TextRule::Days) common::FieldFilter::install(text, common::FieldFilter::Kind::Days);
    watch(text, f.rule == TextRule::Digits ? ui::FieldKind::Digits
                : f.rule == TextRule::Upper ? ui::FieldKind::Upper
                                            : ui::FieldKind::Plain);
    // Every key released in a live text runs its search, the release of the Enter that
    // brought the focus here too.
    if (f.keys == TypedKeys::Searches) ui::KeyRouter::install(text)->onRelease([this] { liveSearch(); });
    return text;
}


// The base class handles the event first, so the focus set here is the later one. This runs at
// each show event, not just the first.
void ReportScreen::showEvent(QShowEvent *event)
{
    ReportWindow::showEvent(event);
    if (!m_road.isEmpty() && m_decl.filters[0].kind == FilterKind::Date) m_road[0]->setFocus();
    // The focus goes to the first option because the row itself cannot take it.
    if (!m_road.isEmpty() && m_decl.filters[0].kind == FilterKind::Options)
        if (auto *first = m_road[0]->findChild<QRadioButton *>()) first->setFocus();
    if (holds(m_decl.datesLocked)) {
        dtpFromDate->setEnabled(false);
        dtpToDate->setEnabled(false);
    }
    if (holds(m_decl.fillOnOpen) && !m_decl.filters.isEmpty()) {
        // The list after the first date, or the first filter when it is a list itself.
        const int at = isDate(m_decl.filters[0]) ? next(0) : 0;
        // A negative index means there is no further stop after the date. No control led here, so
        // fill() gets a null origin, and the focus moves only when the list was filled.
        if (at >= 0 && fill(at, nullptr)) reach(at);
    }
}

// True means the read is refused. An empty text from the declaration, or no refusal function, lets
// it go on.
bool ReportScreen::readRefused()
{
    const QString text = m_decl.readRefusal ? m_decl.readRefusal(values()) : QString();
    if (text.isEmpty()) return false;
    const int list = int(m_road.indexOf(filterControl(m_decl.refusalRefill)));
    tell(text, m_road.value(list));
    // The refill needs the control before the list as its origin, so it is left out for the first
    // filter (0) and for a name not on the road (-1).
    if (list > 0 && fill(list, m_road[list - 1])) reach(list);
    return true;
}

// The declared refusal comes first, then the filters in road order. The first one that fails ends
// the check, so at most one of them is told.
bool ReportScreen::readyToRead()
{
    if (readRefused()) return false;
    const FilterValues v = values();
    for (int i = 0; i < m_road.size(); ++i) {
        const Filter &f = m_decl.filters[i];
        // A value that the filter's accepts function turns down counts as missing, not just an
        // empty one.
        if (!isDate(f) && holds(f.required.read) && !isSet(f, v)) {
            const QString text = f.requiredReadText.isEmpty() ? f.requiredText : f.requiredReadText;
            // The texts and focus for a read may differ from those used on the road; where they
            // are empty, the filter's general text and its own control are used.
            QWidget *focus = f.requiredReadFocus.isEmpty() ? m_road[i] : filterControl(f.requiredReadFocus);
            // Without a text the read is still refused, but silently.
            if (!text.isEmpty()) tell(text, focus ? focus : m_road[i], f.requiredReadTitle);
            return false;
        }
        // The cast is unchecked, so a closed-day rule may be set on date filters only.
        if (f.dates.closed != ClosedDay::Unchecked && !datesOpenOf(static_cast<QDateEdit *>(m_road[i]))) return false;
    }
    return true;
}

void ReportScreen::notice(const Notice &n)
{
    if (n.text.isEmpty()) return;
    // The named focus is looked up among all the window's widgets, not just the filters; without a
    // name it is the first filter.
    QWidget *focus = n.focus.isEmpty() ? m_road.value(0, dtpFromDate) : findChild<QWidget *>(n.focus);
    tell(dated(n.text), focus, n.title);
}

QString ReportScreen::dated(const QString &text) const
{
    // The marker is tested first because arg() on a text without one gives a runtime warning.
    return text.contains(QLatin1String("%1")) ? text.arg(dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy"))) : text;
}

QString ReportScreen::errorTitle() const
{
    return m_decl.flow.failure.underCompany ? session().gstrCompanyName : m_decl.flow.failure.title;
}

// No value covers a failed, a cancelled and an empty read alike; whatever has to be told or
// cleared has been dealt with by then.
std::optional<ReportResult> ReportScreen::read(const Notice &empty, bool forPrint, int view)
{
    // The separate print reader belongs to view 0; other views print with the reader they preview
    // with.
    const auto &reader = view == 0 && forPrint && m_decl.readPrint ? m_decl.readPrint : m_views[view].read;
    FilterValues v = values();
    std::optional<ReportResult> r;
    if (m_decl.progress) {
        QProgressDialog progress(QStringLiteral("Reading the bookings..."), QStringLiteral("Cancel"), 0, 0, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // Handling events here lets a click on Cancel arrive during the read. The callback refers
        // to the local dialog, so the reader must not keep it for later.
        v.progress = [&](int) {
            QApplication::processEvents();
            return !progress.wasCanceled();
        };
        r = attempt([&] { return reader(gcnMain(), v); }, errorTitle(), QStringLiteral("The report could not be read: "));
        // A cancelled read ends without a message, and the grid stays as it was.
        if (r && r->grid.cancelled) return std::nullopt;
    } else {
        QProgressBar *bar = m_decl.progressMaximum > 0 ? findChild<QProgressBar *>(m_decl.progressName) : nullptr;
        if (bar) {
            // Shown from the first progress the read tells (its first rows found).
            bar->setValue(0);
            v.progress = [bar](int rows) {
                bar->show();
                // The row count wraps round, as the total is unknown. With a maximum of 100, row
                // 100 fills the bar, row 101 starts again at 0 and row 250 shows 48.
                bar->setValue(rows % (bar->maximum() + 1));
                // The bar has no cancel, so the reader is told to go on each time.
                return true;
            };
        }
        r = attempt(
            [&] {
                // The pointer lives inside the lambda, so it is restored before attempt() gets
                // control back to report a failure.
                const BusyPointer busy;
                return reader(gcnMain(), v);
            },
            errorTitle());
        // This runs after a failed read too, so the bar does not stay on the screen.
        if (bar) {
            bar->setValue(bar->maximum());
            bar->hide();
        }
    }
    if (!r) return r;
    // The result's own notice is told whether or not it holds rows, so it comes before the test
    // for empty.
    notice(r->notice);
    if (!r->empty) return r;
    if (m_decl.flow.emptyRead == EmptyRead::Hides) hideGrid(view);
    // The list is emptied after a preview without rows, but not after a print.
    if (!forPrint && !m_decl.flow.grid.listEmptied.isEmpty())
        if (QComboBox *l = list(m_decl.flow.grid.listEmptied)) l->clear();
    // The cleared grid takes the layout that came with the empty result, if there is one, so its
    // headings fit the read just made.
    if (m_decl.flow.emptyRead == EmptyRead::Clears && !r->emptyUntold) clearGrid(view, r->definition);
    // An untold empty result skips the message and at most moves the focus to the widget it names.
    if (!r->emptyUntold) notice(empty);
    else if (QWidget *focus = r->untoldFocus.isEmpty() ? nullptr : findChild<QWidget *>(r->untoldFocus)) focus->setFocus();
    return std::nullopt;
}

// Unlike clearGrid(), this changes the content alone: it does not fit columns, show the grid or
// enable it.
void ReportScreen::emptyGrid()
{
    // No data row (a serial column would number it): the empty rows are gap rows.
    ReportDefinition def = m_decl.definition;
    def.shape.gapRows = m_decl.flow.grid.emptiedRows;
    def.shape.totalRow = false;
    def.shape.gapWhenEmpty = true;
    grid()->setReport(def, ReportData{});
}

void ReportScreen::clearGrid(int view, const std::optional<ReportDefinition> &layout)
{
    // No data row (a serial column would number it): the empty rows are gap rows.
    ReportDefinition def = layout.value_or(m_views[view].definition);
    def.shape.gapRows = m_decl.flow.grid.emptiedRows;
    def.shape.totalRow = false;
    def.shape.gapWhenEmpty = true;
    // This works on the main grid, whichever view's layout was chosen.
    grid()->setReport(def, ReportData{});
    fitColumns(msgReportPreview, def);
    msgReportPreview->show();
    if (m_decl.flow.grid.emptiedEnabled) msgReportPreview->setEnabled(true);
}

void ReportScreen::hideGrid(int view)
{
    gridView(view)->hide();
    if (m_decl.runs) showRuns({});
}

QTableView *ReportScreen::gridView(int view) const
{
    // A view without a grid of its own shares the main one.
    return m_viewGrids.contains(view) ? m_viewGrids.value(view).first : msgReportPreview;
}

void ReportScreen::leaveOtherGrids(int view)
{
    QList<QTableView *> grids{msgReportPreview};
    for (const auto &g : m_viewGrids) grids << g.first;
    // With a single grid there is nothing to leave.
    if (m_viewGrids.isEmpty()) return;
    for (QTableView *g : grids)
        if (g != gridView(view)) {
            g->setEnabled(false);
            g->hide();
        }
}

void ReportScreen::showResult(int view, const ReportResult &r, bool focus)
{
    if (m_decl.runs) showRuns(r.runs, m_decl.runs->pairs);
    // A read may bring its own layout, for instance when its columns depend on the data; otherwise
    // the view's declared one applies.
    const ReportDefinition def = r.definition.value_or(m_views[view].definition);
    // The shared main grid goes through showGrid(); a view's own grid is filled and shown by the
    // steps below.
    if (!m_viewGrids.contains(view)) return showGrid(def, r.grid, focus);
    const auto [grid, model] = m_viewGrids.value(view);
    model->setReport(def, r.grid);
    fitColumns(grid, def);
    grid->setEnabled(true);
    grid->show();
    if (focus) grid->setFocus();
}

// Reads view 0 directly instead of through read(), so the empty notice does not interrupt the
// typing, and a search that finds nothing shows its empty result. m_pending is not changed.
void ReportScreen::liveSearch()
{
    if (!readyToRead()) return;
    const FilterValues v = values();
    const auto r = attempt([&] { return m_views[0].read(gcnMain(), v); }, errorTitle());
    if (!r) return;
    showResult(0, *r, false);  // the search shows the grid; the typing goes on
    msgReportPreview->setEnabled(true);
}

// Where the grid follows the typing, Preview has nothing new to read once a list or text holds a
// value: the grid just gets the focus. False lets the normal preview run.
bool ReportScreen::showLiveSearch()
{
    const FilterValues v = values();
    for (const Filter &f : m_decl.filters)
        if ((f.kind == FilterKind::List || f.kind == FilterKind::Text) && !v.text(f.name).isEmpty()) {
            msgReportPreview->show();
            msgReportPreview->setEnabled(true);
            msgReportPreview->setFocus();
            return true;
        }
    return false;
}

// Runs before the filters are checked, so a preview that is then refused has already dropped the
// old result and left the buttons disabled.
void ReportScreen::startPreview(int view)
{
    const ScreenFlow &flow = m_decl.flow;
    // The kept result goes first, so that a failed preview cannot leave an older report to be
    // printed.
    if (flow.print.of == PrintOf::Preview) m_pending.reset();
    if (flow.print.enabled == PrintEnabled::ByPreview) cmdPrint->setEnabled(false);
    // Preview has to be earned again by going along the filters before each use.
    if (flow.preview.enabled == PreviewEnabled::ByRoadEachTime && view == 0) cmdPreview->setEnabled(false);
    leaveOtherGrids(view);
    if (flow.preview.start == PreviewStart::Clears) clearGrid(view);
    else if (flow.preview.start == PreviewStart::Resets && view == 0) emptyGrid();
}

void ReportScreen::preview(int view)
{
    const ScreenFlow &flow = m_decl.flow;
    if (flow.preview.start == PreviewStart::ShowsLive && view == 0 && showLiveSearch()) return;
    startPreview(view);
    for (const Filter &f : m_decl.filters)
        if (f.kind == FilterKind::ToDate && f.dates.orderOnShow && !datesInOrder(f)) return;
    if (!readyToRead()) return;
    auto r = read(m_decl.emptyPreview, false, view);
    if (!r) return;
    // excelWhen is asked at this moment, so the button follows the state at the preview, not at
    // opening.
    if (flow.excel == ExcelShown::ByPreview && view == 0) cmdExcel->setVisible(holds(m_decl.excelWhen));
    const QString &focus = flow.preview.shownFocus;
    // The grid takes the focus unless the result asks to keep it or the flow names another widget,
    // which then gets it in the next step.
    showResult(view, *r, !r->keepFocus && focus.isEmpty());
    if (QWidget *w = focus.isEmpty() ? nullptr : findChild<QWidget *>(focus)) w->setFocus();
    // The result is moved, so this must stay behind its last use in showResult().
    if (printsPreview(flow.print.of)) m_pending = std::move(r);
    if (flow.print.enabled == PrintEnabled::ByPreview || flow.print.enabled == PrintEnabled::ByFirstPreview)
        cmdPrint->setEnabled(true);
}

void ReportScreen::printView(int view)
{
    // Remembered because the print may come later, from Submit, which does not know the view.
    m_printView = view;
    const PrintFlow &flow = m_decl.flow.print;
    if (flow.enabled == PrintEnabled::ByGridEachPrint && view == 0) cmdPrint->setEnabled(false);
    // A print of the shown read passes the print gate too.
    if (printsPreview(flow.of) && m_pending && printRefused()) return;
    // This mode prints what it shows: the old result is dropped, a new one is read and shown, and
    // it is kept so that print() uses the same data without a second read.
    if (flow.of == PrintOf::ShownRead) {
        m_pending.reset();
        if (printRefused() || !readyToRead()) return;
        leaveOtherGrids(view);
        auto r = read(m_decl.emptyPrint, true, view);
        if (!r) return;
        showResult(view, *r);
        m_pending = std::move(r);
    }
    // With a staff-name step the print waits for Submit, and the end rule below does not apply.
    if (flow.staffName) return openStaffNameStep();
    const bool printed = print();
    if (flow.end == PrintEnd::Exit || (printed && flow.end == PrintEnd::ExitWhenPrinted)) cmdExit->setFocus();
}

// True means refused. The head office gate tells its own message, the statement modes ask the base
// class, and any other gate lets the print through.
bool ReportScreen::printRefused()
{
    if (m_decl.printGate == PrintGate::HeadOffice && !session().gblnHeadOffice) {
        tell(kPrintInBranchText, cmdExit);
        return true;
    }
    return m_decl.printGate == PrintGate::StatementModes && printRefusedInBranch();
}

void ReportScreen::cmdSubmit_Click()
{
    // The step closes before the print starts; the focus goes to Exit only when something was
    // printed.
    fraStaffName->hide();
    if (print()) cmdExit->setFocus();
}

bool ReportScreen::print(int firstPage, int lastPage, const std::optional<QString> &staff)
{
    // A copy, so the kept result can be printed again. With it, the gate, the refusal and the
    // filter checks below are skipped; printView() has asked the gate before coming here.
    std::optional<ReportResult> r = m_pending;
    if (!r) {
        // A screen that prints its preview has nothing to print without one, and it ends here
        // without a message.
        if (printsPreview(m_decl.flow.print.of) || printRefused()) return false;
        if (m_decl.printRefusal) {
            const auto refusal = attempt([&] { return m_decl.printRefusal(gcnMain(), values()); }, errorTitle());
            // No value means the question failed; an empty text means there is no refusal.
            if (!refusal) return false;
            if (!refusal->isEmpty()) {
                tell(*refusal, m_decl.printRefusalFocus.isEmpty() ? m_road.value(0, dtpFromDate)
                                                                   : findChild<QWidget *>(m_decl.printRefusalFocus));
                return false;
            }
        }
        if (!readyToRead()) return false;
        r = read(m_decl.emptyPrint, true, m_printView);
    }
    // A result without a document function can be shown but not printed.
    if (!r || !r->document) return false;
    const Session &s = session();
    // A staff name passed in wins over the one in the box, even when it is empty; without either
    // the name is empty. The print time is filled in further down.
    PrintContext c{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrWorkBranchName, {},
                   title(), staff ? *staff : txtStaffName ? txtStaffName->text().trimmed() : QString(), firstPage, lastPage,
                   {}, {}};
    const bool ofScreen = m_decl.flow.print.of == PrintOf::Screen;
    if (ofScreen) c.values = values();
    // The rows come from the grid of the view being printed, or from the main grid when that view
    // has none.
    const ReportGridModel *shown = m_viewGrids.contains(m_printView) ? viewGrid(m_printView) : grid();
    // A print of the screen gets the texts as the grid model gives them, row by row; other prints
    // leave this list empty.
    for (int row = 0; ofScreen && row < shown->rowCount(); ++row) {
        QVariantList cells;
        for (int column = 0; column < shown->columnCount(); ++column) cells << shown->text(row, column);
        c.shown << cells;
    }
    // The page range's print tells a printer failure in its frame's words, Print in its own;
    // any failure from here on (the printer, a read the print makes) then moves the focus
    // where the screen says.
    const PrintFailure &failure = firstPage > 0 && m_decl.pageRange ? m_decl.pageRange->failure : m_decl.flow.print.failure;
    // Returns false in each case, so a failing step can move the focus and end the print in one
    // statement.
    const auto failed = [&] {
        if (QWidget *focus = failure.focus.isEmpty() ? nullptr : findChild<QWidget *>(failure.focus)) focus->setFocus();
        return false;
    };
    const auto printedAt = attempt([&] { return serverDateTimeText(); }, errorTitle());
    if (!printedAt) return failed();
    c.printedAt = *printedAt;
    const auto doc = attempt([&] { return r->document(c); }, errorTitle());
    if (!doc) return failed();
    const QString name = m_decl.documentName.isEmpty() ? title() : m_decl.documentName;
    bool printed = false;
    if (m_decl.printer == Printer::Cash)
        printed = print::printLines(*doc, {.printerName = print::printerFor(s.gstrCashPrinter), .documentName = name,
                                           .failureText = failure.text, .failureTitle = failure.title,
                                           .failureIcon = failure.icon});
    else
        printed = attempt([&] { return printDocument(*doc, m_decl.paperForm, name, r->afterLine, failure.text, failure.title,
                                                     failure.icon); },
                          errorTitle())
                      .value_or(false);
    // failed() runs only when nothing was printed.
    return printed || failed();
}

// Returns an empty path when nothing was exported. A declared CSV export comes first and skips the
// Excel conditions below.
QString ReportScreen::cmdExcel_Click()
{
    if (m_decl.csvFile) return exportCsv();
    // The refusal is asked last because it tells a message, which would be out of place on a
    // screen without an Excel export.
    if (!m_decl.excelFile || !holds(m_decl.excelWhen) || readRefused()) return {};
    if (grid()->dataRows() == 0) {
        if (!m_decl.excelEmpty) return {};
        // A grid without columns has shown no report yet; it gets the declared layout so that an
        // empty export still has its columns.
        if (grid()->columnCount() == 0) grid()->setReport(m_decl.definition, {});
    }
    if (m_decl.excelTitles) {
        const FilterValues v = values();
        const QString name = m_decl.excelFile(v);
        // An empty file name ends the export before the grid's text is collected.
        if (name.isEmpty()) return {};
        return showExported(common::ExportGridToExcelTitled(name, common::gridText(grid()), m_decl.excelTitles(v)));
    }
    return exportGrid(grid(), m_decl.excelFile, m_decl.excelHeading);
}

}  // namespace reports
