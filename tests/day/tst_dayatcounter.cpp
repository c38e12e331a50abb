#include "booking/prints/podroad.h"
#include "booking/save/bulksheets.h"
#include "booking/save/concessionsave.h"
#include "booking/save/invoicerow.h"
#include "booking/save/numbersource.h"
#include "booking/save/series.h"
#include "booking/screens/frmbulksameparty.h"
#include "booking/screens/frmconcessionbookingmf.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/screens/frmconsignentry.h"
#include "booking/screens/frminvbooking.h"
#include "booking/screens/frminvbookingauto.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "booking/screens/frminvbookingweight.h"
#include "booking/screens/frminvbookingweightmf.h"
#include "booking/screens/frminvmassbooking.h"
#include "booking/screens/frminvorvbooking.h"
#include "booking/screens/frmmangobooking.h"
#include "common/message.h"
#include "common/core/sheetread.h"
#include "data/database.h"
#include "devices/scaleweight.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/core/scannercore.h"
#include "print/printjob.h"
#include "reports/collections/core/dailycollection.h"
#include "reports/statements/core/dailypaid.h"
#include "reports/manifests/core/outmfreport.h"
#include "reports/engine/reportrunner.h"
#include "reports/statements/core/bookingreport.h"
#include "reports/support_fixture.h"
#include "reprint/cancelreissue.h"
#include "reprint/cashbill.h"
#include "road/road.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/counterroad.h"
#include "support/fakescale.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A day at a collection centre's counter: bookings on every booking screen (the counter,
// the concession, scale, manual-number, premium, automatic-number, older concession,
// same-party, mass, scale-with-manifest and mango counters, the manual consignment entry,
// the demo's credit-party workbook and a customer's spreadsheet), most by the operator's
// keys; the head office manifests them on its scanner, label, HOTC and manual manifest
// screens and prints each manifest; one booking is cancelled, a POD and a cash bill are
// printed again; then the centre's and the head office's paid statements, the centre's
// account-party statement, the collection report and the outgoing manifest details list
// exactly the day's bookings with their totals, and every print is a PDF that shows what
// was stored.
using namespace booking;

