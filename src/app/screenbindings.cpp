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
#include "booking/frminvbooking.h"
#include "reports/frmbookingreport.h"
#include "reports/frmbookingreportbranch.h"
#include "reports/frmbookingstmt.h"

namespace {
template <typename W>
app::ScreenFactory windowOnce()
{
    return [](QWidget *parent) -> QWidget * {
        auto *w = new W(parent);
        w->setAttribute(Qt::WA_DeleteOnClose);  // created anew at each opening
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
    reg.bindScreen(QStringLiteral("frmBookingReport"), windowOnce<reports::BookingReportWindow>());
    reg.bindScreen(QStringLiteral("frmBookingReportBranch"), windowOnce<reports::BookingReportBranchWindow>());
    reg.bindScreen(QStringLiteral("frmBookingStmt"), windowOnce<reports::BookingStmtWindow>());
}
