#pragma once

#include "booking/save/automanifest.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

// The app and branch booking weight entries, widget-free: the reference and consignment
// checks, the piece save that books an app booking (one number for all its pieces or one
// per piece), the branch booking's save, the closing of this machine's open "HOTC"
// packets and the correction of a set booking's count of pieces.
//
// Each save writes its rows in one transaction: a piece's number, its piece row, its
// Invoice row and the mark on its app booking all stand, or none does. The packet and the
// prints come after the commit; a failure there leaves the booking saved and says which
// step failed. Database failures of the checks and of the transaction are thrown
// (db::DbError).
namespace manifest::weight {

inline const QString kSinglePod = QStringLiteral("Single POD-SI");
inline const QString kMultiplePod = QStringLiteral("Multiple POD-MI");
inline const QString kOneByOne = QStringLiteral("One2One");
inline const QString kOrvane = QStringLiteral("Orvane");

// Who saves, and the PC's clock the packets are filed under.
struct Station {
    QString user;        // gstrLoginUser
    QString host;        // gstrHostName
    QString branchCode;  // gstrBranchCode
    QString regionCode;  // gstrRegionCode
    QDate pcDate;
    QTime pcTime;
    bool scaleWeight = true;  // gblnScaleWeight: the weight came from the scale
};

// ---- App bookings -------------------------------------------------------------------

// An app booking as the screen shows it (Apps_Invoice), its party's POD type and the
// pieces weighed so far.
struct AppBooking {
    QString refNo;
    QDate bookingDate;
    QString bookingType, cityCode, destination, hubCode, region, partyCode;
    QString from[5];
    QString branchCode, empCode, empName, mfCityCode, mfDestination, mfRemarks;
    int pieces = 0;
    qint64 consignNo = 0;
    QString podType;
    int weighed = 0;
    double weighedWeight = 0;
};

enum class RefVerdict { Accepted, NotFound, TooOld, NotBooked, Declined, Cancelled };

struct RefCheck {
    RefVerdict verdict = RefVerdict::NotFound;
    QString message;         // the refusal (empty for Declined: the operator said No)
    bool addPieces = false;  // the operator agreed to weigh more pieces of a manifested booking
    AppBooking booking;      // Accepted
    bool countsEqual() const { return booking.pieces == booking.weighed; }
};

// Shows the manifested booking's message and asks whether pieces are to be added.
using AskAddPieces = std::function<bool(const QString &manifestedMessage)>;

// The checks in order: not found, more than a day before the server's day, not booked,
// manifested (ask), cancelled. The reference is trimmed.
RefCheck CheckRefNo(QSqlDatabase main, const QString &refNo, const QDate &serverDay, const AskAddPieces &ask);

// The party's POD type: its first TBL_SET_PIECES_PARTY_DETAILS row, else "Multiple POD-MI".
QString partyPodType(QSqlDatabase main, const QString &partyCode);

// One weighed piece of a reference, as the pieces grid lists it.
struct PieceRow {
    int serial = 0;
    QString refNo;
    qint64 consignNo = 0;
    QString weight;  // as stored
};
QList<PieceRow> FillPiecesGrid(QSqlDatabase main, const QString &refNo);

// The prints of a piece save, called after the commit (an empty one prints nothing).
struct AppPrints {
    std::function<void(qint64 consignNo, const QString &refNo)> pod;
    std::function<void(qint64 consignNo, int serial)> pieceLabel;
    std::function<void(const QString &refNo)> allPieceLabels;
};

struct PieceSave {
    QString refusal;       // a check refused the piece: nothing written
    bool written = false;
    qint64 consignNo = 0;  // the piece's number
    int weighed = 0;
    double totalWeight = 0;
    bool complete = false;    // the booked pieces are all weighed: a fresh entry follows
    bool packetTried = false; // the consignment was handed to a packet
    bool manifested = false;  // ... and the packet took it (packetNo, serialNo)
    int packetNo = 0, serialNo = 0;
    QStringList notices;      // a completed packet's message, "not manifested", a failed step
};

// Saves one weighed piece of the booking that CheckRefNo accepted (the POD type, booked
// pieces, party, region and manifest destination are its). The number, the piece row, the
// Invoice row ("Single POD-SI": with the first piece; else one per piece), the number and
// the manifested mark on the app booking and, when pieces are added to a manifested
// booking, the Invoice pieces and the packet row's remark and weight, in one transaction;
// the packet under a savepoint of it (a failing packet is told, the piece stays saved), the
// prints after its commit.
PieceSave saveAppsPiece(QSqlDatabase main, QSqlDatabase config, const AppBooking &booking, double weight,
                        bool addPieces, const Station &station, const AppPrints &prints = {});

// ---- Branch bookings ----------------------------------------------------------------

struct BranchBooking {
    qint64 consignNo = 0;
    QDate bookingDate;
    QString bookingType, cityCode, destination, region, hubCode, partyCode;
    QString from[5];
    QString branchCode, pieces, empCode, empName;
    QString mfCityCode, mfDestination, mfRemarks;
    double weight = 0;
};

struct BranchCheck {
    int refusal = 0;       // 0 passed; 1..5 the refusals in their order
    QString message;
    QString numberText;    // the scanned text without the region code
    bool queueShown = false;  // the manifest destination is shown (a cancelled booking)
    BranchBooking booking;
};
BranchCheck CheckBranchBooking(QSqlDatabase main, const QString &scanned, const QString &regionCode);

struct BranchSave {
    bool manifested = false;
    bool packetTried = false;
    int packetNo = 0, serialNo = 0;
    QStringList notices;
};
// Files the consignment in this machine's packet of its manifest destination (not an
// "Orvane" booking) and marks its queue rows manifested, both or neither; then prints its
// label.
BranchSave saveBranchBooking(QSqlDatabase main, QSqlDatabase config, const BranchBooking &booking,
                             const Station &station, const std::function<void(qint64)> &printLabel = {});

// ---- Packets ------------------------------------------------------------------------

struct ClosedPacket {
    booking::OpenPacket packet;
    qint64 manifestNo = 0;
    QString message;
};
inline const QString kNothingToClose = QStringLiteral("There is No Manifest Detail to Close.");
// Numbers and closes every open "HOTC" packet of this machine on the day (the PC's date),
// destinations and packets in ascending order; nothing when none is open.
QList<ClosedPacket> CloseAllManifest(QSqlDatabase main, QSqlDatabase config, const Station &station);

// The two screens' own copy of the destination close (no control or key of either screen
// calls it): this machine's open "HOTC" packets of the destination on `packetDay` (the app
// screen: the machine's date; the branch screen: the server's), each numbered under the
// machine's date and marked printed (no ModiDate), one message each naming `messageDate`
// (app: "dd-MMM-yyyy" of the machine's date; branch: "yyyy-mm-dd" of the server's).
inline const QString kNoDestinationCode = QStringLiteral("Destination (or) Destination Code Should not be Empty.");
inline const QString kNoBookingToManifest = QStringLiteral("There is No Booking to take Manifest");
struct DestinationClose {
    QString refusal;  // kNoDestinationCode (title "Booking - Auto Manifest") or kNoBookingToManifest ("Auto Manifest")
    QList<ClosedPacket> closed;
};
DestinationClose CloseDestinationManifest(QSqlDatabase main, QSqlDatabase config, const Station &station,
                                          const QString &cityCode, const QDate &packetDay, const QString &messageDate);

// ---- Set pieces ---------------------------------------------------------------------

// A reference that may be corrected: of the latest booking date of the app bookings.
struct SetPiecesRef {
    QString refNo;
    QDate bookingDate;
    qint64 consignNo = 0;  // 0: none yet
    int pieces = 0;
    int weighed = 0;       // its weighed pieces (txtUpdateScanned)
};
std::optional<SetPiecesRef> setPiecesReference(QSqlDatabase main, const QString &refNo);
// The refusal of a new count against the reference's weighed pieces (empty: accepted).
QString newPiecesRefusal(int newPieces, int weighed);

struct SetPiecesResult {
    QString refusal;             // nothing written
    bool reprintLabels = false;  // a "Single POD-SI" booking with a number: its Invoice pieces changed
};
// The app booking's pieces, the log row and ("Single POD-SI" with a number) the Invoice
// pieces in one transaction; the new count is checked again against the weighed pieces.
SetPiecesResult updateSetPieces(QSqlDatabase main, const SetPiecesRef &ref, int newPieces, const Station &station);

struct CorrectionCount {
    int add = 0, subtract = 0;
};
CorrectionCount ShowCorrectionCount(QSqlDatabase main, const QDate &day);

}  // namespace manifest::weight
