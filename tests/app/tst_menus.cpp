/*
 * Checks the main menu from its table to the screens it opens: how the table is parsed, which
 * items a session's office type and rights leave visible, and what each command shows, says and
 * changes. The command tests bind FakeScreen in place of the real screens, queue answers for the
 * name prompt, run item names through app::runMenuCommand and compare what was opened and loaded.
 * Session and ScreenRegistry are global and keep their state between calls, so init() clears both
 * before each test and each data row.
 */
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "common/message.h"
#include "data/programclock.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

namespace {
// Gives the names in the order of the menu table, so a comparison also checks the order. An empty
// parent asks for the top menus. Only the item's own flag is looked at: a visible child may sit
// under a hidden menu.
QStringList visibleChildren(const app::MenuState &st, const QString &parent)
{
    QStringList out;
    for (const app::MenuEntry &e : app::menuTree())
        if (e.parent == parent && st.value(e.name).visible) out << e.name;
    return out;
}

// Turns a row's words into session flags. A plain word is a user right, "set:" marks a setting and
// "show:" names an item the installation wants shown. Each flag is written on every call, so
// whatever is not listed is off.
void grant(Session &s, const QStringList &rights)
{
    // "all" covers the eleven plain rights only. With {"all", "set:CashBulkBooking"} those eleven
    // are on, but just one of the four settings is.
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
    // Emptied first, so that items of an earlier call do not stay in the list. mid(5) then drops
    // the five characters of "show:".
    s.gstrMenuShowItems.clear();
    for (const QString &r : rights)
        if (r.startsWith(QLatin1String("show:"))) s.gstrMenuShowItems << r.mid(5);
}

using screenargs::ScreenArgs;

// A screen for the registry tests: counts its loads, keeps the argument it was loaded with.
class FakeScreen : public QWidget {
public:
    // The member is const, so an instance the registry reuses still shows the argument it was
    // first built with.
    FakeScreen(QWidget *parent, const ScreenArgs &args) : QWidget(parent), args(args) { ++loads; }
    // Shared by all instances and counted in the constructor, so showing a kept screen again does
    // not raise it. init() sets it back to 0.
    static inline int loads = 0;
    const ScreenArgs args;
};

// The plain function that bindScreen and bindItem take as factory. Each call builds a new widget.
QWidget *makeFake(QWidget *parent, const ScreenArgs &args) { return new FakeScreen(parent, args); }

// Expected arguments of the table's rows (a statement item adds the day it opens on).
ScreenArgs statementArgs(screenargs::TransactionMode mode, bool branchWise, const QString &title, const QDate &date = {})
{
    ScreenArgs a;
    a.statement = {mode, branchWise, title, date};
    return a;
}
// Sets no window caption. A row whose command also gives one, like the HOTC manifest, adds it to
// the result.
ScreenArgs manifestArgs(screenargs::ManifestMode mode, screenargs::ManifestType type, const QString &title = {})
{
    ScreenArgs a;
    a.manifest = {mode, type, title};
    return a;
}
// The title belongs to the report's own argument, while the caption is the window's title, which
// commands() checks on the widget as well.
ScreenArgs reportArgs(screenargs::Scope scope, const QString &title, const QString &caption = {})
{
    ScreenArgs a;
    a.report = {scope, title};
    a.caption = caption;
    return a;
}
}  // namespace

// Lets ScreenArgs be a column of test data. The macro has to stand at global scope, so it follows
// the end of the unnamed namespace.
Q_DECLARE_METATYPE(screenargs::ScreenArgs)

