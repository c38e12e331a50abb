/*
 * Reads label listings from a monthly database, turns a grid row or a stored row into a BulkLabel,
 * and lays that label out as print lines. The list functions fill a Listing by column position,
 * and bookedLabel and nonBookingLabel read the cells back by the same positions, so the select,
 * headings and cell numbers must change together. The reprint functions skip the grid and read the
 * stored row by number. A Listing carries its month database name, which the reprint and mark
 * functions take as a parameter. Marking a row printed changes what the next listing returns.
 */
#include "services/core/bulkcore.h"

#include "common/core/code39.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace services {

using print::leftField;

namespace {

const QString kAddress = QStringLiteral("TBL_BULK_BOOKING_ADDRESS_DET");

QString cellText(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// A missing weight stays an empty cell instead of turning into "0.000"; 1.5 is shown as "1.500".
QString weightText(const QVariant &v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 3); }

// The leading number of a text (blanks skipped, one point), 0 when none.
double leading(const QString &text)
{
    // Scanning stops at the first character that cannot continue the number: "12.5 kg" gives 12.5
    // and "1.2.3" gives 1.2. A lone sign or an empty text fails to convert, which yields 0.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool dot = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) ++i;
    while (i < t.size() && (t.at(i).isDigit() || (t.at(i) == QLatin1Char('.') && !dot))) {
        if (t.at(i) == QLatin1Char('.')) dot = true;
        ++i;
    }
    return t.left(i).toDouble();
}

// The first `n` rows of a select; both engines take LIMIT.
QString limited(const QString &sql, int n) { return sql + QStringLiteral(" LIMIT %1").arg(qMax(1, n)); }

// The listing's rows: one cell a heading, the weight column as "0.000", the others trimmed.
void fillRows(Listing &out, QSqlQuery q)
{
    while (q.next()) {
        QStringList row;
        // Cells are taken by position, so the select must return its columns in the order of the
        // headings.
        for (int i = 0; i < out.headings.size(); ++i)
            row << (i == out.weightColumn ? weightText(q.value(i)) : cellText(q.value(i)));
        out.rows << row;
    }
}

// A label's address as a grid row shows it from `first` on: the four lines (trimmed), the
// destination, state, telephone and mobile, the weight skipped, the pincode and the pieces.
void gridAddress(BulkLabel &l, const QStringList &c, int first)
{
    // Cells are counted from the first address line, because the two listings put different
    // columns before it: the booked one starts at 3, the other at 1. Cell first + 8 is the weight,
    // which the label does not show.
    for (int i = 0; i < 4; ++i) l.to[i] = c.value(first + i).trimmed();
    l.destination = c.value(first + 4);
    l.state = c.value(first + 5);
    l.telephone = c.value(first + 6);
    l.mobile = c.value(first + 7);
    l.pincode = c.value(first + 9);
    l.pieces = pieceCount(c.value(first + 10));
}

// A stored value as text, NULL as empty.
QString raw(const QSqlRecord &r, int i) { return r.value(i).isNull() ? QString() : r.value(i).toString(); }

// A label's address as stored, read from `first` on: the four lines, the destination,
// state, pincode, mobile and telephone.
void storedAddress(BulkLabel &l, const QSqlRecord &r, int first)
{
    // The values stay untrimmed here, because addressLines cuts a reprint's long lines with their
    // leading blanks counted. The select must keep this column order, which has the pincode before
    // the two phone numbers, unlike the grid.
    for (int i = 0; i < 4; ++i) l.to[i] = raw(r, first + i);
    l.destination = raw(r, first + 4);
    l.state = raw(r, first + 5);
    l.pincode = raw(r, first + 6);
    l.mobile = raw(r, first + 7);
    l.telephone = raw(r, first + 8);
}

}  // namespace

QString monthOf(const QDate &day, const QString &regionCode)
{
    return db::monthDatabaseName(day, regionCode.trimmed().isEmpty() ? QStringLiteral("RWK") : regionCode.trimmed());
}

QStringList addressLines(const QString &text, bool asStored)
{
    const QString trimmed = text.trimmed();
    const qsizetype n = trimmed.size();
    // The trimmed length decides how many lines there are, even when the stored text is the one
    // cut. An empty text still returns one line of two blanks, so the label keeps its height.
    if (n <= 60) return {QStringLiteral("  ") + trimmed};
    const QString v = asStored ? text : trimmed;
    // A trimmed text of 130 characters becomes lines of 60, 60 and 10. The last line takes all
    // that remains, so nothing is dropped.
    QStringList lines{QStringLiteral("  ") + v.left(60), QStringLiteral("  -") + (n <= 120 ? v.mid(60) : v.mid(60, 60))};
    if (n > 120) lines << QStringLiteral("  -") + v.mid(120);
    return lines;
}

