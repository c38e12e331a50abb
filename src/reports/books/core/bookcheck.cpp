#include "reports/books/core/bookcheck.h"

#include "data/bulkread.h"
#include "data/database.h"
#include "data/transaction.h"
#include "print/core/linefields.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <climits>
#include <vector>

namespace reports {

namespace {
QDateTime dayStart(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

Column col(const char *caption, int twips, Align a = Align::Left, Format f = Format::Text)
{
    return Column{QString::fromLatin1(caption), twips, a, f, {}, {}, false};
}

// The period's books: " FROM ConNoBookMaster b <join> WHERE <period> [AND branch]".
QString books(const BookCheckScope &s, QVariantList &values)
{
    values << s.from << s.to;
    QString where = QStringLiteral("b.EntryDate >= ? AND b.EntryDate <= ?");
    if (!s.branch.isEmpty()) {
        where += QStringLiteral(" AND b.BranchCode = ?");
        values << s.branch;
    }
    return where;
}
}  // namespace

BookCheckRows readBookCheck(QSqlDatabase cn, BookCheck check, const BookCheckScope &s, bool forPrint, const Progress &listed)
{
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    BookCheckRows out;
    // The first book that yields a number is told once before anything is listed (the
    // screen's bar shows from then on), whether or not its numbers are then listed.
    bool yieldTold = false;
    const auto yielded = [&] {
        if (!yieldTold && listed) listed(int(out.grid.rows.size()));
        yieldTold = true;
    };
    const auto list = [&](const QVariantList &row) {
        yielded();
        out.grid.rows << row;
        if (listed) listed(int(out.grid.rows.size()));
    };
    {
        QVariantList values;
        const QString where = books(s, values);
        out.books = db::firstRow(cn, QStringLiteral("SELECT 1 FROM ConNoBookMaster b WHERE ") + where, values).has_value();
    }
    if (!out.books) return out;
    QVariantList values;
    QString where = books(s, values);
    if (check == BookCheck::NotManifested) {
        // A register row without a type is a book like any other; a booking without a
        // booking type is no premium booking.
        if (!s.withCancel) where += QStringLiteral(" AND COALESCE(b.BookType, '') <> 'CANCEL'");
        // The register's cancel entries (a number n is cancelled by an entry whose first
        // number is n or above and whose last is n or below), looked up here for each row:
        // asked of the register for each row, they cost the month's whole register a row.
        // By first number, with the least last number from each on.
        std::vector<std::pair<qint64, qint64>> cancels;  // first, least last from here on
        {
            auto c = db::exec(cn, QStringLiteral("SELECT ConsStartNo, ConsEndNo FROM ConNoBookMaster WHERE BookType = 'CANCEL'"));
            while (c.next()) cancels.emplace_back(c.value(0).toLongLong(), c.value(1).toLongLong());
            std::sort(cancels.begin(), cancels.end());
            for (size_t k = cancels.size(); k-- > 1;) cancels[k - 1].second = qMin(cancels[k - 1].second, cancels[k].second);
        }
        const auto cancelled = [&](qint64 n) {
            const auto from = std::lower_bound(cancels.begin(), cancels.end(), std::pair<qint64, qint64>{n, LLONG_MIN});
            return from != cancels.end() && from->second <= n;
        };
        // The period's bookings in no manifest and no seasonal booking, by number, and the
        // period's books in their order, joined here: each book takes the bookings of its
        // numbers by two searches among them. Joined by the server, the few bookings left
        // after the manifest probes (the server counts on one) each looked their books up
        // among every book ending at or after the number, a number of books that grows
        // with the month: a day of a million bookings took five times a day of 250,000.
        // With a branch chosen the bookings are that branch's (the books' too).
        QString sql = QStringLiteral(
            "SELECT i.ConsignmentNo, i.BranchCode, i.FromAddress1, i.Destination, i.Weight, i.Amount, i.CityCode FROM Invoice i "
            "WHERE i.CancelStatus = 0 AND i.BookingDate >= ? AND i.BookingDate < ? "
            "AND NOT EXISTS (SELECT 1 FROM Manifest m WHERE m.ConsignmentNo = i.ConsignmentNo) "
            "AND NOT EXISTS (SELECT 1 FROM tbl_MInvoice t WHERE t.ConsignmentNo = i.ConsignmentNo)");
        QVariantList bookingValues{dayStart(s.from), dayStart(s.to.addDays(1))};
        if (!s.branch.isEmpty()) {
            sql += QStringLiteral(" AND i.BranchCode = ?");
            bookingValues << s.branch;
        }
        if (!s.withPremium) sql += QStringLiteral(" AND COALESCE(i.BOOKING_TYPE, '') <> 'Orvane'");
        sql += QStringLiteral(" ORDER BY i.ConsignmentNo");
        std::vector<qint64> numbers;
        QList<QVariantList> bookings;  // the grid's row of each, in number order
        {
            auto q = db::exec(cn, sql, bookingValues);
            while (q.next()) {
                numbers.push_back(q.value(0).toLongLong());
                bookings << QVariantList{{}, q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)};
            }
        }
        // Books alike in their day, branch and numbers take their numbers together, each
        // number once for each of them in turn, as the rows sort by book, then number.
        struct Book {
            QVariant day;
            QString branch;
            qint64 start = 0, end = 0;
        };
        std::vector<Book> periodBooks;
        {
            auto b = db::exec(cn,
                              QStringLiteral("SELECT b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo FROM ConNoBookMaster b "
                                             "WHERE %1 "
                                             "ORDER BY b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo")
                                  .arg(where),
                              values);
            while (b.next()) periodBooks.push_back({b.value(0), b.value(1).toString(), b.value(2).toLongLong(), b.value(3).toLongLong()});
        }
        for (size_t k = 0; k < periodBooks.size();) {
            const Book &book = periodBooks[k];
            size_t alike = 1;
            while (k + alike < periodBooks.size() && periodBooks[k + alike].start == book.start && periodBooks[k + alike].end == book.end
                   && periodBooks[k + alike].day == book.day && periodBooks[k + alike].branch.compare(book.branch, Qt::CaseInsensitive) == 0)
                ++alike;
            const auto from = std::lower_bound(numbers.begin(), numbers.end(), book.start);
            const auto to = std::upper_bound(from, numbers.end(), book.end);
            for (auto it = from; it != to; ++it) {
                out.candidates = true;
                yielded();
                if (cancelled(*it)) continue;  // the register's cancel entry for that number
                for (size_t a = 0; a < alike; ++a) list(bookings[it - numbers.begin()]);
            }
            k += alike;
        }
        return out;
    }
    QString manifests;
    if (forPrint) {
        manifests = QStringLiteral("m.Remarks <> 'FWD' AND m.Remarks <> 'RTN'");
    } else {
        manifests = QStringLiteral("m.OriginCode = ?");
        values << s.region;
    }
    values << dayStart(s.from) << dayStart(s.to.addDays(1));
    // The rows follow their book (by branch, or by day and branch, then its numbers), then
    // day and number. The books are few: each is ranked once among them, equal books
    // alike, so the rows sort on numbers rather than on the case-blind branch text, which
    // on PostgreSQL costs more than the whole check.
    const QString order = s.branch.isEmpty() ? QStringLiteral("b.BranchCode") : QStringLiteral("b.EntryDate, b.BranchCode");
    // A day's manifests of the region list some 10,000 numbers: read in one reply (the
    // driver's forward read takes them a row a result).
    db::BulkRead q(
        cn,
        QStringLiteral("SELECT m.ConsignmentNo, m.ManifestDate, m.Destination, m.Weight, m.Remarks, m.PacketNo, m.SlNo "
                       "FROM (SELECT b.BranchCode, b.ConsStartNo, b.ConsEndNo, DENSE_RANK() OVER (ORDER BY %2, b.ConsStartNo, "
                       "b.ConsEndNo) AS BookRank FROM ConNoBookMaster b WHERE %1) b "
                       "JOIN Manifest m ON m.ConsignmentNo >= b.ConsStartNo AND m.ConsignmentNo <= b.ConsEndNo "
                       "WHERE %3 AND NOT EXISTS (SELECT 1 FROM Invoice i WHERE i.ConsignmentNo = m.ConsignmentNo AND "
                       "i.BranchCode = b.BranchCode AND i.CancelStatus = 0 AND i.BookingDate >= ? AND i.BookingDate < ?) "
                       "ORDER BY b.BookRank, m.ManifestDate, m.ConsignmentNo")
            .arg(where, order, manifests),
        values);
    DayTexts days("dd-MMM-yyyy");  // each manifest day's text made once
    while (q.next())
        list({{}, q.value(0), days(q.value(1)), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
    return out;
}

ReportDefinition bookCheckDefinition(BookCheck check)
{
    ReportDefinition d;
    d.shape.gapRows = 1;
    d.shape.totalRow = false;
    d.shape.gapWhenEmpty = true;  // a listing whose candidates were all dropped: the heading and one empty row
    if (check == BookCheck::NotManifested) {
        d.name = QStringLiteral("Manifest - Missing Consignment Nos Report");
        d.columns = {col("Sl No", 700, Align::Right, Format::Serial), col("Consign. No", 1800, Align::Left, Format::Integer),
                     col("Branch", 1350), col("Party Name", 3350), col("Destination", 2300),
                     col("Weight", 1200, Align::Right, Format::Weight), col("Amount", 1200, Align::Right, Format::Money)};
    } else {
        d.name = QStringLiteral("Invoice - Missing Consignment Nos Report");
        d.columns = {col("Sl No", 800, Align::Left, Format::Serial), col("Consign. No", 1800, Align::Left, Format::Integer),
                     col("MF Date", 1200), col("Destination", 1700), col("Weight", 1100, Align::Right, Format::Weight),
                     col("Remarks", 1600), col("Pkt No", 900, Align::Right, Format::Integer),
                     col("Sl No", 900, Align::Right, Format::Integer)};
    }
    return d;
}

print::LineDocument bookCheckDocument(const BookCheckPrint &p)
{
    using print::sp;
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const bool booked = p.check == BookCheck::NotManifested;
    const ReportDefinition def = bookCheckDefinition(p.check);
    const QList<QVariantList> &rows = p.rows.grid.rows;
    const auto cell = [&](int row, int column) { return cellText(def.columns.value(column), rows[row].value(column), row + 1); };
    const auto text = [&](int row, int column) { return rows[row].value(column).toString().trimmed(); };
    // The fields stand where the layout puts them; a number longer than its field pushes
    // the rest of its line on.
    const QString rule = s.dashes(86);
    print::LineDocument doc(s.normal);
    const auto closing = [&](print::LineDocument &d) {
        d.line(rule);
        // The server's date and time as the start-up text shows it ("MM/dd/yyyy h:mm:ss AP").
        if (booked) {
            const QDateTime at = QDateTime::fromString(p.printedAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            d.line(m + QStringLiteral("Print Out Date/Time :  ")
                   + (at.isValid() ? at.toString(QStringLiteral("MM/dd/yyyy h:mm:ss AP")) : p.printedAt));
        }
    };
    if (!p.rows.candidates && rows.isEmpty()) {  // books without a listed or cancelled number
        closing(doc);
        return doc;
    }
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m).line(m);
        d.line(s.normal, m + sp(65) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m);
        d.line(s.normal, m + (booked ? QStringLiteral("Invoice - Missing Consignment Nos Report")
                                     : QStringLiteral("Manifest - Missing Consignment Nos Report")));
        d.line(rule);
        if (booked)
            d.line(m + QStringLiteral("SNo Consign.No") + sp(3) + QStringLiteral("Party Name") + sp(21) + QStringLiteral("City") + sp(7)
                   + QStringLiteral("Weight") + sp(2) + QStringLiteral("Amount  Branch"));
        else
            d.line(m + QStringLiteral("SNo Consign.No") + sp(5) + QStringLiteral("Destination") + sp(12) + QStringLiteral("Weight  Remarks")
                   + sp(13) + QStringLiteral("Pkt No  Doc No"));
        d.line(rule);
    };
    layout.row = [&](print::LineDocument &d, int r) {
        const QString serial = numberField(QString::number(r + 1), 3) + QLatin1Char(' ') + print::leftNumber(cell(r, 1), booked ? 12 : 14)
                               + QLatin1Char(' ');
        if (booked)
            d.line(m + serial + textField(text(r, 3), 30) + QLatin1Char(' ') + textField(text(r, 7), 5) + QLatin1Char(' ')
                       + numberField(cell(r, 5), 7) + QLatin1Char(' ') + numberField(cell(r, 6), 7) + QLatin1Char(' ')
                       + textField(text(r, 2), 4),
                   50);
        else
            d.line(m + serial + textField(text(r, 3), 18) + QLatin1Char(' ') + numberField(cell(r, 4), 8) + sp(2)
                       + textField(text(r, 5), 20) + QLatin1Char(' ') + numberField(cell(r, 6), 4) + sp(5) + numberField(cell(r, 7), 4),
                   50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(booked ? rule : s.dashes(88)); };
    layout.lastPage = print::LastPage::ClosedWhenFull;
    layout.endBlock = closing;
    print::writePaged(doc, kBookCheckFlow, int(rows.size()), layout);
    return doc;
}

}  // namespace reports
