#pragma once

#include "booking/save/concessionsave.h"

// The save of the older concession form (frmInvBookingConcessionMF): the concession
// screen's checks that it shares, taken by name, with its own mobile-line, premium-service,
// employee and number checks, the amount by mode and type (charges::olderSaveAmount), the
// pincode confirmation and the zero-amount refusal; a 42-column row stored with the
// machine's series upkeep; after the commit the automatic manifest of the manifest
// destination and the close of a used-up series, each of which may fail on its own
// without undoing the booking. Tariffs, the bulk window and the month check take the PC's
// date; the booking date and time of entry are the server's.
namespace booking {

// What the older form holds: the concession entry's fields it has (booking type, branch,
// pickup, employee code, the amount the fields set); the post office's post id, the
// postal code typed after the city, the manifest destination and the document weight
// limit are the base entry's.
using OlderConcessionEntry = ConcessionEntry;

// The checks in their order, named: month, bookingType, cityCode, destination, region,
// pieces, weight, cashPartyCode, documentWeight, concessionMode, zeroAmount, bulkPeriod,
// bulkRate, smsCity, consignorMobile, consigneeMobile, orvane, employee, series, booked,
// amount, pincode, postalCode, amountZero.
const SaveChecks &olderConcessionSaveChecks();
// The row's columns: the base counter's 37 and Weight_Type, BOOKING_TYPE, Pickup,
// SMS_Status, Emp_Code (42).
const InvoiceColumns &olderConcessionColumns();

// "Manual" for a document, "Automatic" for anything else.
QString olderWeightType(const QString &documentType);

// The older form's entry: the concession texts it keys (booking type, branch by its code,
// pickup, employee code; the others stay empty), the amount and tariff the fields set and
// the document limit the type's Enter set (0 until then, as the form holds it).
OlderConcessionEntry olderConcessionEntryOf(const BookingEntry &entry);

// Checks, prices and stores the entry; after the commit files it into this PC's open
// "HOTC" packet of the manifest destination (or tells it was not manifested), closes
// the user branch's series the number used up and looks up the note's sector
// (noteSorting). Failures after the commit are in afterCommitFailures ("<step> failed:
// <text>"), the sector's in sectorFailure; the booking stays stored.
ConcessionResult saveOlderConcessionBooking(const OlderConcessionEntry &entry, const ConcessionContext &ctx);

}  // namespace booking