QString destinationLine(const QString &dIn, const QString &sIn, const QString &pIn, const QString &cIn)
{
    const QString d = dIn.trimmed(), s = sIn.trimmed(), p = pIn.trimmed(), c = cIn.trimmed();
    const QString dash = QStringLiteral(" - ");
    // With Pune, MH, 411001 and PNQ this gives "  Pune - 411001  MH - PNQ". Without a state the
    // city code is left out as well.
    if (!d.isEmpty() && !s.isEmpty()) return QStringLiteral("  ") + d + dash + p + QStringLiteral("  ") + s + dash + c;
    if (!d.isEmpty()) return QStringLiteral("  ") + d + dash + p;
    if (!s.isEmpty() && p.isEmpty()) return QStringLiteral("  ") + s + dash + c;
    if (!s.isEmpty()) return QStringLiteral("  ") + s + dash + p + dash + c;
    // A pincode or city code alone makes no line; the layout then skips the line instead of
    // printing a blank one.
    return {};
}

int pieceCount(const QString &cell)
{
    // Clamping to the 16-bit range comes before the cast, so a huge number cannot overflow the
    // int: "99999" gives 32767. In the default rounding mode halves go to the even neighbour, so
    // "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(std::nearbyint(std::clamp(leading(cell), -32768.0, 32767.0)));
}

// Builds the label from top to bottom: address, destination, phone numbers, barcode and the
// readable number. The kind selects the barcode font and what is encoded, how address lines are
// cut and how wide the reference is, so a new kind has to be considered at each of those tests.
print::LineDocument bulkLabelLayout(const BulkLabel &l)
{
    const QString consolas = QStringLiteral("Consolas");
    print::Lines p({.fontName = consolas});
    p.gap(50);
    p.setFont(consolas, 8);
    p.bold(true);
    p.put(QStringLiteral(" To,  ") + (l.kind == BulkLabel::Kind::Print ? l.to[0].trimmed() : l.to[0]));
    p.bold(false);
    const bool stored = l.kind != BulkLabel::Kind::Print;
    for (int i = 1; i < 4; ++i)
        for (const QString &line : addressLines(l.to[i], stored)) p.put(line);
    const QString dest = destinationLine(l.destination, l.state, l.pincode, l.cityCode);
    if (!dest.isEmpty()) p.put(dest);
    p.setFont(consolas, 9);
    p.bold(true);
    QString mob = QStringLiteral("  Mob:") + l.mobile.trimmed();
    if (!l.telephone.trimmed().isEmpty()) mob += QStringLiteral(" Tel:") + l.telephone.trimmed();
    p.put(mob);
    p.bold(false);
    p.put(QStringLiteral("    "), false);
    if (l.kind == BulkLabel::Kind::Print) {
        p.setFont(QStringLiteral("Free 3 of 9"), 31);
        // Code 39 needs an asterisk as start and stop character, so they are part of the text
        // drawn in the barcode font.
        p.put(QLatin1Char('*') + l.regionCode + l.number + QLatin1Char('*'));
    } else {
        p.setFont(QStringLiteral("Code 128"), 31);
        // A non-booking label encodes its number alone, while a reprint puts the region code in
        // front, matching the readable line below the barcode.
        p.put(common::code128(l.kind == BulkLabel::Kind::Reprint ? l.regionCode + l.number : l.number));
    }
    if (l.kind == BulkLabel::Kind::NonBooking) {
        p.setFont(consolas, 9);
        p.put(QStringLiteral("    Consign No:") + l.number + QStringLiteral("   Rudraksha:") + QString::number(l.pieces));
    } else {
        p.setFont(consolas, l.kind == BulkLabel::Kind::Print ? 10 : 9);
        p.put(QStringLiteral("  ") + l.regionCode + l.number + QStringLiteral(" Rudraksha:") + QString::number(l.pieces)
              + QLatin1Char(' ') + leftField(l.reference, l.kind == BulkLabel::Kind::Print ? 20 : 8));
    }
    return p.take();
}

