/*
 * Drives the manifest scanning, review and cancel screens as an operator would, by key presses and
 * button handlers, and checks the outcome in three places: the widgets, the captured messages and
 * print jobs, and the rows in the database. Tests set up a server and a fixture first, then the
 * print capture where they need one, then the window. Scanning tests go through openHeader, which
 * leaves the focus in the scan box; later keys rely on that focus. Screens differ by the
 * ManifestScreenVariant handed to the same window class, so several tests repeat one check over a
 * list of variants.
 */
#include "common/message.h"
#include "data/database.h"
#include "manifest/manifestcancelwindow.h"
#include "manifest/scan/scannermanifestwindow.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/scan/manifestreview.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/manifestscreen.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QScrollBar>
#include <QtTest>

using namespace manifest;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

// What the Outgoing Manifest menu hands its screens.
const screenargs::Manifest kNormal{screenargs::ManifestMode::Computer, screenargs::ManifestType::Normal, {}};
// Differs from kNormal in the type alone, which ends up in the ManifestType column that
// otherCompletions counts by.
const screenargs::Manifest kBulk{screenargs::ManifestMode::Computer, screenargs::ManifestType::Bulk, {}};

// New, the date, the destination and Enter through Manifest By, weight and remarks.
void openHeader(ScannerManifestWindow &w, const QString &destination)
{
    // A failed check in this helper returns from the helper only; the calling test runs on, so its
    // first failure may be a consequence of one reported here.
    QVERIFY(showActive(w));
    w.cmdNew_Click();
    press(Qt::Key_Return);  // date
    // The text goes in without naming a widget, so each Return before it must have moved the focus
    // to the expected box.
    typeEnter(destination);
    press(Qt::Key_Return);  // Manifest By (the login user)
    press(Qt::Key_Return);  // weight
    press(Qt::Key_Return);  // remarks
    // The callers type consignment numbers straight away, and these would land in another box if
    // the header had not been completed.
    QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
}



// The screens with a packet grid that need no scale.
QList<const ManifestScreenVariant *> gridScreens()
{
    // The list holds addresses, not copies. Test rows carry a screen's objectName and gridFits
    // looks the variant up by it again, so the names have to differ from each other.
    return {&scannerManifestVariant(), &scannerManifest35Variant(), &scannerManifestBulkVariant(),
            &manifestBarCodeNoVariant(), &manifestBarCodeBulkVariant(), &scannerManifest35DocsVariant(),
            &hotcScanVariant(), &manualHotcVariant(), &orvManifestVariant(), &mcManifestVariant()};
}

}  // namespace

