#pragma once

#include "booking/save/pincodeareas.h"

#include <QStringList>
#include <optional>

class QTableWidget;
class QWidget;

// The six-digit pincode's widgets: the area grid of the pincode taken (msgGrid: area,
// document and parcel delivery) and the screen's pick list (grdPick), which shows the
// pincodes several origins serve or the new number series of the mode.
namespace booking {

class PincodeAreaBlock {
public:
    explicit PincodeAreaBlock(QWidget *parent);

    QTableWidget *areaGrid() const { return m_areas; }
    QTableWidget *pickGrid() const { return m_pick; }

    // The areas shown (the grid hidden when there are none).
    void showAreas(const QList<PincodeArea> &areas);
    void hideAreas();
    // The pick shown with its headings and rows (hidden when there are none).
    void showPick(const QStringList &headings, const QList<QStringList> &rows);
    void hidePick();
    // The cells of the pick's current row (none when the pick is empty).
    std::optional<QStringList> picked() const;

private:
    QTableWidget *m_areas;
    QTableWidget *m_pick;
    QList<QStringList> m_rows;
};

}  // namespace booking
