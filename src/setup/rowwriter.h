#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <vector>

struct pg_conn;
struct sqlite3;
struct sqlite3_stmt;

namespace setup {

// Generated rows of one table written many at a time. On PostgreSQL `perStatement` rows
// go as one COPY FROM STDIN in text form (the driver turns each batch of a prepared
// insert into one statement text of every value quoted, which the server then parses:
// most of a generated month's load), each value as the driver would bind it; when the
// marks hold more than values and plain constants, or the driver's session cannot be
// reached, they go as one prepared insert. On SQLite one row a statement, bound and
// stepped through the library itself (the driver looks each bound value up by its place
// among all of the statement's values, a cost that grows with the square of their
// number, and names each place anew: a third of a generated month's load). The last
// rows go when flush() is called or the writer ends.
class RowWriter {
public:
    // `head` "INSERT INTO t (a, b) VALUES ", `marks` one row's "(?,?)".
    RowWriter(QSqlDatabase cn, QString head, QString marks, int perStatement = 200);
    ~RowWriter() noexcept(false);
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    void add(const QVariantList &row);
    void flush();

private:
    void run(QSqlQuery &q, const QString &sql);
    void runSqlite();
    bool planCopy();
    void addCopy(const QVariantList &row);
    void runCopy();

    QSqlDatabase m_cn;
    QString m_head, m_marks;
    int m_perStatement;
    QSqlQuery m_full;  // the statement of a whole batch, prepared on first use
    bool m_prepared = false;
    sqlite3 *m_handle = nullptr;      // SQLite's own connection, when the driver shows it
    sqlite3_stmt *m_stmt = nullptr;   // one row's statement there
    pg_conn *m_pg = nullptr;          // PostgreSQL's own session, when the rows go by COPY
    QByteArray m_copySql;             // "COPY t (a, b) FROM STDIN"
    // Each column of a row: the place of its bound value, or -1 for the constant text
    // (already in COPY's form) at the same place of m_constants.
    std::vector<int> m_slots;
    std::vector<QByteArray> m_constants;
    QByteArray m_copyRows;            // the batch's rows in COPY's text form
    QVariantList m_values;
    int m_rows = 0;
};

}  // namespace setup
