#include "common/message.h"
#include "print/printjob.h"
#include "reports/books/frmbookcheck.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
const QDate kEntry(2026, 12, 9);

void bookRange(QSqlDatabase db, const QDate &day, const QString &branch, qint64 start, qint64 end, const QString &type = "CASH")
{
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, ConsStartNo, ConsEndNo, BookType) VALUES (?, ?, ?, ?, ?)",
             {day, branch, start, end, type});
}

void booking(QSqlDatabase db, qint64 number, const QString &branch = "MO", const QDate &day = kDay, int cancel = 0)
{
    FixtureBooking b;
    b.number = number;
    b.at = QDateTime(day, QTime(10, 0));
    b.branch = branch;
    b.cancel = cancel;
    b.weight = number == 102 ? QVariant(1234.5) : QVariant(1.5);
    insertBooking(db, b);
}

void manifest(QSqlDatabase db, qint64 number, const QString &origin, const QVariant &remarks)
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, BranchCode, "
             "Remarks, Weight) VALUES (?, 'KOCHI', ?, ?, 2, 7, 'Air', 'MO', ?, 2.5)",
             {kDay, number, origin, remarks});
}

// Books MO 101-110 and 105-106 (overlapping), EKM 201-205, a cancel entry for 150 on the
// 11th; bookings and manifests of each kind the checks tell apart.
void fixture(QSqlDatabase db)
{
    bookRange(db, kEntry, "MO", 101, 110);
    bookRange(db, kEntry, "MO", 105, 106);
    bookRange(db, kEntry, "EKM", 201, 205);
    bookRange(db, kDay.addDays(1), "MO", 150, 150, "CANCEL");
    booking(db, 101);
    booking(db, 102);                         // booked, never manifested
    booking(db, 103, "MO", kDay, 1);          // cancelled
    booking(db, 104);                         // the premium service
    db::exec(db, "UPDATE Invoice SET BOOKING_TYPE = 'Orvane' WHERE ConsignmentNo = 104");
    booking(db, 105);                         // in two books
    booking(db, 106, "EKM");                  // another branch's booking
    booking(db, 107);                         // also a seasonal booking
    db::exec(db, "INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate) VALUES (107, ?)", {QDateTime(kDay, QTime(10, 0))});
    booking(db, 108, "MO", kDay.addDays(3));  // after the period
    booking(db, 109, "EKM");
    booking(db, 150, "MO", kDay.addDays(1));  // its number is a cancel entry
    booking(db, 202, "EKM");
    manifest(db, 101, "RWK", "OK");
    manifest(db, 103, "RWK", "OK");
    manifest(db, 106, "RWK", "FWD");
    manifest(db, 108, "RWK", QVariant());
    manifest(db, 110, "OTH", "OK");
    manifest(db, 203, "RWK", "OK");
}

QString numbers(const BookCheckRows &r)
{
    QStringList out;
    for (const QVariantList &row : r.grid.rows) out << row.value(1).toString();
    return out.join(u',');
}

BookCheckRows rowsOf(BookCheck check, int count)
{
    BookCheckRows r;
    r.books = r.candidates = true;
    for (int i = 0; i < count; ++i)
        r.grid.rows << (check == BookCheck::NotManifested
                            ? QVariantList{{}, 5010001 + i, "MO", "SENDER NAME", "KOCHI", i == 0 ? 1234.5 : 1.5, i == 0 ? 12345.0 : 100.0, "COK"}
                            : QVariantList{{}, 5010001 + i, "10-Dec-2026", "KOCHI", i == 0 ? 1234.5 : 2.5, "OK", 12345, 3});
    return r;
}
}  // namespace

