#pragma once

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

class clsMultiPgPreview;

// The proof-of-delivery page on paper form ZVNN: a pure function of the stored booking
// row and the print's own values, drawn through the page printer. The counter booking's
// POD, the POD reprint and the POD runs print the same page; their variants differ only
// in a few fields.
namespace booking {

enum class PodVariant {
    Booking,     // the booking screen's POD: document type with the weight mark, VMW weight
    Reprint,     // the POD reprint screen: consignee line 5 "ToAddress5-pincode"
    AccountRun,  // the account-party run: ToAddress5 and pincode joined without "-"
    Dummy,       // the undelivered-consignment run: ToAddress5 alone
    // The manual-number counter's POD: no weight mark, ToAddress5 alone (the weight in
    // its column when that is empty); an account booking needs its FromAddress3.
    ManualCounter,
    // The season booking's POD (tbl_MInvoice): a page of its own (seasonpod.h), the window
    // by its print mark, the caller's print kind.
    Season,
    // The premium counter's POD: as the manual counter's page (ToAddress5 alone, the
    // weight in its column when that is empty), any sender line 3 (Null prints empty).
    Premium,
    // The app booking weight entry's POD (Invoice): the season page's layout with the POD
    // mark, the sort code block and the amount by mode; "PRINT" or "REPRINT" by the caller,
    // on the booking day and the next.
    App,
};

// The booking screens' own PODs (the booking printer, no printer set-up, a reprint only
// when the screen asks for one).
inline bool isCounterPod(PodVariant v)
{
    return v == PodVariant::Booking || v == PodVariant::ManualCounter || v == PodVariant::Premium;
}

// Why the row cannot give that variant's page (empty: it can). The manual counter's POD
// reads an account booking's FromAddress3 as it stands: Null there is no page.
QString podRowFault(const QSqlRecord &row, PodVariant variant);

// What the print adds to the stored row.
struct PodPrintValues {
    bool reprint = false;     // "RP", else "P"
    bool podParty = false;    // "*P*"
    double docWeight = 0;     // gdblDocWeight (the party's DocWeight)
    QString regionCode;       // gstrRegionCode
    QString workBranch;       // gstrWorkBranchCode
    QDateTime printTime;      // the server's clock read with the row
};

// The page's working texts, each at its width.
struct PodPage {
    qint64 consignmentNo = 0;
    QString date, time, destination, number;
    QString from[3], to[3], to5;
    QString pieces, documentType, weight, podMark, bookingType, payment, branch;
    QString marker, printTime, machine, regionCode;
};

PodPage podPage(const QSqlRecord &row, PodVariant variant, const PodPrintValues &values);
// The page's paper before the document starts: form ZVNN, portrait. Its rows reach 8.05 in
// (the booking type, the weight column) and the number under the bar code 7.7 in, past the
// form's 7.6 in: the form's stand-ins (PDF file, captured or previewed job) are 8.1 in wide,
// so that no character is cut; a printer queue keeps the form.
void setUpPodPaper(clsMultiPgPreview &page);
inline constexpr double kPodPageWidth = 8.1;
// Draws the page (rows 1-17) on a started document.
void drawPodPage(clsMultiPgPreview &page, const PodPage &p, PodVariant variant);

// Payment label of a transaction mode ("CASH", "CREDIT", …; blank for any other mode).
QString podPaymentLabel(const QString &mode);
// Pieces figure: leading number of the first character plus that of the text from the
// third character on; a Null text counts 1.
int podPieces(const QVariant &pieces);
// Draws "*TEXT*" as Code 39 bars from (left, top), at most `maxWidth` wide; returns the
// height drawn.
double drawCode39(clsMultiPgPreview &page, const QString &text, double left, double top, double maxWidth,
                  double height);

}  // namespace booking