Listing listBooked(QSqlDatabase cnMain, const QString &regionCode, const BookedFilter &f)
{
    Listing out;
    out.caption = QStringLiteral("Bulk Booking Label Print");
    out.headings = {QStringLiteral("RefNo"),       QStringLiteral("Consign No."), QStringLiteral("CityCode"),
                    QStringLiteral("To Address1"), QStringLiteral("To Address2"), QStringLiteral("To Address3"),
                    QStringLiteral("To Address4"), QStringLiteral("Destination"), QStringLiteral("State"),
                    QStringLiteral("PhoneNo"),     QStringLiteral("MobileNo"),    QStringLiteral("Weight"),
                    QStringLiteral("PinCode"),     QStringLiteral("NoOfRudra")};
    out.widths = {1500, 1600, 1400, 3200, 3200, 3200, 3200, 2000, 1700, 1600, 1600, 900, 1100, 1100};
    // Counted from 0, this is the Weight heading; fillRows formats that column with three
    // decimals.
    out.weightColumn = 11;
    out.monthDb = monthOf(f.day, regionCode);
    const QString invoice = db::qualified(cnMain, out.monthDb, QStringLiteral("Invoice"));
    const QString address = db::qualified(cnMain, out.monthDb, kAddress);
    // The left join keeps a booking that has no address row, with its address cells empty. The
    // number is cast to text because it is compared with CONSIGNNO as text. COALESCE lets a blank
    // party filter find bookings whose party code is NULL.
    QString sql = QStringLiteral("SELECT I.Contain2, I.ConsignmentNo, I.CityCode, BD.TOADDRESS1, BD.TOADDRESS2, BD.TOADDRESS3, "
                                 "BD.TOADDRESS4, BD.DESTINATION, BD.STATE, BD.TELEPHONE, BD.MOBILE, BD.WEIGHT, BD.PINCODE, "
                                 "BD.NOOFRUNDRA FROM %1 I LEFT JOIN %2 BD ON BD.CONSIGNNO = CAST(I.ConsignmentNo AS VARCHAR(20)) "
                                 "WHERE I.BookingDate >= ? AND I.BookingDate < ? AND COALESCE(I.PartyCode, '') = ? "
                                 "AND I.Booked_By = 'Automation' AND I.PrintStatus = 0 AND I.CancelStatus = 0")
                      .arg(invoice, address);
    // The day is a half-open range, from its start up to the start of the next day, so times late
    // in the evening are included and midnight belongs to one day only. The values must stand in
    // the order of the question marks.
    QVariantList values{f.day.startOfDay(), f.day.addDays(1).startOfDay(), f.party.trimmed()};
    db::andWhenGiven(sql, values, QStringLiteral("I.Region = ?"), f.region);
    // The sort clause has to come after the optional region condition, which still belongs to the
    // WHERE part.
    sql += f.descending ? QStringLiteral(" ORDER BY I.ConsignmentNo DESC") : QStringLiteral(" ORDER BY I.ConsignmentNo ASC");
    // A limit of zero or less still asks for one row, since limited raises it to 1.
    fillRows(out, db::exec(cnMain, limited(sql, f.limit), values));
    return out;
}

BulkLabel bookedLabel(const QStringList &c, const QString &regionCode)
{
    BulkLabel l;
    l.kind = BulkLabel::Kind::Print;
    gridAddress(l, c, 3);
    l.cityCode = c.value(2);
    // The cell is read as a number and written back as plain digits, so an empty cell gives "0".
    // The value passes through a double, which holds whole numbers of up to 15 digits exactly.
    l.number = QString::number(qint64(leading(c.value(1))));
    l.regionCode = regionCode;
    l.reference = c.value(0).trimmed();
    return l;
}

