#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/consignentrysave.h"

class QDateEdit;
class QGroupBox;
class QTableWidget;

namespace booking {

class ManualEditFrame;

// The manual consignment entry (frmConsignEntryWOAdds): the accounting copies of
// hand-written notes keyed after the fact. Booking date, pickup centre, booking type, mode
// and rate type at the top, then per note the number, the city, the party and employee
// code where the mode or type asks for them, pieces and weight; Enter in the weight saves
// or hands the note to the amount field, whose Enter saves (consignentrysave.h). Its own
// road on BookingForm.
class ConsignEntryWindow : public BookingForm {
    Q_OBJECT
public:
    explicit ConsignEntryWindow(QWidget *parent = nullptr);

    static BookingTraits consignEntryTraits();
    // Any of the five mode rights (without one the screen is refused and the program ends).
    static bool hasModeRight(const Session &s);
    // The day the booking date moves to when it lies outside the open month: the server's
    // day kept in the open month (ClampDayToMonth), the PC's year.
    static QDate dayInOpenMonth(const QDate &serverDate, const QString &monthDb, int pcYear);

    qint64 lastConsignNo() const { return mdblLastConsignNo; }
    ManualEditFrame *editFrame() const { return fraEdit; }

protected:
    void EnableEntryFields(bool enabled) override;
    void ResetEntry() override;
    BookingEntry entry() const override;

private:
    ConsignEntry consignEntry() const;
    void fillModes(const QString &bookingType);
    bool onBookingDate(QKeyEvent *k);
    bool onConsignNo(QKeyEvent *k);
    bool onCity(QKeyEvent *k, bool byName);
    void afterCity();
    bool onPartyCode(QKeyEvent *k);
    bool onEmpCode(QKeyEvent *k);
    bool onWeight(QKeyEvent *k);
    bool onAmount(QKeyEvent *k);
    void afterSave(const ConsignResult &r);
    void showRefusal(const ConsignResult &r);
    void ShowManifestDetails();
    // The edit mode (F2 in the number box, administrators only).
    void openEditMode();
    bool partyPath() const;

    QDateEdit *dtpBookingDate = nullptr;
    QGroupBox *fraOrv = nullptr;
    QGroupBox *fraManifest = nullptr;
    QTableWidget *msgQuery = nullptr;
    ManualEditFrame *fraEdit = nullptr;
    QString mstrGridCaller;  // "ConsignGrid": the edit mode was opened from the entry fields

    // Form values.
    qint64 mdblLastConsignNo = 0;   // the number last accepted in the number box
    QString mstrHubCode;            // the destination city's hub
    QString mstrCityRegion;         // the destination city's region
    QString mstrEmpCode;            // the employee code of the last save
    QString mstrPartyCode;          // the account party of the last save
    double mdblRerateAmount = 0;    // the amount shown after a save
    bool mblnAmountLocked = false;  // the amount field takes no typing (a fixed-rate tariff)
};

}  // namespace booking
