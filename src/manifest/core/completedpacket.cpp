/*
 * Counts the packet's rows, numbers it, recounts under the manifest number and lets that second
 * count choose the print. An empty packet leaves before the numbering step.
 */
#include "manifest/core/completedpacket.h"

namespace manifest {

ManifestLayout packetLayout(PacketPrint print, int rows)
{
    switch (print) {
    case PacketPrint::ByCount: return chooseManifestPrint(rows, 50, ManifestFamily::Standard);
    case PacketPrint::DocumentsByCount: return chooseManifestPrint(rows, 50, ManifestFamily::Documents);
    case PacketPrint::Forty: break;
    }
    return printManifestLayout();
}

CompletedPacket completePacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo, bool closeToo,
                               PacketPrint print)
{
    CompletedPacket out;
    if (packetRowCount(ctx, header, packetNo) == 0) return out;
    out.manifestNo = numberPacket(ctx, header, packetNo, closeToo);
    // Runs after numberPacket, because the rows are looked up by the number just returned.
    out.rows = CountManifestEntries(ctx.main, header.manifestDate, out.manifestNo);
    out.layout = packetLayout(print, out.rows);
    return out;
}

}  // namespace manifest
