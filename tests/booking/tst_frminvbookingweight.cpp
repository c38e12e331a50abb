/*
 * Drives the two weigh-scale booking windows from the keyboard against a demo database and a fake
 * scale on a terminal device, and checks focus, messages, stored rows and print jobs. A test
 * builds its server, fake scale and session before the window, because the window opens the
 * scale's port while it loads. The helpers are a chain of keystrokes: toMode, toType, parcelWeight
 * and toSave each start at the field where the one before stopped. They type into whatever has the
 * focus, so a changed field order shows up as a failed focus check. The session is shared global
 * state, which ScaleSession sets up again for each test.
 */
#include "booking/screens/frminvbookingweight.h"
#include "booking/save/weightrules.h"
#include "devices/scaleweight.h"
#include "common/message.h"
#include "data/database.h"
#include "devices/scalereader.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/fakescale.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;

using testsupport::FakeScale;
using testsupport::focused;
using testsupport::press;
using testsupport::typeEnter;

namespace {

// Raw bytes as the scale sends them: a carriage return, two spaces of padding, then the figure.
// The screens show it as "1.250" and the row stores 1.25.
const QByteArray kReply1250("\r  1.250");

// The booking session with the scale of port 1 on the fake's terminal.
struct ScaleSession {
    // Holds the ini file. QTemporaryDir deletes the directory when it is destroyed, so the session
    // object has to outlive the window that works with these settings.
    QTemporaryDir dir;
    // The order matters: the base session first, then the ini file, then the settings read back
    // from it. The port fields are set on top of that, and only then may a window be constructed.
    explicit ScaleSession(const testsupport::TestServer &server, const QString &device)
    {
        testsupport::setUpBookingSession(server);
        Session &s = session();
        s.gstrConfigIni = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile ini(s.gstrConfigIni);
        // The section maps a port number to a device path. Key 1 is the entry that gintScalePort =
        // 1 selects below, so the two numbers must agree.
        if (ini.open(QIODevice::WriteOnly)) ini.write("[COMPORTS]\n1=" + device.toUtf8() + "\n");
        // Closing flushes the buffered text. Without it the settings on the next line could be
        // read from an empty file.
        ini.close();
        s.installation = readInstallationSettings(s.gstrConfigIni);
        s.gstrScaleSettings = QStringLiteral("9600,n,8,1");
        s.gintScalePort = 1;
    }
};

// Keys go to the focused widget, and a widget has the focus only in an active window, so nothing
// may be typed before this returns true.
template <typename W>
bool showActive(W &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// TAMSELL_SCREENSHOTS=DIR: the window as the operator sees it, to look at.
void snapshot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TAMSELL_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString text(QWidget &w, const char *name)
{
    if (auto *e = w.findChild<QLineEdit *>(QLatin1String(name))) return e->text();
    if (auto *c = w.findChild<QComboBox *>(QLatin1String(name))) return c->currentText();
    if (auto *l = w.findChild<QLabel *>(QLatin1String(name))) return l->text();
    return QStringLiteral("<none>");
}

// Number, branch, destination COK with its pincode, the first mode.
void toMode(QWidget &w)
{
    typeEnter(QStringLiteral("50101000"));
    press(Qt::Key_Return);  // branch
    // The B type list is a stop on some roads only. Pressing Enter unconditionally would act on
    // the destination field when the list was skipped.
    if (focused()->objectName() == QLatin1String("cboBType")) press(Qt::Key_Return);  // "Bulk"
    typeEnter(QStringLiteral("cok"));
    typeEnter(QStringLiteral("682016"));
    // A failed QCOMPARE returns from this helper only and the calling test runs on, so the first
    // failure reported is the one that tells where the road went wrong.
    QCOMPARE(focused()->objectName(), QStringLiteral("cboChoice"));
    Q_UNUSED(w);
}

// Two filled lines and an Enter on the empty third, which closes the block and moves on to the
// type list. The names are typed into the focused field, so the consignee's first line must have
// the focus on entry.
void addresses()
{
    typeEnter(QStringLiteral("SREEJA MENON"));
    typeEnter(QStringLiteral("MG ROAD"));
    press(Qt::Key_Return);
}

// "Paid", both address blocks: the type list has the focus.
void toType(QWidget &w)
{
    toMode(w);
    press(Qt::Key_Return);  // "Paid"
    typeEnter(QStringLiteral("ANIL KUMAR"));
    typeEnter(QStringLiteral("MARINE DRIVE"));
    press(Qt::Key_Return);
    addresses();
}

// Type "Non": the weight box reads the scale.
void parcelWeight(QWidget &w, ScaleWeight *scale)
{
    QCOMPARE(focused()->objectName(), QStringLiteral("cboType"));
    // The spy is connected before the type is chosen, because that choice starts the reading and
    // the signal could otherwise be missed.
    QSignalSpy shown(scale, &ScaleWeight::weightShown);
    // The list stands on "Doc" at first; one step down is "Non", the parcel.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
    QVERIFY(shown.wait(3000));
    QCOMPARE(text(w, "txtWeight"), QStringLiteral("1.250"));
    QTest::keyClicks(focused(), QStringLiteral("9"));  // a parcel's weight is never typed
    QCOMPARE(text(w, "txtWeight"), QStringLiteral("1.250"));
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("txtContain1"));
    QCOMPARE(text(w, "txtContain1"), QStringLiteral("Parcel"));
}

// Contents, value, pieces, amount, pincode: Save has the focus.
void toSave(QWidget &w, const QString &pincode = QStringLiteral("682016"))
{
    press(Qt::Key_Return);  // "Parcel"
    press(Qt::Key_Return);  // empty second line: the value
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("txtPieces"));
    press(Qt::Key_Return);
    QCOMPARE(focused()->objectName(), QStringLiteral("txtAmount"));
    press(Qt::Key_Return);
    typeEnter(pincode);
    QCOMPARE(focused()->objectName(), QStringLiteral("cmdSave"));
    Q_UNUSED(w);
}

