/*
 * Checks a password change and carries it out for the window that asks for it. Enter in a box runs
 * enterIn, which tests that box alone and moves the focus on. The Change button runs
 * changePassword, which repeats the tests from the top, because Tab can pass a box without Enter.
 * changePassword touches no widget: it returns a PasswordChange whose focus value fieldOf turns
 * into a box. A database error while checking reaches the window as an exception, while one during
 * the update comes back as an ordinary refusal.
 */
#include "app/changepassword.h"
#include "common/shellform.h"

#include "app/shell.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/password.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

using common::layoutShellForm;
using common::makeFormButton;
using common::makeFormTitle;

namespace {
// The login table is reached over gcnMain, so its name carries the configuration database. A table
// name cannot be a bound parameter, hence the arg() in the queries, while user names and hashes
// are bound.
QString loginTable(const Session &s)
{
    return db::qualified(gcnMain(), s.gstrConfigDb, QStringLiteral("LoginMaster"));
}

const QString kAdminTitle = QStringLiteral("Login Administration");
}  // namespace

bool passwordUserExists(const Session &s, const QString &user)
{
    return db::scalar(gcnMain(), QStringLiteral("SELECT UserName FROM %1 WHERE UserName = ?").arg(loginTable(s)),
                      {user.trimmed()})
        .isValid();
}

// Both texts are trimmed, as changePassword trims the new password before hashing it, so blanks at
// either end do not count: " abc " matches the hash of "abc".
bool passwordMatches(const Session &s, const QString &user, const QString &password)
{
    const QVariant hash = db::scalar(gcnMain(), QStringLiteral("SELECT Password FROM %1 WHERE UserName = ?").arg(loginTable(s)),
                                     {user.trimmed()});
    // The validity test comes first, so a user without a row is a plain mismatch and no empty text
    // goes to the hash check.
    return hash.isValid() && db::verifyPassword(hash.toString(), password.trimmed());
}

PasswordChange changePassword(const Session &s, const QString &userIn, const QString &oldIn, const QString &newIn,
                              const QString &confirmIn)
{
    PasswordChange r;
    const QString user = userIn.trimmed(), oldPw = oldIn.trimmed(), newPw = newIn.trimmed(),
                  confirm = confirmIn.trimmed();
    // Fills the shared result and returns a copy of it; ok stays false. A caller may also drop the
    // copy and go on adding to r, as the old password's refusal does below.
    auto refuse = [&](const char *text, PasswordField f) {
        r.message = QString::fromLatin1(text);
        r.focus = f;
        return r;
    };
    // The empty checks follow the boxes from top to bottom, so the focus goes to the first one
    // missing. They and the comparison of the new passwords need no query.
    if (user.isEmpty()) return refuse("Enter User Name", PasswordField::UserName);
    if (oldPw.isEmpty()) return refuse("Enter Old Password", PasswordField::OldPassword);
    if (newPw.isEmpty()) return refuse("Enter New Password", PasswordField::NewPassword);
    if (confirm.isEmpty()) return refuse("Enter Confirm Password", PasswordField::Confirm);
    if (newPw != confirm) return refuse("Enter Correct Password", PasswordField::Confirm);
    // Tested again even if Enter in the box already accepted it, since the text may have been
    // edited since. This query stands outside the try block, so its DbError goes on to the caller.
    if (!passwordMatches(s, user, oldPw)) {
        refuse("Password is Not Correct", PasswordField::OldPassword);
        r.title = kAdminTitle;
        r.clearField = true;
        return r;
    }
    try {
        // The commit closes the block, so an error in the update or in the commit itself lands in
        // the catch with ok still false.
        db::Transaction tx(gcnMain());
        db::exec(gcnMain(), QStringLiteral("UPDATE %1 SET Password = ? WHERE UserName = ?").arg(loginTable(s)),
                 {db::hashPassword(newPw), user});
        tx.commit();
    } catch (const db::DbError &e) {
        r.message = QStringLiteral("The password could not be changed; the old password stays in force.\n") + e.message();
        r.focus = PasswordField::NewPassword;
        return r;
    }
    r.ok = true;
    r.message = QStringLiteral("Password Changed...");
    r.focus = PasswordField::Exit;
    return r;
}

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChangePasswd"));
    setWindowTitle(QStringLiteral("Loging Password Change."));
    setMinimumWidth(420);
    auto *title = makeFormTitle(this, QStringLiteral("Login User password Change"), 4, QStringLiteral("Label1"));
    // Twenty characters is also the limit of the login window's password box, so a password set
    // here can be typed in full there.
    auto field = [this](const char *name, bool secret) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(20);
        if (secret) e->setEchoMode(QLineEdit::Password);
        return e;
    };
    m_user = field("txtPassUserName", false);
    // The name comes from the session and cannot be typed over, but the box still takes the focus
    // and its Enter check.
    m_user->setReadOnly(true);
    m_user->setText(session().gstrLoginUser);
    m_old = field("txtOldPassword", true);
    m_new = field("txtNewPassword", true);
    m_confirm = field("txtNewConPassword", true);
    // Enter checks the box and moves on; Up goes to the box above; Esc in the user name to Exit.
    QLineEdit *above = nullptr;
    // Each handler copies the pointer above, so it keeps its own neighbour: Up in the new password
    // goes to the old one. The first box has none above it and gets no Up handler.
    for (QLineEdit *box : {m_user, m_old, m_new, m_confirm}) {
        ui::KeyRouter *keys = ui::KeyRouter::install(box)->on(Qt::Key_Return, [this, box] { enterIn(box); });
        if (above) keys->on(Qt::Key_Up, [above] { above->setFocus(); });
        above = box;
    }
    // m_exit is still null here. The handler captures this and reads the member when the key is
    // pressed, by which time the button exists.
    ui::KeyRouter::of(m_user)->on(Qt::Key_Escape, [this] { m_exit->setFocus(); });
    m_change = makeFormButton(this, QStringLiteral("&Change"), QStringLiteral("cmdChange"));
    m_exit = makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    layoutShellForm(this, title,
                    {{QStringLiteral("Enter User Name"), m_user, QStringLiteral("lblPassUserName")},
                     {QStringLiteral("Old Password"), m_old, QStringLiteral("lblOldPassword")},
                     {QStringLiteral("New Password"), m_new, QStringLiteral("lblNewPassword")},
                     {QStringLiteral("Confirm Password"), m_confirm, QStringLiteral("lblNewConPassword")}},
                    {m_change, m_exit});
    setTabOrder(m_user, m_old);
    setTabOrder(m_old, m_new);
    setTabOrder(m_new, m_confirm);
    setTabOrder(m_confirm, m_change);
    setTabOrder(m_change, m_exit);
    connect(m_change, &QPushButton::clicked, this, &ChangePasswordWindow::change);
    connect(m_exit, &QPushButton::clicked, this,
            [] { endProgram({QStringLiteral("gcnConfig"), QStringLiteral("gcnMain")}); });
}

