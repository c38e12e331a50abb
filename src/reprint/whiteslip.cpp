/*
 * Checks a customer's range of paid bookings, reads and taxes it, and prints it as one slip. The
 * single-number check, the count and the read build their SQL on the same whereClause, so they
 * agree on customer, branch and live paid state. printWhiteSlip joins the later steps:
 * readWhiteSlip fills a WhiteSlip with entries and totals, whiteSlipLayout turns it into lines,
 * and the print layer prints them. Only printWhiteSlip turns a database error into a notice; the
 * other functions let it pass to their caller.
 */
#include "reprint/whiteslip.h"

#include "booking/prints/billprints.h"
#include "booking/prints/notedata.h"
#include "booking/prints/partybill.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "print/core/pagedwriter.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QLocale>
#include <QSqlQuery>

namespace reprint {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {

const QString kSlipNotFound = QStringLiteral("Consignment No is Not Found. Please Check Booking Date/Consignment No/Branch");

// The live paid rows of the customer (and branch), of the chosen day unless `anyDay`; the
// caller adds the number condition.
QString whereClause(const WhiteSlipFilter &f, QVariantList &values, bool anyDay = false)
{
    QString sql = QStringLiteral(" WHERE CancelStatus = 0 AND TransactionMode = 'Paid' AND ")
        + (f.byMobile ? QStringLiteral("MOBILE_No = ?") : QStringLiteral("PartyCode = ?"));
    values << f.customer.trimmed().toUpper();
    if (!anyDay) {
        sql += QStringLiteral(" AND BookingDate = ?");
        // Compared for equality with midnight of the day, so a booking date stored with a time of
        // day would not match.
        values << QDateTime(f.date, QTime(0, 0));
    }
    // An empty code adds no condition, which takes in every branch.
    if (!f.branchCode.isEmpty()) {
        sql += QStringLiteral(" AND BranchCode = ?");
        values << f.branchCode;
    }
    return sql;
}


// Half of a printed line. The consignee is cut to 20 characters but set in a field of 26, which
// keeps a gap before the weight; a weight of 0.5 is written as 0.500. The star marks a booking at
// the GTA rate.
QString slipEntryText(const WhiteSlipEntry &e)
{
    return (e.gta ? QStringLiteral("*") : QString()) + leftNumber(QString::number(e.number), 9) + sp(1) + leftField(e.city, 3)
        + sp(1) + leftField(e.consignee.left(20), 26) + sp(1) + rightNumber(QString::number(e.weight, 'f', 3), 6) + sp(1)
        + rightNumber(print::moneyText(e.amount), 6);
}

}  // namespace

// Reading stops at the first character that is not a digit: "1234A5" gives 1234, and "A12" gives 0
// because no digit was collected. The cut to 18 digits keeps the value within qint64, whose
// largest value has 19.
qint64 numberOf(const QString &typed)
{
    QString digits;
    for (QChar c : typed.trimmed()) {
        if (!c.isDigit()) break;
        digits += c;
    }
    return digits.left(18).toLongLong();
}

WhiteSlipContext WhiteSlipContext::fromSession(const WhiteSlipFilter &filter)
{
    WhiteSlipContext c{gcnMain(), filter};
    // Head-office mode overrides whatever branch the caller's filter holds.
    if (session().gblnHeadOffice) c.filter.branchCode.clear();
    return c;
}

// A row for the day and branch is what marks the day as closed; its other columns are not looked
// at.
booking::Notice closedDayCheck(QSqlDatabase main, const QDate &date, const QString &userBranch)
{
    if (db::firstRow(main, QStringLiteral("SELECT 1 FROM TBL_PROCESS_DETAILS WHERE BDate = ? AND BCode = ?"),
                     {QDateTime(date, QTime(0, 0)), userBranch}))
        return {QStringLiteral("Statement is not Avilable!. Please Contact Main Office."), {}};
    return {};
}

booking::Notice checkWhiteSlipNumber(const WhiteSlipContext &ctx, const QString &typed, bool end, const QString &startTyped)
{
    if (typed.trimmed().isEmpty())
        return {end ? QStringLiteral("Enter Enter End Consignment No") : QStringLiteral("Enter Enter Starting Consignment No"), {}};
    // Equal numbers pass, so a slip can cover one booking: with start 500, an end of 499 is
    // refused and 500 goes on to the lookup.
    if (end && numberOf(typed) < numberOf(startTyped)) return {QStringLiteral("Enter Correct End Consignment No"), {}};
    QVariantList values;
    const QString sql = QStringLiteral("SELECT 1 FROM Invoice") + whereClause(ctx.filter, values) + QStringLiteral(" AND ConsignmentNo = ?");
    // Added after whereClause has filled the list, as its placeholder stands last in the SQL.
    values << numberOf(typed);
    if (!db::firstRow(ctx.main, sql, values)) return {kSlipNotFound, {}};
    return {};
}

int countWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo)
{
    QVariantList values;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Invoice") + whereClause(ctx.filter, values)
        + QStringLiteral(" AND ConsignmentNo BETWEEN ? AND ?");
    // Both ends are included; a start above the end counts 0.
    values << startNo << endNo;
    return db::scalar(ctx.main, sql, values).toInt();
}

