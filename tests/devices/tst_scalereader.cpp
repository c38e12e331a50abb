#include "devices/scalereader.h"
#include "support/fakescale.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace devices;
using testsupport::FakeScale;

namespace {

constexpr int kWaitMs = 200;

ScalePortSettings settings()
{
    return *parseScalePortSettings(QStringLiteral("9600,n,8,1"));
}

// The one reading a request gives, or a failure when none or several come.
QString readOnce(ScaleReader &reader)
{
    QSignalSpy spy(&reader, &ScaleReader::readingReady);
    if (!reader.request()) return QStringLiteral("<refused>");
    if (!spy.wait(kWaitMs * 10)) return QStringLiteral("<no reading>");
    spy.wait(50);  // a second reading would end this at once
    return spy.size() == 1 ? spy.at(0).at(0).toString() : QStringLiteral("<%1 readings>").arg(spy.size());
}

}  // namespace

using Chunks = QList<FakeScale::Chunk>;
Q_DECLARE_METATYPE(ScaleRule)
Q_DECLARE_METATYPE(Chunks)

class TstScaleReader : public QObject {
    Q_OBJECT
private slots:
    void cutReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<ScaleRule>("rule");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<double>("weight");
        using R = ScaleRule;
        QTest::newRow("type 1, blanks and weight") << QByteArray("  1.250\r\n") << R::FirstSeven << "  1.250" << 1.25;
        QTest::newRow("type 2, from the plus") << QByteArray("ST,GS,+001.250kg") << R::FromPlus << "+001.25" << 1.25;
        QTest::newRow("type 2 without plus") << QByteArray("ST,GS,001.250kg") << R::FromPlus << "" << 0.0;
        QTest::newRow("three characters") << QByteArray("1.2") << R::FirstSeven << "" << 0.0;
        QTest::newRow("unknown type") << QByteArray("  1.250") << R::None << "" << 0.0;
        QTest::newRow("CR first") << QByteArray("\r  1.250") << R::AfterCarriageReturn << "  1.250" << 1.25;
        QTest::newRow("no CR") << QByteArray("12.5") << R::AfterCarriageReturn << "12.5" << 12.5;
        QTest::newRow("CR at 6 takes 12") << QByteArray("abcde\r0123456789ABCDEF") << R::AfterCarriageReturn
                                          << "0123456789AB" << 123456789.0;
        QTest::newRow("CR last") << QByteArray("1.250\r") << R::AfterCarriageReturn << "" << 0.0;
        // The weight screens' two cuts of one reply: seven after the CR loses the last decimal.
        QTest::newRow("weigh screens, seven after CR") << QByteArray("ST\r 12.3456kg") << R::SevenAfterReturn << " 12.345"
                                                       << 12.345;
        QTest::newRow("documents register, p + 6") << QByteArray("ST\r 12.3456kg") << R::AfterCarriageReturn
                                                   << " 12.3456k" << 12.3456;
        QTest::newRow("blanks inside the weight") << QByteArray("ST\r1 2.5 kg") << R::AfterCarriageReturn << "1 2.5 kg" << 12.5;
        QTest::newRow("a status word") << QByteArray("ST\rOVERLOAD") << R::AfterCarriageReturn << "OVERLOAD" << 0.0;
        QTest::newRow("nine without CR, seven") << QByteArray("123456789") << R::SevenAfterReturn << "1234567" << 1234567.0;
        QTest::newRow("nine without CR, six") << QByteArray("123456789") << R::AfterCarriageReturn << "123456" << 123456.0;
        QTest::newRow("two characters, seven") << QByteArray("ab") << R::SevenAfterReturn << "" << 0.0;
        QTest::newRow("two characters, p + 6") << QByteArray("ab") << R::AfterCarriageReturn << "" << 0.0;
        QTest::newRow("unasked, hundredths") << QByteArray("001250") << R::SixHundredths << "12.500" << 12.5;
        QTest::newRow("unasked, six of more") << QByteArray("000075xyz") << R::SixHundredths << "0.750" << 0.75;
        QTest::newRow("unasked, short") << QByteArray("12") << R::SixHundredths << "0.120" << 0.12;
        QTest::newRow("unasked, none") << QByteArray() << R::SixHundredths << "0" << 0.0;
        QTest::newRow("unasked, letters") << QByteArray("kg  st") << R::SixHundredths << "0.000" << 0.0;
        QTest::newRow("garbage") << QByteArray("\xff\x13zz\x00q", 6) << R::FirstSeven << QString::fromLatin1("\xff\x13zz\x00q", 6)
                                 << 0.0;
    }
    void cutReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(ScaleRule, rule);
        QFETCH(QString, reading);
        QFETCH(double, weight);
        QCOMPARE(cutScaleReply(reply, rule), reading);
        QCOMPARE(readingWeight(cutScaleReply(reply, rule)), weight);
    }

    void settingsTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<ScaleRule>("rule");
        QTest::newRow("1") << "1" << ScaleRule::FirstSeven;
        QTest::newRow(" 2 ") << " 2 " << ScaleRule::FromPlus;
        QTest::newRow("3") << "3" << ScaleRule::None;
        QTest::newRow("empty") << "" << ScaleRule::None;
        QTest::newRow("letters") << "x1" << ScaleRule::None;
    }
    void settingsTexts()
    {
        QFETCH(QString, type);
        QFETCH(ScaleRule, rule);
        QCOMPARE(scaleRuleForType(type), rule);
    }

    void portSettings()
    {
        const auto s = parseScalePortSettings(QStringLiteral("4800, E ,7,2"));
        QVERIFY(s);
        QCOMPARE(s->baudRate, 4800);
        QCOMPARE(s->parity, QSerialPort::EvenParity);
        QCOMPARE(s->dataBits, QSerialPort::Data7);
        QCOMPARE(s->stopBits, QSerialPort::TwoStop);
        for (const char *bad : {"", "9600", "9600,n,8", "fast,n,8,1", "9600,x,8,1", "9600,n,9,1", "9600,n,8,3", "0,n,8,1"})
            QVERIFY2(!parseScalePortSettings(QString::fromLatin1(bad)), bad);
    }

    void portDevice()
    {
        const QMap<QString, QString> aliases{{QStringLiteral("3"), QStringLiteral("/dev/ttyUSB0")}};
        const QStringList ports{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1")};
        QCOMPARE(scalePortDevice(3, aliases, ports), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(scalePortDevice(2, aliases, ports), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(scalePortDevice(4, aliases, ports), QString());
        QCOMPARE(scalePortDevice(0, aliases, ports), QString());
    }

    // Whole readings through a pseudo-terminal.
    void readings_data()
    {
        QTest::addColumn<Chunks>("reply");
        QTest::addColumn<ScaleRule>("rule");
        QTest::addColumn<QString>("reading");
        QTest::newRow("at once") << Chunks{{5, "  1.250\r\n"}} << ScaleRule::FirstSeven << "  1.250";
        QTest::newRow("split") << Chunks{{5, "ST,G"}, {40, "S,+00"}, {90, "1.250kg"}} << ScaleRule::FromPlus << "+001.25";
        QTest::newRow("silence") << Chunks{} << ScaleRule::FirstSeven << "";
        QTest::newRow("garbage") << Chunks{{5, "\x13\x11??"}} << ScaleRule::FromPlus << "";
        // The rest of a trickle arrives after the wait: the reading has what came in time.
        QTest::newRow("trickle") << Chunks{{5, "\r 2.5"}, {kWaitMs + 150, "00 kg"}} << ScaleRule::AfterCarriageReturn
                                 << " 2.5";
    }
    void readings()
    {
        QFETCH(Chunks, reply);
        QFETCH(ScaleRule, rule);
        QFETCH(QString, reading);
        FakeScale scale;
        QVERIFY(!scale.device().isEmpty());
        ScaleReader reader;
        reader.configure(scale.device(), settings(), kWaitMs, rule);
        scale.send("stale bytes before the request\r");  // in the terminal's queue once written
        scale.setReply(reply);
        QCOMPARE(readOnce(reader), reading);
        QCOMPARE(scale.requests(), 1);
        // The next reading starts clean: late bytes of the last one are gone.
        QTRY_COMPARE(scale.chunksSent(), int(reply.size()));
        scale.setReply({{5, "  7.125\r"}});
        reader.configure(scale.device(), settings(), kWaitMs, ScaleRule::FirstSeven);
        QCOMPARE(readOnce(reader), QStringLiteral("  7.125"));
    }

    // The scale that sends unasked, through a pseudo-terminal: nothing is asked of it; each
    // reading takes what came since the last one at once (silence gives "0", garbage 0 kg, a
    // trickle's part what has come, the rest of a long run is gone with the reading).
    void unaskedReadings_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");  // before each reading
        QTest::addColumn<QStringList>("readings");
        using B = QList<QByteArray>;
        QTest::newRow("one weight") << B{"001250"} << QStringList{"12.500"};
        QTest::newRow("silence") << B{""} << QStringList{"0"};
        QTest::newRow("garbage") << B{QByteArray("\xff\x13zz\x00q", 6)} << QStringList{"0.000"};
        QTest::newRow("trickle") << B{"00", "1250"} << QStringList{"0.000", "12.500"};
        QTest::newRow("weights queued") << B{"001250001300", ""} << QStringList{"12.500", "0"};
        QTest::newRow("then silence") << B{"000075", ""} << QStringList{"0.750", "0"};
    }
    void unaskedReadings()
    {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QStringList, readings);
        FakeScale scale;
        ScaleReader reader;
        reader.configure(scale.device(), *parseScalePortSettings(QStringLiteral("1200,n,8,1")), 0, ScaleRule::SixHundredths);
        QVERIFY(reader.open());
        QStringList got;
        for (const QByteArray &bytes : sent) {
            if (!bytes.isEmpty()) scale.send(bytes);
            QTest::qWait(30);  // the bytes reach the port
            got << readOnce(reader);
        }
        QCOMPARE(got, readings);
        QCOMPARE(scale.requests(), 0);
    }

    // A reading of the unasked scale that is dropped (the weight box reset after a stored
    // row) has taken what came before it: the next reading holds only what came after.
    void unaskedDroppedReadingTakesWhatCame()
    {
        FakeScale scale;
        ScaleReader reader;
        reader.configure(scale.device(), *parseScalePortSettings(QStringLiteral("1200,n,8,1")), 0, ScaleRule::SixHundredths);
        scale.send("000125");
        QTRY_COMPARE(scale.unread(), 6);  // on the line (the port, still closed, takes nothing)
        QVERIFY(reader.request());        // opens the port
        reader.cancel();
        QVERIFY(!reader.busy());
        scale.send("000300");
        // The readings before it arrives find nothing; the one that finds it holds it alone.
        QString got = QStringLiteral("0");
        for (const QDeadlineTimer deadline(5000); got == u"0" && !deadline.hasExpired();) got = readOnce(reader);
        QCOMPARE(got, QStringLiteral("3.000"));
    }

    // The unasked scale goes away: the reading still comes (what arrived or nothing), the
    // port closes, and the next request is refused at once: no hang.
    void unaskedHangUp()
    {
        auto scale = std::make_unique<FakeScale>();
        ScaleReader reader;
        reader.configure(scale->device(), *parseScalePortSettings(QStringLiteral("1200,n,8,1")), 0, ScaleRule::SixHundredths);
        QVERIFY(reader.open());
        QSignalSpy spy(&reader, &ScaleReader::readingReady);
        scale->send("0012");
        scale->hangUp();
        QVERIFY(reader.request());
        QVERIFY(spy.wait(kWaitMs * 10));
        QVERIFY(readingWeight(spy.at(0).at(0).toString()) <= 0.12);
        QTRY_VERIFY(!reader.isOpen());
        QVERIFY(!reader.request());
        QVERIFY(!reader.busy());
    }

    // One reading at a time; a dropped reading never arrives.
    void busyAndCancel()
    {
        FakeScale scale;
        scale.setReply({{5, "  1.000\r"}});
        ScaleReader reader;
        reader.configure(scale.device(), settings(), kWaitMs, ScaleRule::FirstSeven);
        QSignalSpy spy(&reader, &ScaleReader::readingReady);
        QVERIFY(reader.request());
        QVERIFY(reader.busy());
        QVERIFY(!reader.request());
        QVERIFY(spy.wait(kWaitMs * 10));
        QVERIFY(!spy.wait(kWaitMs + 100));  // no second reading
        QCOMPARE(spy.size(), 1);
        QCOMPARE(scale.requests(), 1);

        QVERIFY(reader.request());
        reader.cancel();
        QVERIFY(!reader.busy());
        QVERIFY(!spy.wait(kWaitMs + 100));
        QCOMPARE(spy.size(), 1);

        QVERIFY(reader.request());
        reader.close();  // Exit or deactivation
        QVERIFY(!spy.wait(kWaitMs + 100));
        QCOMPARE(spy.size(), 1);
        QVERIFY(!reader.isOpen());
        // The next request opens the port again.
        QCOMPARE(readOnce(reader), QStringLiteral("  1.000"));
    }

    // The scale goes away during a reading: an empty reading at its time, no hang.
    void hangUp()
    {
        auto scale = std::make_unique<FakeScale>();
        ScaleReader reader;
        reader.configure(scale->device(), settings(), kWaitMs, ScaleRule::FirstSeven);
        QSignalSpy spy(&reader, &ScaleReader::readingReady);
        QVERIFY(reader.request());
        QTimer::singleShot(20, [&] {
            scale->send("  9.9");
            scale->hangUp();
        });
        QVERIFY(spy.wait(kWaitMs * 10));
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        QVERIFY(!reader.isOpen());
    }

    void missingPort()
    {
        ScaleReader reader;
        reader.configure(QStringLiteral("/dev/no-such-scale"), settings(), kWaitMs, ScaleRule::FirstSeven);
        QString error;
        QVERIFY(!reader.open(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!reader.request());
        reader.configure(QString(), settings(), kWaitMs, ScaleRule::FirstSeven);
        QVERIFY(!reader.open(&error));
    }
};

TAMSELL_TEST(TstScaleReader)
#include "tst_scalereader.moc"
