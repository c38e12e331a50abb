/*
 * Builds the cash bills as line documents in two separate ways. For a stored booking,
 * cashBillFromRow() reads the row, paidBillTax() works out the tax and cashBillLayout() prints
 * both; company, margin, region, phone line, tax and the duplicate mark are not set by the row
 * reader and must be filled in before the layout. For a booking at the counter, paidBillFrom()
 * gathers row, save result and session, paidBillLayout() picks the form and printPaidBill() sends
 * it. Amounts include tax, so the layouts subtract the tax to show the taxable value.
 */
#include "booking/prints/billprints.h"

#include "booking/prints/bookingprintdata.h"
#include "booking/prints/notedata.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "print/core/linefields.h"
#include "session/session.h"

#include <QLocale>

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {

QString centred(const QString &text, int width = 40)
{
    // The default of 40 columns suits most heading lines; the company name is given 36.
    return print::centred(text, width);
}

print::PrintFont lucida(double size, bool bold = false)
{
    // Lucida Console has characters of equal width. The bills line up their columns with spaces,
    // so a proportional font would break them.
    return print::PrintFont(QStringLiteral("Lucida Console"), size, bold);
}

// The close of both bills: the GTA lines, the branch and the e-invoice reference.
void billClose(print::LineDocument &doc, const QString &m, bool gta, const QString &branchCode, const QString &irnText)
{
    if (gta) {
        doc.line(lucida(10), m + QStringLiteral("Tax Paid by "));
        doc.line(lucida(10), m + QStringLiteral("Zavonex"));
    }
    doc.feed(40);
    doc.line(lucida(10), m + QStringLiteral("Branch:") + leftField(branchCode, 4));
    // An empty reference prints nothing. Otherwise it takes two lines, the first 30 characters and
    // then the rest after a dash: a reference of 64 characters splits into 30 and 34.
    const QString irn = irnText.trimmed();
    if (!irn.isEmpty()) {
        doc.line(lucida(10), m + QStringLiteral("IRN No.:") + irn.left(30));
        doc.line(lucida(10), m + QStringLiteral("- ") + irn.mid(30));
    }
}

// The booking conditions at size 8; the complaints sentence is split where the form splits it.
void bookingConditions(print::LineDocument &doc, const QString &m, const QString &complaints1, const QString &complaints2)
{
    // The list's order is the printing order; the two complaints parts come from the caller
    // because the forms break that sentence at different words.
    for (const QString &l : {QStringLiteral("Do Not Book Cash,Jewellery,Original Docs,"), QStringLiteral("Passports,Glass,Cr/Dr Cards,Electronic"),
                             QStringLiteral("Valuable Items & Legally Prohibited Items."), complaints1, complaints2,
                             QStringLiteral("Courier's Liability limited to Rs.100/-")})
        doc.line(lucida(8), m + l);
}

}  // namespace

BillTexts billTexts()
{
    // The address comes from officeTexts(), so a change of address there reaches the notes and
    // these bills together; the tracking and complaints lines are kept here.
    const OfficeTexts office = officeTexts();
    return {office.street, office.locality, QStringLiteral("Track: www.zevana.in"),
            QStringLiteral("Complaints: care@zevana.in")};
}

bool isGtaRegion(QSqlDatabase main, const QString &region)
{
    // Only the existence of a row counts; the selected 1 is not read. The region is trimmed before
    // the comparison.
    return db::firstRow(main, QStringLiteral("SELECT 1 FROM GTA_REGION WHERE Region = ?"), {region.trimmed()}).has_value();
}

