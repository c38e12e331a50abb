#include "devices/scaleweight.h"
#include "support/fakescale.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace devices;
using testsupport::FakeScale;
using Chunks = QList<FakeScale::Chunk>;
Q_DECLARE_METATYPE(Chunks)

namespace {

// A weight box, a type box (its "Doc" makes the weight typed) and a box to move the
// focus to, on a window of their own.
struct WeightWindow {
    QWidget window;
    QLineEdit *weight = new QLineEdit(&window);
    QComboBox *type = new QComboBox(&window);
    QLineEdit *other = new QLineEdit(&window);
    ScaleWeight *block =
        new ScaleWeight(weight, [this] { return type->currentText() == QLatin1String("Doc"); }, &window);

    WeightWindow()
    {
        auto *l = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(weight), static_cast<QWidget *>(type), static_cast<QWidget *>(other)})
            l->addWidget(w);
        type->addItems({QStringLiteral("Doc"), QStringLiteral("Non")});
        type->setCurrentIndex(1);
    }
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        return QTest::qWaitForWindowActive(&window);
    }
    ScaleWeight::SetUp setUp(const QString &device)
    {
        return block->setUp(QStringLiteral("9600,n,8,1"), 3, {{QStringLiteral("3"), device}}, {});
    }
};

const QByteArray kReply1250("\r  1.250");

}  // namespace

