#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
struct Session;

// Change of the logged-in operator's password (frmChangePasswd).
namespace app {

enum class PasswordField { None, UserName, OldPassword, NewPassword, Confirm, Exit };

struct PasswordChange {
    bool ok = false;
    QString message;
    QString title;
    PasswordField focus = PasswordField::None;
    bool clearField = false;  // the field given by focus is emptied
};

// True when the user exists / the old password is the user's (on gcnMain).
bool passwordUserExists(const Session &s, const QString &user);
bool passwordMatches(const Session &s, const QString &user, const QString &password);

// Change: every check of the window in order, then the new hash in one transaction.
PasswordChange changePassword(const Session &s, const QString &user, const QString &oldPassword,
                              const QString &newPassword, const QString &confirm);

class ChangePasswordWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChangePasswordWindow(QWidget *parent = nullptr);

    QLineEdit *oldPassword() const { return m_old; }
    QLineEdit *newPassword() const { return m_new; }
    QLineEdit *confirmPassword() const { return m_confirm; }
    QPushButton *changeButton() const { return m_change; }
    void change();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void enterIn(QLineEdit *field);
    QLineEdit *fieldOf(PasswordField f) const;

    QLineEdit *m_user = nullptr;
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirm = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_exit = nullptr;
};

}  // namespace app
