/*
 * Tests the report on missing consignment numbers, from database rows to printed pages. The gap
 * cases write books and manifests through the helpers, read them back through screen() and compare
 * the grid as text lines; the print cases need no database and fill a MissingPrint by hand.
 * Helpers and query have to agree on kEntry, kDay, branch MO and origin RWK, since fixture rows
 * that differ in branch, origin or manifest day are meant to stay out.
 */
#include "reports/books/core/missingconno.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
// One day before the manifest day, so the two dates can't be confused: the expected grid lines
// show 10-12-26, the manifest day, and not the 9th.
const QDate kEntry(2026, 12, 9);

// Adds one Manifest row per number with both ends included, so 101 to 110 gives ten rows and 101
// to 101 gives one. Calling it again for a number adds a second row, which the duplicate cases
// rely on.
void manifest(QSqlDatabase db, qint64 from, qint64 to, const QString &origin = QStringLiteral("RWK"), const QDate &day = kDay)
{
    for (qint64 n = from; n <= to; ++n)
        db::exec(db,
                 "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestMode, "
                 "BranchCode) VALUES (?, 'KOCHI', ?, ?, 1, 1, 'Air', 'MO')",
                 {day, n, origin});
}

void bookEntry(QSqlDatabase db, qint64 start, qint64 end, const QString &branch = QStringLiteral("MO"))
{
    // TotalDocs counts both ends: 101 to 150 gives 150 - 101 + 1 = 50.
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, ConsStartNo, ConsEndNo, BookType, TotalDocs) "
                 "VALUES (?, ?, ?, ?, 'CASH', ?)",
             {kEntry, branch, start, end, end - start + 1});
}

QStringList screen(QSqlDatabase db)
{
    return gridLines(missingGridRows(readMissingBooks(db, {kEntry, "MO", kDay, "RWK"}), "RWK"));
}
}  // namespace

