/*
 * Gives table editor dialogs their buttons, text fields, date pickers, key handling and lookup.
 * Controls are addressed by object name or by a group set up with defineGroup, and resolve turns
 * such a name into widgets for setEnabled, applyState and focusControl. Text fields get their keys
 * through their own filter, while the other controls share this dialog's eventFilter and the
 * handlers stored by onKeys.
 */
#include "masters/tableeditor.h"

#include "common/fields.h"
#include "common/frmhelpnew.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace masters {

TableEditor::TableEditor(const QString &objectName, const QString &caption, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

QPushButton *TableEditor::command(const QString &name, const QString &caption, const std::function<void()> &click)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Keeps Enter in a field from pressing the button, as dialogs otherwise do.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [click] { click(); });
    return b;
}

QLineEdit *TableEditor::textField(const QString &name, int maxLength, const CharRule &rule, const KeyHandler &keys)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    auto *filter = common::FieldFilter::install(e);
    // The control's own handler sees the key first, then the character rule. With upperLetters,
    // typing "a" (97) gives 65, so "A" is inserted here and the original key is swallowed; an
    // unchanged code returns false and the field inserts it itself.
    filter->onKeyDown = [e, rule, keys](QKeyEvent *ke) {
        if (keys && keys(ke)) return true;
        const int code = common::keyCodeOf(ke);
        if (!rule || code < 32 || ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const int out = rule(code);
        if (out == 0) return true;
        if (out == code) return false;
        e->insert(QString(QChar(char16_t(out))));
        return true;
    };
    return e;
}

void TableEditor::onKeys(QWidget *control, const KeyHandler &keys)
{
    m_keys.insert(control, keys);
    control->installEventFilter(this);
}

QDateEdit *TableEditor::serverDatePicker(const QString &name, const KeyHandler &keys)
{
    auto *d = new QDateEdit(this);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    m_serverDate << d;
    // Needed even with an empty handler, because onKeys installs the filter that catches the focus
    // event.
    onKeys(d, keys);
    return d;
}

bool TableEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The cast below holds because only serverDatePicker adds to m_serverDate. The focus event
    // still travels on afterwards.
    if (event->type() == QEvent::FocusIn && m_serverDate.contains(watched)) {
        try {
            common::SetPickerToServerDate(static_cast<QDateEdit *>(watched));
        } catch (const db::DbError &) {
            // The picker keeps its date when the server cannot be asked.
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto it = m_keys.constFind(watched);
        if (it != m_keys.constEnd() && it.value() && it.value()(static_cast<QKeyEvent *>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TableEditor::defineGroup(const QString &name, const QList<QWidget *> &controls)
{
    m_groups.insert(name, controls);
}

// A group wins over a control of the same name. An unknown name gives an empty list, so callers
// pass over it silently.
QList<QWidget *> TableEditor::resolve(const QString &name) const
{
    if (m_groups.contains(name)) return m_groups.value(name);
    if (auto *w = findChild<QWidget *>(name)) return {w};
    return {};
}

void TableEditor::setEnabled(const QStringList &names, bool enabled)
{
    for (const QString &n : names)
        for (QWidget *w : resolve(n)) w->setEnabled(enabled);
}

// A name in both lists ends up enabled. Focus comes last because focusControl ignores a disabled
// control.
void TableEditor::applyState(const EditorState &state)
{
    setEnabled(state.off, false);
    setEnabled(state.on, true);
    if (!state.focus.isEmpty()) focusControl(state.focus);
}

void TableEditor::focusControl(const QString &name)
{
    const QList<QWidget *> ws = resolve(name);
    if (!ws.isEmpty()) focusControl(ws.first());
}

void TableEditor::focusControl(QWidget *w)
{
    if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void TableEditor::showNotice(const Notice &notice)
{
    if (!notice.message.isEmpty()) ui::showMessage(notice.message, notice.title, notice.icon, ui::Buttons::Ok, this);
    if (!notice.focus.isEmpty()) focusControl(notice.focus);
}

std::optional<std::array<QString, 3>> TableEditor::pick(const Lookup &l)
{
    // Builds the whole query object, so the single fields are set after it.
    common::LookupQuery q = common::LookupQuery::fromStatement(l.query);
    q.values = l.values;
    q.fields = l.fields;
    q.caption = l.caption;
    q.headings = l.headings;
    q.widthsTwips = l.widths;
    std::optional<QStringList> row;
    try {
        row = frmHelpNew::pick(q, gcnMain(), this);
    } catch (const db::DbError &e) {
        showNotice({failureText(QStringLiteral("The list could not be read."), e.message()), {}, {},
                    ui::Icon::Critical});
        return std::nullopt;
    }
    // A row whose first column is blank counts as no choice.
    if (!row || row->value(0).trimmed().isEmpty()) return std::nullopt;
    return std::array<QString, 3>{row->value(0), row->value(1), row->value(2)};
}

int upperLetters(int key)
{
    const QChar c{char16_t(key)};
    return c.isLetter() ? c.toUpper().unicode() : key;
}

// Returning 0 makes textField drop the key. isDigit also accepts decimal digits of other scripts.
int digitsOnly(int key)
{
    return QChar(char16_t(key)).isDigit() ? key : 0;
}

// Keypad Enter is turned into Key_Return before comparing, so callers must ask for Key_Return;
// asking for Key_Enter never matches.
bool isKey(const QKeyEvent *e, int key)
{
    const int k = e->key() == Qt::Key_Enter ? Qt::Key_Return : e->key();
    return k == key && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

}  // namespace masters
