#pragma once

#include "data/programclock.h"
#include "editor/tableeditor.h"

#include <QDate>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace manifest {

// Finds a numbered manifest by date, mode, destination and packet, shows its
// consignments and cancels it (its rows and its not-issued rows, in one
// transaction). "Manual" manifests and open packets are not offered.
class ManifestCancelWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit ManifestCancelWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdScreen_Click();
    void cmdCancel_Click();

    // The PC's date (tests set another).
    std::function<QDate()> pcDate = [] { return appclock::today(); };
    qint64 foundManifestNo() const { return m_manifestNo; }

    QLabel *lblTitle;
    QDateEdit *dtpManifestDate;
    QComboBox *cboManifestMode;
    QComboBox *cboDestination;
    QComboBox *cboPacketNo;
    QLabel *lblManifestNoHead;
    QLabel *lblManifestNo;
    QTableWidget *msgManifestView;
    QLabel *lblEsc;
    QPushButton *cmdNew;
    QPushButton *cmdScreen;
    QPushButton *cmdCancel;
    QPushButton *cmdExit;

private:
    bool onDateKey(QKeyEvent *e);
    bool onModeKey(QKeyEvent *e);
    bool onDestinationKey(QKeyEvent *e);
    bool onPacketKey(QKeyEvent *e);
    bool onGridKey(QKeyEvent *e);
    bool movedIntoMonth(const QDate &dayFrom);
    void noManifestEntry(QWidget *focus);
    void leaveChoices();
    void clearChoices();
    void EnableManifestViewFields(bool enabled);
    void ManifestGridLayout();
    void showFailure(const QString &text);

    qint64 m_manifestNo = 0;  // the manifest found for the current choice (0: none)
};

}  // namespace manifest
