#pragma once

#include "booking/form/bookingform.h"
#include "booking/form/screenroad.h"
#include "booking/save/consignentrysave.h"
#include "booking/save/destinations.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
namespace appclock {
class Timer;
}

struct Session;

namespace booking {

class ManualEditFrame;

// The manual consignment entry (frmConsignEntryWOAdds, "Accounting Copy Entry"): the
// accounting copies of hand-written notes keyed after the fact, each one Invoice row of
// booking mode "Manual". Booking date, pickup centre, booking type, mode and rate type
// start an entry; then per note the number, the premium-service fields of an Orvane note,
// the city code or place name, the party and employee code where the mode or type asks
// for them, content value and pieces, the sender and receiver lines when the operator
// goes there, and the weight. Enter in the weight saves or hands the note to the amount
// field, whose Enter saves (consignentrysave.h). F2 in the number opens the edit mode of
// the entered rows (administrators). Its keys are a `Road` (consignRoad()) on the screen's
// own controls. Its files: the controls and the entry's set-up (frmconsignentry.cpp), the
// road (…road.cpp), the saves (…save.cpp), the manifest view and the edit mode (…edit.cpp).
class ConsignEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsignEntryWindow(QWidget *parent = nullptr);

    // Any of the five mode rights (without one the screen is refused and the program ends).
    static bool hasModeRight(const Session &s);
    // The day the booking date moves to when it lies outside the open month: the server's
    // day kept in the open month (ClampDayToMonth), in `year`.
    static QDate dayInOpenMonth(const QDate &serverDate, const QString &monthDb, int year);
    // The fixed city of a hot key (F5 to F12, and Shift alone with them): its code and name;
    // nothing for another key. F8 and Shift+F11 are the regional office's code and the
    // installation's own city.
    struct HotCity {
        QString code, name;
    };
    static std::optional<HotCity> hotCity(int key, Qt::KeyboardModifiers modifiers, const QString &regionCode,
                                          const QString &ownCity);

