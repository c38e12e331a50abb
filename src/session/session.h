#pragma once

#include "session/installation.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <any>
#include <map>
#include <memory>

// The process-wide session values: set by start-up, the login and the menu
// handlers, read by every screen. One struct so tests can set them up and reset
// them (resetSession()). Names are the system's own: g + type prefix.
struct Session {
    // Fixed at start.
    QString gstrRegionCode = QStringLiteral("RWK");
    QString gstrVersion = QStringLiteral("1.0.38");
    QString gstrConfigDb = QStringLiteral("RWKAdminConfig");
    QString gstrServerIni;
    QString gstrConfigIni;
    InstallationSettings installation;  // the sections of gstrConfigIni the screens read
    bool gblnHeadOffice = false;
    QString gstrExportFolder;
    QString gstrXmlFolder;
    bool gblnPartyCorrectionAllowed = false;
    double gdblDocWeight = 0;
    double gdblGtaWeight = 0.501;

    // Settings files.
    QString gstrPrimaryServer;
    QString gstrAlternateServer;
    QString gstrIniBranchCode;
    QString gstrIniSubBranchCode;
    QString gstrManifestPrinter;
    QString gstrReportPath;
    QString gstrPrtPath;
    int gintScalePort = 1;
    bool gblnScaleWeight = false;
    QString gstrScaleSettings;
    int gintMfBookingStatus = 0;
    QString gstrBookingPrinterType;
    QString gstrBookingPrinter;
    QString gstrPodPrint;
    QString gstrReportPrinterType;
    int gintCashPrintPercentage = 0;
    int gintGtaStatus = 1;
    QString gstrCashPrinter;
    QString gstrCalculator;  // [INVOICE] CALCULATOR: the program the report screens' Calculator starts
    // [INVOICE] SERVICE_WEBSITE: the firm's web site named by the no-service pincode question;
    // SERVICE_NETWORK_PAGE: the service-network page (http or https) opened when the operator
    // does not book such a pincode. Either may be empty.
    QString gstrServiceWebsite, gstrServiceNetworkPage;
    QString gstrScaleType = QStringLiteral("1");
    QString gstrHotcStickerPrinter;
    QStringList gstrMenuShowItems;  // [MENU] SHOW_ITEMS: menu items shown besides the rules
    QStringList gstrCityHotKeys;  // CITY_HOT_KEYS: F5..F12, then Shift+F5..Shift+F12 ("CODE,PLACE")

    // Print style.
    QString gstrFontWide, gstrFontNormal, gstrFontCondensed;
    QString gstrFontCondensed2;
    int gintLineWidth = 0;
    QString gstrLeftMargin;
    int gintLaserFontSize = 0;
    QString gstrNoteMargin;

    // Connection and host.
    QString gstrHostName;
    QString gstrComPortKey;
    QString gstrOrvPrintKey;

    // Company, main branch, settings rows, month.
    QString gstrCompanyName, gstrCompanyCity, gstrCompanyPhone, gstrCompanyGstId;
    QString gstrBranchName, gstrWorkBranchName, gstrBranchCode, gstrWorkBranchCode;
    QString gstrBranchPhone, gstrBranchMobile1, gstrBranchMobile;
    int gblnFixedRate = 0;
    bool gblnCashConditionsPrint = false;
    bool gblnCashMinRateCheck = false;
    bool gblnBulkBookingPrint = false;
    bool gblnCounterBookingStatus = false;
    bool gblnCashBulkBooking = false;
    bool gblnConcessionBooking = false;
    bool gblnOrvBooking = false;
    bool gblnOrvPrint = false;
    bool gblnCounterBookingWithManifest = false;
    QString gstrVolumetricWeight;
    QString gstrMonthDb;
    QString gstrGstStatus;

    // Login.
    QString gstrLoginUser;
    QString gstrUserBranchCode;
    QString gstrCentreCode;
    QString gstrCentreName;
    QString gstrOfficeType;
    QString gstrCentreBranchCode;
    QString gstrHubCode;
    QString gstrPaymentLink2;

    // Rights.
    QString gstrUserCategory;
    bool gblnRightPaid = false;
    bool gblnRightAccountParty = false;
    bool gblnRightNotPaid = false;
    bool gblnRightToPay = false;
    bool gblnRightIoc = false;
    bool gblnRightBom = false;
    bool gblnRightOffice = false;
    bool gblnRightCollection = false;
    bool gblnRightCounterBooking = false;
    bool gblnRightBookingCancel = false;
    bool gblnRightManifestCancel = false;
    bool gblnRightDailyReport = false;
    bool gblnRightMismatchReport = false;
    bool gblnRightInvQuery = false;
    bool gblnRightInvManifest = false;
    bool gblnRightManifestReport = false;
    bool gblnRightInvBackUp = false;
    bool gblnRightAcPodPrint = false;

    // The operator's name, asked by its menu item.
    QString gstrOperatorName;

    // Shared utilities: the read-only party search file of the party lookup
    // (an installation setting; the lookup lists nothing when it is not set).
    QString gstrPartySearchFile;

    // What a screen keeps from its first opening until the program ends, its window closed
    // and opened again: one value a screen, by its name (screenMemory<T>()).
    std::map<QString, std::any> screenMemories;
};

// The one session of the process.
Session &session();
// Back to the start values (tests).
void resetSession();

// The values the screen `name` keeps for the whole run: created empty at its first
// opening, shared by every window of it opened after (held as long as one of them holds
// it, a session reset meanwhile included).
template <class T>
std::shared_ptr<T> screenMemory(const QString &name)
{
    std::any &slot = session().screenMemories[name];
    if (!slot.has_value()) slot = std::make_shared<T>();
    return std::any_cast<std::shared_ptr<T>>(slot);
}

// Space strings used to align printed columns: n spaces (n = 0..10, 20, 30 ... 120).
QString gstrSpace(int n);

// The three shared connections (see the database layer).
QSqlDatabase gcnStartup();
QSqlDatabase gcnConfig();
QSqlDatabase gcnMain();
