/*
 * Renders one fixed set of booking data through the order slip and note layouts and compares the
 * resulting text with stored golden copies. slipData() supplies the common values, and a test
 * overrides the fields its data row is about before it builds the layout. The golden name is made
 * from the tag of the current data row, so row tags and golden files have to change together. A
 * last test checks form properties and two small field formatters directly, without a golden file.
 */
#include "booking/prints/cashnotes.h"
#include "booking/prints/mangoslip.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/podcopies.h"
#include "support/golden.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

namespace {

// Returned by value, so a test can alter its copy without touching the next row. Date and time are
// constants because the golden text must not depend on the clock. Several values are longer than
// their print field on purpose: the 18 letters of the destination lose the last one at width 17.
NotePrintData slipData()
{
    NotePrintData d;
    d.consignNo = QStringLiteral("50700000");
    d.destination = QStringLiteral("THIRUVANANTHAPURAM");  // cut to 17
    d.fromAddr[0] = QStringLiteral("ANIL KUMAR");
    d.fromAddr[1] = QStringLiteral("MARINE DRIVE");
    d.fromAddr[2] = QStringLiteral("KOCHI");
    d.fromAddr[3] = QStringLiteral("KERALA");
    d.fromAddr[4] = QStringLiteral("9847012345");
    d.toAddr[0] = QStringLiteral("SREEJA MENON");
    d.toAddr[1] = QStringLiteral("TC 25/1432, PATTOM PALACE ROAD, WEST");  // cut to 28
    d.toAddr[2] = QStringLiteral("PATTOM");
    d.toAddr[3] = QStringLiteral("TVM");
    d.toAddr[4] = QStringLiteral("9447054321");
    d.pieces = QStringLiteral("4");
    d.weight = QStringLiteral("20.000");
    d.amountText = QStringLiteral("437.50");
    d.mode = QStringLiteral("Paid");
    d.bookingType = QStringLiteral("ALPHONSO");
    d.bookingTime = QStringLiteral("23:59:58");
    d.date = QDate(2026, 5, 2);
    d.workBranch = QStringLiteral("MO");
    d.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    d.operatorName = QStringLiteral("RAJESH KUMAR MENON NAIR");  // first 20
    return d;
}

}  // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data: that one fills the table,
// and the test slot then runs once per row.
class TstMangoPrints : public QObject {
    Q_OBJECT
private slots:
    // The order slip: the heading centred from column round((40 - length) / 2) (halves to
    // even, at least 1), fields cut to their widths, the mode and amount only for "Paid".
    void orderSlip_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("fromLine");
        // The company lengths exercise the rounding of the heading's column. 23 letters give 8.5
        // and so 8, 29 give 5.5 and so 6, 31 give 4.5 and so 4, and 39 give 0.5, which rounds to 0
        // and is raised to 1.
        QTest::newRow("slip paid") << "Zevana Couriers Pvt Ltd" << "Paid" << "ANIL KUMAR";
        QTest::newRow("slip company 29") << QString(29, QLatin1Char('A')) << "Paid" << "ANIL KUMAR";
        QTest::newRow("slip company 31") << QString(31, QLatin1Char('B')) << "Paid" << "ANIL KUMAR";
        QTest::newRow("slip company 39") << QString(39, QLatin1Char('C')) << "Paid" << "ANIL KUMAR";
        QTest::newRow("slip sender 35") << "Zevana Couriers Pvt Ltd" << "Paid" << "A SENDER NAME OF THIRTY-FIVE LETTERS";
        QTest::newRow("slip not paid") << "Zevana Couriers Pvt Ltd" << "Acct. Party" << "ANIL KUMAR";
    }
    void orderSlip()
    {
        QFETCH(QString, company);
        QFETCH(QString, mode);
        QFETCH(QString, fromLine);
        NotePrintData d = slipData();
        d.companyName = company;
        d.mode = mode;
        d.fromAddr[0] = fromLine;
        const QString text = mangoOrderSlipLayout(d).toText();
        // Spaces in the tag become underscores: the row "slip company 29" is compared under the
        // name mango_slip_company_29.
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QStringLiteral("mango_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   text);
    }

    // The notes of the booking (printed by no screen action): each in both variants, ten
    // boxes printing as 10; an account booking's weight above the document weight is
    // "Parcel" where the note reads it so, never on the credit note or the large note.
    void notes_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("mode");
        // Six notes in two modes make twelve rows. The tag says "acct" rather than the mode's own
        // text, which keeps the dot out of the golden name. Comparing with a QByteArray compares
        // the letters, where two plain pointers would compare addresses.
        for (const char *note : {"credit", "barcode", "large", "pod", "customer", "cash"})
            for (const char *mode : {"Paid", "Acct. Party"})
                QTest::addRow("%s %s", note, mode == QByteArray("Paid") ? "paid" : "acct") << QString::fromLatin1(note)
                                                                                    << QString::fromLatin1(mode);
    }
    void notes()
    {
        QFETCH(QString, note);
        QFETCH(QString, mode);
        NotePrintData d = slipData();
        d.mode = mode;
        d.pieces = QStringLiteral("10");
        d.weight = QStringLiteral("30.000");
        // The 30 kg set above lies well over this limit, so the account rows reach the "Parcel"
        // reading in the notes that have it.
        d.docWeight = 0.5;
        d.customerId = 0;  // the screen never sets one
        d.documentType = QStringLiteral("Non");
        // Stays an empty document when no name below matches, so a note added to the data table
        // needs its own line here too.
        print::LineDocument doc;
        if (note == QLatin1String("credit")) doc = noteLayout(seasonalNoteForm(SeasonalNote::Credit), d);
        if (note == QLatin1String("barcode")) doc = noteLayout(seasonalNoteForm(SeasonalNote::Barcode), d);
        if (note == QLatin1String("large")) doc = noteLayout(seasonalNoteForm(SeasonalNote::Large), d);
        if (note == QLatin1String("pod")) doc = noteCopyLayout(d, NoteCopy::SeasonalPod);
        if (note == QLatin1String("customer")) doc = noteCopyLayout(d, NoteCopy::SeasonalCustomer);
        if (note == QLatin1String("cash")) doc = cashNoteLayout(cashNoteForm(CashNoteVariant::Seasonal), d);
        const QString text = doc.toText();
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QStringLiteral("mango_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   text);
    }
    void noteForms()
    {
        QCOMPARE(seasonalNoteForm(SeasonalNote::Credit).printer, kCreditNotePrinter);
        QCOMPARE(seasonalNoteForm(SeasonalNote::Barcode).printer, QString());
        QCOMPARE(seasonalNoteForm(SeasonalNote::Large).paperForm, QStringLiteral("ZVN2"));
        // The box count is trimmed and then filled up to three characters, so both digits of 10
        // survive.
        QCOMPARE(boxCountField(QStringLiteral(" 10 ")), QStringLiteral("10 "));
        QCOMPARE(piecesField(QStringLiteral("10")), QStringLiteral("1  "));  // the "1+n" reading the mango notes do not use
    }
};

TAMSELL_TEST(TstMangoPrints)
#include "tst_mangoprints.moc"
