/*
 * Sums a branch's account-party bookings to one line a party, works out service tax on each line,
 * and lays the result out as grid rows or as a paged print. readOutstanding fills an Outstanding;
 * the grid and both prints then work from that value without touching the database. Money stays in
 * whole paise until it is turned into text. Both prints share one layout and differ in page flow,
 * page range and one heading line.
 */
#include "reports/statements/core/outstanding.h"

#include "data/database.h"
#include "data/transaction.h"
#include "print/core/pagedwriter.h"

#include <QSqlQuery>

namespace reports {

qint64 Outstanding::docs() const { return sumOf(lines, [](const OutstandingLine &l) { return l.docs; }); }

qint64 Outstanding::paise() const { return sumOf(lines, [](const OutstandingLine &l) { return l.paise; }); }

// Adds the taxes already rounded on each line, which can differ from the tax on paise(): two lines
// of 50 paise at 1 % give 0 + 0, while 100 paise taxed at once give 1.
qint64 Outstanding::taxPaise() const { return sumOf(lines, [](const OutstandingLine &l) { return l.taxPaise; }); }

// A column for which toMilli gives nothing counts as 0. TaxRate 12 and OtherTaxRate 3 give 12000 ×
// 1000 + 3000 × 100 = 12300000, which is 12.3 %.
std::optional<qint64> serviceTaxRate(QSqlDatabase cn)
{
    const auto r = db::firstRow(cn, QStringLiteral("SELECT TaxRate, OtherTaxRate FROM ServiceTax ORDER BY EffectDate DESC"));
    if (!r) return std::nullopt;
    // TaxRate + OtherTaxRate / 10 in millionths: thousandths × 1000 and × 100.
    return toMilli(r->value(0)).value_or(0) * 1000 + toMilli(r->value(1)).value_or(0) * 100;
}

// The product needs 128 bits: at a rate of 12300000 a 64-bit one would overflow from about 7.5 ×
// 10^11 paise. For 1050 paise at that rate the exact tax is 129.15, so the result is 129.
qint64 serviceTax(qint64 paise, qint64 rateMicro)
{
    // paise × rate% = paise × rateMicro / 10^8, rounded half to even.
    const __int128 num = static_cast<__int128>(paise) * rateMicro;
    const __int128 den = 100000000;
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0) r = -r;
    // The sign comes from the product because the quotient can be 0: -0.7 truncates to 0 and must
    // still round to -1.
    const bool neg = num < 0;
    // The division truncated towards zero, so rounding means one step away from zero. An exact
    // half steps just when the quotient is odd: 0.5 stays 0, 1.5 becomes 2, 2.5 stays 2.
    if (2 * r > den || (2 * r == den && (q % 2 != 0))) q += neg ? -1 : 1;
    return static_cast<qint64>(q);
}

QStringList manifestDestinations(QSqlDatabase cn, const QDate &day)
{
    QStringList places;
    QSqlQuery q = db::exec(cn, QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ManifestDate = ?"), {day});
    while (q.next()) places << q.value(0).toString();
    return places;
}

Outstanding readOutstanding(QSqlDatabase cn, const QString &workBranch)
{
    // Opened before the first read, so that the rate and the party sums belong to the same state
    // of the database.
    db::Transaction snapshot(cn, db::Transaction::Kind::Snapshot);
    Outstanding o;
    const auto rate = serviceTaxRate(cn);
    o.rateMissing = !rate;
    // Without a rate the tax of each party comes out as 0; rateMissing lets the caller tell this
    // from a stored rate of 0.
    o.rateMicro = rate.value_or(0);
    // The bookings are summed a party first, from the statements' index alone
    // (ix_Invoice_BranchModeParty carries the amount; a number is never null, so its count
    // is the rows'), then each party's line is joined to its master row and first bill:
    // joined a booking, every account-party booking of the month was looked up in the
    // party master and the bills and then sorted for the grouping, which grew faster than
    // the month. A party code is the master's key and the bills are one a party, so each
    // party sums the same bookings.
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT i.PartyCode, CASE WHEN p.PartyCode IS NULL THEN '0' ELSE p.PartyName END, b.BillNo, "
                       "CASE WHEN p.ActiveStatus = 1 AND p.ServiceTax <> 0 THEN 1 ELSE 0 END, i.Docs, i.Paise "
                       "FROM (SELECT PartyCode, COUNT(*) AS Docs, SUM(CAST(ROUND(Amount * 100) AS BIGINT)) AS Paise "
                       "FROM Invoice WHERE TransactionMode = 'Acct. Party' AND BranchCode = ? GROUP BY PartyCode) i "
                       "LEFT JOIN PartyMaster p ON p.PartyCode = i.PartyCode "
                       "LEFT JOIN (SELECT PartyCode, MIN(BillNo) AS BillNo FROM MonthlyInvoice GROUP BY PartyCode) b "
                       "ON b.PartyCode = i.PartyCode "
                       "ORDER BY i.PartyCode"),
        {workBranch});
    while (q.next()) {
        // Reads by position in the SELECT; column 3, the tax flag, is handled below. A party
        // without a bill has a null BillNo, which becomes an empty text.
        OutstandingLine l{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(4).toLongLong(),
                          q.value(5).toLongLong(), 0};
        // A party without a master row has the flag 0, because a comparison with null is not true,
        // so its tax stays 0.
        if (q.value(3).toInt() == 1) l.taxPaise = serviceTax(l.paise, o.rateMicro);
        o.lines << l;
    }
    return o;
}

