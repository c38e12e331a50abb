#pragma once

#include "reprint/cancelreissue.h"

#include <QSqlDatabase>
#include <QString>

// The duplicate cash bill of a paid counter booking: lookup, the reprint rules of an
// ordinary user, the tax, the bill on the cash printer. Nothing is written.
namespace reprint {

struct CashBillContext {
    QSqlDatabase main, config;
    QString printerName;      // gstrCashPrinter
    QString userCategory;
    QString regionCode, companyName, companyGstId, noteMargin;
    int gtaStatus = 1;        // gintGtaStatus
    double gtaWeight = 0.501; // gdblGtaWeight: the GTA weight the running program holds
    int cashPrintPercentage = 0;

    static CashBillContext fromSession();
};

struct CashBillResult {
    enum class Kind { NotFound, Refused, Printed, PrinterFailed, Failed } kind = Kind::NotFound;
    booking::Notice notice;
    QString boxText;          // the number box after the run (region code removed)
};

// The typed text without the region code (exact, case-sensitive), trimmed.
QString withoutRegionCode(const QString &typed, const QString &regionCode);

CashBillResult printDuplicateCashBill(const CashBillContext &ctx, const QString &typed);

}  // namespace reprint
