/*
 * Reads live bookings from the Invoice table and lays them out as pick lists, as one party's grid
 * and as three printed statement formats. A party entry yields the party code that the grid and
 * row readers take; the rows then travel in a DatewiseParty to the document builders, which run no
 * query themselves. The continuous and laser formats hand callbacks to print::writePaged and add
 * up the amounts as rows print, while the page-wise format hands its callbacks to
 * writeStatementPages, which also counts rows it does not print. Money stays in whole paise until
 * it is formatted, and amounts show where DatewiseFilter::amounts() holds.
 */
#include "reports/bulk/core/datewisestatement.h"

#include "reports/bulk/core/bulkstatement.h"

#include "print/core/linefields.h"
#include "print/core/pagedwriter.h"

#include <QSqlQuery>

namespace reports {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {
const QString sp1 = QStringLiteral(" ");
const QString kTerms = QStringLiteral("Terms and conditions shall accordingly apply. Liability limited to Rs.100 only.");
const QString kCut = QStringLiteral("------------------------------------ X --------------------------------------");

// The party and branch lists' bookings: live account bookings of bulk-print parties,
// not keyed by hand, in the days.
ReportQuery listed(const QString &select, const DatewiseFilter &f)
{
    ReportQuery q;
    q.select = select;
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // In SQL a comparison with NULL is not true, so a booking with a null CancelStatus,
    // BookingMode or TransactionMode is left out as well. The Bulk_Print flag is tested here but
    // not by the grid and row readers: a party whose flag is cleared leaves the lists, yet its
    // bookings can still be read by code.
    q.conditions = {{QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BookingMode <> 'Manual'"), {}, true},
                    {QStringLiteral("TransactionMode = 'Acct. Party'"), {}, true},
                    {QStringLiteral("PartyCode IN (SELECT PartyCode FROM Bulk_Print_Party_Details WHERE Bulk_Print = 1)"), {}, true}};
    return q;
}

// A value that toPaise cannot convert counts as 0, so one such booking does not stop a read or its
// total. Whole paise keep the sums exact, where adding fractions of a rupee in floating point
// could drift.
qint64 paiseOf(const QVariant &v) { return toPaise(v).value_or(0); }
qint64 milliOf(const QVariant &v) { return toMilli(v).value_or(0); }

// Up to a quarter kilo the weight prints; above it "Parcel" unless Weight is ticked.
QString weightField(qint64 milli, bool weightTicked)
{
    // The limit is inclusive: 250 prints as a weight and 251 as "Parcel". Both go through the same
    // 8-character field, so the columns after it stay in line.
    return rightNumber(milli <= 250 || weightTicked ? weightText(milli) : QStringLiteral("Parcel"), 8);
}

// A null count gives an empty text and so a blank field, while a stored 0 prints as "0". That is
// why DatewiseRow keeps the pieces as a QVariant and not as a number.
QString piecesText(const QVariant &pieces) { return pieces.isNull() ? QString() : QString::number(pieces.toLongLong()); }

QString dateLine(const DatewiseFilter &f)
{
    return QStringLiteral("From :") + f.from.toString(QStringLiteral("dd-MMM-yy")) + QStringLiteral(" To : ")
           + f.to.toString(QStringLiteral("dd-MMM-yy"));
}

// The end of a party: a dashed line, and for an administrator with Amount ticked the
// total and another dashed line. Returns the lines counted.
int totalBlock(print::LineDocument &d, const ReportStyle &s, const DatewiseFilter &f, qint64 paise, int dashes, int lead)
{
    d.line(s.normal, s.dashes(dashes));
    // The number returned has to follow the lines written: datewiseNewDocument adds it to the
    // lines used before the next party starts. A line added here without raising the count would
    // make that party's page turn too late. The laser and page-wise formats ignore the result.
    if (!f.amounts()) return 1;
    d.line(s.margin + sp(lead) + QStringLiteral("Total : ") + sp(32) + rightNumber(moneyText(paise), 8)).line(s.dashes(dashes));
    return 3;
}
}  // namespace

// The entry is taken apart by position, not by looking for the bar, so a "|" inside a name does no
// harm. The padding of the code matters: with "P7" filled up to 10 characters, right(10) holds
// just the code and its blanks, while an unpadded entry would give back the bar and part of the
// name field too. A name comes back with at most 40 characters and a code with at most 10, so a
// longer code would not find its bookings again.
QString datewiseEntry(const QString &name, const QString &code) { return leftField(name, 40) + QLatin1Char('|') + leftField(code, 10); }
QString datewiseNameOf(const QString &entry) { return entry.left(40).trimmed(); }
QString datewiseCodeOf(const QString &entry) { return entry.right(10).trimmed(); }

QStringList datewiseBranches(QSqlDatabase db, const DatewiseFilter &f)
{
    // A branch installation gets at most its own branch, and gets it only when that branch has
    // listed bookings in the days.
    ReportQuery q = listed(QStringLiteral("SELECT DISTINCT BranchCode FROM Invoice"), f);
    if (!f.headOffice) q.conditions << Condition{QStringLiteral("BranchCode = ?"), f.userBranch, true};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return listValues(db, q);
}

QStringList datewiseParties(QSqlDatabase db, const DatewiseFilter &f)
{
    // DISTINCT covers the name and the code together, so a code booked under two sender names
    // gives two entries. Both lead to the same statement, because the grid and row readers select
    // by the code alone.
    ReportQuery q = listed(QStringLiteral("SELECT DISTINCT FromAddress1, PartyCode FROM Invoice"), f);
    q.conditions << Condition{QStringLiteral("BranchCode = ?"), f.branch};
    q.tail = QStringLiteral("ORDER BY FromAddress1, PartyCode");
    QSqlQuery rows = exec(db, q);
    QStringList entries;
    while (rows.next()) {
        // Blank names are dropped here, after the query; a code that was booked only under blank
        // names therefore has no entry at all.
        const QString name = rows.value(0).toString();
        if (!name.trimmed().isEmpty()) entries << datewiseEntry(name, rows.value(1).toString());
    }
    return entries;
}

ReportDefinition datewiseGridDefinition()
{
    // The rows, the empty row and the total row are laid out by the read (the total's
    // amount is an administrator's).
    const auto text = [](const char *caption, int twips, Align align = Align::Left) { return textColumn(QLatin1String(caption), twips, align); };
    // These eight columns set the order and number of values in the booking, blank and total rows
    // of readDatewiseGrid. A column added or moved here needs the same change in all three.
    return laidOutGrid(QStringLiteral("Date-wise bulk statement"),
                       {text("S No", 700), text("BDate", 1200), text("To Address1", 3000), text("To Address2", 2500), text("Consign No", 1800),
                        text("Weight", 1000, Align::Right), text("Amount", 1200, Align::Right), text("No.Of Pcs.", 1200)});
}

ReportData readDatewiseGrid(QSqlDatabase db, const DatewiseFilter &f, const QString &partyCode)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT ToAddress1, ToAddress2, ConsignmentNo, Weight, TOT_WEIGHT, VOL_METRIC_STATUS, Amount, Pieces, "
                              "BookingDate, ToAddress3 FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // Unlike readDatewiseRows, this read asks for account bookings and has no test on the amount,
    // so a booking of amount 0 shows in the grid but not on a printed statement. The order differs
    // too, by number alone here, so a booking's S No need not match its printed number.
    q.conditions = {{QStringLiteral("TransactionMode = 'Acct. Party'"), {}, true},
                    {QStringLiteral("PartyCode = ?"), partyCode, true},
                    {QStringLiteral("BookingMode <> 'Manual'"), {}, true},
                    {QStringLiteral("CancelStatus = 0"), {}, true}};
    q.tail = QStringLiteral("ORDER BY ConsignmentNo");
    QSqlQuery rows = exec(db, q);
    ReportData data;
    qint64 total = 0;
    int n = 0;
    while (rows.next()) {
        // A volumetric booking shows TOT_WEIGHT, any other one Weight. A null status converts to 0
        // and so takes Weight.
        const bool volumetric = rows.value(5).toInt() == 1;
        const qint64 milli = milliOf(rows.value(volumetric ? 4 : 3));
        const qint64 paise = paiseOf(rows.value(6));
        total += paise;
        QString to2 = rows.value(1).toString();
        if (f.toAddress3) {
            to2 += QLatin1Char(',');
            if (!rows.value(9).toString().trimmed().isEmpty()) to2 += rows.value(9).toString();
        }
        // A value the user may not see or did not tick becomes an empty text rather than being
        // left out, which keeps the later values under their captions.
        data.rows << QVariantList{QString::number(++n), rows.value(8).toDate().toString(QStringLiteral("dd-MM-yy")), rows.value(0).toString(), to2,
                                  QString::number(rows.value(2).toLongLong()), f.weightTicked ? weightText(milli) : QString(),
                                  f.amounts() ? moneyText(paise) : QString(),
                                  f.piecesTicked ? QString::number(rows.value(7).toDouble(), 'f', 2) : QString()};
    }
    // Without bookings the grid stays empty, with no blank or total row. One booking gives three
    // rows: the booking, the blank row and the total.
    if (n == 0) return data;
    data.rows << QVariantList(8);
    data.rows << QVariantList{{}, {}, {}, QStringLiteral("Total"), {}, {}, f.amounts() ? moneyText(total) : QString(), {}};
    return data;
}

QList<DatewiseRow> readDatewiseRows(QSqlDatabase db, const DatewiseFilter &f, const QString &partyCode)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT ConsignmentNo, BookingDate, ToAddress1, ToAddress2, Weight, TOT_WEIGHT, VOL_METRIC_STATUS, Pieces, "
                              "Amount FROM Invoice");
    q.dayColumn = QStringLiteral("BookingDate");
    q.from = f.from;
    q.to = f.to;
    // Any transaction mode passes here. The test on Amount drops null amounts as well as zeros,
    // since NULL <> 0 is not true in SQL.
    q.conditions = {{QStringLiteral("PartyCode = ?"), partyCode, true},
                    {QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BookingMode <> 'Manual'"), {}, true},
                    {QStringLiteral("Amount <> 0"), {}, true}};
    q.tail = QStringLiteral("ORDER BY BookingDate, ConsignmentNo");
    QSqlQuery rows = exec(db, q);
    QList<DatewiseRow> out;
    // The values fill DatewiseRow in the order its fields are declared. Weight and TOT_WEIGHT have
    // the same type, so swapping them would compile and print the wrong weight.
    while (rows.next())
        out << DatewiseRow{rows.value(0).toLongLong(), rows.value(1).toDate(), rows.value(2).toString(), rows.value(3).toString(),
                           milliOf(rows.value(4)), milliOf(rows.value(5)), rows.value(6).toInt() == 1, rows.value(7), paiseOf(rows.value(8))};
    return out;
}

