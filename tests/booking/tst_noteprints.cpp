#include "booking/prints/noteprints.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/billprints.h"
#include "common/message.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "support/golden.h"
#include "support/pdfwords.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

namespace {

NotePrintData sampleBooking(const QString &mode)
{
    NotePrintData d;
    d.consignNo = QStringLiteral("50101000");
    d.destination = QStringLiteral("THIRUVANANTHAPURAM");  // 18: cut to 17
    d.fromAddr[0] = QStringLiteral("ANIL KUMAR");
    d.fromAddr[1] = QStringLiteral("MARINE DRIVE");
    d.fromAddr[2] = QStringLiteral("KOCHI");
    d.fromAddr[4] = QStringLiteral("PH 9847012345");
    d.toAddr[0] = QStringLiteral("SREEJA MENON");
    d.toAddr[1] = QStringLiteral("TC 25/1432, PATTOM PALACE ROAD, WEST");  // cut to 28
    d.toAddr[2] = QStringLiteral("THIRUVANANTHAPURAM");
    d.pieces = QStringLiteral("1+2");
    d.weight = QStringLiteral("0.8");
    d.amountText = QStringLiteral("85.00");
    d.mode = mode;
    d.documentType = QStringLiteral("Non");
    d.pinCode = QStringLiteral("695004");
    d.bookingTime = QStringLiteral("14:05:09");
    d.date = QDate(2024, 12, 5);
    d.customerId = 310001;
    d.podParty = 1;
    d.docWeight = 0.5;
    d.workBranch = QStringLiteral("MO");
    d.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    d.companyGstId = QStringLiteral("32AABCZ1234F1ZT");
    d.operatorName = QStringLiteral("RAJESH KUMAR NAIR PILLAI");  // 24: cut to 20
    d.cashConditionsPrint = true;
    return d;
}

void compareGolden(const QString &name, const QString &text)
{
    testsupport::compareGolden(QStringLiteral("booking"), name, text);
}

}  // namespace

class TstNotePrints : public QObject {
    Q_OBJECT
private slots:
    void fields()
    {
        QCOMPARE(piecesField(QStringLiteral("1+4")), QStringLiteral("5  "));
        QCOMPARE(piecesField(QStringLiteral("1")), QStringLiteral("1  "));
        QCOMPARE(piecesField(QStringLiteral("2+3")), QStringLiteral("5  "));
        QCOMPARE(piecesField(QStringLiteral("1+1249")), QStringLiteral("1250"));  // a count prints whole
        QCOMPARE(modeWord(QStringLiteral("Not Paid")), QStringLiteral("NOTPAID"));
    }

