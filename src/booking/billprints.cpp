/*
 * Turns a booking row into the printed lines of a cash bill, including its tax split. The parts
 * meet in CashBill: cashBillFromRow copies what the row holds, paidBillTax gets the tax from the
 * rate functions on the main connection, and cashBillLayout lays out the filled struct as a
 * LineDocument. The row reader does not set the tax, margin, company name and GST number, phone
 * line, region code, duplicate flag or cashPrintPercentage, so these have to be in place before
 * the layout runs.
 */
#include "booking/billprints.h"

#include "booking/noteprints.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "print/linefields.h"

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {

// Fixed notation keeps large sums out of exponent form: 1234567.5 gives 1234567.50, with no
// thousands separators.
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

QString centred(const QString &text, int width = 40)
{
    return print::centred(text, width);
}

print::PrintFont lucida(double size, bool bold = false)
{
    return print::PrintFont(QStringLiteral("Lucida Console"), size, bold);
}

}  // namespace

BillTexts billTexts()
{
    const OfficeTexts office = officeTexts();
    return {office.street, office.locality, QStringLiteral("Track: www.zevana.in"),
            QStringLiteral("Complaints: care@zevana.in")};
}

// The existence of a row is the whole answer; the selected 1 is never read.
bool isGtaRegion(QSqlDatabase main, const QString &region)
{
    return db::firstRow(main, QStringLiteral("SELECT 1 FROM GTA_REGION WHERE Region = ?"), {region.trimmed()}).has_value();
}

// A non-GTA bill is taxed as one sum. A GTA bill is split: with amount 1200 and packing 200, the
// 200 goes through the ordinary GST rate and the remaining 1000 through the GTA rate, and the two
// tax amounts are added up.
BillTax paidBillTax(QSqlDatabase main, const QDate &bookingDate, double amount, double packing,
                    const QString &custGstId, bool gtaCase)
{
    BillTax t;
    const QString gst = custGstId.trimmed();
    // Rates and IGST status are overwritten by each call, while amounts are replaced or summed
    // depending on add. After two calls the rates are therefore those of the last one.
    auto take = [&t](const db::proc::GstSplit &s, bool add) {
        t.igstRate = s.IGST_TAX;
        t.cgstRate = s.CGST_RATE;
        t.sgstRate = s.SGST_RATE;
        t.igstStatus = s.IGST_STATUS;
        t.igstAmount = (add ? t.igstAmount : 0) + s.IGST_AMT;
        t.cgstAmount = (add ? t.cgstAmount : 0) + s.CGST_AMT;
        t.sgstAmount = (add ? t.sgstAmount : 0) + s.SGST_AMT;
    };
    if (!gtaCase) {
        take(db::proc::fn_GET_PAID_GST_RATE(main, bookingDate, amount, gst), false);
        return t;
    }
    t.gta = true;
    if (packing != 0) take(db::proc::fn_GET_PAID_GST_RATE(main, bookingDate, packing, gst), false);
    // Must come after the packing call, so that the GTA rates and status are the ones left in the
    // result; add keeps the packing tax already taken.
    take(db::proc::fn_GET_PAID_GTA_RATE(main, bookingDate, amount - packing, gst), true);
    return t;
}

// Columns are looked up by name, so their order in the SELECT does not matter. Text is trimmed
// here, which lets the layout test fields such as custGstId with isEmpty alone.
CashBill cashBillFromRow(const QSqlRecord &r)
{
    auto s = [&r](const char *c) { return r.value(QLatin1String(c)).toString().trimmed(); };
    CashBill b;
    b.consignmentNo = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
    b.bookingDate = db::toDate(r.value(QStringLiteral("BookingDate")));
    b.bookingTime = s("BookingTime");
    b.pieces = s("Pieces");
    b.destination = s("Destination");
    b.from1 = s("FromAddress1");
    b.from2 = s("FromAddress2");
    b.to1 = s("ToAddress1");
    b.custGstId = s("CUST_GST_ID");
    b.branchCode = s("BranchCode");
    b.volumetric = r.value(QStringLiteral("VOL_METRIC_STATUS")).toInt() == 1;
    // TOT_WEIGHT counts only for a volumetric booking and only when it is not NULL; otherwise
    // Weight is printed, even if the bill is marked VMW.
    b.weight = b.volumetric && !r.value(QStringLiteral("TOT_WEIGHT")).isNull() ? r.value(QStringLiteral("TOT_WEIGHT")).toDouble()
                                                                               : r.value(QStringLiteral("Weight")).toDouble();
    b.amount = r.value(QStringLiteral("Amount")).toDouble();
    b.packing = r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
    // The IRN is taken over only with API_STATUS 1; otherwise it is left unset and the layout
    // drops its two lines.
    if (r.value(QStringLiteral("API_STATUS")).toInt() == 1) b.irn = s("GST_IRN");
    return b;
}

