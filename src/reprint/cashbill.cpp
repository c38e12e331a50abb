#include "reprint/cashbill.h"

#include "booking/prints/billprints.h"
#include "booking/prints/notedata.h"
#include "common/loadfailure.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"

namespace reprint {

CashBillContext CashBillContext::fromSession()
{
    const Session &s = session();
    CashBillContext c;
    c.main = gcnMain();
    c.config = gcnConfig();
    c.printerName = s.gstrCashPrinter;
    c.userCategory = s.gstrUserCategory;
    c.regionCode = s.gstrRegionCode;
    c.companyName = s.gstrCompanyName;
    c.companyGstId = s.gstrCompanyGstId;
    c.noteMargin = s.gstrNoteMargin;
    c.gtaStatus = s.gintGtaStatus;
    c.gtaWeight = s.gdblGtaWeight;
    c.cashPrintPercentage = s.gintCashPrintPercentage;
    return c;
}

QString withoutRegionCode(const QString &typed, const QString &regionCode)
{
    QString t = typed.trimmed();
    if (!regionCode.isEmpty()) t.remove(regionCode, Qt::CaseSensitive);
    return t.trimmed();
}

CashBillResult printDuplicateCashBill(const CashBillContext &ctx, const QString &typed)
{
    CashBillResult r;
    print::selectPrinterIfInstalled(ctx.printerName);
    r.boxText = withoutRegionCode(typed, ctx.regionCode);
    const qint64 number = typedNumber(r.boxText);
    try {
        const auto row = db::firstRow(ctx.main,
                                      QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ? AND CancelStatus = 0 "
                                                     "AND BookingMode = 'Computer' AND TransactionMode = 'Paid'"),
                                      {number});
        if (number <= 0 || !row) {
            r.notice = {QStringLiteral("Consignment No. Not Found/Not Cash Consignment"), {}};
            r.boxText.clear();
            return r;
        }
        booking::CashBill bill = booking::cashBillFromRow(*row);
        bill.duplicate = !booking::isAdministrator(ctx.userCategory);
        if (bill.duplicate) {
            const QDateTime day(bill.bookingDate, QTime(0, 0));
            if (db::firstRow(ctx.main, QStringLiteral("SELECT 1 FROM TBL_PROCESS_DETAILS WHERE BDate = ? AND BCode = ?"),
                             {day, bill.branchCode})) {
                r.kind = CashBillResult::Kind::Refused;
                r.notice = {QStringLiteral("Reprint Is Not Possible. Please Contact Head Office/Administrator"), {}};
                return r;
            }
            if (bill.bookingDate.daysTo(db::serverDay(ctx.main)) > 1) {
                r.kind = CashBillResult::Kind::Refused;
                r.notice = {QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"), {}};
                return r;
            }
        }
        const auto phones = db::firstRow(ctx.config, QStringLiteral("SELECT MobileNo1, MobileNo FROM BranchMaster WHERE BranchCode = ?"),
                                         {bill.branchCode.left(4)});
        bill.phoneLine = phones ? phones->value(0).toString().trimmed() + QLatin1Char(',') + phones->value(1).toString().trimmed()
                                : QStringLiteral(",");
        const double weight = row->value(QStringLiteral("Weight")).toDouble();
        const bool gta = ctx.gtaStatus == 1 && weight >= ctx.gtaWeight
            && booking::isGtaRegion(ctx.main, row->value(QStringLiteral("Region")).toString());
        bill.tax = booking::paidBillTax(ctx.main, bill.bookingDate, bill.amount, bill.packing, bill.custGstId, gta);
        bill.regionCode = ctx.regionCode;
        bill.companyName = ctx.companyName;
        bill.companyGstId = ctx.companyGstId;
        bill.margin = ctx.noteMargin;
        bill.cashPrintPercentage = ctx.cashPrintPercentage;
        const bool printed = booking::printNote(booking::cashBillLayout(bill), ctx.printerName, QStringLiteral("ZVNTP"),
                                                QStringLiteral("Cash Bill ") + QString::number(number));
        r.kind = printed ? CashBillResult::Kind::Printed : CashBillResult::Kind::PrinterFailed;
    } catch (const db::DbError &e) {
        // The error's number, " : ", its text and four blanks (an error without a number, as
        // a lost connection's: its text alone), titled with the company name.
        r.kind = CashBillResult::Kind::Failed;
        r.notice = {common::numberedText(e) + QString(4, QLatin1Char(' ')), ctx.companyName};
    }
    return r;
}

}  // namespace reprint
