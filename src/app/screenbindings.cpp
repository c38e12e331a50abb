// The one place where menu items are bound to the screens they open. A menu item
// whose screen is not bound here says "This screen is not available in this
// version." Bind by screen name (every item that opens it) or by item:
//
//     reg.bindScreen("frmInvBooking", windowOnce<booking::InvBookingWindow>());
//     reg.bindScreen("frmBookingReport", eachOpening([](QWidget *parent, const ScreenArgs &a) {
//         return new reports::BookingReportWindow(a.statement, parent); }));
//
// The menu command asks the operator's name before the factory runs; the factory
// creates the screen (its load) from the part of the item's argument it takes.
#include "app/changebranch.h"
#include "app/changepassword.h"
#include "app/screenregistry.h"
#include "app/shell.h"
#include "common/message.h"
#include "booking/screens/frmconcessionbooking.h"
#include "booking/screens/frmconcessionbookingmf.h"
#include "booking/screens/frmconsignentry.h"
#include "booking/screens/frmpartycorrection.h"
#include "booking/screens/frmpostbooking.h"
#include "booking/screens/frminvbooking.h"
#include "booking/screens/frminvbookingauto.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "booking/screens/frminvorvbooking.h"
#include "booking/screens/frminvbookingweight.h"
#include "booking/screens/bulksheetwindow.h"
#include "booking/screens/frmbulksameparty.h"
#include "booking/screens/frminvbookingweightmf.h"
#include "booking/screens/frminvmassbooking.h"
#include "booking/screens/frmmangobooking.h"
#include "cash/frmdenomination.h"
#include "manifest/conversionwindow.h"
#include "manifest/manifestcancelwindow.h"
#include "manifest/prints/manifestnoswindow.h"
#include "manifest/prints/manifestreprintwindow.h"
#include "manifest/prints/manifestviewwindow.h"
#include "manifest/prints/outdestinationwindow.h"
#include "manifest/scan/scannermanifestwindow.h"
#include "manifest/weights/weightregisterwindow.h"
#include "manifest/weights/weightentrywindow.h"
#include "manifest/core/uploadfile.h"
#include "manifest/queues/workqueuewindow.h"
#include "masters/attendancescreen.h"
#include "masters/bookscreen.h"
#include "masters/cityscreen.h"
#include "masters/otcscreens.h"
#include "masters/pickupprintscreen.h"
#include "masters/pickupscreen.h"
#include "reprint/frmbulkbkgprint.h"
#include "reprint/frmcashreprint.h"
#include "reprint/frmdummypod.h"
#include "reprint/frmpodformreprint.h"
#include "reprint/frmpodprintacct.h"
#include "reprint/frmpodreprint.h"
#include "reprint/frmreprint.h"
#include "reprint/frmwhiteslipprint.h"
#include "services/frmbulklabels.h"
#include "services/frmservicefinish.h"
#include "reports/logs/frmattendancereport.h"
#include "reports/books/frmbookamount.h"
#include "reports/books/frmbookingnoreport.h"
#include "reports/statements/frmbookingreport.h"
#include "reports/statements/frmbookingreportbranch.h"
#include "reports/statements/frmpagewiseprint.h"
#include "reports/statements/frmdailypaid.h"
#include "reports/statements/frmcancelreport.h"
#include "reports/collections/frmcollectionblocks.h"
#include "reports/collections/frmcollectionstatus.h"
#include "reports/books/frmcumbookreport.h"
#include "reports/bookingtypes/frmbookingtypekinds.h"
#include "reports/bulk/frmdatewisestatement.h"
#include "reports/bulk/frmbulkstatement.h"
#include "reports/statements/frmdailyformat.h"
#include "reports/bookingtypes/frmbookingtype.h"
#include "reports/manifests/frmbranchmanifest.h"
#include "reports/collections/frmdailycollection.h"
#include "reports/manifests/frmentrytime.h"
#include "reports/manifests/frmhotcdocs.h"
#include "reports/manifests/frmcutsheet.h"
#include "reports/bookingtypes/frmappbookings.h"
#include "reports/books/frmbookentryreport.h"
#include "reports/mismatches/frmmismatch.h"
#include "reports/books/frmbookcheck.h"
#include "reports/books/frmmissingconno.h"
#include "reports/manifests/frmnotissued.h"
#include "reports/manifests/frmomfdrs.h"
#include "reports/manifests/frmoutmfreport.h"
#include "reports/statements/frmpaidstatement.h"
#include "reports/queries/frminvoicequery.h"
#include "reports/logs/frmsetpieceslog.h"
#include "reports/mismatches/frmsortingcode.h"
#include "reports/books/frmstockreport.h"
#include "reports/statements/frmdailyoverall.h"
#include "reports/logs/frmdeletedlogreport.h"
#include "reports/queries/frmconsignmenttrace.h"
#include "reports/logs/frmnotpickupreport.h"
#include "reports/statements/frmstatementbooking.h"
#include "reports/statements/frmoutstanding.h"
#include "session/session.h"

