/*
 * Filters the keys typed into one control before the control sees them. eventFilter hands a key
 * press to route, which tries the screen's handler, then the action stored for the key, then
 * filterCharacter; a stage that takes the key ends the event there. keptChar holds the character
 * rules and depends on nothing but its arguments. The focus helpers tell a move inside the window
 * from a change of the active window by the event's reason and a mark kept on the control.
 */
#include "common/keyrouter.h"

#include "common/fields.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

bool isLetter(char16_t c)
{
    return QChar(c).isLetter();
}

char16_t upper(char16_t c)
{
    return QChar(c).toUpper().unicode();
}

bool oneOf(char16_t c, const char *set)
{
    for (; *set; ++set)
        if (c == char16_t(*set)) return true;
    return false;
}

}  // namespace

char16_t keptChar(FieldKind kind, char16_t c)
{
    const bool digit = QChar(c).isDigit();
    switch (kind) {
    case FieldKind::Upper:
        if (c == u'\'') return 0;
        return isLetter(c) ? upper(c) : c;
    case FieldKind::PartyCode:
        if (c == u'\'' || c == u'"') return 0;
        return isLetter(c) ? upper(c) : c;
    case FieldKind::UpperText: return isLetter(c) ? upper(c) : c;
    case FieldKind::CityCode: {
        const char16_t u = upper(c);
        // The test runs on the upper-cased character, so 'b' gives 'B', while 'é' becomes 'É',
        // falls outside A to Z and is refused.
        return (u >= u'A' && u <= u'Z') || u == u'/' ? u : 0;
    }
    case FieldKind::Digits: return digit ? c : 0;
    case FieldKind::SignedDigits: return digit || c == u'+' || c == u'-' ? c : 0;
    case FieldKind::BranchCode:
        if (isLetter(c)) return upper(c);
        // Letters have returned already, so '5' gives 0, and '_', which lies between '[' and '`',
        // is kept.
        return (c >= u'[' && c <= u'`') || c == u' ' ? c : 0;
    case FieldKind::StaffName:
        if (isLetter(c)) return upper(c);
        return digit || oneOf(c, "/:[] ") ? c : 0;
    case FieldKind::PaidAmount: return digit || c == u' ' || c >= 127 ? c : 0;
    case FieldKind::PlaceName:
        if (isLetter(c)) return upper(c);
        return c == u' ' || c == u'/' ? c : 0;
    case FieldKind::CityName: {
        const char16_t u = upper(c);
        return (u >= u'A' && u <= u'Z') || oneOf(c, " ./") ? u : 0;
    }
    case FieldKind::NameNoDigits: return c == u'\'' || digit ? 0 : upper(c);
    case FieldKind::Code: return char16_t(common::filterCodeKeyChar(c));  // the reference-number filter's set
    // These kinds pass the character on unchanged; Amount and Weight get their own behaviour from
    // the FieldFilter that the constructor installs.
    case FieldKind::Plain:
    case FieldKind::Amount:
    case FieldKind::Weight:
    case FieldKind::ReadOnly:
    case FieldKind::Combo:
    case FieldKind::Label:
    case FieldKind::Date:
    case FieldKind::List: break;
    }
    return c;
}

bool isKey(const QKeyEvent *e, int key)
{
    const int k = e->key() == Qt::Key_Enter ? Qt::Key_Return : e->key();
    // The keypad modifier is left out of the mask, since the keypad's Enter carries it and must
    // still match Return.
    return k == key && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isEnter(const QKeyEvent *e) { return isEnter(e->key()); }

// The control is the QObject parent, so it deletes the router with itself.
KeyRouter::KeyRouter(QWidget *control, FieldKind kind) : QObject(control), m_control(control), m_kind(kind)
{
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        using K = common::FieldFilter::Kind;
        common::FieldFilter::install(field, kind == FieldKind::Amount ? K::Amount
                                               : kind == FieldKind::Weight ? K::Weight
                                                                           : K::Plain);
        if (kind == FieldKind::ReadOnly) field->setReadOnly(true);
    }
    // Installed after the field behaviour, so it sees every key first.
    control->installEventFilter(this);
}

KeyRouter *KeyRouter::install(QWidget *control, FieldKind kind)
{
    if (KeyRouter *r = of(control)) return r;
    return new KeyRouter(control, kind);
}

