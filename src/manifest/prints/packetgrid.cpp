/*
 * Fills the packet grid from a listing and keeps one empty row at its end.
 */
#include "manifest/prints/packetgrid.h"

#include "common/controls.h"

#include <QTableWidget>

namespace manifest {

void clearPacketGrid(QTableWidget *grid)
{
    // Going through 0 rows discards the old cells; 1 alone would keep the first row's texts.
    grid->setRowCount(0);
    grid->setRowCount(1);
}

void showPacketRows(QTableWidget *grid, const PacketListing &rows)
{
    grid->setRowCount(0);
    grid->setRowCount(int(rows.rows.size()) + 1);
    for (int r = 0; r < rows.rows.size(); ++r) {
        const PacketRow &p = rows.rows.at(r);
        common::setRowTexts(grid, r, {QString::number(p.slNo), p.originCode, QString::number(p.consignNo), p.remarks});
    }
}

}  // namespace manifest