ReportDefinition outstandingDefinition()
{
    ReportDefinition d;
    d.name = QStringLiteral("Account-party outstanding");
    d.columns = {{QStringLiteral("Sl.No."), 700, Align::Right, Format::Serial, {}, {}, false},
                 {QStringLiteral("Party Code"), 1100, Align::Left, Format::Text, {}, {}, false},
                 {QStringLiteral("Party Name"), 4000, Align::Left, Format::Text, {}, {}, false},
                 {QStringLiteral("Inv Bill No."), 1200, Align::Left, Format::Text, {}, {}, false},
                 {QStringLiteral("No. Of Doc"), 1200, Align::Right, Format::Integer, {}, {}, true},
                 {QStringLiteral("Amount"), 1100, Align::Right, Format::Money, {}, {}, true},
                 {QStringLiteral("Service Tax"), 1100, Align::Right, Format::Money, {}, {}, true},
                 {QStringLiteral("Total"), 1100, Align::Right, Format::Money, {}, {}, true}};
    d.shape.gapRows = 1;
    d.shape.totalCaptionColumn = 2;
    d.shape.totalCaption = QStringLiteral("Grand Total");
    return d;
}

ReportData outstandingGridData(const Outstanding &o)
{
    ReportData d;
    int n = 0;
    for (const OutstandingLine &l : o.lines)
        d.rows << QVariantList{++n, l.party, l.name, l.billNo, l.docs, moneyText(l.paise), moneyText(l.taxPaise),
                               moneyText(l.totalPaise())};
    // One entry a column: the four zeros hold the places of the serial, party, name and bill. The
    // totals are plain paise, whereas the rows carry money already made into text.
    d.totals = {0, 0, 0, 0, o.docs(), o.paise(), o.taxPaise(), o.paise() + o.taxPaise()};
    return d;
}

// Rounds up: 50 parties give 49 / 50 + 1 = 1 page and 51 give 50 / 50 + 1 = 2.
int outstandingPages(int parties) { return parties <= 0 ? 0 : (parties - 1) / kOutstandingPerPage + 1; }

