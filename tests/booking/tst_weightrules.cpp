/*
 * Runs three free functions through tables of plain values, with no window or database: the limit
 * for a region, the verdict on a typed weight, and whether the box is locked. The functions are
 * tested apart: checkWeightEntry gets its limit from the row and not from docWeightLimit, so a row
 * can pair a text with a limit that no region gives, such as 0.
 */
#include "booking/save/weightrules.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using Verdict = WeightEntry::Verdict;
// Lets the enum travel through a test column; it must follow the alias it names.
Q_DECLARE_METATYPE(Verdict)

// The booking screens' weight rules: the document limit, Enter in the weight box and
// the lock to the scale.
class TstWeightRules : public QObject {
    Q_OBJECT
private slots:
    void limits_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<double>("limit");
        // Blanks around the region are ignored but case is not: " NORTH " gets 0.25, while "North"
        // gets the same 0.5 as another region or an empty one.
        QTest::newRow("north") << "NORTH" << 0.25;
        QTest::newRow("north with blanks") << " NORTH " << 0.25;
        QTest::newRow("mixed case") << "North" << 0.5;
        QTest::newRow("other") << "KERALA" << 0.5;
        QTest::newRow("none") << "" << 0.5;
    }
    void limits()
    {
        QFETCH(QString, region);
        QFETCH(double, limit);
        QCOMPARE(docWeightLimit(region), limit);
    }

    void enterChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("document");
        QTest::addColumn<double>("limit");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("shown");
        // Blanks alone count as an empty box, which has a verdict of its own, apart from a zero or
        // unreadable number. The shown text is empty for each refusal.
        QTest::newRow("blank") << "  " << true << 0.5 << Verdict::Empty << "";
        QTest::newRow("zero reading") << "0.000" << false << 0.0 << Verdict::NotPositive << "";
        QTest::newRow("not a number") << "abc" << false << 0.0 << Verdict::NotPositive << "";
        QTest::newRow("point first") << ".5" << true << 0.5 << Verdict::Accepted << "0.500";
        QTest::newRow("whole") << "2" << false << 0.0 << Verdict::Accepted << "2.000";
        // The limit itself is still allowed: 0.25 against 0.25 passes, 0.3 against 0.25 does not.
        QTest::newRow("north limit holds") << "0.25" << true << 0.25 << Verdict::Accepted << "0.250";
        QTest::newRow("north refuses 0.3") << "0.3" << true << 0.25 << Verdict::OverDocLimit << "";
        QTest::newRow("elsewhere 0.3") << "0.3" << true << 0.5 << Verdict::Accepted << "0.300";
        // For a document a limit of 0 means that nothing passes, not that there is no limit: 0.1
        // is over 0. A parcel ignores the limit, so 35.5 passes with the same 0.
        QTest::newRow("limit not set yet") << "0.1" << true << 0.0 << Verdict::OverDocLimit << "";
        QTest::newRow("parcel has no limit") << "35.5" << false << 0.0 << Verdict::Accepted << "35.500";
        // The text is fixed to three decimals. A general format with six significant digits would
        // lose the .5 here.
        QTest::newRow("long weight keeps its digits") << "123456.5" << false << 0.0 << Verdict::Accepted << "123456.500";
    }
    void enterChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, document);
        QFETCH(double, limit);
        QFETCH(Verdict, verdict);
        QFETCH(QString, shown);
        const WeightEntry w = checkWeightEntry(text, document, limit);
        QCOMPARE(w.verdict, verdict);
        QCOMPARE(w.text, shown);
        // The weight is compared for accepted entries alone, formatted like the text: ".5" must
        // give a number that prints as "0.500".
        if (verdict == Verdict::Accepted) QCOMPARE(QString::number(w.weight, 'f', 3), shown);
    }

    // The weight box after the contents' value: typed or locked for the scale's reading.
    void lockAfterContents_data()
    {
        QTest::addColumn<QString>("bookingType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("docType");
        QTest::addColumn<bool>("exception");
        QTest::addColumn<bool>("locked");
        // Without the scale exception two cases leave the box open for typing: a Normal document
        // booked as Paid, and an Orvane document, for which Acct. Party does as well.
        QTest::newRow("paid normal document typed") << "Normal" << "Paid" << "Doc" << false << false;
        QTest::newRow("blanks around the texts") << " Normal " << "Paid " << " Doc" << false << false;
        QTest::newRow("paid normal parcel weighed") << "Normal" << "Paid" << "Non" << false << true;
        // The exception opens the box even for a parcel, and further down for a Bulk Party
        // document, both locked without it.
        QTest::newRow("paid normal parcel, scale exception") << "Normal" << "Paid" << "Non" << true << false;
        QTest::newRow("orvane document in any mode") << "Orvane" << "Acct. Party" << "Doc" << false << false;
        QTest::newRow("orvane parcel weighed") << "Orvane" << "Paid" << "Non" << false << true;
        QTest::newRow("account normal document weighed") << "Normal" << "Acct. Party" << "Doc" << false << true;
        QTest::newRow("bulk party document weighed") << "Bulk Party" << "Paid" << "Doc" << false << true;
        QTest::newRow("bulk party document, scale exception") << "Bulk Party" << "Paid" << "Doc" << true << false;
    }
    void lockAfterContents()
    {
        QFETCH(QString, bookingType);
        QFETCH(QString, mode);
        QFETCH(QString, docType);
        QFETCH(bool, exception);
        QFETCH(bool, locked);
        QCOMPARE(weightLockedAfterContents(bookingType, mode, docType, exception), locked);
    }
};

TAMSELL_TEST(TstWeightRules)
#include "tst_weightrules.moc"
