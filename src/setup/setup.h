#pragma once

#include "data/serversetting.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The set-up layer: creating databases, loading demo data, setting passwords.
// It is the only writer of schema; the program itself never creates a database.
namespace setup {

// Creates (or brings up to date) the configuration, app and inventory databases.
void createFixedDatabases(const db::ServerSetting &dbServer);
// Creates (or brings up to date) one monthly database ("RWKDEC26").
void createMonthDatabase(const db::ServerSetting &dbServer, const QString &monthDb);

// The demo installation: every database of `today`'s month and the two before,
// demo masters, and the demo users' passwords (see demoUsers()).
// With `bookings`, each month also gets the generated demo bookings (demobookings.h) and
// the full demo's own seeds (demo/seed/month_full). Refused (DbError, nothing written)
// where the server or folder already holds a configuration database.
void loadDemo(const db::ServerSetting &dbServer, const QDate &today, bool bookings = false);
// What of an installation the demo's folder `dir` or its server already holds (its
// settings files, the configuration database), said in one sentence; empty when neither
// holds one. The demo is made only where there is none.
QString installationIn(const QString &dir, const db::ServerSetting &dbServer);
struct DemoUser { QString name; QString password; QString what; };
QList<DemoUser> demoUsers();

// The longest password the login's box takes.
inline constexpr int kPasswordLength = 20;
// Why the login could never match this password (it trims what is typed and its box
// takes kPasswordLength characters): empty when it can be typed at the login.
QString passwordFault(const QString &password);
// Sets a user's password (stored as an Argon2id hash of the trimmed text, as the login
// compares it). Throws DbError when the user does not exist or the password is refused
// (passwordFault).
void setPassword(const db::ServerSetting &dbServer, const QString &user, const QString &password);

// Writes the two settings files of a demo counter into `dir`: the server is
// `dbServer`, prints go to PDF files in `printFolder`.
// The scanned booking forms of the demo's app and branch bookings (PNG pictures of a
// form, one per booking row that names an image; one of them cut short, as a broken
// download) in `folder`, the demo's [APP_IMAGES] folder.
void writeDemoImages(const QString &folder);
// The demo's workbooks for the spreadsheet bookings (credit party, new bulk, number
// update) in `folder`.
void writeDemoSheets(const QString &folder);

void writeDemoSettings(const QString &dir, const db::ServerSetting &dbServer, const QString &printFolder,
                       const QString &reportFolder, bool headOffice);

}  // namespace setup