class TstMissingConNo : public QObject {
    Q_OBJECT
private slots:
    // The gaps of each book up to its highest manifested number, from one runs statement:
    // the grid keeps the book line on its first missing number and one spare row per run
    // and one more; a book without a manifested number leaves no line.
    void gaps_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("manifested");  // "from-to", "from-to/ORIGIN", "from-to/next day"
        QTest::addColumn<QStringList>("expected");
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, QStringList in, QStringList out) {
                QTest::newRow(qPrintable(engine + u' ' + QString::fromLatin1(name))) << engine << in << out;
            };
            row("111-112 in 101-150", {"101-110", "113-150"}, {"1|10-12-26|MO|101|150|RWK 111", "|||||RWK 112", "", ""});
            row("lowest 105", {"105-150"},
                {"1|10-12-26|MO|101|150|RWK 101", "|||||RWK 102", "|||||RWK 103", "|||||RWK 104", "", ""});
            // 131 to 150 are not listed, as they lie above the highest manifested number, 130.
            // Without a run there are no blank rows either.
            row("none missing", {"101-130"}, {"1|10-12-26|MO|101|150"});
            row("a number manifested twice", {"101-101", "103-103", "103-103", "105-150"},
                {"1|10-12-26|MO|101|150|RWK 102", "|||||RWK 104", "", "", ""});
            row("duplicates", {"101-110", "110-110", "113-150"}, {"1|10-12-26|MO|101|150|RWK 111", "|||||RWK 112", "", ""});
            // The three runs 111-112, 120 and 203 give four blank rows. The second book is
            // numbered 3, not 2, as the two runs of the first come before it.
            row("two runs, next book", {"101-110", "113-119", "121-150", "201-202", "204-204"},
                {"1|10-12-26|MO|101|150|RWK 111", "|||||RWK 112", "|||||RWK 120", "3|10-12-26|MO|201|250|RWK 203", "", "", "", ""});
            // 101 to 110 are in Manifest twice, but under OTH or on the next day, so neither row
            // fills the gap.
            row("other origin or day", {"101-110/OTH", "101-110/next", "111-150"},
                {"1|10-12-26|MO|101|150|RWK 101", "|||||RWK 102", "|||||RWK 103", "|||||RWK 104", "|||||RWK 105",
                 "|||||RWK 106", "|||||RWK 107", "|||||RWK 108", "|||||RWK 109", "|||||RWK 110", "", ""});
        }
    }
    void gaps()
    {
        QFETCH(QStringList, manifested);
        QFETCH(QStringList, expected);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("missing"));
        bookEntry(db, 101, 150);
        bookEntry(db, 201, 250);
        bookEntry(db, 301, 350);           // nothing manifested: no line
        // Its numbers lie inside 101-150 and are manifested in cases such as "none missing", where
        // this book would add a line if the branch were not checked.
        bookEntry(db, 111, 112, "EKM");    // another branch's book
        for (const QString &m : manifested) {
            const QStringList parts = m.split(u'/');
            const QStringList range = parts[0].split(u'-');
            // value(1) is an empty string for an entry without a tag, which keeps origin RWK and
            // day kDay; a tag changes one of the two, not both.
            const QString tag = parts.value(1);
            manifest(db, range[0].toLongLong(), range[1].toLongLong(), tag == "OTH" ? "OTH" : "RWK",
                     tag == "next" ? kDay.addDays(1) : kDay);
        }
        QStringList lines = screen(db);
        QCOMPARE(lines, expected);
        QVERIFY(manifestDayExists(db, kDay));
        QVERIFY(!manifestDayExists(db, kDay.addDays(-1)));
    }

    // The print lists the missing numbers only: two numbers are one line ended by a blank
    // entry and "No.of Docs :   2"; no number prints the heading and 0.
    void printsMissingOnly()
    {
        const QList<QVariantList> rows{{"1", "10-12-26", "MO", "101", "150", "RWK 111"}, {"", "", "", "", "", "RWK 112"},
                                       {"", "", "", "", "", ""}, {"", "", "", "", "", ""}};
        // The parentheses around the list keep its commas from being read as further macro
        // arguments.
        QCOMPARE(missingEntries(rows), (QStringList{"RWK 111", "RWK 112"}));
        MissingPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", kEntry, "2026-12-10 18:30:05",
                       missingEntries(rows)};
        compareGolden(QStringLiteral("missing_two_dot"), pageTexts(missingDocument(p)).join("\n\f\n"));
        p.entries.clear();
        const QStringList empty = pageTexts(missingDocument(p));
        QCOMPARE(empty.size(), 1);
        QVERIFY(empty[0].contains("No.of Docs :   0"));
    }

    // The entry number is never cut and its field stands under the fixed heading: the ten
    // thousandth entry pushes only its own line on, every line before keeps its columns.
    void longEntryNumberPushesItsLine()
    {
        MissingPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", kEntry, "2026-12-10 18:30:05", {}};
        for (int i = 0; i < 10000; ++i) p.entries << QStringLiteral("RWK %1").arg(5000000001LL + i);
        const QStringList lines = pageTexts(missingDocument(p)).join(u'\n').split(u'\n');
        const auto lineOf = [&](const QString &entry) {
            for (const QString &l : lines)
                if (l.contains(entry)) return l;
            return QString();
        };
        QCOMPARE(lineOf(QStringLiteral("RWK 5000000001")).indexOf(QStringLiteral("RWK 5000000001")), 5);
        // With three entries to a line, 9997 to 9999 fill the last line that starts with a
        // four-digit number. Four digits and a blank put the entry at column 5; 10000 opens the
        // next line and moves its entry to column 6.
        QCOMPARE(lineOf(QStringLiteral("RWK 5000009997")).indexOf(QStringLiteral("RWK 5000009997")), 5);
        QVERIFY(lineOf(QStringLiteral("RWK 5000010000")).startsWith(QStringLiteral("10000 RWK 5000010000")));
    }

    // 150 lines of entries: pages of 50, 51 and 49 lines; laser margins in every entry.
    void pages()
    {
        MissingPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", kEntry, "2026-12-10 18:30:05", {}};
        for (int i = 0; i < 450; ++i) p.entries << QStringLiteral("RWK %1").arg(5000000001LL + i);
        const QStringList pages = pageTexts(missingDocument(p));
        QCOMPARE(pages.size(), 3);
        // The numbers all start with 50, so the text occurs once per entry, and three entries make
        // a line: page 2 holds 153 entries, 153 / 3 = 51.
        const auto entryLines = [](const QString &page) { return page.count(QStringLiteral("RWK 50")) / 3; };
        QCOMPARE(entryLines(pages[0]), 50);
        QCOMPARE(entryLines(pages[1]), 51);
        QCOMPARE(entryLines(pages[2]), 49);
        QVERIFY(pages[2].contains("No.of Docs :   450"));
        QVERIFY(pages[2].contains("Page No:   3"));
        compareGolden(QStringLiteral("missing_450_laser_p3"), pages[2]);
    }
};

TAMSELL_TEST(TstMissingConNo)
#include "tst_missingconno.moc"
