#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
struct Session;

// Change of monthly database and work branch (frmChangeBranch).
namespace app {

QStringList monthAbbreviations();  // JAN .. DEC

struct MonthChange {
    bool ok = false;
    QString message;          // refusal or failure text (title "Database Change")
    bool monthItemsEnabled = false;
    QString caption;          // the main window's new caption
};

// Switches gcnMain to the month's database and applies the branch. Refused while
// a booking or manifest screen is open. On failure the previous database, name
// and GST status stay in use.
MonthChange changeMonthDatabase(Session &s, const QString &branchName, const QString &branchCode,
                                const QString &month, const QString &year);

class ChangeBranchWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChangeBranchWindow(QWidget *parent = nullptr);

    QComboBox *branchList() const { return m_branch; }
    QComboBox *monthList() const { return m_month; }
    QLineEdit *yearField() const { return m_year; }
    QPushButton *changeButton() const { return m_change; }

    void branchEnter();
    void monthEnter();
    void yearEnter();
    void change();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QComboBox *m_branch = nullptr;
    QComboBox *m_month = nullptr;
    QLineEdit *m_year = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_exit = nullptr;
    QString m_chosenBranchCode;
};

}  // namespace app
