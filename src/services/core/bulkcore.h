#pragma once

#include "print/core/linedocument.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The bulk label listings' widget-free half: the two listings (automation bookings with
// their consignee rows, and the consignee rows of a day), the address label in its three
// kinds, and the print marks, written in the month the listing came from.
namespace services {

struct BulkLabel {
    enum class Kind { Print, Reprint, NonBooking } kind = Kind::Print;
    QString to[4];  // first line, then lines 2 to 4 as read (see addressLines)
    QString destination, state, pincode, cityCode, mobile, telephone;
    QString number;  // the consignment number's digits
    QString regionCode;
    int pieces = 0;
    QString reference;
};

// Address lines 2 to 4 on the label: 60 characters a line, a continuation starting "-";
// never less than one line. `asStored`: cut the value as stored (leading blanks count),
// trimmed only when it takes one line.
QStringList addressLines(const QString &text, bool asStored);
// The destination line (destination, state, pincode, city code); empty: no line.
QString destinationLine(const QString &d, const QString &s, const QString &p, const QString &c);
// A count cell: its leading number rounded (0 when none).
int pieceCount(const QString &cell);

print::LineDocument bulkLabelLayout(const BulkLabel &l);

// A listing as the grid shows it: headings, widths in twips, rows of cell texts, the
// month database it was read from.
struct Listing {
    QString caption;
    QStringList headings;
    QList<int> widths;
    int weightColumn = -1;  // numeric, "0.000", right-aligned
    QList<QStringList> rows;
    QString monthDb;
};

// The automation bookings of a party (and region) of a day, not yet label-printed.
struct BookedFilter {
    QDate day;
    QString party, region;
    int limit = 50;
    bool descending = false;
};
Listing listBooked(QSqlDatabase cnMain, const QString &regionCode, const BookedFilter &f);
// The booked listing's label of a grid row.
BulkLabel bookedLabel(const QStringList &cells, const QString &regionCode);
// The booking and address row of that number in the month (any live booking): the
// reprint's label, or nothing.
std::optional<BulkLabel> bookedReprintLabel(QSqlDatabase cnMain, const QString &monthDb, qint64 number);

// The consignee rows of a day by the screen's filters.
struct NonBookingFilter {
    QDate day;
    QString state, destination, courier;
    int limit = 50;
    QString order = QStringLiteral("TranId ASC");  // one of nonBookingOrders()
    bool printed = false, processed = false, nonBooking = false, velmora = false;
};
QStringList nonBookingOrders();
Listing listNonBooking(QSqlDatabase cnMain, const QString &regionCode, const NonBookingFilter &f);
BulkLabel nonBookingLabel(const QStringList &cells);
std::optional<BulkLabel> nonBookingReprintLabel(QSqlDatabase cnMain, const QString &monthDb, const QString &consignNo);

// The monthly database of a day ("RWK" + "MMMYY").
QString monthOf(const QDate &day, const QString &regionCode);

// Marks, both tables in one transaction, in the listing's month.
void markBookedPrinted(QSqlDatabase cnMain, const QString &monthDb, qint64 consignmentNo);
void markRowPrinted(QSqlDatabase cnMain, const QString &monthDb, qint64 tranId);

// The export file's name: the caption, "_" and the state when there is one, the time.
QString exportName(const QString &caption, const QString &state, const QDateTime &now);

}  // namespace services
