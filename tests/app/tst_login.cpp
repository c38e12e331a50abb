/*
 * Checks the two-step login, app::passwordStep and then app::okStep, and the window that drives
 * both, against databases filled with demo data. prepare() loads the demo, adds extra users and
 * centres and clears the session, so a test starts from known rows. bindPc() then says which
 * branch and centre the PC belongs to. Results are read from two places: the value a step returns
 * and the global Session it fills. As that session outlives a step, a test that wants a second
 * clean login resets and binds it again.
 */
#include "app/login.h"
#include "app/programlog.h"
#include "common/message.h"
#include "data/database.h"
#include "data/password.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The demo plus: an inactive user, a user of a branch without centres, a user
// with a null Office right, and a centre of another branch.
void addLoginFixtures(QSqlDatabase cn)
{
    // The eleven columns stand in the order of the values in both inserts below, so a column added
    // here needs a value at the same place in each list.
    const QString cols = QStringLiteral("INSERT INTO LoginMaster (UserName, Password, BranchCode, ActiveStatus, Category, "
                                        "Paid, ToPay, Office, CounterBooking, ManifestCancel, ManifestEdit) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The tests type this user's correct password, so a refusal can only come from the
    // ActiveStatus of 0.
    db::exec(cn, cols, {QStringLiteral("SLEEPER"), db::hashPassword(QStringLiteral("pw1")), QStringLiteral("MO"), 0,
                        QStringLiteral("Operator"), 1, 0, 1, 1, 0, 0});
    // QVariant() binds SQL NULL for Office. With Paid 1, ToPay 0 and CounterBooking 0 this row
    // gives branchWithoutCentres one right of each kind to read: null, granted and denied.
    db::exec(cn, cols, {QStringLiteral("EKMUSER"), db::hashPassword(QStringLiteral("pw2")), QStringLiteral("EKM"), 1,
                        QStringLiteral("administrator"), 1, 0, QVariant(), 0, 0, 1});
    // Inactive, so it must be absent from the list the first step returns, and must still be
    // refused when it is handed straight to okStep.
    db::exec(cn, QStringLiteral("INSERT INTO TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE, SUB_BRANCH_NAME, "
                                "BRANCH_TYPE, ACTIVE_STATUS) VALUES ('MO', 'MOOLD', 'Closed Centre', 'PBO', 0)"));
    // Active, with a name of 41 characters, more than the 30 a list entry has room for.
    db::exec(cn, QStringLiteral("INSERT INTO TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE, SUB_BRANCH_NAME, "
                                "BRANCH_TYPE, ACTIVE_STATUS) VALUES ('MO', 'MOLONG', "
                                "'A Collection Centre With A Very Long Name', 'COLLECTION CENTRE', 1)"));
}

// Fills the session with the PC's own branch and centre, which okStep compares with the login's.
// Leaving out headOffice also switches head-office mode off.
void bindPc(Session &s, const QString &branch, const QString &centre, bool headOffice = false)
{
    s.gstrIniBranchCode = branch;
    s.gstrIniSubBranchCode = centre;
    s.gblnHeadOffice = headOffice;
}
}  // namespace

class TstLogin : public QObject {
    Q_OBJECT
private:
    // The session is cleared last and on each call, because it is global and would otherwise carry
    // the user, centre and rights of the previous row into this one.
    static QSqlDatabase prepare(testsupport::TestServer &server)
    {
        server.loadDemo();
        QSqlDatabase cn = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        addLoginFixtures(cn);
        resetSession();
        return cn;
    }

private slots:

    void centreEntryFormat()
    {
        // The name is cut to 30 characters, the bar follows at index 30, and the code is padded
        // with blanks to 15: 30 + 1 + 15 = 46. MOLONG has six letters, so nine blanks follow it.
        const QString e = app::Centre{QStringLiteral("MOLONG"), QStringLiteral("A Collection Centre With A Very Long Name")}
                              .listText();
        QCOMPARE(e.size(), 46);
        QCOMPARE(e.indexOf(u'|'), 30);
        QCOMPARE(e, QStringLiteral("A Collection Centre With A Ver|MOLONG         "));
    }

