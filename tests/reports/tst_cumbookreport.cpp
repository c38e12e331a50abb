#include "reports/books/core/cumbookreport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
void entry(QSqlDatabase db, const QDate &day, const QString &branch, qint64 start, qint64 end, const QVariant &type)
{
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, ConsStartNo, ConsEndNo, BookType, TotalDocs) "
                 "VALUES (?, ?, ?, ?, ?, 0)",
             {day, branch, start, end, type});
}
}  // namespace

class TstCumBookReport : public QObject {
    Q_OBJECT
private slots:
    // Documents per day, branch and type: a book counts its last number less its first
    // (1001-1050: 49), a one-number entry 1; a null type is a group of its own; a code
    // without a master row shows no name and is not offered.
    void cumulative_data() { testsupport::addEngineColumn(); }
    void cumulative()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("cumulative"));
        db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName, MainBranch) VALUES ('MO', 'MAIN', 1), "
                     "('EKM', 'ERNAKULAM', 0)");
        const QDate d1(2026, 12, 1), d2(2026, 12, 2);
        entry(db, d1, "MO", 1001, 1050, "CASH");
        entry(db, d1, "MO", 2001, 2002, "CASH");
        entry(db, d1, "MO", 3001, 3001, "CANCEL");
        entry(db, d1, "MO", 4001, 4010, QVariant());
        entry(db, d2, "EKM", 5001, 5100, "CREDIT");
        entry(db, d2, "ZZ", 6001, 6011, "FOC");
        entry(db, d2.addDays(1), "MO", 7001, 7100, "CASH");  // after the period
        QCOMPARE(cumBookBranchNames(db, d1, d2), (QStringList{"", "ERNAKULAM", "MAIN"}));
        QCOMPARE(gridLines(cumBookGridRows(readCumBooks(db, d1, d2, {}))),
                 (QStringList{"1|01-Dec-26|MO|MAIN||9", "2|01-Dec-26|MO|MAIN|CANCEL|1", "3|01-Dec-26|MO|MAIN|CASH|50",
                              "4|02-Dec-26|EKM|ERNAKULAM|CREDIT|99", "5|02-Dec-26|ZZ||FOC|10"}));
        QCOMPARE(readCumBooks(db, d1, d2, "EKM").size(), 1);
        QVERIFY(readCumBooks(db, d2, d1, {}).isEmpty());
        QCOMPARE(branchCodeOfName(db, "ERNAKULAM"), std::optional<QString>("EKM"));
        QCOMPARE(branchCodeOfName(db, "NOWHERE"), std::nullopt);
    }

    // 49 rows a page; the 50th opens page 2 with serial 50; the title carries the From date.
    void pages()
    {
        CumBookPrint p{ReportStyle::forPrinter("DOT"), print::PrintFont("Draft 12Cpi"), "Zavonex Couriers", "Kochi",
                       "Cons No Book Cumulative Report", QDate(2026, 12, 1), {}, "2026-12-10 18:30:05", {}};
        for (int i = 0; i < 50; ++i) p.rows << CumBookRow{QDate(2026, 12, 1), "MO", "MAIN", "CASH", 49};
        const QStringList pages = pageTexts(cumBookDocument(p));
        QCOMPARE(pages.size(), 2);
        compareGolden(QStringLiteral("cumbook_50_dot_p2"), pages[1]);
        p.rows.resize(49);
        QCOMPARE(pageTexts(cumBookDocument(p)).size(), 1);
    }
};

TAMSELL_TEST(TstCumBookReport)
#include "tst_cumbookreport.moc"
