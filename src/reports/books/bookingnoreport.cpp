/*
 * Gathers one day's live computer bookings of a branch into runs of consignment numbers, totals
 * them by payment mode, and carries the result to a grid, a printed statement and the book
 * register. readBookingNoRuns reads and totals; bookingNoGridRows and bookingNoGrid lay out the
 * same cells from its result, one as rows of values, the other as columns of text.
 * bookingNoDocument prints rows handed to it in that cell order and does not touch the database.
 * enterBook stores a single run in ConNoBookMaster, in a transaction of its own. Amounts stay
 * whole paise until they are shown or stored.
 */
#include "reports/books/bookingnoreport.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "print/linefields.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/textfold.h"

#include "data/valuecolumn.h"

#include <QLocale>
#include <charconv>
#include <vector>

namespace reports {

namespace {
// Only these two modes are totalled; a run in another mode is listed but enters neither total.
const QString kPaid = QStringLiteral("Paid");
const QString kAcct = QStringLiteral("Acct. Party");

// Both queries below start here, so the branch list and the runs look at the same day, mode and
// cancel status. The conditions are appended, not assigned, so what a caller adds before or after
// is kept.
void liveComputerBookings(ReportQuery &q, const QDate &day)
{
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = q.to = day;
    q.conditions << Condition{QStringLiteral("BookingMode = 'Computer'"), {}, true}
                 << Condition{QStringLiteral("CancelStatus = 0"), {}, true};
}
}  // namespace

ReportQuery bookingNoBranchQuery(const QDate &day, const QString &onlyBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT Booked_Branch FROM Invoice");
    liveComputerBookings(q, day);
    q.conditions << Condition{QStringLiteral("Booked_Branch = ?"), onlyBranch};
    q.tail = QStringLiteral("ORDER BY Booked_Branch");
    return q;
}

ReportQuery bookingNoSelection(const BookingNoScope &scope)
{
    ReportQuery q;
    // No column list here: readNumberRuns receives the group columns, the number column and the
    // sums as separate arguments.
    q.select = QStringLiteral("FROM Invoice");
    liveComputerBookings(q, scope.day);
    q.conditions << Condition{QStringLiteral("MainStatus = 1"), {}, true}
                 << Condition{QStringLiteral("Booked_Branch = ?"), scope.branch, true}
                 << Condition{QStringLiteral("SUB_BRANCHCODE = ?"), scope.centre};
    return q;
}

// Runs are grouped by mode, then operator, and that order is a contract: group value 0 is read as
// the mode and 1 as the staff name, both here and in the two grid builders.
BookingNoRuns readBookingNoRuns(QSqlDatabase cn, const BookingNoScope &scope)
{
    BookingNoRuns r;
    r.scope = scope;
    RunShape shape;
    // With a check digit, neighbouring documents do not have neighbouring numbers. The integer
    // division drops the last digit: 12345 and 12352 become 1234 and 1235, which follow each
    // other.
    shape.key = scope.checkDigit ? QStringLiteral("(ConsignmentNo / 10)") : QString();
    shape.perGroup = true;
    shape.count = true;
    // Each amount is rounded to whole paise before it is added, so the sums are exact integers:
    // 12.50 counts as 1250.
    shape.sums = {QStringLiteral("CAST(ROUND(Amount * 100) AS BIGINT)")};
    r.runs = readNumberRuns(cn, bookingNoSelection(scope), {QStringLiteral("TransactionMode"), QStringLiteral("Booked_By")},
                            QStringLiteral("ConsignmentNo"), shape);
    for (const NumberRun &run : r.runs) {
        const qint64 paise = run.sums.value(0);
        if (sameText(run.group.value(0), kPaid)) {
            r.paidDocs += run.count;
            r.paidPaise += paise;
        } else if (sameText(run.group.value(0), kAcct)) {
            r.acctDocs += run.count;
            r.acctPaise += paise;
        }
    }
    return r;
}

// The columns stand in the order in which both grid builders fill them and bookingNoDocument reads
// them by index; moving one here means moving it in all three.
ReportDefinition bookingNoDefinition()
{
    return laidOutGrid(QStringLiteral("Booking ConsignmentNo Report"),
                       {textColumn(QStringLiteral("Start Con.No"), 1800, Align::Right),
                        textColumn(QStringLiteral("End Con.No"), 1800),
                        textColumn(QStringLiteral("Trans. Mode"), 2400),
                        textColumn(QStringLiteral("No. Of Docs"), 1600, Align::Right),
                        textColumn(QStringLiteral("Amount"), 1600, Align::Right),
                        textColumn(QStringLiteral("Staff Name"), 2400)});
}

// One row for each run in the order read, then the two total rows. The totals are written even
// without runs, so an empty day gives two rows with a count of 0.
QList<QVariantList> bookingNoGridRows(const BookingNoRuns &r)
{
    QList<QVariantList> rows;
    for (const NumberRun &run : r.runs) {
        const QString mode = run.group.value(0);
        // An account run shows 0.00 whatever its bookings add up to. Its sum still goes into
        // acctPaise, so the amount appears in the Total Acct Docs row only.
        rows << QVariantList{QString::number(run.start), QString::number(run.end), mode, QString::number(run.count),
                             sameText(mode, kAcct) ? QStringLiteral("0.00") : moneyText(run.sums.value(0)),
                             run.group.value(1)};
    }
    rows << QVariantList{QString(), QString(), QStringLiteral("Total Paid Docs"), QString::number(r.paidDocs),
                         moneyText(r.paidPaise), QString()};
    rows << QVariantList{QString(), QString(), QStringLiteral("Total Acct Docs"), QString::number(r.acctDocs),
                         moneyText(r.acctPaise), QString()};
    return rows;
}

namespace {
// A cell's text appended to its column: a number's digits, money as moneyText writes it
// (digits, a point and the paise), a text as its UTF-8 (the last one kept, as a column's
// rows repeat a mode or an operator).
class TextColumn {
public:
    void number(qint64 n)
    {
        // The longest qint64 takes 20 characters with its sign. to_chars writes no terminator, so
        // the length comes from the pointer it returns.
        char digits[24];
        const auto made = std::to_chars(digits, digits + sizeof digits, n);
        m_column.appendUtf8(digits, made.ptr - digits);
    }
    // Fills the buffer from its end backwards, since the digits come out lowest first: 1205 writes
    // 5, 0, the point, 2, 1 and reads 12.05.
    void money(qint64 paise)
    {
        char buffer[32];
        int at = sizeof buffer;
        // Negated as unsigned, because the lowest qint64 has no positive counterpart in its own
        // type.
        quint64 a = paise < 0 ? 0 - quint64(paise) : quint64(paise);
        for (int i = 0; i < 2; ++i, a /= 10) buffer[--at] = char('0' + a % 10);
        buffer[--at] = '.';
        // The loop body runs at least once, so an amount below 100 paise keeps its leading zero: 5
        // gives 0.05.
        do {
            buffer[--at] = char('0' + a % 10);
            a /= 10;
        } while (a);
        if (paise < 0) buffer[--at] = '-';
        m_column.appendUtf8(buffer + at, qsizetype(sizeof buffer) - at);
    }
    void text(const QString &t)
    {
        // An empty text still appends a cell, which keeps this column level with the others, and
        // leaves the remembered text in place for the next row.
        if (t.isEmpty()) {
            m_column.appendUtf8("", 0);
            return;
        }
        // Compares the data pointer and length, not the characters. Equal text in another buffer
        // is only converted again, with the same result. The copy in m_lastText keeps its buffer
        // alive, so the address cannot come to hold a different text while it is remembered.
        if (m_lastText.isNull() || t.constData() != m_lastText.constData() || t.size() != m_lastText.size()) {
            m_lastText = t;
            m_lastBytes = t.toUtf8();
        }
        m_column.appendUtf8(m_lastBytes.constData(), m_lastBytes.size());
    }
    db::ValueColumn take() { return std::move(m_column); }

private:
    db::ValueColumn m_column;
    QString m_lastText;
    QByteArray m_lastBytes;
};
}  // namespace

// Each row must append exactly one cell to each of the six columns, blanks included; one skipped
// append would shift all later cells of that column up a row.
ReportData bookingNoGrid(const BookingNoRuns &r)
{
    std::vector<TextColumn> columns(6);
    for (const NumberRun &run : r.runs) {
        const QString mode = run.group.value(0);
        columns[0].number(run.start);
        columns[1].number(run.end);
        columns[2].text(mode);
        columns[3].number(run.count);
        if (sameText(mode, kAcct)) columns[4].text(QStringLiteral("0.00"));
        else columns[4].money(run.sums.value(0));
        columns[5].text(run.group.value(1));
    }
    const auto totalRow = [&](const QString &caption, qint64 docs, qint64 paise) {
        columns[0].text({});
        columns[1].text({});
        columns[2].text(caption);
        columns[3].number(docs);
        columns[4].money(paise);
        columns[5].text({});
    };
    totalRow(QStringLiteral("Total Paid Docs"), r.paidDocs, r.paidPaise);
    totalRow(QStringLiteral("Total Acct Docs"), r.acctDocs, r.acctPaise);
    std::vector<std::vector<db::ValueColumn>> part(1);
    for (TextColumn &c : columns) part[0].push_back(c.take());
    ReportData data;
    data.table = ReportTable::ofColumns(std::move(part));
    return data;
}

// A mode outside these three gives a null string, which enterBook stores as NULL in BookType.
QString bookTypeOf(const QString &mode)
{
    if (sameText(mode, kPaid)) return QStringLiteral("CASH");
    if (sameText(mode, kAcct)) return QStringLiteral("CREDIT");
    if (sameText(mode, QStringLiteral("I.O.C."))) return QStringLiteral("FOC");
    return {};
}

// Returns an empty string once the entry is committed, or the message to show when the series
// exists. A series matches only if both its first and last number are equal.
QString enterBook(QSqlDatabase cn, const BookEntry &e)
{
    db::Transaction tx(cn);  // the register's write lock before the check; readers go on
    // Where the dialect supplies a lock statement, it must run before the SELECT: otherwise two
    // stations could both find the series absent and both insert it.
    if (const QString lock = db::dialect(cn).lockTable(QStringLiteral("ConNoBookMaster")); !lock.isEmpty()) db::exec(cn, lock);
    if (db::firstRow(cn, QStringLiteral("SELECT 1 FROM ConNoBookMaster WHERE ConsStartNo = ? AND ConsEndNo = ?"),
                     {e.start, e.end}))
        return QString::number(e.start) + QStringLiteral(" - ") + QString::number(e.end)
               + QStringLiteral(" This Consignment No. Series Already Exist");
    const QString type = bookTypeOf(e.mode);
    // The current time is an SQL expression of the dialect, so it is put into the text, while the
    // ten other values are bound in column order. Paise are divided back for PaidAmount: 125050 is
    // stored as 1250.5.
    db::exec(cn,
             QStringLiteral("INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, "
                            "TotalDocs, PaidAmount, MachineId, CreateUser, CreateDate) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1)")
                 .arg(db::dialect(cn).now()),
             {e.day, e.branch, e.staff, e.start, e.end, type.isEmpty() ? QVariant() : QVariant(type), e.docs, double(e.paise) / 100.0,
              e.machine, e.user});
    tx.commit();
    return {};
}

print::LineDocument bookingNoDocument(const BookingNoPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QList<QVariantList> &rows = p.rows;
    // Numbers are never cut: a number field is as wide as its widest value, its heading
    // moving with it.
    int sw = 14, ew = 14, dw = 8, aw = 8;
    // All rows are measured before anything is printed, because the heading and each line share
    // these widths.
    for (const QVariantList &r : rows) {
        sw = qMax(sw, int(r.value(0).toString().size()));
        ew = qMax(ew, int(r.value(1).toString().size()));
        dw = qMax(dw, int(r.value(3).toString().size()));
        aw = qMax(aw, int(r.value(4).toString().size()));
    }
    // Each subtracted number is the starting width of that field. A 16-digit first number makes sw
    // 16, so two spaces go before its heading.
    const QString headings = print::sp(sw - 14) + QStringLiteral("Start Con. No. ") + print::sp(ew - 14)
                             + QStringLiteral("End Con. No.   Trans Mode      ") + print::sp(dw - 8)
                             + QStringLiteral("No.Of Docs ") + print::sp(aw - 8) + QStringLiteral("Amount Booked By");
    const auto centred = [&](const QString &text) {
        return m + print::sp(print::centreSpaces(41, int(text.size()))) + text.toUpper();
    };
    const QString sep = s.dashes(80);
    print::LineDocument doc(s.normal);
    // The callbacks capture this function's locals by reference; writePaged calls them before the
    // function returns, so the layout must not be kept beyond it.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m);
        d.line(s.normal, m + print::sp(60) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, centred(p.company)).line(m).line(centred(p.city)).line(m);
        d.line(s.normal, m + QStringLiteral("Booking Consignment No. Details Report as on  - ")
                             + QLocale::c().toString(p.day, QStringLiteral("dd-MMM-yy")));
        // Without a branch the line is left out altogether, making the heading one line shorter.
        if (!p.branch.trimmed().isEmpty()) d.line(m + QStringLiteral("Branch :  ") + p.branch.trimmed());
        d.line(sep).line(m + headings).line(sep);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const QVariantList &r = rows[i];
        const auto cell = [&](int c) { return r.value(c).toString(); };
        d.line(m + numberField(cell(0), sw) + QLatin1Char(' ') + numberField(cell(1), ew) + QLatin1Char(' ')
                   + textField(cell(2), 15) + QLatin1Char(' ') + numberField(cell(3), dw) + QLatin1Char(' ')
                   + numberField(cell(4), aw) + QLatin1Char(' ') + textField(cell(5), 30),
               40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(sep).line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    print::writePaged(doc, kBookingNoFlow, int(rows.size()), layout);
    return doc;
}

}  // namespace reports
