// The declared screen's steps beside its own grid: the views' buttons, the panels and
// the page-range step.
#include "reports/screen/reportscreen.h"

#include "common/controls.h"
#include "common/gridexport.h"
#include "data/database.h"
#include "session/session.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

QList<QPushButton *> ReportScreen::makeViewButtons()
{
    QList<QPushButton *> buttons;
    const auto add = [&](const QString &caption, const QString &name, auto run) {
        QPushButton *b = makeButton(caption, name);
        // Registered by name so that commandButton() finds it, as onEnter does to enable the
        // page-range button.
        m_commands.insert(name, b);
        buttons << b;
        connect(b, &QPushButton::clicked, this, run);
    };
    // Starts at 1 because view 0 is the screen's own and has its buttons elsewhere. The handlers
    // capture the index, not `v`, which is gone by the time of a click.
    for (int i = 1; i < m_views.size(); ++i) {
        const View &v = m_views[i];
        add(v.caption, v.name, [this, i] { m_views[i].panel() ? openPanel(i) : preview(i); });
        if (!v.printCaption.isEmpty()) add(v.printCaption, v.printName, [this, i] { printView(i); });
    }
    if (m_decl.pageRange) add(m_decl.pageRange->caption, m_decl.pageRange->name, [this] { openPageRange(); });
    return buttons;
}

