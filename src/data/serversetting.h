#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace db {

enum class Engine { SQLite, Postgres };

// Where the databases live, from the server name of the settings file:
//   "sqlite:/path/to/folder"                       one file per database in that folder
//   "pg:host=... port=... dbname=... user=..."     one PostgreSQL database, a schema per database
//   "host" or "host:port"                          PostgreSQL, database "tamsell"
// A password is never accepted here: libpq reads it from ~/.pgpass or a service file.
struct ServerSetting {
    Engine engine = Engine::SQLite;
    QString folder;                    // SQLite
    QMap<QString, QString> pgParams;   // PostgreSQL: host, port, dbname, user, service, sslmode, connect_timeout

    static std::optional<ServerSetting> parse(const QString &text, QString *error = nullptr);
    QString toString() const;          // the text form parse() reads back (no secret in it)
    QString describe() const;          // for messages and the log: "the data folder …", "the database server … port …"
};

// A setting's text as a message or the log repeats it: each control character shown as
// "?", and a text longer than `width` characters cut there and followed by its length
// ("… (100000 characters)"), so that a setting of any size is echoed in one short line.
QString echoed(const QString &text, int width = 200);

}  // namespace db
