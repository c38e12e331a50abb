#include "app/menutree.h"

#include "app/changebranch.h"
#include "session/session.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace app {

namespace {

// The menu tree, one item a line in menu order: depth (">" per level), kind
// (T top menu, TC top-level command, S submenu, C command, - separator), control
// name, caption, screen, "modal"/"modeless", options: hidden (hidden at start),
// ho (head-office only), nA..nD (operator-name prompt), sp=... (special command),
// v:NAME=VALUE (a value of the screen's argument), title=TEXT (the title the screen
// shows and prints), caption=TEXT (its window caption); "@N@" stands for N blanks.
const char *const kTree = R"TREE(
T|mnuBooking|&Booking     |||
>S|mnuCounterBook|&Counter Booking|||
>>C|mnu_InvoicePrePrinted_Form|Pre Printed Form|frmInvBooking|modeless|hidden;nB
>>C|mnu_Booking_weight|Pre Printed Form - Weigh Scale|frmInvBookingWeight|modeless|hidden;nC
>>C|mnu_Booking_weight_MF|Pre Printed Form - Weigh Scale MF|frmInvBookingWeightMF|modeless|hidden;nC
>>C|mnu_Booking_Manifest|Pre Printed Form - Manifest|frmInvBookingConcession|modeless|hidden;nC;sp=mfkeep
>>C|mnu_Booking_ManifestMF|Pre Printed Form - MF Destination|frmInvBookingConcessionMF|modeless|hidden;nC
>>C|mnu_preprint_concession|Pre Printed Form|frmInvBookingConcession|modal|nD;v:mfBookingStatus=0
>>C|mnu_Inv_ManualBooking|Manual Booking|frmInvBookingManualNo|modal|nD;v:mfBookingStatus=0;v:cashBulkMenu=False
>>C|mnu_BB_Credit|Bulk Booking - Credit|frmCreditBulk|modal|ho
>>C|mnu_Bulk_Booking|Bulk Booking - New|frmCreditBullk2|modal|ho
>>C|mnu_ORV_Booking|ORV Booking|frmInvORVBooking|modal|nD;v:mfBookingStatus=0;v:cashBulkMenu=False
>>-|mnu_CounterLine2||||hidden
>>C|mnu_Apps_Booking|Apps Booking|frmMobBooking|modeless|hidden;nA
>>C|mnu_apps_manifest|Apps Manifest|frmAppsMF|modeless|hidden;nA
>>C|mnu_apps_weight_entry|Apps Booking Weight Entry|frmAppsWeightEntry|modal|hidden
>>C|mnu_BranchMF|Branch Booking Manifest|frmBranchBookingManifest|modeless|hidden;nA
>>C|mnu_BB_Wgt_Entry|Branch Booking Weight Entry|frmBookingWgtEntry|modal|hidden
>>C|mnu_Booking_AutoNo|Auto Invoice No|frmInvBookingAuto|modeless|hidden;nB
>>C|mnu_Mango_Booking|Mango Booking|frmMangoBooking|modeless|hidden
>>-|mnu_Sep6||||
>>C|mnu_Cash_bulkbooking|Cash Bulk Booking|frmCityInvBookingWeight|modeless|hidden;nB
>>C|mnu_BulkBooking|Bulk Booking|||hidden;sp=none
>>C|mnu_bulkBooking_SameParty|Bulk Booking - Same Party|frmBulkSameParty|modal|hidden;v:cashBulkMenu=False
>>-|mnu_CounterLine42||||hidden
>>C|mnu_Bulk_Booking_Print|Bulk Booking Print|frmBulkBkgPrint|modal|
>>C|mnu_BulkBooking_Label|Bulk Booking - Label Print|frmLabelPrint|modeless|ho
>>C|mnu_BookingNo_Update|Other Courier Booking No Update|frmBookingNoUpdate|modeless|ho
>>C|mnu_orvpremium_print|Orvane Consignment Print|frmOrvPremiumPrint|modal|hidden
>>C|mnu_Cod_Print|COD Consignment Print|frmCODPrint|modal|hidden
>>C|mnu_Statement_Booking|Acct party Statement Booking|frmStatementBooking|modal|hidden;ho
>>C|mnu_season_booking_print|Season Booking Consignment Print|frmSeasonBookingPrint|modal|hidden
>>C|mnu_packing_type_entry|Packing Type Entry|frmPackingTypeEntry|modal|hidden
>>C|mnu_entry_inational|International Consignment Entry|frmInternationalEntry|modal|hidden
>>-|mnu_CounterLine3||||hidden
>C|mnu_Manual_Con_entry|Manual Consignment Entry|frmConsignEntryWOAdds|modal|
>-|mnuBookingSep1||||
>C|mnuReprint|POD &Reprint|frmPODReprint|modeless|
>C|mnu_acct_Reprint|Acct POD Print|frmPodPrintAcct|modal|
>C|mnu_bulk_pod_Print|Bulk POD Print|||sp=none
>C|mnu_CashBill|Cash Bill Reprint|frmCashReprint|modal|
>C|mnuBillCancel|Counter Booking Cancel|frmReprint|modal|ho;sp=billcancel;v:billCancel=True;caption=Invoice - Bill Cancel
>C|mnu_cashbulk|Cash Bill Bulk Booking|frmWhiteSlipPrint|modal|
>-|mnuBookingSep3||||
>C|MNU_MASS_BOOKING|Mass Booking (Auto Manifest) |frmInvMassBooking|modal|hidden;v:manifestType=Normal
>-|mnuBookingSep4||||hidden
>C|mnu_Consign_BookEntry|Consign. No Book Entry|frmDlyConsBkEntry|modal|
>C|mnu_pickup_print|Pickup Sheet Print|frmPickupPrint|modal|
>C|mnu_pickup_entry|Pickup Entry|frmPickupEntry|modal|
>C|mnu_coll_Rpt|Collection Report|frmDailyCollectionRpt|modal|
>C|mnu_format_print|Daily Statement Format Print|frmDailyFormat|modal|
>C|mnu_party_Correction|Party Correction|frmPartyCorrection|modal|sp=partycorrection;v:correctionMode=Acct. Party
>C|mnu_change_password|Change Password|frmChangePasswd|modal|
>C|mnu_Attendance_Entry|Attendance Entry|frmAttendanceEntry|modal|
>C|mnu_attendance_report|Attendance Report|frmAttendanceReport|modal|
T|mnuQuery|   &Query|||
>C|mnuInvoiceQuery|Invoice Query|frmQuery|modal|
>-|mnuQuerySep1||||
>C|mnuManifestQuery|Manifest Query|frmManifestQuery|modal|
T|mnu_BranchOMF|      Branch &Outgoing Manifest|||
>C|mnu_branch_mf|Scanner Manifest|frmManifest_BarCodeNo|modal|v:manifestMode=Computer;v:manifestType=Normal
>C|mnu_omf_reprint|Manifest Reprint|frmManifestReprint|modal|v:manifestType=ManifestRePrint
>C|mnu_Branch_hotc_entry|HOTC Weight Entry|frmHotcWeightEntry|modal|
T|mnuManifest|      Outgoing &Manifest      |||
>S|mnu_Manifest_MFNo_Barcode|&Scanner Manifest - M.F No BarCode|||
>>C|mnu_Scanner_MFNo_Barcode|Scanner Manifest|frmManifest_BarCodeNo|modal|v:manifestMode=Computer;v:manifestType=Normal
>>-|mnu_Manifest_Barcode_Bulk||||
>>C|mnuScannerMFMoreDocs|Scanner Manifest - More than 35 Docs|frmScannerManifest35Docs|modeless|v:manifestMode=Computer;v:manifestType=Normal
>>C|mnu_orvmanifest|Scanner Manifest -More than 35 - ORV|frmOrvManifest|modeless|v:manifestMode=Computer;v:manifestType=Normal
>>-|mnuScannerMF35Docs||||
>>C|mnu_ScannerManifest_Barcode_Bulk|Scanner Manifest - Bulk Print|frmManifest_BarCodeBulk|modal|v:manifestMode=Computer;v:manifestType=Bulk
>-|mnuManifestSep1||||
>S|mnu_outgoing_MFNo_AutoGenerate|Scanner Manifest - M.F No. Auto Generate|||
>>C|mnuScannerManifest|Scanner Manifest|frmScannerManifest|modal|v:manifestMode=Computer;v:manifestType=Normal
>>-|mnuManifestSep11||||
>>C|mnu_Scanner_MF_MoreThan|Scanner Manifest - More than 35 Docs|frmScannerManifest35|modal|v:manifestMode=Computer;v:manifestType=Normal
>>-|mnu_MF_Line1||||
>>C|mnu_Manifest_BulkPrint|Scanner Manifest - Bulk|frmScannerManifestBulk|modal|v:manifestMode=Computer;v:manifestType=Bulk
>-|mnuManifestSep2||||
>S|mnu_OutHotc_Manifest|&HOTC Manifest|||
>>C|mnuHODCManifest|HOTC Manifest|frmMCManifest|modal|v:manifestMode=HOTC;v:manifestType=Normal;caption=HOTC Manifest;title=HOTC Manifest
>>-|mnu_Sep7||||
>>C|mnu_HOTC_MF_Scanner|HOTC - Manifest Scanner|frmHotcMFScan|modal|v:manifestMode=HOTC;v:manifestType=Normal
>>C|mnu_hotc_weighingscale|HOTC - Manifest Scanner - Weighing Scale|frmScaleHotcMFScan|modal|v:manifestMode=HOTC;v:manifestType=Normal
>>C|mnu_Hotc_New_Scale|HOTC - Manifest Scanner - New Weighing Scale|frmScaleHotcMFScan2|modal|v:manifestMode=HOTC;v:manifestType=Normal
>-|mnuManifestSep3||||
>S|mnu_ManualManifest|Manual Mani&fest|||
>>C|mnuManualManifest|Manual Manifest-Docs|frmManualManifest|modal|v:manifestMode=Manual
>>-|mnu_ManifestLine9||||
>>C|mnu_HotcManualManifest|Manual Manifest - HOTC|frmManualHotcManifest|modal|v:manifestMode=Manual;v:manifestType=Normal
>-|mnuManifestSepBulk1||||
>C|mnu_OutgoingMF_Reprint|Outgoing Manifest Bulk Print|frmManifestBulkPrint|modal|v:manifestMode=Computer;v:manifestType=Bulk
>-|mnu_ManifestLine8||||
>C|mnu_HotcManifest_Print|HOTC &Manifest Print|frmMFHotcPrint|modal|v:manifestMode=HOTC
>-|mnu_ManifestLine10||||
>C|mnu_booking_doc_wgt_entry|Booking Docs Weight Entry|frmBookingDocWgtEntry|modal|
>C|mnu_HotcWeightEntry|HOTC &Weight Entry|frmHotcWeightEntry|modal|
>C|mnu_OTC_Entry|OTC Vehicle Entry|frmVehicleEntry|modeless|
>C|mnu_omf_drs_rpt|OMF vs RO DRS Report|frmOMFRoDRS|modal|
T|mnuCollectionReport|    &Collection Report|||
>C|mnuCollectionStatus|Overall Collection|frmCollectionStatus|modal|
>-|mnuCollectionReportSep1||||
>C|mnuOverallUserCollection|Overall User Collection|frmUserCollection|modal|v:collectionScope=Overall;title=Overall User Collection
>-|mnuCollectionReportSep2||||
>C|mnuUserCollection|User Collection|frmUserCollection|modal|v:collectionScope=Individual;title=User Collection
>C|mnu_systemwise_collection|Systemwise Collection Report|frmSystemWiseCollectionReport|modal|v:collectionScope=Overall;title=Overall System Wise Collection
>-|mnuCollectionReportSep3||||
>C|mnuDenomination|Denomination|frmDenomination|modal|hidden
T|mnu_Branch_Reports|  Branch Re&ports|||
>C|mnu_br_06|Over All Collection Report|||sp=none
>C|mnu_br_07|Paid Statement|frmBookingReport|modal|sp=statement;v:transactionMode=Paid;title=Paid Statement
>C|mnu_br_08|Acct Statement Overall|frmBookingReport|modal|sp=statement;v:transactionMode=Acct. Party;v:branchWise=False;title=A/C. Party Statement
>C|mnu_br_09|Acct Statement Branchwise|frmBookingReportBranch|modal|v:transactionMode=Acct. Party;v:branchWise=True
>C|mnu_br_01|Booking ConNo Report|frmBookingNoReport|modal|
>C|mnu_br_02|Daily Overall Report|frmDailyReport|modal|
>C|mnu_br_03|Daily Paid Statement|frmBookingStmt|modal|
>C|mnu_br_04|Bulk Booking Datewise Print|frmBulkDatePrint|modal|
>C|mnu_br_05|Consign No Book Entry Report|frmDlyConsBkRpt|modal|
>C|mnu_stock_report|Consign No Stock Report|frmStockReport|modal|
>C|mnu_branch_mf_rpt|Manifest Report|frmBranchRpt|modal|
T|mnuReports|    &Reports|||
>S|mnu_Statments|Daily Statements|||
>>C|mnuPaidStatement|&Paid Statement|frmBookingReport|modal|sp=statement;v:transactionMode=Paid;title=Paid Statement
>>C|mnu_paid_new|Paid Statement New Format|frmPaidStatement|modal|
>>C|mnu_concession_report|Concession Report|frmConcessionReport|modal|
>>C|mnu_Orv_premium_rpt|Orvane Report|frmOrvPremiumReport|modal|
>>C|mnu_orv_staffwise|Orvane Staff Wise|frmOrvPremiumStaffReport|modal|
>>C|mnu_Orv_BookingDetails|Orvane Booking Details|frmOrvpremiumBookingDet|modal|
>>C|mnu_booking_type_report|Booking Type wise booking details|frmBookingTypeWiseReport|modal|
>>C|mnu_report_international|International Booking Report|frmInternationalReport|modal|
>>C|mnu_Apps_Report|Apps Booking Report|frmAppsReport|modal|
>>C|mnu_apps_branch_bk_Rpt|Apps Branch Booking Report|frmAppsBranchBookingRpt|modal|
>>C|mnu_SP_Log|Set Pieces Correction Log Rpt|frmSetPiecesLogRpt|modal|
>>-|mnuReportsSep1||||
>>S|mnuAccountParty|&Account Party Statement|||
>>>C|mnuOverall|Overall Statement|frmBookingReport|modal|sp=statement;v:transactionMode=Acct. Party;v:branchWise=False;title=A/C. Party Statement
>>>-|mnuAccountPartySep1||||
>>>C|mnuBranchWise|Branch-Wise Statement|frmBookingReportBranch|modal|v:transactionMode=Acct. Party;v:branchWise=True
>>-|mnuReportsSep2||||
>>C|mnuNotPaid|&Not Paid Statement|frmBookingReport|modal|sp=statement;v:transactionMode=Not Paid;title=Not Paid Statement
>>-|mnuReportsSep3||||
>>C|mnuIOC|&I.O.C  Statement|frmBookingReport|modal|sp=statement;v:transactionMode=I.O.C.;title=I.O.C. Statement
>>-|mnuReportsSep4||||
>>C|mnuToPay|&To Pay Statement|frmBookingReport|modal|sp=statement;v:transactionMode=To Pay;title=To Pay Statement
>>C|mnu_book_rpt|Booking ConsignNo Report|frmBookingNoReport|modal|
>>C|mnu_daily_over_rpt|Daily Overall Report|frmDailyReport|modal|
>>C|mnu_Daily_Cumulative_Report|Daily Cumulative Report|frmHODailyReport|modal|
>>C|mnu_daily_statement|Daily Paid Statement|frmBookingStmt|modal|
>>C|mnu_Mango_Bk_Rpt|Mango Booking Report|frmMangoReport|modal|
>-|mnuReportsSep5||||
>S|mnu_BulkBooking_Print|Bulk Booking Print|||
>>C|mnu_Bulk_Print|Bulk Print|frmBulkPrint|modal|hidden
>>C|mnu_bulk_Cashprint|Bulk Print Cash Booking|frmBulkPrint_Cash|modal|
>>C|mnu_BulkDate_Print|Bulk Booking Datewise Print|frmBulkDatePrint|modal|
>-|mnuManifestSep13||||
>S|mnuCancelReport|&Cancel Report|||
>>C|mnuOverallCancel|Overall Report|frmCancelReport|modal|v:cancelScope=Overall;title=Invoice Bill - Overall Cancel Report
>>-|mnuReportsSep6||||
>>C|mnuUserCancel|Individual Cancel Report|frmCancelReport|modal|v:cancelScope=Individual;title=Invoice Bill - Cancel Report
>-|mnu_Sep21||||
>S|mnu_MisMatch_Reports|Mismatch Reports|||
>>S|mnuManifestMismatch|Manifest Mismatch|||
>>>C|mnu_ManifestMismatchDateWise|&DateWise|frmManifestMismatch|modal|
>>>-|mnu_MismatchLine1||||
>>>C|mnu_ManifestMismatch_ConsignWise|Consign No. Wise|frmManifestMisMatchConWise|modal|
>>-|mnuManifestSep5||||
>>S|mnuInvoiceMismatch|Invoice Mismatch|||
>>>C|mnu_InvoiceMismatch_Datewise|&Date Wise|frmInvoiceMismatch|modal|
>>>-|mnu_MismatchLine2||||
>>>C|mnu_InvoiceMismatch_ConsignWise|&Consign No. Wise|frmInvoiceMismatchConWise|modal|
>>-|mnuManifestSep6||||
>>C|mnu_mismatch|Sorting Code wise Mismatch|frmSortingMismatch|modal|
>>C|mnu_sorting_code_book_report|Sorting Code wise Booking Report|frmSortingCodeWiseBookRpt|modal|
>>C|mnu_Pincode_Entry|Pincode Entry Report|frmPincodeReport|modal|
>>S|mnu_ConsignmentNo_Mismatch|ConsignmentNo Mismatch Report|||
>>>C|mnu_Invoice_ConBookMismatch|Outgoing Manifest Vs Con. Book Entry|frmMissConsReport|modal|v:mismatchKind=I
>>>-|mnu_MismatchBookLine1||||
>>>C|mnu_Manifest_ConBook_Mismatch|AccountCopy Entry Vs Con. Book Entry|frmMissConsReport|modal|v:mismatchKind=M
>-|mnu_ReportLine23||||
>S|mnu_Book_Entry_Rpt|Book Entry Report|||
>>C|mnu_ConsignBook_EntryReport|Consign No Book Entry Report|frmDlyConsBkRpt|modal|
>>C|mnu_BookEntry_Cumulative|Consign No Book Entry Cumulative Report|frmCumConsBkRpt|modal|
>-|mnu_ReportLine21||||
>S|mnu_Outgoing_MF_Report|Outgoing Manifest Reports|||
>>C|mnu_ManifestNos_Print|Outgoing Manifest Nos. Print|frmManifestNosPrint|modal|
>>-|mnuManifestSep4||||
>>C|MNU_REPRINT|Outgoing Manifest Reprint|frmManifestReprint|modal|v:manifestType=ManifestRePrint
>>-|mnuManifestSep7||||
>>C|mnu_Outgoing_MFNo_Print|Outgoing Manifest MFNo Wise Print|frmManifestReprint|modal|v:manifestType=MFNoPrint
>>-|mnu_Sep19||||
>>C|mnu_OutgoingMF_Destination|Outgoing M.F Destination Wise|frmOutDestination|modal|
>>-|mnu_ReportLine31||||
>>C|MNU_MANIFEST_OVERALL_REPORT|Over All|frmManifestReport|modal|v:manifestReportScope=Overall;caption=Overall Outgoing Manifest Report@80@ Esc - Cancel
>>-|MNU_MANIFEST_SEP1||||
>>C|MNU_MANIFEST_MACHINEWISE|Machine-wise|frmManifestReport|modal|v:manifestReportScope=Machine;caption=Machine-Wise Outgoing Manifest Report@70@ Esc - Cancel
>>-|MNU_MANIFEST_SEP2||||
>>C|MNU_MANIFEST_USERWISE|User-wise|frmManifestReport|modal|v:manifestReportScope=User;caption=User-Wise Outgoing Manifest Report@70@ Esc - Cancel
>>-|mnu_manifestRep_Line3||||
>>C|mnu_EntryTime_Report|Entry Time Report|frmEntryTimeReport|modal|
>>-|mnu_manifestRep_Line4||||
>>C|mnu_Packets_Report|Manifest Packets Report|frmManifestPktReport|modal|
>>C|Mnu_Weight_Type|Manifest Weight Type wise Report|frmWeightTypeRpt|modal|
>>C|mni_NotIssue_Cno_Rpt|Not Issued Consign No Report|frmNonBookingCNoRpt|modeless|
>-|mnuManifestSep10||||
>C|mnu_ManifestCancel|Outgoing Manifest Cancel|frmManifestCancel|modal|
>-|mnuManifestSep8||||
>C|mnu_OutgoingHOTCReport|Outgoing HOTC Docs Report|frmHOTCReport|modal|
>C|mnu_hotc_overall|Outgoing Overall HOTC Doc Report|frmOverAllHOTCReport|modal|
>C|mnu_RO_OMF_Report|RO Outgoing MF Details|frmROHOTCReport|modal|
>-|mnu_ReportLine20||||
>C|mnu_Outgoing_MF_Details|Outgoing Manifest Details|frmOutMFReport|modal|
>-|mnu_HotcManifest_Report||||
>C|mnuOutgoingMFDestinationwise|Outgoing Manifest Destination Wise|frmOutMFDestRpt|modal|
>-|mnuManifestDestWise||||
>C|MNU_CUTSHEET_REPORT|Cut Sheet Report|frmManifestHubReport|modal|
>-|mnuManifestSep12||||
>C|mnu_Cutsheet_HOTCReport|Cut Sheet HOTC Report|frmManifestHubHOTCReport|modal|
>-|mnuMsConRpt||||
>C|mnuMissingConNoRpt|Missing ConNo Report Book Entry vs O.M.F|frmMissConNo|modal|
>-|mnuDeleteDetailsRpt||||
>C|mnuDeletedDetailsReport|Deleted Details Report|frmDeletedRpt|modal|
>-|mnuBookAmtVer||||
>C|mnuBookingAmtVerification|Booking Amount Verification|frmBookingAmtVer|modal|
>C|mnu_NotPickup|Not Booking/Pickup Report|frmNotPickupReport|modal|
T|mnuTextFileConversion|&Text File Conversion|||hidden
>C|mnuManifestConversion|Outgoing Manifest Details|frmConversion|modal|
TC|mnuBranch|    Change &Database|frmChangeBranch|modal|
T|mnuHelp|    &Help|||hidden
>C|mnuAbout|About Invoice....|||sp=about
TC|mnuQuit|    E&xit|||sp=exit
)TREE";

