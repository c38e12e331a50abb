#include "booking/save/invoicerow.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "common/frmhelpnew.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace booking;
using testsupport::runRoad;

namespace {

QStringList steps(const QString &s)
{
    return s.split(QLatin1Char(';'));
}

// From the number box to the city code: the first pickup centre, "Normal", the mode
// chosen by the Down keys given, the login branch.
QStringList toCity(const QString &number, const QString &modeKeys = {})
{
    return steps(QStringLiteral("type %1;focus cboPickupCenter;key Return;message Select Pickup Centre Name;key Down;key Return;"
                                "focus cboBookingType;key Return;focus cboChoice;%2key Return;focus cboBranch;key Return;"
                                "focus txtDestinationCode")
                     .arg(number, modeKeys));
}

// A paid document to Kochi (pincode 682016, Ernakulam South) from the city code to Save.
QStringList paidDocumentToSave()
{
    return steps("type COK;focus txtPostalCode;type 682016;text txtSortingCode=COK02;focus txtMobileNo;shown txtPostalCode;key Return;"
                 "focus txtCustGSTId;key Return;focus txtFAddr1;type ANIL KUMAR;focus txtTAddr5;key Return;focus txtTAddr1;"
                 "type SREEJA MENON;focus cboCCare;click txtTAddr3;type ERNAKULAM;focus cboCCare;key Return;focus cboType;"
                 "key Return;focus txtContain1;type LETTERS;type 100;focus txtWeight;type .25;focus txtPieces;key Return;"
                 "focus cmdSave");  // the pieces' Enter runs the amount's too
}

// runRoad with "wait MS" steps: events run for that long between the stretches (a button's
// key clicks it after a short press).
QString runRoadWaiting(QWidget *w, ui::MessageCapture &messages, const QStringList &road)
{
    QStringList segment;
    for (const QString &step : road + QStringList{QStringLiteral("wait 0")}) {
        if (!step.startsWith(QLatin1String("wait "))) {
            segment << step;
            continue;
        }
        if (const QString failed = runRoad(w, messages, segment); !failed.isEmpty()) return failed;
        segment.clear();
        QTest::qWait(step.mid(5).toInt());
    }
    return {};
}

}  // namespace

