/*
 * Scripted key presses drive the counter booking window against a demo database, and each script
 * checks focus, texts, messages and stored rows as it goes. A script is a list of short steps; the
 * helpers build on one another, so a row can begin at the number, the address or the pincode box
 * and add just its own steps. The table-driven roads share one body, while the other tests set up
 * server, demo data, session and message capture in that order before they build a window. Those
 * tests cover a road edited by a screen, the work branch kept in the session, and control names
 * that do not exist.
 */
#include "booking/screens/frminvbooking.h"
#include "common/core/check.h"
#include "common/message.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QtTest>

using namespace booking;
using testsupport::runRoad;
using testsupport::steps;

namespace {

// From an accepted number and branch to the city code box.
QStringList start()
{
    // Typing the number already moves the cursor to cboBranch, as branchChosen checks, so the
    // Return here leaves the branch box with its branch unchanged. The closing focus step makes a
    // script fail here rather than at some later, less telling step.
    return {QStringLiteral("type 50101000"), QStringLiteral("key Return"), QStringLiteral("focus txtDestinationCode")};
}

// On to the consignor's first line of a "Paid" booking to Kochi, top pincode 682016.
QStringList toAddress()
{
    // No Return follows COK or 682016, because a type step moves on from its box by itself. The
    // one Return leaves cboChoice at its first choice; the I.O.C. row presses Down three times at
    // this same point to take another.
    return start() + QStringList{QStringLiteral("type COK"), QStringLiteral("type 682016"), QStringLiteral("key Return"),
                                 QStringLiteral("focus txtFAddr1")};
}

// On to the pincode box: two lines each side, 1 kg, "Doc", one piece, the tariff's amount.
QStringList toPinCode()
{
    // The first "1" is the weight and ends in cboType, where Return keeps "Doc"; the second is the
    // pieces, and the Return after it accepts the amount. The I.O.C. row has no such last Return,
    // since a free booking goes from the pieces straight to txtPinCode. ERNAKULAM is checked
    // because the later pincode rows depend on the post office found for 682016.
    return toAddress() + QStringList{QStringLiteral("type A"), QStringLiteral("type B"), QStringLiteral("key Return"),
                                     QStringLiteral("type C"), QStringLiteral("type D"), QStringLiteral("key Return"),
                                     QStringLiteral("type 1"), QStringLiteral("key Return"), QStringLiteral("type 1"),
                                     QStringLiteral("key Return"), QStringLiteral("text txtPostalName=ERNAKULAM"),
                                     QStringLiteral("focus txtPinCode")};
}

}  // namespace

