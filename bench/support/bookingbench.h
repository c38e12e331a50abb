#pragma once

#include "benchsupport.h"
#include "booking/save/manualsave.h"
#include "booking/save/save.h"
#include "data/serversetting.h"

#include <QString>
#include <optional>
#include <vector>

// What the booking benchmarks share: a booking entry, the counter's save context and a
// throw-away PostgreSQL database.
namespace bench {

// A complete "Paid" entry of the counter screen to one of four cities (i picks it).
booking::BookingEntry entry(qint64 n, int i);

// A "Paid" parcel of the concession-family counters to Kochi on number n, with its
// contents, a "Normal" booking of the branch, amount 100 typed (i varies the names).
booking::ConcessionEntry kochiParcel(qint64 n, int i, const QString &branch);

// That parcel on the manual-number counter's note n, picked up at the branch's own centre.
booking::ManualEntry manualEntry(qint64 n, int i, const QString &branch);

// A hand-numbered "CPOD-Manual" book of the branch, first .. first + count - 1, open, with
// every note in the issued stock (unused).
void addManualBook(QSqlDatabase config, const QString &branch, qint64 first, int count);

// The counter context the screen would build for this host on both connections.
booking::SaveContext context(QSqlDatabase main, QSqlDatabase config, const QString &hostName);

// A database created on the administrative server setting and dropped when this goes.
class PgDatabase {
public:
    // Throws db::DbError when the server refuses.
    explicit PgDatabase(const QString &adminSetting);
    ~PgDatabase();
    PgDatabase(const PgDatabase &) = delete;
    PgDatabase &operator=(const PgDatabase &) = delete;
    const db::ServerSetting &dbServer() const { return m_server; }

private:
    QString m_connection, m_name;
    db::ServerSetting m_server;
};

}  // namespace bench
