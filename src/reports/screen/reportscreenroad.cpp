// The declared screen's filters as the operator walks them: their values, the Enter, Esc
// and other keys of each control, the date rules and the road from one filter to the next.
#include "reports/screen/reportscreen.h"
#include "reports/screen/filterrules.h"

#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace reports {

namespace {
// An option of the row is chosen.
bool anyChecked(const QWidget *row)
{
    // The search is recursive, so an option nested in a layout widget inside the row still counts.
    const QList<QRadioButton *> options = row->findChildren<QRadioButton *>();
    return std::any_of(options.begin(), options.end(), [](const QRadioButton *o) { return o->isChecked(); });
}
}  // namespace

bool ReportScreen::datesInOrder(const Filter &f)
{
    // An empty orderText means the filter has no order rule, so the dates pass whatever they are.
    // Equal dates pass too: 5 May to 5 May is a one-day range.
    if (f.dates.orderText.isEmpty() || dtpFromDate->date() <= dtpToDate->date()) return true;
    tell(f.dates.orderText, f.dates.orderFocusFrom ? dtpFromDate : dtpToDate, f.dates.orderTitle);
    return false;
}

void ReportScreen::openDates()
{
    // None leaves at once, before the copy below, so the To date then keeps what it had as well.
    switch (m_decl.openDate) {
    case OpenDate::None: return;
    case OpenDate::ServerDay: setServerDay(dtpFromDate); break;
    case OpenDate::MonthDay: dtpFromDate->setDate(common::pickerDateForMonth(appclock::today(), session().gstrMonthDb)); break;
    case OpenDate::Today: dtpFromDate->setDate(appclock::today()); break;
    }
    // Must follow the switch, so that the range opens as the single day just set. isHidden() is
    // true only for a picker that was hidden itself; isVisible() would also be false while the
    // window is not yet on screen.
    if (!dtpToDate->isHidden()) dtpToDate->setDate(dtpFromDate->date());
}

void ReportScreen::openFurtherDates()
{
    for (const Filter &f : m_decl.filters) {
        // A filter without a control, or whose control is no date picker, gives null here and is
        // skipped. None ends just this filter's turn, so the later pickers still get their dates.
        auto *picker = qobject_cast<QDateEdit *>(m_controls.value(f.name));
        if (f.kind != FilterKind::Date || !picker) continue;
        switch (f.opens) {
        case OpenDate::None: break;
        case OpenDate::ServerDay: setServerDay(picker); break;
        case OpenDate::MonthDay: picker->setDate(common::pickerDateForMonth(appclock::today(), session().gstrMonthDb)); break;
        case OpenDate::Today: picker->setDate(appclock::today()); break;
        }
    }
}

QComboBox *ReportScreen::list(const QString &name) const { return qobject_cast<QComboBox *>(filterControl(name)); }

FilterValues ReportScreen::values() const
{
    FilterValues v;
    v.from = dtpFromDate->date();
    // A screen with its To date hidden reads one day: from and to are equal.
    v.to = dtpToDate->isHidden() ? v.from : dtpToDate->date();
    for (const Filter &f : m_decl.filters) {
        const QWidget *c = m_controls.value(f.name);
        if (const auto *list = qobject_cast<const QComboBox *>(c)) {
            v.texts.insert(f.name, trimmed(list));
            // The key belongs to the selected item, while an editable list may show other typed
            // text. With "North" (key "7") selected and "Nor" typed over it, the text is "Nor" and
            // no key is stored, so a read never pairs typed text with another item's key.
            if (const QVariant key = list->currentData(); key.isValid() && list->currentText() == list->itemText(list->currentIndex()))
                v.keys.insert(f.name, key.toString());
        } else if (const auto *check = qobject_cast<const QCheckBox *>(c)) {
            v.texts.insert(f.name, check->isChecked() ? QStringLiteral("1") : QString());
        } else if (const auto *text = qobject_cast<const QLineEdit *>(c)) v.texts.insert(f.name, text->text().trimmed());
        else if (const auto *picker = qobject_cast<const QDateEdit *>(c); picker && f.kind == FilterKind::Date)
            v.dates.insert(f.name, picker->date());
        else if (f.kind == FilterKind::Options)
            for (const QRadioButton *option : c->findChildren<QRadioButton *>())
                if (option->isChecked()) v.texts.insert(f.name, option->objectName());
    }
    return v;
}

