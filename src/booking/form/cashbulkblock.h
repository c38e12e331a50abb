#pragma once

#include "booking/form/bookingtraits.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace booking {

class AddressBlock;

// The cash bulk switch of the full counters: several cash bookings of one sender in a row.
// F5 in the mode list turns it on and off (a cash booking only; any other mode is told);
// F5 in the city code box only turns it off. Its hint and its "Cash Bulk" box show while
// the mode list has the focus and stay while the switch is on; the box takes no clicks.
// With the switch on, a city taken brings back the sender of the last weighed booking.
class CashBulkBlock : public QObject {
public:
    // The hint label of the screen's field table ("lblCashBulk", a helper).
    static FieldDef hintField(int row, int column);
    // The box is placed right of the hint in the hint's grid.
    CashBulkBlock(QLabel *hint, QComboBox *choice, QObject *parent);

    bool on() const { return m_on; }
    // A key in the mode list: F5 switches for "Paid" and is told for any other mode; true
    // when the key was F5.
    bool modeKey(QKeyEvent *k, const QString &mode);
    // A key in the city code box: F5, with or without Shift, turns the switch off (never
    // on, and puts no city); true when the key was F5.
    bool cityCodeKey(QKeyEvent *k);
    using KeyWire = std::function<void(QWidget *, std::function<bool(QKeyEvent *)>)>;
    // Wires both keys through the screen's `before` (ahead of the road's keys on the mode
    // list and on `cityCode`); `mode` gives the booking mode chosen. The form wires it with
    // its counter road.
    void wire(const KeyWire &before, QLineEdit *cityCode, std::function<QString()> mode);
    // The weight's Enter: the sender's mobile number and GST id are kept beside the lines
    // the address block remembers.
    void keepSender(const QString &mobile, const QString &gstId);
    // A city taken: with the switch on, the sender's five lines, GST id and mobile number
    // are written back as they were kept (empty before any booking was weighed) and true is
    // returned; with it off nothing is written.
    bool fillSender(const AddressBlock &from, QLineEdit *gstId, QLineEdit *mobile) const;
    // The same five lines, GST id and mobile number written back as they were kept, empty
    // when no booking was weighed yet, whether the switch is on or not.
    void putBackSender(const AddressBlock &from, QLineEdit *gstId, QLineEdit *mobile) const;
    // The kept mobile number and GST id held in `mobile` and `gstId` (a screen's memory that
    // outlives its window) instead of the block's own.
    void keepSenderIn(QString &mobile, QString &gstId)
    {
        m_mobile = &mobile;
        m_gstId = &gstId;
    }

private:
    void set(bool on);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_hint;
    QComboBox *m_choice;
    QCheckBox *m_box = nullptr;
    bool m_on = false;
    QString m_ownMobile, m_ownGstId;
    QString *m_mobile = &m_ownMobile, *m_gstId = &m_ownGstId;
};

}  // namespace booking
