#pragma once

#include "data/serversetting.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The schema of each database, kept as portable SQL files under
// data/schema/<group>/NNN_name.sql (groups: config, month, mobapps, inventory)
// and applied in file order. Each file applied is recorded in the database's
// schema_version table, so a later program applies only what is new.
//
// Placeholders the files may use, replaced per engine:
//   @ID@    identity primary key          @CI@   text compared without regard to case
//   @BLOB@  binary data                   @NOW@  current local time (for defaults)
namespace db::schema {

// The schema group of a database name (config, month, mobapps, inventory); empty when unknown.
QString groupOf(const QString &database);

// The statements of one schema text for an engine, placeholders replaced.
QStringList statements(Engine engine, const QString &sqlText);

// Creates the database when it does not exist yet and applies the schema files it
// lacks (tamsell-admin: init, init-month, demo). Throws DbError.
void createOrUpgrade(const ServerSetting &dbServer, const QString &database);

// Applies the schema files an existing database lacks (a program newer than its
// databases, at start); false when the database does not exist (nothing created).
// Counters starting side by side may race: a file another one applied meanwhile is no
// failure. Throws DbError.
bool upgradeExisting(const ServerSetting &dbServer, const QString &database);

// Runs a SQL script (demo data, fixtures) on the database, placeholders replaced,
// in one transaction. Throws DbError.
void runScript(const ServerSetting &dbServer, const QString &database, const QString &sqlText);

// Refreshes the planner's statistics of a database (after loading masters).
void analyze(const ServerSetting &dbServer, const QString &database);

// Schema files applied to a database, in order.
QStringList appliedFiles(QSqlDatabase db);

}  // namespace db::schema