// QtTest runs the private slots as tests in the order of their declaration and calls the slot with
// the suffix _data first, running the test once for each row it added. A new test therefore needs
// its _data partner when it fetches columns.
class TstScannerScreen : public QObject {
    Q_OBJECT
private slots:
    // Ten scans fill IXZ's packet; the tenth asks and Yes numbers and prints it.
    void completionPrints_data() { testsupport::addEngineColumn(); }
    void completionPrints()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        // Binds to the fixture's own connection and message capture by reference, so the fixture
        // must outlive their use.
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("-"));
        // Typed in small letters on purpose of the check below, which finds the rows under 'IXZ'.
        openHeader(w, QStringLiteral("ixz"));
        // "rwk-700001" has to be split into the origin RWK and the number 700001, with the dash
        // dropped and the letters raised.
        for (int k = 1; k <= 10; ++k) typeEnter(QStringLiteral("rwk-%1").arg(700000 + k));
        // One message after ten scans shows that the first nine passed without a question. No
        // answer is queued here, and the capture lets the question count as Yes.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? "));
        QCOMPARE(jobs.jobs.size(), 1);
        // Number and print mark are tested in one condition, so each of the ten rows must have
        // both.
        QCOMPARE(count(main, QStringLiteral("Destination = 'IXZ' AND ManifestNo > 0 AND PrintStatus = 1")), 10);
        QCOMPARE(count(main, QStringLiteral("OriginCode = 'RWK' AND ConsignmentNo = 700001")), 1);
        // The count of the finished packet stays on display although the grid below it has been
        // cleared.
        QCOMPARE(w.lblDocument->text(), QStringLiteral("10"));
        QVERIFY(!w.msgScannerManifest->item(0, 3));  // the grid is empty after completion
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));
    }

    // A packet completed at 50 rows prints on ZVN2 (40 a page), one of 51 on ZVN3 in the
    // long layout (100 a page).
    void completionPaperForm_data()
    {
        // The engine column is added by hand because each packet size is to run on both engines,
        // which gives four rows.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("paperForm");
        QTest::addColumn<int>("pages");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: 50 rows", engine) << QString::fromLatin1(engine) << 50 << "ZVN2" << 2;
            QTest::addRow("%s: 51 rows", engine) << QString::fromLatin1(engine) << 51 << "ZVN3" << 1;
        }
    }
    void completionPaperForm()
    {
        QFETCH(int, rows);
        QFETCH(QString, paperForm);
        QFETCH(int, pages);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        // MF_Docs is the size at which a packet completes, so setting it to the row count makes
        // the last scan the closing one.
        db::exec(main, QStringLiteral("INSERT INTO CityMaster (CityCode, CityName, MF_Docs) VALUES ('TBG', 'BIG PACKETS', ?)"),
                 {rows});
        print::JobCapture jobs;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("TBG"));
        for (int k = 1; k <= rows; ++k) typeEnter(QStringLiteral("RWK%1").arg(600000 + k));
        // Comparing the whole list also proves that no earlier scan raised a message.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? ")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs.first().request.paperForm, paperForm);
        // 50 rows at 40 a page need 2 pages; 51 rows at 100 a page fit on 1. One more row thus
        // changes the form and lowers the page count.
        QCOMPARE(jobs.jobs.first().pages.size(), pages);  // 40 a page on ZVN2, 100 on ZVN3
        QCOMPARE(count(main, QStringLiteral("Destination = 'TBG' AND ManifestNo > 0 AND PrintStatus = 1")), rows);
    }

    // The more-than-35 screen closes at MF_Docs without a question; the bulk
    // screen numbers with "Packet Completed." and leaves the print for later.
    void otherCompletions_data()
    {
        testsupport::addEngineColumn();
    }
    void otherCompletions()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        {
            // The block destroys the bulk window before the next screen opens, so the keys typed
            // later cannot reach it.
            ScannerManifestWindow bulk(scannerManifestBulkVariant(), kBulk);
            // Without a packet this screen shows nothing, where the normal scanner screen shows
            // "-".
            QCOMPARE(bulk.lblDocument->text(), QString());
            openHeader(bulk, QStringLiteral("TST"));
            for (int k = 1; k <= 3; ++k) typeEnter(QStringLiteral("RWK%1").arg(800 + k));
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("Packet Completed.")});
            snapshot(bulk, QStringLiteral("scanner-bulk"));
            // The packet has its number but not its print mark, which is how it waits for a later
            // print.
            QCOMPARE(count(main, QStringLiteral("ManifestType = 'Bulk' AND ManifestNo > 0 AND PrintStatus = 0")), 3);
            // A weight other than the default is set first; without it the reset after the refused
            // scan could not be seen.
            bulk.txtWeight->setText(QStringLiteral("2.000"));
            typeEnter(QStringLiteral("RWK1234567890123456"));  // 16 digits: refused, weight back to 0.250
            QCOMPARE(bulk.txtWeight->text(), QStringLiteral("0.250"));
        }
        // Cleared so that the check for no messages below speaks of the second screen alone. The
        // print capture is not cleared, so its check covers both screens.
        messages.clear();
        ScannerManifestWindow w35(scannerManifest35Variant(), kNormal);
        openHeader(w35, QStringLiteral("TST"));
        for (int k = 1; k <= 3; ++k) typeEnter(QStringLiteral("RWK%1").arg(900 + k));
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(jobs.jobs.isEmpty());
        // The type keeps the three bulk rows, which have the same destination, out of the count.
        // PrintStatus is already 1 here although no job has been captured.
        QCOMPARE(count(main, QStringLiteral("Destination = 'TST' AND ManifestType = 'Normal' AND ManifestNo > 0 AND PrintStatus = 1")), 3);
        QCOMPARE(w35.lblDocument->text(), QStringLiteral("3"));
        // F4 right after the close prints the closed packet on demand.
        press(Qt::Key_F4);
        QCOMPARE(messages.last().text, QStringLiteral("Do You Want to Manifest Print?"));
        QCOMPARE(jobs.jobs.size(), 1);
    }

    // F4 on a partial packet: No closes it unprinted; packet 0 takes no number.
    void printOnDemand_data() { testsupport::addEngineColumn(); }
    void printOnDemand()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("IXZ"));
        // Read before the first F4, to show afterwards that asking to print an empty packet did
        // not use up a number from the range.
        const qint64 lastNo = db::scalar(gcnConfig(),
                                         QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"))
                                  .toLongLong();
        press(Qt::Key_F4);  // packet 0: Yes says there is nothing to print
        QCOMPARE(messages.last().text, kNoEntriesText);
        QCOMPARE(db::scalar(gcnConfig(),
                            QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"))
                     .toLongLong(),
                 lastNo);
        // The refused print has started a new entry, so the header must be keyed again, from the
        // destination on, before anything can be scanned.
        typeEnter(QStringLiteral("IXZ"));  // the new entry starts at the destination
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        for (int k = 1; k <= 4; ++k) typeEnter(QStringLiteral("RWK%1").arg(600 + k));
        // The answer has to be queued before the key, since the question is asked and answered
        // while F4 is being handled.
        messages.queueAnswer(ui::Answer::No);
        press(Qt::Key_F4);
        QVERIFY(jobs.jobs.isEmpty());
        // Answering No holds back the paper only: the four rows are numbered and marked as printed
        // all the same.
        QCOMPARE(count(main, QStringLiteral("Destination = 'IXZ' AND ManifestNo > 0 AND PrintStatus = 1")), 4);
        // The focus at the destination shows that the packet is finished with and the next entry
        // has begun.
        QCOMPARE(QApplication::focusWidget(), w.txtDestination);
    }

    // Looks: the grid keeps its place when the key legends hide (the focus leaves the scan
    // box, as a message box of F4 takes it) and when the message line shows a long message,
    // and its rows keep their colours while it is off.
    void looks_data() { testsupport::addEngineColumn(); }
    void looks()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        ui::MessageCapture &messages = fixture.messages;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("IXZ"));
        typeEnter(QStringLiteral("RWK401"));
        // Layout and visibility changes are settled by the event loop, so geometry read without
        // this turn could still be the old one.
        QCoreApplication::processEvents();
        QVERIFY(w.fraUserMode->isVisible());
        // Taken while the key legends are visible; these are the places both widgets must keep
        // from here on.
        const QRect grid = w.msgScannerManifest->geometry(), buttons = w.cmdNew->geometry();
        // Leaving the scan box is what hides the legends, and any other box that takes the focus
        // would do.
        w.txtRemarks->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(!w.fraUserMode->isVisible());
        QCOMPARE(w.msgScannerManifest->geometry(), grid);
        // The buttons below the message line stay put whether it shows a message or none.
        for (const QString &message : {kCancelledText, QString(), QStringLiteral("-")}) {
            w.lblMessage->setText(message);
            QCoreApplication::processEvents();
            QCOMPARE(w.msgScannerManifest->geometry(), grid);
            QCOMPARE(w.cmdNew->geometry(), buttons);
        }
        // The grid is switched off while the operator is not in it, and Qt draws disabled text in
        // a palette group of its own. That group must hold the same text colour as the active one,
        // or the rows would turn grey.
        QVERIFY(!w.msgScannerManifest->isEnabled());
        const QPalette &p = w.msgScannerManifest->palette();
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text));
    }

    // Every manifest screen shows its grid's columns whole: no sideways scrolling.
    void gridFits_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        for (const ManifestScreenVariant *v : gridScreens())
            QTest::newRow(qPrintable(v->objectName)) << QStringLiteral("sqlite") << v->objectName;
    }
    void gridFits()
    {
        TEST_SERVER(server);
        QFETCH(QString, screen);
        ManifestScreenTest fixture(server);
        const ManifestScreenVariant *v = nullptr;
        // The loop goes on after a match, so the pointer stays null only when no variant has the
        // name, which the check below turns into a failure.
        for (const ManifestScreenVariant *c : gridScreens())
            if (c->objectName == screen) v = c;
        QVERIFY(v);
        ScannerManifestWindow w(*v, kNormal);
        QVERIFY(showActive(w));
        // The viewport gets its final width when the pending layout events have run.
        QCoreApplication::processEvents();
        QTableWidget *grid = w.msgScannerManifest;
        int columns = 0;
        // Hidden columns count as 0 because they take no room on the screen.
        for (int c = 0; c < grid->columnCount(); ++c) columns += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
        // The viewport is the area without frame and scroll bars, so a vertical bar already
        // reduces the width the columns have to fit into.
        QVERIFY2(columns <= grid->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(grid->viewport()->width())));
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
    }

    // A packet whose numbering or print failed stays the screen's packet: F4 numbers it
    // once the range is back and prints it again under the same number once the printer
    // answers; only then does the next entry start.
    void printRetry_data() { testsupport::addEngineColumn(); }
    void printRetry()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        // Renaming the branch of the range makes it unfindable for MO without losing its LAST_NO;
        // the same call with the names exchanged brings it back. The values are bound in the order
        // of the statement, the new name first.
        const auto setRange = [](const QString &from, const QString &to) {
            db::exec(gcnConfig(), QStringLiteral("UPDATE TBL_MANIFEST_NO_RANGE SET BranchCode = ? WHERE BranchCode = ?"),
                     {to, from});
        };
        const auto lastNo = [] {
            return db::scalar(gcnConfig(), QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'"))
                .toLongLong();
        };
        // Kept to prove at the end that all attempts together used one number.
        const qint64 before = lastNo();
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("TST"));
        // Taken away after the header is open and before the third scan, so that the failure
        // happens exactly at completion.
        setRange(QStringLiteral("MO"), QStringLiteral("XX"));
        for (int k = 1; k <= 3; ++k) typeEnter(QStringLiteral("RWK%1").arg(500 + k));  // completes: Yes, numbering fails
        // Remembered because the later steps must find the same packet on the screen, not a new
        // one.
        const int packet = w.shownPacket();
        QVERIFY(packet > 0);
        // All three scans are stored even though the numbering failed; 0 marks the packet as open.
        QCOMPARE(count(main, QStringLiteral("Destination = 'TST' AND ManifestNo = 0")), 3);
        press(Qt::Key_F4);  // still no range: the packet stays open and shown
        QCOMPARE(messages.last().text, QStringLiteral("No manifest number range for branch MO."));
        QCOMPARE(count(main, QStringLiteral("Destination = 'TST' AND ManifestNo = 0")), 3);
        QCOMPARE(w.shownPacket(), packet);
        QVERIFY(jobs.jobs.isEmpty());

        setRange(QStringLiteral("XX"), QStringLiteral("MO"));
        // Makes a print job fail at its end. The job is still recorded by the capture, which
        // matters for the count below.
        jobs.failFinish = true;
        press(Qt::Key_F4);  // numbered, the print fails
        QCOMPARE(messages.last().text, print::kPrinterErrorText);
        // Numbering and printing are separate steps: the number given stays with the rows, while
        // PrintStatus remains 0 because the print did not finish.
        QCOMPARE(count(main, QStringLiteral("Destination = 'TST' AND ManifestNo > 0 AND PrintStatus = 0")), 3);
        QCOMPARE(w.shownPacket(), packet);
        // The focus stays in the scan box, as the entry is not over until the packet has been
        // printed.
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);

        jobs.failFinish = false;
        press(Qt::Key_F4);  // the same number, printed this time
        // Two jobs, the failed one and the repeated one; the attempts without a number range made
        // none.
        QCOMPARE(jobs.jobs.size(), 2);
        QCOMPARE(count(main, QStringLiteral("Destination = 'TST' AND ManifestNo > 0 AND PrintStatus = 1")), 3);
        // One more than at the start: the second print used the number already in the rows and
        // drew no other.
        QCOMPARE(lastNo(), before + 1);
        QCOMPARE(QApplication::focusWidget(), w.txtDestination);
    }

    // The more-than-35 screen resumes a packet of any size and enters its grid
    // below 35 documents only.
    void f1Bound_data() { testsupport::addEngineColumn(); }
    void f1Bound()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        ui::MessageCapture &messages = fixture.messages;
        // Built from the session the fixture has set up, so the direct scans and the window opened
        // later work as the same machine.
        const ScanContext c = ScanContext::fromSession(kNormal);
        // The size of 50 keeps the packet open over all the scans of this test. Date and
        // destination are those the window will look for when it resumes the packet.
        const ManifestHeader h{db::serverNow(c.main).date(), QStringLiteral("COK"), QStringLiteral("ANIL"), 50};
        // Stores 201 to 234 without a window, leaving a packet of 34, the largest that F1 still
        // enters.
        for (int k = 1; k <= 34; ++k)
            scanConsignment(c, h, {QStringLiteral("RWK%1").arg(200 + k), {}, {}, {}}, scannerManifest35Variant());
        ScannerManifestWindow w(scannerManifest35Variant(), kNormal);
        openHeader(w, QStringLiteral("COK"));
        // The window has picked up the open packet from the database by its header.
        QCOMPARE(w.lblDocument->text(), QStringLiteral("34"));
        press(Qt::Key_F1);
        QCOMPARE(QApplication::focusWidget(), w.msgScannerManifest);
        // Returns to the scan box, which the next typed number needs.
        press(Qt::Key_Escape);
        typeEnter(QStringLiteral("RWK235"));
        // Rows count from 0, so row 34 is the 35th document. Column 3 shows the number without its
        // origin letters.
        QCOMPARE(w.msgScannerManifest->item(34, 3)->text(), QStringLiteral("235"));
        // With 35 documents the bound is reached: the same key now gives a message and the focus
        // does not move.
        press(Qt::Key_F1);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Document"));
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
    }

    // F1 into the grid, F5 deletes a row of the open packet and closes the serials up;
    // F2 takes a row back and the next Enter corrects it.
    void gridKeys_data() { testsupport::addEngineColumn(); }
    void gridKeys()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("IXZ"));
        for (int k = 1; k <= 4; ++k) typeEnter(QStringLiteral("RWK%1").arg(500 + k));
        // F1 selects the last row, number 4, and so two steps up lead to row 2.
        press(Qt::Key_F1);
        QCOMPARE(QApplication::focusWidget(), w.msgScannerManifest);
        snapshot(w, QStringLiteral("scanner-grid"));
        press(Qt::Key_Up);
        press(Qt::Key_Up);  // row 2
        press(Qt::Key_F5);
        QCOMPARE(messages.last().text, QStringLiteral("Consign No : 502 Successfully Deleted."));
        // With 502 gone, 503 moves from serial 3 to 2 and 504 from 4 to 3, which keeps the
        // packet's serials free of gaps.
        QCOMPARE(count(main, QStringLiteral("Destination = 'IXZ' AND ConsignmentNo = 504 AND SlNo = 3")), 1);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("3"));
        // A deletion leaves a copy in tab_Deleted, with the name of the screen it came from as the
        // entry type.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT EntryType FROM tab_Deleted WHERE ConsignmentNo = 502")).toString(),
                 QStringLiteral("Scanner Manifest"));
        // The grid has to be entered again after the deletion; the selection is then on the last
        // of the three rows.
        press(Qt::Key_F1);
        press(Qt::Key_F2);  // the last row (504) back into the boxes
        // The box receives origin and number joined together, as they would be scanned.
        QCOMPARE(w.txtConsignNo->text(), QStringLiteral("RWK504"));
        QVERIFY(w.editPending());
        // Selecting everything lets the typed number replace the old one instead of being added to
        // it.
        w.txtConsignNo->selectAll();
        typeEnter(QStringLiteral("RWK509"));
        // The corrected row keeps serial 3, the place of 504. The count of three rows below shows
        // that it was changed and not stored as an additional one.
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 509 AND SlNo = 3")), 1);
        QCOMPARE(count(main, QStringLiteral("Destination = 'IXZ'")), 3);
        // The edit is used up by a single Enter, so the next scan is a new document again.
        QVERIFY(!w.editPending());
    }

    // Review edits: remarks of 10 and 11 characters, a duplicate number, a bad weight.
    void review_data() { testsupport::addEngineColumn(); }
    void review()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("IXZ"));
        typeEnter(QStringLiteral("RWK401"));
        typeEnter(QStringLiteral("RWK402"));
        // Opens the review over the rows just scanned. The model is used directly from here on,
        // which tests its rules without the editors of the grid; reviewKeys covers those.
        w.cmdEdit_Click();
        ManifestReviewModel *m = w.review->model;
        QCOMPARE(m->rowCount(), 2);
        snapshot(w, QStringLiteral("scanner-review"));
        // Ten characters are the longest remark accepted. It is given in small letters and
        // expected in capitals in the query further down.
        QVERIFY(m->setData(m->index(0, ManifestReviewModel::Remarks), QStringLiteral("abcdefghij")));
        QVERIFY(!m->setData(m->index(0, ManifestReviewModel::Remarks), QStringLiteral("ABCDEFGHIJK")));
        QCOMPARE(messages.last().text, QStringLiteral("Remarks Cannot Exceeds Length 10"));
        // Would turn 401 into 402, which the second row already has.
        QVERIFY(!m->setData(m->index(0, ManifestReviewModel::ConsignNo), QStringLiteral("402")));
        QCOMPARE(messages.last().text, QStringLiteral("Consignment No Already Exist"));
        // Two points make this no number, so the model must refuse it; the correct value that
        // follows shows the cell is still editable.
        QVERIFY(!m->setData(m->index(0, ManifestReviewModel::Weight), QStringLiteral("1..5")));
        QVERIFY(m->setData(m->index(0, ManifestReviewModel::Weight), QStringLiteral("1.5")));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Remarks FROM Manifest WHERE ConsignmentNo = 401")).toString(),
                 QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = 401")).toDouble(), 1.5);
        // A write the database refuses: the operator is told, the grid keeps the stored value.
        db::exec(main, QStringLiteral("ALTER TABLE Manifest RENAME TO ManifestAway"));
        const QModelIndex weight = m->index(0, ManifestReviewModel::Weight);
        // Read before the failing write, because both the message and the cell are compared with
        // it.
        const QString stored = m->data(weight).toString();
        QVERIFY(!m->setData(weight, QStringLiteral("2.5")));
        QVERIFY2(messages.last().text.endsWith(QStringLiteral("The stored value stays: ") + stored), qPrintable(messages.last().text));
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        QCOMPARE(m->data(weight).toString(), stored);
        // The table must be back under its name before the next query; the weight then proves that
        // nothing of the refused 2.5 was stored.
        db::exec(main, QStringLiteral("ALTER TABLE ManifestAway RENAME TO Manifest"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = 401")).toDouble(), 1.5);
        // Delete by number, any machine's row of the date.
        QCOMPARE(deleteByNumber(ScanContext::fromSession(kNormal), QDate::currentDate(), QStringLiteral("rwk401"),
                                QStringLiteral("Scanner Manifest")),
                 DeleteByNumber::Deleted);
        QCOMPARE(deleteByNumber(ScanContext::fromSession(kNormal), QDate::currentDate(), QStringLiteral("RWK401"),
                                QStringLiteral("Scanner Manifest")),
                 DeleteByNumber::NotFound);
        // The letter between the digits must lead to a refusal. A parser for floating-point
        // numbers would take 4E1 as 40 and could address another consignment.
        QCOMPARE(deleteByNumber(ScanContext::fromSession(kNormal), QDate::currentDate(), QStringLiteral("RWK4E1"), {}),
                 DeleteByNumber::Refused);
        // Deleting by number closes up the serials as well: 402 moves from 2 to 1.
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 402 AND SlNo = 1")), 1);
    }

    // The review of the barcode-number and HOTC screens: its Destination and Remarks
    // widths (the HOTC screens' 1800 and 2500 twips, the barcode screens' 2000 and 2000),
    // and a row's own consignment number retyped is refused as existing, the row kept.
    void reviewLook_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("destinationTwips");
        QTest::addColumn<int>("remarksTwips");
        // Widths are given in twips and become pixels at 15 to one, in whole numbers: 2000 gives
        // 133, 1800 gives 120 and 2500 gives 166.
        const QList<std::tuple<const char *, int, int>> cases = {
            {"frmManifest_BarCodeNo", 2000, 2000}, {"frmManifest_BarCodeBulk", 2000, 2000},
            {"frmScannerManifest35Docs", 2000, 2000}, {"frmHotcMFScan", 1800, 2500},
            {"frmScaleHotcMFScan", 1800, 2500}, {"frmScaleHotcMFScan2", 1800, 2500},
        };
        for (const auto &[screen, destination, remarks] : cases)
            QTest::addRow("%s", screen) << QStringLiteral("sqlite") << QString::fromLatin1(screen) << destination << remarks;
    }
    void reviewLook()
    {
        QFETCH(QString, screen);
        QFETCH(int, destinationTwips);
        QFETCH(int, remarksTwips);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const ManifestScreenVariant *v = nullptr;
        for (const ManifestScreenVariant *c : {&manifestBarCodeNoVariant(), &manifestBarCodeBulkVariant(),
                                               &scannerManifest35DocsVariant(), &hotcScanVariant(), &hotcScaleVariant(),
                                               &hotcScale2Variant()})
            if (c->objectName == screen) v = c;
        QVERIFY(v);
        // The mode has to be the same in the stored row and in the window's arguments for the
        // review to list the row.
        const bool hotc = v->mode == screenargs::ManifestMode::Hotc;
        // The row is written directly, so the screens that work with a scale can be tested without
        // one. COUNTER-7 is the machine name under which the fixture's own scans are stored.
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, 'IXZ', 401, 'RWK', 1, 1, 0, ?, 'Normal', 0.25, 'COUNTER-7', 0)"),
                 {QDate::currentDate(), hotc ? QStringLiteral("HOTC") : QStringLiteral("Computer")});
        const screenargs::Manifest args{hotc ? screenargs::ManifestMode::Hotc : screenargs::ManifestMode::Computer,
                                        screenargs::ManifestType::Normal, {}};
        ScannerManifestWindow w(*v, args);
        QVERIFY(showActive(w));
        w.cmdEdit_Click();
        ManifestReviewModel *m = w.review->model;
        QCOMPARE(m->rowCount(), 1);
        QTableView *grid = w.review->dbgManifest;
        // indexOf translates the column's name into its position in this screen's model, since the
        // position may differ from one variant to another.
        QCOMPARE(grid->columnWidth(m->indexOf(ManifestReviewModel::Destination)), destinationTwips / 15);
        QCOMPARE(grid->columnWidth(m->indexOf(ManifestReviewModel::Remarks)), remarksTwips / 15);
        // Unlike a change to another row's number, this one offers the row its own number, and it
        // is refused in the same way.
        QVERIFY(!m->setData(m->index(0, m->indexOf(ManifestReviewModel::ConsignNo)), QStringLiteral("401")));
        QCOMPARE(messages.last().text, QStringLiteral("Consignment No Already Exist"));
        QCOMPARE(messages.last().title, QStringLiteral("Manual Manifest"));
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 401 AND SlNo = 1")), 1);
    }

    // Every heading of a screen's review reads whole: a column is never narrower than its
    // heading, as the report grids' (the manual documents' "ManifestNo." in 1000 twips).
    void reviewHeadingsWhole_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"frmManualManifest", "frmManualHotcManifest", "frmManifest_BarCodeNo",
                                   "frmHotcMFScan", "frmOrvManifest", "frmMCManifest"})
            QTest::addRow("%s", screen) << QStringLiteral("sqlite") << QString::fromLatin1(screen);
    }
    void reviewHeadingsWhole()
    {
        QFETCH(QString, screen);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const ManifestScreenVariant *v = nullptr;
        for (const ManifestScreenVariant *c : {&manualManifestVariant(), &manualHotcVariant(), &manifestBarCodeNoVariant(),
                                               &hotcScanVariant(), &orvManifestVariant(), &mcManifestVariant()})
            if (c->objectName == screen) v = c;
        QVERIFY(v);
        // Any mode other than Hotc and Manual is stored as Computer. The text must fit the
        // variant, or the review would come up without the row.
        const QString mode = v->mode == screenargs::ManifestMode::Hotc     ? QStringLiteral("HOTC")
                             : v->mode == screenargs::ManifestMode::Manual ? QStringLiteral("Manual")
                                                                           : QStringLiteral("Computer");
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, 'IXZ', 401, 'RWK', 1, 1, 555001, ?, 'Normal', 0.25, 'COUNTER-7', 0)"),
                 {QDate::currentDate(), mode});
        // The mode is taken from the variant, so the window asks for the same rows as the one
        // inserted above.
        ScannerManifestWindow w(*v, {v->mode, screenargs::ManifestType::Normal, {}});
        QVERIFY(showActive(w));
        w.cmdEdit_Click();
        QTableView *grid = w.review->dbgManifest;
        QCOMPARE(grid->model()->rowCount(), 1);
        // sectionSizeHint is the width the header needs for its text, measured with the font in
        // use, so the check holds for whatever font the platform supplies.
        const QHeaderView *header = grid->horizontalHeader();
        // Hidden columns are left out: their width is 0 and would always be below the hint.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                QVERIFY2(grid->columnWidth(c) >= header->sectionSizeHint(c),
                         qPrintable(grid->model()->headerData(c, Qt::Horizontal).toString()));
    }

    // Keys typed into the review grid: each column lets through what it may hold (digits;
    // digits and "."; letters in upper case, blank and "/"); the other columns take none.
    void reviewKeys_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");  // "Column=value" of row 401's number's row
        // Each case mixes accepted and rejected keys. From "4a0-3" the letter and the dash drop
        // out, leaving 403; "2x.5," becomes 2.5; "ab1/ c9" loses both digits and is raised to "AB/
        // C". In the last case the destination keeps the value the header gave it.
        const QList<std::tuple<const char *, int, const char *, const char *>> cases = {
            {"number takes digits", ManifestReviewModel::ConsignNo, "4a0-3", "ConsignmentNo=403"},
            {"weight takes digits and the point", ManifestReviewModel::Weight, "2x.5,", "Weight=2.5"},
            {"remarks in capitals", ManifestReviewModel::Remarks, "ab1/ c9", "Remarks=AB/ C"},
            {"destination is not edited", ManifestReviewModel::Destination, "TCR", "Destination=IXZ"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, column, keys, stored] : cases)
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << column << keys << stored;
    }
    void reviewKeys()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        ScannerManifestWindow w(scannerManifestVariant(), kNormal);
        openHeader(w, QStringLiteral("IXZ"));
        typeEnter(QStringLiteral("RWK401"));
        w.cmdEdit_Click();
        QTableView *grid = w.review->dbgManifest;
        // The column is the model's enum value, used directly as the position in this variant.
        grid->setCurrentIndex(w.review->model->index(0, column));
        // The grid must own the keyboard already, because the first key is what starts the
        // editing.
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, keys.at(0).toLatin1());  // opens the cell's editor
        // Sent to whatever has the focus now: the editor if one has opened, or the grid itself for
        // the destination, where the keys must have no effect.
        QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits on the next turn of the event loop
        const QString name = stored.section(QLatin1Char('='), 0, 0);
        const QString value = stored.section(QLatin1Char('='), 1);
        // The row is found by date and machine and not by its number, because the first case
        // changes that number from 401 to 403.
        const QString id = QStringLiteral("ManifestDate = ? AND MachineID = 'COUNTER-7'");
        // A column name cannot be bound as a parameter, so it is put into the text of the
        // statement; it comes from the table of cases above.
        const QVariant got =
            db::scalar(main, QStringLiteral("SELECT %1 FROM Manifest WHERE %2").arg(name, id), {QDate::currentDate()});
        // Weights are compared as numbers because the engines may format them differently, and
        // trimming removes the blanks of a padded text column.
        if (name == QLatin1String("Weight")) QCOMPARE(got.toDouble(), value.toDouble());
        else QCOMPARE(got.toString().trimmed(), value);
        // Rejected keys are dropped silently, without a message box to interrupt the typing.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
    }

    // The cancel screen: the month check, what it lists, and what a cancel removes.
    void cancel_data() { testsupport::addEngineColumn(); }
    void cancel()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const QDate today = QDate::currentDate();
        // An open packet and a manual manifest of TCR are never offered.
        db::exec(main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                      " PacketNo, ManifestNo, ManifestMode, ManifestType) VALUES (?, 'COK', 1, 'RWK', 1, 1,"
                                      " 0, 'Computer', 'Normal'), (?, 'TCR', 2, 'RWK', 1, 5, 77, 'Manual', 'Normal')"),
                 {today, today});
        ManifestCancelWindow w;
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        // A single entry means that the manual manifest did not bring its mode into the list.
        QCOMPARE(w.cboManifestMode->count(), 1);
        QCOMPARE(w.cboManifestMode->currentText(), QStringLiteral("Computer"));
        press(Qt::Key_Return);
        QCOMPARE(w.cboDestination->count(), 1);  // TCR's numbered manifest only
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(w.foundManifestNo(), qint64(99001));
        // Row 2 is the third document of the manifest, shown with its consignment number in column
        // 3.
        QCOMPARE(w.msgManifestView->item(2, 3)->text(), QStringLiteral("50510013"));
        snapshot(w, QStringLiteral("manifest-cancel"));
        w.cmdCancel_Click();
        // The question: the information icon, No its default button.
        const ui::CapturedMessage &question = messages.messages.at(messages.messages.size() - 2);
        QCOMPARE(question.text, QStringLiteral("Are You Sure To Cancel the Manifest No. 99001"));
        QCOMPARE(question.icon, ui::Icon::Information);
        QCOMPARE(question.buttons, ui::Buttons::YesNo);
        // No as the default button keeps a stray Enter from cancelling a manifest. The capture
        // still answers Yes, since no other answer was queued.
        QVERIFY(question.defaultNo);
        QCOMPARE(messages.last().text, QStringLiteral("Successfully Deleted..."));
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 99001")), 0);
        // The table belongs to the configuration database, so its name has to be qualified to be
        // read over the month's connection.
        const QString notIssued = db::qualified(main, db::kConfigDb, QStringLiteral("TBL_NOT_ISSUED_CONSIGNMENT_DET"));
        // Cancelling removes the manifest's rows but leaves one entry under its number in this
        // table.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MF_No = 99001").arg(notIssued)).toInt(), 1);
        // The manual manifest that was never offered must also be untouched by the cancel.
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'Manual' AND ManifestNo = 77")), 1);

        // Head office on April's database, PC date 31 May: the picker moves to 30 April.
        session().gblnHeadOffice = true;
        session().gstrMonthDb = QStringLiteral("RWKAPR26");
        // The window asks this function for the PC's date, which lets the test fix it and stay
        // independent of the day it runs on.
        w.pcDate = [] { return QDate(2026, 5, 31); };
        w.cmdNew_Click();
        // Day 31 does not exist in April, so moving the month alone would give an invalid date;
        // the day has to come down to 30.
        w.dtpManifestDate->setDate(QDate(2026, 5, 31));
        press(Qt::Key_Return);
        QCOMPARE(w.dtpManifestDate->date(), QDate(2026, 4, 30));
    }
};

// The class is declared in a .cpp file, so its moc code is included after it and not built
// separately.
TAMSELL_TEST(TstScannerScreen)
#include "tst_scannerscreen.moc"