// Works out the tax contained in a bill. Outside the GTA case the whole amount goes through the
// ordinary paid rate. In the GTA case the packing charge, which is part of the amount, is taxed at
// the ordinary rate and the remainder at the GTA rate: of 500 with packing 100, 100 goes to the
// first function and 400 to the second, and the tax amounts are added.
BillTax paidBillTax(QSqlDatabase main, const QDate &bookingDate, double amount, double packing,
                    const QString &custGstId, bool gtaCase)
{
    BillTax t;
    const QString gst = custGstId.trimmed();
    // Rates and status are replaced on each call, while amounts are replaced or added up depending
    // on add. After two calls the rates are therefore those of the second part, but the amounts
    // cover both.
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
    // The flag also selects the GTA heading and the tax lines at the foot of the bill, so it
    // belongs to the result even when the packing charge is 0.
    t.gta = true;
    // Without packing this step is skipped and the next call adds to the starting amounts of
    // BillTax, so those must be zero.
    if (packing != 0) take(db::proc::fn_GET_PAID_GST_RATE(main, bookingDate, packing, gst), false);
    // This call must stay last: it leaves the GTA rates and status in the result, and with add set
    // it keeps the packing tax already taken.
    take(db::proc::fn_GET_PAID_GTA_RATE(main, bookingDate, amount - packing, gst), true);
    return t;
}

// Reads the bill's booking fields from a record by column name. A column absent from the query
// yields an invalid QVariant and thus empty text or 0 instead of an error, so the SELECT has to
// name all columns used here.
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
    // A volumetric booking is billed on TOT_WEIGHT; when that is NULL, or the booking is not
    // volumetric, the plain Weight is used.
    b.weight = b.volumetric && !r.value(QStringLiteral("TOT_WEIGHT")).isNull() ? r.value(QStringLiteral("TOT_WEIGHT")).toDouble()
                                                                               : r.value(QStringLiteral("Weight")).toDouble();
    b.amount = r.value(QStringLiteral("Amount")).toDouble();
    b.packing = r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
    // The e-invoice reference is taken only with API_STATUS 1. Otherwise it is not set from the
    // row, and billClose() leaves its lines out when it is empty.
    if (r.value(QStringLiteral("API_STATUS")).toInt() == 1) b.irn = s("GST_IRN");
    return b;
}

