#pragma once

#include "manifest/manifestprints.h"
#include "manifest/scannercore.h"
#include "reprint/printrun.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The manifest print front-ends without their window: which packets a screen lists and
// prints (fixed statements per variant, values bound), the rows of one packet, and the
// print run over reprint::runPrints (each packet numbered when the variant says so, its
// form chosen by count, printed, marked by the print routine).
namespace manifest {

// Which packets a front-end lists and prints.
enum class ViewPackets {
    Unnumbered,         // ManifestNo 0, not printed: numbered just before the print
    NumberedUnprinted,  // a label's number, not printed: printed under that number
    Unprinted           // every packet not printed yet, numbered or not
};
// The manifest type of the packets (and of their numbering).
enum class ViewType {
    Any,     // no type condition; the opener's type numbers
    Opener,  // the opener's type (the session's)
    Normal   // "Normal": the type of HOTC packets, whatever an earlier menu left
};

struct PrintViewVariant {
    QString objectName;
    QString caption = QStringLiteral("Manifest Print and  View");
    QString title = QStringLiteral("Manifest Print and View");
    ViewPackets packets = ViewPackets::Unnumbered;
    ViewType type = ViewType::Any;
    bool thisMachine = true;    // lists and runs: this machine's packets only
    bool formByCount = true;    // ZVN2 (50 or fewer) or ZVN3 by count; else the 40-entry print
    bool hotcSerials = false;   // the HOTC print (running serials)
    bool printModes = true;     // Single Destination (a packet), All Destination, Hubwise; else a destination's packets
};

const PrintViewVariant &manifestViewVariant();          // frmManifestView
const PrintViewVariant &manifestPrintBarcodeVariant();  // frmManifestPrintBarcode
const PrintViewVariant &manifestBulkPrintVariant();     // frmManifestBulkPrint
const PrintViewVariant &manifestPrintVariant();         // frmManifestPrint (the HOTC scan screens' Print-View)
const PrintViewVariant &mfHotcPrintVariant();           // frmMFHotcPrint

struct ViewPacket {
    QString destination;
    int packetNo = 0;
    qint64 manifestNo = 0;  // 0: numbered just before its print
};

// Destinations with packets to print, in order; the hubs (CityMaster.HubCode) of those
// destinations; the destinations of one hub. Throw db::DbError.
QStringList viewDestinations(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v);
QStringList viewHubs(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v);
QStringList viewHubDestinations(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, const QString &hub);
// The packets of the destinations to print, destination by destination, packets in order.
QList<ViewPacket> viewPackets(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v,
                              const QStringList &destinations);
// One packet's rows (any machine), in SlNo order.
PacketListing viewRows(const ScanContext &ctx, const QDate &date, const ViewPacket &packet);

// Prints the packets in order: each one numbered (NextManifestNo) when it has no number,
// printed on its form, marked by the print routine once its job ended. A printer or
// database failure stops the run, saying how many were printed; a packet without rows
// is passed over.
reprint::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const reprint::RunProgress &progress = {});

}  // namespace manifest