bool ReportScreen::dateRules(const Filter &f, QWidget *control)
{
    // Taken before the rules can move the date, so that stayWhenMoved can compare against what the
    // operator saw.
    const QDate shown = static_cast<QDateEdit *>(control)->date();
    // This rule tests the From date whichever date control Enter was pressed on, and a reset stops
    // here so that the new date is seen before the road goes on.
    if (f.dates.outsideMonth == OutsideMonth::FromReset && !inOpenMonth(dtpFromDate->date(), session().gstrMonthDb)) {
        dtpFromDate->setDate(openMonthResetDate(appclock::today(), session().gstrMonthDb));
        return false;
    }
    const bool fixesOrder = f.dates.orderFix != OrderFix::Stays, fromDay = f.dates.orderFix == OrderFix::FromDay;
    // The order is tested before any move into the month, so the message concerns the dates as
    // entered. Enter stays on the control even when fixToDateOrder has put the order right.
    if (f.kind == FilterKind::ToDate && !datesInOrder(f)) {
        if (fixesOrder) fixToDateOrder(fromDay);  // told, then moved into the month
        return false;
    }
    if (f.dates.outsideMonth == OutsideMonth::MovedIn) moveIntoMonth(static_cast<QDateEdit *>(control));
    // If 3 June was shown and moveIntoMonth left 31 May, the dates differ and the focus stays, so
    // a second Enter is needed to confirm the moved date.
    if (f.dates.stayWhenMoved && static_cast<QDateEdit *>(control)->date() != shown) return false;
    if (fixesOrder && fixToDateOrder(fromDay)) return false;
    // The closed-day test runs last, on the date as the earlier rules left it, and just for
    // filters that ask for it on Enter.
    return f.dates.closed != ClosedDay::OnEnter || datesOpenOf(static_cast<QDateEdit *>(control));
}