class TstBookingRoads : public QObject {
    Q_OBJECT
private slots:
    // The roads of the counter booking window, each from a fresh window.
    void roads_data()
    {
        // Each row is a name and its full list of steps. "keys" leaves the cursor in the box,
        // which the list rows need, while "type" also leaves the box. A "-" after hub or region
        // means none is set. Steps that alter tables stand before the look-up they are to affect,
        // and queued answers before the typing that raises the questions. In the parcel row 4x50
        // gives 450.00, as the x is not taken. In the pincode row 682001 is refused against the
        // top pincode 682016, and passes once the top one is retyped as 682001.
        testsupport::addRoadRows({
            {"Up goes back to the number", start() + steps("key Up;focus txtConsignNo")},
            {"F1 lists places, Enter takes the first",
             start() + steps("keys AL;key F1;shown lstCity;key Return;focus lstCity;key Return;text txtDestinationCode=ALV;"
                             "text txtDestination=ALUVA;hidden lstCity;focus cboChoice;hub COK;region KERALA")},
            {"Esc closes the city list", start() + steps("keys AL;key F1;key Return;key Escape;hidden lstCity;focus txtDestination")},
            {"Enter with the city list open and empty does nothing: the code typed is no look-up",
             start() + steps("key F1;keys COK;key Return;messages 0;text txtDestinationCode=COK;text txtDestination=;"
                             "focus txtDestinationCode;hub -")},
            {"hot keys of the settings",
             start() + steps("key F5;text txtDestinationCode=COK;text txtDestination=KOCHI;key Shift+F5;"
                             "text txtDestinationCode=TCR;text txtDestination=THRISSUR;key Shift+F11;"
                             "text txtDestinationCode=RWK;key F12;text txtDestinationCode=RWK;messages 0")},
            {"an unknown code clears the last city",
             start() + steps("type TVM;hub TVM;click txtDestinationCode;type ZZZ;message There is No such City Code.;"
                             "text txtDestination=;focus txtDestinationCode;hub -;region -")},
            {"a failed look-up is shown and clears the city",
             start() + steps("type TVM;sql ALTER TABLE CityMaster RENAME TO CityMasterGone;click txtDestinationCode;type COK;"
                             "starts The database did not answer;hub -;region -")},
            {"a failed list refill is shown once",
             start() + steps("sql ALTER TABLE ServiceCityMaster RENAME TO ServiceCityGone;keys K;key F1;keys O;keys C;messages 1;"
                             "starts The database did not answer")},
            {"the party list",
             toAddress() + steps("key Up;focus cboRegion;click cboChoice;key Down;key Return;focus txtPartyCode;key Return;"
                                 "focus txtList;shown lstAcctParty;keys MAL;key Down;focus lstAcctParty;key Return;"
                                 "text txtPartyCode=MO001;text lblname=MALABAR SPICES EXPORTS;focus txtPartyCode;key Return;"
                                 "text txtFAddr1=MALABAR SPICES EXPORTS;text txtFAddr2=41/2204 MG ROAD;focus txtTAddr1")},
            {"I.O.C. is free",
             start() + steps("type COK;type 682016;key Down;key Down;key Down;key Return;focus txtFAddr1;type A;type B;"
                             "key Return;type C;type D;key Return;type 1;text txtAmount=0.00;key Return;type 1;"
                             "focus txtPinCode;text txtAmount=0.00")},
            {"contents of a parcel",
             toAddress() + steps("type A;type B;key Return;type C;type D;key Return;type 2;focus cboType;key Down;key Return;"
                                 "shown fraNonDocument;text txtContain1=Parcel;key Return;focus txtContain2;key Return;"
                                 "focus txtContainValue;type 4x50;text txtContainValue=450.00;focus txtPieces;key Up;"
                                 "focus txtContainValue")},
            {"Esc hides the contents of a parcel as at the load",
             toAddress() + steps("type A;type B;key Return;type C;type D;key Return;type 2;focus cboType;key Down;key Return;"
                                 "shown fraNonDocument;key Escape;hidden fraNonDocument;focus cmdNew")},
            {"F3 puts the city, F4 the last booking's lines",
             toAddress() + steps("key F3;text txtFAddr1=KOCHI;key Return;type MG ROAD;key Return;type C;type D;key Return;"
                                 "type 1;focus cboType;key Escape;focus cmdNew;key Return;focus txtConsignNo;type 50101000;"
                                 "key Return;type COK;type 682016;key Return;key F4;text txtFAddr1=KOCHI;focus txtFAddr2")},
            {"the pincode is checked again",
             toPinCode() + steps("type 682001;message Enter Correct Pincode;focus txtPostalCode;type 682001;"
                                 "text txtPostalName=ERNAKULAM;focus txtPinCode;type 682001;focus cmdSave")},
            {"a missing pincode is logged",
             toPinCode() + steps("type 999999;message Do you want to contine;rows tbl_Missing_pincode=1;text txtPinCode=;"
                                 "focus cmdSave")},
            {"a post id longer than six digits is stored whole",
             steps("sql INSERT INTO TBL_PINCODE_MASTER (POST_ID, PINCODE, DISTRICT, POSTOFFICENAME, SORT_CODE, STATE)"
                   " VALUES (987654321, '682099', 'ERNAKULAM', 'KAKKANAD S.O', 'COK09', 'KERALA')")
                 + start()
                 + steps("type COK;type 682099;key Return;type A;type B;key Return;type C;type D;key Return;type 1;"
                         "key Return;type 1;key Return;type 682099;text txtSortingCode=COK09;focus cmdSave;key Return;"
                         "invoice Pincode=987654321;invoice Destination=KOCHI")},
            {"a missing pincode accepted drops the post office picked before",
             toPinCode() + steps("type 682016;focus cmdSave;click txtPinCode;type 999999;message Do you want to contine;"
                                 "focus cmdSave;key Return;invoice Pincode=0")},
            {"a missing pincode refused stays",
             toPinCode() + steps("answer Ok;answer No;type 999999;rows tbl_Missing_pincode=0;text txtPinCode=;focus txtPinCode")},
        });
    }
    void roads() { testsupport::runRoadRow<InvBookingWindow>(); }