// Prints the stored booking's bill from top to bottom using nothing but the CashBill and the fixed
// texts, without a database or session read. The margin is text put in front of the lines, so it
// shifts the print without changing the column counts.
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
    // A duplicate shows the bare number in a field of 12; the first print shows the trimmed region
    // code directly followed by the number.
    doc.line(lucida(22, true), m + (b.duplicate ? leftNumber(QString::number(b.consignmentNo), 12)
                                                : b.regionCode.trimmed() + QString::number(b.consignmentNo)));
    doc.line(lucida(9), m + texts.trackingLine, 40);
    doc.line(lucida(9), m + texts.complaintsLine, 60);
    // Only the first 8 characters are parsed, so "14:05:09.000" prints as 14:05:09. If they are
    // not a valid time, the stored text itself is printed, cut to 8.
    const QTime time = QTime::fromString(b.bookingTime.left(8), QStringLiteral("HH:mm:ss"));
    doc.line(lucida(9), m + QStringLiteral("Date:") + leftField(b.bookingDate.toString(QStringLiteral("dd/MM/yy")), 8) + sp(1)
                            + leftField(time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : b.bookingTime, 8),
             40);
    doc.line(lucida(9), m + QStringLiteral("From: ") + leftField(b.from1, 30));
    doc.line(lucida(9), m + leftField(b.from2, 30), 40);
    if (!b.custGstId.isEmpty()) doc.line(lucida(9), m + QStringLiteral("Shipper GST No.: ") + leftField(b.custGstId, 15));
    doc.line(lucida(10), m + QStringLiteral("To: ") + leftField(b.to1, 28));
    doc.text(lucida(10), m + QStringLiteral("Dest. ")).text(lucida(10, true), leftField(b.destination, 17)).newLine(40);
    doc.line(lucida(10), m + QStringLiteral("Wgt:") + rightNumber(QString::number(b.weight, 'f', 3), 7) + sp(2)
                             + QStringLiteral("Nos.:") + leftNumber(b.pieces, 3) + sp(1)
                             + (b.volumetric ? QStringLiteral("VMW") : QStringLiteral("NW")),
             40);
    // The percentages are an option of the bill: with any value other than 1 the headings name the
    // taxes without their rates, while the amounts are printed either way.
    const bool rates = b.cashPrintPercentage == 1;
    const auto rate = [](double r) { return print::rightField(print::moneyText(r), 4); };  // 18.00 prints 18.0
    // The amount already contains the tax, so the taxable value is what remains: 118.00 with 18.00
    // of tax gives 100.00.
    const QString taxable = rightNumber(print::moneyText(b.amount - t.taxAmount()), 8);
    // GST is charged either as IGST alone or as CGST with SGST, so one status decides both the
    // heading and the amounts. Any status other than 1 prints the CGST and SGST pair.
    if (t.igstStatus == 1) {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(1) + QStringLiteral("IGST")
                                 + (rates ? QStringLiteral("@") + rate(t.igstRate) : QString()));
        doc.line(lucida(10, true), m + taxable + sp(4) + rightNumber(print::moneyText(t.igstAmount), 6));
    } else {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value")
                                 + (rates ? sp(1) + QStringLiteral("CGST@") + rate(t.cgstRate) + sp(1) + QStringLiteral("SGST@")
                                                + rate(t.sgstRate)
                                          : sp(4) + QStringLiteral("CGST") + sp(6) + QStringLiteral("SGST")));
        doc.line(lucida(10, true), m + taxable + sp(6) + rightNumber(print::moneyText(t.cgstAmount), 6) + sp(3)
                                       + rightNumber(print::moneyText(t.sgstAmount), 6));
    }
    doc.text(lucida(10), m + QStringLiteral("Total ")).text(lucida(10, true), rightNumber(print::moneyText(b.amount), 8)).newLine();
    // This is information only: the charge is already inside the total printed above and must not
    // be added to it.
    if (b.packing != 0) {
        doc.line(lucida(10), m + QStringLiteral("Addl. Air Freight Charges 20% "));
        doc.line(lucida(10), QStringLiteral("Rs.") + print::moneyText(b.packing) + QStringLiteral(" Included."));
    }
    billClose(doc, m, t.gta, b.branchCode, b.irn);
    doc.line(lucida(10), m + sp(5) + QStringLiteral("--------------X---------------"));
    return doc;
}


// ---- The counter's cash bill (plain and GTA forms) ----

namespace {

// Chooses the weight text of the plain and GTA forms. An account booking heavier than docWeight
// reads "Parcel", and the test uses the plain weight even when the booking is volumetric. For
// other modes the GTA form prints the figure, while the plain form does so only above 1 kg: a
// totWeight of 1.000 reads "WITH IN 1KG" and 1.001 prints the number.
QString weightText(const PaidBill &b)
{
    const bool gtaForm = b.form == PaidBillForm::Gta;
    // The plain form's 11 columns are exactly the length of "WITH IN 1KG"; a narrower field would
    // cut that text.
    const int width = gtaForm ? 7 : 11;
    // The printed figure follows the volumetric flag, whereas the 1 kg test below looks at
    // totWeight in both cases.
    const QString source = QString::number(b.volumetric ? b.totWeight : b.weight, 'f', 3);
    if (b.mode == QLatin1String("Acct. Party"))
        return b.weight > b.docWeight ? print::rightField(QStringLiteral("Parcel"), width) : rightNumber(source, width);
    if (gtaForm || b.totWeight > 1) return rightNumber(source, width);
    return print::rightField(QStringLiteral("WITH IN 1KG"), width);
}

}  // namespace

