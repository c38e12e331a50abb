/*
 * Checks the weighing screens' prints and reprints: piece and consignment labels, the app POD
 * page, the consignment note, and the frame from which an operator reprints them. The first tests
 * feed fixed values to the text and layout functions and compare results with expected strings or
 * golden files. The later ones load demo data on a test server, add bookings, app bookings and
 * piece rows through the helpers, and run the print functions with captured jobs and messages.
 * They then count jobs, log rows and print marks, because a refused or failed print must leave
 * nothing behind.
 */
#include "booking/prints/podroad.h"
#include "booking/prints/seasonpod.h"
#include "booking/prints/weighprints.h"
#include "booking/save/invoicerow.h"
#include "booking/save/weighreprint.h"
#include "common/message.h"
#include "data/database.h"
#include "reprint/weighreprintframe.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "fixtures.h"
#include "print/clsmultipgpreview.h"
#include "print/core/printfont.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using reprinttest::compareGolden;
using reprinttest::logRows;
using reprinttest::printStatus;
using testsupport::sampleBooking;

namespace {

// The common ground of the three golden labels. Time, pieces and serial are left at their defaults
// here, because they are what the label kinds fill in differently.
booking::WeighLabel sampleLabel()
{
    booking::WeighLabel l;
    l.cityCode = QStringLiteral("BLR");
    l.hubName = QStringLiteral("BANGALORE HUB");
    l.cityName = QStringLiteral("BANGALORE");
    l.reference = QStringLiteral("APP2026121600042");
    l.consignment = QStringLiteral("RWK50460001");
    l.bookingDate = QDate(2026, 12, 16);
    return l;
}

// The app POD page as the printer receives it.
QString appPodJob(const QSqlRecord &row, const booking::PodPrintValues &v, const booking::AppPodValues &app)
{
    // Must stand before the document is started and ended, so that the finished job lands here and
    // not on a printer.
    print::JobCapture capture;
    clsMultiPgPreview page;
    page.setPaperForm(QStringLiteral("ZVNN"));
    page.pStartDoc();
    booking::SeasonPodFirm firm;
    firm.officeCity = QStringLiteral("THIRUVANANTHAPURAM");
    firm.officeStreet = QStringLiteral("MG ROAD");
    firm.officeLine = QStringLiteral("KERALA Ph: 0471 2345678");
    booking::drawSeasonPodPage(page, booking::appPodPage(row, v, app, firm));
    // A failed end or any number of jobs other than one gives an empty text. The callers'
    // contains() checks then fail with a plain message, and first() is not called on an empty
    // list.
    if (!page.pEndDoc() || capture.jobs.size() != 1) return {};
    return capture.jobs.first().toText();
}

// Print values for a fixed moment, so that the printed time in the golden pages does not change
// from run to run. The flag chooses between a first print and a reprint, which carries the word
// REPRINT.
booking::PodPrintValues podValues(bool reprint)
{
    booking::PodPrintValues v;
    v.reprint = reprint;
    v.regionCode = QStringLiteral("RWK");
    v.workBranch = QStringLiteral("MO");
    v.printTime = QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9));
    return v;
}

const QString kPrinterError = QStringLiteral("Printer not Connected. Please Contact Your Administrator");

// The reprint tests' POD context, on the weighing machine.
booking::PodContext weighPodContext(QSqlDatabase main)
{
    // Starts from the shared context and changes two fields. The host name differs from the
    // machine stored in the bookings, COUNTER-1, so a test can tell from the page which of the two
    // was printed.
    booking::PodContext c = reprinttest::podContext(main);
    c.hostName = QStringLiteral("WEIGH-PC");
    c.appReference = QStringLiteral("WPREF1");
    return c;
}

booking::WeighPrintContext printContext(QSqlDatabase main)
{
    booking::WeighPrintContext c;
    // This copies the handle, not the connection: the context works on the caller's open database.
    // It has to be gone before db::close, which is why the tests keep it in their inner block.
    c.main = main;
    c.regionCode = QStringLiteral("RWK");
    c.companyName = QStringLiteral("ZAVONEX");
    c.companyPhone = QStringLiteral("9847000000");
    c.labelPrinter = QStringLiteral("pdf:/tmp");
    c.manifestPrinter = QStringLiteral("pdf:/tmp");
    // The report templates come from the source tree, so the variable must be set for the note
    // tests to find them; the filled print file goes to the temporary folder instead.
    c.reportPath = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports");
    c.prtPath = QDir::tempPath();
    c.workBranch = QStringLiteral("MO");
    return c;
}

// Adds one weighed piece of fixed weight 2. The entry time decides the place of the piece among
// its fellows, so tests with several pieces give them different times. The values are bound in
// column order, not in the order of the parameters.
void addPiece(QSqlDatabase main, const QString &ref, qint64 number, const QDateTime &when, const QString &flag)
{
    db::execCount(main, QStringLiteral("INSERT INTO TBL_APPS_NO_PCS_ENTRY (EntryDate, Ref_No, Consign_No, Weight, WeightFlag) "
                                       "VALUES (?, ?, ?, 2, ?)"),
                  {when, ref, number, flag});
}

// Adds an app booking for BENGALURU. The number is a QVariant so that a null one can be stored: a
// reference that is booked while its consignment number is still missing.
void addApp(QSqlDatabase main, const QString &ref, const QVariant &number, int bookingStatus, const QDate &day)
{
    db::execCount(main, QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, ConsignmentNo, BookingStatus, MF_CityCode, "
                                       "MF_CityNAME) VALUES (?, ?, ?, ?, 'BLR', 'BENGALURU')"),
                  {ref, day, number, bookingStatus});
}

// Cancels a booking that was already inserted. The row stays in the table, so the tests can tell a
// cancelled number from one that does not exist.
void cancel(QSqlDatabase main, qint64 n)
{
    db::execCount(main, QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = ?"), {n});
}

}  // namespace