bool ReportScreen::fill(int index, QWidget *from)
{
    // True means that the road may go on, not that the list was filled: controls that are no list
    // and filters with nothing to fill them return true too. `from` is the control Enter was
    // pressed on.
    const Filter &f = m_decl.filters[index];
    auto *list = qobject_cast<QComboBox *>(m_road[index]);
    if (!list || !(f.fill || f.fillEntries)) return true;
    if (!f.filledOnEnterOf.isEmpty() && from != filterControl(f.filledOnEnterOf)) return true;  // filled earlier on the road
    // Clearing comes before the read, so values() already sees this list as empty, and a failed
    // read leaves it empty instead of showing its old items.
    if (f.clearFirst) list->clear();
    using Entries = QList<std::pair<QString, QString>>;
    const auto read = attempt([&] {
        if (f.fillEntries) return f.fillEntries(gcnMain(), values());
        Entries plain;
        for (const QString &item : f.fill(gcnMain(), values())) plain.append({item, QString()});
        return plain;
    });
    if (!read) return false;
    const Entries &items = *read;
    const bool goesOn = f.nothingFound == NothingFound::GoesOn || f.nothingFound == NothingFound::GoesOnAsItWas;
    // Finding nothing stops the road unless the filter declares otherwise. With no text declared
    // it stops silently; otherwise the focus goes to the control named by emptyFocus, or back to
    // `from`.
    if (items.isEmpty() && !goesOn) {
        if (f.nothingFound == NothingFound::StopsEmptyingGrid) emptyGrid();
        const QString empty = f.emptyTextOf ? f.emptyTextOf(values()) : f.emptyText;
        if (!empty.isEmpty()) tell(dated(empty), f.emptyFocus.isEmpty() ? from : findChild<QWidget *>(f.emptyFocus), f.emptyTitle);
        return false;
    }
    // GoesOnAsItWas keeps the items and the choice. GoesOn continues below: three old items would
    // stay in the list, but the choice is reset to the first or to none.
    if (items.isEmpty() && f.nothingFound == NothingFound::GoesOnAsItWas) return true;
    if (!items.isEmpty()) list->clear();
    // A plain list gets an invalid QVariant rather than an empty string, because values() stores a
    // key for any valid one.
    for (const auto &[text, key] : items) list->addItem(text, f.fillEntries ? QVariant(key) : QVariant());
    if (holds(f.selectFirst) && list->count() > 0) {
        list->setCurrentIndex(0);
    } else {
        // Needed explicitly: Qt selects the first item by itself when items are added to an empty
        // combo box.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    return true;
}

bool ReportScreen::onRoad(const Filter &f) const
{
    if (f.stop == RoadStop::PassedBy || f.stop == RoadStop::Hidden) return false;
    if (f.onlyWhen.first.isEmpty()) return true;
    // No option chosen yet: the filter of the first option is on the road.
    const QString chosen = values().text(f.onlyWhen.first);
    // A row's value is the object name of its chosen option, so onlyWhen {"row", "optOne"} puts
    // the filter on the road just while optOne is checked.
    if (!chosen.isEmpty()) return chosen == f.onlyWhen.second;
    const Filter *options = nullptr;
    for (const Filter &o : m_decl.filters)
        if (o.name == f.onlyWhen.first) options = &o;
    // With nothing chosen, a filter tied to the row's first option counts as on the road and those
    // tied to later options do not. If the named filter has no options, the answer is false.
    return options && !options->options.isEmpty() && options->options.first().second == f.onlyWhen.second;
}

int ReportScreen::next(int index) const
{
    // Worked out afresh at each Enter, since a changed option can bring filters onto the road or
    // take them off. An index of -1 would start at the first filter.
    for (int i = index + 1; i < m_decl.filters.size(); ++i)
        if (onRoad(m_decl.filters[i])) return i;
    return -1;
}

void ReportScreen::chooseOnEnter(QRadioButton *option)
{
    // Enter on an option chooses it (a row opened with none chosen), unless the row only
    // moves the focus onto an option while another stays chosen.
    const int i = int(m_road.indexOf(option->parentWidget()));
    // m_road and m_decl.filters run in parallel: one index gives both the control and its
    // declaration. An option's place on the road is that of its parent row.
    if (i < 0 || option->isChecked()) return;
    if (m_decl.filters[i].reach == Filter::Reach::FocusOnly && anyChecked(option->parentWidget())) return;
    option->setChecked(true);
}

void ReportScreen::reach(int index)
{
    QWidget *control = m_road[index];
    if (m_decl.filters[index].kind != FilterKind::Options) return control->setFocus();
    const QList<QRadioButton *> options = control->findChildren<QRadioButton *>();
    const Filter &f = m_decl.filters[index];
    // A reachAt beyond the row falls back to the first option, and an empty row gives null.
    QRadioButton *option = options.value(f.reachAt, options.value(0));
    if (!option) return;
    const auto checked = std::find_if(options.begin(), options.end(), [](QRadioButton *o) { return o->isChecked(); });
    // With A, B, C in the row, reachAt 0 and C checked: FocusOnly focuses A and leaves C checked,
    // KeepsChosen focuses C, and otherwise A is checked and focused. With none checked, A is
    // checked in all three cases.
    if (checked != options.end() && f.reach == Filter::Reach::FocusOnly) return option->setFocus();
    if (checked != options.end() && f.reach == Filter::Reach::KeepsChosen) option = *checked;
    option->setChecked(true);
    option->setFocus();
}

bool ReportScreen::onEnter(QWidget *control)
{
    // True means the key is used up, also when a rule refused and the focus stays; false means the
    // control is not one handled here.
    const ScreenFlow &flow = m_decl.flow;
    if (control == msgReportPreview && (flow.grid.enterToPrint || waitsForGrid(flow.print.enabled))) {
        if (waitsForGrid(flow.print.enabled)) {
            // Enabled before the focus moves, since a disabled button cannot take it. The
            // page-range button opens together with Print.
            cmdPrint->setEnabled(true);
            if (QPushButton *b = m_decl.pageRange ? commandButton(m_decl.pageRange->name) : nullptr) b->setEnabled(true);
        }
        cmdPrint->setFocus();
        return true;
    }
    // Without a declared page range both members are null; testing `box` first keeps other
    // controls from matching them.
    if (auto *box = qobject_cast<QLineEdit *>(control); box && (box == txtStartNo || box == txtEndNo)) return pageEnter(box);
    int i = int(m_road.indexOf(control));
    auto *option = qobject_cast<QRadioButton *>(control);
    if (option && i < 0) {
        i = int(m_road.indexOf(control->parentWidget()));
        // Chosen before the checks below, so that every later values() sees the new option.
        chooseOnEnter(option);
    }
    if (i < 0) return false;
    const Filter &f = m_decl.filters[i];
    // Goes by the option Enter was pressed on, even if another stays checked. The boxes are
    // emptied before the required checks, which therefore see them empty.
    if (option)
        for (const QString &name : f.optionEmpties.value(option->objectName()))
            if (auto *box = qobject_cast<QLineEdit *>(filterControl(name))) box->clear();
    if (isDate(f)) {
        if (!dateRules(f, control)) return true;
    } else {
        const FilterValues v = values();
        // A need concerns another filter: the first one unmet is told and takes the focus there.
        // The required check after it concerns this filter's own value and keeps the focus here,
        // silently if no text is declared.
        for (const Need &n : f.needs)
            if (holds(n.when) && v.text(n.filter).isEmpty()) {
                tell(n.text, filterControl(n.filter));
                return true;
            }
        if (holds(f.required.enter) && !isSet(f, v)) {
            if (!f.requiredText.isEmpty()) tell(f.requiredText, control);
            return true;
        }
    }
    if (f.goesOn && !f.goesOn(values())) return true;
    if (f.enterCheck) {
        // Three outcomes: a failed check gives no value and stops, an empty text lets the road go
        // on, and any other text is told as the refusal.
        const auto refusal = attempt([&] { return f.enterCheck(gcnMain(), values()); }, errorTitle());
        if (!refusal) return true;
        if (!refusal->isEmpty()) {
            if (f.nothingFound == NothingFound::StopsEmptyingGrid) emptyGrid();
            tell(dated(*refusal), control, f.enterCheckTitle);
            return true;
        }
    }
    const int to = next(i);
    // Lists that wait for this filter are filled now, even those further along or off the road.
    // The next filter is left out because fill(to, control) below handles it, which avoids a
    // second read.
    for (int j = 0; j < m_decl.filters.size(); ++j)
        if (j != to && m_decl.filters[j].filledOnEnterOf == f.name && !fill(j, control)) return true;
    if (to < 0) {
        // The end of the road: Preview must be enabled before it can take the focus.
        if (flow.preview.enabled != PreviewEnabled::AtOpen) cmdPreview->setEnabled(true);
        if (flow.print.enabled == PrintEnabled::ByRoadOrGrid) cmdPrint->setEnabled(true);
        cmdPreview->setFocus();
    }
    else if (fill(to, control) && f.stop != RoadStop::KeepsFocus) reach(to);
    return true;
}

bool ReportScreen::onEscape(QWidget *control)
{
    // The cases below run from the most specific control to the general rule, and the first that
    // matches ends the key, so their order matters.
    if (m_decl.pageRange && m_decl.pageRange->boxes == PageRange::Boxes::Statement && (control == txtStartNo || control == txtEndNo)) {
        cmdPagePrint->setEnabled(false);
        if (QWidget *cancel = fraRePrint->findChild<QWidget *>(m_decl.pageRange->cancelName)) cancel->setFocus();
        return true;
    }
    for (auto p = m_panels.cbegin(); p != m_panels.cend(); ++p)
        if (control == p->view) {
            p->cancel->setFocus();
            return true;
        }
    const ScreenFlow &flow = m_decl.flow;
    // Done before the grid's own Esc choices, which return, so the list is emptied whichever of
    // them applies.
    if (control == msgReportPreview && !flow.grid.listEmptied.isEmpty())
        if (QComboBox *l = list(flow.grid.listEmptied)) l->clear();
    if (control == msgReportPreview && flow.grid.esc == GridEsc::Disables) {
        msgReportPreview->setEnabled(false);
        // The focus goes to the first filter, or to the From date when the road is empty.
        m_road.value(0, dtpFromDate)->setFocus();
        return true;
    }
    if (control == msgReportPreview && flow.grid.esc == GridEsc::ToExit) {
        cmdExit->setFocus();
        return true;
    }
    for (auto g = m_viewGrids.cbegin(); g != m_viewGrids.cend(); ++g)
        if (control == g->first) {
            g->first->hide();
            if (m_decl.runs) showRuns({});
            m_road.value(0, dtpFromDate)->setFocus();
            return true;
        }
    // Reached from the grid only when its Esc neither disables it nor goes to Exit; the key then
    // continues to the general rules.
    if (control == msgReportPreview && m_decl.runs) showRuns({});
    if (flow.escapeIgnoredOn.contains(control->objectName())) return true;
    int i = int(m_road.indexOf(control));
    if (i < 0 && qobject_cast<QRadioButton *>(control)) i = int(m_road.indexOf(control->parentWidget()));
    // Off the road Esc would reach the window's own handling; with escapeNeverCloses it is used up
    // here, except on the grid.
    if (i < 0 && flow.escapeNeverCloses && control != msgReportPreview) return true;
    // An Escape value not matched below uses the key up and does nothing.
    const Escape e = i < 0 ? Escape::Window : m_decl.filters[i].escape;
    if (e == Escape::Close) close();
    else if (e == Escape::Exit) cmdExit->setFocus();
    else if (e == Escape::First) m_road.value(0, dtpFromDate)->setFocus();
    else if (e == Escape::Window) return ReportWindow::onEscape(control);
    return true;
}

bool ReportScreen::onOtherKey(QWidget *control, QKeyEvent *)
{
    const int i = int(m_road.indexOf(control));
    // The key itself is not looked at: whichever one arrives here from a ToExit filter moves the
    // focus to Exit.
    if (i < 0 || m_decl.filters[i].keys != TypedKeys::ToExit) return false;
    cmdExit->setFocus();
    return true;
}

}  // namespace reports