QString expandBlanks(QString v)
{
    static const QRegularExpression re(QStringLiteral("@(\\d+)@"));
    QRegularExpressionMatch m;
    while ((m = re.match(v)).hasMatch()) v.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), QLatin1Char(' ')));
    return v;
}

const QHash<QString, Special> &specials()
{
    static const QHash<QString, Special> h{{QStringLiteral("none"), Special::NoCommand},
                                           {QStringLiteral("statement"), Special::Statement},
                                           {QStringLiteral("partycorrection"), Special::PartyCorrection},
                                           {QStringLiteral("billcancel"), Special::BillCancel},
                                           {QStringLiteral("mfkeep"), Special::MfBookingKeep},
                                           {QStringLiteral("about"), Special::About},
                                           {QStringLiteral("exit"), Special::Exit}};
    return h;
}

const QHash<QString, NamePrompt> &prompts()
{
    static const QHash<QString, NamePrompt> h{{QStringLiteral("nA"), NamePrompt::A}, {QStringLiteral("nB"), NamePrompt::B},
                                              {QStringLiteral("nC"), NamePrompt::C}, {QStringLiteral("nD"), NamePrompt::D}};
    return h;
}

// One option of an item; an error text when it names something unknown.
QString readOption(MenuEntry &e, const QString &opt)
{
    const int eq = opt.indexOf(QLatin1Char('='));
    const QString key = opt.left(eq), value = eq < 0 ? QString() : expandBlanks(opt.mid(eq + 1));
    if (opt == QLatin1String("hidden")) e.startHidden = true;
    else if (opt == QLatin1String("ho")) e.headOfficeOnly = true;
    else if (prompts().contains(opt)) e.prompt = prompts().value(opt);
    else if (key == QLatin1String("sp") && specials().contains(value)) e.special = specials().value(value);
    else if (key == QLatin1String("title") || key == QLatin1String("caption")) return screenargs::setOption(e.args, key, value);
    else if (key.startsWith(QLatin1String("v:"))) return screenargs::setOption(e.args, key.mid(2), value);
    else return QStringLiteral("unknown option ") + opt;
    return {};
}

}  // namespace

