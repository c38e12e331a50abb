#pragma once

#include "manifest/core/scannercore.h"

class QTableWidget;

// The packet grid of the manifest view and reprint windows: serial number, origin,
// consignment number and remarks, one empty row below the last.
namespace manifest {

// The heading and one empty row.
void clearPacketGrid(QTableWidget *grid);
// The packet's rows, then one empty row.
void showPacketRows(QTableWidget *grid, const PacketListing &rows);

}  // namespace manifest
