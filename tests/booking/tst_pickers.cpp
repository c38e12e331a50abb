/*
 * Tests the form pickers against real but never shown Qt widgets: parsing of city hot keys, focus
 * movement and the mobile line in an address block, and fixed-width party list entries. Slots
 * ending in _data fill a table, and Qt Test runs the slot of the same base name once per row,
 * reading the columns by name. Each run builds its own widgets on the stack, so nothing carries
 * over between rows.
 */
#include "booking/save/destinations.h"
#include "booking/form/pickers.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace booking;

class TstPickers : public QObject {
    Q_OBJECT
private slots:
    // Hot keys come from the settings: "CODE,PLACE", upper-cased, trimmed; a value without
    // a place, or no value, and the keys beyond those given.
    void cityHotKeys()
    {
        const QList<CityHotKey> keys = parseCityHotKeys({QStringLiteral("COK,KOCHI"), QStringLiteral(" tcr , Thrissur "),
                                                         QStringLiteral("BOM"), QString()});
        // The result has 16 entries even though four values went in. This check must stay ahead of
        // the indexing below: QCOMPARE leaves the function when it fails, so keys[15] is not
        // reached on a shorter list.
        QCOMPARE(keys.size(), 16);
        QCOMPARE(keys[0].code, QStringLiteral("COK"));
        QCOMPARE(keys[0].name, QStringLiteral("KOCHI"));
        QCOMPARE(keys[1].code, QStringLiteral("TCR"));
        QCOMPARE(keys[1].name, QStringLiteral("THRISSUR"));
        QCOMPARE(keys[2].code, QStringLiteral("BOM"));
        QVERIFY(keys[2].name.isEmpty());
        QVERIFY(keys[3].code.isEmpty() && keys[15].name.isEmpty());
    }

    // The Enter and Up rules of five address lines ("x" = a filled line).
    void addressRules_data()
    {
        // One character per box, from the first to the fifth. The positions in the other columns
        // count from 0, while the row names count lines from 1.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("enter");  // -1 nothing, 5 the control after the block
        // Not compared when "from" is 0, so the 0 in those rows is only a filler.
        QTest::addColumn<int>("up");
        QTest::newRow("filled line goes on") << "xx..." << 1 << 2 << 0;
        QTest::newRow("empty first line stays") << "....." << 0 << -1 << 0;
        QTest::newRow("empty second line stays") << "x...." << 1 << -1 << 0;
        // An empty line holds the focus at positions 0 and 1 but not from position 2 on: with
        // nothing filled further down, Enter leaves the block.
        QTest::newRow("empty third line ends") << "xx..." << 2 << 5 << 1;
        QTest::newRow("skips to a later filled line") << "xx..x" << 2 << 4 << 1;
        QTest::newRow("empty fourth line to a filled fifth") << "xx..x" << 3 << 4 << 1;
        QTest::newRow("last line ends") << "xxxxx" << 4 << 5 << 3;
        // From position 4, Up passes the empty 3, 2 and 1 and lands on 0.
        QTest::newRow("Up skips empty lines") << "x...x" << 4 << 5 << 0;
    }
    void addressRules()
    {
        QFETCH(QString, lines);
        QFETCH(int, from);
        QFETCH(int, enter);
        QFETCH(int, up);
        QLineEdit boxes[5];
        QLineEdit after;
        for (int i = 0; i < 5; ++i) boxes[i].setText(lines.at(i) == QLatin1Char('x') ? QStringLiteral("LINE") : QString());
        // The block works on these boxes through pointers, so they are declared before it and
        // destroyed after it.
        AddressBlock block({&boxes[0], &boxes[1], &boxes[2], &boxes[3], &boxes[4]});
        QWidget *target = block.enterTarget(from, &after);
        // A null target means the focus stays put. "after" is not one of the block's boxes, so it
        // is told apart before indexOf is asked.
        QCOMPARE(target ? (target == &after ? 5 : block.indexOf(target)) : -1, enter);
        if (from > 0) QCOMPARE(block.indexOf(block.upFrom(from)), up);
        // The texts must be remembered before they are cleared; the other way round, a filled
        // first line would come back empty.
        block.remember();
        block.clear();
        QCOMPARE(block.remembered(0), lines.at(0) == QLatin1Char('x') ? QStringLiteral("LINE") : QString());
        QVERIFY(block.text(0).isEmpty());
    }

