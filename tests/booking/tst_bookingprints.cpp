/*
 * Checks the texts printed for bookings: paid and party bills, the premium note and label, the
 * payment link, the UPI slip and the sections of the RTF note. A test takes a fully filled sample,
 * changes the few fields its case is about, and runs the layout function. Long outputs are
 * compared whole with a stored golden text, while single rules are checked by looking for a short
 * piece of the printed text. Layouts are turned into text directly, so they need no printer; the
 * UPI slip alone goes through the print call, with its job captured. The samples are built anew
 * for each call, so a change made in one test does not reach another.
 */
#include "booking/prints/billprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/premiumprints.h"
#include "booking/prints/rtfnote.h"
#include "booking/prints/upislip.h"
#include "print/clsmultipgpreview.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "print/core/qrimage.h"
#include "support/golden.h"
#include "support/samplebooking.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

namespace {

// Fixes the first argument of the shared helper to "booking", so callers give only a name and a
// text. Names from all tests here fall under that one group, so two tests using the same name
// would be held to the same golden text; the row names start with "paidbill", "thermal",
// "partybill" or "rtf" and stay apart.
void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("booking"), name, text);
}

// Makes the golden name from the current data row, blanks turned to underscores: "paidbill gta
// form" becomes "paidbill_gta_form". It works only in a test that has data rows, as Qt Test has no
// tag to give otherwise. Renaming a row therefore also changes which golden text it is compared
// with.
QString tag()
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The starting point for the paid bill tests, returned by value so that each can alter its own
// copy. Variant 0 of paidBill prints it unchanged, so a changed value here shows in that golden
// text and in the others that do not override the field.
PaidBill samplePaidBill()
{
    PaidBill b;
    b.date = QDate(2026, 12, 15);
    b.time = QStringLiteral("14:05:09");
    // The thermal form prints the sum of the two parts: 1 + 11 gives the "12" that the thermal
    // weight rows expect after the weight.
    b.pieces = QStringLiteral("1+11");
    b.destination = QStringLiteral("THIRUVANANTHAPURAM SOUTH");
    b.from1 = QStringLiteral("MALABAR SPICES AND CONDIMENTS EXPORTS");  // cut to 30
    b.from2 = QStringLiteral("MG ROAD");
    b.to1 = QStringLiteral("SREEJA MENON");
    b.deliveryType = QStringLiteral("Door Delivery");
    b.contents = QStringLiteral("BOOKS");
    b.consignNo = QStringLiteral("50450001");
    b.branchCode = QStringLiteral("MO");
    b.documentType = QStringLiteral("Non");
    b.mode = QStringLiteral("Paid");
    b.weight = 0.8;
    // The weight text on the plain form follows this total, not the weight above: with 0.8 and a
    // total of 1 a paid booking prints "WITH IN 1KG".
    b.totWeight = 1;
    b.contentValue = 2000;
    b.total = 150;
    b.cgst = 3.57;
    b.sgst = 3.57;
    b.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    b.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    b.mobile1 = QStringLiteral("9847000001");
    b.mobile2 = QStringLiteral("9847000002");
    b.regionCode = QStringLiteral("RWK");
    return b;
}

// A party bill with two rows and with all three taxes above zero, so that the tax lines can be
// tested by setting totals back to zero one after the other.
PartyBill samplePartyBill()
{
    PartyBill b;
    b.date = QDate(2026, 12, 15);
    b.time = QStringLiteral("10:15:00");
    b.from[0] = QStringLiteral("KERALA BOOK HOUSE");
    // The third address line is left unset on purpose of the sample's shape: the golden text then
    // covers an empty line between two filled ones.
    b.from[1] = QStringLiteral("BROADWAY");
    b.from[3] = QStringLiteral("ERNAKULAM");
    b.custGstId = QStringLiteral("32AAACK1234B1Z5");
    // The values are matched to the row's fields by position, so a field added or moved in the row
    // type changes their meaning here.
    b.rows = {{true, 50460001, QStringLiteral("TRV"), QStringLiteral("SREEJA MENON, PATTOM PALACE"), 0.5, 1234.5},
              {false, 50460002, QStringLiteral("DEL"), QStringLiteral("ARUN"), 123.456, 80}};
    // Kept equal to the two row charges, 1234.5 + 80 = 1314.5. It is a field of its own, so it
    // must be changed by hand when a row's charge changes.
    b.chargesTotal = 1314.5;
    b.igstTotal = 12.2;
    b.cgstTotal = 30.1;
    b.sgstTotal = 30.1;
    // Decides which tax line prints when no tax was taken: with all totals at zero, the value 1
    // gives "IGST : 0.00".
    b.lastIgstStatus = 1;
    b.gtaTax = true;
    b.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    b.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    b.operatorName = QStringLiteral("RAJESH KUMAR NAIR PILLAI");
    b.branchCode = QStringLiteral("MO");
    b.font = QStringLiteral("Draft 12Cpi");
    return b;
}