class TstFrmInvBookingManualNo : public QObject {
    Q_OBJECT
private slots:
    // The screen's road by the keyboard: the number's checks at its Enter, the pickup
    // centre, the postal code's post office, the staff code, a whole paid booking saved
    // and the same number refused again.
    void roads_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("road");
        const QList<std::pair<const char *, QStringList>> roads = {
            {"empty number: nothing", steps("key Return;focus txtConsignNo;messages 0")},
            {"used note", steps("type 70200005;message This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No;"
                                "focus txtConsignNo;text txtConsignNo=")},
            {"outside the book", steps("type 50101000;message Enter Correct Manual Booking Consignment No. Series;text txtConsignNo=")},
            {"a scanned prefix is dropped", steps("keys RWK70200001;text txtConsignNo=70200001")},
            {"esc abandons the entry", steps("type 70200001;key Escape;focus cmdNew")},
            {"the cost starts empty, the entry's reset shows 0",
             steps("text lblCost=;type 70200001;key Escape;focus cmdNew;text lblCost=0")},
            {"esc on Save abandons the entry",
             toCity(QStringLiteral("70200001")) + paidDocumentToSave() + steps("key Escape;focus cmdNew;text txtTAddr1=")},
            {"the mode's Enter on an emptied number: the stock check's message, the walk goes on",
             steps("type 70200001;focus cboPickupCenter;key Down;key Return;key Return;focus cboChoice;click txtConsignNo;"
                   "keys \b\b\b\b\b\b\b\b;text txtConsignNo=;click cboChoice;key Return;"
                   "message This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No;focus cboBranch")},
            {"account party: staff code",
             toCity(QStringLiteral("70200001"), QStringLiteral("key Down;"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtPartyCode;type MO001;focus txtEmpCode;type 5;"
                         "message Enter Correct Employee Code;text txtEmpCode=;key Return;text txtEmpCode=OB;focus txtTAddr5")},
            {"staff code keys: digits, B and O",
             toCity(QStringLiteral("70200001"), QStringLiteral("key Down;"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtPartyCode;type MO001;focus txtEmpCode;keys x1-ob;"
                         "text txtEmpCode=1OB;key Return;text txtEmpCode=OB;focus txtTAddr5")},
            {"an SMS city found by the save: line 5 needs ten digits, line 2 asks for line 3",
             toCity(QStringLiteral("70200001"))
                 + steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;focus txtCustGSTId;key Return;"
                         "focus txtFAddr1;type ANIL KUMAR;focus txtTAddr5;keys 944701111';key Return;focus txtTAddr1;"
                         "type SREEJA MENON;focus cboCCare;click txtTAddr3;type ERNAKULAM;focus cboCCare;key Return;"
                         "focus cboType;key Return;focus txtContain1;type LETTERS;type 100;focus txtWeight;type .25;"
                         "focus txtPieces;key Return;focus cmdSave;key Return;"
                         "message Enter Mobile No. (10 digits);focus txtTAddr5;text txtTAddr5=;answer No;key Return;"
                         "message Do You Want to Enter Mobile No.;focus txtTAddr1;click txtTAddr5;answer Yes;key Return;"
                         "focus txtTAddr5;keys 94470;key Return;message Enter 10 Digits Mobile No.;text txtTAddr5=;"
                         "click txtTAddr2;key Return;focus txtTAddr3")},
            {"a city picked from the list: its SMS finding asks for the consignee's mobile",
             toCity(QStringLiteral("70200001"))
                 + steps("click txtDestination;key F1;keys KOCHI;key Return;focus lstCity;key Return;text txtDestinationCode=COK;"
                         "focus cboChoice;click txtTAddr5;answer No;key Return;message Do You Want to Enter Mobile No.;"
                         "focus txtTAddr1")},
            // The save's SMS finding is cleared with the rest of the entry: the next entry's
            // empty consignee mobile line goes on to line 1 without the question.
            {"paid document saved to an SMS city: the next entry starts without its finding",
             toCity(QStringLiteral("70200001")) + paidDocumentToSave()
                 + steps("answer No;key Return;text lblPreConNo=70200001;focus txtConsignNo;click txtTAddr5;key Return;"
                         "focus txtTAddr1")},
            {"paid document saved, then the same number again",
             toCity(QStringLiteral("70200001")) + paidDocumentToSave()
                 + steps("answer No;key Return;text lblPreConNo=70200001;focus txtConsignNo;text txtConsignNo=;type 70200001;"
                         "message Consignment No : 70200001  Already Exists.")},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, road] : roads) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << road;
    }
    void roads()
    {
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gblnRightIoc = true;
        ui::MessageCapture messages;
        print::JobCapture prints;
        ManualBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString failed = runRoad(&w, messages, road);
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        const InvoiceRow row = readInvoice(gcnMain(), 70200001);
        if (row.ConsignmentNo == 0) return;
        QCOMPARE(row.CityCode, QStringLiteral("COK"));
        QCOMPARE(row.DocumentType, QStringLiteral("Doc"));
        QCOMPARE(row.SUB_BRANCHCODE, w.findChild<QComboBox *>(QStringLiteral("cboPickupCenter"))->itemData(0).toString());
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("Cash"));  // as the counters store theirs
        QCOMPARE(row.RATE_TYPE, QStringLiteral("NORMAL"));
        QVERIFY(row.Amount > 0);
        QCOMPARE(row.Pincode, 10012.0);  // the post office of the postal code
        QCOMPARE(db::scalar(gcnConfig(), QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 70200000"))
                     .toLongLong(),
                 70200001);
    }

    // The destination's name box shows the longest city name whole, and the F1 hint shown
    // beside the typing covers no field.
    void destinationShowsLongestCity_data() { testsupport::addEngineColumn(); }
    void destinationShowsLongestCity()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        ManualBookingWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString longest;
        for (const QString &name : db::texts(gcnMain(), QStringLiteral("SELECT CityName FROM CityMaster")))
            if (name.trimmed().size() > longest.size()) longest = name.trimmed();
        QVERIFY(!longest.isEmpty());
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtDestination"));
        QVERIFY(box);
        box->setText(longest);
        box->setFocus();
        QApplication::processEvents();
        // The text's room: the box less its frame and the line edit's own margins.
        QVERIFY2(box->fontMetrics().horizontalAdvance(longest) + 8 <= box->width(),
                 qPrintable(QStringLiteral("%1 in %2 px").arg(longest).arg(box->width())));
        QVERIFY(w.frameGeometry().width() <= 1366);
        auto *hint = w.findChild<QWidget *>(QStringLiteral("lblF1"));
        QVERIFY(hint && hint->isVisible());
        const QRect hintAt(hint->mapTo(&w, QPoint()), hint->size());
        for (QWidget *c : w.findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively))
            if (c != hint && c->isVisible() && !c->objectName().isEmpty() && qobject_cast<QLineEdit *>(c))
                QVERIFY2(!QRect(c->mapTo(&w, QPoint()), c->size()).intersects(hintAt), qPrintable(c->objectName()));
    }

    // The consignee's lines: the mobile number opens the address book (one stored address
    // fills lines 1 to 4, several open the list, whose pick fills lines 1 to 3 and the
    // destination's name line 4); a filled line 1 brings the destination's name into line 2
    // and goes on to CC priority; an empty line 4 shows the pickup staff box.
    void consignee_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("listKey");  // the key pressed in the address list (0: no list expected)
        QTest::addColumn<QStringList>("road");
        const QList<std::tuple<const char *, int, QStringList>> rows = {
            {"one stored address", 0,
             steps("keys 9447011111;key Return;text txtTAddr1=RAHUL NAIR;text txtTAddr3=KADAVANTHRA;text txtTAddr4=KOCHI;focus txtTAddr1")},
            {"two stored: the newest picked", Qt::Key_Return,
             steps("keys 9447022222;key Return;text txtTAddr1=NEW NAME;text txtTAddr3=EDAPPALLY;focus txtTAddr4")},
            {"two stored: the list closed", Qt::Key_Escape, steps("keys 9447022222;key Return;text txtTAddr1=;focus txtTAddr1")},
            {"nine digits, letters dropped", 0,
             steps("keys 94470x1111;text txtTAddr5=944701111;key Return;message Enter 10 Digits Mobile No.;text txtTAddr5=;"
                   "focus txtTAddr5")},
            {"line 1 brings the destination into line 2", 0,
             steps("key Return;focus txtTAddr1;key Return;focus txtTAddr1;type SREEJA;focus cboCCare;key Up;focus txtTAddr2")},
            {"Up from line 5: the last filled sender line", 0, steps("key Up;focus txtFAddr2")},
            {"hot cities on lines 1 and 4, F3 on line 4 only", 0,
             steps("key Return;focus txtTAddr1;key F5;text txtTAddr1=KOCHI;focus txtTAddr1;key F6;"
                   "text txtTAddr1=THIRUVANANTHAPURAM;key Shift+F5;text txtTAddr1=THRISSUR;key F3;text txtTAddr1=THRISSUR;"
                   "click txtTAddr4;key F3;text txtTAddr4=KOCHI;focus txtTAddr4;key F6;text txtTAddr4=THIRUVANANTHAPURAM")},
            {"F4 with no weighed entry: line 1 stays, line 4 goes on", 0,
             steps("key Return;focus txtTAddr1;key F4;text txtTAddr1=;focus txtTAddr1;click txtTAddr4;key F4;focus cboCCare")},
            {"search button with no mobile number", 0,
             steps("key Alt+H;wait 300;message Enter To Customer Mobile No.;focus txtTAddr5")},
            {"search button lists even one stored address", Qt::Key_Return,
             steps("keys 9447011111;key Alt+H;wait 300;text txtTAddr1=RAHUL NAIR;text txtTAddr3=KADAVANTHRA;focus txtTAddr4")},
            {"the mobile line's hint shows while it has the focus", 0,
             steps("shown lblSMSStatus;click txtTAddr1;hidden lblSMSStatus;click txtTAddr5;shown lblSMSStatus")},
            {"lines 2 and 3 take the destination's name as they get the focus", 0,
             steps("click txtTAddr3;text txtTAddr3=KOCHI;keys X;text txtTAddr3=X;click txtTAddr2;text txtTAddr2=KOCHI;"
                   "click txtTAddr3;text txtTAddr3=KOCHI")},
            {"empty line 4: the pickup staff box", 0,
             steps("hidden txtPickup;click txtTAddr4;key Return;shown txtPickup;shown lblPickup;focus txtPickup;key Up;"
                   "focus txtTAddr4;type MG ROAD;focus cboCCare")},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, key, road] : rows)
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << key << road;
    }
    void consignee()
    {
        QFETCH(int, listKey);
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        db::exec(gcnConfig(),
                 QStringLiteral("INSERT INTO TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, PINCODE, Party_Code, Address1, Address2,"
                                " Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME) VALUES"
                                " ('9447011111', 'COK', '682016', '', 'RAHUL NAIR', 'MG ROAD', 'KADAVANTHRA', 'KOCHI', 'MO', 1, '2026-01-01 00:00:00'),"
                                " ('9447022222', 'COK', '682016', '', 'OLD NAME', 'X', 'Y', 'Z', 'MO', 1, '2026-01-01 00:00:00'),"
                                " ('9447022222', 'COK', '682016', '', 'NEW NAME', 'NH 66', 'EDAPPALLY', 'Z', 'MO', 1, '2026-03-01 00:00:00')"));
        ui::MessageCapture messages;
        ManualBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString toLine5 = runRoad(&w, messages,
                                        toCity(QStringLiteral("70200001"))
                                            + steps("type COK;focus txtPostalCode;type 682016;focus txtMobileNo;key Return;"
                                                    "focus txtCustGSTId;key Return;focus txtFAddr1;type ANIL;focus txtTAddr5"));
        QVERIFY2(toLine5.isEmpty(), qPrintable(toLine5 + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        // The list is answered as soon as it shows (at once after Enter, after the button's
        // press delay after its key).
        bool listed = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&listed, &poll, listKey] {
            auto *d = qobject_cast<LookupWindow *>(QApplication::activeModalWidget());
            if (!d) return;
            poll.stop();
            listed = true;
            QTest::keyClick(d->txtSearch, Qt::Key(listKey));
        });
        if (listKey) poll.start();
        // After the list the window is active again before its focus is read.
        const QStringList focusAfterList = listKey ? QStringList{road.takeLast()} : QStringList{};
        QString failed = runRoadWaiting(&w, messages, road);
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(listed, listKey != 0);
        if (listKey) {
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            failed = runRoad(&w, messages, focusAfterList);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        const QString destination = w.findChild<QLineEdit *>(QStringLiteral("txtDestination"))->text().trimmed();
        QVERIFY(!destination.isEmpty());
        if (listKey == Qt::Key_Return) QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtTAddr4"))->text(), destination);
        if (road.contains(QStringLiteral("type SREEJA")))
            QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtTAddr2"))->text(), destination);
    }

    // Cash bulk: F5 in the mode list switches it for a cash booking only; its box shows
    // with the mode list and stays while on. With it on, the next note's city brings back
    // the last weighed sender and goes to the consignee's mobile; F4 on consignee lines 1
    // and 4 brings back that booking's lines; F5 in the city code box only turns it off.
    void cashBulk_data() { testsupport::addEngineColumn(); }
    void cashBulk()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        print::JobCapture prints;
        ManualBookingWindow w;
        messages.clear();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *box = w.findChild<QCheckBox *>(QStringLiteral("chkCashBulk"));
        QVERIFY(box && !box->isVisible());
        auto run = [&](const QStringList &road) {
            const QString failed = runRoad(&w, messages, road);
            return failed.isEmpty() ? failed : failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'));
        };
        QString failed = run(steps("type 70200001;focus cboPickupCenter;key Down;key Return;focus cboBookingType;key Return;"
                                   "focus cboChoice;shown chkCashBulk;shown lblCashBulk;key Down;key F5;"
                                   "message Bulk Booking Option for Cash Only;focus cboChoice"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!box->isChecked());
        // The first booking is entered with the switch off (on, the city would write back the
        // empty sender kept before any weight) and switched on before its save.
        failed = run(steps("key Up;key Return;focus cboBranch;key Return;focus txtDestinationCode") + paidDocumentToSave()
                     + steps("click cboChoice;key F5;text chkCashBulk=1;answer No;click cmdSave;key Return;"
                             "text lblPreConNo=70200001;focus txtConsignNo"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(box->isChecked() && box->isVisible());
        failed = run(steps("type 70200002;focus cboPickupCenter;key Return;focus cboBookingType;key Return;focus cboChoice;"
                           "key Return;focus cboBranch;key Return;focus txtDestinationCode;type COK;focus txtTAddr5;"
                           "text txtFAddr1=ANIL KUMAR;text txtFAddr2=KOCHI;click txtTAddr1;key F4;text txtTAddr1=SREEJA MENON;"
                           "focus txtTAddr2;click txtTAddr4;key F4;text txtTAddr4=;focus cboCCare;"
                           "click txtDestinationCode;key Shift+F5;shown chkCashBulk;text txtDestinationCode=COK;key F5"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!box->isChecked());
        // Off again: the city goes on to the postal code.
        failed = run(steps("key Return;focus txtPostalCode"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // On a laser counter with the POD print on, the save's Yes prints the manual counter's
    // POD page (no weighing mark, line 5 without the pincode) marked "P"; the reprint frame
    // prints the same page marked "RP".
    void podPages_data() { testsupport::addEngineColumn(); }
    void podPages()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        session().gstrBookingPrinterType = QStringLiteral("LASER");
        session().gstrPodPrint = QStringLiteral("YES");
        ui::MessageCapture messages;
        print::JobCapture prints;
        ManualBookingWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString failed = runRoad(&w, messages, toCity(QStringLiteral("70200001")) + paidDocumentToSave()
                                                         + steps("answer Yes;key Return;text lblPreConNo=70200001"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(prints.jobs.size(), 1);
        const auto manualPage = [](const QString &page) {
            return page.contains(QLatin1String("Doc")) && !page.contains(QLatin1String("NW")) && !page.contains(QLatin1String("-10012"));
        };
        QString page = prints.jobs.last().toText();
        QVERIFY2(manualPage(page) && page.contains(QLatin1String("|P ")), qPrintable(page));
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PrintStatus FROM Invoice WHERE ConsignmentNo = 70200001")).toInt(), 1);

        w.findChild<QPushButton *>(QStringLiteral("cmdRprint"))->click();
        QString again = runRoad(&w, messages, steps("focus txtReprintConNo;type 70200001;focus cmdReprint"));
        QVERIFY2(again.isEmpty(), qPrintable(again + QStringLiteral(" | ") + messages.texts().join(QLatin1Char('|'))));
        w.findChild<QPushButton *>(QStringLiteral("cmdReprint"))->click();
        again = runRoad(&w, messages, steps("focus cmdNew"));
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QCOMPARE(prints.jobs.size(), 2);
        page = prints.jobs.last().toText();
        QVERIFY2(manualPage(page) && page.contains(QLatin1String("|RP ")), qPrintable(page));
    }

    // The load writes the local copies of the party and city masters, the pincode copy left
    // out; the documents box of a concession run (never shown here) sends Enter back to the
    // booking type.
    void loadAndDocuments_data() { testsupport::addEngineColumn(); }
    void loadAndDocuments()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        std::unique_ptr<ManualBookingWindow> window;
        QCOMPARE(testsupport::masterCopiesOfLoad(messages, [&window] { window = std::make_unique<ManualBookingWindow>(); }),
                 testsupport::partyAndCityCopies());
        ManualBookingWindow &w = *window;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *docs = w.findChild<QLineEdit *>(QStringLiteral("txtNoOfDocs"));
        QVERIFY(docs->isHidden());
        docs->show();
        docs->setFocus();
        const QString failed = runRoad(&w, messages, steps("keys 3a;text txtNoOfDocs=3;key Return;message Select Correct Booking Type;"
                                                           "focus cboBookingType"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // New: no "Computer" series running on this machine for the mode asks to register a
    // new one; No leaves the number empty, Yes lists the branch's new series of the mode,
    // newest first: the start picked is the number, which the book's check then refuses (it
    // is no hand-numbered note), and a list closed without a pick says there is none. A
    // series this machine books from proposes its next number.
    void newProposal_data() { testsupport::addEngineColumn(); }
    void newProposal()
    {
        // The list's answer as soon as it shows: Enter picks the row selected, Esc closes it.
        QStringList listed;
        int listKey = Qt::Key_Return;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto *d = qobject_cast<LookupWindow *>(QApplication::activeModalWidget());
            if (!d) return;
            listed << d->windowTitle() + QLatin1Char('|') + QString::number(d->rowCount());
            QTest::keyClick(d->Grid, Qt::Key(listKey));
        });
        poll.start();
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::setUpBookingSession(server);
        ui::MessageCapture messages;
        ManualBookingWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *newButton = w.findChild<QPushButton *>(QStringLiteral("cmdNew"));
        auto *number = w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"));
        QVERIFY(!newButton->isEnabled());  // the number is typed without New
        QVERIFY2(runRoad(&w, messages, steps("key Escape;focus cmdNew")).isEmpty(), "Esc");
        messages.clear();
        messages.queueAnswer(ui::Answer::No);
        newButton->click();
        QCOMPARE(messages.last().text, QStringLiteral("Do You Want to Register New Series"));
        QCOMPARE(number->text(), QString());
        QCOMPARE(QApplication::focusWidget(), number);
        QVERIFY(!newButton->isEnabled());  // until the next Esc
        QVERIFY2(runRoad(&w, messages, steps("key Escape;focus cmdNew")).isEmpty(), "Esc again");
        messages.queueAnswer(ui::Answer::Yes);
        newButton->click();
        QCOMPARE(listed, QStringList{QStringLiteral("Consignment No Help - Help |1")});
        QCOMPARE(number->text(), QStringLiteral("50101000"));
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        number->setFocus();
        QString failed = runRoad(&w, messages, steps("key Return;message Enter Correct Manual Booking Consignment No. Series;"
                                                     "key Escape;focus cmdNew"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        listKey = Qt::Key_Escape;
        messages.queueAnswer(ui::Answer::Yes);
        newButton->click();
        QCOMPARE(listed.size(), 2);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Consignment No Series to Assign Your Branch! Please Contact"
                                                      " Main Office Administrator"));
        QCOMPARE(number->text(), QString());
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdExit"));

        db::exec(gcnConfig(), QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = 50101006, BOOKING_MACHINE = ?"
                                             " WHERE InvoiceStartNo = 50101000"),
                 {session().gstrHostName});
        failed = runRoad(&w, messages, steps("click txtConsignNo;key Escape;focus cmdNew"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        newButton->click();
        QCOMPARE(number->text(), QStringLiteral("50101007"));
        QCOMPARE(listed.size(), 2);
    }
};

TAMSELL_TEST(TstFrmInvBookingManualNo)
#include "tst_frminvbookingmanualno.moc"
