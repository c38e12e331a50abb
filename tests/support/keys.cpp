#include "support/keys.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(const QString &key)
{
    const QKeyCombination k = QKeySequence::fromString(key)[0];
    QTest::keyClick(focused(), k.key(), k.keyboardModifiers());
}

void press(Qt::Key key)
{
    QTest::keyClick(focused(), key);
}

void typeEnter(const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(focused())) e->selectAll();  // typed over, as the focus leaves it
    QTest::keyClicks(focused(), text);
    press(Qt::Key_Return);
}

}  // namespace testsupport
