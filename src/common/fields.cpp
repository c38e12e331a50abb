#include "common/fields.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {


namespace {

// The focus colour is the box's Base while it takes input (its window active or not);
// its disabled look stays the style's, so a box disabled after it had the focus looks
// disabled. Leaving the box puts the style's Base back in every group.
void setFocusBase(QLineEdit *field)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Active, QPalette::Base, focusColour());
    p.setColor(QPalette::Inactive, QPalette::Base, focusColour());
    p.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette(field).color(QPalette::Disabled, QPalette::Base));
    field->setPalette(p);
}

void resetBase(QLineEdit *field)
{
    const QPalette style = QApplication::palette(field);
    QPalette p = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, style.color(group, QPalette::Base));
    field->setPalette(p);
}

// How many characters follow the first decimal point of the text (any character, digits or
// not), or -1 when it holds no point.
int charsAfterPoint(const QString &text)
{
    const int i = text.indexOf(QLatin1Char('.'));
    return i < 0 ? -1 : int(text.size()) - i - 1;
}

}  // namespace

void HighlightOnFocus(QLineEdit *field)
{
    field->setSelection(0, int(field->text().trimmed().size()));
    setFocusBase(field);
}

void ResetFocusColour(QLineEdit *field)
{
    resetBase(field);
}

void SelectDecimalText(QLineEdit *field, int decimals)
{
    field->selectAll();
    if (!field->hasSelectedText()) {
        if (decimals == 2) field->setText(QStringLiteral("0.00"));
        else if (decimals == 3) field->setText(QStringLiteral("0.000"));
    }
    field->selectAll();
}

QString formatDecimalText(const QString &textIn, int decimals)
{
    QString text = textIn;
    if (text.trimmed().isEmpty()) {
        if (decimals == 2) return QStringLiteral("0.00");
        if (decimals == 3) return QStringLiteral("0.000");
        return text;
    }
    if (!text.contains(QLatin1Char('.')))
        return text + (decimals == 2 ? QStringLiteral(".00") : QStringLiteral(".000"));
    if (text.startsWith(QLatin1Char('.'))) text.prepend(QLatin1Char('0'));
    const int after = charsAfterPoint(text);
    const int want = decimals == 2 ? 2 : 3;
    if (after < want) text += QString(want - after, QLatin1Char('0'));
    return text;
}

QString formatDaysText(const QString &text)
{
    if (text.trimmed().isEmpty()) return QStringLiteral(".000");
    if (!text.contains(QLatin1Char('.'))) return text + QStringLiteral(".000");
    return text.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + text : text;
}

double daysValue(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void FormatDecimalText(QLineEdit *field, int decimals)
{
    const QString t = formatDecimalText(field->text(), decimals);
    if (t != field->text()) setWholeText(field, t);
}

namespace {
// The typing limit of a box whose maximum length was raised for a longer written text.
constexpr const char *kTypingLimit = "tamsellTypingLimit";
}  // namespace

void setWholeText(QLineEdit *field, const QString &text)
{
    if (text.size() > field->maxLength()) {
        if (!field->property(kTypingLimit).isValid()) field->setProperty(kTypingLimit, field->maxLength());
        field->setMaxLength(int(text.size()));
    }
    field->setText(text);
}

void setTypingLimit(QLineEdit *field, int limit)
{
    field->setProperty(kTypingLimit, limit);
    field->setMaxLength(32767);
}

bool typingRoomLeft(const QLineEdit *field)
{
    const QVariant limit = field->property(kTypingLimit);
    const int max = limit.isValid() ? limit.toInt() : field->maxLength();
    return field->text().size() - field->selectedText().size() < max;
}

bool pasteWithinTypingLimit(QLineEdit *field)
{
    const QVariant limit = field->property(kTypingLimit);
    if (!limit.isValid() || field->isReadOnly()) return false;
    const QString pasted = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    const qsizetype room = limit.toInt() - (field->text().size() - field->selectedText().size());
    if (room > 0 && !pasted.isEmpty()) field->insert(pasted.left(room));
    return true;
}

int filterDecimalKey(int key, const QString &text, bool hasSelection, int decimals)
{
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != '.' && key != kKeyBack) return 0;
    if (key == kKeyBack) return key;
    if (hasSelection) return key;
    const int after = charsAfterPoint(text);
    if (after >= 0 && after >= decimals) return 0;
    if (key == '.' && after >= 0) return 0;
    return key;
}

void FilterDecimalKey(int &key, QLineEdit *field, int decimals)
{
    key = filterDecimalKey(key, field->text(), field->hasSelectedText(), decimals);
}

int filterApostropheKey(int key, const QString &text, bool hasSelection)
{
    if (key == '\'' && !hasSelection && text.contains(QLatin1Char('\''))) return 0;
    return key;
}

void FilterApostropheKey(int &key, QLineEdit *field)
{
    key = filterApostropheKey(key, field->text(), field->hasSelectedText());
}

int FilterSearchKey(int key)
{
    if (key == kKeyBack) return key;
    if (key == ';' || key == '\'' || key == '"') return 0;
    if (key >= 'a' && key <= 'z') return key - 32;
    return key;
}

int filterCodeKeyChar(int key)
{
    if (key > 0 && key < 0x10000) key = int(QChar(char16_t(key)).toUpper().unicode());
    const bool ok = (key >= 65 && key <= 122) || (key >= 46 && key <= 57) || key == ' ' || key == kKeyBack
        || key == kKeyReturn || key == kKeyEscape;
    return ok ? key : 0;
}

