#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Field behaviour shared by every entry screen: focus colour and selection,
// number completion on leaving a field, and the character key filters.
//
// Key codes are the counter screens' character codes: Backspace 8,
// Enter 13, Esc 27, then the character codes; a filter drops a key by turning
// it into 0. Screens do not call the filters themselves: they install a
// FieldFilter on the field, which runs the key-down handler first and the
// character filter after it: the key-down step sees every key, the filter only
// characters.
namespace common {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;

// Light cyan of a field that has the focus.
inline QColor focusColour() { return QColor(106, 251, 248); }

void HighlightOnFocus(QLineEdit *field);
void ResetFocusColour(QLineEdit *field);
void SelectDecimalText(QLineEdit *field, int decimals);
void FormatDecimalText(QLineEdit *field, int decimals);

// The text FormatDecimalText leaves (pure form).
QString formatDecimalText(const QString &text, int decimals);

// A text the program writes into a box stands whole, also past the characters typing may
// put in (a weight completed to "123456789.000", pieces "1+12344"): the box's maximum
// length, its typing limit, stays the limit of what typing adds. setWholeText writes it;
// typingRoomLeft says whether a typed character still fits (the text less its selection
// is shorter than the typing limit).
// setTypingLimit makes `limit` the typing limit of a box whatever the program writes
// there later (a place name or district filled from the masters stands whole).
void setWholeText(QLineEdit *field, const QString &text);
void setTypingLimit(QLineEdit *field, int limit);
bool typingRoomLeft(const QLineEdit *field);
// A paste into a box whose typing limit is kept apart puts in only as much as typing may:
// the clipboard's first line, cut to the room left. False (nothing done) for any other box,
// whose own maximum length cuts the paste.
bool pasteWithinTypingLimit(QLineEdit *field);

// Pure key filters: `text` is the field's text, `hasSelection` whether any of it
// is selected. Each returns the key that reaches the field (0 = dropped).
int filterDecimalKey(int key, const QString &text, bool hasSelection, int decimals);
int filterApostropheKey(int key, const QString &text, bool hasSelection);
int FilterSearchKey(int key);
// Step 1 and 2 of the reference-number filter: upper case, then the allowed set.
int filterCodeKeyChar(int key);

// A count of days typed with 0 decimals (the box of a number of days): leaving it,
// an empty text becomes ".000", a text without a point gets ".000", one that begins
// with the point gets "0" in front; its value is the text read as a number (0 for an
// empty text or ".000"; a point put between digits is kept: "7.5" is 7.5).
QString formatDaysText(const QString &text);
double daysValue(const QString &text);

// Widget forms, the key changed in place.
void FilterDecimalKey(int &key, QLineEdit *field, int decimals);
void FilterApostropheKey(int &key, QLineEdit *field);
// Reference-number fields: true only for Enter on a field that holds text (the
// next control is then enabled and focused). Enter on a blank field shows
// "TextBox should not be blank" and keeps the focus there.
bool FilterCodeKey(int &key, QLineEdit *field, QWidget *nextControl, int length = 0);
// Sets the field's maximum length, then gives the key or 0.
int FilterDigitKey(QLineEdit *field, int key, int maxLength);
bool IsDigitKey(int key);

QString DigitsOnly(const QString &text);
// A text "HEAD'TAIL" split at its first apostrophe, both parts trimmed; none without one.
struct ApostropheSplit {
    QString head, tail;
};
std::optional<ApostropheSplit> SplitAtApostrophe(QLineEdit *field);
std::optional<ApostropheSplit> splitAtApostrophe(const QString &text);  // same, on a text

// "MM/dd/yyyy hh:mm:ss am": the server's clock (gcnStartup) asked once.
QString ServerDateTimeText();
QString serverDateTimeText(const QDateTime &at);
// Branch installations: the server's date. Head office: the picker's day in the
// month of the open monthly database (a day the month lacks becomes its last day).
void SetPickerToServerDate(QDateEdit *picker);
QDate pickerDateForMonth(const QDate &shown, const QString &monthDb);

// The key code a key event carries (0 when it carries no character).
int keyCodeOf(const QKeyEvent *event);

// Behaviour installed on a field (a QLineEdit, or an editable QComboBox's line
// edit): colour and selection on focus, format on leaving, key-down handler,
// then the character filter of its kind.
class FieldFilter : public QObject {
    Q_OBJECT
public:
    // Days: a number of days (filterDecimalKey with 0 decimals, formatDaysText).
    enum class Kind { Plain, Amount, Weight, Apostrophe, Search, Code, Digits, Days };

    // Installs a new filter on the field (owned by the field) and returns it.
    static FieldFilter *install(QLineEdit *field, Kind kind = Kind::Plain);

    Kind kind() const { return m_kind; }
    // Key down, before the character filter. Return true when the key was
    // handled (Enter moved on, Esc cancelled): it then goes no further.
    std::function<bool(QKeyEvent *)> onKeyDown;
    // Code fields: the control that Enter moves to; digit fields: the length.
    QWidget *nextControl = nullptr;
    int maxLength = 12;

signals:
    // Code fields: Enter on a field that holds text (FilterCodeKey gave true).
    void codeEntered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldFilter(QLineEdit *field, Kind kind);
    int decimals() const { return m_kind == Kind::Amount ? 2 : m_kind == Kind::Weight ? 3 : 0; }
    int filterKey(int key);

    QLineEdit *m_field;
    Kind m_kind;
};

}  // namespace common
