// The session fields a case may set or check, by name (`session FIELD=VALUE`, `sessionis FIELD=VALUE`).
#include "road/sessionfields.h"

#include "session/session.h"

namespace testsupport {

// Writes one field of the live session by name, so a test step can prepare the state a screen
// reads, while sessionFieldText reads the same names back for checking. Both walk a flat chain of
// exact name comparisons in the same order and return at the first match. Here an empty result
// means the field was set and any other text says what went wrong, the same convention the road
// steps use. The value is converted to suit the field: text as given, flag, whole number, decimal
// or list. A new field needs a line in both functions, or it can be set but not checked.
QString setSessionField(const QString &name, const QString &value)
{
    // Must stay a reference: the assignments below have to reach the session object itself, and a
    // copy would drop them when the function returns. Nothing here remembers the earlier value, so
    // a setting stays until something else changes it.
    Session &s = session();
    // Worked out once, before the name is known, and used only by the on/off fields. "1", "true"
    // and "TRUE" give true; everything else gives false without an error, including "0", "yes", an
    // empty value and "1 " with a trailing space, because the value is not trimmed.
    const bool flag = value == QLatin1String("1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // Only the name is trimmed, so spaces around it in a table cell do no harm. Upper and lower
    // case still count: "gstrregioncode" matches nothing and ends in the message at the bottom.
    const QString n = name.trimmed();
    // Text fields take the value exactly as passed, with leading and trailing spaces kept and an
    // empty value allowed. The empty return reports success and also stops the remaining
    // comparisons.
    if (n == QLatin1String("gstrRegionCode")) { s.gstrRegionCode = value; return {}; }
    if (n == QLatin1String("gstrVersion")) { s.gstrVersion = value; return {}; }
    if (n == QLatin1String("gstrConfigDb")) { s.gstrConfigDb = value; return {}; }
    if (n == QLatin1String("gstrServerIni")) { s.gstrServerIni = value; return {}; }
    // The one field with a side effect: besides storing the path, it reads the installation
    // settings from that file and replaces s.installation as a whole. Anything set in
    // s.installation beforehand is therefore lost, so set this field first and adjust afterwards.
    // Storing the path alone would leave the settings of the previous file in force.
    if (n == QLatin1String("gstrConfigIni")) { s.gstrConfigIni = value; s.installation = readInstallationSettings(value); return {}; }
    if (n == QLatin1String("gblnHeadOffice")) { s.gblnHeadOffice = flag; return {}; }
    if (n == QLatin1String("gstrExportFolder")) { s.gstrExportFolder = value; return {}; }
    if (n == QLatin1String("gstrXmlFolder")) { s.gstrXmlFolder = value; return {}; }
    if (n == QLatin1String("gblnPartyCorrectionAllowed")) { s.gblnPartyCorrectionAllowed = flag; return {}; }
    if (n == QLatin1String("gdblDocWeight")) { s.gdblDocWeight = value.toDouble(); return {}; }
    if (n == QLatin1String("gdblGtaWeight")) { s.gdblGtaWeight = value.toDouble(); return {}; }
    if (n == QLatin1String("gstrPrimaryServer")) { s.gstrPrimaryServer = value; return {}; }
    if (n == QLatin1String("gstrAlternateServer")) { s.gstrAlternateServer = value; return {}; }
    if (n == QLatin1String("gstrIniBranchCode")) { s.gstrIniBranchCode = value; return {}; }
    if (n == QLatin1String("gstrIniSubBranchCode")) { s.gstrIniSubBranchCode = value; return {}; }
    if (n == QLatin1String("gstrManifestPrinter")) { s.gstrManifestPrinter = value; return {}; }
    if (n == QLatin1String("gstrReportPath")) { s.gstrReportPath = value; return {}; }
    if (n == QLatin1String("gstrPrtPath")) { s.gstrPrtPath = value; return {}; }
    // toInt reads base 10 and gives 0 for text that is not a whole number or does not fit an int:
    // "3" and "003" both store 3, "3.5" and "COM3" store 0. The other whole-number fields below
    // follow the same rule.
    if (n == QLatin1String("gintScalePort")) { s.gintScalePort = value.toInt(); return {}; }
    if (n == QLatin1String("gblnScaleWeight")) { s.gblnScaleWeight = flag; return {}; }
    if (n == QLatin1String("gstrScaleSettings")) { s.gstrScaleSettings = value; return {}; }
    if (n == QLatin1String("gintMfBookingStatus")) { s.gintMfBookingStatus = value.toInt(); return {}; }
    if (n == QLatin1String("gstrBookingPrinterType")) { s.gstrBookingPrinterType = value; return {}; }
    if (n == QLatin1String("gstrBookingPrinter")) { s.gstrBookingPrinter = value; return {}; }
    // Kept as text, not run through flag, so "1" and "true" remain two different values here and
    // read back as they were written.
    if (n == QLatin1String("gstrPodPrint")) { s.gstrPodPrint = value; return {}; }
    if (n == QLatin1String("gstrReportPrinterType")) { s.gstrReportPrinterType = value; return {}; }
    // No range is applied at this point: 0, 100 and 150 are all stored as given.
    if (n == QLatin1String("gintCashPrintPercentage")) { s.gintCashPrintPercentage = value.toInt(); return {}; }
    if (n == QLatin1String("gintGtaStatus")) { s.gintGtaStatus = value.toInt(); return {}; }
    if (n == QLatin1String("gstrCashPrinter")) { s.gstrCashPrinter = value; return {}; }
    if (n == QLatin1String("gstrCalculator")) { s.gstrCalculator = value; return {}; }
    if (n == QLatin1String("gstrServiceWebsite")) { s.gstrServiceWebsite = value; return {}; }
    if (n == QLatin1String("gstrServiceNetworkPage")) { s.gstrServiceNetworkPage = value; return {}; }
    if (n == QLatin1String("gstrScaleType")) { s.gstrScaleType = value; return {}; }
    if (n == QLatin1String("gstrHotcStickerPrinter")) { s.gstrHotcStickerPrinter = value; return {}; }
    // The list is written as one value with a bar between entries: "A|B" gives two entries. Empty
    // parts are kept, so "A||B" gives three with an empty one in the middle, and an empty value
    // gives a list holding one empty entry, not a list without entries. Spaces next to a bar
    // become part of the entry.
    if (n == QLatin1String("gstrMenuShowItems")) { s.gstrMenuShowItems = value.split(QLatin1Char('|')); return {}; }
    if (n == QLatin1String("gstrCityHotKeys")) { s.gstrCityHotKeys = value.split(QLatin1Char('|')); return {}; }
    // The font fields store the characters as they arrive. A backslash sequence is not translated
    // here, so a control character has to be in the value already.
    if (n == QLatin1String("gstrFontWide")) { s.gstrFontWide = value; return {}; }
    if (n == QLatin1String("gstrFontNormal")) { s.gstrFontNormal = value; return {}; }
    if (n == QLatin1String("gstrFontCondensed")) { s.gstrFontCondensed = value; return {}; }
    // Names are compared whole, so this field and gstrFontCondensed cannot be mistaken for each
    // other, whichever line comes first.
    if (n == QLatin1String("gstrFontCondensed2")) { s.gstrFontCondensed2 = value; return {}; }
    if (n == QLatin1String("gintLineWidth")) { s.gintLineWidth = value.toInt(); return {}; }
    // Spaces survive because the value is never trimmed: a value of three spaces is stored as
    // three spaces.
    if (n == QLatin1String("gstrLeftMargin")) { s.gstrLeftMargin = value; return {}; }
    if (n == QLatin1String("gintLaserFontSize")) { s.gintLaserFontSize = value.toInt(); return {}; }
    if (n == QLatin1String("gstrNoteMargin")) { s.gstrNoteMargin = value; return {}; }
    if (n == QLatin1String("gstrHostName")) { s.gstrHostName = value; return {}; }
    if (n == QLatin1String("gstrComPortKey")) { s.gstrComPortKey = value; return {}; }
    if (n == QLatin1String("gstrOrvPrintKey")) { s.gstrOrvPrintKey = value; return {}; }
    if (n == QLatin1String("gstrCompanyName")) { s.gstrCompanyName = value; return {}; }
    if (n == QLatin1String("gstrCompanyCity")) { s.gstrCompanyCity = value; return {}; }
    if (n == QLatin1String("gstrCompanyPhone")) { s.gstrCompanyPhone = value; return {}; }
    if (n == QLatin1String("gstrCompanyGstId")) { s.gstrCompanyGstId = value; return {}; }
    if (n == QLatin1String("gstrBranchName")) { s.gstrBranchName = value; return {}; }
    if (n == QLatin1String("gstrWorkBranchName")) { s.gstrWorkBranchName = value; return {}; }
    // The branch codes are separate fields: setting this one leaves gstrWorkBranchCode,
    // gstrIniBranchCode, gstrUserBranchCode and gstrCentreBranchCode as they were. A case that
    // needs them to agree has to set each of them.
    if (n == QLatin1String("gstrBranchCode")) { s.gstrBranchCode = value; return {}; }
    if (n == QLatin1String("gstrWorkBranchCode")) { s.gstrWorkBranchCode = value; return {}; }
    if (n == QLatin1String("gstrBranchPhone")) { s.gstrBranchPhone = value; return {}; }
    if (n == QLatin1String("gstrBranchMobile1")) { s.gstrBranchMobile1 = value; return {}; }
    if (n == QLatin1String("gstrBranchMobile")) { s.gstrBranchMobile = value; return {}; }
    // Goes through toInt and not through flag, unlike the other gbln fields. "1" and "0" work as
    // they do there, but the word "true" is not a number and stores 0.
    if (n == QLatin1String("gblnFixedRate")) { s.gblnFixedRate = value.toInt(); return {}; }
    if (n == QLatin1String("gblnCashConditionsPrint")) { s.gblnCashConditionsPrint = flag; return {}; }
    if (n == QLatin1String("gblnCashMinRateCheck")) { s.gblnCashMinRateCheck = flag; return {}; }
    if (n == QLatin1String("gblnBulkBookingPrint")) { s.gblnBulkBookingPrint = flag; return {}; }
    if (n == QLatin1String("gblnCounterBookingStatus")) { s.gblnCounterBookingStatus = flag; return {}; }
    if (n == QLatin1String("gblnCashBulkBooking")) { s.gblnCashBulkBooking = flag; return {}; }
    if (n == QLatin1String("gblnConcessionBooking")) { s.gblnConcessionBooking = flag; return {}; }
    if (n == QLatin1String("gblnOrvBooking")) { s.gblnOrvBooking = flag; return {}; }
    if (n == QLatin1String("gblnOrvPrint")) { s.gblnOrvPrint = flag; return {}; }
    if (n == QLatin1String("gblnCounterBookingWithManifest")) { s.gblnCounterBookingWithManifest = flag; return {}; }
    // A text field although it is named for a weight: "2.50" stays "2.50", where gdblDocWeight
    // would turn it into the number 2.5.
    if (n == QLatin1String("gstrVolumetricWeight")) { s.gstrVolumetricWeight = value; return {}; }
    if (n == QLatin1String("gstrMonthDb")) { s.gstrMonthDb = value; return {}; }
    if (n == QLatin1String("gstrGstStatus")) { s.gstrGstStatus = value; return {}; }
    // Changes the name only. The user category and the rights below are not looked up from it, so
    // a case that plays a different user sets those fields too.
    if (n == QLatin1String("gstrLoginUser")) { s.gstrLoginUser = value; return {}; }
    if (n == QLatin1String("gstrUserBranchCode")) { s.gstrUserBranchCode = value; return {}; }
    if (n == QLatin1String("gstrCentreCode")) { s.gstrCentreCode = value; return {}; }
    if (n == QLatin1String("gstrCentreName")) { s.gstrCentreName = value; return {}; }
    if (n == QLatin1String("gstrOfficeType")) { s.gstrOfficeType = value; return {}; }
    if (n == QLatin1String("gstrCentreBranchCode")) { s.gstrCentreBranchCode = value; return {}; }
    if (n == QLatin1String("gstrHubCode")) { s.gstrHubCode = value; return {}; }
    if (n == QLatin1String("gstrPaymentLink2")) { s.gstrPaymentLink2 = value; return {}; }
    if (n == QLatin1String("gstrUserCategory")) { s.gstrUserCategory = value; return {}; }
    // Each right is an independent flag: switching one on or off changes no other, and
    // gstrUserCategory does not alter them here. A case that needs an exact set of rights should
    // also switch off the ones it does not want.
    if (n == QLatin1String("gblnRightPaid")) { s.gblnRightPaid = flag; return {}; }
    if (n == QLatin1String("gblnRightAccountParty")) { s.gblnRightAccountParty = flag; return {}; }
    if (n == QLatin1String("gblnRightNotPaid")) { s.gblnRightNotPaid = flag; return {}; }
    if (n == QLatin1String("gblnRightToPay")) { s.gblnRightToPay = flag; return {}; }
    if (n == QLatin1String("gblnRightIoc")) { s.gblnRightIoc = flag; return {}; }
    if (n == QLatin1String("gblnRightBom")) { s.gblnRightBom = flag; return {}; }
    if (n == QLatin1String("gblnRightOffice")) { s.gblnRightOffice = flag; return {}; }
    if (n == QLatin1String("gblnRightCollection")) { s.gblnRightCollection = flag; return {}; }
    if (n == QLatin1String("gblnRightCounterBooking")) { s.gblnRightCounterBooking = flag; return {}; }
    if (n == QLatin1String("gblnRightBookingCancel")) { s.gblnRightBookingCancel = flag; return {}; }
    if (n == QLatin1String("gblnRightManifestCancel")) { s.gblnRightManifestCancel = flag; return {}; }
    if (n == QLatin1String("gblnRightDailyReport")) { s.gblnRightDailyReport = flag; return {}; }
    if (n == QLatin1String("gblnRightMismatchReport")) { s.gblnRightMismatchReport = flag; return {}; }
    if (n == QLatin1String("gblnRightInvQuery")) { s.gblnRightInvQuery = flag; return {}; }
    if (n == QLatin1String("gblnRightInvManifest")) { s.gblnRightInvManifest = flag; return {}; }
    if (n == QLatin1String("gblnRightManifestReport")) { s.gblnRightManifestReport = flag; return {}; }
    if (n == QLatin1String("gblnRightInvBackUp")) { s.gblnRightInvBackUp = flag; return {}; }
    if (n == QLatin1String("gblnRightAcPodPrint")) { s.gblnRightAcPodPrint = flag; return {}; }
    if (n == QLatin1String("gstrOperatorName")) { s.gstrOperatorName = value; return {}; }
    if (n == QLatin1String("gstrPartySearchFile")) { s.gstrPartySearchFile = value; return {}; }
    // Reached only when no name matched, with the session untouched. The text is not empty, which
    // is how a misspelt field makes itself known instead of passing silently; it shows the trimmed
    // name that was compared.
    return QStringLiteral("<no session field %1>").arg(n);
}

// Gives the current value of a field as text, in the form a case would write it. The optional
// keeps two answers apart: a known field that is empty comes back as an empty string, an unknown
// name as no value at all. Callers have to test for a value first, since treating both as empty
// would let a misspelt name pass a check for an empty field.
std::optional<QString> sessionFieldText(const QString &name)
{
    // Const because checking must not change what is checked; the values are returned as copies,
    // so a later change to the session does not alter a text already handed out.
    const Session &s = session();
    // Trimmed the same way as in setSessionField, so a name accepted there is found here as well.
    const QString n = name.trimmed();
    if (n == QLatin1String("gstrRegionCode")) return s.gstrRegionCode;
    if (n == QLatin1String("gstrVersion")) return s.gstrVersion;
    if (n == QLatin1String("gstrConfigDb")) return s.gstrConfigDb;
    if (n == QLatin1String("gstrServerIni")) return s.gstrServerIni;
    // Returns the path only. What was read from that file into s.installation cannot be checked
    // through this name.
    if (n == QLatin1String("gstrConfigIni")) return s.gstrConfigIni;
    // Flags always read back as "1" or "0", whatever spelling set them: after setting "TRUE" the
    // text here is "1", so an expected value of "true" would not be equal to it.
    if (n == QLatin1String("gblnHeadOffice")) return QString::number(s.gblnHeadOffice ? 1 : 0);
    if (n == QLatin1String("gstrExportFolder")) return s.gstrExportFolder;
    if (n == QLatin1String("gstrXmlFolder")) return s.gstrXmlFolder;
    if (n == QLatin1String("gblnPartyCorrectionAllowed")) return QString::number(s.gblnPartyCorrectionAllowed ? 1 : 0);
    // QString::number uses at most six significant digits and drops trailing zeros: a stored 2.50
    // reads "2.5", 3.0 reads "3", and 1234.567 reads "1234.57". An expected text has to be written
    // in this shortened form to be equal.
    if (n == QLatin1String("gdblDocWeight")) return QString::number(s.gdblDocWeight);
    if (n == QLatin1String("gdblGtaWeight")) return QString::number(s.gdblGtaWeight);
    if (n == QLatin1String("gstrPrimaryServer")) return s.gstrPrimaryServer;
    if (n == QLatin1String("gstrAlternateServer")) return s.gstrAlternateServer;
    if (n == QLatin1String("gstrIniBranchCode")) return s.gstrIniBranchCode;
    if (n == QLatin1String("gstrIniSubBranchCode")) return s.gstrIniSubBranchCode;
    if (n == QLatin1String("gstrManifestPrinter")) return s.gstrManifestPrinter;
    if (n == QLatin1String("gstrReportPath")) return s.gstrReportPath;
    if (n == QLatin1String("gstrPrtPath")) return s.gstrPrtPath;
    // The text is rebuilt from the stored number, not from what was typed: "003" reads back as
    // "3", and a value that could not be converted reads "0".
    if (n == QLatin1String("gintScalePort")) return QString::number(s.gintScalePort);
    if (n == QLatin1String("gblnScaleWeight")) return QString::number(s.gblnScaleWeight ? 1 : 0);
    if (n == QLatin1String("gstrScaleSettings")) return s.gstrScaleSettings;
    if (n == QLatin1String("gintMfBookingStatus")) return QString::number(s.gintMfBookingStatus);
    if (n == QLatin1String("gstrBookingPrinterType")) return s.gstrBookingPrinterType;
    if (n == QLatin1String("gstrBookingPrinter")) return s.gstrBookingPrinter;
    if (n == QLatin1String("gstrPodPrint")) return s.gstrPodPrint;
    if (n == QLatin1String("gstrReportPrinterType")) return s.gstrReportPrinterType;
    if (n == QLatin1String("gintCashPrintPercentage")) return QString::number(s.gintCashPrintPercentage);
    if (n == QLatin1String("gintGtaStatus")) return QString::number(s.gintGtaStatus);
    if (n == QLatin1String("gstrCashPrinter")) return s.gstrCashPrinter;
    if (n == QLatin1String("gstrCalculator")) return s.gstrCalculator;
    if (n == QLatin1String("gstrServiceWebsite")) return s.gstrServiceWebsite;
    if (n == QLatin1String("gstrServiceNetworkPage")) return s.gstrServiceNetworkPage;
    if (n == QLatin1String("gstrScaleType")) return s.gstrScaleType;
    if (n == QLatin1String("gstrHotcStickerPrinter")) return s.gstrHotcStickerPrinter;
    // Joins with the same bar the setter splits on, so "A||B" comes back unchanged. A list without
    // entries and a list with one empty entry both read as an empty text and cannot be told apart
    // here.
    if (n == QLatin1String("gstrMenuShowItems")) return s.gstrMenuShowItems.join(QLatin1Char('|'));
    if (n == QLatin1String("gstrCityHotKeys")) return s.gstrCityHotKeys.join(QLatin1Char('|'));
    if (n == QLatin1String("gstrFontWide")) return s.gstrFontWide;
    if (n == QLatin1String("gstrFontNormal")) return s.gstrFontNormal;
    if (n == QLatin1String("gstrFontCondensed")) return s.gstrFontCondensed;
    if (n == QLatin1String("gstrFontCondensed2")) return s.gstrFontCondensed2;
    if (n == QLatin1String("gintLineWidth")) return QString::number(s.gintLineWidth);
    if (n == QLatin1String("gstrLeftMargin")) return s.gstrLeftMargin;
    if (n == QLatin1String("gintLaserFontSize")) return QString::number(s.gintLaserFontSize);
    if (n == QLatin1String("gstrNoteMargin")) return s.gstrNoteMargin;
    if (n == QLatin1String("gstrHostName")) return s.gstrHostName;
    if (n == QLatin1String("gstrComPortKey")) return s.gstrComPortKey;
    if (n == QLatin1String("gstrOrvPrintKey")) return s.gstrOrvPrintKey;
    if (n == QLatin1String("gstrCompanyName")) return s.gstrCompanyName;
    if (n == QLatin1String("gstrCompanyCity")) return s.gstrCompanyCity;
    if (n == QLatin1String("gstrCompanyPhone")) return s.gstrCompanyPhone;
    if (n == QLatin1String("gstrCompanyGstId")) return s.gstrCompanyGstId;
    if (n == QLatin1String("gstrBranchName")) return s.gstrBranchName;
    if (n == QLatin1String("gstrWorkBranchName")) return s.gstrWorkBranchName;
    if (n == QLatin1String("gstrBranchCode")) return s.gstrBranchCode;
    if (n == QLatin1String("gstrWorkBranchCode")) return s.gstrWorkBranchCode;
    if (n == QLatin1String("gstrBranchPhone")) return s.gstrBranchPhone;
    if (n == QLatin1String("gstrBranchMobile1")) return s.gstrBranchMobile1;
    if (n == QLatin1String("gstrBranchMobile")) return s.gstrBranchMobile;
    // Written as a number without the 1/0 choice used for the flags, matching the toInt on the
    // setting side.
    if (n == QLatin1String("gblnFixedRate")) return QString::number(s.gblnFixedRate);
    if (n == QLatin1String("gblnCashConditionsPrint")) return QString::number(s.gblnCashConditionsPrint ? 1 : 0);
    if (n == QLatin1String("gblnCashMinRateCheck")) return QString::number(s.gblnCashMinRateCheck ? 1 : 0);
    if (n == QLatin1String("gblnBulkBookingPrint")) return QString::number(s.gblnBulkBookingPrint ? 1 : 0);
    if (n == QLatin1String("gblnCounterBookingStatus")) return QString::number(s.gblnCounterBookingStatus ? 1 : 0);
    if (n == QLatin1String("gblnCashBulkBooking")) return QString::number(s.gblnCashBulkBooking ? 1 : 0);
    if (n == QLatin1String("gblnConcessionBooking")) return QString::number(s.gblnConcessionBooking ? 1 : 0);
    if (n == QLatin1String("gblnOrvBooking")) return QString::number(s.gblnOrvBooking ? 1 : 0);
    if (n == QLatin1String("gblnOrvPrint")) return QString::number(s.gblnOrvPrint ? 1 : 0);
    if (n == QLatin1String("gblnCounterBookingWithManifest")) return QString::number(s.gblnCounterBookingWithManifest ? 1 : 0);
    if (n == QLatin1String("gstrVolumetricWeight")) return s.gstrVolumetricWeight;
    if (n == QLatin1String("gstrMonthDb")) return s.gstrMonthDb;
    if (n == QLatin1String("gstrGstStatus")) return s.gstrGstStatus;
    if (n == QLatin1String("gstrLoginUser")) return s.gstrLoginUser;
    if (n == QLatin1String("gstrUserBranchCode")) return s.gstrUserBranchCode;
    if (n == QLatin1String("gstrCentreCode")) return s.gstrCentreCode;
    if (n == QLatin1String("gstrCentreName")) return s.gstrCentreName;
    if (n == QLatin1String("gstrOfficeType")) return s.gstrOfficeType;
    if (n == QLatin1String("gstrCentreBranchCode")) return s.gstrCentreBranchCode;
    if (n == QLatin1String("gstrHubCode")) return s.gstrHubCode;
    if (n == QLatin1String("gstrPaymentLink2")) return s.gstrPaymentLink2;
    if (n == QLatin1String("gstrUserCategory")) return s.gstrUserCategory;
    if (n == QLatin1String("gblnRightPaid")) return QString::number(s.gblnRightPaid ? 1 : 0);
    if (n == QLatin1String("gblnRightAccountParty")) return QString::number(s.gblnRightAccountParty ? 1 : 0);
    if (n == QLatin1String("gblnRightNotPaid")) return QString::number(s.gblnRightNotPaid ? 1 : 0);
    if (n == QLatin1String("gblnRightToPay")) return QString::number(s.gblnRightToPay ? 1 : 0);
    if (n == QLatin1String("gblnRightIoc")) return QString::number(s.gblnRightIoc ? 1 : 0);
    if (n == QLatin1String("gblnRightBom")) return QString::number(s.gblnRightBom ? 1 : 0);
    if (n == QLatin1String("gblnRightOffice")) return QString::number(s.gblnRightOffice ? 1 : 0);
    if (n == QLatin1String("gblnRightCollection")) return QString::number(s.gblnRightCollection ? 1 : 0);
    if (n == QLatin1String("gblnRightCounterBooking")) return QString::number(s.gblnRightCounterBooking ? 1 : 0);
    if (n == QLatin1String("gblnRightBookingCancel")) return QString::number(s.gblnRightBookingCancel ? 1 : 0);
    if (n == QLatin1String("gblnRightManifestCancel")) return QString::number(s.gblnRightManifestCancel ? 1 : 0);
    if (n == QLatin1String("gblnRightDailyReport")) return QString::number(s.gblnRightDailyReport ? 1 : 0);
    if (n == QLatin1String("gblnRightMismatchReport")) return QString::number(s.gblnRightMismatchReport ? 1 : 0);
    if (n == QLatin1String("gblnRightInvQuery")) return QString::number(s.gblnRightInvQuery ? 1 : 0);
    if (n == QLatin1String("gblnRightInvManifest")) return QString::number(s.gblnRightInvManifest ? 1 : 0);
    if (n == QLatin1String("gblnRightManifestReport")) return QString::number(s.gblnRightManifestReport ? 1 : 0);
    if (n == QLatin1String("gblnRightInvBackUp")) return QString::number(s.gblnRightInvBackUp ? 1 : 0);
    if (n == QLatin1String("gblnRightAcPodPrint")) return QString::number(s.gblnRightAcPodPrint ? 1 : 0);
    if (n == QLatin1String("gstrOperatorName")) return s.gstrOperatorName;
    if (n == QLatin1String("gstrPartySearchFile")) return s.gstrPartySearchFile;
    // No value, as distinct from an empty string, tells the caller that the name is unknown.
    // Returning an empty string here would make a misspelt name look like an empty field.
    return std::nullopt;
}

}  // namespace testsupport
