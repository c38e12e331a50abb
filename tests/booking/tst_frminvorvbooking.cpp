/*
 * Drives PremiumBookingWindow by keys and button clicks, and the prints of its bookings by direct
 * calls, then checks messages, focus, stored rows, layout text, captured print jobs and PDF files.
 * Each test opens a server, loads the demo data and sets up the session before it builds a window
 * or an entry context, because these take values from the session. The screen tests hand lists of
 * text steps, the roads, to runRoad and treat a non-empty return as the failure. The print tests
 * skip the screen: they store a PremiumEntry with savePremiumBooking, read it back with
 * readBookingPrintData and lay out or print the result.
 */
#include "booking/prints/podroad.h"
#include "booking/prints/billprints.h"
#include "booking/prints/bookingprints.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/premiumprints.h"
#include "booking/prints/rtfnote.h"
#include "booking/save/invoicerow.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/screens/frminvorvbooking.h"
#include "devices/scaleweight.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/fakescale.h"
#include "support/golden.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <tuple>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace booking;
using testsupport::runRoad;

namespace {

// Cuts a road at every semicolon, so no typed text or expected message may contain one. Empty
// parts are kept: a trailing semicolon would add an empty step, which is why the roads end without
// one.
QStringList steps(const QString &s)
{
    return s.split(QLatin1Char(';'));
}

// From the number box to the city code: the login branch, "Orvane", the mode and the
// payment chosen by the Down keys given.
QStringList toCity(const QString &number, const QString &modeKeys = {}, const QString &paymentKeys = {})
{
    // The three texts are filled in together, so a percent sign in one is not taken for a place
    // mark of the next. The key texts stand directly before a "key Return;" and must therefore end
    // with their own semicolon: "key Down;" for the payment gives "focus cboPayment;key Down;key
    // Return;focus txtDestinationCode". Left out, they add nothing and the first choice is taken.
    return steps(QStringLiteral("type %1;focus cboBranch;key Return;focus cboBookingType;key Return;focus cboChoice;%2key Return;"
                                "focus cboPayment;%3key Return;focus txtDestinationCode")
                     .arg(number, modeKeys, paymentKeys));
}

// A paid sender to Kochi (pincode 682016): no sender mobile or GST id, the five lines.
QStringList paidSender()
{
    // Goes on from the end of toCity, with the focus in txtDestinationCode, and stops with the
    // focus in txtTAddr5. The lists are added one after the other, so a change to either end must
    // be made in the neighbouring helper as well.
    return steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;focus txtCustGSTId;key Return;"
                 "focus txtFAddr1;type ANIL KUMAR;focus txtFAddr2;type MARINE DRIVE;focus txtFAddr3;type ERNAKULAM;"
                 "focus txtFAddr4;type KERALA;focus txtFAddr5;type 9847012345;focus txtTAddr5");
}

// The consignee, pickup staff, a document with flyer FL0001, amount 250, to Save.
QStringList consigneeToSave(const char *amount = "250")
{
    // Starts in txtTAddr5 with the consignee's mobile and ends right after the amount is typed,
    // without a step for where the focus goes next. The caller adds that step, so one helper
    // serves both the roads that go on to save and the one that looks at the amount first.
    return steps(QStringLiteral("type 9123456789;focus txtTAddr1;type SREEJA MENON;focus txtTAddr2;type MG ROAD;focus txtTAddr3;"
                                "type PANAMPILLY;text txtTAddr4=KOCHI;focus txtTAddr4;key Return;focus txtPickup;type RAVI;"
                                "focus cboCCare;key Return;focus cboType;key Return;focus txtContain1;type LETTERS;"
                                "focus txtContain3;type FL0001;focus txtContainValue;type 100;focus txtWeight;type .25;"
                                "focus txtPieces;key Return;focus txtAmount;type %1")
                     .arg(QLatin1String(amount)));
}

// A stored-ready premium booking of 123.45 to Kochi, 1.2 kg.
PremiumEntry premiumEntry(const QString &mode, const char *number)
{
    // Gives the print tests an entry filled without the screen. The number is passed in because a
    // test that stores two bookings in one database needs two different ones.
    PremiumEntry e;
    // Assigns only the BookingEntry part of the object; the fields that PremiumEntry adds keep
    // their initial values until the lines below set them. It has to come first, since it would
    // overwrite the base fields set after it.
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(QLatin1String(number));
    e.bookingMode = mode;
    // A paid booking carries no party, while for "Acct. Party" the code supplied by paidEntry
    // stays in place. The mode must already be set here, because the test reads it from the entry.
    if (e.bookingMode == u"Paid") e.partyCode.clear();
    e.docWeightLimit = 0.5;
    e.bookingType = QStringLiteral("Orvane");
    e.branchCode = QStringLiteral("MO");
    e.payment = QStringLiteral("Cash");
    e.empCode = QStringLiteral("OB");
    for (int i = 2; i < 5; ++i) e.fromAddr[i] = e.toAddr[i] = QStringLiteral("9847012345");
    // Index 2 is the third contents line, the one the screen shows as txtContain3, where the flyer
    // number belongs.
    e.contain[2] = QStringLiteral("FL0001");
    e.pickup = QStringLiteral("RAVI");
    // The amount is handed over as the typed text, not as a number. cashBill checks its tax split
    // and its total against this 123.45, so a new amount here means new expected values and golden
    // files there.
    e.amountText = QStringLiteral("123.45");
    e.ccPriority = e.packing = QStringLiteral("No");
    e.codInvAmount = QStringLiteral("0");
    return e;
}

}  // namespace

