#pragma once

#include "support/keys.h"

#include <QString>
#include <Qt>

namespace testsupport {

// The sender Anil Kumar of Marine Drive, then the consignee Sreeja Menon of MG Road, each
// block left with Enter on its empty third line.
inline void typeConsignor()
{
    typeEnter(QStringLiteral("ANIL KUMAR"));
    typeEnter(QStringLiteral("MARINE DRIVE"));
    press(Qt::Key_Return);
}
inline void typeConsignee()
{
    typeEnter(QStringLiteral("SREEJA MENON"));
    typeEnter(QStringLiteral("MG ROAD"));
    press(Qt::Key_Return);
}

// The counter screen (frmInvBooking) worked from its number box to Save, as the staff
// type a "Paid" document: 1.2 kg to Kochi, pincode 682016, Anil Kumar of Marine Drive to
// Sreeja Menon of MG Road, 3 pieces, the post office of 682016. The focus should then be
// on Save.
inline void typeCounterBooking(qint64 number)
{
    typeEnter(QString::number(number));
    press(Qt::Key_Return);  // branch
    typeEnter(QStringLiteral("cok"));
    typeEnter(QStringLiteral("682016"));
    press(Qt::Key_Return);  // "Paid"
    typeConsignor();
    typeConsignee();
    typeEnter(QStringLiteral("1.2"));
    press(Qt::Key_Return);  // "Doc"
    typeEnter(QStringLiteral("3"));
    press(Qt::Key_Return);  // amount
    typeEnter(QStringLiteral("682016"));
}

}  // namespace testsupport
