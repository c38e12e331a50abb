/*
 * Builds the frame that the report screens share and handles what they have in common: keys,
 * dates, checks, the grid, messages and prints. Controls made through the helpers go on a key
 * router, which sends keys to one routing method and from there to handlers that a derived screen
 * supplies or overrides. Database failures end in a message or a fallback date instead of closing
 * the screen. The constructor makes the widgets but no layout, so a screen first makes its own
 * controls, then lays everything out, and only after that adds the staff-name step, which is
 * inserted into the finished layout.
 */
#include "reports/screen/reportwindow.h"

#include "common/shellform.h"
#include "common/controls.h"
#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/pagedwriter.h"
#include "print/printjob.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QFrame>
#include <QProcess>
#include <QScrollArea>
#include <QStyle>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

ReportWindow::ReportWindow(QWidget *parent, const QString &objectName) : common::ScreenDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Report"));
    common::setBackScreen(this);
    lblTitle = new QLabel(QStringLiteral("-"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblTitle->setFont(big);
    dtpFromDate = makePicker(QStringLiteral("dtpFromDate"));
    dtpToDate = makePicker(QStringLiteral("dtpToDate"));
    m_model = new ReportGridModel(this);
    msgReportPreview = new QTableView(this);
    msgReportPreview->setObjectName(QStringLiteral("msgReportPreview"));
    msgReportPreview->setModel(m_model);
    msgReportPreview->verticalHeader()->hide();
    common::ReadOnlyGrid(msgReportPreview);
    QFont gridFont = msgReportPreview->font();
    gridFont.setBold(true);
    gridFont.setPointSize(8);
    msgReportPreview->setFont(gridFont);
    // The grid starts disabled as well as hidden; showGrid undoes both once there are rows to
    // show.
    msgReportPreview->setEnabled(false);
    msgReportPreview->hide();
    watch(msgReportPreview);
    connect(msgReportPreview, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { activateRow(i.row()); });
    cmdPreview = makeButton(QStringLiteral("Pre&view"), QStringLiteral("cmdPreview"));
    cmdPrint = makeButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    cmdExcel = makeButton(QStringLiteral("&Excel"), QStringLiteral("cmdExcel"));
    cmdExit = makeButton(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

QDateEdit *ReportWindow::makePicker(const QString &objectName)
{
    auto *p = new common::DatePicker(this);
    p->setObjectName(objectName);
    p->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    p->setCalendarPopup(true);
    // The flag pickersTakeServerDate is read when the focus arrives, not here, so a derived screen
    // can still change it after this constructor has run.
    watch(p)->onFocus([this, p] { takeServerDate(p); });
    return p;
}

void ReportWindow::takeServerDate(QDateEdit *picker)
{
    if (!pickersTakeServerDate) return;
    try {
        common::SetPickerToServerDate(picker);
    } catch (const db::DbError &) {
        // The picker keeps its date when the server cannot be asked.
    }
}

QComboBox *ReportWindow::makeList(const QString &objectName, bool editable)
{
    auto *c = new QComboBox(this);
    c->setObjectName(objectName);
    c->setEditable(editable);
    // Without this, Enter in an editable list would add the typed text to its entries.
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(140);
    watch(c);
    return c;
}

QPushButton *ReportWindow::makeButton(const QString &caption, const QString &objectName)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // A push button in a QDialog is auto-default, so Enter in another control could click it; here
    // Enter has to stay with the key router.
    b->setAutoDefault(false);
    watch(b);
    return b;
}

ui::KeyRouter *ReportWindow::watch(QWidget *control, ui::FieldKind kind)
{
    return ui::KeyRouter::install(control, kind)->onKeys([this, control](QKeyEvent *e) { return routeKey(control, e); });
}

// The controls are placed two caption-and-control pairs to a grid row, and the tab order follows
// the lists: first the rows, then the buttons. It installs the dialog's layout, which showExported
// and addStaffNameStep use later.
void ReportWindow::layoutScreen(const QList<std::pair<QString, QWidget *>> &rows, const QList<QPushButton *> &buttons)
{
    auto *form = new QGridLayout;
    int i = 0;
    for (const auto &[caption, control] : rows) {
        // The number runs take a row of their own across both columns: in one column their
        // captions and numbers would widen it and squeeze the filter beside it.
        const bool wide = control && control == fraRuns;
        // The wide row has to start at the left. With i = 3 the right half of row 1 is left empty,
        // i becomes 4 and the runs take row 2; i then goes to 6, so the next control starts row 3.
        if (wide && i % 2) ++i;
        auto *label = new QLabel(caption, this);
        label->setBuddy(control);
        // i counts half rows: i = 3 gives grid row 1, with the caption in column 2 and its control
        // in column 3.
        form->addWidget(label, i / 2, (i % 2) * 2);
        if (wide) {
            form->addWidget(control, i / 2, 1, 1, 3);
            i += 2;
            continue;
        }
        form->addWidget(control, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton *b : buttons) buttonRow->addWidget(b);
    buttonRow->addStretch();
    // The order of the items matters: title 0, filters 1, buttons 2, grid 3. addStaffNameStep
    // inserts at index 3, which puts its frame between the buttons and the grid.
    auto *v = new QVBoxLayout(this);
    v->addWidget(lblTitle);
    v->addLayout(form);
    v->addLayout(buttonRow);
    v->addWidget(msgReportPreview, 1);
    // Takes the room while the grid is hidden, so the filters keep their places at Preview.
    v->addStretch(0);
    QWidget *previous = nullptr;
    for (const auto &row : rows) {
        if (previous) setTabOrder(previous, row.second);
        previous = row.second;
    }
    for (QPushButton *b : buttons) {
        if (previous) setTabOrder(previous, b);
        previous = b;
    }
    resize(1000, 640);
}

QString ReportWindow::showExported(const QString &path)
{
    if (path.isEmpty()) return path;
    // The label is made once and reused, so a later export replaces the text of the earlier one.
    if (!lblStatus) {
        lblStatus = new QLabel(this);
        lblStatus->setObjectName(QStringLiteral("lblStatus"));
        lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (auto *column = qobject_cast<QBoxLayout *>(layout())) column->addWidget(lblStatus);
    }
    const QString lead = path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? QStringLiteral("Excel file written to ")
                                                                                    : QStringLiteral("File written to ");
    lblStatus->setText(lead + QDir::toNativeSeparators(path));
    lblStatus->show();
    return path;
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focusing the picker also runs its focus handler, so the From date may take the server's date
    // as the screen appears.
    dtpFromDate->setFocus();
}

// Decides who gets a key: Enter goes to the row action and then to onEnter, Esc to onEscape, and a
// key that types a printable character to onOtherKey. Arrow and function keys carry no text and
// come back as not handled.
bool ReportWindow::routeKey(QWidget *control, QKeyEvent *e)
{
    const int key = e->key();
    const bool enter = ui::isEnter(key);
    // When there is no row action, or the current row is not a data row, activateRow gives false
    // and Enter goes on to onEnter below.
    if (enter && control == msgReportPreview && activateRow(msgReportPreview->currentIndex().row())) return true;
    // Buttons are left out, so onEnter is not called for a focused button and the key comes back
    // as not handled.
    if (enter && !qobject_cast<QPushButton *>(control) && onEnter(control)) return true;
    if (key != Qt::Key_Escape) return !enter && !e->text().isEmpty() && e->text().at(0).isPrint() && onOtherKey(control, e);
    onEscape(control);
    return true;  // Esc never closes the dialog by itself
}

bool ReportWindow::activateRow(int row)
{
    // An invalid index has row -1, which this refuses along with the rows that follow the data
    // rows.
    if (!m_rowAction || row < 0 || row >= m_model->dataRows()) return false;
    m_rowAction(row);
    return true;
}

// Esc steps back by stages: from the grid it hides the grid and returns to the From date, from the
// From date, Preview or Print it closes the screen, and from any other control it goes to Exit, so
// nothing is closed from there by one key press.
bool ReportWindow::onEscape(QWidget *control)
{
    if (control == msgReportPreview) {
        msgReportPreview->hide();
        dtpFromDate->setFocus();
    } else if (control == dtpFromDate || control == cmdPreview || control == cmdPrint) {
        close();
    } else {
        cmdExit->setFocus();
    }
    return true;
}

void ReportWindow::tellFailure(const db::DbError &e, const QString &title, const QString &lead)
{
    if (e.isCancelled()) return;  // the operator's own Cancel of a slow server's answer
    // With failureNumberedBy set, `lead` is not used: code 208 and the text ": " give "208: "
    // followed by the error's description.
    const QString text = failureNumberedBy ? e.nativeCode() + *failureNumberedBy + e.message() : lead + e.message();
    ui::showMessage(text, title, ui::Icon::Critical, ui::Buttons::Ok, this);
}

void ReportWindow::tell(const QString &text, QWidget *focus, const QString &title)
{
    ui::showMessage(text, title, ui::Icon::Information, ui::Buttons::Ok, this);
    if (focus) focus->setFocus();
}

QString ReportWindow::trimmed(const QComboBox *list) { return list->currentText().trimmed(); }

// Unlike takeServerDate, this always changes the picker: on a database error it falls back to the
// program clock's day.
void ReportWindow::setServerDay(QDateEdit *picker)
{
    try {
        picker->setDate(db::serverDay(gcnMain()));
    } catch (const db::DbError &) {
        picker->setDate(appclock::today());
    }
}

bool ReportWindow::pageRangeEnter(const PageFrame &frame, QLineEdit *box, int pages, const print::PageRangeTexts &texts,
                                  const QString &title, bool belowOneIgnored)
{
    const QString text = box->text().trimmed();
    // Text that is not a number converts to 0, so with belowOneIgnored it is passed over just like
    // a typed 0.
    if (text.isEmpty() || (belowOneIgnored && text.toLongLong() <= 0)) return true;
    // The start is read for both boxes because the end page is checked against it.
    const qint64 start = frame.start->text().trimmed().toLongLong();
    const QString refusal = box == frame.start ? print::startPageRefusal(start, pages, texts)
                                               : print::endPageRefusal(start, text.toLongLong(), pages, texts);
    if (!refusal.isEmpty()) {
        box->clear();
        tell(refusal, box, title);
    } else if (box == frame.start) {
        // With 12 pages and an accepted start of 3, the end box shows 12 and gets the focus, so a
        // second Enter takes the range 3 to 12.
        frame.end->setText(QString::number(pages));
        frame.end->setFocus();
    } else {
        frame.print->setEnabled(true);
        frame.print->setFocus();
    }
    return true;
}

void ReportWindow::moveIntoMonth(QDateEdit *picker)
{
    if (session().gblnHeadOffice) picker->setDate(common::pickerDateForMonth(picker->date(), session().gstrMonthDb));
}

// Equal dates count as being in order. Only the To date is ever changed: with From on the 20th and
// To on the 10th, fromDay bases the new To date on the 20th, otherwise on the 10th, each passed
// through the open month.
bool ReportWindow::fixToDateOrder(bool fromDay)
{
    if (dtpFromDate->date() <= dtpToDate->date()) return false;
    const QDate day = fromDay ? dtpFromDate->date() : dtpToDate->date();
    dtpToDate->setDate(common::pickerDateForMonth(day, session().gstrMonthDb));
    return true;
}

bool ReportWindow::datesOpen(bool checkFrom)
{
    // The To date is not looked at once the From date has failed, so the operator gets one message
    // at most.
    return (!checkFrom || datesOpenOf(dtpFromDate)) && datesOpenOf(dtpToDate);
}

bool ReportWindow::datesOpenOf(QDateEdit *picker)
{
    const Session &s = session();
    if (s.gblnHeadOffice) return true;
    // A read that fails is told (and goes no further), as the report's own reads are.
    const auto closed = attempt([&] { return isClosedDay(gcnMain(), picker->date(), s.gstrUserBranchCode); });
    // An empty result means the read failed or was cancelled, which attempt has already dealt
    // with. The day then counts as not open, so the caller stops; only a read that answered goes
    // on to the next test.
    if (!closed) return false;
    if (!*closed) return true;
    ui::showMessage(kClosedDayText, {}, ui::Icon::Information, ui::Buttons::Ok, this);
    picker->setFocus();
    return false;
}

bool ReportWindow::printRefusedInBranch()
{
    if (session().gblnHeadOffice) return false;
    using screenargs::TransactionMode;
    // Only these two transaction modes are refused in a branch; a statement in another mode prints
    // there too.
    if (m_statement.mode != TransactionMode::AcctParty && m_statement.mode != TransactionMode::Paid) return false;
    ui::showMessage(kPrintInBranchText, {}, ui::Icon::Information, ui::Buttons::Ok, this);
    cmdExit->setFocus();
    return true;
}

void ReportWindow::showGrid(const ReportDefinition &def, const ReportData &data, bool focus)
{
    // The order matters: fitColumns measures the cells of the new report, so the model is filled
    // first, and a disabled or hidden grid could not take the focus at the end.
    m_model->setReport(def, data);
    fitColumns(msgReportPreview, def);
    msgReportPreview->setEnabled(true);
    msgReportPreview->show();
    if (focus) msgReportPreview->setFocus();
}

void ReportWindow::fitColumns(QTableView *view, const ReportDefinition &def)
{
    // A column is as wide as the definition says, never narrower than its caption, and
    // wide enough for the texts of its cells: its first thousand rows and the last hundred
    // (the totals and the amount in words), so a cell holds its text; a column of no
    // width is hidden (its cells stay in the model and its exports).
    QHeaderView *header = view->horizontalHeader();
    const QAbstractItemModel *model = view->model();
    const int rows = model ? model->rowCount() : 0;
    const QFontMetrics metrics(view->font());
    // Room for the cell's margins on both sides and a little over: a style margin of 2 gives 2 *
    // (2 + 1) + 2 = 8 pixels.
    const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
    for (int c = 0; c < def.columns.size(); ++c) {
        // Set for every column, not just the hidden ones, so a column hidden by an earlier report
        // shows again when the next one gives it a width.
        view->setColumnHidden(c, def.columns[c].twips == 0);
        if (def.columns[c].twips == 0) continue;
        // A twip is 1/1440 inch, so 2160 twips at 96 dpi make 144 pixels. Multiplying first keeps
        // the integer division from losing the fraction too early.
        int width = qMax(def.columns[c].twips * logicalDpiX() / 1440, header->sectionSizeHint(c));
        // With 5000 rows r runs from 0 to 999, then jumps to 4900 and goes on to the end. With
        // 1050 rows the jump would land on 950, so qMax holds it at 1000 and no row is measured
        // twice.
        for (int r = 0; model && c < model->columnCount() && r < rows; r = r + 1 == 1000 ? qMax(1000, rows - 100) : r + 1)
            width = qMax(width, metrics.horizontalAdvance(model->index(r, c).data().toString()) + padding);
        view->setColumnWidth(c, width);
    }
}

bool ReportWindow::printDocument(const print::LineDocument &doc, const QString &paperForm, const QString &documentName,
                                 const std::function<void(int)> &afterLine, const QString &failureText,
                                 const QString &failureTitle, ui::Icon failureIcon)
{
    print::LinePaintOptions options;
    options.afterLine = afterLine;
    // The printer is looked up at each call, so a change of the current printer counts from the
    // next print on.
    return print::printLines(doc,
                             {.printerName = print::currentPrinter(), .paperForm = paperForm, .documentName = documentName,
                              .failureText = failureText, .failureTitle = failureTitle, .failureIcon = failureIcon},
                             options);
}

// Call it after layoutScreen, as it inserts into the layout made there. The frame stays hidden
// until openStaffNameStep.
void ReportWindow::addStaffNameStep(QWidget *back, bool noDigits, int maxLength, const QString &headingName)
{
    fraStaffName = new QFrame(this);
    fraStaffName->setObjectName(QStringLiteral("fraStaffName"));
    fraStaffName->setFrameShape(QFrame::Box);
    txtStaffName = new QLineEdit(fraStaffName);
    txtStaffName->setObjectName(QStringLiteral("txtStaffName"));
    txtStaffName->setMaxLength(maxLength);
    cmdSubmit = new QPushButton(QStringLiteral("&Submit"), fraStaffName);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setAutoDefault(false);
    auto *row = new QHBoxLayout(fraStaffName);
    auto *heading = new QLabel(QStringLiteral("Print"), fraStaffName);
    heading->setObjectName(headingName);
    auto *caption = new QLabel(QStringLiteral("Staff Name : "), fraStaffName);
    caption->setObjectName(QStringLiteral("lblStaffName"));
    row->addWidget(heading);
    row->addWidget(caption);
    row->addWidget(txtStaffName, 1);
    row->addWidget(cmdSubmit);
    connect(txtStaffName, &QLineEdit::textEdited, this, [this, noDigits](const QString &t) {
        QString clean;
        for (QChar c : t)
            if (!noDigits || !c.isDigit()) clean += c.toUpper();
        // Correcting the text with setText does not emit textEdited, so this handler does not call
        // itself. The cursor moves back by the characters dropped: typing 1 after "AB" with
        // noDigits leaves "AB" and takes the cursor from 3 to 2.
        if (clean != t) {
            const int pos = txtStaffName->cursorPosition() - int(t.size() - clean.size());
            txtStaffName->setText(clean);
            txtStaffName->setCursorPosition(qMax(0, pos));
        }
    });
    ui::KeyRouter::install(txtStaffName)
        ->on(Qt::Key_Return,
             [this] {
                 if (txtStaffName->text().trimmed().isEmpty()) return;
                 cmdSubmit->setEnabled(true);
                 cmdSubmit->setFocus();
             })
        ->on(Qt::Key_Escape, [this, back] {
            fraStaffName->hide();
            back->setFocus();
        });
    static_cast<QBoxLayout *>(layout())->insertWidget(3, fraStaffName);
    fraStaffName->hide();
}

void ReportWindow::openStaffNameStep()
{
    fraStaffName->show();
    // Submit is off each time the step opens, so a name from an earlier print cannot be submitted
    // again; Enter on a non-blank name turns it on.
    cmdSubmit->setEnabled(false);
    txtStaffName->clear();
    txtStaffName->setFocus();
}

// Call it before layoutScreen and pass the returned frame as one of its rows: the layout
// recognises the wide row by comparing with fraRuns.
QWidget *ReportWindow::addRunLabels(const QString &startCaption, const QString &endCaption)
{
    fraRuns = new QWidget(this);
    fraRuns->setObjectName(QStringLiteral("fraRuns"));
    lblStartNo = new QLabel(fraRuns);
    lblStartNo->setObjectName(QStringLiteral("lblStartNo"));
    lblEndNo = new QLabel(fraRuns);
    lblEndNo->setObjectName(QStringLiteral("lblEndNo"));
    // A day of many runs scrolls inside a few lines instead of pushing the grid away.
    auto *scroll = new QScrollArea(fraRuns);
    scroll->setObjectName(QStringLiteral("scrRuns"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Keeps the scroll area from taking the focus by Tab or click, since it is not on the key
    // router.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget(scroll);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    auto *startCap = new QLabel(startCaption, inner);
    startCap->setObjectName(QStringLiteral("lblStartNoCaption"));
    auto *endCap = new QLabel(endCaption, inner);
    endCap->setObjectName(QStringLiteral("lblEndNoCaption"));
    // Each number column: its named label, the labels of later runs below it.
    const auto column = [inner](QLabel *first) {
        auto *c = new QWidget(inner);
        auto *lines = new QVBoxLayout(c);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        first->setParent(c);
        lines->addWidget(first);
        // The stretch stays last and holds the numbers at the top; showRuns inserts its labels
        // ahead of it.
        lines->addStretch();
        return c;
    };
    row->addWidget(startCap, 0, Qt::AlignTop);
    row->addWidget(column(lblStartNo), 1);
    row->addWidget(endCap, 0, Qt::AlignTop);
    row->addWidget(column(lblEndNo), 1);
    scroll->setWidget(inner);
    scroll->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 4);
    auto *outer = new QVBoxLayout(fraRuns);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    fraRuns->hide();
    return fraRuns;
}

void ReportWindow::showRuns(const QList<NumberRun> &runs, bool pairs)
{
    // Deleting a label also takes it out of its layout, so each column is back to its named label
    // and the stretch before new ones are inserted by index.
    qDeleteAll(m_laterRuns);
    m_laterRuns.clear();
    QStringList starts, ends;
    for (const NumberRun &r : runs) {
        starts << QString::number(r.start);
        ends << QString::number(r.end);
    }
    // Runs 1 to 50 and 80 to 90 with `pairs` put 1 and 50 in the named labels and 80 and 90 in new
    // labels below. Without `pairs`, lblStartNo holds 1 and 80 on two lines and lblEndNo holds 50
    // and 90.
    if (pairs && starts.size() > 1) {
        // Each later run's pair under the one before it, in the named labels' columns.
        for (QLabel *first : {lblStartNo, lblEndNo}) {
            const QStringList &numbers = first == lblStartNo ? starts : ends;
            auto *lines = static_cast<QVBoxLayout *>(first->parentWidget()->layout());
            for (qsizetype i = 1; i < numbers.size(); ++i) {
                auto *label = new QLabel(numbers[i], first->parentWidget());
                // The named label has index 0, so run i goes in at index i, in order and above the
                // stretch.
                lines->insertWidget(int(i), label);
                m_laterRuns << label;
            }
        }
        // The later runs now have labels of their own, so only the first number is left for the
        // named ones.
        starts = starts.mid(0, 1);
        ends = ends.mid(0, 1);
    }
    lblStartNo->setText(starts.join(QLatin1Char('\n')));
    lblEndNo->setText(ends.join(QLatin1Char('\n')));
    fraRuns->setVisible(!runs.isEmpty());
}

void ReportWindow::startCalculator()
{
    const QString program = session().gstrCalculator.trimmed();
    // The whole setting is passed as the program with no arguments, so a path with spaces is not
    // split, but arguments written after it would be read as part of the name.
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ui::showMessage(QStringLiteral("Calculator EXE not Available."), QStringLiteral("File Missing Error"),
                        ui::Icon::Information, ui::Buttons::Ok, this);
        cmdExit->setFocus();
    }
}

QString ReportWindow::serverDateTimeText() const
{
    // No database error is caught here, so callers have to expect one, for instance by calling
    // this inside attempt.
    return db::serverNow(gcnMain()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace reports