void ReportScreen::makePanel(int view)
{
    const View &v = m_views[view];
    Panel p;
    p.frame = new QFrame(this);
    p.frame->setObjectName(v.panelName);
    p.frame->setFrameShape(QFrame::Box);
    p.model = new ReportGridModel(this);
    p.view = new QTableView(p.frame);
    p.view->setObjectName(v.panelGridName);
    p.view->setModel(p.model);
    p.view->verticalHeader()->hide();
    common::ReadOnlyGrid(p.view);
    watch(p.view);
    p.excel = new QPushButton(QStringLiteral("Excel"), p.frame);
    p.excel->setObjectName(QStringLiteral("cmdExcel"));
    // Hidden without a file function, since exportGrid calls it unconditionally and calling an
    // empty std::function throws.
    p.excel->setVisible(bool(v.excelFile));
    p.cancel = new QPushButton(QStringLiteral("C&ancel"), p.frame);
    p.cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *column = new QVBoxLayout(p.frame);
    column->addWidget(p.view, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(p.excel);
    row->addWidget(p.cancel);
    column->addLayout(row);
    // Relies on the window's layout being a box layout; the cast is not checked at run time.
    static_cast<QBoxLayout *>(layout())->addWidget(p.frame, 1);
    p.frame->hide();
    // Looks the panel up by view at the click, because `p` is a local that is copied into m_panels
    // only at the end.
    connect(p.excel, &QPushButton::clicked, this, [this, view] {
        exportGrid(m_panels[view].model, m_views[view].excelFile, m_views[view].excelHeading);
    });
    connect(p.cancel, &QPushButton::clicked, this, [this, frame = p.frame] {
        frame->hide();
        cmdPreview->setFocus();
    });
    m_panels.insert(view, p);
}

void ReportScreen::makeViewGrid(int view)
{
    auto *model = new ReportGridModel(this);
    auto *grid = new QTableView(this);
    grid->setObjectName(m_views[view].gridName);
    grid->setModel(model);
    grid->verticalHeader()->hide();
    common::ReadOnlyGrid(grid);
    grid->setFont(msgReportPreview->font());
    // Starts disabled and hidden, taking no room or focus until its view is shown.
    grid->setEnabled(false);
    grid->hide();
    watch(grid);
    auto *column = static_cast<QBoxLayout *>(layout());
    // Placed directly below the screen's grid, so a grid made later lands above those made
    // earlier.
    column->insertWidget(column->indexOf(msgReportPreview) + 1, grid, 1);
    m_viewGrids.insert(view, {grid, model});
}

// value() rather than []: for a view that is no panel, [] would insert an entry of null pointers,
// which onEscape would then walk over.
ReportGridModel *ReportScreen::panelGrid(int view) const { return m_panels.value(view).model; }

void ReportScreen::openPanel(int view)
{
    const Panel &p = m_panels[view];
    const View &v = m_views[view];
    // Shown before the read, so a failed read leaves the panel open with the rows it had.
    p.frame->show();
    const auto r = attempt([&] { return v.read(gcnMain(), values()); }, errorTitle());
    if (!r) return;
    p.model->setReport(v.definition, r->grid);
    fitColumns(p.view, v.definition);
    // An excelEnabled that is not declared counts as yes. An empty result leaves the button's
    // state as it was.
    if (!r->empty) p.excel->setEnabled(!v.excelEnabled || v.excelEnabled());
    notice(r->notice);
}

QString ReportScreen::exportGrid(ReportGridModel *model, const std::function<QString(const FilterValues &)> &file,
                                 const std::function<std::pair<QString, QString>(const FilterValues &)> &heading)
{
    // Taken once, so the file name and the heading describe the same filter values.
    const FilterValues v = values();
    const QString name = file(v);
    // An empty name from the declaration calls the export off, and the empty path tells the caller
    // that nothing was written.
    if (name.isEmpty()) return {};
    const auto [title, subtitle] = heading ? heading(v) : std::pair<QString, QString>{};
    return showExported(common::ExportGridToExcel(name, model, title, subtitle));
}

QString ReportScreen::exportCsv()
{
    ReportGridModel *model = grid();
    common::LynxGridData data;
    data.caption = m_decl.csvCaption;
    // A grid that has not been given its columns yet has a column count of 0; the captions then
    // come from the declaration, so the file still gets its heading line.
    for (const Column &c : (model->columnCount() ? model->definition() : m_decl.definition).columns)
        data.columns.append({c.caption});
    for (int r = 0; r < model->dataRows(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c) cells << model->text(r, c);
        data.rows << cells;
    }
    const QString name = m_decl.csvFile(values());
    const bool written = common::ExportGrid(data, name, true, false);
    // The focus returns to the grid whether or not the file was written.
    msgReportPreview->setFocus();
    // The path is put together from the export folder and the cleaned name; a failed write passes
    // on an empty path instead.
    return showExported(written ? common::exportRoot() + QLatin1Char('/') + common::safeExportName(name) + QStringLiteral(".csv")
                                : QString());
}

void ReportScreen::makePageRange()
{
    // Call only when pageRange is declared: the optional is dereferenced without a test, here and
    // in the other page-range methods.
    const PageRange &range = *m_decl.pageRange;
    fraRePrint = new QFrame(this);
    fraRePrint->setObjectName(range.frameName);
    fraRePrint->setFrameShape(QFrame::Box);
    txtStartNo = new QLineEdit(fraRePrint);
    txtStartNo->setObjectName(range.startName);
    txtEndNo = new QLineEdit(fraRePrint);
    txtEndNo->setObjectName(range.endName);
    for (QLineEdit *box : {txtStartNo, txtEndNo}) {
        watch(box, ui::FieldKind::Digits);
        // Five digits allow at most 99999, so toInt() in printPageRange cannot overflow.
        box->setMaxLength(5);
    }
    cmdPagePrint = makeButton(range.printCaption, range.printName);
    QPushButton *cancel = makeButton(range.cancelCaption, range.cancelName);
    auto *row = new QHBoxLayout(fraRePrint);
    row->addWidget(new QLabel(range.frameTitle, fraRePrint));
    row->addWidget(new QLabel(range.startCaption, fraRePrint));
    row->addWidget(txtStartNo);
    row->addWidget(new QLabel(range.endCaption, fraRePrint));
    row->addWidget(txtEndNo);
    row->addWidget(cmdPagePrint);
    row->addWidget(cancel);
    // The 3 counts the items of the window's layout, so adding or removing one above it moves this
    // frame.
    static_cast<QBoxLayout *>(layout())->insertWidget(3, fraRePrint);
    fraRePrint->hide();
    connect(cmdPagePrint, &QPushButton::clicked, this, &ReportScreen::printPageRange);
    connect(cancel, &QPushButton::clicked, this, [this] {
        fraRePrint->hide();
        cmdExit->setFocus();
    });
    // Up goes back from the end box to the start box, except for Plain boxes.
    if (range.boxes != PageRange::Boxes::Plain) ui::KeyRouter::of(txtEndNo)->on(Qt::Key_Up, [this] { txtStartNo->setFocus(); });
    if (range.boxes != PageRange::Boxes::Statement) return;
    // The start box's focus takes the frame's Print away again (Esc too: onEscape).
    ui::KeyRouter::of(txtStartNo)->onFocus([this] { cmdPagePrint->setEnabled(false); });
}

void ReportScreen::openPageRange()
{
    // Checked before anything is reset or read, so a refusal leaves the earlier state untouched.
    if (const auto &need = m_decl.pageRange->need; need && holds(need->when) && values().text(need->filter).isEmpty())
        return tell(need->text, filterControl(need->filter));
    m_printView = 0;
    // Drops the result of an earlier read, so that the pages counted and printed belong to the
    // current filters.
    m_pending.reset();
    // Statement boxes keep the numbers typed last time.
    if (m_decl.pageRange->boxes != PageRange::Boxes::Statement) {
        txtStartNo->clear();
        txtEndNo->clear();
    }
    const auto r = read(m_decl.pageRange->empty, true);
    // A failed or empty read sets the count to 0, so no page count of an earlier report remains,
    // and the frame is not opened.
    m_pages = r ? r->pages : 0;
    if (!r) return;
    fraRePrint->show();
    // Disabled at each opening; pageEnter hands this button on together with the boxes and the
    // page count.
    cmdPagePrint->setEnabled(false);
    txtStartNo->setFocus();
}

bool ReportScreen::pageEnter(QLineEdit *box)
{
    const PageRange &range = *m_decl.pageRange;
    return pageRangeEnter({txtStartNo, txtEndNo, cmdPagePrint}, box, m_pages, range.texts, range.title,
                          range.boxes == PageRange::Boxes::Statement);
}

void ReportScreen::printPageRange()
{
    const int first = txtStartNo->text().trimmed().toInt();
    const int last = txtEndNo->text().trimmed().toInt();
    // An empty box converts to 0 and is refused by this test. From 3 to 2 is refused as well,
    // while 3 to 3 prints a single page.
    if (first < 1 || last < first) return tell(m_decl.pageRange->texts.startZero, txtStartNo, m_decl.pageRange->title);
    m_printView = 0;
    // Cleared again because a Preview or Print may have left its result since the frame was
    // opened.
    m_pending.reset();
    print(first, last);
}

}  // namespace reports
