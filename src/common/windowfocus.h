#pragma once

class QApplication;

namespace common {

// A control keeps the focus while a message box (or another window) is over its window:
// for the screens its got-focus and lost-focus handlers do not run then
// (ui::focusMovedInWindow). When the window is active again and a handler moved the focus
// meanwhile (a refusal that sends the operator to another field), the control that had it
// loses it and the new one gets it, as a move within the window: their handlers run then,
// as they would have run had the window stayed active. Installed once at start.
void installFocusAcrossMessages(QApplication &app);

}  // namespace common
