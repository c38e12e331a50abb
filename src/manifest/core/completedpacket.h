#pragma once

#include "manifest/core/manifestlayout.h"
#include "manifest/core/scannercore.h"

// A packet closed for its print, without a window: the count of its rows, its number
// (the header's, else the branch's next one), the close when asked for, and the print
// its rows call for, in one call.
namespace manifest {

struct CompletedPacket {
    qint64 manifestNo = 0;  // 0: the packet has no rows; nothing was numbered
    ManifestLayout layout;  // the print the packet takes
    int rows = 0;           // the manifest's rows under its number
};

// The print a numbered manifest of `rows` rows takes.
ManifestLayout packetLayout(PacketPrint print, int rows);

// Numbers the packet (closeToo: number and close in one transaction) and picks its print
// by its rows. A packet without rows is left as it is (manifestNo 0): no number is taken.
// Throws db::DbError; the numbering then did not happen.
CompletedPacket completePacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo, bool closeToo,
                               PacketPrint print);

}  // namespace manifest
