#pragma once

#include "booking/form/bookingform.h"

#include <memory>

class QListWidget;

namespace booking {

class ToPartyBlock;
struct ToParty;

// The same-party bulk booking window (frmBulkSameParty): one sender's consignments one
// after another on the counter road. The consignor stays from booking to booking; an
// account party's consignee comes from its address book by code (txtTPartyCode) or name
// (lstToParty) and brings the destination. After the first save the road starts at the
// consignee code ("Acct. Party") or the destination, and a consignee code with Enter goes
// straight to Save. With the scale in use the weight box follows the scale from its first
// focus until the screen closes.
class BulkSamePartyWindow : public BookingForm {
    Q_OBJECT
public:
    explicit BulkSamePartyWindow(QWidget *parent = nullptr);
    ~BulkSamePartyWindow() override;

    static BookingTraits samePartyTraits();

    // No booking stored yet; a booking stored since New (the run repeats its sender).
    bool firstBooking() const { return lastStoredRow().ConsignmentNo == 0; }
    bool repeatBooking() const { return storedSinceNew(); }
    double partyAmount() const { return mdblAmount; }

protected:
    QWidget *cityTakenField() override;

private:
    bool onChoice(QKeyEvent *k);
    bool onCityCodeUp(QKeyEvent *k);
    bool onCityList(QKeyEvent *k);
    bool onConsigneeCode(QKeyEvent *k);
    bool onConsigneeList(QKeyEvent *k);
    bool onConsignorLine1(QKeyEvent *k);
    bool onPaidList(QKeyEvent *k);
    bool onConsigneeLine(int i, QKeyEvent *k);
    bool onPieces(QKeyEvent *k);
    bool onAmount(QKeyEvent *k);
    void refillPaidList();
    void refillConsignees();
    // A consignee of the book: lines, destination, the city's hub and region.
    void takeConsignee(const ToParty &p);
    void accountAmount();
    void endOfConsignee();
    void toSave();
    QWidget *consignorOrConsignee(bool repeatCounts) const;
    void selectRegion(const QString &region);

    std::unique_ptr<ToPartyBlock> m_toParty;
    QListWidget *lstPaidParty = nullptr;
    bool mblnPaidPartySearch = false;
};

}  // namespace booking
