// The user-wise and system-wise collection printouts: 24 lines a page under a heading
// with the day's number runs; the name columns stand on a block's first line only.
#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"
#include "reports/collections/core/collectionblocks.h"
#include "reports/engine/reportrunner.h"

#include <functional>

namespace reports {

namespace {
using print::dashes;
using print::sp;

// Used by lines and totals alike, so that the counts share one six-wide column.
QString count(qint64 n) { return numberField(QString::number(n), 6); }

// Prints text in the normal font behind the margin; used for rules, blank lines and totals, which
// the page flow does not count as rows.
void plain(print::LineDocument &doc, const BlockPrint &p, const QString &text)
{
    doc.line(p.style.normal, p.style.margin + text);
}
void bold(print::LineDocument &doc, const BlockPrint &p, const QString &text)
{
    // A copy, because the style is shared by the whole document and must not turn bold.
    print::PrintFont f = p.style.normal;
    f.bold = true;
    doc.line(f, p.style.margin + text);
}

// One page flow for both: a heading on each page, 24 lines a page closed by 67 dashes
// right under the 24th, the next page begun by the next line or block; a block's totals
// stay under its last line. A block without lines (a key whose bookings were all
// cancelled) prints its totals alone.
struct BlockItem {
    // Index into the report's blocks; the printed serial number is this plus 1.
    int block = 0;
    int line = -1;  // -1: a block without lines
    // True on the item after which the block's totals follow. The default suits a block without
    // lines, whose single item is also its last.
    bool last = true;
};

// Flattens the blocks into one list of items and hands it to the page writer, which asks for them
// by index. The two reports differ only in the functions passed in: heading per page, text of a
// line, totals of a block, and the closing part of the report.
print::LineDocument writeBlocks(const BlockPrint &p, const BlockReport &r, const std::function<void(print::LineDocument &, int)> &heading,
                                const std::function<QString(const CollectionBlock &, int serial, int line)> &lineText,
                                const std::function<void(print::LineDocument &, const CollectionBlock &)> &totals,
                                const std::function<void(print::LineDocument &)> &end)
{
    QList<BlockItem> items;
    for (int b = 0; b < r.blocks.size(); ++b) {
        const int n = int(r.blocks[b].lines.size());
        // Blocks of 2, 0 and 1 lines give four items: (0, 0), (0, 1, last), (1, -1, last) and (2,
        // 0, last). Without the item for the empty block its totals would never print.
        if (n == 0) items << BlockItem{b};
        for (int l = 0; l < n; ++l) items << BlockItem{b, l, l + 1 == n};
    }
    print::LineDocument doc(p.style.normal);
    print::PagedLayout layout;
    layout.heading = heading;
    layout.row = [&](print::LineDocument &d, int i) {
        const BlockItem &it = items[i];
        // An item without a line prints nothing here; its totals come from the trailer below.
        if (it.line >= 0) d.line(p.style.normal, p.style.margin + lineText(r.blocks[it.block], it.block + 1, it.line), 50);
    };
    layout.pageClose = [&](print::LineDocument &d) { plain(d, p, dashes(67)); };
    layout.trailer = [&](print::LineDocument &d, int i) {
        if (items[i].last) totals(d, r.blocks[items[i].block]);
    };
    layout.endBlock = end;
    layout.lastPage = print::LastPage::ClosedWhenFull;
    print::PageFlow flow{print::Flow::CheckBefore, 24};
    // Has to agree with layout.row: an item that prints no line must count 0, or an empty block
    // would use up one of the page's 24 lines.
    flow.rowLines = [&](int i) { return items[i].line >= 0 ? 1 : 0; };
    print::writePaged(doc, flow, int(items.size()), layout);
    return doc;
}

// Common top of both headings: page number, then the names centred in the wide font, an empty line
// between each two. The font is switched once before the names; both callers give the normal font
// with their next line.
void headingTop(print::LineDocument &doc, const BlockPrint &p, int page, const QStringList &names)
{
    const ReportStyle &st = p.style;
    doc.line(st.normal, st.margin);
    doc.line(st.margin);
    doc.line(st.normal, st.margin + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
    doc.font(st.wide);
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0) doc.line(st.margin);
        doc.line(st.centred(names[i]));
    }
    doc.line(st.margin);
    doc.line(st.margin);
}

// Prints the runs one to a row, with the captions on the first row only. The width is the
// caller's, 14 or 10, and applies to both numbers.
void runLines(print::LineDocument &doc, const BlockPrint &p, const QList<NumberRun> &runs, int width)
{
    const QString m = p.style.margin;
    // An empty list is replaced by one default run, which lets the loop print a single row with
    // "-" in place of both numbers.
    const QList<NumberRun> shown = runs.isEmpty() ? QList<NumberRun>{{}} : runs;
    for (int i = 0; i < shown.size(); ++i) {
        const QString a = runs.isEmpty() ? QStringLiteral("-") : QString::number(shown[i].start);
        const QString b = runs.isEmpty() ? QStringLiteral("-") : QString::number(shown[i].end);
        if (i == 0)
            doc.line(m + QStringLiteral("Invoice Start No : ") + print::leftNumber(a, width) + QStringLiteral("  Invoice End No : ")
                         + print::leftNumber(b, width),
                     45);
        else
            doc.line(m + sp(19) + print::leftNumber(a, width) + sp(19) + print::leftNumber(b, width), 45);
    }
}
}  // namespace

