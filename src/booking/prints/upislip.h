#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class clsMultiPgPreview;

// The UPI payment slip of a paid booking: heading, date, sender, docket number, consignee
// and amount, and the QR code of the branch's payment link filled for the consignment and
// its total. Printed during the entry, before the save; a pure function of the entry.
namespace booking {

// The payment link: every "#CONNO#" becomes the region code and the trimmed number,
// then every "#AMOUNT#" the total as plain decimal text (150, 150.5).
QString fillPaymentLink(const QString &linkTemplate, const QString &regionCode, const QString &consignNo, double total);

struct UpiSlip {
    QString payment;       // cboPayment: only "UPI" prints
    QDate bookingDate;     // mdtBookingDate
    QString time;          // the server's time now, "HH:mm:ss"
    QString from1, from5;  // txtFAddr1, txtFAddr5
    QString to1;           // txtTAddr1
    QString consignNo;     // txtConsignNo
    double total = 0;      // txtTotalAmt
    QString link;          // the filled payment link
    // Session and installation values.
    QString companyName, regionCode;
    QString officeLine1, officeLine2;
};

// The slip's session and installation values, and the server's time now.
void takeSlipSession(UpiSlip &s, QSqlDatabase main);

// Draws the slip on a started document.
void drawUpiSlip(clsMultiPgPreview &page, const UpiSlip &s);

// Prints the slip on the cash printer (else the current printer). Returns false when
// nothing printed: not a UPI payment, or a printer failure (the operator has been told).
bool printUpiQrSlip(const UpiSlip &s, const QString &cashPrinter);

}  // namespace booking
