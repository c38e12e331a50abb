#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
namespace appclock {
class Timer;
}

// "Outgoing Manifest Details Text File Conversion": writes the manifest upload
// file of the chosen date. Enter on the date enables Convert (head office: only
// for a date of the open monthly database's month); Esc goes to Exit.
class ConversionWindow : public QDialog {
    Q_OBJECT
public:
    // `cn`: the monthly connection (gcnMain); `uploadFolder`: where the file goes.
    ConversionWindow(QSqlDatabase cn, const QString &uploadFolder, QWidget *parent = nullptr);

    QDateEdit *dtpCurrentDate = nullptr;
    QPushButton *cmdConvert = nullptr;
    QPushButton *cmdExit = nullptr;
    QProgressBar *prgbarConvert = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblDateTime = nullptr;

private:
    void cmdConvert_Click();
    void Timer1_Timer();
    void dateEnter();

    QSqlDatabase m_cn;
    QString m_folder;
    appclock::Timer *m_timer = nullptr;
};
