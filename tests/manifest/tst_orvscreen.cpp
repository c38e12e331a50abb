/*
 * Drives the scanner window in its ORV variant against a test database, by key presses and a few
 * direct calls, and checks both what the window shows and which Manifest rows result. One test
 * walks a single manifest from an empty header to the print, so each step relies on the rows,
 * focus and field contents that the step before it left. Message boxes and print jobs go to
 * capture objects created before the window; the Yes for each F4 question is queued before the key
 * is pressed.
 */
#include "common/message.h"
#include "data/database.h"
#include "manifest/scan/scannermanifestwindow.h"
#include "manifest/prints/manifestprints.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/manifestscreen.h"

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

// A premium booking of today: its premium number, weights, contents and cancel mark.
void premiumBooking(QSqlDatabase main, qint64 consignNo, qint64 premiumNo, double weight, double premiumWeight,
                    const QString &contents, int cancelled = 0)
{
    // The two numbers serve different ends: the label on the document carries premiumNo, and the
    // Manifest row is later found under premiumNo, not under the booking's own ConsignmentNo.
    db::exec(main,
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, ORV_CONSIGNNO, BOOKING_TYPE, Weight, ORV_WEIGHT,"
                            " Contain3, CancelStatus) VALUES (?, ?, ?, 'Orvane', ?, ?, ?, ?)"),
             {consignNo, QDateTime(QDate::currentDate(), QTime(0, 0)), premiumNo, weight, premiumWeight, contents,
              cancelled});
}

// Looks a row up by premium number. Without such a row the result is an invalid QVariant, which
// the test uses to prove that a refused label stored nothing.
QVariant stored(QSqlDatabase main, const QString &column, qint64 consignNo)
{
    // The column name is spliced into the text because SQL cannot bind an identifier; only the
    // number is a bound value.
    return db::scalar(main, QStringLiteral("SELECT %1 FROM Manifest WHERE ConsignmentNo = ? AND OriginCode = 'ORV'")
                                .arg(column),
                      {consignNo});
}

}  // namespace

class TstOrvScreen : public QObject {
    Q_OBJECT
private slots:
    // The premium documents manifest: nothing goes in, and F4 closes nothing, before a
    // label's number is accepted on this header; remarks, number, then the weight stores:
    // the premium weight (else the booking's), remarks and the contents line; other origins,
    // cancelled bookings and repeats are refused; F4 prints the number's rows and closes them.
    void premiumScan_data() { testsupport::addEngineColumn(); }
    void premiumScan()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        // 123 has both weights and contents, 124 has no premium weight, 125 is cancelled. 126 is
        // scanned later without any booking.
        premiumBooking(main, 61000001, 123, 1.2, 0.5, QStringLiteral("DOCS"));
        premiumBooking(main, 61000002, 124, 0.8, 0, QString());
        premiumBooking(main, 61000003, 125, 0.8, 0, QString(), 1);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ScannerManifestWindow w(orvManifestVariant(), kNormal);
        QCOMPARE(w.windowTitle(), QStringLiteral("Outgoing Manifest - ORV Documents"));
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        w.txtDestination->setText(QStringLiteral("TST"));  // the header by hand, without a number
        w.txtManifestBy->setText(QStringLiteral("ADMIN"));
        w.txtConsignNo->setFocus();
        // Destination and name are filled in, yet the label is refused: without an accepted
        // manifest number the rest of the header does not count.
        typeEnter(QStringLiteral("ORV123"));
        QCOMPARE(messages.texts(), QStringList{kNumberMissingText});
        messages.clear();
        // The capture keeps every text until it is cleared, so the comparison below sees the
        // question and then the reply that there is nothing to print.
        messages.answers = {ui::Answer::Yes};
        w.txtConsignNo->setFocus();
        press(Qt::Key_F4);
        QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Do You Want to Manifest Print?"), kNoEntriesText}));
        QCOMPARE(count(main, QStringLiteral("OriginCode = 'ORV' OR PrintStatus = 1")), 0);

        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
        // On this screen the number comes before the destination, and the remarks are reached
        // before the first label.
        typeEnter(QStringLiteral("555"));
        typeEnter(QStringLiteral("TST"));
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtRemarks);
        typeEnter(QStringLiteral("urgent"));
        messages.clear();
        // Has the same digits as booking 123, so the refusal can only come from the prefix. The
        // box is emptied for the next label.
        typeEnter(QStringLiteral("RWK123"));
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("This Consignment No. is not ORV Booking. Kindly Check the Consignments")});
        QVERIFY(w.txtConsignNo->text().isEmpty());
        messages.clear();
        // Leading zeros are dropped: ORV000123 finds premium number 123. An accepted label only
        // moves on to the weight; the row is stored by Return there.
        typeEnter(QStringLiteral("ORV000123"));
        QCOMPARE(QApplication::focusWidget(), w.txtWeight);
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Enter Weight")});
        // The typed 0.25 satisfies the box but is not what gets stored: for 123 the premium weight
        // 0.5 wins over both the booked 1.2 and the typed value.
        w.txtWeight->setText(QStringLiteral("0.25"));
        press(Qt::Key_Return);
        QCOMPARE(stored(main, QStringLiteral("Weight"), 123).toDouble(), 0.5);
        // The typed remark is put in capitals and the booking's contents follow it after a space.
        QCOMPARE(stored(main, QStringLiteral("Remarks"), 123).toString(), QStringLiteral("URGENT DOCS"));
        QCOMPARE(stored(main, QStringLiteral("ManifestNo"), 123).toLongLong(), qint64(555));
        QCOMPARE(QApplication::focusWidget(), w.txtConsignNo);
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));  // kept for the next document
        QVERIFY(w.txtRemarks->text().isEmpty());

        // The weight box still holds 0.250, so Return alone accepts it for each label.
        for (const char *label : {"ORV124", "ORV125", "ORV126"}) {
            typeEnter(QLatin1String(label));
            press(Qt::Key_Return);
        }
        QCOMPARE(stored(main, QStringLiteral("Weight"), 124).toDouble(), 0.8);  // no premium weight: the booking's
        QCOMPARE(stored(main, QStringLiteral("Weight"), 126).toDouble(), 0.25);  // no booking: the typed weight
        QVERIFY(!stored(main, QStringLiteral("Weight"), 125).isValid());
        typeEnter(QStringLiteral("ORV123"));
        press(Qt::Key_Return);
        QCOMPARE(w.lblMessage->text(), QStringLiteral("Consign No. Already Scanned in M.F No.555"));
        QCOMPARE(w.txtWeight->text(), QStringLiteral("0.250"));  // the repeat keeps the weight
        // Counts 123, 124 and 126; neither the cancelled 125 nor the repeated 123 adds to it.
        QCOMPARE(w.lblDocument->text(), QStringLiteral("3"));
        snapshot(w, QStringLiteral("premium-documents"));

        messages.clear();
        messages.answers = {ui::Answer::Yes};
        press(Qt::Key_F4);
        QCOMPARE(jobs.jobs.size(), 1);
        // One job covers the whole manifest, and all three rows must carry the print mark, not
        // just the last one scanned.
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 555 AND PrintStatus = 1")), 3);
        QCOMPARE(QApplication::focusWidget(), w.txtMFNo);
    }
};

TAMSELL_TEST(TstOrvScreen)
#include "tst_orvscreen.moc"