WhiteSlip readWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo)
{
    const Session &s = session();
    WhiteSlip slip;
    slip.companyName = s.gstrCompanyName;
    slip.companyGstId = s.gstrCompanyGstId;
    slip.operatorName = s.gstrOperatorName;
    slip.branchCode = s.gstrWorkBranchCode;
    slip.branchMobile1 = s.gstrBranchMobile1;
    slip.font = s.gstrFontCondensed2.isEmpty() ? QStringLiteral("Draft 12Cpi") : s.gstrFontCondensed2;
    slip.margin = s.gstrNoteMargin;
    // The customer's live paid bookings of the range whatever their day (the count and the
    // checks look at the chosen day only); the slip's date is that of its first row.
    QVariantList values;
    const QString sql = QStringLiteral("SELECT BookingDate, ConsignmentNo, CityCode, FromAddress1, FromAddress2, ToAddress1, "
                                       "Amount, Weight, Region, PACKING_CHARGE, CUST_GST_ID FROM Invoice")
        + whereClause(ctx.filter, values, true) + QStringLiteral(" AND ConsignmentNo BETWEEN ? AND ? ORDER BY ConsignmentNo");
    values << startNo << endNo;
    QSqlQuery q = db::exec(ctx.main, sql, values);
    // The rows are copied and the query finished before the loop, whose tax and region calls use
    // the same connection.
    QList<QSqlRecord> rows;
    while (q.next()) rows << q.record();
    q.finish();
    for (const QSqlRecord &r : rows) {
        auto text = [&r](const char *c) { return r.value(QLatin1String(c)).toString(); };
        const QDate date = db::toDate(r.value(QStringLiteral("BookingDate")));
        // Rows come in number order, so the lowest number supplies the date, sender and customer
        // GST id for the whole slip.
        if (slip.entries.isEmpty()) {
            slip.date = date;
            slip.from1 = text("FromAddress1").trimmed().left(20);
            slip.from2 = text("FromAddress2").trimmed().left(20);
            slip.custGstId = text("CUST_GST_ID").trimmed();
        }
        WhiteSlipEntry e;
        e.number = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
        e.city = text("CityCode").trimmed();
        e.consignee = text("ToAddress1").trimmed();
        e.weight = r.value(QStringLiteral("Weight")).toDouble();
        e.amount = r.value(QStringLiteral("Amount")).toDouble();
        // Exactly 0.5 qualifies and 0.499 does not; the weight alone is not enough, the region
        // must be a GTA one too.
        e.gta = booking::isGtaRegion(ctx.main, text("Region")) && e.weight >= 0.5;
        const booking::BillTax t = booking::paidBillTax(ctx.main, date, e.amount, 0, text("CUST_GST_ID"), e.gta);
        // A booking adds either to the IGST total or to the CGST and SGST pair, never to both. A
        // slip with mixed bookings can therefore have amounts in all three.
        if (t.igstStatus == 1) slip.igstTotal += t.igstAmount;
        else {
            slip.cgstTotal += t.cgstAmount;
            slip.sgstTotal += t.sgstAmount;
        }
        // Overwritten on each pass, so the last row's status is the one handed to putTaxTotals.
        slip.lastIgstStatus = t.igstStatus;
        slip.lastGta = e.gta;  // the note follows the last listed consignment's rate
        slip.chargesTotal += e.amount;
        // Kept apart from chargesTotal; the layout adds the two when there is a packing charge.
        slip.packingTotal += r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
        slip.entries << e;
    }
    return slip;
}

