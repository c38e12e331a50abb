#pragma once

#include "booking/prints/podprint.h"

#include <QSqlRecord>
#include <QString>

class clsMultiPgPreview;

// The season booking's proof of delivery on paper form ZVNN: three boxes (heads, the two
// addresses, the receipt and the office), the bar code of the number and a foot with the
// print kind. A pure function of the tbl_MInvoice row and the print's values.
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
};

SeasonPodPage seasonPodPage(const QSqlRecord &row, qint64 number, const PodPrintValues &values, const SeasonPodFirm &firm);
void drawSeasonPodPage(clsMultiPgPreview &page, const SeasonPodPage &p);

}  // namespace booking
