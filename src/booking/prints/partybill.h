#pragma once

#include "print/core/linedocument.h"
#include "print/core/lines.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The concession party bill: one bill over a run of a concession party's bookings, each
// row taxed by the server's rate functions (the GTA rate for rows of 0.5 kg and more
// outside NORTH and ANDAMAN), with the totals and the GST of the run.
namespace booking {

struct PartyBillRow {
    bool gta = false;  // the row took the GTA rate ("*")
    qint64 consignmentNo = 0;
    QString cityCode, to1;
    double weight = 0, amount = 0;
};

struct PartyBill {
    QList<PartyBillRow> rows;
    QDate date;
    QString time;
    QString from[4];
    QString custGstId;
    double packingTotal = 0, chargesTotal = 0;
    double igstTotal = 0, cgstTotal = 0, sgstTotal = 0;
    int lastIgstStatus = 0;  // of the last lookup: the tax line when every total is 0
    bool gtaTax = false;     // the save's booking or any row took the GTA rate
    // Session values.
    QString companyName, companyGstId, operatorName, branchCode, font, margin;
    bool cashConditionsPrint = false;
    // The older counter's range bill: no paper form, title, shipper GST, weight, packing,
    // tax or net-charge lines; number, city, consignee and amount with one total line, the
    // request for a full pincode; the PC's date and the screen's booking time; its heading
    // lines centred on the report printer's line width (40, 90 on "LASER").
    bool rangeForm = false;
    int lineWidth = 40;
};

// Reads the live "Concession" rows of the party between the two numbers (in number
// order) and taxes them. `gtaTax`: the save's GTA mark of the booking just stored;
// `workBranch`: the branch booked for (empty: the session's). Errors reach the caller.
PartyBill readPartyBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, bool gtaTax,
                        const QString &workBranch = {});
print::LineDocument partyBillLayout(const PartyBill &b);
// The older counter's range bill of a party's live "Concession" rows between two numbers
// (read as readPartyBill reads them, untaxed), dated `date` at `bookingTime`.
PartyBill readRangeBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, const QDate &date,
                        const QString &bookingTime, const QString &workBranch = {});
// Reads and prints it on the cash printer (no paper form); false when nothing printed.
bool printRangeBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, const QString &bookingTime,
                    const QString &workBranch = {});
// The bold tax lines of a run's totals: the IGST line when its total is not 0, the CGST
// and SGST line when either is; with none, the line of the last lookup's kind.
void putTaxTotals(print::Lines &p, double igst, double cgst, double sgst, int lastIgstStatus);

// PrintConcessionBill: reads, lays out and prints on the cash printer "WeP LQ DSI 5235
// CASH" (else the current one), form ZVN6. A database failure is shown like a printer
// failure, with the failure's text; false when nothing printed.
bool printConcessionBill(QSqlDatabase main, qint64 startNo, qint64 endNo, const QString &partyCode, bool gtaTax,
                         const QString &workBranch = {});

}  // namespace booking
