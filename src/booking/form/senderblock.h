#pragma once

#include "booking/form/bookingform.h"

#include <QSqlDatabase>
#include <optional>

// The sender by mobile number ("Mobile No. (FROM)"): Enter checks the number and fills the
// consignor lines from the sender kept for it.
namespace booking {

class AddressBlock;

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

}  // namespace booking
