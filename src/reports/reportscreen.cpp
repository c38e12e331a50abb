#include "reports/reportscreen.h"

#include "common/gridexport.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

ReportScreen::ReportScreen(QWidget *parent, ReportDeclaration declaration)
    : ReportWindow(parent, declaration.objectName), m_decl(std::move(declaration))
{
    setWindowTitle(m_decl.windowTitle);
    lblTitle->setText(m_decl.title);
    if (!m_decl.gridName.isEmpty()) msgReportPreview->setObjectName(m_decl.gridName);
    cmdPreview->setText(m_decl.previewCaption);
    cmdPreview->setObjectName(m_decl.previewName);
    pickersTakeServerDate = m_decl.pickersTakeServerDate;
    bool toDate = false;
    QList<std::pair<QString, QWidget *>> rows;
    for (const Filter &f : m_decl.filters) {
        QWidget *control = nullptr;
        if (f.kind == FilterKind::FromDate || f.kind == FilterKind::ToDate) {
            toDate = toDate || f.kind == FilterKind::ToDate;
            control = f.kind == FilterKind::FromDate ? dtpFromDate : dtpToDate;
        } else if (f.kind == FilterKind::List) {
            auto *list = makeList(f.name);
            list->setEditable(f.editable);
            control = list;
        } else {
            auto *text = new QLineEdit(this);
            watch(text);
            control = text;
        }
        control->setObjectName(f.name);
        m_controls.insert(f.name, control);
        m_road << control;
        rows.append({f.caption, control});
    }
    if (!toDate) dtpToDate->hide();
    if (m_decl.serverDayOnOpen) setServerDay(dtpFromDate);
    QList<QPushButton *> buttons{cmdPreview};
    if (!m_decl.paperForm.isEmpty()) buttons << cmdPrint;
    if (m_decl.excelFile) buttons << cmdExcel;
    buttons << cmdExit;
    layoutScreen(rows, buttons);
    for (QPushButton *b : {cmdPrint, cmdReprint, cmdExcel})
        if (!buttons.contains(b)) b->hide();
    connect(cmdPreview, &QPushButton::clicked, this, &ReportScreen::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportScreen::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    if (m_decl.rowAction)
        setRowAction([this](int row) { m_decl.rowAction(values(), grid()->rowValues(row)); });
}

FilterValues ReportScreen::values() const
{
    FilterValues v;
    v.from = dtpFromDate->date();
    v.to = dtpToDate->isHidden() ? v.from : dtpToDate->date();
    for (const Filter &f : m_decl.filters) {
        const QWidget *c = m_controls.value(f.name);
        if (const auto *list = qobject_cast<const QComboBox *>(c)) v.texts.insert(f.name, trimmed(list));
        else if (const auto *text = qobject_cast<const QLineEdit *>(c)) v.texts.insert(f.name, text->text().trimmed());
    }
    return v;
}

bool ReportScreen::dateRules(const Filter &f, QWidget *control)
{
    const QDate shown = static_cast<QDateEdit *>(control)->date();
    if (f.dates.intoMonth) moveFromDateIntoMonth();
    if (f.dates.stayWhenMoved && static_cast<QDateEdit *>(control)->date() != shown) return false;
    if (f.dates.orderAfterFrom && fixToDateOrder(false)) return false;
    return !f.dates.closedCheck || datesOpenOf(static_cast<QDateEdit *>(control));
}

bool ReportScreen::fill(int index, QWidget *from)
{
    const Filter &f = m_decl.filters[index];
    auto *list = qobject_cast<QComboBox *>(m_road[index]);
    if (!list || !f.fill) return true;
    const auto read = attempt([&] { return f.fill(gcnMain(), values()); });
    if (!read) return false;
    const QStringList &items = *read;
    if (items.isEmpty()) {
        if (!f.emptyText.isEmpty()) tell(f.emptyText, from);
        return false;
    }
    list->clear();
    list->addItems(items);
    if (f.selectFirst) {
        list->setCurrentIndex(0);
    } else {
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    return true;
}

bool ReportScreen::onEnter(QWidget *control)
{
    const int i = int(m_road.indexOf(control));
    if (i < 0) return false;
    const Filter &f = m_decl.filters[i];
    if (f.kind == FilterKind::FromDate || f.kind == FilterKind::ToDate) {
        if (!dateRules(f, control)) return true;
    } else if (f.required && values().text(f.name).isEmpty()) {
        tell(f.requiredText, control);
        return true;
    }
    if (i + 1 == m_road.size()) {
        cmdPreview->setFocus();
    } else if (fill(i + 1, control)) {
        m_road[i + 1]->setFocus();
    }
    return true;
}

bool ReportScreen::onEscape(QWidget *control)
{
    if (!m_decl.escapeCloses && !m_road.isEmpty() && control == m_road.first()) {
        cmdExit->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

bool ReportScreen::readyToRead()
{
    const FilterValues v = values();
    for (int i = 0; i < m_road.size(); ++i) {
        const Filter &f = m_decl.filters[i];
        if (f.required && f.kind != FilterKind::FromDate && f.kind != FilterKind::ToDate && v.text(f.name).isEmpty()) {
            tell(f.requiredText, m_road[i]);
            return false;
        }
        if (f.dates.closedCheck && !datesOpenOf(static_cast<QDateEdit *>(m_road[i]))) return false;
    }
    return true;
}

void ReportScreen::notice(const Notice &n)
{
    if (n.text.isEmpty()) return;
    tell(n.text.arg(dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy"))), dtpFromDate, n.title);
}

std::optional<ReportResult> ReportScreen::read(const Notice &empty)
{
    auto r = attempt([&] { return m_decl.read(gcnMain(), values()); }, m_decl.errorTitle);
    if (!r || !r->empty) return r;
    notice(empty);
    return std::nullopt;
}

void ReportScreen::cmdPreview_Click()
{
    if (!readyToRead()) return;
    if (const auto r = read(m_decl.emptyPreview)) showGrid(m_decl.definition, r->grid);
}

void ReportScreen::cmdPrint_Click()
{
    const Session &s = session();
    if (m_decl.printGate == PrintGate::HeadOffice && !s.gblnHeadOffice) {
        ui::showMessage(kPrintInBranchText, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        cmdExit->setFocus();
        return;
    }
    if (m_decl.printGate == PrintGate::StatementModes && printRefusedInBranch()) return;
    if (!readyToRead()) return;
    const auto r = read(m_decl.emptyPrint);
    if (!r || !r->document) return;
    PrintContext c{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrWorkBranchName, {},
                   lblTitle->text()};
    const auto printedAt = attempt([&] { return serverDateTimeText(); }, m_decl.errorTitle);
    if (!printedAt) return;
    c.printedAt = *printedAt;
    printDocument(r->document(c), m_decl.paperForm, lblTitle->text());
}

QString ReportScreen::cmdExcel_Click()
{
    if (!m_decl.excelFile || grid()->dataRows() == 0) return {};
    const FilterValues v = values();
    const auto [title, subtitle] = m_decl.excelHeading ? m_decl.excelHeading(v) : std::pair<QString, QString>{};
    return common::ExportGridToExcel(m_decl.excelFile(v), grid(), title, subtitle);
}

}  // namespace reports
