#pragma once

#include "booking/destinations.h"
#include "booking/save.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace booking {

// The base counter booking window: one consignment on a pre-printed note, entered
// along the Enter road, priced by the tariffs, saved by saveBooking() and printed.
// Controls carry the names the counter staff's procedures use (txtConsignNo, ...).
class InvBookingWindow : public QWidget {
    Q_OBJECT
public:
    explicit InvBookingWindow(QWidget *parent = nullptr);

    // The operations other screens and tests call.
    void EnableEntryFields(bool enabled);
    void ResetEntry();
    void CancelEntry();
    void NextMachineConsignNo();
    void newEntry();   // cmdNew_Click
    void save();       // cmdSave_Click
    qint64 nextConsignNo() const { return mdblNextConsignNo; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *edit(const QString &name, int maxLength);
    QComboBox *combo(const QString &name);
    void focus(QWidget *w);
    bool comboKey(QComboBox *box, QKeyEvent *e);
    bool listKey(QListWidget *list, QKeyEvent *e);

    // The Enter road.
    bool onConsignNo(QKeyEvent *e);
    bool onCityCode(QKeyEvent *e);
    bool onDestination(QKeyEvent *e);
    bool onCityField(QKeyEvent *e, bool byName);
    void loadPictures(QLabel *title);
    bool onPostalCode(QKeyEvent *e);
    bool onPartyCode(QKeyEvent *e);
    bool onAddress(QLineEdit *box, QKeyEvent *e);
    bool onWeight(QKeyEvent *e);
    bool onContain(int i, QKeyEvent *e);
    bool onContainValue(QKeyEvent *e);
    bool onPieces(QKeyEvent *e);
    bool onAmount(QKeyEvent *e);
    bool onPostalName(QKeyEvent *e);
    bool onPinCode(QKeyEvent *e);
    void branchEnter();
    void choiceEnter();
    void regionEnter();
    void typeEnter();
    void partyListEnter();
    void cityListEnter();
    void searchListEnter();
    void takeCity(const City &c, bool showPincode);
    void refillCityList(bool fromName);
    void refillSearch(bool fromDistrict);
    void refillPartyList();
    void toDistrict();
    void finishPostOffice();
    void recheckPincode();
    void fillConsignorFromParty();
    void fillModes(bool allRights);
    void selectDestRegion();
    QString mode() const;
    BookingEntry entry() const;
    void printAfterSave(const SaveResult &r);

    // Controls.
    QLabel *lblPreConNo, *lbldate, *lblTime, *lblF1, *lblAcctCode, *lblname;
    QLineEdit *txtConsignNo, *txtDestinationCode, *txtDestination, *txtPostalCode, *txtPartyCode, *txtList;
    QLineEdit *txtFAddr[5], *txtTAddr[5];
    QLineEdit *txtWeight, *txtPieces, *txtAmount, *txtContain[3], *txtContainValue;
    QLineEdit *txtPostalName, *txtPinCode, *txtSortingCode;
    QComboBox *cboBranch, *cboChoice, *cboRegion, *cboType;
    QListWidget *lstAcctParty, *lstCity, *lstSearch;
    QGroupBox *fraNonDocument;
    QPushButton *cmdNew, *cmdSave, *cmdExit;
    QTimer *tmrTime;

    // Form values.
    qint64 mdblNextConsignNo = 0;
    double mdblAmount = 0;
    double mdblMinimumRate = 0;
    QString mstrDestRegion, mstrHubCode, mstrCityName, mstrDistrict, mstrPartyCode;
    qint64 mlngPostalCode = 0;
    int mintPinRecheck = 0;
    double mdblPostId = 0;
    int mintChoiceIndex = 0;
    bool mblnCityList = false;
    bool mblnSearchFromDistrict = false;
    QString mstrLastFromAddr[5], mstrLastToAddr[5];
    QString mstrBookingTime;
};

}  // namespace booking