KeyRouter *KeyRouter::of(const QWidget *control)
{
    // Direct children only: a container must not answer with the router of a control nested in it.
    return control ? control->findChild<KeyRouter *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

KeyRouter *KeyRouter::on(int key, Action action)
{
    m_actions.insert(key == Qt::Key_Enter ? int(Qt::Key_Return) : key, std::move(action));
    return this;
}

KeyRouter *KeyRouter::onKeys(KeyHandler handler)
{
    m_keys = std::move(handler);
    return this;
}

KeyRouter *KeyRouter::onFocus(Action action)
{
    m_focus = std::move(action);
    return this;
}

KeyRouter *KeyRouter::setCharRule(CharRule rule)
{
    m_rule = std::move(rule);
    return this;
}

KeyRouter *KeyRouter::setTypedLength(int length)
{
    if (auto *field = qobject_cast<QLineEdit *>(m_control); field && length > 0) common::setTypingLimit(field, length);
    return this;
}

KeyRouter *KeyRouter::onRelease(Action action)
{
    m_release = std::move(action);
    return this;
}

namespace {
// A control that lost the focus to another window holds it "away" until it gets it back.
constexpr const char *kAway = "tamsellFocusAway";
}  // namespace

// Example: the window stops being active, FocusOut sets the mark and the answer is false; the
// window is active again, FocusIn finds the mark and the answer is false once more. A control
// focused as its window is first shown has no mark, so its FocusIn answers true.
bool focusMovedInWindow(const QObject *control, const QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    const bool window = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    auto *c = const_cast<QObject *>(control);
    if (!window) {
        // A move inside the window ends the away state, so that a later activation is not mistaken
        // for a return.
        if (c->property(kAway).toBool()) c->setProperty(kAway, false);
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        c->setProperty(kAway, true);
        return false;
    }
    return !c->property(kAway).toBool();  // back from another window, or the window shown
}

bool gotFocusInWindow(const QObject *control, const QEvent *event)
{
    return event->type() == QEvent::FocusIn && focusMovedInWindow(control, event);
}

bool lostFocusInWindow(const QObject *control, const QEvent *event)
{
    return event->type() == QEvent::FocusOut && focusMovedInWindow(control, event);
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control) return false;
    if (gotFocusInWindow(watched, event) && m_focus) {
        const Action focus = m_focus;  // a copy: the action may close the screen
        focus();
    } else if (event->type() == QEvent::KeyPress) {
        return route(static_cast<QKeyEvent *>(event));
    } else if (event->type() == QEvent::KeyRelease && m_release) {
        const Action release = m_release;
        release();
    }
    return false;
}

bool KeyRouter::route(QKeyEvent *e)
{
    // Handlers run from copies: a handler may close the screen, and this router with it.
    if (m_keys) {
        const KeyHandler keys = m_keys;
        // After false the router's members are read again, so a handler that closes the screen
        // must return true.
        if (keys(e)) return true;
    }
    const int key = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
    const auto it = m_actions.constFind(key);
    // isKey also demands that Ctrl, Alt and Shift are up: Shift+F5 does not run the action of F5
    // and goes on to filterCharacter.
    if (it != m_actions.constEnd() && isKey(e, key)) {
        const Action action = it.value();
        if (action) action();
        return true;
    }
    return filterCharacter(e);
}

bool KeyRouter::filterCharacter(QKeyEvent *e)
{
    auto *field = qobject_cast<QLineEdit *>(m_control);
    const QString t = e->text();
    if (field && e->matches(QKeySequence::Paste) && common::pasteWithinTypingLimit(field)) return true;
    // Backspace, the arrows and the like carry no printable text and go to the control. Ctrl is
    // tested before Alt, so Ctrl+Alt with a character is left to the control too.
    if (!field || t.size() != 1 || !t.at(0).isPrint() || (e->modifiers() & Qt::ControlModifier)) return false;
    // Alt and a letter is an access key: one that reached the field has no shown, enabled
    // button to press, and types nothing.
    if (e->modifiers() & Qt::AltModifier) return true;
    if (!common::typingRoomLeft(field)) return true;  // as much as typing may put in
    const char16_t typed = t.at(0).unicode();
    const char16_t kept = m_rule ? char16_t(m_rule(typed)) : keptChar(m_kind, typed);
    // An unchanged character is typed by the control itself from this same event.
    if (kept == typed) return false;
    // insert replaces a selection as typing would, and returning true keeps the original character
    // out: with kind Upper, 'a' is swallowed and 'A' inserted.
    if (kept != 0) field->insert(QString(QChar(kept)));
    return true;
}

}  // namespace ui
