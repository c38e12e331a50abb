/*
 * Builds and upgrades the tables of each database from SQL files held in the program's resources,
 * each call over a connection of its own that ends with it. A database name leads to a group, the
 * group to its files in name order, and each file's text to statements fitted to the engine, run
 * one after another in a transaction. The schema_version table in the database carries the state
 * between runs: a file is run when its name is not there. Scripts and statistics use the same
 * connection class but leave that table alone.
 */
#include "data/schema.h"

#include "data/answerwait.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/pgwait.h"
#include "data/transaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace db::schema {

namespace {

// A connection whose own (unqualified) namespace is the database itself: the
// SQLite file as main, or the PostgreSQL schema first on the search path.
class AdminConnection {
public:
    // Every failure is thrown as a DbError whose kind callers act on: upgradeExisting() turns
    // DatabaseNotFound into false and lets the others through. When create is false the database
    // itself must already be there.
    AdminConnection(const ServerSetting &dbServer, const QString &database, bool create)
        : m_wait(kLongAnswerWait), m_name(QStringLiteral("tamsell_admin_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        // Comes first because the name goes on into a file path on SQLite and is joined into the
        // SQL text on PostgreSQL, where an identifier cannot be a bound value.
        if (!isValidName(database))
            throw DbError(ErrorKind::Other, QStringLiteral("Invalid database name: %1").arg(database));
        if (dbServer.engine == Engine::SQLite) {
            if (!QDir().mkpath(dbServer.folder))
                throw DbError(ErrorKind::ServerUnreachable,
                              QStringLiteral("Cannot create data folder %1").arg(echoed(dbServer.folder)));
            const QString file = QDir(dbServer.folder).filePath(database + QStringLiteral(".sqlite"));
            // SQLite creates a missing file on opening it, so absence has to be noticed before
            // open().
            if (!create && !QFile::exists(file))
                throw DbError(ErrorKind::DatabaseNotFound, QStringLiteral("Database %1 not found.").arg(database));
            refuseEmptyDatabaseFile(file);  // never made anew over a damaged one
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            m_db.setDatabaseName(file);
            m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
            if (!m_db.open())
                throw DbError(ErrorKind::Other, m_db.lastError().text());
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            // SQLite keeps this switch per connection and ignores it inside a transaction, so it
            // is set here, before any caller begins one.
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
            const auto &p = dbServer.pgParams;
            if (p.contains(QStringLiteral("host"))) m_db.setHostName(p.value(QStringLiteral("host")));
            if (p.contains(QStringLiteral("port"))) m_db.setPort(p.value(QStringLiteral("port")).toInt());
            if (p.contains(QStringLiteral("dbname"))) m_db.setDatabaseName(p.value(QStringLiteral("dbname")));
            if (p.contains(QStringLiteral("user"))) m_db.setUserName(p.value(QStringLiteral("user")));
            if (p.contains(QStringLiteral("service")))
                m_db.setConnectOptions(QStringLiteral("service=") + p.value(QStringLiteral("service")));
            if (!m_db.open())
                throw DbError(ErrorKind::ServerUnreachable, m_db.lastError().text());
            // PostgreSQL folds unquoted names to lower case, while the lookup below compares the
            // name as a value; both must see the same spelling.
            const QString schemaName = database.toLower();
            if (create) {
                exec(m_db, QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext SCHEMA public"));
                exec(m_db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schemaName);
            } else if (!scalar(m_db, kPgSchemaVisible,
                               {schemaName}).isValid()) {
                throw DbError(ErrorKind::DatabaseNotFound, QStringLiteral("Database %1 not found.").arg(database));
            }
            // New tables go to the first schema on the path, so unqualified names in the schema
            // files land in this database. The public schema stays second so that the citext type
            // installed there is found.
            exec(m_db, QStringLiteral("SET search_path TO ") + schemaName + QStringLiteral(",public"));
        }
        m_db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        m_engine = dbServer.engine;
    }
    ~AdminConnection()
    {
        // The order matters: Qt wants no QSqlDatabase handle left on a connection when it is
        // removed, so the member is replaced by an empty one first. Callers' queries are declared
        // after the AdminConnection and are therefore gone by now.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }
    Engine engine() const { return m_engine; }

    // Stops at the first statement that fails and throws with its text. It begins no transaction
    // itself; the callers wrap it in one, so that a list is committed whole.
    void runStatements(const QStringList &list)
    {
        for (const QString &s : list) {
            QSqlQuery q = m_engine == Engine::SQLite ? QSqlQuery(m_db) : pg::newQuery(m_db);
            if (!q.exec(s))
                throw DbError::fromSqlError(q.lastError(), s);
        }
    }

private:
    // Declared first, so it is in place before the connection opens and is destroyed only after
    // the connection has closed.
    AnswerWait m_wait;  // a schema's statements (an index of a month's rows) wait as long as they take
    QString m_name;
    QSqlDatabase m_db;
    Engine m_engine = Engine::SQLite;
};

// Sorted by name as text, which is why the file numbers are padded: 002 comes before 010, but a
// bare 10 would come before 9. A group without a folder gives an empty list.
QStringList schemaFiles(const QString &group)
{
    QDir dir(QStringLiteral(":/schema/") + group);
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    return files;
}

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(ErrorKind::Other, QStringLiteral("Schema file %1 missing.").arg(path));
    return QString::fromUtf8(f.readAll());
}

}  // namespace

QString groupOf(const QString &database)
{
    if (database.compare(kConfigDb, Qt::CaseInsensitive) == 0) return QStringLiteral("config");
    if (database.compare(kMobAppsDb, Qt::CaseInsensitive) == 0) return QStringLiteral("mobapps");
    if (database.compare(kInventoryDb, Qt::CaseInsensitive) == 0) return QStringLiteral("inventory");
    if (isMonthDatabaseName(database)) return QStringLiteral("month");
    return {};
}

// Works line by line and does not parse SQL. A statement ends only where a trimmed line ends with
// a semicolon: "a; b;" on one line stays one statement, and a semicolon followed by a remark on
// the same line ends nothing. Blank lines and lines starting with "--" are dropped, even in the
// middle of a statement.
QStringList statements(Engine engine, const QString &sqlText)
{
    const bool lite = engine == Engine::SQLite;
    QString text = sqlText;
    text.replace(QLatin1String("@ID@"), lite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                             : QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
    text.replace(QLatin1String("@CI@"), lite ? QStringLiteral("TEXT COLLATE NOCASE") : QStringLiteral("citext"));
    text.replace(QLatin1String("@BLOB@"), lite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA"));
    // The parentheses are needed because SQLite accepts an expression as a column default only
    // inside them.
    text.replace(QLatin1String("@NOW@"), QLatin1Char('(') + Dialect(engine).now() + QLatin1Char(')'));
    QStringList out;
    QString current;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            QString stmt = current.trimmed();
            stmt.chop(1);
            out << stmt;
            current.clear();
        }
    }
    // The last statement may lack its semicolon; it is kept all the same.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    // A statement marked @PG@ serves PostgreSQL only (an index of its own kind), one marked
    // @SQLITE@ SQLite only (an index the engine's planner does without).
    const QString pgOnly = QStringLiteral("@PG@"), liteOnly = QStringLiteral("@SQLITE@");
    QStringList kept;
    // A marker counts only at the very start of a statement. "@PG@ CREATE INDEX i …" becomes
    // "CREATE INDEX i …" for PostgreSQL and vanishes for SQLite.
    for (const QString &stmt : std::as_const(out)) {
        if (stmt.startsWith(pgOnly)) {
            if (!lite) kept << stmt.mid(pgOnly.size()).trimmed();
        } else if (stmt.startsWith(liteOnly)) {
            if (lite) kept << stmt.mid(liteOnly.size()).trimmed();
        } else {
            kept << stmt;
        }
    }
    return kept;
}

namespace {

// Turns the empty group of an unknown name into an error before any connection is opened, so a
// mistyped name creates no database.
QString groupOfKnown(const QString &database)
{
    const QString group = groupOf(database);
    if (group.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("Not a database of this system: %1").arg(database));
    return group;
}

// With 001 and 002 recorded and 001 to 003 in the resources, only 003 runs. The record table is
// created first, so a new database reads as having nothing applied.
void applyMissing(AdminConnection &admin, const ServerSetting &dbServer, const QString &group)
{
    QSqlDatabase &db = admin.db();
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                            "file VARCHAR(100) NOT NULL PRIMARY KEY, applied_at VARCHAR(30) NOT NULL)"));
    const QStringList done = appliedFiles(db);
    for (const QString &file : schemaFiles(group)) {
        if (done.contains(file)) continue;
        // One transaction per file, holding its statements and its record together: a file is
        // never recorded without its tables. When a later file fails, those before it stay applied
        // and the next run goes on from there.
        Transaction tx(db);
        admin.runStatements(statements(dbServer.engine, readResource(QStringLiteral(":/schema/%1/%2").arg(group, file))));
        exec(db, QStringLiteral("INSERT INTO schema_version (file, applied_at) VALUES (?, ?)"),
             {file, QDateTime::currentDateTime().toString(Qt::ISODate)});
        tx.commit();
    }
}

}  // namespace

