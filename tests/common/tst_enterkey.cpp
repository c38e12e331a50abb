/*
 * Checks that a handler installed once on the application turns Enter on the focused button into a
 * click. Each data row builds a plain window or a dialog with two buttons, sends one key to the
 * second and counts the clicks on both.
 */
#include "common/enterkey.h"
#include "support/testmain.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

// Enter on a focused button presses it, in plain windows and in dialogs whose
// buttons are not default buttons.
class TstEnterKey : public QObject {
    Q_OBJECT
private slots:
    // Installed on the application object before any window exists, so it also covers the widgets
    // that each row creates later.
    void initTestCase() { common::installEnterPressesButtons(*qApp); }

    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("window, Return") << false << int(Qt::Key_Return) << true << 1;
        QTest::newRow("window, keypad Enter") << false << int(Qt::Key_Enter) << true << 1;
        QTest::newRow("dialog without default, Return") << true << int(Qt::Key_Return) << true << 1;
        QTest::newRow("disabled button") << false << int(Qt::Key_Return) << false << 0;
        QTest::newRow("other key") << false << int(Qt::Key_A) << true << 0;
    }
    void enterPressesFocusedButton()
    {
        QFETCH(bool, dialog);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        auto *other = new QPushButton(QStringLiteral("Other"), window.get());
        auto *button = new QPushButton(QStringLiteral("OK"), window.get());
        button->move(0, 40);
        // Buttons in a QDialog are auto-default unless told otherwise, and the dialog would then
        // click one on Enter by itself. With that off, a click has to come from the installed
        // handler.
        for (QPushButton *b : {other, button}) b->setAutoDefault(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        button->setFocus();
        // The key is still sent straight to the button after it is disabled, and must not click
        // it.
        button->setEnabled(enabled);
        int pressed = 0, otherPressed = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++pressed; });
        connect(other, &QPushButton::clicked, this, [&] { ++otherPressed; });
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(pressed, clicks);
        // The first button must stay untouched, which shows that the click follows the focus and
        // not the order of creation.
        QCOMPARE(otherPressed, 0);
    }
};

TAMSELL_TEST(TstEnterKey)
#include "tst_enterkey.moc"
