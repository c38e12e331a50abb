#include "booking/screens/frminvbooking.h"
#include "common/message.h"
#include "common/slowservernotice.h"
#include "data/answerwait.h"
#include "data/database.h"
#include "data/programclock.h"
#include "print/printjob.h"
#include "reports/statements/frmbookingreport.h"
#include "support/counterroad.h"
#include "support/keys.h"
#include "support/privatepg.h"
#include "support/programatmenu.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <csignal>

using namespace booking;
using testsupport::press;

// A server that stops answering without closing anything (its processes stopped by a
// signal: a frozen server, or a network that drops every packet) while a screen waits
// for it: a report says after a few seconds that the server is slow to answer and offers
// Cancel, which cancels the statement; the counter's clock goes on while a save waits.
class TstSlowServer : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::PrivatePg> pg;
    bool frozen = false;

    void openProgram() { testsupport::openProgramAtMenu(pg->setting(), QStringLiteral("COUNTER-S")); }

    void freeze(bool on)
    {
        QVERIFY(testsupport::signalServer(pg->serverPid(), on ? SIGSTOP : SIGCONT));
        frozen = on;
    }

    // The statements the server runs for others than the one asking.
    int runningStatements()
    {
        const int n = db::scalar(db::open(QStringLiteral("statements check"), pg->setting(), db::kConfigDb),
                                 QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend'"
                                                " AND state = 'active' AND pid <> pg_backend_pid()"))
                          .toInt();
        db::close(QStringLiteral("statements check"));
        return n;
    }

private slots:
    void initTestCase()
    {
        pg = std::make_unique<testsupport::PrivatePg>();
        PRIVATE_PG_WITH_DEMO(*pg);
    }

    void cleanup()
    {
        if (frozen) freeze(false);
        common::SlowServerNotice::setShownHook({});
        testsupport::closeProgram();
    }

    // A report's Preview on a frozen server: once its statement has waited a few seconds,
    // a notice over the screen (modal: the screen takes no key meanwhile) says that the
    // server is slow to answer; its Cancel ends the wait at once, with no message (not at
    // the read's deadline of a quarter of an hour), and the server, running again, runs no
    // statement of it. The next Preview reads on a connection opened again.
    void reportCancelledWhileTheServerIsSlow()
    {
        openProgram();
        ui::MessageCapture messages;
        reports::BookingReportWindow w(testsupport::paidStatement());
        QVERIFY(testsupport::showActive(w));
        w.dtpFromDate->setDate(testsupport::today());
        w.dtpToDate->setDate(testsupport::today());
        w.cboBranch->setEditText(QStringLiteral("MO"));
        w.cmdPreview_Click();
        const int rows = w.grid()->dataRows();
        QCOMPARE(messages.texts(), QStringList());

        QElapsedTimer clock;
        qint64 shownAt = -1;
        QString text;
        Qt::WindowModality modality = Qt::NonModal;
        common::SlowServerNotice::setShownHook([&](common::SlowServerNotice &notice) {
            shownAt = clock.elapsed();
            text = notice.text();
            modality = notice.window()->windowModality();
            QTest::mouseClick(notice.cancelButton(), Qt::LeftButton);  // the operator cancels
        });
        freeze(true);
        clock.start();
        w.cmdPreview_Click();
        const qint64 endedAt = clock.elapsed();
        freeze(false);
        qInfo("the notice showed after %lld ms; the read ended %lld ms after its Cancel", shownAt, endedAt - shownAt);
        QVERIFY2(shownAt >= db::kSlowAnswerAfter.count(), qPrintable(QString::number(shownAt)));
        QVERIFY2(text.startsWith(QLatin1String("The database server ")) && text.contains(QLatin1String(" is slow to answer.")),
                 qPrintable(text));
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY2(endedAt < 60000, qPrintable(QString::number(endedAt)));  // far short of the read's deadline
        QCOMPARE(messages.texts(), QStringList());
        for (QWidget *top : QApplication::topLevelWidgets())  // the notice gone with the wait
            QVERIFY(top->objectName() != QLatin1String("frmSlowServer") || !top->isVisible());

        // The server running again ends the cancelled statement's session.
        QElapsedTimer left;
        left.start();
        while (runningStatements() > 0 && left.elapsed() < 30000) QTest::qWait(50);
        QCOMPARE(runningStatements(), 0);

        common::SlowServerNotice::setShownHook({});
        w.cmdPreview_Click();
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(w.grid()->dataRows(), rows);
    }

    // The counter's clock caption goes on while a save waits for a frozen server (the
    // save's probes and its server's connect, some twenty seconds), as the window paints.
    void clockGoesOnWhileASaveWaits()
    {
        openProgram();
        ui::MessageCapture messages;
        print::JobCapture prints;
        InvBookingWindow w;
        QVERIFY(testsupport::showActive(w));
        testsupport::typeCounterBooking(50101000);
        auto *caption = w.findChild<QLabel *>(QStringLiteral("lblTime"));
        auto *timer = w.findChild<appclock::Timer *>(QStringLiteral("tmrTime"));
        QVERIFY(caption && timer);
        bool saving = false;
        QStringList shown;
        connect(timer, &appclock::Timer::timeout, &w, [&] {
            if (saving) shown << caption->text();
        });
        messages.clear();
        freeze(true);
        QElapsedTimer took;
        took.start();
        saving = true;
        press(Qt::Key_Return);  // Save
        saving = false;
        freeze(false);
        shown.removeDuplicates();
        qInfo("the save waited %lld ms and was told: %s; the clock showed %lld times meanwhile", took.elapsed(),
              qPrintable(messages.texts().join(QLatin1String(" / "))), qint64(shown.size()));
        QVERIFY2(took.elapsed() >= 5000, qPrintable(QString::number(took.elapsed())));  // it did wait for the server
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(QLatin1String(", "))));
    }
};

TAMSELL_TEST(TstSlowServer)
#include "tst_slowserver.moc"
