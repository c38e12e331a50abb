#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// What an operator sees of a window as a whole: its access keys and whether every control
// is in reach on the counter's screen.
namespace testsupport {

// The counter PCs' screen.
inline constexpr QSize kCounterScreen{1366, 768};

// The access keys ("&x" of a caption: buttons, group boxes, labels with a buddy) that two
// or more controls shown in the window give, as "Alt+X: a,b".
QStringList accessKeysGivenTwice(QWidget *window);
// The window larger than the screen, and each named control shown that does not lie whole
// inside the window and inside the control that holds it ("txtX outside the window ...").
QStringList outOfReach(QWidget *window, QSize screen = kCounterScreen);
// What of a label's or a box's text its width cuts off ("'PANAMPILLY NAGAR' needs 131
// px, has 120"); empty when the whole text shows (or the control holds no such text).
QString cutText(QWidget *control);

}  // namespace testsupport
