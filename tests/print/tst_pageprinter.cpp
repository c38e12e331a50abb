// The page printer: text placement and wrapping, header/footer, drawing, as
// recorded in inches on a recording target.
#include "print/clsmultipgpreview.h"
#include "print/core/printtarget.h"
#include "support/testmain.h"

#include <QTest>

using namespace print;

namespace {

// 8.5 x 11 inch paper; "Courier New" 10 pt is Liberation Mono: 0.0833 inch a character.
struct Doc {
    // The printer owns its target once setTarget has taken it, and rec only borrows it. So rec is
    // good for as long as p lives and keeps that target, and it must not be deleted.
    clsMultiPgPreview p;
    RecordingTarget *rec = nullptr;
    Doc()
    {
        auto t = std::make_unique<RecordingTarget>(QSizeF(8.5, 11));
        // Take the raw pointer before the move below, which leaves t null.
        rec = t.get();
        p.setTarget(std::move(t));
        p.pStartDoc();
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(10);
    }
    // "x,y|text" of every text item of a page.
    QStringList texts(int page = 0) const
    {
        // Lines, boxes and pictures are skipped, so an index into this list is not an index into
        // the page's items. Positions are rounded to two decimals, which hides differences below
        // 0.005 inch.
        QStringList out;
        for (const PrintItem &i : rec->pages().at(page).items)
            if (const auto *t = std::get_if<TextItem>(&i))
                out << QStringLiteral("%1,%2|%3").arg(t->pos.x(), 0, 'f', 2).arg(t->pos.y(), 0, 'f', 2).arg(t->text);
        return out;
    }
    QStringList words(int page = 0) const
    {
        // Section 1 onwards is all that follows the first bar, so a text with bars of its own
        // stays whole: "1.00,0.00|a|b" gives "a|b".
        QStringList out;
        for (const QString &s : texts(page)) out << s.section(u'|', 1);
        return out;
    }
};

}  // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name. Most tests build their own Doc, so no position, font or page carries over from
// one to the next.
class TestPagePrinter : public QObject {
    Q_OBJECT
private slots:
    void newObjectDefaults()
    {
        // No target is set here, unlike in Doc, and the paper measures 0 by 0.
        clsMultiPgPreview p;
        QCOMPARE(p.SendToPrinter(), true);
        QCOMPARE(p.ColorMode(), 2);
        QCOMPARE(p.Orientation(), 1);
        QCOMPARE(p.GetPaperWidth(), 0.0f);
        QCOMPARE(p.GetPaperHeight(), 0.0f);
        // 256 is the first value that does not fit a byte; it is refused with an exception,
        // whereas the negative width below is quietly raised to 1.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, p.setColorMode(256));
        p.setDrawWidth(-3);
        QCOMPARE(p.DrawWidth(), 1);
    }