std::optional<BulkLabel> bookedReprintLabel(QSqlDatabase cnMain, const QString &monthDb, qint64 number)
{
    const QString invoice = db::qualified(cnMain, monthDb, QStringLiteral("Invoice"));
    const QString address = db::qualified(cnMain, monthDb, kAddress);
    // The condition on BD.CONSIGNNO drops bookings without an address row despite the left join,
    // so such a number returns nothing. PrintStatus is not tested, because a reprint is for
    // bookings already marked.
    const auto r = db::firstRow(cnMain,
                                QStringLiteral("SELECT I.ConsignmentNo, BD.TOADDRESS1, BD.TOADDRESS2, BD.TOADDRESS3, BD.TOADDRESS4, "
                                               "BD.DESTINATION, BD.STATE, BD.PINCODE, BD.MOBILE, BD.TELEPHONE, BD.NOOFRUNDRA, BD.CUSTREF "
                                               "FROM %1 I LEFT JOIN %2 BD ON BD.CONSIGNNO = CAST(I.ConsignmentNo AS VARCHAR(20)) "
                                               "WHERE I.CancelStatus = 0 AND BD.CONSIGNNO = ? ORDER BY I.ConsignmentNo")
                                    .arg(invoice, address),
                                {QString::number(number)});
    if (!r) return std::nullopt;
    BulkLabel l;
    l.kind = BulkLabel::Kind::Reprint;
    storedAddress(l, *r, 1);
    l.pieces = pieceCount(raw(*r, 10));
    l.reference = raw(*r, 11).trimmed();
    l.number = QString::number(r->value(0).toLongLong());
    l.regionCode = QStringLiteral("RWK");
    return l;
}

QStringList nonBookingOrders()
{
    return {QStringLiteral("TranId ASC"), QStringLiteral("TranId DESC"), QStringLiteral("ConsignNo ASC"),
            QStringLiteral("ConsignNo DESC"), QStringLiteral("CourierName,ConsignNo")};
}

Listing listNonBooking(QSqlDatabase cnMain, const QString &regionCode, const NonBookingFilter &f)
{
    Listing out;
    out.caption = QStringLiteral("Non_Booking_Label_Print");
    out.headings = {QStringLiteral("RefNo"),     QStringLiteral("To Address1"), QStringLiteral("To Address2"),
                    QStringLiteral("To Address3"), QStringLiteral("To Address4"), QStringLiteral("Destination"),
                    QStringLiteral("State"),     QStringLiteral("PhoneNo"),     QStringLiteral("MobileNo"),
                    QStringLiteral("Weight"),    QStringLiteral("PinCode"),     QStringLiteral("NoOfRudra"),
                    QStringLiteral("TranId"),    QStringLiteral("Consign No"),  QStringLiteral("CourierName"),
                    QStringLiteral("Velmora Status")};
    out.widths = {1500, 3200, 3200, 3200, 3200, 2000, 1700, 1600, 1600, 900, 1100, 1100, 1500, 2500, 2500, 2800};
    out.weightColumn = 9;
    out.monthDb = monthOf(f.day, regionCode);
    const QString address = db::qualified(cnMain, out.monthDb, kAddress);
    const QString pins = db::qualified(cnMain, out.monthDb, QStringLiteral("TBL_VELMORA_PINCODE"));
    // These clauses pair by position with nonBookingOrders, so an entry added to one list needs
    // its partner at the same place in the other.
    static const QStringList orderSql{QStringLiteral("TRANID ASC"), QStringLiteral("TRANID DESC"), QStringLiteral("CONSIGNNO ASC"),
                                      QStringLiteral("CONSIGNNO DESC"), QStringLiteral("CourierName, CONSIGNNO")};
    // An unknown order gives index -1, which is raised to 0 and so sorts by TRANID ascending. The
    // filter's text itself never enters the SQL.
    const qsizetype order = std::max<qsizetype>(0, nonBookingOrders().indexOf(f.order));
    // The inner select names the computed columns so that the outer conditions can use them,
    // VELMORA_STATUS above all. DISTINCT keeps a pincode stored several times from repeating an
    // address row, and "1 = 1" gives each optional condition a WHERE to follow.
    QString sql = QStringLiteral("SELECT * FROM (SELECT BD.CUSTREF, BD.TOADDRESS1 AS ToAdds1, BD.TOADDRESS2 AS ToAdds2, "
                                 "BD.TOADDRESS3 AS ToAdds3, BD.TOADDRESS4 AS ToAdds4, BD.DESTINATION AS DESTN, BD.STATE, "
                                 "BD.TELEPHONE, BD.MOBILE, BD.WEIGHT AS WGT, BD.PINCODE AS PINID, BD.NOOFRUNDRA, BD.TRANID, "
                                 "BD.CONSIGNNO, BD.CourierName, CASE WHEN MP.PINCODE IS NOT NULL AND MP.PINCODE <> '' "
                                 "THEN 'VELMORA SERVICE AVAILABLE' ELSE '' END AS VELMORA_STATUS "
                                 "FROM %1 BD LEFT JOIN (SELECT DISTINCT PINCODE FROM %2) MP ON MP.PINCODE = BD.PINCODE "
                                 "WHERE BD.TRANDate >= ? AND BD.TRANDate < ? AND BD.PRINT_STATUS = ? AND BD.PROCESSSTATUS = ?) X "
                                 "WHERE 1 = 1")
                      .arg(address, pins);
    // The printed and processed flags are matched exactly: false lists rows whose status is 0, not
    // rows of either status.
    QVariantList values{f.day.startOfDay(), f.day.addDays(1).startOfDay(), f.printed ? 1 : 0, f.processed ? 1 : 0};
    db::andWhenGiven(sql, values, QStringLiteral("X.STATE = ?"), f.state);
    db::andWhenGiven(sql, values, QStringLiteral("X.DESTN = ?"), f.destination);
    db::andWhenGiven(sql, values, QStringLiteral("X.CourierName = ?"), f.courier);
    if (f.nonBooking) sql += QStringLiteral(" AND X.CONSIGNNO = '0'");
    if (f.velmora) sql += QStringLiteral(" AND X.VELMORA_STATUS = 'VELMORA SERVICE AVAILABLE'");
    sql += QStringLiteral(" ORDER BY ") + orderSql.at(order);
    fillRows(out, db::exec(cnMain, limited(sql, f.limit), values));
    return out;
}

