#pragma once

#include "print/core/linedocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// The paid cash bill ("Consignment Note/Invoice/Declaration") on paper form ZVNTP and the
// tax it declares. The layout is a pure function of the bill's values, which come from
// the stored booking row.
namespace booking {

// The GST of a paid bill.
struct BillTax {
    double igstRate = 0, igstAmount = 0;
    double cgstRate = 0, cgstAmount = 0;
    double sgstRate = 0, sgstAmount = 0;
    int igstStatus = 0;  // 1: IGST alone
    bool gta = false;    // GTA rates (tax category GTA)
    double taxAmount() const { return igstStatus == 1 ? igstAmount : cgstAmount + sgstAmount; }
};

// Whether a region's paid consignments may take the GTA rate (GTA_REGION).
bool isGtaRegion(QSqlDatabase main, const QString &region);

// Tax of a paid amount (tax included). `gtaCase` is the caller's GTA test. With GTA and a
// packing charge, the packing takes the GST rates and the rest the GTA rates; the amounts
// are summed, rates and IGST status are the GTA ones.
BillTax paidBillTax(QSqlDatabase main, const QDate &bookingDate, double amount, double packing,
                    const QString &custGstId, bool gtaCase);

struct CashBill {
    qint64 consignmentNo = 0;
    QDate bookingDate;
    QString bookingTime, pieces, destination, from1, from2, to1, custGstId, branchCode, irn;
    double weight = 0;     // the printed weight
    bool volumetric = false;
    double amount = 0;     // total, tax included
    double packing = 0;
    BillTax tax;
    QString phoneLine;     // "MobileNo1,MobileNo" of the booking branch
    bool duplicate = true; // an ordinary user's reprint: "DUPLICATE BILL", the bare number
    // Session values.
    QString regionCode, companyName, companyGstId, margin;
    int cashPrintPercentage = 0;
};

// The bill's values from a stored Invoice row (all columns).
CashBill cashBillFromRow(const QSqlRecord &row);
print::LineDocument cashBillLayout(const CashBill &bill);

// The counter's cash bill of a paid booking just saved (PrintCashBill), its form with the
// booking conditions and the GTA declaration (PrintCashBillGta), and the manual-number
// counter's thermal form (no delivery type, weight mark or e-invoice reference; the
// weight 7 wide; headings centred in blanks on 40, 36 and 34 columns).
enum class PaidBillForm { Plain, Gta, Thermal };

struct PaidBill {
    PaidBillForm form = PaidBillForm::Plain;
    QDate date;
    QString time, pieces, destination, from1, from2, to1, deliveryType, contents, custGstId;
    QString consignNo, branchCode, documentType, mode, irn;
    double weight = 0, totWeight = 0, docWeight = 0;
    bool volumetric = false;
    double contentValue = 0, total = 0;
    double igst = 0, cgst = 0, sgst = 0;
    int igstStatus = 0;
    bool gta = false;
    // Session values.
    QString companyName, companyGstId, mobile1, mobile2, regionCode, margin;
};

// The bill's values from the stored row, the save's tax values and the session.
struct BookingPrintData;
PaidBill paidBillFrom(const BookingPrintData &b, PaidBillForm form);
// The bill of its form (the thermal form is thermalBillLayout()).
print::LineDocument paidBillLayout(const PaidBill &b);
print::LineDocument thermalBillLayout(const PaidBill &b);
// Prints it on the cash printer (else the current one) on form ZVNTP; false when
// nothing printed (the operator has been told).
bool printPaidBill(const PaidBill &b, const QString &cashPrinter);

// Firm texts of the bill (address, tracking and complaints lines).
struct BillTexts {
    QString address1, address2, trackingLine, complaintsLine;
};
BillTexts billTexts();

}  // namespace booking
