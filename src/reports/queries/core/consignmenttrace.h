#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The consignment query (frmManifestQuery): one number followed through the open month's
// booking, outgoing manifests, non-delivery entries and incoming manifests. Widget-free:
// the screen shows what trace() returns.
namespace reports {

// The number typed: blanks anywhere ignored, leading zeros not counted; nothing for a
// text without digits (or one too long for a 64-bit number).
std::optional<qint64> consignmentNumber(const QString &typed);

// The third address line: line 3 alone when line 4 is null, else line 3, ", ", line 4
// (a null line 3 counts as empty).
QString thirdAddressLine(const QVariant &line3, const QVariant &line4);
// "0.00" for an "Acct. Party" booking, else the amount "0.00"; "--" for a null amount.
QString amountText(const QVariant &mode, const QVariant &amount);
// The status letter: "C" when cancelled, else "N" or "D" by the delivery letter (any
// case), else empty.
QString statusLetter(const QVariant &cancelStatus, const QVariant &deliveryStatus);
// The status shown once the lookup ends: "DELIVERED", "CANCELLED" or "NON - DELIVERED".
QString statusText(const QString &letter);
// "dd-MMM-yyyy - dddd" (English names), "--" for a null day.
QString dayWithWeekday(const QVariant &day, const QString &dayFormat = QStringLiteral("dd-MMM-yyyy"));

// The booking's value labels, in the screen's order.
struct TraceDetails {
    QString bookingDate, mode, destination, amount, weight, documentType, branchName, pickup, podDate;
    QString from1, from2, from3, to1, to2, to3;
};

struct ConsignmentTrace {
    bool found = false;
    bool cancelled = false;
    TraceDetails details;            // empty when not found
    QList<QStringList> manifests;    // 8 cells (the hidden first column left out)
    QList<QStringList> nonDelivery;  // 9 cells, the serial first
    QList<QStringList> incoming;     // 7 cells: Run_Manifest rows, then Run_HotcManifest rows
    QString letter;                  // the status letter
    QString status() const { return statusText(letter); }
};

// The lookup: the booking on `main` (its branch name on `config`), the other tables on
// `main`; the incoming rows only of the region `region`. Throws db::DbError.
ConsignmentTrace traceConsignment(QSqlDatabase main, QSqlDatabase config, qint64 number, const QString &region);

}  // namespace reports
