#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <optional>

// The counter that manifests as it books: each stored booking goes into this PC's open
// "HOTC" packet of the manifest destination; a packet is numbered and closed when its
// serial number reaches the destination's packet size (CityMaster.MF_Docs), or by the
// close keys (F3 every destination, F4 one). Database errors are thrown (db::DbError).
namespace booking {

inline const QString kHotc = QStringLiteral("HOTC");

// One booking handed to the packet.
struct AutoManifestInput {
    QDate bookingDate;
    QString destination;      // the manifest destination (trimmed)
    qint64 consignNo = 0;
    double weight = 0;
    QString contain1, pieces;
    QString loginUser, regionCode, branchCode, hostName;
    QTime clock;              // the PC's time of the save
};

// What became of the booking: filed (packet, serial number), refused (already in a
// packet: nothing written), and the number of the packet it completed (0: still open).
struct AutoManifestResult {
    bool refused = false;
    int packetNo = 0, sNo = 0;
    qint64 completedManifestNo = 0;
    QString message;          // "Manifest Completed. …" when a packet was completed
};
AutoManifestResult AutoManifest(QSqlDatabase main, QSqlDatabase config, const AutoManifestInput &in);

// MF_Docs of the city, 0 when it has no row (or none set).
int CityManifestDocs(QSqlDatabase main, const QString &cityCode);

// The open "HOTC" packets of this PC on the server's date, by destination then packet
// number (one destination when given).
struct OpenPacket {
    QString destination;
    int packetNo = 0;
};
QList<OpenPacket> OpenHotcPackets(QSqlDatabase main, const QString &hostName,
                                  const std::optional<QString> &destination = std::nullopt);

// Numbers and closes one packet (PrintStatus 1 on its rows, and ModiDate = now for F3);
// returns the manifest number.
qint64 CloseHotcPacket(QSqlDatabase main, QSqlDatabase config, const QString &branchCode, const QDate &bookingDate,
                       const OpenPacket &packet, bool stampModiDate);

// The messages of a closed packet: F3's and F4's (lines separated by a carriage return).
QString closeAllMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet);
QString closeDestinationMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet);

}  // namespace booking
