#pragma once

#include "manifest/core/manifestview.h"
#include "manifest/prints/manifesttemplates.h"
#include "print/core/printrun.h"

#include <QDate>
#include <QList>

// The print run of the manifest print front-ends over print::runPrints: each packet
// numbered when the variant says so, its form chosen by count, printed, marked by the
// print routine.
namespace manifest {

// How a run prints: on the current printer's paper forms, or through an RTF template on
// the manifest printer (`laser` set).
struct ViewPrint {
    print::RtfReport *laser = nullptr;
    ManifestTemplate layout = ManifestTemplate::Print1;
};

// Prints the packets in order: each one numbered (NextManifestNo) when it has no number
// (unless the variant never numbers: then it is passed over), printed on its form,
// marked by the print routine once its job ended. A printer or database failure stops
// the run, saying how many were printed; a packet without rows is passed over.
print::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const print::RunProgress &progress = {},
                                    const ViewPrint &how = {});

}  // namespace manifest
