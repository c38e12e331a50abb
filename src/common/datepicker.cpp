#include "common/datepicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <functional>

namespace common {

namespace {
// Left and Right (Ctrl too: Qt would leave the picker at its ends): the field before or
// after the current one, selected; true when the key was taken.
bool arrowToField(QDateTimeEdit *picker, QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || mods != Qt::NoModifier || picker->sectionCount() == 0) return false;
    const int at = qBound(0, picker->currentSectionIndex() + (key == Qt::Key_Right ? 1 : -1), picker->sectionCount() - 1);
    picker->setCurrentSectionIndex(at);
    picker->setSelectedSection(picker->sectionAt(at));
    event->accept();
    return true;
}

// A digit the picker refuses (a full day typed moves on to the month's name and selects it,
// which takes no digit, and a message's return leaves it so) selects the day and starts it
// over, as the counter PCs' picker does; any other digit goes in as typed. True when the
// key was a digit and has been handled (`press`: the picker's own key handling).
bool startsFieldOver(QDateTimeEdit *picker, QLineEdit *edit, QKeyEvent *event, const std::function<void(QKeyEvent *)> &press)
{
    const QString typed = event->text();
    if (typed.size() != 1 || !typed[0].isDigit() || picker->sectionCount() == 0) return false;
    const QString before = edit->text();
    press(event);
    if (edit->text() != before) return true;
    // Refused: the digit starts over the field it was typed in, or, where the picker had
    // moved on from a full field to one of letters (the month's name), the field before.
    const auto numeric = [picker](int at) {
        const QString text = picker->sectionText(picker->sectionAt(at));
        return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    };
    int at = picker->currentSectionIndex();
    if (!numeric(at) && at > 0) --at;
    picker->setSelectedSection(picker->sectionAt(at));
    QKeyEvent again(event->type(), event->key(), event->modifiers(), typed);
    press(&again);
    event->setAccepted(again.isAccepted());
    return true;
}
}  // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent) {}

DatePicker::DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent) {}

// QDateTimeEdit walks its fields here first; the window's chain instead.
bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (arrowToField(this, event)) return;
    if (startsFieldOver(this, lineEdit(), event, [this](QKeyEvent *e) { QDateEdit::keyPressEvent(e); })) return;
    QDateEdit::keyPressEvent(event);
}

TimePicker::TimePicker(QWidget *parent) : QTimeEdit(parent) {}

bool TimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void TimePicker::keyPressEvent(QKeyEvent *event)
{
    if (arrowToField(this, event)) return;
    if (startsFieldOver(this, lineEdit(), event, [this](QKeyEvent *e) { QTimeEdit::keyPressEvent(e); })) return;
    QTimeEdit::keyPressEvent(event);
}

}  // namespace common
