/*
 * Takes the program from its settings files to open databases and fills the Session on the way.
 * RunStart sets the sequence: server settings and their check, the configuration connection, the
 * host name, the invoice settings, then StartUp, which reads the configuration tables and ends by
 * opening the monthly database. The order matters, because later steps use what earlier ones
 * stored, such as g_serverSetting, the host name keys and the branch code. A refused start is
 * logged, shown in a box and returned as false.
 */
#include "app/startup.h"

#include "app/settingscheck.h"
#include "common/message.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/procedures/gststatus.h"
#include "data/procedures/seriesrepair.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace app {

namespace {
// The server whose configuration database opened. upgradeSchema and StartUp reach their databases
// through it, so OpenConfigConnection or setServerSetting has to run before them.
db::ServerSetting g_serverSetting;

// The whole trimmed text must be a number: " 4 " gives 4, while an empty text or "4a" gives the
// fallback, not 0.
int toInt(const QString &text, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// The two words are tried first, then a number: "-1" and "0.5" are true, while "0", an empty text
// and "yes" are false.
bool toFlag(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

// The number at the start of a text (blanks before it skipped), 0 when none.
double leadingNumber(const QString &text)
{
    // Text after the number is ignored: "4;x" gives 4 and " 2.5kg" gives 2.5, but "COM3" gives 0
    // because it does not start with a number.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A null column comes out as an empty text.
QString trimmedText(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toString().trimmed();
}

// A refused start: its box, and the box's text in the log (on one line), so that the log
// tells why the program did not start whatever the reason. Always false.
bool refuseStart(const QString &text, const QString &title = {}, ui::Icon icon = ui::Icon::Information)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qWarning("The start is refused%s: %s", title.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + title + QLatin1Char(')')),
             qPrintable(line));
    ui::showMessage(text, title, icon);
    return false;
}
}  // namespace

QString settingsFolder(const QStringList &arguments)
{
    // The argument wins over ZVN_HOME, and that over the fixed folder. A "--settings" that stands
    // last, with no folder after it, is passed over, and an empty ZVN_HOME counts as unset.
    const int i = arguments.indexOf(QStringLiteral("--settings"));
    if (i >= 0 && i + 1 < arguments.size()) return arguments.at(i + 1);
    const QString home = qEnvironmentVariable("ZVN_HOME");
    return home.isEmpty() ? QStringLiteral("/etc/zvn") : home;
}

// Reads the file from the top at each call and returns the first match. Section and key are
// matched without regard to letter case; the value keeps its case and its blanks, so callers trim
// where that matters. An unreadable file, a missing key and an empty value all give an empty text,
// and a caller that must tell them apart has to look at the file itself, as branchFileGap does.
QString GetIniValue(const QString &path, const QString &section, const QString &key)
{
    const QString header = QLatin1Char('[') + section.toLower() + QLatin1Char(']');
    const QString prefix = key.toLower() + QLatin1Char('=');
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    bool inSection = false;
    QString line;
    while (in.readLineInto(&line)) {
        const QString lower = line.toLower();
        // A line with a bracket anywhere in it ends the current section and is never read as a
        // key. Only a line that equals the header, with no blanks around it, opens the section
        // again.
        const bool bracket = lower.contains(QLatin1Char('['));
        if (bracket) inSection = false;
        if (lower == header) inSection = true;
        if (bracket) continue;
        // The value is cut from the line as written, not from its lower-case copy. With key
        // BRANCH_CODE, the line "Branch_Code= K01" gives " K01"; a blank before the equals sign
        // would keep the line from matching.
        if (inSection && lower.startsWith(prefix)) return line.mid(prefix.size());
    }
    return {};
}

// Needs gstrReportPrinterType to be read already. The comparison is exact, so "Laser" or an empty
// type takes the second set, which leaves gintLaserFontSize as it was.
void ApplyPrintStyle(Session &s)
{
    if (s.gstrReportPrinterType == QLatin1String("LASER")) {
        const QString courier = QStringLiteral("Courier New");
        s.gstrFontWide = s.gstrFontNormal = s.gstrFontCondensed = s.gstrFontCondensed2 = courier;
        s.gintLaserFontSize = 10;
        s.gintLineWidth = 90;
        s.gstrLeftMargin = gstrSpace(2);
    } else {
        s.gstrFontWide = QStringLiteral("Sans Serif 5Cpi");
        s.gstrFontNormal = QStringLiteral("Draft 10Cpi");
        s.gstrFontCondensed = s.gstrFontCondensed2 = QStringLiteral("Draft 12Cpi");
        s.gintLineWidth = 40;
        s.gstrLeftMargin = gstrSpace(0);
    }
    s.gstrNoteMargin = gstrSpace(0);
}

// Returns the path of the first settings file that is not there, or an empty text when both are.
// The paths are stored before that test, and settingsFault and the later steps read them from the
// session.
QString ReadServerSettings(Session &s, const QString &folder)
{
    s.gstrRegionCode = QStringLiteral("RWK");
    s.gstrVersion = QStringLiteral("1.0.38");
    // With the region code above this is "RWKAdminConfig".
    s.gstrConfigDb = s.gstrRegionCode + QStringLiteral("AdminConfig");
    s.gstrServerIni = QDir(folder).filePath(kServerIniName);
    s.gstrConfigIni = QDir(folder).filePath(kConfigIniName);
    s.gintScalePort = 1;
    s.gstrScaleType = QStringLiteral("1");
    for (const QString &file : {s.gstrServerIni, s.gstrConfigIni})
        if (!QFileInfo(file).isFile()) return file;
    const QString server = QStringLiteral("SERVER");
    s.gstrPrimaryServer = GetIniValue(s.gstrServerIni, server, QStringLiteral("PRIMARY_SERVER"));
    s.gstrAlternateServer = GetIniValue(s.gstrServerIni, server, QStringLiteral("ALTER_SERVER"));
    s.gstrIniBranchCode = GetIniValue(s.gstrConfigIni, server, QStringLiteral("BRANCH_CODE"));
    s.gstrIniSubBranchCode = GetIniValue(s.gstrConfigIni, server, QStringLiteral("SUB_BRANCH_CODE"));
    // Head-office installations say so in the branch file; branches leave it out.
    s.gblnHeadOffice = GetIniValue(s.gstrConfigIni, server, QStringLiteral("HEAD_OFFICE")).trimmed() == QLatin1String("1");
    return {};
}

// Returns the branch file's path when it is missing, else an empty text. Values set here are the
// starting point for ApplySettingsRow, which can override some of them from the database, so this
// has to run before StartUp.
QString ReadInvoiceSettings(Session &s)
{
    s.gblnPartyCorrectionAllowed = false;
    s.gstrExportFolder = QDir::homePath() + QStringLiteral("/ConvertedExcelFile/");
    s.gstrXmlFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/XML/");
    const QString &ini = s.gstrConfigIni;
    if (!QFileInfo(ini).isFile()) return ini;
    s.installation = readInstallationSettings(ini);
    const QString sec = QStringLiteral("INVOICE");
    auto v = [&](const char *key) { return GetIniValue(ini, sec, QLatin1String(key)); };
    s.gstrManifestPrinter = v("MF_PRINTER_NAME");
    s.gstrReportPath = v("MF_REPORT_PATH");
    s.gstrPrtPath = v("MF_PRT_PATH");
    // The port is settled in steps: 1 when the key is missing or no number, then the file's
    // number, then the settings row for this host if there is one that is switched on.
    s.gintScalePort = toInt(v("OMF_COMPORT"), 1);
    s.gblnScaleWeight = toFlag(v("ORV_WEIGHT"));
    s.gstrScaleSettings = v("WGT_SETTINGS");
    s.gintMfBookingStatus = toInt(v("MF_BOOKING_STATUS"), 0);
    s.gstrBookingPrinterType = v("BK_PRINTER_TYPE");
    s.gstrBookingPrinter = v("BK_PRINTER_NAME");
    s.gstrPodPrint = v("BK_POD_PRINT");
    s.gstrReportPrinterType = v("BK_OTHER_RPT_PRINT");
    s.gstrCashPrinter = v("CASH_PRINTER_NAME");
    s.gstrCalculator = v("CALCULATOR");
    s.gstrServiceWebsite = v("SERVICE_WEBSITE").trimmed();
    s.gstrServiceNetworkPage = v("SERVICE_NETWORK_PAGE").trimmed();
    s.gstrScaleType = v("SCALE_TYPE");
    s.gstrHotcStickerPrinter = v("HOTC_STICKER_PRINTER");
    // The list is emptied first so that a second read does not double it. Empty parts are dropped:
    // "a, ,b" gives the two items "a" and "b".
    s.gstrMenuShowItems.clear();
    for (const QString &item : GetIniValue(ini, QStringLiteral("MENU"), QStringLiteral("SHOW_ITEMS")).split(u','))
        if (!item.trimmed().isEmpty()) s.gstrMenuShowItems << item.trimmed();
    s.gstrCityHotKeys.clear();
    // The list gets sixteen entries in a fixed order, F5 to F12 and then SHIFT_F5 to SHIFT_F12. A
    // missing key adds an empty text, which keeps the positions steady: F7 is at index 2 and
    // SHIFT_F7 at 8 + 2 = 10.
    for (const char *shift : {"", "SHIFT_"})
        for (int f = 5; f <= 12; ++f)
            s.gstrCityHotKeys << GetIniValue(ini, QStringLiteral("CITY_HOT_KEYS"), QStringLiteral("%1F%2").arg(QLatin1String(shift)).arg(f));
    // CASH_PRINT_PERCENTAGE and GTA_STATUS may stand in the file; they are fixed.
    s.gintCashPrintPercentage = 0;
    s.gintGtaStatus = 1;
    // Has to follow the reading of BK_OTHER_RPT_PRINT above, which decides the style.
    ApplyPrintStyle(s);
    s.gdblDocWeight = 0;
    // These flags start off; a row of tab_Settings turns them on later in ApplySettingsRow.
    s.gblnCashConditionsPrint = false;
    s.gblnCashMinRateCheck = false;
    s.gblnBulkBookingPrint = false;
    s.gblnCashBulkBooking = false;
    s.gblnCounterBookingWithManifest = false;
    s.gdblGtaWeight = 0.501;
    return {};
}

const db::ServerSetting &serverSetting() { return g_serverSetting; }
void setServerSetting(const db::ServerSetting &dbServer) { g_serverSetting = dbServer; }

namespace {

// A program newer than its databases applies the schema files they lack before it uses
// them (a database of no known group, or one not there, is left as it is).
void upgradeSchema(const QString &database)
{
    if (!db::schema::groupOf(database).isEmpty()) db::schema::upgradeExisting(g_serverSetting, database);
}

}  // namespace

void OpenConfigConnection(Session &s)
{
    // Each failure is logged with the setting that failed and why (the setting's own text
    // is never repeated: a secret typed into it by mistake stays out of the log).
    auto tryOpen = [&](const QString &key, const QString &server) {
        QString err;
        const auto dbServer = db::ServerSetting::parse(server, &err);
        // A setting that cannot be parsed is thrown as an unreachable server, so a malformed
        // PRIMARY_SERVER leads to the alternate server just as a failed connection does.
        if (!dbServer) {
            const db::DbError e(db::ErrorKind::ServerUnreachable,
                                QStringLiteral("The server setting %1 of %2 is not valid: %3").arg(key, s.gstrServerIni, err));
            qWarning("%s", qPrintable(e.message()));
            throw e;
        }
        try {
            db::open(QStringLiteral("gcnStartup"), *dbServer, s.gstrConfigDb);
        } catch (const db::DbError &e) {
            qWarning("The configuration database on %s (%s of %s) cannot be opened: %s", qPrintable(dbServer->describe()),
                     qPrintable(key), qPrintable(s.gstrServerIni), qPrintable(e.message()));
            throw;
        }
        // Stored only once the open has worked, and before upgradeSchema, which reads it.
        g_serverSetting = *dbServer;
        upgradeSchema(s.gstrConfigDb);
    };
    try {
        // Only the first failure is caught here. If the alternate server fails too, its error goes
        // on to RunStart and is the one the box is built from; the primary's error is then found
        // in the log alone.
        tryOpen(QStringLiteral("PRIMARY_SERVER"), s.gstrPrimaryServer);
    } catch (const db::DbError &) {
        qWarning("Trying the alternate server (ALTER_SERVER)");
        tryOpen(QStringLiteral("ALTER_SERVER"), s.gstrAlternateServer);
    }
}

// Needs gcnStartup open. The keys carry the host name so that a settings row can address a single
// PC: host "pc7" gives "COM PORT-pc7", which ApplySettingsRow compares with the row's description.
void LoadHostName(Session &s)
{
    s.gstrHostName = db::clientHostName(gcnStartup());
    s.gstrComPortKey = QStringLiteral("COM PORT-") + s.gstrHostName;
    s.gstrOrvPrintKey = QStringLiteral("Orvane Print-") + s.gstrHostName;
}

// Uses the database server's clock, not this PC's, so the version check and the month's database
// do not depend on a wrong local date. Needs gcnStartup open.
QDateTime GetServerDate() { return db::serverNow(gcnStartup()); }

QString GetServerDateTimeText() { return GetServerDate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The clock text has three decimals and the four zeros make them seven, as in "14:05:09.1230000".
QString GetServerTimeText() { return GetServerDate().toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("0000"); }

// Needs gstrMonthDb to be formed, but asks through gcnConfig, so StartUp can call it before
// gcnMain is open.
QString LoadGstStatus(Session &s)
{
    s.gstrGstStatus = db::proc::UDF_GST_STATUS(gcnConfig(), s.gstrMonthDb);
    return s.gstrGstStatus;
}

// Versions are compared for equality only, so a published version lower than the program's counts
// as different too. The last date itself still belongs to the grace: with a last date of 10 March
// the program advises on the 10th and refuses on the 11th.
VersionVerdict versionVerdict(const QString &programVersion, const std::optional<QString> &publishedVersion,
                              const QVariant &expiryDate, const QDate &today)
{
    if (!publishedVersion || *publishedVersion == programVersion) return VersionVerdict::NoCheck;
    const QDate last = db::toDate(expiryDate);
    // A row without a last date gives no grace.
    if (!last.isValid() || today > last) return VersionVerdict::Refuse;
    return VersionVerdict::Advise;
}

// Applies one row of tab_Settings; d is its description. In general a row acts when its status is
// on, with three exceptions: "Cash Booking Conditions Print" counts by being there, "WEIGHT SCALE"
// acts when its status is off, and "VOLUME METRIC WEIGHT" ignores the status. Descriptions put
// through upper match in any letter case, the others exactly.
void ApplySettingsRow(Session &s, const QString &d, bool status, const QVariant &remarks)
{
    const QString upper = d.toUpper();
    const QString rem = remarks.isNull() ? QString() : remarks.toString();
    if (d == QLatin1String("Cash Booking Conditions Print")) s.gblnCashConditionsPrint = true;
    if (d == QLatin1String("Cash Minimum Rate Check") && status) s.gblnCashMinRateCheck = true;
    if (d == QLatin1String("Bulk Booking Print") && status) s.gblnBulkBookingPrint = true;
    // Host names compare without regard to letter case (Linux names are lower case).
    if (upper == s.gstrComPortKey.toUpper() && status) s.gintScalePort = qRound(leadingNumber(rem));
    if (d == QLatin1String("Counter Booking Status") && status) s.gblnCounterBookingStatus = true;
    // Holds for one branch, so gstrBranchCode must be set from the main branch before the rows are
    // applied.
    if (d == QLatin1String("Cash Bulk Booking") && status && rem == s.gstrBranchCode) s.gblnCashBulkBooking = true;
    if (d == QLatin1String("Concession Booking") && status) s.gblnConcessionBooking = true;
    if (d == QLatin1String("Orvane Booking") && status) s.gblnOrvBooking = true;
    if (upper == s.gstrOrvPrintKey.toUpper() && status) s.gblnOrvPrint = true;
    if (upper == QLatin1String("COUNTER BOOKING WITH MANIFEST") && status) s.gblnCounterBookingWithManifest = true;
    // Switches the scale off for the PC named in the remarks, even when ORV_WEIGHT in the branch
    // file switched it on.
    if (upper == QLatin1String("WEIGHT SCALE") && !status && rem.toUpper() == s.gstrHostName.toUpper())
        s.gblnScaleWeight = false;
    // A null remark means "CUSTOM", while an empty one is stored as empty.
    if (upper == QLatin1String("VOLUME METRIC WEIGHT"))
        s.gstrVolumetricWeight = remarks.isNull() ? QStringLiteral("CUSTOM") : rem;
}

namespace {
// Logs the step and the database's own message first, because the boxes for an unreachable server
// and a missing database do not show them. Returns false through refuseStart, so a caller can
// return its result directly.
bool reportDbFailure(const db::DbError &e, const QString &stepName)
{
    // The messages are the system's own; the log says what failed and why.
    qWarning("The program could not start: %s failed: %s", qPrintable(stepName), qPrintable(e.message()));
    switch (e.kind()) {
    case db::ErrorKind::ServerUnreachable:
        return refuseStart(QStringLiteral("SQL Server Stopped. Please Contact Your Administrator and Start the Server."),
                           QStringLiteral("Server Error"));
    case db::ErrorKind::DatabaseNotFound:
        return refuseStart(QStringLiteral("Database Not Found. Please Contact Your Administrator."),
                           QStringLiteral("Database Not Found"));
    default:
        return refuseStart(QStringLiteral("The program could not start: %1 failed.\n%2").arg(stepName, e.message()), {},
                           ui::Icon::Critical);
    }
}

// What is wrong with the branch settings file's BRANCH_CODE, the branch this PC belongs
// to (empty: nothing): a text no branch code has, or no branch of that code. Without it
// every login of a branch PC is refused; head-office PCs do not use it. An empty code is
// the login's to refuse; one that differs from its branch only in letter case too.
// Not judged while the configuration has no branch at all.
QString branchCodeFault(const Session &s)
{
    const QString code = s.gstrIniBranchCode;
    if (s.gblnHeadOffice || code.trimmed().isEmpty()) return {};
    QString shown;
    bool plain = true;
    // Builds a printable copy for the message, with "?" for whatever is not visible ASCII: "K", a
    // tab and "1" show as "K?1". A blank is shown as "?" too, but does not by itself make the code
    // damaged.
    for (const QChar c : code) {
        const bool ok = c.unicode() >= 0x21 && c.unicode() < 0x7f;
        plain = plain && (ok || c == u' ');
        shown += ok ? c : QChar(u'?');
    }
    shown = db::echoed(shown, 30);
    if (!plain)
        return QStringLiteral("Its BRANCH_CODE in [SERVER] is damaged: \"%1\" holds characters no branch code has.").arg(shown);
    // A configuration without branches (a new installation) cannot tell a code from another.
    if (!db::scalar(gcnConfig(), QStringLiteral("SELECT 1 FROM BranchMaster WHERE BranchCode = ?"), {code.trimmed()}).isValid()
        && db::scalar(gcnConfig(), QStringLiteral("SELECT 1 FROM BranchMaster LIMIT 1")).isValid())
        return QStringLiteral("Its BRANCH_CODE in [SERVER] is damaged: no branch has the code \"%1\".").arg(shown);
    return {};
}

// What the branch settings file lacks for a login on a branch PC (empty: nothing): every
// login must be of the branch and centre its BRANCH_CODE and SUB_BRANCH_CODE in [SERVER]
// name, so without them every login is refused. The start goes on (a text key stops no
// start); this names the file and what it lacks, where the login's refusal cannot.
QString branchFileGap(const Session &s)
{
    if (s.gblnHeadOffice) return {};
    QStringList missing;
    if (s.gstrIniBranchCode.trimmed().isEmpty()) missing << QStringLiteral("BRANCH_CODE");
    if (s.gstrIniSubBranchCode.trimmed().isEmpty()) missing << QStringLiteral("SUB_BRANCH_CODE");
    if (missing.isEmpty()) return {};
    // The file is read again just to word the message, since GetIniValue gives the same empty text
    // for a missing section and a missing key.
    QFile f(s.gstrConfigIni);
    bool section = false;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&f);
        QString line;
        while (!section && in.readLineInto(&line)) section = line.toLower() == QLatin1String("[server]");
    }
    // The widest cause is named first: an empty file, then no section, then the keys. With both
    // keys missing the last form reads "gives no BRANCH_CODE and no SUB_BRANCH_CODE".
    const QString what = f.size() == 0 ? QStringLiteral("the file is empty")
        : !section ? QStringLiteral("it has no [SERVER] section")
                   : QStringLiteral("its [SERVER] section gives no %1").arg(missing.join(QStringLiteral(" and no ")));
    return QStringLiteral("The settings file %1 does not name the branch and centre of this PC: %2.\n"
                          "Every login on this PC is refused until its [SERVER] section gives BRANCH_CODE and "
                          "SUB_BRANCH_CODE (HEAD_OFFICE=1 on a head-office PC). Please Contact Your Administrator.")
        .arg(s.gstrConfigIni, what);
}

// The number series catch up with the bookings the open month proves (a counter that
// died between its booking and the series upkeep). Not a reason to refuse the start:
// the save refuses a stored number in any case.
void RepairSeriesAtStart()
{
    // Needs gcnMain open. A database error is only logged here; an exception of another kind would
    // reach StartUp's handlers and refuse the start.
    try {
        db::proc::RepairSeriesUpkeep(gcnMain());
    } catch (const db::DbError &e) {
        qWarning("Number series not repaired at start: %s", qPrintable(e.message()));
    }
}
}  // namespace