print::LineDocument datewiseNewDocument(const DatewisePrint &p, const QList<DatewiseParty> &parties)
{
    const ReportStyle &s = p.style;
    const DatewiseFilter &f = p.filter;
    QString captions = QStringLiteral("Sl.No. Details") + sp(24) + QStringLiteral("Con No.") + sp(8) + QStringLiteral("Weight");
    if (f.amountTicked) {
        if (f.administrator) captions += f.piecesTicked ? QStringLiteral(" Pieces   Amount") : QStringLiteral("   Amount");
    } else if (f.piecesTicked) {
        captions += QStringLiteral(" Pieces");
    }
    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    int used = 0;  // the line budget's count, carried from party to party
    for (const DatewiseParty &party : parties) {
        // A party without rows prints neither heading nor cut line and leaves the line count as it
        // was for the next one.
        if (party.rows.isEmpty()) continue;
        print::PageFlow flow;
        flow.flow = print::Flow::LineBudget;
        // The numbers are budget counts: a heading of 13 and 29 rows of 2 come to exactly 71. If
        // the second line of a row is ever dropped or a third added, rowLines has to change with
        // it.
        flow.lineBudget = 71;
        flow.headingLines = 13;
        flow.newPageAbove = 57;
        flow.usedBefore = used;
        flow.rowLines = [](int) { return 2; };
        // The callbacks hold amount and ending by reference. Both are declared inside the loop, so
        // each party starts from zero, and writePaged has to finish before they go out of scope.
        qint64 amount = 0;
        int ending = 0;
        print::PagedLayout l;
        l.heading = [&](print::LineDocument &d, int) {
            d.line(s.normal, s.margin);
            d.line(s.wide, s.centred(p.company.toUpper())).line(s.margin).line(s.centred(p.city.toUpper())).line(s.margin);
            d.line(s.normal, s.margin + sp(60) + QStringLiteral("Phone : ") + p.branchPhone);
            d.line(s.margin + kTerms, 40);
            d.line(s.margin + QStringLiteral("Details of Courier Consignment for ") + party.name);
            d.line(s.margin + dateLine(f), 50).line(s.dashes()).line(s.margin + captions).line(s.dashes());
        };
        l.row = [&](print::LineDocument &d, int r) {
            const DatewiseRow &b = party.rows[r];
            QString first = rightNumber(QString::number(r + 1), 4) + sp1 + leftField(b.to1, 30) + sp1
                            + leftNumber(QString::number(b.number), 12) + sp1 + weightField(b.milli, f.weightTicked);
            if (f.piecesTicked) first += sp1 + rightNumber(piecesText(b.pieces), 5);
            if (f.amounts()) first += sp1 + rightNumber(moneyText(b.paise), 8);
            d.line(s.margin + first, 40).line(s.margin + sp(7) + leftField(b.to2, 30), 50);
            amount += b.paise;
        };
        l.endBlock = [&](print::LineDocument &d) {
            ending = totalBlock(d, s, f, amount, 80, 20);
            d.line(s.margin + QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt);
            d.line(s.margin).line(s.margin).line(s.margin).line(s.margin + kCut);
            // Five lines follow the total: the print time, three blank ones and the cut line. With
            // the 1 or 3 from totalBlock the ending counts 6 or 8.
            ending += 5;
        };
        print::writePaged(doc, flow, int(party.rows.size()), l);
        // This must come after writePaged, since ending is set when the end block prints.
        // budgetRun needs the same flow and row count to arrive at the same lines. A first party
        // of 5 rows uses 13 + 10 = 23 and, with amounts, 8 more: the next party starts at 31,
        // which is not above 57, so it stays on the page.
        used = print::budgetRun(flow, int(party.rows.size())).usedAfter + ending;
    }
    return doc;
}

