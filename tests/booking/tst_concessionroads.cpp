/*
 * Drives a real ConcessionBookingWindow through written lists of steps and compares messages,
 * focus and field texts along the way. The small helpers build the common beginnings of a road,
 * and testsupport::runRoad() plays the list on the window held by a Screen, returning a text that
 * is empty when all went as written. Each test loads the demo data, sets up the session, points
 * gstrXmlFolder at a temporary folder and only then builds its Screen, because Screen's
 * constructor reads the session and may write to the databases. Session, databases and window are
 * therefore shared state that a road can change for the steps after it.
 */
#include "booking/screens/frmconcessionbooking.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;
using testsupport::concessionToMode;
using testsupport::concessionToType;
using testsupport::steps;

// The concession counter's roads, key by key: field, key and state, then the message, the
// focus and the texts afterwards.
namespace {

// A "Paid" cash booking to Kottayam (686001), no sender mobile, consignor "A": the
// consignee's mobile line has the focus.
QStringList toConsignee(const char *then)
{
    // In these lists "type" also moves on from the field: "type A" in a sender line is followed
    // directly by the focus on txtTAddr5. "keys" leaves the focus where it is, so a road that
    // looks at a half-typed text uses "keys" and presses Return itself.
    return concessionToMode() + steps("key Return;key Return;type 686001;key Return;key Return;type A;focus txtTAddr5;mark;") + steps(then);
}

// As toConsignee(), the destination then taken from the place name's city list (Kottayam, whose
// consignees get an SMS): the consignee's mobile line clicked.
QStringList toSmsCityConsignee(const char *then)
{
    // The prefix checks itself on the way: the list must open on lstCity and the choice must give
    // KTM. If the demo cities change, the road stops here and not at a puzzling later step.
    // Picking the city puts the focus on cboChoice, hence the click to reach txtTAddr5; unlike
    // toConsignee(), no consignor is typed.
    return concessionToMode()
           + steps("key Return;key Return;type 686001;click txtDestination;key F1;key Return;focus lstCity;"
                   "key Return;text txtDestinationCode=KTM;focus cboChoice;click txtTAddr5;mark;")
           + steps(then);
}

// On to the volumetric status of a paid document ("Doc") or parcel ("Non") of 0.25 kg.
QStringList toVolumetric(bool parcel, const char *then)
{
    // The two literals differ in the first key: Down moves the type box from "Doc" to "Non" before
    // Return. Both then end on cboVol, so the steps that follow need not know which was taken. The
    // parcel form is used with the setup word "parcel", as its weight is typed too.
    return concessionToMode() + concessionToType()
           + steps(parcel ? "key Down;key Return;focus txtContain1;type PARCEL;type 100;focus txtWeight;type .25;focus txtPieces;"
                            "key Return;focus cboVol;mark;"
                          : "key Return;focus txtContain1;type LETTERS;type 100;focus txtWeight;type .25;focus txtPieces;"
                            "key Return;focus cboVol;mark;")
           + steps(then);
}

// The window of the clerk's session with what the row asks of it: "mf" the counter
// manifests as it books, "parcel" the branch may type a parcel's weight today, "packing"
// the packing list offers "Yes", "local" Kottayam lies in the LOCAL region, "orvane" the
// booking type is the premium service's, "branchname" the login branch's name is another
// branch's.
struct Screen {
    // The captures are declared ahead of the window on purpose: members are destroyed in reverse
    // order, so both still exist while the window is being torn down.
    ui::MessageCapture messages;
    print::JobCapture prints;
    std::unique_ptr<ConcessionBookingWindow> w;
    // Words are looked for anywhere in the text, so one setup may hold several and an empty one
    // asks for nothing. A new word must not contain an existing one: "mfdest", for example, would
    // also switch on "mf".
    explicit Screen(const QString &setup)
    {
        // Only the name changes; the session's branch codes stay as they were, which is what makes
        // name and branch disagree. The session outlives this object and nothing here puts the
        // name back, so setUpBookingSession() has to run before the next Screen.
        if (setup.contains(QLatin1String("branchname"))) session().gstrBranchName = QStringLiteral("Ernakulam North");
        // The exception is dated at the midnight that ends the day: with today the 10th it reads
        // the 11th, 00:00. That moment is later than any time today, so the hour at which the test
        // runs makes no difference.
        if (setup.contains(QLatin1String("parcel")))
            db::exec(gcnConfig(), QStringLiteral("INSERT INTO TBL_WGT_SCALE_EXCEPTION (BranchCode, EXC_DATE, ActiveStatus) VALUES (?, ?, 1)"),
                     {session().gstrUserBranchCode, QDateTime(testsupport::today().addDays(1), QTime(0, 0))});
        // The region has to exist in RegionMaster as well as on the city, and both rows are in
        // place before the window is built. The road then expects cboRegion=LOCAL once Kottayam is
        // picked.
        if (setup.contains(QLatin1String("local"))) {
            db::exec(gcnMain(), QStringLiteral("INSERT INTO RegionMaster (RegionCode, RegionName) VALUES ('LC', 'LOCAL')"));
            // CityMaster.Region takes the region's name, 'LOCAL', and not its code 'LC'.
            db::exec(gcnMain(), QStringLiteral("UPDATE CityMaster SET Region = 'LOCAL' WHERE CityCode = 'KTM'"));
        }
        // Built in the body instead of an initialiser, since the session and table changes above
        // must come first. The changes below need the finished window, as they reach into its
        // boxes.
        w = std::make_unique<ConcessionBookingWindow>(nullptr, setup.contains(QLatin1String("mf")));
        if (setup.contains(QLatin1String("orvane"))) {
            // findChild() goes by object name and gives null when no child has it, so the names
            // used here must follow those of the window.
            auto *types = w->findChild<QComboBox *>(QStringLiteral("cboBookingType"));
            // The entry is added before it is selected: on a box that is not editable,
            // setCurrentText() changes nothing unless the text is already in the list.
            types->addItem(QStringLiteral("Orvane"));
            types->setCurrentText(QStringLiteral("Orvane"));
        }
        // Adding the entry does not select it when the box already has others. The road picks it
        // with Down and Return, so the box's own key handling is tested too.
        if (setup.contains(QLatin1String("packing"))) w->findChild<QComboBox *>(QStringLiteral("cboPacking"))->addItem(QStringLiteral("Yes"));
        // Drops whatever was said while the window was built and its boxes changed, so that a road
        // starts with an empty capture.
        messages.clear();
        w->show();
        // Key presses and focus checks depend on an active window. Activation may arrive later
        // than this call, which is why the tests wait with qWaitForWindowActive() before the first
        // step.
        QApplication::setActiveWindow(w.get());
    }
};

}  // namespace