// QtTest runs the private slots, and a slot ending in _data supplies the rows for the slot it is
// named after. The database tests call loadDemo themselves and use their own connection name and
// consignment numbers, so that none relies on bookings another one inserted.
class TstWeighPrints : public QObject {
    Q_OBJECT
private slots:
    // The label's counted texts: pieces as one plus the others, the entry time's form, and a
    // branch booking's two counts added.
    void labelTexts()
    {
        QCOMPARE(booking::labelPiecesText(1), QStringLiteral("No.Of.Pcs:  1 "));
        // Four pieces read as one plus the other three. A single piece has no plus sign, and a
        // count of zero gives an empty text instead of a line with 0.
        QCOMPARE(booking::labelPiecesText(4), QStringLiteral("No.Of.Pcs: 1+ 3 "));
        QCOMPARE(booking::labelPiecesText(0), QString());
        // Both results are 12 characters long, the second one filled up with a blank. The last
        // group is not the milliseconds, which are 0 in both inputs.
        QCOMPARE(booking::pieceEntryTime(QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30))), QStringLiteral("10:15:30:123"));
        QCOMPARE(booking::pieceEntryTime(QDateTime(QDate(2026, 3, 5), QTime(10, 15, 7))), QStringLiteral("10:15:07:37 "));
        // The two halves are added, with two digits on the left side as well: "10+5" is 15. A text
        // without a plus sign is the count itself, and an empty one counts 0.
        QCOMPARE(booking::piecesCount(QStringLiteral("1+2")), 3);
        QCOMPARE(booking::piecesCount(QStringLiteral("10+5")), 15);
        QCOMPARE(booking::piecesCount(QStringLiteral("12")), 12);
        QCOMPARE(booking::piecesCount(QStringLiteral("")), 0);
    }

    // The app piece label (the third of four pieces) and the branch label of a "1+2"
    // booking, whole, as the label printer receives them.
    void labelGoldens()
    {
        // The three labels start from the same sample, so the golden files differ by the label
        // kind and by the fields set here.
        booking::WeighLabel piece = sampleLabel();
        piece.time = booking::pieceEntryTime(QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30)));
        piece.pieces = 4;
        piece.serial = 3;
        compareGolden(QStringLiteral("weigh_piece_label"),
                      booking::weighLabelLayout(piece, booking::WeighLabelKind::Piece, QStringLiteral("RWK"), {},
                                                QStringLiteral("9847000000"))
                          .toText());
        booking::WeighLabel branch = sampleLabel();
        branch.hubName.clear();  // a hub without a van mapping: blanks
        branch.time = QStringLiteral("14:05:09");
        // The label takes a plain number: "1+2" becomes 3 here, which labelPiecesText writes as
        // "1+ 2".
        branch.pieces = booking::piecesCount(QStringLiteral("1+2"));
        compareGolden(QStringLiteral("weigh_branch_label"),
                      booking::weighLabelLayout(branch, booking::WeighLabelKind::Consignment, QStringLiteral("RWK"),
                                                QStringLiteral("  "), QStringLiteral("9847000000"))
                          .toText());
        // The app screen's copy of the consignment label: the city code alone on line 1, the
        // reference line, the booking time.
        booking::WeighLabel app = sampleLabel();
        app.time = QStringLiteral("14:05:09");
        app.pieces = 2;
        compareGolden(QStringLiteral("weigh_app_consign_label"),
                      booking::weighLabelLayout(app, booking::WeighLabelKind::AppConsignment, QStringLiteral("RWK"), {},
                                                QStringLiteral("9847000000"))
                          .toText());
    }

    // The app POD's pieces and amount rules.
    void appPodFields_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("count");
        // The plain literals reach the QString columns as QString, through QtTest's own overload
        // for character pointers.
        QTest::newRow("set, by weight") << "1+4" << "" << 5;
        QTest::newRow("set, one by one") << "1+4" << "One2One" << 1;  // not one count: its leading number
        QTest::newRow("one count") << "3" << "One2One" << 3;
        QTest::newRow("two digits") << "12" << "" << 12;
        // Rounded to the nearest whole: 2.6 gives 3, where cutting off the fraction would give 2.
        QTest::newRow("decimal") << "2.6" << "" << 3;
    }
    void appPodFields()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, flag);
        QFETCH(int, count);
        QCOMPARE(booking::appPodPieces(pieces, flag), count);
    }
    void appPodAmounts()
    {
        // The results are 8 characters wide with the text at the right, so the amount keeps its
        // column: 120 becomes two blanks and "120.00", 80.5 three blanks and "80.50".
        QCOMPARE(booking::appPodAmount(QStringLiteral("Paid"), 150), QStringLiteral("    ****"));
        // The blanks around the mode must not hide it: a stored text with padding still counts as
        // an account booking.
        QCOMPARE(booking::appPodAmount(QStringLiteral(" Acct. Party "), 150), QStringLiteral("     A/C"));
        QCOMPARE(booking::appPodAmount(QStringLiteral("To Pay"), 120), QStringLiteral("  120.00"));
        QCOMPARE(booking::appPodAmount(QStringLiteral("Not Paid"), 80.5), QStringLiteral("   80.50"));
        // A mode that prints no amount gives eight blanks and not an empty text, so the field
        // keeps its width.
        QCOMPARE(booking::appPodAmount(QStringLiteral("I.O.C."), 150), QStringLiteral("        "));
        QCOMPARE(booking::appPodAmount(QStringLiteral("Credit Card"), 150), QStringLiteral("        "));
    }

    // Two whole pages: an account booking of a POD party ("****", "A/C", "Parcel", the
    // customer id whole as sender line 4, the sort code block) and a to-pay booking of 120 reprinted.
    void appPodGoldens()
    {
        // The booking time is fixed, as the page is compared whole with a golden file.
        booking::InvoiceRow r = sampleBooking(50460001, QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.PartyCode = QStringLiteral("MO001");
        r.BOOKING_TYPE = QStringLiteral("International");
        r.Weight = 2.5;
        r.Pieces = QStringLiteral("3");
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.FromAddress[3] = QStringLiteral("NOT PRINTED FOR AN ACCOUNT");
        booking::AppPodValues app;
        app.reference = QStringLiteral("APP2026121600042-LONG-REFERENCE");  // the line cut at 30
        app.weightFlag = QStringLiteral("One2One");
        app.podParty = true;
        app.customerId = QStringLiteral("12345678");
        app.sortCode = QStringLiteral("TV05");
        app.sector = QStringLiteral("TVM");
        const QString acct = appPodJob(testsupport::invoiceRecord(r), podValues(false), app);
        // Checked apart from the golden page, so that a lost word is reported by name before the
        // whole text is compared.
        QVERIFY(acct.contains(QStringLiteral("Parcel")));
        compareGolden(QStringLiteral("weigh_app_pod_acct"), acct);

        booking::InvoiceRow t = sampleBooking(50460002, QDateTime(QDate(2026, 12, 16), QTime(9, 31, 0)));
        t.TransactionMode = QStringLiteral("To Pay");
        t.Amount = 120;
        t.DocumentType = QStringLiteral("Doc");
        // The party, customer and sort code fields stay at their defaults, so this page shows the
        // layout without those blocks.
        booking::AppPodValues plain;
        plain.reference = QStringLiteral("APP7");
        plain.hostName = QStringLiteral("WEIGH-PC");
        // Printed as a reprint: the page carries the word REPRINT and the host name given in the
        // app values.
        const QString toPay = appPodJob(testsupport::invoiceRecord(t), podValues(true), plain);
        QVERIFY(toPay.contains(QStringLiteral("  120.00")));  // the amount field whole at the right of its row
        QVERIFY(toPay.contains(QStringLiteral("REPRINT")));
        QVERIFY(toPay.contains(QStringLiteral("WEIGH-PC")));
        compareGolden(QStringLiteral("weigh_app_pod_topay"), toPay);
    }

    // Every field of the app POD lands whole on form ZVNN (7.6 x 4 in): no row wraps at the
    // page's edge (the pieces heading, "Kg. Gms.", the amount and the weight stay on their
    // rows), nothing passes the right edge, and the foot (bar code, number, print line)
    // stays on the one page.
    void appPodFitsItsForm()
    {
        booking::InvoiceRow r = sampleBooking(50460002, QDateTime(QDate(2026, 12, 16), QTime(9, 31, 0)));
        r.TransactionMode = QStringLiteral("To Pay");
        // Written with two decimals this is "12345.50", 8 characters, which fills the amount field
        // without a blank to spare.
        r.Amount = 12345.5;
        r.BOOKING_TYPE = QStringLiteral("International");
        booking::AppPodValues app;
        app.reference = QStringLiteral("APP2026121600042");
        app.sortCode = QStringLiteral("TV05");
        app.sector = QStringLiteral("TVM");
        print::JobCapture capture;
        clsMultiPgPreview page;
        page.setPaperForm(QStringLiteral("ZVNN"));
        page.pStartDoc();
        booking::SeasonPodFirm firm;
        firm.officeCity = QStringLiteral("THIRUVANANTHAPURAM");
        booking::drawSeasonPodPage(page, booking::appPodPage(testsupport::invoiceRecord(r), podValues(false), app, firm));
        QVERIFY(page.pEndDoc());
        QCOMPARE(capture.jobs.size(), 1);
        // Anything pushed past the lower edge onto a second page is caught here, before the
        // positions on the first page are measured.
        QCOMPARE(capture.jobs.first().pages.size(), 1);
        QStringList texts;
        double lowest = 0;
        // Walks the drawn items and keeps the lowest edge reached. Texts and boxes are measured;
        // items of another kind are passed over.
        for (const print::PrintItem &item : capture.jobs.first().pages.first().items) {
            if (const auto *t = std::get_if<print::TextItem>(&item)) {
                // The right edge is the item's start plus the width of its text in its own font,
                // both in inches. The text is trimmed first, so blanks that merely fill up a field
                // do not count as overrun.
                const double right = t->pos.x() + print::textWidth(t->font, t->text.trimmed());
                QVERIFY2(right <= 7.6, qPrintable(QStringLiteral("%1 ends at %2 in").arg(t->text.trimmed()).arg(right)));
                lowest = std::max(lowest, t->pos.y() + print::textHeight(t->font));
                texts << t->text.trimmed();
            } else if (const auto *b = std::get_if<print::RectItem>(&item)) {
                QVERIFY2(b->rect.right() <= 7.6, qPrintable(QStringLiteral("a box ends at %1 in").arg(b->rect.right())));
                lowest = std::max(lowest, b->rect.bottom());
            }
        }
        // Compared after the loop, since the lowest item need not be the last one drawn.
        QVERIFY2(lowest <= 4.0, qPrintable(QStringLiteral("the page ends at %1 in").arg(lowest)));
        // The list is searched for complete items, not for parts of them, so a field broken over
        // two rows is missing here even if both halves were printed. "Internationa" is intended:
        // the field keeps 12 of the 13 letters.
        for (const QString &whole : {QStringLiteral("No.of Pcs"), QStringLiteral("Kg. Gms."), QStringLiteral("12345.50"),
                                     QStringLiteral("Internationa"), QStringLiteral("Non-Doc"), QStringLiteral("1.250")})
            QVERIFY2(texts.contains(whole), qPrintable(whole));
    }

    // The note's sections: the payment words by mode, the sender lines 3 and 4 of an account
    // booking only, the number in eight digits, "10+5" as 15, and the reprint's time.
    void noteSections_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sender3");
        // The booking in these rows keeps the sample's own amount; the mode alone decides whether
        // it prints as 150.00, as A/C or not at all.
        QTest::newRow("paid") << "Paid" << "CASH" << "150.00" << "";
        QTest::newRow("account") << "Acct. Party" << "CREDIT" << "A/C" << "ERNAKULAM";
        QTest::newRow("ioc") << "I.O.C." << "IOC" << "" << "";
        QTest::newRow("to pay") << "To Pay" << "TO PAY" << "150.00" << "";
        QTest::newRow("not paid") << "Not Paid" << "NOTPAID" << "150.00" << "";
        // A mode without a rule leaves both the label and the amount empty instead of borrowing
        // those of another mode.
        QTest::newRow("other") << "Free" << "" << "" << "";
    }
    void noteSections()
    {
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(QString, amount);
        QFETCH(QString, sender3);
        // A short number on purpose: 123 is filled up with zeros to eight digits, giving
        // RWK00000123.
        booking::InvoiceRow r = sampleBooking(123);
        r.TransactionMode = mode;
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.Pieces = QStringLiteral("10+5");
        // The region code is passed with a blank at its end. The expected number has no gap after
        // RWK, so the code is trimmed before it is joined to the number.
        const auto sections = booking::counterBooking2Sections(testsupport::invoiceRecord(r), QStringLiteral("RWK "),
                                                               QStringLiteral("MO"), false, {});
        QStringList names;
        for (const auto &s : sections) names << s.name;
        // The order matters as much as the names: BODY4 comes before BODY3, so index 4 below is
        // BODY3. This check also makes sure that the positions read afterwards exist.
        QCOMPARE(names, QStringList({"TITLE", "BODY1", "BODY2", "BODY4", "BODY3", "SUMMARY"}));
        const QStringList body1 = sections.at(1).values;
        // The values have no names; their position is their meaning to the report template. A
        // value added or dropped in the middle would shift those behind it, so the length is
        // checked before single places are read.
        QCOMPARE(body1.size(), 20);
        QCOMPARE(body1.at(2), QStringLiteral("15"));
        QCOMPARE(body1.at(5), amount);
        QCOMPARE(body1.at(8), sender3);
        QCOMPARE(body1.at(12), QStringLiteral("RWK00000123"));
        QCOMPARE(body1.at(18), label);
        QCOMPARE(body1.at(19), QStringLiteral("Parcel"));
        // The number stands twice, once between asterisks and once plain, each followed by a dot.
        QCOMPARE(sections.at(4).values, QStringList({"*RWK00000123*", ".", "RWK00000123", "."}));
    }

    // The filled "CounterBooking2" of a "10+5" reprint, as written to its print file.
    void noteGolden()
    {
        booking::InvoiceRow r = sampleBooking(50460003);
        r.Pieces = QStringLiteral("10+5");
        r.TransactionMode = QStringLiteral("Acct. Party");
        r.FromAddress[2] = QStringLiteral("ERNAKULAM");
        r.FromAddress[3] = QStringLiteral("KERALA 682001");
        // Entry time and reprint time are different, 14:05:12 and 16:00:01, so the golden note
        // shows which of them was printed where.
        r.EntryDate = QDateTime(QDate(2026, 12, 15), QTime(14, 5, 12));
        QSqlRecord row = testsupport::invoiceRecord(r);
        // A stored row may hold NULL in an address line. The golden file records how such a field
        // comes out in the note.
        row.setNull(QStringLiteral("ToAddress3"));
        QTemporaryDir dir;
        print::RecordingRtfReport report;
        report.setup(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports/CounterBooking2.rtf"),
                     dir.filePath(QStringLiteral("CounterBooking2.prt")), 95);
        // The sections are added in the order in which they are returned, and the recorded
        // document depends on that order.
        for (const auto &s : booking::counterBooking2Sections(row, QStringLiteral("RWK"), QStringLiteral("MO"), true,
                                                              QDateTime(QDate(2026, 12, 15), QTime(16, 0, 1))))
            report.addSection(s.name, s.values);
        compareGolden(QStringLiteral("weigh_note_10_5"), report.document());

        // The app screen's version of the same note: one piece in the mode "One2One", the
        // reference after the number and as BODY3's last value.
        print::RecordingRtfReport app;
        // A second report object is filled, so nothing from the first note can show up in this
        // one.
        app.setup(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports/CounterBooking2.rtf"),
                  dir.filePath(QStringLiteral("CounterBooking2.prt")), 95);
        // Passed by address, so it has to outlive the call below. The first note leaves this
        // argument out and gets the branch form of the text.
        const booking::AppNoteCopy copy{QStringLiteral("APP2026121600042"), QStringLiteral("One2One")};
        for (const auto &s : booking::counterBooking2Sections(row, QStringLiteral("RWK"), QStringLiteral("MO"), true,
                                                              QDateTime(QDate(2026, 12, 15), QTime(16, 0, 1)), &copy))
            app.addSection(s.name, s.values);
        compareGolden(QStringLiteral("weigh_app_note"), app.document());
    }

    // Gives appPodRoad its data rows, so that the same steps run once for each row the helper
    // adds. The other database tests are fed in the same way.
    void appPodRoad_data() { testsupport::addEngineColumn(); }
    // The app POD's first print marks the booking, a reprint logs and takes the pieces'
    // weighing mode; the window, a missing or cancelled booking and a failed printer write
    // nothing. A mode and type no rule covers prints no POD mark, whatever printed before.
    void appPodRoad()
    {
        // The server is declared outside the inner block, so it outlives the connection opened
        // there.
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpPod"), server.dbServer(), reprinttest::monthDb());
            // Dates are counted from the server's clock, so "yesterday" and "two days ago" stay
            // true for the database on whatever day the test runs.
            const QDateTime now = db::serverNow(main);
            db::execCount(main, QStringLiteral("INSERT INTO PartyMaster (PartyCode, PartyName, BranchCode, Customer_Id, ActiveStatus, "
                                               "POD_Status) VALUES ('WP001', 'WEIGH POD PARTY', 'MO', 4242, 1, 1)"));
            booking::InvoiceRow acct = sampleBooking(50460101, now);
            acct.TransactionMode = QStringLiteral("Acct. Party");
            acct.PartyCode = QStringLiteral("WP001");
            booking::insertInvoice(main, acct);
            // The piece row holds the weighing mode One2One, which the reprint further down is
            // expected to read from here.
            addPiece(main, QStringLiteral("WPREF1"), 50460101, now, QStringLiteral("One2One"));
            booking::InvoiceRow uncovered = sampleBooking(50460102, now);
            uncovered.TransactionMode = QStringLiteral("To Pay");
            // This booking belongs to the same POD party as the one above. When its page lacks the
            // mark, the cause is its mode and type and not the party.
            uncovered.BOOKING_TYPE = QStringLiteral("Bulk Party");
            uncovered.PartyCode = QStringLiteral("WP001");
            booking::insertInvoice(main, uncovered);
            // Two days old and therefore outside the reprint window; the booking of yesterday,
            // inserted last, is still inside it.
            booking::insertInvoice(main, sampleBooking(50460103, now.addDays(-2)));
            booking::InvoiceRow cancelled = sampleBooking(50460104, now);
            booking::insertInvoice(main, cancelled);
            cancel(main, 50460104);
            booking::insertInvoice(main, sampleBooking(50460105, now.addDays(-1)));

            print::JobCapture capture;
            ui::MessageCapture messages;
            booking::PodContext ctx = weighPodContext(main);
            using Kind = booking::PodOutcome::Kind;
            // A first print sets PrintStatus and leaves the log empty. A reprint does the logging,
            // so the two can be told apart afterwards.
            booking::PodOutcome o = booking::printPod(ctx, 50460101, booking::PodVariant::App, false);
            QCOMPARE(o.kind, Kind::Printed);
            QCOMPARE(printStatus(main, 50460101), 1);
            QCOMPARE(logRows(main, 50460101), 0);
            QCOMPARE(capture.jobs.size(), 1);
            const QString first = capture.jobs.last().toText();
            QVERIFY(first.contains(QStringLiteral("****")));
            QVERIFY(first.contains(QStringLiteral("4242")));  // the customer id as sender line 4
            QVERIFY(first.contains(QStringLiteral("RWK50460101 - WPREF1")));
            QVERIFY(first.contains(QStringLiteral("COUNTER-1")));  // a first print names the booking's machine

            // A wrong mode is set in the context on purpose. The outcome must bring back One2One,
            // which proves that a reprint takes the mode from the piece rows.
            ctx.weightFlag = QStringLiteral("Bulk");
            o = booking::printPod(ctx, 50460101, booking::PodVariant::App, true);
            QCOMPARE(o.kind, Kind::Printed);
            QCOMPARE(o.weightFlag, QStringLiteral("One2One"));
            QCOMPARE(logRows(main, 50460101), 1);
            // The first print named COUNTER-1, the machine of the booking; the reprint names the
            // machine that prints it.
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("WEIGH-PC")));

            QCOMPARE(booking::printPod(ctx, 50460102, booking::PodVariant::App, false).kind, Kind::Printed);
            // The page printed before this one carried the mark, so its absence shows that nothing
            // is carried over from one print to the next.
            QVERIFY(!capture.jobs.last().toText().contains(QStringLiteral("****")));
            QCOMPARE(booking::printPod(ctx, 50460105, booking::PodVariant::App, false).kind, Kind::Printed);  // yesterday's
            // One first print, its reprint, the uncovered booking and that of yesterday make four.
            // The refusals below are measured against this count.
            QCOMPARE(capture.jobs.size(), 4);
            QVERIFY(messages.messages.isEmpty());

            o = booking::printPod(ctx, 50460103, booking::PodVariant::App, false);
            QCOMPARE(o.kind, Kind::OutsideWindow);
            QCOMPARE(o.notice.message, QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"));
            // A cancelled booking and a number that does not exist end in the same way here,
            // whereas checkBranchReprint gives a cancelled one a message of its own.
            QCOMPARE(booking::printPod(ctx, 50460104, booking::PodVariant::App, true).kind, Kind::NotFound);
            QCOMPARE(booking::printPod(ctx, 99999999, booking::PodVariant::App, true).kind, Kind::NotFound);
            QCOMPARE(capture.jobs.size(), 4);
            QCOMPARE(printStatus(main, 50460103), 0);
            QCOMPARE(logRows(main, 50460104), 0);

            // A printer that fails: "Print Error" once, nothing written.
            capture.failFinish = true;
            messages.clear();
            // Asked for as a reprint because that is the case that writes to the log. The log must
            // stay at 0 rows, so the row is written after the printer has succeeded.
            o = booking::printPod(ctx, 50460102, booking::PodVariant::App, true);
            QCOMPARE(o.kind, Kind::PrinterFailed);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.last().text, kPrinterError);
            QCOMPARE(messages.last().title, QStringLiteral("Print Error"));
            QCOMPARE(logRows(main, 50460102), 0);
        }
        // Comes after the block, where the contexts with their copies of the handle no longer
        // exist.
        db::close(QStringLiteral("wpPod"));
    }

    void reprintChecks_data() { testsupport::addEngineColumn(); }
    // The frame's verdicts on both screens, with what they accept.
    void reprintChecks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpCheck"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            // The complete case: a number and booking status 1. Each row below lacks something, so
            // that the checks can be told apart by reference.
            addApp(main, QStringLiteral("WPA1"), qint64(50460201), 1, now.date());
            addApp(main, QStringLiteral("WPA2"), QVariant(), 1, now.date());            // pieces still on the scale
            addApp(main, QStringLiteral("WPA3"), qint64(50460203), 0, now.date());      // no manifest destination yet
            addApp(main, QStringLiteral("WPA4"), QVariant(), 1, now.date());
            addPiece(main, QStringLiteral("WPA4"), 50460204, now, QStringLiteral("One2One"));  // a piece of its own number
            booking::insertInvoice(main, sampleBooking(50460211, now));
            // Inserted like a normal booking and cancelled afterwards, so that the cancel mark is
            // what sets it apart from 50460211.
            booking::InvoiceRow cancelled = sampleBooking(50460212, now);
            booking::insertInvoice(main, cancelled);
            cancel(main, 50460212);

            const QString notGenerated = QStringLiteral("This Ref. No. is Booked, But Consignment No is Not Generated");
            const QString notBooked = QStringLiteral("This Consignment No is Not Booked in Apps. Enter Correct Consignment No.");
            // The flag says how the text is read: true as a reference, false as a consignment
            // number.
            auto app = [&](bool byRef, const QString &text) { return booking::checkAppReprint(main, byRef, text); };
            booking::WeighReprintCheck c = app(false, QStringLiteral("50460201"));
            QVERIFY(c.accepted);
            QCOMPARE(c.reference, QStringLiteral("WPA1"));
            // The app booking WPA4 has no number itself; 50460204 is found through its piece row,
            // and the reference comes back from there.
            c = app(false, QStringLiteral("50460204"));
            QVERIFY(c.accepted);
            QCOMPARE(c.reference, QStringLiteral("WPA4"));
            // The number exists, but the booking status is 0, so the answer is "not generated" and
            // not "not booked".
            QCOMPARE(app(false, QStringLiteral("50460203")).message, notGenerated);
            QCOMPARE(app(false, QStringLiteral("RWK50460201")).message, notBooked);  // the prefix reads 0 here
            QCOMPARE(app(false, QStringLiteral("50460299")).message, notBooked);
            // The blanks around the reference are dropped, and the check hands back the
            // consignment number that goes with it.
            c = app(true, QStringLiteral(" WPA1 "));
            QVERIFY(c.accepted);
            QCOMPARE(c.consignmentNo, qint64(50460201));
            // Two different gaps, a null number and a booking status of 0, lead to the same
            // message, while an unknown reference gets another one.
            QCOMPARE(app(true, QStringLiteral("WPA2")).message, notGenerated);
            QCOMPARE(app(true, QStringLiteral("WPA3")).message, notGenerated);
            QCOMPARE(app(true, QStringLiteral("NOSUCH")).message, QStringLiteral("This Ref. No is Not Booked. Enter Correct Ref. No"));

            auto branch = [&](const QString &text) { return booking::checkBranchReprint(main, QStringLiteral("RWK"), text); };
            // Trimmed and freed of its prefix: the number is what gets reprinted, and shownText is
            // what the box displays afterwards. The app check above refuses a number with this
            // prefix.
            c = branch(QStringLiteral(" RWK50460211 "));
            QVERIFY(c.accepted);
            QCOMPARE(c.consignmentNo, qint64(50460211));
            QCOMPARE(c.shownText, QStringLiteral("50460211"));
            QCOMPARE(branch(QStringLiteral("50460212")).message, QStringLiteral("This Consignment No. is Cancelled."));
            QCOMPARE(branch(QStringLiteral("50460299")).message, notBooked);
            QCOMPARE(branch(QStringLiteral("rwk50460211")).message, notBooked);  // the prefix is removed in its own case only
        }
        db::close(QStringLiteral("wpCheck"));
    }

    void labelRuns_data() { testsupport::addEngineColumn(); }
    // Piece labels by reference and by number in entry order; the branch booking's "1+2"
    // prints three labels, one job each; no booking row prints nothing; a failing printer
    // is told once and ends the run.
    void labelRuns()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpLabel"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            // Three pieces in the booking, and three piece rows below for the same number; the
            // label text takes "1+ 2" from that count.
            booking::InvoiceRow single = sampleBooking(50460301, now);
            single.Pieces = QStringLiteral("3");
            single.HubCode = QStringLiteral("COK");  // the demo's van mapping: "KOCHI HUB"
            booking::insertInvoice(main, single);
            addApp(main, QStringLiteral("WPL1"), qint64(50460301), 1, now.date());
            // The entry times lie one second apart, which makes the order of the labels certain:
            // serial 1 is the oldest row.
            for (int i = 0; i < 3; ++i) addPiece(main, QStringLiteral("WPL1"), 50460301, now.addSecs(i), QStringLiteral("One2One"));
            booking::InvoiceRow queued = sampleBooking(50460302, now);  // "1+2"
            queued.HubCode = QStringLiteral("TVM ");
            booking::insertInvoice(main, queued);
            // The destination printed on the label, KOTTAYAM, stands in this manifest row and not
            // in the booking.
            db::execCount(main, QStringLiteral("INSERT INTO tbl_Branch_Booking_Manifest (MF_Date, ConsignmentNo, MF_CityCode, "
                                               "MF_Destination, MF_Status) VALUES (?, 50460302, 'KTM', 'KOTTAYAM', 0)"),
                          {now.date()});

            print::JobCapture capture;
            ui::MessageCapture messages;
            const booking::WeighPrintContext ctx = printContext(main);
            // The same three pieces are printed twice, first by reference and then by number,
            // which makes the six jobs checked next.
            QCOMPARE(booking::printAllPieceLabels(ctx, QStringLiteral("WPL1")).printed, 3);
            QCOMPARE(booking::printPieceLabelsOf(ctx, 50460301).printed, 3);
            QCOMPARE(capture.jobs.size(), 6);
            for (int i = 0; i < 3; ++i) {
                const QString t = capture.jobs.at(i).toText();
                QVERIFY2(t.contains(QStringLiteral("S No.:%1").arg(i + 1)), qPrintable(t));
                // The city comes from the app booking's row, the hub from the van mapping of the
                // booking's hub code COK.
                QVERIFY(t.contains(QStringLiteral("BENGALURU")));
                QVERIFY(t.contains(QStringLiteral("KOCHI HUB")));
                QVERIFY(t.contains(QStringLiteral("No.Of.Pcs: 1+ 2 ")));
                QCOMPARE(capture.jobs.at(i).request.paperForm, QStringLiteral("ZVNL"));
            }
            // "1+2" is three labels, and each is a job of its own, so the total goes from six to
            // nine.
            QCOMPARE(booking::printConsignLabels(ctx, 50460302).printed, 3);
            QCOMPARE(capture.jobs.size(), 9);
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("KOTTAYAM")));
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("TRIVANDRUM HUB")));  // the hub code trimmed
            // The app screen's copy of the consignment label (no path prints it): one label in the
            // mode "One2One" from the piece row and the booking; in another mode the app booking's
            // own row and its pieces, without the van hub.
            db::execCount(main, QStringLiteral("UPDATE Apps_Invoice SET Pieces = 2, BookingTime = '09:10:00', HubCode = 'COK' "
                                               "WHERE REF_NO = 'WPL1'"));
            // The app row now says 2 pieces and the booking 3. This label reads "1+ 2", so in this
            // mode the count comes from the booking.
            QCOMPARE(booking::printAppConsignLabels(ctx, 50460301, QStringLiteral("One2One")).printed, 1);
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("Ref No.: WPL1")));
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("No.Of.Pcs: 1+ 2 ")));
            // Without the mode the app row rules: 2 pieces give two labels with its time,
            // 09:10:00. The hub stays off the label although the row has a hub code.
            QCOMPARE(booking::printAppConsignLabels(ctx, 50460301, {}).printed, 2);
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("BENGALURU")));
            QVERIFY(capture.jobs.last().toText().contains(QStringLiteral("09:10:00")));
            QVERIFY(!capture.jobs.last().toText().contains(QStringLiteral("KOCHI HUB")));
            // Nine before, one label in the first mode and two in the second make twelve; the
            // unknown numbers that follow must not change it.
            QCOMPARE(capture.jobs.size(), 12);
            QCOMPARE(booking::printAppConsignLabels(ctx, 50460399, {}).printed, 0);
            QCOMPARE(booking::printConsignLabels(ctx, 50460399).printed, 0);
            QCOMPARE(booking::printPieceLabelsOf(ctx, 50460399).printed, 0);
            QCOMPARE(capture.jobs.size(), 12);
            QVERIFY(messages.messages.isEmpty());

            capture.failFinish = true;
            // This booking would give three labels. One message and a count of 0 show that the run
            // stops at the first failure and does not report it for each label.
            const booking::LabelRun run = booking::printConsignLabels(ctx, 50460302);
            QVERIFY(run.failed);
            QCOMPARE(run.printed, 0);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.last().title, QStringLiteral("Print Error"));
            // Emptied so that the next count is again the messages of a single run.
            messages.clear();
            QVERIFY(booking::printAllPieceLabels(ctx, QStringLiteral("WPL1")).failed);
            QCOMPARE(messages.messages.size(), 1);
        }
        db::close(QStringLiteral("wpLabel"));
    }

    void wideNumberLabels_data() { testsupport::addEngineColumn(); }
    // A region code and number wider than the label's 12 places print whole on every label
    // (a cut reads as another consignment, or another region's), the pieces text pushed on.
    void wideNumberLabels()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpWide"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            // Ten digits plus the three letters of the region make 13 characters, one more than
            // the label's 12 places.
            const qint64 number = 2000000001;
            booking::InvoiceRow row = sampleBooking(number, now);
            // A single piece, so that each print function gives exactly one label and the jobs
            // line up with the list further down.
            row.Pieces = QStringLiteral("1");
            booking::insertInvoice(main, row);
            addApp(main, QStringLiteral("WPW1"), number, 1, now.date());
            addPiece(main, QStringLiteral("WPW1"), number, now, QStringLiteral("One2One"));
            db::execCount(main, QStringLiteral("UPDATE Apps_Invoice SET Pieces = 1, BookingTime = '09:10:00' WHERE REF_NO = 'WPW1'"));
            print::JobCapture capture;
            ui::MessageCapture messages;
            const booking::WeighPrintContext ctx = printContext(main);
            QCOMPARE(booking::printPieceLabelsOf(ctx, number).printed, 1);
            QCOMPARE(booking::printConsignLabels(ctx, number).printed, 1);
            QCOMPARE(booking::printAppConsignLabels(ctx, number, QStringLiteral("One2One")).printed, 1);
            QCOMPARE(booking::printAppConsignLabels(ctx, number, {}).printed, 1);  // from the app booking's row
            QCOMPARE(capture.jobs.size(), 4);
            // The text expected right after the number, in the order of the four prints: two
            // blanks on the piece label, three on the others.
            const char *after[] = {"  No.Of.Pcs:", "   No.Of.Pcs:", "   No.Of.Pcs:", "   No.Of.Pcs:"};
            for (int i = 0; i < 4; ++i) {
                const QString t = capture.jobs.at(i).toText();
                // The number and what follows are sought as one text, so a lost digit fails, and
                // so does a wrong count of blanks.
                QVERIFY2(t.contains(QStringLiteral("RWK2000000001") + QLatin1String(after[i])), qPrintable(t));
            }
            QVERIFY(messages.messages.isEmpty());
        }
        db::close(QStringLiteral("wpWide"));
    }

    void noteReprint_data() { testsupport::addEngineColumn(); }
    // The branch note reprint: today's booking prints on the manifest printer and writes
    // nothing; yesterday's is refused with the date message; a cancelled one is silent.
    void noteReprint()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpNote"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            booking::InvoiceRow today = sampleBooking(50460401, now);
            // Printed as 15 in the note, the sum of both halves.
            today.Pieces = QStringLiteral("10+5");
            booking::insertInvoice(main, today);
            booking::insertInvoice(main, sampleBooking(50460402, now.addDays(-1)));
            booking::InvoiceRow cancelled = sampleBooking(50460403, now);
            booking::insertInvoice(main, cancelled);
            cancel(main, 50460403);
            ui::MessageCapture messages;
            const booking::WeighPrintContext ctx = printContext(main);
            // Each reprint gets a report of its own, so its print counter speaks for that one
            // booking.
            print::RecordingRtfReport report;
            QCOMPARE(booking::reprintConsignNote(ctx, report, 50460401, true), booking::NoteReprintResult::Printed);
            QCOMPARE(report.prints, 1);
            QCOMPARE(report.printedOn, QStringLiteral("pdf:/tmp"));
            QCOMPARE(report.added().at(1).values.at(2), QStringLiteral("15"));
            // A reprint brings in the section BODY5 at the place where the section list of a first
            // print has SUMMARY.
            QCOMPARE(report.added().at(5).name, QStringLiteral("BODY5"));
            QCOMPARE(logRows(main, 50460401), 0);
            print::RecordingRtfReport yesterday;
            // For the branch note yesterday is already too old. The app version below still
            // accepts yesterday and refuses a booking of two days ago.
            QCOMPARE(booking::reprintConsignNote(ctx, yesterday, 50460402, true), booking::NoteReprintResult::OutsideWindow);
            QCOMPARE(messages.last().text, QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"));
            print::RecordingRtfReport gone;
            // Clears the date message of the refusal above; the check below then proves that the
            // cancelled booking raised none.
            messages.clear();
            QCOMPARE(booking::reprintConsignNote(ctx, gone, 50460403, true), booking::NoteReprintResult::NotFound);
            QCOMPARE(yesterday.prints + gone.prints, 0);
            QVERIFY(messages.messages.isEmpty());

            // The app screen's version (no control runs it): yesterday's booking passes, a reprint
            // takes the piece rows' weighing mode, "One2One" counts one piece, and the third
            // text follows the number and ends BODY3.
            addPiece(main, QStringLiteral("WPN1"), 50460402, now, QStringLiteral("One2One"));
            QString flag;
            print::RecordingRtfReport app;
            // The mode comes back through the last argument, read from the piece row just added.
            QCOMPARE(booking::reprintAppConsignNote(ctx, app, 50460402, true, QStringLiteral("WPN1"), flag),
                     booking::NoteReprintResult::Printed);
            QCOMPARE(flag, QStringLiteral("One2One"));
            QCOMPARE(app.added().at(1).values.at(2), QStringLiteral("1"));
            // The same position as in the branch note, index 12, now with the reference behind the
            // number.
            QCOMPARE(app.added().at(1).values.at(12), QStringLiteral("RWK50460402 - WPN1"));
            QCOMPARE(app.added().at(4).values.last(), QStringLiteral("WPN1"));
            booking::insertInvoice(main, sampleBooking(50460404, now.addDays(-2)));
            print::RecordingRtfReport old;
            QCOMPARE(booking::reprintAppConsignNote(ctx, old, 50460404, true, {}, flag), booking::NoteReprintResult::OutsideWindow);
        }
        db::close(QStringLiteral("wpNote"));
    }

    void frame_data() { testsupport::addEngineColumn(); }
    // The frame worked by the keys: a refused number empties the box and keeps the focus; a
    // typed key after an accepted number drops it; Print reprints what is ticked (the app:
    // the POD and one label a piece row; the branch: the note and the labels) and closes.
    void frame()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("wpFrame"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            booking::InvoiceRow single = sampleBooking(50460501, now);
            single.Pieces = QStringLiteral("2");
            booking::insertInvoice(main, single);
            addApp(main, QStringLiteral("WPF1"), qint64(50460501), 1, now.date());
            addPiece(main, QStringLiteral("WPF1"), 50460501, now, QStringLiteral("One2One"));
            // The second piece was entered five seconds later, so it is the one that must print as
            // serial 2.
            addPiece(main, QStringLiteral("WPF1"), 50460501, now.addSecs(5), QStringLiteral("One2One"));

            print::JobCapture capture;
            ui::MessageCapture messages;
            // Owns both frames as their parent. It is a local of this block, so the frames and the
            // contexts they hold are gone before the connection is closed.
            QWidget screen;
            auto *frame = new reprint::WeighReprintFrame(booking::WeighReprintKind::App, &screen);
            // Both contexts have to be set before the frame is used: the labels and the note work
            // with the first, the POD with the second.
            frame->setContexts(printContext(main), weighPodContext(main));
            QString flag;
            int closed = 0;
            QObject::connect(frame, &reprint::WeighReprintFrame::weightFlagRead, [&flag](const QString &f) { flag = f; });
            QObject::connect(frame, &reprint::WeighReprintFrame::closed, [&closed] { ++closed; });
            QVERIFY(frame->isHidden());
            // The checks below read the focus and send real key presses, which needs an active
            // window.
            QVERIFY(testsupport::showActive(screen));
            frame->cmdReprint_Click();
            QCOMPARE(testsupport::focused(), frame->optConNo);
            QVERIFY(!frame->cmdPrint->isEnabled());
            testsupport::press(QStringLiteral("Return"));
            QCOMPARE(testsupport::focused(), frame->txtReprintConNo);
            // The app frame does not strip the region prefix, so this text is refused although the
            // booking exists. The branch frame further down takes the same text.
            testsupport::typeEnter(QStringLiteral("RWK50460501"));
            QCOMPARE(messages.last().text, QStringLiteral("This Consignment No is Not Booked in Apps. Enter Correct Consignment No."));
            QCOMPARE(frame->txtReprintConNo->text(), QString());
            QCOMPARE(testsupport::focused(), frame->txtReprintConNo);
            testsupport::typeEnter(QStringLiteral("50460501"));
            QCOMPARE(frame->reprintConsignmentNo(), qint64(50460501));
            QCOMPARE(frame->reprintReference(), QStringLiteral("WPF1"));
            QCOMPARE(testsupport::focused(), frame->chkPOD);
            QVERIFY(frame->cmdPrint->isEnabled());
            frame->txtReprintConNo->setFocus();
            // One changed character makes the accepted number void: it falls back to 0 and Print
            // is disabled. Otherwise the operator could see one number and print another.
            testsupport::press(QStringLiteral("1"));
            QCOMPARE(frame->reprintConsignmentNo(), qint64(0));
            QVERIFY(!frame->cmdPrint->isEnabled());
            testsupport::typeEnter(QStringLiteral("50460501"));
            frame->chkPOD->setChecked(true);
            testsupport::press(QStringLiteral("Return"));
            QCOMPARE(testsupport::focused(), frame->chkLable);
            frame->chkLable->setChecked(true);
            testsupport::press(QStringLiteral("Return"));
            QCOMPARE(testsupport::focused(), frame->cmdPrint);
            frame->cmdPrint_Click();
            // The POD comes first, then one label for each of the two piece rows.
            QCOMPARE(capture.jobs.size(), 3);  // the POD, two piece labels
            QVERIFY(capture.jobs.at(0).toText().contains(QStringLiteral("RWK50460501 - WPF1")));
            QVERIFY(capture.jobs.at(2).toText().contains(QStringLiteral("S No.:2")));
            // The one log row comes from the POD, which the frame prints as a reprint.
            QCOMPARE(logRows(main, 50460501), 1);
            // The mode read during the POD print reaches the screen through the signal
            // weightFlagRead.
            QCOMPARE(flag, QStringLiteral("One2One"));
            QVERIFY(frame->isHidden());
            QCOMPARE(closed, 1);

            // The branch frame: the region prefix is removed, the note and the 2 labels print.
            auto *branch = new reprint::WeighReprintFrame(booking::WeighReprintKind::Branch, &screen);
            // The branch frame has no choice by reference, so this pointer is null there and must
            // not be used without a check.
            QVERIFY(!branch->optRefNo);
            branch->setContexts(printContext(main), weighPodContext(main));
            auto report = std::make_unique<print::RecordingRtfReport>();
            // setReport takes ownership, so a plain pointer is kept for reading the counter; it is
            // valid as long as the frame keeps the report.
            print::RecordingRtfReport *note = report.get();
            branch->setReport(std::move(report));
            branch->cmdReprint_Click();
            testsupport::press(QStringLiteral("Return"));
            testsupport::typeEnter(QStringLiteral("RWK50460501"));
            QCOMPARE(branch->txtReprintConNo->text(), QStringLiteral("50460501"));
            branch->chkPOD->setChecked(true);
            branch->chkLable->setChecked(true);
            branch->cmdPrint_Click();
            QCOMPARE(note->prints, 1);
            // Three jobs from the app frame and two labels from this one. The note is not among
            // them, as it goes to the report object.
            QCOMPARE(capture.jobs.size(), 5);
            // Print with neither box ticked, and Cancel, print nothing and close.
            branch->cmdReprint_Click();
            testsupport::press(QStringLiteral("Return"));
            testsupport::typeEnter(QStringLiteral("50460501"));
            // Unticked here by hand although opening the frame already does it, so this step does
            // not depend on the check that follows later.
            branch->chkPOD->setChecked(false);
            branch->chkLable->setChecked(false);
            branch->cmdPrint_Click();
            QVERIFY(branch->isHidden());
            branch->cmdReprint_Click();
            QVERIFY(!branch->chkLable->isChecked());  // unticked on every opening
            branch->cmdCancel_Click();
            // Neither the print with nothing ticked nor Cancel may add a job or a note, so both
            // counts stay as they were.
            QCOMPARE(capture.jobs.size(), 5);
            QCOMPARE(note->prints, 1);
            QVERIFY(branch->isHidden());
        }
        db::close(QStringLiteral("wpFrame"));
    }
};

// The class lives in this .cpp file, so its moc output is included below; without it the Q_OBJECT
// members would have no definition.
TAMSELL_TEST(TstWeighPrints)
#include "tst_weighprints.moc"
