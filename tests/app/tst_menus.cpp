#include "app/mainwindow.h"
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "common/message.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

namespace {
QStringList visibleChildren(const app::MenuState &st, const QString &parent)
{
    QStringList out;
    for (const app::MenuEntry &e : app::menuTree())
        if (e.parent == parent && st.value(e.name).visible) out << e.name;
    return out;
}

void grant(Session &s, const QStringList &rights)
{
    const bool all = rights.contains(QStringLiteral("all"));
    auto has = [&](const char *n) { return all || rights.contains(QLatin1String(n)); };
    s.gblnRightCounterBooking = has("CounterBooking");
    s.gblnRightBookingCancel = has("BookingCancel");
    s.gblnRightInvQuery = has("InvQuery");
    s.gblnRightCollection = has("Collection");
    s.gblnRightManifestCancel = has("ManifestCancel");
    s.gblnRightInvManifest = has("InvManifest");
    s.gblnRightDailyReport = has("DailyReport");
    s.gblnRightMismatchReport = has("Mismatch");
    s.gblnRightInvBackUp = has("InvBackUp");
    s.gblnRightManifestReport = has("ManifestReport");
    s.gblnRightAcPodPrint = has("AcPodPrint");
    s.gblnBulkBookingPrint = rights.contains(QStringLiteral("set:BulkBookingPrint"));
    s.gblnCounterBookingStatus = rights.contains(QStringLiteral("set:CounterBookingStatus"));
    s.gblnCashBulkBooking = rights.contains(QStringLiteral("set:CashBulkBooking"));
    s.gblnCounterBookingWithManifest = rights.contains(QStringLiteral("set:WithManifest"));
    s.gstrMenuShowItems.clear();
    for (const QString &r : rights)
        if (r.startsWith(QLatin1String("show:"))) s.gstrMenuShowItems << r.mid(5);
}

// A screen for the registry tests: counts its loads.
class FakeScreen : public QWidget {
public:
    explicit FakeScreen(QWidget *parent) : QWidget(parent)
    {
        ++loads;
        auto *title = new QLabel(this);
        title->setObjectName(QStringLiteral("lblTitle"));
        auto *from = new QDateEdit(this);
        from->setObjectName(QStringLiteral("dtpFromDate"));
        auto *option = new QLabel(this);
        option->setObjectName(QStringLiteral("lblOption"));
    }
    static inline int loads = 0;
};
}  // namespace

