/*
 * Computes a branch's paid cash statement for one day and renders it twice, as grid rows and as a
 * printed page. Reading comes first and settles the serial numbers and both totals; the two
 * renderers only format what they are given. The statement hinges on the lines per booking type:
 * without any of them the manual books and packing charges are not read and the grid stays empty.
 * Grid and print share the function for the amount in words but pass it different widths.
 */
#include "reports/statements/core/dailypaid.h"

#include "common/core/amountwords.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/transaction.h"
#include "reports/engine/reportrunner.h"

#include <QSqlQuery>

namespace reports {

// The totals are built up while the lines are read, so each added line has to update them here.
// The snapshot lets all three queries see the same state of the data.
DailyPaidStatement readDailyPaid(QSqlDatabase cn, const DailyPaidScope &s)
{
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    DailyPaidStatement st;
    QString branch;
    QVariantList values = dayRange(s.day);
    const bool centre = s.officeType == QLatin1String("COLLECTION CENTRE") || s.officeType == QLatin1String("PBO");
    // Head office reads the work branch, any other login its own user branch. Only in the second
    // case can a centre login narrow the bookings further.
    if (s.headOffice) {
        branch = QStringLiteral(" AND BranchCode = ?");
        values << s.workBranch;
    } else {
        branch = QStringLiteral(" AND BranchCode = ?");
        values << s.userBranch;
        if (centre) {
            // The condition and its value are appended together, which keeps the question marks
            // and the bound values in step.
            branch += QStringLiteral(" AND SUB_BRANCHCODE = ?");
            values << s.centre;
        }
    }
    // The day's paid bookings read once (the mode and day index) and grouped by type after:
    // grouped through the type index, the day's rows are read again for each type.
    const QString typeKey = db::dialect(cn).keyNotFromIndex(QStringLiteral("BOOKING_TYPE"));
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT BOOKING_TYPE, COUNT(ConsignmentNo), %1 FROM Invoice WHERE BookingDate >= ? "
                                          "AND BookingDate < ? AND CancelStatus = 0 AND TransactionMode = 'Paid'%2 "
                                          "GROUP BY %3 ORDER BY %3")
                               .arg(kPaise.arg(QStringLiteral("Amount")), branch, typeKey),
                           values);
    int n = 0;
    while (q.next()) {
        // The serial number is raised before use, so the lines count from 1 and n ends as the
        // number of booking types. The type itself serves as the remark.
        DailyPaidLine l{++n, q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(0).toString()};
        st.docTotal += l.docs;
        st.amountTotal += l.paise;
        st.typeLines << l;
    }
    // Later steps rely on this exit: without a paid booking no manual or packing line is set, and
    // the totals stay 0.
    if (st.isEmpty()) return st;
    // A fresh range is needed because values already carries the branch and perhaps the centre.
    const QVariantList day = dayRange(s.day);
    // GROUP BY BookType is what makes the line optional. Without it the sums would return one row
    // of nulls on a day with no manual books, and a line of zeros would appear.
    if (auto r = db::firstRow(cn,
                              QStringLiteral("SELECT SUM(TotalDocs), %1 FROM ConNoBookMaster WHERE EntryDate = ? AND "
                                             "BookType = 'CASH' AND BranchCode = ? AND BookingMode = 'Manual' "
                                             "GROUP BY BookType")
                                  .arg(kPaise.arg(QStringLiteral("PaidAmount"))),
                              {s.day, s.workBranch})) {
        st.manual = DailyPaidLine{n + 1, r->value(0).toLongLong(), r->value(1).toLongLong(),
                                  QStringLiteral("Manual A/C Booking")};
        st.docTotal += st.manual->docs;
        st.amountTotal += st.manual->paise;
    }
    if (auto r = db::firstRow(cn,
                              QStringLiteral("SELECT COUNT(ConsignmentNo), %1 FROM Invoice WHERE BookingDate >= ? AND "
                                             "BookingDate < ? AND CancelStatus = 0 AND BranchCode = ? AND TransactionMode "
                                             "= 'Paid' AND PACKING_TYPE = 'NORMAL' GROUP BY PACKING_TYPE")
                                  .arg(kPaise.arg(QStringLiteral("PACKING_CHARGE"))),
                              day + QVariantList{s.workBranch})) {
        // The number is n + 2 whether or not there is a manual line. With three booking types
        // packing is always 5, and without manual books the number 4 is simply missing.
        st.packing = DailyPaidLine{n + 2, r->value(0).toLongLong(), r->value(1).toLongLong(),
                                   QStringLiteral("Cash - Packing Charges")};
        // Only the amount is added, because these documents are themselves paid bookings and not
        // additional ones. Type lines of 10 documents and 500.00, manual books of 5 and 200.00 and
        // packing of 3 and 15.00 give 15 documents and 715.00.
        st.amountTotal += st.packing->paise;
    }
    return st;
}

