#pragma once

class QApplication;

namespace common {

// Enter on a focused button presses it, in every window of the program, as on
// the counter PCs the screens were written for (Qt presses a focused button with
// Enter only in dialogs that make it their default button). Installed once at start.
void installEnterPressesButtons(QApplication &app);

}  // namespace common
