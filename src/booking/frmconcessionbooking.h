#pragma once

#include "booking/bookingform.h"
#include "booking/concessionsave.h"

class QCheckBox;
class QLineEdit;

namespace booking {
class ConcessionPrintControls;
}

namespace booking {

// The concession counter booking window (frmInvBookingConcession): every field the
// booking row holds, the number from the series of the booking mode, the sender by mobile
// number, the consignee address book, box sizes, packing, and, in the manifesting mode,
// each booking filed into the day's packet of its manifest destination. Its traits plus
// its own key handlers on BookingForm; the save is saveConcessionBooking().
class ConcessionBookingWindow : public BookingForm {
    Q_OBJECT
public:
    explicit ConcessionBookingWindow(QWidget *parent = nullptr);

    static BookingTraits concessionTraits();

    void ResetEntry() override;
    void save() override;
    ConcessionEntry concessionEntry() const;

private:
    static void info(const QString &text, const QString &title = {});
    void registerKeys();
    void cacheMasters();
    void buildCashBulk();
    void switchCashBulk();
    bool onConsignNo(QKeyEvent *k);
    void choiceEnter();
    bool onPostalCode(QKeyEvent *k);
    bool onCityField(QKeyEvent *k, bool byName);
    void cityAccepted();
    bool onMobile(QKeyEvent *k);
    bool onGstId(QKeyEvent *k);
    bool onPartyCode(QKeyEvent *k);
    bool onEmpCode(QKeyEvent *k);
    bool onAddress(bool from, int i, QKeyEvent *k);
    void typeEnter();
    bool onWeight(QKeyEvent *k);
    void volEnter();
    bool onHeight(QKeyEvent *k);
    void packingEnter();
    bool onPackingAmount(QKeyEvent *k);
    bool onAmount(QKeyEvent *k);
    void amountAccepted(double total);
    void amountRoad(bool afterPacking);
    void printUpiSlip(double total);
    void printStored(const ConcessionResult &r, bool concessionBillDue);
    void applyAmountRule(double weight);
    void closePackets(bool all);
    void afterSave(const ConcessionResult &r);
    void proposeModeNumber();
    bool chain(QKeyEvent *k, QWidget *next);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *e(const char *name) const { return edit(QLatin1String(name)); }

    bool m_numberChecked = false;   // the number passed its Enter check since it last had the focus
    qint64 m_proposed = 0;          // the number proposed from the mode's series (0: none)
    double m_bookingAmount = 0;     // the amount the amount field accepted
    double m_tariffMinimum = 0;     // the tariff of the weight or box sizes
    QString m_nonDailyDelivery;     // "YES": the pincode has no daily document delivery
    QString m_lastPartyCode;
    double m_docWeightLimit = 0.25; // the largest weight of a document
    int m_concessionCount = 0;      // "Concession" bookings of the run
    qint64 m_concessionFirst = 0, m_concessionLast = 0;
    ConcessionPrintControls *m_prints = nullptr;
    QCheckBox *chkCashBulk = nullptr;
    bool m_cashBulk = false;        // cash bulk: after a save the pincode is next
};

}  // namespace booking
