#include "common/message.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/scan/scannermanifestwindow.h"
#include "manifest/scan/manifestreview.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/manifestscreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace manifest;
using testsupport::press;
using testsupport::showActive;
using testsupport::typeEnter;

namespace {

const screenargs::Manifest kManual{screenargs::ManifestMode::Manual, screenargs::ManifestType::Normal, {}};

// New, the date and TST: the typed number's field has the focus.
void toNumber(ScannerManifestWindow &w)
{
    if (!w.isVisible()) QVERIFY(showActive(w));
    w.cmdNew_Click();
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("TST"));
    QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
}

// Manifest By, weight ("HOTC" proposed) and remarks: the consignment box has the focus.
void toConsignment()
{
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
}

QString remarksOf(QSqlDatabase main, qint64 consignNo)
{
    return db::scalar(main, QStringLiteral("SELECT Remarks FROM Manifest WHERE ConsignmentNo = ?"), {consignNo}).toString();
}

}  // namespace

class TstManualScreens : public QObject {
    Q_OBJECT
private slots:
    // The reviews of the manual and premium screens as rules of the shared review: the
    // manual HOTC and premium reviews list this machine's rows and refuse the row's own
    // number retyped; the manual documents' review lists every machine's manual rows by
    // number and serial with the number first, names the destination that holds a taken
    // number, and takes remarks of any length.
    void reviewRules_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<QString>("taken");  // the message of the row's own number retyped
        QTest::addColumn<bool>("longRemarks");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString e = QString::fromLatin1(engine);
            QTest::addRow("%s manual HOTC", engine) << e << "hotc" << 2 << "Manifest Date"
                                                    << "Consignment No Already Exist" << false;
            QTest::addRow("%s premium", engine) << e << "orv" << 2 << "Manifest Date" << "Consignment No Already Exist"
                                                << false;
            QTest::addRow("%s manual documents", engine) << e << "docs" << 3 << "ManifestNo."
                                                         << "Consign No : 602  Already Exist in  TST" << true;
        }
    }
    void reviewRules()
    {
        QFETCH(QString, screen);
        QFETCH(int, rows);
        QFETCH(QString, firstCaption);
        QFETCH(QString, taken);
        QFETCH(bool, longRemarks);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const ManifestScreenVariant &v = screen == QStringLiteral("hotc") ? manualHotcVariant()
                                         : screen == QStringLiteral("orv") ? orvManifestVariant()
                                                                           : manualManifestVariant();
        // Two rows of this counter under 9002, one of another counter under 9001.
        const auto row = [&, &main = main](qint64 consignNo, int slNo, qint64 number, const char *machine) {
            db::exec(main,
                     QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                    " PacketNo, ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                    " VALUES (?, 'TST', ?, 'RWK', ?, 1, ?, 'Manual', 'Normal', 0.25, ?, 0)"),
                     {QDate::currentDate(), consignNo, slNo, number, QString::fromLatin1(machine)});
        };
        row(601, 1, 9002, "COUNTER-7");
        row(602, 2, 9002, "COUNTER-7");
        row(603, 1, 9001, "COUNTER-8");
        ScanContext ctx = ScanContext::fromSession(kManual);
        ctx.manifestMode = QStringLiteral("Manual");
        ManifestReviewModel m;
        m.load(ctx, QDate::currentDate(), {}, v.look);
        QCOMPARE(m.rowCount(), rows);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), firstCaption);
        const int consign = m.indexOf(ManifestReviewModel::ConsignNo);
        const int remarks = m.indexOf(ManifestReviewModel::Remarks);
        const int last = rows - 1;  // 602 in both orders
        QCOMPARE(m.data(m.index(last, consign)).toString(), QStringLiteral("602"));
        if (rows == 3) QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("9001"));
        QVERIFY(!m.setData(m.index(last, consign), QStringLiteral("602")));
        QCOMPARE(messages.last().text, taken);
        QCOMPARE(m.setData(m.index(last, remarks), QStringLiteral("abcdefghijk")), longRemarks);
        QCOMPARE(remarksOf(main, 602), longRemarks ? QStringLiteral("ABCDEFGHIJK") : QString());
        QVERIFY(m.setData(m.index(last, consign), QStringLiteral("604")));
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 604 AND SlNo = 2")), 1);
    }

    // The delete frame of the reviews (F5): the typed number goes under the region code when
    // it has no letters in front, A to F in it become S (so refused), 0 and 15 digits are
    // refused without a message (the field emptied); an accepted one is deleted from any
    // machine's packet and logged under the screen's entry type (the menu's title on the
    // typed-consignment screen, the scanner manifest's on the premium one, none on the
    // manual HOTC one).
    void deleteFrame_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("outcome");  // the message after OK; empty when refused
        QTest::addColumn<QString>("logged");   // the entry type logged; empty: no log row
        const QList<std::tuple<const char *, const char *, const char *, bool, const char *, const char *>> cases = {
            {"typed: region code and 14 digits", "mc", "RWK00000000000601", true, "Record Successfully Deleted",
             "HOTC Manifest"},
            {"typed: 15 digits", "mc", "RWK000000000000601", false, "", ""},
            {"typed: unknown number", "mc", "rwk999", true, "Consignment No. Not Found", ""},
            {"manual HOTC: no letters", "hotc", "601", true, "Record Successfully Deleted", ""},
            {"manual HOTC: C among the digits", "hotc", "RWK6C1", false, "", ""},
            {"premium: lower case", "orv", "rwk601", true, "Record Successfully Deleted", "Scanner Manifest"},
            {"premium: 0", "orv", "RWK0", false, "", ""},
            {"premium: exponent", "orv", "RWK6E1", false, "", ""},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, screen, typed, accepted, outcome, logged] : cases)
                QTest::addRow("%s %s", engine, name) << QString::fromLatin1(engine) << screen << typed << accepted
                                                      << outcome << logged;
    }
    void deleteFrame()
    {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, outcome);
        QFETCH(QString, logged);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const bool mc = screen == QStringLiteral("mc");
        const ManifestScreenVariant &v = mc                              ? mcManifestVariant()
                                         : screen == QStringLiteral("hotc") ? manualHotcVariant()
                                                                            : orvManifestVariant();
        const screenargs::Manifest args =
            mc ? screenargs::Manifest{screenargs::ManifestMode::Hotc, screenargs::ManifestType::Normal,
                                      QStringLiteral("HOTC Manifest")}
               : kManual;
        const QString mode = mc ? QStringLiteral("HOTC") : v.mode == screenargs::ManifestMode::Manual
                                                               ? QStringLiteral("Manual")
                                                               : QStringLiteral("Computer");
        // This counter's row (for the review) and 601, second of another counter's packet of two.
        const auto row = [&, &main = main](qint64 consignNo, int slNo, const char *machine) {
            db::exec(main,
                     QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                    " PacketNo, ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                    " VALUES (?, 'TST', ?, 'RWK', ?, 1, 0, ?, 'Normal', 0.25, ?, 0)"),
                     {QDate::currentDate(), consignNo, slNo, mode, QString::fromLatin1(machine)});
        };
        row(600, 1, "COUNTER-7");
        row(602, 1, "COUNTER-8");
        row(601, 2, "COUNTER-8");
        row(603, 3, "COUNTER-8");
        ScannerManifestWindow w(v, args);
        QVERIFY(showActive(w));
        w.cmdEdit_Click();
        QVERIFY(w.review->isVisible());
        press(Qt::Key_F5);
        QCOMPARE(QApplication::focusWidget(), w.review->dtpfraDate);
        press(Qt::Key_Return);
        typeEnter(typed);
        if (!accepted) {
            QCOMPARE(w.review->txtfraConNo->text(), QString());
            QCOMPARE(QApplication::focusWidget(), w.review->txtfraConNo);
            QVERIFY(messages.messages.isEmpty());
            QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 601")), 1);
            return;
        }
        QCOMPARE(w.review->txtfraConNo->text(), typed.toUpper());
        QCOMPARE(QApplication::focusWidget(), w.review->cmdOk);
        w.review->cmdOk->click();
        QCOMPARE(messages.texts(), QStringList{outcome});
        const bool deleted = outcome == QStringLiteral("Record Successfully Deleted");
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 601")), deleted ? 0 : 1);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 603 AND SlNo = %1").arg(deleted ? 2 : 3)), 1);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT EntryType FROM tab_Deleted WHERE ConsignmentNo = 601"))
                     .toString(),
                 logged);
        QCOMPARE(QApplication::focusWidget(), w.review->txtfraConNo);
    }

    // F5 in the review shows the delete frame whole inside the window, OK and Cancel
    // included, in the window's own size and maximised on a screen of 1366 by 768 (the
    // review grid gets the lower part of the window only).
    void deleteFrameInsideWindow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("maximised");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *screen : {"mc", "hotc", "35"})
                for (const bool maximised : {false, true})
                    QTest::addRow("%s %s%s", engine, screen, maximised ? " maximised" : "")
                        << QString::fromLatin1(engine) << QString::fromLatin1(screen) << maximised;
    }
    void deleteFrameInsideWindow()
    {
        QFETCH(QString, screen);
        QFETCH(bool, maximised);
        TEST_SERVER(server);
        ManifestScreenTest fixture(server);
        auto &[main, messages] = fixture;
        const ManifestScreenVariant &v = screen == QStringLiteral("mc")     ? mcManifestVariant()
                                         : screen == QStringLiteral("hotc") ? manualHotcVariant()
                                                                            : scannerManifest35DocsVariant();
        const QString mode = screen == QStringLiteral("mc")     ? QStringLiteral("HOTC")
                             : screen == QStringLiteral("hotc") ? QStringLiteral("Manual")
                                                                : QStringLiteral("Computer");
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo,"
                                " PacketNo, ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, 'TST', 600, 'RWK', 1, 1, 0, ?, 'Normal', 0.25, 'COUNTER-7', 0)"),
                 {QDate::currentDate(), mode});
        ScannerManifestWindow w(v, screen == QStringLiteral("mc")
                                       ? screenargs::Manifest{screenargs::ManifestMode::Hotc,
                                                              screenargs::ManifestType::Normal, {}}
                                       : kManual);
        if (maximised) w.setGeometry(0, 0, 1366, 768);
        QVERIFY(showActive(w));
        w.cmdEdit_Click();
        QVERIFY(w.review->isVisible());
        press(Qt::Key_F5);
        QCOMPARE(QApplication::focusWidget(), w.review->dtpfraDate);
        for (QWidget *c : {static_cast<QWidget *>(w.review->fraDelete), static_cast<QWidget *>(w.review->cmdOk),
                           static_cast<QWidget *>(w.review->cmdCancel)}) {
            QVERIFY(c->isVisible());
            // Whole inside each widget it stands on, up to the window (nothing of it clipped).
            for (QWidget *part = c; part != &w; part = part->parentWidget())
                QVERIFY2(part->parentWidget()->rect().contains(part->geometry()),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6 of %7x%8")
                                        .arg(c->objectName())
                                        .arg(part->geometry().x())
                                        .arg(part->geometry().y())
                                        .arg(part->width())
                                        .arg(part->height())
                                        .arg(part->parentWidget()->objectName())
                                        .arg(part->parentWidget()->width())
                                        .arg(part->parentWidget()->height())));
        }
    }

    // The manual HOTC manifest: a consignment needs a number accepted on this header; rows
    // go under the typed (64-bit) number with HOTC remarks and the box weight, no booking
    // read; a repeat under the number is dropped silently; F4 prints nothing; the number
    // stays in its field after Esc; another counter's number of the day is refused.
    void manualHotc_data() { testsupport::addEngineColumn(); }
    void manualHotc()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ScannerManifestWindow w(manualHotcVariant(), kManual);
        QCOMPARE(w.windowTitle(), QStringLiteral("Manual Manifest - HOTC."));
        QVERIFY(showActive(w));
        QVERIFY(!w.cmdView->isVisible());
        toNumber(w);
        typeEnter(QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        w.txtManifestBy->setFocus();  // past the number by hand
        toConsignment();
        QCOMPARE(w.txtRemarks->text(), QStringLiteral("HOTC"));
        typeEnter(QStringLiteral("RWK1001"));
        QCOMPARE(messages.texts(), QStringList{kNumberMissingText});
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 1001")), 0);

        messages.clear();
        typeEnter(QStringLiteral("123456789012"));
        QCOMPARE(QApplication::focusWidget(), w.txtManifestBy);
        toConsignment();
        typeEnter(QStringLiteral("1001"));
        typeEnter(QStringLiteral("1001"));  // dropped without a message
        typeEnter(QStringLiteral("COK50510002"));  // a booked consignment: its booking is not read
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 123456789012 AND ManifestMode = 'Manual' AND Weight = 0.25")), 2);
        QCOMPARE(remarksOf(main, 1001), QStringLiteral("HOTC"));
        QCOMPARE(remarksOf(main, 50510002), QStringLiteral("HOTC FWD"));
        QCOMPARE(w.lblDocument->text(), QStringLiteral("2"));
        snapshot(w, QStringLiteral("manual-hotc"));
        // A consignment of another manifest of the day: the server refuses it, and the
        // screen says so (before, the refusal was silent).
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, 'TST', 1002, 'RWK', 1, 1, 777, 'Manual', 'Normal', 0.25, 'COUNTER-8', 0)"),
                 {QDate::currentDate()});
        typeEnter(QStringLiteral("1002"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("ConsignNo Already Exist. Please Try Again.")});
        QCOMPARE(messages.last().title, QStringLiteral("Manifest Entry"));
        QCOMPARE(w.txtConsignNo->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("2"));
        messages.clear();
        press(Qt::Key_F4);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(jobs.jobs.isEmpty());
        // The print on demand, bound to no key: the typed number's rows print and close.
        messages.answers = {ui::Answer::Yes};
        QVERIFY(w.PrintManifestOnDemand());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Manifest Print?")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 123456789012 AND PrintStatus = 1")), 2);
        messages.clear();
        w.txtConsignNo->setFocus();
        press(Qt::Key_Escape);
        QCOMPARE(w.txtMFNo->text(), QStringLiteral("123456789012"));

        // Another counter keys the number that day: the question, then a packet of its own.
        session().gstrHostName = QStringLiteral("COUNTER-8");
        toNumber(w);
        messages.answers = {ui::Answer::Yes};
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("This Manifest No. Already Exists. Do You Want to Continue?")});
        toConsignment();
        messages.clear();
        typeEnter(QStringLiteral("1003"));
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 1003 AND MachineID = 'COUNTER-8' AND SlNo = 1"
                                            " AND ManifestNo = 123456789012")), 1);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("1"));
    }

    // F1 enters the grid below 35 documents; No to the continue question empties the number.
    void gridBound_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("documents");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s/34", engine) << QString::fromLatin1(engine) << 34;
            QTest::addRow("%s/35", engine) << QString::fromLatin1(engine) << 35;
        }
    }
    void gridBound()
    {
        TEST_SERVER(server);
        QFETCH(int, documents);
        QSqlDatabase main = setUp(server);
        for (int i = 1; i <= documents; ++i) {
            db::proc::ManifestEntry e;
            e.manifestDate = QDate::currentDate();
            e.destination = QStringLiteral("TST");
            e.manifestMode = QStringLiteral("Manual");
            e.manifestType = QStringLiteral("Normal");
            e.consignmentNo = 2000 + i;
            e.originCode = QStringLiteral("RWK");
            e.machineId = QStringLiteral("COUNTER-7");
            e.manifestNo = 88;
            db::proc::sp_ManualManifest(main, e);
        }
        ui::MessageCapture messages;
        ScannerManifestWindow w(manualHotcVariant(), kManual);
        toNumber(w);
        messages.answers = {ui::Answer::No};
        typeEnter(QStringLiteral("88"));
        QVERIFY(w.txtMFNo->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        messages.clear();
        messages.answers = {ui::Answer::Yes};
        typeEnter(QStringLiteral("88"));
        toConsignment();
        QCOMPARE(w.lblDocument->text(), QString::number(documents));
        messages.clear();
        press(Qt::Key_F1);
        if (documents < 35) {
            QCOMPARE(QApplication::focusWidget(), w.msgScannerManifest);
            QVERIFY(messages.texts().isEmpty());
        } else {
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Document")});
        }
    }

    // The typed-consignment manifest in HOTC mode: the number proposes remarks and weight
    // (hand-over or booked), the remarks' Enter stores the typed weight; a repeat names the
    // destination; the third of TST's documents completes the packet and Yes prints it.
    void typedEntry_data() { testsupport::addEngineColumn(); }
    void typedEntry()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        db::exec(main, QStringLiteral("INSERT INTO HotcWeight (Origin, ConsignmentNo, Weight) VALUES ('COK', 902, 1.2)"));
        const double booked =
            db::scalar(main, QStringLiteral("SELECT Weight FROM Invoice WHERE ConsignmentNo = 50510002")).toDouble();
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ScannerManifestWindow w(mcManifestVariant(), {screenargs::ManifestMode::Hotc, screenargs::ManifestType::Normal,
                                                      QStringLiteral("HOTC Manifest")});
        QCOMPARE(w.windowTitle(), QStringLiteral("HOTC Manifest"));
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        typeEnter(QStringLiteral("12E4"));
        QCOMPARE(messages.texts(), QStringList{kTypedNumberRulesText});
        messages.clear();
        typeEnter(QStringLiteral("1234"));
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));
        QCOMPARE(w.txtRemarks->text(), QStringLiteral("HOTC"));
        w.txtWeight->setText(QStringLiteral("abc"));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Weight Should be in Numeric")});
        messages.clear();
        w.txtWeight->setText(QStringLiteral("0"));  // 0 is taken
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = 1234 AND"
                                                 " ManifestMode = 'HOTC' AND Remarks = 'HOTC'")).toDouble(), 0.0);
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);

        typeEnter(QStringLiteral("COK902"));
        QCOMPARE(w.txtWeight->text(), QStringLiteral("1.2"));  // its plain number until the box is left
        QCOMPARE(w.txtRemarks->text(), QStringLiteral("HOTC FWD"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("1234"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Consignment No: 1234 Already Exist in TST")});
        messages.clear();
        messages.answers = {ui::Answer::Yes};
        typeEnter(QStringLiteral("RWK50510002"));
        QCOMPARE(w.txtWeight->text(), QString::number(booked));
        press(Qt::Key_Return);
        QCOMPARE(w.txtWeight->text(), QString::number(booked, 'f', 3));  // completed as the box is left
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Packet Completed. Do you want to Print this Manifest(Y/N)? ")});
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND ManifestNo > 0 AND PrintStatus = 1")), 3);
    }

    // The manual documents manifest: the store tests the entry again; a new number, a repeat
    // naming its number, another counter's number of the day, and the continue question.
    void manualDocuments_data() { testsupport::addEngineColumn(); }
    void manualDocuments()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        ui::MessageCapture messages;
        ScannerManifestWindow w(manualManifestVariant(), kManual);
        QVERIFY(showActive(w));
        QVERIFY(!w.txtManifestBy->isVisible());
        QVERIFY(!w.msgScannerManifest->isVisible());
        w.cmdNew_Click();
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        QTest::keyClicks(w.txtMFNo, QStringLiteral("1234567890"));  // nine digits at most here
        QCOMPARE(w.txtMFNo->text(), QStringLiteral("123456789"));
        typeEnter(QStringLiteral("555"));
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        // No packet grid: the scan box's keys are F2 (the review) and F3.
        const auto shown = [&w](const char *name) { return w.findChild<QLabel *>(QLatin1String(name))->isVisible(); };
        QVERIFY(shown("lblEdit") && shown("lblNew"));  // this screen's names of the F2 and F3 hints
        QVERIFY(!shown("lblF1") && !shown("lblF4") && !shown("lblGrid"));
        typeEnter(QStringLiteral("COK61000009"));
        QCOMPARE(w.txtRemarks->text(), QStringLiteral("FWD"));
        w.txtDestination->clear();  // emptied by hand before the store
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Destination and ConsignNo should not be Empty.")});
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 61000009")), 0);
        w.txtDestination->setText(QStringLiteral("TST"));
        w.txtRemarks->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 61000009 AND ManifestNo = 555 AND ManifestMode = 'Manual'"
                                            " AND Remarks = 'FWD'")),
                 1);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("1"));
        messages.clear();
        typeEnter(QStringLiteral("COK61000009"));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Consign No: 61000009  Already Exist in Manifest No.: 555")});
        press(Qt::Key_F3);  // the next manifest: destination and number emptied
        QCOMPARE(QApplication::focusWidget(), w.txtDestination);
        QVERIFY(w.txtMFNo->text().isEmpty());
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 555 AND PrintStatus = 0")), 1);  // F3 closes nothing

        for (const char *host : {"COUNTER-8", "COUNTER-7"}) {
            session().gstrHostName = QString::fromLatin1(host);
            press(Qt::Key_Escape);
            w.cmdNew_Click();
            press(Qt::Key_Return);
            typeEnter(QStringLiteral("TST"));
            messages.clear();
            messages.answers = {ui::Answer::Yes};
            typeEnter(QStringLiteral("555"));
        }
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Manifest No : 555  has  1 documents. Do you want Continue(Y/N) ?")});
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        QCOMPARE(w.lblDocument->text(), QStringLiteral("1"));
    }

    // The manual documents manifest shows the booking of the typed number (a number without
    // one keeps the labels); F2 reviews the typed manifest number (none: the message names
    // it, the entry goes on) and Esc goes back to the entry; after Edit, Esc goes to New.
    void manualDocumentsReview_data() { testsupport::addEngineColumn(); }
    void manualDocumentsReview()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        db::exec(main,
                 QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, FromAddress1)"
                                " VALUES (61000011, ?, 'COK', 1.5, 'ANIL TRADERS')"),
                 {QDateTime(QDate(2026, 12, 1), QTime(0, 0))});
        ui::MessageCapture messages;
        ScannerManifestWindow w(manualManifestVariant(), kManual);
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("TST"));
        typeEnter(QStringLiteral("556"));
        press(Qt::Key_F2);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is No Records in Manifest No.:556")});
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        typeEnter(QStringLiteral("61000011"));
        QCOMPARE(w.lblBookingDate->text(), QStringLiteral("01-Dec-2026"));
        QCOMPARE(w.lblIDestination->text(), QStringLiteral("COK"));
        QCOMPARE(w.lblPartyName->text(), QStringLiteral("ANIL TRADERS"));
        QCOMPARE(w.txtWeight->text(), QStringLiteral("1.500"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QCOMPARE(count(main, QStringLiteral("ConsignmentNo = 61000011 AND ManifestNo = 556")), 1);
        typeEnter(QStringLiteral("61000012"));  // no booking: the labels stay
        QCOMPARE(w.lblPartyName->text(), QStringLiteral("ANIL TRADERS"));
        w.txtConsignNo->clear();
        w.txtConsignNo->setFocus();
        press(Qt::Key_F2);
        QVERIFY(w.review->isVisible());
        QCOMPARE(w.review->model->rowCount(), 1);
        QCOMPARE(w.review->model->data(w.review->model->index(0, 0)).toString(), QStringLiteral("556"));
        // Remarks typed in this review take letters (in upper case) and "/" only: the blank too is dropped.
        QTableView *grid = w.review->dbgManifest;
        grid->setCurrentIndex(w.review->model->index(0, w.review->model->indexOf(ManifestReviewModel::Remarks)));
        QTest::keyClick(grid, 'a');  // opens the cell's editor
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b1/ c9"));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits on the next turn of the event loop
        QCOMPARE(remarksOf(main, 61000011), QStringLiteral("AB/C"));
        QCOMPARE(QApplication::focusWidget(), grid);
        // This review deletes nothing: F5 is no key, the hint is Esc's.
        QCOMPARE(w.review->lbF5->text(), QStringLiteral("Esc - Cancel"));
        press(Qt::Key_F5);
        QVERIFY(!w.review->fraDelete->isVisible());
        QCOMPARE(QApplication::focusWidget(), grid);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        w.cmdEdit_Click();
        QVERIFY(w.review->isVisible());
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.cmdNew);
    }
};

TAMSELL_TEST(TstManualScreens)
#include "tst_manualscreens.moc"
