#pragma once

class QStyle;

// The program's one look, set where the program starts (QApplication::setStyle):
// Fusion, with the keyboard focus always drawn (on buttons, drop-down lists and check
// boxes too, not only after a Tab) and only on the control that has it: a default
// button that does not have the focus looks like any other button.
namespace common {

QStyle *programStyle();

}  // namespace common
