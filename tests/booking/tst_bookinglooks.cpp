#include "booking/screens/frmconcessionbooking.h"
#include "booking/screens/frmconcessionbookingmf.h"
#include "booking/screens/frminvbooking.h"
#include "booking/screens/frminvbookingmanualno.h"
#include "booking/screens/frminvbookingweight.h"
#include "booking/screens/frminvorvbooking.h"
#include "common/message.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "windowroad.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace booking;
using testsupport::steps;

// The booking screens' looks: the consignee's lines in their order at the opening; then,
// as the entry goes, a caption, a hint, a list or a frame showing or hiding, or a long
// party name taken, moves no control and keeps the window's size, the window fits a
// 1366-pixel screen, and no grid shown cuts a column off.
namespace {

// The counter's road to an account party's name: the party list searched ("the list
// open"), then the party taken ("the name shown").
QStringList counterParty()
{
    return steps("type 50101000;key Return;focus txtDestinationCode;type COK;type 682016;key Return;focus txtFAddr1;"
                 "key Up;focus cboRegion;click cboChoice;key Down;key Return;focus txtPartyCode;key Return;focus txtList;"
                 "keys MAL;shown lstAcctParty;check the list open;key Down;key Return;text lblname=MALABAR SPICES EXPORTS;"
                 "check the name shown;key Return;focus txtTAddr1;check the consignee next");
}

// The concession counter's account road: the sender's phone line captioned, the party list,
// a long party name, the consignee's mobile line with its hint, the lines, the district,
// the pincode's post offices.
QStringList concessionParty()
{
    return testsupport::concessionToMode()
           + steps("text lblFAddr5=Mobile No.;key Down;key Return;focus txtPostalCode;type 686001;focus txtPartyCode;key Return;focus txtList;keys CO;"
                   "check the list open;key Down;key Return;text lblname=COCHIN SHIPYARD STAFF SOCIETY;check the name shown;"
                   "key Return;focus txtEmpCode;type 12;focus txtTAddr5;shown lblSMSStatus;check the mobile hint shown;"
                   "key Return;type MEERA;type MG ROAD;focus cboCCare;check the consignee lines;key Return;key Return;"
                   "type .25;key Return;key Return;focus cmdSave;text txtPostalName=KOTTAYAM;check the district shown;"
                   "press cmdPincodeSearch;shown Frame1;check the post offices shown");
}

// The older concession form's city step: its city and packet key hints shown by the code
// box's focus, then the city taken.
QStringList olderCity()
{
    return steps("focus txtConsignNo;type 50101000;focus cboBookingType;key Down;key Return;focus cboBranch;key Return;"
                 "focus txtDestinationCode;shown lblManifestKey;check the city hints shown;type ktm;"
                 "text txtDestination=KOTTAYAM;check the city taken");
}

// The manual-number counter's heading: the pickup centre, the booking type and the mode
// taken (the cost shown), then the consignee's mobile line with its hint.
QStringList manualHeading()
{
    return steps("type 70200001;set cboPickupCenter=Fort Kochi Collection Centre  |MOCC1;key Return;key Return;key Return;"
                 "key Return;text lblCost=0;check the mode taken;click txtTAddr5;shown lblSMSStatus;check the mobile hint shown");
}

// The manual-number counter's account party: the party code shown by the mode, then the
// party's name taken.
QStringList manualParty()
{
    return steps("type 70200001;set cboPickupCenter=Main Office Counter           |MO;key Return;key Return;"
                 "set cboChoice=Acct. Party;key Return;key Return;set cboChoice=Acct. Party;type TVM;key Return;"
                 "focus txtPartyCode;check the party code shown;type MO001;text lblname=MALABAR SPICES EXPORTS;"
                 "check the name shown");
}

// The premium counter's account booking from its party's name to the save and the next
// entry.
QStringList premiumParty()
{
    return steps("type 50101000;key Return;key Return;set cboChoice=Acct. Party;key Return;key Return;type COK;"
                 "type 682016;focus txtPartyCode;check the party code shown;type mo001;text lblname=MALABAR SPICES EXPORTS;"
                 "check the name shown;type B2;focus txtTAddr5;type 9847022222;type RAVI;type T NAGAR;type CHENNAI;"
                 "key Return;type suresh;set cboCCare=Yes;key Return;key Return;type DOCUMENTS;type FL12345;key Return;"
                 "type 0.3;focus txtPieces;type 2;type 250;focus cmdSave;check the booking ready;press cmdSave;"
                 "text lblPreConNo=50101000;check the booking saved");
}

// The older concession form's account party: the party code's row shown by the mode, then
// the party's name taken.
QStringList olderParty()
{
    return steps("focus txtConsignNo;type 50101000;set cboBookingType=Normal;key Return;key Return;type COK;type 682011;"
                 "focus cboChoice;set cboChoice=Acct. Party;key Return;shown txtPartyCode;check the party code shown;"
                 "type MO001;text lblname=MALABAR SPICES EXPORTS;check the name shown");
}

// What the window shows from its opening: the consignee's five lines top to bottom (the
// mobile number heads the block where it is entered before the lines), and whether the
// amount label is in large type ("0" at rest).
struct Layout {
    QStringList consignee = steps("txtTAddr1;txtTAddr2;txtTAddr3;txtTAddr4;txtTAddr5");
    bool largeCost = false;
    // The last line (the mobile number) stands right of the others, its hint left of it on
    // its row (the manual-number counter).
    bool lastBesideHint = false;
};
const Layout kMobileFirst{steps("txtTAddr5;txtTAddr1;txtTAddr2;txtTAddr3;txtTAddr4"), true};
const Layout kMobileBesideHint{Layout{}.consignee, false, true};

void checkLayout(const QWidget &w, const Layout &layout)
{
    const QWidget *first = w.findChild<QWidget *>(layout.consignee.first());
    int above = -1;
    for (const QString &name : layout.consignee) {
        const auto *line = w.findChild<QWidget *>(name);
        QVERIFY2(line, qPrintable(name));
        const QPoint at = line->mapTo(&w, QPoint());
        QVERIFY2(at.y() > above, qPrintable(name + QStringLiteral(" is not below the line before it")));
        if (layout.lastBesideHint && name == layout.consignee.last()) {
            const auto *hint = w.findChild<QWidget *>(QStringLiteral("lblSMSStatus"));
            QVERIFY(hint);
            const QPoint h = hint->mapTo(&w, QPoint());
            QVERIFY2(h.x() >= first->mapTo(&w, QPoint()).x() && h.x() + hint->width() <= at.x(),
                     "the mobile line's hint does not stand left of it, under the other lines");
        } else {
            QCOMPARE(at.x(), first->mapTo(&w, QPoint()).x());
        }
        above = at.y();
    }
    if (!layout.largeCost) return;
    const auto *cost = w.findChild<QLabel *>(QStringLiteral("lblCost"));
    QCOMPARE(cost->text(), QStringLiteral("0"));
    QVERIFY(cost->font().bold() && cost->font().pointSizeF() > w.font().pointSizeF());
}

template <typename W>
void walk(const QStringList &road, const Layout &layout = {})
{
    TEST_SERVER(server);
    server.loadDemo();
    testsupport::setUpBookingSession(server);
    QTemporaryDir xml;  // the concession's local copies
    session().gstrXmlFolder = xml.path();
    ui::MessageCapture messages;
    print::JobCapture prints;
    W w;
    messages.clear();
    QVERIFY(testsupport::showActive(w));
    checkLayout(w, layout);
    if (QTest::currentTestFailed()) return;
    const auto start = testsupport::controlPlaces(w);
    QVERIFY2(w.frameGeometry().width() <= 1366, qPrintable(QString::number(w.frameGeometry().width())));
    QStringList part;
    for (const QString &step : road) {
        if (step.startsWith(QLatin1String("press "))) {  // a button clicked (a road's "click" only focuses)
            const QString failed = testsupport::runRoad(&w, messages, part);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            part.clear();
            w.template findChild<QPushButton *>(step.mid(6))->click();
            continue;
        }
        if (!step.startsWith(QLatin1String("check "))) {
            part << step;
            continue;
        }
        const QString failed = testsupport::runRoad(&w, messages, part);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        part.clear();
        const QStringList moved = testsupport::moved(start, testsupport::controlPlaces(w));
        QVERIFY2(moved.isEmpty(), qPrintable(step.mid(6) + QStringLiteral(": ") + moved.join(QStringLiteral("; "))));
        for (const QTableWidget *grid : w.template findChildren<QTableWidget *>()) {
            if (!grid->isVisible()) continue;
            int columns = 0;
            for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
            QVERIFY2(columns <= grid->viewport()->width(),
                     qPrintable(step.mid(6) + QStringLiteral(": %1 cut (%2 > %3)").arg(grid->objectName()).arg(columns).arg(grid->viewport()->width())));
        }
        for (const QWidget *c : w.template findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisible() || c->isWindow()) continue;
            const QRect at(c->mapTo(&w, QPoint()), c->size());
            QVERIFY2(w.rect().contains(at), qPrintable(step.mid(6) + QStringLiteral(": %1 outside the window").arg(c->objectName())));
        }
        const auto *name = w.template findChild<QLabel *>(QStringLiteral("lblname"));
        QVERIFY2(name->width() >= name->fontMetrics().horizontalAdvance(name->text()), qPrintable(step.mid(6) + QStringLiteral(": the name is cut")));
    }
}

}  // namespace

