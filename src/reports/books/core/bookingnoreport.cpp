/*
 * Folds one day's computer bookings of a branch into number runs, shows and prints them, and
 * enters a run in the register of books. bookingNoSelection supplies the filter, readBookingNoRuns
 * has the runs folded and adds up the paid and account totals, and the grid functions turn that
 * result into six columns. The print works on finished text rows, totals included, and does no
 * sums. enterBook stands apart: it writes one run per call in its own transaction.
 */
#include "reports/books/core/bookingnoreport.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/textfold.h"

#include <QLocale>

namespace reports {

namespace {
// These texts are matched against the stored transaction mode for the totals, the shown amount and
// the book type alike, so a changed wording shifts all three.
const QString kPaid = QStringLiteral("Paid");
const QString kAcct = QStringLiteral("Acct. Party");

// Shared by the branch list and the run selection, so both start from the same day, mode and
// cancel filter. Equal bounds make the period a single day.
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
    // There is no column list here: the grouping columns, the number and the sum are handed to
    // readNumberRuns separately.
    q.select = QStringLiteral("FROM Invoice");
    liveComputerBookings(q, scope.day);
    // The branch list does not test MainStatus, so a branch offered there can still come out
    // without a run.
    q.conditions << Condition{QStringLiteral("MainStatus = 1"), {}, true}
                 << Condition{QStringLiteral("Booked_Branch = ?"), scope.branch, true}
                 << Condition{QStringLiteral("SUB_BRANCHCODE = ?"), scope.centre};
    return q;
}

BookingNoRuns readBookingNoRuns(QSqlDatabase cn, const BookingNoScope &scope)
{
    BookingNoRuns r;
    r.scope = scope;
    RunShape shape;
    // Dividing by 10 drops the check digit, which would otherwise break every run: 10017 and 10025
    // become 1001 and 1002 and so follow each other. This relies on whole-number division in the
    // engine.
    shape.key = scope.checkDigit ? QStringLiteral("(ConsignmentNo / 10)") : QString();
    shape.inOrder = true;  // a run ends at the booking before it in number order
    shape.count = true;
    shape.sums = {QStringLiteral("CAST(ROUND(Amount * 100) AS BIGINT)")};
    // The order of the grouping columns is relied on later: group 0 is read as the mode and group
    // 1 as the operator.
    r.runs = readNumberRuns(cn, bookingNoSelection(scope), {QStringLiteral("TransactionMode"), QStringLiteral("Booked_By")},
                            QStringLiteral("ConsignmentNo"), shape);
    // A day's runs share a few mode texts (the same text shared down the runs): each is
    // compared with the two modes once, not once a run.
    enum class Mode { Other, Paid, Acct };
    const QString none;
    const QChar *lastText = nullptr;
    qsizetype lastSize = -1;
    Mode last = Mode::Other;
    for (const NumberRun &run : std::as_const(r.runs)) {
        const QString &mode = run.group.isEmpty() ? none : run.group.front();
        // The same buffer and length mean the same text. An equal text in another buffer is merely
        // compared again, so sharing affects the speed and not the result. The starting size of -1
        // matches no text, so the first run is always compared.
        if (mode.constData() != lastText || mode.size() != lastSize) {
            last = sameText(mode, kPaid) ? Mode::Paid : sameText(mode, kAcct) ? Mode::Acct : Mode::Other;
            lastText = mode.constData();
            lastSize = mode.size();
        }
        const qint64 paise = run.sums.value(0);
        // A run of any other mode enters neither total though it stays listed: 10 paid, 5 account
        // and 2 I.O.C. documents give totals of 10 and 5.
        if (last == Mode::Paid) {
            r.paidDocs += run.count;
            r.paidPaise += paise;
        } else if (last == Mode::Acct) {
            r.acctDocs += run.count;
            r.acctPaise += paise;
        }
    }
    return r;
}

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

QList<QVariantList> bookingNoGridRows(const BookingNoRuns &r)
{
    QList<QVariantList> rows;
    for (const NumberRun &run : r.runs) {
        const QString mode = run.group.value(0);
        // An account run shows 0.00 as its own amount, while its paise still count in the account
        // total below.
        rows << QVariantList{QString::number(run.start), QString::number(run.end), mode, QString::number(run.count),
                             sameText(mode, kAcct) ? QStringLiteral("0.00") : moneyText(run.sums.value(0)),
                             run.group.value(1)};
    }
    // Both total rows are written even for a day without runs, so the list is never empty.
    rows << QVariantList{QString(), QString(), QStringLiteral("Total Paid Docs"), QString::number(r.paidDocs),
                         moneyText(r.paidPaise), QString()};
    rows << QVariantList{QString(), QString(), QStringLiteral("Total Acct Docs"), QString::number(r.acctDocs),
                         moneyText(r.acctPaise), QString()};
    return rows;
}

ReportData bookingNoGrid(const BookingNoRuns &r)
{
    // A run's cells as bookingNoGridRows writes them, then its two total rows.
    ReportData data;
    // The result is captured by value, as the cells are asked for after this call. With 3 runs
    // there are 5 rows: row 3 is the paid total and row 4 the account total. The print uses
    // bookingNoGridRows, so a change to a cell belongs in both functions.
    data.table = ReportTable::ofCells(int(r.runs.size()) + 2, 6, [r](int row, int column) -> QVariant {
        const int runs = int(r.runs.size());
        if (row >= runs) {
            const bool paid = row == runs;
            switch (column) {
            case 2: return paid ? QStringLiteral("Total Paid Docs") : QStringLiteral("Total Acct Docs");
            case 3: return QString::number(paid ? r.paidDocs : r.acctDocs);
            case 4: return moneyText(paid ? r.paidPaise : r.acctPaise);
            default: return QString();
            }
        }
        const NumberRun &run = r.runs.at(row);
        switch (column) {
        case 0: return QString::number(run.start);
        case 1: return QString::number(run.end);
        case 2: return run.group.value(0);
        case 3: return QString::number(run.count);
        case 4: return sameText(run.group.value(0), kAcct) ? QStringLiteral("0.00") : moneyText(run.sums.value(0));
        default: return run.group.value(1);
        }
    });
    return data;
}

QString bookTypeOf(const QString &mode)
{
    if (sameText(mode, kPaid)) return QStringLiteral("CASH");
    if (sameText(mode, kAcct)) return QStringLiteral("CREDIT");
    if (sameText(mode, QStringLiteral("I.O.C."))) return QStringLiteral("FOC");
    return {};
}

QString enterBook(QSqlDatabase cn, const BookEntry &e)
{
    db::Transaction tx(cn);  // the register's write lock before the check; readers go on
    // The lock has to come before the look-up, or two callers could both find the series free. A
    // dialect may return no lock statement, and then none is run.
    if (const QString lock = db::dialect(cn).lockTable(QStringLiteral("ConNoBookMaster")); !lock.isEmpty()) db::exec(cn, lock);
    // Only the exact pair counts as registered: with 100 to 150 entered, 100 to 160 or 120 to 130
    // is still accepted. This return leaves the transaction uncommitted, with nothing written.
    if (db::firstRow(cn, QStringLiteral("SELECT 1 FROM ConNoBookMaster WHERE ConsStartNo = ? AND ConsEndNo = ?"),
                     {e.start, e.end}))
        return QString::number(e.start) + QStringLiteral(" - ") + QString::number(e.end)
               + QStringLiteral(" This Consignment No. Series Already Exist");
    const QString type = bookTypeOf(e.mode);
    // Ten values are bound and the eleventh column takes the dialect's time expression. A mode
    // without a book type is stored as NULL, not as empty text, and readBookEntries lists that
    // group last. Paise are stored as a decimal amount, 12550 as 125.5, which that read rounds
    // back to 12550.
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
    // The total rows are measured too, so a long total also widens its column. Columns 2 and 5 are
    // skipped because they are texts, cut to a fixed width.
    for (const QVariantList &r : rows) {
        sw = qMax(sw, int(r.value(0).toString().size()));
        ew = qMax(ew, int(r.value(1).toString().size()));
        dw = qMax(dw, int(r.value(3).toString().size()));
        aw = qMax(aw, int(r.value(4).toString().size()));
    }
    // The subtracted numbers are the smallest widths set above, so the padding is never negative.
    // A 16-digit start number makes its field 16 wide and moves the headings 2 places to the
    // right.
    const QString headings = print::sp(sw - 14) + QStringLiteral("Start Con. No. ") + print::sp(ew - 14)
                             + QStringLiteral("End Con. No.   Trans Mode      ") + print::sp(dw - 8)
                             + QStringLiteral("No.Of Docs ") + print::sp(aw - 8) + QStringLiteral("Amount Booked By");
    const auto centred = [&](const QString &text) {
        return m + print::sp(print::centreSpaces(41, int(text.size()))) + text.toUpper();
    };
    const QString sep = s.dashes(80);
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m);
        d.line(s.normal, m + print::sp(60) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, centred(p.company)).line(m).line(centred(p.city)).line(m);
        d.line(s.normal, m + QStringLiteral("Booking Consignment No. Details Report as on  - ")
                             + QLocale::c().toString(p.day, QStringLiteral("dd-MMM-yy")));
        // A blank branch drops the line altogether, so the rows then start one line higher.
        if (!p.branch.trimmed().isEmpty()) d.line(m + QStringLiteral("Branch :  ") + p.branch.trimmed());
        d.line(sep).line(m + headings).line(sep);
    };
    layout.row = [&](print::LineDocument &d, int i) {
        const QVariantList &r = rows[i];
        // A missing cell reads as empty text, so a row shorter than six values prints blanks in
        // place of failing.
        const auto cell = [&](int c) { return r.value(c).toString(); };
        d.line(m + numberField(cell(0), sw) + QLatin1Char(' ') + numberField(cell(1), ew) + QLatin1Char(' ')
                   + textField(cell(2), 15) + QLatin1Char(' ') + numberField(cell(3), dw) + QLatin1Char(' ')
                   + numberField(cell(4), aw) + QLatin1Char(' ') + textField(cell(5), 30),
               40);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(sep); };
    // No totals are added here, since they arrive as the last two rows.
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(sep).line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    // The two total rows count towards the page like runs, so they can fall on a page after the
    // last run.
    print::writePaged(doc, kBookingNoFlow, int(rows.size()), layout);
    return doc;
}

}  // namespace reports
