#pragma once

#include "booking/prints/podprint.h"

#include <QSqlRecord>
#include <QString>

class clsMultiPgPreview;

// The season booking's and the app booking's proof of delivery on paper form ZVNN: three
// boxes (heads, the two addresses, the receipt and the office), the bar code of the number
// and a foot with the print kind. A pure function of the stored row (tbl_MInvoice, or
// Invoice for the app booking) and the print's values.
namespace booking {

// The firm's texts the page carries (the installation's settings).
struct SeasonPodFirm {
    QString web = QStringLiteral("www.zavonex.in");
    QString mail = QStringLiteral("care@zavonex.in");
    QString officeCity, officeStreet, officeLine;

    // The branch settings file's [INVOICE] keys TRACK_WEB, COMPLAINT_MAIL, OFFICE_STREET and
    // OFFICE_LINE, the company's city; these defaults where a key is missing.
    static SeasonPodFirm fromSession();
};

struct SeasonPodPage {
    qint64 consignmentNo = 0;  // the number asked for (bar code and the line under it)
    QString regionCode;        // trimmed
    QString date, time, pieces, destination, branch, bookingType;
    QString from[4], to[5];
    QString consignmentLine, weight, payment, documentKind, printedAt, machine;
    QString kind;  // "PRINT" or "REPRINT"
    SeasonPodFirm firm;
    // The app booking's page adds these; the season page keeps them as they are here.
    QString podMark = QStringLiteral("     ");  // 5 wide, right: "****" for a POD party
    QString sortBlock;                          // sort code (6) and sector (3); empty: no block
    int kgGap = 8;                              // blanks before "Kg. Gms."
    // The app booking's page keeps every field whole on form ZVNN (7.6 in wide, 4 in high):
    // the rows print unwrapped, the right-hand column (pieces, amount, booking type, document
    // kind, "Kg. Gms." and the weight) stands between 6.75 in and the boxes' right edge at
    // 7.55 in, so no row passes the page's edge and the foot stays on the page.
    bool fitToForm = false;
};

// What the app booking's page reads besides the Invoice row.
struct AppPodValues {
    QString reference;      // printed after the number
    QString weightFlag;     // "One2One": the pieces text is one whole count
    bool podParty = false;  // "****"
    QString customerId;     // an account booking's sender line 4
    QString sortCode, sector;
    QString hostName;       // the machine a reprint names
};

// The pieces an app POD prints: "One2One" reads the text as one count; else "1+N" adds the
// first character and the text from the third on; else the leading number, rounded.
int appPodPieces(const QString &pieces, const QString &weightFlag);
// The amount field of the app POD by transaction mode (8 wide, right).
QString appPodAmount(const QString &mode, double amount);
SeasonPodPage appPodPage(const QSqlRecord &row, const PodPrintValues &values, const AppPodValues &app,
                         const SeasonPodFirm &firm);

// How far the page reaches: its boxes end 7.99 in from the left and its widest lines
// (the column heads, the booking type, the branch line) about 7.9, past the 7.6 in of
// form ZVNN; a stand-in page of this width holds every field whole.
inline constexpr double kSeasonPodWidth = 8.1;

SeasonPodPage seasonPodPage(const QSqlRecord &row, qint64 number, const PodPrintValues &values, const SeasonPodFirm &firm);
void drawSeasonPodPage(clsMultiPgPreview &page, const SeasonPodPage &p);

}  // namespace booking
