/*
 * Runs Qt Test cases against a demo database server for moving the session to another month's
 * database, for the branch window and for the password window. Each test calls start, which loads
 * the demo, resets the shared Session, runs the program start and fills in the login fields by
 * hand. The test then calls the app functions or drives a window, and reads the outcome back from
 * the result, the Session and the open connections. Session, screen registry and named connections
 * are shared by the whole process, so start, init and cleanup put them back between runs.
 */
#include "app/changebranch.h"
#include "app/changepassword.h"
#include "app/login.h"
#include "app/screenregistry.h"
#include "app/startup.h"
#include "common/message.h"
#include "data/database.h"
#include "data/password.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// QDate counts months from 1 and the list from 0, so March (3) reads entry 2. The date must be
// valid: an invalid one has month 0 and would ask for entry -1.
QString monAbbr(const QDate &d)
{
    return app::monthAbbreviations().at(d.month() - 1);
}
}  // namespace

// Qt Test runs the private slots as tests; start sits outside that section, so it stays a plain
// helper. The caller owns the server and the directory, and both must outlive the test body
// because the settings written by start point into them.
class TstChangeMonth : public QObject {
    Q_OBJECT
private:
    // The demo started as a counter of the main office, ADMIN logged in.
    static void start(testsupport::TestServer &server, QTemporaryDir &dir)
    {
        server.loadDemo();
        // Has to come before the login fields are set below, since the Session is one shared
        // object and may still hold values from the previous run.
        resetSession();
        // The settings go into the same directory that RunStart is given, so the start reads these
        // and not the settings of the machine.
        setup::writeDemoSettings(dir.path(), server.dbServer(), dir.path() + QStringLiteral("/p"),
                                 dir.path() + QStringLiteral("/r"), false);
        ui::MessageCapture cap;
        QVERIFY(app::RunStart(session(), dir.path()));
        Session &s = session();
        // No login is performed; the fields are simply assigned. The work branch code is not set
        // here, yet later tests expect "MO" in it.
        s.gstrLoginUser = QStringLiteral("ADMIN");
        s.gstrUserBranchCode = QStringLiteral("MO");
    }

private slots:
    void init() { app::ScreenRegistry::instance().reset(); }
    // Qt Test calls this after every data row, also when a check failed and the test returned
    // early. Closing the three connections by name lets the next row open them against its own
    // server.
    void cleanup()
    {
        app::ScreenRegistry::instance().reset();
        for (const char *c : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(c));
    }

    // Qt Test calls the _data slot first and then runs the test of the same name once per row; the
    // other tests here are paired the same way.
    void changeMonth_data() { testsupport::addEngineColumn(); }
    void changeMonth()
    {
        TEST_SERVER(server);
        QTemporaryDir dir;
        start(server, dir);
        Session &s = session();
        const QDate today = app::GetServerDate().date();
        const QString current = s.gstrMonthDb;
        // Two months back can cross a year: from January 2025 it is November 2024. That is why the
        // year passed below comes from this date and not from today.
        const QDate earlier = today.addMonths(-2);

        // Another month: opened, the four items disabled, caption in capitals.
        auto r = app::changeMonthDatabase(s, QStringLiteral(" Ernakulam North "), QStringLiteral("EKM"), monAbbr(earlier),
                                          QString::number(earlier.year()));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(s.gstrMonthDb, db::monthDatabaseName(earlier));
        // The session field and the real connection are compared separately, as a change could
        // update one without the other.
        QCOMPARE(db::databaseOf(gcnMain()), s.gstrMonthDb);
        QVERIFY(!r.monthItemsEnabled);
        // The name was passed with a space at each end and is expected back trimmed.
        QCOMPARE(s.gstrWorkBranchName, QStringLiteral("Ernakulam North"));
        QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("EKM"));
        // The branch name keeps its mixed case in the caption, after 55 spaces of padding.
        QCOMPARE(r.caption, QStringLiteral("TESSALY") + QString(55, u' ') + QStringLiteral("Ernakulam North CENTER - ")
                                + monAbbr(earlier) + u'-' + QString::number(earlier.year()));

