// Fixed-width fields and the statement writer of the character-cell layouts.
#include "common/message.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "print/printjob.h"
#include "support/testmain.h"

#include <QTest>

using namespace print;

// No printer is needed: layouts are compared as text, and the one print goes to a JobCapture.
class TestLineFields : public QObject {
    Q_OBJECT
private slots:
    // Texts are cut at the field's width; numbers as formatted never are (a longer one
    // pushes the line on); a number ending a composed text stays whole.
    void fields_data()
    {
        // The field functions run while the rows are built; the test itself only compares the two
        // texts.
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text padded") << leftField("ABC", 5) << "ABC  ";
        QTest::newRow("text cut") << leftField("ABCDEFGHIJ", 4) << "ABCD";
        QTest::newRow("text right cut at the left part") << rightField("ABCDEFGHIJ", 4) << "ABCD";
        QTest::newRow("text right padded") << rightField("0.500", 7) << "  0.500";
        QTest::newRow("amount fits") << rightNumber("85.00", 8) << "   85.00";
        // Seven characters in a field of six: a cut would print a wrong amount, so the line grows
        // by one instead.
        QTest::newRow("amount whole") << rightNumber("1234.56", 6) << "1234.56";
        QTest::newRow("weight whole") << rightNumber("12345.500", 7) << "12345.500";
        QTest::newRow("count whole") << leftNumber("1234", 3) << "1234";
        QTest::newRow("number exact") << leftNumber("123", 3) << "123";
        // 4 + 8 = 12 characters, filled up with 18 blanks to 30.
        QTest::newRow("consignment in text fits") << composedField("RWK ", "50101000", 30)
                                                  << "RWK 50101000                  ";
        // The number takes 14 of the 16 places, which leaves two for the text: "RWK " shrinks to
        // "RW".
        QTest::newRow("consignment in text whole") << composedField("RWK ", "12345678901234", 16) << "RW12345678901234";
        // With 14 digits in 12 places no text is left, and the number still runs on whole.
        QTest::newRow("consignment longer than field") << composedField("RWK ", "12345678901234", 12)
                                                       << "12345678901234";
        QTest::newRow("no width") << leftField("AB", 0) << "";
        // A negative count gives no blanks, so only the first three remain.
        QTest::newRow("blanks") << sp(3) + sp(-2) << "   ";
        // (10 - 4) / 2 = 3 blanks in front; nothing is filled in behind.
        QTest::newRow("centred") << centred("ABCD", 10) << "   ABCD";
        QTest::newRow("centred too long") << centred("ABCDEFGHIJKL", 10) << "ABCDEFGHIJKL";
    }
    void fields()
    {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    void centring()
    {
        QCOMPARE(centreSpaces(40, 30), 5);
        QCOMPARE(centreSpaces(40, 31), 4);  // 4.5 to the even 4
        // Halves go to the even neighbour, up or down: 19.5 becomes 20 here, and 18.5 becomes 18
        // below.
        QCOMPARE(centreSpaces(60, 21), 20);
        QCOMPARE(centreSpaces(60, 23), 18);
    }

    // Statements carry the margin; bold and font are taken when a statement is written;
    // a laser printer's faces take its size, device fonts stay in their cells.
    void statements_data()
    {
        QTest::addColumn<bool>("laser");
        QTest::addColumn<QString>("golden");
        // In the golden text a font stands in guillemets, with b for bold, and +40 is the gap that
        // ends the line. B carries the two-blank margin although it continues the line of A. C has
        // four blanks: two of margin and two from centring one character in six, 2.5 going to the
        // even 2.
        QTest::newRow("dot matrix") << false
                                    << "--- page 1\n«Draft 10Cpi»  A «Sans Serif 5Cpi b»  B +40\n«Draft 10Cpi»    C\n";
        QTest::newRow("laser") << true
                               << "--- page 1\n«Courier New 12»  A «Courier New 12 b»  B +40\n«Courier New 12»    C\n";
    }
    void statements()
    {
        QFETCH(bool, laser);
        QFETCH(QString, golden);
        // The laser case uses one face for both, so there only bold tells the two statements
        // apart.
        const QString normal = laser ? QStringLiteral("Courier New") : QStringLiteral("Draft 10Cpi");
        const QString wide = laser ? QStringLiteral("Courier New") : QStringLiteral("Sans Serif 5Cpi");
        Lines p({.fontName = normal, .laser = laser, .laserFontSize = 12, .leftMargin = QStringLiteral("  ")});
        // False keeps the line open, so B follows on the same line.
        p.put(QStringLiteral("A "), false);
        p.setFont(wide);
        p.bold(true);
        p.put(QStringLiteral("B"));
        // Bold goes off before the line is ended, yet B stays bold: its style was fixed when it
        // was put.
        p.bold(false);
        p.gap(40);
        p.setFont(normal);
        p.centred(QStringLiteral("C"), 6);
        QCOMPARE(p.take().toText(), golden);
    }

    // A job whose finish fails is a failed print, told once.
    void failedFinishIsReported()
    {
        ui::MessageCapture messages;
        JobCapture capture;
        // Set before printing, so the job opens and is drawn as usual and fails only at its
        // finish.
        capture.failFinish = true;
        Lines p({});
        // Some text is needed, as an empty document counts as printed without opening a job.
        p.put(QStringLiteral("NOTE"));
        QVERIFY(!printLines(p.take(), {.printerName = QStringLiteral("ANY"), .failureText = QStringLiteral("Gone"),
                                       .failureTitle = QStringLiteral("Print Error")}));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("Gone"));
        QCOMPARE(messages.last().title, QStringLiteral("Print Error"));
        // The failed job is also cancelled, not merely reported.
        QVERIFY(capture.jobs.first().cancelled);
    }
};

TAMSELL_TEST(TestLineFields)
#include "tst_linefields.moc"
