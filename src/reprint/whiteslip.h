#pragma once

#include "booking/save/notice.h"
#include "print/core/linedocument.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The paid white slip of a bulk cash booking: the live paid bookings of one customer (by
// party code or sender's mobile number) in a range of numbers on one booking date, two to
// a printed line, with the charges, every tax the slip took and the terms.
namespace reprint {

struct WhiteSlipFilter {
    bool byMobile = false;   // the customer by the sender's mobile number, else by party code
    QString customer;        // the party code or mobile number as typed
    QDate date;              // the chosen booking date
    QString branchCode;      // gstrUserBranchCode; empty in head-office mode (every branch)
};

struct WhiteSlipContext {
    QSqlDatabase main;
    WhiteSlipFilter filter;
    static WhiteSlipContext fromSession(const WhiteSlipFilter &filter);
};

// "Statement is not Avilable!. Please Contact Main Office." when the day is closed for the
// user's branch; empty when it is open.
booking::Notice closedDayCheck(QSqlDatabase main, const QDate &date, const QString &userBranch);

// A typed consignment number: its leading digits (at most 18), 0 when none.
qint64 numberOf(const QString &typed);

// The start and end checks: a live paid booking of the filter with that number.
booking::Notice checkWhiteSlipNumber(const WhiteSlipContext &ctx, const QString &typed, bool end, const QString &startTyped = {});
// The bookings of the range that the slip lists.
int countWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo);

struct WhiteSlipEntry {
    bool gta = false;
    qint64 number = 0;
    QString city, consignee;
    double weight = 0, amount = 0;
};

struct WhiteSlip {
    QList<WhiteSlipEntry> entries;
    QDate date;
    QString from1, from2, custGstId;
    double chargesTotal = 0, packingTotal = 0, igstTotal = 0, cgstTotal = 0, sgstTotal = 0;
    int lastIgstStatus = 0;
    bool lastGta = false;  // the last listed consignment took the GTA rate
    // Session values.
    QString companyName, companyGstId, operatorName, branchCode, branchMobile1, font, margin;
};

// Reads and taxes the range (the paid GTA rate for GTA-region rows of 0.5 kg and more).
WhiteSlip readWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo);
print::LineDocument whiteSlipLayout(const WhiteSlip &s);

// PrintWhiteSlips on the booking printer (else the current one). The notice: nothing to
// list, or a database failure; a printer failure has been told by the printing layer.
struct WhiteSlipResult {
    bool printed = false;
    booking::Notice notice;
};
WhiteSlipResult printWhiteSlip(const WhiteSlipContext &ctx, qint64 startNo, qint64 endNo);

}  // namespace reprint