// A premium booking for the counter's form with a non-laser font; the tests switch on the laser
// fields themselves. The consignee's lines between the first and the last stay empty.
PremiumBooking samplePremium()
{
    PremiumBooking b;
    b.consignmentNo = 123456;
    b.cityCode = QStringLiteral("TRV");
    b.destination = QStringLiteral("THIRUVANANTHAPURAM SOUTH");
    b.date = QStringLiteral("15-12-26");
    b.time = QStringLiteral("14:05:09");
    b.pieces = QStringLiteral("1+1");
    b.from[0] = QStringLiteral("ANIL KUMAR");
    b.from[1] = QStringLiteral("MARINE DRIVE");
    b.to[0] = QStringLiteral("SREEJA MENON");
    b.to[4] = QStringLiteral("9847012345");
    b.contents = QStringLiteral("-");
    b.contentValue = QStringLiteral("-");
    b.weight = 100.5;     // wider than its 6 columns: prints whole
    b.amount = 10000.5;   // wider than its 7 columns
    b.font = QStringLiteral("Draft 10Cpi");
    b.regionCode = QStringLiteral("RWK");
    return b;
}

}  // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// slot of the same name without that ending. The column names given there must match the QFETCH
// names and types exactly, or the test stops at run time.
class TstBookingPrints : public QObject {
    Q_OBJECT
private slots:
    // Centring: the cash note's blanks (60 columns) and the bills' column (40).
    void centring()
    {
        // Odd lengths make the half blank come up. In 60 columns, 21 characters leave (60 - 21) /
        // 2 = 19.5 and get 20 blanks, while 23 leave 18.5 and get 18: a half goes to the even
        // neighbour, not always up.
        const QString l21(21, QLatin1Char('x')), l23(23, QLatin1Char('x'));
        QCOMPARE(print::centred(l21, 60), print::sp(20) + l21);
        QCOMPARE(print::centred(l23, 60), print::sp(18) + l23);
        // Here the halved number is a column counted from 1, so the blanks are one fewer: (40 -
        // 21) / 2 = 9.5 gives column 10, which is 9 blanks.
        QCOMPARE(print::centredAtColumn(l21, 40), print::sp(9) + l21);  // column 10
        QCOMPARE(print::centredAtColumn(l23, 40), print::sp(7) + l23);  // column 8
        // A text one character wider than the 40 columns gets no blanks and is not cut.
        QCOMPARE(print::centredAtColumn(QString(41, QLatin1Char('x')), 40), QString(41, QLatin1Char('x')));
    }

