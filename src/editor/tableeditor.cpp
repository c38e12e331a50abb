/*
 * Builds the controls of an editor screen and drives their focus, enabling and messages by name.
 * createField() makes a field and puts it on a key router; addFields(), textField() and
 * serverDatePicker() all go through it. Names in states, Up moves and notices are looked up when
 * they are used, first as a group and then as a child's object name. Database errors of the lookup
 * and of the server date are caught here and do not reach the screen's handlers.
 */
#include "editor/tableeditor.h"

#include "common/fields.h"
#include "common/datepicker.h"
#include "common/message.h"
#include "common/frmhelpnew.h"
#include "data/dberror.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace editor {

TableEditor::TableEditor(const QString &objectName, const QString &caption, QWidget *parent) : common::ScreenDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

QPushButton *TableEditor::command(const QString &name, const QString &caption, const std::function<void()> &click)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so Enter in another control could press one;
    // this keeps Enter for the key handlers.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [click] { click(); });
    return b;
}

namespace {
// A label that a click of the mouse on it runs.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(const QString &caption, std::function<void()> click, QWidget *parent)
        : QLabel(caption, parent), m_click(std::move(click))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        // A release outside the label runs nothing, so dragging off it cancels the click. m_click
        // is called without a test and must not be empty.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_click();
    }

private:
    std::function<void()> m_click;
};
}  // namespace

QLabel *TableEditor::link(const QString &name, const QString &caption, const std::function<void()> &click)
{
    auto *l = new ClickableLabel(caption, click, this);
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
    return l;
}