bool StartUp(Session &s)
{
    // Names the step in progress for the handlers at the end, so it has to be set before the calls
    // it describes; a new step without its own text would be reported under the previous one's
    // name.
    QString current;
    try {
        current = QStringLiteral("Opening the configuration database");
        db::open(QStringLiteral("gcnConfig"), g_serverSetting, s.gstrConfigDb);

        current = QStringLiteral("Reading the company");
        if (const auto r = db::firstRow(gcnConfig(), QStringLiteral("SELECT CompanyName, city, Phoneno, GST_ID "
                                                                    "FROM CompanyMaster WHERE CompanyCode = 'ZVN'"))) {
            s.gstrCompanyName = trimmedText(*r, "CompanyName");
            s.gstrCompanyCity = trimmedText(*r, "city");
            s.gstrCompanyPhone = trimmedText(*r, "Phoneno");
            s.gstrCompanyGstId = trimmedText(*r, "GST_ID");
        } else {
            // A missing company row does not stop the start: name and city get fixed values, and
            // the phone and GST number stay as they were.
            s.gstrCompanyName = QStringLiteral("Quimbly");
            s.gstrCompanyCity = QStringLiteral("Kochi");
        }

        current = QStringLiteral("Reading the main branch");
        // The order makes the choice steady: if several branches are marked as main, the one with
        // the lowest code is taken.
        if (const auto r = db::firstRow(gcnConfig(), QStringLiteral("SELECT BranchCode, BranchName, Phoneno, ServiceTaxNo, "
                                                                    "Fixed_Rate, MobileNo1, MobileNo FROM BranchMaster "
                                                                    "WHERE MainBranch = 1 ORDER BY BranchCode"))) {
            s.gstrBranchName = s.gstrWorkBranchName = trimmedText(*r, "BranchName");
            s.gstrBranchCode = s.gstrWorkBranchCode = trimmedText(*r, "BranchCode");
            s.gstrBranchPhone = trimmedText(*r, "Phoneno");
            s.gstrBranchMobile1 = r->value(QStringLiteral("MobileNo1")).toString();
            s.gstrBranchMobile = r->value(QStringLiteral("MobileNo")).toString();
            s.gblnFixedRate = r->value(QStringLiteral("Fixed_Rate")).toInt() != 0 ? 1 : 0;
        } else {
            // The start goes on after this box, with the branch fields of the session left as they
            // were.
            ui::showMessage(QStringLiteral("There is No Main Center Information. Please Contact your Administrator"),
                            QStringLiteral("Main Branch -Error"), ui::Icon::Critical);
        }

        current = QStringLiteral("Checking the branch settings file");
        // Stands after the opening of gcnConfig because the code is looked up in BranchMaster. A
        // damaged code refuses the start, while a missing one, handled next, only warns.
        if (const QString fault = branchCodeFault(s); !fault.isEmpty()) {
            return refuseStart(QStringLiteral("The program could not start: Reading the settings file %1 failed.\n%2")
                                   .arg(s.gstrConfigIni, fault),
                               QStringLiteral("Settings File Error"), ui::Icon::Critical);
        }
        if (const QString gap = branchFileGap(s); !gap.isEmpty()) {
            qWarning("%s", qPrintable(gap));
            ui::showMessage(gap, QStringLiteral("Settings File Error"), ui::Icon::Warning);
        }

        current = QStringLiteral("Checking the program version");
        if (const auto r = db::firstRow(gcnConfig(), QStringLiteral("SELECT VER_NO, Exp_Date FROM VERSION_MASTER "
                                                                    "WHERE SOFT_NAME = 'INVOICE'"))) {
            // Without a row for INVOICE no version check is made. A null VER_NO arrives as an
            // empty text, which differs from the program's version, so the date then decides.
            const auto verdict = versionVerdict(s.gstrVersion, r->value(0).toString(), r->value(1), GetServerDate().date());
            if (verdict == VersionVerdict::Refuse)
                return refuseStart(QStringLiteral("Update Your COUNTER BOOKING Exe. Please Contact Your Administrator"));
            if (verdict == VersionVerdict::Advise)
                ui::showMessage(
                    QStringLiteral("UPDATED COUNTER BOOKING Exe is Available. Please Contact Main Office Administrator"));
        }

        current = QStringLiteral("Reading the settings rows");
        // Read after the branch and the host name, which some rows are compared with. Rows apply
        // in the order of SettingId, so where two rows set the same value the later one stands.
        QSqlQuery q = db::exec(gcnConfig(), QStringLiteral("SELECT Description, Status, Remarks FROM tab_Settings "
                                                           "WHERE Software = 'Invoice' ORDER BY SettingId"));
        while (q.next()) ApplySettingsRow(s, q.value(0).toString(), q.value(1).toInt() != 0, q.value(2));

        current = QStringLiteral("Forming the monthly database name");
        s.gstrMonthDb = db::monthDatabaseName(GetServerDate().date(), s.gstrRegionCode);

        current = QStringLiteral("Reading the GST status");
        LoadGstStatus(s);

        current = QStringLiteral("Bringing the monthly database ") + s.gstrMonthDb + QStringLiteral(" up to date");
        // Done before the open below, so that gcnMain meets the tables in their current form.
        upgradeSchema(s.gstrMonthDb);
        current = QStringLiteral("Opening the monthly database ") + s.gstrMonthDb;
        db::open(QStringLiteral("gcnMain"), g_serverSetting, s.gstrMonthDb);
        RepairSeriesAtStart();
    } catch (const db::DbError &e) {
        return reportDbFailure(e, current);
    } catch (const std::exception &e) {
        return refuseStart(QStringLiteral("The program could not start: %1 failed.\n%2").arg(current, QString::fromLocal8Bit(e.what())),
                           {}, ui::Icon::Critical);
    }
    return true;
}

