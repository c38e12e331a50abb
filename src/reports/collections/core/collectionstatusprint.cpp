// The collection status screen's printouts: the collection statement with its book
// stock section, and the branch-wise collection report.
#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"
#include "reports/collections/core/collectionstatus.h"
#include "reports/engine/reportrunner.h"

namespace reports {

namespace {
using print::dashes;
using print::sp;

// Numbers print whole: a field is only ever widened.
QString leftNo(qint64 n, int width) { return print::leftNumber(QString::number(n), width); }
QString rightNo(const QString &n, int width) { return numberField(n, width); }

// Line of a mode or operator: number, mode, count, amount, packing.
QString figureLine(const ReportStyle &st, int serial, const CollectionFigure &f)
{
    // The serial's 2 characters and the 4 spaces are as wide as "Sl.No ", so the name starts under
    // "Mode" in the heading. Count, amount and packing end at characters 27, 42 and 57 after the
    // margin; the "Total" line of the statement is built to end its figures at the same places.
    return st.margin + rightNo(QString::number(serial), 2) + sp(4) + textField(f.name, 12) + sp(3)
        + rightNo(QString::number(f.docs), 6) + sp(5) + rightNo(moneyText(f.paise), 10) + sp(5)
        + rightNo(moneyText(f.packing), 10);
}

void stockHeading(print::LineDocument &doc, const CollectionPrint &p)
{
    const QString m = p.style.margin;
    // Sets the font itself, so the heading prints alike whatever was written before it.
    doc.font(p.style.normal);
    doc.line(m + QStringLiteral("Consignment Book Stock Details as on:-") + p.stockDay.toString(QStringLiteral("dd-MM-yyyy")));
    if (!p.filter.bookedBranch.isEmpty()) doc.line(m + QStringLiteral("Branch:- ") + p.filter.bookedBranch);
    doc.line(m + dashes(80));
    doc.line(m + QStringLiteral("SNo Iss Date Con.Start No Con. End No.  Stock Start No Stock End No. No.Of Slips"));
    doc.line(m + dashes(80));
}

void stockLines(print::LineDocument &doc, const CollectionPrint &p, const QList<StockRange> &stock)
{
    // The callbacks hold references to p and stock, which is sound because writePaged runs them
    // before this function returns. Rows are numbered from their index in the list, so the serial
    // runs on over a page break.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &d, int) { stockHeading(d, p); };
    layout.row = [&](print::LineDocument &d, int i) {
        const StockRange &r = stock[i];
        d.line(p.style.margin + rightNo(QString::number(i + 1), 3) + sp(1) + textField(r.issueDay, 10) + sp(1)
                   + rightNo(QString::number(r.conStart), 12) + sp(1) + rightNo(QString::number(r.conEnd), 12) + sp(1)
                   + rightNo(QString::number(r.stockStart), 12) + sp(1) + rightNo(QString::number(r.stockEnd), 12)
                   + sp(1) + rightNo(QString::number(r.slips()), 6),
               50);
    };
    layout.endBlock = [&](print::LineDocument &d) { d.line(p.style.margin + dashes(80)); };
    // The section starts wherever the statement above it ended, and that depends on the number of
    // modes, operators and runs. The break therefore goes by position on the page, and the row
    // count is passed as 0.
    print::writePaged(doc, {print::Flow::AtPosition, 0, 15300}, int(stock.size()), layout);
}

// Run lines of the statement (14-character fields; later runs under the first).
void runLines(print::LineDocument &doc, const QString &m, const QList<NumberRun> &runs, int twipsAfter)
{
    // An empty list prints nothing, not even the "Start No" caption, which belongs to the first
    // run.
    for (int i = 0; i < runs.size(); ++i) {
        if (i == 0)
            doc.line(m + QStringLiteral("Start No : ") + leftNo(runs[i].start, 14) + QStringLiteral(" End No : ")
                         + leftNo(runs[i].end, 14),
                     twipsAfter);
        else
            doc.line(m + sp(13) + leftNo(runs[i].start, 14) + sp(10) + leftNo(runs[i].end, 14), twipsAfter);
    }
}

void signatureLines(print::LineDocument &doc, const QString &m, const QString &staff)
{
    doc.line(m + QStringLiteral("Staff Name   :") + sp(1) + print::leftField(staff, 20) + m);
    doc.line(m + sp(50) + QStringLiteral("Signature"));
    // The blank lines leave room for the staff member's signature before the checker's line.
    doc.line(m);
    doc.line(m);
    doc.line(m);
    doc.line(m + QStringLiteral("Checked By   :") + m);
    doc.line(m + sp(50) + QStringLiteral("Signature"));
}

// The branch report's name heading: centred over 26 wide characters.
QString wideCentred(const QString &m, const QString &text)
{
    // A text of 26 characters or more starts at the margin, so centreSpaces is asked only about
    // texts that fit.
    return m + sp(text.size() >= 26 ? 0 : print::centreSpaces(26, int(text.size()))) + text;
}
}  // namespace

print::LineDocument collectionStatementDocument(const CollectionPrint &p, const CollectionStatus &s,
                                                const QList<StockRange> &stock)
{
    const ReportStyle &st = p.style;
    const QString m = st.margin;
    print::LineDocument doc(st.normal);
    doc.line(st.wide, st.centred(p.company.toUpper()), 40);
    doc.line(st.wide, st.centred(p.workBranchName.toUpper()), 40);
    doc.line(st.normal, m + QStringLiteral("Booking Status Report as on ") + p.filter.day.toString(QStringLiteral("dd-MM-yyyy")));
    runLines(doc, m, s.runs, 45);
    const QString rule = m + dashes(83);
    doc.line(rule);
    doc.line(m + QStringLiteral("Sl.No Mode") + sp(10) + QStringLiteral("No. of Doc.") + sp(5) + QStringLiteral("Amount")
             + sp(5) + QStringLiteral("Packing Amount"));
    doc.line(rule);
    for (int i = 0; i < s.modes.size(); ++i) doc.line(figureLine(st, i + 1, s.modes[i]), 40);
    doc.line(m);
    doc.line(rule);
    // The sums get fields of 12 after 3 spaces where figureLine has 10 after 5. Both take 15
    // characters, so the columns still line up while the totals have room for two more digits.
    doc.line(m + sp(7) + QStringLiteral("Total ") + sp(8) + rightNo(QString::number(s.totals.docs), 6) + sp(3)
             + rightNo(moneyText(s.totals.paise), 12) + sp(3) + rightNo(moneyText(s.totals.packing), 12));
    doc.line(rule);
    doc.line(QStringLiteral("User Wise Split up:"));
    for (int i = 0; i < s.users.size(); ++i) doc.line(figureLine(st, i + 1, s.users[i]), 40);
    // Without operators the caption is followed directly by the stock section, so no closing rule
    // is drawn.
    if (!s.users.isEmpty()) doc.line(rule);
    stockLines(doc, p, stock);
    doc.line(m + QStringLiteral("Staff Name   :") + sp(1) + print::leftField(p.staff, 20) + m + sp(20)
             + QStringLiteral("Signature"));
    doc.line(m);
    doc.line(m + QStringLiteral("Checked By   :") + m + sp(40) + QStringLiteral("Signature"));
    doc.line(m + QStringLiteral("Print Out Date/Time ") + p.printedAt);
    return doc;
}

print::LineDocument branchCollectionDocument(const CollectionPrint &p, const BranchDetail &d)
{
    const ReportStyle &st = p.style;
    const QString m = st.margin;
    print::LineDocument doc(st.normal);
    // The callbacks below write to the captured doc and leave their own parameter unnamed; it is
    // the same document that is passed to writePaged. The runs are printed again in the heading of
    // every page.
    const auto heading = [&](int page) {
        doc.line(m);
        doc.line(m);
        doc.line(st.normal, m + sp(68) + QStringLiteral("Page No: ") + QString::number(page));
        doc.line(st.wide, wideCentred(m, p.company));
        doc.line(m);
        doc.line(wideCentred(m, p.city));
        doc.line(m);
        doc.line(m);
        doc.line(st.normal, m + QStringLiteral("Collection Status Report as on ")
                                + p.filter.day.toString(QStringLiteral("dd-MM-yyyy")));
        doc.line(m);
        runLines(doc, m, d.runs, 45);
        doc.line(m);
        doc.line(m + QStringLiteral("Detail Report:"));
        doc.line(m);
        doc.line(m + dashes(84));
        doc.line(m + QStringLiteral("Name") + sp(22) + QStringLiteral("Mode") + sp(12) + QStringLiteral("No. of Doc.")
                 + sp(6) + QStringLiteral("Amount") + sp(1) + QStringLiteral("PK Amount"));
        doc.line(m + dashes(84));
    };
    const auto detail = [&](const QString &name, bool withName, const CollectionFigure &f, int after) {
        // The 26 spaces equal the name's field of 25 and its gap, so lines without a name keep the
        // mode and figures in their columns.
        const QString head = withName ? textField(name, 25) + sp(1) : sp(26);
        doc.line(m + head + textField(f.name, 12) + sp(4) + rightNo(QString::number(f.docs), 6) + sp(7)
                     + rightNo(moneyText(f.paise), 10) + sp(1) + rightNo(moneyText(f.packing), 10),
                 after);
    };
    // The login branch's lines and a blank under the first heading; each other branch a
    // line and a blank, 22 to a page (45 lines); each page closed by the total so far,
    // the next one opened by it.
    CollectionTotals running;
    // The callbacks share `running`. Rows and the first heading add to it, while the page close
    // and later headings print it, so each figure must be added before its page is closed. It is
    // not reset between pages, which makes the total on the last page that of the whole report.
    print::PagedLayout layout;
    layout.heading = [&](print::LineDocument &, int page) {
        heading(page);
        if (page > 1) {
            doc.line(m);
            // The caption and its spaces take 42 characters, so the count ends at 48 and the
            // amount at 65, as in the detail lines.
            doc.line(m + QStringLiteral("Previous Page Total") + sp(23) + rightNo(QString::number(running.docs), 6) + sp(5)
                     + rightNo(moneyText(running.paise), 12));
            doc.line(m);
            return;
        }
        for (int i = 0; i < d.own.size(); ++i) {
            // Own groups are added here because they belong to the first heading and are not rows
            // of the flow. Later pages return above, so they are counted once.
            running.add(d.own[i].figure);
            detail(d.own.first().name, i == 0, d.own[i].figure, 50);
        }
        doc.line(m);
    };
    layout.row = [&](print::LineDocument &, int i) {
        const BranchGroup &g = d.others[i];
        // Adds before printing, so that a page closed straight after this row includes it.
        running.add(g.figure);
        detail(g.name, true, g.figure, 0);
        doc.line(m);
    };
    layout.pageClose = [&](print::LineDocument &) {
        doc.line(m + dashes(84));
        doc.line(m + QStringLiteral("Total Amount") + sp(41) + rightNo(moneyText(running.paise), 12) + sp(1)
                 + rightNo(moneyText(running.packing), 12));
        doc.line(m);
        doc.line(m + QStringLiteral("Total Number Of Documents") + sp(17) + rightNo(QString::number(running.docs), 6));
        doc.line(m + dashes(84));
    };
    layout.endBlock = [&](print::LineDocument &) {
        for (int i = 0; i < 3; ++i) doc.line(m);
        signatureLines(doc, m, p.staff);
    };
    layout.lastPage = print::LastPage::ClosedAlways;
    // The first page's heading lines and own lines leave room for fewer branches (one at least).
    print::PageFlow flow{print::Flow::CheckBefore, 22};
    // Each other branch takes two lines, hence the halving. Four own groups give (44 - 4) / 2 = 20
    // branches on the first page, and none gives the full 22. With 43 or more the division yields
    // 0 or less and qMax raises it to 1, so the first page still takes a row.
    flow.firstPageRows = qMax(1, (44 - int(d.own.size())) / 2);
    print::writePaged(doc, flow, int(d.others.size()), layout);
    return doc;
}

}  // namespace reports