bool FilterCodeKey(int &key, QLineEdit *field, QWidget *nextControl, int /*length: not used*/)
{
    key = filterCodeKeyChar(key);
    if (key != kKeyReturn) return false;
    if (!field->text().trimmed().isEmpty()) {
        if (nextControl) {
            nextControl->setEnabled(true);
            nextControl->setFocus();
        }
        return true;
    }
    ui::showMessage(QStringLiteral("TextBox should not be blank"), QStringLiteral("Quimbly"), ui::Icon::Information);
    field->clear();
    field->setFocus();
    return false;
}

bool IsDigitKey(int key)
{
    return (key >= '0' && key <= '9') || key == kKeyBack || key == kKeyReturn || key == kKeyEscape;
}

int FilterDigitKey(QLineEdit *field, int key, int maxLength)
{
    // Setting the length re-sets the text and loses the selection the key is
    // about to replace: only when it changes, and the selection is put back.
    if (field->maxLength() != maxLength) {
        const int start = field->selectionStart();
        const int length = field->selectionLength();
        const int cursor = field->cursorPosition();
        field->setMaxLength(maxLength);
        if (start >= 0 && length > 0) field->setSelection(start, length);
        else field->setCursorPosition(cursor);
    }
    return IsDigitKey(key) ? key : 0;
}

QString DigitsOnly(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

std::optional<ApostropheSplit> splitAtApostrophe(const QString &textIn)
{
    const QString text = textIn.trimmed();
    const int i = text.indexOf(QLatin1Char('\''));
    if (i < 0) return std::nullopt;
    return ApostropheSplit{text.left(i).trimmed(), text.mid(i + 1).trimmed()};
}

std::optional<ApostropheSplit> SplitAtApostrophe(QLineEdit *field)
{
    return splitAtApostrophe(field->text());
}

QString serverDateTimeText(const QDateTime &at)
{
    return QLocale::c().toString(at, QStringLiteral("MM/dd/yyyy hh:mm:ss AP")).replace(QLatin1String(" AM"), QLatin1String(" am")).replace(QLatin1String(" PM"), QLatin1String(" pm"));
}

QString ServerDateTimeText()
{
    // One question to the server for both parts, so the date and the time can
    // never straddle midnight.
    return serverDateTimeText(db::serverNow(gcnStartup()));
}

QDate pickerDateForMonth(const QDate &shown, const QString &monthDb)
{
    static const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const int month = int(months.indexOf(monthDb.mid(3, 3).toUpper())) + 1;
    bool ok = false;
    const int year = 2000 + monthDb.mid(6, 2).toInt(&ok);
    if (month < 1 || !ok) return shown;
    const QDate first(year, month, 1);
    return QDate(year, month, qMin(shown.day(), first.daysInMonth()));
}

void SetPickerToServerDate(QDateEdit *picker)
{
    const Session &s = session();
    if (!s.gblnHeadOffice) picker->setDate(db::serverDay(gcnStartup()));
    else picker->setDate(pickerDateForMonth(picker->date(), s.gstrMonthDb));
}

int keyCodeOf(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;  // Tab moves the focus; it is no typed character
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    return int(t.at(0).unicode());
}

FieldFilter::FieldFilter(QLineEdit *field, Kind kind) : QObject(field), m_field(field), m_kind(kind) {}

FieldFilter *FieldFilter::install(QLineEdit *field, Kind kind)
{
    auto *f = new FieldFilter(field, kind);
    field->installEventFilter(f);
    return f;
}

int FieldFilter::filterKey(int key)
{
    switch (m_kind) {
    case Kind::Plain: return key;
    case Kind::Amount:
    case Kind::Weight:
    case Kind::Days: FilterDecimalKey(key, m_field, decimals()); return key;
    case Kind::Apostrophe: FilterApostropheKey(key, m_field); return key;
    case Kind::Search: return FilterSearchKey(key);
    case Kind::Code:
        if (FilterCodeKey(key, m_field, nextControl)) emit codeEntered();
        return key;
    case Kind::Digits: return FilterDigitKey(m_field, key, maxLength);
    }
    return key;
}

bool FieldFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field) return false;
    // The window losing its activation to a message box and getting it back is no focus
    // change of the field: nothing is selected, coloured or formatted anew.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && !ui::focusMovedInWindow(watched, event)) return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Let the field take the focus first (it sets its own selection), then
        // select and colour as the screens expect.
        m_field->event(event);
        HighlightOnFocus(m_field);
        if (decimals() || m_kind == Kind::Days) SelectDecimalText(m_field, decimals());
        return true;
    }
    case QEvent::FocusOut:
        ResetFocusColour(m_field);
        if (decimals()) FormatDecimalText(m_field, decimals());
        if (m_kind == Kind::Days && formatDaysText(m_field->text()) != m_field->text())
            m_field->setText(formatDaysText(m_field->text()));
        return false;
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (onKeyDown && onKeyDown(ke)) return true;
        const int code = keyCodeOf(ke);
        if (ke->matches(QKeySequence::Paste) && pasteWithinTypingLimit(m_field)) return true;
        if (code == 0) return false;  // navigation keys: no character
        if (QChar(char16_t(code)).isPrint() && !typingRoomLeft(m_field)) return true;  // the box is full
        // Shortcuts such as Ctrl+C carry control characters; leave them to the field
        // unless the filter is one that refuses them (decimal and digit fields).
        const int out = filterKey(code);
        if (out == 0) return true;
        if (out == code) return false;
        m_field->insert(QString(QChar(char16_t(out))));
        return true;
    }
    default: return false;
    }
}

}  // namespace common