QList<MenuEntry> parseMenuTree(const QString &table, QStringList *errors)
{
    QList<MenuEntry> out;
    QStringList stack;  // parent name per depth
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &raw : lines) {
        int depth = 0;
        while (depth < raw.size() && raw.at(depth) == QLatin1Char('>')) ++depth;
        const QStringList f = raw.mid(depth).split(QLatin1Char('|'));
        MenuEntry e;
        const QString kind = f.value(0);
        e.name = f.value(1);
        e.caption = f.value(2);
        e.screen = f.value(3);
        e.modal = f.value(4) != QLatin1String("modeless");
        if (kind == QLatin1String("T") || kind == QLatin1String("S")) e.kind = depth == 0 ? MenuKind::TopMenu : MenuKind::Submenu;
        else if (kind == QLatin1String("-")) { e.kind = MenuKind::Separator; e.caption = QStringLiteral("-"); }
        else e.kind = MenuKind::Command;
        stack.resize(depth + 1);
        e.parent = depth > 0 ? stack.at(depth - 1) : QString();
        stack[depth] = e.name;
        QStringList problems;
        for (const QString &opt : f.value(5).split(QLatin1Char(';'), Qt::SkipEmptyParts)) problems << readOption(e, opt);
        problems << screenargs::finish(e.args);
        for (const QString &p : std::as_const(problems))
            if (!p.isEmpty() && errors) *errors << e.name + QStringLiteral(": ") + p;
        out << e;
    }
    return out;
}