class TstMenus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row. Without the
    // registry's reset, a screen bound by one row would still answer in the row that expects
    // nothing to be bound.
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
        QCOMPARE(hidden, 30);  // with the weigh-scale screen that manifests as it books, the older concession form and the mango booking
        // The blanks around a caption are part of it and are compared too. Only items without a
        // parent count as top menus, eleven in all.
        QStringList tops;
        for (const app::MenuEntry &e : app::menuTree())
            if (e.parent.isEmpty()) tops << e.caption;
        QCOMPARE(tops, (QStringList{QStringLiteral("&Booking     "), QStringLiteral("   &Query"),
                                    QStringLiteral("      Branch &Outgoing Manifest"),
                                    QStringLiteral("      Outgoing &Manifest      "),
                                    QStringLiteral("    &Collection Report"), QStringLiteral("  Branch Re&ports"),
                                    QStringLiteral("    &Reports"), QStringLiteral("&Text File Conversion"),
                                    QStringLiteral("    Change &Database"), QStringLiteral("    &Help"),
                                    QStringLiteral("    E&xit")}));
        // Alt and a letter opens each top menu: every one has its own letter.
        QSet<QChar> letters;
        for (const QString &t : std::as_const(tops)) {
            // For "   &Query" the ampersand is at index 3 and the letter is q. An ampersand at the
            // very end marks no letter and fails. Letters are lowered because Alt does not tell
            // the cases apart.
            const qsizetype amp = t.indexOf(u'&');
            QVERIFY2(amp >= 0 && amp + 1 < t.size(), qPrintable(t));
            const QChar letter = t.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(t));
            letters.insert(letter);
        }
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
        // A separator is an ordinary entry with the caption "-" and a name and parent of its own,
        // so the rules can show or hide it like any item.
        QTest::newRow("separator") << "mnu_Sep6" << "-" << "mnuCounterBook";
        QTest::newRow("pod reprint") << "mnuReprint" << "POD &Reprint" << "mnuBooking";
    }
    void captions()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        const app::MenuEntry *e = app::findMenuEntry(item);
        // Stops the test for an unknown name before the pointer is used.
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
        // An empty list here means the top menus are not compared. The next two columns name only
        // the items a row cares about; others may be in either state.
        QTest::addColumn<QStringList>("tops");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        const QStringList all{QStringLiteral("all")};
        const QStringList pboTops{"mnuBooking", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"};
        // The office type outweighs everything else: with all rights and in head-office mode a PBO
        // still gets the same four top menus as a collection centre without any right.
        QTest::newRow("PBO, every right, head office")
            << "PBO" << QStringList{"all", "set:CashBulkBooking"} << "MO" << true << pboTops
            << QStringList{"mnu_preprint_concession", "mnu_Inv_ManualBooking", "mnu_ORV_Booking", "mnu_Sep6"}
            << QStringList{"mnu_Bulk_Booking_Print", "mnu_InvoicePrePrinted_Form"};
        QTest::newRow("collection centre, no rights") << "COLLECTION CENTRE" << QStringList{} << "EKM" << false << pboTops
                                                      << QStringList{"mnu_coll_Rpt", "mnu_CashBill"} << QStringList{};
        // The office type is compared letter for letter. Written in another case it is not
        // recognised as a collection centre, and the branch menus appear.
        QTest::newRow("Collection Centre other case is a branch")
            << "Collection Centre" << all << "EKM" << false
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{} << QStringList{};
        // All rights do not open everything: the collection report stays hidden outside
        // head-office mode, and the bulk and pre-printed items stay hidden at EKM.
        QTest::newRow("branch, every right")
            << "BRANCH" << all << "EKM" << false
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{"mnu_Manual_Con_entry", "mnu_acct_Reprint", "mnu_Consign_BookEntry", "mnuBillCancel"}
            << QStringList{"mnu_Bulk_Booking_Print", "mnu_InvoicePrePrinted_Form", "mnu_Booking_Manifest", "mnuCollectionReport"};
        QTest::newRow("branch, no booking rights")
            << "BRANCH" << QStringList{"InvQuery"} << "EKM" << false
            << QStringList{"mnuQuery", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"} << QStringList{}
            << QStringList{"mnuBooking"};
        // A single right below Booking is enough to keep the top menu, but only the item of that
        // right shows in it.
        QTest::newRow("branch, cancel right only keeps Booking")
            << "BRANCH" << QStringList{"BookingCancel"} << "EKM" << false
            << QStringList{"mnuBooking", "mnu_BranchOMF", "mnu_Branch_Reports", "mnuBranch", "mnuQuit"}
            << QStringList{"mnuBillCancel"} << QStringList{"mnu_Consign_BookEntry", "mnuCounterBook", "mnuReprint"};
        // Head-office mode brings up Query, Outgoing Manifest, Collection Report and Reports
        // although none of their rights is given; the missing rights hide single items inside
        // them.
        QTest::newRow("head office without query and manifest rights")
            << "BRANCH" << QStringList{"CounterBooking"} << "EKM" << true
            << QStringList{"mnuBooking", "mnuQuery", "mnu_BranchOMF", "mnuManifest", "mnuCollectionReport", "mnuReports",
                           "mnuBranch", "mnuQuit"}
            << QStringList{"mnuOutgoingMFDestinationwise"}
            << QStringList{"mnu_Outgoing_MF_Report", "mnu_OutgoingHOTCReport", "mnu_Outgoing_MF_Details",
                           "MNU_CUTSHEET_REPORT", "mnu_Cutsheet_HOTCReport", "mnu_ReportLine20", "mnuManifestSep12",
                           "mnuDenomination", "mnu_Statments"};
        // The setting shows the cash bulk print but not the cash bulk booking, which appears only
        // when the installation names it, as two rows further down.
        QTest::newRow("cash bulk on, bulk print off")
            << "BRANCH" << QStringList{"CounterBooking", "set:CashBulkBooking"} << "EKM" << false << QStringList{}
            << QStringList{"mnu_bulk_Cashprint"} << QStringList{"mnu_Cash_bulkbooking"};
        QTest::newRow("cash bulk off, bulk print on")
            << "BRANCH" << QStringList{"CounterBooking", "set:BulkBookingPrint"} << "EKM" << false << QStringList{}
            << QStringList{} << QStringList{"mnu_bulk_Cashprint", "mnu_Cash_bulkbooking"};
        // The second name is in no menu: an unknown name in the installation's list must do no
        // harm. The print item stays hidden, as its own setting is off here.
        QTest::newRow("cash bulk booking shown by the installation")
            << "BRANCH" << QStringList{"CounterBooking", "show:mnu_Cash_bulkbooking", "show:mnu_no_such_item"} << "EKM"
            << false << QStringList{} << QStringList{"mnu_Cash_bulkbooking"} << QStringList{"mnu_bulk_Cashprint"};
        // The counterpart of the row with every right at EKM: with branch MO and the two settings,
        // items hidden there show here. The last list stays hidden even so.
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
        // Works from the session alone and returns the state by item name, so no window is needed.
        // The session must be filled before the call.
        const app::MenuState st = app::ApplyMenuRights(s);
        if (!tops.isEmpty()) QCOMPARE(visibleChildren(st, {}), tops);
        for (const QString &n : shown) QVERIFY2(st.value(n).visible, qPrintable(n));
        for (const QString &n : hidden) QVERIFY2(!st.value(n).visible, qPrintable(n));
        // Visible and enabled are separate: this item is shown but greyed. The check hangs on the
        // row's name, so renaming the row would silently drop it.
        if (QTest::currentDataTag() == QByteArray("head office without query and manifest rights"))
            QVERIFY(!st.value(QStringLiteral("mnuOutgoingMFDestinationwise")).enabled);
        if (office == QLatin1String("PBO")) {
            // Separators are in the list too, so this also proves that no other item of Booking
            // shows for a PBO.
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
        // A refuses an answer of blanks but stores it all the same, apostrophes included.
        QTest::newRow("A blanks") << int(P::A) << "   " << false << "   ";
        QTest::newRow("A apostrophe kept") << int(P::A) << "O'Neil" << true << "O'Neil";
        // B refuses only an empty answer, so three blanks pass as a name.
        QTest::newRow("B blanks") << int(P::B) << "   " << true << "   ";
        QTest::newRow("B cancel") << int(P::B) << "" << false << "";
        // C takes the apostrophes out and then tests for empty without trimming: two apostrophes
        // leave nothing and are refused, while two blanks are accepted.
        QTest::newRow("C apostrophe removed") << int(P::C) << " O'Neil " << true << " ONeil ";
        QTest::newRow("C only apostrophes") << int(P::C) << "''" << false << "";
        QTest::newRow("C blanks") << int(P::C) << "  " << true << "  ";
        QTest::newRow("D blanks") << int(P::D) << "  " << false << "  ";
        // D takes the apostrophes out and then tests the trimmed text. One blank remains here,
        // which is refused and yet stored.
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
        // A value no row expects to find afterwards, so each row proves that the name is
        // overwritten, even when the answer is refused.
        s.gstrOperatorName = QStringLiteral("previous");
        QCOMPARE(app::acceptOperatorName(s, app::NamePrompt(variant), answer), accepted);
        QCOMPARE(s.gstrOperatorName, stored);
    }

    void statementDate_data()
    {
        QTest::addColumn<QString>("monthDb");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        // Month and year come from the database name, and only the day from today: day 16 with
        // RWKNOV26 gives 16/NOV/26.
        QTest::newRow("other month") << "RWKNOV26" << QDate(2026, 12, 16) << "16/NOV/26";
        // The day is capped at the last one of the open month, so 31 becomes 30. The February row
        // caps 30 at 29, as 2024 is a leap year.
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
        // The month in the caption comes from the date passed in, written in capitals, not from
        // the open month database. The version is part of the expected text, so this test changes
        // with the program's version.
        QCOMPARE(app::mainWindowCaption(s, QDate(2026, 12, 5)),
                 QStringLiteral("TESSALY") + QString(40, u' ') + QStringLiteral("Main Office Kochi CENTER - DECEMBER'2026"
                                                                               "        - Version - 1.0.38"));
    }

    // Commands: the head-office gate, the name prompt, the booking-with-manifest status,
    // the registry and its "not available" message, and the argument each screen gets.
    void commands_data()
    {
        QTest::addColumn<QStringList>("bound");  // screens (or "item:NAME") bound to a fake screen
        QTest::addColumn<bool>("headOffice");
        QTest::addColumn<int>("status");         // gintMfBookingStatus before
        QTest::addColumn<QStringList>("names");  // answers to the name prompt
        QTest::addColumn<QStringList>("items");  // run in order
        QTest::addColumn<QStringList>("messages");
        // Counts how often a screen was shown, and the next column how often one was built. They
        // differ when the registry shows a kept instance again.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("modal");       // the last screen shown
        QTest::addColumn<int>("statusAfter");
        QTest::addColumn<ScreenArgs>("args");  // the last screen loaded
        using enum screenargs::TransactionMode;
        using M = screenargs::ManifestMode;
        using T = screenargs::ManifestType;
        using S = screenargs::Scope;
        const QString na = app::kScreenNotAvailable;
        const QStringList none;
        // The command takes its day from today, so the expected day must follow the calendar too.
        // On the 31st it is 30, as November has no more.
        const QDate novemberDay(2026, 11, std::min(appclock::today().day(), 30));  // the open month RWKNOV26
        // mnu_preprint_concession asks for a name when it is bound. Here only the "not available"
        // message comes and the status stays 1, so the registry is asked before the prompt.
        QTest::newRow("nothing bound: the message alone")
            << none << false << 1 << none << QStringList{"mnuInvoiceQuery", "mnu_preprint_concession", "mnu_branch_mf"}
            << QStringList{na, na, na} << 0 << 0 << false << 1 << ScreenArgs{};
        // Both items use the same screen with different arguments. The first instance cannot serve
        // the second item, hence two loads for two showings.
        QTest::newRow("two statements: loaded again for the other argument")
            << QStringList{"frmBookingReport"} << false << 0 << none << QStringList{"mnuToPay", "mnu_br_08"} << none << 2 << 2
            << true << 0 << statementArgs(AcctParty, false, "A/C. Party Statement", novemberDay);
        QTest::newRow("one statement twice: one instance, reused")
            << QStringList{"frmBookingReport"} << false << 0 << none << QStringList{"mnuIOC", "mnuIOC"} << none << 2 << 1
            << true << 0 << statementArgs(Ioc, false, "I.O.C. Statement", novemberDay);
        // The branch-wise statement gets neither a title nor a date, unlike the other statements.
        QTest::newRow("branch-wise statement")
            << QStringList{"frmBookingReportBranch"} << false << 0 << none << QStringList{"mnuBranchWise"} << none << 1 << 1
            << true << 0 << statementArgs(AcctParty, true, {});
        // The prompt's own text counts as a message, followed by the refusal. The status stays 1,
        // so it is changed only after a name is accepted.
        QTest::newRow("name refused: nothing opens")
            << QStringList{"item:mnu_preprint_concession"} << false << 1 << QStringList{"   "}
            << QStringList{"mnu_preprint_concession"} << QStringList{"Enter Your Name", "Enter the Your Name"} << 0 << 0
            << false << 1 << ScreenArgs{};
        // The status is expected twice: in the session after the command and, through this field,
        // in the argument handed to the screen.
        ScreenArgs concession;
        concession.mfBookingStatus = 0;
        QTest::newRow("name given: the status set to 0")
            << QStringList{"item:mnu_preprint_concession"} << false << 1 << QStringList{"Anil"}
            << QStringList{"mnu_preprint_concession"} << QStringList{"Enter Your Name"} << 1 << 1 << true << 0 << concession;
        ScreenArgs manifesting;
        manifesting.manifestsAtSave = true;  // the status 1 handed to the screen
        QTest::newRow("booking with manifest keeps 1, modeless")
            << QStringList{"frmInvBookingConcession"} << false << 1 << QStringList{"Anil"} << QStringList{"mnu_Booking_Manifest"}
            << QStringList{"Enter Your Name"} << 1 << 1 << false << 1 << manifesting;
        // Only a status of 1 survives this command; 2 becomes 0, and the screen is not told to
        // manifest as it saves.
        QTest::newRow("booking with manifest turns 2 into 0")
            << QStringList{"frmInvBookingConcession"} << false << 2 << QStringList{"Anil"} << QStringList{"mnu_Booking_Manifest"}
            << QStringList{"Enter Your Name"} << 1 << 1 << false << 0 << ScreenArgs{};
        // Neither item opens anything or gives a message, although the screen behind the first is
        // bound.
        QTest::newRow("head-office item in a branch, no command: nothing at all")
            << QStringList{"frmReprint"} << false << 0 << none << QStringList{"mnuBillCancel", "mnu_br_06"} << none << 0 << 0
            << false << 0 << ScreenArgs{};
        ScreenArgs billCancel;
        billCancel.billCancel = true;
        billCancel.caption = QStringLiteral("Invoice - Bill Cancel");
        QTest::newRow("bill cancel at head office")
            << QStringList{"frmReprint"} << true << 0 << none << QStringList{"mnuBillCancel"} << none << 1 << 1 << true << 0
            << billCancel;
        // The gate works the other way round here: head office is turned away, and with a message,
        // where the bill cancel in a branch stays silent.
        QTest::newRow("party correction at head office")
            << QStringList{"frmPartyCorrection"} << true << 0 << none << QStringList{"mnu_party_Correction"}
            << QStringList{"This option for Branch only"} << 0 << 0 << false << 0 << ScreenArgs{};
        QTest::newRow("party correction not allowed")
            << QStringList{"frmPartyCorrection"} << false << 0 << none << QStringList{"mnu_party_Correction"}
            << QStringList{"Party Correction is Not Possible. Please Contact HO Administrator"} << 0 << 0 << false << 0
            << ScreenArgs{};
        QTest::newRow("bulk scanner manifest")
            << QStringList{"frmManifest_BarCodeBulk"} << false << 0 << none << QStringList{"mnu_ScannerManifest_Barcode_Bulk"}
            << none << 1 << 1 << true << 0 << manifestArgs(M::Computer, T::Bulk);
        // Two different menu items lead to one instance, because the registry goes by screen and
        // argument and not by the item that was clicked.
        QTest::newRow("barcode-number scanner manifest, branch and head office: one instance")
            << QStringList{"frmManifest_BarCodeNo"} << true << 0 << none
            << QStringList{"mnu_branch_mf", "mnu_Scanner_MFNo_Barcode"} << none << 2 << 1 << true << 0
            << manifestArgs(M::Computer, T::Normal);
        // This screen gets a manifest type without a mode; the manual manifest in the next row
        // gets a mode without a type.
        QTest::newRow("mass booking: its packets' type")
            << QStringList{"frmInvMassBooking"} << false << 0 << none << QStringList{"MNU_MASS_BOOKING"} << none << 1 << 1
            << true << 0 << manifestArgs(M::Unset, T::Normal);
        QTest::newRow("manual manifest: no type")
            << QStringList{"frmManualManifest"} << false << 0 << none << QStringList{"mnuManualManifest"} << none << 1 << 1
            << true << 0 << manifestArgs(M::Manual, T::Unset);
        // The same text is expected in two places: as the manifest's title and as the window's
        // caption.
        ScreenArgs hotc = manifestArgs(M::Hotc, T::Normal, QStringLiteral("HOTC Manifest"));
        hotc.caption = QStringLiteral("HOTC Manifest");
        QTest::newRow("HOTC manifest: title and caption")
            << QStringList{"frmMCManifest"} << false << 0 << none << QStringList{"mnuHODCManifest"} << none << 1 << 1 << true
            << 0 << hotc;
        ScreenArgs mismatch;
        mismatch.mismatchKind = QStringLiteral("M");
        QTest::newRow("mismatch kind")
            << QStringList{"frmMissConsReport"} << false << 0 << none << QStringList{"mnu_Manifest_ConBook_Mismatch"} << none
            << 1 << 1 << true << 0 << mismatch;
        QTest::newRow("user collection")
            << QStringList{"frmUserCollection"} << false << 0 << none << QStringList{"mnuUserCollection"} << none << 1 << 1
            << true << 0 << reportArgs(S::Individual, "User Collection");
        QTest::newRow("overall cancel report")
            << QStringList{"frmCancelReport"} << false << 0 << none << QStringList{"mnuOverallCancel"} << none << 1 << 1
            << true << 0 << reportArgs(S::Overall, "Invoice Bill - Overall Cancel Report");
        // The report's title stays empty; the heading goes into the caption alone, with 70 blanks
        // before the hint about Esc.
        QTest::newRow("machine-wise manifest report")
            << QStringList{"frmManifestReport"} << false << 0 << none << QStringList{"MNU_MANIFEST_MACHINEWISE"} << none << 1
            << 1 << true << 0
            << reportArgs(S::Machine, {},
                          QStringLiteral("Machine-Wise Outgoing Manifest Report") + QString(70, u' ') + " Esc - Cancel");
    }
    void commands()
    {
        QFETCH(QStringList, bound);
        QFETCH(bool, headOffice);
        QFETCH(int, status);
        QFETCH(QStringList, names);
        QFETCH(QStringList, items);
        QFETCH(QStringList, messages);
        QFETCH(int, shown);
        QFETCH(int, loads);
        QFETCH(bool, modal);
        QFETCH(int, statusAfter);
        QFETCH(ScreenArgs, args);
        Session &s = session();
        s.gblnHeadOffice = headOffice;
        s.gintMfBookingStatus = status;
        s.gstrMonthDb = QStringLiteral("RWKNOV26");
        auto &reg = app::ScreenRegistry::instance();
        // "item:" binds the fake to one menu item, without the five characters of the prefix; any
        // other name binds it to a screen, for whichever items open it.
        for (const QString &b : bound) {
            if (b.startsWith(QLatin1String("item:"))) reg.bindItem(b.mid(5), makeFake);
            else reg.bindScreen(b, makeFake);
        }
        QList<QPair<QWidget *, bool>> opened;
        // Records each widget with its modal flag. The hook refers to a local list, so each test
        // that runs commands has to set a hook of its own.
        reg.setShowHook([&](QWidget *w, bool m) { opened << qMakePair(w, m); });
        ui::MessageCapture cap;
        // Answers are queued before the commands run, because the prompt takes its answer while
        // the command is under way.
        for (const QString &n : names) cap.queueInput(n);
        for (const QString &item : items) app::runMenuCommand(item, nullptr);
        QCOMPARE(cap.texts(), messages);
        QCOMPARE(opened.size(), shown);
        QCOMPARE(FakeScreen::loads, loads);
        QCOMPARE(s.gintMfBookingStatus, statusAfter);
        // Holds for a refused name as well: the blanks of that row are in the session afterwards.
        if (!names.isEmpty()) QCOMPARE(s.gstrOperatorName, names.last());
        // Where nothing opens, the row's modal flag and argument are never compared and only fill
        // their columns.
        if (opened.isEmpty()) return;
        QCOMPARE(opened.last().second, modal);
        // The cast is sound because makeFake is the only factory bound here.
        auto *screen = static_cast<FakeScreen *>(opened.last().first);
        QCOMPARE(screen->args, args);
        if (!args.caption.isEmpty()) QCOMPARE(screen->windowTitle(), args.caption);
    }

    // What a command hands its screen besides the table's argument: the statement's dates
    // in the open month. The menu sets no control of the screen.
    void statementDates()
    {
        session().gstrMonthDb = QStringLiteral("RWKNOV26");
        auto &reg = app::ScreenRegistry::instance();
        reg.bindScreen(QStringLiteral("frmBookingReport"), makeFake);
        FakeScreen *last = nullptr;
        reg.setShowHook([&](QWidget *w, bool) { last = static_cast<FakeScreen *>(w); });
        app::runMenuCommand(QStringLiteral("mnuPaidStatement"), nullptr);
        const QDate d = last->args.statement.date;
        // Only month and year are compared: they come from the database name set above, while the
        // day depends on when the test runs.
        QCOMPARE(d.month(), 11);
        QCOMPARE(d.year(), 2026);
    }

    // The program's menu table names nothing unknown; a table that does is refused item by item.
    void menuTable_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("error");
        // Options are separated by semicolons, and a "v:" option gives a name and its value. "To
        // Pay" is the table's spelling of TransactionMode::ToPay.
        QTest::newRow("fine") << "ho;nD;sp=statement;v:transactionMode=To Pay;title=To Pay Statement" << "";
        QTest::newRow("unknown value") << "v:transactionMode=Cash" << "x: unknown value transactionMode=Cash";
        QTest::newRow("unknown name") << "v:gstrNoSuch=1" << "x: unknown value gstrNoSuch=1";
        QTest::newRow("flag not True or False") << "v:branchWise=Yes" << "x: unknown value branchWise=Yes";
        // Machine is a scope for the manifest report but not for this one: a value is checked
        // against the name it is given to.
        QTest::newRow("scope of another report") << "v:cancelScope=Machine" << "x: unknown value cancelScope=Machine";
        QTest::newRow("unknown option") << "colour=red" << "x: unknown option colour=red";
        QTest::newRow("unknown special") << "sp=dance" << "x: unknown option sp=dance";
        // Statements, manifests and reports each have a title, so a title alone does not say where
        // it belongs. In the first row the statement options settle that.
        QTest::newRow("a label read back") << "p:lblTitle.font=Bold" << "x: unknown option p:lblTitle.font=Bold";
        QTest::newRow("title of no family")
            << "title=Hello" << "x: the title \"Hello\" names no single screen family";
    }
    void menuTable()
    {
        QFETCH(QString, options);
        QFETCH(QString, error);
        QCOMPARE(app::menuTreeErrors(), QStringList());
        QStringList errors;
        // A table of two lines: a top menu, and below it, marked by ">", the item x with the row's
        // options at the end. A faulty option does not remove the item, so two entries come back
        // in each case.
        const QList<app::MenuEntry> items = app::parseMenuTree("T|top|Top|||\n>C|x|X|frmX|modal|" + options, &errors);
        QCOMPARE(items.size(), 2);
        // A bad option yields exactly one error, which starts with the item's name.
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
        // No date is expected yet: parsing sets only what the table says, and the day is added
        // when the command runs.
        if (error.isEmpty()) QCOMPARE(items.at(1).args, statementArgs(screenargs::TransactionMode::ToPay, false, "To Pay Statement"));
    }

    // The window carries the tree with the rules applied.
    void mainWindow()
    {
        // The session must be complete before the window is built, as nothing after that applies
        // the rules again.
        Session &s = session();
        s.gstrOfficeType = QStringLiteral("BRANCH");
        grant(s, {QStringLiteral("all")});
        s.gstrWorkBranchCode = QStringLiteral("EKM");
        app::MainWindow w;
        QCOMPARE(app::MainWindow::instance(), &w);
        QStringList visibleTops;
        for (QAction *a : w.menuBar()->actions())
            if (a->isVisible()) visibleTops << a->text();
        // The same six top menus as in the visibility row for a branch with every right, this time
        // read from the real menu bar.
        QCOMPARE(visibleTops, (QStringList{QStringLiteral("&Booking     "), QStringLiteral("   &Query"),
                                           QStringLiteral("      Branch &Outgoing Manifest"), QStringLiteral("  Branch Re&ports"),
                                           QStringLiteral("    Change &Database"), QStringLiteral("    E&xit")}));
        // Only the start is compared, because the rest of the caption depends on the current
        // month.
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("TESSALY") + QString(40, u' ')));
        // Disables the items tied to the month and no others: mnuReprint is not among them and
        // stays enabled.
        w.setMonthItemsEnabled(false);
        for (const QString &n : app::monthBoundItems()) QVERIFY(!w.item(n)->isEnabled());
        QVERIFY(w.item(QStringLiteral("mnuReprint"))->isEnabled());
    }
};

TAMSELL_TEST(TstMenus)
#include "tst_menus.moc"
