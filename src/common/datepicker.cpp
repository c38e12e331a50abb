#include "common/datepicker.h"

#include <QKeyEvent>

namespace common {

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent) {}

DatePicker::DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent) {}

bool DatePicker::focusNextPrevChild(bool next)
{
    // QDateTimeEdit walks its sections here first; the window's chain instead.
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier && sectionCount() > 0) {
        const int at = qBound(0, currentSectionIndex() + (key == Qt::Key_Right ? 1 : -1), sectionCount() - 1);
        setCurrentSectionIndex(at);
        setSelectedSection(sectionAt(at));
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace common