// Reads the row of the consignment number that the tests type. Keys are in lower case because
// PostgreSQL folds unquoted column names while SQLite can return them as written. With no row the
// map is empty and each value reads as null or 0, so a null check alone does not prove that the
// row exists.
QVariantMap stored(const char *columns)
{
    QSqlQuery q = db::exec(gcnMain(), QStringLiteral("SELECT %1 FROM Invoice WHERE ConsignmentNo = 50101000").arg(QLatin1String(columns)));
    QVariantMap m;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i).toLower(), q.value(i));
    return m;
}

}  // namespace

// The data functions supply an engine column, so each test runs once per database engine with its
// own server, session and window. Locals are destroyed in reverse order: the window goes before
// the session and the fake scale it uses, so keep it declared last.
class TstFrmInvBookingWeight : public QObject {
    Q_OBJECT
private slots:
    // A "Paid" parcel weighed by the scale, by the keyboard: stored as weighed, printed.
    void weighScaleParcel_data() { testsupport::addEngineColumn(); }
    void weighScaleParcel()
    {
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        // One chunk after a short delay, well inside the reader's waiting time, so the reading
        // ends normally.
        scale.setReply({{20, kReply1250}});
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWeightWindow w;
        QVERIFY(!w.loadRefused());
        QVERIFY(w.scaleWeight()->isOpen());
        // Drops anything reported during the load, so that the later checks on the message list
        // concern this entry alone.
        messages.clear();
        QVERIFY(showActive(w));
        toType(w);
        QCOMPARE(w.scaleWeight()->gdblDocWeightLimit, 0.5);  // KERALA, set by the mode's Enter
        parcelWeight(w, w.scaleWeight());
        snapshot(w, QStringLiteral("frmInvBookingWeight"));
        // Taken from the screen before saving, so the stored amount is compared with what the
        // operator saw and not with a fixed tariff figure.
        const QString amount = text(w, "txtAmount");
        QVERIFY(amount.toDouble() > 0);
        toSave(w);
        QVERIFY(messages.texts().isEmpty());
        press(Qt::Key_Return);
        // Comparing the whole list also proves that the question came once and that no other
        // message came with it.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Do You Want to Print")});
        const QVariantMap row = stored("Weight, Amount, Weight_Type, Booked_By, OBCShareAmount");
        QCOMPARE(row.value(QStringLiteral("weight")).toDouble(), 1.25);
        QCOMPARE(row.value(QStringLiteral("amount")).toDouble(), amount.toDouble());
        QCOMPARE(row.value(QStringLiteral("weight_type")).toString(), QStringLiteral("Automatic"));
        QCOMPARE(row.value(QStringLiteral("booked_by")).toString(), QStringLiteral("RAJESH"));
        // The order is part of the check: the cash receipt is job 0, the note on its own paper
        // form is job 1.
        QCOMPARE(prints.jobs.size(), 2);
        QVERIFY(prints.jobs.at(0).request.documentName.startsWith(QLatin1String("Cash Receipt")));
        QCOMPARE(prints.jobs.at(1).request.paperForm, QStringLiteral("ZVN1"));
        QCOMPARE(scale.requests() >= 1, true);
    }

