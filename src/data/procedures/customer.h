#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>

// This system's own server procedures that a booking calls after its row is stored:
// the customer books (senders by mobile number, the consignee address book, customer
// GST numbers), the log of pincodes outside the service area and the e-invoice queue.
// Each runs in one transaction on the connection given (a savepoint inside the
// caller's) and raises db::DbError; nothing is read back. Texts are stored trimmed.
namespace db::proc {

// Whether TBL_ZIPCODE_MASTER knows the pincode, whatever the row's status.
bool IsZipcodeKnown(QSqlDatabase main, qint64 pincode);

// Logs a booking to a pincode the zip-code master does not know (once per consignment).
void sp_No_Service_Pincode(QSqlDatabase main, qint64 pincode, qint64 consignNo, const QString &loginUser);

// Records the GST number a customer gave with a mobile number (refreshes a known pair).
void SP_INSERT_CUST_GST_DETAILS(QSqlDatabase config, const QString &custGstId, const QString &mobileNo,
                                const QString &branchCode);

// The sender of a mobile number: the number's earliest active row (the one the booking
// screens show) takes the new lines; a number without one gets a row.
void SP_INSERT_CUSTOMER_ADDRESS_DETAILS(QSqlDatabase config, const QString &mobileNo,
                                        const std::array<QString, 5> &fromLines, const QString &branchCode);

// The consignee address book: an address already kept for that mobile number,
// destination and party becomes the newest (and active again), else it is added.
void SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(QSqlDatabase config, const QString &mobileNo, const QString &cityCode,
                                           qint64 pincode, const std::array<QString, 4> &toLines,
                                           const QString &branchCode, const QString &partyCode);

// Queues the e-invoice request of a paid booking (once per consignment); the sender
// of the queue fills Invoice.API_STATUS and GST_IRN when it is answered.
void SP_PAID_GST_EINVOICE(QSqlDatabase main, qint64 consignNo, const QDate &bookingDate);

}  // namespace db::proc
