#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

// A screen worked by the keyboard, as the counter staff work it.
namespace testsupport {

// Shows the window, makes it the active one and waits for it; false when it never became active.
[[nodiscard]] bool showActive(QWidget &window);

QWidget *focused();
// A key by name ("Return", "Up", "F1", "Shift+F11", ...) to the focused control.
void press(const QString &key);
void press(Qt::Key key);
// Types over the focused box's text and presses Enter.
void typeEnter(const QString &text);
// Where the window's shown named controls stand (and "<window>": its size), after the
// pending layout work.
QMap<QString, QRect> controlPlaces(QWidget &window);
// The controls shown in both that stand elsewhere in `after`, as "name: before -> after";
// empty when nothing moved.
QStringList moved(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after);

}  // namespace testsupport