void createOrUpgrade(const ServerSetting &dbServer, const QString &database)
{
    const QString group = groupOfKnown(database);
    AdminConnection admin(dbServer, database, true);
    applyMissing(admin, dbServer, group);
}

// Returns true when the database is up to date at the end, whether or not there was work to do.
// The optional lets the connection be opened inside the try and used after it.
bool upgradeExisting(const ServerSetting &dbServer, const QString &database)
{
    const QString group = groupOfKnown(database);
    std::optional<AdminConnection> admin;
    try {
        admin.emplace(dbServer, database, false);
    } catch (const DbError &e) {
        if (e.kind() == ErrorKind::DatabaseNotFound) return false;
        throw;
    }
    // A database the set-up never made (no schema file applied: an empty schema, a file of
    // another program) is not made at the start: a month is made by tamsell-admin alone.
    if (appliedFiles(admin->db()).isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("The database %1 on %2 holds none of the program's tables: it was not made by"
                                                       " tamsell-admin (init, init-month), and the start makes no database.")
                                            .arg(database, dbServer.describe()));
    const QStringList files = schemaFiles(group);
    // Reads the records afresh on each call, since the second call must see what another program
    // has committed meanwhile. Recorded files that this program does not know do not count as
    // behind.
    const auto behind = [&] {
        const QStringList done = appliedFiles(admin->db());
        return std::any_of(files.begin(), files.end(), [&done](const QString &f) { return !done.contains(f); });
    };
    if (!behind()) return true;
    try {
        applyMissing(*admin, dbServer, group);
    } catch (const DbError &) {
        if (behind()) throw;  // else another counter applied them first
    }
    return true;
}

