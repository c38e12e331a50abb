/*
 * Bills a run of one concession party's bookings in three steps: a reader fills a PartyBill from
 * the Invoice rows and the session, a layout turns it into lines, and printNote() prints them. Two
 * bill forms share this path: the taxed bill from readPartyBill() and the untaxed one from
 * readRangeBill(), which sets rangeForm so that partyBillLayout() picks the other layout. The
 * readers do all the database work and summing, so a layout takes only the office texts from
 * outside the bill. Database errors pass through the readers and are shown by the two print
 * functions.
 */
#include "booking/prints/partybill.h"

#include "booking/prints/cashnotes.h"
#include "booking/prints/notedata.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/procedures/gst.h"
#include "data/programclock.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "session/session.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

namespace booking {

using print::leftField;
using print::leftNumber;
using print::rightNumber;
using print::sp;

namespace {

// Adds one rate lookup to the bill's running totals. Status 1 counts as IGST alone, any other
// status as CGST plus SGST. lastIgstStatus is overwritten on each call, so after a run it holds
// the kind of the final lookup, which putTaxTotals() needs when all totals are 0.
void addTax(PartyBill &b, const db::proc::GstSplit &s)
{
    b.lastIgstStatus = s.IGST_STATUS;
    if (s.IGST_STATUS == 1) {
        b.igstTotal += s.IGST_AMT;
    } else {
        b.cgstTotal += s.CGST_AMT;
        b.sgstTotal += s.SGST_AMT;
    }
}

}  // namespace

// Copies the session values first, then reads the rows, then taxes them one by one with the
// server's rate functions. With no matching row the bill comes back with empty rows, no date and
// zero totals, which is not an error.
PartyBill readPartyBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, bool gtaTax,
                        const QString &workBranch)
{
    const Session &s = session();
    PartyBill b;
    b.gtaTax = gtaTax;
    b.companyName = s.gstrCompanyName;
    b.companyGstId = s.gstrCompanyGstId;
    b.operatorName = s.gstrOperatorName;
    b.branchCode = workBranch.isEmpty() ? s.gstrWorkBranchCode : workBranch;
    b.font = s.gstrFontCondensed2.isEmpty() ? QStringLiteral("Draft 12Cpi") : s.gstrFontCondensed2;
    b.margin = s.gstrNoteMargin;
    b.cashConditionsPrint = s.gblnCashConditionsPrint;
    // Both ends of the range count. The number order matters beyond the printed list: the first
    // row supplies the heading's date, time and sender, and the last row decides lastIgstStatus.
    QSqlQuery q = db::exec(
        main,
        QStringLiteral("SELECT BookingDate, BookingTime, ConsignmentNo, CityCode, FromAddress1, FromAddress2, FromAddress3, "
                       "FromAddress4, ToAddress1, Amount, Weight, Region, PACKING_CHARGE, CUST_GST_ID FROM Invoice "
                       "WHERE ConsignmentNo BETWEEN ? AND ? AND PartyCode = ? AND CancelStatus = 0 "
                       "AND BOOKING_TYPE = 'Concession' ORDER BY ConsignmentNo"),
        {startNo, endNo, partyCode.trimmed()});
    // The rate lookups below run further statements on the same connection, so the result is read
    // to its end and closed before the first of them. Some drivers refuse a second statement while
    // a result is still open.
    QList<QSqlRecord> rows;
    while (q.next()) rows << q.record();
    q.finish();
    for (const QSqlRecord &r : rows) {
        auto text = [&r](const char *c) { return r.value(QLatin1String(c)).toString(); };
        // The first row speaks for the whole run. b.rows is appended to only at the foot of the
        // loop, so this holds exactly once.
        if (b.rows.isEmpty()) {
            b.date = db::toDate(r.value(QStringLiteral("BookingDate")));
            b.time = text("BookingTime").left(8);
            // The temporary strings behind qPrintable() live to the end of the full expression,
            // long enough for text() to use the pointer. Keeping that pointer in a variable would
            // leave it dangling.
            for (int i = 0; i < 4; ++i) b.from[i] = text(qPrintable(QStringLiteral("FromAddress%1").arg(i + 1))).left(20);
            b.custGstId = text("CUST_GST_ID").trimmed();
        }
        const QDate date = db::toDate(r.value(QStringLiteral("BookingDate")));
        const QString gst = text("CUST_GST_ID");
        const double packing = r.value(QStringLiteral("PACKING_CHARGE")).toDouble();
        const double amount = r.value(QStringLiteral("Amount")).toDouble();
        const double weight = r.value(QStringLiteral("Weight")).toDouble();
        const QString region = text("Region");
        PartyBillRow row;
        // Packing is taxed by its own lookup at the paid rate, even on a row whose amount takes
        // the GTA rate below. It comes before the amount's lookup, so the amount's status is the
        // one left in lastIgstStatus.
        if (packing > 0) addTax(b, db::proc::fn_GET_PAID_GST_RATE(main, date, packing, gst));
        // The weight limit is strict: 0.499 kg takes the paid rate in every region, 0.5 kg only in
        // the two named ones. A Null weight reads as 0 and so takes the paid rate too.
        if (region == QLatin1String("NORTH") || region == QLatin1String("ANDAMAN") || weight < 0.5) {
            addTax(b, db::proc::fn_GET_PAID_GST_RATE(main, date, amount, gst));
        } else {
            addTax(b, db::proc::fn_GET_PAID_GTA_RATE(main, date, amount, gst));
            row.gta = true;
            // Only ever raised, never cleared: one GTA row is enough for the bill's tax note, and
            // a mark passed in by the caller survives a run without such rows.
            b.gtaTax = true;
        }
        // Amounts and packing are summed apart, because the layout prints packing on a line of its
        // own and adds the two only there.
        b.chargesTotal += amount;
        b.packingTotal += packing;
        row.consignmentNo = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
        row.cityCode = text("CityCode").trimmed();
        row.to1 = text("ToAddress1");
        row.weight = weight;
        row.amount = amount;
        b.rows << row;
    }
    return b;
}