QStringList menuTreeErrors()
{
    QStringList errors;
    parseMenuTree(QString::fromUtf8(kTree), &errors);
    return errors;
}

const QList<MenuEntry> &menuTree()
{
    static const QList<MenuEntry> tree = [] {
        const QStringList errors = menuTreeErrors();
        if (!errors.isEmpty()) qFatal("The menu table names what this program does not know: %s", qPrintable(errors.join(QStringLiteral("; "))));
        return parseMenuTree(QString::fromUtf8(kTree), nullptr);
    }();
    return tree;
}

const MenuEntry *findMenuEntry(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < menuTree().size(); ++i) h.insert(menuTree().at(i).name, i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &menuTree().at(*it);
}

QStringList monthBoundItems()
{
    return {QStringLiteral("mnuCounterBook"), QStringLiteral("MNU_MASS_BOOKING"), QStringLiteral("mnu_Manual_Con_entry"),
            QStringLiteral("mnuManifest")};
}

bool isBookingOrManifestItem(const QString &name)
{
    const QStringList roots = monthBoundItems() + QStringList{QStringLiteral("mnu_BranchOMF")};
    for (const MenuEntry *e = findMenuEntry(name); e; e = findMenuEntry(e->parent))
        if (roots.contains(e->name)) return true;
    return false;
}

