/*
 * Logs the operator in by two steps and fills the session the rest of the program reads. Enter in
 * the password box runs passwordStep, which checks the user and offers the branch's collection
 * centres. OK runs okStep, which checks the user afresh, settles the centre, compares both with
 * what this PC is set up for and then loads branch data and rights. Both steps begin with signIn
 * and return a result holding a message and a LoginFocus; the window shows the one and carries out
 * the other. After a success the window emits loggedIn and hides.
 */
#include "app/login.h"
#include "common/shellform.h"

#include "app/programlog.h"
#include "app/shell.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/paperforms.h"
#include "data/database.h"
#include "data/password.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>
#include <variant>

namespace app {

using common::layoutShellForm;
using common::makeFormButton;
using common::makeFormTitle;
using common::setBackScreen;

namespace {
// Cuts first and pads second, since leftJustified alone leaves a longer text uncut. To width 8,
// "DELHI" gains three blanks and "AHMEDABAD" becomes "AHMEDABA".
QString fit(const QString &text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// A step's refusal: what it tells, under which title, where the focus goes, and whether
// the fields are emptied.
struct Refusal {
    QString message, title;
    LoginFocus focus = LoginFocus::None;
    bool clearFields = false;
};

// A refused login in the program's log: who, on which machine, at which step and why (the
// line's time is the refusal's).
void logRefusal(const Session &s, const char *step, const QString &user, const QString &why)
{
    // The user and machine names pass through logSafe here, but the reason is written as given, so
    // a caller that builds it from stored or configured codes cleans those first, as okStep does.
    qWarning("Login refused at %s: user \"%s\" on machine %s: %s", step, qPrintable(logSafe(user, 25)),
             qPrintable(s.gstrHostName.isEmpty() ? QStringLiteral("(unknown)") : logSafe(s.gstrHostName)), qPrintable(why));
}

// The checks both steps open with, in order: a user name (`noUser` as the step words it),
// a password, and an active user whose stored hash matches the typed password (`invalid`).
// Every refusal of the last check costs one password check: a name with no active user is
// checked against a fixed hash, so the time of a refusal tells no name from another.
// The user's row (name, hash, branch code, branch name), or the first refusal.
std::variant<QSqlRecord, Refusal> signIn(const Session &s, QSqlDatabase cn, const QString &user, const QString &password,
                                         const Refusal &noUser, const Refusal &invalid, const char *step)
{
    // Empty input is turned away before any query and without a log line.
    if (user.isEmpty()) return noUser;
    if (password.isEmpty()) return Refusal{QStringLiteral("Enter Login Password"), {}, LoginFocus::Password};
    // The outer join keeps a user whose branch has no BranchMaster row; the branch name is then
    // null and reads as empty text. Callers take the columns by position: 2 is the branch code, 3
    // the branch name.
    auto row = db::firstRow(cn,
                            QStringLiteral("SELECT l.UserName, l.Password, l.BranchCode, b.BranchName FROM LoginMaster l "
                                           "LEFT OUTER JOIN BranchMaster b ON b.BranchCode = l.BranchCode "
                                           "WHERE l.UserName = ? AND l.ActiveStatus = 1"),
                            {user});
    const QString stored = row ? row->value(1).toString() : QString();
    // The && binds tighter than the ?:, so verifyPassword runs only for a found row holding a
    // proper hash. No row, or a row with something else in the password column, goes to
    // verifyWithoutUser. That must answer false, because the row is dereferenced below without
    // another test.
    const bool matches = row && db::isPasswordHash(stored) ? db::verifyPassword(stored, password) : db::verifyWithoutUser(password);
    if (!matches) {
        // One text covers both causes, in the log as in the operator's message.
        logRefusal(s, step, user, QStringLiteral("no active user of that name, or a wrong password"));
        return invalid;
    }
    return *row;
}
}  // namespace

QString Centre::listText() const
{
    return fit(name, 30) + QLatin1Char('|') + fit(code, 15);
}

// A refusal leaves the session untouched. So does a success with centres to choose from, as the
// choice is only settled at OK.
PasswordStepResult passwordStep(Session &s, QSqlDatabase cn, const QString &userIn, const QString &passwordIn)
{
    PasswordStepResult r;
    // The two braced lists are Refusals: message, title, focus and, where given, clearFields. The
    // second is used for any failed sign-in, so it names neither the user nor the password as the
    // wrong part.
    const auto checked = signIn(s, cn, userIn.trimmed(), passwordIn.trimmed(),
                                {QStringLiteral("Enter Your Login UserName"), {}, LoginFocus::UserName},
                                {QStringLiteral("Invalid UserName or Password. Enter Correct UserName/Password"), {}, LoginFocus::Password},
                                "the password's Enter");
    if (const auto *no = std::get_if<Refusal>(&checked)) {
        r.message = no->message;
        r.focus = no->focus;
        return r;
    }
    const QSqlRecord &row = std::get<QSqlRecord>(checked);
    const QString branchCode = row.value(2).toString();
    const QString branchName = row.value(3).toString();
    r.ok = true;
    r.branchText = branchCode + QLatin1Char('|') + branchName;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT SUB_BRANCH_CODE, SUB_BRANCH_NAME FROM TBL_SUB_BRANCH_MASTER "
                                          "WHERE BRANCH_CODE = ? AND ACTIVE_STATUS = 1 ORDER BY SUB_BRANCH_CODE"),
                           {branchCode});
    while (q.next()) r.centres << Centre{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
    // A branch without active centres acts as its own centre. The office type must be set here,
    // because okStep writes it only for a chosen centre.
    if (r.centres.isEmpty()) {
        s.gstrCentreCode = branchCode;
        s.gstrCentreName = branchName;
        s.gstrOfficeType = QStringLiteral("BRANCH");
        r.centreFlag = false;
        r.focus = LoginFocus::Ok;
    } else {
        r.centreFlag = true;
        r.focus = LoginFocus::CentreList;
    }
    return r;
}

// Trusts nothing kept from the password step except the centre flag and the chosen centre: the
// name or password may have been edited since, so the sign-in is done again.
OkStepResult okStep(Session &s, QSqlDatabase cn, const QString &userIn, const QString &passwordIn, bool centreFlag,
                    const std::optional<Centre> &chosenCentre)
{
    OkStepResult r;
    const QString user = userIn.trimmed();
    const auto checked = signIn(s, cn, user, passwordIn.trimmed(), {QStringLiteral("Enter User Name"), {}, LoginFocus::UserName},
                                {QStringLiteral("Invalid UserName/Password. Please Enter Valid UserName and Password."),
                                 QStringLiteral("Login"), LoginFocus::UserName, true},
                                "OK");
    if (const auto *no = std::get_if<Refusal>(&checked)) {
        r.message = no->message;
        r.title = no->title;
        r.focus = no->focus;
        r.clearFields = no->clearFields;
        return r;
    }
    // Set before the centre is looked at, because the centre query, the comparison with this PC
    // and LoadUserRights all read these session values.
    s.gstrLoginUser = user;
    s.gstrUserBranchCode = std::get<QSqlRecord>(checked).value(2).toString();
    if (centreFlag) {
        if (!chosenCentre) {
            r.message = QStringLiteral("Select Your Colllection Centre Name");
            r.focus = LoginFocus::CentreList;
            return r;
        }
        // With the centre code in branches B1 and B2 and a user of B2, the CASE gives B2 a 0 and
        // B1 a 1, so B2's row comes first. If neither is the user's branch, the lower branch code
        // wins.
        const QString code = chosenCentre->code;
        // The user's own branch first when a centre code stands in several branches.
        const auto centre = db::firstRow(cn,
                                         QStringLiteral("SELECT BRANCH_TYPE, BRANCH_CODE FROM TBL_SUB_BRANCH_MASTER "
                                                        "WHERE SUB_BRANCH_CODE = ? AND ACTIVE_STATUS = 1 "
                                                        "ORDER BY CASE WHEN BRANCH_CODE = ? THEN 0 ELSE 1 END, BRANCH_CODE"),
                                         {code, s.gstrUserBranchCode});
        // Reached when the centre was switched off after the list was filled, since the query
        // again asks for active rows only.
        if (!centre) {
            r.message = QStringLiteral("Select Your Centre Name");
            r.focus = LoginFocus::CentreList;
            return r;
        }
        // The name is the one the list held; the office type and the owning branch come from the
        // row just read. The owning branch is needed for the payment link below.
        s.gstrCentreCode = code;
        s.gstrCentreName = chosenCentre->name;
        s.gstrOfficeType = centre->value(0).toString();
        s.gstrCentreBranchCode = centre->value(1).toString();
    } else {
        // Without centres the branch code serves as centre code, the same value passwordStep
        // stored.
        s.gstrCentreCode = s.gstrUserBranchCode;
    }
    // Outside the head office both codes must equal the PC's configured pair; one difference is
    // enough to refuse. On a PC set to branch B1 and sub-branch C1, a user of B1 who picks C1
    // passes, and one who picks C2 is refused.
    if (!s.gblnHeadOffice
        && (s.gstrCentreCode != s.gstrIniSubBranchCode || s.gstrUserBranchCode != s.gstrIniBranchCode)) {
        r.message = QStringLiteral("Check Your Login Branch Or Select Correct Collection Centre.");
        // The list can only be corrected if there was one; otherwise another user name is the way
        // on.
        r.focus = centreFlag ? LoginFocus::CentreList : LoginFocus::UserName;
        // The log gets both pairs, the login's and the PC's, so a wrong setting in the ini file
        // can be told from a wrong choice by the operator.
        logRefusal(s, "OK", user,
                   QStringLiteral("branch \"%1\" and centre \"%2\" are not this PC's: %3 names BRANCH_CODE \"%4\" and"
                                  " SUB_BRANCH_CODE \"%5\" in [SERVER]")
                       .arg(logSafe(s.gstrUserBranchCode), logSafe(s.gstrCentreCode), s.gstrConfigIni,
                            logSafe(s.gstrIniBranchCode), logSafe(s.gstrIniSubBranchCode)));
        return r;
    }
    // A missing branch row is no refusal: the session's branch values then stay as they were.
    // Columns are read by position, so a change to the SELECT list shifts the numbers below.
    if (const auto b = db::firstRow(cn,
                                    QStringLiteral("SELECT BranchCode, BranchName, Phoneno, ServiceTaxNo, SD, MobileNo1, "
                                                   "MobileNo, HUB_Code FROM BranchMaster WHERE BranchCode = ?"),
                                    {s.gstrUserBranchCode})) {
        s.gstrBranchName = b->value(1).toString().trimmed();
        s.gstrCentreName = s.gstrBranchName;
        s.gstrBranchCode = b->value(0).toString().trimmed();
        // The work branch starts out as the login branch.
        s.gstrWorkBranchCode = s.gstrBranchCode;
        s.gstrWorkBranchName = s.gstrBranchName;
        s.gstrBranchPhone = b->value(2).toString().trimmed();
        s.gblnPartyCorrectionAllowed = b->value(4).toInt() != 0;
        s.gstrBranchMobile1 = b->value(5).toString();
        s.gstrBranchMobile = b->value(6).toString();
        // Only a null hub code falls back to the region code; an empty text that is not null is
        // kept.
        s.gstrHubCode = b->value(7).isNull() ? s.gstrRegionCode : b->value(7).toString();
    }
    const QVariant link = db::scalar(cn,
                                     QStringLiteral("SELECT PAYMENT_LINK FROM TBL_BRANCH_GATEWAY_DET "
                                                    "WHERE BRANCHCODE = ? AND SUB_BRANCH = ? AND ACTIVE_STATUS = 1"),
                                     {s.gstrCentreBranchCode.trimmed(), s.gstrCentreCode.trimmed()});
    // Assigned even when no active row was found: an invalid value reads as empty text, so a link
    // left from an earlier login does not linger.
    s.gstrPaymentLink2 = link.toString();
    LoadUserRights(s, cn);
    registerPaperForms();
    // Set last, after the queries have gone through. A DbError in any of them leaves as an
    // exception, and onOk then keeps the window open.
    r.ok = true;
    return r;
}

// The row is found by gstrLoginUser, so the session must already name the user. Rights are read by
// position: 9 is CounterBooking, for example. A column inserted in the middle of the SELECT would
// hand each later right the value of its neighbour, so a new one belongs at the end.
void LoadUserRights(Session &s, QSqlDatabase cn)
{
    const auto row = db::firstRow(cn,
                                  QStringLiteral("SELECT Category, Paid, AccountParty, NotPaid, ToPay, IOC, BOM, Office, "
                                                 "CollectionStatus, CounterBooking, BookingCancel, ManifestCancel, "
                                                 "ManifestEdit, DailyReport, InvMismatch, InvQuery, InvManifest, "
                                                 "ManifestReport, InvBackUp, AC_POD_Print FROM LoginMaster WHERE UserName = ?"),
                                  {s.gstrLoginUser});
    // Without a row the rights already in the session stay unchanged.
    if (!row) return;
    auto flag = [&](int i) { return row->value(i).toInt() != 0; };  // Null denies the right
    // The category is text and is taken as it stands; the columns after it are yes/no values where
    // any number but 0 grants the right.
    s.gstrUserCategory = row->value(0).toString();
    s.gblnRightPaid = flag(1);
    s.gblnRightAccountParty = flag(2);
    s.gblnRightNotPaid = flag(3);
    s.gblnRightToPay = flag(4);
    s.gblnRightIoc = flag(5);
    s.gblnRightBom = flag(6);
    s.gblnRightOffice = flag(7);
    s.gblnRightCollection = flag(8);
    s.gblnRightCounterBooking = flag(9);
    s.gblnRightBookingCancel = flag(10);
    s.gblnRightManifestCancel = flag(11);
    // 12, ManifestEdit: no screen consults it.
    s.gblnRightDailyReport = flag(13);
    s.gblnRightMismatchReport = flag(14);
    s.gblnRightInvQuery = flag(15);
    s.gblnRightInvManifest = flag(16);
    s.gblnRightManifestReport = flag(17);
    s.gblnRightInvBackUp = flag(18);
    s.gblnRightAcPodPrint = flag(19);
}

QStringList loginPaperForms()
{
    return {QStringLiteral("ZVN1"), QStringLiteral("ZVN3"), QStringLiteral("ZVN2"), QStringLiteral("ZVN4"),
            QStringLiteral("OrvP"), QStringLiteral("ZVNL"), QStringLiteral("ZVNN"), QStringLiteral("ZVN6"),
            QStringLiteral("ZVN7"), QStringLiteral("ZVNL2"), QStringLiteral("ZVNTP")};
}

QStringList registerPaperForms()
{
    // The forms are named page sizes of the program's form table; there is no
    // printer-side registry to add them to, so the login checks they are known.
    QStringList missing;
    for (const QString &name : loginPaperForms())
        if (!common::findPaperForm(name)) missing << name;
    // A missing form is only logged. okStep ignores the returned list, so the login goes through
    // all the same.
    if (!missing.isEmpty()) qWarning("Paper forms missing from the form table: %s", qPrintable(missing.join(u',')));
    return missing;
}

// ---------------------------------------------------------------------------

LoginWindow::LoginWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login Information"));
    auto *title = makeFormTitle(this, QStringLiteral("Login Form"), 6, QStringLiteral("lblTitle"));

    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("txtUserName"));
    m_user->setMaxLength(25);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setMaxLength(20);
    m_password->setEchoMode(QLineEdit::Password);
    m_branch = new QLineEdit(this);
    m_branch->setObjectName(QStringLiteral("txtBranchCode"));
    m_branch->setReadOnly(true);  // read-only, but a Tab stop after Exit
    m_centres = new QComboBox(this);
    m_centres->setObjectName(QStringLiteral("cboCollectionCentre"));
    m_centres->setEditable(false);
    // Opened by onPasswordEnter once the branch proves to have centres.
    m_centres->setEnabled(false);
    // A fixed-pitch font, so that the bars between name and code line up from row to row.
    m_centres->setFont(QFont(QStringLiteral("Courier New")));
    // 46 is the length of Centre::listText: 30 for the name, 1 for the bar, 15 for the code.
    m_centres->setMinimumContentsLength(46);
    m_ok = makeFormButton(this, QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    // Opened by the password step when there are no centres, otherwise by Enter in the centre
    // list.
    m_ok->setEnabled(false);
    m_exit = makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));

    layoutShellForm(this, title,
                    {{QStringLiteral("User Name"), m_user, QStringLiteral("lblUname")},
                     {QStringLiteral("Password"), m_password, QStringLiteral("lblPass")},
                     {QStringLiteral("Branch"), m_branch, QStringLiteral("Label1")},
                     {QStringLiteral("Collection Centre"), m_centres, QStringLiteral("Label2")}},
                    {m_ok, m_exit});
    setTabOrder(m_user, m_password);
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, m_exit);
    setTabOrder(m_exit, m_branch);
    setTabOrder(m_branch, m_centres);

    // The picture behind the window, when the installation has one.
    if (!setBackScreen(this))
        ui::showMessage(QStringLiteral("Background Image (BackScreen.jpg) Not Found"),
                        QStringLiteral("Image File Not Found"));

    using ui::KeyRouter;
    // Enter on a blank name does nothing; the focus stays without a message.
    KeyRouter::install(m_user)->on(Qt::Key_Return, [this] {
        if (!m_user->text().trimmed().isEmpty()) m_password->setFocus();
    });
    KeyRouter::install(m_password)
        ->on(Qt::Key_Up, [this] { m_user->setFocus(); })
        ->on(Qt::Key_Escape, [this] { m_exit->setFocus(); })
        ->on(Qt::Key_Return, [this] { onPasswordEnter(); });
    KeyRouter::install(m_centres, ui::FieldKind::Combo)
        ->on(Qt::Key_Escape, [this] { m_exit->setFocus(); })
        ->on(Qt::Key_Return, [this] { onCentreEnter(); });
    // Typed or pasted text is turned to capitals and stripped of all but A to Z, 0 to 9 and the
    // underscore. textEdited fires for the operator's edits and not for setText, so the correction
    // below does not call this handler again.
    connect(m_user, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString clean;
        for (QChar c : t.toUpper())
            if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_') clean += c;
        if (clean != t) {
            // setText moves the cursor to the end, so its place is worked out beforehand. Pasting
            // "ab-1" gives "AB1": the cursor stood at 4, one character went, and it is put back at
            // 3. A mere change of case leaves it where it was.
            const int pos = m_user->cursorPosition() - (t.size() - clean.size());
            m_user->setText(clean);
            m_user->setCursorPosition(qMax(0, pos));
        }
    });
    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::onOk);
    connect(m_exit, &QPushButton::clicked, this, [] { endProgram({QStringLiteral("gcnConfig")}); });
}

void LoginWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer sets the focus after the event loop has finished with showing the window, and
    // again at each later showing.
    QTimer::singleShot(0, m_user, qOverload<>(&QWidget::setFocus));
}

void LoginWindow::reject()
{
    m_exit->setFocus();  // Esc goes to Exit; the window closes only by Exit or a login
}

void LoginWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window before a login is the same as Exit.
    event->accept();
    // onOk raises the flag before the window goes away, so closing it after a login does not end
    // the program.
    if (!m_loggedIn) endProgram({QStringLiteral("gcnConfig")});
}


void LoginWindow::focusTo(LoginFocus f)
{
    switch (f) {
    case LoginFocus::UserName: m_user->setFocus(); break;
    case LoginFocus::Password: m_password->setFocus(); break;
    case LoginFocus::CentreList:
        // A disabled list cannot take the focus, so the user name gets it instead.
        if (m_centres->isEnabled()) m_centres->setFocus();
        else m_user->setFocus();
        break;
    case LoginFocus::Ok: m_ok->setFocus(); break;
    case LoginFocus::None: break;
    }
}

void LoginWindow::onPasswordEnter()
{
    PasswordStepResult r;
    try {
        r = passwordStep(session(), gcnConfig(), m_user->text(), m_password->text());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (!r.ok) {
        ui::showMessage(r.message, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        // The failed sign-in is recognised by the first word of its message, so rewording that
        // text in passwordStep would stop the box from being emptied. "Enter Login Password" does
        // not match and clears nothing.
        if (r.message.startsWith(QLatin1String("Invalid"))) m_password->clear();
        focusTo(r.focus);
        return;
    }
    m_branch->setText(r.branchText);
    // Enter may be pressed again for another user, so the previous user's centres go first.
    m_centres->clear();
    m_centreFlag = r.centreFlag;
    if (r.centreFlag) {
        // The whole Centre travels with its row. onOk reads it from there, so a name longer than
        // 30 characters is not cut as in the shown text.
        for (const Centre &c : r.centres) m_centres->addItem(c.listText(), QVariant::fromValue(c));
        // Adding to an empty combo box selects the first row. Going back to -1 makes the operator
        // choose, and onCentreEnter and okStep can tell that no choice was made.
        m_centres->setCurrentIndex(-1);
        m_centres->setEnabled(true);
    } else {
        m_ok->setEnabled(true);
    }
    focusTo(r.focus);
}

void LoginWindow::onCentreEnter()
{
    // The flag is tested too, so an empty list does not block a branch without centres.
    if (m_centreFlag && m_centres->currentIndex() < 0) {
        ui::showMessage(QStringLiteral("Select Your Colllection Centre Name"), {}, ui::Icon::Information,
                        ui::Buttons::Ok, this);
        m_centres->setFocus();
        return;
    }
    m_ok->setEnabled(true);
    m_ok->setFocus();
}

void LoginWindow::onOk()
{
    OkStepResult r;
    try {
        std::optional<Centre> chosen;
        // Stays empty when no row is selected; okStep objects to that only if the centre flag is
        // set.
        if (m_centres->currentIndex() >= 0) chosen = m_centres->currentData().value<Centre>();
        r = okStep(session(), gcnConfig(), m_user->text(), m_password->text(), m_centreFlag, chosen);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (!r.ok) {
        ui::showMessage(r.message, r.title, ui::Icon::Information, ui::Buttons::Ok, this);
        // Asked for only by a failed sign-in. After a centre or branch refusal the name and
        // password stay, so the operator can pick another centre and press OK again.
        if (r.clearFields) {
            m_user->clear();
            m_password->clear();
        }
        focusTo(r.focus);
        return;
    }
    // The flag is up before the signal, so a receiver that closes this window does not end the
    // program. A directly connected receiver runs before hide(), so it can show its own window
    // first.
    m_loggedIn = true;
    emit loggedIn();
    hide();
}

}  // namespace app