// Leaves no record in schema_version, so a script run twice takes effect twice unless its own SQL
// prevents it. The database must exist already.
void runScript(const ServerSetting &dbServer, const QString &database, const QString &sqlText)
{
    AdminConnection admin(dbServer, database, false);
    Transaction tx(admin.db());
    admin.runStatements(statements(dbServer.engine, sqlText));
    tx.commit();
}

void analyze(const ServerSetting &dbServer, const QString &database)
{
    AdminConnection admin(dbServer, database, false);
    if (dbServer.engine == Engine::SQLite) {
        exec(admin.db(), QStringLiteral("ANALYZE"));
        return;
    }
    // PostgreSQL analyses a whole database at once; this schema's tables are enough.
    QSqlQuery q = exec(admin.db(), QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                  "WHERE table_schema = ? AND table_type = 'BASE TABLE'"),
                       {database.toLower()});
    // The names are collected and the query finished before the first ANALYZE, so no result is
    // still open while other statements run on the connection.
    QStringList tables;
    while (q.next()) tables << q.value(0).toString();
    q.finish();
    for (const QString &t : tables)
        if (isValidName(t)) exec(admin.db(), QStringLiteral("ANALYZE ") + database.toLower() + QLatin1Char('.') + t);
}

// The order is that of the file names, not of the times they were applied.
QStringList appliedFiles(QSqlDatabase db)
{
    QStringList files;
    // Every database has its own record: a connection of the layer reads its own file's by
    // name (a SQLite month connection reaches the configuration's too).
    QString table = QStringLiteral("schema_version");
    try {
        table = databaseOf(db) + QLatin1Char('.') + table;
    } catch (const DbError &) {  // a connection of its own (the set-up's): its own database
    }
    // A failed read, such as one of a table that does not exist, gives an empty list and no
    // exception. upgradeExisting() relies on this to recognise a database that was never set up.
    QSqlQuery q = newQuery(db);
    if (q.exec(QStringLiteral("SELECT file FROM ") + table + QStringLiteral(" ORDER BY file")))
        while (q.next()) files << q.value(0).toString();
    return files;
}

}  // namespace db::schema
