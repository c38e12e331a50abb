// The user-wise and system-wise collection printouts: 24 lines a page under a heading
// with the day's number runs; the name columns stand on a block's first line only.
#include "print/linefields.h"
#include "reports/collectionblocks.h"
#include "reports/reportrunner.h"

#include <functional>

namespace reports {

namespace {
using print::sp;

QString dashes(int n) { return QString(n, QLatin1Char('-')); }
// Lines and totals share this six-wide count field, which keeps a total's count under the counts
// of its lines.
QString count(qint64 n) { return numberField(QString::number(n), 6); }

// One page flow for both: a heading on each page, a break after 24 lines (67 dashes),
// the next page begun by the next line or block.
class BlockWriter {
public:
    // Declared before m_p, so it is initialised first; that is why the constructor takes its font
    // from the parameter p and not from m_p.
    print::LineDocument doc;

    // Keeps p by reference, so the caller's BlockPrint must outlive the writer. The first heading
    // is written here, before the constructor returns, so whatever the heading function captures
    // must already be filled.
    BlockWriter(const BlockPrint &p, std::function<void(print::LineDocument &, int)> heading)
        : doc(p.style.normal), m_p(p), m_heading(std::move(heading))
    {
        startPage();
    }
    // The caller runs this before a block and before each of its lines, never before totals. A
    // full page therefore only marks the break, and a report that ends on its 24th line gets its
    // totals on that page instead of a fresh heading with nothing under it.
    void beforeOutput()
    {
        if (!m_break) return;
        // Cleared before the new heading, so one full page gives one page break.
        m_break = false;
        doc.newPage();
        startPage();
    }
    // Only lines written here count toward the page. For a block of 30 lines on a fresh page, 24
    // print and the dashes follow; the 25th starts page 2, and after the 30th m_lines is 7,
    // leaving room for 18 more.
    void line(const QString &text)
    {
        doc.line(m_p.style.normal, m_p.style.margin + text, 50);
        if (++m_lines == 25) {
            plain(dashes(67));
            m_break = true;
            m_lines = 1;
        }
    }
    // Uncounted output for totals, rules and blank lines: they lengthen the page but never cause a
    // break.
    void plain(const QString &text) { doc.line(m_p.style.normal, m_p.style.margin + text); }
    void bold(const QString &text)
    {
        // Works on a copy of the font, so the shared style stays as it is for the following lines.
        print::PrintFont f = m_p.style.normal;
        f.bold = true;
        doc.line(f, m_p.style.margin + text);
    }

private:
    // The heading writes straight to doc and so takes nothing from the 24 lines. The page number
    // is raised first, which makes the first page 1.
    void startPage() { m_heading(doc, ++m_page); }
    const BlockPrint &m_p;
    std::function<void(print::LineDocument &, int)> m_heading;
    int m_page = 0;
    // Number of the next counted line on the page, not of those printed: it starts at 1, and
    // reaching 25 means 24 are out.
    int m_lines = 1;
    bool m_break = false;
};

// Top part of both headings. The names are centred in the wide font with an empty line between two
// of them; the callers name the normal font again on the line they print next.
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

void runLines(print::LineDocument &doc, const BlockPrint &p, const QList<NumberRun> &runs, int width)
{
    const QString m = p.style.margin;
    // Without runs one empty run stands in, so the loop still passes once and prints "-" for both
    // numbers.
    const QList<NumberRun> shown = runs.isEmpty() ? QList<NumberRun>{{}} : runs;
    for (int i = 0; i < shown.size(); ++i) {
        // The captions are 19 characters each, so the sp(19) gaps of later runs put their numbers
        // under those of the first.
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

print::LineDocument userCollectionDocument(const BlockPrint &p, const BlockReport &r)
{
    const QString m = p.style.margin;
    // The writer keeps this function and calls it again on later pages, so p, r and m are captured
    // by reference and must live as long as w; m is declared before it for that reason.
    BlockWriter w(p, [&](print::LineDocument &doc, int page) {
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
    });
    // 29 blanks, a 13-character label and 5 blanks make 47, the same as a line's 29 + 15 + 3, so
    // counts and amounts share their columns. A new label has to be 13 characters long too.
    const auto total = [](const char *label, qint64 docs, qint64 paise) {
        return sp(29) + QString::fromLatin1(label) + sp(5) + count(docs) + sp(2) + numberField(moneyText(paise), 12);
    };
    int serial = 1;
    for (const CollectionBlock &b : r.blocks) {
        w.beforeOutput();
        bool first = true;
        for (const BlockLine &l : b.lines) {
            // For the block's first line this does nothing, as the call above has already made a
            // pending break; it matters for a block that runs over a page end.
            w.beforeOutput();
            // The name part is 3 + 4 + 20 + 2 = 29 wide, matched by the 29 blanks of later lines.
            // A block continued on a new page does not repeat its number and name.
            const QString head = first ? numberField(QString::number(serial), 3) + sp(4) + textField(b.key, 20) + sp(2) : sp(29);
            w.line(head + textField(l.mode, 15) + sp(3) + count(l.docs) + sp(2) + numberField(moneyText(l.paise), 12));
            first = false;
        }
        // The overall print keeps blocks close together and ends in a grand total; the other sets
        // each total between full-width rules and has no grand total.
        if (p.overall) {
            w.plain(sp(45) + dashes(22));
            w.bold(total("Total       :", b.docs(), b.paise()));
            w.plain(sp(45) + dashes(22));
            w.plain(QString());
        } else {
            w.plain(QString());
            w.plain(dashes(67));
            w.plain(QString());
            w.bold(total("Total       :", b.docs(), b.paise()));
            w.plain(QString());
            w.plain(dashes(67));
        }
        ++serial;
    }
    if (p.overall) {
        w.plain(dashes(67));
        w.bold(total("Grand Total :", r.docs(), r.paise()));
        w.plain(dashes(67));
    }
    return w.doc;
}

print::LineDocument systemCollectionDocument(const BlockPrint &p, const BlockReport &r)
{
    const QString m = p.style.margin;
    BlockWriter w(p, [&](print::LineDocument &doc, int page) {
        headingTop(doc, p, page, {p.company.toUpper(), p.branchName, p.city.toUpper()});
        doc.line(p.style.normal,
                 m + QStringLiteral("Overall System wise Collection Report as on ") + p.day.toString(QStringLiteral("dd-MM-yyyy")));
        doc.line(m);
        runLines(doc, p, r.runs, 10);
        doc.line(m);
        doc.line(m + dashes(80));
        doc.line(m + QStringLiteral("SNo System Name") + sp(10) + QStringLiteral("User Name") + sp(12) + QStringLiteral("Mode")
                 + sp(12) + QStringLiteral("No.Doc Amount"));
        doc.line(m + dashes(80));
    });
    const auto amount = [](qint64 paise) { return numberField(moneyText(paise), 10); };
    int serial = 1;
    for (const CollectionBlock &b : r.blocks) {
        w.beforeOutput();
        bool first = true;
        for (const BlockLine &l : b.lines) {
            w.beforeOutput();
            // Here the name part is 3 + 1 + 20 + 1 + 20 + 2 = 47 wide, hence the 47 blanks in
            // later lines and in the totals.
            const QString head = first ? numberField(QString::number(serial), 3) + sp(1) + textField(b.key, 20) + sp(1)
                    + textField(l.user, 20) + sp(2)
                                       : sp(47);
            w.line(head + textField(l.mode, 15) + sp(3) + count(l.docs) + sp(2) + amount(l.paise));
            first = false;
        }
        w.plain(sp(63) + dashes(22));
        w.bold(sp(47) + QStringLiteral("Total       :") + sp(5) + count(b.docs()) + sp(2) + amount(b.paise()));
        w.plain(sp(63) + dashes(22));
        w.plain(QString());
        ++serial;
    }
    // Caption and gap add up to 26 in all four rows (12 + 14, or 16 + 10), so the amounts start in
    // one column. The mode texts must equal the stored ones exactly, or the row shows a zero sum.
    w.plain(sp(47) + QStringLiteral("Paid Total :") + sp(14) + moneyText(r.modePaise(QStringLiteral("Paid"))));
    w.plain(sp(47) + QStringLiteral("Acct Total :") + sp(14) + moneyText(r.modePaise(QStringLiteral("Acct. Party"))));
    w.plain(sp(47) + QStringLiteral("IOC  Total :") + sp(14) + moneyText(r.modePaise(QStringLiteral("I.O.C."))));
    w.plain(sp(47) + QStringLiteral("Not Paid Total :") + sp(10) + moneyText(r.modePaise(QStringLiteral("Not Paid"))));
    w.plain(dashes(67));
    w.bold(sp(47) + QStringLiteral("Grand Total :") + sp(5) + count(r.docs()) + sp(2) + amount(r.paise()));
    w.plain(dashes(67));
    w.plain(QStringLiteral("Print Out Date/Time : ") + sp(1) + p.printedAt);
    return w.doc;
}

}  // namespace reports
