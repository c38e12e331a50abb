#pragma once

#include <QString>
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

}  // namespace testsupport
