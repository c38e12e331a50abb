/*
 * Lays out a numbered manifest as a document of text lines, two entries to a line, and reads and
 * marks the rows behind it. A ManifestLayout holds the spacing, page size and heading style that
 * differ between prints; chooseManifestPrint picks one by row count, and manifestLayout hands it
 * with the heading to a ManifestWriter. The writer's run method supplies callbacks for headings,
 * rows, gaps and footers, and print::writePaged drives them. The callbacks share the page number
 * and the last name seen, so they depend on being called in printing order.
 */
#include "manifest/core/manifestlayout.h"

#include "data/procedures/manifest.h"

#include "data/database.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "print/core/pagedwriter.h"
#include "session/session.h"

namespace manifest {

namespace {

using print::sp;

// A page or packet number printed as a number: a blank for its sign and one after.
QString asNumber(qint64 n)
{
    return QStringLiteral(" %1 ").arg(n);
}
const QString kDashes = QString(80, QLatin1Char('-'));

// Writes the manifest document through the statement writer of the layouts.
class ManifestWriter {
public:
    ManifestWriter(const ManifestHeading &h, const ManifestLayout &l)
        : m_h(h), m_l(l),
          m_p({.fontName = h.fontNormal, .laser = h.printerType == QLatin1String("LASER"),
               .laserFontSize = h.laserFontSize, .leftMargin = h.leftMargin})
    {
    }

    print::LineDocument run(const QList<ManifestPrintRow> &rows);

private:
    // Sets font and weight again for each piece of text, so no call depends on what the one before
    // left behind. With end false the line stays open and the next put continues it.
    void put(bool wide, bool bold, const QString &text, bool end = true)
    {
        m_p.setFont(wide ? m_h.fontWide : m_h.fontNormal);
        m_p.bold(bold);
        m_p.put(text, end);
    }
    void centred(bool wide, bool bold, const QString &text)
    {
        put(wide, bold, sp(print::centreSpaces(m_h.lineWidth, static_cast<int>(text.size()))) + text);
    }
    void pageNoLine(const QString &caption) { put(false, false, sp(60) + caption + asNumber(m_page)); }
    void top();
    void titleBlock(bool report);
    void continuationHeading();
    QString half(const ManifestPrintRow *row, int serial, int gap) const;
    void footer(bool closing);