    // The number picks the changes made in paidBill, and the row's name picks the golden text.
    // Variant 0 has no branch there and prints the sample as it is.
    void paidBill_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("paidbill within 1kg cgst") << 0;
        QTest::newRow("paidbill igst irn vmw") << 1;
        QTest::newRow("paidbill gta form") << 2;
        QTest::newRow("thermal courier") << 3;
        QTest::newRow("thermal igst gta") << 4;
    }
    void paidBill()
    {
        QFETCH(int, variant);
        PaidBill b = samplePaidBill();
        if (variant == 1) {
            b.igstStatus = 1;
            b.igst = 1234.56;  // a tax wider than its field prints whole
            b.cgst = b.sgst = 0;
            b.volumetric = true;
            b.totWeight = 3.25;
            b.contentValue = 2000.01;
            b.custGstId = QStringLiteral("29AABCU9603R1ZM");
            // 64 characters in all, with the letter changing after the 30th, so the golden text
            // shows where a long number is divided.
            b.irn = QString(30, QLatin1Char('A')) + QString(34, QLatin1Char('B'));
        } else if (variant == 2) {
            b.form = PaidBillForm::Gta;
            b.gta = true;
            b.documentType = QStringLiteral("Doc");
        } else if (variant == 3) {
            b.form = PaidBillForm::Thermal;
            b.volumetric = true;  // no weight mark on this form
            b.irn = QStringLiteral("IRN-NOT-PRINTED");
        } else if (variant == 4) {
            b.form = PaidBillForm::Thermal;
            b.date = QDate(2026, 12, 16);  // a Wednesday fills the date field
            b.gta = true;
            b.igstStatus = 1;
            b.total = 118;
            b.igst = 18;
            b.cgst = b.sgst = 0;
            b.documentType = QStringLiteral("Doc");
            b.custGstId = QStringLiteral("29AABCU9603R1ZM");
        }
        compareGolden(tag(), paidBillLayout(b).toText());
    }

    // The weight text by form, mode and total weight.
    void paidBillWeight_data()
    {
        // The form travels as an int and is cast back to PaidBillForm in the test.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("totWeight");
        QTest::addColumn<QString>("printed");
        const int plain = int(PaidBillForm::Plain), thermal = int(PaidBillForm::Thermal);
        QTest::newRow("1 kg") << plain << "Paid" << 0.8 << 1.0 << "Wgt:WITH IN 1KG";
        QTest::newRow("above 1 kg") << plain << "Paid" << 1.2 << 1.2 << "Wgt:      1.200";
        // The limit itself still prints the weight: 0.5 is not above the document weight of 0.5
        // set in the test, while 0.6 in the next row is and prints "Parcel". An account party gets
        // no "WITH IN 1KG", though its total is below 1.
        QTest::newRow("acct at limit") << plain << "Acct. Party" << 0.5 << 0.5 << "Wgt:      0.500";
        QTest::newRow("acct above") << plain << "Acct. Party" << 0.6 << 0.6 << "Wgt:     Parcel";
        // The thermal form: 7 wide after the docket, never "WITH IN 1KG".
        QTest::newRow("thermal paid") << thermal << "Paid" << 0.8 << 1.0 << "   " "  0.800   12";
        // The expected piece is a gap of three blanks, the weight right-aligned in 7 places, then
        // the pieces. "Parcel" is set in the same 7 places, so the pieces stay in their column.
        QTest::newRow("thermal acct at limit") << thermal << "Acct. Party" << 0.5 << 0.5 << "   " "  0.500   12";
        QTest::newRow("thermal acct above") << thermal << "Acct. Party" << 0.6 << 0.6 << "   " " Parcel   12";
    }
    void paidBillWeight()
    {
        QFETCH(int, form);
        QFETCH(QString, mode);
        QFETCH(double, weight);
        QFETCH(double, totWeight);
        QFETCH(QString, printed);
        PaidBill b = samplePaidBill();
        b.form = PaidBillForm(form);
        b.mode = mode;
        b.weight = weight;
        b.totWeight = totWeight;
        // The limit that the account party rows are measured against; the rows at 0.5 and 0.6
        // depend on it.
        b.docWeight = 0.5;
        QVERIFY2(paidBillLayout(b).toText().contains(printed), qPrintable(paidBillLayout(b).toText()));
    }

    // The docket number wider than its 12 places prints whole with its whole region code (a
    // cut reads as another consignment or another region's); on the thermal form the
    // weight and pieces after it are pushed on.
    void paidBillWideDocket_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("printed");
        // The region code counts towards the width: RWK and ten digits make 13 characters, one
        // more than the 12 places.
        QTest::newRow("plain") << int(PaidBillForm::Plain) << "RWK2000000001";
        QTest::newRow("gta") << int(PaidBillForm::Gta) << "RWK2000000001";
        // The text form of a layout writes a font change as a mark in angle quotes, so the mark
        // stands between the docket number and the weight and must be part of the expected text.
        QTest::newRow("thermal") << int(PaidBillForm::Thermal) << "RWK2000000001«Lucida Console 10»" "   " "  0.800   12";
    }
    void paidBillWideDocket()
    {
        QFETCH(int, form);
        QFETCH(QString, printed);
        PaidBill b = samplePaidBill();
        b.form = PaidBillForm(form);
        b.consignNo = QStringLiteral("2000000001");
        b.weight = 0.8;
        const QString text = paidBillLayout(b).toText();
        QVERIFY2(text.contains(printed), qPrintable(text));
    }

    void partyBill_data()
    {
        QTest::addColumn<bool>("packing");
        QTest::addColumn<bool>("rows");
        QTest::newRow("partybill mixed taxes") << false << true;
        QTest::newRow("partybill packing") << true << true;
        QTest::newRow("partybill no rows") << false << false;
    }
    void partyBill()
    {
        QFETCH(bool, packing);
        QFETCH(bool, rows);
        PartyBill b = samplePartyBill();
        if (packing) b.packingTotal = 40;
        // Only the rows go. The totals are separate fields and keep their values, so this bill has
        // no lines but still has charges and taxes.
        if (!rows) b.rows.clear();
        compareGolden(tag(), partyBillLayout(b).toText());
    }

    // Each tax the run took prints; with none, the last lookup's line.
    void partyBillTaxLines()
    {
        PartyBill b = samplePartyBill();
        // The IGST line must go although lastIgstStatus is still 1: that status counts only when
        // all the taxes are zero, as the second half of the test shows.
        b.igstTotal = 0;
        QString text = partyBillLayout(b).toText();
        QVERIFY(!text.contains(QLatin1String("IGST :")));
        QVERIFY(text.contains(QLatin1String("CGST : 30.10  SGST : 30.10")));
        b.cgstTotal = b.sgstTotal = 0;
        text = partyBillLayout(b).toText();
        QVERIFY(text.contains(QLatin1String("IGST : 0.00")));
        QVERIFY(!text.contains(QLatin1String("CGST :")));
    }

    // Has no data rows, so the golden names are written out instead of taken from tag(). The laser
    // label is checked only for its number line, the same piece that premiumOlderForm looks for.
    void premium()
    {
        compareGolden(QStringLiteral("premium_note"), premiumNoteLayout(samplePremium()).toText());
        compareGolden(QStringLiteral("premium_label"), premiumLabelLayout(samplePremium(), 123456).toText());
        PremiumBooking laser = samplePremium();
        laser.laser = true;
        laser.margin = QStringLiteral("  ");
        laser.font = QStringLiteral("Courier New");
        QVERIFY(premiumLabelLayout(laser, 123456).toText().contains(QLatin1String("   ZVN/RWK    ORV 123456 ")));
    }

    // The older concession form's note and label: the laser font size on the note, no gap
    // between the number line and the date and time line, the region code without blanks.
    void premiumOlderForm()
    {
        PremiumBooking b = samplePremium();
        b.cityCode = QStringLiteral("TVM");
        b.destination = QStringLiteral("THIRUVANANTHAPURAM");
        b.from[2] = QStringLiteral("KOCHI");
        b.to[1] = QStringLiteral("PALAYAM");
        b.contents = QStringLiteral("BOOKS");
        b.contentValue = QStringLiteral("500");
        b.weight = 1.25;
        b.amount = 150;
        // The trailing blanks are the case under test: the label must still print "RWK123456"
        // joined up and "ZVN/RWK" with its usual gap.
        b.regionCode = QStringLiteral("RWK  ");
        b.laser = true;
        b.margin = QStringLiteral("  ");
        b.font = QStringLiteral("Courier New");
        b.laserFontSize = 12;
        const print::LineDocument note = premiumNoteLayout(b, std::nullopt, PremiumForm::OlderConcession);
        compareGolden(QStringLiteral("premium_note_older"), note.toText());
        // The absence means something only because the last check of this test finds the same mark
        // in the counter's note, made from the same booking.
        QVERIFY(!note.toText().contains(QLatin1String("+410")));
        const QString label = premiumLabelLayout(b, 123456, false, PremiumForm::OlderConcession).toText();
        compareGolden(QStringLiteral("premium_label_older"), label);
        QVERIFY(label.contains(QLatin1String("   ZVN/RWK    ORV 123456 ")));
        QVERIFY(label.contains(QLatin1String("    RWK123456       15-12-26 14:05:09")));
        // The counter's note keeps its 410 twips and sets no size.
        QVERIFY(premiumNoteLayout(b).toText().contains(QLatin1String("+410")));
    }

    // Covers both marks once, a mark used twice, and a template without marks, which comes back
    // unchanged. The amount prints without needless decimals, 150.0 as "150", but 1200 must keep
    // the zeros of its whole part.
    void paymentLink_data()
    {
        QTest::addColumn<QString>("linkTemplate");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("link");
        QTest::newRow("both") << "upi://pay?tr=#CONNO#&am=#AMOUNT#" << 150.5 << "upi://pay?tr=RWK500&am=150.5";
        QTest::newRow("whole") << "#AMOUNT#/#CONNO#/#CONNO#" << 150.0 << "150/RWK500/RWK500";
        QTest::newRow("none") << "upi://pay?pa=zevana@bank" << 99.99 << "upi://pay?pa=zevana@bank";
        QTest::newRow("tens") << "#AMOUNT#" << 1200.0 << "1200";
    }
    void paymentLink()
    {
        QFETCH(QString, linkTemplate);
        QFETCH(double, total);
        QFETCH(QString, link);
        // The number is passed with blanks around it, and the expected "RWK500" shows that they
        // are taken off before the region code is put in front.
        QCOMPARE(fillPaymentLink(linkTemplate, QStringLiteral("RWK"), QStringLiteral(" 500 "), total), link);
    }

    // The slip in inches with its QR code; nothing for a cash payment.
    void upiSlip()
    {
        UpiSlip s;
        s.payment = QStringLiteral("UPI");
        s.bookingDate = QDate(2026, 12, 15);
        s.time = QStringLiteral("14:05:09");
        s.from1 = QStringLiteral("ANIL KUMAR");
        s.from5 = QStringLiteral("9847012345");
        s.to1 = QStringLiteral("SREEJA MENON");
        s.consignNo = QStringLiteral("500");
        s.total = 150.5;
        s.link = fillPaymentLink(QStringLiteral("upi://pay?tr=#CONNO#&am=#AMOUNT#"), QStringLiteral("RWK"), s.consignNo, s.total);
        s.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
        s.regionCode = QStringLiteral("RWK");
        s.officeLine1 = QStringLiteral("14 Harbour Road, Marine Lines");
        s.officeLine2 = QStringLiteral("Kochi - 682031, Kerala");
        // Checks first that the link can be turned into a QR image, so a failure there is told
        // apart from a difference in the slip's layout.
        QVERIFY(!print::qrImage(s.link).isNull());
        // Must exist before the print call, since it collects the jobs that the checks below read.
        print::JobCapture capture;
        QVERIFY(printUpiQrSlip(s, QStringLiteral("pdf:/tmp")));
        QCOMPARE(capture.jobs.size(), 1);
        // No form is asked for; the page is the cash printer's narrow paper (3 x 5 in), not A4.
        const print::JobCapture::Job &job = capture.jobs.first();
        QCOMPARE(job.request.paperForm, QString());
        QVERIFY2(qAbs(job.pageSize.width() - 3.0) < 0.01 && qAbs(job.pageSize.height() - 5.0) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2 in").arg(job.pageSize.width()).arg(job.pageSize.height())));
        compareGolden(QStringLiteral("upi_slip"), job.toText());
        // The same slip with only the payment changed: the call returns false, and the count
        // staying at 1 shows that no second job was started.
        s.payment = QStringLiteral("Cash");
        QVERIFY(!printUpiQrSlip(s, QStringLiteral("pdf:/tmp")));
        QCOMPARE(capture.jobs.size(), 1);
    }

    void rtfSections_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sorting");
        QTest::addColumn<bool>("reprint");
        // The sample's weight of 0.8 is above the document weight of 0.5, which makes this account
        // booking a parcel; the second row has the same weights with a paid booking and no sorting
        // code.
        QTest::newRow("rtf acct parcel sorted reprint") << "Acct. Party" << "TVM-04" << true;
        QTest::newRow("rtf paid unsorted") << "Paid" << "" << false;
    }
    void rtfSections()
    {
        QFETCH(QString, mode);
        QFETCH(QString, sorting);
        QFETCH(bool, reprint);
        booking::InvoiceRow r = testsupport::sampleBooking(123456);
        // The time carries a fourth part after the seconds, and BOOKING_TYPE below ends in a
        // blank, so the golden texts also cover stored values that are not in plain print form.
        r.BookingTime = QStringLiteral("14:05:09:120");
        r.Pieces = QStringLiteral("1+4");
        r.FromAddress[1].clear();
        r.FromAddress[3] = QStringLiteral("KOCHI");
        r.ToAddress[4].clear();
        r.Weight = 0.8;
        r.TransactionMode = mode;
        r.BOOKING_TYPE = QStringLiteral("Normal ");
        // The record is built from the row here, so changes to the row have to come before this
        // line.
        const QSqlRecord row = testsupport::invoiceRecord(r);
        RtfNoteValues v;
        v.reprint = reprint;
        v.podParty = 1;
        v.customerId = QStringLiteral("310001");
        v.docWeight = 0.5;
        v.sortingCode = sorting;
        v.sector = QStringLiteral("STHKL");
        v.regionCode = QStringLiteral("RWK");
        v.workBranch = QStringLiteral("MO");
        // The clock is handed in as a fixed value, which keeps the golden text the same on
        // whatever day the test runs.
        v.now = QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5));
        QString text;
        // Each section becomes one line, its name, a colon and its values parted by bars, so a
        // change in the order of sections or values fails the comparison as well as a changed
        // value.
        for (const RtfSectionValues &s : rtfNoteSections(row, v))
            text += s.name + QLatin1Char(':') + s.values.join(QLatin1Char('|')) + QLatin1Char('\n');
        compareGolden(tag(), text);
    }
};

// The moc file is included after this because a class with Q_OBJECT declared in a .cpp file needs
// its generated code in the same source.
TAMSELL_TEST(TstBookingPrints)
#include "tst_bookingprints.moc"
