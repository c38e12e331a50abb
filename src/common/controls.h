#pragma once

#include <QStringList>

class QAbstractItemView;
class QTableWidget;
class QWidget;

// Groups of controls switched on and off together, and the proportional
// resize of the booking screens. "Controls" are the named child widgets of the
// screen (the parts inside a combo box or date picker are not controls).
namespace common {

// Every push button of the screen enabled or not.
void EnableButtons(QWidget *screen, bool enabled);
// Text fields empty, drop-down lists without a choice, list boxes empty,
// option buttons and check boxes off; date pickers keep their date.
void ClearInputs(QWidget *screen);
// Option buttons, text fields, check boxes, list boxes, drop-down lists and
// date pickers enabled or not; buttons, labels and grids keep their state.
void EnableInputs(QWidget *screen, bool enabled);

// From the screen's load: remembers where each control stands, its size and
// font size, and the screen's inner size. Each screen keeps its own layout.
void SaveControlLayout(QWidget *screen);
// From the screen's resize: places and sizes every control, and scales its
// font, in proportion to the screen's new inner size (fonts by the height
// only); a drop-down list keeps its own height. Nothing while minimised.
void ResizeControls(QWidget *screen);

// A grid that shows rows only: no cell is edited, Tab and Shift+Tab leave it for the
// next and the previous control (one stop of the Tab order), the arrow keys move
// between its cells.
void ReadOnlyGrid(QAbstractItemView *grid);

// One grid row's cells, from the first column: a text each (the grid has the row).
void setRowTexts(QTableWidget *grid, int row, const QStringList &cells);

}  // namespace common