// Gathers one bill from three sources: the booking row for addresses and weights, the save result
// for the tax, and the session for company, branch phones, region and margin. The layouts then
// need nothing else, so the same PaidBill can go to any form.
PaidBill paidBillFrom(const BookingPrintData &d, PaidBillForm form)
{
    const Session &s = session();
    PaidBill b;
    b.form = form;
    // Date and time come from the save when it holds them and otherwise from the stored row, where
    // the time is cut to 8 characters to drop anything after the seconds.
    b.date = d.save.mdtBookingDate.isValid() ? d.save.mdtBookingDate : db::toDate(d.row.value(QStringLiteral("BookingDate")));
    b.time = d.save.mstrBookingTime.isEmpty() ? d.text("BookingTime").left(8) : d.save.mstrBookingTime;
    b.pieces = d.text("Pieces");
    b.destination = d.text("Destination");
    b.from1 = d.text("FromAddress1");
    b.from2 = d.text("FromAddress2");
    b.to1 = d.text("ToAddress1");
    b.deliveryType = d.text("DELIVERY_TYPE");
    b.contents = d.text("Contain1");
    b.custGstId = d.text("CUST_GST_ID");
    b.consignNo = QString::number(d.consignmentNo());
    b.branchCode = d.workBranch();
    b.documentType = d.text("DocumentType");
    b.mode = d.text("TransactionMode");
    // The reference needs both a customer GST number and API_STATUS 1; with either missing the
    // foot of the bill has no IRN lines.
    if (!b.custGstId.isEmpty() && d.row.value(QStringLiteral("API_STATUS")).toInt() == 1) b.irn = d.text("GST_IRN");
    b.weight = d.number("Weight");
    // A NULL total falls back to the plain weight, so the 1 kg test in weightText() still has a
    // real figure. That makes the order matter: b.weight must be set first.
    b.totWeight = d.row.value(QStringLiteral("TOT_WEIGHT")).isNull() ? b.weight : d.number("TOT_WEIGHT");
    b.docWeight = d.docWeight;
    b.volumetric = d.number("VOL_METRIC_STATUS") == 1;
    b.contentValue = d.number("ContainValue");
    b.total = d.total();
    // The tax amounts and their status have no fallback to the row, unlike date and time. The save
    // data must therefore carry them before this function is called, or the taxable value will be
    // computed from whatever it holds.
    b.igst = d.save.mdblIgstAmount;
    b.cgst = d.save.mdblCgstAmount;
    b.sgst = d.save.mdblSgstAmount;
    b.igstStatus = d.save.mintIgstStatus;
    b.gta = d.save.mintBookingGtaStatus == 1;
    b.companyName = s.gstrCompanyName;
    b.companyGstId = s.gstrCompanyGstId;
    b.mobile1 = s.gstrBranchMobile1;
    b.mobile2 = s.gstrBranchMobile;
    b.regionCode = s.gstrRegionCode;
    b.margin = s.gstrNoteMargin;
    return b;
}