    // The mobile line of a block: exactly its length as typed, a number as a whole.
    void mobileLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("ten digits") << "9876543210" << int(AddressBlock::Mobile::Valid);
        QTest::newRow("empty") << "" << int(AddressBlock::Mobile::Empty);
        QTest::newRow("blanks only") << "   " << int(AddressBlock::Mobile::Empty);
        QTest::newRow("nine digits") << "987654321" << int(AddressBlock::Mobile::Wrong);
        QTest::newRow("eleven digits") << "98765432101" << int(AddressBlock::Mobile::Wrong);
        // Nine characters, so this fails on length as well; the next row has ten and fails on the
        // letter alone.
        QTest::newRow("a letter") << "12345678A" << int(AddressBlock::Mobile::Wrong);
        QTest::newRow("ten with a letter") << "123456789A" << int(AddressBlock::Mobile::Wrong);
        QTest::newRow("a blank inside") << "98765 4321" << int(AddressBlock::Mobile::Wrong);
        // the whole text reads as a number: a leading blank counts as a character
        QTest::newRow("ten characters, a number") << " 987654321" << int(AddressBlock::Mobile::Valid);
        QTest::newRow("ten characters, a decimal") << "98765.4321" << int(AddressBlock::Mobile::Valid);
    }
    void mobileLine()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QLineEdit boxes[5];
        AddressBlock block({&boxes[0], &boxes[1], &boxes[2], &boxes[3], &boxes[4]});
        // The text goes in before the line is named as mobile. QLineEdit cuts text to its maximum
        // length, so the eleven digits can only come out Wrong if the one-argument call sets no
        // limit of ten on the box.
        boxes[4].setText(text);
        QCOMPARE(block.mobileState(), AddressBlock::Mobile::None);
        block.setMobileLine(4);
        QVERIFY(block.isMobileLine(4) && !block.isMobileLine(2));
        QCOMPARE(int(block.mobileState()), state);
    }

    // A screen that moves the mobile line (line 3, then 5): the length limit follows it and
    // the line it left types as before.
    void mobileLineMoves()
    {
        QLineEdit boxes[5];
        // A limit of the box's own, different from the mobile length, so that its return can be
        // seen below.
        boxes[2].setMaxLength(30);
        AddressBlock block({&boxes[0], &boxes[1], &boxes[2], &boxes[3], &boxes[4]});
        block.setMobileLine(2, 10, true);
        QCOMPARE(boxes[2].maxLength(), 10);
        boxes[2].setText(QStringLiteral("9876543210"));
        QCOMPARE(block.mobileState(), AddressBlock::Mobile::Valid);
        block.setMobileLine(4);
        QCOMPARE(boxes[2].maxLength(), 30);
        QCOMPARE(block.mobileLine(), 4);
        // The state follows the current mobile line: box 4 is empty, although box 2 still holds a
        // full number.
        QCOMPARE(block.mobileState(), AddressBlock::Mobile::Empty);
        block.setMobileLine(-1);
        QCOMPARE(block.mobileState(), AddressBlock::Mobile::None);
    }

    // A party list entry: the name cut or padded to the list's name column, the code cut or
    // padded to 10; a pick takes the code from the last 10 characters and shows the first
    // characters of the entry the list's shape names, trimmed.
    void partyListEntry_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        const QString n39 = QStringLiteral("MALABAR SPICES AND CONDIMENTS EXPORTERS");
        const QString n46 = QStringLiteral("COCHIN SHIPYARD STAFF CO-OPERATIVE SOCIETY LTD");
        QTest::newRow("35: a short name padded") << false << "PERIYAR BOOK HOUSE" << "MO003"
                                                 << "PERIYAR BOOK HOUSE                 MO003     " << "PERIYAR BOOK HOUSE";
        // The 35-character cut ends on the blank after "CO-OPERATIVE", so the gap before the code
        // belongs to the name column. The entry holds 35 characters of the name, but only 30 are
        // shown.
        QTest::newRow("35: a long name cut, 30 shown") << false << n46 << "MO002"
                                                       << "COCHIN SHIPYARD STAFF CO-OPERATIVE MO002     "
                                                       << "COCHIN SHIPYARD STAFF CO-OPERA";
        QTest::newRow("40: a name of 39 whole, then the code") << true << n39 << "MO001"
                                                               << n39 + " MO001     " << n39;
        // The cut name fills all 40 places and the code follows with no blank between, so the two
        // can be separated only by position.
        QTest::newRow("40: a long name cut to 40, shown so") << true << n46 << "MO002"
                                                             << "COCHIN SHIPYARD STAFF CO-OPERATIVE SOCIEMO002     "
                                                             << "COCHIN SHIPYARD STAFF CO-OPERATIVE SOCIE";
        QTest::newRow("a code of 11 cut to 10") << true << "A" << "ABCDEFGHIJK"
                                                << QString("A").leftJustified(40) + "ABCDEFGHIJ" << "A";
    }
    void partyListEntry()
    {
        QFETCH(bool, wide);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QListWidget list;
        // The fixed first party puts the entry under test at row 1, away from the row that filling
        // makes current.
        fillPartyList(&list, {{QStringLiteral("FIRST PARTY"), QStringLiteral("MO000")}, {name, code}},
                      wide ? kWidePartyList : PartyListShape{});
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentRow(), 0);
        const QListWidgetItem *item = list.item(1);
        QCOMPARE(item->text(), entry);
        // The item's data holds the code as cut and trimmed: "ABCDEFGHIJK" is stored as
        // "ABCDEFGHIJ", and "MO003" without its padding.
        QCOMPARE(item->data(Qt::UserRole).toString(), entry.right(10).trimmed());
        QCOMPARE(partyListName(item), shown);
    }
};

TAMSELL_TEST(TstPickers)
#include "tst_pickers.moc"
