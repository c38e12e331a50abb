// The demo installation of today for the tests' servers.
//
// Building the demo (every database's schema, the masters, the month seeds, the demo
// users' password hashes) takes seconds; a test program runs as many processes as it has
// ctest entries, and an acceptance table runs every case on a fresh demo. So:
// - The demo is built once for every process of a test program: the first process builds
//   it, under a lock the others wait on, and keeps it beside the program (SQLite files in
//   demo-cache/) or as a template database on the PostgreSQL server
//   (tamsell_demo_<program>_<build>). The program file's time and size and today's date
//   name the build, so a relinked program or another day builds its own; the older ones
//   of that program are removed then.
// - SQLite: each test copies the files.
// - PostgreSQL: a process takes a copy of the template once (CREATE DATABASE, a file copy
//   of the whole database) and puts it back to the demo in place when a test has used it:
//   the tables whose rows changed are emptied and loaded again with the demo's rows, the
//   sequences set back. A table changed when its row count differs from the demo's or a
//   row has a transaction id newer than the last put-back (every row a later statement
//   inserted or updated carries its transaction's id; a delete alone lowers the count);
//   the schema changed when a row of the system catalogs did (a table, column, index,
//   constraint, function, type, view or schema made, changed or dropped): then the copy is
//   dropped and made anew, as it is when its connections do not end or the server does
//   not let a session load rows past the foreign keys.
#include "support/democopies.h"

#include "data/database.h"
#include "data/dberror.h"
#include "setup/setup.h"
#include "support/keptconnections.h"
#include "support/testprocess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>
#include <QUuid>

#include <libpq-fe.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport::democopies {

namespace {

// ---- The test program and its lock ----

struct Program {
    QString cache;   // the folder beside the program
    QString stem;    // the program's file name
    QString pathId;  // the program's path, hashed
    QString build;   // the program's file and today, hashed
};

QString hashed(const QByteArray &text, int length)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(length));
}

const Program &program()
{
    static const Program p = [] {
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        Program p;
        p.cache = exe.absolutePath() + QStringLiteral("/demo-cache");
        QDir().mkpath(p.cache);
        p.stem = exe.fileName();
        const QByteArray path = exe.canonicalFilePath().toUtf8();
        struct stat st {};
        ::stat(path.constData(), &st);
        p.pathId = hashed(path, 8);
        p.build = hashed(path + '\n' + QByteArray::number(qint64(st.st_size)) + '\n'
                             + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
                             + QByteArray::number(qint64(st.st_mtim.tv_nsec)) + '\n'
                             + today().toString(Qt::ISODate).toLatin1(),
                         10);
        return p;
    }();
    return p;
}