// Prints the plain and GTA forms in one sequence and hands the thermal form to its own function.
// The plain form adds phones, delivery type, contents and declared value and ends at the tear
// line; the GTA form goes on with conditions, enquiry phone and declaration.
print::LineDocument paidBillLayout(const PaidBill &b)
{
    if (b.form == PaidBillForm::Thermal) return thermalBillLayout(b);
    // The form and the tax category are separate things: gtaForm chooses the arrangement, while
    // b.gta chooses the category heading and the tax lines in billClose(). A GTA form can
    // therefore carry the courier heading.
    const bool gtaForm = b.form == PaidBillForm::Gta;
    const OfficeTexts office = officeTexts();
    const QString m = b.margin;
    const int w = gtaForm ? 36 : 40;  // the centring width of the heading lines
    auto centre = [](const QString &text, int width) { return print::centredAtColumn(text, width); };
    print::LineDocument doc(lucida(10));
    doc.newLine();
    const QString title = QStringLiteral("CONSIGNMENT NOTE/INVOICE/DECLARATION");
    doc.line(lucida(10), gtaForm ? centre(title, 40) : title);
    doc.line(lucida(10, true), m + centre(b.companyName.toUpper(), w), 40);
    doc.line(lucida(9), m + centre(gtaForm ? office.secondStreet : office.street, w));
    doc.line(lucida(9), m + centre(gtaForm ? office.secondLocality : office.locality, w));
    if (!gtaForm) doc.line(lucida(9), m + centre((b.mobile1 + QLatin1Char(',') + b.mobile2).trimmed(), 40), 40);
    doc.line(lucida(9), m + centre(QStringLiteral("Transporter ID & GST:") + b.companyGstId, w), 40);
    doc.line(lucida(9), m + centre((b.gta ? QStringLiteral("Tax Category - GTA") : QStringLiteral("Tax Category - Courier")).toUpper(), 40),
             gtaForm ? 40 : 80);
    // The docket number is a number: it prints whole with its whole region code (a cut
    // would name another consignment, or another region's).
    const QString docket = leftNumber(b.regionCode + b.consignNo, 12);
    // 18 columns hold the date, a space and the longest English day name: 8 + 1 + 9 for
    // "Wednesday".
    const QString date = leftField((b.date.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(b.date.dayOfWeek())), 18);
    const QString dateLine = m + QStringLiteral("Date:") + date + sp(1) + leftField(b.time, 8);
    // The sender block is the same on both forms but stands before the docket number on the GTA
    // form and after it on the plain one, so it is kept in one place and called where needed. The
    // GST line is left out when the customer has no number.
    auto shipper = [&] {
        doc.line(lucida(9), m + QStringLiteral("From: ") + leftField(b.from1, 30));
        doc.line(lucida(9), m + leftField(b.from2, 30), 40);
        if (!b.custGstId.isEmpty()) doc.line(lucida(9), m + QStringLiteral("Shipper GST No.: ") + leftField(b.custGstId, 15));
    };
    // Only the GTA form prints this word, beside the destination; anything but an exact "Doc"
    // reads "Non Doc".
    const QString doc7 = leftField(b.documentType == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non Doc"), 7);
    if (gtaForm) {
        doc.line(lucida(10), dateLine, 40);
        shipper();
        doc.line(lucida(10), m + QStringLiteral("Docket No.:"));
        doc.line(lucida(22, true), m + docket);
        doc.line(lucida(10), m + QStringLiteral("To: ") + leftField(b.to1, 28));
        doc.text(lucida(10), m + QStringLiteral("Dest. ")).text(lucida(10, true), leftField(b.destination, 17) + sp(1) + doc7).newLine(40);
    } else {
        doc.line(lucida(10), m + QStringLiteral("Docket No.:"));
        doc.line(lucida(22, true), m + docket);
        doc.line(lucida(9), m + QStringLiteral("Track @ ") + office.trackingWeb, 40);
        doc.line(lucida(9), m + QStringLiteral("Email: ") + office.complaintsMail, 60);
        doc.line(lucida(10), dateLine, 40);
        shipper();
        doc.line(lucida(9), m + QStringLiteral("To: ") + leftField(b.to1, 28));
        doc.text(lucida(9), m + QStringLiteral("Dest. ")).text(lucida(9, true), leftField(b.destination, 17)).newLine(40);
    }
    // piecesField() adds up the two counts of the pieces text, so "2/3" prints 5. The closing mark
    // tells whether the weight is volumetric.
    doc.line(lucida(10), m + QStringLiteral("Wgt:") + weightText(b) + sp(2) + QStringLiteral("Nos.:") + piecesField(b.pieces) + sp(1)
                             + (b.volumetric ? QStringLiteral("VMW") : QStringLiteral("NW")),
             40);
    if (!gtaForm) doc.line(lucida(10), m + QStringLiteral("Delivery Type: ") + leftField(b.deliveryType, 24));
    const bool igstForm = b.igstStatus == 1;
    // Only the taxes of the chosen form are subtracted from the total: 118.00 with CGST 9.00 and
    // SGST 9.00 leaves 100.00. An IGST amount is ignored when the status is not 1.
    const QString taxable = rightNumber(print::moneyText(b.total - (igstForm ? b.igst : b.cgst + b.sgst)), 8);
    if (igstForm) {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(1) + QStringLiteral("IGST"));
        doc.line(lucida(10), m + taxable + sp(6) + rightNumber(print::moneyText(b.igst), 6));
    } else {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(4) + QStringLiteral("CGST") + sp(4) + QStringLiteral("SGST"));
        doc.line(lucida(10), m + taxable + sp(6) + rightNumber(print::moneyText(b.cgst), 6) + sp(3) + rightNumber(print::moneyText(b.sgst), 6));
    }
    doc.text(lucida(10), m + QStringLiteral("Total ")).text(rightNumber(print::moneyText(b.total), 8)).newLine();
    if (!gtaForm) {
        doc.line(lucida(10), m + QStringLiteral("Content: ") + leftField(b.contents, 20));
        doc.line(lucida(10, true), m + QStringLiteral("Customer declared "));
        // The limit itself counts as the lower case: 2000 prints the fixed sentence, 2000.01
        // prints the declared value.
        doc.line(lucida(10, true), m + (b.contentValue > 2000 ? QStringLiteral("Content Value: ") + leftNumber(print::moneyText(b.contentValue), 8)
                                                               : QStringLiteral("Content Value is below 2000")));
    }
    billClose(doc, m, b.gta, b.branchCode, b.irn);
    doc.line(lucida(10), m + QString(41, QLatin1Char('-')), 40);
    const QString tear = m + sp(5) + QStringLiteral("--------------X---------------");
    // The plain form ends here, so whatever is added below this block appears on the GTA form
    // only.
    if (!gtaForm) {
        doc.line(lucida(10), m);
        doc.line(lucida(10), tear);
        return doc;
    }
    bookingConditions(doc, m, QStringLiteral("Compliants must be lodged within"), QStringLiteral("10 days from the date of booking."));
    doc.feed(40);
    doc.line(lucida(10), m + centre(QStringLiteral("Track @ ") + office.secondTrackingWeb, 34));
    doc.line(lucida(10), m + QStringLiteral("ENQUIRY: ") + office.enquiryPhone + QLatin1Char(',') + b.mobile1);
    doc.line(lucida(10), m);
    // The declaration is fixed wording, printed on each GTA form whatever b.gta says. Its lines
    // are broken by hand for size 8, so edited text has to be split again to fit the paper.
    for (const char *l : {"Declaration: We haven taken Registration Under", "the CGST Act 2017 and have exercised the option",
                          "to Pay Tax on Services of GTA in Relation to", "Transport Of Goods Supplied by us during the",
                          "Financial Year 2022-2023 Under Fowrard Charge"})
        doc.line(lucida(8, true), m + QString::fromLatin1(l));
    doc.line(lucida(8), tear);
    return doc;
}

