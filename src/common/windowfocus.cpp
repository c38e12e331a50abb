#include "common/windowfocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace common {

namespace {

class FocusAcrossMessages : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) return false;
        QWidget *window = w->window();
        if (event->type() == QEvent::FocusOut) {
            m_left.insert(window, w);
            return false;
        }
        const QPointer<QWidget> before = m_left.take(window);
        if (!before || before == w || before->window() != window) return false;
        // The move made while the window was not active, as it would have been made in it:
        // the control that had the focus loses it and the new one gets it (in place of the
        // window's own focus event, which would tell it the window came back).
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(before, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &in);
        return true;
    }

private:
    QHash<QWidget *, QPointer<QWidget>> m_left;  // by window: the control that had the focus
};

}  // namespace

void installFocusAcrossMessages(QApplication &app)
{
    static FocusAcrossMessages *filter = nullptr;
    if (filter) return;
    filter = new FocusAcrossMessages(&app);
    app.installEventFilter(filter);
}

}  // namespace common
