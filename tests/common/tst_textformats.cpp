/*
 * Checks how texts become barcodes, amounts become words, and days are held within their month.
 * Code 128 works in two stages, a string of symbols and then the bar widths read from it, and both
 * are tested; Code 39 is measured, drawn and placed in a label. The table tests take their rows
 * from the _data() function of the same name and compare whole strings, so blanks count too.
 */
#include "common/core/amountwords.h"
#include "common/barcodes.h"
#include "common/listfill.h"
#include "support/testmain.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {
// Codes are given as numbers because those above 127, written as bytes in a narrow literal, would
// be decoded as UTF-8 and not give one character each.
QString chars(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes) s += QChar(char16_t(c));
    return s;
}
}  // namespace

class TstTextFormats : public QObject {
    Q_OBJECT
private slots:
    // A symbol's value is written as value + 32 up to 94 and as value + 105 from 95 on: 82 gives
    // 114 and 95 gives 200. Start, switch and stop codes follow the same rule, so Start C, 105, is
    // 210. In the check sum the start counts once and later symbols are multiplied by their
    // position 1, 2, 3.
    void code128_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("line feed") << "12\n34" << "";
        QTest::newRow("code 31") << chars({31}) << "";
        QTest::newRow("code 127") << chars({'A', 127}) << "";
        QTest::newRow("code 200") << chars({'1', 200}) << "";
        // Start C, 12, 34; check (105 + 1*12 + 2*34) mod 103 = 82 -> 114; Stop.
        QTest::newRow("four digits") << "1234" << chars({210, 44, 66, 114, 211});
        // Start B 1 2 3; check (104 + 17 + 2*18 + 3*19) mod 103 = 8 -> 40.
        QTest::newRow("three digits") << "123" << chars({209, '1', '2', '3', 40, 211});
        // Odd run: Start C 12 34, Code B, 5; (105 + 12 + 68 + 3*100 + 4*21) mod 103 = 54 -> 86.
        QTest::newRow("five digits") << "12345" << chars({210, 44, 66, 205, '5', 86, 211});
        // A, B in set B, Code C for six digits; (104 + 33 + 68 + 297 + 48 + 170 + 336) mod 103 = 26 -> 58.
        QTest::newRow("mixed") << "AB123456" << chars({209, 'A', 'B', 204, 44, 66, 88, 58, 211});
        // Four digits left at p = 2: Code C; (104 + 33 + 198 + 36 + 136) mod 103 = 95 -> 200.
        QTest::newRow("last four digits") << "A1234" << chars({209, 'A', 204, 44, 66, 200, 211});
        // Pairs of 95 and more are written from 200 upward; (105 + 95 + 196) mod 103 = 87 -> 119.
        QTest::newRow("high pairs") << "9598" << chars({210, 200, 203, 119, 211});
        // Code 203 passes as a set-B character (value 98); (104 + 98) mod 103 = 99 -> 204.
        QTest::newRow("code 203") << chars({203}) << chars({209, 203, 204, 211});
        // One character outside the accepted codes empties the whole result, even in the middle;
        // it is not skipped the way drawCode39Bars() skips an unknown one.
        QTest::newRow("tab") << "A\tB" << "";
        // Lower case in set B; (104 + 65 + 2*66 + 3*67) mod 103 = 90 -> 122.
        QTest::newRow("lower case") << "abc" << chars({209, 'a', 'b', 'c', 122, 211});
        // Set C from where exactly four characters remain, after the digit 1 in set B.
        QTest::newRow("four left after a digit") << "AB12345" << chars({209, 'A', 'B', '1', 204, 55, 77, 39, 211});
        // Five digits inside stay in set B; (104 + 33 + 34 + 54 + 76 + 100 + 126 + 238) mod 103 = 44 -> 76.
        QTest::newRow("five inner digits") << "A12345B" << chars({209, 'A', '1', '2', '3', '4', '5', 'B', 76, 211});
        // A region code and eight digits: Code C after the letters;
        // (104 + 50 + 110 + 129 + 4*99 + 5*50 + 6*60) mod 103 = 60 -> 92.
        QTest::newRow("region and number") << "RWK50600000" << chars({209, 'R', 'W', 'K', 204, 82, 92, 32, 32, 92, 211});
    }
    void code128()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(common::code128(text), expected);
    }

    void code128Bars()
    {
        const QString symbols = common::code128("1234");
        const QList<int> modules = common::code128Modules(symbols);
        // 4 symbols of 11 modules and the 13-module Stop.
        int total = 0;
        for (int m : modules) total += m;
        QCOMPARE(total, 4 * 11 + 13);
        QCOMPARE(modules.mid(0, 6), (QList<int>{2, 1, 1, 2, 3, 2}));  // Start C
        // Two pixels for each module put the bar edges on whole pixels: the first bar covers x = 0
        // to 3 and the space x = 4 and 5.
        QImage img(total * 2, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        common::drawCode128(p, QRectF(0, 0, total * 2, 20), symbols);
        p.end();
        QCOMPARE(img.pixelColor(0, 10), QColor(Qt::black));  // first bar, 2 modules
        QCOMPARE(img.pixelColor(3, 10), QColor(Qt::black));
        QCOMPARE(img.pixelColor(4, 10), QColor(Qt::white));  // then one module of space
    }

    void code39()
    {
        // The results fit the argument divided by 40, with halves going to the even number and 1
        // as the least: 10 / 40 = 0.25 would round to 0 but gives 1.
        QCOMPARE(common::code39Unit(60), 2);  // 1.5 rounds to the even 2
        QCOMPARE(common::code39Unit(40), 1);
        QCOMPARE(common::code39Unit(100), 2);  // 2.5 rounds to the even 2
        QCOMPARE(common::code39Unit(10), 1);
        QCOMPARE(common::code39Pattern('#').size(), 0);
        QCOMPARE(common::code39Pattern('a').size(), 0);
        QCOMPARE(common::code39Pattern('*').size(), 9);
        // Every character takes 13 units; one more unit after the stop.
        QCOMPARE(common::drawCode39Bars(nullptr, "12", 1), 4 * 13 + 1);
        // A null painter only measures. Start and stop characters are added to the text, so the
        // two digits count as four characters: (4 * 13 + 1) * 2 = 106.
        QCOMPARE(common::drawCode39Bars(nullptr, "1#2", 2), (4 * 13 + 1) * 2);  // '#' takes no room
        QCOMPARE(common::drawCode39Bars(nullptr, "*", 1), 3 * 13 + 1);
        QImage lower(60, 30, QImage::Format_RGB32), upper(60, 30, QImage::Format_RGB32);
        for (auto [img, text] : {std::pair{&lower, "ab1"}, std::pair{&upper, "AB1"}}) {
            // Gray marks what drawing leaves alone, so the white gap and the lower end of the bars
            // can be told from untouched pixels.
            img->fill(Qt::gray);
            QPainter p(img);
            common::drawCode39Bars(&p, text, 1);
        }
        QCOMPARE(lower, upper);
        QCOMPARE(upper.pixelColor(0, 0), QColor(Qt::white));   // gap first
        QCOMPARE(upper.pixelColor(1, 24), QColor(Qt::black));  // bars down to y = 25
        QCOMPARE(upper.pixelColor(1, 25), QColor(Qt::gray));

        QLabel picture;
        picture.resize(40, 60);
        const QPoint at = common::DrawCode39("RWK123", &picture);
        // Six characters with start and stop take 8 * 13 + 1 = 105 units. The unit of 2 agrees
        // with code39Unit(60), the label's height; its width of 40 would give 1. The label then
        // grows from 40 to 212 pixels.
        QCOMPARE(picture.pixmap().width(), (8 * 13 + 1) * 2 + 2);
        QCOMPARE(picture.width(), picture.pixmap().width());
        QVERIFY(at.y() > 25);
        common::DrawCode39("", &picture);
        QVERIFY(picture.pixmap().isNull());
    }

    void amountInWords_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("40") << "40.00" << "Fourty ";
        QTest::newRow("15") << "15.00" << "Fifteen ";
        QTest::newRow("0") << "0.00" << "";
        QTest::newRow("125") << "125.00" << "One Hundred  and Twenty Five ";
        // Compare 125.00 above: with paise the "and" moves in front of them. Number words end in a
        // blank and "and" brings its own, which makes the two blanks between them.
        QTest::newRow("125.50") << "125.50" << "One Hundred Twenty Five  and Fifty Paise";
        QTest::newRow("105") << "105.00" << "One Hundred  and Five ";
        QTest::newRow("100") << "100.00" << "One Hundred ";
        QTest::newRow("12.05") << "12.05" << "Twelve  and Five  Paise";
        QTest::newRow("12.50") << "12.50" << "Twelve  and Fifty Paise";
        QTest::newRow("0.75") << "0.75" << " and Seventy Five Paise";
        QTest::newRow("1500") << "1500.00" << "One Thousand  and Five Hundred ";
        QTest::newRow("1500.50") << "1500.50" << "One Thousand Five Hundred  and Fifty Paise";
        QTest::newRow("1000") << "1000.00" << "One Thousand ";
        QTest::newRow("20500") << "20500.00" << "Twenty Thousand  and Five Hundred ";
        QTest::newRow("25525.50") << "25525.50" << "Twenty Five Thousand Five Hundred Twenty Five  and Fifty Paise";
        // Without hundreds the "and" before the last two digits stays even though paise follow, so
        // it appears twice.
        QTest::newRow("25025.50") << "25025.50" << "Twenty Five Thousand  and Twenty Five  and Fifty Paise";
        QTest::newRow("blanks around") << "  99999.00 " << "Ninety Nine Thousand Nine Hundred  and Ninety Nine ";
        // Lakhs and crores, in the same style.
        QTest::newRow("1 lakh") << "100000.00" << "One Lakh ";
        QTest::newRow("1 lakh paise") << "100000.25" << "One Lakh  and Twenty Five Paise";
        QTest::newRow("2.5 lakh") << "250000.00" << "Two Lakh Fifty Thousand ";
        QTest::newRow("lakh and hundreds") << "100500.00" << "One Lakh  and Five Hundred ";
        QTest::newRow("lakh and fifteen") << "200015.00" << "Two Lakh  and Fifteen ";
        QTest::newRow("crore") << "10000000.00" << "One Crore ";
        // The digits split as 1 crore, 23 lakh, 45 thousand and 678: two at a time above the
        // hundreds.
        QTest::newRow("crore lakh thousand") << "12345678.00"
                                             << "One Crore Twenty Three Lakh Fourty Five Thousand Six Hundred  and Seventy Eight ";
        QTest::newRow("hundred crore") << "1000000000.00" << "One Hundred Crore ";
        QTest::newRow("no point") << "12" << "Twelve ";
        QTest::newRow("not a number") << "abc" << "";
    }
    void amountInWords()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        QCOMPARE(common::amountInWords(amount), words);
    }

    void clampDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("expected");
        QTest::newRow("31 Sep") << 31 << "Sep" << 30;
        QTest::newRow("30 SEP") << 30 << "SEP" << 30;
        // No year is passed, so a leap year cannot be told and 29 becomes 28. The month's name is
        // accepted in either case.
        QTest::newRow("29 feb") << 29 << "feb" << 28;
        QTest::newRow("27 FEB") << 27 << "FEB" << 27;
        QTest::newRow("31 JAN") << 31 << "JAN" << 31;
        QTest::newRow("31 nov") << 31 << "nov" << 30;
    }
    void clampDay()
    {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, expected);
        QCOMPARE(common::ClampDayToMonth(day, month), expected);
    }
};

// The .moc file has to be included after the class: Q_OBJECT in a .cpp file needs its generated
// code compiled here, or linking fails.
TAMSELL_TEST(TstTextFormats)
#include "tst_textformats.moc"