        // Back to the current month: enabled again.
        r = app::changeMonthDatabase(s, QStringLiteral("Main Office Kochi"), QStringLiteral("MO"), monAbbr(today),
                                     QString::number(today.year()));
        QVERIFY(r.ok);
        QVERIFY(r.monthItemsEnabled);
        QCOMPARE(s.gstrMonthDb, current);

        // The same month of last year: opened, but no bookings go there.
        const QString lastYear = db::monthDatabaseName(today.addYears(-1));
        // Must exist before the change is tried, because a month without a database is refused.
        setup::createMonthDatabase(server.dbServer(), lastYear);
        r = app::changeMonthDatabase(s, QStringLiteral("Main Office Kochi"), QStringLiteral("MO"), monAbbr(today),
                                     QString::number(today.year() - 1));
        QVERIFY(r.ok);
        // The month equals today's and only the year differs, so a check on the month alone would
        // wrongly leave the items enabled.
        QVERIFY(!r.monthItemsEnabled);
        QCOMPARE(s.gstrMonthDb, lastYear);

        // A month without a database, and a short year: refused, the previous one stays.
        const QString gst = s.gstrGstStatus;
        // Both passes start from last year's database, the last one opened successfully. The year
        // is repeated in the message as typed, so the second pass expects JAN'26.
        for (const QString &year : {QStringLiteral("2099"), QStringLiteral("26")}) {
            r = app::changeMonthDatabase(s, QStringLiteral("Ernakulam North"), QStringLiteral("EKM"), QStringLiteral("JAN"),
                                         year);
            QVERIFY(!r.ok);
            QCOMPARE(r.message, QStringLiteral("Your Selected Month and Year : JAN'") + year
                                    + QStringLiteral(" Database Not Available. Please Choose Correct Month and Year"));
            QCOMPARE(s.gstrMonthDb, lastYear);
            QCOMPARE(s.gstrGstStatus, gst);
            QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("MO"));
            QVERIFY(gcnMain().isOpen());
            QCOMPARE(db::databaseOf(gcnMain()), lastYear);
            // An open handle only tells the client's view; a query that returns a value shows that
            // the connection still works after the refusal.
            QVERIFY(db::scalar(gcnMain(), QStringLiteral("SELECT 1")).isValid());
        }
    }

    void refusedWhileBookingOpen_data() { testsupport::addEngineColumn(); }
    void refusedWhileBookingOpen()
    {
        TEST_SERVER(server);
        QTemporaryDir dir;
        start(server, dir);
        Session &s = session();
        auto &reg = app::ScreenRegistry::instance();
        // A bare widget stands in for the booking form, as the test needs an open screen
        // registered under this name and not its contents.
        reg.bindScreen(QStringLiteral("frmInvBookingWeight"), [](QWidget *, const screenargs::ScreenArgs &) { return new QWidget; });
        reg.setShowHook([](QWidget *w, bool) { w->show(); });
        QWidget *booking = reg.open(QStringLiteral("mnu_Booking_weight"), QStringLiteral("frmInvBookingWeight"), false, {},
                                    nullptr);
        QVERIFY(booking && booking->isVisible());
        const QString before = s.gstrMonthDb;
        const QDate earlier = testsupport::today().addMonths(-1);
        auto r = app::changeMonthDatabase(s, QStringLiteral("Ernakulam North"), QStringLiteral("EKM"), monAbbr(earlier),
                                          QString::number(earlier.year()));
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QLatin1String("booking")));
        QCOMPARE(s.gstrMonthDb, before);
        QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("MO"));
        booking->close();
        // The same call with the same arguments now succeeds, which ties the earlier refusal to
        // the open booking screen.
        r = app::changeMonthDatabase(s, QStringLiteral("Ernakulam North"), QStringLiteral("EKM"), monAbbr(earlier),
                                     QString::number(earlier.year()));
        QVERIFY2(r.ok, qPrintable(r.message));
    }

    void branchList_data() { testsupport::addEngineColumn(); }
    void branchList()
    {
        TEST_SERVER(server);
        QTemporaryDir dir;
        start(server, dir);
        Session &s = session();
        s.gstrBranchName = QStringLiteral("Main Office Kochi");
        {
            // Lives in its own block so that it is gone before the head office flag changes; a
            // second window is then built with the flag set.
            app::ChangeBranchWindow w;
            QCOMPARE(w.branchList()->count(), 1);  // a branch installation: the user's branch only
            QCOMPARE(w.monthList()->currentIndex(), QDate::currentDate().month() - 1);
            QVERIFY(!w.changeButton()->isEnabled());
            // The order matters: Enter on the empty year leaves the button disabled, Enter on the
            // month fills in the current year, and only the next Enter on the year enables the
            // button.
            w.yearEnter();
            QVERIFY(!w.changeButton()->isEnabled());  // empty year
            w.monthEnter();
            QCOMPARE(w.yearField()->text(), QString::number(QDate::currentDate().year()));
            // Letters are not accepted, so the text stays the plain year.
            QTest::keyClicks(w.yearField(), QStringLiteral("ab"));
            QCOMPARE(w.yearField()->text(), QString::number(QDate::currentDate().year()));
            w.yearEnter();
            QVERIFY(w.changeButton()->isEnabled());
        }
        s.gblnHeadOffice = true;
        app::ChangeBranchWindow w;
        QCOMPARE(w.branchList()->count(), 2);
        QCOMPARE(w.branchList()->currentText(), QStringLiteral("Main Office Kochi"));
        // Choosing a branch sets nothing until the change.
        w.branchList()->setCurrentIndex(0);
        w.branchEnter();
        QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("MO"));
    }

    void changePassword_data() { testsupport::addEngineColumn(); }
    void changePassword()
    {
        TEST_SERVER(server);
        QTemporaryDir dir;
        start(server, dir);
        Session &s = session();
        const QString admin = QStringLiteral("ADMIN");
        struct Case { QString user, old, neu, conf, message; };
        // Each row spoils one entry and keeps the others filled, so the message can only come from
        // that entry. A single space counts as an empty password, and "Secret" against "secret"
        // shows that case matters.
        const QList<Case> refusals = {
            {{}, QStringLiteral("admin123"), QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("Enter User Name")},
            {admin, QStringLiteral(" "), QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("Enter Old Password")},
            {admin, QStringLiteral("admin123"), {}, QStringLiteral("n"), QStringLiteral("Enter New Password")},
            {admin, QStringLiteral("admin123"), QStringLiteral("n"), {}, QStringLiteral("Enter Confirm Password")},
            {admin, QStringLiteral("admin123"), QStringLiteral("Secret"), QStringLiteral("secret"),
             QStringLiteral("Enter Correct Password")},
            {admin, QStringLiteral("wrong"), QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("Password is Not Correct")},
        };
        for (const Case &c : refusals) {
            const auto r = app::changePassword(s, c.user, c.old, c.neu, c.conf);
            QVERIFY(!r.ok);
            QCOMPARE(r.message, c.message);
        }
        QCOMPARE(app::changePassword(s, admin, QStringLiteral("wrong"), QStringLiteral("n"), QStringLiteral("n")).title,
                 QStringLiteral("Login Administration"));
        // The stored name is in capitals, so the lookup has to ignore case.
        QVERIFY(app::passwordUserExists(s, QStringLiteral("admin")));
        QVERIFY(!app::passwordUserExists(s, QStringLiteral("NOBODY")));

        // Outer spaces are dropped from the passwords while the inner one is kept: "Fresh pw1 "
        // matches "Fresh pw1". Success with the old password also shows that the refusals above
        // changed nothing.
        const auto r = app::changePassword(s, admin, QStringLiteral(" admin123"), QStringLiteral("Fresh pw1 "),
                                           QStringLiteral("Fresh pw1"));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.message, QStringLiteral("Password Changed..."));
        const QString stored = db::scalar(gcnConfig(), QStringLiteral("SELECT Password FROM LoginMaster WHERE UserName = 'ADMIN'"))
                                   .toString();
        // The stored value must not contain the typed text, yet must verify against it.
        QVERIFY(!stored.contains(QLatin1String("Fresh")));
        QVERIFY(db::verifyPassword(stored, QStringLiteral("Fresh pw1")));
        // The login takes the new password and refuses the old one.
        QVERIFY(app::passwordStep(s, gcnConfig(), admin, QStringLiteral("Fresh pw1")).ok);
        QVERIFY(!app::passwordStep(s, gcnConfig(), admin, QStringLiteral("admin123")).ok);
    }

    // Enter in each field of the password window: its own message, the wrong entry
    // emptied, the focus kept there; a good entry moves on.
    void changePasswordFields_data() { testsupport::addEngineColumn(); }
    void changePasswordFields()
    {
        TEST_SERVER(server);
        QTemporaryDir dir;
        start(server, dir);
        // The four texts fill the window before Enter is pressed in the named field. An empty
        // message means none is expected, an empty title means the program title, and a null focus
        // means the cursor stays in the field.
        struct Case {
            const char *field, *user, *old, *neu, *conf;
            QString message, title;
            bool cleared;
            const char *focus;
        };
        const QString admin = QStringLiteral("Login Administration");
        const QList<Case> cases = {
            {"txtPassUserName", "", "", "", "", QStringLiteral("Type User Name"), {}, false, nullptr},
            {"txtPassUserName", "NOBODY", "", "", "", QStringLiteral("UserName Not Found"), admin, true, nullptr},
            {"txtPassUserName", "admin", "", "", "", {}, {}, false, "txtOldPassword"},
            {"txtOldPassword", "ADMIN", " ", "", "", QStringLiteral("Type Password"), {}, false, nullptr},
            {"txtOldPassword", "ADMIN", "wrong", "", "", QStringLiteral("Password is Not Correct"), admin, true, nullptr},
            {"txtOldPassword", "ADMIN", "admin123", "", "", {}, {}, false, "txtNewPassword"},
            {"txtNewPassword", "ADMIN", "admin123", "", "", QStringLiteral("Type New Password"), {}, false, nullptr},
            {"txtNewPassword", "ADMIN", "admin123", "Fresh1", "", {}, {}, false, "txtNewConPassword"},
            {"txtNewConPassword", "ADMIN", "admin123", "Fresh1", "", QStringLiteral("Type Confirm Password"), {}, false, nullptr},
            {"txtNewConPassword", "ADMIN", "admin123", "Fresh1", "fresh1", QStringLiteral("Confirm Password is not Correct"),
             {}, true, nullptr},
            {"txtNewConPassword", "ADMIN", "admin123", "Fresh1", "Fresh1", {}, {}, false, "cmdChange"},
        };
        for (const Case &c : cases) {
            app::ChangePasswordWindow w;
            w.show();
            w.activateWindow();
            // QApplication::focusWidget only reports a widget of the active window, so the focus
            // check below depends on this wait.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const QStringList names{"txtPassUserName", "txtOldPassword", "txtNewPassword", "txtNewConPassword"};
            const QStringList texts{c.user, c.old, c.neu, c.conf};
            // names and texts are matched by position and must keep the same order.
            for (int i = 0; i < names.size(); ++i) w.findChild<QLineEdit *>(names.at(i))->setText(texts.at(i));
            auto *field = w.findChild<QLineEdit *>(QLatin1String(c.field));
            field->setFocus();
            // Taken before the key press, since a refused entry may be emptied by it.
            const QString typed = field->text();
            ui::MessageCapture cap;
            QTest::keyClick(field, Qt::Key_Return);
            const QString tag = QLatin1String(c.field) + QLatin1Char(' ') + typed;
            // Compares the whole list, so a second message fails the case as much as a missing
            // one.
            QVERIFY2(cap.texts() == (c.message.isEmpty() ? QStringList() : QStringList{c.message}),
                     qPrintable(tag + QStringLiteral(": ") + cap.texts().join(u'|')));
            if (!c.message.isEmpty()) QCOMPARE(cap.last().title, c.title.isEmpty() ? ui::kProgramTitle : c.title);
            QCOMPARE(field->text(), c.cleared ? QString() : typed);
            // Looked up as a plain QWidget because the last case expects the focus on cmdChange,
            // which is not among the line edits.
            QWidget *expected = c.focus ? w.findChild<QWidget *>(QLatin1String(c.focus)) : field;
            QVERIFY2(QApplication::focusWidget() == expected, qPrintable(tag));
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end
// of this same source.
TAMSELL_TEST(TstChangeMonth)
#include "tst_changemonth.moc"