    void goldenPages_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("laser");
        QTest::newRow("note paid") << "note" << "Paid" << false;
        QTest::newRow("note acct") << "note" << "Acct. Party" << false;
        QTest::newRow("note ioc laser") << "note" << "I.O.C." << true;
        QTest::newRow("receipt paid") << "receipt" << "Paid" << false;
        QTest::newRow("receipt laser") << "receipt" << "Paid" << true;
        QTest::newRow("cashnote acct") << "cashnote" << "Acct. Party" << false;
        // The scale screens' receipts: laser size, gap after the consignee, region code; the
        // weigh-scale screen's with the counter's texts, the city-rate screen's with its own
        // customer-care lines.
        QTest::newRow("receipt weighscale laser") << "receipt weighscale" << "Paid" << true;
        QTest::newRow("receipt cityrate") << "receipt cityrate" << "Paid" << false;
    }
    void goldenPages()
    {
        QFETCH(QString, layout);
        QFETCH(QString, mode);
        QFETCH(bool, laser);
        NotePrintData d = sampleBooking(mode);
        if (laser) {
            d.printerType = QStringLiteral("LASER");
            d.fontWide = d.fontNormal = d.fontCondensed = QStringLiteral("Courier New");
            d.leftMargin = QStringLiteral("  ");
            d.lineWidth = 90;
        }
        if (layout == QLatin1String("receipt weighscale")) {
            d.regionCode = QStringLiteral("RWK ");  // printed as it is
            d.laserFontSize = 12;                   // not set: the printer's own size
        }
        const print::LineDocument doc = layout == QLatin1String("note") ? creditNoteLayout(d)
            : layout == QLatin1String("receipt")                        ? cashReceiptLayout(d)
            : layout == QLatin1String("receipt weighscale")             ? cashReceiptLayoutWith(d, kWeighScaleReceipt)
            : layout == QLatin1String("receipt cityrate")               ? cashReceiptLayoutWith(d, kCityRateReceipt)
                                                                        : cashNoteLayout(d);
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), doc.toText());
    }

    // The concession screen's notes: each form of the note table by mode, with the
    // sorting code, the sector and the "Orvane" line where the form has them.
    void noteForms_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("sorting");
        QTest::addColumn<QString>("bookingType");
        QTest::newRow("zvn1 paid") << int(NoteVariant::Zvn1) << "Paid" << true << "Orvane";
        QTest::newRow("zvn1 acct") << int(NoteVariant::Zvn1) << "Acct. Party" << false << "Normal";
        QTest::newRow("zvnn acct") << int(NoteVariant::Zvnn) << "Acct. Party" << true << "Normal";
        QTest::newRow("zvnn topay") << int(NoteVariant::Zvnn) << "To Pay" << false << "Orvane";
        QTest::newRow("tvs paid") << int(NoteVariant::Tvs) << "Paid" << false << "Orvane";
        QTest::newRow("tvs acct") << int(NoteVariant::Tvs) << "Acct. Party" << false << "Normal";
        QTest::newRow("tvs other mode") << int(NoteVariant::Tvs) << "Free" << false << "Normal";
        // The city-rate scale screen's ZVNN: no "Orvane" line, a three-character branch,
        // the type line right after the amount; sorted or not.
        QTest::newRow("cityrate paid sorted") << int(NoteVariant::CityRate) << "Paid" << true << "Orvane";
        QTest::newRow("cityrate paid") << int(NoteVariant::CityRate) << "Paid" << false << "Normal";
        QTest::newRow("cityrate acct") << int(NoteVariant::CityRate) << "Acct. Party" << true << "Normal";
        // The weigh-scale screen that manifests as it books: the ZVNN on the credit-note
        // printer, a four-character branch, no "Orvane" line; sorted or not, a POD party.
        QTest::newRow("weighscalemf paid sorted") << int(NoteVariant::WeighScaleMF) << "Paid" << true << "Orvane";
        QTest::newRow("weighscalemf topay") << int(NoteVariant::WeighScaleMF) << "To Pay" << false << "Normal";
        QTest::newRow("weighscalemf acct") << int(NoteVariant::WeighScaleMF) << "Acct. Party" << false << "Normal";
    }

    // The same-party screen's notes: its ZVNN by mode (the weight above the party's document
    // weight prints "Parcel", the POD mark, laser margins; the type always "Doc"), and its
    // older ZVN1 note ("Parcel" for every account booking, "Paid" with its amount, no type
    // line).
    void samePartyNote_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("laser");
        QTest::newRow("sameparty acct parcel") << int(NoteVariant::BulkSameParty) << "Acct. Party" << "0.8" << false;
        QTest::newRow("sameparty acct doc weight") << int(NoteVariant::BulkSameParty) << "Acct. Party" << "0.5" << false;
        QTest::newRow("sameparty paid laser") << int(NoteVariant::BulkSameParty) << "Paid" << "1.2" << true;
        QTest::newRow("sameparty topay") << int(NoteVariant::BulkSameParty) << "To Pay" << "1.2" << false;
        QTest::newRow("sameparty zvn1 acct") << int(NoteVariant::BulkSamePartyZvn1) << "Acct. Party" << "0.25" << false;
        QTest::newRow("sameparty zvn1 paid") << int(NoteVariant::BulkSamePartyZvn1) << "Paid" << "1.2" << false;
    }
    void samePartyNote()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QFETCH(QString, weight);
        QFETCH(bool, laser);
        NotePrintData d = sampleBooking(mode);
        d.variant = NoteVariant(variant);
        d.weight = weight;
        d.documentType.clear();  // the screen has no type
        d.amountText = QStringLiteral("150.00");
        d.toAddr[4] = QStringLiteral("PH 9447011223");
        if (laser) {
            d.printerType = QStringLiteral("LASER");
            d.fontWide = d.fontNormal = QStringLiteral("Courier New");
            d.leftMargin = QStringLiteral("  ");
            d.laserFontSize = 10;
        }
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                      creditNoteLayout(d).toText());
    }

    // The mass booking note: one layout for every mode, no number, customer id or POD
    // mark; "Paid" prints its amount, "B.O.M." neither mode nor amount; laser margins.
    void massNote_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("laser");
        QTest::newRow("mass paid") << "Paid" << false;
        QTest::newRow("mass acct") << "Acct. Party" << false;
        QTest::newRow("mass bom laser") << "B.O.M." << true;
    }
    void massNote()
    {
        QFETCH(QString, mode);
        QFETCH(bool, laser);
        NotePrintData d = sampleBooking(mode);
        d.variant = NoteVariant::Mass;
        d.amountText = QStringLiteral("65.00");
        d.workBranch = QStringLiteral("MOKCH");
        d.toAddr[4] = QStringLiteral("PH 9447011223");
        if (laser) {
            d.printerType = QStringLiteral("LASER");
            d.fontWide = d.fontNormal = QStringLiteral("Courier New");
            d.leftMargin = QStringLiteral("  ");
            d.laserFontSize = 10;
        }
        const print::LineDocument doc = creditNoteLayout(d);
        QVERIFY(!doc.toText().contains(d.consignNo));
        QCOMPARE(noteForm(NoteVariant::Mass).printer, QString());  // the current printer
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), doc.toText());
    }
    void noteForms()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QFETCH(bool, sorting);
        QFETCH(QString, bookingType);
        NotePrintData d = sampleBooking(mode);
        d.variant = NoteVariant(variant);
        d.bookingType = bookingType;
        if (d.variant == NoteVariant::CityRate) d.workBranch = QStringLiteral("MOKCH");
        if (sorting) {
            d.sortingCode = QStringLiteral("TVM-PTM-04");
            d.sector = QStringLiteral("STHKL");
        }
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                      creditNoteLayout(d).toText());
    }

    // "Parcel" takes the weight's place above the party's document weight, not at it;
    // the cash notes print it for every account booking.
    void parcelAtTheLimit_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("printed");
        QTest::newRow("tvs at") << int(NoteVariant::Tvs) << "0.5" << "  0.500";
        QTest::newRow("tvs above") << int(NoteVariant::Tvs) << "0.501" << " Parcel";
        QTest::newRow("zvnn at") << int(NoteVariant::Zvnn) << "0.5" << "  0.500";
        QTest::newRow("zvn1 above") << int(NoteVariant::Zvn1) << "0.501" << " Parcel";
        QTest::newRow("reissued never") << int(NoteVariant::Reissued) << "0.8" << "  0.800";
        QTest::newRow("range always") << int(NoteVariant::Range) << "0.2" << " Parcel";
        QTest::newRow("mass at") << int(NoteVariant::Mass) << "0.5" << "  0.500";
        QTest::newRow("mass above") << int(NoteVariant::Mass) << "0.501" << " Parcel";
    }
    void parcelAtTheLimit()
    {
        QFETCH(int, variant);
        QFETCH(QString, weight);
        QFETCH(QString, printed);
        NotePrintData d = sampleBooking(QStringLiteral("Acct. Party"));
        d.variant = NoteVariant(variant);
        d.weight = weight;
        QVERIFY2(creditNoteLayout(d).toText().contains(printed), qPrintable(printed));
        d.weight = QStringLiteral("0.2");
        QVERIFY(cashNoteLayout(cashNoteForm(CashNoteVariant::Concession), d).toText().contains(QLatin1String("Weight:  Parcel")));
    }

    // The concession cash note leaves a mode it does not know blank; the counter's prints it.
    void cashNoteModes()
    {
        NotePrintData d = sampleBooking(QStringLiteral("Free"));
        const QString counter = cashNoteLayout(d).toText();
        const QString concession = cashNoteLayout(cashNoteForm(CashNoteVariant::Concession), d).toText();
        QVERIFY(counter.contains(QLatin1String("Amount:    85.00")));
        QVERIFY(!concession.contains(QLatin1String("85.00")));
        QVERIFY(counter.contains(QLatin1String("  Free")));
        QVERIFY(!concession.contains(QLatin1String("Free")));
        d.mode = QStringLiteral("Paid");
        QVERIFY(cashNoteLayout(cashNoteForm(CashNoteVariant::Concession), d).toText().contains(QLatin1String("Amount:    85.00")));
    }

    // Each form goes to its own printer and paper.
    void formsPrintOnTheirPrinter()
    {
        print::JobCapture capture;
        NotePrintData d = sampleBooking(QStringLiteral("Paid"));
        d.variant = NoteVariant::Tvs;
        QVERIFY(printNoteForm(d));
        QCOMPARE(capture.jobs.size(), 1);
        QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVN7"));
        QCOMPARE(capture.jobs.first().request.documentName, QStringLiteral("Consignment Note 50101000"));
    }

    // The TVS note on a laser installation: every statement starts with the margin, so the
    // customer id's line and the consignment's carry it twice; the printer's own font size,
    // not the laser size; a 4-digit id, 1+11 pieces, a weight above the document weight,
    // the date and time of the save.
    void tvsLaser()
    {
        NotePrintData d = sampleBooking(QStringLiteral("Acct. Party"));
        d.variant = NoteVariant::Tvs;
        d.customerId = 1234;
        d.pieces = QStringLiteral("1+11");
        d.weight = QStringLiteral("0.750");
        d.date = QDate(2026, 3, 5);
        d.bookingType = QStringLiteral("Orvane");
        d.printerType = QStringLiteral("LASER");
        d.fontWide = d.fontNormal = QStringLiteral("Courier New");
        d.leftMargin = QStringLiteral("  ");
        d.laserFontSize = 12;
        compareGolden(QStringLiteral("tvs_acct_laser"), creditNoteLayout(d).toText());
    }

    // On a laser installation a note sets the laser font size where its form says so; the
    // concession's ZVN1, ZVNN and TVS notes and the manual counter's ZVNN keep the
    // printer's own size, the older concession form's ZVN1 and ZVNN take the laser size.
    void laserFontSize_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("laserSize");
        QTest::newRow("counter") << int(NoteVariant::Counter) << true;
        QTest::newRow("zvn1") << int(NoteVariant::Zvn1) << false;
        QTest::newRow("zvnn") << int(NoteVariant::Zvnn) << false;
        QTest::newRow("zvnn credit") << int(NoteVariant::ZvnnCredit) << false;
        QTest::newRow("tvs") << int(NoteVariant::Tvs) << false;
        QTest::newRow("older zvn1") << int(NoteVariant::OlderZvn1) << true;
        QTest::newRow("older zvnn") << int(NoteVariant::OlderZvnn) << true;
        QTest::newRow("cityrate") << int(NoteVariant::CityRate) << true;
        QTest::newRow("weighscalemf") << int(NoteVariant::WeighScaleMF) << true;
        QTest::newRow("sameparty") << int(NoteVariant::BulkSameParty) << true;
    }
    void laserFontSize()
    {
        QFETCH(int, variant);
        QFETCH(bool, laserSize);
        NotePrintData d = sampleBooking(QStringLiteral("Paid"));
        d.variant = NoteVariant(variant);
        d.printerType = QStringLiteral("LASER");
        d.fontWide = d.fontNormal = QStringLiteral("Courier New");
        d.leftMargin = QStringLiteral("  ");
        d.laserFontSize = 12;
        const QString text = creditNoteLayout(d).toText();
        QCOMPARE(text.contains(u"«Courier New 12"), laserSize);
        QCOMPARE(text.contains(u"«Courier New 10"), !laserSize);
    }

    // The manual counter's ZVNN credit note is the concession's ZVNN page on the
    // credit-note printer: same page in every mode, another device.
    void zvnnCreditTwin()
    {
        for (const QString mode : {QStringLiteral("Paid"), QStringLiteral("Acct. Party"), QStringLiteral("To Pay")}) {
            NotePrintData d = sampleBooking(mode);
            d.bookingType = QStringLiteral("Orvane");
            d.sortingCode = QStringLiteral("TVM-PTM-04");
            d.variant = NoteVariant::Zvnn;
            const QString zvnn = creditNoteLayout(d).toText();
            d.variant = NoteVariant::ZvnnCredit;
            QCOMPARE(creditNoteLayout(d).toText(), zvnn);
        }
        QCOMPARE(noteForm(NoteVariant::ZvnnCredit).printer, QStringLiteral("WeP LQ DSI 5235 CREDIT"));
        QCOMPARE(noteForm(NoteVariant::Zvnn).printer, QStringLiteral("WeP LQ DSI 5235"));
        print::JobCapture capture;
        NotePrintData d = sampleBooking(QStringLiteral("Paid"));
        d.variant = NoteVariant::ZvnnCredit;
        QVERIFY(printNoteForm(d));
        QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVNN"));
    }

    // The automatic-number counter's layouts with an 11-digit number: the barcode and
    // large notes in both arrangements, the cash note, the receipt on a laser printer
    // (90 columns, no conditions, the operator cut to 20).
    void autoNumberLayouts_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mode");
        QTest::newRow("auto barcode paid") << "barcode" << "Paid";
        QTest::newRow("auto barcode acct") << "barcode" << "Acct. Party";
        QTest::newRow("auto large paid") << "large" << "Paid";
        QTest::newRow("auto large acct") << "large" << "Acct. Party";
        QTest::newRow("auto cashnote topay") << "cashnote" << "To Pay";
        QTest::newRow("auto receipt laser") << "receipt" << "Paid";
    }
    void autoNumberLayouts()
    {
        QFETCH(QString, layout);
        QFETCH(QString, mode);
        NotePrintData d = sampleBooking(mode);
        d.consignNo = QStringLiteral("12345678901");
        d.fromAddr[3] = QStringLiteral("ERNAKULAM");
        d.toAddr[4] = QStringLiteral("PH 9447011223");
        d.weight = QStringLiteral("0.75");  // above the document weight: typed where the form says so
        d.bookingTime = QStringLiteral("09:05:30");
        print::LineDocument doc;
        if (layout == QLatin1String("barcode") || layout == QLatin1String("large")) {
            d.variant = layout == QLatin1String("barcode") ? NoteVariant::AutoBarcode : NoteVariant::AutoLarge;
            doc = creditNoteLayout(d);
        } else if (layout == QLatin1String("cashnote")) {
            doc = cashNoteLayout(cashNoteForm(CashNoteVariant::AutoNumber), d);
        } else {
            d.printerType = QStringLiteral("LASER");
            d.fontWide = d.fontNormal = d.fontCondensed = QStringLiteral("Courier New");
            d.leftMargin = QStringLiteral("  ");
            d.lineWidth = 90;
            d.cashConditionsPrint = false;
            d.operatorName = QStringLiteral("RAJESH KUMAR NAIR PILLAI K");  // 25: cut to 20
            doc = cashReceiptLayoutWith(d, kAutoNumberReceipt);
        }
        compareGolden(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')), doc.toText());
    }

    // Where the automatic counter's layouts leave the landed rows: a mode the barcode note
    // does not know prints nothing; the cash note centres on 60 with halves to even.
    void autoNumberRules()
    {
        NotePrintData d = sampleBooking(QStringLiteral("B.O.M."));
        d.variant = NoteVariant::Barcode;
        QVERIFY(creditNoteLayout(d).toText().contains(QLatin1String("B.O.M.")));
        d.variant = NoteVariant::AutoBarcode;
        QVERIFY(!creditNoteLayout(d).toText().contains(QLatin1String("B.O.M.")));
        QVERIFY(!creditNoteLayout(d).toText().contains(QLatin1String("85.00")));
        d.mode = QStringLiteral("Paid");
        d.variant = NoteVariant::Barcode;
        const QString barcode = creditNoteLayout(d).toText();
        d.variant = NoteVariant::AutoBarcode;
        QCOMPARE(creditNoteLayout(d).toText(), barcode);  // the five modes print alike
        for (const auto &[length, blanks] : {std::pair{25, 18}, std::pair{27, 16}}) {
            d.companyName = QString(length, QLatin1Char('Z'));
            const QString text = cashNoteLayout(cashNoteForm(CashNoteVariant::AutoNumber), d).toText();
            QVERIFY(text.contains(print::sp(blanks) + d.companyName));
            QVERIFY(!text.contains(print::sp(blanks + 1) + d.companyName));
        }
    }

    // The layouts no screen calls yet reach a real PDF file through the print layer.
    void uncalledLayoutsToPdf()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString printer = QStringLiteral("pdf:") + dir.path();
        NotePrintData d = sampleBooking(QStringLiteral("Acct. Party"));
        d.consignNo = QStringLiteral("12345678901");
        PaidBill bill;
        bill.form = PaidBillForm::Thermal;
        bill.date = d.date;
        bill.consignNo = d.consignNo;
        bill.total = 118;
        bill.igst = 18;
        bill.igstStatus = 1;
        const QList<std::tuple<QString, print::LineDocument, QString>> docs = {
            {QStringLiteral("Credit Note ZVN1"), noteLayout(noteForm(NoteVariant::Zvn1), d), QStringLiteral("ZVN1")},
            {QStringLiteral("Credit Note ZVNN"), noteLayout(noteForm(NoteVariant::ZvnnCredit), d), QStringLiteral("ZVNN")},
            {QStringLiteral("Cash Note"), cashNoteLayout(cashNoteForm(CashNoteVariant::Concession), d), QStringLiteral("ZVN5")},
            {QStringLiteral("Thermal Bill"), paidBillLayout(bill), QStringLiteral("ZVNTP")},
            {QStringLiteral("Auto Credit Note"), noteLayout(noteForm(NoteVariant::AutoCredit), d), QStringLiteral("ZVN1")},
            {QStringLiteral("Barcode Note"), noteLayout(noteForm(NoteVariant::AutoBarcode), d), QStringLiteral("ZVN1")},
            {QStringLiteral("Large Note"), noteLayout(noteForm(NoteVariant::AutoLarge), d), QStringLiteral("ZVN2")},
            {QStringLiteral("Auto Cash Note"), cashNoteLayout(cashNoteForm(CashNoteVariant::AutoNumber), d), QStringLiteral("ZVN5")},
            {QStringLiteral("Auto Cash Receipt"), cashReceiptLayoutWith(d, kAutoNumberReceipt), QString()},
        };
        for (const auto &[name, doc, form] : docs) QVERIFY2(printNote(doc, printer, form, name), qPrintable(name));
        const QFileInfoList files = QDir(dir.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), docs.size());
        for (const QFileInfo &f : files) {
            QFile pdf(f.filePath());
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5).startsWith("%PDF-"));
        }
    }

    // Every note form, dot-matrix fonts at their pitch, printed to a PDF file: one page,
    // every word of the layout whole on it (a page wider or longer than its form grows on
    // the PDF, as the printer's carriage holds the line), and the booking's values found.
    void notesWholeOnTheirPaper_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        for (int v = int(NoteVariant::Counter); v <= int(NoteVariant::BulkSamePartyZvn1); ++v)
            for (const char *mode : {"Paid", "Acct. Party", "To Pay"})
                QTest::addRow("%s %d %s", qPrintable(noteForm(NoteVariant(v)).paperForm), v, mode) << v << QString::fromLatin1(mode);
    }
    void notesWholeOnTheirPaper()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QTemporaryDir dir;
        dir.setAutoRemove(qEnvironmentVariableIsEmpty("TAMSELL_KEEP_PDF"));
        NotePrintData d = sampleBooking(mode);
        d.variant = NoteVariant(variant);
        d.destination = QStringLiteral("KOCHI");
        d.toAddr[0] = QStringLiteral("JOSE THOMAS");
        d.toAddr[1] = QStringLiteral("PANAMPILLY NAGAR");
        d.amountText = QStringLiteral("2400.00");
        d.weight = QStringLiteral("1.5");
        d.docWeight = 2;
        const NoteForm &form = noteForm(d.variant);
        const print::LineDocument doc = noteLayout(form, d);
        QVERIFY(printNote(doc, QStringLiteral("pdf:") + dir.path(), form.paperForm, QStringLiteral("Note")));
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const testsupport::PdfText pdf = testsupport::readPdf(dir.filePath(files.first()));
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), 1);
        QVERIFY2(pdf.wordsOffThePage().isEmpty(), qPrintable(pdf.wordsOffThePage().join(QStringLiteral("; "))));
        const QStringList lost = pdf.missing(testsupport::lineDocumentWords(doc.toText()));
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(" | ")) + QStringLiteral("\n") + pdf.linesText()));
        // The stored values themselves, whatever the form.
        QStringList values{QStringLiteral("KOCHI"), QStringLiteral("PANAMPILLY NAGAR"), QStringLiteral("JOSE THOMAS"),
                           QStringLiteral("ANIL KUMAR")};
        if (doc.toText().contains(QLatin1String("50101000")))
            QVERIFY(std::any_of(pdf.words.cbegin(), pdf.words.cend(),
                                [](const testsupport::PdfWord &w) { return w.text.contains(QLatin1String("50101000")); }));
        if (mode == QLatin1String("To Pay") && form.modes.paidStars) values << QStringLiteral("2400.00");
        const QStringList unseen = pdf.missing(values);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(" | ")) + QStringLiteral("\n") + pdf.linesText()));
    }

    // Receipt rules: the weight in kilograms, optional lines left out.
    void receiptLines()
    {
        NotePrintData d = sampleBooking(QStringLiteral("Paid"));
        d.pinCode.clear();
        d.cashConditionsPrint = false;
        const QString text = cashReceiptLayout(d).toText();
        QVERIFY(text.contains(QLatin1String("Wgt:   0.800 kg")));
        QVERIFY(!text.contains(QLatin1String(" gms")));
        QVERIFY(!text.contains(QLatin1String("Pincode:")));
        QVERIFY(!text.contains(QLatin1String("Liability")));
        QVERIFY(text.contains(QLatin1String("Amount :    85.00")));
        QVERIFY(text.contains(QLatin1String("Booked By: RAJESH KUMAR NAIR PI")));
        QVERIFY(!text.contains(QLatin1String("NAIR PIL")));
    }

    // Numbers wider than their fields print whole and push the line on; texts are cut.
    void longNumbersPrintWhole()
    {
        NotePrintData d = sampleBooking(QStringLiteral("Paid"));
        d.consignNo = QStringLiteral("12345678901234");
        d.amountText = QStringLiteral("123456.50");
        d.weight = QStringLiteral("1234.5");
        const QString receipt = cashReceiptLayout(d).toText();
        QVERIFY(receipt.contains(QLatin1String("RWK12345678901234")));
        QVERIFY(receipt.contains(QLatin1String("Amount : 123456.50")));
        QVERIFY(receipt.contains(QLatin1String("Wgt: 1234.500 kg")));
        QVERIFY(receipt.contains(QLatin1String("Destination :THIRUVANANTHAPURA +40")));  // a text is cut
        d.mode = QStringLiteral("Acct. Party");
        d.customerId = 12345678;
        const QString note = creditNoteLayout(d).toText();
        QVERIFY(note.contains(QLatin1String(" 12345678")));
        QVERIFY(note.contains(QLatin1String("RWK 12345678901234")));
    }

    // The note goes to its printer by device name (a PDF folder in the demo).
    void printsToItsPrinter()
    {
        print::JobCapture capture;
        QVERIFY(printNote(creditNoteLayout(sampleBooking(QStringLiteral("Paid"))), QStringLiteral("pdf:/tmp"), QStringLiteral("ZVN1"),
                          QStringLiteral("Consignment Note")));
        QCOMPARE(capture.jobs.size(), 1);
        QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVN1"));
        QVERIFY(capture.jobs.first().finished);

        // A device that is not installed leaves the current printer as it was (Exit on a
        // counter without the note printer); the next print goes there.
        QCOMPARE(print::currentPrinter(), QStringLiteral("pdf:/tmp"));
        QVERIFY(!print::selectPrinterIfInstalled(QStringLiteral("No Such Printer")));
        QCOMPARE(print::currentPrinter(), QStringLiteral("pdf:/tmp"));
        QVERIFY(printNote(cashReceiptLayout(sampleBooking(QStringLiteral("Paid"))), QStringLiteral("No Such Printer"),
                          QString(), QStringLiteral("Cash Receipt")));
        QCOMPARE(capture.jobs.last().request.printerName, QStringLiteral("pdf:/tmp"));

        // A job that fails at its end is no print; the booking's printer message is shown once.
        ui::MessageCapture messages;
        capture.failFinish = true;
        QVERIFY(!printNote(creditNoteLayout(sampleBooking(QStringLiteral("Paid"))), QStringLiteral("pdf:/tmp"),
                           QStringLiteral("ZVN1"), QStringLiteral("Consignment Note")));
        QCOMPARE(messages.texts(), QStringList{kNotePrinterErrorText});
        QCOMPARE(messages.last().title, QStringLiteral("Print Error"));
    }
};

TAMSELL_TEST(TstNotePrints)
#include "tst_noteprints.moc"