// Lays out the thermal form on its own because docket number, weight and pieces share one line
// under a heading. It is reached through paidBillLayout() and uses the same PaidBill, but prints
// no contents, declared value or delivery type.
print::LineDocument thermalBillLayout(const PaidBill &b)
{
    const OfficeTexts office = officeTexts();
    const QString m = b.margin;
    auto centre = [](const QString &text, int width) { return print::centred(text, width); };
    print::LineDocument doc(lucida(10));
    doc.newLine().newLine();
    doc.line(lucida(10), m + centre(QStringLiteral("CONSIGNMENT NOTE/INVOICE/DECLARATION"), 40));
    doc.line(lucida(10, true), m + centre(b.companyName.toUpper(), 36), 40);
    doc.line(lucida(9), m + centre(office.street, 36));
    doc.line(lucida(9), m + centre(office.locality, 36));
    doc.line(lucida(9), m + centre(QStringLiteral("Transporter ID & GST:") + b.companyGstId, 36));
    doc.line(lucida(9), m + centre((b.gta ? QStringLiteral("Tax Category - GTA") : QStringLiteral("Tax Category - Courier")).toUpper(), 40),
             40);
    const QString date = leftField(b.date.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(b.date.dayOfWeek()), 18);
    doc.line(lucida(10), m + QStringLiteral("Date:") + date + sp(1) + leftField(b.time, 8), 40);
    doc.line(lucida(9), m + QStringLiteral("From: ") + leftField(b.from1, 30));
    doc.line(lucida(9), m + leftField(b.from2, 30), 40);
    // The steps before and after the shipper's GST line add up when it is left out.
    if (!b.custGstId.isEmpty()) doc.line(lucida(9), m + QStringLiteral("Shipper GST No.: ") + leftField(b.custGstId, 15));
    doc.feed(40);
    doc.line(lucida(9), m + QStringLiteral("To: ") + leftField(b.to1, 28));
    const QString doc7 = leftField(b.documentType == QLatin1String("Doc") ? QStringLiteral("Doc") : QStringLiteral("Non Doc"), 7);
    doc.text(lucida(10), m + QStringLiteral("Dest. ")).text(lucida(10, true), leftField(b.destination, 17) + sp(1) + doc7).newLine(40);
    // The heading puts "Weight" after 10 + 5 = 15 columns, which matches the 12 columns of the
    // docket number and 3 spaces in the line below. Change both lines together.
    doc.line(lucida(10), m + QStringLiteral("Docket No.") + sp(5) + QStringLiteral("Weight") + sp(3) + QStringLiteral("Nos"));
    // This form does not use weightText(): it prints the plain weight to three decimals, with
    // neither the volumetric total nor the "WITH IN 1KG" text. Only the "Parcel" rule for account
    // bookings is the same.
    const bool parcel = b.mode == QLatin1String("Acct. Party") && b.weight > b.docWeight;
    const QString weight = parcel ? print::rightField(QStringLiteral("Parcel"), 7) : rightNumber(QString::number(b.weight, 'f', 3), 7);
    doc.text(lucida(10), m).text(lucida(10, true), leftNumber(b.regionCode + b.consignNo, 12))  // whole, the later fields pushed on
        .text(lucida(10), sp(3) + weight + sp(3) + piecesField(b.pieces)).newLine(60);
    // The tax figures follow the same rule as on the other forms but stand in bold and with
    // different spacing, so a change to the rule has to be made in both layouts.
    const bool igstForm = b.igstStatus == 1;
    const QString taxable = rightNumber(print::moneyText(b.total - (igstForm ? b.igst : b.cgst + b.sgst)), 8);
    if (igstForm) {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(1) + QStringLiteral("IGST"));
        doc.text(lucida(10), m).text(lucida(10, true), taxable + sp(6) + rightNumber(print::moneyText(b.igst), 6)).newLine();
    } else {
        doc.line(lucida(10), m + QStringLiteral("Taxable Value") + sp(4) + QStringLiteral("CGST") + sp(6) + QStringLiteral("SGST"));
        doc.text(lucida(10), m)
            .text(lucida(10, true), taxable + sp(7) + rightNumber(print::moneyText(b.cgst), 6) + sp(5) + rightNumber(print::moneyText(b.sgst), 6))
            .newLine();
    }
    doc.text(lucida(10), m + QStringLiteral("Total ")).text(lucida(10, true), rightNumber(print::moneyText(b.total), 8)).newLine();
    billClose(doc, m, b.gta, b.branchCode, QString());  // no e-invoice reference on this form
    doc.line(lucida(10), m + QString(45, QLatin1Char('-')), 80);
    bookingConditions(doc, m, QStringLiteral("Compliants must be lodged"), QStringLiteral("within 10 days from the date of booking."));
    doc.feed(40);
    doc.line(lucida(10), m + centre(QStringLiteral("Track @ ") + office.trackingWeb, 34));
    doc.line(lucida(10), m);
    doc.line(lucida(10), m + sp(5) + QStringLiteral("--------------X---------------"));
    return doc;
}

// Sends the three forms to the same paper form and names the print job after the consignment
// number. The result is that of printNote(), which has already told the operator about a failure,
// so the caller need not show a second message.
bool printPaidBill(const PaidBill &b, const QString &cashPrinter)
{
    return printNote(paidBillLayout(b), cashPrinter, QStringLiteral("ZVNTP"), QStringLiteral("Cash Bill ") + b.consignNo);
}

}  // namespace booking