MenuState designMenuState()
{
    MenuState st;
    for (const MenuEntry &e : menuTree()) st.insert(e.name, MenuFlags{!e.startHidden, true});
    return st;
}

MenuState ApplyMenuRights(const Session &s)
{
    MenuState st = designMenuState();
    auto show = [&](std::initializer_list<const char *> names, bool visible) {
        for (const char *n : names) st[QLatin1String(n)].visible = visible;
    };

    // 1. Collection centres and booking offices: a fixed menu, nothing else decides.
    if (s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO")) {
        show({"mnuCounterBook", "mnu_CashBill", "mnu_coll_Rpt", "mnu_Branch_Reports", "mnu_ORV_Booking",
              "mnu_Attendance_Entry", "mnu_attendance_report"},
             true);
        show({"mnuQuery", "mnu_BranchOMF", "mnuManifest", "mnuCollectionReport", "mnuReports", "mnu_Manual_Con_entry",
              "mnuReprint", "mnu_acct_Reprint", "mnu_bulk_pod_Print", "mnuBillCancel", "mnu_cashbulk",
              "mnu_Consign_BookEntry", "mnu_pickup_print", "mnu_pickup_entry", "mnu_party_Correction", "mnu_BB_Credit",
              "mnu_Bulk_Booking", "mnu_Bulk_Booking_Print", "mnu_BulkBooking_Label", "mnu_BookingNo_Update"},
             false);
        return st;
    }
    // 2-9: one right each.
    show({"mnuCounterBook", "mnuBookingSep1", "mnu_BulkBooking_Print", "mnuManifestSep3", "mnuReprint"},
         s.gblnRightCounterBooking);
    show({"mnuBillCancel", "mnuBookingSep3", "mnuCancelReport", "mnu_Sep21"}, s.gblnRightBookingCancel);
    show({"mnuQuery"}, s.gblnRightInvQuery);
    show({"mnuCollectionStatus", "mnuOverallUserCollection", "mnuDenomination", "mnuCollectionReportSep1",
          "mnuCollectionReportSep2", "mnuCollectionReportSep3"},
         s.gblnRightCollection);
    show({"mnu_ManifestCancel", "mnuManifestSep8"}, s.gblnRightManifestCancel);
    show({"mnuManifest", "mnu_Outgoing_MF_Report", "mnuManifestSep10"}, s.gblnRightInvManifest);
    show({"mnu_Statments", "mnuReportsSep5"}, s.gblnRightDailyReport);
    show({"mnu_MisMatch_Reports", "mnu_ReportLine23"}, s.gblnRightMismatchReport);
    // 10. Book entry.
    if (s.gblnRightInvBackUp) {
        show({"mnu_Consign_BookEntry", "mnu_ConsignBook_EntryReport", "mnu_ReportLine21"}, true);
    } else {
        show({"mnu_ConsignBook_EntryReport", "mnu_ReportLine21"}, false);
        if (!s.gblnRightCounterBooking && !s.gblnRightBookingCancel) show({"mnuBooking"}, false);
        else show({"mnu_Consign_BookEntry"}, false);
    }
    // 11. Bulk print of cash bookings (rule 14 decides it again).
    show({"mnu_bulk_Cashprint"}, s.gblnBulkBookingPrint);
    // 12. Manifest reports.
    if (s.gblnRightManifestReport) {
        show({"mnu_OutgoingHOTCReport", "mnu_ReportLine20", "mnu_Outgoing_MF_Details", "mnu_HotcManifest_Report",
              "MNU_CUTSHEET_REPORT", "mnuManifestSep12", "mnu_Cutsheet_HOTCReport", "mnuOutgoingMFDestinationwise"},
             true);
    } else {
        show({"mnu_OutgoingHOTCReport", "mnu_ReportLine20", "mnu_Outgoing_MF_Details", "mnu_HotcManifest_Report",
              "MNU_CUTSHEET_REPORT", "mnuManifestSep12", "mnu_Cutsheet_HOTCReport"},
             false);
        st[QStringLiteral("mnuOutgoingMFDestinationwise")].enabled = false;
    }
    // 13-15. Settings rows.
    show({"mnu_InvoicePrePrinted_Form", "mnu_Booking_weight"}, s.gblnCounterBookingStatus);
    if (s.gblnCashBulkBooking) show({"mnu_bulk_Cashprint"}, true);
    else show({"mnu_Cash_bulkbooking", "mnu_bulk_Cashprint"}, false);
    show({"mnu_Booking_Manifest"}, s.gblnCounterBookingWithManifest);
    // 16. Login branch.
    if (s.gstrWorkBranchCode == QLatin1String("MO")) {
        show({"mnu_Bulk_Booking_Print"}, true);
    } else {
        show({"mnu_Bulk_Booking_Print", "mnu_orvpremium_print", "mnu_Cod_Print", "mnu_Statement_Booking",
              "mnu_season_booking_print", "mnu_Apps_Booking", "mnu_apps_manifest", "mnu_apps_weight_entry",
              "mnu_BranchMF", "mnu_BB_Wgt_Entry"},
             false);
    }
    // 17. Head-office mode.
    if (s.gblnHeadOffice) {
        show({"mnu_Branch_Reports"}, false);
        show({"mnuCollectionReport", "mnuReports", "mnuManifest", "mnuBranch", "mnuQuery"}, true);
    } else {
        show({"mnu_Branch_Reports"}, true);
        show({"mnuCollectionReport", "mnuReports", "mnuManifest"}, false);
    }
    // 18.
    show({"mnu_acct_Reprint"}, s.gblnRightAcPodPrint);
    // Items the installation shows besides the rules ([MENU] SHOW_ITEMS).
    for (const QString &item : s.gstrMenuShowItems)
        if (st.contains(item)) st[item].visible = true;
    return st;
}