BulkLabel nonBookingLabel(const QStringList &c)
{
    BulkLabel l;
    l.kind = BulkLabel::Kind::NonBooking;
    // The grid's cells are trimmed: the lines are cut as the print's are.
    gridAddress(l, c, 1);
    // The number stays text here, unlike in bookedLabel, so letters in it survive.
    l.number = c.value(13).trimmed();
    return l;
}

std::optional<BulkLabel> nonBookingReprintLabel(QSqlDatabase cnMain, const QString &monthDb, const QString &consignNo)
{
    const QString address = db::qualified(cnMain, monthDb, kAddress);
    // Several rows can carry the same number; ordering by TRANID makes the lowest one the choice
    // each time.
    const auto r = db::firstRow(cnMain,
                                QStringLiteral("SELECT TOADDRESS1, TOADDRESS2, TOADDRESS3, TOADDRESS4, DESTINATION, STATE, PINCODE, "
                                               "MOBILE, TELEPHONE, CONSIGNNO, NOOFRUNDRA FROM %1 WHERE CONSIGNNO = ? ORDER BY TRANID")
                                    .arg(address),
                                {consignNo.trimmed()});
    if (!r) return std::nullopt;
    BulkLabel l;
    l.kind = BulkLabel::Kind::NonBooking;
    storedAddress(l, *r, 0);
    l.number = raw(*r, 9).trimmed();
    l.pieces = pieceCount(raw(*r, 10));
    return l;
}

void markBookedPrinted(QSqlDatabase cnMain, const QString &monthDb, qint64 consignmentNo)
{
    const QString invoice = db::qualified(cnMain, monthDb, QStringLiteral("Invoice"));
    const QString address = db::qualified(cnMain, monthDb, kAddress);
    db::Transaction tx(cnMain);
    // CONSIGNNO is bound as text and ConsignmentNo below as a number, as elsewhere in these
    // queries. The first mark moves the row to the printed side of listNonBooking, the second
    // takes the booking out of listBooked.
    db::exec(cnMain, QStringLiteral("UPDATE %1 SET PRINT_STATUS = 1 WHERE CONSIGNNO = ?").arg(address), {QString::number(consignmentNo)});
    db::exec(cnMain, QStringLiteral("UPDATE %1 SET PrintStatus = 1 WHERE ConsignmentNo = ?").arg(invoice), {consignmentNo});
    tx.commit();
}

void markRowPrinted(QSqlDatabase cnMain, const QString &monthDb, qint64 tranId)
{
    const QString address = db::qualified(cnMain, monthDb, kAddress);
    // The row is found by TRANID because rows without a booking can share the consignment number
    // '0', and marking by that number would mark them all.
    db::exec(cnMain, QStringLiteral("UPDATE %1 SET PRINT_STATUS = 1 WHERE TRANID = ?").arg(address), {tranId});
}

QString exportName(const QString &caption, const QString &state, const QDateTime &now)
{
    QString name = caption;
    if (!state.trimmed().isEmpty()) name += QLatin1Char('_') + state.trimmed();
    // The English locale fixes the month abbreviation, so the name does not change with the system
    // language.
    return name + QLocale(QLocale::English).toString(now, QStringLiteral("_ddMMMyy_HHmmss"));
}

}  // namespace services