// Test slots pair by name: QtTest calls roads_data() to fill the table and then roads() once for
// each row, and likewise for the others.
class TstConcessionRoads : public QObject {
    Q_OBJECT
private slots:
    // To add a road, add one entry to the list; the loop at the end makes its rows. An "answer"
    // step stands before the step that raises the question, because the reply must be ready when
    // the box opens.
    void roads_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("road");
        // Some expected values are worked out. Box sizes: 50 x 40 x 30 is 60000 cubic centimetres,
        // and 12.000 kg means 5000 of them to the kilogram. Packing with a minimum of 35: typing 0
        // gives the first message, 20 the second and puts back "35" (without the decimals of the
        // first "35.00"), and 40 passes, hence "messages 2". A repeated "messages 2" in the box
        // sizes road proves that the steps between said nothing.
        const QList<std::tuple<const char *, const char *, QStringList>> roads = {
            {"the consignee's mobile: its hint while it has the focus, digits only, ten of them", "",
             toConsignee("shown lblSMSStatus;keys 98x7;text txtTAddr5=987;key Return;message Enter 10 Digits Mobile No.;"
                         "text txtTAddr5=;focus txtTAddr5;key Up;hidden lblSMSStatus;focus txtFAddr2")},
            {"a mobile of the address book fills the consignee's lines", "",
             toConsignee("type 9447055555;text txtTAddr1=MEERA THOMAS;text txtTAddr2=BAKER JUNCTION;text txtTAddr3=KOTTAYAM;"
                         "text txtTAddr4=KERALA;text txtTAddr5=9447055555;focus txtTAddr1;messages 0")},
            {"a mobile the book does not hold: no list, line 1 next", "",
             toConsignee("type 9000000000;focus txtTAddr1;text txtTAddr1=;text txtTAddr5=9000000000;messages 0")},
            {"no mobile: line 1, needed; an empty line 2 takes the destination and leaves the block", "",
             toConsignee("key Return;focus txtTAddr1;key Return;focus txtTAddr1;type SREEJA MENON;focus txtTAddr2;key Return;"
                         "text txtTAddr2=KOTTAYAM;focus cboCCare;text txtTAddr1=SREEJA MENON")},
            {"consignee line 1's Enter gives line 4 the destination; a filled line 2 leaves the block", "",
             toConsignee("key Return;focus txtTAddr1;key F3;text txtTAddr1=;type MEERA;focus txtTAddr2;text txtTAddr4=KOTTAYAM;"
                         "type MG ROAD;focus cboCCare;text txtTAddr3=;messages 0")},
            {"consignee line 3 shows the destination whenever it takes the focus; emptied it is refused and takes it again", "",
             toConsignee("key Return;type MEERA;type MG ROAD;click txtTAddr3;text txtTAddr3=KOTTAYAM;key Ctrl+A;key Backspace;"
                         "key Return;message Enter To Address3;text txtTAddr3=KOTTAYAM;focus txtTAddr3;type NEAR CHURCH;"
                         "focus cboCCare;click txtTAddr3;text txtTAddr3=KOTTAYAM;messages 1")},
            {"a cash booking to a city that asks the consignee's mobile: line 3 after line 2, then CC priority", "",
             toSmsCityConsignee("answer No;key Return;message Do You Want to Enter Mobile No.;focus txtTAddr1;type MEERA;"
                                "type MG ROAD;focus txtTAddr3;text txtTAddr3=KOTTAYAM;type NEAR CHURCH;focus cboCCare;"
                                "text txtTAddr3=NEAR CHURCH;text txtTAddr4=KOTTAYAM")},
            {"the same city in the LOCAL region: a filled line 2 leaves the block", "local",
             toSmsCityConsignee("answer No;key Return;text cboRegion=LOCAL;type MEERA;type MG ROAD;focus cboCCare;text txtTAddr3=")},
            {"the same city for an I.O.C. booking: a filled line 2 leaves the block", "",
             toSmsCityConsignee("click cboChoice;key End;text cboChoice=I.O.C.;click txtTAddr5;key Return;focus txtTAddr1;"
                                "type MEERA;type MG ROAD;focus cboCCare;text txtTAddr3=")},
            {"the save asks line 3 of a city whose consignees get an SMS; the line shows the destination, line 2 now leads to it",
             "", toVolumetric(false, "key Return;key Return;focus cmdSave;key Return;message Enter To Address3;focus txtTAddr3;"
                                     "text txtTAddr3=KOTTAYAM;click txtTAddr2;key Return;focus txtTAddr3;key Return;focus cboCCare")},
            {"a premium booking walks every consignee line: line 3 gives line 4 the destination, an empty line 4 is refused",
             "orvane",
             concessionToMode()
                 + steps("key Return;key Return;type 686001;key Return;key Return;type A;key Return;type B;type C;"
                         "type 9876543210;focus txtTAddr5;type 9000000000;focus txtTAddr1;type MEERA;type MG ROAD;focus txtTAddr3;"
                         "text txtTAddr3=KOTTAYAM;type NEAR CHURCH;focus txtTAddr4;text txtTAddr4=KOTTAYAM;key Ctrl+A;"
                         "key Backspace;mark;key Return;message Enter To Address 4;focus txtTAddr4;type KERALA;focus txtPickup;"
                         "messages 1")},
            {"a premium sender needs lines 3 and 4 and a mobile of ten digits in line 5", "orvane",
             concessionToMode()
                 + steps("key Return;key Return;type 686001;key Return;key Return;type A;focus txtFAddr2;key Return;"
                         "focus txtFAddr3;key Return;said Enter From Address 3;title Orvane Booking;focus txtFAddr3;type B;"
                         "focus txtFAddr4;key Return;said Enter From Address 4;title Orvane Booking;focus txtFAddr4;type C;"
                         "focus txtFAddr5;key Return;said Enter Mobile/Phone No.;title Orvane Booking;focus txtFAddr5;"
                         "type 98765;said Enter Valid Mobile No;text txtFAddr5=;focus txtFAddr5;set txtFAddr5=98A;key Return;"
                         "said Enter Valid Mobile/Phone No;title Orvane;text txtFAddr5=;type 9876543210;silent;"
                         "focus txtTAddr5")},
            {"consignee line 1's Enter puts the destination over a line 4 the address book filled", "",
             toConsignee("type 9447055555;focus txtTAddr1;text txtTAddr4=KERALA;key Return;focus txtTAddr2;"
                         "text txtTAddr4=KOTTAYAM")},
            {"consignee lines 1 and 4: the hot cities, F3 the destination, F4 the empty last entry", "",
             toConsignee("key Return;key F5;text txtTAddr1=KOCHI;key Shift+F5;text txtTAddr1=THRISSUR;key F4;text txtTAddr1=;"
                         "focus txtTAddr1;click txtTAddr4;key F6;text txtTAddr4=THIRUVANANTHAPURAM;key F3;text txtTAddr4=KOTTAYAM;"
                         "focus txtTAddr4;key F4;text txtTAddr4=;focus cboCCare;click txtTAddr4;key Return;focus txtPickup;"
                         "key Up;focus txtTAddr4;click txtTAddr2;key F5;text txtTAddr2=;messages 0")},
            {"F4 takes consignee lines 1 and 4 of the last weighed entry", "",
             toVolumetric(false, "click txtTAddr1;keys Z;key F4;text txtTAddr1=C;focus txtTAddr2;click txtTAddr4;key F6;"
                                 "key F4;text txtTAddr4=KOTTAYAM;focus cboCCare")},
            {"the manifest destination: needed, a known city code, then Save", "mf",
             steps("click txtMFDest;key Return;message Enter the Outgoing Manifest Destination Code;focus txtMFDest;type ZZZ;"
                   "message Enter the Correct Outgoing Manifest Code;text txtMFDest=;focus txtMFDest;type ktm;text txtMFDest=KTM;"
                   "focus cmdSave;messages 2")},
            {"a price the database cannot give at the weight's Enter is told; the weight keeps the focus", "",
             concessionToMode() + concessionToType()
                 + steps("key Return;focus txtContain1;type LETTERS;type 100;focus txtWeight;"
                         "sql ALTER TABLE TBL_RATE_TYPE_RULE RENAME TO TBL_RATE_TYPE_GONE;mark;type .25;"
                         "starts The database did not answer;focus txtWeight;messages 1")},
            {"volumetric \"No\": the weight priced, packing \"No\", the amount", "",
             toVolumetric(false, "key Return;text txtTotWgt=0.250;text txtVolWgt=0;text txtPackingAmount=0;focus txtAmount;"
                                 "text txtAmount=40.00;messages 0")},
            {"volumetric \"Yes\" is for a parcel", "",
             toVolumetric(false, "key Down;key Return;message Select Correct Document Type;focus cboType;click txtVolume;"
                                 "key Return;message Select Correct Document Type;click txtWidth;key Return;"
                                 "message Select Correct Document Type (Non Document);click txtHeight;key Return;"
                                 "message Select Correct Document Type (Non Document);focus cboType")},
            {"the box sizes: the height asked first, a missing length without a message; then the amount's Enter", "parcel",
             toVolumetric(true, "key Down;key Return;focus txtVolume;key Return;message Enter Content Box Length (Centimeters);"
                                "focus txtVolume;click txtHeight;key Return;message Enter Content Box Height (Centimeters);"
                                "type 30;focus txtVolume;messages 2;type 50;focus txtWidth;type 40;focus txtHeight;type 30;"
                                "text txtVolWgt=12.000;focus cmdSave;messages 2")},
            {"the height without the status \"Yes\" goes back to it", "",
             toVolumetric(false, "click txtHeight;keys 9;key Return;text txtHeight=0.00;focus cboVol;messages 0")},
            {"packing \"Yes\": the day's minimum, refused below it and put back", "packing",
             toVolumetric(false, "key Return;focus txtAmount;click cboPacking;key Down;key Return;focus txtPackingAmount;"
                                 "text txtPackingAmount=35.00;type 0;message Enter Packing Charges;focus txtPackingAmount;"
                                 "type 20;message Minimum Packing Charges is Rs.:35 Kindly Check the Packing Amount;"
                                 "text txtPackingAmount=35;type 40;focus txtAmount;messages 2")},
            {"the packing amount without packing goes back to the packing box", "",
             toVolumetric(false, "key Return;click txtPackingAmount;key Return;focus cboPacking")},
            {"the amount shown large is emptied with the entry", "",
             toVolumetric(false, "key Return;key Return;text lblCost=40.00;focus cmdSave;click txtPieces;key Escape;text lblCost=0")},
            {"a branch entry not of the login branch's name is refused at the booking type", "branchname",
             steps("focus cboBranch;key Return;focus cboBookingType;key Return;message Select Correct Branch Name;focus cboBranch")},
            {"the delivery type of a pincode without daily delivery is needed", "",
             concessionToMode() + steps("key Return;key Return;answer Yes;type 685612;message Daily Service is Not Available. Do You Want to Book "
                                        "the Document?;click cboDeliveryType;key Return;message Select Delivery Type;"
                                        "focus cboDeliveryType;key Down;key Return;focus cmdSave")},
            {"the delivery type of any other booking is cleared", "",
             concessionToMode() + steps("key Return;key Return;type 686001;mark;click cboDeliveryType;key Down;key Return;"
                                        "text cboDeliveryType=;focus cmdSave;messages 0")},
        };
        // Every road is run on both engines. The engine leads the row name, which keeps the two
        // rows of a road apart and lets one be run alone from the command line. Names are passed
        // as arguments and not as the format, so a percent sign in one would do no harm.
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, setup, road] : roads)
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << QString::fromLatin1(setup) << road;
    }
    // Plays a single row. The steps are one continuous walk, so a failed step makes the rest of
    // that row meaningless and only the reported one should be looked at.
    void roads()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, road);
        // Server and demo data are prepared inside the test function, so for every row anew. The
        // roads rely on it: one renames TBL_RATE_TYPE_RULE halfway, and some setups insert or
        // update master rows.
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Declared before the Screen, so the folder is removed only after the window is gone.
        QTemporaryDir xml;  // the local copies of this screen alone
        session().gstrXmlFolder = xml.path();
        Screen screen(setup);
        QVERIFY(QTest::qWaitForWindowActive(screen.w.get()));
        // The capture goes along with the window because the message steps are checked against it,
        // not against anything on the form.
        const QString failed = testsupport::runRoad(screen.w.get(), screen.messages, road);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A save refused after the UPI slip: walking the road again keeps the payment reference
    // and prints no second slip for the same docket.
    void upiWalkedAgain_data() { testsupport::addEngineColumn(); }
    // Works in two walks on the same window, so that what the refused save left in the entry is
    // still there for the second. The prints are counted after each walk.
    void upiWalkedAgain()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // The region and the payment link, with its places for number and amount, are set after
        // setUpBookingSession() and before the window exists, so neither is overwritten by the
        // set-up nor missed by the window.
        session().gstrRegionCode = QStringLiteral("RWK");
        session().gstrPaymentLink2 = QStringLiteral("pay?id=#CONNO#&amt=#AMOUNT#");
        QTemporaryDir xml;
        session().gstrXmlFolder = xml.path();
        Screen screen(QString{});
        QVERIFY(QTest::qWaitForWindowActive(screen.w.get()));
        // The refusal is arranged by the pincode: 685612 has no daily delivery, the question about
        // it is answered Yes, and the delivery type is left empty. The save therefore stops at
        // "Select Delivery Type", after the payment reference has been entered.
        QString failed = testsupport::runRoad(
            screen.w.get(), screen.messages,
            concessionToMode()
                + steps("key Return;focus cboPayment;key Down;text cboPayment=UPI;key Return;focus txtPostalCode;answer Yes;"
                        "type 685612;focus txtMobileNo;type 9847000001;key Return;focus txtFAddr1;type ANIL KUMAR;"
                        "focus txtTAddr5;key Return;type SREEJA;type MG ROAD;text txtTAddr4=THODUPUZHA;"
                        "focus cboCCare;key Return;focus cboType;key Return;type LETTERS;type 100;type .25;key Return;focus cboVol;key Return;"
                        "focus txtAmount;key Return;focus txtPaymentRefNo;type UPI-REF-1;focus cmdSave;key Return;"
                        "message Select Delivery Type;focus cboDeliveryType"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The one job is the slip, printed although nothing was saved. Without this check the
        // count below could not tell a kept slip from one never printed.
        QCOMPARE(screen.prints.jobs.size(), 1);
        // Return on the amount is the step that leads to the payment reference, so the walk starts
        // again there. The reference must show the text of the first walk without being typed.
        failed = testsupport::runRoad(screen.w.get(), screen.messages,
                                      steps("click txtAmount;key Return;focus txtPaymentRefNo;text txtPaymentRefNo=UPI-REF-1"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The capture keeps the jobs of both walks, so a second slip would make this 2.
        QCOMPARE(screen.prints.jobs.size(), 1);
    }

    // "Paid" picked for another branch is refused at the mode's Enter.
    void otherBranchPaid_data() { testsupport::addEngineColumn(); }
    // The road to the mode is walked while entry and session agree on the branch; the session is
    // changed only afterwards, so the refusal can come from nothing but the mode's Return.
    void otherBranchPaid()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        QTemporaryDir xml;
        session().gstrXmlFolder = xml.path();
        Screen screen(QString{});
        QVERIFY(QTest::qWaitForWindowActive(screen.w.get()));
        QString failed = testsupport::runRoad(screen.w.get(), screen.messages, concessionToMode());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // An amount is put on the label by hand because no weight has been priced yet. Without it,
        // "lblCost=0" below would not show that the refusal resets the label.
        screen.w->findChild<QLabel *>(QStringLiteral("lblCost"))->setText(QStringLiteral("40.00"));
        session().gstrBranchCode = QStringLiteral("TV");  // the entry's branch (MO) is now another branch
        // The refusal sends the clerk to the branch box and clears the amount but leaves "Paid"
        // selected, so a corrected branch does not need the mode picked again.
        failed = testsupport::runRoad(screen.w.get(), screen.messages,
                                      steps("key Return;message Other Branch Cash Booking is Not Allowed. Select Correct Branch;"
                                            "focus cboBranch;text lblCost=0;text cboChoice=Paid"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

// The .moc include after this must stay: a class with Q_OBJECT declared in a .cpp file gets its
// meta-object code from there, and it has to follow the class.
TAMSELL_TEST(TstConcessionRoads)
#include "tst_concessionroads.moc"
