/*
 * Builds a report window from a ReportDeclaration and then runs it. The constructor puts the
 * filters' controls into m_road at the same index as in m_decl.filters, so the key handling and
 * the checks can go from control to filter by position. Enter moves along that road and fills the
 * next list from the values set so far. Preview and Print both pass readyToRead() and then read();
 * Preview hands the result to the grid, while Print turns it into a document. Excel takes the grid
 * as it stands, without a new read.
 */
#include "reports/reportscreen.h"

#include "common/fields.h"
#include "common/gridexport.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>

namespace reports {

namespace {
bool isDate(const Filter &f) { return f.kind == FilterKind::FromDate || f.kind == FilterKind::ToDate; }
}  // namespace

// The base class is built before m_decl, so objectName is read before the move empties the
// parameter. The body must use m_decl from there on.
ReportScreen::ReportScreen(QWidget *parent, ReportDeclaration declaration)
    : ReportWindow(parent, declaration.objectName), m_decl(std::move(declaration))
{
    m_statement = m_decl.statement;
    setWindowTitle(m_decl.windowTitle.isEmpty() ? QStringLiteral("Report") : m_decl.windowTitle);
    if (!m_decl.titleName.isEmpty()) lblTitle->setObjectName(m_decl.titleName);
    if (!m_decl.title.isEmpty()) lblTitle->setText(m_decl.title);
    if (!m_decl.gridName.isEmpty()) msgReportPreview->setObjectName(m_decl.gridName);
    cmdPreview->setText(m_decl.previewCaption);
    cmdPreview->setObjectName(m_decl.previewName);
    pickersTakeServerDate = m_decl.pickersTakeServerDate;
    bool toDate = false;
    QList<std::pair<QString, QWidget *>> rows;
    for (const Filter &f : m_decl.filters) {
        toDate = toDate || f.kind == FilterKind::ToDate;
        QWidget *control = makeControl(f);
        control->setObjectName(f.name);
        m_controls.insert(f.name, control);
        m_road << control;
        rows.append({f.caption, control});
    }
    // Hiding comes before openDates() because openDates() and values() both ask isHidden() whether
    // the screen has a To date. That flag is right even before the window is shown, when
    // isVisible() would still be false.
    if (!toDate) dtpToDate->hide();
    openDates();
    QList<QPushButton *> buttons{cmdPreview};
    if (!m_decl.paperForm.isEmpty()) buttons << cmdPrint;
    for (const Command &c : m_decl.commands) {
        QPushButton *b = makeButton(c.caption, c.name);
        m_commands.insert(c.name, b);
        buttons << b;
        connect(b, &QPushButton::clicked, this, [this, run = c.run] { run(*this); });
    }
    if (m_decl.excelFile && holds(m_decl.excelWhen)) buttons << cmdExcel;
    buttons << cmdExit;
    layoutScreen(rows, buttons);
    // Both buttons exist whether declared or not; one that got no place in the button row must be
    // hidden.
    for (QPushButton *b : {cmdPrint, cmdExcel})
        if (!buttons.contains(b)) b->hide();
    if (m_decl.staffNameLength > 0) {
        // The step is tied to the first filter's control, or to the From date when no filter is
        // declared.
        addStaffNameStep(m_road.value(0, dtpFromDate), m_decl.staffNoDigits, m_decl.staffNameLength);
        connect(cmdSubmit, &QPushButton::clicked, this, &ReportScreen::cmdSubmit_Click);
    }
    connect(cmdPreview, &QPushButton::clicked, this, &ReportScreen::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportScreen::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    if (m_decl.rowAction)
        setRowAction([this](int row) { m_decl.rowAction(values(), grid()->rowValues(row)); });
}

QWidget *ReportScreen::makeControl(const Filter &f)
{
    // The two date filters reuse the window's own pickers, so a declaration can hold one filter of
    // either kind at most.
    if (isDate(f)) return f.kind == FilterKind::FromDate ? dtpFromDate : dtpToDate;
    if (f.kind == FilterKind::List) {
        auto *list = makeList(f.name);
        list->setEditable(f.editable);
        return list;
    }
    auto *text = new QLineEdit(this);
    watch(text);
    return text;
}

void ReportScreen::openDates()
{
    switch (m_decl.openDate) {
    // None and ServerDay return before the To date is touched; the other two cases go on to copy
    // the From date into it.
    case OpenDate::None: return;
    case OpenDate::ServerDay: setServerDay(dtpFromDate); return;
    case OpenDate::MonthDay: dtpFromDate->setDate(common::pickerDateForMonth(QDate::currentDate(), session().gstrMonthDb)); break;
    case OpenDate::Today: dtpFromDate->setDate(QDate::currentDate()); break;
    }
    if (!dtpToDate->isHidden()) dtpToDate->setDate(dtpFromDate->date());
}

// Null when the name is unknown or belongs to a control that is not a list.
QComboBox *ReportScreen::list(const QString &name) const { return qobject_cast<QComboBox *>(filterControl(name)); }

FilterValues ReportScreen::values() const
{
    FilterValues v;
    v.from = dtpFromDate->date();
    // A screen with one date gives a range of one day: From on the 5th gives 5th to 5th, so
    // readers can work with a range in both cases.
    v.to = dtpToDate->isHidden() ? v.from : dtpToDate->date();
    for (const Filter &f : m_decl.filters) {
        const QWidget *c = m_controls.value(f.name);
        // Texts are trimmed, so a field of blanks counts as empty in the required checks. A date
        // picker matches neither cast and therefore has no entry in texts.
        if (const auto *list = qobject_cast<const QComboBox *>(c)) v.texts.insert(f.name, trimmed(list));
        else if (const auto *text = qobject_cast<const QLineEdit *>(c)) v.texts.insert(f.name, text->text().trimmed());
    }
    return v;
}

// False keeps the focus on this date. The order matters: the date is moved into the month first,
// then put in order, and the closed-day check sees the date that results.
bool ReportScreen::dateRules(const Filter &f, QWidget *control)
{
    const QDate shown = static_cast<QDateEdit *>(control)->date();
    if (f.dates.intoMonth) moveFromDateIntoMonth();
    // When the rule has changed the date, the focus stays so that the new date is seen before
    // Enter is pressed again.
    if (f.dates.stayWhenMoved && static_cast<QDateEdit *>(control)->date() != shown) return false;
    if (f.dates.orderAfterFrom && fixToDateOrder(f.dates.orderFromDay)) return false;
    return !f.dates.closedCheck || datesOpenOf(static_cast<QDateEdit *>(control));
}

// True lets the road go on, and that includes a control with nothing to fill. False means the read
// failed or found no items, so the next control must not get the focus.
bool ReportScreen::fill(int index, QWidget *from)
{
    const Filter &f = m_decl.filters[index];
    auto *list = qobject_cast<QComboBox *>(m_road[index]);
    if (!list || !f.fill) return true;
    // With clearFirst a failed or empty read leaves an empty list; without it the earlier items
    // stay.
    if (f.clearFirst) list->clear();
    const auto read = attempt([&] { return f.fill(gcnMain(), values()); });
    if (!read) return false;
    const QStringList &items = *read;
    if (items.isEmpty()) {
        if (!f.emptyText.isEmpty()) tell(f.emptyText, f.emptyFocus.isEmpty() ? from : filterControl(f.emptyFocus));
        return false;
    }
    list->clear();
    list->addItems(items);
    if (holds(f.selectFirst)) {
        list->setCurrentIndex(0);
    } else {
        // QComboBox selects the first item by itself when items are added to an empty list, so the
        // selection has to be taken back.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    return true;
}

// True means the key is dealt with, even where a rule or a missing value held the focus back.
// False is for a control off the road.
bool ReportScreen::onEnter(QWidget *control)
{
    const int i = int(m_road.indexOf(control));
    if (i < 0) return false;
    const Filter &f = m_decl.filters[i];
    if (isDate(f)) {
        if (!dateRules(f, control)) return true;
    } else if (holds(f.required.enter) && values().text(f.name).isEmpty()) {
        tell(f.requiredText, control);
        return true;
    }
    // With three filters, Enter on index 2 goes to Preview, while Enter on index 0 fills index 1
    // and then moves there.
    if (i + 1 == m_road.size()) {
        cmdPreview->setFocus();
    } else if (fill(i + 1, control)) {
        m_road[i + 1]->setFocus();
    }
    return true;
}

bool ReportScreen::onEscape(QWidget *control)
{
    const int i = int(m_road.indexOf(control));
    // A control off the road has no filter to ask, so it gets the window's own Escape handling.
    const Escape e = i < 0 ? Escape::Window : m_decl.filters[i].escape;
    if (e == Escape::Close) close();
    else if (e == Escape::Exit) cmdExit->setFocus();
    else return ReportWindow::onEscape(control);
    return true;
}

// The whole road is checked again because Preview and Print can be clicked without going through
// the filters by Enter. The first failure ends the check, so one message is told.
bool ReportScreen::readyToRead()
{
    const FilterValues v = values();
    for (int i = 0; i < m_road.size(); ++i) {
        const Filter &f = m_decl.filters[i];
        if (!isDate(f) && holds(f.required.read) && v.text(f.name).isEmpty()) {
            tell(f.requiredText, m_road[i]);
            return false;
        }
        // closedOnRead is checked here but not on Enter; closedCheck applies in both places. The
        // cast is unchecked, so these rules may be set on date filters only.
        if ((f.dates.closedCheck || f.dates.closedOnRead) && !datesOpenOf(static_cast<QDateEdit *>(m_road[i]))) return false;
    }
    return true;
}

void ReportScreen::notice(const Notice &n)
{
    if (n.text.isEmpty()) return;
    tell(n.text.arg(dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy"))), m_road.value(0, dtpFromDate), n.title);
}

std::optional<ReportResult> ReportScreen::read(const Notice &empty, bool forPrint)
{
    const auto &reader = forPrint && m_decl.readPrint ? m_decl.readPrint : m_decl.read;
    FilterValues v = values();
    std::optional<ReportResult> r;
    if (m_decl.progress) {
        // A range of 0 to 0 makes a busy indicator, as the number of rows is not known beforehand.
        QProgressDialog progress(QStringLiteral("Reading the bookings..."), QStringLiteral("Cancel"), 0, 0, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // The reader calls this while it works. Handling events here lets a click on Cancel
        // arrive, and false asks the reader to stop. It refers to the local dialog, so it must not
        // be called after this block.
        v.progress = [&](int) {
            QApplication::processEvents();
            return !progress.wasCanceled();
        };
        r = attempt([&] { return reader(gcnMain(), v); }, m_decl.errorTitle, QStringLiteral("The report could not be read: "));
        if (r && r->grid.cancelled) return std::nullopt;
    } else {
        r = attempt([&] { return reader(gcnMain(), v); }, m_decl.errorTitle);
    }
    // A failed read goes back without the empty notice; that notice is for a read that worked and
    // found nothing.
    if (!r || !r->empty) return r;
    notice(empty);
    return std::nullopt;
}

void ReportScreen::cmdPreview_Click()
{
    if (!readyToRead()) return;
    // Without a result the grid keeps what it showed.
    if (const auto r = read(m_decl.emptyPreview, false)) showGrid(m_decl.definition, r->grid);
}

bool ReportScreen::printRefused()
{
    if (m_decl.printGate == PrintGate::HeadOffice && !session().gblnHeadOffice) {
        tell(kPrintInBranchText, cmdExit);
        return true;
    }
    return m_decl.printGate == PrintGate::StatementModes && printRefusedInBranch();
}

void ReportScreen::cmdPrint_Click()
{
    if (m_decl.staffNameLength > 0) return openStaffNameStep();
    print();
}

// The step is hidden before printing, and the focus moves to Exit only after a successful print.
void ReportScreen::cmdSubmit_Click()
{
    fraStaffName->hide();
    if (print()) cmdExit->setFocus();
}

// The checks run before the read, and each stage that fails ends the print before the next one
// starts.
bool ReportScreen::print()
{
    if (printRefused()) return false;
    if (m_decl.printRefusal) {
        const auto refusal = attempt([&] { return m_decl.printRefusal(gcnMain(), values()); }, m_decl.errorTitle);
        // No value means the question itself failed; an empty text means that printing is allowed.
        if (!refusal) return false;
        if (!refusal->isEmpty()) {
            tell(*refusal, m_road.value(0, dtpFromDate));
            return false;
        }
    }
    if (!readyToRead()) return false;
    const auto r = read(m_decl.emptyPrint, true);
    if (!r || !r->document) return false;
    const Session &s = session();
    // The print time is left empty here and filled in below. The staff name is empty on a screen
    // without that step.
    PrintContext c{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrWorkBranchName, {},
                   lblTitle->text(), txtStaffName ? txtStaffName->text().trimmed() : QString()};
    const auto printedAt = attempt([&] { return serverDateTimeText(); }, m_decl.errorTitle);
    if (!printedAt) return false;
    c.printedAt = *printedAt;
    const auto doc = attempt([&] { return r->document(c); }, m_decl.errorTitle);
    if (!doc) return false;
    return printDocument(*doc, m_decl.paperForm, m_decl.documentName.isEmpty() ? lblTitle->text() : m_decl.documentName);
}

QString ReportScreen::cmdExcel_Click()
{
    if (!m_decl.excelFile || !holds(m_decl.excelWhen)) return {};
    if (grid()->dataRows() == 0) {
        if (!m_decl.excelEmpty) return {};
        // A grid without columns has shown no report yet, so it gets the declared layout before
        // the empty export.
        if (grid()->columnCount() == 0) grid()->setReport(m_decl.definition, {});
    }
    // The file name and heading follow the filters as they are now, while the rows are those in
    // the grid.
    const FilterValues v = values();
    const auto [title, subtitle] = m_decl.excelHeading ? m_decl.excelHeading(v) : std::pair<QString, QString>{};
    return common::ExportGridToExcel(m_decl.excelFile(v), grid(), title, subtitle);
}

}  // namespace reports
