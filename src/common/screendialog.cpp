#include "common/screendialog.h"

#include "common/message.h"

#include <QKeyEvent>
#include <QLayout>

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
    if (event->type() == QEvent::WindowTitleChange) fitTitle();
    QDialog::changeEvent(event);
}

// The layout has just worked out what its controls need (a width set here would
// otherwise stand in for theirs).
bool ScreenDialog::event(QEvent *event)
{
    const bool done = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest) fitTitle();
    return done;
}

void ScreenDialog::fitTitle()
{
    const int controls = layout() ? layout()->totalMinimumSize().width() : 0;
    const int width = qMax(controls, ui::titleWidth(windowTitle()));
    if (width != minimumWidth()) setMinimumWidth(width);
}

}  // namespace common
