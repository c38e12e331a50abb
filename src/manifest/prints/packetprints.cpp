/*
 * Runs a list of packets through the print loop and turns what happens to each into a step result.
 * A packet is numbered, its form chosen and then printed, in that order, because the form's row
 * count and the print routine both look the manifest up by its number.
 */
#include "manifest/prints/packetprints.h"

#include "data/dberror.h"
#include "manifest/core/manifestlayout.h"
#include "manifest/prints/manifestprints.h"

namespace manifest {

print::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const print::RunProgress &progress, const ViewPrint &how)
{
    // The loop is given positions in the packet list, and each step fetches its packet by
    // position.
    QList<qint64> indexes;
    for (qsizetype i = 0; i < packets.size(); ++i) indexes << i;
    return print::runPrints(
        indexes,
        [&](qint64 i) -> print::RunStep {
            const ViewPacket &p = packets.at(i);
            try {
                qint64 n = p.manifestNo;
                if (n <= 0 && !v.numbers) return {false, false, {}};  // no number to print under
                if (n <= 0) {
                    ManifestHeader h{date, p.destination, {}, 0, 0};
                    // Only this copy takes the variant's numbering type; the caller's context
                    // stays as it was and is the one used for printing.
                    ScanContext numbering = ctx;
                    numbering.manifestType = numberingType(ctx, v);
                    n = numberPacket(numbering, h, p.packetNo, false);
                }
                const auto outcome = [&] {
                    if (how.laser)
                        return PrintManifestTemplate(*how.laser, how.layout, ctx.main, p.destination, p.packetNo, n);
                    const ManifestLayout layout =
                        v.hotcSerials   ? printHotcManifestLayout()
                        : v.formByCount ? chooseManifestPrint(CountManifestEntries(ctx.main, date, n), v.threshold)
                                        : printManifestLayout();
                    return printManifest(ctx.main, layout, date, p.destination, p.packetNo, n);
                };
                // The result's first flag says printed, the second failed. NoEntries sets neither,
                // so the packet is passed over.
                switch (outcome()) {
                case PrintOutcome::Printed: return {true, false, {}};
                case PrintOutcome::NoEntries: return {false, false, {}};
                case PrintOutcome::PrinterFailed:
                case PrintOutcome::Failed: return {false, true, {}};  // the print routine told why
                }
            } catch (const db::DbError &e) {
                return {false, true, {e.message(), QStringLiteral("Manifest Print")}};
            }
            return {};
        },
        progress);
}

}  // namespace manifest
