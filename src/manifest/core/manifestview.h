#pragma once

#include "manifest/core/scannercore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The manifest print front-ends without their window: which packets a screen lists and
// prints (fixed statements per variant, values bound) and the rows of one packet. Their
// print run is manifest/prints/packetprints.h.
namespace manifest {

// Which packets a front-end's query takes.
enum class ViewPackets {
    Unnumbered,         // ManifestNo 0, not printed: numbered just before the print
    NumberedUnprinted,  // a label's number, not printed: printed under that number
    Unprinted,          // every packet not printed yet, numbered or not
    Printed,            // numbered and printed, of any type but "Manual": printed again
    Numbered,           // numbered, printed or not
    Open,               // ManifestNo 0, printed or not
    Any                 // every packet of the date and mode
};
// The manifest type of the packets (and of their numbering).
enum class ViewType {
    Any,     // no type condition
    Opener,  // the opener's type (the session's)
    Normal,  // "Normal": the type of HOTC packets, whatever an earlier menu left
    Bulk     // "Bulk", whatever the opener's type
};

// The conditions of one of a front-end's queries beyond the date and the opener's mode.
struct ViewQuery {
    ViewPackets packets = ViewPackets::Unnumbered;
    ViewType type = ViewType::Any;
    bool thisMachine = true;  // this machine's packets only
};

// One print front-end as data: its names, the conditions of its queries (the lists,
// the date check, the runs of All Destination and Hubwise), how it numbers and prints,
// and what the screen does after a print.
struct PrintViewVariant {
    QString objectName;
    QString caption = QStringLiteral("Manifest Print and  View");
    QString title = QStringLiteral("Manifest Print and View");
    // The destination, hub and packet lists (and the date check, the runs, unless set
    // below); the number lookup of a listed packet takes them without the machine.
    ViewQuery lists;
    std::optional<ViewQuery> dateCheck;  // the date check
    std::optional<ViewQuery> run;        // All Destination's packets (a destination's without print modes)
    std::optional<ViewQuery> hubRun;     // Hubwise's packets (else the run's)
    ViewType numberAs = ViewType::Opener;  // the type a packet is numbered with
    bool numbers = true;        // a packet without a number is numbered before its print (else it is passed over)
    bool formByCount = true;    // ZVN2 (up to `threshold` rows) or ZVN3 by count; else the 40-entry print
    int threshold = 50;         // the largest manifest printed on ZVN2
    bool hotcSerials = false;   // the HOTC print (running serials)
    bool printModes = true;     // Single Destination (a packet), All Destination, Hubwise; else a destination's packets
    bool nextDestination = false;  // after a packet's print the next destination of the list is chosen
    QList<int> gridWidths{600, 1200, 1800, 1800};  // twips: S No, Origin, Consign.No, Remarks

    const ViewQuery &dateCheckQuery() const { return dateCheck ? *dateCheck : lists; }
    const ViewQuery &runQuery() const { return run ? *run : lists; }
    const ViewQuery &hubRunQuery() const { return hubRun ? *hubRun : runQuery(); }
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

// Destinations with packets of the query, in order; the hubs (CityMaster.HubCode) of
// those destinations; the query's destinations of one hub. Throw db::DbError.
QStringList viewDestinations(const ScanContext &ctx, const QDate &date, const ViewQuery &q);
QStringList viewHubs(const ScanContext &ctx, const QDate &date, const ViewQuery &q);
QStringList viewHubDestinations(const ScanContext &ctx, const QDate &date, const ViewQuery &q, const QString &hub);
// The query's packets of the destinations, destination by destination, packets in order
// (a packet of two numbers twice, number by number).
QList<ViewPacket> viewPackets(const ScanContext &ctx, const QDate &date, const ViewQuery &q,
                              const QStringList &destinations);
// The same over the variant's lists.
inline QStringList viewDestinations(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v)
{
    return viewDestinations(ctx, date, v.lists);
}
inline QList<ViewPacket> viewPackets(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v,
                                     const QStringList &destinations)
{
    return viewPackets(ctx, date, v.lists, destinations);
}
// The number lookup of a listed packet: the manifest number of its first row under the
// lists' conditions on any machine; nothing when no such row is left.
std::optional<qint64> viewPacketNumber(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v,
                                       const QString &destination, int packetNo);
// One packet's rows (any machine), in SlNo order: those of its number, or with
// `anyNumber` those of every number and printed mark.
PacketListing viewRows(const ScanContext &ctx, const QDate &date, const ViewPacket &packet, bool anyNumber = false);
// The packets a Single Destination list offers: one entry a packet, in order, with its
// first number (the query gives a packet of two numbers once a number).
QList<ViewPacket> packetChoices(const QList<ViewPacket> &packets);
// A listed packet as the Single Destination view shows it: the number lookup's number
// (nothing when no row is left) and the rows of that number, or with no number found the
// rows of every number. Throws db::DbError.
struct ShownPacket {
    std::optional<qint64> manifestNo;
    PacketListing rows;
};
ShownPacket showViewPacket(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, const ViewPacket &packet);
// The manifest modes (types) with packets on the date, in order, "Manual" left out; the
// variant's other list conditions hold (ctx.manifestMode is not read).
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

// The type a packet of the variant's lists is numbered with (PrintViewVariant::numberAs).
QString numberingType(const ScanContext &ctx, const PrintViewVariant &v);

// The manifest number of a typed text: the digits at its start, blanks skipped, 0 when
// there are none (more than 18 digits: 0).
qint64 manifestNumberValue(const QString &text);
// The key filter of a typed manifest number: codes 38-47 and 58-121 become 0 (dropped);
// the rest (control keys, the blank, "!" to "%", digits, "z" and above) pass.
int manifestNumberKey(int code);

}  // namespace manifest
