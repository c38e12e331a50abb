#pragma once

#include "booking/form/bookingtraits.h"

#include <QSqlDatabase>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The sender by mobile number ("Mobile No. (FROM)"): Enter checks the number and fills the
// consignor lines from the sender kept for it.
namespace booking {

class AddressBlock;
class CityPicker;

class SenderBlock {
public:
    static FieldDef field(int row, int column);  // txtMobileNo, ten digits
    SenderBlock(QLineEdit *mobile, AddressBlock *from);

    // Enter: the refusal text (nothing written), or the consignor lines filled from the
    // configuration database (an unknown number fills line 5 alone). An empty number
    // passes and writes nothing. Database errors are thrown.
    std::optional<QString> enter(QSqlDatabase config, bool upi);
    QString text() const;

private:
    QLineEdit *m_mobile;
    AddressBlock *m_from;
};

// F3, F4 and the counter's hot cities on sender line `i` (0 to 4) of `from`: F3 takes the
// company's city (lines 2 and 3) or the destination's (lines 1, 4 and 5); F4 the line of the
// last weighed entry, moving on as a filled line's Enter would (an empty result stays on
// lines 1 to 3, leaves line 4 for consignee line 1 of `to`; line 5 goes to the consignee's
// mobile, `to` line 5); F5 to F12, with or without Shift, a hot city on lines 1, 3 and 5.
// Nothing when the key is none of these; else the control that takes the focus next (null:
// the focus stays).
std::optional<QWidget *> senderRecallKey(const AddressBlock &from, const AddressBlock &to, const CityPicker &city, int i,
                                         QKeyEvent *k);

}  // namespace booking
