#include "booking/form/screenroad.h"
#include "common/message.h"
#include "support/testmain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include <stdexcept>

using namespace booking;

namespace {

// A screen of three boxes; the road's focus calls are recorded, not made.
struct Boxes {
    QWidget screen;
    QLineEdit *a, *b, *c;
    QStringList focused;
    ScreenRoad road{&screen, [this](QWidget *w) { focused << w->objectName(); }};
    Boxes()
    {
        screen.setObjectName(QStringLiteral("frmBoxes"));
        a = new QLineEdit(&screen);
        b = new QLineEdit(&screen);
        c = new QLineEdit(&screen);
        a->setObjectName(QStringLiteral("txtA"));
        b->setObjectName(QStringLiteral("txtB"));
        c->setObjectName(QStringLiteral("txtC"));
    }
};

bool press(const RoadStep &s, int key)
{
    QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
    return s.keys(&k);
}

}  // namespace

class TstScreenRoad : public QObject {
    Q_OBJECT
private slots:
    // A step or any of its targets naming a control the screen lacks stops the wiring.
    void misspeltNameStops_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("throws");
        for (const char *w : {"name", "next", "back", "otherNext"}) QTest::newRow(w) << QString::fromLatin1(w) << true;
        QTest::newRow("all known") << QString() << false;
    }
    void misspeltNameStops()
    {
        QFETCH(QString, which);
        QFETCH(bool, throws);
        Boxes s;
        RoadStep step(QStringLiteral("txtA"), [](QKeyEvent *) { return false; });
        step.next = QStringLiteral("txtB");
        step.back = QStringLiteral("txtC");
        step.otherNext = QStringLiteral("txtC");
        const QString wrong = QStringLiteral("txtD");
        if (which == u"name") step.name = wrong;
        if (which == u"next") step.next = wrong;
        if (which == u"back") step.back = wrong;
        if (which == u"otherNext") step.otherNext = wrong;
        if (throws) {
            QVERIFY_THROWS_EXCEPTION(std::logic_error, s.road.wire({step}));
            return;
        }
        s.road.wire({step});
        s.road.toNext(s.a);
        s.road.toNext(s.a, true);
        s.road.toBack(s.a);
        QCOMPARE(s.focused, (QStringList{QStringLiteral("txtB"), QStringLiteral("txtC"), QStringLiteral("txtC")}));
    }

    // The screen's own keys on a step (the form's onKey) replace the step's keys on its
    // control and keep its targets; the road wired again changes the targets and, for a step
    // without keys, keeps the keys; a control given keys before the road joins it as its
    // step.
    void laterWiringKeepsWhatItDoesNotGive()
    {
        Boxes s;
        QStringList ran;
        auto keys = [&ran](const char *who) { return [&ran, who](QKeyEvent *) { ran << QLatin1String(who); return true; }; };
        auto send = [](QWidget *w) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w, &k);
        };
        s.road.setKeys(s.b, keys("own B"));
        RoadStep a(QStringLiteral("txtA"), keys("road A"));
        a.next = QStringLiteral("txtB");
        RoadStep b(QStringLiteral("txtB"), keys("road B"));
        b.back = QStringLiteral("txtA");
        s.road.wire({a, b});
        s.road.setKeys(s.a, keys("own A"));
        send(s.a);
        send(s.b);
        QCOMPARE(ran, (QStringList{QStringLiteral("own A"), QStringLiteral("road B")}));
        QCOMPARE(s.road.nextOf(QStringLiteral("txtA")), s.b);
        QCOMPARE(s.road.backOf(QStringLiteral("txtB")), s.a);
        RoadStep targets(QStringLiteral("txtA"));
        targets.next = QStringLiteral("txtC");
        s.road.wire({targets});
        send(s.a);
        QCOMPARE(ran.last(), QStringLiteral("own A"));
        s.road.toNext(s.a);
        QCOMPARE(s.focused, QStringList{QStringLiteral("txtC")});
        QCOMPARE(s.road.steps().size(), size_t(2));
    }

    // Enter on a needed step: refused with its message and the focus kept while the value
    // is missing; taken and on to the next control once it is there. Other keys are the
    // control's.
    void neededStepNeedsItsValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("focused");
        QTest::newRow("empty") << QString() << int(Qt::Key_Return) << false << QStringList{QStringLiteral("Enter A")} << QStringList();
        QTest::newRow("blank") << QStringLiteral("  ") << int(Qt::Key_Enter) << false << QStringList{QStringLiteral("Enter A")}
                               << QStringList();
        QTest::newRow("given") << QStringLiteral("7") << int(Qt::Key_Return) << true << QStringList()
                               << QStringList{QStringLiteral("txtC")};
        QTest::newRow("other key") << QStringLiteral("7") << int(Qt::Key_Up) << false << QStringList() << QStringList();
    }
    void neededStepNeedsItsValue()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, taken);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, focused);
        ui::MessageCapture captured;
        Boxes s;
        bool ran = false;
        s.road.wire({neededStep(s.road, QStringLiteral("txtA"), QStringLiteral("txtC"), [&s] { return !s.a->text().trimmed().isEmpty(); },
                                QStringLiteral("Enter A"), [&ran] { ran = true; })});
        s.a->setText(text);
        QCOMPARE(press(s.road.steps().front(), key), key != Qt::Key_Up);
        QCOMPARE(ran, taken);
        QCOMPARE(captured.texts(), messages);
        QCOMPARE(s.focused, focused);
    }
};

TAMSELL_TEST(TstScreenRoad)
#include "tst_screenroad.moc"
