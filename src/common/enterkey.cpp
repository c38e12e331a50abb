/*
 * Clicks an enabled push button on a plain Enter, through one application-wide event filter that
 * sees key presses before their receivers.
 */
#include "common/enterkey.h"

#include "common/keyrouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace common {

namespace {
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *button = qobject_cast<QPushButton *>(watched);
            const auto *ke = static_cast<QKeyEvent *>(event);
            // Auto-repeat is left out so a held Enter clicks once; keypad keys carry their own
            // modifier, hence the mask.
            if (button && button->isEnabled() && !ke->isAutoRepeat()
                && ui::isEnter(ke)
                && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                button->click();
                // Consumed, so the same press cannot also trigger a dialog's default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void installEnterPressesButtons(QApplication &app)
{
    static EnterPressesButtons *filter = nullptr;
    // Later calls add no second filter.
    if (!filter) {
        filter = new EnterPressesButtons(&app);
        app.installEventFilter(filter);
    }
}

}  // namespace common
