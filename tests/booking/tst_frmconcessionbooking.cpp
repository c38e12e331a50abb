/*
 * Drives the concession booking window through simulated keys and clicks against a test database,
 * then checks focus, box texts, captured messages, print jobs and stored rows. A test starts the
 * server, loads the demo data and session, changes the session fields it cares about, and then
 * builds Screen, because the window takes up session settings as it is built and opened.
 * bookDocumentToKottayam types a full entry and stops on Save, so the test decides how the print
 * question is answered. The session and the database connections are global state that the helpers
 * and the window share. Longer paths are written as lists of text steps and played by runRoad.
 */
#include "booking/save/automanifest.h"
#include "booking/screens/frmconcessionbooking.h"
#include "booking/save/invoicerow.h"
#include "booking/save/weightrules.h"
#include "devices/scaleweight.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "print/printjob.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/fakescale.h"
#include "support/testprocess.h"
#include "windowroad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;
using testsupport::concessionToMode;
using testsupport::concessionToType;

namespace {

// With nothing focused this gives an empty string, so a comparison fails with a readable name
// instead of crashing on a null widget.
QString focusName()
{
    return focused() ? focused()->objectName() : QString();
}

// From the branch box (or the number box, or, after a save, the booking mode) to Save: a
// paid document to Kottayam (pincode 686001), 0.25 kg, paid in cash or by UPI. A new
// series' start number is typed ("Register New Series" answered No).
void bookDocumentToKottayam(ui::MessageCapture &messages, bool newSeries, bool upi = false)
{
    // The entry can start from three places. A fresh screen stands in the branch box and needs
    // three Enters to reach the number box; a caller already in the number box or the mode box
    // skips this step. The focus is read again below, so both ways into the number box meet there.
    if (focusName() == u"cboBranch") {
        press(Qt::Key_Return);  // the login branch
        press(Qt::Key_Return);  // "Normal"
        press(Qt::Key_Return);  // "Paid" without a number: the number box
    }
    // After a save the focus returns to the mode box with the running series' next number filled
    // in, so nothing is typed here and newSeries plays no part.
    if (focusName() == u"cboChoice") {
        press(Qt::Key_Return);  // the next number of the series is in the box
    } else {
        // A failed check in this helper returns from the helper alone, so the calling test carries
        // on and may report further failures that follow from the first.
        QCOMPARE(focusName(), QStringLiteral("txtConsignNo"));
        // Reaching the number box means that no series is running yet. A caller that expected a
        // running one stops here instead of quietly starting another.
        QVERIFY(newSeries);
        // The answer is queued before the typing because the question comes up while the number's
        // Enter is still being handled.
        messages.queueAnswer(ui::Answer::No);  // no series running: the new one's start typed
        typeEnter(QStringLiteral("50101000"));
        // Enter on the question answers No, leaving the typed start in the box.
        QVERIFY(!messages.messages.isEmpty());
        QCOMPARE(messages.messages.last().text, QStringLiteral("Do You Want to Register New Series"));
        // No has to be the question's default, or a clerk's plain Enter would register a series
        // instead of keeping the typed start.
        QVERIFY(messages.messages.last().defaultNo);
        QCOMPARE(focusName(), QStringLiteral("cboChoice"));
        press(Qt::Key_Return);  // "Paid"
    }
    // Both ways in meet at the payment box. This check also makes the cast below sound, since the
    // focused widget is then the payment combo box.
    QCOMPARE(focusName(), QStringLiteral("cboPayment"));
    if (upi) qobject_cast<QComboBox *>(focused())->setCurrentText(QStringLiteral("UPI"));
    press(Qt::Key_Return);
    // A served pincode fills the city by itself, so the focus jumps over the city boxes straight
    // to the mobile number.
    typeEnter(QStringLiteral("686001"));
    QCOMPARE(focusName(), QStringLiteral("txtMobileNo"));
    if (upi) typeEnter(QStringLiteral("9847000001"));
    else press(Qt::Key_Return);
    press(Qt::Key_Return);  // no GST id
    QCOMPARE(focusName(), QStringLiteral("txtFAddr1"));
    typeEnter(QStringLiteral("anil kumar"));  // a "Normal" sender: line 2 the company's city
    // One typed sender line is enough: the remaining sender lines are passed over and the focus
    // lands on the consignee's mobile line.
    QCOMPARE(focusName(), QStringLiteral("txtTAddr5"));
    press(Qt::Key_Return);
    typeEnter(QStringLiteral("SREEJA MENON"));  // line 4 takes the destination
    typeEnter(QStringLiteral("MG ROAD"));
    QCOMPARE(focusName(), QStringLiteral("cboCCare"));
    // Kottayam's consignees get an SMS: the save needs line 3, which shows the destination
    // when clicked.
    focused()->window()->findChild<QLineEdit *>(QStringLiteral("txtTAddr3"))->setFocus();
    QCOMPARE(qobject_cast<QLineEdit *>(focused())->text(), QStringLiteral("KOTTAYAM"));
    press(Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("cboCCare"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // "Doc"
    typeEnter(QStringLiteral("LETTERS"));  // on to the value
    typeEnter(QStringLiteral("100"));
    QCOMPARE(focusName(), QStringLiteral("txtWeight"));
    // The weight may be typed without a leading zero; the box rewrites it with three decimals, so
    // .25 becomes 0.250.
    typeEnter(QStringLiteral(".25"));
    QCOMPARE(focusName(), QStringLiteral("txtPieces"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);  // volumetric "No": priced, packing "No" taken on the way
    QCOMPARE(focusName(), QStringLiteral("txtAmount"));  // the tariff's amount, locked
    press(Qt::Key_Return);
    // The reference box stands between the amount and Save for a UPI payment; a cash entry goes
    // from the amount straight to Save.
    if (upi) {
        QCOMPARE(focusName(), QStringLiteral("txtPaymentRefNo"));
        typeEnter(QStringLiteral("UPI-REF-1"));
    }
    // The entry ends on Save without pressing it. The caller queues its answer to the print
    // question first and then presses Enter.
    QCOMPARE(focusName(), QStringLiteral("cmdSave"));
}

// The demo's data and the counter clerk's session.
void demoSession(testsupport::TestServer &server)
{
    // The data goes in before the session is set up on top of it. Tests that need other session
    // values set them after this call and before the window is made.
    server.loadDemo();
    testsupport::setUpBookingSession(server);
}

// The screen with its messages and print jobs captured (made after the session); open()
// shows it active, with the messages of the load left behind.
struct Screen {
    // Member order matters. The two captures are declared before the window, so they are built
    // first and destroyed last, and what the window raises while it is being built or torn down is
    // still caught. The tests also unpack the members by position, so a new order would change
    // what their names refer to.
    ui::MessageCapture messages;
    print::JobCapture capture;
    ConcessionBookingWindow w;
    // The initializer list names just the window; the captures above it are default-built before
    // it. The flag goes to the window's second argument and turns on the manifesting mode.
    explicit Screen(bool manifesting = false) : w(nullptr, manifesting) {}
    void open()
    {
        messages.clear();
        // Key presses go to the focused widget, and a window that is not active has none. Waiting
        // for activation keeps the first focus check from racing the window system.
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // Save, answering "Do You Want to Print" No.
    void saveUnprinted()
    {
        // Queued before the key, since the question is raised while Save is running. With nothing
        // queued the same question leads to printing, which printsAfterSave relies on.
        messages.queueAnswer(ui::Answer::No);
        press(Qt::Key_Return);
    }
};

// This PC weighs on the fake scale (port 1, SCALE_TYPE 2), its settings file in the folder.
void useScale(testsupport::FakeScale &scale, const QTemporaryDir &dir)
{
    // The fields changed here belong to the global session, so the call has to come after
    // demoSession and before the window is built. The folder belongs to the caller and must
    // outlive the window.
    Session &s = session();
    s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
    QFile ini(s.gstrConfigIni);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The file maps a port number to a device name. Key 1 has to match the port number set below,
    // or the window would not find the fake's device.
    ini.write("[COMPORTS]\n1=" + scale.device().toUtf8() + "\n");
    // Closing writes the buffered text out to disk; the settings are read back from the same path
    // on the next line.
    ini.close();
    s.installation = readInstallationSettings(s.gstrConfigIni);
    s.gblnScaleWeight = true;
    // The usual serial notation: 9600 baud, no parity, 8 data bits, 1 stop bit.
    s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
    s.gintScalePort = 1;
    s.gstrScaleType = QStringLiteral("2");
}

// The pages the program asks the desktop to open.
class PageCatcher : public QObject {
    Q_OBJECT
public slots:
    // The desktop service calls this by its name as a string, so it has to stay a slot named
    // "open" taking one QUrl. It records the address and opens nothing, which keeps a browser from
    // starting during the test.
    void open(const QUrl &url) { pages << url.toString(); }

public:
    // Kept in the order of the requests, so comparing the whole list also catches a page opened
    // twice or one that was not expected.
    QStringList pages;
};

// Runs on the main connection, with the values bound to the question marks in order. A null or
// non-numeric result turns into 0.
int count(const QString &sql, const QVariantList &values)
{
    return db::scalar(gcnMain(), sql, values).toInt();
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot once for every row that its _data
// partner added. A row gets its own server, session and window, so no booking or series carries
// over from one row to the next.
class TstFrmConcessionBooking : public QObject {
    Q_OBJECT
private slots:
    // A whole paid booking by the keyboard, stored with its 69 columns; in the manifesting
    // mode the booking completes the destination's packet, and F3 closes the rest.
    void wholeBooking_data() { testsupport::addEngineColumn(); }
    void wholeBooking()
    {
        TEST_SERVER(server);
        demoSession(server);
        session().gstrVolumetricWeight = QStringLiteral("FORMULA 5000");
        // The folder has to be in the session before the window is built, as the local copies are
        // written there during construction. It is declared before the window so that it is
        // removed after the window is gone.
        QTemporaryDir xml;
        session().gstrXmlFolder = xml.path();
        Screen screen(true);
        // The names bind by reference to Screen's members in declaration order, so clearing or
        // filling them here acts on the same objects the window uses.
        auto &[messages, capture, w] = screen;
        // Checked before open(), which shows that building the window is enough to write the
        // copies.
        QCOMPARE(QDir(xml.path()).entryList(QDir::Files).size(), 9);  // the local copies of the masters
        QVERIFY(common::readPartyCopy(QDir(xml.path()).filePath(QStringLiteral("PARTYMASTER.XML"))).has_value());
        screen.open();
        // Two consignments already in each of this PC's open packets of KTM (size 3) and COK.
        for (qint64 n : {900001, 900002}) {
            // One input is used for two calls, with just the destination and number changed in
            // between. KTM receives 900001 and 900002, COK receives 900011 and 900012.
            AutoManifestInput in;
            in.bookingDate = testsupport::today();
            in.destination = QStringLiteral("KTM");
            in.consignNo = n;
            in.loginUser = QStringLiteral("CLERK");
            in.branchCode = QStringLiteral("MO");
            // Packets belong to a machine, so this has to be the name under which the window
            // itself books. The same name turns up in the machine list of printControls.
            in.hostName = QStringLiteral("COUNTER-7");
            AutoManifest(gcnMain(), gcnConfig(), in);
            in.destination = QStringLiteral("COK");
            // The offset keeps the numbers of the two packets apart; a consignment is not meant to
            // sit in both.
            in.consignNo = n + 10;
            AutoManifest(gcnMain(), gcnConfig(), in);
        }
        // With two consignments waiting and a packet size of 3, the booking below is the third and
        // completes the KTM packet. The COK packet stays at two and open.
        w.findChild<QLineEdit *>(QStringLiteral("txtMFDest"))->setText(QStringLiteral("KTM"));
        bookDocumentToKottayam(messages, true);
        // No answer is queued here, so the print question takes its default; the test looks
        // further down that it was asked.
        press(Qt::Key_Return);  // Save

        const InvoiceRow row = readInvoice(gcnMain(), 50101000);
        // If the save was refused there is no such row, and the captured messages are printed with
        // the failure because they usually name the reason.
        QVERIFY2(row.ConsignmentNo == 50101000, qPrintable(messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(row.CityCode, QStringLiteral("KTM"));
        QCOMPARE(row.Amount, 40.0);
        QCOMPARE(row.Pincode, 686001.0);
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("Cash"));
        // The sender was typed in small letters and is stored in capitals. The second line was not
        // typed at all: it comes from the company's city.
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QCOMPARE(row.FromAddress[1], QStringLiteral("KOCHI"));
        QVERIFY(messages.texts().contains(QStringLiteral("Do You Want to Print")));
        // A save raises several messages, so all of them are searched. Only the start of the text
        // is compared, since the manifest number at its end is given out at run time.
        bool completed = false;
        for (const ui::CapturedMessage &m : messages.messages)
            completed = completed || (m.title == u"Auto Manifest" && m.text.startsWith(QLatin1String("Manifest Completed. ManifestNo : ")));
        QVERIFY(completed);
        // After the save the number just used moves to the label and the next one, 50101000 + 1,
        // stands in the box. The manifest destination is kept for the next booking, and the focus
        // is where bookDocumentToKottayam can start again.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPreConNo"))->text(), QStringLiteral("50101000"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text(), QStringLiteral("50101001"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtMFDest"))->text(), QStringLiteral("KTM"));
        QCOMPARE(focusName(), QStringLiteral("cboChoice"));

        // F3 in the city code box closes this PC's open packet of COK.
        messages.clear();
        // The key acts on the box that has the focus, so the city code box is focused first.
        w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"))->setFocus();
        press(Qt::Key_F3);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.last().text.startsWith(QLatin1String("Preprint Booking Manifest Completed.\rManifest Date: ")));
        // A second press finds nothing: the save completed the KTM packet and the first press
        // closed COK.
        press(Qt::Key_F3);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Detail to Close."));
    }

    // The save prints what the choice gives, in order: the cash bill, then the note on the
    // TVS printer. A print that fails after the commit is told; the booking stays stored
    // and the next entry follows.
    void printsAfterSave_data() { testsupport::addEngineColumn(); }
    void printsAfterSave()
    {
        TEST_SERVER(server);
        demoSession(server);
        // The printer type decides which forms a save prints, so it is set before the window is
        // made.
        session().gstrBookingPrinterType = QStringLiteral("DMP");
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        bookDocumentToKottayam(messages, true);
        // Nothing is queued, so Enter takes the question's default and the printing goes ahead.
        press(Qt::Key_Return);  // Save, "Do You Want to Print" Yes
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {50101000}), 1);
        // The forms are gathered in the order in which the jobs were made, so the comparison
        // checks the order as well as the set: the bill first, the note second.
        QStringList forms;
        for (const print::JobCapture::Job &j : capture.jobs) forms << j.request.paperForm;
        QCOMPARE(forms, (QStringList{QStringLiteral("ZVNTP"), QStringLiteral("ZVN7")}));
        QVERIFY(capture.jobs.at(0).toText().contains(QStringLiteral("50101000")));

        // Jobs and messages of the first booking are dropped, so the counts below speak of the
        // second one alone.
        capture.jobs.clear();
        // The capture still records a job but reports failure when it finishes, which is why two
        // jobs can be counted although printing failed.
        capture.failFinish = true;
        messages.clear();
        bookDocumentToKottayam(messages, false);
        press(Qt::Key_Return);
        // Printing comes after the commit, so the row has to be there even though its bill failed.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {50101001}), 1);
        QVERIFY2(messages.texts().contains(QStringLiteral("Printer not Connected. Please Contact Your Administrator")),
                 qPrintable(messages.texts().join(QLatin1Char('|'))));
        QCOMPARE(capture.jobs.size(), 2);  // the failing bill does not stop the note
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text(), QStringLiteral("50101002"));
        QCOMPARE(focusName(), QStringLiteral("cboChoice"));
    }

    // A UPI payment prints its slip at the amount's Enter, with the branch's link filled for
    // the number and total, and asks the payment reference before Save.
    void upiSlip_data() { testsupport::addEngineColumn(); }
    void upiSlip()
    {
        TEST_SERVER(server);
        demoSession(server);
        session().gstrRegionCode = QStringLiteral("RWK");
        // The two marks are replaced when the slip is made. The number gets the region code in
        // front, so RWK and 50101000 give RWK50101000, and a total of 40.00 is written as 40
        // without decimals.
        session().gstrPaymentLink2 = QStringLiteral("pay?id=#CONNO#&amt=#AMOUNT#");
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        // The helper passes the amount's Enter on its way to Save, so the slip and the link exist
        // before anything is stored.
        bookDocumentToKottayam(messages, true, true);
        QCOMPARE(w.paymentLink(), QStringLiteral("pay?id=RWK50101000&amt=40"));
        QCOMPARE(capture.jobs.size(), 1);
        QVERIFY(capture.jobs.at(0).request.documentName.startsWith(QLatin1String("UPI Slip RWK50101000")));
        // The slip is dropped so that the empty list at the end proves that the save itself
        // printed nothing.
        capture.jobs.clear();
        messages.queueAnswer(ui::Answer::No);  // nothing printed after the save
        press(Qt::Key_Return);
        // The reference typed in the helper has to reach the stored row, not just satisfy the
        // check before Save.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT PAYMENT_REFNO FROM Invoice WHERE ConsignmentNo = ?"), {50101000}).toString(),
                 QStringLiteral("UPI-REF-1"));
        QVERIFY(capture.jobs.isEmpty());
    }

    // The print controls: "Print POD" runs a machine's unprinted bookings of the day and
    // marks them; "&Laser Reprint" prints one again and logs it; the range frame checks.
    void printControls_data() { testsupport::addEngineColumn(); }
    void printControls()
    {
        TEST_SERVER(server);
        demoSession(server);
        session().gstrBookingPrinterType = QStringLiteral("DMP");
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        // The window is captured under a new name because a name from a structured binding cannot
        // be captured directly before C++20.
        auto click = [&w = w](const char *name) { w.findChild<QPushButton *>(QLatin1String(name))->click(); };
        // Two bookings are saved without printing, 50101000 and 50101001, so both are still marked
        // unprinted when the day's run starts.
        bookDocumentToKottayam(messages, true);
        screen.saveUnprinted();
        bookDocumentToKottayam(messages, false);
        screen.saveUnprinted();
        click("cmdPOD_Print");
        QCOMPARE(focusName(), QStringLiteral("cboSystem"));
        auto *system = w.findChild<QComboBox *>(QStringLiteral("cboSystem"));
        // Checked first, because setting a text that a non-editable list does not hold leaves the
        // old choice in place without any error.
        QVERIFY(system->findText(QStringLiteral("COUNTER-7")) >= 0);
        system->setCurrentText(QStringLiteral("COUNTER-7"));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdPodPrint"));
        click("cmdPodPrint");
        // The run may print more than one job per booking, so just a lower bound is checked. The
        // count is kept as the base for the reprint below.
        const int pods = capture.jobs.size();
        QVERIFY(pods >= 2);
        QCOMPARE(capture.jobs.at(0).request.paperForm, QStringLiteral("ZVNN"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblPrintStatus"))->text(), QStringLiteral("Print Completed"));
        // The query is limited to the two numbers booked here, so other rows in the data cannot
        // change the count.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PrintStatus = 1 AND ConsignmentNo IN (?, ?)"),
                       {50101000, 50101001}),
                 2);
        QCOMPARE(focusName(), QStringLiteral("cmdNew"));

        click("cmdRprint");
        QCOMPARE(focusName(), QStringLiteral("txtReprintConNo"));
        // An unknown number is told and the focus stays in the box, so the next number can be
        // typed without a click in between.
        typeEnter(QStringLiteral("50109999"));
        QCOMPARE(messages.last().text, QStringLiteral("Consignment No. is not Found"));
        typeEnter(QStringLiteral("50101001"));
        QCOMPARE(focusName(), QStringLiteral("cmdReprint"));
        click("cmdReprint");
        // The reprint adds exactly one job to those of the run, and the log gets one row for that
        // number.
        QCOMPARE(capture.jobs.size(), pods + 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM TBL_BOOKING_CONSIGNMENT_PRINT_LOG WHERE CONSIGNMENT_NO = ?"), {50101001}), 1);

        // An empty party code is refused. Esc then leads to Cancel, and Cancel closes the frame
        // and leaves the focus on Exit.
        click("cmdPrint");
        QCOMPARE(focusName(), QStringLiteral("txtPCode"));
        press(Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Enter Party Code"));
        press(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("cmdCancel"));
        click("cmdCancel");
        QCOMPARE(focusName(), QStringLiteral("cmdExit"));
    }

    // On a PC that weighs on its scale a parcel's weight box reads the scale by the
    // branch's SCALE_TYPE when it gets the focus; the amounts wait for the weight.
    void parcelWeightFromScale_data() { testsupport::addEngineColumn(); }
    void parcelWeightFromScale()
    {
        TEST_SERVER(server);
        demoSession(server);
        testsupport::FakeScale scale;
        // The reading carries a sign, leading zeros and a unit; the box ends up with just the
        // number, so +002.340kg is shown as 2.340.
        scale.setReply({{50, QByteArray("ST,GS,+002.340kg")}});
        QTemporaryDir dir;
        // Has to run before the window is made, since the scale's port is already open by the time
        // open() returns.
        useScale(scale, dir);
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        QVERIFY(w.scaleWeight() && w.scaleWeight()->isOpen());
        auto *type = w.findChild<QComboBox *>(QStringLiteral("cboType"));
        type->setCurrentText(QStringLiteral("Non"));
        QCOMPARE(type->currentText(), QStringLiteral("Non"));
        auto *amount = w.findChild<QLineEdit *>(QStringLiteral("txtAmount"));
        // A value other than zero is put in first, so that its reset on the weight's focus can be
        // seen.
        amount->setText(QStringLiteral("75.00"));
        // The spy is connected before the focus moves, because the focus starts the reading and a
        // spy made later could miss the signal.
        QSignalSpy shown(w.scaleWeight(), &ScaleWeight::weightShown);
        w.findChild<QLineEdit *>(QStringLiteral("txtWeight"))->setFocus();
        // Checked before any reading has come in: the old amount goes at once and does not wait
        // for the scale.
        QCOMPARE(amount->text(), QStringLiteral("0"));
        // The reading arrives through the event loop, so the test has to let it run, for at most
        // three seconds.
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtWeight"))->text(), QStringLiteral("2.340"));
        press(Qt::Key_5);  // a parcel's weight is not typed
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtWeight"))->text(), QStringLiteral("2.340"));
    }

    // The contents' value opens or locks the weight box: a paid document is typed, a
    // parcel takes the scale's reading (typed too where the branch has a scale exception).
    void weightLock_data()
    {
        // Three cases on two engines make six rows. The box is expected to be locked in just one
        // of the cases: a parcel on a PC that weighs on its scale, with no exception for the
        // branch.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("scaleOn");
        QTest::addColumn<bool>("exception");
        QTest::addColumn<QString>("docType");
        QTest::addColumn<bool>("locked");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: paid document typed", engine) << QString::fromLatin1(engine) << false << false << "Doc" << false;
            QTest::addRow("%s: parcel weighed", engine) << QString::fromLatin1(engine) << true << false << "Non" << true;
            QTest::addRow("%s: parcel, scale exception", engine) << QString::fromLatin1(engine) << false << true << "Non" << false;
        }
    }
    void weightLock()
    {
        QFETCH(bool, scaleOn);
        QFETCH(bool, exception);
        QFETCH(QString, docType);
        QFETCH(bool, locked);
        TEST_SERVER(server);
        demoSession(server);
        // The exception is for the login branch, active, and dated midnight tomorrow, so it still
        // lies ahead of today's booking. It is stored before the window is made.
        if (exception)
            db::exec(gcnConfig(), QStringLiteral("INSERT INTO TBL_WGT_SCALE_EXCEPTION (BranchCode, EXC_DATE, ActiveStatus) VALUES (?, ?, 1)"),
                     {session().gstrUserBranchCode, QDateTime(testsupport::today().addDays(1), QTime(0, 0))});
        // Declared in every case, even where the scale is off, and before the window, so that the
        // device outlives the window that may be reading from it.
        testsupport::FakeScale scale;
        scale.setReply({{50, QByteArray("ST,GS,+002.340kg")}});
        QTemporaryDir dir;
        if (scaleOn) useScale(scale, dir);
        Screen screen;
        screen.open();
        auto *weight = screen.w.findChild<QLineEdit *>(QStringLiteral("txtWeight"));
        // The box starts in the opposite state of the one expected. A case that expects a locked
        // box begins with a writable one, so code that leaves the box alone cannot pass.
        weight->setReadOnly(!locked);  // whatever stood before, the value decides
        // The result is empty when all steps went through and otherwise tells what went wrong, so
        // it serves as the failure text.
        QString failed = testsupport::runRoad(&screen.w, screen.messages, concessionToMode() + concessionToType());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Chosen while the focus is in the type box; the Enter that opens the next road then takes
        // it.
        screen.w.findChild<QComboBox *>(QStringLiteral("cboType"))->setCurrentText(docType);
        failed = testsupport::runRoad(&screen.w, screen.messages,
                                      QString::fromLatin1("key Return;focus txtContain1;type LETTERS;type 100;focus txtWeight")
                                          .split(QLatin1Char(';')));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(weight->isReadOnly(), locked);
        weight->clear();
        press(Qt::Key_7);  // (a parcel's box may show the scale's reading meanwhile)
        // The digit is picked with the fake reading in mind: 2.340 holds no 7, so a 7 in the box
        // can only come from the key. A reading with a 7 in it would spoil this check.
        QCOMPARE(weight->text().contains(QLatin1Char('7')), !locked);
    }

    // The search button lists the server's pincodes that begin with the digits typed.
    void pincodeSearchButton_data() { testsupport::addEngineColumn(); }
    void pincodeSearchButton()
    {
        TEST_SERVER(server);
        demoSession(server);
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtPostalCode"));
        auto *search = w.findChild<QPushButton *>(QStringLiteral("cmdPincodeSearch"));
        auto *pick = w.findChild<QWidget *>(QStringLiteral("Frame1"));
        // Two Enters after the mode take the booking through the payment to the pincode box, where
        // the button has something to work with.
        const QString failed = testsupport::runRoad(&w, messages, concessionToMode() + QStringList{"key Return", "key Return", "focus txtPostalCode"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        search->click();
        QCOMPARE(messages.last().text, QStringLiteral("Enter Starting Pincode No. Series (One or Two Number)"));
        QCOMPARE(focusName(), QStringLiteral("txtPostalCode"));
        // A beginning that matches no pincode gives neither a message nor a list; the focus simply
        // returns to the box.
        box->setText(QStringLiteral("9"));
        messages.clear();
        search->click();
        QVERIFY(messages.messages.isEmpty() && !pick->isVisible());
        QCOMPARE(focusName(), QStringLiteral("txtPostalCode"));
        box->setText(QStringLiteral("686"));
        search->click();
        QVERIFY(pick->isVisible());
        QCOMPARE(focusName(), QStringLiteral("LynxGrid1"));
        // The list opens on its first row, so one Down moves to the second.
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // 686002 of Kottayam
        // A picked pincode has the same effect as a typed one: the city code is filled in and the
        // mobile number is next.
        QCOMPARE(box->text(), QStringLiteral("686002"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"))->text(), QStringLiteral("KTM"));
        QCOMPARE(focusName(), QStringLiteral("txtMobileNo"));
    }

    // A pincode no origin serves: the question names the firm's web site; No opens the
    // service-network page of the settings (nothing when none is set).
    void noServicePage_data()
    {
        // Two cases on each engine: with a page set, No has to open it; with an empty setting, No
        // has to open nothing.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("page");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s: page set", engine) << QString::fromLatin1(engine) << "https://www.zvn.example/network";
            QTest::addRow("%s: no page", engine) << QString::fromLatin1(engine) << "";
        }
    }
    void noServicePage()
    {
        QFETCH(QString, page);
        TEST_SERVER(server);
        demoSession(server);
        session().gstrServiceWebsite = QStringLiteral("www.zvn.example");
        session().gstrServiceNetworkPage = page;
        PageCatcher catcher;
        // The handler covers these three schemes, so a page given as a web address or as a local
        // file ends up in the catcher.
        for (const char *scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
        Screen screen;
        screen.open();
        // The answer step stands before the typing step because the question comes up during the
        // pincode's Enter. After No the pincode is emptied and asked again.
        const QString failed = testsupport::runRoad(
            &screen.w, screen.messages,
            concessionToMode() + QString::fromLatin1("key Return;key Return;answer No;type 686099;message This Pincode is No Service Area. Do "
                                           "You Want to Book the Document? Please check www.zvn.example Website;"
                                           "text txtPostalCode=;focus txtPostalCode")
                           .split(QLatin1Char(';')));
        // Handlers are set for the whole process while the catcher is local. They are removed
        // before the checks, because a failing check returns early and would leave them in place
        // for later tests.
        for (const char *scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The full list is compared, so a page opened twice fails too.
        QCOMPARE(catcher.pages, page.isEmpty() ? QStringList() : QStringList{page});
    }

    // Cash bulk: F5 in the mode box switches it (cash bookings only); with it on the next
    // entry starts at the pincode after a save.
    void cashBulk_data() { testsupport::addEngineColumn(); }
    void cashBulk()
    {
        TEST_SERVER(server);
        demoSession(server);
        Screen screen;
        screen.open();
        auto &[messages, capture, w] = screen;
        auto *box = w.findChild<QCheckBox *>(QStringLiteral("chkCashBulk"));
        auto *choice = w.findChild<QComboBox *>(QStringLiteral("cboChoice"));
        // The switch is shown once the mode box has the focus, and F5 is read there.
        choice->setFocus();
        QVERIFY(box->isVisible());
        // With an account booking chosen, F5 is told off and the switch stays off; going back to
        // Paid makes the same key work.
        choice->setCurrentText(QStringLiteral("Acct. Party"));
        press(Qt::Key_F5);
        QCOMPARE(messages.last().text, QStringLiteral("Bulk Booking Option for Cash Only"));
        QVERIFY(!box->isChecked());
        choice->setCurrentText(QStringLiteral("Paid"));
        press(Qt::Key_F5);
        QVERIFY(box->isChecked());
        w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
        QVERIFY(box->isVisible());  // stays while the switch is on
        // The first booking is entered with the switch off (on, the city would write back
        // the empty sender kept before any weight) and switched on before its save.
        choice->setFocus();
        press(Qt::Key_F5);
        QVERIFY(!box->isChecked());
        // Starting in the number box makes the helper skip the branch and booking type and go
        // straight to typing the new series' start.
        w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->setFocus();
        bookDocumentToKottayam(messages, true);
        // The entry is complete at this point. The focus visits the mode box just for F5 and then
        // has to be put back on Save, since saveUnprinted presses Enter on whatever has the focus.
        choice->setFocus();
        press(Qt::Key_F5);
        QVERIFY(box->isChecked());
        w.findChild<QWidget *>(QStringLiteral("cmdSave"))->setFocus();
        screen.saveUnprinted();
        // Without the switch a save ends in the mode box; with it on, number, mode and payment are
        // kept and the pincode is asked at once.
        QCOMPARE(focusName(), QStringLiteral("txtPostalCode"));
        // The city taken brings the last sender back; the consignee's mobile is next.
        typeEnter(QStringLiteral("686001"));
        QCOMPARE(focusName(), QStringLiteral("txtTAddr5"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtFAddr1"))->text(), QStringLiteral("ANIL KUMAR"));
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtFAddr2"))->text(), QStringLiteral("KOCHI"));
        // F5 in the city code box only switches it off.
        w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"))->setFocus();
        press(Qt::Key_F5);
        QVERIFY(!box->isChecked());
        // The key leaves the city code as it was.
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("txtDestinationCode"))->text(), QStringLiteral("KTM"));
        // A second press does not turn the switch back on, unlike in the mode box, where F5 works
        // both ways.
        press(Qt::Key_F5);
        QVERIFY(!box->isChecked());
    }

    // The entry's road from the number to the charge strip, each from a fresh screen.
    void roads_data()
    {
        // A road is a list of steps, a verb followed by its argument. "type" enters a text with
        // Enter, "keys" without it, and "key" presses one key. "focus", "text", "shown", "hidden"
        // and "message" check the screen. "answer" has to stand before the step that raises the
        // question.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("road");
        // Starts in the mode box: the shared opening steps are put in front, so a road spells out
        // just what is particular to it.
        auto steps = [](const char *text) { return concessionToMode() + QString::fromLatin1(text).split(QLatin1Char(';')); };
        // On to the first contents line of a paid document to Kottayam.
        auto contents = [](const char *text) {
            // Goes further than the helper above: the shared steps lead on to the type box, and
            // Enter there opens the first contents line.
            return concessionToMode() + concessionToType() + QString::fromLatin1("key Return;focus txtContain1;" + QByteArray(text)).split(QLatin1Char(';'));
        };
        // Has no shared opening, for roads that begin at the branch box or test those first steps
        // themselves.
        auto raw = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(';')); };
        // The expected texts follow the screen's own rules. A piece count of 3 is rewritten as
        // 1+2, one and the rest. A contents value of 2500 is told as above 2000 yet goes on to the
        // weight, while 10000 is told and keeps the focus in the value box.
        const QList<std::pair<const char *, QStringList>> roads = {
            {"an account document: no contents, no amount; the district shown, then Save",
             raw("focus cboBranch;key Return;key Return;focus cboChoice;key Down;key Return;focus txtConsignNo;answer No;"
                 "type 50105000;focus cboChoice;key Return;focus txtPostalCode;type 686001;"
                 "focus txtPartyCode;type MO001;focus txtEmpCode;type 12;focus txtTAddr5;key Return;type C;type D;"
                 "focus cboCCare;key Return;focus cboType;key Return;focus txtWeight;type .25;"
                 "focus txtPieces;type 1;focus cboVol;key Return;text txtPostalName=KOTTAYAM;"
                 "focus cmdSave")},
            {"the mode's Enter without a number goes to the number box and lays nothing out",
             raw("focus cboBranch;key Return;key Return;focus cboChoice;key Down;key Return;focus txtConsignNo;"
                 "hidden txtPartyCode;silent")},
            {"the mode's Enter empties a party code of another booking type than the last saved one",
             steps("key Down;set txtPartyCode=MO001;key Return;focus txtPostalCode;shown txtPartyCode;text txtPartyCode=")},
            {"the document count is a concession run's",
             raw("click txtNoOfDocs;key Return;message Select Correct Booking Type;focus cboBookingType")},
            {"Esc leaves the series pick",
             raw("key Return;key Return;key Return;focus txtConsignNo;key Return;focus LynxGrid1;key Escape;hidden Frame1;"
                 "focus txtConsignNo")},
            {"no new series of the mode",
             raw("key Return;key Return;key Down;key Down;key Return;focus txtConsignNo;key Return;message There is No "
                 "Consignment No Series to Assign Your Branch! Please Contact Main Office Administrator;text txtConsignNo=;"
                 "focus cmdExit")},
            {"Paid: payment, pincode, its city, the sender",
             steps("key Return;focus cboPayment;key Return;focus txtPostalCode;type 686001;text txtDestinationCode=KTM;"
                   "text txtDestination=KOTTAYAM;region KERALA;focus txtMobileNo")},
            {"Acct. Party: the pincode, then the party; an unknown code clears quietly",
             steps("key Down;key Return;focus txtPostalCode;type 686001;focus txtPartyCode;type ZZZ;messages 1;"
                   "text txtPartyCode=;focus txtPartyCode;type MO001;text lblname=MALABAR SPICES EXPORTS;"
                   "text txtFAddr1=MALABAR SPICES EXPORTS;focus txtEmpCode")},
            {"a city picked from the list goes back to the mode",
             steps("key Return;key Return;focus txtPostalCode;type 686099;focus txtDestinationCode;keys AL;key F1;"
                   "shown lstCity;key Return;focus lstCity;key Return;text txtDestinationCode=ALV;focus cboChoice")},
            {"Up from the city code goes to the booking type",
             steps("key Return;key Return;type 686099;focus txtDestinationCode;key Up;focus cboBookingType")},
            {"a pincode two origins serve is picked",
             steps("key Return;key Return;type 683101;shown Frame1;focus LynxGrid1;key Down;key Return;hidden Frame1;"
                   "text txtPostalCode=683101;text txtDestinationCode=COK;focus txtMobileNo")},
            {"F1 lists the local copy's pincodes that begin with the digits; Enter takes one",
             steps("key Return;key Return;focus txtPostalCode;keys 683;key F1;shown Frame1;focus LynxGrid1;key Down;key Return;"
                   "hidden Frame1;text txtPostalCode=683101;text txtDestinationCode=COK;focus txtMobileNo")},
            {"Esc in the F1 list takes its row, as Enter does",
             steps("key Return;key Return;focus txtPostalCode;key F1;focus LynxGrid1;key Escape;hidden Frame1;focus txtMobileNo")},
            {"Cancel closes the F1 list; Enter with nothing listed looks the pincode up",
             steps("key Return;key Return;focus txtPostalCode;key F1;focus LynxGrid1;press cmdSearchCancel;hidden Frame1;"
                   "click txtPostalCode;key Return;message Enter Pincode;focus txtPostalCode")},
            {"one origin shows the pincode's areas", steps("key Return;key Return;type 686001;shown msgGrid;focus txtMobileNo")},
            {"no daily delivery asked; No empties the pincode",
             steps("key Return;key Return;answer No;type 685612;message Daily Service is Not Available. Do You Want to Book the "
                   "Document?;text txtPostalCode=;text txtDestinationCode=;focus txtPostalCode")},
            {"a no-service pincode answered No is typed again",
             steps("key Return;key Return;answer No;type 686099;starts This Pincode is No Service Area.;text txtPostalCode=;"
                   "focus txtPostalCode")},
            {"pincode texts refused",
             steps("key Return;key Return;type 000000;message Enter Pincode;focus txtPostalCode;type 555555;"
                   "message Enter Correct Pincode;text txtPostalCode=;type 68600;message Enter Correct 6 Digit Pincode;"
                   "text txtPostalCode=68600")},
            {"the addresses line by line, the consignee from its mobile line",
             steps("key Return;key Return;type 686001;key Return;key Return;focus txtFAddr1;key Return;focus txtFAddr1;"
                   "type A;text txtFAddr2=KOCHI;focus txtTAddr5;key Return;focus txtTAddr1;"
                   "type C;type D;focus cboCCare;click txtTAddr3;key Up;focus txtTAddr2;key Return;focus cboCCare;key Up;"
                   "focus txtTAddr4;key Return;focus cboCCare;key Up;focus txtTAddr4;key F4;click txtTAddr4;key Return;focus txtPickup;key Up;"
                   "focus txtTAddr4;key Return;focus txtPickup;key Return;focus cboCCare")},
            {"UPI: an empty reference asked once", steps("key Return;hidden txtNoOfDocs;key Down;key Return;focus txtPostalCode;"
                                                         "click txtPaymentRefNo;key Return;message Enter Payment Ref./URN No.;"
                                                         "focus txtPaymentRefNo;answer No;key Return;focus cmdSave")},
            {"Up from the type to the customer care, from there to the last consignee line, the amount asked again",
             contents("click txtAmount;keys 5;click txtContain1;key Up;focus cboType;key Up;focus cboCCare;key Up;focus txtTAddr4;"
                      "text txtAmount=0.00")},
            {"Up through the addresses",
             steps("key Return;key Return;type 686001;key Return;key Return;type A;focus txtTAddr5;key Up;focus txtFAddr2;"
                   "keys X;text txtFAddr2=X;click txtFAddr3;key Up;focus txtFAddr2;text txtFAddr2=KOCHI;click txtTAddr5;"
                   "key Return;key Up;focus txtTAddr5;click txtFAddr1;key Up;focus cboRegion")},
            {"Up on the first party row goes back to the search",
             steps("key Down;key Return;type 686001;focus txtPartyCode;key Return;focus txtList;key Down;focus lstAcctParty;"
                   "key Up;focus txtList")},
            {"Esc in the delivery type goes to Exit and keeps the entry",
             steps("click cboDeliveryType;key Escape;focus cmdExit;text txtConsignNo=50101000")},
            {"contents line 1 needed; a paid document's value needed, 2000 told",
             contents("key Return;message Enter Contains Entry;focus txtContain1;type LETTERS;focus txtContainValue;"
                      "key Return;message Enter Contain Value;focus txtContainValue;type 2500;"
                      "message Content Value is Greater than Rs. 2000 Is Not Accepted in Normal Booking. Kindly Collect "
                      "Special Rate & Declaration Copy.;text txtContainValue=2500.00;focus txtWeight")},
            {"a value of 10000 stays", contents("type X;type 10000;starts Content Value is Greater than Rs. 10,000;"
                                                "focus txtContainValue;key Up;focus txtContain1")},
            {"weight, then pieces written 1+n",
             contents("type X;type 100;type .25;text txtWeight=0.250;focus txtPieces;type 3;text txtPieces=1+2;focus cboVol")},
        };
        // All roads are added for the first engine and then again for the second. The tag joins
        // engine and road name, and the screenshot further down is named after it.
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, road] : roads) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << road;
    }
    void roads()
    {
        QFETCH(QStringList, road);
        TEST_SERVER(server);
        demoSession(server);
        QTemporaryDir xml;  // the local copies of this screen alone
        session().gstrXmlFolder = xml.path();
        Screen screen;
        screen.open();
        // The result is kept and checked at the end, after the optional screenshot, so a road that
        // fails leaves its picture as well.
        const QString failed = testsupport::runRoad(&screen.w, screen.messages, road);
        // TAMSELL_SCREENSHOTS=DIR: the screen where each road ends, to look at.
        if (const QString dir = qEnvironmentVariable("TAMSELL_SCREENSHOTS"); !dir.isEmpty())
            screen.w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                 + QStringLiteral(".png"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

// Two classes with Q_OBJECT are declared in this source file and not in a header, so the generated
// moc code is included at the end, where both declarations are already known.
TAMSELL_TEST(TstFrmConcessionBooking)
#include "tst_frmconcessionbooking.moc"
