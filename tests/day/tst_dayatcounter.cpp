#include "booking/save/concessionsave.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/screens/frminvbooking.h"
#include "booking/screens/frminvbookingweight.h"
#include "booking/save/invoicerow.h"
#include "booking/form/podroad.h"
#include "common/message.h"
#include "devices/scaleweight.h"
#include "data/database.h"
#include "manifest/manifestprints.h"
#include "manifest/scannercore.h"
#include "print/printjob.h"
#include "reports/dailycollection.h"
#include "reports/dailypaid.h"
#include "reports/reportrunner.h"
#include "reports/statements.h"
#include "reprint/cancelreissue.h"
#include "reprint/cashbill.h"
#include "reports/support_fixture.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/counterroad.h"
#include "support/fakescale.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A day at a collection centre's counter: bookings on every booking screen, the head
// office manifests them and prints the manifest, one booking is cancelled, a POD and a
// cash bill are printed again; then the centre's statements and the collection report
// list exactly the day's bookings with their totals, and every print is a PDF.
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

        const QList<qint64> live{50101001, 50101002, 50101003, 50101004, 50101005};
        QMap<qint64, InvoiceRow> rows;
        for (qint64 n : live + QList<qint64>{50101006}) rows.insert(n, readInvoice(gcnMain(), n));
        // Every screen stores what the statements and collection reports select and group by.
        for (const InvoiceRow &r : std::as_const(rows)) {
            const QByteArray at = QByteArray::number(r.ConsignmentNo);
            QVERIFY2(r.ConsignmentNo > 0, at);
            QVERIFY2(r.Amount > 0, at);
            QCOMPARE(r.SUB_BRANCHCODE, kCentre);
            QCOMPARE(r.BOOKING_TYPE, QStringLiteral("Normal"));
            QCOMPARE(r.RATE_TYPE, QStringLiteral("NORMAL"));
            QCOMPARE(r.PAYMENT_TYPE, r.ConsignmentNo == 50101003 ? QStringLiteral("UPI") : QStringLiteral("Cash"));
            QCOMPARE(r.TransactionMode, QStringLiteral("Paid"));
        }
        QCOMPARE(rows[50101001].Amount, 80.0);  // walk-in tariff of KERALA at 1.2 kg
        QCOMPARE(rows[50101004].Amount, 80.0);
        QCOMPARE(rows[50101005].Amount, 75.0);  // the city rate of COK

        // ---- The head office manifests the live bookings to Kochi and prints the manifest ----
        manifest::ScanContext ho;
        ho.main = gcnMain();
        ho.config = gcnConfig();
        ho.regionCode = session().gstrRegionCode;
        ho.hostName = QStringLiteral("HO-SCANNER");
        ho.loginUser = QStringLiteral("HOCLERK");
        ho.branchCode = ho.workBranchCode = QStringLiteral("MO");
        ho.manifestMode = QStringLiteral("Computer");
        ho.manifestType = QStringLiteral("Normal");
        const manifest::ManifestHeader header{day, QStringLiteral("COK"), QStringLiteral("SURESH"),
                                              manifest::destinationDocs(gcnMain(), QStringLiteral("COK")).value_or(0)};
        int packet = 0;
        for (qint64 n : live) {
            const manifest::ScanOutcome o = manifest::scanConsignment(ho, header, {QString::number(n), {}, QStringLiteral("0.250")},
                                                                      manifest::scannerManifestVariant());
            QVERIFY2(o.result == manifest::ScanResult::Stored, qPrintable(QString::number(n) + u' ' + o.message));
            packet = o.packetNo;
        }
        const qint64 manifestNo = manifest::numberPacket(ho, header, packet, false);
        QVERIFY(manifestNo > 0);
        QCOMPARE(manifest::CountManifestEntries(gcnMain(), day, manifestNo), int(live.size()));
        QCOMPARE(manifest::printManifest(gcnMain(), manifest::chooseManifestPrint(int(live.size())), day, header.destination,
                                         packet, manifestNo),
                 manifest::PrintOutcome::Printed);
        ++printed;

        // ---- One booking cancelled; a manifested one cannot be ----
        const reprint::BookingContext counter = reprint::BookingContext::fromSession();
        QCOMPARE(reprint::cancelBooking(counter, 50101004).kind, reprint::ChangeResult::Kind::Refused);
        QVERIFY(reprint::cancelBooking(counter, 50101006).done());
        const manifest::ScanOutcome late = manifest::scanConsignment(ho, header, {QStringLiteral("50101006"), {}, {}},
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
        for (const QVariantList &r : statement.rows) listed << r.value(1).toLongLong();
        QCOMPARE(listed, live);
        QCOMPARE(statement.total(5), livePaise);

        const reports::DailyPaidStatement paid = reports::readDailyPaid(
            gcnMain(), {day, false, QStringLiteral("MO"), QStringLiteral("MO"), QStringLiteral("COLLECTION CENTRE"), kCentre});
        QCOMPARE(paid.typeLines.size(), 1);
        QCOMPARE(paid.typeLines.first().remark, QStringLiteral("Normal"));
        QCOMPARE(paid.typeLines.first().docs, qint64(live.size()));
        QCOMPARE(paid.typeLines.first().paise, livePaise);

        // ---- The collection report of the centre: one line a payment, the cancelled apart ----
        reports::DailyCollectionFilter cf;
        cf.day = day;
        cf.branch = QStringLiteral("MO");
        cf.subBranch = kCentre;
        const reports::DailyCollection collection = reports::readDailyCollection(gcnMain(), cf);
        const qint64 upiPaise = qRound64(rows[50101003].Amount * 100);
        const qint64 sparePaise = qRound64(rows[50101006].Amount * 100);
        QString lastTime;
        for (const InvoiceRow &r : std::as_const(rows)) lastTime = qMax(lastTime, r.BookingTime);
        const QString dashes = QStringLiteral("||||--------|--------|--------");
        QCOMPARE(gridLines(reports::dailyCollectionRows(collection, false)).join(u'\n'),
                 (QStringList{QStringLiteral("1|Paid-Normal|Cash||5|%1|0.00").arg(money(livePaise - upiPaise + sparePaise)),
                              QStringLiteral("2|Paid-Normal|UPI||1|%1|0.00").arg(money(upiPaise)), dashes,
                              QStringLiteral("|TOTAL|||6|%1|0.00").arg(money(livePaise + sparePaise)),
                              QStringLiteral("|Cancel ConNo."),
                              QStringLiteral("|Paid-Normal|Cash||1|%1|0.00").arg(money(sparePaise)), dashes,
                              QStringLiteral("|Grand Total|||5|%1|0.00").arg(money(livePaise)), dashes,
                              QStringLiteral("|Booked Cons."), QStringLiteral("|Paid-Normal|Cash||50101001|50101006"),
                              QStringLiteral("|Paid-Normal|UPI||50101003|50101003"),
                              QStringLiteral("|Last Bk Time:||") + lastTime})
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
    }
};

TAMSELL_TEST(TstDayAtCounter)
#include "tst_dayatcounter.moc"
