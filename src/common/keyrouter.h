#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// The keys of every entry control: which characters a field takes (its kind), and
// what Enter, Up, Esc, the F-keys and the other named keys do (the screen's handlers).
namespace ui {

// How a control takes keys. A screen builds its controls from these kinds; a text
// field keeps only the characters of its kind (letters upper-cased where it says so).
enum class FieldKind {
    Plain,         // any text
    Upper,         // letters upper-cased, no apostrophe
    PartyCode,     // a party's code: letters upper-cased, no apostrophe and no double quote
    UpperText,     // letters upper-cased, apostrophe allowed (place names)
    CityCode,      // upper-case letters and "/" only
    Digits,        // digits only
    Amount,        // two decimals
    Weight,        // three decimals
    ReadOnly,      // shown, never typed
    Combo,         // a fixed list
    Label,         // a value shown in a label
    SignedDigits,  // digits, "+" and "-"
    BranchCode,    // letters upper-cased, "[" to "`" and space; no digits
    StaffName,     // letters upper-cased, digits, "/", ":", "[", "]" and space
    PaidAmount,    // digits, space and the codes from 127 up; no letters or punctuation
    PlaceName,     // letters upper-cased, space and "/"
    CityName,      // a typed place name: letters upper-cased, space, "." and "/"; no digits
    NameNoDigits,  // letters upper-cased, no digits and no apostrophe
    Code,          // a code field (common::filterCodeKeyChar): letters upper-cased, digits, ".", "/", space, "[" to "`"
    Date,          // a date picker
    List,          // a list box or grid
};

// A focus event of `control` that got or lost the focus within its window (Tab, a click, a
// handler's setFocus, the window shown with the control focused): true. False for every
// other event, for the focus a control loses while its window stops being the active one
// (a message box over it, another window, a list's popup) and for the focus it gets back
// when the window is active again: for the program the control keeps the focus meanwhile,
// so its got-focus and lost-focus handlers do not run then. (A control the focus was moved
// to meanwhile gets it as a move: common/windowfocus.h.)
bool focusMovedInWindow(const QObject *control, const QEvent *event);
bool gotFocusInWindow(const QObject *control, const QEvent *event);
bool lostFocusInWindow(const QObject *control, const QEvent *event);

// The character a field of `kind` takes for the typed `character`: the same, another
// (upper case), or 0 when the field refuses it. Kinds without a rule take any.
char16_t keptChar(FieldKind kind, char16_t character);

// A Qt key without Ctrl, Alt or Shift; the keypad's Enter counts as Return.
bool isKey(const QKeyEvent *e, int key);
// Return or the keypad's Enter, whatever the modifiers (a screen's own key handlers).
bool isEnter(const QKeyEvent *e);
bool isEnter(int key);

// Installed on one control (and owned by it): runs the control's keys in this order:
//   1. the screen's own key handler (onKeys), when it takes the key;
//   2. the action of a named key (Enter, Up, Esc, an F-key, Page Up ...);
//   3. for a text field, the character rule of its kind (or its own rule): a refused
//      character is dropped, a changed one typed in its place.
// Keys left go to the control. A text field also gets the shared field behaviour
// (focus colour and selection; Amount and Weight: two or three decimals).
class KeyRouter : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    // A handler of any key: true when it took the key.
    using KeyHandler = std::function<bool(QKeyEvent *)>;
    // A field's own character rule: the code that reaches it, 0 drops the key.
    using CharRule = std::function<int(int)>;

    // The router of the control, installed with `kind` when it has none yet (a second
    // call returns the first router and keeps its kind).
    static KeyRouter *install(QWidget *control, FieldKind kind = FieldKind::Plain);
    // The control's router, or null.
    static KeyRouter *of(const QWidget *control);

    // The action of a key (Qt::Key_Return also answers the keypad's Enter); replaces an
    // earlier action of the same key. The key is taken.
    KeyRouter *on(int key, Action action);
    // The handler of any key, before the named keys; replaces an earlier one.
    KeyRouter *onKeys(KeyHandler handler);
    // Runs when the control takes the focus, before the control's own focus behaviour.
    KeyRouter *onFocus(Action action);
    // A character rule of the field's own in place of its kind's.
    KeyRouter *setCharRule(CharRule rule);
    // A text field takes at most `length` typed characters (0: no limit of its own), while
    // a text the program puts there shows whole: its own maximum length is lifted.
    KeyRouter *setTypedLength(int length);
    // Runs on every key released in the control (also the release of a key pressed in
    // another control that moved the focus here, as a keyboard's Enter does).
    KeyRouter *onRelease(Action action);

    FieldKind kind() const { return m_kind; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRouter(QWidget *control, FieldKind kind);
    bool route(QKeyEvent *e);
    bool filterCharacter(QKeyEvent *e);

    QWidget *m_control;
    FieldKind m_kind;
    QHash<int, Action> m_actions;
    KeyHandler m_keys;
    Action m_focus;
    Action m_release;
    CharRule m_rule;
};

}  // namespace ui