    // A screen edits the counter's road before wiring it: a step replaced in its place,
    // a step dropped.
    void editedRoad_data() { testsupport::addEngineColumn(); }
    // With the branch box bypassed and the city step gone, the script proves both edits: 99 leads
    // straight to txtDestinationCode, and COK then stays there without a look-up.
    void editedRoad()
    {
        TEST_SERVER(server);
        server.loadDemo();
        // The session has to be ready before a window is built, because the window takes its
        // starting branch from it.
        testsupport::setUpBookingSession(server);
        // Declared before the window, so it is there for messages raised during construction and
        // outlives the window.
        ui::MessageCapture messages;
        struct Screen : BookingForm {
            Screen() : BookingForm(InvBookingWindow::counterTraits())
            {
                // The new handler replaces the number box's whole step, so Enter there only passes
                // the cursor on. It captures this and runs on later key presses, so it is valid
                // only as long as the screen lives.
                Road road = replacedStep(counterRoad(), {QStringLiteral("txtConsignNo"), [this](QKeyEvent *k) {
                                                             return chain(k, edit(QStringLiteral("txtDestinationCode")));
                                                         }});
                // The road is moved into without() and wired last, when both edits are in it.
                useRoad(ui::without(std::move(road), {QStringLiteral("txtDestinationCode")}));
            }
        } w;
        w.show();
        QApplication::setActiveWindow(&w);
        // Qt gives keyboard focus only within the active window, so the focus steps would fail if
        // the script started earlier.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // In the unedited road COK fills txtDestination with KOCHI; here it must stay empty, and
        // without a message.
        const QString failed = runRoad(&w, messages, steps("type 99;focus txtDestinationCode;type COK;focus txtDestinationCode;"
                                                           "text txtDestination=;messages 0"));
        // runRoad returns the failure as text, and an empty string when every step held.
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // The branch chosen at the branch box's Enter is the one the entries are made for, in
    // this window and in every window opened after it (which starts from it); a name no
    // branch row knows leaves the form's and the session's branch as they were.
    void branchChosen_data() { testsupport::addEngineColumn(); }
    void branchChosen()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        {
            // The inner block destroys this window before the next one opens, so the branch can
            // reach the later window only through the session.
            InvBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            QCOMPARE(w.workBranch(), QStringLiteral("MO"));
            // Down moves from MO to the next branch, EKM, and the Return is what makes it the work
            // branch.
            const QString failed = runRoad(&w, messages, steps("type 50101000;focus cboBranch;key Down;key Return;"
                                                               "focus txtDestinationCode;key Escape"));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QCOMPARE(w.workBranch(), QStringLiteral("EKM"));
            QCOMPARE(session().gstrWorkBranchCode, QStringLiteral("EKM"));
        }
        InvBookingWindow later;
        QVERIFY(testsupport::showActive(later));
        QCOMPARE(later.workBranch(), QStringLiteral("EKM"));
        QCOMPARE(session().gstrWorkBranchCode, QStringLiteral("EKM"));
        auto *branch = later.findChild<QComboBox *>(QStringLiteral("cboBranch"));
        QVERIFY(branch);
        branch->addItem(QStringLiteral("NOWHERE"));  // a name without a branch row
        // addItem appends, so count() - 1 is the new entry. The script's Return then tries to
        // accept it.
        branch->setCurrentIndex(branch->count() - 1);
        // No focus step follows the Return: what matters here is that both branches are still EKM
        // afterwards.
        const QString failed = runRoad(&later, messages, steps("type 50101000;focus cboBranch;key Return"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(later.workBranch(), QStringLiteral("EKM"));
        QCOMPARE(session().gstrWorkBranchCode, QStringLiteral("EKM"));
    }

    // A road naming a control the screen does not have stops the screen's construction,
    // whether the name is a point of the road or a line edit its handlers take.
    void misspeltControl_data()
    {
        // The data function adds the engine column by hand, as it needs a second column and runs
        // on sqlite alone: a wrong name is found while the screen is built, whatever the engine.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("point");
        QTest::newRow("sqlite: a road point") << QStringLiteral("sqlite") << QStringLiteral("afterCity");
        QTest::newRow("sqlite: a road field") << QStringLiteral("sqlite") << QStringLiteral("accountFields");
        QTest::newRow("sqlite: a handler's box") << QStringLiteral("sqlite") << QStringLiteral("field");
    }
    void misspeltControl()
    {
        // The point picks which one name is spoilt: accountFields and field alter the traits
        // before construction, afterCity alters the road inside the constructor. The rest stays
        // correct, so the exception can come only from that name.
        QFETCH(QString, point);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        BookingTraits t = InvBookingWindow::counterTraits();
        if (point == QLatin1String("accountFields")) t.road.accountFields = {QStringLiteral("txtEmpCod")};
        // Here the road is right and the screen is wrong: the box is now txtWeigth, so a handler
        // asking for txtWeight finds none.
        if (point == QLatin1String("field"))  // the weight box renamed: the road's handler names the old one
            for (FieldDef &f : t.fields)
                if (f.name == QLatin1String("txtWeight")) f.name = QStringLiteral("txtWeigth");
        struct Screen : BookingForm {
            Screen(BookingTraits t, bool misspeltTarget) : BookingForm(std::move(t))
            {
                Road road = counterRoad();
                // roadStep gives access to the step inside the local road, so the wrong target is
                // in place before useCounterRoad wires it.
                if (misspeltTarget) roadStep(road, QStringLiteral("txtDestinationCode")).next = QStringLiteral("txtPostalCod");
                useCounterRoad(road);
            }
        };
        // The extra parentheses keep the commas of the braced construction from splitting the
        // macro's arguments. The screen is a temporary that is never shown, so the exception must
        // come from its constructor and not from a key press.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (Screen{t, point == QLatin1String("afterCity")}));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included here, after the full
// class definition.
TAMSELL_TEST(TstBookingRoads)
#include "tst_bookingroads.moc"
