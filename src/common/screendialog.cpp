#include "common/screendialog.h"

#include "common/message.h"

#include <QKeyEvent>

namespace common {

void ScreenDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ScreenDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        setMinimumWidth(qMax(minimumWidth(), ui::titleWidth(windowTitle())));
    QDialog::changeEvent(event);
}

}  // namespace common
