#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// A pre-printed manifest label scanned into a manifest screen's header: its
// number, and what the rows already stored under that number make of it. The
// judgement is one pure function; the screens only show its outcome.
namespace manifest {

// The label's number: the digits from its first digit on (A to F read as S, so an
// exponent or hexadecimal form is refused), at most 12 of them and not 0.
// 0 when the label is not a manifest number.
qint64 manifestLabelNumber(const QString &text);

// The stored rows of one manifest number, of every date, machine and mode: the
// first row in SlNo order and the highest SlNo.
struct ManifestNumberRows {
    int count = 0;
    bool closed = false;  // the first row's PrintStatus
    QDate manifestDate;
    QString destination;
    QString manifestBy;
    QString manifestMode;
    bool mixedModes = false;  // rows of more than one mode carry the number
    int packetNo = 0;
    int newestPacketNo = 0;  // the highest PacketNo of the number
    int lastSlNo = 0;
    std::optional<int> destinationDocs;  // MF_Docs of the stored destination; none when not in CityMaster
};
// With latestRowDecides the number's latest row (highest PacketNo, then SlNo) gives the
// printed mark, date, destination, name and serial; else its first row by SlNo does and
// the highest SlNo is the serial.
ManifestNumberRows readManifestNumber(QSqlDatabase cn, qint64 manifestNo, bool latestRowDecides = false);

// A typed manual number on a date and mode: whether any row carries it, this counter's
// highest serial under it, a row's destination, and the highest packet and serial of the
// number over every date, mode and counter.
struct TypedNumberRows {
    bool any = false;
    int ownHighestSlNo = 0;
    QString destination;
    int packetNo = 0;
    int slNo = 0;
};
TypedNumberRows readTypedNumber(QSqlDatabase cn, qint64 manifestNo, const QDate &manifestDate,
                                const QString &manifestMode, const QString &machineId);

enum class LabelVerdict {
    Invalid,         // not a manifest number: the box is emptied without a message
    New,             // no rows: the header goes on to the destination
    Closed,          // printed: "This Manifest No. Already Closed"
    OtherDate,       // open, stored on another date: "Already Exist in" the date, box emptied
    OwnedElsewhere,  // open, but stored by another kind of manifest (another mode): as OtherDate
    Continue,        // open, same date, room left: ask, Yes takes its destination and name
    Full,            // open, same date, no room (SlNo >= MF_Docs): ask, Yes says the packet is complete
};

struct LabelJudgement {
    LabelVerdict verdict = LabelVerdict::Invalid;
    qint64 manifestNo = 0;
    QString message;  // Closed, and the "Already Exist in" line of the open verdicts
};

inline const QString kManifestClosedText = QStringLiteral("This Manifest No. Already Closed");
inline const QString kContinueQuestion = QStringLiteral("Are You Sure To Continue This Manifest No.!");

inline const QString kPacketFullText = QStringLiteral("This Packet Completed! Type New Manifest No.");

// The label of `text` against the rows of its number (read for that number), on the
// header's date and the screen's manifest mode. A continued destination that is
// not in CityMaster has no document count: the packet then counts as having room
// and the destination check of the header refuses it.
LabelJudgement judgeManifestLabel(const QString &text, const ManifestNumberRows &rows, const QDate &manifestDate,
                                  const QString &manifestMode);

}  // namespace manifest
