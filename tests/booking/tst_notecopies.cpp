/*
 * Checks the POD copy, the customer copy and the credit note of a booking as text instead of on
 * paper. Each test takes a fresh sampleBooking, changes the fields its data row names and lays it
 * out; two tests compare the result with stored golden texts and the third looks for a single
 * word. Golden names are built from the data tags, so renaming a row also changes the text it is
 * compared with.
 */
#include "booking/prints/noteprints.h"
#include "booking/prints/podcopies.h"
#include "support/golden.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

namespace {

// Returned by value, so a test can alter its booking freely. The weight of 2.5 lies above the
// docWeight of 0.5, which matters for account bookings; a change to a printed value here affects
// the golden texts of both copies and creditNote.
NotePrintData sampleBooking(const QString &mode)
{
    NotePrintData d;
    d.consignNo = QStringLiteral("50600000");
    d.fromAddr[0] = QStringLiteral("ANIL KUMAR");
    d.fromAddr[1] = QStringLiteral("MARINE DRIVE");
    d.fromAddr[2] = QStringLiteral("KOCHI");
    d.fromAddr[3] = QStringLiteral("PH 9847012345");
    d.fromAddr[4] = QStringLiteral("LINE FIVE IS NOT PRINTED");
    d.toAddr[0] = QStringLiteral("SREEJA MENON");
    // The first 28 characters end in the middle of a word: "TC 25/1432, PATTOM PALACE RO".
    d.toAddr[1] = QStringLiteral("TC 25/1432, PATTOM PALACE ROAD, WEST");  // cut to 28
    d.toAddr[2] = QStringLiteral("THIRUVANANTHAPURAM");
    // Index 3 stays unset, so the consignee's address has a gap before its last line.
    d.toAddr[4] = QStringLiteral("PIN 695004");
    d.pieces = QStringLiteral("1+4");
    d.weight = QStringLiteral("2.5");
    d.amountText = QStringLiteral("85.00");
    d.mode = mode;
    d.documentType = QStringLiteral("Non");
    d.bookingTime = QStringLiteral("14:05:09");
    d.date = QDate(2024, 12, 5);
    d.customerId = 310001;
    d.docWeight = 0.5;
    d.workBranch = QStringLiteral("MO");
    return d;
}

}  // namespace

class TstNoteCopies : public QObject {
    Q_OBJECT
private slots:
    // The POD and customer copies of the automatic-number counter on form ZVN1.
    void copies_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("laser");
        QTest::newRow("customer paid") << true << "Paid" << "85.00" << false;
        QTest::newRow("pod paid") << false << "Paid" << "85.00" << false;
        QTest::newRow("pod acct") << false << "Acct. Party" << "0.00" << false;
        QTest::newRow("pod ioc laser") << false << "I.O.C." << "0.00" << true;
        // Eleven characters of amount against the five of "85.00", to show what a long number does
        // to its line.
        QTest::newRow("pod topay long amount") << false << "To Pay" << "12345678.00" << false;
    }
    void copies()
    {
        QFETCH(bool, customer);
        QFETCH(QString, mode);
        QFETCH(QString, amount);
        QFETCH(bool, laser);
        NotePrintData d = sampleBooking(mode);
        d.amountText = amount;
        // Printer type, fonts, margin and size are set together for a laser row; the other rows
        // keep the defaults of NotePrintData.
        if (laser) {
            d.printerType = QStringLiteral("LASER");
            d.fontWide = d.fontNormal = d.fontCondensed = QStringLiteral("Courier New");
            d.leftMargin = QStringLiteral("  ");
            d.laserFontSize = 10;
        }
        const print::LineDocument doc = customer ? customerCopyLayout(d) : podCopyLayout(d);
        // The tag "pod paid" becomes the golden name "copy_pod_paid".
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QStringLiteral("copy_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   doc.toText());
    }

    // The credit note: the weight as typed ("2.5"), no bars, the customer number after one space.
    void creditNote_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("credit paid") << "Paid";
        QTest::newRow("credit acct") << "Acct. Party";
    }
    void creditNote()
    {
        QFETCH(QString, mode);
        NotePrintData d = sampleBooking(mode);
        // sampleBooking leaves the destination unset, so the credit note gets its own here.
        d.destination = QStringLiteral("THIRUVANANTHAPURAM");
        d.variant = NoteVariant::AutoCredit;
        // The printer comes from the form looked up by variant, so it is checked apart from the
        // page text.
        QCOMPARE(noteForm(d.variant).printer, kCreditNotePrinter);
        testsupport::compareGolden(QStringLiteral("booking"),
                                   QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                                   creditNoteLayout(d).toText());
    }

    // "Parcel" above the party's document weight only, for account bookings only.
    void parcel_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("parcel");
        // With a docWeight of 0.5, 0.501 is just above and gives "Parcel", while 0.5 itself does
        // not: the comparison is strict. The paid row is far above the limit and still expects no
        // "Parcel", so the mode counts as well.
        QTest::newRow("acct above") << "Acct. Party" << "0.501" << true;
        QTest::newRow("acct at the limit") << "Acct. Party" << "0.5" << false;
        QTest::newRow("paid above") << "Paid" << "2.5" << false;
    }
    void parcel()
    {
        QFETCH(QString, mode);
        QFETCH(QString, weight);
        QFETCH(bool, parcel);
        NotePrintData d = sampleBooking(mode);
        d.weight = weight;
        // No field of the sample booking contains "Parcel", so the word can only come from the
        // layout.
        QCOMPARE(podCopyLayout(d).toText().contains(QStringLiteral("Parcel")), parcel);
    }
};

TAMSELL_TEST(TstNoteCopies)
#include "tst_notecopies.moc"