    // Held by reference: heading and layout must outlive the writer. manifestLayout keeps to this
    // by using a temporary writer within one expression.
    const ManifestHeading &m_h;
    const ManifestLayout &m_l;
    print::Lines m_p;
    int m_page = 1;
    QString m_by;
};

void ManifestWriter::top()
{
    using Top = ManifestLayout::Top;
    switch (m_l.top) {
    case Top::PageNoCaption:
        pageNoLine(QStringLiteral("Page No.:"));
        break;
    case Top::PageNoThenBlank:
        pageNoLine(QStringLiteral("PageNo :  "));
        put(false, false, {});
        break;
    case Top::BlankThenPageNo:
        put(false, false, {});
        pageNoLine(QStringLiteral("PageNo :  "));
        break;
    case Top::Report:
        put(false, false, {});
        break;
    }
    titleBlock(m_l.top == Top::Report);
}

void ManifestWriter::titleBlock(bool report)
{
    centred(true, false, m_h.companyName.toUpper());
    put(true, false, {});
    centred(true, false, m_h.companyCity.toUpper());
    if (report) put(true, false, {});
    put(false, false, sp(60) + QStringLiteral("Phone : ") + m_h.branchPhone);
    centred(true, true, QStringLiteral("COURIER MANIFEST"));
    if (report) put(true, false, {});
    put(false, false, sp(55) + QStringLiteral("Date : ") + m_h.date.toString(QStringLiteral("dd-MMM-yyyy")).leftJustified(13));
    if (report) put(false, true, {});
    put(false, true, sp(55) + QStringLiteral("MF.No.  : ") + QString::number(m_h.manifestNo));
    put(false, false, QStringLiteral("ORGIN :") + sp(3), false);
    put(true, true, m_h.regionCode.toUpper() + sp(8), false);
    put(false, false, QStringLiteral("DESTINATION : ") + sp(2), false);
    put(true, true, m_h.destination);
    put(false, false, kDashes);
    const QString columns = QStringLiteral("S.No Consign. No") + sp(5) + QStringLiteral("Weight") + sp(3) + QStringLiteral("Remarks");
    put(false, false, columns + sp(4) + columns);
    put(false, false, kDashes);
}

// Later pages share this heading whatever the layout's Top, so a print that opens with the "Page
// No.:" caption carries "PageNo :" from page 2 on.
void ManifestWriter::continuationHeading()
{
    put(false, false, {});
    pageNoLine(QStringLiteral("PageNo :  "));
    titleBlock(false);
}

// One entry of a line: S.No, `gap` blanks, consignment, weight and remarks in
// their fields; no row gives every field blank.
QString ManifestWriter::half(const ManifestPrintRow *row, int serial, int gap) const
{
    if (!row)
        return sp(3 + gap + 15 + 1 + 7 + 1 + 10);
    // Numbers print whole: the consignment number (a cut number names another consignment)
    // and the weight (1234.5 prints as "1234.500" and pushes the line's later fields on).
    const QString weight = row->weight == 0 ? QString() : QString::number(row->weight, 'f', 3);
    // With a gap of 2 the left entry is 39 characters wide, with 1 the right entry is 38; the
    // blank between them makes 78, the width of the column captions. A weight of 0 leaves its
    // field blank.
    return print::rightNumber(QString::number(serial), 3) + sp(gap)
           + print::composedField(row->originCode.trimmed() + QLatin1Char(' '), QString::number(row->consignmentNo), 15)
           + sp(1) + print::rightNumber(weight, 7) + sp(1) + print::leftField(row->remarks, 10);
}

// Prints the name kept in m_by, so a row must have been written before it. The layout's inner gap
// and empty line go into the closing footer alone; a footer at a page break has neither.
void ManifestWriter::footer(bool closing)
{
    put(false, false, kDashes);
    if (closing) {
        m_p.gap(m_l.twipsInsideFooter);
        if (m_l.blankInsideFooter) put(false, false, {});
    }
    put(false, false, QStringLiteral("Manifest By : ") + print::leftField(m_by, 20) + QStringLiteral(" Bag # : "), false);
    put(false, true, asNumber(m_h.packetNo), false);
    put(false, false, sp(3) + m_h.serverTime + sp(3) + QStringLiteral("Checked By"));
}

print::LineDocument ManifestWriter::run(const QList<ManifestPrintRow> &rows)
{
    if (rows.isEmpty()) return print::LineDocument();
    // Two entries to a line. A page full of lines closes with the short footer: the
    // next page begins with the continuation heading, and when no row follows that
    // footer ends the print; otherwise the closing footer ends it.
    const int n = int(rows.size());
    auto serial = [&](int k) { return m_l.runningSerial ? k + 1 : rows.at(k).slNo; };
    print::BasicPagedLayout<print::Lines> layout;
    layout.heading = [&](print::Lines &, int page) {
        // Stored before any heading text is written, because pageNoLine prints m_page.
        m_page = page;
        if (page == 1) return top();
        continuationHeading();
        m_p.gap(m_l.twipsAfterLine);
    };
    layout.row = [&](print::Lines &, int line) {
        const int i = 2 * line;
        m_by = rows.at(i).manifestBy;
        put(false, false, half(&rows.at(i), serial(i), 2), false);
        if (i + 1 == n) put(false, false, QStringLiteral(" ") + half(nullptr, 0, 1));
        else put(false, false, QStringLiteral(" ") + half(&rows.at(i + 1), serial(i + 1), 1));
    };
    layout.between = [&](print::Lines &, int) { m_p.gap(m_l.twipsAfterLine); };
    layout.pageClose = [&](print::Lines &) { footer(false); };
    layout.endBlock = [&](print::Lines &) {
        // An even count ends on a full line, which still owes its after-line gap: with 30 and 30
        // twips the closing footer follows 60 twips of gap, after an odd count 30.
        if (n % 2 == 0) m_p.gap(m_l.twipsAfterLine);
        m_p.gap(m_l.twipsBeforeFooter);
        footer(true);
    };
    // A last line of one entry never breaks: its page ends with the closing footer.
    layout.lastPage = n % 2 == 0 ? print::LastPage::EndsWhenFull : print::LastPage::Open;
    // The page size is passed in lines, half the entries: 40 entries a page make 20 lines.
    const print::PageFlow flow{m_l.entriesPerPage > 0 ? print::Flow::AfterIfMore : print::Flow::OnePage,
                               m_l.entriesPerPage / 2};
    // Rounds up so that an odd last entry gets its own line. At 40 a page, 39 rows make 20 lines
    // and end open, with the closing footer; 40 rows also make 20 lines but end with the short
    // page footer.
    print::writePaged(m_p, flow, (n + 1) / 2, layout);
    return m_p.take();
}

// Fields not passed keep the struct's defaults: no space inside the closing footer, stored
// serials, and marking after the print. Layouts that differ there change the result afterwards.
ManifestLayout makeLayout(const QString &routine, int perPage, ManifestLayout::Top top, int after, int before,
                          const QString &form)
{
    ManifestLayout l;
    l.routine = routine;
    l.entriesPerPage = perPage;
    l.top = top;
    l.twipsAfterLine = after;
    l.twipsBeforeFooter = before;
    l.paperForm = form;
    return l;
}


}  // namespace

// Fills only what comes from the session; date, destination, packet and manifest numbers and
// server time stay as the caller set them.
void ManifestHeading::takeSession()
{
    takeSessionPrintSettings();
    const Session &s = session();
    companyName = s.gstrCompanyName;
    companyCity = s.gstrCompanyCity;
    branchPhone = s.gstrBranchPhone;
    regionCode = s.gstrRegionCode;
}

const ManifestLayout &printManifestLayout()
{
    static const ManifestLayout l = makeLayout(QStringLiteral("PrintManifest"), 40, ManifestLayout::Top::PageNoCaption,
                                               30, 30, QStringLiteral("ZVN2"));
    return l;
}

const ManifestLayout &printHotcManifestLayout()
{
    static const ManifestLayout l = [] {
        // Starts as a copy of the 40-entry layout, so a change to its spacing or form reaches this
        // print too.
        ManifestLayout m = printManifestLayout();
        m.routine = QStringLiteral("PrintHotcManifest");
        m.runningSerial = true;
        return m;
    }();
    return l;
}

const ManifestLayout &printManifestLongLayout()
{
    static const ManifestLayout l = [] {
        ManifestLayout m = makeLayout(QStringLiteral("PrintManifestLong"), 100, ManifestLayout::Top::PageNoThenBlank, 30,
                                      30, QStringLiteral("ZVN3"));
        m.twipsInsideFooter = 30;
        return m;
    }();
    return l;
}

const ManifestLayout &printDocsManifestLayout()
{
    static const ManifestLayout l = makeLayout(QStringLiteral("PrintDocsManifest"), 50,
                                               ManifestLayout::Top::BlankThenPageNo, 40, 0, QStringLiteral("ZVN2"));
    return l;
}

const ManifestLayout &printDocsManifestLongLayout()
{
    static const ManifestLayout l = makeLayout(QStringLiteral("PrintDocsManifestLong"), 100,
                                               ManifestLayout::Top::BlankThenPageNo, 40, 0, QStringLiteral("ZVN3"));
    return l;
}

const ManifestLayout &printDestinationManifestLayout()
{
    static const ManifestLayout l = [] {
        ManifestLayout m = makeLayout(QStringLiteral("PrintDestinationManifest"), 0, ManifestLayout::Top::Report, 40, 50,
                                      QStringLiteral("ZVN2"));
        m.blankInsideFooter = true;
        m.markPrinted = false;
        return m;
    }();
    return l;
}

ManifestLayout chooseManifestPrint(int count, int threshold, ManifestFamily family)
{
    // The threshold itself still counts as short: 50 rows against 50 take the short print, 51 the
    // long one.
    const bool longer = count > threshold;
    switch (family) {
    case ManifestFamily::Documents:
        return longer ? printDocsManifestLongLayout() : printDocsManifestLayout();
    case ManifestFamily::Report: {
        // A copy, because the shared layout is const and the form depends on the count; a
        // reference to this local would dangle after the return.
        ManifestLayout l = printDestinationManifestLayout();
        l.paperForm = longer ? QStringLiteral("ZVN3") : QStringLiteral("ZVN2");
        return l;
    }
    case ManifestFamily::Standard:
        break;
    }
    return longer ? printManifestLongLayout() : printManifestLayout();
}

print::LineDocument manifestLayout(const QList<ManifestPrintRow> &rows, const ManifestHeading &heading,
                                   const ManifestLayout &layout)
{
    return ManifestWriter(heading, layout).run(rows);
}

int CountManifestEntries(QSqlDatabase cn, const QDate &manifestDate, qint64 manifestNo)
{
    if (manifestNo <= 0) return 0;
    return db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestDate = ? AND ManifestNo = ?"),
                      {manifestDate, manifestNo})
        .toInt();
}