    // A document is typed, up to the limit of the region; above it the type is asked again.
    void documentLimit_data() { testsupport::addEngineColumn(); }
    void documentLimit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        InvBookingWeightWindow w;
        messages.clear();
        QVERIFY(showActive(w));
        toType(w);
        press(Qt::Key_Return);  // "Doc"
        QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
        // 0.6 is above the region's limit of 0.5, so the weight is refused and the focus goes back
        // to the type list.
        typeEnter(QStringLiteral("0.6"));
        QCOMPARE(messages.last().text, QStringLiteral("Select the correct Document Type"));
        QCOMPARE(focused()->objectName(), QStringLiteral("cboType"));
        press(Qt::Key_Return);
        // The limit itself is allowed: .5 is not above 0.5, is shown with three decimals, and the
        // focus goes straight to the pieces, past the contents a parcel asks for.
        typeEnter(QStringLiteral(".5"));
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("0.500"));
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPieces"));
        QCOMPARE(scale.requests(), 0);  // a document's box never asks the scale
    }

    // Esc while a reading runs: the reading is dropped, the entry is cancelled, one request.
    void escapeMidReading_data() { testsupport::addEngineColumn(); }
    void escapeMidReading()
    {
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        // The reply comes 150 ms before the reader would give up. That leaves time to press Escape
        // while the reader is busy, and the reply would still have counted had the reading not
        // been cancelled.
        scale.setReply({{devices::kScaleWaitMs - 150, kReply1250}});
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        InvBookingWeightWindow w;
        messages.clear();
        QVERIFY(showActive(w));
        toType(w);
        QSignalSpy shown(w.scaleWeight(), &ScaleWeight::weightShown);
        // Two spies, one on each layer: this one sees a reading end in the reader, the other sees
        // a weight reach the box. Neither may fire after Escape.
        QSignalSpy ended(w.scaleWeight()->reader(), &devices::ScaleReader::readingReady);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // "Non": a reading starts
        QVERIFY(w.scaleWeight()->reader()->busy());
        press(Qt::Key_Escape);
        QCOMPARE(focused()->objectName(), QStringLiteral("cmdNew"));
        // Proves that the reply was really sent. Without this, the silence checked next could
        // simply mean that the scale had not answered yet.
        QTRY_COMPARE_WITH_TIMEOUT(scale.chunksSent(), 1, 3000);  // the reply reached the port
        // Waits the reader's full time once more, so neither the late reply nor the reader's own
        // time-out can slip through unnoticed.
        QVERIFY(!ended.wait(devices::kScaleWaitMs));  // the cancelled reading never ends
        QCOMPARE(shown.size(), 0);
        // The box is back at the default of a fresh entry, neither the scale's 1.250 nor blank.
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("0.250"));
        QCOMPARE(scale.requests(), 1);
        QCOMPARE(w.scaleWeight()->gdblDocWeightLimit, 0.0);  // reset with the entry
    }

    // An Enter before the scale has answered takes no weight the scale did not give: the
    // parcel's box shows no weight until the reading ends, so the Enter is refused as a
    // zero weight and the reading then fills the box.
    void enterBeforeReading_data() { testsupport::addEngineColumn(); }
    void enterBeforeReading()
    {
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        // A late reply again, so that the Enter below falls between the start of the reading and
        // its end.
        scale.setReply({{devices::kScaleWaitMs - 150, kReply1250}});
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        InvBookingWeightWindow w;
        messages.clear();
        QVERIFY(showActive(w));
        toType(w);
        // This default is what makes the case matter: if it stayed in the box during the reading,
        // the early Enter would book the parcel at 0.250 instead of being refused.
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("0.250"));  // the entry's default
        QSignalSpy shown(w.scaleWeight(), &ScaleWeight::weightShown);
        press(Qt::Key_Down);
        press(Qt::Key_Return);  // "Non": a reading starts
        QVERIFY(w.scaleWeight()->reader()->busy());
        press(Qt::Key_Return);  // before the scale answers
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Weight Should be greater than Zero.")});
        QCOMPARE(focused()->objectName(), QStringLiteral("txtWeight"));
        // The refused Enter must leave the reading running; the weight arrives without a second
        // choice of type.
        QVERIFY(shown.wait(3000));
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("1.250"));
        // The number kept by the scale object and the text in the box must agree.
        QCOMPARE(w.scaleWeight()->mdblScaleWeight, 1.25);
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), QStringLiteral("txtContain1"));
        QCOMPARE(text(w, "txtWeight"), QStringLiteral("1.250"));
    }

    // No scale at the load: the port's message and no screen. A scale gone while the
    // screen was in the background: the message at activation, the screen stays.
    void portLost_data() { testsupport::addEngineColumn(); }
    void portLost()
    {
        TEST_SERVER(server);
        // The block destroys the refused window, its message capture and its session before the
        // second session sets the same globals again.
        server.loadDemo();
        {
            ScaleSession session(server, QStringLiteral("/dev/no-such-scale"));
            ui::MessageCapture messages;
            InvBookingWeightWindow w;
            QVERIFY(w.loadRefused());
            QCOMPARE(messages.last().text, QStringLiteral(" Use Comport - 1"));
            QCOMPARE(messages.last().title, QStringLiteral(" Com-Port Error "));
        }
        // Held by pointer so that the scale can be taken away in the middle of the test while the
        // window lives on.
        auto scale = std::make_unique<FakeScale>();
        ScaleSession session(server, scale->device());
        ui::MessageCapture messages;
        InvBookingWeightWindow w;
        QVERIFY(!w.loadRefused());
        QVERIFY(showActive(w));
        typeEnter(QStringLiteral("50101000"));
        // The events are sent directly, so the window's handlers have run by the time sendEvent
        // returns and the port can be checked on the next line.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &deactivate);
        QVERIFY(!w.scaleWeight()->isOpen());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        QVERIFY(w.scaleWeight()->isOpen());  // opened again: parcels weigh after a window switch
        QApplication::sendEvent(&w, &deactivate);
        // Destroying the fake removes its device. This happens while the window is inactive and
        // its port closed, so the loss is noticed only when activation tries to open the port
        // again.
        scale.reset();
        messages.clear();
        QApplication::sendEvent(&w, &activate);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral(" Use Comport - 1")});
        QVERIFY(w.isVisible());
        // The number typed before the switch is still there: a lost port costs no entered data.
        QCOMPARE(text(w, "txtConsignNo"), QStringLiteral("50101000"));
    }

    // The city-rate screen: "Paid" for the login branch, the B Type, a paid-party consignor,
    // the city rate; "Single" prints the receipt and the note, "Bulk" the note alone.
    void cityRate_data()
    {
        // Two engines times two B types give four rows. The table is built by hand because of the
        // second column.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("single");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1/single").arg(QLatin1String(engine)))) << engine << true;
            QTest::newRow(qPrintable(QStringLiteral("%1/bulk").arg(QLatin1String(engine)))) << engine << false;
        }
    }
    void cityRate()
    {
        TEST_SERVER(server);
        QFETCH(bool, single);
        server.loadDemo();
        FakeScale scale;
        scale.setReply({{20, kReply1250}});
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        print::JobCapture prints;
        CityInvBookingWeightWindow w;
        messages.clear();
        QVERIFY(showActive(w));
        // With "Paid" as the only mode, the Enter further down can only choose that.
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cboChoice"))->count(), 1);
        QCOMPARE(text(w, "lblname"), QStringLiteral("--"));
        typeEnter(QStringLiteral("50101000"));
        press(Qt::Key_Return);  // branch
        QCOMPARE(focused()->objectName(), QStringLiteral("cboBType"));
        // The list starts on "Bulk", so one step down gives "Single".
        if (single) press(Qt::Key_Down);
        press(Qt::Key_Return);
        typeEnter(QStringLiteral("cok"));
        typeEnter(QStringLiteral("682018"));  // a post office sorted to the city code
        press(Qt::Key_Return);  // "Paid"
        QCOMPARE(focused()->objectName(), QStringLiteral("txtPaidCode"));
        // Records the left edge of fields around the party's name as "name x" strings. The same
        // list is taken before and after the name appears, and a difference names the field that
        // moved.
        const auto places = [&w] {
            QStringList at;
            for (const char *name : {"lblTime", "txtDestination", "cboBType", "txtTAddr1", "cboRegion"})
                at << QString::fromLatin1(name) + u' '
                          + QString::number(w.findChild<QWidget *>(QLatin1String(name))->geometry().left());
            return at;
        };
        const QStringList before = places();
        // Typing part of a name opens the list of matching parties; Down and Enter then take one
        // from it and put its code in the box.
        QTest::keyClicks(focused(), QStringLiteral("ker"));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("lstPaidCode"));
        QVERIFY(list->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(text(w, "txtPaidCode"), QStringLiteral("PP001"));
        // The party's name shows whole and moves no field.
        auto *name = w.findChild<QLabel *>(QStringLiteral("lblname"));
        QCOMPARE(name->text(), QStringLiteral("KERALA BOOK HOUSE"));
        // The label must be at least as wide as its text in its own font, otherwise the name would
        // be cut off.
        QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
        QCOMPARE(places(), before);
        QCOMPARE(text(w, "txtFAddr1"), QStringLiteral("KERALA BOOK HOUSE"));
        QCOMPARE(text(w, "txtFAddr4"), QStringLiteral("KOCHI 682031"));
        // The consignor's lines are filled from the chosen party, so the focus skips that block
        // and lands on the consignee.
        QCOMPARE(focused()->objectName(), QStringLiteral("txtTAddr1"));
        addresses();
        parcelWeight(w, w.scaleWeight());
        // 1.250 kg is 2.5 times 0.5 kg, which counts as three started steps: 3 x 25 = 75.
        QCOMPARE(text(w, "txtAmount"), QStringLiteral("75"));  // 25 a started 0.5 kg
        snapshot(w, QStringLiteral("frmCityInvBookingWeight"));
        messages.clear();
        toSave(w, QStringLiteral("682018"));
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
        press(Qt::Key_Return);
        const QVariantMap row = stored("Amount, OBCShareAmount, Booked_By, Weight_Type");
        QCOMPARE(row.value(QStringLiteral("amount")).toDouble(), 75.0);
        QCOMPARE(row.value(QStringLiteral("obcshareamount")).toDouble(), 1.0);
        // This screen leaves the column null, whereas the weigh-scale screen stores the user's
        // name. The amount checked above has already shown that the row exists.
        QVERIFY(row.value(QStringLiteral("booked_by")).isNull());
        // The note is the last job in both cases; "Single" puts the receipt before it, so last()
        // finds the note whichever type was chosen.
        QCOMPARE(prints.jobs.size(), single ? 2 : 1);
        QCOMPARE(prints.jobs.last().request.paperForm, QStringLiteral("ZVNN"));
        const QString note = prints.jobs.last().toText();
        QVERIFY2(note.contains(QLatin1String(" COK ")) && note.contains(QLatin1String("KLC")), qPrintable(note));  // sort code, sector
        QVERIFY(!note.contains(QLatin1String("Orvane")));
        QCOMPARE(text(w, "cboBType"), single ? QStringLiteral("Single") : QStringLiteral("Bulk"));  // stays
    }

    // The consignee block of both scale screens leads to the type before the weight (the
    // scale reads by the type): whichever line the block is left from.
    void consigneeRoads_data()
    {
        // A road is a list of steps separated by semicolons: some act on the window (type, keys,
        // key, click) and some check it (focus, text). Each road starts in the consignee's first
        // line and holds the focus checks that prove the way to the type list.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("cityRate");
        QTest::addColumn<QString>("road");
        const QList<std::pair<const char *, const char *>> roads = {
            {"an empty third line", "type SREEJA MENON;type MG ROAD;key Return;focus cboType;text cboType=Doc"},
            {"the fifth line", "type L1;type L2;type L3;type L4;focus txtTAddr5;type L5;focus cboType"},
            {"a filled fourth line after an empty third",
             "type L1;type L2;click txtTAddr4;keys L4;click txtTAddr3;key Return;focus txtTAddr4;key Return;focus txtTAddr5;"
             "key Return;focus cboType"},
            {"F4 with nothing remembered", "type L1;type L2;key F4;focus cboType"},
            {"Up from the type, and Enter again", "type L1;type L2;key Return;focus cboType;key Up;focus txtTAddr2;key Return;"
                                                  "focus txtTAddr3;key Return;focus cboType;key Down;key Return;focus txtWeight"},
        };
        // Five roads on two screens and two engines make 20 rows. The row's name carries all
        // three, so a failure can be run alone.
        for (const char *engine : {"sqlite", "postgres"})
            for (const bool cityRate : {false, true})
                for (const auto &[name, road] : roads)
                    QTest::addRow("%s: %s: %s", engine, cityRate ? "city rate" : "weigh scale", name)
                        << QString::fromLatin1(engine) << cityRate << QString::fromLatin1(road);
    }
    void consigneeRoads()
    {
        QFETCH(bool, cityRate);
        QFETCH(QString, road);
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        scale.setReply({{20, kReply1250}});
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        // Both screens are driven through the base class, since the steps find their fields by
        // object name and need nothing of the concrete type.
        std::unique_ptr<QWidget> w;
        if (cityRate) w = std::make_unique<CityInvBookingWeightWindow>();
        else w = std::make_unique<InvBookingWeightWindow>();
        messages.clear();
        QVERIFY(showActive(*w));
        // The two ways to the consignor differ. The city-rate screen stops at the B type, hence
        // its second Return, and at the paid-party code, which is left empty here so that the
        // consignor is typed by hand.
        const QString start = cityRate ? QStringLiteral("type 50101000;key Return;key Return;type cok;type 682018;key Return;"
                                                        "focus txtPaidCode;key Return;")
                                       : QStringLiteral("type 50101000;key Return;type cok;type 682016;key Return;");
        // The common middle part fills the consignor and checks that the consignee's first line
        // has the focus before the row's own steps begin. An empty result means that each step
        // passed; otherwise the text is used as the failure message.
        const QString failed = testsupport::runRoad(
            w.get(), messages, (start + QStringLiteral("type ANIL KUMAR;type MARINE DRIVE;key Return;focus txtTAddr1;") + road).split(QLatin1Char(';')));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // Another branch: this screen books for the login branch only.
    void cityRateOtherBranch_data() { testsupport::addEngineColumn(); }
    void cityRateOtherBranch()
    {
        TEST_SERVER(server);
        server.loadDemo();
        FakeScale scale;
        ScaleSession session(server, scale.device());
        ui::MessageCapture messages;
        CityInvBookingWeightWindow w;
        messages.clear();
        QVERIFY(showActive(w));
        typeEnter(QStringLiteral("50101000"));
        auto *branch = w.findChild<QComboBox *>(QStringLiteral("cboBranch"));
        QVERIFY(branch->count() > 1);
        // Picks an entry that differs from the preselected one: index 0 becomes 1, any other
        // becomes 0. This needs at least two branches, which the check above ensures.
        branch->setCurrentIndex(branch->currentIndex() == 0 ? 1 : 0);
        press(Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("You Are Not an Authorized User to Make this Entry"));
        // The refusal keeps the focus on the branch, so the entry cannot go on until another one
        // is chosen.
        QCOMPARE(focused()->objectName(), QStringLiteral("cboBranch"));
    }
};

TAMSELL_TEST(TstFrmInvBookingWeight)
#include "tst_frminvbookingweight.moc"