print::LineDocument datewiseLaserDocument(const DatewisePrint &p, const DatewiseParty &party)
{
    const ReportStyle &s = p.style;
    const DatewiseFilter &f = p.filter;
    const print::PrintFont small(s.normal.name, 9), bold(s.normal.name, s.normal.size, true);
    QString captions = QStringLiteral("S No Date  Details") + sp(49) + QStringLiteral("Con No.") + sp(6) + QStringLiteral("Weight");
    if (f.amountTicked) {
        if (f.administrator) captions += f.piecesTicked ? QStringLiteral("   Pcs Amount") : QStringLiteral("   Amount");
    } else if (f.piecesTicked) {
        captions += QStringLiteral("   Pcs");
    }
    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    if (party.rows.isEmpty()) return doc;
    qint64 amount = 0;
    print::PagedLayout l;
    l.heading = [&](print::LineDocument &d, int page) {
        d.line(s.wide, s.centred(p.company.toUpper())).line(s.centred(p.city.toUpper()));
        d.line(s.normal, s.margin + sp(40) + QStringLiteral("Phone : ") + p.companyPhone + sp(10) + QStringLiteral("Pg No.:") + QString::number(page));
        d.line(s.margin + kTerms, 40);
        d.line(bold, s.margin + QStringLiteral("Details of Courier Consignment for ") + party.name + QStringLiteral(" - ") + party.code);
        d.line(s.normal, s.margin + dateLine(f));
        d.line(small, s.dashes(100)).line(s.margin + captions).line(s.dashes(100));
    };
    l.row = [&](print::LineDocument &d, int r) {
        const DatewiseRow &b = party.rows[r];
        // Both addresses share one field of 55 characters, which keeps a booking on one line. The
        // weight follows the grid's rule, TOT_WEIGHT for a volumetric booking.
        QString line = rightNumber(QString::number(r + 1), 4) + sp1 + leftField(b.day.toString(QStringLiteral("dd-MM")), 5) + sp1
                       + leftField(b.to1 + QStringLiteral(", ") + b.to2, 55) + sp1 + leftNumber(QString::number(b.number), 12) + sp1
                       + weightField(b.volumetric ? b.totalMilli : b.milli, f.weightTicked);
        if (f.piecesTicked) line += sp1 + rightNumber(piecesText(b.pieces), 3);
        if (f.amounts()) line += sp1 + rightNumber(moneyText(b.paise), 8);
        d.line(small, s.margin + line, 50);
        amount += b.paise;
    };
    l.endBlock = [&](print::LineDocument &d) {
        // totalBlock takes its font from the style's normal font, so it gets a copy of the style
        // with the 9-point font in that place; the shared style stays as it is.
        const ReportStyle nine = [&] {
            ReportStyle r = s;
            r.normal = small;
            return r;
        }();
        totalBlock(d, nine, f, amount, 100, 50);
        d.line(s.margin + QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt);
    };
    print::writePaged(doc, {print::Flow::AfterAlways, 55}, int(party.rows.size()), l);
    return doc;
}