// Lines print in the order they are added here. Each optional part, such as the duplicate mark,
// shipper GST number, packing, GTA note or IRN, adds its lines only when its condition holds, so
// the bill's length varies.
print::LineDocument cashBillLayout(const CashBill &b)
{
    print::LineDocument doc(lucida(10));
    const QString m = b.margin;
    const BillTexts texts = billTexts();
    const BillTax &t = b.tax;
    doc.newLine();
    doc.line(lucida(10), m + centred(QStringLiteral("CONSIGNMENT NOTE/INVOICE/DECLARATION")), 40);
    doc.line(lucida(10, true), m + centred(b.companyName.toUpper(), 36));
    doc.line(lucida(10), m + centred((t.gta ? QStringLiteral("Tax Category - GTA") : QStringLiteral("Tax Category - Courier")).toUpper()), 40);
    if (b.duplicate) doc.line(lucida(10, true), m + centred(QStringLiteral("DUPLICATE BILL")));
    doc.line(lucida(9), m + centred(texts.address1));
    doc.line(lucida(9), m + centred(texts.address2));
    doc.line(lucida(9), m + centred(b.phoneLine), 40);
    doc.line(lucida(9), m + centred(QStringLiteral("GST:") + b.companyGstId), 80);
    doc.line(lucida(10), m + QStringLiteral("Docket No.:"));
    // A duplicate shows the bare number in a 12-wide field; a first print puts the region code
    // directly before it.
    doc.line(lucida(22, true), m + (b.duplicate ? leftNumber(QString::number(b.consignmentNo), 12)
                                                : b.regionCode.trimmed() + QString::number(b.consignmentNo)));
    doc.line(lucida(9), m + texts.trackingLine, 40);
    doc.line(lucida(9), m + texts.complaintsLine, 60);
    // Cutting to eight characters drops fractions of a second, so 14:05:09.123 parses as 14:05:09.
    // Text that does not parse is printed as stored, cut to the field.
    const QTime time = QTime::fromString(b.bookingTime.left(8), QStringLiteral("HH:mm:ss"));
    doc.line(lucida(9), m + QStringLiteral("Date:") + leftField(b.bookingDate.toString(QStringLiteral("dd/MM/yy")), 8) + sp(1)
                            + leftField(time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : b.bookingTime, 8),
             40);
    doc.line(lucida(9), m + QStringLiteral("From: ") + leftField(b.from1, 30));
    doc.line(lucida(9), m + leftField(b.from2, 30), 40);
    if (!b.custGstId.isEmpty()) doc.line(lucida(9), m + QStringLiteral("Shipper GST No.: ") + leftField(b.custGstId, 15));
    doc.line(lucida(10), m + QStringLiteral("To: ") + leftField(b.to1, 28));
    // text() leaves the line open, so the label and the bold value share one line until newLine
    // ends it.
    doc.text(lucida(10), m + QStringLiteral("Dest. ")).text(lucida(10, true), leftField(b.destination, 17)).newLine(40);
    doc.line(lucida(10), m + QStringLiteral("Wgt:") + rightNumber(QString::number(b.weight, 'f', 3), 7) + sp(2)
                             + QStringLiteral("Nos.:") + leftField(b.pieces, 3) + sp(1)
                             + (b.volumetric ? QStringLiteral("VMW") : QStringLiteral("NW")),
             40);
    // Only the value 1 puts the percentages in the tax headings; the tax amounts print either way.
    const bool rates = b.cashPrintPercentage == 1;
    const auto rate = [](double r) { return print::rightField(money(r), 4); };  // 18.00 prints 18.0
    // The bill amount already includes the tax, so the taxable value is found by subtraction:
    // 118.00 with 18.00 tax prints 100.00.
    const QString taxable = rightNumber(money(b.amount - t.taxAmount()), 8);
    // Status 1 prints a single IGST column; any other value prints CGST and SGST side by side.
    if (t.igstStatus == 1) {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(1) + QStringLiteral("IGST")
                                 + (rates ? QStringLiteral("@") + rate(t.igstRate) : QString()));
        doc.line(lucida(10, true), m + taxable + sp(4) + rightNumber(money(t.igstAmount), 6));
    } else {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value")
                                 + (rates ? sp(1) + QStringLiteral("CGST@") + rate(t.cgstRate) + sp(1) + QStringLiteral("SGST@")
                                                + rate(t.sgstRate)
                                          : sp(4) + QStringLiteral("CGST") + sp(6) + QStringLiteral("SGST")));
        doc.line(lucida(10, true), m + taxable + sp(6) + rightNumber(money(t.cgstAmount), 6) + sp(3)
                                       + rightNumber(money(t.sgstAmount), 6));
    }
    doc.text(lucida(10), m + QStringLiteral("Total ")).text(lucida(10, true), rightNumber(money(b.amount), 8)).newLine();
    if (b.packing != 0) {
        doc.line(lucida(10), m + QStringLiteral("Addl. Air Freight Charges 20% "));
        doc.line(lucida(10), QStringLiteral("Rs.") + money(b.packing) + QStringLiteral(" Included."));
    }
    if (t.gta) {
        doc.line(lucida(10), m + QStringLiteral("Tax Paid by "));
        doc.line(lucida(10), m + QStringLiteral("Zavonex"));
    }
    doc.feed(40);
    doc.line(lucida(10), m + QStringLiteral("Branch:") + leftField(b.branchCode, 4));
    if (!b.irn.trimmed().isEmpty()) {
        // The IRN is broken after 30 characters, and the rest follows on a second line that begins
        // with a dash.
        const QString irn = b.irn.trimmed();
        doc.line(lucida(10), m + QStringLiteral("IRN No.:") + irn.left(30));
        doc.line(lucida(10), m + QStringLiteral("- ") + irn.mid(30));
    }
    doc.line(lucida(10), m + sp(5) + QStringLiteral("--------------X---------------"));
    return doc;
}

}  // namespace booking