// Qt Test calls each slot once for every row of the slot with the same name plus "_data". Every
// call makes its own server, session set-up and window or entry, so no row may count on what
// another row stored.
class TstFrmInvOrvBooking : public QObject {
    Q_OBJECT
private slots:
    // The screen's road by the keyboard: the number's check at its Enter, the sender's and
    // consignee's lines, the contents with the flyer number, the amount, a paid UPI parcel
    // saved (nothing printed, the next number proposed) and an account party by UPI refused.
    void roads_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("road");
        // Each pair is a row name and its keys. Every road that gets as far as a save uses number
        // 88100001, the one roads() reads back afterwards; a road that saved under another number
        // would skip those checks. The "booked number" row types 0088100009 and expects 88100009
        // in the message, so leading zeros do not hide a duplicate.
        const QList<std::pair<const char *, QStringList>> roads = {
            {"empty number: nothing", steps("key Return;focus txtConsignNo;messages 0")},
            {"booked number",
             steps("sql INSERT INTO Invoice (ConsignmentNo) VALUES (88100009);type 0088100009;"
                   "message ORV Consignment No : 88100009  Already Exists.;focus txtConsignNo;text txtConsignNo=")},
            {"esc abandons the entry", steps("type 88100001;key Escape;focus cmdNew")},
            {"sender phone: 9 digits, an apostrophe, ten",
             toCity(QStringLiteral("88100001"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;focus txtCustGSTId;key Return;"
                         "focus txtFAddr1;type A;focus txtFAddr2;type B;focus txtFAddr3;key Return;message Enter From Address 3;"
                         "type C;focus txtFAddr4;type D;focus txtFAddr5;key Return;message Enter Mobile/Phone No.;"
                         "type 984701234;message Enter Valid Mobile No;text txtFAddr5=;keys 98470 1234;"
                         "text txtFAddr5=984701234;set txtFAddr5=;type 98470'1234;"
                         "message Enter Valid Mobile/Phone No;text txtFAddr5=;type 9847012345;focus txtTAddr5")},
            {"sender lines: F3 the destination's city in lines 1, 4 and 5, the company's in lines 2 and 3; line 4 the company's at its focus",
             toCity(QStringLiteral("88100001"))
                 + steps("session gstrCompanyCity=ERNAKULAM;type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;"
                         "focus txtCustGSTId;key Return;focus txtFAddr1;key F3;text txtFAddr1=KOCHI;focus txtFAddr1;key Return;"
                         "focus txtFAddr2;key F3;text txtFAddr2=ERNAKULAM;key Return;focus txtFAddr3;key F3;"
                         "text txtFAddr3=ERNAKULAM;key Return;focus txtFAddr4;text txtFAddr4=ERNAKULAM;key F3;text txtFAddr4=KOCHI;"
                         "focus txtFAddr4;key Return;focus txtFAddr5;key F3;text txtFAddr5=KOCHI;focus txtFAddr5")},
            {"consignee mobile and lines",
             toCity(QStringLiteral("88100001")) + paidSender()
                 + steps("key Return;message Enter Mobile No.;keys 91234x5678;text txtTAddr5=912345678;key Return;"
                         "message Enter 10 digit Mobile No.;keys 9;key Return;focus txtTAddr1;key Return;focus txtTAddr1;"
                         "type X;focus txtTAddr2;key Return;message Enter To Address2")},
            {"flyer number needed",
             toCity(QStringLiteral("88100001")) + paidSender()
                 + steps("type 9123456789;focus txtTAddr1;type S;focus txtTAddr2;type M;focus txtTAddr3;type P;focus txtTAddr4;"
                         "key Return;focus txtPickup;type R;focus cboCCare;key Return;focus cboType;key Return;focus txtContain1;"
                         "key Return;message Enter Contains Entry;type LETTERS;focus txtContain3;key Return;message Enter Flyer No;"
                         "focus txtContain3")},
            {"amount .5 shows .50, letters not typed",
             toCity(QStringLiteral("88100001")) + paidSender() + consigneeToSave("1A2")
                 + steps("text txtAmount=12.00;text lblCost=12.00;focus cmdSave;click txtAmount;type .5;text lblCost=.50;"
                         "text txtAmount=0.50;focus cmdSave")},
            {"paid UPI parcel saved, the next number proposed",
             toCity(QStringLiteral("88100001"), {}, QStringLiteral("key Down;")) + paidSender() + consigneeToSave()
                 + steps("text lblCost=250.00;focus cmdSave;key Return;messages 0;text lblPreConNo=88100001;text txtConsignNo=88100002;"
                         "focus cboChoice;text cboRegion=ANDAMAN;text lblCost=0;"
                         "click txtConsignNo;type 88100001;message ORV Consignment No : 88100001  Already Exists.")},
            {"cash bulk: the city code brings the last sender back, the next entry starts there",
             toCity(QStringLiteral("88100001"), {}, QStringLiteral("key Down;")) + paidSender() + consigneeToSave()
                 + steps("focus cmdSave;key Return;messages 0;focus cboChoice;key F5;shown chkCashBulk;key Return;"
                         "focus cboPayment;key Return;focus txtDestinationCode;text txtFAddr1=;type COK;focus txtTAddr5;"
                         "text txtFAddr1=ANIL KUMAR;text txtFAddr4=KERALA;text txtFAddr5=9847012345;text cboRegion=KERALA")},
            {"cash bulk: F5 at the city code ends it",
             toCity(QStringLiteral("88100001"), {}, QStringLiteral("key F5;"))
                 + steps("text chkCashBulk=1;key F5;text chkCashBulk=0;hidden chkCashBulk;type COK;focus txtPostalCode")},
            {"cash bulk for a paid booking only",
             toCity(QStringLiteral("88100001"), QStringLiteral("key Down;key F5;message Bulk Booking Option for Cash Only;"
                                                               "focus cboChoice;key Up;key F5;key F5;messages 1;"))},
            {"account party by UPI refused at the save",
             toCity(QStringLiteral("88100001"), QStringLiteral("key Down;"), QStringLiteral("key Down;"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtPartyCode;type MO001;focus txtEmpCode;type B2;"
                         "focus txtTAddr5")
                 + consigneeToSave() + steps("focus cmdSave;key Return;message Select Correct Payment Type;focus cboPayment")},
        };
        // Runs the whole list once per engine: 13 roads on two engines make 26 rows. The engine
        // stands in the row name too, so that the same road has a different name on each and a
        // failure tells which database it came from.
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, road] : roads) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << road;
    }
    // Plays one road in a fresh window. What must hold during the entry is checked by the steps
    // themselves; the code after the road looks only at what reached the database and the printer.
    void roads()
    {
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Both captures are made before the window, so that messages and prints raised while it
        // loads are caught as well.
        ui::MessageCapture messages;
        print::JobCapture prints;
        PremiumBookingWindow w;
        // Drops whatever the load reported. The roads count messages with steps such as "messages
        // 0", and that count has to begin with the first key.
        messages.clear();
        QVERIFY(testsupport::showActive(w));
        const QString failed = runRoad(&w, messages, road);
        // On failure the output joins the step that failed with every message shown so far, which
        // is often the quickest way to see where a road left its path.
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(prints.jobs.size(), 0);  // the screen prints nothing
        const InvoiceRow row = readInvoice(gcnMain(), 88100001);
        // A number of 0 means that no such invoice was stored, which is the proper end for roads
        // that stop early or are refused. Only the two roads that press Enter on cmdSave with a
        // paid UPI entry go on to the checks below, so these can expect fixed values.
        if (row.ConsignmentNo == 0) return;
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("UPI"));
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Orvane"));
        QCOMPARE(row.RATE_TYPE, QStringLiteral("NORMAL"));  // as the counters store theirs: in the sub-branch statements
        QCOMPARE(row.SUB_BRANCHCODE, session().gstrCentreCode);
        QCOMPARE(row.Contain[2], QStringLiteral("FL0001"));
        // The default amount of consigneeToSave. A road that saves with another amount would need
        // its own expected value here.
        QCOMPARE(row.Amount, 250.0);
        QCOMPARE(row.Pickup, QStringLiteral("RAVI"));
        // The typed postal code is 682016, yet this column holds 10012. Code that reads
        // Invoice.Pincode must not take it for the postal code itself.
        QCOMPARE(row.Pincode, 10012.0);  // the post office of the postal code
    }

    // With the automatic manifest on, F4 in the city code numbers that destination's open
    // "HOTC" packets of this PC today (an empty code is told) and empties the destination,
    // F3 all the others; with nothing left each says so. Off (as the menu opens the
    // screen), both keys do nothing.
    void packetCloseKeys_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("manifesting");
        for (const char *engine : {"sqlite", "postgres"})
            for (bool on : {true, false}) QTest::addRow("%s: %s", engine, on ? "on" : "off") << QString::fromLatin1(engine) << on;
    }
    // Sets out four open packets and closes them in two steps: F4 takes the two for COK, then F3
    // takes the one for MAA. The fourth belongs to another PC and shows that neither key reaches
    // across machines.
    void packetCloseKeys()
    {
        QFETCH(bool, manifesting);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // The day is asked of the database server and not of the local clock, because the rows
        // must count as today's there even when the two clocks stand on different dates.
        const QDate day = db::serverDay(gcnMain());
        // Raised by one for each row below, giving 91000001 to 91000004, so each packet holds one
        // consignment with its own number.
        qint64 consignment = 91000001;
        // COK has two packets so that the order of closing can be seen, and MAA gives F3 something
        // left to do after F4. All four start with ManifestNo 0 and PrintStatus 0, the state the
        // later counts take as open.
        for (const auto &[dest, packet, host] : {std::tuple{"COK", 4, "COUNTER-7"}, std::tuple{"COK", 6, "COUNTER-7"},
                                                  std::tuple{"MAA", 2, "COUNTER-7"}, std::tuple{"TVM", 3, "COUNTER-1"}})
            db::exec(gcnMain(),
                     QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                    " ManifestNo, ManifestMode, ManifestType, MachineID, PrintStatus)"
                                    " VALUES (?, ?, ?, 'RWK', 1, ?, 0, 'HOTC', 'Normal', ?, 0)"),
                     {day, QString::fromLatin1(dest), consignment++, packet, QString::fromLatin1(host)});
        // Has to equal the MachineID of the first three rows, and is set after the session set-up
        // and before the window is built. With any other name those packets would count as another
        // PC's and both keys would find nothing.
        session().gstrHostName = QStringLiteral("COUNTER-7");
        ui::MessageCapture messages;
        PremiumBookingWindow w(nullptr, manifesting);
        QVERIFY(testsupport::showActive(w));
        auto *code = w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"));
        // The keys are meant for the city code, so the focus is put there by hand. The clear that
        // follows drops messages from the load and from the change of focus, and the next list
        // holds only the answer to F4.
        code->setFocus();
        messages.clear();
        testsupport::press(Qt::Key_F4);
        if (!manifesting) {
            testsupport::press(Qt::Key_F3);
            QVERIFY(messages.texts().isEmpty());
            // Silence alone would not prove that the keys did nothing, so the table is asked too:
            // all rows were stored with ManifestNo 0, and none may have been given a number.
            QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo > 0 AND ManifestMode = 'HOTC'"))
                         .toInt(),
                     0);
            return;
        }
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Destination (or) Destination Code Should not be Empty.")});
        code->setText(QStringLiteral("COK"));
        messages.clear();
        testsupport::press(Qt::Key_F4);
        QVERIFY2(messages.texts().size() == 2, qPrintable(messages.texts().join(u"|")));  // packets 4 and 6, in that order
        QVERIFY(messages.texts().at(0).startsWith(QLatin1String("Preprint Booking Manifest Completed.")));
        // The message ends with the packet number. The colon and blank are part of the comparison,
        // so a number such as 14 would not pass for 4.
        QVERIFY(messages.texts().at(0).endsWith(QLatin1String(": 4")));
        QVERIFY(messages.texts().at(1).endsWith(QLatin1String(": 6")));
        QVERIFY(code->text().isEmpty());
        // After a successful close the focus stays in the emptied city code, ready for the next
        // entry. When F4 finds nothing to close it goes to cboChoice instead, as the last check
        // shows.
        QCOMPARE(testsupport::focused()->objectName(), QStringLiteral("txtDestinationCode"));
        messages.clear();
        testsupport::press(Qt::Key_F3);
        // The COK packets already have their numbers from F4, so F3 finds only the one for MAA and
        // gives a single message. A second message would mean a packet closed twice or another
        // PC's packet taken.
        QCOMPARE(messages.texts().size(), 1);  // Chennai's; another PC's Trivandrum packet stays open
        QVERIFY(messages.texts().at(0).contains(QLatin1String("Destination: MAA")));
        // Two packets from F4 and one from F3 make three. The query asks for both the manifest
        // number and the print mark, so a packet that was numbered but not marked as printed would
        // be missing from the count.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo > 0 AND PrintStatus = 1"
                                                      " AND ManifestMode = 'HOTC'"))
                     .toInt(),
                 3);
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT ManifestNo FROM Manifest WHERE Destination = 'TVM' AND PacketNo = 3")).toInt(),
                 0);
        messages.clear();
        testsupport::press(Qt::Key_F3);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Manifest Detail to Close.")});
        // With nothing left for COK, F4 answers with a different text from the one F3 gave above,
        // so the two messages must be kept apart.
        code->setText(QStringLiteral("COK"));
        messages.clear();
        testsupport::press(Qt::Key_F4);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Booking to take Manifest")});
        QCOMPARE(testsupport::focused()->objectName(), QStringLiteral("cboChoice"));
    }

    // A save started while the focus stands in an entry box (Alt+S from the city code)
    // leaves no post office list open over the next entry.
    void saveFromAnEntryBox_data() { testsupport::addEngineColumn(); }
    void saveFromAnEntryBox()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        PremiumBookingWindow w;
        messages.clear();
        QVERIFY(testsupport::showActive(w));
        // Fills in the whole entry up to cmdSave and then goes back to the city code by a click,
        // so the entry is complete while the focus stands in a box again.
        const QString failed = runRoad(&w, messages, toCity(QStringLiteral("88100001")) + paidSender() + consigneeToSave()
                                                         + steps("focus cmdSave;click txtDestinationCode"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        // click() fires the button without moving the focus to it, unlike a real mouse click or
        // the road's Enter on cmdSave. The save therefore runs with the focus still in the city
        // code, which is the case wanted here.
        w.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        // Shows that the save went through. Without this check a refused save would also leave the
        // list hidden and the test would pass for the wrong reason.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("88100001"));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("lstSearch"))->isVisible());
    }

    // Enter on the booking type fills the branch list again as the load does: every branch
    // at head office, else the user's own; the login branch selected; no branch row leaves
    // the list as it stood.
    void branchListAtTypeEnter_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("headOffice");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("branches");
        // The new branch is active but is not the login branch. It must turn up at head office and
        // stay out of the list everywhere else, and the same statement serves both rows.
        const QString added = QStringLiteral(
            "INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch, ActiveStatus) VALUES ('TCR', 'Thrissur Round', 0, 1)");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString e = QString::fromLatin1(engine);
            QTest::addRow("%s: head office, a branch added", engine)
                << e << true << added << QStringList{"Main Office Kochi", "Ernakulam North", "Thrissur Round"};
            QTest::addRow("%s: branch, its own alone", engine) << e << false << added << QStringList{"Main Office Kochi"};
            // With its own row deleted, the query for a branch user finds nothing. The expected
            // name can then come only from the list filled when the window loaded, not from the
            // table.
            QTest::addRow("%s: branch, no row: unchanged", engine)
                << e << false << QStringLiteral("DELETE FROM BranchMaster WHERE BranchCode = 'MO'") << QStringList{"Main Office Kochi"};
        }
    }
    void branchListAtTypeEnter()
    {
        QFETCH(bool, headOffice);
        QFETCH(QString, sql);
        QFETCH(QStringList, branches);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        // Must be set before the window is built, because the load already fills the list by it:
        // two demo branches at head office, one otherwise.
        session().gblnHeadOffice = headOffice;
        ui::MessageCapture messages;
        PremiumBookingWindow w;
        QVERIFY(testsupport::showActive(w));
        auto *branch = w.findChild<QComboBox *>(QStringLiteral("cboBranch"));
        QCOMPARE(branch->currentText(), QStringLiteral("Main Office Kochi"));
        QCOMPARE(branch->count(), headOffice ? 2 : 1);
        // Moves the selection to the last entry, so that finding the login branch selected at the
        // end proves that Enter put it back. With a single entry this changes nothing.
        branch->setCurrentIndex(branch->count() - 1);
        // The branch table changes only after the load has read it, so the new list can come from
        // nothing but the Enter below.
        db::exec(gcnConfig(), sql);
        auto *type = w.findChild<QComboBox *>(QStringLiteral("cboBookingType"));
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Return);
        QStringList shown;
        for (int i = 0; i < branch->count(); ++i) shown << branch->itemText(i);
        // Compares the names and their order, so an added branch must also stand in its expected
        // place.
        QCOMPARE(shown, branches);
        QCOMPARE(branch->currentText(), QStringLiteral("Main Office Kochi"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboChoice"));
    }

    // A parcel weighed on the fake scale by SCALE_TYPE (1 s wait): the clock's ticks during
    // a reading ask nothing more of the scale; the weight shown is the weight stored, and a
    // reading the type cannot use (or silence) shows 0.000, which Enter refuses.
    void scaleWeight_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("scaleType");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString e = QString::fromLatin1(engine);
            // The reply is the raw text of the scale and the last column what the box must show.
            // Type 2 turns "ST,GS,+002.340kg" into 2.340, without the sign and leading zeros. The
            // bytes that type 1 reads as 1.250 are sent again for type 3, where they give 0.000,
            // so the type and not the reply decides that row.
            QTest::addRow("%s: type 1", engine) << e << "1" << QByteArray("  1.250kg") << "1.250";
            QTest::addRow("%s: type 2", engine) << e << "2" << QByteArray("ST,GS,+002.340kg") << "2.340";
            QTest::addRow("%s: type 3", engine) << e << "3" << QByteArray("  1.250kg") << "0.000";
            QTest::addRow("%s: silent", engine) << e << "1" << QByteArray() << "0.000";
        }
    }
    void scaleWeight()
    {
        QFETCH(QString, scaleType);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        testsupport::FakeScale scale;
        // The silent row leaves the scale without any reply at all, which is not the same as an
        // empty reply being sent.
        if (!reply.isEmpty()) scale.setReply({{600, reply}});
        QTemporaryDir dir;
        Session &s = session();
        s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile ini(s.gstrConfigIni);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Entry 1 of this section holds the fake scale's device, matching gintScalePort, set to 1
        // below. The file must be closed before the settings are read, or the text could still be
        // in the buffer and not on disk.
        ini.write("[COMPORTS]\n1=" + scale.device().toUtf8() + "\n");
        ini.close();
        s.installation = readInstallationSettings(s.gstrConfigIni);
        // The scale settings have to be complete before the window is built, since the window
        // opens the scale itself and the check after it is shown expects an open one.
        s.gblnScaleWeight = true;
        s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
        s.gintScalePort = 1;
        s.gstrScaleType = scaleType;
        ui::MessageCapture messages;
        PremiumBookingWindow w;
        messages.clear();
        QVERIFY(testsupport::showActive(w));
        // Looks at the pointer before the port; the lines below use scaleWeight() without asking
        // again, so a missing scale has to end the test here.
        QVERIFY(w.scaleWeight() && w.scaleWeight()->isOpen());
        // Much the same way as consigneeToSave, but with a Down key on cboType to choose a parcel
        // instead of a document. It stops when the focus reaches txtWeight, which is the moment
        // the scale is asked.
        const QStringList toWeight =
            toCity(QStringLiteral("88100001")) + paidSender()
            + steps("type 9123456789;focus txtTAddr1;type S;focus txtTAddr2;type M;focus txtTAddr3;type P;focus txtTAddr4;"
                    "key Return;focus txtPickup;type R;focus cboCCare;key Return;focus cboType;key Down;key Return;"
                    "focus txtContain1;type SPARES;focus txtContain3;type FL0001;focus txtContainValue;type 100;focus txtWeight");
        // Connected before the road runs, so that it is listening when the weight box gets the
        // focus.
        QSignalSpy weighed(w.scaleWeight(), &ScaleWeight::weightShown);
        QString failed = runRoad(&w, messages, toWeight);
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        for (int i = 0; i < 5; ++i) {  // the clock ticks while the reading waits
            w.scaleWeight()->tick();
            QTest::qWait(50);
        }
        // One request, made on entering the box. Five ticks followed and would have brought this
        // to six had each of them asked again.
        QCOMPARE(scale.requests(), 1);
        // wait() counts only a signal that comes after it is called. The ticking above, five times
        // 50 ms, must therefore be over before the reading is shown; a longer loop could let the
        // signal pass and make this fail after three seconds. The silent row must give the signal
        // as well, with 0.000.
        QVERIFY(weighed.wait(3000));
        QLineEdit *weight = w.findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        QCOMPARE(weight->text(), shown);
        QTest::keyClick(weight, Qt::Key_5);  // a parcel's weight is not typed
        QCOMPARE(weight->text(), shown);
        // Covers the silent scale and the type 3 row. Enter must leave the focus in the weight
        // box, and as the entry never reaches the save, no invoice may exist.
        if (shown == u"0.000") {
            failed = runRoad(&w, messages, steps("key Return;focus txtWeight"));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QCOMPARE(readInvoice(gcnMain(), 88100001).ConsignmentNo, 0);
            return;
        }
        failed = runRoad(&w, messages, steps("key Return;focus txtPieces;key Return;focus txtAmount;type 250;focus cmdSave;key Return;"
                                             "text lblPreConNo=88100001"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        // The column is a number and the box a text, so the stored value is written with three
        // decimals before they are compared: 1.25 becomes "1.250".
        QCOMPARE(QString::number(readInvoice(gcnMain(), 88100001).Weight, 'f', 3), shown);
    }

    // The premium cash bill of a stored paid booking: the narrow form, the typed amount the
    // total with the GST inside it (taxable value = total less the save's GST), the
    // category by the save's GTA mark.
    void cashBill_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("taxable");
        QTest::addColumn<QString>("tax");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString e = QString::fromLatin1(engine);
            // The taxable value and the two equal taxes must add up to the typed 123.45: for
            // courier 104.61 + 9.42 + 9.42, for GTA 117.57 + 2.94 + 2.94. Taking the taxable value
            // as the remainder keeps the total exact after the taxes are rounded.
            QTest::addRow("%s: courier", engine) << e << QStringLiteral("KERALA") << QStringLiteral("104.61") << QStringLiteral("9.42");
            QTest::addRow("%s: gta", engine) << e << QStringLiteral("SOUTH") << QStringLiteral("117.57") << QStringLiteral("2.94");
        }
    }
    void cashBill()
    {
        QFETCH(QString, region);
        QFETCH(QString, taxable);
        QFETCH(QString, tax);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture capture;
        PremiumContext ctx = PremiumContext::fromSession();
        // Set for both rows, so the destination region alone decides the category: KERALA gives
        // the courier split and SOUTH the GTA one.
        ctx.gtaStatus = 1;
        PremiumEntry e = premiumEntry(QStringLiteral("Paid"), "88100001");
        e.destRegion = region;
        const ConcessionResult r = savePremiumBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, QStringLiteral("COK02"));
        // The date and time are fixed because the bill is compared with a golden text; the real
        // time of the save would make it differ on every run.
        values.mdtBookingDate = QDate(2026, 12, 16);
        values.mstrBookingTime = QStringLiteral("10:15:30");
        const std::optional<BookingPrintData> data = readBookingPrintData(gcnMain(), r.row.ConsignmentNo, values);
        QVERIFY(data);
        const QString bill = paidBillLayout(paidBillFrom(*data, PaidBillForm::Thermal)).toText();
        // Takes the line after the "Taxable Value" heading, strips the font marks between the
        // angle quotes and shrinks every run of blanks to one. For the courier row this leaves
        // "104.61 9.42 9.42", whatever the column widths are.
        const QString amounts = bill.section(QStringLiteral("Taxable Value"), 1)
                                    .section(QLatin1Char('\n'), 1, 1)
                                    .remove(QRegularExpression(QStringLiteral("\u00AB[^\u00BB]*\u00BB")))  // the font marks
                                    .simplified();
        QCOMPARE(amounts, taxable + QLatin1Char(' ') + tax + QLatin1Char(' ') + tax);
        // remove() changes the string it is called on, so it works on a copy; the golden
        // comparison below needs the bill with its font marks. The three blanks before the total
        // are part of the check.
        QVERIFY(QString(bill).remove(QRegularExpression(QStringLiteral("\u00AB[^\u00BB]*\u00BB"))).contains(QStringLiteral("Total   123.45")));
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QStringLiteral("premium_cash_bill_") + (region == u"SOUTH" ? QStringLiteral("gta") : QStringLiteral("courier")),
                                   bill);
        const QList<BookingPrintOutcome> printed =
            printBookingDocuments(gcnMain(), *data, {BookingPrintKind::CashBill}, PodVariant::Premium, PaidBillForm::Thermal);
        QVERIFY(printed.at(0).printed);
        QCOMPARE(capture.jobs.last().request.paperForm, QStringLiteral("ZVNTP"));
    }

    // The premium cash note of a stored booking (form ZVN5): the concession's note with the
    // care line "Customer Care(10 AM-6 PM)" and the office's phone.
    void cashNote_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *mode : {"Paid", "Acct. Party"})
                QTest::addRow("%s: %s", engine, mode) << QString::fromLatin1(engine) << QString::fromLatin1(mode);
    }
    void cashNote()
    {
        QFETCH(QString, mode);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        const ConcessionResult r = savePremiumBooking(premiumEntry(mode, "88100001"), PremiumContext::fromSession());
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, QString());
        // Fixed for the same reason as in cashBill. The day and the time also matter further down,
        // where the note must not contain " 13" except as a font size.
        values.mdtBookingDate = QDate(2026, 12, 16);
        values.mstrBookingTime = QStringLiteral("10:15:30");
        const std::optional<BookingPrintData> data = readBookingPrintData(gcnMain(), r.row.ConsignmentNo, values);
        QVERIFY(data);
        // Not const, because the same data is changed to a laser printer's below and laid out
        // again. The golden comparison has to come before that change.
        NotePrintData d = notePrintData(*data, NoteVariant::Counter);
        const QString note = cashNoteLayout(cashNoteForm(CashNoteVariant::Premium), d).toText();
        QVERIFY2(note.contains(QStringLiteral("Customer Care(10 AM-6 PM) Ph: ")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("Email: care@zevana.in  www.zevana.in")), qPrintable(note));
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QStringLiteral("premium_cashnote_") + (mode == u"Paid" ? QStringLiteral("paid") : QStringLiteral("acct")),
                                   note);
        // On a laser printer the note keeps the printer's font size (the counter's takes the
        // laser size); the two blanks of the margin stand before every print.
        d.printerType = QStringLiteral("LASER");
        d.fontNormal = d.fontWide = QStringLiteral("Courier New");
        d.leftMargin = QStringLiteral("  ");
        d.laserFontSize = 13;
        const QString laser = cashNoteLayout(cashNoteForm(CashNoteVariant::Premium), d).toText();
        // 13 is used here only as the laser size, so its absence shows that the premium form
        // ignores it. The counter form, laid out from the same data on the next line, does contain
        // it, which proves that the size was really on offer.
        QVERIFY2(!laser.contains(QLatin1String(" 13")), qPrintable(laser));
        QVERIFY(cashNoteLayout(cashNoteForm(CashNoteVariant::Counter), d).toText().contains(QLatin1String(" 13")));
        // The angle quote closes the font mark and the two blanks after it are the left margin set
        // above.
        QVERIFY2(laser.contains(QStringLiteral("»  Consignment No.:  RWK88100001")), qPrintable(laser));
        // Eleven blanks stand between the number and "Date:": four after the number, two for the
        // margin and five that belong to the second print itself.
        QVERIFY2(laser.contains(QString(QLatin1String("88100001    ")) + QString(2 + 5, QLatin1Char(' ')) + QLatin1String("Date:")), qPrintable(laser));
    }

    // The load writes the local copies of the masters, the pincode copy left out.
    void masterCopies_data() { testsupport::addEngineColumn(); }
    void masterCopies()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        // Building the window is enough, as the copies are written while it loads. It is never
        // shown and is gone again at the end of the lambda.
        QCOMPARE(testsupport::masterCopiesOfLoad(messages, [] { PremiumBookingWindow w; }), testsupport::partyAndCityCopies());
    }

    // The frames the screen carries: built hidden with their buttons; each button opens its
    // frame over the screen.
    void printFrames_data() { testsupport::addEngineColumn(); }
    void printFrames()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        PremiumBookingWindow w;
        // A child of a window that is not shown counts as invisible in any case. The window has to
        // be on screen for the hidden checks below to mean something.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<std::pair<const char *, const char *>> frames = {
            {"cmdPOD_Print", "fraPODPrint"}, {"cmdRprint", "fraReprint"}, {"cmdPrint", "fraPrint"}};
        for (const auto &[button, frame] : frames) {
            auto *b = w.findChild<QPushButton *>(QLatin1String(button));
            auto *f = w.findChild<QGroupBox *>(QLatin1String(frame));
            QVERIFY2(b && f, button);
            QVERIFY2(!b->isVisible() && !f->isVisible(), button);
            // The button is hidden, but click() works on an enabled button whether it can be seen
            // or not, so the link from button to frame can be tried without making it visible.
            b->click();
            QVERIFY2(f->isVisible(), frame);
            // Closes the frame again, so that the next pair starts from the same screen with no
            // other frame open.
            f->hide();
        }
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboBookingType"))->currentText(), QStringLiteral("Orvane"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboPayment"))->count(), 2);
        QVERIFY(!w.findChild<QLineEdit *>(QStringLiteral("txtCODInvAmt"))->isVisible());
    }

    // Every print the screen's frames and the concession counter's choice give, for a
    // stored premium booking of each mode, from the save's values: each one printed, the
    // POD as the premium page (its first print marks the booking).
    void layoutsPrint_data() { testsupport::addEngineColumn(); }
    void layoutsPrint()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture capture;
        PremiumContext ctx = PremiumContext::fromSession();
        ctx.gtaStatus = 1;
        const QList<BookingPrintKind> kinds = {BookingPrintKind::CashBill, BookingPrintKind::ConcessionBill,
                                               BookingPrintKind::OrvNote,  BookingPrintKind::OrvLabel,
                                               BookingPrintKind::TvsNote,  BookingPrintKind::Pod};
        for (const char *mode : {"Paid", "Acct. Party"}) {
            // Both bookings go into the same database, so each mode needs its own number.
            const PremiumEntry e = premiumEntry(QLatin1String(mode), mode == QLatin1String("Paid") ? "88100001" : "88100002");
            const ConcessionResult r = savePremiumBooking(e, ctx);
            QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
            const SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, QStringLiteral("COK02"));
            const std::optional<BookingPrintData> data = readBookingPrintData(gcnMain(), r.row.ConsignmentNo, values);
            QVERIFY(data);
            // The capture runs across both modes; counting from here makes each round answer for
            // its own jobs only.
            const int before = capture.jobs.size();
            const QList<BookingPrintOutcome> outcomes =
                printBookingDocuments(gcnMain(), *data, kinds, PodVariant::Premium, PaidBillForm::Thermal);
            QCOMPARE(outcomes.size(), kinds.size());
            for (const BookingPrintOutcome &o : outcomes) QVERIFY2(o.printed, qPrintable(mode + QStringLiteral(" ") + o.notice.message));
            // At least one job for each of the six kinds. The count is a lower limit, so a kind
            // that sends more than one job still passes.
            QVERIFY(capture.jobs.size() >= before + kinds.size());
            QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = ?"), {r.row.ConsignmentNo})
                         .toInt(),
                     1);
        }
    }

    // Every layout of the screen, for a stored paid and a stored account booking, and the
    // POD of its frames reach real PDF files: premium note and label, the ZVN1 and ZVNN
    // notes, the cash note, the cash bill, the concession bill, the TVS note and the RTF
    // note. TAMSELL_PRINTS_OUT names the folder (the demo's prints), else a temporary one.
    void layoutsToPdf_data() { testsupport::addEngineColumn(); }
    // Unlike layoutsPrint, no print capture is made here, so the jobs go through to the PDF
    // printer and are judged by the files they leave.
    void layoutsToPdf()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        QTemporaryDir tmp;
        // The temporary folder is used only when the variable is not set. tmp lives to the end of
        // the test and is then removed with its contents, while a named folder keeps the prints.
        const QString out = qEnvironmentVariable("TAMSELL_PRINTS_OUT", tmp.path());
        QVERIFY(QDir().mkpath(out));
        const QString printer = QStringLiteral("pdf:") + out;
        // None of the layouts' named printers is installed here: each prints on the current one.
        const QString before = print::currentPrinter();
        print::currentPrinter() = printer;
        session().gstrCashPrinter.clear();
        // A named folder can already hold PDFs from earlier, so only the difference at the end is
        // compared with the number of prints.
        const int filesBefore = QDir(out).entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
        int prints = 0;
        for (const char *mode : {"Paid", "Acct. Party"}) {
            const bool paid = mode == QLatin1String("Paid");
            const ConcessionResult r = savePremiumBooking(premiumEntry(QLatin1String(mode), paid ? "88200001" : "88200002"),
                                                          PremiumContext::fromSession());
            QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
            const qint64 n = r.row.ConsignmentNo;
            const std::optional<BookingPrintData> data =
                readBookingPrintData(gcnMain(), n, ConcessionPrintControls::saveValuesOf(r, n, n, QStringLiteral("COK02")));
            QVERIFY(data);
            const QString tag = QStringLiteral(" Premium ") + (paid ? QStringLiteral("Paid ") : QStringLiteral("Acct ")) + QString::number(n);
            // Builds the layout and its data from the same variant, and takes printer and paper
            // form from that variant's NoteForm. The kind of note therefore cannot differ from the
            // paper it is sent to. The tag puts mode and number into the job name and so tells the
            // two bookings' prints apart.
            auto form = [&](NoteVariant v, const QString &name) {
                const NoteForm &f = noteForm(v);
                return printNote(noteLayout(f, notePrintData(*data, v)), f.printer, f.paperForm, name + tag);
            };
            QVERIFY(printOrvNote(gcnMain(), n));
            QVERIFY(printOrvLabel(gcnMain(), n));
            QVERIFY(form(NoteVariant::Zvn1, QStringLiteral("Credit Note ZVN1")));
            QVERIFY(form(NoteVariant::ZvnnCredit, QStringLiteral("Credit Note ZVNN")));
            QVERIFY(form(NoteVariant::Tvs, QStringLiteral("TVS Note")));
            QVERIFY(printNote(cashNoteLayout(cashNoteForm(CashNoteVariant::Premium), notePrintData(*data, NoteVariant::Counter)),
                              kCashPrinter, QStringLiteral("ZVN5"), QStringLiteral("Cash Note") + tag));
            QVERIFY(printPaidBill(paidBillFrom(*data, PaidBillForm::Thermal), session().gstrCashPrinter));
            QVERIFY(printConcessionBill(gcnMain(), n, n, data->text("PartyCode"), false));
            RtfNoteContext rtf = RtfNoteContext::fromSession();
            // The report templates come from the source tree, so TAMSELL_SOURCE_DIR must be set
            // for this test. The print path below stays in the temporary folder even when the PDFs
            // go to a named one.
            rtf.reportPath = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports");
            rtf.prtPath = tmp.path();
            rtf.bookingPrinter = printer;
            print::RtfReport report;
            QCOMPARE(printRtfNote(rtf, report, n, false), RtfNoteResult::Printed);
            // The frames' POD: the premium page on the booking printer, its first print marking the row.
            PodContext pod = PodContext::fromSession(PodVariant::Premium);
            pod.printerName = printer;
            QCOMPARE(printPod(pod, n, PodVariant::Premium).kind, PodOutcome::Kind::Printed);
            QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = ?"), {n}).toInt(), 1);
            // The ten are the ORV note and label, the two credit notes, the TVS note, the cash
            // note, the paid bill, the concession bill, the RTF note and the POD. Each must leave
            // one file, 20 for both modes, so this number has to follow when a print is added or
            // taken out.
            prints += 10;
        }
        print::currentPrinter() = before;
        // The capture has been open since before the first save, so a single message from any of
        // the prints fails the test, even when all the files were written.
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
        const QFileInfoList files = QDir(out).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size() - filesBefore, prints);
        // Goes through every PDF in the folder, those from before this run included. The first
        // five bytes must be the PDF signature, which an empty or broken file would not have.
        for (const QFileInfo &f : files) {
            QFile pdf(f.filePath());
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY2(pdf.read(5).startsWith("%PDF-"), qPrintable(f.fileName()));
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code that moc makes for it has to be
// included here, after the class. Without that include the class would lack its meta-object and
// the program would not link.
TAMSELL_TEST(TstFrmInvOrvBooking)
#include "tst_frminvorvbooking.moc"