int datewisePageRows() { return 25; }

// Rounds up: 25 rows give 24 / 25 + 1 = 1 page, 26 rows give 25 / 25 + 1 = 2. The test for no rows
// is needed because -1 / 25 is 0 in C++, which would make one page out of nothing.
int datewisePageCount(qint64 rows) { return rows <= 0 ? 0 : int((rows - 1) / datewisePageRows() + 1); }

qint64 datewisePrintCount(QSqlDatabase db, const QString &partyCode, const QString &workBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT COUNT(*) FROM Invoice");
    // No day column is set and the branch is fixed, whereas readDatewiseRows takes a range of days
    // and every branch. The page count from here can therefore be higher or lower than the pages a
    // given set of rows fills.
    q.conditions = {{QStringLiteral("PartyCode = ?"), partyCode, true},
                    {QStringLiteral("CancelStatus = 0"), {}, true},
                    {QStringLiteral("BookingMode <> 'Manual'"), {}, true},
                    {QStringLiteral("BranchCode = ?"), workBranch, true},
                    {QStringLiteral("Amount <> 0"), {}, true}};
    const auto row = firstRow(db, q);
    return row ? row->value(0).toLongLong() : 0;
}

print::LineDocument datewisePageDocument(const DatewisePrint &p, const DatewiseParty &party, int firstPage, int lastPage)
{
    const ReportStyle &s = p.style;
    const DatewiseFilter &f = p.filter;
    const int n = int(party.rows.size());
    // The first page is raised to 1 before anything uses it, as the heading subtracts it to number
    // the sheets. A last page of 0 becomes the page of the last row: 60 rows give 3, and a first
    // page of 4 then returns the empty document.
    firstPage = qMax(firstPage, 1);
    if (lastPage <= 0) lastPage = datewisePageCount(n);
    print::LineDocument doc(s.normal);
    doc.fitPagesToSheet();  // every row of a full page stands on its sheet
    if (n == 0 || lastPage < firstPage) return doc;
    const auto money = [](qint64 paise) { return rightNumber(moneyText(paise), 8); };
    const QString printedAt = QStringLiteral("Print Out Date/Time : ") + sp1 + p.printedAt;
    QString captions = QStringLiteral("Sl.No. Details") + sp(24) + QStringLiteral("Con No.") + sp(8) + QStringLiteral("Weight");
    if (f.amounts()) captions += sp(3) + QStringLiteral("Amount");

    StatementPageCalls c;
    // The page number is the print job's own: the first sheet of a reprint shows 1.
    c.heading = [&](print::LineDocument &d, int page) {
        d.line(s.normal, s.margin + sp(68) + QStringLiteral("Page No: ") + QString::number(page - firstPage + 1));
        d.line(s.wide, s.centred(p.company.toUpper())).line(s.centred(p.city.toUpper()));
        d.line(s.normal, s.margin + sp(60) + QStringLiteral("Phone : ") + p.branchPhone);
        d.line(s.margin + kTerms, 40);
        d.line(s.margin + QStringLiteral("Details of Courier Consignment for ") + party.name);
        d.line(s.margin + dateLine(f), 50).line(s.dashes()).line(s.margin + captions).line(s.dashes());
    };
    // Brought forward: the amount for an administrator with Amount ticked, only its space
    // for another user with Amount ticked, an empty line without Amount.
    c.broughtForward = [&](print::LineDocument &d, qint64 amount) {
        // The label and its spaces take 20 + 16 + 22 = 58 characters, the same as the part of a
        // row before its amount and as "Carried over" with 20 + 12 + 26. The three amounts thus
        // stand under each other, and a change of one width needs the others changed too.
        if (f.amounts()) d.line(s.margin + sp(20) + QStringLiteral("Brought Forward ") + sp(22) + money(amount), 50);
        else if (f.amountTicked) d.feed(50);
        else d.line(s.margin, 50);
    };
    c.row = [&](print::LineDocument &d, int r) {
        const DatewiseRow &b = party.rows[r];
        // The serial number is the row's place in the whole statement, not on the sheet: a reprint
        // from page 2 starts at 26 although its sheet shows page 1.
        QString first = rightNumber(QString::number(r + 1), 4) + sp1 + leftField(b.to1, 30) + sp1 + leftNumber(QString::number(b.number), 12);
        if (f.amounts()) first += sp1 + rightField(QStringLiteral("Parcel"), 8) + sp1 + money(b.paise);
        d.line(s.margin + first, 50).line(s.margin + sp(7) + leftField(b.to2, 30), 60);
    };
    c.carriedOver = [&](print::LineDocument &d, qint64 amount) {
        d.line(s.dashes());
        if (f.amounts()) d.line(s.margin + sp(20) + QStringLiteral("Carried over") + sp(26) + money(amount));
        else d.line(s.margin + sp(20) + QStringLiteral("Carried over"));
        d.line(s.dashes());
    };
    c.endBlock = [&](print::LineDocument &d, qint64 total) {
        // The total comes from writeStatementPages and is not added up in the row callback,
        // because a reprint that starts on a later page never prints the earlier rows.
        totalBlock(d, s, f, total, 80, 20);
        d.line(s.margin + printedAt);
    };
    // A range (or a page count) that stops before the last row ends with the print time.
    c.rangeEnd = [&](print::LineDocument &d) { d.line(s.margin + printedAt); };
    // The amount is looked up by row index, so rows before the first page can be summed without
    // printing them: page 3 brings forward the amounts of rows 1 to 50.
    writeStatementPages(doc, n, datewisePageRows(), firstPage, lastPage, [&](int r) { return party.rows[r].paise; }, c);
    return doc;
}

}  // namespace reports
