#pragma once

#include "manifest/manifestprints.h"
#include "manifest/manifesttemplates.h"
#include "manifest/scannercore.h"
#include "reprint/printrun.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The manifest print front-ends without their window: which packets a screen lists and
// prints (fixed statements per variant, values bound), the rows of one packet, and the
// print run over reprint::runPrints (each packet numbered when the variant says so, its
// form chosen by count, printed, marked by the print routine).
namespace manifest {

// Which packets a front-end lists and prints.
enum class ViewPackets {
    Unnumbered,         // ManifestNo 0, not printed: numbered just before the print
    NumberedUnprinted,  // a label's number, not printed: printed under that number
    Unprinted,          // every packet not printed yet, numbered or not
    Printed             // numbered and printed, of any type but "Manual": printed again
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
    bool formByCount = true;    // ZVN2 (up to `threshold` rows) or ZVN3 by count; else the 40-entry print
    int threshold = 50;         // the largest manifest printed on ZVN2
    bool hotcSerials = false;   // the HOTC print (running serials)
    bool printModes = true;     // Single Destination (a packet), All Destination, Hubwise; else a destination's packets
};

const PrintViewVariant &manifestViewVariant();          // frmManifestView
const PrintViewVariant &manifestPrintBarcodeVariant();  // frmManifestPrintBarcode
const PrintViewVariant &manifestBulkPrintVariant();     // frmManifestBulkPrint
const PrintViewVariant &manifestPrintVariant();         // frmManifestPrint (the HOTC scan screens' Print-View)
const PrintViewVariant &mfHotcPrintVariant();           // frmMFHotcPrint
const PrintViewVariant &manifestReprintVariant();       // frmManifestReprint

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
// The manifest modes (types) with packets on the date, in order, "Manual" left out; the
// variant's other conditions hold (ctx.manifestMode is not read).
QStringList viewModes(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v);

// A manifest found by its number alone: the first row's date, mode, destination, packet.
struct FoundManifest {
    QDate date;
    QString mode;
    QString destination;
    int packetNo = 0;
    qint64 manifestNo = 0;
};
// Any type, printed or not; `branchCode` not empty: that branch's rows only (branch
// installations). Nothing for a number below 1. Throws db::DbError.
std::optional<FoundManifest> findManifestByNumber(QSqlDatabase main, qint64 manifestNo, const QString &branchCode = {});

// A consignment of the manifest number that was never issued (TBL_NOT_ISSUED_CONSIGNMENT_DET
// of the configuration database): numbered 1.. in order of manifest date, then number.
struct NotIssuedRow {
    int slNo = 0;
    QString origin;
    qint64 consignmentNo = 0;
};
QList<NotIssuedRow> notIssuedRows(QSqlDatabase main, qint64 manifestNo);

// The manifest number of a typed text: the digits at its start, blanks skipped, 0 when
// there are none (more than 18 digits: 0).
qint64 manifestNumberValue(const QString &text);
// The key filter of a typed manifest number: codes 38-47 and 58-121 become 0 (dropped);
// the rest (control keys, the blank, "!" to "%", digits, "z" and above) pass.
int manifestNumberKey(int code);

// How a run prints: on the current printer's paper forms, or through an RTF template on
// the manifest printer (`laser` set).
struct ViewPrint {
    print::RtfReport *laser = nullptr;
    ManifestTemplate layout = ManifestTemplate::Print1;
};

// Prints the packets in order: each one numbered (NextManifestNo) when it has no number,
// printed on its form, marked by the print routine once its job ended. A printer or
// database failure stops the run, saying how many were printed; a packet without rows
// is passed over.
reprint::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const reprint::RunProgress &progress = {},
                                    const ViewPrint &how = {});

}  // namespace manifest
