#pragma once

#include "data/serversetting.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

struct Session;

// Program start: settings files, session values, connections, server clock and
// the start-up configuration (company, main branch, version, settings rows, month).
namespace app {

inline const QString kServerIniName = QStringLiteral("QMSERVER.ini");
inline const QString kConfigIniName = QStringLiteral("ZVN_RWK_CONFIG.ini");

// The settings folder: "--settings DIR" on the command line, else $ZVN_HOME, else /etc/zvn.
QString settingsFolder(const QStringList &arguments);

// The value of a key of a settings file, matched by the settings files' own rules:
// "[section]" alone on its line (any letter case, no blanks), then "key=" at the
// start of a line (any letter case, no blank before "="); the value is kept as
// written. A line holding "[" ends the section and is never a key line. The
// file is only read; a missing file reads as empty.
QString GetIniValue(const QString &path, const QString &section, const QString &key);

// Fonts, line width and margins from gstrReportPrinterType ("LASER" exactly, or dot matrix).
void ApplyPrintStyle(Session &s);

// Steps of the start that read the settings files. Both return the name of a
// missing settings file, or an empty text.
QString ReadServerSettings(Session &s, const QString &folder);   // fixed values, SERVER sections
QString ReadInvoiceSettings(Session &s);                         // INVOICE section and print style

// The server the shared connections use (set by OpenConfigConnection).
const db::ServerSetting &serverSetting();
void setServerSetting(const db::ServerSetting &dbServer);

// Opens gcnStartup on the primary server, else the alternate one (serverSetting() names it).
// Throws db::DbError when neither opens.
void OpenConfigConnection(Session &s);
void LoadHostName(Session &s);

// The server clock (on gcnStartup).
QDateTime GetServerDate();
QString GetServerDateTimeText();   // "yyyy-MM-dd HH:mm:ss"
QString GetServerTimeText();       // "HH:mm:ss.fffffff"
// GST status of gstrMonthDb (on gcnConfig); sets gstrGstStatus and returns it.
QString LoadGstStatus(Session &s);

// Update policy: what the published version row means for this build.
enum class VersionVerdict { NoCheck, Advise, Refuse };
VersionVerdict versionVerdict(const QString &programVersion, const std::optional<QString> &publishedVersion,
                              const QVariant &expiryDate, const QDate &today);

// One tab_Settings row tested against every key.
void ApplySettingsRow(Session &s, const QString &description, bool status, const QVariant &remarks);

// Start-up configuration after the first connection: opens gcnConfig, reads the
// company, main branch, version and settings rows, forms the monthly database name,
// its GST status and opens gcnMain. Shows its own messages; false = the program ends.
bool StartUp(Session &s);

// The whole start before the login window: settings, connections, StartUp.
// Shows its messages; false = the program ends.
bool RunStart(Session &s, const QString &settingsDir);

// Closes the named shared connections when open.
void closeConnection(const QString &name);

}  // namespace app
