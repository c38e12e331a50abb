#include "print/pagedwriter.h"
#include "support/testmain.h"

#include <QtTest>

using namespace print;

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

    // By position: a page breaks after the row that passes the position when another
    // row follows (never after the last), each page with its heading, the end block last.
    void byPosition_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("pages");
        QTest::newRow("none") << 0 << "H END";
        QTest::newRow("last row passes") << 4 << "H r1 r2|H r3 r4 END";
        QTest::newRow("one more") << 5 << "H r1 r2|H r3 r4|H r5 END";
    }
    void byPosition()
    {
        QFETCH(int, rows);
        QFETCH(QString, pages);
        print::PagedLayout l;
        l.heading = [](print::LineDocument &d, int) { d.line(QStringLiteral("H")); };
        l.row = [](print::LineDocument &d, int row) { d.line(QStringLiteral("r%1").arg(row + 1), 1000); };
        l.endBlock = [](print::LineDocument &d) { d.line(QStringLiteral("END")); };
        print::LineDocument doc;
        // A heading and two rows (each a line and 1000 twips) pass 2500 twips.
        print::writePaged(doc, {print::Flow::AtPosition, 0, 2500}, rows, l);
        QStringList texts;
        for (const auto &page : doc.pages()) {
            QStringList lines;
            for (const auto &line : page.lines)
                for (const auto &run : line.runs) lines << run.text;
            texts << lines.join(' ');
        }
        QCOMPARE(texts.join('|'), pages);
    }
};

TAMSELL_TEST(TstPagedWriter)
#include "tst_pagedwriter.moc"