// None and Exit have no box and give null, which tells change() to leave the focus alone.
QLineEdit *ChangePasswordWindow::fieldOf(PasswordField f) const
{
    switch (f) {
    case PasswordField::UserName: return m_user;
    case PasswordField::OldPassword: return m_old;
    case PasswordField::NewPassword: return m_new;
    case PasswordField::Confirm: return m_confirm;
    default: return nullptr;
    }
}

// QDialog calls this on Esc. The base version is not called, so the window stays open.
void ChangePasswordWindow::reject()
{
    m_exit->setFocus();  // Esc goes to Exit
}

void ChangePasswordWindow::closeEvent(QCloseEvent *event)
{
    // The close box only closes the window; Exit ends the program.
    event->accept();
    // QDialog's own closeEvent goes through reject(), which here only moves the focus, so the
    // window is finished with done() instead.
    done(QDialog::Rejected);
}


// A failed check shows its message and returns with the focus still in the box; a passed one moves
// to the next. Only the user name and the old password need the database.
void ChangePasswordWindow::enterIn(QLineEdit *field)
{
    const Session &s = session();
    auto say = [this](const QString &text, const QString &title = {}) {
        ui::showMessage(text, title, ui::Icon::Information, ui::Buttons::Ok, this);
    };
    try {
        if (field == m_user) {
            if (m_user->text().trimmed().isEmpty()) return say(QStringLiteral("Type User Name"));
            if (!passwordUserExists(s, m_user->text())) {
                say(QStringLiteral("UserName Not Found"), kAdminTitle);
                m_user->clear();
                return;
            }
            m_old->setFocus();
        } else if (field == m_old) {
            if (m_old->text().trimmed().isEmpty()) return say(QStringLiteral("Type Password"));
            if (!passwordMatches(s, m_user->text(), m_old->text())) {
                say(QStringLiteral("Password is Not Correct"), kAdminTitle);
                m_old->clear();
                return;
            }
            m_new->setFocus();
        } else if (field == m_new) {
            if (m_new->text().trimmed().isEmpty()) return say(QStringLiteral("Type New Password"));
            m_confirm->setFocus();
        } else if (field == m_confirm) {
            if (m_confirm->text().trimmed().isEmpty()) return say(QStringLiteral("Type Confirm Password"));
            if (m_confirm->text().trimmed() != m_new->text().trimmed()) {
                say(QStringLiteral("Confirm Password is not Correct"));
                m_confirm->clear();
                return;
            }
            // Undoes the disabling that follows a successful change, so the window can be used for
            // another one.
            m_change->setEnabled(true);
            m_change->setFocus();
        }
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
}

// Success and refusal share one message call; only a DbError leaves early, with the boxes and the
// focus untouched.
void ChangePasswordWindow::change()
{
    PasswordChange r;
    try {
        r = changePassword(session(), m_user->text(), m_old->text(), m_new->text(), m_confirm->text());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    ui::showMessage(r.message, r.title, ui::Icon::Information, ui::Buttons::Ok, this);
    if (r.ok) {
        // Disabled after a success, so another press of Enter or Alt+C does not send the same
        // change again.
        m_change->setEnabled(false);
        m_exit->setFocus();
        return;
    }
    if (QLineEdit *f = fieldOf(r.focus)) {
        // Only the wrong old password asks for clearing; after other refusals the typed text stays
        // to be corrected.
        if (r.clearField) f->clear();
        f->setFocus();
    }
}

}  // namespace app
