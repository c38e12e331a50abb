/*
 * Builds the one complete booking the save tests start from. A test takes the entry by value,
 * changes the fields it is about and leaves the others filled, so a refusal points to the change.
 */
#include "saveentry.h"

#include <QStringList>

namespace testsupport {

using namespace booking;

namespace {

QStringList regions()
{
    return {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"), QStringLiteral("NORTH"),
            QStringLiteral("SOUTH"), QStringLiteral("WEST")};
}

}  // namespace

booking::BookingEntry paidEntry(const QString &number)
{
    BookingEntry e;
    e.consignNo = number;
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    // Differs from destRegion below, so a row stored with KERALA shows that the destination's
    // region was used and not this one.
    e.region = QStringLiteral("ANDAMAN");
    e.regionEntries = regions();
    e.destRegion = QStringLiteral("KERALA");
    e.hubCode = QStringLiteral("COK");
    e.bookingMode = QStringLiteral("Paid");
    e.partyCode = QStringLiteral("MO001");
    // The outer spaces belong to the value, as a clerk might type them; a name without them was
    // trimmed later.
    e.fromAddr[0] = QStringLiteral(" ANIL KUMAR ");
    e.fromAddr[1] = QStringLiteral("MARINE DRIVE");
    e.toAddr[0] = QStringLiteral("SREEJA MENON");
    e.toAddr[1] = QStringLiteral("MG ROAD");
    e.weight = QStringLiteral("1.200");
    e.documentType = QStringLiteral("Non");
    e.contain[0] = QStringLiteral("BOOKS");
    e.containValue = QStringLiteral("450.00");
    e.pieces = QStringLiteral("1+2");
    e.amountText = QStringLiteral("0.00");
    e.postalCode = 682016;
    e.pinCode = QStringLiteral("682016");
    e.postId = 10012;
    e.clock = QTime(14, 5, 9);
    return e;
}

}  // namespace testsupport