// Held while a process looks for the program's demo and builds it when missing; the
// others wait. The lock goes with the process if it dies.
class ProgramLock {
public:
    ProgramLock()
    {
        const QByteArray path = QFile::encodeName(program().cache + QLatin1Char('/') + program().stem + QStringLiteral(".lock"));
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~ProgramLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    ProgramLock(const ProgramLock &) = delete;
    ProgramLock &operator=(const ProgramLock &) = delete;

private:
    int m_fd = -1;
};

db::DbError failure(const QString &text)
{
    return db::DbError(db::ErrorKind::Other, text);
}

// ---- libpq ----

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

void quiet(void *, const char *) {}

PGconn *connectTo(const db::ServerSetting &server, const QString &database, QString *error)
{
    QList<QByteArray> keys, values;
    for (const char *key : {"host", "port", "user", "service", "sslmode", "application_name"}) {
        const QString value = server.pgParams.value(QLatin1String(key));
        if (value.isEmpty()) continue;
        keys << key;
        values << value.toUtf8();
    }
    keys << "dbname" << "connect_timeout";
    values << database.toUtf8() << server.pgParams.value(QStringLiteral("connect_timeout"), QStringLiteral("5")).toUtf8();
    std::vector<const char *> k, v;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        k.push_back(keys.at(i).constData());
        v.push_back(values.at(i).constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn *c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        *error = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        return nullptr;
    }
    PQsetNoticeProcessor(c, quiet, nullptr);
    return c;
}

Result run(PGconn *c, const QByteArray &sql)
{
    return Result(PQexec(c, sql.constData()), &PQclear);
}

bool ok(const Result &r)
{
    const ExecStatusType s = PQresultStatus(r.get());
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

QString errorOf(const Result &r, PGconn *c)
{
    const QString text = QString::fromUtf8(r ? PQresultErrorMessage(r.get()) : PQerrorMessage(c)).trimmed();
    return text.isEmpty() ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : text;
}

Result must(PGconn *c, const QByteArray &sql)
{
    Result r = run(c, sql);
    if (!ok(r)) throw failure(errorOf(r, c) + QStringLiteral(" (") + QString::fromUtf8(sql.left(300)) + QLatin1Char(')'));
    return r;
}

// Rows of the demo's tables as COPY's binary form gives them.
QByteArray copyOut(PGconn *c, const QByteArray &table, qint64 *rows)
{
    Result start = run(c, "COPY " + table + " TO STDOUT (FORMAT binary)");
    if (PQresultStatus(start.get()) != PGRES_COPY_OUT) throw failure(errorOf(start, c));
    QByteArray data;
    for (;;) {
        char *buffer = nullptr;
        const int n = PQgetCopyData(c, &buffer, 0);
        if (n < 0) break;
        data.append(buffer, n);
        PQfreemem(buffer);
    }
    Result end(PQgetResult(c), &PQclear);
    if (!ok(end)) throw failure(errorOf(end, c));
    *rows = QByteArray(PQcmdTuples(end.get())).toLongLong();
    while (PGresult *more = PQgetResult(c)) PQclear(more);
    return data;
}

void copyIn(PGconn *c, const QByteArray &table, const QByteArray &data)
{
    Result start = run(c, "COPY " + table + " FROM STDIN (FORMAT binary)");
    if (PQresultStatus(start.get()) != PGRES_COPY_IN) throw failure(errorOf(start, c));
    if (PQputCopyData(c, data.constData(), int(data.size())) != 1 || PQputCopyEnd(c, nullptr) != 1)
        throw failure(QString::fromUtf8(PQerrorMessage(c)).trimmed());
    Result end(PQgetResult(c), &PQclear);
    if (!ok(end)) throw failure(errorOf(end, c));
    while (PGresult *more = PQgetResult(c)) PQclear(more);
}

// ---- The PostgreSQL demo: the template, what it holds, this process's copies ----

struct Table {
    QByteArray name;  // schema.table, quoted where needed
    qint64 rows = 0;
    QByteArray data;
    QList<int> referencedBy;  // the tables whose foreign keys name this one
};

struct Sequence {
    QByteArray name;
    QByteArray value;
    bool called = false;
};

struct Copy {
    QString name;
    PGconn *conn = nullptr;  // kept for checking it
    // Loads the demo's rows back: a session of its own, as passing the foreign keys
    // (session_replication_role) empties its session's plans, and the check's stay planned.
    PGconn *loader = nullptr;
    bool inUse = false;
    bool used = false;       // a test has had it since it was last put back
    QByteArray xid;          // the last put-back's transaction id (every row written later has a newer one)
};

// The system catalogs whose rows describe the demo's schema. Temporary objects are not
// counted: they end with their session.
const char *const kCatalogs[] = {
    "pg_class WHERE relpersistence <> 't'",
    "pg_attribute WHERE attrelid >= 16384",
    "pg_attrdef",
    "pg_constraint",
    "pg_index WHERE indexrelid >= 16384",
    "pg_namespace WHERE nspname !~ '^pg_(toast_)?temp_'",
    "pg_proc WHERE oid >= 16384",
    "pg_trigger",
    "pg_type WHERE oid >= 16384",
    "pg_rewrite WHERE oid >= 16384",
    "pg_sequence",
    "pg_inherits",
    "pg_enum",
    "pg_extension",
    "pg_policy",
    "pg_largeobject_metadata",
};

struct PgDemo {
    db::ServerSetting admin;
    PGconn *adminConn = nullptr;
    QString templateName;
    bool fileCopy = false;
    bool inPlace = true;  // copies are put back in place (else made anew)
    bool known = false;   // the demo's tables, sequences and catalogs are read
    QList<Table> tables;
    QList<Sequence> sequences;
    QList<qint64> catalogRows;
    QList<QByteArray> checks;  // the check's statements: a few tables each, then the sequences and catalogs
    std::vector<std::unique_ptr<Copy>> copies;
};

PgDemo &pg()
{
    static PgDemo d;
    return d;
}

void endSessions(Copy &c)
{
    for (PGconn **conn : {&c.conn, &c.loader}) {
        if (*conn) PQfinish(*conn);
        *conn = nullptr;
    }
    keptconnections::endFor(c.name);
}

void dropCopies()
{
    PgDemo &d = pg();
    for (const auto &c : d.copies) {
        endSessions(*c);
        if (d.adminConn) (void)run(d.adminConn, "DROP DATABASE IF EXISTS " + c->name.toUtf8() + " WITH (FORCE)");
    }
    d.copies.clear();
    if (d.adminConn) PQfinish(d.adminConn);
    d.adminConn = nullptr;
}

PGconn *adminConnection(const db::ServerSetting &admin, QString *reason)
{
    PgDemo &d = pg();
    if (d.adminConn && PQstatus(d.adminConn) == CONNECTION_OK) return d.adminConn;
    if (d.adminConn) PQfinish(d.adminConn);
    d.adminConn = nullptr;
    QString error;
    PGconn *c = connectTo(admin, admin.pgParams.value(QStringLiteral("dbname"), QStringLiteral("postgres")), &error);
    if (!c) {
        *reason = QStringLiteral("PostgreSQL not reachable: ") + error;
        return nullptr;
    }
    static bool registered = false;
    if (!registered) qAddPostRoutine(dropCopies);
    registered = true;
    d.admin = admin;
    d.adminConn = c;
    return c;
}

PGconn *admin()
{
    QString reason;
    PGconn *c = adminConnection(pg().admin, &reason);
    if (!c) throw failure(reason);
    return c;
}

QByteArray currentXid(PGconn *c)
{
    Result r = must(c, "SELECT (txid_current() % 4294967296)::text");
    return QByteArray(PQgetvalue(r.get(), 0, 0));
}

void ensureTemplate(const db::ServerSetting &server)
{
    PgDemo &d = pg();
    if (!d.templateName.isEmpty()) return;
    QString reason;
    PGconn *a = adminConnection(server, &reason);
    if (!a) throw failure(reason);
    const Program &p = program();
    const QByteArray prefix = "tamsell_demo_" + p.pathId.toLatin1() + '_';
    const QByteArray name = prefix + p.build.toLatin1();
    {
        const ProgramLock lock;
        Result found = must(a, "SELECT 1 FROM pg_database WHERE datname = '" + name + '\'');
        if (PQntuples(found.get()) == 0) {
            // The older builds of this program, and one a process left when it died building.
            Result old = must(a, "SELECT datname FROM pg_database WHERE left(datname, " + QByteArray::number(prefix.size())
                                     + ") = '" + prefix + "' AND datname <> '" + name + '\'');
            for (int i = 0; i < PQntuples(old.get()); ++i)
                (void)run(a, "DROP DATABASE IF EXISTS " + QByteArray(PQgetvalue(old.get(), i, 0)));
            const QByteArray part = name + "_part";
            must(a, "DROP DATABASE IF EXISTS " + part + " WITH (FORCE)");
            must(a, "CREATE DATABASE " + part);
            db::ServerSetting s = server;
            s.pgParams.insert(QStringLiteral("dbname"), QString::fromLatin1(part));
            setup::loadDemo(s, today());
            must(a, "ALTER DATABASE " + part + " RENAME TO " + name);
        }
    }
    Result version = must(a, "SHOW server_version_num");
    d.fileCopy = QByteArray(PQgetvalue(version.get(), 0, 0)).toInt() >= 150000;
    d.templateName = QString::fromLatin1(name);
}

struct CheckRow {
    int part = 0;  // 0 a table, 1 a sequence, 2 a catalog
    int index = 0;
    QByteArray value;  // rows, or the sequence's value
    bool flag = false;  // a row newer than the transaction, or the sequence is called
};

QByteArray checkName(qsizetype i)
{
    return "tamsell_demo_check_" + QByteArray::number(i);
}

// The check's statements, sent at once and read back in order.
void prepareChecks(PGconn *c)
{
    const PgDemo &d = pg();
    if (PQenterPipelineMode(c) != 1) throw failure(QString::fromUtf8(PQerrorMessage(c)).trimmed());
    for (qsizetype i = 0; i < d.checks.size(); ++i)
        PQsendPrepare(c, checkName(i).constData(), d.checks.at(i).constData(), 1, nullptr);
    PQpipelineSync(c);
    QString error;
    for (qsizetype i = 0; i < d.checks.size(); ++i) {
        Result r(PQgetResult(c), &PQclear);
        if (!ok(r) && error.isEmpty()) error = errorOf(r, c);
        while (PGresult *more = PQgetResult(c)) PQclear(more);
    }
    Result sync(PQgetResult(c), &PQclear);
    PQexitPipelineMode(c);
    if (!error.isEmpty()) throw failure(error);
}

QList<CheckRow> runChecks(PGconn *c, const QByteArray &xid)
{
    const PgDemo &d = pg();
    const char *param = xid.constData();
    if (PQenterPipelineMode(c) != 1) throw failure(QString::fromUtf8(PQerrorMessage(c)).trimmed());
    for (qsizetype i = 0; i < d.checks.size(); ++i)
        PQsendQueryPrepared(c, checkName(i).constData(), 1, &param, nullptr, nullptr, 0);
    PQpipelineSync(c);
    QList<CheckRow> rows;
    QString error;
    for (qsizetype i = 0; i < d.checks.size(); ++i) {
        Result r(PQgetResult(c), &PQclear);
        if (!ok(r)) {
            if (error.isEmpty()) error = errorOf(r, c);
        } else {
            for (int n = 0; n < PQntuples(r.get()); ++n)
                rows.append({QByteArray(PQgetvalue(r.get(), n, 0)).toInt(), QByteArray(PQgetvalue(r.get(), n, 1)).toInt(),
                             QByteArray(PQgetvalue(r.get(), n, 2)), QByteArray(PQgetvalue(r.get(), n, 3)) == "1"});
        }
        while (PGresult *more = PQgetResult(c)) PQclear(more);
    }
    Result sync(PQgetResult(c), &PQclear);
    PQexitPipelineMode(c);
    if (!error.isEmpty()) throw failure(error);
    return rows;
}

// The rows of the demo's tables, its sequences' values and its catalogs' row counts, read
// from a fresh copy; the check that compares a copy with them.
void readDemo(PGconn *c)
{
    PgDemo &d = pg();
    Result tables = must(c, "SELECT c.oid, format('%I.%I', n.nspname, c.relname) FROM pg_class c "
                            "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' "
                            "AND n.nspname <> 'information_schema' AND n.nspname !~ '^pg_' ORDER BY 2");
    QHash<QByteArray, int> byOid;
    for (int i = 0; i < PQntuples(tables.get()); ++i) {
        Table t;
        t.name = PQgetvalue(tables.get(), i, 1);
        t.data = copyOut(c, t.name, &t.rows);
        byOid.insert(PQgetvalue(tables.get(), i, 0), int(d.tables.size()));
        d.tables << t;
    }
    Result keys = must(c, "SELECT conrelid, confrelid FROM pg_constraint WHERE contype = 'f'");
    for (int i = 0; i < PQntuples(keys.get()); ++i) {
        const int from = byOid.value(PQgetvalue(keys.get(), i, 0), -1), to = byOid.value(PQgetvalue(keys.get(), i, 1), -1);
        if (from >= 0 && to >= 0 && from != to) d.tables[to].referencedBy << from;
    }
    Result sequences = must(c, "SELECT format('%I.%I', n.nspname, c.relname) FROM pg_class c "
                               "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'S' ORDER BY 1");
    for (int i = 0; i < PQntuples(sequences.get()); ++i) d.sequences.append({PQgetvalue(sequences.get(), i, 0), {}, false});

    // The check: each table's row count and whether a row is newer than the transaction $1
    // (a statement a few tables: emptying a table plans only its own statement again, and
    // each statement sent costs the server about as much as its few small tables' scans),
    // then each sequence's value and each catalog's row count and the same.
    const QByteArray newer = "(coalesce(min(age(xmin)), 2147483647) < age($1::xid))::int";
    constexpr int kTablesAStatement = 16;
    for (int i = 0; i < d.tables.size(); i += kTablesAStatement) {
        QList<QByteArray> some;
        for (int j = i; j < std::min(int(d.tables.size()), i + kTablesAStatement); ++j)
            some << "SELECT 0, " + QByteArray::number(j) + ", count(*), " + newer + " FROM " + d.tables.at(j).name;
        d.checks << some.join(" UNION ALL ");
    }
    QList<QByteArray> rest;
    for (int i = 0; i < d.sequences.size(); ++i)
        rest << "SELECT 1, " + QByteArray::number(i) + ", last_value, is_called::int FROM " + d.sequences.at(i).name;
    for (int i = 0; i < int(std::size(kCatalogs)); ++i)
        rest << "SELECT 2, " + QByteArray::number(i) + ", count(*), " + newer + " FROM " + kCatalogs[i];
    d.checks << rest.join(" UNION ALL ");
    prepareChecks(c);
    d.catalogRows = QList<qint64>(qsizetype(std::size(kCatalogs)), 0);
    for (const CheckRow &r : runChecks(c, currentXid(c))) {
        if (r.part == 1) {
            d.sequences[r.index].value = r.value;
            d.sequences[r.index].called = r.flag;
        } else if (r.part == 2) {
            d.catalogRows[r.index] = r.value.toLongLong();
        }
    }
    // Loading rows past the foreign keys takes a superuser; without it every copy is made anew.
    d.inPlace = ok(run(c, "BEGIN; SET LOCAL session_replication_role = replica"));
    (void)run(c, "ROLLBACK");
    d.known = true;
}

void makeCopy(Copy &c)
{
    PgDemo &d = pg();
    // A file copy of the small template costs the server less than logging its every page.
    must(admin(), "CREATE DATABASE " + c.name.toUtf8() + " TEMPLATE " + d.templateName.toUtf8()
                      + (d.fileCopy ? QByteArray(" STRATEGY FILE_COPY") : QByteArray()));
    QString error;
    c.conn = connectTo(d.admin, c.name, &error);
    if (!c.conn) throw failure(error);
    // The check's statements are planned once (again only for a table emptied since).
    (void)run(c.conn, "SET plan_cache_mode = force_generic_plan");
    if (!d.known) {
        readDemo(c.conn);
    } else if (d.inPlace) {
        prepareChecks(c.conn);
    }
    if (d.inPlace) c.xid = currentXid(c.conn);
}

void makeAnew(Copy &c)
{
    endSessions(c);
    must(admin(), "DROP DATABASE IF EXISTS " + c.name.toUtf8() + " WITH (FORCE)");
    makeCopy(c);
}

// The tests' sessions on the copy: its client backends but the check's, the loader's and
// those of the program's connections kept idle for the next test (keptconnections.h).
QByteArray othersOn(const Copy &c)
{
    QList<int> pids = keptconnections::keptPids(c.name);
    if (c.loader) pids << PQbackendPID(c.loader);
    QList<QByteArray> listed;
    for (int pid : pids) listed << QByteArray::number(pid);
    return "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() "
           "AND backend_type = 'client backend' AND pid <> ALL('{" + listed.join(',') + "}'::int[])";
}

void endOthers(const Copy &c)
{
    (void)run(c.conn, "SELECT pg_terminate_backend(pid) " + othersOn(c));
}

// Puts the copy back to the demo in place; false when it must be made anew.
bool putBack(Copy &c)
{
    PgDemo &d = pg();
    if (!d.inPlace || !c.conn || PQstatus(c.conn) != CONNECTION_OK) return false;
    // The tests' sessions end first (their temporary tables go with them).
    QElapsedTimer waited;
    waited.start();
    bool ended = false, told = false;
    while (!ended && waited.elapsed() < 10000) {
        Result r = run(c.conn, "SELECT count(*) " + othersOn(c));
        if (!ok(r)) return false;
        ended = QByteArray(PQgetvalue(r.get(), 0, 0)) == "0";
        if (ended) break;
        if (!told && waited.elapsed() > 200) {
            endOthers(c);
            told = true;
        }
        QThread::usleep(500);
    }
    if (!ended) return false;

    QList<CheckRow> rows;
    try {
        rows = runChecks(c.conn, c.xid);
    } catch (const db::DbError &) {
        return false;
    }
    QList<bool> changed(d.tables.size(), false);
    QList<int> sequences;
    bool any = false;
    for (const CheckRow &r : rows) {
        if (r.part == 0 && (r.value.toLongLong() != d.tables.at(r.index).rows || r.flag)) {
            changed[r.index] = any = true;
        } else if (r.part == 1 && (r.value != d.sequences.at(r.index).value || r.flag != d.sequences.at(r.index).called)) {
            sequences << r.index;
            any = true;
        } else if (r.part == 2 && (r.value.toLongLong() != d.catalogRows.at(r.index) || r.flag)) {
            return false;  // the schema changed
        }
    }
    if (!any) return true;
    // A table emptied takes the tables whose foreign keys name it along.
    QList<int> todo;
    for (int i = 0; i < changed.size(); ++i)
        if (changed.at(i)) todo << i;
    while (!todo.isEmpty()) {
        const int i = todo.takeLast();
        for (int from : d.tables.at(i).referencedBy)
            if (!changed.at(from)) {
                changed[from] = true;
                todo << from;
            }
    }
    QList<QByteArray> names;
    for (int i = 0; i < changed.size(); ++i)
        if (changed.at(i)) names << d.tables.at(i).name;
    if (!c.loader || PQstatus(c.loader) != CONNECTION_OK) {
        if (c.loader) PQfinish(c.loader);
        QString error;
        c.loader = connectTo(d.admin, c.name, &error);
        if (!c.loader) return false;
    }
    try {
        // The demo's own rows go back as they were read, past the foreign keys' checks;
        // the statements around the rows' copies go in one round trip each.
        QByteArray first = "BEGIN; SET LOCAL session_replication_role = replica";
        if (!names.isEmpty()) first += "; TRUNCATE ONLY " + names.join(", ");
        must(c.loader, first);
        for (int i = 0; i < changed.size(); ++i)
            if (changed.at(i)) copyIn(c.loader, d.tables.at(i).name, d.tables.at(i).data);
        QByteArray last;
        if (!sequences.isEmpty()) {
            QList<QByteArray> sets;
            for (int i : sequences) {
                const Sequence &s = d.sequences.at(i);
                sets << "setval('" + s.name + "', " + s.value + ", " + (s.called ? "true" : "false") + ')';
            }
            last += "SELECT " + sets.join(", ") + "; ";
        }
        // The planner's figures of the demo, which its loading left (setup::loadDemo).
        if (!names.isEmpty()) last += "ANALYZE " + names.join(", ") + "; ";
        // The transaction after it: every row written later has a newer id.
        Result next = must(c.loader, last + "COMMIT; SELECT (txid_current() % 4294967296)::text");
        c.xid = QByteArray(PQgetvalue(next.get(), 0, 0));
    } catch (const db::DbError &) {
        (void)run(c.loader, "ROLLBACK");
        return false;
    }
    return true;
}

// What differs in the copy from the demo: every table's rows in their order, every
// sequence, the catalogs' row counts (empty when nothing does).
QString differenceOf(Copy &c)
{
    PgDemo &d = pg();
    QStringList found;
    for (const Table &t : d.tables) {
        qint64 rows = 0;
        if (copyOut(c.conn, t.name, &rows) != t.data) found << QString::fromUtf8(t.name);
    }
    for (const CheckRow &r : runChecks(c.conn, currentXid(c.conn))) {
        if (r.part == 1 && (r.value != d.sequences.at(r.index).value || r.flag != d.sequences.at(r.index).called))
            found << QString::fromUtf8(d.sequences.at(r.index).name);
        else if (r.part == 2 && r.value.toLongLong() != d.catalogRows.at(r.index))
            found << QString::fromLatin1(kCatalogs[r.index]).section(QLatin1Char(' '), 0, 0);
    }
    return found.join(QStringLiteral(", "));
}

// TAMSELL_TEST_DEMO_CHECK=1: every copy given is compared with the demo whole first.
bool checkEveryCopy()
{
    static const bool on = qEnvironmentVariable("TAMSELL_TEST_DEMO_CHECK") == QLatin1String("1");
    return on;
}

Copy *copyNamed(const QString &name)
{
    for (const auto &c : pg().copies)
        if (c->name == name) return c.get();
    return nullptr;
}

}  // namespace

namespace {

// The folder of SQLite files `make` builds in the folder it is given, built by the first
// process of this test program and kept beside it (demo-cache/<program>-<build>-<kind>);
// the older builds' folders of that kind are removed then.
QString sqliteFolder(const QString &kind, const std::function<void(const db::ServerSetting &)> &make)
{
    const Program &p = program();
    const QString name = p.stem + QLatin1Char('-') + p.build + QLatin1Char('-') + kind;
    const QDir cache(p.cache);
    const QString path = cache.filePath(name);
    const ProgramLock lock;
    if (!QFileInfo(path).isDir()) {
        // The older builds of this program, and one a process left when it died building.
        for (const QString &old : cache.entryList({p.stem + QStringLiteral("-*-") + kind + QLatin1Char('*')},
                                                  QDir::Dirs | QDir::NoDotAndDotDot))
            if (old != name) QDir(cache.filePath(old)).removeRecursively();
        const QString part = path + QStringLiteral(".part");
        QDir(part).removeRecursively();
        if (!QDir().mkpath(part)) throw failure(QStringLiteral("Cannot make the folder %1").arg(part));
        db::ServerSetting tpl;
        tpl.folder = part;
        make(tpl);
        for (const QString &f : QDir(part).entryList(QDir::Files))
            if (!f.endsWith(QLatin1String(".sqlite"))) QFile::remove(QDir(part).filePath(f));
        if (!QDir().rename(part, path)) throw failure(QStringLiteral("Cannot rename the folder %1").arg(part));
    }
    return path;
}

}  // namespace

QString sqliteTemplate()
{
    static const QString folder = sqliteFolder(QStringLiteral("sqlite"), [](const db::ServerSetting &tpl) {
        setup::loadDemo(tpl, today());
    });
    return folder;
}

QString sqliteEmpty(const QStringList &monthDbs)
{
    static QHash<QString, QString> made;  // by their months
    const QString months = monthDbs.join(QLatin1Char(','));
    if (const auto it = made.constFind(months); it != made.cend()) return *it;
    const QString folder = sqliteFolder(QStringLiteral("empty-") + hashed(months.toUtf8(), 8), [&](const db::ServerSetting &tpl) {
        setup::createFixedDatabases(tpl);
        for (const QString &m : monthDbs) setup::createMonthDatabase(tpl, m);
    });
    made.insert(months, folder);
    return folder;
}

bool pgReachable(const db::ServerSetting &admin, QString *reason)
{
    return adminConnection(admin, reason) != nullptr;
}

void pgAdmin(const db::ServerSetting &server, const QString &sql)
{
    QString reason;
    PGconn *a = adminConnection(server, &reason);
    if (!a) throw failure(reason);
    must(a, sql.toUtf8());
}

QString takePgDemo(const db::ServerSetting &server)
{
    ensureTemplate(server);
    PgDemo &d = pg();
    for (const auto &c : d.copies) {
        if (c->inUse) continue;
        if (c->used && !putBack(*c)) makeAnew(*c);
        if (c->used && checkEveryCopy()) {
            const QString differs = differenceOf(*c);
            if (!differs.isEmpty()) throw failure(QStringLiteral("The demo copy put back differs from the demo: ") + differs);
        }
        c->inUse = true;
        c->used = false;
        return c->name;
    }
    auto c = std::make_unique<Copy>();
    c->name = QStringLiteral("tamsell_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    makeCopy(*c);
    keptconnections::keepFor(c->name);
    c->inUse = true;
    d.copies.push_back(std::move(c));
    return d.copies.back()->name;
}

void makePgEmpty(const db::ServerSetting &server, const QString &name, const QStringList &monthDbs)
{
    static QHash<QString, QByteArray> made;  // the templates of this process, by their months
    const QString months = monthDbs.join(QLatin1Char(','));
    QString reason;
    PGconn *a = adminConnection(server, &reason);
    if (!a) throw failure(reason);
    if (!made.contains(months)) {
        const Program &p = program();
        const QByteArray prefix = "tamsell_empty_" + p.pathId.toLatin1() + '_';
        const QByteArray build = prefix + p.build.toLatin1() + '_';
        const QByteArray tpl = build + hashed(months.toUtf8(), 8).toLatin1();
        const ProgramLock lock;
        Result found = must(a, "SELECT 1 FROM pg_database WHERE datname = '" + tpl + '\'');
        if (PQntuples(found.get()) == 0) {
            // The older builds' empty installations, and one a process left when it died building.
            Result old = must(a, "SELECT datname FROM pg_database WHERE left(datname, " + QByteArray::number(prefix.size())
                                     + ") = '" + prefix + "' AND (left(datname, " + QByteArray::number(build.size()) + ") <> '"
                                     + build + "' OR datname = '" + tpl + "_part')");
            for (int i = 0; i < PQntuples(old.get()); ++i)
                (void)run(a, "DROP DATABASE IF EXISTS " + QByteArray(PQgetvalue(old.get(), i, 0)) + " WITH (FORCE)");
            const QByteArray part = tpl + "_part";
            must(a, "CREATE DATABASE " + part);
            db::ServerSetting s = server;
            s.pgParams.insert(QStringLiteral("dbname"), QString::fromLatin1(part));
            setup::createFixedDatabases(s);
            for (const QString &m : monthDbs) setup::createMonthDatabase(s, m);
            must(a, "ALTER DATABASE " + part + " RENAME TO " + tpl);
        }
        made.insert(months, tpl);
    }
    Result version = must(a, "SHOW server_version_num");
    const bool fileCopy = QByteArray(PQgetvalue(version.get(), 0, 0)).toInt() >= 150000;
    must(a, "CREATE DATABASE " + name.toUtf8() + " TEMPLATE " + made.value(months)
                + (fileCopy ? QByteArray(" STRATEGY FILE_COPY") : QByteArray()));
}

void makePgDemo(const db::ServerSetting &server, const QString &name)
{
    ensureTemplate(server);
    const PgDemo &d = pg();
    must(admin(), "CREATE DATABASE " + name.toUtf8() + " TEMPLATE " + d.templateName.toUtf8()
                      + (d.fileCopy ? QByteArray(" STRATEGY FILE_COPY") : QByteArray()));
}

QString pgDemoDifference(const QString &name)
{
    Copy *c = copyNamed(name);
    if (!c || !c->conn) return QStringLiteral("no demo copy %1").arg(name);
    return differenceOf(*c);
}

QString sqliteDemoDifference(const QString &folder)
{
    const QDir demo(sqliteTemplate()), copy(folder);
    QStringList found;
    QStringList files = demo.entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    for (const QString &f : files) {
        QFile a(demo.filePath(f)), b(copy.filePath(f));
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) found << f;
    }
    for (const QString &f : copy.entryList(QDir::Files))
        if (!files.contains(f)) found << f;
    return found.join(QStringLiteral(", "));
}

void givePgDemoBack(const QString &name)
{
    Copy *c = copyNamed(name);
    if (!c) return;
    if (c->conn) endOthers(*c);
    c->inUse = false;
    c->used = true;
}

void refreshPgDemo(const QString &name)
{
    Copy *c = copyNamed(name);
    if (!c) throw failure(QStringLiteral("No demo copy %1").arg(name));
    if (c->conn) endOthers(*c);
    if (!putBack(*c)) makeAnew(*c);
    c->used = false;
}

}  // namespace testsupport::democopies
