#pragma once

#include "besideanchor.h"
#include "data/serversetting.h"

#include <QString>

// The engine's own cost of a save's rows, timed beside the save in the same run: the rows a
// kind's last save stored, found in the stored data, written again bare with fresh numbers
// through the sqlite3 library (a connection of its own on the same files, attached in the
// program's order, WAL, the library's own file layer, statements prepared once and their
// values bound), each bare round followed by the save figures' anchor.
namespace benchbooking {

struct BareShape {
    // The month table that holds the booking's own row (written with the series upkeep).
    QString bookingTable = QStringLiteral("Invoice");
    // The save writes its other month rows in the booking's transaction (the mass booking's
    // packet row), not in a transaction after its commit.
    bool oneTransaction = false;
};

// n bare rounds of the rows the save of `number` stored in the month `monthDb` of the SQLite
// folder, each round followed by one `anchor`; prints the anchor's line and "LABEL bare,
// KIND n=…  median …  p99 …  median = N.Nx the raw commit  save/bare N.Nx | load …"
// (`save`: the kind's save figure), then the rows a round writes. Each round: the series row
// whose range holds the number and whose LAST_BOOKING_NO is the number, set to the round's
// number, and the booking's row, in one transaction; every other month row of the number
// (a table with a ConsignmentNo column) in a second one after it (the first committed then
// without its wait for the disk, synchronous=NORMAL, as the save's own first commit), or in
// the first with `oneTransaction`. The copies are removed and the series row set back
// afterwards (untimed), so the kinds after see the month as the saves left it. Throws
// db::DbError when the rows cannot be found or copied.
void bareBeside(const db::ServerSetting &server, const QString &monthDb, bench::SaveAnchor &anchor, const QString &label,
                const QString &kind, qint64 number, int n, const bench::Stats &save, const BareShape &shape = {});

}  // namespace benchbooking
