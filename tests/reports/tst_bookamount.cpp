#include "reports/books/core/bookamount.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
void entry(QSqlDatabase db, qint64 start, qint64 end, double paid, const QString &branch = QStringLiteral("MO"))
{
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, ConsStartNo, ConsEndNo, BookType, TotalDocs, PaidAmount) "
                 "VALUES (?, ?, ?, ?, 'CASH', ?, ?)",
             {kDay, branch, start, end, end - start + 1, paid});
}

void booked(QSqlDatabase db, qint64 n, double amount, int cancel = 0, const QDate &day = kDay, const QString &branch = "MO")
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(day, QTime(23, 59, 59));
    b.amount = amount;
    b.cancel = cancel;
    b.branch = branch;
    insertBooking(db, b);
}
}  // namespace

class TstBookAmount : public QObject {
    Q_OBJECT
private slots:
    // Equal, differing and unbooked books; row n is the n-th paid entry, filled only when
    // its range's live bookings of the day and branch add up otherwise; the print shows
    // the differing ones only, with their n.
    void verify_data() { testsupport::addEngineColumn(); }
    void verify()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("amount"));
        entry(db, 101, 110, 300.00);   // equal
        entry(db, 201, 210, 250.50);   // differs
        entry(db, 301, 310, 99.00);    // no live booking in its range
        entry(db, 401, 410, 0);        // no paid amount: not read, not counted
        entry(db, 201, 210, 250.50, "EKM");
        booked(db, 101, 100.00);
        booked(db, 102, 200.00);
        booked(db, 201, 100.25);
        booked(db, 202, 100.00);
        booked(db, 203, 999.00, 1);                        // cancelled
        booked(db, 204, 999.00, 0, kDay.addDays(1));       // another day
        booked(db, 205, 999.00, 0, kDay, "EKM");           // another branch
        booked(db, 301, 50.00, 1);
        const QList<BookAmount> entries = readBookAmounts(db, kDay, "MO");
        QCOMPARE(entries.size(), 3);
        QCOMPARE(gridLines(bookAmountGridRows(entries)),
                 (QStringList{"", "2|10-12-26|201|210|MO|200.25|250.50", "", ""}));
        BookAmountPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:30:05", entries};
        compareGolden(QStringLiteral("bookamount_dot"), pageTexts(bookAmountDocument(p)).join("\n\f\n"));
        QVERIFY(readBookAmounts(db, kDay.addDays(1), "MO").isEmpty());
    }
};

TAMSELL_TEST(TstBookAmount)
#include "tst_bookamount.moc"