// Expects at least one entry, since the date and sender come from the first; printWhiteSlip
// returns before this call when there is none.
print::LineDocument whiteSlipLayout(const WhiteSlip &s)
{
    print::Lines p({.fontName = s.font, .leftMargin = s.margin});
    const booking::OfficeTexts office = booking::officeTexts();
    const QString rule(115, QLatin1Char('-'));
    auto heading = [&p](int afterConNo, int beforeCharges2) {
        const QString half = QStringLiteral("Con. No.") + sp(afterConNo) + QStringLiteral("City") + sp(1)
            + QStringLiteral("To Address") + sp(17) + QStringLiteral("Weight");
        p.put(half + sp(1) + QStringLiteral("Charges") + sp(2) + half + sp(beforeCharges2) + QStringLiteral("Charges"));
    };
    p.bold(true);
    p.put(s.companyName.toUpper() + sp(5) + office.street + sp(1) + office.locality);
    p.bold(false);
    p.gap(40);
    p.put(QStringLiteral("CONSIGNMENT NOTE/INVOICE") + sp(2) + office.mailWeb + sp(1) + QStringLiteral("GST:") + s.companyGstId
          + QStringLiteral(" SAC Code: 996812"));
    p.gap(40);
    const QString day = s.date.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(s.date.dayOfWeek());
    p.put(QStringLiteral("Date:") + leftField(day, 18) + sp(2) + QStringLiteral("Shipper's :") + leftField(s.from1, 30) + sp(1)
          + leftField(s.from2, 30));
    p.gap(40);
    if (!s.custGstId.isEmpty()) p.put(QStringLiteral("Shipper GST Id.: ") + leftField(s.custGstId, 15));
    p.gap(40);
    // Two entries to a line, 21 lines a page; a full last page breaks too.
    int page = 0;
    print::BasicPagedLayout<print::Lines> layout;
    layout.heading = [&](print::Lines &, int n) {
        // Kept for pageClose, which is not given the page number.
        page = n;
        p.setFont(s.font, 8);
        p.put(rule);
        if (n == 1) heading(2, 2);
        else heading(3, 1);
        p.put(rule);
    };
    layout.row = [&](print::Lines &, int r) {
        // Row r holds entries 2r and 2r + 1. With 5 entries, row 2 takes entry 4 alone and ends it
        // with a full stop.
        const qsizetype i = 2 * qsizetype(r);
        const QString left = slipEntryText(s.entries.at(i));
        if (i + 1 < s.entries.size()) p.put(left + sp(2) + slipEntryText(s.entries.at(i + 1)));
        else p.put(left + QLatin1Char('.'));
    };
    layout.pageClose = [&](print::Lines &) {
        p.put(QString(100, QLatin1Char('-')) + QStringLiteral("Page No: ") + QString::number(page));
    };
    // Adding 1 before halving rounds up, so an odd last entry gets its own row: 43 entries make 22
    // rows and run on to a second page.
    print::writePaged(p, {print::Flow::AfterAlways, 21}, int((s.entries.size() + 1) / 2), layout);
    p.put(rule);
    // With packing of 20 and charges of 100 the total line shows 120; without packing a single net
    // line is enough.
    if (s.packingTotal != 0) {
        p.put(QStringLiteral("Packing Charges:") + rightNumber(print::moneyText(s.packingTotal), 8));
        p.put(QStringLiteral("Total Charges  :") + rightNumber(print::moneyText(s.packingTotal + s.chargesTotal), 8) + sp(1)
              + QStringLiteral("(Including Tax)"));
    } else {
        p.put(QStringLiteral("Net Charges :") + print::moneyText(s.chargesTotal));
    }
    p.gap(40);
    booking::putTaxTotals(p, s.igstTotal, s.cgstTotal, s.sgstTotal, s.lastIgstStatus);  // every tax the slip took
    p.put(rule);
    if (s.lastGta) p.put(QStringLiteral("Including Tax - Tax paid by Zavonex"));
    // Back to the font without the size of 8 for the booking line; the terms below are small
    // again.
    p.setFont(s.font);
    p.put(QStringLiteral("Booked By: ") + s.operatorName.left(20) + sp(2) + QStringLiteral("Branch:") + leftField(s.branchCode, 4));
    p.setFont(s.font, 8);
    p.put(QStringLiteral("Do Not Book Cash,Jewellery,Original Docs,Passports,Glass,Cr/Dr Cards,Electronic & Valuable Items."));
    p.put(QStringLiteral(" Compliants must be lodged within 10 from the date of booking. Courier's Liability limited to Rs.100/-"));
    p.put(QStringLiteral("ENQUIRY: ") + office.enquiryPhone + QLatin1Char(',') + s.branchMobile1);
    return p.take();
}

WhiteSlipResult printWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo)
{
    WhiteSlipResult r;
    WhiteSlip slip;
    try {
        slip = readWhiteSlip(ctx, startNo, endNo);
    } catch (const db::DbError &e) {
        r.notice = {e.message(), {}};
        return r;
    }
    // Stops before a print job is made, so an empty range yields a notice and no blank slip.
    if (slip.entries.isEmpty()) {
        r.notice = {QStringLiteral("Consignment Details Not Found. Please check Consignment No/ Branch"), {}};
        return r;
    }
    print::JobRequest job;
    job.printerName = print::printerFor(session().gstrBookingPrinter);
    job.documentName = QStringLiteral("White Slip ") + QString::number(startNo);
    // A false result here leaves the notice empty, so callers must look at both fields.
    r.printed = print::printLines(whiteSlipLayout(slip), job);
    return r;
}

}  // namespace reprint