// The cells arrive as finished text, so the numeric columns are right-aligned text. The total is
// an ordinary row built by dailyPaidGridRows, which is why totalRow is off.
ReportDefinition dailyPaidDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Daily paid statement");
    d.columns = {{QStringLiteral("Sl.No"), 1000, Align::Right, Format::Text, QStringLiteral("a"), {}, false},
                 {QStringLiteral("No. Of Docs."), 1800, Align::Right, Format::Text, QStringLiteral("b"), {}, false},
                 {QStringLiteral("Cash Booking Amount (Rs.)"), 2800, Align::Right, Format::Text, QStringLiteral("c"), {}, false},
                 {QStringLiteral("Remarks"), 2400, Align::Left, Format::Text, QStringLiteral("d"), {}, false}};
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

// rightJustified pads with blanks on the left and does not cut, so an amount longer than width is
// passed on whole.
QString dailyPaidWords(qint64 paise, int width)
{
    return QStringLiteral("Amount in Words (Rupees ") + common::amountInWords(moneyText(paise).rightJustified(width))
           + QStringLiteral(" Only.)");
}

QList<QVariantList> dailyPaidGridRows(const DailyPaidStatement &st)
{
    QList<QVariantList> rows;
    if (st.isEmpty()) return rows;
    // An absent line becomes a row of four null cells and not a missing row. With three booking
    // types the total is thus always the sixth row and the words the seventh.
    auto row = [](const std::optional<DailyPaidLine> &l) {
        if (!l) return QVariantList{QVariant(), QVariant(), QVariant(), QVariant()};
        return QVariantList{QString::number(l->serial), QString::number(l->docs), moneyText(l->paise), l->remark};
    };
    for (const DailyPaidLine &l : st.typeLines) rows << row(l);
    rows << row(st.manual) << row(st.packing);
    rows << QVariantList{QStringLiteral("Total"), QString::number(st.docTotal), moneyText(st.amountTotal), QVariant()};
    rows << QVariantList{QVariant(), QVariant(), dailyPaidWords(st.amountTotal, 12), QVariant()};
    return rows;
}

// It does not test for an empty statement: the headings, a zero total and the signature lines are
// printed even then.
print::LineDocument dailyPaidDocument(const DailyPaidPrint &p)
{
    const ReportStyle &s = p.style;
    const QString m = s.margin;
    print::LineDocument d(s.normal);
    d.line(QString());
    d.line(s.wide, s.centred(p.company.toUpper())).line(QString()).line(s.centred(p.city.toUpper())).line(QString());
    d.line(m + QStringLiteral("     Branch: ") + p.workBranchName);
    d.line(s.normal, m + QStringLiteral("Booking A/c Statement as on ") + p.day.toString(QStringLiteral("dd-MM-yyyy")));
    d.line(s.dashes()).line(m + QStringLiteral("SlNo No Of Docs. Cash Booking Amount Rs. Remarks")).line(s.dashes());
    auto line = [&](const std::optional<DailyPaidLine> &l) {
        // On paper an absent line is dropped, unlike the grid, which keeps an empty row for it.
        if (!l) return;
        // The remark's field grows with its text so that a long one stays whole: "Cash - Packing
        // Charges" has 22 characters and gets 22, "Manual A/C Booking" has 18 and gets 20.
        d.line(m + numberField(QString::number(l->serial), 4) + QLatin1Char(' ') + numberField(QString::number(l->docs), 11)
                   + QLatin1Char(' ') + numberField(moneyText(l->paise), 23) + QLatin1Char(' ') + textField(l->remark, qMax(20, int(l->remark.size()))),
               80);
    };
    for (const DailyPaidLine &l : p.statement.typeLines) line(l);
    line(p.statement.manual);
    line(p.statement.packing);
    d.line(s.dashes());
    // "Total" has five characters, as many as the serial field of 4 and its blank, so the sums
    // stand under their columns.
    d.line(m + QStringLiteral("Total") + numberField(QString::number(p.statement.docTotal), 11) + QLatin1Char(' ')
               + numberField(moneyText(p.statement.amountTotal), 23),
           80);
    d.line(s.dashes());
    // The width 23 is that of the amount column above; the grid uses 12.
    d.line(m + dailyPaidWords(p.statement.amountTotal, 23), 80);
    d.line(m + m + m + m + QStringLiteral("     CASHIER          AUTHORITY          BRANCH INCHARGE SIGN"));
    d.line(m + m + QStringLiteral("Note: No Manual Corrections Should be Accepted"));
    return d;
}

}  // namespace reports
