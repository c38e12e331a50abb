#include "common/message.h"
#include "data/database.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace manifest;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

const screenargs::Manifest kNormal{screenargs::ManifestMode::Computer, screenargs::ManifestType::Normal, {}};

// New and the date: the label's number has the focus.
void newEntry(ScannerManifestWindow &w)
{
    if (!w.isVisible()) QVERIFY(showActive(w));
    w.cmdNew_Click();
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
}

// Through the header from the label on: number, destination, Manifest By, weight, remarks.
void labelHeader(const QString &label, const QString &destination)
{
    typeEnter(label);
    typeEnter(destination);
    press(Qt::Key_Return);  // Manifest By
    press(Qt::Key_Return);  // weight
    press(Qt::Key_Return);  // remarks
}

// The label screens by their names.
const ManifestScreenVariant &labelVariant(const QString &name)
{
    for (const ManifestScreenVariant *v :
         {&manifestBarCodeNoVariant(), &manifestBarCodeBulkVariant(), &scannerManifest35DocsVariant()})
        if (v->objectName == name) return *v;
    return manifestBarCodeNoVariant();
}

}  // namespace

class TstBarcodeScreen : public QObject {
    Q_OBJECT
private slots:
    // A label's number from the first scan: three scans complete TST's packet, Yes prints
    // it under 123, the label again is closed; the screen waits for the next label.
    void labelPacket_data() { testsupport::addEngineColumn(); }
    void labelPacket()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        ScannerManifestWindow w(manifestBarCodeNoVariant(), kNormal);
        QCOMPARE(w.windowTitle(), QStringLiteral("Scanner Manifest - Barcode Manifest No."));
        QCOMPARE(w.lblTitle->text(), QStringLiteral("Scanner Manifest - Barcode MF No."));
        newEntry(w);
        typeEnter(QStringLiteral("12E4"));  // refused without a message
        QVERIFY(w.txtMFNo->text().isEmpty());
        labelHeader(QStringLiteral("RWKM000123"), QStringLiteral("TST"));
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        typeEnter(QStringLiteral("RWK501"));
        typeEnter(QStringLiteral("RWK501"));
        QCOMPARE(w.lblMessage->text(), QStringLiteral("Consign No. Already Scanned in Same M.F No."));
        typeEnter(QStringLiteral("RWK502"));
        QVERIFY(messages.messages.isEmpty());
        snapshot(w, QStringLiteral("barcode-number-scanning"));
        typeEnter(QStringLiteral("RWK503"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? ")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 123 AND PrintStatus = 1")), 3);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        QVERIFY(w.txtDestination->isEnabled());
        QVERIFY(w.txtDestination->text().isEmpty());
        messages.clear();
        typeEnter(QStringLiteral("123"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("This Manifest No. Already Closed")});
        QVERIFY(w.txtMFNo->text().isEmpty());
    }

    // An open number of today: the continue question; No asks for a new number, Yes takes
    // its destination and name and scans on under it; a full one is refused after Yes.
    void continueLabel_data() { testsupport::addEngineColumn(); }
    void continueLabel()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        ScannerManifestWindow w(manifestBarCodeNoVariant(), kNormal);
        newEntry(w);
        labelHeader(QStringLiteral("77"), QStringLiteral("TST"));
        typeEnter(QStringLiteral("RWK601"));
        press(Qt::Key_Escape);  // left with one row
        newEntry(w);
        const QString exists = QStringLiteral("Manifest No. Already Exist in ")
                               + QDate::currentDate().toString(QStringLiteral("dd-MM-yy"));
        messages.queueAnswer(ui::Answer::Ok);
        messages.queueAnswer(ui::Answer::No);
        typeEnter(QStringLiteral("77"));
        QCOMPARE(messages.texts(),
                 (QStringList{exists, QStringLiteral("Are You Sure To Continue This Manifest No.!"),
                              QStringLiteral("Type New Manifest No.")}));
        // Every message of the check, the question too, shows the information icon; No is the default.
        for (const ui::CapturedMessage &m : messages.messages) QCOMPARE(m.icon, ui::Icon::Information);
        QVERIFY(messages.messages.at(1).defaultNo);
        QVERIFY(w.txtMFNo->text().isEmpty());
        messages.clear();
        typeEnter(QStringLiteral("77"));  // Yes
        QCOMPARE(w.txtDestination->text(), QStringLiteral("TST"));
        QCOMPARE(QApplication::focusWidget(), w.txtManifestBy);
        press(Qt::Key_Return);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("1"));  // this counter's row reloaded
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("RWK602"));
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 77")), 2);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT SlNo FROM Manifest WHERE ConsignmentNo = 602")).toInt(), 2);
        db::exec(main, QStringLiteral("UPDATE Manifest SET SlNo = 3 WHERE ConsignmentNo = 602"));  // as if full
        press(Qt::Key_Escape);
        newEntry(w);
        messages.clear();
        typeEnter(QStringLiteral("77"));
        QCOMPARE(messages.texts(), (QStringList{exists, QStringLiteral("Are You Sure To Continue This Manifest No.!"),
                                                QStringLiteral("This Packet Completed! Type New Manifest No.")}));
        QVERIFY(w.txtDestination->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
    }

    // What sets the three label screens apart: names, the Print-View screen, the date step
    // (the server's day or any day of the month), a consignment's label in the number, a
    // label of another date, and whether a packet completes at MF_Docs.
    void labelScreens_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("printView");
        QTest::addColumn<bool>("headOffice");  // the Bulk and more-than-35 screens
        QTest::addColumn<bool>("completes");
        const QString barcodeTitle = QStringLiteral("Scanner Manifest - Barcode MF No.");
        for (const char *engine : {"sqlite", "postgres"}) {
            const auto row = [&](const char *screen) -> QTestData & {
                return QTest::addRow("%s/%s", engine, screen) << QString::fromLatin1(engine) << QString::fromLatin1(screen);
            };
            row("frmManifest_BarCodeNo") << QStringLiteral("Scanner Manifest - Barcode Manifest No.") << barcodeTitle
                                         << QStringLiteral("frmManifestPrintBarcode") << false << true;
            row("frmManifest_BarCodeBulk") << QStringLiteral("Scanner Manifest - Barcode Manifest No. - BULK Print.")
                                           << barcodeTitle << QStringLiteral("frmManifestPrintBarcode") << true << true;
            row("frmScannerManifest35Docs") << QStringLiteral("Scanner Manifest") << QStringLiteral("Scanner Manifest")
                                            << QStringLiteral("frmManifestView") << true << false;
        }
    }
    void labelScreens()
    {
        TEST_SERVER(server);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, printView);
        QFETCH(bool, headOffice);
        QFETCH(bool, completes);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        QString opened;
        ScannerManifestWindow::openPrintView = [&opened](QWidget *, const QString &name, const screenargs::Manifest &) {
            opened = name;
        };
        ScannerManifestWindow w(labelVariant(screen), kNormal);
        QCOMPARE(w.objectName(), screen);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.lblTitle->text(), title);
        QVERIFY(showActive(w));
        w.cmdView->click();
        ScannerManifestWindow::openPrintView = nullptr;
        QCOMPARE(opened, printView);

        // The date step: yesterday is refused only where the day must be the server's.
        const QDate today = QDate::currentDate();
        w.cmdNew_Click();
        w.dtpManifestDate->setDate(today.addDays(-1));
        press(Qt::Key_Return);
        if (headOffice) {
            QVERIFY(messages.texts().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
            w.cmdNew_Click();
            w.dtpManifestDate->setDate(today);
            press(Qt::Key_Return);
        } else {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("Manifest Date is Mismatched. Select Correct Date")});
            QCOMPARE(w.dtpManifestDate->date(), today);
            QCOMPARE(QApplication::focusWidget(), w.dtpManifestDate);
            press(Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);

        // A label of another date; a consignment's label in the number box.
        db::exec(main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                      " PacketNo, ManifestNo, ManifestMode, ManifestType, PrintStatus) VALUES (?, 'TST',"
                                      " 9, 'RWK', 1, 1, 88, 'Computer', 'Normal', 0)"),
                 {today.addDays(-1)});
        messages.clear();
        typeEnter(QStringLiteral("88"));
        QStringList expected{QStringLiteral("Manifest No. Already Exist in ")
                             + today.addDays(-1).toString(QStringLiteral("dd-MM-yy"))};
        if (headOffice) expected << kTypeNewManifestText;
        QCOMPARE(messages.texts(), expected);
        messages.clear();
        typeEnter(QStringLiteral("RWK900"));
        if (headOffice) {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("Don't Scan Here. Please Enter Remarks.")});
            QVERIFY(w.txtMFNo->text().isEmpty());
            typeEnter(QStringLiteral("900"));
        }
        QCOMPARE(QApplication::focusWidget(), w.txtDestination);

        // TST takes three documents: the third completes the packet, or the number goes on.
        messages.clear();
        messages.queueAnswer(ui::Answer::No);
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        for (const char *consign : {"RWK801", "RWK802", "RWK803"}) typeEnter(QLatin1String(consign));
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 900")), 3);
        QCOMPARE(messages.texts().size(), completes ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), completes ? w.txtMFNo : w.txtConsignNo);
        if (completes) return;
        typeEnter(QStringLiteral("RWK804"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT MAX(SlNo) FROM Manifest WHERE ManifestNo = 900")).toInt(), 4);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("4"));
        QVERIFY(jobs.jobs.isEmpty());
        messages.answers = {ui::Answer::Yes};  // F4 prints the number's four rows and closes them
        press(Qt::Key_F4);
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 900 AND PrintStatus = 1")), 4);
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
    }

    // F4 before any label was accepted in the window acts on nothing (number 0 would name
    // the open, unnumbered packets); after a close, and before the next label, it acts on
    // the manifest closed last: printed again under its own destination, number 0 untouched.
    void printBeforeNumber_data() { testsupport::addEngineColumn(); }
    void printBeforeNumber()
    {
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        print::JobCapture jobs;
        db::exec(main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                      " PacketNo, ManifestNo, ManifestMode, ManifestType) VALUES (?, 'IXZ', 9, 'RWK', 1, 1,"
                                      " 0, 'Computer', 'Normal')"),
                 {QDate::currentDate()});
        ScannerManifestWindow w(manifestBarCodeNoVariant(), kNormal);
        newEntry(w);
        // The header without a number: destination and name typed by hand.
        w.txtDestination->setText(QStringLiteral("TST"));
        w.txtManifestBy->setText(QStringLiteral("ADMIN"));
        w.txtConsignNo->setFocus();
        press(Qt::Key_F4);
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Do You Want to Manifest Print?"), kNoEntriesText}));
        QVERIFY(jobs.jobs.isEmpty());
        QCOMPARE(count(main, QStringLiteral("PrintStatus = 1")), 0);

        newEntry(w);
        labelHeader(QStringLiteral("55"), QStringLiteral("TST"));
        typeEnter(QStringLiteral("RWK701"));
        messages.queueAnswer(ui::Answer::No);
        press(Qt::Key_F4);  // closes 55 unprinted, the next label
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 55 AND PrintStatus = 1")), 1);
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        w.txtConsignNo->setFocus();
        messages.clear();
        press(Qt::Key_F4);  // Yes: 55 printed again
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Manifest Print?")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 0 AND PrintStatus = 1")), 0);
    }

    // The more-than-35 screen: a repeat names the number whatever it is; F1 needs the
    // document count only a continued number reads; a continue shows its packet at once;
    // an applied F2 correction is followed by the print on demand.
    void moreThan35_data() { testsupport::addEngineColumn(); }
    void moreThan35()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ScannerManifestWindow w(scannerManifest35DocsVariant(), kNormal);
        newEntry(w);
        labelHeader(QStringLiteral("300"), QStringLiteral("TST"));
        typeEnter(QStringLiteral("RWK811"));
        typeEnter(QStringLiteral("RWK812"));
        typeEnter(QStringLiteral("RWK811"));
        QCOMPARE(w.lblMessage->text(), QStringLiteral("Consign No. Already Scanned in M.F No.300"));
        press(Qt::Key_F1);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Document")});
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);

        press(Qt::Key_Escape);
        newEntry(w);
        messages.clear();
        messages.answers = {ui::Answer::Ok, ui::Answer::Yes};
        typeEnter(QStringLiteral("300"));
        QCOMPARE(w.lblPacket->text(), QStringLiteral("1"));
        QVERIFY(w.lblDocument->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.txtManifestBy);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("2"));
        press(Qt::Key_F1);  // TST's three documents, read by the continue
        QCOMPARE(QApplication::focusWidget(), w.msgScannerManifest);
        press(Qt::Key_F2);  // the second row back into the scan box
        QCOMPARE(w.txtConsignNo->text(), QStringLiteral("RWK812"));
        messages.clear();
        messages.answers = {ui::Answer::Yes};
        w.txtConsignNo->setText(QStringLiteral("RWK813"));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print Manifest?")});
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 300 AND PrintStatus = 1 AND ConsignmentNo IN (811, 813)")), 2);
        QCOMPARE(jobs.jobs.size(), 1);
        // The correction's last steps run on the new entry's emptied header: the scan box
        // has the focus, the destination is shut and the grid stays empty.
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        QVERIFY(!w.txtDestination->isEnabled());
        QVERIFY(w.txtMFNo->text().isEmpty());
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));
    }

    // The review lists this counter's rows of the date and mode: the bulk-print screen only
    // its own type's, the more-than-35 screen every type's.
    void reviewTypes_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("listed");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s/bulk", engine) << QString::fromLatin1(engine) << QStringLiteral("frmManifest_BarCodeBulk") << 1;
            QTest::addRow("%s/35", engine) << QString::fromLatin1(engine) << QStringLiteral("frmScannerManifest35Docs") << 2;
        }
    }
    void reviewTypes()
    {
        TEST_SERVER(server);
        QFETCH(QString, screen);
        QFETCH(int, listed);
        QSqlDatabase main = setUp(server);
        for (const char *type : {"Normal", "Bulk"})
            db::exec(main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                          " PacketNo, ManifestNo, ManifestMode, ManifestType, MachineID) VALUES (?, 'TST',"
                                          " 9, 'RWK', 1, 1, 0, 'Computer', ?, 'COUNTER-7')"),
                     {QDate::currentDate(), QString::fromLatin1(type)});
        const screenargs::Manifest args{screenargs::ManifestMode::Computer,
                                        listed == 1 ? screenargs::ManifestType::Bulk : screenargs::ManifestType::Normal, {}};
        ScannerManifestWindow w(labelVariant(screen), args);
        QVERIFY(showActive(w));
        w.dtpManifestDate->setDate(QDate::currentDate());
        w.cmdEdit_Click();
        QCOMPARE(w.review->model->rowCount(), listed);
    }
};

TAMSELL_TEST(TstBarcodeScreen)
#include "tst_barcodescreen.moc"
