#pragma once

#include "booking/form/bookingform.h"
#include "booking/save/concessionsave.h"

namespace booking {

// The older concession booking window (frmInvBookingConcessionMF): the concession
// screen's older traits (ConcessionBookingWindow::olderTraits()) on the counter road,
// numbered by this machine, every booking filed into this PC's open "HOTC" packet of the
// manifest destination asked last. Its own handlers are the ones where its road leaves
// the counter's: the booking type and the modes it offers, the mode's party, document
// count and staff fields, the type, weight, contents and pieces, F3/F4 on the city code.
// Its files: the set-up (frmconcessionbookingmf.cpp), the road (…mfroad.cpp), the address
// lines (…mfaddress.cpp). Its prints are its traits' plan (olderConcessionPrintPlan()). Its save
// is its traits' store: saveOlderConcessionBooking() of olderConcessionEntryOf(entry()).
class OlderConcessionBookingWindow : public BookingForm {
    Q_OBJECT
public:
    explicit OlderConcessionBookingWindow(QWidget *parent = nullptr);

    const ConcessionRun &run() const { return *m_run; }

    // The modes a booking type offers, in the list's order (empty: the list stays as it
    // is); at the branch's Enter a type without its own modes offers "Paid".
    static QStringList modesOfType(const QString &bookingType, bool atBranch);

protected:
    bool modeOffered(const QString &mode) const override;
    void numberStartsSeries() override;

private:
    // The run the traits' store counts.
    OlderConcessionBookingWindow(std::shared_ptr<ConcessionRun> run, QWidget *parent);
    // The counter road with this form's steps, and its handlers on the road's controls.
    void useOlderRoad();
    QString bookingType() const;
    bool bookingTypeEnter();
    void choiceEnter();
    bool documentCountEnter();
    bool empCodeEnter();
    bool pickupEnter();
    void typeEnter();
    bool weightEnter();
    bool containValueEnter();
    bool piecesEnter();
    void districtStep();
    void closePackets(bool all);
    void docWeightLimitFromRegion();
    // The address lines' own road: Enter and Up on consignor (`from`) or consignee line
    // `i` (0 to 4), and the Right arrow that consignor lines 3 to 5 swallow; false for other keys.
    bool addressKey(bool from, int i, QKeyEvent *k);
    bool addressEnter(bool from, int i);
    void addressUp(bool from, int i);
    bool lineThreeEnter(bool from);
    bool lineFiveEnter(bool from);
    bool tenDigitsTaken(QLineEdit *line);
    // Whether line 3 of the block is in mobile mode (its mobile rule holds now).
    bool mobileMode(bool from) const;
    bool smsCity() const;
    QLabel *lblSMSStatus = nullptr;
    // The characters line 3 of the consignor [0] and consignee [1] block takes by typing:
    // 10 in mobile mode, else 30, set each time the line gets the focus. A text put in by
    // the program (a party's address, F4) is never cut to it.
    int m_lineThreeTyped[2] = {30, 30};

    const std::shared_ptr<ConcessionRun> m_run;
    bool m_typeEntered = false;  // the booking type's Enter has chosen the modes
};

}  // namespace booking
