#pragma once

#include <QSize>
#include <QStringList>

class QComboBox;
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
// How many entries of the drop-down list, opened, show whole (their row from top to bottom
// in its view, none behind a scroll arrow), of as many as it shows at once; the list is
// closed again.
int entriesShownWhole(QComboBox *list);
// Each drop-down list shown in the window that, opened, cuts an entry ("cboX shows 1 of 2
// entries whole").
QStringList listsCut(QWidget *window);

}  // namespace testsupport
