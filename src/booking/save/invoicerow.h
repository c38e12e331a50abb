#pragma once

#include "data/pipeline.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

// The booking row (table Invoice of the monthly database): the one definition every
// booking screen writes through. Columns not named here keep their table defaults
// (CancelStatus 0, PrintStatus 0, MainStatus 1, InvBillUpdate 0, DeliveryStatus 'N').
namespace booking {

struct InvoiceRow {
    QDateTime BookingDate;  // day only (time 0)
    qint64 ConsignmentNo = 0;
    QString Destination;
    QString CityCode;
    QString Region;
    QString FromAddress[5];
    QString ToAddress[5];
    double Weight = 0;
    double Amount = 0;
    QString HubCode;
    QString TransactionMode;
    QString PartyCode;
    QString Pieces;
    QString DocumentType;
    QString Contain[3];
    double ContainValue = 0;
    QString BranchCode;
    QString BookingTime;  // "HH:MM:SS"
    QDateTime EntryDate;  // the server's moment of the insert
    QString BookingMode = QStringLiteral("Computer");
    QString DeliveryStatus = QStringLiteral("N");
    QString CreateUser;
    QDateTime CreateDate;
    QString MachineID;
    QString Booked_Branch;
    double Pincode = 0;  // POST_ID of the chosen post office (base screen), else 0
    QString Booked_By;

    // Full booking screens (the concession counter and its kind).
    QString Weight_Type, BOOKING_TYPE, Pickup, Emp_Code, COD_CHARGE_TYPE, PACKING_TYPE, CUST_GST_ID, MOBILE_No, Ver_No,
        SUB_BRANCHCODE, PAYMENT_TYPE, PAYMENT_REFNO, DELIVERY_TYPE, RATE_TYPE, COMP_CODE;
    int SMS_Status = 0, IGST_STATUS = 0, GTA_STATUS = 0, CC_Priority = 0, VOL_METRIC_STATUS = 0, LOCAL_BOOKING_STATUS = 0;
    double COD_INV_AMOUNT = 0, COD_CHARGES_AMOUNT = 0, PACKING_CHARGE = 0, OBCShareAmount = 0, PAR_LENGTH = 0,
           PAR_WIDTH = 0, PAR_HEIGHT = 0, VOL_WEIGHT = 0, TOT_WEIGHT = 0, ODA_CHARGE = 0, BOOKING_WEIGHT = 0;

    // The row copies another table's row (an app booking's): a text left null is stored
    // as NULL, as the copied column was. A screen's row stores every text it writes, an
    // empty box as the empty text (fittedToColumns).
    bool copiesNulls = false;

    // Read back after the insert (defaults of the table).
    int CancelStatus = 0;
    int PrintStatus = 0;
    int MainStatus = 1;
};

// A column of the insert: its name and how its value comes from the row. A column with
// `serverNow` takes the server's clock in the statement instead of a value.
struct InvoiceColumn {
    QString name;
    std::function<QVariant(const InvoiceRow &)> value;
    bool serverNow = false;
};
using InvoiceColumns = std::vector<InvoiceColumn>;

// The 37 columns of the base booking row, in the order of the base screen's insert. A
// screen's insert is these plus its own (appended).
const InvoiceColumns &invoiceBaseColumnTable();
InvoiceColumns withColumns(InvoiceColumns base, const InvoiceColumns &extra);
// The 32 further columns of the full booking screens (Weight_Type .. LOCAL_BOOKING_STATUS):
// with the base ones the 69 of the concession counter's row.
const InvoiceColumns &invoiceFullColumns();
// Their names, and their values for a row, in the same order (the value of a serverNow
// column is the row's own, as read back).
const QStringList &invoiceBaseColumns();
QVariantList invoiceBaseValues(const InvoiceRow &row);

// Inserts the row with the columns given (the base ones by default); EntryDate is the
// server's clock at the insert. Throws db::DbError (isDuplicate() when the number is
// already in the table).
void insertInvoice(QSqlDatabase main, const InvoiceRow &row);
void insertInvoice(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns);
// The same insert as a statement, to send with others (db::sendTogether).
db::Statement invoiceInsert(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns);
// Inserts a booking's row and records it in its series (RecordSeriesBooking, the series
// type given, "Computer" by default): both or neither. On PostgreSQL one statement outside a transaction the caller holds,
// so the server commits it as it ends: the series row, which every counter booking from
// that series waits on, is held for the server's own work, never across a round trip.
void insertInvoiceRecordingSeries(QSqlDatabase main, const InvoiceRow &row, const InvoiceColumns &columns,
                                  const QString &branchCode, const QString &hostName,
                                  const QString &seriesType = QStringLiteral("Computer"));
// The stored row of a number, or a row with ConsignmentNo 0 when there is none.
InvoiceRow readInvoice(QSqlDatabase main, qint64 consignmentNo);
InvoiceRow invoiceFromRecord(const QSqlRecord &r);

}  // namespace booking
