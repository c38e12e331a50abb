#pragma once

#include "booking/form/bookingtraits.h"

#include <optional>

class QLabel;
class QLineEdit;

// The COD invoice amount of a cash-on-delivery booking (its caption the screen's own,
// BookingBlocks::codCaption): shown for the booking types that book COD, hidden and "0"
// for the others.
namespace booking {

inline const QString kCodType = QStringLiteral("COD");

class CodBlock {
public:
    // The amount box (8 characters, two decimals) at its place in the grid, under its caption.
    static FieldDef field(int row, int column, const QString &caption);
    CodBlock(QLineEdit *amount, QLabel *caption);

    // The booking type chosen: COD shows the box, any other type hides it at "0".
    void showFor(const QString &bookingType);
    QString text() const;
    // Enter in the box: a COD booking needs an amount (the refusal text); other types pass.
    static std::optional<QString> enterRefusal(const QString &bookingType, const QString &amountText);

private:
    QLineEdit *m_amount;
    QLabel *m_caption;
};

}  // namespace booking