bool acceptOperatorName(Session &s, NamePrompt variant, const QString &answer)
{
    QString stored = answer;
    if (variant == NamePrompt::C || variant == NamePrompt::D) stored.remove(QLatin1Char('\''));
    s.gstrOperatorName = stored;
    switch (variant) {
    case NamePrompt::A:
    case NamePrompt::D: return !stored.trimmed().isEmpty();
    case NamePrompt::B:
    case NamePrompt::C: return !stored.isEmpty();
    case NamePrompt::None: break;
    }
    return true;
}

QString statementDefaultDate(const QString &monthDb, const QDate &today)
{
    const QString mon = monthDb.mid(3, 3);
    const QString yy = monthDb.mid(6, 2);
    int day = today.day();
    const int m = monthAbbreviations().indexOf(mon) + 1;
    bool ok = false;
    const int year = 2000 + yy.toInt(&ok);
    if (m > 0 && ok) day = qMin(day, QDate(year, m, 1).daysInMonth());
    return QStringLiteral("%1/%2/%3").arg(day, 2, 10, QLatin1Char('0')).arg(mon, yy);
}

QDate statementDate(const QString &monthDb, const QDate &today)
{
    const QStringList parts = statementDefaultDate(monthDb, today).split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    return QDate(2000 + parts.at(2).toInt(), monthAbbreviations().indexOf(parts.at(1).toUpper()) + 1, parts.at(0).toInt());
}

QString mainWindowCaption(const Session &s, const QDate &today)
{
    const QString month = QLocale::c().monthName(today.month(), QLocale::LongFormat).toUpper();
    return QStringLiteral("TESSALY") + QString(40, QLatin1Char(' ')) + s.gstrWorkBranchName + QStringLiteral(" CENTER - ")
        + month + QLatin1Char('\'') + QString::number(today.year()) + QStringLiteral("        - Version - ")
        + s.gstrVersion;
}

}  // namespace app
