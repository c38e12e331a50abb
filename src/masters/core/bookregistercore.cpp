/*
 * Checks, saves, deletes and lists the books of consignment numbers in ConNoBookMaster, and looks
 * up branch names in BranchMaster. Typed texts are turned into numbers by the same small helpers
 * for the checks and for the save, so what was checked is what is written. An edit finds its row
 * by the key and row version taken when it was listed, which lets it notice a change made
 * elsewhere. Money is handled in whole paise here and converted to and from the PaidAmount column
 * at the SQL.
 */
#include "masters/core/bookregistercore.h"

#include "data/database.h"

#include <QSqlQuery>

namespace masters::books {

const QString kCancelUnequal =
    QStringLiteral("Cancel Consignment Start No, End No Should be Equal. Kindly Check");

namespace {

// A result of 0 stands for "no number entered" in the checks below.
qint64 startOf(const BookEntry &e) { return leadingWhole(e.startText); }
qint64 endOf(const BookEntry &e) { return leadingWhole(e.endText); }

// Paid amounts are whole rupees typed; kept in paise.
qint64 paidPaise(const BookEntry &e) { return leadingWhole(e.paidText) * 100; }

// Turns a rupee column into whole paise inside the query. ROUND comes before the cast so that a
// product just under the whole number, such as 1998.9999 for 19.99, becomes 1999 and does not lose
// a paisa.
QString paiseSql(const QString &column)
{
    return QStringLiteral("CAST(ROUND(%1 * 100) AS BIGINT)").arg(column);
}

}  // namespace

// The order carries meaning: both numbers are known to be non-zero before they are compared. Equal
// numbers pass as a book of one. Two types have rules of their own: CASH needs a paid amount, and
// CANCEL must name a single number, so 1001 to 1001 passes and 1001 to 1002 is refused.
Checks<BookEntry> saveChecks(const QString &companyName)
{
    return {
        Check<BookEntry>{QStringLiteral("bookType"), [](const BookEntry &e) { return e.bookType.trimmed().isEmpty(); },
         {QStringLiteral("Select Book Entry Type"), {}, ui::Icon::Information, QStringLiteral("cboBType")}},
        Check<BookEntry>{QStringLiteral("bookingMode"), [](const BookEntry &e) { return e.bookingMode.trimmed().isEmpty(); },
         {QStringLiteral("Select Booking Mode"), {}, ui::Icon::Information, QStringLiteral("cboBookingMode")}},
        Check<BookEntry>{QStringLiteral("startNo"), [](const BookEntry &e) { return startOf(e) == 0; },
         {QStringLiteral("Enter consignment From No."), {}, ui::Icon::Information, QStringLiteral("txtConsStartNo")}},
        Check<BookEntry>{QStringLiteral("endNo"), [](const BookEntry &e) { return endOf(e) == 0; },
         {QStringLiteral("Enter consignment To No."), {}, ui::Icon::Information, QStringLiteral("txtConsEndNo")}},
        Check<BookEntry>{QStringLiteral("endAfterStart"), [](const BookEntry &e) { return startOf(e) > endOf(e); },
         {QStringLiteral("End No Must Be Greater Than Start No"), companyName, ui::Icon::Information, QStringLiteral("txtConsEndNo")}},
        Check<BookEntry>{QStringLiteral("paidAmount"), [](const BookEntry &e) { return e.bookType.trimmed() == QLatin1String("CASH") && paidPaise(e) == 0; },
         {QStringLiteral("Enter Paid Amount"), {}, ui::Icon::Information, QStringLiteral("txtPaidAmount")}},
        Check<BookEntry>{QStringLiteral("cancelEqual"), [](const BookEntry &e) { return e.bookType.trimmed() == QLatin1String("CANCEL") && startOf(e) != endOf(e); },
         {kCancelUnequal, {}, ui::Icon::Information, QStringLiteral("txtConsEndNo")}},
    };
}

qint64 totalDocs(qint64 start, qint64 end)
{
    // Both ends count: 1001 to 1050 is 50 documents and 1001 to 1001 is 1. A missing start or a
    // reversed range gives 0.
    return end >= start && start > 0 ? end - start + 1 : 0;
}

// Mode "N" inserts and "E" updates; any other mode writes nothing and carries an empty notice. The
// key is asked for before the field checks, since without a picked row an edit has nothing to
// update, however good the entry is.
Outcome saveBook(QSqlDatabase cn, const BookEntry &e, const Writer &who, const QString &companyName)
{
    if (e.mode != QLatin1String("N") && e.mode != QLatin1String("E")) return Outcome::notWritten({});
    if (e.mode == QLatin1String("E") && !e.key)
        return Outcome::notWritten({QStringLiteral("Select the Book to Edit from the list (Edit, then Enter on a row). "
                                                   "Nothing was saved."),
                                    {}, ui::Icon::Information, QStringLiteral("cmdEdit")});
    if (auto refusal = firstRefusal(saveChecks(companyName), e)) return Outcome::refused(*refusal);
    const qint64 start = startOf(e), end = endOf(e);
    // The total is worked out from the numbers being saved, never taken from the screen.
    const QVariantList values{e.entryDate,       e.branchCode.trimmed(), e.staffName.trimmed(), start, end,
                              e.bookType.trimmed(), totalDocs(start, end), double(paidPaise(e)) / 100.0,
                              e.bookingMode.trimmed()};
    return inTransaction(cn, [&] {
        const QDateTime now = db::serverNow(cn);
        if (e.mode == QLatin1String("N")) {
            db::exec(cn,
                     QStringLiteral("INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, "
                                    "ConsEndNo, BookType, TotalDocs, PaidAmount, BookingMode, MachineId, CreateUser, "
                                    "CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values + QVariantList{who.hostName.trimmed(), who.loginUser, now});
            return Outcome::done({}, 1);
        }
        // Present for certain, as an edit without a key was turned away above.
        const BookKey &k = *e.key;
        // SET writes the new date, branch and numbers, while WHERE looks for the old ones from the
        // key, so an edit may change the key columns themselves. The version guards against two
        // counters editing one book: both list it at version 3, the first save makes it 4, and the
        // second, still asking for 3, changes no row. Each update also puts Transfer_Status back
        // to 0.
        const int n = db::execCount(
            cn,
            QStringLiteral("UPDATE ConNoBookMaster SET EntryDate = ?, BranchCode = ?, StaffName = ?, ConsStartNo = ?, "
                           "ConsEndNo = ?, BookType = ?, TotalDocs = ?, PaidAmount = ?, BookingMode = ?, "
                           "Transfer_Status = 0, ModiUser = ?, ModiDate = ?, RowVersion = RowVersion + 1 "
                           "WHERE EntryDate = ? AND BranchCode = ? AND ConsStartNo = ? AND ConsEndNo = ? "
                           "AND RowVersion = ?"),
            values + QVariantList{who.loginUser.trimmed(), now, k.entryDate, k.branchCode, k.start, k.end, k.version});
        if (n == 0)
            return Outcome::notWritten({QStringLiteral("Not Updated: the book was changed or deleted at another "
                                                       "counter. List the day again."),
                                        companyName, ui::Icon::Information, QStringLiteral("cmdEdit")});
        return Outcome::done({}, n);
    });
}

// The book is found by date, branch and both numbers as they were listed. If no row has them any
// more, nothing is deleted and the user is told, so a second delete of the same book does not pass
// for a success.
Outcome deleteBook(QSqlDatabase cn, const BookKey &k, const QString &companyName)
{
    return inTransaction(cn, [&] {
        const int n = db::execCount(cn,
                                    QStringLiteral("DELETE FROM ConNoBookMaster WHERE EntryDate = ? AND BranchCode = ? "
                                                   "AND ConsStartNo = ? AND ConsEndNo = ?"),
                                    {k.entryDate, k.branchCode, k.start, k.end});
        if (n == 0)
            return Outcome::notWritten({QStringLiteral("Not deleted: the book was already removed at another counter."),
                                        companyName, ui::Icon::Information, QStringLiteral("cmdNew")});
        return Outcome::done({QStringLiteral("Successfully deleted      "), companyName, ui::Icon::Information, QStringLiteral("cmdNew")}, n);
    }, companyName);
}

// Compares with the first and the last number of each book, not with those between: for a book of
// 1001 to 1050, 1001 and 1050 give true and 1020 gives false.
bool numberRegistered(QSqlDatabase cn, qint64 number)
{
    return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ConNoBookMaster WHERE ConsStartNo = ? OR ConsEndNo = ?"),
                      {number, number})
               .toLongLong() > 0;
}

// Lists one day's books, for one branch when a branch is given. The books come from the main
// connection and the branch names from the configuration one, so the names are filled in
// afterwards.
QList<BookRow> dayBooks(QSqlDatabase main, QSqlDatabase config, const QDate &day, const QString &branch)
{
    QString sql = QStringLiteral("SELECT EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, "
                                 "%1, BookingMode, RowVersion FROM ConNoBookMaster WHERE EntryDate = ?")
                      .arg(paiseSql(QStringLiteral("COALESCE(PaidAmount, 0)")));
    QVariantList values{day};
    // Takes both the text and the values, because a condition added to one needs its value in the
    // other, in the same order. It has to come before ORDER BY, as it extends the WHERE clause.
    db::andWhenGiven(sql, values, QStringLiteral("BranchCode = ?"), branch);
    sql += QStringLiteral(" ORDER BY EntryDate, BranchCode");
    QList<BookRow> rows;
    QSqlQuery q = db::exec(main, sql, values);
    while (q.next()) {
        // By position: the indexes follow the SELECT list, with the paid amount at 7 already in
        // paise. The empty third member is the branch name, set in the loop below.
        rows.append({db::toDate(q.value(0)), q.value(1).toString().trimmed(), {}, q.value(2).toString(),
                     q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toString(), q.value(6).toLongLong(),
                     q.value(7).toLongLong(), q.value(8).toString(), q.value(9).toInt()});
    }
    for (BookRow &r : rows) {
        // One look-up for each row. A code that BranchMaster does not know leaves the name empty,
        // and the book is still listed.
        if (const auto b = findBranch(config, r.branchCode)) r.branchName = b->second;
    }
    return rows;
}

QStringList dayBranches(QSqlDatabase main, const QDate &day)
{
    return db::texts(main, QStringLiteral("SELECT DISTINCT BranchCode FROM ConNoBookMaster WHERE EntryDate = ? ORDER BY BranchCode"),
                     {day});
}

// Gives code and name, both trimmed, or nothing when the code is unknown, so callers can tell a
// missing branch from one with an empty name.
std::optional<QPair<QString, QString>> findBranch(QSqlDatabase config, const QString &code)
{
    const auto r = db::firstRow(config, QStringLiteral("SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchCode = ?"),
                                {code.trimmed()});
    if (!r) return std::nullopt;
    return QPair<QString, QString>(r->value(0).toString().trimmed(), r->value(1).toString().trimmed());
}

QList<QPair<QString, QString>> allBranches(QSqlDatabase config)
{
    QList<QPair<QString, QString>> out;
    QSqlQuery q = db::exec(config, QStringLiteral("SELECT BranchCode, BranchName FROM BranchMaster ORDER BY BranchCode"));
    while (q.next()) out.append({q.value(0).toString().trimmed(), q.value(1).toString()});
    return out;
}

QString branchItemText(const QString &code, const QString &name)
{
    // Name first in a field of 40, a blank, then the code in a field of 10. Code that takes the
    // branch code back out of an item's text depends on these widths.
    return fixedLeft(name, 40) + QLatin1Char(' ') + fixedLeft(code, 10);
}

QString paiseText(qint64 paise)
{
    // The sign is taken off first and put back in front. Otherwise -5 paise would lose it, as -5 /
    // 100 is 0, and the remainder would bring a minus behind the point. So -5 gives "-0.05", and
    // 25005 gives "250.05" with the padded zero.
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const qint64 a = paise < 0 ? -paise : paise;
    return sign + QString::number(a / 100) + QLatin1Char('.') + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

}  // namespace masters::books