class TstMissingBookNos : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // Check "I": live bookings of the period in no manifest and no seasonal booking, once
    // per book that holds them; the book's branch only when a branch is chosen; premium
    // bookings when asked; a cancel entry's number found but dropped.
    // Check "M": the region's manifests without a live booking of the book's branch in the
    // period (cancelled, another branch's, outside the period); the print reads any origin
    // but drops "FWD", "RTN" and blank remarks.
    void checks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("check");  // 0 "I", 1 "M"
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("premium");
        QTest::addColumn<bool>("print");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("candidates");
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, int check, const char *branch, bool cancel, bool premium, bool print,
                                 const QDate &day, const char *expected, bool candidates) {
                QTest::newRow(qPrintable(engine + u' ' + QString::fromLatin1(name)))
                    << engine << check << QString::fromLatin1(branch) << cancel << premium << print << day
                    << QString::fromLatin1(expected) << candidates;
            };
            row("I every branch", 0, "", false, false, false, kEntry, "202,102,105,109,105", true);
            row("I one branch", 0, "MO", false, false, false, kEntry, "102,105,105", true);
            row("I premium", 0, "", false, true, false, kEntry, "202,102,104,105,109,105", true);
            row("I cancel entry alone", 0, "", true, false, false, kDay.addDays(1), "", true);
            row("I no cancel entry", 0, "", false, false, false, kDay.addDays(1), "", false);
            row("M view", 1, "", false, false, false, kEntry, "203,103,106,108,106", false);
            row("M view one branch", 1, "MO", false, false, false, kEntry, "103,106,108,106", false);
            row("M print", 1, "", false, false, true, kEntry, "203,103,110", false);
        }
    }
    void checks()
    {
        QFETCH(int, check);
        QFETCH(QString, branch);
        QFETCH(bool, cancel);
        QFETCH(bool, premium);
        QFETCH(bool, print);
        QFETCH(QDate, day);
        QFETCH(QString, expected);
        QFETCH(bool, candidates);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bookcheck"));
        fixture(db);
        // What the screen's progress bar is told: the first time (it then shows) when a book
        // yields a number, a cancelled one too, then the count after each number listed.
        QList<int> told;
        const BookCheckRows r = readBookCheck(db, check ? BookCheck::NotBooked : BookCheck::NotManifested,
                                              {day, day == kEntry ? kDay : day, branch, cancel, premium, "RWK"}, print,
                                              [&](int rows) {
                                                  told << rows;
                                                  return true;
                                              });
        QCOMPARE(numbers(r), expected);
        QVERIFY(r.books);
        if (!check) QCOMPARE(r.candidates, candidates);
        const bool yielded = check ? !expected.isEmpty() : candidates;
        QCOMPARE(!told.isEmpty(), yielded);
        if (yielded) QCOMPARE(told.value(0), 0);
        if (!told.isEmpty()) QCOMPARE(told.last(), int(r.grid.rows.size()));
        QVERIFY(!readBookCheck(db, BookCheck::NotBooked, {kDay.addDays(5), kDay.addDays(5), {}, false, false, "RWK"}).books);
    }

    // Check "I" reads its bookings and books apart and joins them by number: its rows and
    // their order are the one range-joined statement's it replaced, with books alike in day,
    // branch and numbers (their numbers together, each once a book), a book's first and
    // last numbers, a branch spelled in another case, a book of one number of another
    // branch, bookings in no book.
    void sameAsJoin_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("premium");
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")})
            for (const char *branch : {"", "MO", "mo"})
                for (const bool cancel : {false, true})
                    for (const bool premium : {false, true})
                        QTest::newRow(qPrintable(QStringLiteral("%1 branch '%2'%3%4").arg(engine, QLatin1String(branch),
                                                                                           cancel ? QStringLiteral(" cancel") : QString(),
                                                                                           premium ? QStringLiteral(" premium") : QString())))
                            << engine << QString::fromLatin1(branch) << cancel << premium;
    }
    void sameAsJoin()
    {
        QFETCH(QString, branch);
        QFETCH(bool, cancel);
        QFETCH(bool, premium);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bookjoin"));
        fixture(db);
        bookRange(db, kEntry, "MO", 101, 110);  // the same book twice
        bookRange(db, kEntry, "mo", 301, 305);
        bookRange(db, kDay, "MO", 301, 303);
        bookRange(db, kEntry, "EKM", 395, 395);
        bookRange(db, kDay, "MO", 150, 152, "CANCEL");
        for (const qint64 n : {300, 301, 303, 305, 306, 395, 151}) booking(db, n, n == 305 ? "mo" : "MO");
        booking(db, 302, "EKM");
        const BookCheckScope scope{kEntry, kDay, branch, cancel, premium, "RWK"};
        QString sql = QStringLiteral(
            "SELECT i.ConsignmentNo, i.BranchCode, i.FromAddress1, i.Destination, i.Weight, i.Amount, i.CityCode "
            "FROM ConNoBookMaster b JOIN Invoice i ON i.ConsignmentNo >= b.ConsStartNo AND i.ConsignmentNo <= b.ConsEndNo "
            "WHERE b.EntryDate >= ? AND b.EntryDate <= ?");
        QVariantList values{kEntry, kDay};
        if (!branch.isEmpty()) {
            sql += QStringLiteral(" AND b.BranchCode = ?");
            values << branch;
        }
        if (!cancel) sql += QStringLiteral(" AND COALESCE(b.BookType, '') <> 'CANCEL'");
        sql += QStringLiteral(" AND i.CancelStatus = 0 AND i.BookingDate >= ? AND i.BookingDate < ? "
                              "AND NOT EXISTS (SELECT 1 FROM Manifest m WHERE m.ConsignmentNo = i.ConsignmentNo) "
                              "AND NOT EXISTS (SELECT 1 FROM tbl_MInvoice t WHERE t.ConsignmentNo = i.ConsignmentNo)");
        values << QDateTime(kEntry, QTime(0, 0)) << QDateTime(kDay.addDays(1), QTime(0, 0));
        if (!branch.isEmpty()) sql += QStringLiteral(" AND i.BranchCode = b.BranchCode");
        if (!premium) sql += QStringLiteral(" AND COALESCE(i.BOOKING_TYPE, '') <> 'Orvane'");
        sql += QStringLiteral(" ORDER BY b.EntryDate, b.BranchCode, b.ConsStartNo, b.ConsEndNo, i.ConsignmentNo");
        QList<QVariantList> joined;
        bool candidates = false;
        auto q = db::exec(db, sql, values);
        while (q.next()) {
            candidates = true;
            if (q.value(0).toLongLong() == 150) continue;  // the register's cancel entry 150
            joined << QVariantList{{}, q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)};
        }
        const BookCheckRows r = readBookCheck(db, BookCheck::NotManifested, scope);
        QVERIFY(joined.size() > 3);
        QCOMPARE(r.grid.rows, joined);
        QCOMPARE(r.candidates, candidates);
    }

    // 52 rows a page, the 53rd on page 2 under a full heading; a full last page keeps its own
    // rule before the closing one; numbers are never cut; books that yield nothing print the
    // closing lines alone, a candidate dropped as a cancel entry the heading above them.
    void pages_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("candidates");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("golden");
        QTest::newRow("I 52") << 0 << 52 << true << "DOT" << 1 << "bookcheck_i_52_dot";
        QTest::newRow("I 53 laser") << 0 << 53 << true << "LASER" << 2 << "bookcheck_i_53_laser_p2";
        QTest::newRow("M 53") << 1 << 53 << true << "DOT" << 2 << "bookcheck_m_53_dot_p2";
        QTest::newRow("I dropped only") << 0 << 0 << true << "DOT" << 1 << "bookcheck_i_dropped";
        QTest::newRow("M nothing") << 1 << 0 << false << "DOT" << 1 << "bookcheck_m_nothing";
    }
    void pages()
    {
        QFETCH(int, check);
        QFETCH(int, rows);
        QFETCH(bool, candidates);
        QFETCH(QString, printer);
        QFETCH(int, pages);
        QFETCH(QString, golden);
        const BookCheck c = check ? BookCheck::NotBooked : BookCheck::NotManifested;
        BookCheckRows r = rowsOf(c, rows);
        r.candidates = candidates;
        const QStringList texts = pageTexts(bookCheckDocument({c, ReportStyle::forPrinter(printer), "Zavonex Couriers", "Kochi",
                                                               "2026-12-10 18:30:05", r}));
        QCOMPARE(texts.size(), pages);
        compareGolden(golden, texts.last());
    }

    // The screen: Preview enabled by Enter in the branch list and disabled by its use; the
    // rows; Enter on the grid enabling Print, which reads again and prints; Excel under the
    // check's name; nothing found told in check "I" only.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        session().gstrRegionCode = QStringLiteral("RWK");
        fixture(gcnMain());
        QTemporaryDir exports;
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        print::JobCapture jobs;
        BookCheckWindow w(BookCheck::NotManifested);
        QCOMPARE(w.windowTitle(), QStringLiteral("Manifest - Missing Consignment Nos Report"));
        QVERIFY(!w.cmdPreview->isEnabled());
        w.dtpFromDate->setDate(kEntry);
        w.dtpToDate->setDate(kDay);
        QTest::keyClick(w.dtpToDate, Qt::Key_Return);
        QCOMPARE(w.cboBranchName->count(), 3);
        QTest::keyClick(w.cboBranchName, Qt::Key_Return);
        QVERIFY(w.cmdPreview->isEnabled());
        w.cmdPreview_Click();
        QVERIFY(!w.cmdPreview->isEnabled());
        QCOMPARE(w.grid()->dataRows(), 5);
        QCOMPARE(w.grid()->text(1, 5), QStringLiteral("1234.500"));
        QTest::keyClick(w.msgReportPreview, Qt::Key_Return);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QVERIFY(jobs.jobs[0].toText().contains(QStringLiteral("Invoice - Missing Consignment Nos Report")));
        QVERIFY(w.cmdExcel_Click().endsWith(QStringLiteral("OMF_VS_Consign_BookEntry_Rpt_09-Dec_10-Dec.xlsx")));
        QVERIFY(messages.messages.isEmpty());
        w.dtpFromDate->setDate(kDay.addDays(5));
        w.dtpToDate->setDate(kDay.addDays(5));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Records"));

        BookCheckWindow m(BookCheck::NotBooked);
        QCOMPARE(m.windowTitle(), QStringLiteral("Invoice - Missing Consignment Nos Report"));
        QVERIFY(!m.filterControl(QStringLiteral("chkCancel")));
        m.dtpFromDate->setDate(kDay.addDays(5));
        m.dtpToDate->setDate(kDay.addDays(5));
        messages.clear();
        m.cmdPreview_Click();
        QVERIFY(messages.messages.isEmpty());
    }
};

TAMSELL_TEST(TstMissingBookNos)
#include "tst_missingbooknos.moc"
