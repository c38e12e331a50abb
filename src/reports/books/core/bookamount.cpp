/*
 * Compares the paid amount of each book entered for a day and branch with the sum of the live
 * bookings in its number range, and shows the entries that disagree. readBookAmounts returns the
 * agreeing entries too; the grid and the printed document each filter with BookAmount::differs.
 * That test also guards bookedPaise, which may be empty and is dereferenced only after it. Both
 * sides are whole paise, so the comparison is exact.
 */
#include "reports/books/core/bookamount.h"

#include "data/database.h"
#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"
#include "reports/engine/gridplan.h"
#include "reports/engine/reportrunner.h"

#include <QLocale>

namespace reports {

// Entries without a paid amount count here, so a branch can be offered for which readBookAmounts
// then returns nothing.
ReportQuery bookRegisterBranchQuery(const QDate &day)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM ConNoBookMaster");
    q.conditions << Condition{QStringLiteral("EntryDate = ?"), day, true};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

QList<BookAmount> readBookAmounts(QSqlDatabase cn, const QDate &day, const QString &branch)
{
    // Each entry numbered once (two equal entries stay two), then range-joined to the
    // bookings by number alone (a book's numbers looked up in the number index), its day's
    // live bookings of the branch summed and counted: a join that also bounds the day and
    // branch lets the server read the branch's whole day for every book.
    const QString ofDay = QStringLiteral("i.BookingDate >= ? AND i.BookingDate < ? AND i.BranchCode = ?");
    // The day is half-open, from its midnight up to but not including the next, so a booking in
    // the last second still counts.
    const QDateTime dayStart(day, QTime(0, 0)), dayEnd(day.addDays(1), QTime(0, 0));
    // The values follow the question marks in the text: the day and branch test stands twice in
    // the select list, so its three values come twice, ahead of the two for the inner select. As
    // that test sits in the CASE and the join is a LEFT JOIN, a book without matching bookings
    // still gives a row.
    auto q = db::exec(
        cn,
        QStringLiteral(
            "SELECT b.n, b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo, b.Paid, "
            "SUM(CASE WHEN %1 THEN CAST(ROUND(i.Amount * 100) AS BIGINT) END), COUNT(CASE WHEN %1 THEN i.ConsignmentNo END) "
            "FROM (SELECT EntryDate, BranchCode, ConsStartNo, ConsEndNo, CAST(ROUND(PaidAmount * 100) AS BIGINT) AS Paid, "
            "ROW_NUMBER() OVER (ORDER BY ConsStartNo, ConsEndNo) AS n FROM ConNoBookMaster "
            "WHERE EntryDate = ? AND BranchCode = ? AND PaidAmount <> 0) b "
            "LEFT JOIN Invoice i ON i.ConsignmentNo >= b.ConsStartNo AND i.ConsignmentNo <= b.ConsEndNo AND i.CancelStatus = 0 "
            "GROUP BY b.n, b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo, b.Paid ORDER BY b.n")
            .arg(ofDay),
        {dayStart, dayEnd, branch, dayStart, dayEnd, branch, day, branch});
    QList<BookAmount> out;
    while (q.next()) {
        BookAmount a;
        a.n = q.value(0).toInt();
        a.entryDay = db::toDate(q.value(1));
        a.branch = q.value(2).toString();
        a.start = q.value(3).toLongLong();
        a.end = q.value(4).toLongLong();
        a.paidPaise = q.value(5).toLongLong();
        // SUM over no matching booking is NULL, which toLongLong would read as 0. The count keeps
        // the cases apart: no booking leaves bookedPaise empty and the entry does not differ,
        // while bookings worth 0 against a paid 500.00 do.
        if (q.value(7).toLongLong() > 0) a.bookedPaise = q.value(6).toLongLong();
        out << a;
    }
    return out;
}

// AccountCopyAmt takes the sum of the bookings, BookEntryAmt the amount entered in the register.
ReportDefinition bookAmountDefinition()
{
    return laidOutGrid(QStringLiteral("Booking Amount Verification"),
                       {textColumn(QStringLiteral("Sl.No."), 700, Align::Right), textColumn(QStringLiteral("BDate"), 1200),
                        textColumn(QStringLiteral("ConsStartNo"), 1800, Align::Right),
                        textColumn(QStringLiteral("ConsEndNo"), 1800, Align::Right), textColumn(QStringLiteral("BCode"), 1000),
                        textColumn(QStringLiteral("AccountCopyAmt"), 2000, Align::Right),
                        textColumn(QStringLiteral("BookEntryAmt"), 2000, Align::Right)});
}

// Cells are placed by the entry's own n, not by a running count: if only entry 2 of three differs,
// its values stand in row 2.
QList<QVariantList> bookAmountGridRows(const QList<BookAmount> &entries)
{
    GridPlan plan(7);
    for (const BookAmount &a : entries) {
        if (a.differs()) {
            plan.set(a.n, 0, QString::number(a.n));
            plan.set(a.n, 1, QLocale::c().toString(a.entryDay, QStringLiteral("dd-MM-yy")));
            plan.set(a.n, 2, QString::number(a.start));
            plan.set(a.n, 3, QString::number(a.end));
            plan.set(a.n, 4, a.branch);
            plan.set(a.n, 5, moneyText(*a.bookedPaise));
            plan.set(a.n, 6, moneyText(a.paidPaise));
        }
        // Runs for agreeing entries as well, so that the plan grows with n and not with the number
        // of differences.
        plan.grow();
    }
    return plan.dataRows();
}

print::LineDocument bookAmountDocument(const BookAmountPrint &p)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const QString sep = s.dashes(80);
    // Gathered first because writePaged needs the number of lines. Each keeps its n, so when
    // entries 2 and 5 differ, S.No reads 2 and 5.
    QList<BookAmount> shown;
    for (const BookAmount &a : p.entries)
        if (a.differs()) shown << a;
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(m).line(m);
        d.line(s.normal, m + print::sp(65) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, s.centred(p.company.toUpper())).line(m).line(s.centred(p.city.toUpper())).line(m).line(m);
        d.line(s.normal, m + QStringLiteral("Booking Amount Verification Report as on ")
                             + QLocale::c().toString(p.day, QStringLiteral("dd-MM-yyyy")));
        d.line(m).line(sep);
        d.line(m + QStringLiteral("S.No EDate    ConsStartNo    ConsEndNo      BCode  A/CopyAmt    BookAmt")).line(sep);
    };
    // The field widths and the six single spaces come to 76 characters, inside the rule of 80; the
    // heading text is spaced by hand to these widths, so change them together.
    layout.row = [&](print::LineDocument &d, int i) {
        const BookAmount &a = shown[i];
        d.line(m + numberField(QString::number(a.n), 4) + QLatin1Char(' ')
                   + textField(QLocale::c().toString(a.entryDay, QStringLiteral("dd-MM-yy")), 8) + QLatin1Char(' ')
                   + numberField(QString::number(a.start), 14) + QLatin1Char(' ') + numberField(QString::number(a.end), 14)
                   + QLatin1Char(' ') + textField(a.branch, 6) + QLatin1Char(' ') + numberField(moneyText(*a.bookedPaise), 12)
                   + QLatin1Char(' ') + numberField(moneyText(a.paidPaise), 12),
               40);
    };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(sep).line(m + QStringLiteral("Print Out Date/Time :  ") + p.printedAt);
    };
    print::writePaged(doc, {print::Flow::OnePage, 0}, int(shown.size()), layout);
    return doc;
}

}  // namespace reports
