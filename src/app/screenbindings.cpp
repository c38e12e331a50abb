// The one place where menu items are bound to the screens they open. A menu item
// whose screen is not bound here says "This screen is not available in this
// version." Bind by screen name (every item that opens it) or by item:
//
//     reg.bindScreen("frmInvBooking", [](QWidget *parent) { return new ...(parent); });
//     reg.bindItem("mnu_InvoicePrePrinted_Form", [](QWidget *parent) { ... });
//
// The menu command asks the operator's name and sets the session values before
// the factory runs; the factory only creates the screen (its load).
#include "app/changebranch.h"
#include "app/changepassword.h"
#include "app/screenregistry.h"
#include "booking/frmconcessionbooking.h"
#include "booking/frminvbooking.h"
#include "booking/frminvbookingweight.h"
#include "cash/frmdenomination.h"
#include "manifest/frmconversion.h"
#include "manifest/frmmanifestcancel.h"
#include "manifest/frmscannermanifest.h"
#include "manifest/uploadfile.h"
#include "masters/attendancescreen.h"
#include "masters/bookscreen.h"
#include "masters/otcscreens.h"
#include "masters/pickupscreen.h"
#include "reprint/frmbulkbkgprint.h"
#include "reprint/frmcashreprint.h"
#include "reprint/frmpodformreprint.h"
#include "reprint/frmpodprintacct.h"
#include "reprint/frmpodreprint.h"
#include "reprint/frmreprint.h"
#include "reprint/frmwhiteslipprint.h"
#include "reports/frmbookingreport.h"
#include "reports/frmbookingreportbranch.h"
#include "reports/frmbookingstmt.h"
#include "reports/frmcancelreport.h"
#include "reports/frmcollectionblocks.h"
#include "reports/frmcollectionstatus.h"
#include "reports/frmdailycollection.h"
#include "reports/frmpaidstatement.h"
#include "reports/frmdailyreport.h"
#include "reports/frmstatementbooking.h"
#include "session/session.h"