// Builds the pieces of the user-wise printout and leaves paging to writeBlocks. The functions
// refer to p, r and m by reference, which is sound as they are used only until writeBlocks
// returns.
print::LineDocument userCollectionDocument(const BlockPrint &p, const BlockReport &r)
{
    const QString m = p.style.margin;
    const auto heading = [&](print::LineDocument &doc, int page) {
        headingTop(doc, p, page, {p.company.toUpper(), p.city.toUpper()});
        doc.line(p.style.normal, m + (p.overall ? QStringLiteral("Overall User Collection Report as on ")
                                                : QStringLiteral("User Collection Report as on "))
                                     + p.day.toString(QStringLiteral("dd-MM-yyyy")));
        doc.line(m);
        runLines(doc, p, r.runs, 14);
        doc.line(m);
        doc.line(m + dashes(67));
        doc.line(m + QStringLiteral("Sl.No  User Name") + sp(13) + QStringLiteral("Mode") + sp(12) + QStringLiteral("No. of Doc.")
                 + sp(5) + QStringLiteral("Amount"));
        doc.line(m + dashes(67));
    };
    // The label must be 13 characters: 29 + 13 + 5 = 47 is where a line's count begins too (29 +
    // 15 + 3). That is why "Total" is padded before its colon.
    const auto total = [](const char *label, qint64 docs, qint64 paise) {
        return sp(29) + QString::fromLatin1(label) + sp(5) + count(docs) + sp(2) + numberField(moneyText(paise), 12);
    };
    const auto line = [](const CollectionBlock &b, int serial, int i) {
        const BlockLine &l = b.lines[i];
        // Number and name fill 3 + 4 + 20 + 2 = 29 characters on the block's first line; later
        // lines have 29 blanks instead, also at the top of a new page.
        const QString head = i == 0 ? numberField(QString::number(serial), 3) + sp(4) + textField(b.key, 20) + sp(2) : sp(29);
        return head + textField(l.mode, 15) + sp(3) + count(l.docs) + sp(2) + numberField(moneyText(l.paise), 12);
    };
    const auto totals = [&](print::LineDocument &doc, const CollectionBlock &b) {
        if (p.overall) {
            // 45 blanks and 22 dashes end at 67, the width of the full rules.
            plain(doc, p, sp(45) + dashes(22));
            bold(doc, p, total("Total       :", b.docs(), b.paise()));
            plain(doc, p, sp(45) + dashes(22));
            plain(doc, p, QString());
        } else {
            plain(doc, p, QString());
            plain(doc, p, dashes(67));
            plain(doc, p, QString());
            bold(doc, p, total("Total       :", b.docs(), b.paise()));
            plain(doc, p, QString());
            plain(doc, p, dashes(67));
        }
    };
    const auto end = [&](print::LineDocument &doc) {
        // Without the overall scope the report closes with the last block's totals.
        if (!p.overall) return;
        plain(doc, p, dashes(67));
        bold(doc, p, total("Grand Total :", r.docs(), r.paise()));
        plain(doc, p, dashes(67));
    };
    return writeBlocks(p, r, heading, line, totals, end);
}

