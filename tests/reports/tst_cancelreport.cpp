/*
 * Tests the cancelled-bookings report in three stages: the rows its queries return from a test
 * database, the grid filled from them, and the printed dot-matrix pages. The query test books rows
 * through a fixture and reads them back, so it needs a server. The page tests skip the database
 * and build their print data in memory, so their row counts and texts are fully known.
 */
#include "reports/statements/core/cancelreport.h"
#include "reports/engine/reportgridmodel.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
const QDate kCancelDay(2026, 12, 16);

// The user is written by a second statement keyed on the consignment number, so a number must not
// repeat within a test: the later call would change the earlier row's user too.
void book(QSqlDatabase db, qint64 n, int cancel, const QString &user, const QString &branch = QStringLiteral("MO"),
          const QDateTime &at = QDateTime(kCancelDay, QTime(23, 59, 59)))
{
    FixtureBooking b;
    b.number = n;
    b.at = at;
    b.cancel = cancel;
    b.branch = branch;
    b.weight = 1.5;
    b.amount = 120.0;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET CreateUser = ? WHERE ConsignmentNo = ?", {user, n});
}

CancelPrint printOf(int rows)
{
    CancelPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers Pvt Ltd.", "Kochi", {kCancelDay, false, "ADMIN", {}}, "RAVI KUMAR",
                  "2026-12-16 14:05:09", {}};
    // Row n, counted from 1, carries serial n and number 5000000000 + n; pages() relies on this to
    // recognise the last row. The numbers exceed 32 bits, hence the LL.
    for (int i = 0; i < rows; ++i)
        p.rows.rows << QVariantList{i + 1, 5000000001LL + i, "SENDER", "KOCHI", 1.5, 120.0, "MO"};
    return p;
}

}  // namespace

// Qt Test runs each private slot as a test, after the slot of the same name ending in _data has
// filled its table.
class TstCancelReport : public QObject {
    Q_OBJECT
private slots:
    // Overall lists every user's cancelled rows of the day (the last second in, the next
    // day out), Individual only the login's; a branch narrows; live rows never show.
    void query_data() { testsupport::addEngineColumn(); }
    void query()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("cancel"));
        book(db, 3, 1, "ADMIN");
        book(db, 1, 1, "OTHER", "KC");
        book(db, 2, 0, "ADMIN");
        book(db, 4, 1, "ADMIN", "MO", QDateTime(kCancelDay.addDays(1), QTime(0, 0)));
        book(db, 5, 1, "admin_x'%");
        // The quote would end an SQL string early if the name were pasted into the query, and _
        // and % are LIKE wildcards.
        const auto numbers = [&](const CancelFilter &f) {
            QList<qint64> out;
            for (const QVariantList &r : run(db, cancelDefinition(), cancelQuery(f)).rows) out << r.value(1).toLongLong();
            return out;
        };
        // The comparison includes order: 3 was booked before 1 but must come after it.
        QCOMPARE(numbers({kCancelDay, false, "ADMIN", {}}), (QList<qint64>{1, 3, 5}));
        QCOMPARE(numbers({kCancelDay, true, "ADMIN", {}}), (QList<qint64>{3}));
        QCOMPARE(numbers({kCancelDay, true, "admin_x'%", {}}), (QList<qint64>{5}));
        QCOMPARE(numbers({kCancelDay, false, "ADMIN", "KC"}), (QList<qint64>{1}));
        // The day's three cancelled rows cover two branches, MO (3 and 5) and KC (1), hence 2.
        QCOMPARE(run(db, cancelDefinition(), cancelBranchQuery(kCancelDay, {})).rows.size(), 2);
        QCOMPARE(run(db, cancelDefinition(), cancelBranchQuery(kCancelDay, "MO")).rows.size(), 1);

        // Grid: heading, the rows, one empty row; no totals.
        ReportGridModel m;
        m.setReport(cancelDefinition(), run(db, cancelDefinition(), cancelQuery({kCancelDay, false, "ADMIN", {}})));
        QCOMPARE(m.gridRows(), 1 + 3 + 1);
        // text() counts rows from the first data row, not the heading: row 1 is the second
        // booking, serial 2, and row 3 is the empty one.
        QCOMPARE(m.text(1, 0), QStringLiteral("2"));
        QCOMPARE(m.text(1, 4), QStringLiteral("1.500"));
        QCOMPARE(m.text(1, 5), QStringLiteral("120.00"));
        QCOMPARE(m.text(3, 5), QString());
    }

    // Pages at the break: 52 rows one page (its separator and the foot's), 53 two pages,
    // 105 three; the serial runs on; the firm's name of 25 characters centred after 8 blanks.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("52") << 52 << QList<int>{52};
        QTest::newRow("53") << 53 << QList<int>{52, 1};
        QTest::newRow("105") << 105 << QList<int>{52, 52, 1};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        const QStringList pages = pageTexts(cancelDocument(printOf(rows)));
        QCOMPARE(pages.size(), perPage.size());
        const QString sep(90, QLatin1Char('-'));
        for (int i = 0; i < pages.size(); ++i) {
            // Each row holds this word once, so its count is the number of rows on the page.
            QCOMPARE(pages[i].count(QStringLiteral("SENDER")), perPage[i]);
            QVERIFY(pages[i].contains(QStringLiteral("Page No: ") + QString::number(i + 1)));
            QVERIFY(pages[i].contains(QStringLiteral("\n        ZAVONEX COURIERS PVT LTD.\n")));
        }
        QVERIFY(pages.last().contains(QStringLiteral("%1 %2").arg(rows, 3).arg(5000000000LL + rows)));
        // With 52 rows the page's closing separator and the foot's stand together; with 53 the
        // last page holds one row and only the foot's.
        const bool full = rows % 52 == 0;
        QVERIFY(pages.last().contains(full ? sep + "\n" + sep + "\n\nStaff Name   : RAVI KUMAR" : "MO    \n" + sep + "\n\nStaff"));
        if (pages.size() > 1) QVERIFY(pages.first().endsWith(QStringLiteral("MO    \n") + sep));
    }

    // Golden page: dot-matrix widths; a consignment number wider than its field widens it.
    void golden()
    {
        CancelPrint p = printOf(2);
        p.filter.branch = QStringLiteral("MO");
        // Only the second row is changed, so the first still shows the normal widths beside it.
        p.rows.rows[1][1] = 123456789012345678LL;
        p.rows.rows[1][5] = 1234567.5;
        compareGolden(QStringLiteral("cancel_dotmatrix"), cancelDocument(p).toText());
    }
};

TAMSELL_TEST(TstCancelReport)
#include "tst_cancelreport.moc"