    qint64 lastConsignNo() const { return mdblConsignNo; }
    ManualEditFrame *editFrame() const { return fraEdit; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using KeyHandler = std::function<bool(QKeyEvent *)>;
    inline static const QString kEntryTitle = QStringLiteral("Consignment Entry");
    inline static const QString kAcct = QStringLiteral("Acct. Party");
    // A text that reads as a number (as the number and city fields test it), and its
    // value (0 when it is none).
    static bool isNumeric(const QString &text);
    static double numberOf(const QString &text);

    void buildControls();
    // The entry frame's rows, built in this order by buildControls.
    void buildHeading(QGridLayout *grid);
    void buildChoices(QGridLayout *grid);
    void buildNumberFields(QGridLayout *grid);
    void buildDestinationFields(QGridLayout *grid);
    void buildPartyFields(QGridLayout *grid);
    void buildAddressFields(QGridLayout *grid);
    void buildManifestGrid(QGridLayout *grid);
    void fitFieldWidths(QGridLayout *grid);
    void wireKeys();
    // The entry's steps in order: each control, its keys, where its Enter and Up lead.
    Road consignRoad();
    void connectEditMode();
    void Form_Activate();
    void cmdNew_Click();
    void EnableEntryFields(bool enabled);
    void ClearEntryFields();
    void EndEntry();
    void fillModes(const QString &bookingType);
    void fillPickupCentres();
    QString mode() const;
    QString bookingType() const;

    bool dtpBookingDate_KeyDown(QKeyEvent *k);
    bool lstMode_KeyDown(QKeyEvent *k);
    void dtpBookingDate_LostFocus();
    void resetBookingDate();
    bool txtConsignNo_KeyDown(QKeyEvent *k);
    bool txtOrvCNo_KeyDown(QKeyEvent *k);
    bool cityKey(QKeyEvent *k, bool byName);
    void offerCityList(bool fromName);
    void refillCityList(bool fromName);
    void closeCityList();
    void cityFound(const City &c, bool byName);
    bool lstCity_KeyDown(QKeyEvent *k);
    void selectRegion(const QString &region);
    bool lstRegion_KeyDown(QKeyEvent *k);
    bool txtPartyCode_KeyDown(QKeyEvent *k);
    void refillPartyList();
    bool lstAcctPartyList_KeyDown(QKeyEvent *k);
    void partyFound(const ManualParty &party);
    bool txtEmpCode_KeyDown(QKeyEvent *k);
    bool senderKey(int line, QKeyEvent *k);
    bool receiverKey(int line, QKeyEvent *k);
    bool hotKey(QKeyEvent *k, QLineEdit *codeBox, QLineEdit *nameBox);
    bool txtWeight_KeyDown(QKeyEvent *k);
    bool txtAmount_KeyDown(QKeyEvent *k);
    void takeWorkBranch(const ConsignResult &r);
    void afterSave(const ConsignResult &r, bool fromWeight);
    void showRefusal(const ConsignResult &r);
    void ShowManifestDetails();
    void openEditMode();
    ConsignEntry consignEntry() const;
    void focus(QWidget *w);

    // Controls, by their names on the form.
    QLabel *lblTitle = nullptr, *lblBranchName = nullptr, *lblSystemDate = nullptr, *lblSystemTime = nullptr,
           *lblDay = nullptr, *lblRecCount = nullptr, *lblPartyCode = nullptr, *lblBTypeFlag = nullptr, *lblF3 = nullptr,
           *lblEditMessage = nullptr, *lblCityStatus = nullptr;
    QDateEdit *dtpBookingDate = nullptr;
    QComboBox *cboPickupCenter = nullptr, *cboBookingType = nullptr, *lstMode = nullptr, *cboRateType = nullptr,
              *lstRegion = nullptr;
    QLineEdit *txtConsignNo = nullptr, *txtCityCode = nullptr, *txtDestination = nullptr, *txtPartyCode = nullptr,
              *txtEmpCode = nullptr, *txtContValue = nullptr, *txtNoOfPcs = nullptr, *txtWeight = nullptr,
              *txtAmount = nullptr, *txtSearchCode = nullptr, *txtOrvCNo = nullptr, *txtFlyerNo = nullptr,
              *txtContentValue = nullptr;
    std::array<QLineEdit *, 5> txtFAddress{}, txtToAddress{};
    QListWidget *lstCity = nullptr, *lstAcctPartyList = nullptr;
    QGroupBox *fraOrv = nullptr, *fraManifest = nullptr;
    QTableWidget *msgQuery = nullptr;
    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdExit = nullptr;
    QWidget *fraEntry = nullptr;  // the entry fields, hidden while the edit mode is open
    ManualEditFrame *fraEdit = nullptr;
    appclock::Timer *Timer1 = nullptr;
    ScreenRoad m_road{this, [this](QWidget *w) { focus(w); }};  // the keys of the controls as wired

    // Form values. Those of Kept last until the program ends: the window closed and opened
    // again finds them as they were (its loading sets only the others).
    struct Kept {
        qint64 mdblConsignNo = 0;
        QString mstrHubCode, mstrRegion;
        std::array<QString, 5> mstrFromAddress;
        QString mstrEmpCode, mstrPartyCode;
        double mdblRerateAmount = 0, mdblObcShareAmount = 0;
    };
    static std::shared_ptr<Kept> kept();
    const std::shared_ptr<Kept> m_kept = kept();
    qint64 &mdblConsignNo = m_kept->mdblConsignNo;    // the number last accepted in the number box
    QString &mstrHubCode = m_kept->mstrHubCode;       // the destination city's hub
    QString &mstrRegion = m_kept->mstrRegion;         // the destination city's region
    std::array<QString, 5> &mstrFromAddress = m_kept->mstrFromAddress;  // the sender lines remembered from earlier notes
    QString &mstrEmpCode = m_kept->mstrEmpCode;       // the employee code of the last save from the weight
    QString &mstrPartyCode = m_kept->mstrPartyCode;   // the account party of the last save from the weight
    double &mdblRerateAmount = m_kept->mdblRerateAmount;  // the edit mode's last party re-rating: shown after a save from the weight
    double &mdblObcShareAmount = m_kept->mdblObcShareAmount;  // the OBC share (0 while the branch share is off)
    bool mblnCityList = false;      // the city list is offered from the city code or the destination
    bool mblnCityListFromName = false;
    bool mblnAmountLocked = false;  // the amount field takes no typing (a fixed-rate tariff)
    QString mstrGridCaller;         // "ConsignGrid": the edit mode was opened from the entry fields
};

}  // namespace booking