// Returns true when the session is filled and the databases are open. Each step that fails has
// already told the user through refuseStart, so the caller needs no message of its own.
bool RunStart(Session &s, const QString &settingsDir)
{
    const QString missing = ReadServerSettings(s, settingsDir);
    if (!missing.isEmpty())
        return refuseStart(QStringLiteral("The settings file %1 was not found. Please Contact Your Administrator.").arg(missing),
                           QStringLiteral("Settings File Missing"), ui::Icon::Critical);
    // Judges the paths and server names that ReadServerSettings has just stored, before a
    // connection is tried with them.
    if (const QString fault = settingsFault(s); !fault.isEmpty())
        return refuseStart(fault, QStringLiteral("Settings File Error"), ui::Icon::Critical);
    try {
        OpenConfigConnection(s);
    } catch (const db::DbError &e) {
        return reportDbFailure(e, QStringLiteral("Opening the configuration database"));
    }
    try {
        LoadHostName(s);
    } catch (const db::DbError &e) {
        return reportDbFailure(e, QStringLiteral("Reading the host name"));
    }
    // The branch file was found earlier, but it is looked for again here and can have gone in the
    // meantime, so the same refusal is needed.
    const QString missing2 = ReadInvoiceSettings(s);
    if (!missing2.isEmpty())
        return refuseStart(QStringLiteral("The settings file %1 was not found. Please Contact Your Administrator.").arg(missing2),
                           QStringLiteral("Settings File Missing"), ui::Icon::Critical);
    return StartUp(s);
}

void closeConnection(const QString &name)
{
    db::close(name);
}

}  // namespace app