namespace {

// The range bill: the firm, the office, the party, the list and its total, the pincode
// request and the cash footer. Numbers and amounts print whole.
print::LineDocument rangeBillLayout(const PartyBill &b)
{
    print::Lines p({.fontName = b.font, .leftMargin = b.margin});
    const OfficeTexts office = officeTexts();
    const QString rule(40, QLatin1Char('-'));
    p.put(QString());
    p.bold(true);
    p.centred(b.companyName.toUpper(), b.lineWidth);
    p.bold(false);
    p.gap(40);
    // An empty run still prints the firm's name and everything from "Booked By" down. Date, sender
    // and list are skipped, since there is no row to take them from.
    if (!b.rows.isEmpty()) {
        p.centred(office.street, b.lineWidth);
        p.gap(40);
        p.centred(office.locality, b.lineWidth);
        p.gap(40);
        p.centred(QStringLiteral("GST No.: ") + b.companyGstId, b.lineWidth);
        const QString day = b.date.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(b.date.dayOfWeek());
        p.put(QStringLiteral("Date:") + leftField(day, 18) + sp(1) + leftField(b.time, 8));
        p.gap(40);
        p.bold(true);
        p.put(QStringLiteral("Shipper's"));
        p.bold(false);
        for (int i = 0; i < 3; ++i) p.put(leftField(b.from[i], 20));
        // The first three sender lines print even when blank and keep their place, the fourth only
        // when it holds text.
        if (!b.from[3].trimmed().isEmpty()) p.put(leftField(b.from[3], 20));
        p.put(rule);
        // The heading fills the 40 columns of the rule: 8+1+4+1+10+10+6. A row does too:
        // 8+1+3+1+20+1+6. Change a width in one and the other must follow.
        p.put(QStringLiteral("Con. No.") + sp(1) + QStringLiteral("City") + sp(1) + QStringLiteral("To Address") + sp(10)
              + QStringLiteral("Amount"));
        p.put(rule);
        for (const PartyBillRow &r : b.rows) {
            p.put(leftNumber(QString::number(r.consignmentNo), 8) + sp(1) + leftField(r.cityCode, 3) + sp(1)
                  + leftField(r.to1, 20) + sp(1) + rightNumber(print::moneyText(r.amount), 6));
            p.gap(40);
        }
        p.put(rule);
        p.put(QStringLiteral("Total Amount:") + print::moneyText(b.chargesTotal));
        p.put(rule);
    }
    p.put(QStringLiteral("Booked By: ") + b.operatorName.left(20));
    p.put(QStringLiteral("Branch:") + leftField(b.branchCode, 4));
    p.put(rule);
    // Passing false keeps the line open, so that the three parts form one printed line with only
    // the middle word in bold.
    p.put(QStringLiteral("Provide full and correct "), false);
    p.bold(true);
    p.put(QStringLiteral("pincode "), false);
    p.bold(false);
    p.put(QStringLiteral("for "));
    p.put(sp(4) + QStringLiteral("speedy delivery."));
    putCashFooter(p, QStringLiteral("Customer Care(10 AM-6 PM)"), b.cashConditionsPrint);
    return p.take();
}

}  // namespace