    void passwordStepRefusals_data()
    {
        testsupport::addEngineColumn();
    }
    void passwordStepRefusals()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = prepare(server);
        Session &s = session();
        struct Case { QString user, pw, message; };
        // A user name or password of blanks alone counts as empty and gets its own message. A
        // wrong password, an inactive user and an unknown user share one text, so the message does
        // not tell which of them it was.
        const QList<Case> cases = {
            {QStringLiteral(" "), QStringLiteral("x"), QStringLiteral("Enter Your Login UserName")},
            {QStringLiteral("ADMIN"), QStringLiteral("  "), QStringLiteral("Enter Login Password")},
            {QStringLiteral("ADMIN"), QStringLiteral("wrong"),
             QStringLiteral("Invalid UserName or Password. Enter Correct UserName/Password")},
            {QStringLiteral("SLEEPER"), QStringLiteral("pw1"),
             QStringLiteral("Invalid UserName or Password. Enter Correct UserName/Password")},
            {QStringLiteral("NOBODY"), QStringLiteral("pw1"),
             QStringLiteral("Invalid UserName or Password. Enter Correct UserName/Password")},
        };
        for (const Case &c : cases) {
            const auto r = app::passwordStep(s, cn, c.user, c.pw);
            QVERIFY(!r.ok);
            QCOMPARE(r.message, c.message);
        }
        // Inactive at OK too, with that step's message and title.
        const auto ok = app::okStep(s, cn, QStringLiteral("SLEEPER"), QStringLiteral("pw1"), false, {});
        QVERIFY(!ok.ok);
        QCOMPARE(ok.message, QStringLiteral("Invalid UserName/Password. Please Enter Valid UserName and Password."));
        QCOMPARE(ok.title, QStringLiteral("Login"));
        QVERIFY(ok.clearFields);
        // A refusal over the user name and password leaves the session without a login user. A
        // refusal over the centre, later in the same step, does not; centresAndBinding shows that
        // case.
        QVERIFY(s.gstrLoginUser.isEmpty());
    }

    // Every refusal of a user name and password costs one Argon2id check of the stored
    // hashes' cost, whether the name is unknown, disabled, active with a wrong password or
    // stored without a hash: the time of a refusal tells no name from another (the work is
    // counted here; timing is the benches'). Each refusal leaves a line in the program's log
    // with the user, the machine and the time, never the password typed.
    void refusalsCostOneCheckAndAreLogged_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // Two engines by four kinds of refusal give eight rows. The typed password must not turn
        // up in the log for another reason, since the test searches the whole file for it.
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::addRow("%s unknown user", engine) << engine << "NOBODY" << "pw1";
            QTest::addRow("%s disabled user", engine) << engine << "SLEEPER" << "pw1";
            QTest::addRow("%s wrong password", engine) << engine << "ADMIN" << "wrong99";
            QTest::addRow("%s no hash stored", engine) << engine << "PLAIN" << "plain1";
        }
    }
    void refusalsCostOneCheckAndAreLogged()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TEST_SERVER(server);
        QSqlDatabase cn = prepare(server);
        // The Password column holds plain text here, not a hash, and the row types exactly that
        // text. The login must still refuse it: equal text is no match.
        db::exec(cn, QStringLiteral("INSERT INTO LoginMaster (UserName, Password, BranchCode, ActiveStatus) VALUES ('PLAIN', 'plain1', 'MO', 1)"));
        Session &s = session();
        s.gstrHostName = QStringLiteral("COUNTER-L");
        // A stored hash starts with a dollar sign, so field 0 is empty and fields 1 to 3 are the
        // algorithm, the version and the cost. The salt and the digest come after them and differ
        // from hash to hash, so they are left out.
        const auto costOf = [](const QString &hash) { return hash.section(u'$', 1, 3); };  // algorithm, version, memory and passes
        const QString cost = costOf(db::hashPassword(QStringLiteral("x")));
        // Pins the cost itself: 65536 KiB of memory (64 MiB), two passes, one lane. Without it the
        // later comparisons would also hold if both sides were empty.
        QCOMPARE(cost, QStringLiteral("argon2id$v=19$m=65536,t=2,p=1"));
        QTemporaryDir dir;
        QVERIFY(app::openProgramLog(dir.filePath(QStringLiteral("tamsell.log"))));
        // The counter is a running total, so the test works with differences. It is read after the
        // hashing above and just before the first step.
        const int before = testsupport::passwordChecks();
        QVERIFY(!app::passwordStep(s, cn, user, password).ok);
        QCOMPARE(testsupport::passwordChecks() - before, 1);
        QCOMPARE(costOf(testsupport::lastCheckedHash()), cost);
        QVERIFY(!app::okStep(s, cn, user, password, false, {}).ok);
        // Two in total: okStep checks the password again by itself and does not lean on the result
        // of the first step.
        QCOMPARE(testsupport::passwordChecks() - before, 2);
        QCOMPARE(costOf(testsupport::lastCheckedHash()), cost);
        // The log is closed before it is read back, so both refusals are in the file by then.
        app::closeProgramLog();

        QFile f(dir.filePath(QStringLiteral("tamsell.log")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        QVERIFY2(!log.contains(password), qPrintable(log));
        QStringList refusals;
        for (const QString &line : log.split(u'\n'))
            if (line.contains(QLatin1String("Login refused"))) refusals << line;
        QCOMPARE(refusals.size(), 2);
        const QString day = QDate::currentDate().toString(Qt::ISODate);
        // One refusal line is expected from each step, in either order. The pattern is tied to the
        // start of the line but not to its end, so a reason may follow the last colon.
        for (const char *step : {"the password's Enter", "OK"}) {
            const QRegularExpression line(QStringLiteral("^%1 \\d\\d:\\d\\d:\\d\\d\\.\\d{3} warning Login refused at %2: user \"%3\""
                                                         " on machine COUNTER-L: ")
                                              .arg(day, QRegularExpression::escape(QLatin1String(step)), user));
            QVERIFY2(std::any_of(refusals.cbegin(), refusals.cend(), [&](const QString &r) { return line.match(r).hasMatch(); }),
                     qPrintable(refusals.join(u'\n')));
        }
    }

    // A password set by the admin tool is one the login can match: stored trimmed, as the
    // login compares; one the login's box could never take is refused and nothing changes.
    void adminPasswordsTheLoginMatches_data() { testsupport::addEngineColumn(); }
    void adminPasswordsTheLoginMatches()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = prepare(server);
        Session &s = session();
        setup::setPassword(server.dbServer(), QStringLiteral("CLERK"), QStringLiteral("  new pass 7  "));
        QVERIFY(app::passwordStep(s, cn, QStringLiteral("CLERK"), QStringLiteral("new pass 7")).ok);
        QVERIFY(app::passwordStep(s, cn, QStringLiteral("CLERK"), QStringLiteral(" new pass 7 ")).ok);
        // Blanks alone, a null string and 21 characters are each refused, by passwordFault with a
        // text and by setPassword with an exception.
        for (const QString &refused : {QStringLiteral("   "), QString(), QString(21, QLatin1Char('x'))}) {
            QVERIFY(!setup::passwordFault(refused).isEmpty());
            QVERIFY_THROWS_EXCEPTION(db::DbError, setup::setPassword(server.dbServer(), QStringLiteral("CLERK"), refused));
        }
        // Twenty characters is the longest password allowed. Only passwordFault is asked, so
        // CLERK's stored password stays as it was for the check below.
        QVERIFY(setup::passwordFault(QString(20, QLatin1Char('x'))).isEmpty());
        QVERIFY(app::passwordStep(s, cn, QStringLiteral("CLERK"), QStringLiteral("new pass 7")).ok);  // unchanged
    }

    void centresAndBinding_data() { testsupport::addEngineColumn(); }
    void centresAndBinding()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = prepare(server);
        Session &s = session();
        // The PC belongs to MOCC1, yet the first step lists all active centres of the branch. The
        // PC's own centre only matters in okStep.
        bindPc(s, QStringLiteral("MO"), QStringLiteral("MOCC1"));
        const auto r = app::passwordStep(s, cn, QStringLiteral(" ADMIN "), QStringLiteral(" admin123 "));
        QVERIFY(r.ok);
        QCOMPARE(r.branchText, QStringLiteral("MO|Main Office Kochi"));
        QVERIFY(r.centreFlag);
        QCOMPARE(r.centres.size(), 4);  // active centres only, ordered by code
        QStringList codes;
        for (const app::Centre &e : r.centres) codes << e.code;
        QCOMPARE(codes, (QStringList{QStringLiteral("MO"), QStringLiteral("MOCC1"), QStringLiteral("MOLONG"),
                                     QStringLiteral("MOPBO")}));
        QCOMPARE(r.centres.at(1), (app::Centre{QStringLiteral("MOCC1"), QStringLiteral("Fort Kochi Collection Centre")}));

        // No centre chosen.
        auto ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true, {});
        QCOMPARE(ok.message, QStringLiteral("Select Your Colllection Centre Name"));
        // A centre that is not this PC's.
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true, r.centres.at(3));
        QCOMPARE(ok.message, QStringLiteral("Check Your Login Branch Or Select Correct Collection Centre."));
        QVERIFY(s.gstrLoginUser == QLatin1String("ADMIN"));  // set as the step went
        // A centre that has gone inactive since the list was filled.
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true,
                         app::Centre{QStringLiteral("MOOLD"), QStringLiteral("Closed Centre")});
        QCOMPARE(ok.message, QStringLiteral("Select Your Centre Name"));
        // Changed password after the first step.
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("nope"), true, r.centres.at(1));
        QCOMPARE(ok.message, QStringLiteral("Invalid UserName/Password. Please Enter Valid UserName and Password."));
        // This PC's centre.
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true, r.centres.at(1));
        QVERIFY2(ok.ok, qPrintable(ok.message));
        QCOMPARE(s.gstrCentreCode, QStringLiteral("MOCC1"));
        QCOMPARE(s.gstrOfficeType, QStringLiteral("COLLECTION CENTRE"));
        QCOMPARE(s.gstrCentreBranchCode, QStringLiteral("MO"));
        QCOMPARE(s.gstrCentreName, QStringLiteral("Main Office Kochi"));  // replaced by the branch name
        QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("MO"));
        QCOMPARE(s.gstrHubCode, QStringLiteral("COK"));
        QVERIFY(s.gblnPartyCorrectionAllowed);
        QVERIFY(s.gstrPaymentLink2.isEmpty());  // no gateway row for MOCC1
        QCOMPARE(s.gstrUserCategory, QStringLiteral("Super Administrator"));

        // The main counter gets its payment link.
        resetSession();
        // okStep is called on a cleared session without a new passwordStep. It must fill the
        // session by itself, and takes from the first step only the flag and the centre passed in.
        bindPc(s, QStringLiteral("MO"), QStringLiteral("MO"));
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true, r.centres.at(0));
        QVERIFY(ok.ok);
        QCOMPARE(s.gstrOfficeType, QStringLiteral("BRANCH"));
        QVERIFY(s.gstrPaymentLink2.contains(QLatin1String("#CONNO#")));

        // Settings file's branch in other letter case: refused (exact comparison).
        resetSession();
        bindPc(s, QStringLiteral("mo"), QStringLiteral("MO"));
        ok = app::okStep(s, cn, QStringLiteral("ADMIN"), QStringLiteral("admin123"), true, r.centres.at(0));
        QCOMPARE(ok.message, QStringLiteral("Check Your Login Branch Or Select Correct Collection Centre."));
    }

    void branchWithoutCentres_data() { testsupport::addEngineColumn(); }
    void branchWithoutCentres()
    {
        TEST_SERVER(server);
        QSqlDatabase cn = prepare(server);
        Session &s = session();
        // The PC is at MO and the user at EKM. The first step does not mind, as the branches are
        // compared at OK.
        bindPc(s, QStringLiteral("MO"), QStringLiteral("MO"));
        const auto r = app::passwordStep(s, cn, QStringLiteral("EKMUSER"), QStringLiteral("pw2"));
        QVERIFY(r.ok);
        QVERIFY(!r.centreFlag);
        QVERIFY(r.centres.isEmpty());
        QCOMPARE(r.focus, app::LoginFocus::Ok);
        // With no centre to choose, the first step itself puts the branch in the centre's place,
        // and the focus goes straight to OK.
        QCOMPARE(s.gstrCentreCode, QStringLiteral("EKM"));
        QCOMPARE(s.gstrOfficeType, QStringLiteral("BRANCH"));
        // Another branch than the PC's: refused outside head-office mode.
        auto ok = app::okStep(s, cn, QStringLiteral("EKMUSER"), QStringLiteral("pw2"), false, {});
        QCOMPARE(ok.message, QStringLiteral("Check Your Login Branch Or Select Correct Collection Centre."));
        // Head office: the same login goes through.
        s.gblnHeadOffice = true;
        ok = app::okStep(s, cn, QStringLiteral("EKMUSER"), QStringLiteral("pw2"), false, {});
        QVERIFY(ok.ok);
        QCOMPARE(s.gstrWorkBranchCode, QStringLiteral("EKM"));
        QCOMPARE(s.gstrWorkBranchName, QStringLiteral("Ernakulam North"));
        QVERIFY(s.gstrCentreBranchCode.isEmpty());
        QVERIFY(s.gstrPaymentLink2.isEmpty());
        QVERIFY(!s.gblnPartyCorrectionAllowed);
        // Rights: Office null denies, lower-case category kept as stored.
        QVERIFY(!s.gblnRightOffice);
        QVERIFY(s.gblnRightPaid);
        QVERIFY(!s.gblnRightToPay);
        QVERIFY(!s.gblnRightCounterBooking);
        QCOMPARE(s.gstrUserCategory, QStringLiteral("administrator"));
    }

    void paperForms()
    {
        // Needs neither a server nor a session: both lists can be asked for before anyone has
        // logged in.
        QCOMPARE(app::loginPaperForms().size(), 11);
        QVERIFY(!app::loginPaperForms().contains(QStringLiteral("ZVN5")));
        QVERIFY(app::registerPaperForms().isEmpty());
    }

    // The window: typed user name filtered and upper-cased, OK enabled by the first step.
    void loginWindow_data() { testsupport::addEngineColumn(); }
    void loginWindow()
    {
        TEST_SERVER(server);
        prepare(server);
        Session &s = session();
        bindPc(s, QStringLiteral("EKM"), QStringLiteral("EKM"));
        // Must exist before the window, whose constructor already reports the missing picture.
        ui::MessageCapture cap;
        app::LoginWindow w;  // no picture next to the test program
        QCOMPARE(cap.texts(), QStringList{QStringLiteral("Background Image (BackScreen.jpg) Not Found")});
        QCOMPARE(cap.last().title, QStringLiteral("Image File Not Found"));
        // Cleared so that the check for no messages further down speaks of the login alone.
        cap.clear();
        w.show();
        // The hyphen and the blank are dropped, letters become capitals, and the digit and the
        // underscore stay.
        QTest::keyClicks(w.userName(), QStringLiteral("ekm-user 1_"));
        QCOMPARE(w.userName()->text(), QStringLiteral("EKMUSER1_"));
        w.userName()->setText(QStringLiteral("EKMUSER"));
        QVERIFY(!w.okButton()->isEnabled());
        QTest::keyClicks(w.password(), QStringLiteral("pw2"));
        // Return in the password box runs the first step. EKM has no centres, so OK can be pressed
        // next without choosing one.
        QTest::keyClick(w.password(), Qt::Key_Return);
        QVERIFY(cap.messages.isEmpty());
        QVERIFY(w.okButton()->isEnabled());
        // The spy has to be connected before the click, or the signal would be missed. The PC is
        // bound to EKM, the user's own branch, so head-office mode is not needed.
        QSignalSpy spy(&w, &app::LoginWindow::loggedIn);
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s.gstrLoginUser, QStringLiteral("EKMUSER"));
        QVERIFY(w.isHidden());
    }
};

// The .moc include after this line is needed because a class with Q_OBJECT is defined in a .cpp:
// its generated code must be compiled where the class is visible.
TAMSELL_TEST(TstLogin)
#include "tst_login.moc"
