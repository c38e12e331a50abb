#include "print/core/lines.h"
#include "print/core/pagedwriter.h"
#include "support/testmain.h"

#include <QtTest>

using namespace print;

namespace {
// The runs of each page, pages joined by '|'.
QString pageTexts(const print::LineDocument &doc)
{
    QStringList texts;
    for (const auto &page : doc.pages()) {
        QStringList lines;
        for (const auto &line : page.lines)
            for (const auto &run : line.runs) lines << run.text;
        texts << lines.join(' ');
    }
    return texts.join('|');
}
}  // namespace

class TstPagedWriter : public QObject {
    Q_OBJECT
private slots:
    // Rows per page of every flow at the edges of a page (L = 3).
    void flows_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pages");  // rows per page
        const int a = int(print::Flow::CheckBefore), b = int(print::Flow::AfterIfMore), b2 = int(print::Flow::AfterAlways),
                  c = int(print::Flow::OffByOne), one = int(print::Flow::OnePage);
        const QList<std::tuple<const char *, int, int, const char *>> rows = {
            {"a 0", a, 0, "0"},       {"a L-1", a, 2, "2"},      {"a L", a, 3, "3"},
            {"a L+1", a, 4, "3 1"},   {"a 2L", a, 6, "3 3"},     {"a 2L+1", a, 7, "3 3 1"},
            {"b L", b, 3, "3"},       {"b L+1", b, 4, "3 1"},    {"b 2L+1", b, 7, "3 3 1"},
            {"b' 0", b2, 0, "0"},     {"b' L-1", b2, 2, "2"},    {"b' L", b2, 3, "3 0"},
            {"b' L+1", b2, 4, "3 1"}, {"b' 2L", b2, 6, "3 3 0"}, {"b' 2L+1", b2, 7, "3 3 1"},
            {"c L", c, 3, "3"},       {"c L+1", c, 4, "4"},      {"c 2L+1", c, 7, "4 3"},
            {"one", one, 7, "7"},
        };
        for (const auto &[name, flow, n, pages] : rows) QTest::newRow(name) << flow << n << QString::fromLatin1(pages);
    }
    void flows()
    {
        QFETCH(int, flow);
        QFETCH(int, rows);
        QFETCH(QString, pages);
        QStringList counts;
        int next = 0;
        for (const print::PageRows &p : print::paginate({print::Flow(flow), 3}, rows)) {
            QCOMPARE(p.first, next);  // pages follow each other without gaps
            next += p.count;
            counts << QString::number(p.count);
        }
        QCOMPARE(counts.join(' '), pages);
        QCOMPARE(next, rows);
    }

    // A page range holds exactly the rows the full print has on those pages;
    // the end block only when the range reaches the last page.
    void ranges_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("all") << 1 << 0;
        QTest::newRow("2-2") << 2 << 2;
        QTest::newRow("2-3") << 2 << 3;
        QTest::newRow("3-3") << 3 << 3;
    }
    void ranges()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        auto layoutOf = [](print::LineDocument &) {
            print::PagedLayout l;
            l.heading = [](print::LineDocument &d, int page) { d.line(QStringLiteral("H%1").arg(page)); };
            l.row = [](print::LineDocument &d, int row) { d.line(QStringLiteral("r%1").arg(row + 1)); };
            l.pageClose = [](print::LineDocument &d) { d.line(QStringLiteral("---")); };
            l.endBlock = [](print::LineDocument &d) { d.line(QStringLiteral("END")); };
            return l;
        };
        print::LineDocument full, part;
        print::writePaged(full, {print::Flow::CheckBefore, 3}, 7, layoutOf(full));
        print::writePaged(part, {print::Flow::CheckBefore, 3}, 7, layoutOf(part), first, last);
        const auto fullPages = full.pages();
        const auto partPages = part.pages();
        const int lastPage = last == 0 ? 3 : last;
        QCOMPARE(partPages.size(), lastPage - first + 1);
        for (int p = first; p <= lastPage; ++p) {
            const auto &a = fullPages[p - 1].lines;
            const auto &b = partPages[p - first].lines;
            QCOMPARE(b.size(), a.size());
            for (int i = 0; i < a.size(); ++i) QCOMPARE(b[i].runs, a[i].runs);
        }
        QCOMPARE(part.toText().contains(QStringLiteral("END")), lastPage == 3);
    }

    // Carry lines: a reprint of page 2 of 60 rows, 25 a page, brings forward the sum of
    // rows 1-25 and carries over that of rows 1-50; the page close is told its page.
    void carryLines()
    {
        const print::PageFlow flow{print::Flow::CheckBefore, 25};
        const auto amount = [](int row) { return qint64(row + 1) * 100; };  // paise
        const QList<qint64> carried = print::broughtForward(print::paginate(flow, 60), amount);
        QCOMPARE(carried, (QList<qint64>{0, 32500, 127500, 183000}));
        print::PagedLayout l;
        l.heading = [&](print::LineDocument &d, int page) { d.line(QStringLiteral("Brought Forward %1").arg(carried[page - 1])); };
        l.row = [](print::LineDocument &d, int row) { d.line(QStringLiteral("r%1").arg(row + 1)); };
        l.pageCloseAt = [&](print::LineDocument &d, int page) { d.line(QStringLiteral("Carried over %1").arg(carried[page])); };
        print::LineDocument doc;
        print::writePaged(doc, flow, 60, l, 2, 2);
        const auto lines = doc.pages().value(0).lines;
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines.first().runs.value(0).text, QStringLiteral("Brought Forward 32500"));
        QCOMPARE(lines.last().runs.value(0).text, QStringLiteral("Carried over 127500"));
    }

    // The line budget, as the continuous party statement counts it (heading 13, a row 2,
    // a page turns past 71, a party's heading starts a new page past 57 used) and as the
    // two-up HOTC list does (heading 4, a full line 1, a half line 0, the page turns at
    // 26 and the count starts again at 0). Sections follow each other: "used" is what the
    // section before left. Pages are rows per page, '^' when the section starts a new page.
    void lineBudget_data()
    {
        QTest::addColumn<bool>("hotc");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("usedAfter");
        QTest::newRow("statement 29 rows: one page") << false << 0 << 29 << "29" << 71;
        QTest::newRow("statement 30 rows: turns after the last") << false << 0 << 30 << "30 0" << 13;
        QTest::newRow("statement 31 rows") << false << 0 << 31 << "30 1" << 15;
        QTest::newRow("second party on the same page") << false << 31 << 5 << "5" << 54;
        QTest::newRow("second party at 57 stays, one row turns") << false << 57 << 1 << "1 0" << 13;
        QTest::newRow("second party past 57 turns first") << false << 58 << 1 << "^1" << 15;
        QTest::newRow("second party lower gets fewer rows") << false << 40 << 12 << "10 2" << 17;
        QTest::newRow("hotc 100 consignments") << true << 0 << 50 << "22 26 2" << 2;
        QTest::newRow("hotc 101: a half line never turns") << true << 0 << 51 << "22 26 3" << 2;
        QTest::newRow("hotc second destination of 10 after 40") << true << 24 << 5 << "1 4" << 4;
        QTest::newRow("hotc at its budget") << true << 0 << 22 << "22 0" << 0;
    }
    void lineBudget()
    {
        QFETCH(bool, hotc);
        QFETCH(int, used);
        QFETCH(int, rows);
        QFETCH(QString, pages);
        QFETCH(int, usedAfter);
        print::PageFlow flow;
        flow.flow = print::Flow::LineBudget;
        flow.usedBefore = used;
        if (hotc) {
            flow.lineBudget = 26;
            flow.turnAtBudget = true;
            flow.headingLines = 4;
            flow.headingCountsOnTurn = false;
            // rows are printed lines of two consignments; an odd count leaves a half line
            flow.rowLines = [rows](int r) { return rows == 51 && r == 50 ? 0 : 1; };
        } else {
            flow.lineBudget = 71;
            flow.headingLines = 13;
            flow.newPageAbove = 57;
            flow.rowLines = [](int) { return 2; };
        }
        const print::BudgetRun run = print::budgetRun(flow, rows);
        QStringList counts;
        for (const print::PageRows &p : run.pages) counts << QString::number(p.count);
        QCOMPARE((run.turnsFirst ? QStringLiteral("^") : QString()) + counts.join(' '), pages);
        QCOMPARE(run.usedAfter, usedAfter);
        QCOMPARE(print::paginate(flow, rows).size(), run.pages.size());

        // Written: a heading on every page (the page after a turn on the last row holds
        // only the heading and the end block), a new page first when the section turns first.
        print::PagedLayout l;
        l.heading = [](print::LineDocument &d, int) { d.line(QStringLiteral("H")); };
        l.row = [](print::LineDocument &d, int) { d.line(QStringLiteral("r")); };
        l.endBlock = [](print::LineDocument &d) { d.line(QStringLiteral("END")); };
        print::LineDocument doc;
        doc.line(QStringLiteral("before"));
        print::writePaged(doc, flow, rows, l);
        const int pagesWritten = int(doc.pages().size());
        QCOMPARE(pagesWritten, int(run.pages.size()) + (run.turnsFirst ? 1 : 0));
        QCOMPARE(doc.pages().last().lines.last().runs.value(0).text, QStringLiteral("END"));
    }

    // By position: a page breaks after the row that passes the position when another
    // row follows (never after the last), each page with its heading, the end block last.
    // AtPositionAlways breaks after the last row too: the end block then stands on a page
    // of its own under the heading.
    void byPosition_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pages");
        QTest::newRow("none") << false << 0 << "H END";
        QTest::newRow("last row passes") << false << 4 << "H r1 r2 C|H r3 r4 END";
        QTest::newRow("one more") << false << 5 << "H r1 r2 C|H r3 r4 C|H r5 END";
        QTest::newRow("always: last row passes") << true << 2 << "H r1 r2 C|H END";
        QTest::newRow("always: last row within") << true << 3 << "H r1 r2 C|H r3 END";
    }
    void byPosition()
    {
        QFETCH(bool, always);
        QFETCH(int, rows);
        QFETCH(QString, pages);
        print::PagedLayout l;
        l.heading = [](print::LineDocument &d, int) { d.line(QStringLiteral("H")); };
        l.row = [](print::LineDocument &d, int row) { d.line(QStringLiteral("r%1").arg(row + 1), 1000); };
        l.pageClose = [](print::LineDocument &d) { d.line(QStringLiteral("C")); };
        l.endBlock = [](print::LineDocument &d) { d.line(QStringLiteral("END")); };
        print::LineDocument doc;
        // A heading and two rows (each a line and 1000 twips) pass 2500 twips.
        print::writePaged(doc, {always ? print::Flow::AtPositionAlways : print::Flow::AtPosition, 0, 2500}, rows, l);
        QCOMPARE(pageTexts(doc), pages);
    }

    // Page capacities: a first page of its own size, and rows that take 0 or 2 of a
    // page's rows (L = 3). Rows are given by their sizes.
    void capacities_data()
    {
        QTest::addColumn<int>("firstPageRows");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<QString>("pages");  // rows per page, full pages marked '!'
        QTest::newRow("first page 1") << 1 << "1 1 1 1 1" << "1! 3! 1";
        QTest::newRow("first page 5") << 5 << "1 1 1 1 1 1" << "5! 1";
        QTest::newRow("0 after a full page starts the next") << 0 << "1 1 1 0 1" << "3! 2";
        QTest::newRow("0 rows fill nothing") << 0 << "0 1 0 1 0 1" << "6!";
        QTest::newRow("2 that would pass the end moves on") << 0 << "1 1 2 1" << "2 2!";
        QTest::newRow("2 larger than an empty page stays") << 1 << "2 1" << "1! 1";
    }
    void capacities()
    {
        QFETCH(int, firstPageRows);
        QFETCH(QString, sizes);
        QFETCH(QString, pages);
        QList<int> size;
        for (const QString &n : sizes.split(' ')) size << n.toInt();
        print::PageFlow flow{print::Flow::CheckBefore, 3};
        flow.firstPageRows = firstPageRows;
        flow.rowLines = [&](int r) { return size[r]; };
        QStringList counts;
        for (const print::PageRows &p : print::paginate(flow, int(size.size())))
            counts << QString::number(p.count) + (p.full ? QStringLiteral("!") : QString());
        QCOMPARE(counts.join(' '), pages);
    }

    // The layout's parts around the rows (L = 2): the page close right under a page's
    // last row, before that row's trailer; the separator only between rows of one page;
    // the last page's close as the layout asks.
    void parts_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pages");
        const int a = int(print::Flow::CheckBefore), b = int(print::Flow::AfterIfMore);
        const int open = int(print::LastPage::Open), whenFull = int(print::LastPage::ClosedWhenFull),
                  always = int(print::LastPage::ClosedAlways), ends = int(print::LastPage::EndsWhenFull);
        QTest::newRow("open, full") << a << open << 4 << "H1 r1 t1 - r2 C t2|H2 r3 t3 - r4 t4 END";
        QTest::newRow("open, part") << a << open << 3 << "H1 r1 t1 - r2 C t2|H2 r3 t3 END";
        QTest::newRow("when full, full") << a << whenFull << 4 << "H1 r1 t1 - r2 C t2|H2 r3 t3 - r4 C t4 END";
        QTest::newRow("when full, part") << b << whenFull << 3 << "H1 r1 t1 - r2 C t2|H2 r3 t3 END";
        QTest::newRow("always, part") << a << always << 3 << "H1 r1 t1 - r2 C t2|H2 r3 C t3 END";
        QTest::newRow("always, none") << a << always << 0 << "H1 C END";
        QTest::newRow("ends, full") << b << ends << 4 << "H1 r1 t1 - r2 C t2|H2 r3 t3 - r4 C t4";
        QTest::newRow("ends, part") << b << ends << 3 << "H1 r1 t1 - r2 C t2|H2 r3 t3 END";
    }
    void parts()
    {
        QFETCH(int, flow);
        QFETCH(int, lastPage);
        QFETCH(int, rows);
        QFETCH(QString, pages);
        print::PagedLayout l;
        l.heading = [](print::LineDocument &d, int page) { d.line(QStringLiteral("H%1").arg(page)); };
        l.row = [](print::LineDocument &d, int row) { d.line(QStringLiteral("r%1").arg(row + 1)); };
        l.trailer = [](print::LineDocument &d, int row) { d.line(QStringLiteral("t%1").arg(row + 1)); };
        l.between = [](print::LineDocument &d, int) { d.line(QStringLiteral("-")); };
        l.pageClose = [](print::LineDocument &d) { d.line(QStringLiteral("C")); };
        l.endBlock = [](print::LineDocument &d) { d.line(QStringLiteral("END")); };
        l.lastPage = print::LastPage(lastPage);
        print::LineDocument doc;
        print::writePaged(doc, {print::Flow(flow), 2}, rows, l);
        QCOMPARE(pageTexts(doc), pages);
    }

    // The statement writer and other documents page the same way.
    void onLines()
    {
        print::Lines p({});
        print::BasicPagedLayout<print::Lines> l;
        l.heading = [](print::Lines &d, int page) { d.put(QStringLiteral("H%1").arg(page)); };
        l.row = [](print::Lines &d, int row) { d.put(QStringLiteral("r%1").arg(row + 1)); };
        l.endBlock = [](print::Lines &d) { d.put(QStringLiteral("END")); };
        print::writePaged(p, {print::Flow::AfterAlways, 2}, 2, l);
        QCOMPARE(pageTexts(p.take()), QStringLiteral("H1 r1 r2|H2 END"));
    }
};

TAMSELL_TEST(TstPagedWriter)
#include "tst_pagedwriter.moc"
