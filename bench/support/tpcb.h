#pragma once

#include "benchsupport.h"
#include "data/serversetting.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <string>
#include <vector>

// The yardstick a figure is read against: pgbench's TPC-B transaction (three updates, a
// read and an insert in one transaction) on the same server and database as the figure,
// timed in the same run. The bench runs the same statements itself on its own connection,
// one transaction before each timed step (so both see the same load), and, where pgbench is
// installed and the engine is PostgreSQL, pgbench itself once per figure right after it.
namespace bench {

class TpcbAnchor {
public:
    // Makes the four tables (pgbench's scale 1: 100,000 accounts) in the connection's database.
    explicit TpcbAnchor(QSqlDatabase cn, const db::ServerSetting &server);
    // One TPC-B transaction, timed.
    void once();
    // pgbench -t n (prepared statements) on the same database, its average latency in ms;
    // nothing when pgbench is not installed or the engine is SQLite.
    std::optional<double> pgbench(int transactions);
    // The transactions timed since the last take, and the list emptied.
    std::vector<qint64> take();

private:
    QSqlDatabase m_cn;
    db::ServerSetting m_server;
    std::vector<qint64> m_times;
    bool m_pgbenchMissing = false;
    unsigned m_seed = 1;
};

// pgbench itself: `clients` connections, each running `transactions` TPC-B transactions
// (prepared statements) on the server's database, its tables made there at `scale` (100,000
// accounts and one branch row each) on the first run at that scale: the transactions a
// second and the average latency; nothing when pgbench is not installed.
struct PgbenchRun {
    double tps = 0, latencyMs = 0;
};
std::optional<PgbenchRun> pgbench(const db::ServerSetting &server, int clients, int transactions, int scale = 1);

// What follows a figure's median on its line: the TPC-B transactions timed since the last
// take (their median and the figure's ratio to it), pgbench's where it ran, and the load.
std::string besideTpcb(double median, TpcbAnchor &anchor);

// One figure's line: its median and p99, beside the TPC-B anchor timed in the same run
// (and pgbench's where it ran), each with the figure's ratio to it, and the machine's load.
void printBeside(const QString &label, const QString &what, const std::vector<qint64> &samples, TpcbAnchor &anchor);

}  // namespace bench