QWidget *TableEditor::createField(const EditorField &f, const ui::KeyRouter::Action &escape)
{
    QWidget *w = nullptr;
    switch (f.kind) {
    case FieldKind::Label: w = new QLabel(f.text, this); break;
    case FieldKind::Combo: {
        auto *c = new QComboBox(this);
        c->addItems(f.items);
        // Adding items to an empty combo box selects the first one; -1 undoes that, so nothing is
        // chosen until the operator picks.
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case FieldKind::Date: {
        auto *d = new common::DatePicker(this);
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
        d->setDate(appclock::today());
        w = d;
        break;
    }
    case FieldKind::List: {
        auto *l = new QListWidget(this);
        // A fixed pitch keeps columns in line when rows are padded with blanks, as fixedLeft()
        // does.
        l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        w = l;
        break;
    }
    default: {
        auto *e = new QLineEdit(f.text, this);
        if (f.maxLength > 0) e->setMaxLength(f.maxLength);
        w = e;
        break;
    }
    }
    w->setObjectName(f.name);
    // A label returns before the router is installed, so its `up`, `escape` and `serverDate` have
    // no effect.
    if (f.kind == FieldKind::Label) return w;
    ui::KeyRouter *router = ui::KeyRouter::install(w, f.kind);
    // The lambda keeps the name, not a pointer, so the target may be created after this field.
    if (!f.up.isEmpty()) router->on(Qt::Key_Up, [this, up = f.up] { focusControl(up); });
    if (escape) router->on(Qt::Key_Escape, escape);
    if (f.serverDate) {
        // The cast holds only for FieldKind::Date, so `serverDate` must not be set with another
        // kind.
        auto *d = static_cast<QDateEdit *>(w);
        router->onFocus([d] {
            try {
                common::SetPickerToServerDate(d);
            } catch (const db::DbError &) {
                // The picker keeps its date when the server cannot be asked.
            }
        });
    }
    return w;
}

QList<QWidget *> TableEditor::addFields(QGridLayout *grid, const QList<EditorField> &fields,
                                        const ui::KeyRouter::Action &escape, int row)
{
    QList<QWidget *> controls;
    for (const EditorField &f : fields) {
        QWidget *w = createField(f, escape);
        // Only a null caption leaves the first column free; an empty but non-null one still gets a
        // label. The control goes into the second column either way.
        if (!f.caption.isNull()) grid->addWidget(new QLabel(f.caption, this), row, 0);
        grid->addWidget(w, row++, 1);
        controls << w;
    }
    return controls;
}

QLineEdit *TableEditor::textField(const QString &name, int maxLength, FieldKind kind)
{
    // The cast needs a kind that createField() makes as a QLineEdit, so not Label, Combo, Date or
    // List.
    return static_cast<QLineEdit *>(createField({name, {}, kind, maxLength}));
}

QLineEdit *TableEditor::textField(const QString &name, int maxLength, const CharRule &rule, const KeyHandler &handler)
{
    QLineEdit *e = textField(name, maxLength);
    keys(e)->setCharRule(rule)->onKeys(handler);
    return e;
}

ui::KeyRouter *TableEditor::keys(QWidget *control)
{
    return ui::KeyRouter::install(control);
}

ui::KeyRouter *TableEditor::keys(const QString &name)
{
    return keys(findChild<QWidget *>(name));
}

void TableEditor::onKeys(QWidget *control, const KeyHandler &handler)
{
    keys(control)->onKeys(handler);
}

QDateEdit *TableEditor::serverDatePicker(const QString &name, const KeyHandler &handler)
{
    // The values follow the order of EditorField's members, and the closing `true` is
    // `serverDate`; a member inserted before it would shift them.
    auto *d = static_cast<QDateEdit *>(createField({name, {}, FieldKind::Date, 0, {}, {}, {}, true}));
    onKeys(d, handler);
    return d;
}

QLabel *TableEditor::heading(const QString &text, const QString &name)
{
    auto *l = new QLabel(text, this);
    if (!name.isEmpty()) l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

bool TableEditor::movedToOpenMonth(QDateEdit *picker)
{
    const Session &s = session();
    if (!s.gblnHeadOffice) return false;
    const QDate moved = common::pickerDateForMonth(picker->date(), s.gstrMonthDb);
    // Only month and year are compared, so a date already in the open month stays untouched and
    // the caller may go on.
    if (moved.month() == picker->date().month() && moved.year() == picker->date().year()) return false;
    picker->setDate(moved);
    return true;
}

void TableEditor::defineGroup(const QString &name, const QList<QWidget *> &controls)
{
    // Defining a name again replaces its list. Bare pointers are stored, so the controls must live
    // as long as the group is used.
    m_groups.insert(name, controls);
}

QList<QWidget *> TableEditor::resolve(const QString &name) const
{
    // A group hides a control of the same name. An unknown name gives an empty list, which
    // setEnabled() and focusControl() pass over silently.
    if (m_groups.contains(name)) return m_groups.value(name);
    if (auto *w = findChild<QWidget *>(name)) return {w};
    return {};
}

void TableEditor::setEnabled(const QStringList &names, bool enabled)
{
    for (const QString &n : names)
        for (QWidget *w : resolve(n)) w->setEnabled(enabled);
}

void TableEditor::applyState(const EditorState &state)
{
    // Off goes before on, so a state can switch a whole group off and then one of its controls on;
    // a name in both lists ends enabled. The focus comes last because focusControl() skips a
    // disabled control.
    setEnabled(state.off, false);
    setEnabled(state.on, true);
    if (!state.focus.isEmpty()) focusControl(state.focus);
}

void TableEditor::focusControl(const QString &name)
{
    const QList<QWidget *> ws = resolve(name);
    // Only the group's first control is tried: if it is disabled the focus stays put, even when
    // the second is enabled.
    if (!ws.isEmpty()) focusControl(ws.first());
}

void TableEditor::focusControl(QWidget *w)
{
    if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void TableEditor::showNotice(const Notice &notice)
{
    ui::showNotice(notice, this);
    if (!notice.focus.isEmpty()) focusControl(notice.focus);
}

std::optional<std::array<QString, 3>> TableEditor::pick(const Lookup &l)
{
    common::LookupQuery q = common::LookupQuery::fromStatement(l.query);
    q.values = l.values;
    q.fields = l.fields;
    q.caption = l.caption;
    q.headings = l.headings;
    q.widthsTwips = l.widths;
    std::optional<QStringList> row;
    try {
        row = LookupWindow::pick(q, gcnMain(), this);
    } catch (const db::DbError &e) {
        showNotice({failureText(QStringLiteral("The list could not be read."), e.message()), {},
                    ui::Icon::Critical, {}});
        return std::nullopt;
    }
    // A row with a blank first column counts as nothing chosen. value() gives an empty string for
    // a column the row lacks, so a short row is no error.
    if (!row || row->value(0).trimmed().isEmpty()) return std::nullopt;
    return std::array<QString, 3>{row->value(0), row->value(1), row->value(2)};
}

}  // namespace editor
