/*
 * Works a screen through whichever control has the focus, and records where its named controls
 * stand. Each key goes to the focus of that moment, so a window must be shown and active first.
 * Taking places before and after an action and comparing the two maps shows what shifted.
 */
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
    // Just the first key combination of the name is sent: "Shift+F11" gives F11 with the Shift
    // modifier.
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

namespace testsupport {

QMap<QString, QRect> controlPlaces(QWidget &window)
{
    QCoreApplication::processEvents();
    // A control's rectangle is relative to its parent, the window's entry has its size at 0,0.
    QMap<QString, QRect> at{{QStringLiteral("<window>"), QRect(QPoint(), window.size())}};
    for (const QWidget *w : window.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && w->isVisible() && !w->isWindow()) at.insert(w->objectName(), w->geometry());
    return at;
}

QStringList moved(const QMap<QString, QRect> &before, const QMap<QString, QRect> &after)
{
    const auto text = [](const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    QStringList out;
    // Controls found in one map alone are skipped, so showing or hiding one is no move.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            out << it.key() + QStringLiteral(": ") + text(it.value()) + QStringLiteral(" -> ") + text(after.value(it.key()));
    return out;
}

}  // namespace testsupport