    void multiline_data()
    {
        // The margins are positions in inches from the paper's left edge, so the room for text is
        // right minus left: 2.05 - 1.00 = 1.05.
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QStringList>("lines");
        // A line of 1.05 inch holds 12 characters.
        QTest::newRow("fits") << "aaaa bbbb" << 1.0f << 2.05f << "" << QStringList{"aaaa bbbb"};
        // Twelve characters take 1.00 inch and thirteen 1.083, so the 13th character, inside
        // "cccc", overflows. The last blank before it is the 10th character, and it stays at the
        // end of the line it closes.
        QTest::newRow("cut at the last blank") << "aaaa bbbb cccc dddd" << 1.0f << 2.05f << ""
                                               << QStringList{"aaaa bbbb ", "cccc dddd"};
        // With no blank to cut at, 26 letters fall into pieces of 12, 12 and 2.
        QTest::newRow("long word cut before the overflowing character")
            << "abcdefghijklmnopqrstuvwxyz" << 1.0f << 2.05f << "" << QStringList{"abcdefghijkl", "mnopqrstuvwx", "yz"};
        // The two characters of the indent use up room too: a continuation line holds ten
        // characters of text, here "cccc dddd " with its blank. The first line carries no indent.
        QTest::newRow("indent on continuation lines") << "aaaa bbbb cccc dddd eeee" << 1.0f << 2.05f << "> "
                                                      << QStringList{"aaaa bbbb ", "> cccc dddd ", "> eeee"};
        QTest::newRow("CR LF forces a line, trimmed") << "ab\r\ncd" << 1.0f << 2.05f << ""
                                                      << QStringList{"ab", "cd"};
        QTest::newRow("LF alone is a space") << "ab\ncd" << 1.0f << 2.05f << "" << QStringList{"ab cd"};
        // The indent is wider than the line: each line still takes a character.
        QTest::newRow("indent wider than the line ends")
            << "abcdefghij" << 1.0f << 1.3f << "xxxxxxxxxx" << QStringList{"abc", "xxxxxxxxxxd", "xxxxxxxxxxe",
                                                                             "xxxxxxxxxxf", "xxxxxxxxxxg",
                                                                             "xxxxxxxxxxh", "xxxxxxxxxxi",
                                                                             "xxxxxxxxxxj"};
    }
    void multiline()
    {
        QFETCH(QString, text);
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(QString, indent);
        QFETCH(QStringList, lines);
        Doc d;
        d.p.pMultiline(text, left, right, indent, false, false);
        QCOMPARE(d.words(), lines);

        // Continuation lines start at the left margin as well: an indent is part of the printed
        // text, not a shift of the position.
        for (const QString &t : d.texts()) QVERIFY2(t.startsWith(u"1.00,"), qPrintable(t));
    }