QList<ManifestPrintRow> readManifestRows(QSqlDatabase cn, qint64 manifestNo)
{
    QList<ManifestPrintRow> rows;
    if (manifestNo <= 0) return rows;
    // The value indexes below follow the order of this column list, so the two change together. A
    // Null weight reads as 0 and then prints blank.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT SlNo, OriginCode, ConsignmentNo, Weight, Remarks, ManifestBy, ManifestDate FROM Manifest"
                                          " WHERE ManifestNo = ? ORDER BY SlNo"),
                           {manifestNo});
    while (q.next()) {
        ManifestPrintRow r;
        r.slNo = q.value(0).toInt();
        r.originCode = q.value(1).toString();
        r.consignmentNo = q.value(2).toLongLong();
        r.weight = q.value(3).toDouble();
        r.remarks = q.value(4).toString();
        r.manifestBy = q.value(5).toString();
        r.manifestDate = db::toDate(q.value(6));
        rows << r;
    }
    return rows;
}

bool markManifestPrinted(QSqlDatabase cn, qint64 manifestNo)
{
    if (manifestNo <= 0) return false;
    db::proc::CloseManifest(cn, manifestNo);
    // True tells that the number was above 0 and the call returned, not that any row carried it.
    return true;
}

}  // namespace manifest