// Takes the date and time from the caller instead of the first booking, and a different font and
// margin from the session than readPartyBill(). Weight, packing and tax are not read and stay at
// their defaults, which the range layout never prints.
PartyBill readRangeBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, const QDate &date,
                        const QString &bookingTime, const QString &workBranch)
{
    const Session &s = session();
    PartyBill b;
    b.rangeForm = true;
    b.date = date;
    b.time = bookingTime.left(8);
    b.companyName = s.gstrCompanyName;
    b.companyGstId = s.gstrCompanyGstId;
    b.operatorName = s.gstrOperatorName;
    b.branchCode = workBranch.isEmpty() ? s.gstrWorkBranchCode : workBranch;
    b.font = s.gstrFontCondensed.isEmpty() ? QStringLiteral("Draft 12Cpi") : s.gstrFontCondensed;
    b.margin = s.gstrLeftMargin;
    // Without a positive width in the session the struct's default of 40 stays. The width only
    // moves the centred heading lines; the rules and the list remain 40 columns wide.
    if (s.gintLineWidth > 0) b.lineWidth = s.gintLineWidth;
    b.cashConditionsPrint = s.gblnCashConditionsPrint;
    // The columns are read by position below: 0 number, 1 city, 2 to 5 sender lines, 6 consignee,
    // 7 amount. Reordering the SELECT means changing those indexes as well.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT ConsignmentNo, CityCode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, "
                                          "ToAddress1, Amount FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ? AND PartyCode = ? "
                                          "AND CancelStatus = 0 AND BOOKING_TYPE = 'Concession' ORDER BY ConsignmentNo"),
                           {startNo, endNo, partyCode.trimmed()});
    // No other statement runs inside this loop, so the rows can be used straight from the open
    // query.
    while (q.next()) {
        auto text = [&q](int i) { return q.value(i).toString(); };
        if (b.rows.isEmpty())
            for (int i = 0; i < 4; ++i) b.from[i] = text(2 + i).left(20);
        PartyBillRow row;
        row.consignmentNo = q.value(0).toLongLong();
        row.cityCode = text(1).trimmed();
        row.to1 = text(6);
        row.amount = q.value(7).toDouble();
        b.chargesTotal += row.amount;
        b.rows << row;
    }
    return b;
}

// Only the reading is guarded: a database error is shown and ends in false before anything is laid
// out. Otherwise the result is whatever printNote() reports, also for a run without rows.
bool printRangeBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, const QString &bookingTime,
                    const QString &workBranch)
{
    PartyBill bill;
    try {
        bill = readRangeBill(main, startNo, endNo, partyCode, appclock::today(), bookingTime, workBranch);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return false;
    }
    return printNote(partyBillLayout(bill), kCashPrinter, QString(), QStringLiteral("Concession Bill ") + QString::number(startNo));
}

