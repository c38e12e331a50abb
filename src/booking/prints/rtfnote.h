#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace print {
class RtfReport;
}

// The consignment note through the RTF template "CounterBooking3": the stored booking's
// values in the template's sections, printed on the booking printer. A reprint also
// writes a print log row, once the note has printed.
namespace booking {

struct RtfSectionValues {
    QString name;
    QStringList values;
    bool operator==(const RtfSectionValues &) const = default;
};

// What the note adds to the stored row.
struct RtfNoteValues {
    bool reprint = false;
    int podParty = 0;        // the row's POD-party mark
    QString customerId;      // empty when the row's mode and type give none
    double docWeight = 0;    // the party's DocWeight ("Parcel" above it)
    QString sortingCode, sector;
    QString regionCode, workBranch;
    QDateTime now;           // the server's clock read with the row
};

// The sections of one note, in order (pure).
QList<RtfSectionValues> rtfNoteSections(const QSqlRecord &row, const RtfNoteValues &v);

struct RtfNoteContext {
    QSqlDatabase main;
    QString reportPath, prtPath;  // template and output folders
    QString bookingPrinter;       // the note's printer
    QString regionCode, workBranch, loginUser;
    static RtfNoteContext fromSession();
};

enum class RtfNoteResult { Printed, NotFound, OutsideWindow, Failed };

// PrintRtfNote on that report (the screen's control; a recording one in tests). Shows
// the date-window message and every failure itself (a missing template or section: the
// general message, never a crash).
RtfNoteResult printRtfNote(const RtfNoteContext &ctx, print::RtfReport &report, qint64 number, bool reprint);

}  // namespace booking
