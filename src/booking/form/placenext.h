#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

namespace booking {

// Puts `w` right after `anchor` in the layout of the window that holds it: the grid's next
// cell on the anchor's row, or the line's next place.
inline void placeNext(QWidget *anchor, QWidget *w)
{
    QWidget *window = anchor->window();
    for (QGridLayout *grid : window->findChildren<QGridLayout *>()) {
        const int at = grid->indexOf(anchor);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->addWidget(w, row, column + columns);
        return;
    }
    for (QBoxLayout *line : window->findChildren<QBoxLayout *>()) {
        const int at = line->indexOf(anchor);
        if (at < 0) continue;
        line->insertWidget(at + 1, w);
        return;
    }
}

}  // namespace booking