// Lays out either form of the bill; the range form leaves at once for its own layout. Here the
// title and firm belong to the part printed only with rows, so an empty run prints just the
// closing lines.
print::LineDocument partyBillLayout(const PartyBill &b)
{
    if (b.rangeForm) return rangeBillLayout(b);
    print::Lines p({.fontName = b.font, .leftMargin = b.margin});
    const OfficeTexts office = officeTexts();
    const QString rule(46, QLatin1Char('-'));
    if (!b.rows.isEmpty()) {
        p.put(print::centredAtColumn(QStringLiteral("CONSIGNMENT NOTE/INVOICE"), 40));
        p.gap(40);
        p.bold(true);
        p.put(print::centredAtColumn(b.companyName.toUpper(), 40));
        p.bold(false);
        p.gap(40);
        p.put(print::centredAtColumn(office.street, 40));
        p.gap(40);
        p.put(print::centredAtColumn(office.locality, 40));
        p.gap(40);
        p.put(print::centredAtColumn(QStringLiteral("GST No.: ") + b.companyGstId, 40));
        const QString day = b.date.toString(QStringLiteral("dd/MM/yy ")) + QLocale(QLocale::English).dayName(b.date.dayOfWeek());
        p.put(QStringLiteral("Date:") + leftField(day, 18) + sp(1) + leftField(b.time, 8));
        p.gap(40);
        p.bold(true);
        p.put(QStringLiteral("Shipper's"));
        p.bold(false);
        p.put(leftField(b.from[0], 20));
        p.put(leftField(b.from[1], 20));
        if (!b.from[2].trimmed().isEmpty()) p.put(leftField(b.from[2], 20));
        if (!b.from[3].trimmed().isEmpty()) p.put(leftField(b.from[3], 20));
        if (!b.custGstId.isEmpty()) p.put(QStringLiteral("Shipper GST Id.: ") + leftField(b.custGstId, 15));
        p.gap(40);
        p.put(rule);
        p.put(QStringLiteral("Con. No.") + sp(3) + QStringLiteral("City") + sp(1) + QStringLiteral("To Address") + sp(9)
              + QStringLiteral("Wgt") + sp(1) + QStringLiteral("Charges"));
        p.put(rule);
        for (const PartyBillRow &r : b.rows) {
            // A plain row is 45 columns wide: 9+1+3+1+17+1+6+1+6. The "*" of a GTA row is put in
            // front and moves that row one column right, to the 46 of the rule.
            p.put((r.gta ? QStringLiteral("*") : QString()) + leftNumber(QString::number(r.consignmentNo), 9) + sp(1)
                  + leftField(r.cityCode, 3) + sp(1) + leftField(r.to1, 17) + sp(1)
                  + rightNumber(QString::number(r.weight, 'f', 3), 6) + sp(1) + rightNumber(print::moneyText(r.amount), 6));
            p.gap(40);
        }
        p.put(rule);
        // With packing, the bill shows it and the sum: packing 20 and charges 300 give a total of
        // 320. Without it a single net line is enough.
        if (b.packingTotal != 0) {
            p.put(QStringLiteral("Packing Charges:") + rightNumber(print::moneyText(b.packingTotal), 8));
            p.put(QStringLiteral("Total Charges  :") + rightNumber(print::moneyText(b.packingTotal + b.chargesTotal), 8) + sp(1)
                  + QStringLiteral("(Including Tax)"));
        } else {
            p.put(QStringLiteral("Net Charges :") + print::moneyText(b.chargesTotal));
        }
        p.gap(40);
        putTaxTotals(p, b.igstTotal, b.cgstTotal, b.sgstTotal, b.lastIgstStatus);
        p.put(rule);
    }
    // Stands outside the rows test, so a GTA mark passed in by the caller prints this note even
    // when no booking was found.
    if (b.gtaTax) {
        p.put(QStringLiteral("Including Tax - Tax paid by"));
        p.put(QStringLiteral("Zavonex"));
    }
    p.setFont(b.font);
    p.put(QStringLiteral("Booked By: ") + b.operatorName.left(20));
    p.put(QStringLiteral("Branch:") + leftField(b.branchCode, 4));
    p.put(QString(45, QLatin1Char('-')));
    putCashFooter(p, QStringLiteral("Customer Care(10 AM-6 PM)"), b.cashConditionsPrint);
    return p.take();
}

// At least one line always prints. A run that mixes both kinds gets both lines; with all totals at
// 0 the status decides, 1 giving a zero IGST line and any other value a zero CGST and SGST line.
void putTaxTotals(print::Lines &p, double igst, double cgst, double sgst, int lastIgstStatus)
{
    const bool none = igst == 0 && cgst == 0 && sgst == 0;
    p.bold(true);
    if (igst != 0 || (none && lastIgstStatus == 1)) p.put(QStringLiteral("IGST : ") + print::moneyText(igst));
    if (cgst != 0 || sgst != 0 || (none && lastIgstStatus != 1))
        p.put(QStringLiteral("CGST : ") + print::moneyText(cgst) + sp(2) + QStringLiteral("SGST : ") + print::moneyText(sgst));
    p.bold(false);
}

// The try block covers the rate lookups as well as the query, since readPartyBill() makes both. An
// error halfway through the rows therefore prints nothing rather than a partial bill.
bool printConcessionBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, bool gtaTax,
                         const QString &workBranch)
{
    PartyBill bill;
    try {
        bill = readPartyBill(main, startNo, endNo, partyCode, gtaTax, workBranch);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        return false;
    }
    return printNote(partyBillLayout(bill), kCashPrinter, QStringLiteral("ZVN6"),
                     QStringLiteral("Concession Bill ") + QString::number(startNo));
}

}  // namespace booking