class TstMenus : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetSession();
        app::ScreenRegistry::instance().reset();
        FakeScreen::loads = 0;
    }

    void designState()
    {
        int hidden = 0;
        for (const app::MenuEntry &e : app::menuTree()) hidden += e.startHidden;
        QCOMPARE(hidden, 27);
        QStringList tops;
        for (const app::MenuEntry &e : app::menuTree())
            if (e.parent.isEmpty()) tops << e.caption;
        QCOMPARE(tops, (QStringList{QStringLiteral("&Booking     "), QStringLiteral("   &Query"),
                                    QStringLiteral("      Branch Outgoing Manifest"),
                                    QStringLiteral("      Outgoing &Manifest      "),
                                    QStringLiteral("    &Collection Report"), QStringLiteral("  Branch Reports"),
                                    QStringLiteral("    &Reports"), QStringLiteral("&Text File Conversion"),
                                    QStringLiteral("    Change &Database"), QStringLiteral("    &Help"),
                                    QStringLiteral("    E&xit")}));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parent");
        QTest::newRow("counter booking") << "mnuCounterBook" << "&Counter Booking" << "mnuBooking";
        QTest::newRow("mass booking blank") << "MNU_MASS_BOOKING" << "Mass Booking (Auto Manifest) " << "mnuBooking";
        QTest::newRow("ioc two blanks") << "mnuIOC" << "&I.O.C  Statement" << "mnu_Statments";
        QTest::newRow("account party nested") << "mnuOverall" << "Overall Statement" << "mnuAccountParty";
        QTest::newRow("scanner 35 orv") << "mnu_orvmanifest" << "Scanner Manifest -More than 35 - ORV"
                                        << "mnu_Manifest_MFNo_Barcode";
        QTest::newRow("manual manifest submenu") << "mnu_ManualManifest" << "Manual Mani&fest" << "mnuManifest";
        QTest::newRow("not issued") << "mni_NotIssue_Cno_Rpt" << "Not Issued Consign No Report" << "mnu_Outgoing_MF_Report";
        QTest::newRow("dest wise in reports") << "mnuOutgoingMFDestinationwise" << "Outgoing Manifest Destination Wise"
                                              << "mnuReports";
        QTest::newRow("about") << "mnuAbout" << "About Invoice...." << "mnuHelp";
        QTest::newRow("separator") << "mnu_Sep6" << "-" << "mnuCounterBook";
        QTest::newRow("pod reprint") << "mnuReprint" << "POD &Reprint" << "mnuBooking";
    }
    void captions()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        const app::MenuEntry *e = app::findMenuEntry(item);
        QVERIFY(e);
        QCOMPARE(e->caption, caption);
        QCOMPARE(e->parent, parent);
    }

    void visibility_data()
    {
        QTest::addColumn<QString>("office");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("headOffice");
        QTest::addColumn<QStringList>("tops");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        const QStringList all{QStringLiteral("all")};
        const QStringList pboTops{"mnuBooking", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"};
        QTest::newRow("PBO, every right, head office")
            << "PBO" << QStringList{"all", "set:CashBulkBooking"} << "MO" << true << pboTops
            << QStringList{"mnu_preprint_concession", "mnu_Inv_ManualBooking", "mnu_ORV_Booking", "mnu_Sep6"}
            << QStringList{"mnu_Bulk_Booking_Print", "mnu_InvoicePrePrinted_Form"};
        QTest::newRow("collection centre, no rights") << "COLLECTION CENTRE" << QStringList{} << "EKM" << false << pboTops
                                                      << QStringList{"mnu_coll_Rpt", "mnu_CashBill"} << QStringList{};
        QTest::newRow("Collection Centre other case is a branch")
            << "Collection Centre" << all << "EKM" << false
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{} << QStringList{};
        QTest::newRow("branch, every right")
            << "BRANCH" << all << "EKM" << false
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{"mnu_Manual_Con_entry", "mnu_acct_Reprint", "mnu_Consign_BookEntry", "mnuBillCancel"}
            << QStringList{"mnu_Bulk_Booking_Print", "mnu_InvoicePrePrinted_Form", "mnu_Booking_Manifest", "mnuCollectionReport"};
        QTest::newRow("branch, no booking rights")
            << "BRANCH" << QStringList{"InvQuery"} << "EKM" << false
            << QStringList{"mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"} << QStringList{}
            << QStringList{"mnuBooking"};
        QTest::newRow("branch, cancel right only keeps Booking")
            << "BRANCH" << QStringList{"BookingCancel"} << "EKM" << false
            << QStringList{"mnuBooking", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{"mnuBillCancel"} << QStringList{"mnu_Consign_BookEntry", "mnuCounterBook", "mnuReprint"};
        QTest::newRow("head office without query and manifest rights")
            << "BRANCH" << QStringList{"CounterBooking"} << "EKM" << true
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnuManifest", "mnuCollectionReport", "mnuReports",
                           "mnuBranch", "mnuQuit"}
            << QStringList{"mnuOutgoingMFDestinationwise"}
            << QStringList{"mnu_Outgoing_MF_Report", "mnu_OutgoingHOTCReport", "mnu_Outgoing_MF_Details",
                           "MNU_CUTSHEET_REPORT", "mnu_Cutsheet_HOTCReport", "mnu_ReportLine20", "mnuManifestSep12",
                           "mnuDenomination", "mnu_Statments"};
        QTest::newRow("cash bulk on, bulk print off")
            << "BRANCH" << QStringList{"CounterBooking", "set:CashBulkBooking"} << "EKM" << false << QStringList{}
            << QStringList{"mnu_bulk_Cashprint"} << QStringList{"mnu_Cash_bulkbooking"};
        QTest::newRow("cash bulk off, bulk print on")
            << "BRANCH" << QStringList{"CounterBooking", "set:BulkBookingPrint"} << "EKM" << false << QStringList{}
            << QStringList{} << QStringList{"mnu_bulk_Cashprint", "mnu_Cash_bulkbooking"};
        QTest::newRow("cash bulk booking shown by the installation")
            << "BRANCH" << QStringList{"CounterBooking", "show:mnu_Cash_bulkbooking", "show:mnu_no_such_item"} << "EKM"
            << false << QStringList{} << QStringList{"mnu_Cash_bulkbooking"} << QStringList{"mnu_bulk_Cashprint"};
        QTest::newRow("main office and settings rows")
            << "BRANCH" << QStringList{"all", "set:CounterBookingStatus", "set:WithManifest"} << "MO" << false
            << QStringList{}
            << QStringList{"mnu_Bulk_Booking_Print", "mnu_InvoicePrePrinted_Form", "mnu_Booking_weight",
                           "mnu_Booking_Manifest", "mnu_preprint_concession", "mnuDenomination"}
            << QStringList{"mnu_orvpremium_print", "mnu_Cod_Print", "mnu_Apps_Booking", "mnu_Statement_Booking",
                           "MNU_MASS_BOOKING", "mnuTextFileConversion", "mnuHelp"};
    }
    void visibility()
    {
        QFETCH(QString, office);
        QFETCH(QStringList, rights);
        QFETCH(QString, branch);
        QFETCH(bool, headOffice);
        QFETCH(QStringList, tops);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Session &s = session();
        s.gstrOfficeType = office;
        grant(s, rights);
        s.gstrWorkBranchCode = branch;
        s.gblnHeadOffice = headOffice;
        const app::MenuState st = app::ApplyMenuRights(s);
        if (!tops.isEmpty()) QCOMPARE(visibleChildren(st, {}), tops);
        for (const QString &n : shown) QVERIFY2(st.value(n).visible, qPrintable(n));
        for (const QString &n : hidden) QVERIFY2(!st.value(n).visible, qPrintable(n));
        if (QTest::currentDataTag() == QByteArray("head office without query and manifest rights"))
            QVERIFY(!st.value(QStringLiteral("mnuOutgoingMFDestinationwise")).enabled);
        if (office == QLatin1String("PBO")) {
            QCOMPARE(visibleChildren(st, QStringLiteral("mnuBooking")),
                     (QStringList{"mnuCounterBook", "mnuBookingSep1", "mnu_CashBill", "mnuBookingSep3", "mnu_coll_Rpt",
                                  "mnu_format_print", "mnu_change_password", "mnu_Attendance_Entry",
                                  "mnu_attendance_report"}));
        }
    }

    void namePrompt_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        using P = app::NamePrompt;
        QTest::newRow("A blanks") << int(P::A) << "   " << false << "   ";
        QTest::newRow("A apostrophe kept") << int(P::A) << "O'Neil" << true << "O'Neil";
        QTest::newRow("B blanks") << int(P::B) << "   " << true << "   ";
        QTest::newRow("B cancel") << int(P::B) << "" << false << "";
        QTest::newRow("C apostrophe removed") << int(P::C) << " O'Neil " << true << " ONeil ";
        QTest::newRow("C only apostrophes") << int(P::C) << "''" << false << "";
        QTest::newRow("C blanks") << int(P::C) << "  " << true << "  ";
        QTest::newRow("D blanks") << int(P::D) << "  " << false << "  ";
        QTest::newRow("D apostrophes and blank") << int(P::D) << "' '" << false << " ";
        QTest::newRow("D name") << int(P::D) << "Ravi's" << true << "Ravis";
    }
    void namePrompt()
    {
        QFETCH(int, variant);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        Session &s = session();
        s.gstrOperatorName = QStringLiteral("previous");
        QCOMPARE(app::acceptOperatorName(s, app::NamePrompt(variant), answer), accepted);
        QCOMPARE(s.gstrOperatorName, stored);
    }

    void statementDate_data()
    {
        QTest::addColumn<QString>("monthDb");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        QTest::newRow("other month") << "RWKNOV26" << QDate(2026, 12, 16) << "16/NOV/26";
        QTest::newRow("31st in 30-day month") << "RWKNOV26" << QDate(2026, 12, 31) << "30/NOV/26";
        QTest::newRow("February") << "RWKFEB24" << QDate(2024, 3, 30) << "29/FEB/24";
        QTest::newRow("first") << "RWKDEC26" << QDate(2026, 12, 1) << "01/DEC/26";
    }
    void statementDate()
    {
        QFETCH(QString, monthDb);
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        QCOMPARE(app::statementDefaultDate(monthDb, today), expected);
    }

    void mainCaption()
    {
        Session &s = session();
        s.gstrWorkBranchName = QStringLiteral("Main Office Kochi");
        QCOMPARE(app::mainWindowCaption(s, QDate(2026, 12, 5)),
                 QStringLiteral("TESSALY") + QString(40, u' ') + QStringLiteral("Main Office Kochi CENTER - DECEMBER'2026"
                                                                               "        - Version - 1.0.38"));
    }

    // Commands: the name prompt, values, the registry and its "not available" message.
    void commands()
    {
        Session &s = session();
        auto &reg = app::ScreenRegistry::instance();
        QList<QPair<QWidget *, bool>> shown;
        reg.setShowHook([&](QWidget *w, bool modal) { shown << qMakePair(w, modal); });
        ui::MessageCapture cap;

        // Nothing bound yet: the message and nothing else (no prompt, no values).
        app::runMenuCommand(QStringLiteral("mnuInvoiceQuery"), nullptr);
        s.gintMfBookingStatus = 1;
        app::runMenuCommand(QStringLiteral("mnu_preprint_concession"), nullptr);
        app::runMenuCommand(QStringLiteral("mnu_branch_mf"), nullptr);
        QCOMPARE(cap.texts(), QStringList(3, app::kScreenNotAvailable));
        QCOMPARE(s.gintMfBookingStatus, 1);
        QVERIFY(s.gstrManifestMode.isEmpty());
        cap.clear();

        reg.bindScreen(QStringLiteral("frmBookingReport"), [](QWidget *p) { return new FakeScreen(p); });
        s.gstrMonthDb = QStringLiteral("RWKNOV26");
        app::runMenuCommand(QStringLiteral("mnuToPay"), nullptr);
        app::runMenuCommand(QStringLiteral("mnu_br_08"), nullptr);
        QVERIFY(cap.messages.isEmpty());
        QCOMPARE(FakeScreen::loads, 1);  // one instance, reused
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.at(1).second);
        QCOMPARE(s.gstrTransactionMode, QStringLiteral("Acct. Party"));
        QVERIFY(!s.gblnBranchWise);
        auto *w = shown.at(1).first;
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("A/C. Party Statement"));
        const QDate d = w->findChild<QDateEdit *>(QStringLiteral("dtpFromDate"))->date();
        QCOMPARE(d.month(), 11);
        QCOMPARE(d.year(), 2026);

        // Name refused: nothing opens, the refused answer stays stored.
        reg.bindItem(QStringLiteral("mnu_preprint_concession"), [](QWidget *p) { return new FakeScreen(p); });
        cap.queueInput(QStringLiteral("   "));
        s.gintMfBookingStatus = 1;
        app::runMenuCommand(QStringLiteral("mnu_preprint_concession"), nullptr);
        QCOMPARE(cap.texts(), (QStringList{QStringLiteral("Enter Your Name"), QStringLiteral("Enter the Your Name")}));
        QCOMPARE(cap.messages.at(0).title, QStringLiteral("Enter Your Name"));
        QCOMPARE(cap.messages.at(1).title, ui::kProgramTitle);
        QCOMPARE(s.gstrOperatorName, QStringLiteral("   "));
        QCOMPARE(s.gintMfBookingStatus, 1);
        QCOMPARE(shown.size(), 2);
        cap.clear();
        cap.queueInput(QStringLiteral("Anil"));
        app::runMenuCommand(QStringLiteral("mnu_preprint_concession"), nullptr);
        QCOMPARE(s.gintMfBookingStatus, 0);
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown.last().second);

        // "Pre Printed Form - Manifest" keeps 1, turns anything else into 0; modeless.
        reg.bindScreen(QStringLiteral("frmInvBookingConcession"), [](QWidget *p) { return new FakeScreen(p); });
        for (const auto &[before, after] : {std::pair{1, 1}, std::pair{2, 0}}) {
            s.gintMfBookingStatus = before;
            cap.queueInput(QStringLiteral("Anil"));
            app::runMenuCommand(QStringLiteral("mnu_Booking_Manifest"), nullptr);
            QCOMPARE(s.gintMfBookingStatus, after);
            QVERIFY(!shown.last().second);
        }

        // Head-office gate: nothing at all outside head office.
        cap.clear();
        const int before = shown.size();
        app::runMenuCommand(QStringLiteral("mnuBillCancel"), nullptr);
        app::runMenuCommand(QStringLiteral("mnu_br_06"), nullptr);  // no command
        QVERIFY(cap.messages.isEmpty());
        QCOMPARE(shown.size(), before);
        QVERIFY(!s.gblnBillCancel);

        // Party correction.
        reg.bindScreen(QStringLiteral("frmPartyCorrection"), [](QWidget *p) { return new FakeScreen(p); });
        s.gblnHeadOffice = true;
        app::runMenuCommand(QStringLiteral("mnu_party_Correction"), nullptr);
        s.gblnHeadOffice = false;
        app::runMenuCommand(QStringLiteral("mnu_party_Correction"), nullptr);
        QCOMPARE(cap.texts(), (QStringList{QStringLiteral("This option for Branch only"),
                                           QStringLiteral("Party Correction is Not Possible. Please Contact HO Administrator")}));

        // Manifest and mismatch values.
        cap.clear();
        for (const char *screen : {"frmManifest_BarCodeBulk", "frmManualManifest", "frmMissConsReport"})
            reg.bindScreen(QLatin1String(screen), [](QWidget *p) { return new FakeScreen(p); });
        app::runMenuCommand(QStringLiteral("mnu_ScannerManifest_Barcode_Bulk"), nullptr);
        QCOMPARE(s.gstrManifestMode, QStringLiteral("Computer"));
        QCOMPARE(s.gstrManifestType, QStringLiteral("Bulk"));
        app::runMenuCommand(QStringLiteral("mnuManualManifest"), nullptr);
        QCOMPARE(s.gstrManifestMode, QStringLiteral("Manual"));
        QCOMPARE(s.gstrManifestType, QStringLiteral("Bulk"));  // unchanged by that item
        app::runMenuCommand(QStringLiteral("mnu_Manifest_ConBook_Mismatch"), nullptr);
        QCOMPARE(s.gstrMismatchKind, QStringLiteral("M"));
        QVERIFY(cap.messages.isEmpty());

        // Manifest summary set-up: caption, hidden option, scope.
        reg.bindScreen(QStringLiteral("frmManifestReport"), [](QWidget *p) { return new FakeScreen(p); });
        app::runMenuCommand(QStringLiteral("MNU_MANIFEST_OVERALL_REPORT"), nullptr);
        QWidget *report = shown.last().first;
        QCOMPARE(report->windowTitle(),
                 QStringLiteral("Overall Outgoing Manifest Report") + QString(80, u' ') + QStringLiteral(" Esc - Cancel"));
        QVERIFY(report->findChild<QLabel *>(QStringLiteral("lblOption"))->isHidden());
        QCOMPARE(s.gstrManifestReportScope, QStringLiteral("Overall"));
        app::runMenuCommand(QStringLiteral("MNU_MANIFEST_USERWISE"), nullptr);
        QCOMPARE(report->findChild<QLabel *>(QStringLiteral("lblOption"))->text(), QStringLiteral("User"));
        QCOMPARE(s.gstrManifestReportScope, QStringLiteral("User"));
    }

    // The window carries the tree with the rules applied.
    void mainWindow()
    {
        Session &s = session();
        s.gstrOfficeType = QStringLiteral("BRANCH");
        grant(s, {QStringLiteral("all")});
        s.gstrWorkBranchCode = QStringLiteral("EKM");
        app::MainWindow w;
        QCOMPARE(app::MainWindow::instance(), &w);
        QStringList visibleTops;
        for (QAction *a : w.menuBar()->actions())
            if (a->isVisible()) visibleTops << a->text();
        QCOMPARE(visibleTops, (QStringList{QStringLiteral("&Booking     "), QStringLiteral("   &Query"),
                                           QStringLiteral("      Branch Outgoing Manifest"), QStringLiteral("  Branch Reports"),
                                           QStringLiteral("    Change &Database"), QStringLiteral("    E&xit")}));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("TESSALY") + QString(40, u' ')));
        w.setMonthItemsEnabled(false);
        for (const QString &n : app::monthBoundItems()) QVERIFY(!w.item(n)->isEnabled());
        QVERIFY(w.item(QStringLiteral("mnuReprint"))->isEnabled());
    }
};

TAMSELL_TEST(TstMenus)
#include "tst_menus.moc"
