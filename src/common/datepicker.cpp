#include "common/datepicker.h"

#include <QKeyEvent>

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
}  // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent) {}

DatePicker::DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent) {}

// QDateTimeEdit walks its fields here first; the window's chain instead.
bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (!arrowToField(this, event)) QDateEdit::keyPressEvent(event);
}

TimePicker::TimePicker(QWidget *parent) : QTimeEdit(parent) {}

bool TimePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void TimePicker::keyPressEvent(QKeyEvent *event)
{
    if (!arrowToField(this, event)) QTimeEdit::keyPressEvent(event);
}

}  // namespace common