class TstBookingLooks : public QObject {
    Q_OBJECT
private slots:
    void walks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *screen : {"counter", "weigh scale", "concession", "older concession", "older concession party",
                                       "manual number", "manual number party", "premium party"})
                QTest::addRow("%s: %s", engine, screen) << QString::fromLatin1(engine) << QString::fromLatin1(screen);
    }
    void walks()
    {
        QFETCH(QString, screen);
        if (screen == u"counter") walk<InvBookingWindow>(counterParty());
        else if (screen == u"weigh scale") walk<InvBookingWeightWindow>(counterParty());
        else if (screen == u"concession") walk<ConcessionBookingWindow>(concessionParty(), kMobileFirst);
        else if (screen == u"older concession") walk<OlderConcessionBookingWindow>(olderCity());
        else if (screen == u"older concession party") walk<OlderConcessionBookingWindow>(olderParty());
        else if (screen == u"manual number") walk<ManualBookingWindow>(manualHeading(), kMobileBesideHint);
        else if (screen == u"manual number party") walk<ManualBookingWindow>(manualParty(), kMobileBesideHint);
        else walk<PremiumBookingWindow>(premiumParty(), kMobileFirst);
    }
};

TAMSELL_TEST(TstBookingLooks)
#include "tst_bookinglooks.moc"
