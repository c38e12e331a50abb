#pragma once

#include "booking/pincodeareas.h"

#include <optional>

class QTableWidget;
class QWidget;

// The six-digit pincode's widgets: the area grid of the pincode taken (msgGrid: area,
// document and parcel delivery) and the pick of a pincode that several origins serve
// (grdPincode: pincode, area, origin).
namespace booking {

class PincodeAreaBlock {
public:
    explicit PincodeAreaBlock(QWidget *parent);

    QTableWidget *areaGrid() const { return m_areas; }
    QTableWidget *pickGrid() const { return m_pick; }

    // The areas shown (the grid hidden when there are none).
    void showAreas(const QList<PincodeArea> &areas);
    void hideAreas();
    // The pick shown with its rows (hidden when there are none).
    void showPick(const QList<PincodePick> &rows);
    void hidePick();
    // The current row of the pick (none when the pick is empty).
    std::optional<PincodePick> picked() const;

private:
    QTableWidget *m_areas;
    QTableWidget *m_pick;
    QList<PincodePick> m_rows;
};

}  // namespace booking