namespace {

const QString kCentre = QStringLiteral("MOCC1");

// The counter session of the collection centre MOCC1 of Main Office Kochi, its clerk an
// administrator; every printer of the day writes PDF files into `folder`.
void openCentreSession(const testsupport::TestServer &server, const QString &folder)
{
    testsupport::openCounterSession(server);
    Session &s = session();
    s.gstrCentreCode = kCentre;
    s.gstrOfficeType = QStringLiteral("COLLECTION CENTRE");
    s.gstrUserCategory = QStringLiteral("Administrator");
    s.gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    s.gstrCompanyCity = QStringLiteral("KOCHI");
    s.gstrVolumetricWeight = QStringLiteral("FORMULA 5000");
    s.gstrFontWide = QStringLiteral("Sans Serif 5Cpi");
    s.gstrFontNormal = QStringLiteral("Draft 10Cpi");
    s.gstrFontCondensed = QStringLiteral("Draft 12Cpi");
    s.gintLineWidth = 40;
    s.gblnRightIoc = true;
    s.gstrWorkBranchName = QStringLiteral("Main Office Kochi");
    s.gstrCentreBranchCode = QStringLiteral("MO");
    const QString pdf = QStringLiteral("pdf:") + folder;
    s.gstrBookingPrinter = s.gstrManifestPrinter = s.gstrCashPrinter = pdf;
    print::currentPrinter() = pdf;  // the device-named prints: no device installed here
}

// The counter screen worked by the keyboard: a "Paid" document of 1.2 kg to Kochi, printed.
QString bookOnCounterWindow(qint64 number)
{
    InvBookingWindow w;
    if (!testsupport::showActive(w)) return QStringLiteral("the counter window never became active");
    testsupport::typeCounterBooking(number);
    if (testsupport::focused()->objectName() != u"cmdSave")
        return QStringLiteral("Save not reached; focus on ") + testsupport::focused()->objectName();
    testsupport::press(Qt::Key_Return);  // Save; "Do You Want to Print": Yes
    return w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text() == QString::number(number + 1)
               ? QString()
               : QStringLiteral("the next number was not proposed");
}

// The concession counter's "Paid" "Normal" parcel to Kochi, paid in cash or by UPI,
// saved and printed as the screen does after "Do You Want to Print".
ConcessionResult bookOnConcession(qint64 number, const QString &payment, int &printed)
{
    ConcessionEntry e;
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(QString::number(number));
    e.clock = QTime::currentTime();
    e.consignNoChecked = true;
    e.docWeightLimit = 0.25;
    e.bookingType = kNormalType;
    e.branchCode = session().gstrBranchCode;
    e.postalCodeText = QStringLiteral("682016");
    e.toAddr[2] = QStringLiteral("ERNAKULAM");
    e.amountText = QStringLiteral("100.00");
    e.payment = payment;
    if (payment == u"UPI") {
        e.mobileNo = QStringLiteral("9847000011");
        e.paymentRefNo = QStringLiteral("UPI4471200");
    }
    e.ccPriority = e.packing = QStringLiteral("No");
    e.packingAmount = e.codInvAmount = QStringLiteral("0");
    e.volumetric = {QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("1.200")};
    const ConcessionResult r = saveConcessionBooking(e, ConcessionContext::fromSession());
    if (r.kind != SaveResult::Kind::Stored) return r;
    const auto outcomes = ConcessionPrintControls::printStored(
        r, ConcessionPrintControls::saveValuesOf(r, 0, 0, QString()),
        printChoiceFromSession(r.row.TransactionMode, r.row.BOOKING_TYPE, false));
    for (const BookingPrintOutcome &o : outcomes) printed += o.printed ? 1 : 0;
    return r;
}

// A screen's save of a 1.2 kg parcel, with the screen's own checks and row.
SaveResult bookOnScreen(qint64 number, const BookingTraits &traits)
{
    BookingEntry e = testsupport::paidEntry(QString::number(number));
    e.docWeightLimit = 0.5;
    e.clock = QTime::currentTime();
    return saveBooking(e, SaveContext::fromSession(), traits.checks.empty() ? baseSaveChecks() : traits.checks,
                       traits.columns);
}

// The scale on COM port 1 of the counter: a pseudo-terminal answering 1.2 kg.
struct CounterScale {
    testsupport::FakeScale scale;
    QTemporaryDir dir;
    CounterScale()
    {
        scale.setReply({{20, QByteArray("\r  1.200")}});
        Session &s = session();
        s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile ini(s.gstrConfigIni);
        if (ini.open(QIODevice::WriteOnly)) ini.write("[COMPORTS]\n1=" + scale.device().toUtf8() + "\n");
        ini.close();
        s.installation = readInstallationSettings(s.gstrConfigIni);
        s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
        s.gintScalePort = 1;
    }
};

// A scale screen worked by the keyboard: a "Paid" parcel to Kochi weighed by the scale,
// saved with the screen's own Save and printed. The city-rate screen books for its
// paid party PP001.
template <typename W>
QString bookOnScaleScreen(qint64 number)
{
    using testsupport::focused;
    using testsupport::press;
    using testsupport::typeEnter;
    W w;
    if (w.loadRefused()) return QStringLiteral("the scale port was refused");
    if (!testsupport::showActive(w)) return QStringLiteral("the scale window never became active");
    QSignalSpy shown(w.scaleWeight(), &devices::ScaleWeight::weightShown);
    typeEnter(QString::number(number));
    press(Qt::Key_Return);  // branch
    if (focused()->objectName() == u"cboBType") press(Qt::Key_Return);  // "Bulk"
    typeEnter(QStringLiteral("cok"));
    if (focused()->objectName() != u"cboChoice") typeEnter(QStringLiteral("682016"));  // the city's post office first
    press(Qt::Key_Return);  // "Paid"
    if (focused()->objectName() == u"txtPaidCode") {
        QTest::keyClicks(focused(), QStringLiteral("ker"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    } else {
        testsupport::typeConsignor();
    }
    testsupport::typeConsignee();
    press(Qt::Key_Down);
    press(Qt::Key_Return);  // "Non": the scale is read
    if (!shown.wait(3000)) return QStringLiteral("the scale's weight was never shown; focus on ") + focused()->objectName();
    for (int i = 0; i < 6; ++i) press(Qt::Key_Return);  // weight, two contents lines, value, pieces, amount
    typeEnter(QStringLiteral("682016"));
    if (focused()->objectName() != u"cmdSave") return QStringLiteral("Save not reached; focus on ") + focused()->objectName();
    press(Qt::Key_Return);  // Save; "Do You Want to Print": Yes
    return w.template findChild<QLineEdit *>(QStringLiteral("txtConsignNo"))->text() == QString::number(number + 1)
               ? QString()
               : QStringLiteral("the next number was not proposed");
}


// The text of a PDF file as its pages show it, line by line.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed: %1>").arg(p.errorString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString money(qint64 paise) { return QString::number(double(paise) / 100, 'f', 2); }

}  // namespace

class TstDayAtCounter : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    void day_data() { testsupport::addEngineColumn(); }
    void day()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QTemporaryDir prints;
        QVERIFY(prints.isValid());
        openCentreSession(server, prints.path());
        ui::MessageCapture messages;
        int printed = 0;
        const QDate day = db::serverNow(gcnMain()).date();

        // The head office's paid statement of the branch before the day's bookings (the demo
        // holds bookings of today of its own).
        const reports::DailyPaidScope headOffice{day, true, QStringLiteral("MO"), QStringLiteral("MO"), QString(), QString()};
        const reports::DailyPaidStatement before = reports::readDailyPaid(gcnMain(), headOffice);

        // ---- The bookings: every booking screen of the counter ----
        QCOMPARE(bookOnCounterWindow(50101001), QString());
        printed += 2;  // cash receipt and note
        const ConcessionResult cash = bookOnConcession(50101002, QStringLiteral("Cash"), printed);
        QVERIFY2(cash.kind == SaveResult::Kind::Stored, qPrintable(cash.msg.message));
        const ConcessionResult upi = bookOnConcession(50101003, QStringLiteral("UPI"), printed);
        QVERIFY2(upi.kind == SaveResult::Kind::Stored, qPrintable(upi.msg.message));
        {
            CounterScale scale;
            QCOMPARE(bookOnScaleScreen<InvBookingWeightWindow>(50101004), QString());
            QCOMPARE(bookOnScaleScreen<CityInvBookingWeightWindow>(50101005), QString());
            printed += 3;  // the cash receipt and note; the party's booking its note
        }
        const SaveResult cancelled = bookOnScreen(50101006, InvBookingWindow::counterTraits());
        QVERIFY2(cancelled.kind == SaveResult::Kind::Stored, qPrintable(cancelled.msg.message));

        QList<qint64> live{50101001, 50101002, 50101003, 50101004, 50101005};

        // ---- The counters beside them on the same PC ----
        {
            // The manual-number counter by its keys: note 70200001 of the hand-numbered book,
            // picked up at the centre, a "Paid" document to Thiruvananthapuram at the tariff.
            ManualBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            QCOMPARE(testsupport::runRoad(&w, messages,
                                          {QStringLiteral("type 70200001"),
                                           QStringLiteral("set cboPickupCenter=Fort Kochi Collection Centre  |MOCC1"),
                                           QStringLiteral("key Return"), QStringLiteral("key Return"), QStringLiteral("key Return"),
                                           QStringLiteral("key Return"), QStringLiteral("type TVM"), QStringLiteral("type 695001"),
                                           QStringLiteral("key Return"), QStringLiteral("key Return"), QStringLiteral("type RAMESH"),
                                           QStringLiteral("key Return"), QStringLiteral("type MEERA"), QStringLiteral("key Return"),
                                           QStringLiteral("key Return"), QStringLiteral("type DOCUMENTS"), QStringLiteral("key Return"),
                                           QStringLiteral("type 0.25"), QStringLiteral("type 1"), QStringLiteral("focus cmdSave"),
                                           QStringLiteral("answer No"), QStringLiteral("press cmdSave"),
                                           QStringLiteral("said Do You Want to Print"),
                                           QStringLiteral("stored Invoice | ConsignmentNo=70200001 | TransactionMode=Paid | BookingMode=Computer"
                                                          " | Sub_BranchCode=MOCC1 | CityCode=TVM | Amount=40"),
                                           QStringLiteral("text lblPreConNo=70200001"), QStringLiteral("focus txtConsignNo")}),
                     QString());
        }
        {
            // The premium counter by its keys: a "Paid" "Orvane" document to Kochi on a typed
            // note of no book, flyer FL12345, amount 150 typed.
            PremiumBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"type 88100001", "focus cboBranch", "key Return", "key Return", "key Return", "focus cboPayment",
                                     "key Return", "type COK", "focus txtPostalCode", "type 682016", "focus txtMobileNo", "key Return",
                                     "key Return", "focus txtFAddr1", "type ANIL KUMAR", "type MG ROAD", "type RAVIPURAM", "type KOCHI",
                                     "type 9847011111", "focus txtTAddr5", "type 9847022222", "focus txtTAddr1", "type RAVI",
                                     "type T NAGAR", "type CHENNAI", "key Return", "focus txtPickup", "key Return", "key Return",
                                     "key Return", "focus txtContain1", "type DOCUMENTS", "type FL12345", "key Return",
                                     "focus txtWeight", "type 0.4", "type 1", "focus txtAmount", "type 150", "focus cmdSave",
                                     "press cmdSave",
                                     "stored Invoice | ConsignmentNo=88100001 | TransactionMode=Paid | Booking_Type=Orvane | Amount=150"
                                     " | SUB_BRANCHCODE=MOCC1 | PAYMENT_TYPE=Cash | Contain3=FL12345",
                                     "text txtConsignNo=88100002"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
        }
        live << 70200001 << 88100001;
        qint64 autoNumber = 0;
        {
            // The automatic-number counter by its keys: a "Paid" document to Kochi, its number
            // the first of the branch's automatic range, given at the save.
            InvBookingAutoWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"focus cboBranch", "key Return", "focus txtDestinationCode", "type COK", "focus cboChoice",
                                     "set cboChoice=Paid", "key Return", "focus txtFAddr1", "type RAJESH TRADERS", "type MG ROAD KOCHI",
                                     "key Return", "focus txtTAddr1", "type SUNDAR STORES", "type RACE COURSE ROAD", "key Return",
                                     "focus txtWeight", "type 0.25", "focus cboType", "key Return", "focus txtPieces", "type 1",
                                     "focus txtAmount", "type 80", "focus cmdSave", "answer No", "press cmdSave",
                                     "said Do You Want to Print",
                                     "stored Invoice | ConsignmentNo=50600000 | TransactionMode=Paid | Amount=80 | BookingMode=Computer"
                                     " | SUB_BRANCHCODE=MOCC1 | BOOKING_TYPE=Normal | PAYMENT_TYPE=Cash | RATE_TYPE=NORMAL",
                                     "text lblPreConNo=50600000"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
            autoNumber = 50600000;
            live << autoNumber;
        }
        // Whatever those booked, the machine's own book goes on where the counters left it.
        QCOMPARE(NextMachineConsignNo(gcnMain(), session().gstrHostName), qint64(50101007));
        {
            // The older concession counter by its keys on the machine's next note: a "Paid"
            // "Normal" document of 0.5 kg to Kochi at the walk-in tariff, its cash receipt and
            // note printed.
            OlderConcessionBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"type 50101007", "set cboBookingType=Normal", "key Return", "key Return", "type COK", "type 682011",
                                     "key Return", "type ANIL KUMAR", "type MARINE DRIVE", "answer No", "key Return",
                                     "focus txtTAddr1", "type SREEJA MENON", "answer No", "type PATTOM", "focus cboType",
                                     "key Return", "type 0.5", "text txtAmount=40.00", "key Return", "focus txtAmount", "type 100",
                                     "type 682011", "type COK", "press cmdSave",
                                     "stored Invoice | ConsignmentNo=50101007 | TransactionMode=Paid | Amount=40 | BOOKING_TYPE=Normal"
                                     " | SUB_BRANCHCODE=MOCC1 | PAYMENT_TYPE=Cash | RATE_TYPE=NORMAL"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
            printed += 2;  // the cash receipt and the note
        }
        QCOMPARE(NextMachineConsignNo(gcnMain(), session().gstrHostName), qint64(50101008));
        {
            // The same-party screen by its keys on the machine's next note: paid party PP002 to
            // Kochi, 0.5 kg at 200 typed, its note printed.
            BulkSamePartyWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"type 50101008", "key Return", "key Return", "type COK", "focus txtFAddr1", "type PP002",
                                     "text txtFAddr1=KAIRALI HANDLOOMS", "focus txtTAddr1", "type C002", "focus txtWeight",
                                     "type 0.5", "focus txtPieces", "key Return", "focus txtAmount", "type 200", "focus cmdSave",
                                     "press cmdSave", "said Do You Want to Print",
                                     "stored Invoice | ConsignmentNo=50101008 | TransactionMode=Paid | Amount=200 | CityCode=COK"
                                     " | FromAddress1=KAIRALI HANDLOOMS | SUB_BRANCHCODE=MOCC1 | PAYMENT_TYPE=Cash | RATE_TYPE=NORMAL"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
            ++printed;  // the note
        }
        {
            // The mass counter by its keys and the scale counter with its manifest: each
            // booking into the open packet of Kottayam; the mass counter prints its note.
            InvMassBookingWindow w({screenargs::ManifestMode::Unset, screenargs::ManifestType::Normal});
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"click txtConsignNo", "type 50101009", "type KTM", "key Return", "focus txtFAddr1",
                                     "type anil kumar", "type MG ROAD", "type RAVIPURAM", "type KOCHI", "type 682016",
                                     "focus txtTAddr1", "type SREEJA MENON", "type MARKET ROAD", "type KOTTAYAM", "type KERALA",
                                     "type 686001", "focus txtWeight", "type .75", "focus cboType", "key Return", "focus txtPieces",
                                     "type 1", "focus txtAmount", "type 65", "focus cmdSave", "press cmdSave", "silent",
                                     "stored Invoice | ConsignmentNo=50101009 | CityCode=KTM | Amount=65 | TransactionMode=Paid"
                                     " | PrintStatus=1 | SUB_BRANCHCODE=MOCC1 | PAYMENT_TYPE=Cash | RATE_TYPE=NORMAL",
                                     "stored Manifest | ConsignmentNo=50101009 | Destination=KTM | ManifestMode=Auto | ManifestNo=0",
                                     "text txtConsignNo=50101010"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
            ++printed;  // the note
            w.close();
        }
        {
            // The scale counter with its manifest by its keys: a "Paid" document typed on the
            // machine's next note, filed into the open packet of Kottayam.
            CounterScale scale;
            InvBookingWeightMFWindow w;
            QVERIFY(!w.loadRefused());
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"focus txtConsignNo", "type 50101010", "focus cboBranch", "key Return", "focus txtDestinationCode",
                                     "type COK", "focus txtPostalCode", "key Return", "focus cboChoice", "set cboChoice=Paid",
                                     "key Return", "focus txtFAddr1", "type RAJESH TRADERS", "type MG ROAD KOCHI", "key Return",
                                     "focus txtTAddr1", "type SUNDAR STORES", "type RACE COURSE ROAD", "key Return", "focus cboType",
                                     "key Return", "focus txtWeight", "type 0.250", "focus txtPieces", "type 1", "focus txtAmount",
                                     "key Return", "focus txtPinCode", "key Return", "focus txtMFDest", "type KTM", "focus cmdSave",
                                     "answer No", "press cmdSave", "said Do You Want to Print",
                                     "stored Invoice | ConsignmentNo=50101010 | TransactionMode=Paid | CityCode=COK | SUB_BRANCHCODE=MOCC1"
                                     " | BOOKING_TYPE=Normal | PAYMENT_TYPE=Cash | RATE_TYPE=NORMAL",
                                     "stored Manifest | ConsignmentNo=50101010 | Destination=KTM | ManifestMode=Auto | ManifestNo=0"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
        }
        live << 50101007 << 50101008 << 50101009 << 50101010;
        {
            // The manual consignment entry by its keys: a hand-written "Paid" note of the
            // day picked up at the centre, 0.5 kg to Kochi, its amount 55 typed.
            ConsignEntryWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"press cmdNew", "key Return", "text cboPickupCenter=Fort Kochi Collection Centre  |MOCC1",
                                     "key Return", "key Return", "key Return", "key Return", "type 88000001", "type COK",
                                     "focus txtWeight", "type 0.5", "focus txtAmount", "type 55", "silent",
                                     "stored Invoice | ConsignmentNo=88000001 | TransactionMode=Paid | BookingMode=Manual | Amount=55"
                                     " | Booking_Type=Normal | SUB_BRANCHCODE=MOCC1 | RATE_TYPE=NORMAL | PAYMENT_TYPE=Cash",
                                     "text txtConsignNo=88000002"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
        }
        live << 88000001;
        {
            // The mango booking by its keys: one 3 kg box of Alphonso to Kochi at the vendor
            // rate; the number is the first of the seasonal range, the row the seasonal table's,
            // no booking of the counter statements.
            MangoBookingWindow w;
            QVERIFY(testsupport::showActive(w));
            QStringList road;
            for (const char *step : {"key Return", "key Return", "type COK", "key Return", "type ANIL KUMAR", "type MARINE DRIVE",
                                     "type KADAVANTHRA", "type KOCHI", "type 9847012345", "type SREEJA MENON", "type PATTOM",
                                     "type PALACE ROAD", "type TRIVANDRUM", "type 9447000111", "set cboBoxWgt=3", "key Return",
                                     "type 1", "key Return", "type MANGOES", "key Return", "type 500", "key Return", "answer No",
                                     "press cmdSave", "said Do You Want to Print",
                                     "stored tbl_MInvoice | ConsignmentNo=50700000 | ToAddress1=SREEJA MENON | Amount=90 | Weight=3"
                                     " | Booking_Type=ALPHONSO",
                                     "none Invoice | ConsignmentNo=50700000"})
                road << QLatin1String(step);
            QCOMPARE(testsupport::runRoad(&w, messages, road), QString());
        }
        // The spreadsheets of the bulk bookings, booked on this PC under the login centre's
        // session: the demo's credit-party workbook under its own numbers, and a corporate
        // customer's sheet for account party MO001 from the bulk number stock.
        const SheetSaveContext sheets{gcnMain(), day, QStringLiteral("MO"), session().gstrLoginUser, session().gstrHostName,
                                      session().gstrCentreCode};
        QList<qint64> sheetBooked;
        {
            const common::Sheet workbook = common::readSheet(qEnvironmentVariable("TAMSELL_SOURCE_DIR")
                                                             + QStringLiteral("/demo/sheets/credit.xls"));
            const SheetCheck sheet = checkCreditSheet(gcnMain(), workbook.rows);
            QVERIFY2(sheet.error.isEmpty() && !sheet.anyRefused && !sheet.rows.isEmpty(), qPrintable(sheet.error));
            const SheetSaveOutcome o = saveCreditSheet(sheets, sheet.rows);
            QVERIFY2(o.saved && o.written == sheet.rows.size(), qPrintable(o.error));
            for (const SheetResult &r : sheet.rows) sheetBooked << r.cells.value(2).toLongLong();
        }
        {
            const QStringList row{QStringLiteral("DAY1"), QStringLiteral("RAVI"), QStringLiteral("HOUSE 1"), QStringLiteral("MAIN ROAD"),
                                  QStringLiteral("NEAR TEMPLE"), QStringLiteral("CHENNAI"), QStringLiteral("TAMIL NADU"),
                                  QStringLiteral("600017"), QStringLiteral("044"), QStringLiteral("9847000000"), QStringLiteral("1"),
                                  QStringLiteral("0.5"), QStringLiteral("BOX"), QStringLiteral("250"), QString(), QStringLiteral("108")};
            const SheetCheck sheet = checkNewSheet(gcnMain(), {row});
            QVERIFY2(sheet.error.isEmpty() && !sheet.anyRefused, qPrintable(sheet.error + sheet.rows.value(0).cells.join(u'|')));
            const SheetSaveOutcome o = saveNewSheet(sheets, QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"), sheet.rows);
            QVERIFY2(o.saved && o.written == 1, qPrintable(o.error));
            const QVariant booked = db::scalar(gcnMain(), QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE PartyCode = 'MO001'"
                                                                         " AND MachineID = ? AND ConsignmentNo BETWEEN 90300000 AND 90399999"),
                                               {session().gstrHostName});
            QVERIFY(booked.isValid());
            sheetBooked << booked.toLongLong();
        }
        std::sort(sheetBooked.begin(), sheetBooked.end());
        QCOMPARE(NextMachineConsignNo(gcnMain(), session().gstrHostName), qint64(50101011));
        // The pre-printed counter proposes and takes the next note of its own book, whatever
        // the automatic-number, premium and seasonal counters booked: never their ranges.
        {
            const NumberQuery q = NumberQuery::fromSession(QStringLiteral("Paid"));
            const qint64 next = modeSeries().propose(q);
            QCOMPARE(next, qint64(50101011));
            QCOMPARE(modeSeries().checkTyped(q, QString::number(next), next).action, NumberVerdict::Action::Accept);
        }
        std::sort(live.begin(), live.end());

        QMap<qint64, InvoiceRow> rows;
        for (qint64 n : live + QList<qint64>{50101006}) rows.insert(n, readInvoice(gcnMain(), n));
        QStringList stored, wanted;
        for (const InvoiceRow &r : std::as_const(rows)) {
            stored << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(r.ConsignmentNo)
                          .arg(r.Amount > 0 ? QStringLiteral("amount") : QStringLiteral("no amount"), r.SUB_BRANCHCODE, r.BOOKING_TYPE,
                               r.RATE_TYPE, r.PAYMENT_TYPE, r.TransactionMode);
            wanted << QStringLiteral("%1 amount %2 %3 NORMAL %4 Paid")
                          .arg(r.ConsignmentNo)
                          .arg(kCentre, r.ConsignmentNo == 88100001 ? QStringLiteral("Orvane") : QStringLiteral("Normal"),
                               r.ConsignmentNo == 50101003 ? QStringLiteral("UPI") : QStringLiteral("Cash"));
        }
        // Every screen stores what the statements and collection reports select and group by:
        // the sheets' bookings as the counters store an account party's, under the centre.
        QMap<qint64, InvoiceRow> sheetRows;
        for (qint64 n : std::as_const(sheetBooked)) {
            const InvoiceRow r = readInvoice(gcnMain(), n);
            sheetRows.insert(n, r);
            stored << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(r.ConsignmentNo)
                          .arg(QStringLiteral("sheet"), r.SUB_BRANCHCODE, r.BOOKING_TYPE, r.RATE_TYPE, r.PAYMENT_TYPE, r.TransactionMode);
            wanted << QStringLiteral("%1 sheet %2 Normal NORMAL Cash Acct. Party").arg(n).arg(kCentre);
        }
        QCOMPARE(stored, wanted);
        QCOMPARE(rows[50101001].Amount, 80.0);  // walk-in tariff of KERALA at 1.2 kg
        QCOMPARE(rows[50101004].Amount, 80.0);
        QCOMPARE(rows[50101005].Amount, 75.0);  // the city rate of COK

        // ---- The head office manifests the bookings to Kochi on its manifest screens and
        // prints each manifest: the scanner, the pre-printed label (123), the HOTC and the
        // manual manifest (typed number 555001). The mass and scale bookings went into the
        // open packet of Kottayam as they were booked. ----
        manifest::ScanContext ho;
        ho.main = gcnMain();
        ho.config = gcnConfig();
        ho.regionCode = session().gstrRegionCode;
        ho.hostName = QStringLiteral("HO-SCANNER");
        ho.loginUser = QStringLiteral("HOCLERK");
        ho.branchCode = ho.workBranchCode = QStringLiteral("MO");
        ho.manifestType = QStringLiteral("Normal");
        const int cokDocs = manifest::destinationDocs(gcnMain(), QStringLiteral("COK")).value_or(0);
        QList<qint64> manifests;
        QMap<qint64, QList<qint64>> manifested;  // by manifest number
        const auto manifestOn = [&](const manifest::ManifestScreenVariant &variant, const QString &mode, qint64 typedNo,
                                    const QList<qint64> &numbers) -> QString {
            ho.manifestMode = mode;
            const manifest::ManifestHeader header{day, QStringLiteral("COK"), QStringLiteral("SURESH"), cokDocs, typedNo};
            int packet = 0;
            for (qint64 n : numbers) {
                const manifest::ScanOutcome o = manifest::scanConsignment(ho, header, {QString::number(n), {}, QStringLiteral("0.250")},
                                                                          variant);
                if (o.result != manifest::ScanResult::Stored)
                    return variant.objectName + u' ' + QString::number(n) + QStringLiteral(": ") + o.message;
                packet = o.packetNo;
            }
            const qint64 no = manifest::numberPacket(ho, header, packet, false);
            if (no <= 0 || (typedNo && no != typedNo)) return variant.objectName + QStringLiteral(": numbered %1").arg(no);
            if (manifest::CountManifestEntries(gcnMain(), day, no) != numbers.size())
                return variant.objectName + QStringLiteral(": %1 rows under %2").arg(manifest::CountManifestEntries(gcnMain(), day, no)).arg(no);
            if (manifest::printManifest(gcnMain(), manifest::chooseManifestPrint(int(numbers.size())), day, header.destination, packet,
                                        no) != manifest::PrintOutcome::Printed)
                return variant.objectName + QStringLiteral(": manifest %1 not printed").arg(no);
            manifests << no;
            manifested.insert(no, numbers);
            return {};
        };
        QCOMPARE(manifestOn(manifest::scannerManifestVariant(), QStringLiteral("Computer"), 0,
                            {50101001, 50101002, 50101003, 50101004, 50101005}),
                 QString());
        QCOMPARE(manifestOn(manifest::manifestBarCodeNoVariant(), QStringLiteral("Computer"), 123, {70200001, 88100001, autoNumber}),
                 QString());
        QCOMPARE(manifestOn(manifest::hotcScanVariant(), QStringLiteral("HOTC"), 0, {50101008}), QString());
        QCOMPARE(manifestOn(manifest::manualManifestVariant(), QStringLiteral("Manual"), 555001, {88000001}), QString());
        printed += int(manifests.size());
        for (qint64 n : {50101009, 50101010})
            QVERIFY2(db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM Manifest WHERE ConsignmentNo = ? AND Destination = 'KTM'"), {n}).isValid(),
                     QByteArray::number(n));
        // The older concession counter filed its booking into this PC's open HOTC packet of Kochi.
        QCOMPARE(db::scalar(gcnMain(), QStringLiteral("SELECT ManifestMode FROM Manifest WHERE ConsignmentNo = 50101007 AND Destination = 'COK'"
                                                      " AND MachineID = ? AND ManifestNo = 0"),
                            {session().gstrHostName})
                     .toString(),
                 QStringLiteral("HOTC"));
        // ---- The outgoing manifest details of the day: the day's consignments under their
        // manifest numbers, the HOTC manifest apart, the open Kottayam packet unnumbered ----
        {
            QSet<qint64> ours;
            for (qint64 n : live) ours << n;
            QMap<qint64, QList<qint64>> listed;
            QMap<qint64, double> listedWeight;
            for (const QString &destination : {QStringLiteral("COK"), QStringLiteral("KTM")}) {
                const reports::ReportData details = reports::readOutMF(gcnMain(), {day, destination});
                for (int i = 0; i < details.rowCount(); ++i) {
                    const QVariantList r = details.row(i);
                    if (ours.contains(r.value(3).toLongLong())) {
                        listed[r.value(5).toLongLong()] << r.value(3).toLongLong();
                        listedWeight[r.value(3).toLongLong()] = r.value(4).toDouble();
                    }
                }
            }
            QMap<qint64, QList<qint64>> wantedListed = manifested;
            wantedListed.remove(manifests.at(2));  // the HOTC manifest has reports of its own
            wantedListed.insert(0, {50101009, 50101010});
            for (QList<qint64> &l : listed) std::sort(l.begin(), l.end());
            for (QList<qint64> &l : wantedListed) std::sort(l.begin(), l.end());
            QCOMPARE(listed, wantedListed);
            QCOMPARE(listedWeight.value(50101001), 1.2);  // the booked weight above the scanned 0.250
        }

        // ---- One booking cancelled; a manifested one cannot be ----
        const reprint::BookingContext counter = reprint::BookingContext::fromSession();
        QCOMPARE(reprint::cancelBooking(counter, 50101004).kind, reprint::ChangeResult::Kind::Refused);
        QVERIFY(reprint::cancelBooking(counter, 50101006).done());
        ho.manifestMode = QStringLiteral("Computer");
        const manifest::ScanOutcome late = manifest::scanConsignment(
            ho, {day, QStringLiteral("COK"), QStringLiteral("SURESH"), cokDocs, 0}, {QStringLiteral("50101006"), {}, {}},
            manifest::scannerManifestVariant());
        QCOMPARE(late.result, manifest::ScanResult::Cancelled);

        // ---- A POD and a cash bill printed again ----
        const PodOutcome pod = printPod(PodContext::fromSession(PodVariant::Reprint), 50101002, PodVariant::Reprint);
        QVERIFY2(pod.kind == PodOutcome::Kind::Printed, qPrintable(pod.status + pod.notice.message));
        ++printed;
        const reprint::CashBillResult bill = reprint::printDuplicateCashBill(reprint::CashBillContext::fromSession(),
                                                                             QStringLiteral("50101001"));
        QVERIFY2(bill.kind == reprint::CashBillResult::Kind::Printed, qPrintable(bill.notice.message));
        ++printed;

        // ---- The centre's statements: exactly the live bookings, with their totals ----
        qint64 livePaise = 0;
        for (qint64 n : live) livePaise += qRound64(rows[n].Amount * 100);
        reports::StatementFilter f;
        f.mode = QStringLiteral("Paid");
        f.from = f.to = day;
        f.userBranch = f.loginBranch = QStringLiteral("MO");
        f.subBranch = kCentre;
        const reports::ReportData statement = reports::run(gcnMain(), reports::modeStatementDefinition(),
                                                           reports::modeStatementQuery(f));
        QList<qint64> listed;
        for (int r = 0; r < statement.rowCount(); ++r) listed << statement.value(r, 1).toLongLong();
        QCOMPARE(listed, live);
        QCOMPARE(statement.total(5), livePaise);

        const reports::DailyPaidStatement paid = reports::readDailyPaid(
            gcnMain(), {day, false, QStringLiteral("MO"), QStringLiteral("MO"), QStringLiteral("COLLECTION CENTRE"), kCentre});
        QMap<QString, std::pair<qint64, qint64>> byType;  // docs and paise by booking type
        for (qint64 n : live) {
            byType[rows[n].BOOKING_TYPE].first += 1;
            byType[rows[n].BOOKING_TYPE].second += qRound64(rows[n].Amount * 100);
        }
        QStringList typeLines, wantedLines;
        for (const auto &line : paid.typeLines) typeLines << QStringLiteral("%1 %2 %3").arg(line.remark).arg(line.docs).arg(line.paise);
        for (auto it = byType.cbegin(); it != byType.cend(); ++it)
            wantedLines << QStringLiteral("%1 %2 %3").arg(it.key()).arg(it->first).arg(it->second);
        QCOMPARE(typeLines, wantedLines);
        // The head office's: the branch's bookings before the day and exactly the day's.
        QMap<QString, std::pair<qint64, qint64>> added;
        for (const auto &line : reports::readDailyPaid(gcnMain(), headOffice).typeLines) added[line.remark] = {line.docs, line.paise};
        for (const auto &line : before.typeLines) {
            added[line.remark].first -= line.docs;
            added[line.remark].second -= line.paise;
        }
        added.removeIf([](const auto &it) { return it.value() == std::pair<qint64, qint64>{0, 0}; });
        QCOMPARE(added, byType);
        // The centre's account-party statement: exactly the sheets' bookings.
        {
            reports::StatementFilter acct = f;
            acct.mode = QStringLiteral("Acct. Party");
            acct.subBranch.clear();
            acct.officeType = QStringLiteral("COLLECTION CENTRE");
            acct.centre = kCentre;
            const reports::ReportData accounts = reports::run(gcnMain(), reports::branchWiseStatementDefinition(),
                                                              reports::branchWiseStatementQuery(acct));
            QList<qint64> accountsListed;
            for (const QVariantList &r : accounts.rows) accountsListed << r.value(1).toLongLong();
            QCOMPARE(accountsListed, sheetBooked);
        }

        // ---- The collection report of the centre: one line a payment, the cancelled apart ----
        reports::DailyCollectionFilter cf;
        cf.day = day;
        cf.branch = QStringLiteral("MO");
        cf.subBranch = kCentre;
        const reports::DailyCollection collection = reports::readDailyCollection(gcnMain(), cf);
        // One figure line a booking type and payment, the cancelled booking among them and
        // apart; the booked runs over the whole selection in number order.
        // The sheets' account-party bookings count among the documents, at no amount.
        QMap<QString, std::pair<qint64, qint64>> byPayment;  // "type|mode|payment": docs and paise
        QString lastTime;
        for (const InvoiceRow &r : rows.values() + sheetRows.values()) {
            auto &sum = byPayment[r.BOOKING_TYPE + u'|' + r.TransactionMode + u'|' + r.PAYMENT_TYPE];
            sum.first += 1;
            sum.second += r.TransactionMode == u"Paid" ? qRound64(r.Amount * 100) : 0;
            if (r.BookingMode == u"Computer") lastTime = qMax(lastTime, r.BookingTime.trimmed());
        }
        QStringList figures;
        int line = 0;
        for (auto it = byPayment.cbegin(); it != byPayment.cend(); ++it)
            figures << QStringLiteral("%1|%2-%3|%4||%5|%6|0.00")
                           .arg(++line)
                           .arg(it.key().section(u'|', 1, 1) == u"Paid" ? QStringLiteral("Paid") : QStringLiteral("Acct"),
                                it.key().section(u'|', 0, 0), it.key().section(u'|', 2))
                           .arg(it->first)
                           .arg(money(it->second));
        const qint64 docs = live.size() + sheetBooked.size();
        const qint64 sparePaise = qRound64(rows[50101006].Amount * 100);
        const QString dashes = QStringLiteral("||||--------|--------|--------");
        QCOMPARE(gridLines(reports::dailyCollectionRows(collection, false)).join(u'\n'),
                 (figures
                  + QStringList{dashes, QStringLiteral("|TOTAL|||%1|%2|0.00").arg(docs + 1).arg(money(livePaise + sparePaise)),
                                QStringLiteral("|Cancel ConNo."), QStringLiteral("|Paid-Normal|Cash||1|%1|0.00").arg(money(sparePaise)),
                                dashes, QStringLiteral("|Grand Total|||%1|%2|0.00").arg(docs).arg(money(livePaise)), dashes,
                                QStringLiteral("|Booked Cons."), QStringLiteral("|Paid-Normal|Cash||50101001|50101010"),
                                QStringLiteral("|Paid-Normal|UPI||50101003|50101003"),
                                QStringLiteral("|Paid-Normal|Cash||%1|%1").arg(autoNumber),
                                QStringLiteral("|Acct-Normal|Cash||60100001|60100003"),  // the demo workbook's
                                QStringLiteral("|Paid-Normal|Cash||70200001|70200001"),
                                QStringLiteral("|Paid-Normal|Cash||88000001|88000001"),
                                QStringLiteral("|Paid-Orvane|Cash||88100001|88100001"),
                                QStringLiteral("|Acct-Normal|Cash||%1|%1").arg(sheetBooked.last()), QStringLiteral("|Last Bk Time:||") + lastTime})
                     .join(u'\n'));

        // ---- Every print of the day is a whole PDF file in the print folder ----
        const QFileInfoList files = QDir(prints.path()).entryInfoList(QDir::Files, QDir::Name);
        QStringList names;
        for (const QFileInfo &file : files) {
            names << file.fileName();
            QFile pdf(file.filePath());
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY2(pdf.read(5) == "%PDF-", qPrintable(file.fileName()));
        }
        QVERIFY2(names.size() == printed && names.filter(QStringLiteral(".pdf")).size() == printed,
                 qPrintable(QStringLiteral("%1 prints: ").arg(printed) + names.join(u' ')));
        // Each print shows what was stored: a booking's print its number, destination, sender
        // and weight; a manifest every consignment of it with its weight.
        static const QRegularExpression numbered(QStringLiteral("^[A-Za-z_]+?_(\\d+)_"));
        for (const QFileInfo &file : files) {
            const QString text = pdfText(file.filePath());
            const QByteArray at = file.fileName().toUtf8() + ":\n" + text.toUtf8();
            const qint64 n = numbered.match(file.fileName()).captured(1).toLongLong();
            QVERIFY2(n > 0, at);
            if (file.fileName().startsWith(u"Manifest_")) {
                QVERIFY2(manifested.contains(n), at);
                for (qint64 c : manifested.value(n)) {
                    QVERIFY2(text.contains(QString::number(c)), at);
                    const double weight = db::scalar(gcnMain(), QStringLiteral("SELECT Weight FROM Manifest WHERE ConsignmentNo = ? AND ManifestNo = ?"),
                                                     {c, n}).toDouble();
                    QVERIFY2(text.contains(QString::number(weight, 'f', 3)), at);
                }
                continue;
            }
            QVERIFY2(rows.contains(n), at);
            const InvoiceRow &r = rows[n];
            // The mass counter's note leaves the number to its pre-printed form.
            QStringList values{r.Destination.trimmed(), r.FromAddress[0].trimmed()};
            if (n != 50101009) values << QString::number(r.ConsignmentNo);
            values << QString::number(r.Weight, 'f', 3);
            for (const QString &value : std::as_const(values)) QVERIFY2(text.contains(value), at + "\nwithout " + value.toUtf8());
        }
    }
};

TAMSELL_TEST(TstDayAtCounter)
#include "tst_dayatcounter.moc"
