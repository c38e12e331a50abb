#pragma once

#include "booking/save/pincodeareas.h"

#include <QStringList>
#include <optional>

class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The six-digit pincode's widgets: the area grid of the pincode taken (msgGrid: area,
// document and parcel delivery) and the screen's pick window (Frame1: the grid LynxGrid1,
// the search box txtSearch showing the current row's first cell, OK and Cancel), which
// shows the pincodes several origins serve, a pincode search or the new number series of
// the mode.
namespace booking {

class PincodeAreaBlock {
public:
    explicit PincodeAreaBlock(QWidget *parent);

    QTableWidget *areaGrid() const { return m_areas; }
    QTableWidget *pickGrid() const { return m_pick; }
    QFrame *pickFrame() const { return m_frame; }
    QLineEdit *searchBox() const { return m_search; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The areas shown (the grid hidden when there are none).
    void showAreas(const QList<PincodeArea> &areas);
    void hideAreas();
    // The pick shown with its headings and rows, the search box emptied (hidden when there
    // are none).
    void showPick(const QStringList &headings, const QList<QStringList> &rows);
    // Hidden and disabled, the search box emptied.
    void hidePick();
    // Hidden only (Esc in the search box): still enabled, the search text kept.
    void closePick();
    // The cells of the pick's current row (none when the pick is empty).
    std::optional<QStringList> picked() const;

private:
    QTableWidget *m_areas;
    QFrame *m_frame;
    QTableWidget *m_pick;
    QLineEdit *m_search;
    QPushButton *m_ok, *m_cancel;
    QList<QStringList> m_rows;
};

}  // namespace booking
