/*
 * Covers the text rules of entry boxes at two levels. The plain functions are called directly with
 * a key or a text: a key filter returns the key to insert, or 0 to drop it, and the formatting
 * functions return the text a box should show. FieldFilter is then installed on real line edits
 * and driven with focus events and key clicks, to show that the same rules hold in a widget. The
 * last tests cover server date texts and date pickers, and serverClock needs an open gcnStartup
 * connection for that.
 */
#include "common/fields.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using common::FieldFilter;

namespace {
void focusIn(QWidget *w)
{
    // Tab is a focus reason for which QLineEdit selects its whole text when nothing is selected,
    // so a shorter selection seen in a test comes from the filter. sendEvent delivers at once, and
    // the box needs neither a shown window nor the real focus.
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}
void focusOut(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}
}  // namespace

class TstFields : public QObject {
    Q_OBJECT
private slots:
    // The session is shared by all tests; without the reset the head office flag and month set in
    // serverClock could reach another test.
    void init() { resetSession(); }

    void formatDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // Blank text becomes zero for 2 and 3 decimals but stays empty for 4.
        QTest::newRow("empty amount") << "" << 2 << "0.00";
        QTest::newRow("blank weight") << "   " << 3 << "0.000";
        QTest::newRow("empty other") << "" << 4 << "";
        QTest::newRow("whole amount") << "5" << 2 << "5.00";
        QTest::newRow("whole weight") << "5" << 3 << "5.000";
        QTest::newRow("leading point") << ".5" << 2 << "0.50";
        QTest::newRow("trailing point") << "7." << 2 << "7.00";
        QTest::newRow("weight one decimal") << "12.3" << 3 << "12.300";
        // A fraction is padded to the wanted length but never cut or rounded: 12.3 with 3 decimals
        // gives 12.300, while 12.3456 with 2 stays as it is.
        QTest::newRow("amount long kept") << "12.3456" << 2 << "12.3456";
        QTest::newRow("weight long kept") << "12.3456" << 3 << "12.3456";
        QTest::newRow("amount three kept") << "12.345" << 2 << "12.345";
        // The text is completed, not parsed as a number, so letters and a blank in front survive
        // and still get their .00.
        QTest::newRow("letters") << "abc" << 2 << "abc.00";
        QTest::newRow("blank in front") << " 5" << 2 << " 5.00";
    }
    void formatDecimal()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(common::formatDecimalText(text, decimals), expected);
    }

    void decimalKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // Once the fraction is full, digits and the point are refused: 12.34 is full at 2 decimals
        // but takes one more digit at 3.
        QTest::newRow("full amount refuses digit") << "12.34" << false << 2 << int('5') << 0;
        QTest::newRow("full amount refuses point") << "12.34" << false << 2 << int('.') << 0;
        // Selected text will be replaced by the key, so neither the full fraction nor an existing
        // point counts against it.
        QTest::newRow("selection replaces") << "12.34" << true << 2 << int('5') << int('5');
        // 8 is Backspace. It has to pass even when the box is full, or the entry could not be
        // corrected.
        QTest::newRow("backspace passes") << "12.34" << false << 2 << 8 << 8;
        QTest::newRow("letter dropped") << "" << false << 2 << int('a') << 0;
        QTest::newRow("enter dropped") << "1" << false << 2 << 13 << 0;
        QTest::newRow("esc dropped") << "1" << false << 3 << 27 << 0;
        QTest::newRow("one decimal more") << "12.3" << false << 2 << int('4') << int('4');
        QTest::newRow("second point") << "12.3" << false << 3 << int('.') << 0;
        QTest::newRow("second point selected") << "12.3" << true << 3 << int('.') << int('.');
        QTest::newRow("first point") << "12" << false << 2 << int('.') << int('.');
        QTest::newRow("weight third decimal") << "12.34" << false << 3 << int('5') << int('5');
        QTest::newRow("weight full") << "12.345" << false << 3 << int('1') << 0;
    }
    void decimalKey()
    {
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(int, decimals);
        QFETCH(int, key);
        QFETCH(int, expected);
        QCOMPARE(common::filterDecimalKey(key, text, selected, decimals), expected);
    }

    // The box of a number of days: 0 decimals, a point between digits accepted, nothing
    // typed after the point, ".000" on leaving an empty box (its value 0).
    void days_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("left");
        QTest::addColumn<double>("value");
        QTest::newRow("30") << "30" << int('0') << int('0') << "30.000" << 30.0;
        QTest::newRow("empty") << "" << int('a') << 0 << ".000" << 0.0;
        // Text that already has a point gets no zeros added, so 7. stays 7. while 75 becomes
        // 75.000.
        QTest::newRow("7. refuses a digit") << "7." << int('5') << 0 << "7." << 7.0;
        QTest::newRow("75 takes a point") << "75" << int('.') << int('.') << "75.000" << 75.0;
        QTest::newRow("7.5 as typed") << "7.5" << int('.') << 0 << "7.5" << 7.5;
        QTest::newRow("leading point") << ".5" << 8 << 8 << "0.5" << 0.5;
    }
    void days()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, kept);
        QFETCH(QString, left);
        QFETCH(double, value);
        QCOMPARE(common::filterDecimalKey(key, text, false, 0), kept);
        QCOMPARE(common::formatDaysText(text), left);
        // The value is read from the text left in the box, so the unusual forms .000 and 7. must
        // be readable as 0 and 7.
        QCOMPARE(common::daysValue(left), value);
    }

    void otherKeyFilters()
    {
        // A search key is turned to upper case, while the semicolon and both quote characters are
        // dropped.
        QCOMPARE(common::FilterSearchKey('a'), int('A'));
        QCOMPARE(common::FilterSearchKey(';'), 0);
        QCOMPARE(common::FilterSearchKey('\''), 0);
        QCOMPARE(common::FilterSearchKey('"'), 0);
        QCOMPARE(common::FilterSearchKey(8), 8);
        QCOMPARE(common::FilterSearchKey('5'), int('5'));
        // A text may hold one apostrophe. A second is refused unless a selection is about to be
        // replaced.
        QCOMPARE(common::filterApostropheKey('\'', "O'BRIEN", false), 0);
        QCOMPARE(common::filterApostropheKey('\'', "O'BRIEN", true), int('\''));
        QCOMPARE(common::filterApostropheKey('\'', "OBRIEN", false), int('\''));
        QCOMPARE(common::filterCodeKeyChar('a'), int('A'));
        // Codes take letters in upper case, the slash, the underscore and the blank, but not the
        // hyphen. Return (13) passes here, whereas the decimal filter drops it.
        QCOMPARE(common::filterCodeKeyChar('-'), 0);
        QCOMPARE(common::filterCodeKeyChar('/'), int('/'));
        QCOMPARE(common::filterCodeKeyChar('_'), int('_'));
        QCOMPARE(common::filterCodeKeyChar(' '), int(' '));
        QCOMPARE(common::filterCodeKeyChar(13), 13);
        QVERIFY(common::IsDigitKey('0') && common::IsDigitKey(27) && !common::IsDigitKey('a'));
        QLineEdit e;
        QCOMPARE(common::FilterDigitKey(&e, 'x', 12), 0);
        QCOMPARE(common::FilterDigitKey(&e, '7', 12), int('7'));
        // The filter is given the box as well as the key because it also sets the maximum length
        // on it.
        QCOMPARE(e.maxLength(), 12);
        QCOMPARE(common::DigitsOnly("AB-12 34"), QStringLiteral("1234"));
        QCOMPARE(common::DigitsOnly(""), QString());
    }

    void splitAtApostrophe()
    {
        // Without an apostrophe the result is empty, so callers must test it before reading head
        // or tail. Otherwise both halves come back trimmed.
        QVERIFY(!common::splitAtApostrophe("ABCD"));
        const auto ab = common::splitAtApostrophe("AB'CD");
        QVERIFY(ab);
        QCOMPARE(ab->head, QStringLiteral("AB"));
        QCOMPARE(ab->tail, QStringLiteral("CD"));
        const auto xy = common::splitAtApostrophe("  XY' Z ");
        QVERIFY(xy);
        QCOMPARE(xy->head, QStringLiteral("XY"));
        QCOMPARE(xy->tail, QStringLiteral("Z"));
    }

    void focusBehaviour()
    {
        QLineEdit plain;
        plain.setText("  12");
        FieldFilter::install(&plain);
        focusIn(&plain);
        QCOMPARE(plain.selectedText(), QStringLiteral("  "));  // trimmed length from the first character
        QCOMPARE(plain.palette().color(QPalette::Base), QColor(106, 251, 248));
        focusOut(&plain);
        // On leaving, the background must be the one the application gives to a line edit, not a
        // fixed colour.
        QCOMPARE(plain.palette().color(QPalette::Base), QApplication::palette(&plain).color(QPalette::Base));

        QLineEdit weight;
        FieldFilter::install(&weight, FieldFilter::Kind::Weight);
        focusIn(&weight);
        // An empty weight box shows its zero on entry, already selected, so the first key typed
        // replaces it.
        QCOMPARE(weight.text(), QStringLiteral("0.000"));
        QCOMPARE(weight.selectedText(), QStringLiteral("0.000"));

        QLineEdit amount;
        amount.setText("5");
        FieldFilter::install(&amount, FieldFilter::Kind::Amount);
        focusIn(&amount);
        // An amount that is already there is left alone on entry and completed to 5.00 only on
        // leaving.
        QCOMPARE(amount.text(), QStringLiteral("5"));
        focusOut(&amount);
        QCOMPARE(amount.text(), QStringLiteral("5.00"));
    }

    // A box disabled while or after it has the focus looks as disabled as one that never
    // had it (an entry ended by Esc disables the box that held the focus).
    void disabledLookSurvivesTheFocus()
    {
        const QLineEdit untouched;
        const QPalette style = untouched.palette();
        // The style must give disabled boxes a colour of their own, or the comparisons below would
        // pass without proving anything.
        QVERIFY(style.color(QPalette::Disabled, QPalette::Base) != style.color(QPalette::Active, QPalette::Base));
        QLineEdit box;
        FieldFilter::install(&box);
        focusIn(&box);
        QCOMPARE(box.palette().color(QPalette::Inactive, QPalette::Base), common::focusColour());
        // The focus colour may not reach the Disabled group; a box disabled while it has the focus
        // would keep that colour.
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), style.color(QPalette::Disabled, QPalette::Base));
        focusOut(&box);
        box.setEnabled(false);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(box.palette().color(group, QPalette::Base), style.color(group, QPalette::Base));
        // Without a group, color() reads the palette's current one, which is Disabled for a
        // disabled box.
        QCOMPARE(box.palette().color(QPalette::Base), style.color(QPalette::Disabled, QPalette::Base));
    }

    void typingThroughTheFilter()
    {
        QLineEdit amount;
        auto *f = FieldFilter::install(&amount, FieldFilter::Kind::Amount);
        QList<int> keyDowns;
        // The hook sees each key before the character filter does. Returning false lets the key go
        // on, true ends its handling.
        f->onKeyDown = [&](QKeyEvent *e) {
            keyDowns << e->key();
            return false;
        };
        // The a is dropped, the point after 12 is taken, the second point is refused, 4 fills the
        // second decimal and 5 no longer fits, which leaves 12.34.
        QTest::keyClicks(&amount, "1a2.3.45");
        QCOMPARE(amount.text(), QStringLiteral("12.34"));
        amount.setCursorPosition(0);
        QTest::keyClick(&amount, '9');
        QCOMPARE(amount.text(), QStringLiteral("12.34"));  // full decimals stop digits in front too
        // Selects the two decimals, 34, so the 5 replaces them although the fraction was full.
        amount.setSelection(3, 2);
        QTest::keyClick(&amount, '5');
        QCOMPARE(amount.text(), QStringLiteral("12.5"));
        // Key down sees Enter and Esc although the character filter drops them.
        keyDowns.clear();
        QTest::keyClick(&amount, Qt::Key_Return);
        QTest::keyClick(&amount, Qt::Key_Escape);
        QCOMPARE(keyDowns, (QList<int>{Qt::Key_Return, Qt::Key_Escape}));
        // A handled key goes no further.
        f->onKeyDown = [](QKeyEvent *e) { return e->key() == Qt::Key_7; };
        QTest::keyClick(&amount, '7');
        QCOMPARE(amount.text(), QStringLiteral("12.5"));

        QLineEdit search;
        FieldFilter::install(&search, FieldFilter::Kind::Search);
        QTest::keyClicks(&search, "ab'c;d\"");
        QCOMPARE(search.text(), QStringLiteral("ABCD"));

        QLineEdit name;
        FieldFilter::install(&name, FieldFilter::Kind::Apostrophe);
        QTest::keyClicks(&name, "O'BR'IEN");
        QCOMPARE(name.text(), QStringLiteral("O'BRIEN"));

        // A digit field: typing over a selected proposal replaces it, letters are dropped.
        QLineEdit number;
        auto *digits = FieldFilter::install(&number, FieldFilter::Kind::Digits);
        // The limit is set on the filter after it is installed and still applies to the keys typed
        // below.
        digits->maxLength = 6;
        number.setText(QStringLiteral("0"));
        number.selectAll();
        // The 5 replaces the selected 0 and the a is dropped, giving 5010. Of the next keys, 1234,
        // only 1 and 2 fit within 6 characters.
        QTest::keyClicks(&number, "50a10");
        QCOMPARE(number.text(), QStringLiteral("5010"));
        QTest::keyClicks(&number, "1234");
        QCOMPARE(number.text(), QStringLiteral("501012"));
    }

    // Tab and Shift+Tab are no characters: they move the focus on and back from every kind
    // of filtered box (a decimal box once swallowed them and held the focus).
    void tabLeavesTheBox_data()
    {
        QTest::addColumn<int>("kind");
        using K = FieldFilter::Kind;
        // Every kind used here goes through the same test; a new kind should be added to this
        // list, since nothing else makes it appear.
        for (const auto &[name, kind] : {std::pair{"plain", K::Plain}, {"amount", K::Amount}, {"weight", K::Weight},
                                         {"apostrophe", K::Apostrophe}, {"search", K::Search}, {"code", K::Code},
                                         {"digits", K::Digits}, {"days", K::Days}})
            QTest::newRow(name) << int(kind);
    }
    void tabLeavesTheBox()
    {
        QFETCH(int, kind);
        QWidget screen;
        // Tab order follows the order of creation, so these three must be made as before, box,
        // after.
        auto *before = new QPushButton(QStringLiteral("before"), &screen);
        auto *box = new QLineEdit(&screen);
        auto *after = new QPushButton(QStringLiteral("after"), &screen);
        FieldFilter::install(box, FieldFilter::Kind(kind));
        screen.show();
        QApplication::setActiveWindow(&screen);
        // focusWidget() is only meaningful in an active window, so the test waits for that before
        // it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        box->setText(QStringLiteral("12"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
        box->setFocus();
        // Going back can arrive as Tab with Shift or as a Backtab key of its own, and both must
        // leave the box.
        QTest::keyClick(box, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!box->text().contains(QLatin1Char('\t')));
    }

    void codeField()
    {
        QWidget screen;
        auto *ref = new QLineEdit(&screen);
        auto *next = new QPushButton(&screen);
        // Starts disabled so that the check after Return shows the filter enabled it.
        next->setEnabled(false);
        auto *f = FieldFilter::install(ref, FieldFilter::Kind::Code);
        f->nextControl = next;
        int entered = 0;
        connect(f, &FieldFilter::codeEntered, this, [&] { ++entered; });
        ui::MessageCapture capture;
        QTest::keyClicks(ref, "ab-1");
        QCOMPARE(ref->text(), QStringLiteral("AB1"));
        QTest::keyClick(ref, Qt::Key_Return);
        QCOMPARE(entered, 1);
        QVERIFY(next->isEnabled());
        QVERIFY(capture.messages.isEmpty());
        // Blanks alone count as an empty code: the box is cleared, a message is shown and
        // codeEntered is not sent, so the count stays at 1.
        ref->setText("   ");
        QTest::keyClick(ref, Qt::Key_Return);
        QCOMPARE(entered, 1);
        QCOMPARE(capture.last().text, QStringLiteral("TextBox should not be blank"));
        QCOMPARE(capture.last().title, QStringLiteral("Quimbly"));
        QCOMPARE(ref->text(), QString());
    }

    void serverDateTimeText()
    {
        QCOMPARE(common::serverDateTimeText(QDateTime(QDate(2026, 12, 16), QTime(15, 5, 9))),
                 QStringLiteral("12/16/2026 03:05:09 pm"));
        // Five past midnight is written as 12:05 am, not 00:05.
        QCOMPARE(common::serverDateTimeText(QDateTime(QDate(2027, 1, 2), QTime(0, 5, 9))),
                 QStringLiteral("01/02/2027 12:05:09 am"));
        // The month and year come from the end of the database name and the day from the given
        // date, cut to the length of the month: 31 becomes 28 in February 2027, while 15 stays 15
        // in November.
        QCOMPARE(common::pickerDateForMonth(QDate(2026, 12, 31), "RWKFEB27"), QDate(2027, 2, 28));
        QCOMPARE(common::pickerDateForMonth(QDate(2026, 12, 15), "RWKNOV26"), QDate(2026, 11, 15));
    }

    void serverClock_data() { testsupport::addEngineColumn(); }
    void serverClock()
    {
        TEST_SERVER(server);
        server.createEmpty();
        // ServerDateTimeText and SetPickerToServerDate are given no connection, so this one has to
        // be open under its fixed name first.
        db::open(QStringLiteral("gcnStartup"), server.dbServer(), db::kConfigDb);
        const QString text = common::ServerDateTimeText();
        // The time moves on while the test runs, so only the shape of the text is checked.
        QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (am|pm)$").match(text).hasMatch(),
                 qPrintable(text));
        QDateEdit picker;
        picker.setDate(QDate(2000, 1, 1));
        common::SetPickerToServerDate(&picker);
        // Holds only while the database server and the test machine are on the same calendar day.
        QCOMPARE(picker.date(), QDate::currentDate());
        session().gblnHeadOffice = true;
        session().gstrMonthDb = "RWKSEP26";
        picker.setDate(QDate(2026, 12, 31));
        common::SetPickerToServerDate(&picker);
        // In a head office session the picker is moved into the month of the open database. Its
        // own day, 31, is cut to 30 for September, and today's date plays no part.
        QCOMPARE(picker.date(), QDate(2026, 9, 30));
        db::close(QStringLiteral("gcnStartup"));
    }
};

TAMSELL_TEST(TstFields)
#include "tst_fields.moc"
