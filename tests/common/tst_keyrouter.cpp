#include "common/fields.h"
#include "common/keyrouter.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ui::FieldKind;
using ui::KeyRouter;

Q_DECLARE_METATYPE(FieldKind)

// The one key router: the characters each field kind keeps, and the named keys' dispatch.
class TstKeyRouter : public QObject {
    Q_OBJECT
private slots:
    void characters_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain keeps all") << FieldKind::Plain << "ab'1 /" << "ab'1 /";
        QTest::newRow("upper: capitals, no apostrophe") << FieldKind::Upper << "o'neil 7" << "ONEIL 7";
        QTest::newRow("party code: capitals, no apostrophe, no double quote") << FieldKind::PartyCode << "mo\"0'1 a" << "MO01 A";
        QTest::newRow("upper text keeps the apostrophe") << FieldKind::UpperText << "o'neil 7" << "O'NEIL 7";
        QTest::newRow("party code: capitals, no quotes") << FieldKind::PartyCode << "mo'0\"01-x" << "MO001-X";
        QTest::newRow("city code: capitals and slash") << FieldKind::CityCode << "ab/c 1-d" << "AB/CD";
        QTest::newRow("digits") << FieldKind::Digits << "1a2 .3-" << "123";
        QTest::newRow("signed digits") << FieldKind::SignedDigits << "+1a-2." << "+1-2";
        QTest::newRow("branch code") << FieldKind::BranchCode << "mo_[1]x y!" << "MO_[]X Y";
        QTest::newRow("staff name") << FieldKind::StaffName << "ravi k/2:[a]'-" << "RAVI K/2:[A]";
        QTest::newRow("paid amount") << FieldKind::PaidAmount << "12 a.5," << "12 5";
        QTest::newRow("place name") << FieldKind::PlaceName << "new delhi/ncr-1" << "NEW DELHI/NCR";
        QTest::newRow("city name") << FieldKind::CityName << "fort k1ochi./n'-" << "FORT KOCHI./N";
        QTest::newRow("name without digits") << FieldKind::NameNoDigits << "ab'c1-d" << "ABC-D";
        QTest::newRow("code: 65-122, 46-57 and space") << FieldKind::Code << "rwk-9+1,2*./ [_`'" << "RWK912./ [_`";
        QTest::newRow("amount: two decimals") << FieldKind::Amount << "12.345a.6" << "12.34";
        QTest::newRow("weight: three decimals") << FieldKind::Weight << "1.2345" << "1.234";
    }
    void characters()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QLineEdit field;
        KeyRouter::install(&field, kind);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), expected);
    }

    // A field's own rule replaces its kind's; a field without a router is untouched;
    // a read-only kind takes nothing; a second install keeps the first kind.
    void ownRuleAndInstall()
    {
        QLineEdit field;
        KeyRouter *r = KeyRouter::install(&field, FieldKind::Digits);
        r->setCharRule([](int c) { return c == 'x' ? 0 : c == 'a' ? int('b') : c; });
        QTest::keyClicks(&field, "a1x");
        QCOMPARE(field.text(), QStringLiteral("b1"));
        QCOMPARE(KeyRouter::install(&field, FieldKind::Upper), r);
        QCOMPARE(KeyRouter::of(&field)->kind(), FieldKind::Digits);

        QLineEdit shown;
        KeyRouter::install(&shown, FieldKind::ReadOnly);
        QTest::keyClicks(&shown, "abc");
        QCOMPARE(shown.text(), QString());
        QVERIFY(!KeyRouter::of(nullptr));
    }

    // A typed length limits the keys only: a text the program puts there stays whole, and
    // typing into it is refused until it is shorter; a selection typed over counts out.
    void typedLength()
    {
        QLineEdit field;
        field.setMaxLength(5);
        KeyRouter::install(&field, FieldKind::Upper)->setTypedLength(5);
        QTest::keyClicks(&field, "abcdefg");
        QCOMPARE(field.text(), QStringLiteral("ABCDE"));
        field.setText(QStringLiteral("VADAKKUMBHAGAM"));
        QCOMPARE(field.text(), QStringLiteral("VADAKKUMBHAGAM"));
        QTest::keyClicks(&field, "x");
        QCOMPARE(field.text(), QStringLiteral("VADAKKUMBHAGAM"));
        field.setText(QStringLiteral("ABCDE"));
        field.setSelection(3, 2);
        QTest::keyClicks(&field, "xyz");
        QCOMPARE(field.text(), QStringLiteral("ABCXY"));
        // a paste puts in only what typing may: the room left of the limit
        QGuiApplication::clipboard()->setText(QStringLiteral("12345678\nSECOND LINE"));
        field.setText(QStringLiteral("AB"));
        QTest::keySequence(&field, QKeySequence::Paste);
        QCOMPARE(field.text(), QStringLiteral("AB123"));
        QTest::keySequence(&field, QKeySequence::Paste);
        QCOMPARE(field.text(), QStringLiteral("AB123"));
    }

    // Alt and a letter that no shown, enabled button took (its button hidden or disabled)
    // types nothing into the field, whatever the field takes; Ctrl keys stay the field's.
    void accessKeyTypesNothing_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<bool>("ownRule");
        QTest::newRow("digits") << FieldKind::Digits << false;
        QTest::newRow("plain") << FieldKind::Plain << false;
        QTest::newRow("upper") << FieldKind::Upper << false;
        QTest::newRow("own rule") << FieldKind::Plain << true;
    }
    void accessKeyTypesNothing()
    {
        QFETCH(FieldKind, kind);
        QFETCH(bool, ownRule);
        QWidget window;
        auto *field = new QLineEdit(QStringLiteral("12"), &window);
        auto *hidden = new QPushButton(QStringLiteral("&Cancel"), &window);
        auto *disabled = new QPushButton(QStringLiteral("&Print"), &window);
        hidden->hide();
        disabled->setEnabled(false);
        int clicks = 0;
        for (QPushButton *b : {hidden, disabled}) connect(b, &QPushButton::clicked, [&] { ++clicks; });
        KeyRouter *r = KeyRouter::install(field, kind);
        if (ownRule) r->setCharRule([](int c) { return c; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        field->end(false);
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(clicks, 0);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // select all, as before
        QCOMPARE(field->selectedText(), QStringLiteral("12"));
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("ran");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "enter";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "enter";
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "up";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "escape";
        QTest::newRow("F3") << int(Qt::Key_F3) << 0 << "f3";
        QTest::newRow("Shift+Return is not Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "";
        QTest::newRow("Ctrl+Up is not Up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << "";
        QTest::newRow("a key without action") << int(Qt::Key_Down) << 0 << "";
    }
    void dispatch()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, ran);
        for (bool lineEdit : {true, false}) {
            std::unique_ptr<QWidget> control(lineEdit ? static_cast<QWidget *>(new QLineEdit) : new QComboBox);
            QString got;
            KeyRouter::install(control.get())
                ->on(Qt::Key_Return, [&] { got += "enter"; })
                ->on(Qt::Key_Up, [&] { got += "up"; })
                ->on(Qt::Key_Escape, [&] { got += "escape"; })
                ->on(Qt::Key_F3, [&] { got += "f3"; });
            QTest::keyClick(control.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(got, ran);
        }
    }

    // The screen's own handler sees every key first; what it leaves goes to the named
    // keys and then to the field. A later action of a key replaces the earlier one.
    void handlerFirst()
    {
        QLineEdit field;
        QStringList seen;
        KeyRouter::install(&field, FieldKind::Upper)
            ->onKeys([&](QKeyEvent *e) {
                seen << QString::number(e->key());
                return e->key() == Qt::Key_Escape;
            })
            ->on(Qt::Key_Escape, [&] { seen << "escape action"; })
            ->on(Qt::Key_Return, [&] { seen << "first"; })
            ->on(Qt::Key_Return, [&] { seen << "enter"; });
        QTest::keyClicks(&field, "a");
        QTest::keyClick(&field, Qt::Key_Escape);
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.text(), QStringLiteral("A"));
        QCOMPARE(seen, (QStringList{QString::number(Qt::Key_A), QString::number(Qt::Key_Escape),
                                    QString::number(Qt::Key_Return), "enter"}));
    }

    // A text the program writes stands whole past the box's typing limit (pieces 1+12344 in
    // five, an amount completed to two decimals on leaving); typing adds nothing while the
    // text is that long, and up to the limit again once it is shorter.
    void writtenTextPastTheTypingLimit()
    {
        QLineEdit pieces;
        pieces.setMaxLength(5);
        KeyRouter::install(&pieces, FieldKind::Plain);
        common::setWholeText(&pieces, QStringLiteral("1+12344"));
        QCOMPARE(pieces.text(), QStringLiteral("1+12344"));
        QTest::keyClicks(&pieces, "9");
        QCOMPARE(pieces.text(), QStringLiteral("1+12344"));
        pieces.selectAll();
        QTest::keyClicks(&pieces, "1234567");
        QCOMPARE(pieces.text(), QStringLiteral("12345"));

        QLineEdit amount;
        amount.setMaxLength(10);
        KeyRouter::install(&amount, FieldKind::Amount);
        QTest::keyClicks(&amount, "123456789012");
        QCOMPARE(amount.text(), QStringLiteral("1234567890"));
        common::FormatDecimalText(&amount, 2);
        QCOMPARE(amount.text(), QStringLiteral("1234567890.00"));
        amount.clear();
        QTest::keyClicks(&amount, "98765432109");
        QCOMPARE(amount.text(), QStringLiteral("9876543210"));
    }

    void focusAction()
    {
        QComboBox box;
        int focused = 0;
        KeyRouter::install(&box, FieldKind::Combo)->onFocus([&] { ++focused; });
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &in);
        QCOMPARE(focused, 1);
    }
};

TAMSELL_TEST(TstKeyRouter)
#include "tst_keyrouter.moc"