class TstScaleWeight : public QObject {
    Q_OBJECT
private slots:
    void setUpOutcomes()
    {
        FakeScale scale;
        WeightWindow w;
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.block->isOpen());
        WeightWindow bad;
        QCOMPARE(bad.block->setUp(QStringLiteral("9600;n"), 3, {}, {scale.device()}), ScaleWeight::SetUp::BadSettings);
        WeightWindow none;
        QCOMPARE(none.block->setUp(QStringLiteral("9600,n,8,1"), 4, {}, {scale.device()}), ScaleWeight::SetUp::NoPort);
        QCOMPARE(comPortMessage(4), QStringLiteral(" Use Comport - 4"));
    }

    // A parcel's box reads the scale when it gets the focus, then at each tick; the
    // reading of the focus is the scale weight, a document's box never asks.
    void parcelReadsDocumentTyped()
    {
        FakeScale scale;
        scale.setReply({{20, kReply1250}});
        WeightWindow w;
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy shown(w.block, &ScaleWeight::weightShown);
        w.weight->setFocus();
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.weight->text(), QStringLiteral("1.250"));
        QCOMPARE(w.weight->selectedText(), QStringLiteral("1.250"));
        QCOMPARE(w.block->mdblScaleWeight, 1.25);
        QCOMPARE(w.block->mintScalePoll, 1);

        scale.setReply({{20, QByteArray("\r  2.500")}});
        w.block->tick();
        w.block->tick();  // refused while the first one runs
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.weight->text(), QStringLiteral("2.500"));
        QCOMPARE(w.block->mdblScaleWeight, 1.25);  // the ticks do not change it
        QCOMPARE(scale.requests(), 2);

        QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY(w.block->dropsKey(&five));
        w.other->setFocus();
        QCOMPARE(w.block->mintScalePoll, 0);

        w.type->setCurrentIndex(0);
        QVERIFY(!w.block->dropsKey(&five));
        w.weight->setFocus();
        w.block->tick();
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 3000);
        QCOMPARE(scale.requests(), 2);
    }

    // What the box shows for what the scale sends: no field cuts a number's digits; a
    // silent, failing or unusable scale shows 0.000, which Enter refuses.
    // The concession screen's reading: SCALE_TYPE's rule after a 1 s wait; with a scale
    // exception a parcel's weight may be typed as well.
    void byScaleType_data()
    {
        QTest::addColumn<QString>("scaleType");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("type 1") << "1" << QByteArray("  1.250kg") << "1.250";
        QTest::newRow("type 2") << "2" << QByteArray("ST,GS,+001.250kg") << "1.250";
        QTest::newRow("type 2 without plus") << "2" << QByteArray("ST,GS,001.250kg") << "0.000";
        QTest::newRow("unknown type") << "X" << QByteArray("  1.250kg") << "0.000";
    }
    void byScaleType()
    {
        QFETCH(QString, scaleType);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        FakeScale scale;
        scale.setReply({{600, reply}});  // after the weigh screens' wait, inside the second
        WeightWindow w;
        w.block->setReadingRule(1000, devices::scaleRuleForType(scaleType));
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy spy(w.block, &ScaleWeight::weightShown);
        w.weight->setFocus();
        QVERIFY(spy.wait(3000));
        QCOMPARE(w.weight->text(), shown);
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QVERIFY(w.block->dropsKey(&digit));
        w.block->setTypedParcels(true);
        QVERIFY(!w.block->dropsKey(&digit));
    }

    void shownWeights_data()
    {
        QTest::addColumn<Chunks>("reply");
        QTest::addColumn<bool>("hangUp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("weight after CR") << Chunks{{10, "\r  1.250"}} << false << "1.250";
        QTest::newRow("split reply") << Chunks{{10, "\r  3"}, {60, ".5"}} << false << "3.500";
        QTest::newRow("silent") << Chunks{} << false << "0.000";
        QTest::newRow("short") << Chunks{{10, "1.2"}} << false << "0.000";
        QTest::newRow("garbage before CR") << Chunks{{10, "ABCDE\r0123456789ABCDEF"}} << false << "123456789.000";
        QTest::newRow("hang-up mid-reply") << Chunks{{10, "\r  4"}} << true << "0.000";
    }
    void shownWeights()
    {
        QFETCH(Chunks, reply);
        QFETCH(bool, hangUp);
        QFETCH(QString, shown);
        FakeScale scale;
        scale.setReply(reply);
        WeightWindow w;
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy spy(w.block, &ScaleWeight::weightShown);
        w.weight->setFocus();
        if (hangUp) QTimer::singleShot(40, [&scale] { scale.hangUp(); });
        QVERIFY(spy.wait(3000));
        QCOMPARE(w.weight->text(), shown);
        QCOMPARE(scale.requests(), 1);
        QCOMPARE(readingWeight(w.weight->text()) > 0, shown != QLatin1String("0.000"));
    }

    // Raw ticks: the focus's and readAgain()'s readings show kilograms, a tick's the
    // reading as cut from the reply; a reset while the box has the focus keeps the polling.
    void rawTicksAndReset()
    {
        FakeScale scale;
        scale.setReply({{10, kReply1250}});
        WeightWindow w;
        w.block->setRawTicks(true);
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy shown(w.block, &ScaleWeight::weightShown);
        w.weight->setFocus();
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.weight->text(), QStringLiteral("1.250"));
        w.block->resetWeight(QStringLiteral("0.000"));
        QCOMPARE(w.weight->text(), QStringLiteral("0.000"));
        QCOMPARE(w.block->mdblScaleWeight, 0.0);
        QCOMPARE(w.block->mintScalePoll, 1);
        w.block->tick();
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.weight->text(), QStringLiteral("  1.250"));
        w.block->readAgain();
        QVERIFY(shown.wait(3000));
        QCOMPARE(w.weight->text(), QStringLiteral("1.250"));
        // A reading running when the reset comes never reaches the box.
        w.block->tick();
        QVERIFY(w.block->reader()->busy());
        w.block->resetWeight(QStringLiteral("0.000"));
        QVERIFY(!w.block->reader()->busy());
        QVERIFY(!shown.wait(kScaleWaitMs + 200));
        QCOMPARE(w.weight->text(), QStringLiteral("0.000"));
    }

    // A reading that ends after the box lost the focus is dropped: the box keeps the
    // weight it showed.
    void lateReadingDropped()
    {
        FakeScale scale;
        scale.setReply({{kScaleWaitMs - 100, kReply1250}});
        WeightWindow w;
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy shown(w.block, &ScaleWeight::weightShown);
        QSignalSpy ended(w.block->reader(), &devices::ScaleReader::readingReady);
        w.weight->setFocus();
        QTRY_COMPARE(scale.requests(), 1);
        w.other->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(scale.chunksSent(), 1, 3000);  // the reply reached the port
        QVERIFY(!ended.wait(kScaleWaitMs));  // a dropped reading never ends
        QCOMPARE(shown.size(), 0);
        QVERIFY(w.weight->text().isEmpty());
        QVERIFY(!w.block->reader()->busy());
    }

    // Each focus of the box takes a reading of its own: a reading still running from an
    // earlier focus (the box follows the scale after it lost the focus) is dropped, the
    // scale is asked again and the box shows what the scale says now.
    void focusReadsAfresh()
    {
        FakeScale scale;
        scale.setReply({{kScaleWaitMs - 150, kReply1250}});
        WeightWindow w;
        w.block->setFollowing(true);
        QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
        QVERIFY(w.show());
        QSignalSpy shown(w.block, &ScaleWeight::weightShown);
        w.weight->setFocus();
        QTRY_COMPARE(scale.requests(), 1);
        w.other->setFocus();
        QVERIFY(w.block->reader()->busy());  // a following box keeps its reading
        scale.setReply({{10, QByteArray("\r  2.500")}});
        w.weight->setFocus();
        QTRY_COMPARE(scale.requests(), 2);
        QVERIFY(shown.wait(3000));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(w.weight->text(), QStringLiteral("2.500"));
        QCOMPARE(w.block->mdblScaleWeight, 2.5);
    }

    // Deactivation closes the port, activation opens it again; a port that went away
    // meanwhile cannot be opened and activation says so.
    void activation()
    {
        WeightWindow w;
        {
            FakeScale scale;
            QCOMPARE(w.setUp(scale.device()), ScaleWeight::SetUp::Open);
            w.block->deactivate();
            QVERIFY(!w.block->isOpen());
            QVERIFY(w.block->activate());
            QVERIFY(w.block->isOpen());
            QVERIFY(w.block->activate());  // already open: nothing to do
            w.block->deactivate();
        }
        QVERIFY(!w.block->activate());
        QVERIFY(!w.block->isOpen());
        w.block->close();
        QVERIFY(w.block->activate());  // closed by Exit, not by a deactivation: nothing to reopen
    }

    void typedLimit()
    {
        WeightWindow w;
        QCOMPARE(w.block->gdblDocWeightLimit, 0.0);
        w.block->setTypedLimit(0.25);
        QCOMPARE(w.block->gdblDocWeightLimit, 0.25);
        w.block->resetLimit();
        QCOMPARE(w.block->gdblDocWeightLimit, 0.0);
    }
};

TAMSELL_TEST(TstScaleWeight)
#include "tst_scaleweight.moc"