namespace {
app::ScreenFactory freshEachTime(QWidget *(*make)(QWidget *))
{
    return [make](QWidget *parent) {
        QWidget *w = make(parent);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}

template <typename W>
app::ScreenFactory windowOnce()
{
    return [](QWidget *parent) -> QWidget * {
        auto *w = new W(parent);
        w->setAttribute(Qt::WA_DeleteOnClose);  // created anew at each opening
        return w;
    };
}
// A booking window whose load can refuse it (its scale port cannot be opened): no screen.
template <typename W>
app::ScreenFactory bookingWindowOnce()
{
    return [](QWidget *parent) -> QWidget * {
        auto *w = new W(parent);
        if (w->loadRefused()) {
            delete w;
            return nullptr;
        }
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}
}  // namespace

void bindScreens()
{
    auto &reg = app::ScreenRegistry::instance();
    reg.bindScreen(QStringLiteral("frmChangeBranch"), windowOnce<app::ChangeBranchWindow>());
    reg.bindScreen(QStringLiteral("frmChangePasswd"), windowOnce<app::ChangePasswordWindow>());
    reg.bindScreen(QStringLiteral("frmInvBooking"), windowOnce<booking::InvBookingWindow>());
    reg.bindScreen(QStringLiteral("frmInvBookingConcession"), windowOnce<booking::ConcessionBookingWindow>());
    reg.bindScreen(QStringLiteral("frmInvBookingWeight"), bookingWindowOnce<booking::InvBookingWeightWindow>());
    reg.bindScreen(QStringLiteral("frmCityInvBookingWeight"), bookingWindowOnce<booking::CityInvBookingWeightWindow>());
    reg.bindScreen(QStringLiteral("frmDenomination"), windowOnce<cash::frmDenomination>());
    reg.bindScreen(QStringLiteral("frmVehicleEntry"), windowOnce<masters::frmVehicleEntry>());
    reg.bindScreen(QStringLiteral("frmAttendanceEntry"), windowOnce<masters::frmAttendanceEntry>());
    reg.bindScreen(QStringLiteral("frmPickupEntry"), windowOnce<masters::frmPickupEntry>());
    reg.bindScreen(QStringLiteral("frmDlyConsBkEntry"), windowOnce<masters::frmDlyConsBkEntry>());
    masters::frmDlyConsBkEntry::openRegisterReport = [](QWidget *parent) {
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmDlyConsBkRpt"), false, {}, parent);
    };
    reg.bindScreen(QStringLiteral("frmReprint"), windowOnce<reprint::CancelReissueWindow>());
    reg.bindScreen(QStringLiteral("frmPODReprint"), windowOnce<reprint::PodReprintWindow>());
    reg.bindScreen(QStringLiteral("frmCashReprint"), windowOnce<reprint::CashReprintWindow>());
    reg.bindScreen(QStringLiteral("frmWhiteSlipPrint"), windowOnce<reprint::WhiteSlipWindow>());
    reg.bindScreen(QStringLiteral("frmBulkBkgPrint"), windowOnce<reprint::RangePrintWindow>());
    reg.bindScreen(QStringLiteral("frmPodPrintAcct"), windowOnce<reprint::AcctPodWindow>());
    reg.bindScreen(QStringLiteral("frmPODFormReprint"), windowOnce<reprint::PodFormReprintWindow>());
    reg.bindScreen(QStringLiteral("frmBookingReport"), windowOnce<reports::BookingReportWindow>());
    reg.bindScreen(QStringLiteral("frmBookingReportBranch"), windowOnce<reports::BookingReportBranchWindow>());
    reg.bindScreen(QStringLiteral("frmBookingStmt"), windowOnce<reports::BookingStmtWindow>());
    reg.bindScreen(QStringLiteral("frmScannerManifest"), freshEachTime(&manifest::frmScannerManifest));
    reg.bindScreen(QStringLiteral("frmScannerManifest35"), freshEachTime(&manifest::frmScannerManifest35));
    reg.bindScreen(QStringLiteral("frmScannerManifestBulk"), freshEachTime(&manifest::frmScannerManifestBulk));
    reg.bindScreen(QStringLiteral("frmManifestCancel"), windowOnce<manifest::frmManifestCancel>());
    reg.bindScreen(QStringLiteral("frmConversion"), [](QWidget *parent) -> QWidget * {
        auto *w = new frmConversion(gcnMain(), manifest::uploadFolder(), parent);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    manifest::ScannerManifestWindow::openPrintView = [](QWidget *parent) {
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmManifestView"), true, {}, parent);
    };
    reg.bindScreen(QStringLiteral("frmDailyReport"), windowOnce<reports::DailyReportWindow>());
    reg.bindScreen(QStringLiteral("frmHODailyReport"), windowOnce<reports::HODailyReportWindow>());
    reg.bindScreen(QStringLiteral("frmCancelReport"), windowOnce<reports::CancelReportWindow>());
    reg.bindScreen(QStringLiteral("frmCollectionStatus"), windowOnce<reports::CollectionStatusWindow>());
    reg.bindScreen(QStringLiteral("frmDailyCollectionRpt"), windowOnce<reports::DailyCollectionWindow>());
    reg.bindScreen(QStringLiteral("frmPaidStatement"), windowOnce<reports::PaidStatementWindow>());
    for (const auto &[name, kind] : {std::pair{"frmUserCollection", reports::CollectionBlocksWindow::Kind::User},
                                     std::pair{"frmSystemWiseCollectionReport", reports::CollectionBlocksWindow::Kind::System}})
        reg.bindScreen(QString::fromLatin1(name), [kind](QWidget *parent) -> QWidget * {
            auto *w = new reports::CollectionBlocksWindow(kind, parent);
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
    reg.bindScreen(QStringLiteral("frmStatementBooking"), windowOnce<reports::StatementBookingWindow>());
}
