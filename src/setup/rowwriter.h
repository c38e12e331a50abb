#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace setup {

// Generated rows of one table written many at a time, through one statement prepared
// once and bound anew for each batch: on PostgreSQL `perStatement` rows a statement; on
// SQLite one, bound and stepped through the library itself (the driver looks each bound
// value up by its place among all of the statement's values, a cost that grows with the
// square of their number, and names each place anew: a third of a generated month's
// load). The last rows go when flush() is called or the writer ends.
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

    QSqlDatabase m_cn;
    QString m_head, m_marks;
    int m_perStatement;
    QSqlQuery m_full;  // the statement of a whole batch, prepared on first use
    bool m_prepared = false;
    sqlite3 *m_handle = nullptr;      // SQLite's own connection, when the driver shows it
    sqlite3_stmt *m_stmt = nullptr;   // one row's statement there
    QVariantList m_values;
    int m_rows = 0;
};

}  // namespace setup