namespace {
struct Widths {
    int serial = 4, docs = 6, amount = 8, tax = 6, total = 8;
};

// Numbers are never cut: each number field is as wide as its widest value, totals included.
Widths widthsOf(const Outstanding &o)
{
    Widths w;
    w.serial = qMax(w.serial, int(QString::number(o.lines.size()).size()));
    const auto fit = [&](qint64 docs, qint64 paise, qint64 tax) {
        w.docs = qMax(w.docs, int(QString::number(docs).size()));
        w.amount = qMax(w.amount, int(moneyText(paise).size()));
        w.tax = qMax(w.tax, int(moneyText(tax).size()));
        w.total = qMax(w.total, int(moneyText(paise + tax).size()));
    };
    // The lines are measured as well as the totals, since a negative line can be longer as text
    // than the sum it is part of.
    for (const OutstandingLine &l : o.lines) fit(l.docs, l.paise, l.taxPaise);
    fit(o.docs(), o.paise(), o.taxPaise());
    return w;
}

QString figures(const Widths &w, qint64 docs, qint64 paise, qint64 tax)
{
    return numberField(QString::number(docs), w.docs) + QLatin1Char(' ') + numberField(moneyText(paise), w.amount)
           + QLatin1Char(' ') + numberField(moneyText(tax), w.tax) + QLatin1Char(' ')
           + numberField(moneyText(paise + tax), w.total);
}

// rangeHeading: the page-range print's heading has one more empty line after the city.
print::LineDocument outstandingLayout(const OutstandingPrint &p, const print::PageFlow &flow, int firstPage, int lastPage,
                                     bool rangeHeading)
{
    const ReportStyle &s = p.style;
    const QString &m = s.margin;
    const Widths w = widthsOf(p.statement);
    // Takes fixed positions, so it relies on a region code of three letters before the month:
    // RWKDEC26 gives DEC and 26.
    const QString period = p.monthDb.mid(3, 3).toUpper() + QLatin1Char('\'') + p.monthDb.mid(6, 2);
    const QString headings = textField(QStringLiteral("S No"), w.serial) + QLatin1Char(' ')
                             + textField(QStringLiteral("Party Name"), 30) + QLatin1Char(' ')
                             + textField(QStringLiteral("Bill No."), 12) + QLatin1Char(' ')
                             + textField(QStringLiteral("No.Doc"), w.docs) + QLatin1Char(' ')
                             + textField(QStringLiteral("Amount"), w.amount) + QLatin1Char(' ')
                             + textField(QStringLiteral("S. Tax"), w.tax) + QLatin1Char(' ')
                             + numberField(QStringLiteral("Total"), w.total);
    const QList<OutstandingLine> &lines = p.statement.lines;
    print::LineDocument doc(s.normal);
    print::PagedLayout layout;
    // The callbacks hold references to locals of this function, so layout must not be kept beyond
    // the call.
    layout.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, m).line(m).line(m + QString(68, QLatin1Char(' ')) + QStringLiteral("Page No: ") + QString::number(page));
        d.line(s.wide, m + QString(6, QLatin1Char(' ')) + p.company).line(m);
        d.line(m + QString(15, QLatin1Char(' ')) + p.city.toUpper()).line(m);
        if (rangeHeading) d.line(m);
        d.line(s.normal, m + p.workBranchName + QStringLiteral(" - ") + QStringLiteral(" Outstanding Statement for the Month ")
                             + period);
        d.line(s.dashes()).line(m + headings).line(s.dashes());
    };
    // i counts over the whole statement, not the page, so the serials run on from page to page.
    layout.row = [&](print::LineDocument &d, int i) {
        const OutstandingLine &l = lines[i];
        d.line(m + numberField(QString::number(i + 1), w.serial) + QLatin1Char(' ') + textField(l.name, 30) + QLatin1Char(' ')
                   + textField(l.billNo, 12) + QLatin1Char(' ') + figures(w, l.docs, l.paise, l.taxPaise),
               50);
    };
    layout.pageClose = [&](print::LineDocument &d) { d.line(s.dashes()); };
    layout.endBlock = [&](print::LineDocument &d) {
        d.line(s.dashes());
        // The padding puts the figures under those of the rows: a row has serial + 1 + 30 + 1 + 12
        // + 1 characters before them, and 24 + 5 + 20 + serial - 4 gives the same serial + 45.
        d.line(m + QString(24, QLatin1Char(' ')) + QStringLiteral("Total") + QString(20 + w.serial - 4, QLatin1Char(' '))
               + figures(w, p.statement.docs(), p.statement.paise(), p.statement.taxPaise()));
        d.line(s.dashes());
    };
    print::writePaged(doc, flow, lines.size(), layout, firstPage, lastPage);
    return doc;
}
}  // namespace

print::LineDocument outstandingDocument(const OutstandingPrint &p)
{
    // The page breaks after its fiftieth row even when no row follows, so exactly 50 parties put
    // the totals on a second page.
    return outstandingLayout(p, {print::Flow::AfterAlways, kOutstandingPerPage}, 1, 0, false);
}

print::LineDocument outstandingRangeDocument(const OutstandingPrint &p, int firstPage, int lastPage)
{
    return outstandingLayout(p, {print::Flow::CheckBefore, kOutstandingPerPage}, firstPage, lastPage, true);
}

}  // namespace reports
