#pragma once

#include "data/pipeline.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <optional>

// The counters that manifest as they book: each stored booking goes into this PC's open
// packet of a destination under the plan's mode ("HOTC" of the concession counter, "Auto"
// of the scale and mass screens); a packet is numbered when its serial number reaches
// the plan's packet size (the destination's CityMaster.MF_Docs, or a fixed size), or by
// the screens' close keys. Database errors are thrown (db::DbError).
namespace booking {

inline const QString kHotc = QStringLiteral("HOTC");
inline const QString kAutoManifest = QStringLiteral("Auto");
inline const QString kNormalManifest = QStringLiteral("Normal");

// How a screen files its bookings: the packets' mode and type (the type the numbering is
// asked under too), whether the row carries the "contents-pieces" remark, the packet
// size, whether a TBL_MANIFEST_WEIGHT_DET "Automatic" row is written per booking and
// whether a completed packet's rows are marked printed (PrintStatus 1).
struct AutoManifestPlan {
    static constexpr int kCityDocs = -1;  // packetSize: the destination's MF_Docs
    QString mode = kHotc;
    QString type = kNormalManifest;
    bool remark = true;
    int packetSize = kCityDocs;
    bool weightRow = true;
    bool printedMark = true;
    // The packet row, its weight row and a completed packet's numbering stand or fall
    // together, in one guard of AutoManifest's (a savepoint inside the caller's transaction,
    // which a caller that goes on after a failed packet relies on); on PostgreSQL it begins
    // with the row's statements in one round trip. `leftToOuter`: the caller's transaction
    // ends right after AutoManifest, so the savepoint is left for that end to release.
    bool wholeGuarded = false;
    bool leftToOuter = false;

    // The concession counter's "HOTC" packets.
    static AutoManifestPlan hotc() { return {}; }
    // The weigh-scale screen's: "Auto", otherwise as the concession's.
    static AutoManifestPlan scale();
    // The mass booking screen's: "Auto" packets of 35 of the session's manifest type,
    // no remark, weight row or printed mark.
    static AutoManifestPlan mass(const QString &manifestType);
    // The app and branch booking weight entries': "HOTC" packets of "HOTC" rows, the
    // remark given by the screen.
    static AutoManifestPlan weightEntry();
};

// One booking handed to the packet.
struct AutoManifestInput {
    QDate bookingDate;
    QString destination;      // the manifest destination (trimmed)
    qint64 consignNo = 0;
    double weight = 0;
    QString contain1, pieces;
    QString loginUser, regionCode, branchCode, hostName;
    QTime clock;              // the PC's time of the save
    QString createDate;       // "yyyy-MM-dd HH:mm:ss" of the rows (empty: the server's now)
    QString remarks;          // the row's remark as given ("HOTC-" and the pieces); empty: the plan's
    QString weightType = QStringLiteral("Automatic");  // of the TBL_MANIFEST_WEIGHT_DET row
};

// What became of the booking: filed (packet, serial number), refused (already in a
// packet: nothing written), and the number of the packet it completed (0: still open).
struct AutoManifestResult {
    bool refused = false;
    int packetNo = 0, sNo = 0;
    qint64 completedManifestNo = 0;
    QString message;          // "Manifest Completed. …" when a packet was completed
};
// Writes of the caller's open transaction that go to the server ahead of the packet, in
// the round trip that begins the packet's guard (a wholeGuarded plan with its weight row,
// on PostgreSQL; elsewhere they run first, one after another). A failing one of them is
// no failure of the packet: AutoManifest throws it with `failed` set, nothing of the
// packet begun, and the caller's transaction is left to its guard to roll back.
struct AheadOfPacket {
    QList<db::Statement> statements;
    QList<db::StatementRows> answers;  // their rows
    bool failed = false;
};

// Joins the caller's transaction on `main` when one is open.
AutoManifestResult AutoManifest(QSqlDatabase main, QSqlDatabase config, const AutoManifestInput &in,
                                const AutoManifestPlan &plan = AutoManifestPlan::hotc(), AheadOfPacket *ahead = nullptr);

// MF_Docs of the city, 0 when it has no row (or none set).
int CityManifestDocs(QSqlDatabase main, const QString &cityCode);

// The open "HOTC" packets of this PC on the server's date, by destination then packet
// number (one destination when given).
struct OpenPacket {
    QString destination;
    int packetNo = 0;
    QString type;  // the rows' ManifestType (the numbering looks the packet up under it)
};
QList<OpenPacket> OpenHotcPackets(QSqlDatabase main, const QString &hostName,
                                  const std::optional<QString> &destination = std::nullopt);
// The same on the screen's date (the weight entries file and close under the PC's date).
QList<OpenPacket> OpenHotcPackets(QSqlDatabase main, const QString &hostName, const QDate &manifestDate,
                                  const std::optional<QString> &destination = std::nullopt);
// The open packets of this PC under a mode on a manifest date (any type), by destination
// then packet number.
QList<OpenPacket> OpenPackets(QSqlDatabase main, const QString &hostName, const QString &mode, const QDate &manifestDate,
                              const std::optional<QString> &destination = std::nullopt);

// Numbers and closes one packet (PrintStatus 1 on its rows, and ModiDate = now for F3);
// returns the manifest number.
qint64 CloseHotcPacket(QSqlDatabase main, QSqlDatabase config, const QString &branchCode, const QDate &bookingDate,
                       const OpenPacket &packet, bool stampModiDate);
// The same under a plan's mode and type (its rows marked printed when the plan says so).
qint64 ClosePacket(QSqlDatabase main, QSqlDatabase config, const QString &branchCode, const QDate &manifestDate,
                   const OpenPacket &packet, const AutoManifestPlan &plan, bool stampModiDate = false);

// The messages of a closed packet: F3's and F4's (lines separated by a carriage return).
QString closeAllMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet);
QString closeDestinationMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet,
                                const QString &heading = QStringLiteral("Preprint Booking Manifest Completed."));

}  // namespace booking
