#pragma once

#include <QDialog>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
struct Session;

// Login of the operator and binding of the PC to its branch and centre.
namespace app {

// A collection centre of the login branch; the list shows it as "name (30) | code (15)"
// and keeps the values themselves with the row.
struct Centre {
    QString code, name;
    QString listText() const;
    bool operator==(const Centre &) const = default;
};

enum class LoginFocus { None, UserName, Password, CentreList, Ok };

struct PasswordStepResult {
    bool ok = false;
    QString message;
    LoginFocus focus = LoginFocus::None;
    QString branchText;    // "code|name"
    QList<Centre> centres;  // ordered by code
    bool centreFlag = false;
};
// Enter in the password field: checks the user and prepares branch and centres.
PasswordStepResult passwordStep(Session &s, QSqlDatabase cn, const QString &user, const QString &password);

struct OkStepResult {
    bool ok = false;
    QString message;
    QString title;
    LoginFocus focus = LoginFocus::None;
    bool clearFields = false;
};
// OK: the full check, the binding to this PC and the login's session values,
// the rights and the paper forms. The main window is the caller's.
OkStepResult okStep(Session &s, QSqlDatabase cn, const QString &user, const QString &password, bool centreFlag,
                    const std::optional<Centre> &chosenCentre);

// Rights of gstrLoginUser from LoginMaster.
void LoadUserRights(Session &s, QSqlDatabase cn);

// The named paper forms every login makes sure of, in order. Returns those that
// the form table lacks (nothing is reported to the operator).
QStringList registerPaperForms();
QStringList loginPaperForms();

// The login window.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget *parent = nullptr);

    QLineEdit *userName() const { return m_user; }
    QLineEdit *password() const { return m_password; }
    QComboBox *centreList() const { return m_centres; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *exitButton() const { return m_exit; }

signals:
    void loggedIn();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onPasswordEnter();
    void onCentreEnter();
    void onOk();
    void focusTo(LoginFocus f);

    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_branch = nullptr;
    QComboBox *m_centres = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
    bool m_centreFlag = false;
    bool m_loggedIn = false;
};

}  // namespace app

Q_DECLARE_METATYPE(app::Centre)