    // The wrap searches for each line's end; it must break exactly where measuring the
    // text at every character does, in a proportional face, with and without an indent.
    void wrapMatchesCharacterWalk()
    {
        // Wide capitals, narrow letters and a 21-letter word make the number of characters per
        // line vary, and force cuts inside words as well as at blanks.
        const QStringList words{"WAYANAD", "i", "MM", "Road,", "Near", "St.", "Thomas", "W", "lllll", "ABCDEFGHIJKLMNOPQRSTU"};
        // A fixed seed gives the same sixty texts on every run, so a failing round can be
        // repeated.
        quint32 seed = 7;
        // The unsigned product wraps at 32 bits by design. The low eight bits are shifted out
        // because they repeat after short cycles in a generator of this kind.
        auto next = [&seed](quint32 m) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % m; };
        for (int round = 0; round < 60; ++round) {
            QString text;
            const int count = 1 + int(next(18));
            // Each word is followed by 0 to 2 blanks, so words may run together, and a text may
            // end in blanks.
            for (int w = 0; w < count; ++w) text += words.at(int(next(quint32(words.size())))) + QString(int(next(3)), u' ');
            const QString indent = round % 3 == 0 ? QStringLiteral("-- ") : QString();
            // The right margin runs from 1.4 to 3.3, which with the left margin of 1 leaves 0.4 to
            // 2.3 inches of room.
            const float right = 1.4f + float(next(20)) / 10;
            Doc d;
            d.p.setFontName(QStringLiteral("Arial"));
            d.p.pMultiline(text, 1, right, indent, false, false);

            QStringList walk;
            const float A = right - 1;
            const int n = int(text.size());
            // s is the 1-based start of the current piece, c the number of characters already
            // given to lines, and b the length at which the piece would be cut. b = n stands for
            // no blank seen yet.
            int s = 1, c = 0, b = n;
            QString ind;
            for (int i = 1; i <= n; ++i) {
                // The place of character i within the current piece, counted from 1.
                const int p = i - c;
                // Every character below 33 counts as a blank, and a later one replaces an earlier
                // one. This comes before the measuring, so a blank that itself overflows still
                // ends its line.
                if (text.at(i - 1).unicode() < 33) b = p;
                // The comparison is strict: a piece exactly as wide as the room already counts as
                // too wide. The sum is narrowed to float first because A is a float.
                if (float(d.p.GetTextWidth(text.mid(s - 1, p)) + d.p.GetTextWidth(ind)) < A) continue;
                // No blank was seen, so the cut falls before the overflowing character and moves
                // back by the indent's length as well. Overflow at the 13th character gives 12
                // without an indent, and 9 with one of three characters.
                if (b > p) b = p - int(ind.size()) - 1;
                // Each line must take at least one character, or the walk would stop moving
                // forward. Overflow at the 3rd character with a three-character indent gives 3 - 3
                // - 1 = -1, raised to 1.
                if (b < 1) b = 1;
                walk << ind + text.mid(s - 1, b);
                // i is not moved back. After a cut of 10 at i = 13, the next step has i = 14 and p
                // = 4, so the three characters carried over are first measured together with a
                // fourth. They hold no blank, since the cut was at the last one.
                c += b;
                s = c + 1;
                b = n;
                // Only from the second line on is the indent printed and measured.
                ind = indent;
            }
            // If the last cut took the final character, s is n + 1 and no text is left; only the
            // indent remains, if there is one.
            const QString last = ind + (s <= n ? text.mid(s - 1) : QString());
            if (!last.isEmpty()) walk << last;  // an empty piece prints nothing
            QCOMPARE(d.words(), walk);
        }
    }

    void multilineEdges()
    {
        Doc d;
        // SameLine keeps the position after the last piece; earlier lines end.
        d.p.pMultiline(QStringLiteral("aaaa bbbb cccc"), 1, 2.05f, {}, true, false);
        const float h = d.p.GetTextHeight();
        // The text breaks into "aaaa bbbb " and "cccc". Only the first piece moves down a line, so
        // the position stays on the second line, just behind "cccc".
        QCOMPARE(d.p.CurrentY(), h);
        QVERIFY(qAbs(d.p.CurrentX() - (1 + d.p.GetTextWidth(QStringLiteral("cccc")))) < 1e-4);
        // Empty text with SameLine prints nothing and does not move.
        const float x = d.p.CurrentX(), y = d.p.CurrentY();
        d.p.pMultiline(QString(), -1, -1, {}, true);
        QCOMPARE(d.p.CurrentX(), x);
        QCOMPARE(d.p.CurrentY(), y);
        // A left margin past the paper's width - 0.1 prints from width - 0.5.
        d.p.pPrint();
        d.p.pMultiline(QStringLiteral("z"), 8.45f, -1, {}, false, false);
        // 8.45 lies past 8.5 - 0.1 = 8.4, so the text starts at 8.5 - 0.5 = 8.0. It stands at two
        // line heights because the pPrint before it ended the second line.
        QCOMPARE(d.texts().last(), QStringLiteral("8.00,%1|z").arg(2 * h, 0, 'f', 2));
    }

    void centredWrap()
    {
        Doc d;
        d.p.pCenterMultiline(QStringLiteral("aaaa bbbb cccc"), 1, 2.05f);
        // The widths are taken without the blank at the break: a centred line drops it, where
        // pMultiline keeps it.
        const float w9 = d.p.GetTextWidth(QStringLiteral("aaaa bbbb"));
        const float w4 = d.p.GetTextWidth(QStringLiteral("cccc"));
        const float h = d.p.GetTextHeight();
        // Nine characters are 0.75 inch wide and start at 1 + (1.05 - 0.75) / 2 = 1.15; the four
        // of "cccc" start at about 1.36.
        QCOMPARE(d.texts(), (QStringList{QStringLiteral("%1,0.00|aaaa bbbb").arg(1 + (1.05f - w9) / 2, 0, 'f', 2),
                                         QStringLiteral("%1,%2|cccc").arg(1 + (1.05f - w4) / 2, 0, 'f', 2)
                                             .arg(h, 0, 'f', 2)}));
        // An empty text always ends the line.
        d.p.setCurrentX(3);
        d.p.pCenterMultiline(QString(), 0, -1, true, true);
        QCOMPARE(d.p.CurrentX(), 0.0f);
        // Two printed lines and the empty one make three line heights.
        QCOMPARE(d.p.CurrentY(), 3 * h);
    }

    void pageBreakRepeatsHeading()
    {
        Doc d;
        d.p.pHeader(QStringLiteral("Ledger"), QStringLiteral("Branch MO"));
        d.p.setFontName(QStringLiteral("Courier New"));
        d.p.setCurrentY(d.p.GetPaperHeight() - 0.9f);
        // Two lines fit above the footer's room, the rest go on to page 2.
        d.p.pMultiline(QStringLiteral("one two three four five six seven"), 1, 2.05f);
        QCOMPARE(d.rec->pages().size(), 2);
        const QStringList p1 = d.words(0), p2 = d.words(1);
        QCOMPARE(p1.mid(0, 2), (QStringList{"Ledger", "Branch MO"}));
        QCOMPARE(p2.mid(0, 2), (QStringList{"Ledger", "Branch MO"}));
        // The two pages are joined before comparing, so this proves that no piece is lost, doubled
        // or out of order across the break, but not after which piece the break falls.
        QCOMPARE(p1.mid(2) + p2.mid(2), (QStringList{"one two ", "three four ", "five six ", "seven"}));
        QCOMPARE(d.p.GetPage(), 2);
        // No page test after the last piece, nor for text that fits one line.
        d.p.setCurrentY(d.p.GetPaperHeight() - 0.01f);
        d.p.pMultiline(QStringLiteral("short"), 1, 2.05f);
        QCOMPARE(d.rec->pages().size(), 2);
    }

    void placementInInches()
    {
        Doc d;
        // Four characters are about 0.333 inch wide. Centred in a 2-inch column at 1 they run from
        // 1.833 to 2.167, so the position ends at the centre plus half the width.
        const float w = d.p.GetTextWidth(QStringLiteral("ABCD"));
        d.p.pCenter(QStringLiteral("ABCD"), true, 2, 1);
        QVERIFY(qAbs(d.p.CurrentX() - (2 + w / 2)) < 1e-4);
        d.p.pRightJust(QStringLiteral("ABCD"), 6, true);
        d.p.pRightTab(QStringLiteral("ABCD"), 0.5f, false);
        const auto t = d.rec->pages().at(0).items;
        // The expected values are worked out in float and widened only at the end. QCOMPARE on
        // doubles allows about one part in 10^12, so a different float rounding would already
        // fail.
        QCOMPARE(std::get<TextItem>(t.at(0)).pos.x(), double(1 + (2 - w) / 2));
        QCOMPARE(std::get<TextItem>(t.at(1)).pos.x(), double(6 - w));
        // The right tab leaves 0.5 inch free behind the text: it starts at about 7.667 and ends at
        // 8.0.
        QCOMPARE(std::get<TextItem>(t.at(2)).pos.x(), double(8.5f - (w + 0.5f)));
        QCOMPARE(d.p.CurrentX(), 0.0f);  // the right tab ended the line
        // Centred in a narrow column, a wider text starts left of the column.
        d.p.pCenter(QStringLiteral("ABCDEFGHIJKL"), false, 0.5f, 3);
        const float w12 = d.p.GetTextWidth(QStringLiteral("ABCDEFGHIJKL"));
        // Twelve characters take 1.0 inch in a column of 0.5, so the start is 3 - 0.25 = 2.75.
        QCOMPARE(std::get<TextItem>(d.rec->pages().at(0).items.last()).pos.x(), double(3 + (0.5f - w12) / 2));
        // pPrint: a text reaching past the paper wraps at width - 0.1.
        // 7.9 inch hold 94 characters: the 95th overflows and goes on.
        d.p.pPrint(QString(100, u'x'), 0.5f);
        QCOMPARE(d.words().mid(d.words().size() - 2), (QStringList{QString(94, u'x'), QString(6, u'x')}));
    }

    void headerFooterDate()
    {
        // The source is static and so shared by all page printers. It must be set back at the end,
        // or later tests would print this fixed time.
        clsMultiPgPreview::setDateTimeSource([] { return QStringLiteral("2026-12-16 10:20:30"); });
        Doc d;
        d.p.pHeader();  // no title anywhere: nothing, no move
        QCOMPARE(d.rec->pages().at(0).items.size(), 0);
        QCOMPARE(d.p.CurrentY(), 0.0f);
        d.p.setFontBold(true);
        d.p.pHeader(QStringLiteral("Pickup Sheet"), QStringLiteral("MO"));
        QCOMPARE(d.p.FontName(), QStringLiteral("Courier New"));  // the font comes back
        QCOMPARE(d.p.FontBold(), true);
        const auto items = d.rec->pages().at(0).items;
        const auto title = std::get<TextItem>(items.at(0));
        QCOMPARE(title.font.describe(), QStringLiteral("Times New Roman 16 b i"));
        QCOMPARE(std::get<TextItem>(items.at(1)).font.describe(), QStringLiteral("Times New Roman 11"));
        // The expected point borrows the line's own y, so only the start at x = 0 is checked.
        QCOMPARE(std::get<LineItem>(items.at(2)).from, QPointF(0, std::get<LineItem>(items.at(2)).from.y()));
        QCOMPARE(std::get<LineItem>(items.at(3)).to.x(), 8.5);
        d.p.pPrintedDate(false, 1);
        const auto date = std::get<TextItem>(d.rec->pages().at(0).items.last());
        QCOMPARE(date.text, QStringLiteral("Printed: 2026-12-16 10:20:30"));
        QCOMPARE(date.font.size, 9.0);
        QCOMPARE(date.pos.x(), 1.0);
        QCOMPARE(d.p.FontSize(), 10);
        d.p.pFooter(QStringLiteral("ignored"));
        clsMultiPgPreview probe;
        probe.setFontSize(10);
        // The footer's position is two line heights above the bottom edge, measured in a new
        // object's default face at 10 points.
        QCOMPARE(d.p.CurrentY(), 11 - 2 * probe.GetTextHeight());
        // The five items are the title, the second heading line, two rules and the date. The
        // footer call moved the position but added nothing.
        QCOMPARE(d.rec->pages().at(0).items.size(), 5);
        clsMultiPgPreview::setDateTimeSource({});
    }

    void endOfPage()
    {
        Doc d;
        const float h = d.p.GetTextHeight();
        // The limit itself counts as the end of the page. 0.01 inch higher is not yet the end,
        // unless the first argument asks for that much more room.
        d.p.setCurrentY(11 - 2 * h);
        QVERIFY(d.p.pEndOfPage(0, false));
        d.p.setCurrentY(11 - 2 * h - 0.01f);
        QVERIFY(!d.p.pEndOfPage(0, false));
        QVERIFY(d.p.pEndOfPage(0.01f, false));
    }

    void spacingAndFills()
    {
        Doc d;
        d.p.setFontSize(1);
        d.p.pHalfSpace();
        // Size 1 is the smallest case for a half line: the size must come back unchanged, and the
        // position must still move down.
        QCOMPARE(d.p.FontSize(), 1);
        QVERIFY(d.p.CurrentY() > 0);
        // Fills stop before a character that would pass the paper's edge.
        d.p.setFontSize(10);
        d.p.pSpaces();
        QVERIFY(d.p.CurrentX() <= 8.5f);
        // Together the two checks say that the fill stays on the paper and that not one more blank
        // would fit.
        QVERIFY(d.p.CurrentX() > 8.5f - d.p.GetTextWidth(QStringLiteral(" ")));
        d.p.pPrint();
        d.p.pDots(100, 8);
        // The last text item is a single dot although 100 were asked for, so the fill is not laid
        // down as one string.
        QCOMPARE(d.words().last(), QStringLiteral("."));
        QVERIFY(d.p.CurrentX() <= 8.5f);
        QVERIFY(d.p.CurrentX() > 8.5f - d.p.GetTextWidth(QStringLiteral(".")));
        d.p.pSpaces(-1, 0, true);
        QCOMPARE(d.p.FontName(), QStringLiteral("Courier New"));
        QCOMPARE(d.p.ForeColor(), 0);
    }

    void stringHelpers_data()
    {
        QTest::addColumn<QString>("fn");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("formal Mc") << "formal" << "JOHN MCDONALD" << "John McDonald";
        QTest::newRow("formal O' and dash") << "formal" << "mary-jane o'neil" << "Mary-Jane O'Neil";
        QTest::newRow("formal dots, leading blanks") << "formal" << "  dr. a.k. rao" << "Dr. A.K. Rao";
        // A letter after a dash is raised, but the rule for "Mc" does not apply there: "Mcdonald",
        // not "McDonald".
        QTest::newRow("formal dash then mc") << "formal" << "smith-mcdonald" << "Smith-Mcdonald";
        // One quote is taken from each end at most, and quotes inside the text stay.
        QTest::newRow("strip both") << "strip" << "\"A\"B\"" << "A\"B";
        QTest::newRow("strip end only") << "strip" << "AB\"" << "AB";
        QTest::newRow("strip one quote") << "strip" << "\"" << "";
        QTest::newRow("crlf") << "crlf" << "A\r\nB" << "A B";
        QTest::newRow("lf") << "crlf" << "A\nB" << "A B";
        // A line feed at the very start disappears, while one inside the text becomes a blank.
        QTest::newRow("leading lf") << "crlf" << "\nA\nB" << "A B";
    }
    void stringHelpers()
    {
        QFETCH(QString, fn);
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Any other name in the fn column falls through to GetRemoveCRLF, so a misspelt row would
        // test the wrong helper.
        const QString got = fn == u"formal" ? clsMultiPgPreview::GetFormalCase(in)
                            : fn == u"strip" ? clsMultiPgPreview::GetStripQuotes(in)
                                             : clsMultiPgPreview::GetRemoveCRLF(in);
        QCOMPARE(got, out);
    }

    void drawing()
    {
        Doc d;
        d.p.setCurrentX(1);
        d.p.setCurrentY(2);
        d.p.pLine();
        QCOMPARE(d.p.CurrentX(), 1.0f);
        // The rule lies at 2.03, with 0.03 inch of space above and below it. The double line goes
        // on from 2.06 in the same steps: rules at 2.09 and 2.12, position at 2.15.
        QVERIFY(qAbs(d.p.CurrentY() - 2.06f) < 1e-5);
        d.p.pDoubleLine(0, -1, 1, false);
        QVERIFY(qAbs(d.p.CurrentY() - 2.15f) < 1e-5);
        // An x past the paper is brought back to 8.49, just inside the right edge.
        d.p.pVerticalLine(20, 1);
        d.p.pBox(1, 3);
        // Colour 255 comes out as #ff0000: red sits in the lowest byte of the number.
        d.p.pBox(1, 4, 2, 1, 255, -1, 0);
        // With radius 1 and aspect 0.5 the ellipse is 2 inches wide and 1 high, so its box starts
        // at 3.0, 4.5.
        d.p.pCircle(4, 5, 1, -1, -1, 1, 0.5f);
        QCOMPARE(d.p.CurrentX(), 4.0f);
        QImage wide(200, 100, QImage::Format_RGB32);
        // With no place or size given, the picture fills the paper's width: 8.5 by 4.25, centred
        // in height at (11 - 4.25) / 2 = 3.375. In the next call, width 2 gives height 1, and the
        // top is the current y of 5.
        d.p.pPrintPicture(wide);
        d.p.pPrintPicture(wide, -1, -1, 2);
        d.p.pPrintRotate(QStringLiteral("UP"), 400, 1.5f);
        d.p.pPrintRotate(QString(), 90, 7);
        // An empty text neither prints nor moves, so the 7 of the last call has no effect.
        QCOMPARE(d.p.CurrentX(), 1.5f);
        // The first line of the dump is not one of the drawn items. The nine after it are compared
        // as text, and the rotated text is checked on its own below.
        const QStringList got = d.rec->toText().split(u'\n').mid(1, 9);
        clsMultiPgPreview probe;  // two 10-point lines of the font in force
        probe.setFontName(QStringLiteral("Courier New"));
        probe.setFontSize(10);
        const double bottom = 11 - 2 * probe.GetTextHeight();
        const QStringList want{
            "L 1.000,2.030-8.500,2.030 #000000",
            "L 0.000,2.090-8.500,2.090 #000000",
            "L 0.000,2.120-8.500,2.120 #000000",
            QStringLiteral("L 8.490,1.000-8.490,%1 #000000").arg(bottom, 0, 'f', 3),
            QStringLiteral("R 1.000,3.000 8.500x%1 #000000 none 1").arg(d.p.GetTextHeight(), 0, 'f', 3),
            "R 1.000,4.000 2.000x1.000 #ff0000 #ff0000 0",
            "E 3.000,4.500 2.000x1.000 #000000 none 1",
            "I 0.000,3.375 8.500x4.250 200x100",
            "I 0.000,5.000 2.000x1.000 200x100",
        };
        QCOMPARE(got, want);
        const auto rot = std::get<TextItem>(d.rec->pages().at(0).items.last());
        // 400 degrees is cut to the limit of 359, not wrapped round to 40.
        QCOMPARE(rot.degrees, 359);
        QCOMPARE(rot.pos, QPointF(1.5, 5));  // the circle left the position at its centre
    }

    void cancelledNotice()
    {
        Doc d;
        d.p.pCancled();
        const auto t = std::get<TextItem>(d.rec->pages().at(0).items.last());
        QCOMPARE(t.text, QStringLiteral("**** PRINTING CANCLED ****"));
        QCOMPARE(t.color, QColor(255, 0, 0));
        QCOMPARE(t.pos.x(), 0.5);
        QVERIFY(t.font.bold);
    }

    // Rotated text lands on the same inches whatever the printer's resolution: the
    // page drawn at 150 and at 300 dpi puts the turned text in one place.
    void rotatedTextAtTwoResolutions()
    {
        // The page is filled by hand and given straight to renderPage, so no page printer takes
        // part.
        RecordedPage page;
        TextItem t;
        t.pos = QPointF(2, 3);
        t.font = PrintFont("Draft 10Cpi");
        t.text = QStringLiteral("ABCDEFGH");
        t.degrees = 90;
        page.items << t;
        auto inkBox = [&](double dpi) {
            const QImage img = renderPage(page, QSizeF(5, 5), dpi);
            // The box starts out null, and uniting a null rectangle with a pixel gives just that
            // pixel. A page without ink stays empty, which is checked before the edges are used.
            QRect box;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
            // Dividing by the resolution turns pixels into inches, so the two pictures can be
            // compared.
            return QRectF(box.x() / dpi, box.y() / dpi, box.width() / dpi, box.height() / dpi);
        };
        const QRectF low = inkBox(150), high = inkBox(300);
        QVERIFY(!low.isEmpty() && !high.isEmpty());
        // Turned a quarter left: the eight cells run upwards from the position.
        QVERIFY2(high.height() > 0.6 && high.width() < 0.2, qPrintable(QStringLiteral("%1 x %2").arg(high.width()).arg(high.height())));
        // The text may reach 0.8 inch up from y = 3, with 0.02 inch of play at each end.
        QVERIFY(high.bottom() <= 3.02 && high.top() >= 2.18 && high.left() >= 1.98 && high.right() <= 2.2);
        // All four edges are compared, so a shift and a change of size both show. 0.02 inch is 3
        // pixels at 150 dpi and 6 at 300.
        for (double d : {low.left() - high.left(), low.top() - high.top(), low.right() - high.right(),
                         low.bottom() - high.bottom()})
            QVERIFY2(qAbs(d) < 0.02, qPrintable(QString::number(d)));
    }
};

// The .moc include below must stay: the class has Q_OBJECT and is defined in a .cpp, so its
// meta-object code is compiled in here.
TAMSELL_TEST(TestPagePrinter)
#include "tst_pageprinter.moc"