namespace {
using screenargs::ScreenArgs;

// A screen created anew at each opening, from its menu item's argument.
template <typename Make>
app::ScreenFactory eachOpening(Make make)
{
    // The maker is captured by value because the factory outlives this call: it is stored at
    // binding and run at every later opening.
    return [make](QWidget *parent, const ScreenArgs &args) -> QWidget * {
        QWidget *w = make(parent, args);
        // A maker may return null to say that no screen opens, so the attribute is set only on a
        // real window. With it, Qt deletes the window when it closes; code that keeps a pointer to
        // such a window must not use it after that.
        if (w) w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}

// A screen that takes no argument.
template <typename W>
app::ScreenFactory windowOnce()
{
    // Despite the name, nothing is kept between openings: each run of the factory constructs a new
    // W. W needs a constructor that takes just the parent, and the item's argument is dropped, so
    // a screen that depends on a ScreenArgs field needs its own lambda with eachOpening.
    return eachOpening([](QWidget *parent, const ScreenArgs &) { return new W(parent); });
}

// A booking window whose load can refuse it (its scale port cannot be opened): no screen.
template <typename W>
app::ScreenFactory bookingWindowOnce()
{
    // The return type is spelled out because the two returns, a W pointer and nullptr, would
    // otherwise give the lambda two different types and not compile.
    return eachOpening([](QWidget *parent, const ScreenArgs &) -> QWidget * {
        // The constructor does the load, so a refusal is known only once the object exists. That
        // is why the window is built first and asked afterwards.
        auto *w = new W(parent);
        if (!w->loadRefused()) return w;
        // The window was never shown, so WA_DeleteOnClose would not remove it; without this delete
        // it would live on as a hidden child of its parent. Null then passes through eachOpening
        // as "no screen".
        delete w;
        return nullptr;
    });
}
}  // namespace

// Fills the registry and sets the static openers through which one screen opens another. No window
// is created here: the lambdas run later, at each opening, so session values and rights they read
// are those of that moment. The openers look screens up by name when called, so an opener may be
// set before the screen it names is bound.
void bindScreens()
{
    // The openers below call instance() again instead of using this local reference, which they
    // could not use without capturing it.
    auto &reg = app::ScreenRegistry::instance();
    reg.bindScreen(QStringLiteral("frmChangeBranch"), windowOnce<app::ChangeBranchWindow>());
    reg.bindScreen(QStringLiteral("frmChangePasswd"), windowOnce<app::ChangePasswordWindow>());
    reg.bindScreen(QStringLiteral("frmInvBooking"), windowOnce<booking::InvBookingWindow>());
    // A user without any of the five mode rights cannot enter notes: the program ends.
    reg.bindScreen(QStringLiteral("frmConsignEntryWOAdds"), eachOpening([](QWidget *parent, const ScreenArgs &) -> QWidget * {
                       // Asked before the window is constructed, so a user without a mode right
                       // never gets as far as its load. The session is read at each opening, not
                       // once at binding.
                       if (booking::ConsignEntryWindow::hasModeRight(session())) return new booking::ConsignEntryWindow(parent);
                       // Comes before endProgram, so the user is told the reason before the
                       // program ends.
                       ui::showMessage(QStringLiteral("Permission Denied! Contact Your Administrator"),
                                       QStringLiteral("Consignment Entry"));
                       app::endProgram({QStringLiteral("gcnConfig"), QStringLiteral("gcnMain")});
                       // Every path of the factory has to return; null makes eachOpening skip its
                       // attribute, as there is no window.
                       return nullptr;
                   }));
    // The concession counter's label "Payment Type Change" opens it; no menu item does.
    reg.bindScreen(QStringLiteral("frmPaymentModeChange"), windowOnce<booking::PaymentModeChangeWindow>());
    reg.bindScreen(QStringLiteral("frmInternationalEntry"), windowOnce<booking::InternationalEntryWindow>());
    reg.bindScreen(QStringLiteral("frmPackingTypeEntry"), windowOnce<booking::PackingTypeEntryWindow>());
    // The correction mode comes from the item's argument, so several menu items can open this one
    // screen in different modes. Here the mode goes before the parent in the constructor; the
    // concession window below takes them the other way round.
    reg.bindScreen(QStringLiteral("frmPartyCorrection"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new booking::PartyCorrectionWindow(a.correctionMode, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmInvBookingAuto"), windowOnce<booking::InvBookingAutoWindow>());
    reg.bindScreen(QStringLiteral("frmMangoBooking"), windowOnce<booking::MangoBookingWindow>());
    // manifestsAtSave is handed over at construction, so it is already known while the window
    // loads. An item that leaves it unset gets the default of ScreenArgs.
    reg.bindScreen(QStringLiteral("frmInvBookingConcession"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new booking::ConcessionBookingWindow(parent, a.manifestsAtSave);
                   }));
    // A separate class from the concession window above, not a mode of it; it takes no argument,
    // so manifestsAtSave set on an item that opens this name has no effect.
    reg.bindScreen(QStringLiteral("frmInvBookingConcessionMF"), windowOnce<booking::OlderConcessionBookingWindow>());
    // The same build, ask and delete steps as bookingWindowOnce, written out because that helper
    // passes the parent only and this window also needs manifestsAtSave. A change to how refusals
    // are handled has to be made here, in the premium booking below and in the helper.
    reg.bindScreen(QStringLiteral("frmInvBookingManualNo"), eachOpening([](QWidget *parent, const ScreenArgs &a) -> QWidget * {
                       auto *w = new booking::ManualBookingWindow(parent, a.manifestsAtSave);
                       if (!w->loadRefused()) return w;
                       delete w;
                       return nullptr;
                   }));
    // Follows the manual booking's pattern: the window is built with manifestsAtSave, and if its
    // load is refused it is deleted and null is returned.
    reg.bindScreen(QStringLiteral("frmInvORVBooking"), eachOpening([](QWidget *parent, const ScreenArgs &a) -> QWidget * {
                       auto *w = new booking::PremiumBookingWindow(parent, a.manifestsAtSave);
                       if (!w->loadRefused()) return w;
                       delete w;
                       return nullptr;
                   }));
    // These three go through bookingWindowOnce, so each class must offer loadRefused(); binding
    // one of them with windowOnce would show the window even after a refused load.
    reg.bindScreen(QStringLiteral("frmInvBookingWeight"), bookingWindowOnce<booking::InvBookingWeightWindow>());
    reg.bindScreen(QStringLiteral("frmCityInvBookingWeight"), bookingWindowOnce<booking::CityInvBookingWeightWindow>());
    reg.bindScreen(QStringLiteral("frmBulkSameParty"), bookingWindowOnce<booking::BulkSamePartyWindow>());
    // Three screen names share BulkSheetWindow and differ only in the variant passed to it. The
    // variant is made anew at each opening, so a window does not see changes another one made to
    // its own variant object. A further sheet of this sort needs a variant function and a binding,
    // not a new class.
    reg.bindScreen(QStringLiteral("frmCreditBulk"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new booking::BulkSheetWindow(booking::creditBulkVariant(), parent);
                   }));
    // The name is a plain text key, so its unusual spelling has to stay the same here and wherever
    // the screen is asked for.
    reg.bindScreen(QStringLiteral("frmCreditBullk2"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new booking::BulkSheetWindow(booking::newBulkVariant(), parent);
                   }));
    // The third variant of the same sheet; behaviour put into BulkSheetWindow itself also reaches
    // this screen and the two above.
    reg.bindScreen(QStringLiteral("frmBookingNoUpdate"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new booking::BulkSheetWindow(booking::bookingNoUpdateVariant(), parent);
                   }));
    // Bound with windowOnce, unlike the weight windows above: no refusal is asked for, and what
    // the constructor returns is what opens.
    reg.bindScreen(QStringLiteral("frmInvBookingWeightMF"), windowOnce<booking::InvBookingWeightMFWindow>());
    // Takes the manifest part of the argument, the same part that the scanner manifest screens in
    // the loop further down receive, but here it comes before the parent.
    reg.bindScreen(QStringLiteral("frmInvMassBooking"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new booking::InvMassBookingWindow(a.manifest, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmDenomination"), windowOnce<cash::DenominationWindow>());
    reg.bindScreen(QStringLiteral("frmVehicleEntry"), windowOnce<masters::VehicleEntryWindow>());
    // The vehicle entry's "&Vehicle Master" opens it, modeless; no menu item does.
    reg.bindScreen(QStringLiteral("frmOtcVechicleMaster"), windowOnce<masters::OtcVehicleMasterWindow>());
    // The vehicle entry calls this static opener instead of constructing the master itself. Going
    // through the registry means the factory bound above makes the window, so it also gets
    // WA_DeleteOnClose.
    masters::VehicleEntryWindow::openVehicleMaster = [](QWidget *parent) {
        // The name must match the one bound above letter for letter, including its spelling; the
        // compiler cannot notice a difference.
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmOtcVechicleMaster"), false, {}, parent);
    };
    // No menu item and no screen opens the city master; it is bound by its name.
    reg.bindScreen(QStringLiteral("frmCity"), windowOnce<masters::CityMasterWindow>());
    reg.bindScreen(QStringLiteral("frmAttendanceEntry"), windowOnce<masters::AttendanceEntryWindow>());
    reg.bindScreen(QStringLiteral("frmPickupEntry"), windowOnce<masters::PickupEntryWindow>());
    reg.bindScreen(QStringLiteral("frmPickupPrint"), windowOnce<masters::PickupPrintWindow>());
    reg.bindScreen(QStringLiteral("frmDlyConsBkEntry"), windowOnce<masters::BookRegisterWindow>());
    // The report named here is bound much further down, among the number books. That order is
    // harmless, because the name is looked up only when the book register calls the opener, after
    // bindScreens has finished.
    masters::BookRegisterWindow::openRegisterReport = [](QWidget *parent) {
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmDlyConsBkRpt"), false, {}, parent);
    };
    // The same class serves this screen and frmAutoReprint. The boolean tells them apart, false
    // here and true for the same-number reprint, while billCancel comes from the item and can
    // differ between items that open the same name.
    reg.bindScreen(QStringLiteral("frmReprint"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reprint::CancelReissueWindow(parent, false, a.billCancel);
                   }));
    // The same-number reprint: no menu item and no screen opens it; bound by its name.
    reg.bindScreen(QStringLiteral("frmAutoReprint"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       // Opened without an argument, billCancel has its ScreenArgs default; only
                       // the fixed true separates this from frmReprint.
                       return new reprint::CancelReissueWindow(parent, true, a.billCancel);
                   }));
    reg.bindScreen(QStringLiteral("frmPODReprint"), windowOnce<reprint::PodReprintWindow>());
    // The POD reprint's "Dummy POD" (administrators in head-office mode): modal, in its place.
    reg.bindScreen(QStringLiteral("frmDummyPoD"), windowOnce<reprint::DummyPodWindow>());
    // The owner is passed on as the parent, so the dummy screen belongs to the reprint window that
    // asked for it and Qt destroys it with that window if it is still there.
    reprint::PodReprintWindow::openDummyPod = [](QWidget *owner) {
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmDummyPoD"), true, {}, owner);
    };
    reg.bindScreen(QStringLiteral("frmCashReprint"), windowOnce<reprint::CashReprintWindow>());
    reg.bindScreen(QStringLiteral("frmWhiteSlipPrint"), windowOnce<reprint::WhiteSlipWindow>());
    reg.bindScreen(QStringLiteral("frmBulkBkgPrint"), windowOnce<reprint::RangePrintWindow>());
    reg.bindScreen(QStringLiteral("frmPodPrintAcct"), windowOnce<reprint::AcctPodWindow>());
    reg.bindScreen(QStringLiteral("frmPODFormReprint"), windowOnce<reprint::PodFormReprintWindow>());
    // The load of the premium variant can be refused, so the window is asked after construction.
    // The helper bookingWindowOnce does not fit, since it constructs from the parent alone and
    // this class needs its variant first.
    reg.bindScreen(QStringLiteral("frmOrvPremiumPrint"), eachOpening([](QWidget *parent, const ScreenArgs &) -> QWidget * {
                       auto *w = new services::ServiceFinishWindow(services::FinishVariant::premium(), parent);
                       if (!w->loadRefused()) return w;
                       delete w;
                       return nullptr;
                   }));
    // The same window class as the premium finish, with another variant; the cash-on-delivery
    // style binding under frmCODPrint below is made in the same way. A change inside
    // ServiceFinishWindow therefore reaches all three names.
    reg.bindScreen(QStringLiteral("frmSeasonBookingPrint"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new services::ServiceFinishWindow(services::FinishVariant::season(), parent);
                   }));
    // This name and frmNonBookingPrint share one class, and the Kind fixed here decides which of
    // the two it is. Neither reads the item's argument.
    reg.bindScreen(QStringLiteral("frmLabelPrint"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new services::BulkLabelsWindow(services::BulkLabelsWindow::Kind::Booked, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmNonBookingPrint"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new services::BulkLabelsWindow(services::BulkLabelsWindow::Kind::NonBooking, parent);
                   }));
    // The bulk label print's "Non Booking Label Print": the non-booking screen, modal.
    services::BulkLabelsWindow::openNonBooking = [](QWidget *parent) {
        // Opens a second BulkLabelsWindow, of the other Kind, over the first; both exist at once,
        // so the class cannot keep per-window state in static members.
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmNonBookingPrint"), true, {}, parent);
    };
    reg.bindScreen(QStringLiteral("frmCODPrint"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new services::ServiceFinishWindow(services::FinishVariant::cod(), parent);
                   }));
    // The statement part of the argument is chosen by the menu item, so items that differ only in
    // it share this one binding.
    reg.bindScreen(QStringLiteral("frmBookingReport"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reports::BookingReportWindow(a.statement, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmBookingReportBranch"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reports::BookingReportBranchWindow(a.statement, parent);
                   }));
    // The class does not follow the screen name: this name opens DailyPaidWindow, while
    // frmPaidStatement, further down, opens PaidStatementWindow.
    reg.bindScreen(QStringLiteral("frmBookingStmt"), windowOnce<reports::DailyPaidWindow>());
    // The page reprint, opened by the statement screens' Reprint over them.
    reg.bindScreen(QStringLiteral("frmPagewisePrint"), eachOpening([](QWidget *parent, const ScreenArgs &) -> QWidget * {
                       // The result depends on which window is the parent, so this screen is meant
                       // to be opened from a statement screen, with that screen as its parent, as
                       // the opener below does.
                       return reports::pagewisePrintFor(parent);
                   }));
    reports::openPagewisePrint = [](QWidget *opener) {
        // The opener is handed over as the parent because the factory above has nothing else to
        // tell it which statement to reprint from.
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmPagewisePrint"), true, {}, opener);
    };
    // Binds each name to the function beside it: "frmHotcMFScan", for instance, gets a factory
    // that calls manifest::frmHotcMFScan(parent, a.manifest). The pairs form one initializer list,
    // so all must have the same type; a function with other parameters cannot join and needs a
    // list of its own. The init-capture copies the pointer, as the list is gone after the loop and
    // C++17 does not let a lambda capture a structured binding by its plain name.
    for (const auto &[name, make] : {std::pair{"frmScannerManifest", &manifest::frmScannerManifest},
                                     std::pair{"frmScannerManifest35", &manifest::frmScannerManifest35},
                                     std::pair{"frmScannerManifestBulk", &manifest::frmScannerManifestBulk},
                                     std::pair{"frmManifest_BarCodeNo", &manifest::frmManifest_BarCodeNo},
                                     std::pair{"frmManifest_BarCodeBulk", &manifest::frmManifest_BarCodeBulk},
                                     std::pair{"frmScannerManifest35Docs", &manifest::frmScannerManifest35Docs},
                                     std::pair{"frmHotcMFScan", &manifest::frmHotcMFScan},
                                     std::pair{"frmScaleHotcMFScan", &manifest::frmScaleHotcMFScan},
                                     std::pair{"frmScaleHotcMFScan2", &manifest::frmScaleHotcMFScan2},
                                     std::pair{"frmOrvManifest", &manifest::frmOrvManifest},
                                     std::pair{"frmManualHotcManifest", &manifest::frmManualHotcManifest},
                                     std::pair{"frmMCManifest", &manifest::frmMCManifest},
                                     std::pair{"frmManualManifest", &manifest::frmManualManifest}})
        reg.bindScreen(QString::fromLatin1(name),
                       eachOpening([make = make](QWidget *parent, const ScreenArgs &a) { return make(parent, a.manifest); }));
    // Kept apart from the loop above because these functions take the parent only. A manifest
    // argument set on an item that opens one of these names is ignored.
    for (const auto &[name, make] : {std::pair{"frmMobBooking", &manifest::frmMobBooking},
                                     std::pair{"frmAppsMF", &manifest::frmAppsMF},
                                     std::pair{"frmBranchBookingManifest", &manifest::frmBranchBookingManifest},
                                     std::pair{"frmHotcWeightEntry", &manifest::frmHotcWeightEntry},
                                     std::pair{"frmBookingDocWgtEntry", &manifest::frmBookingDocWgtEntry},
                                     std::pair{"frmAppsWeightEntry", &manifest::frmAppsWeightEntry},
                                     std::pair{"frmBookingWgtEntry", &manifest::frmBookingWgtEntry}})
        reg.bindScreen(QString::fromLatin1(name), eachOpening([make = make](QWidget *parent, const ScreenArgs &) { return make(parent); }));
    reg.bindScreen(QStringLiteral("frmManifestCancel"), windowOnce<manifest::ManifestCancelWindow>());
    reg.bindScreen(QStringLiteral("frmOutDestination"), windowOnce<manifest::OutDestinationWindow>());
    // gcnMain() and uploadFolder() are called inside the lambda, so each window gets what they
    // return at its opening. Calling them outside would fix the values at the time of binding.
    reg.bindScreen(QStringLiteral("frmConversion"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new ConversionWindow(gcnMain(), manifest::uploadFolder(), parent);
                   }));
    // The same pattern as the scanner screens: each function receives the manifest part of the
    // argument. That is how the mode and type put into args by openPrintView below arrive at a
    // print screen.
    for (const auto &[name, make] : {std::pair{"frmManifestView", &manifest::frmManifestView},
                                     std::pair{"frmManifestPrintBarcode", &manifest::frmManifestPrintBarcode},
                                     std::pair{"frmManifestBulkPrint", &manifest::frmManifestBulkPrint},
                                     std::pair{"frmManifestPrint", &manifest::frmManifestPrint},
                                     std::pair{"frmMFHotcPrint", &manifest::frmMFHotcPrint},
                                     std::pair{"frmManifestReprint", &manifest::frmManifestReprint}})
        reg.bindScreen(QString::fromLatin1(name),
                       eachOpening([make = make](QWidget *parent, const ScreenArgs &a) { return make(parent, a.manifest); }));
    // Not in the loop above, since its function has no manifest parameter and its pointer type
    // would not match the others.
    reg.bindScreen(QStringLiteral("frmManifestNosPrint"),
                   eachOpening([](QWidget *parent, const ScreenArgs &) { return manifest::frmManifestNosPrint(parent); }));
    // The caller chooses the print screen by name, so one opener serves several of them. A name
    // given here has to be bound in this function, and its factory has to read a.manifest for the
    // opener's values to count.
    manifest::ScannerManifestWindow::openPrintView = [](QWidget *parent, const QString &screen,
                                                         const screenargs::Manifest &opener) {
        // Starts from the defaults, so nothing but the manifest part reaches the print screen.
        ScreenArgs args;
        args.manifest = opener;  // the print screen works on the opener's mode and type
        app::ScreenRegistry::instance().open({}, screen, true, args, parent);
    };
    reg.bindScreen(QStringLiteral("frmDailyReport"), windowOnce<reports::DailyOverallWindow>());
    reg.bindScreen(QStringLiteral("frmHODailyReport"), windowOnce<reports::HODailyOverallWindow>());
    // Number books and stock.
    reg.bindScreen(QStringLiteral("frmBookingNoReport"), windowOnce<reports::BookingNoReportWindow>());
    reg.bindScreen(QStringLiteral("frmMissConNo"), windowOnce<reports::MissingConNoWindow>());
    reg.bindScreen(QStringLiteral("frmStockReport"), windowOnce<reports::StockReportWindow>());
    reg.bindScreen(QStringLiteral("frmBookingAmtVer"), windowOnce<reports::BookAmountWindow>());
    reg.bindScreen(QStringLiteral("frmCumConsBkRpt"), windowOnce<reports::CumBookReportWindow>());
    // Reached in two ways, by its name from outside and through the book register's
    // openRegisterReport set above; renaming it means changing both places.
    reg.bindScreen(QStringLiteral("frmDlyConsBkRpt"), windowOnce<reports::BookEntryReportWindow>());
    // The kind is fixed at binding and copied into the factory: "frmAppsReport" gives App and
    // "frmAppsBranchBookingRpt" gives Branch, both shown by AppBookingsWindow.
    for (const auto &[name, kind] : {std::pair{"frmAppsReport", reports::AppBookingKind::App},
                                     std::pair{"frmAppsBranchBookingRpt", reports::AppBookingKind::Branch}})
        reg.bindScreen(QString::fromLatin1(name), eachOpening([kind = kind](QWidget *parent, const ScreenArgs &) {
                           return new reports::AppBookingsWindow(kind, parent);
                       }));
    // The item carries only a mismatch kind; bookCheckOfKind turns it into what the window is
    // constructed from, at the time of opening.
    reg.bindScreen(QStringLiteral("frmMissConsReport"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reports::BookCheckWindow(reports::bookCheckOfKind(a.mismatchKind), parent);
                   }));
    // This name and the next share SortingCodeWindow; true selects the mismatch screen and false
    // the booking report. Swapping the two values would still compile and open the wrong one.
    reg.bindScreen(QStringLiteral("frmSortingMismatch"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new reports::SortingCodeWindow(true, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmSortingCodeWiseBookRpt"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new reports::SortingCodeWindow(false, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmPincodeReport"), windowOnce<reports::PincodeReportWindow>());
    // Opens NotIssuedWindow; it is unrelated in class to frmNonBookingPrint above, despite the
    // similar name.
    reg.bindScreen(QStringLiteral("frmNonBookingCNoRpt"), windowOnce<reports::NotIssuedWindow>());
    reg.bindScreen(QStringLiteral("frmOMFRoDRS"), windowOnce<reports::OmfDrsWindow>());
    // One window covers four cases, invoice or manifest, each by date or by range.
    // "frmManifestMisMatchConWise", for example, gives ManifestByRange. The capital M inside that
    // name is part of the key and differs from "frmManifestMismatch".
    for (const auto &[name, kind] : {std::pair{"frmInvoiceMismatch", reports::MismatchKind::InvoiceByDate},
                                     std::pair{"frmInvoiceMismatchConWise", reports::MismatchKind::InvoiceByRange},
                                     std::pair{"frmManifestMismatch", reports::MismatchKind::ManifestByDate},
                                     std::pair{"frmManifestMisMatchConWise", reports::MismatchKind::ManifestByRange}})
        reg.bindScreen(QString::fromLatin1(name), eachOpening([kind = kind](QWidget *parent, const ScreenArgs &) {
                           return new reports::MismatchWindow(kind, parent);
                       }));
    // Queries and logs.
    reg.bindScreen(QStringLiteral("frmDeletedRpt"), windowOnce<reports::DeletedLogReportWindow>());
    reg.bindScreen(QStringLiteral("frmAttendanceReport"), windowOnce<reports::AttendanceReportWindow>());
    reg.bindScreen(QStringLiteral("frmNotPickupReport"), windowOnce<reports::NotPickupReportWindow>());
    reg.bindScreen(QStringLiteral("frmSetPiecesLogRpt"), windowOnce<reports::SetPiecesLogWindow>());
    // The app weight entry's "Correction Log Report": the report as the menu opens it, modeless.
    manifest::WeightEntryWindow::openCorrectionLog = [](QWidget *parent) {
        // Names the screen bound a few lines above, so the report made here is the same class with
        // the same delete-on-close behaviour as any other opening of it.
        app::ScreenRegistry::instance().open({}, QStringLiteral("frmSetPiecesLogRpt"), false, {}, parent);
    };
    // Names and classes cross here: frmManifestQuery opens the consignment trace, and the invoice
    // query is under frmQuery.
    reg.bindScreen(QStringLiteral("frmManifestQuery"), windowOnce<reports::ConsignmentTraceWindow>());
    reg.bindScreen(QStringLiteral("frmQuery"), windowOnce<reports::InvoiceQueryWindow>());
    // The report part of the argument decides what this window shows, so items opening the same
    // name can differ through it alone.
    reg.bindScreen(QStringLiteral("frmCancelReport"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reports::CancelReportWindow(a.report, parent);
                   }));
    reg.bindScreen(QStringLiteral("frmCollectionStatus"), windowOnce<reports::CollectionStatusWindow>());
    reg.bindScreen(QStringLiteral("frmDailyCollectionRpt"), windowOnce<reports::DailyCollectionWindow>());
    reg.bindScreen(QStringLiteral("frmPaidStatement"), windowOnce<reports::PaidStatementWindow>());
    // Two sources meet here: the kind is fixed by the screen name at binding, while a.report comes
    // from the menu item at each opening.
    for (const auto &[name, kind] : {std::pair{"frmUserCollection", reports::CollectionBlocksWindow::Kind::User},
                                     std::pair{"frmSystemWiseCollectionReport", reports::CollectionBlocksWindow::Kind::System}})
        reg.bindScreen(QString::fromLatin1(name), eachOpening([kind = kind](QWidget *parent, const ScreenArgs &a) {
                           return new reports::CollectionBlocksWindow(kind, a.report, parent);
                       }));
    reg.bindScreen(QStringLiteral("frmStatementBooking"), windowOnce<reports::StatementBookingWindow>());
    // The month's account-party outstanding statement: no menu item opens it; bound by its name.
    reg.bindScreen(QStringLiteral("frmManifestDetails"), windowOnce<reports::OutstandingWindow>());
    reg.bindScreen(QStringLiteral("frmBookingTypeWiseReport"), windowOnce<reports::BookingTypeWindow>());
    reg.bindScreen(QStringLiteral("frmDailyFormat"), windowOnce<reports::DailyFormatWindow>());
    // The pairs hold the addresses of the declaration functions, not their results. Each opening
    // calls declaration() again, so every ReportScreen starts from a freshly built declaration. A
    // new report of this sort needs only a function of the same type and one more pair.
    for (const auto &[name, declaration] :
         {std::pair{"frmConcessionReport", &reports::concessionDeclaration}, std::pair{"frmOrvPremiumReport", &reports::orvaneDeclaration},
          std::pair{"frmOrvPremiumStaffReport", &reports::orvaneStaffDeclaration},
          std::pair{"frmOrvpremiumBookingDet", &reports::orvaneDetailsDeclaration}, std::pair{"frmMangoReport", &reports::mangoDeclaration},
          std::pair{"frmInternationalReport", &reports::internationalDeclaration}})
        reg.bindScreen(QLatin1String(name), eachOpening([declaration = declaration](QWidget *parent, const ScreenArgs &) {
                           return new reports::ReportScreen(parent, declaration());
                       }));
    // The same ReportScreen as above, but one function makes both declarations from a kind, so the
    // list holds the kind. "frmBulkPrint_Cash" calls bulkStatementDeclaration with CashSender at
    // opening.
    for (const auto &[name, kind] : {std::pair{"frmBulkPrint", reports::BulkKind::Party},
                                     std::pair{"frmBulkPrint_Cash", reports::BulkKind::CashSender}})
        reg.bindScreen(QLatin1String(name), eachOpening([kind = kind](QWidget *parent, const ScreenArgs &) {
                           return new reports::ReportScreen(parent, reports::bulkStatementDeclaration(kind));
                       }));
    // Ignores the argument and passes only the parent, just as windowOnce would; unlike the two
    // bulk statements above, this one has a window class of its own.
    reg.bindScreen(QStringLiteral("frmBulkDatePrint"), eachOpening([](QWidget *parent, const ScreenArgs &) {
                       return new reports::DatewiseStatementWindow(parent);
                   }));
    // Like the cancel report, takes the report part of the item's argument, so one binding serves
    // every item that opens it.
    reg.bindScreen(QStringLiteral("frmManifestReport"), eachOpening([](QWidget *parent, const ScreenArgs &a) {
                       return new reports::ManifestSummaryWindow(a.report, parent);
                   }));
    // The hub report and its HOTC counterpart on the next line are two classes, not one class with
    // a kind, so a change to one has to be considered for the other separately.
    reg.bindScreen(QStringLiteral("frmManifestHubReport"), windowOnce<reports::CutSheetWindow>());
    reg.bindScreen(QStringLiteral("frmManifestHubHOTCReport"), windowOnce<reports::CutSheetHotcWindow>());
    reg.bindScreen(QStringLiteral("frmManifestPktReport"), windowOnce<reports::PacketsReportWindow>());
    reg.bindScreen(QStringLiteral("frmOutMFReport"), windowOnce<reports::OutMFReportWindow>());
    reg.bindScreen(QStringLiteral("frmOutMFDestRpt"), windowOnce<reports::OutMFDestWindow>());
    reg.bindScreen(QStringLiteral("frmEntryTimeReport"), windowOnce<reports::EntryTimeWindow>());
    reg.bindScreen(QStringLiteral("frmWeightTypeRpt"), windowOnce<reports::WeightTypeWindow>());
    reg.bindScreen(QStringLiteral("frmBranchRpt"), windowOnce<reports::BranchManifestWindow>());
    // One class with three kinds: "frmROHOTCReport" opens HotcDocsWindow with RegionalOffice, for
    // example. The kind is captured by copy for the same reason as in the loops above.
    for (const auto &[name, kind] : {std::pair{"frmOverAllHOTCReport", reports::HotcDocsKind::Overall},
                                     std::pair{"frmHOTCReport", reports::HotcDocsKind::HotcOnly},
                                     std::pair{"frmROHOTCReport", reports::HotcDocsKind::RegionalOffice}})
        reg.bindScreen(QString::fromLatin1(name), eachOpening([kind = kind](QWidget *parent, const ScreenArgs &) {
                           return new reports::HotcDocsWindow(kind, parent);
                       }));
}