print::LineDocument systemCollectionDocument(const BlockPrint &p, const BlockReport &r)
{
    const QString m = p.style.margin;
    const auto heading = [&](print::LineDocument &doc, int page) {
        headingTop(doc, p, page, {p.company.toUpper(), p.branchName, p.city.toUpper()});
        // Names the normal font, since headingTop has switched to the wide one for the names.
        doc.line(p.style.normal,
                 m + QStringLiteral("Overall System wise Collection Report as on ") + p.day.toString(QStringLiteral("dd-MM-yyyy")));
        doc.line(m);
        runLines(doc, p, r.runs, 10);
        doc.line(m);
        doc.line(m + dashes(80));
        doc.line(m + QStringLiteral("SNo System Name") + sp(10) + QStringLiteral("User Name") + sp(12) + QStringLiteral("Mode")
                 + sp(12) + QStringLiteral("No.Doc Amount"));
        doc.line(m + dashes(80));
    };
    const auto amount = [](qint64 paise) { return numberField(moneyText(paise), 10); };
    const auto line = [&](const CollectionBlock &b, int serial, int i) {
        const BlockLine &l = b.lines[i];
        // The name part is 3 + 1 + 20 + 1 + 20 + 2 = 47 characters here. The user belongs to it,
        // so the print shows the user of a block's first line only.
        const QString head = i == 0 ? numberField(QString::number(serial), 3) + sp(1) + textField(b.key, 20) + sp(1)
                + textField(l.user, 20) + sp(2)
                                    : sp(47);
        return head + textField(l.mode, 15) + sp(3) + count(l.docs) + sp(2) + amount(l.paise);
    };
    // The total starts after 47 blanks, and 13 for the label plus 5 make 65, the column of a
    // line's count (47 + 15 + 3).
    const auto totals = [&](print::LineDocument &doc, const CollectionBlock &b) {
        plain(doc, p, sp(63) + dashes(22));
        bold(doc, p, sp(47) + QStringLiteral("Total       :") + sp(5) + count(b.docs()) + sp(2) + amount(b.paise()));
        plain(doc, p, sp(63) + dashes(22));
        plain(doc, p, QString());
    };
    // Closes the report once, after the last block: the four mode totals over all blocks, the
    // grand total, and the time of printing as the caller supplied it.
    const auto end = [&](print::LineDocument &doc) {
        // gap fills the caption up to 26 characters (12 + 14, or 16 + 10), so the amounts begin in
        // the same column, 73, as the amount field of the lines. The mode must match the stored
        // text exactly, as modePaise compares it.
        const auto modeTotal = [&](const QString &caption, int gap, const QString &mode) {
            plain(doc, p, sp(47) + caption + sp(gap) + moneyText(r.modePaise(mode)));
        };
        modeTotal(QStringLiteral("Paid Total :"), 14, QStringLiteral("Paid"));
        modeTotal(QStringLiteral("Acct Total :"), 14, QStringLiteral("Acct. Party"));
        modeTotal(QStringLiteral("IOC  Total :"), 14, QStringLiteral("I.O.C."));
        modeTotal(QStringLiteral("Not Paid Total :"), 10, QStringLiteral("Not Paid"));
        plain(doc, p, dashes(67));
        bold(doc, p, sp(47) + QStringLiteral("Grand Total :") + sp(5) + count(r.docs()) + sp(2) + amount(r.paise()));
        plain(doc, p, dashes(67));
        plain(doc, p, QStringLiteral("Print Out Date/Time : ") + sp(1) + p.printedAt);
    };
    return writeBlocks(p, r, heading, line, totals, end);
}

}  // namespace reports
