#include "common/frmhelpnew.h"
#include "common/message.h"
#include "data/programclock.h"
#include "reprint/frmdummypod.h"
#include "reprint/frmpodprintacct.h"
#include "reprint/frmwhiteslipprint.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/privatepg.h"
#include "support/programatmenu.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace reprint;

// The reprint screens' own reads (a list to fill, a day's check) while the regional server
// is away, as a crash or a maintenance stops it: each is told as a failure and the screen
// stays as it was; none ends the program.
namespace {

// The reason is the box's whole text, and opens it with a capital.
bool toldServerAway(const ui::CapturedMessage &m)
{
    return m.icon == ui::Icon::Critical && m.text.startsWith(QLatin1String("The database server "))
        && m.text.contains(QLatin1String("does not answer"));
}

}  // namespace

class TstServerAway : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::PrivatePg> pg;

    // The program at its menu after the login, its administrator in head-office mode.
    void openProgram()
    {
        testsupport::openProgramAtMenu(pg->setting(), QStringLiteral("COUNTER-R"));
        Session &s = session();
        s.gstrLoginUser = QStringLiteral("ADMIN");
        s.gstrUserCategory = QStringLiteral("Administrator");
        s.gstrRegionCode = QStringLiteral("RWK");
        s.gblnHeadOffice = true;
    }

private slots:
    void initTestCase()
    {
        pg = std::make_unique<testsupport::PrivatePg>();
        PRIVATE_PG_WITH_DEMO(*pg);
    }

    void cleanup()
    {
        if (!pg->available()) QVERIFY(pg->start());
        testsupport::closeProgram();
    }

    // The account-party POD run: opened while the server is away it shows the computer's
    // date; each list's Enter and New tell the failure and leave the lists as they were.
    void accountPodRun()
    {
        openProgram();
        ui::MessageCapture messages;
        {
            AcctPodWindow w;
            QVERIFY(testsupport::showActive(w));
            auto *system = w.findChild<QComboBox *>(QStringLiteral("cboSystemName"));
            auto *parties = w.findChild<QListWidget *>(QStringLiteral("lstPartyCode"));
            system->setEditText(QStringLiteral("COUNTER-1"));
            w.fillParties();
            QCOMPARE(messages.texts(), QStringList());
            QVERIFY(parties->count() > 0);
            const int listed = parties->count();
            QVERIFY(pg->stop());
            w.fillConsignments();
            w.fillParties();
            w.fillSystems();
            QCOMPARE(messages.messages.size(), 3);
            for (const ui::CapturedMessage &m : messages.messages) QVERIFY2(toldServerAway(m), qPrintable(m.text));
            QCOMPARE(parties->count(), listed);
            QCOMPARE(system->currentText(), QStringLiteral("COUNTER-1"));
            auto *date = w.findChild<QDateEdit *>(QStringLiteral("dtpBookingDate"));
            date->setDate(QDate(2000, 1, 5));
            w.findChild<QPushButton *>(QStringLiteral("cmdNew"))->click();
            QCOMPARE(date->date(), appclock::today());
        }
        messages.clear();
        AcctPodWindow away;
        QCOMPARE(away.findChild<QDateEdit *>(QStringLiteral("dtpBookingDate"))->date(), appclock::today());
        QCOMPARE(messages.texts(), QStringList());
    }

    // The white slip's closed-day check on the date's Enter: the failure is told and the
    // focus stays on the date.
    void whiteSlipDate()
    {
        openProgram();
        ui::MessageCapture messages;
        WhiteSlipWindow w;
        QVERIFY(testsupport::showActive(w));
        auto *date = w.findChild<QDateEdit *>(QStringLiteral("dtpBookingDate"));
        date->setFocus();
        QTRY_VERIFY(date->hasFocus());
        QVERIFY(pg->stop());
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(toldServerAway(messages.last()), qPrintable(messages.last().text));
        QTRY_VERIFY(date->hasFocus());
    }

    // The dummy POD run: the server going away after the party was picked from the list;
    // the party's consignments could not be read, which is told.
    void dummyPodParty()
    {
        openProgram();
        ui::MessageCapture messages;
        DummyPodWindow w;
        QVERIFY(testsupport::showActive(w));
        bool picked = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *lookup = qobject_cast<LookupWindow *>(QApplication::activeModalWidget());
            if (!lookup || picked || lookup->rowCount() == 0) return;
            picked = true;
            QVERIFY(pg->stop());
            lookup->Grid->setCurrentIndex(lookup->Grid->model()->index(0, 0));
            lookup->cmd_ok_Click();
        });
        answer.start(20);
        w.findChild<QPushButton *>(QStringLiteral("cmdFind"))->click();
        QVERIFY(picked);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(toldServerAway(messages.last()), qPrintable(messages.last().text));
        QCOMPARE(w.findChild<QListWidget *>(QStringLiteral("lstConNo"))->count(), 0);
    }
};

TAMSELL_TEST(TstServerAway)
#include "tst_serveraway.moc"
