/*
 * Prints up to three bookings side by side on one sheet of pre-printed forms. The typed texts
 * become numbers, the numbers become Invoice rows, each row becomes a set of fixed-width texts,
 * and the layout sets those texts line by line at each form's columns. The rows come back in
 * number order, so the forms run left to right by number and not as typed. The bookings are marked
 * as printed last, in one transaction, after the print job has succeeded. The queries share the
 * machine and work branch held in the context.
 */
#include "reprint/podsheet.h"

#include "booking/prints/notedata.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QSqlQuery>
#include <array>
#include <functional>

namespace reprint {

using print::leftField;
using print::rightNumber;

namespace {

const QString kNotFound = QStringLiteral("ConsignmentNo Not Found");

// The number a typed text begins with, as the sheet reads it: its leading digits after
// the blanks ("50450001 A" is 50450001); none, or too many to be a number: 0.
qint64 leadingNumber(const QString &typed)
{
    const QString t = typed.trimmed();
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps the run to 0-9.
    qsizetype end = 0;
    while (end < t.size() && t.at(end).isDigit() && t.at(end).unicode() < 128) ++end;
    bool ok = false;
    const qint64 n = t.left(end).toLongLong(&ok);
    return ok ? n : 0;
}

// An element of a line: its text at its column (characters after the margin). A text
// that reaches past the next column pushes the rest of the line on.
struct Place {
    int column;
    QString text;
};

// Places must come in ascending column order, since the line only grows. With a text of 30
// characters at column 0 and the next at 34, four blanks go between; if the line is already 36
// long, nothing is added and the text follows directly.
QString compose(const QList<Place> &places)
{
    QString line;
    for (const Place &p : places) {
        if (line.size() < p.column) line += print::sp(p.column - static_cast<int>(line.size()));
        line += p.text;
    }
    return line;
}

// The columns of one element for the left, middle and right form (the one- and two-form
// sheets use the first columns).
struct Columns {
    int left, middle, right;
    // Form 0 is the left one and 1 the middle one; any other index takes the right column.
    int at(int form) const { return form == 0 ? left : form == 1 ? middle : right; }
};

// A charge entry: CHG, STAX, AMT, MODE or ZERO of a form at a column.
enum class Entry { Chg, Stax, Amt, Mode, Zero };
// form is the index of a booking on the sheet, from 0 at the left. An entry may only name a form
// its pattern has a letter for.
struct ChargeEntry {
    Entry kind;
    int form;
    int column;
};
using ChargeLines = std::array<QList<ChargeEntry>, 3>;

// Joins a fixed label to a value that podSheetForm has already set to its width, so the columns in
// the table below count on both lengths.
QString entryText(const ChargeEntry &e, const PodSheetForm &f)
{
    switch (e.kind) {
    case Entry::Chg: return QStringLiteral("Charged Rs. ") + f.charged;
    case Entry::Stax: return QStringLiteral("Service Tax 0% ") + f.serviceTax;
    case Entry::Amt: return QStringLiteral("Amount ") + f.amount;
    case Entry::Mode: return f.modeWord;
    case Entry::Zero: return QStringLiteral("0.00");
    }
    return {};
}

// The charge block by the forms' classes ("C" charged, "U" uncharged, left to right).
// A form shows its own mode word and "0.00" wherever it is uncharged.
const QMap<QString, ChargeLines> &chargePatterns()
{
    using E = Entry;
    // Each key has one letter per form, and its three lists are the three printed lines from top
    // to bottom. "CU" gives the left charge at 21; then the left tax at 15 with the middle form's
    // mode word at 82; then the left amount at 26 with "0.00" at 85. Every mix of C and U for one
    // to three forms has an entry. The same element can move between patterns (the middle tax
    // stands at 60 in "CC" but at 63 in "UC"), so the columns cannot be reduced to one set per
    // element.
    static const QMap<QString, ChargeLines> patterns{
        {QStringLiteral("C"), {{{{E::Chg, 0, 21}}, {{E::Stax, 0, 15}}, {{E::Amt, 0, 26}}}}},
        {QStringLiteral("U"), {{{}, {{E::Mode, 0, 37}}, {{E::Zero, 0, 37}}}}},
        {QStringLiteral("CC"), {{{{E::Chg, 0, 21}, {E::Chg, 1, 69}}, {{E::Stax, 0, 15}, {E::Stax, 1, 60}},
                                 {{E::Amt, 0, 26}, {E::Amt, 1, 74}}}}},
        {QStringLiteral("CU"), {{{{E::Chg, 0, 21}}, {{E::Stax, 0, 15}, {E::Mode, 1, 82}}, {{E::Amt, 0, 26}, {E::Zero, 1, 85}}}}},
        {QStringLiteral("UU"), {{{}, {{E::Mode, 0, 37}, {E::Mode, 1, 83}}, {{E::Zero, 0, 37}, {E::Zero, 1, 85}}}}},
        {QStringLiteral("UC"), {{{{E::Chg, 1, 69}}, {{E::Mode, 0, 38}, {E::Stax, 1, 63}}, {{E::Zero, 0, 37}, {E::Amt, 1, 74}}}}},
        {QStringLiteral("CCC"), {{{{E::Chg, 0, 21}, {E::Chg, 1, 69}, {E::Chg, 2, 116}},
                                  {{E::Stax, 0, 15}, {E::Stax, 1, 60}, {E::Stax, 2, 104}},
                                  {{E::Amt, 0, 26}, {E::Amt, 1, 74}, {E::Amt, 2, 121}}}}},
        {QStringLiteral("CCU"), {{{{E::Chg, 0, 21}, {E::Chg, 1, 69}}, {{E::Stax, 0, 15}, {E::Stax, 1, 60}, {E::Mode, 2, 125}},
                                  {{E::Amt, 0, 26}, {E::Amt, 1, 74}, {E::Zero, 2, 132}}}}},
        {QStringLiteral("CUU"), {{{{E::Chg, 0, 21}}, {{E::Stax, 0, 15}, {E::Mode, 1, 82}, {E::Mode, 2, 127}},
                                  {{E::Amt, 0, 26}, {E::Zero, 1, 85}, {E::Zero, 2, 132}}}}},
        {QStringLiteral("UUU"), {{{}, {{E::Mode, 0, 37}, {E::Mode, 1, 83}, {E::Mode, 2, 129}},
                                  {{E::Zero, 0, 37}, {E::Zero, 1, 85}, {E::Zero, 2, 132}}}}},
        {QStringLiteral("CUC"), {{{{E::Chg, 0, 21}, {E::Chg, 2, 116}}, {{E::Stax, 0, 15}, {E::Mode, 1, 81}, {E::Stax, 2, 104}},
                                  {{E::Amt, 0, 26}, {E::Zero, 1, 85}, {E::Amt, 2, 119}}}}},
        {QStringLiteral("UCC"), {{{{E::Chg, 1, 69}, {E::Chg, 2, 116}}, {{E::Mode, 0, 38}, {E::Stax, 1, 63}, {E::Stax, 2, 107}},
                                  {{E::Zero, 0, 37}, {E::Amt, 1, 74}, {E::Amt, 2, 121}}}}},
        {QStringLiteral("UUC"), {{{{E::Chg, 2, 116}}, {{E::Mode, 0, 36}, {E::Mode, 1, 81}, {E::Stax, 2, 108}},
                                  {{E::Zero, 0, 37}, {E::Zero, 1, 85}, {E::Amt, 2, 121}}}}},
        {QStringLiteral("UCU"), {{{{E::Chg, 1, 69}}, {{E::Mode, 0, 36}, {E::Stax, 1, 60}, {E::Mode, 2, 125}},
                                  {{E::Zero, 0, 37}, {E::Amt, 1, 74}, {E::Zero, 2, 132}}}}},
    };
    return patterns;
}

}  // namespace

// The comparison is exact and case-sensitive once outer blanks are trimmed. A mode in neither list
// gives None, for which the layout has no charge pattern.
ChargeClass chargeClass(const QString &mode)
{
    static const QStringList charged{QStringLiteral("Paid"), QStringLiteral("Not Paid"), QStringLiteral("To Pay")};
    static const QStringList uncharged{QStringLiteral("Acct. Party"), QStringLiteral("I.O.C."), QStringLiteral("B.O.M."),
                                       QStringLiteral("OFFICE")};
    const QString m = mode.trimmed();
    if (charged.contains(m)) return ChargeClass::Charged;
    if (uncharged.contains(m)) return ChargeClass::Uncharged;
    return ChargeClass::None;
}

// Turns a row into print-ready texts, so the layout only has to place them. The widths matter
// there: a text longer than the space before the next column shifts the rest of its line.
PodSheetForm podSheetForm(const QSqlRecord &r)
{
    // A NULL or absent column reads as an empty text.
    auto text = [&r](const QString &c) { return r.value(c).toString().trimmed(); };
    PodSheetForm f;
    f.number = r.value(QStringLiteral("ConsignmentNo")).toLongLong();
    f.numberText = print::leftNumber(QString::number(f.number), 10);
    f.destination = leftField(text(QStringLiteral("Destination")), 30);
    // The arrays count from 0 but the columns from 1: from[0] is FromAddress1.
    for (int i = 0; i < 5; ++i) {
        f.from[i] = leftField(text(QStringLiteral("FromAddress%1").arg(i + 1)), 30);
        f.to[i] = leftField(text(QStringLiteral("ToAddress%1").arg(i + 1)), 30);
    }
    f.date = leftField(db::toDate(r.value(QStringLiteral("BookingDate"))).toString(QStringLiteral("dd-MM-yy")), 8);
    f.time = leftField(text(QStringLiteral("BookingTime")), 8);
    f.pieces = print::leftNumber(text(QStringLiteral("Pieces")), 5);  // a count ("1+12") prints whole
    const double amount = r.value(QStringLiteral("Amount")).toDouble();
    f.amount = rightNumber(print::moneyText(amount), 8);
    // Three decimals, so 2.5 is set as 2.500 in a field of 8.
    f.weight = rightNumber(QString::number(r.value(QStringLiteral("Weight")).toDouble(), 'f', 3), 8);
    f.documentType = leftField(text(QStringLiteral("DocumentType")), 8);
    f.branch = leftField(text(QStringLiteral("BranchCode")), 4);
    f.mode = text(QStringLiteral("TransactionMode"));
    // The full mode stays in f.mode because chargeClass compares whole names; this short form is
    // only for print.
    f.modeWord = leftField(f.mode == QLatin1String("Acct. Party") ? QStringLiteral("A/C") : f.mode, 6);
    // The service-tax rate of this sheet is 0: the charge is the amount.
    const bool charged = chargeClass(f.mode) == ChargeClass::Charged;
    f.charged = rightNumber(print::moneyText(charged ? amount : 0), 8);
    f.serviceTax = rightNumber(print::moneyText(0), 8);
    return f;
}

PodSheetStyle PodSheetStyle::fromSession()
{
    const Session &s = session();
    PodSheetStyle st;
    st.takeSessionPrintSettings();
    st.regionCode = s.gstrRegionCode;
    return st;
}

// The sheet is built strictly from top to bottom, so adding or removing a line or a gap moves
// everything below it against the pre-printed form. Columns count characters, which is why the
// lines set in fontWide have column numbers of their own.
print::LineDocument podSheetLayout(const QList<PodSheetForm> &forms, const PodSheetStyle &st)
{
    print::Lines p({.fontName = st.fontNormal, .laser = st.isLaser(), .laserFontSize = st.laserFontSize, .leftMargin = st.leftMargin});
    // Forms after the third are not printed. The lambdas below all loop to n, so one layout serves
    // every count.
    const int n = static_cast<int>(std::min<qsizetype>(forms.size(), 3));
    // One line: the element of each form at its columns.
    auto line = [&](const Columns &c, const std::function<QString(const PodSheetForm &)> &text) {
        QList<Place> places;
        for (int i = 0; i < n; ++i) places << Place{c.at(i), text(forms.at(i))};
        p.put(compose(places));
    };
    auto pair = [&](const Columns &c, const Columns &c2, const std::function<QString(const PodSheetForm &)> &a,
                    const std::function<QString(const PodSheetForm &)> &b) {
        // Both elements of a form are added before the next form's, which keeps the columns
        // ascending as compose needs: 0, 34, 48, 81, 95, 128 for the first address line.
        QList<Place> places;
        for (int i = 0; i < n; ++i) places << Place{c.at(i), a(forms.at(i))} << Place{c2.at(i), b(forms.at(i))};
        p.put(compose(places));
    };
    auto blank = [&](int count) {
        for (int i = 0; i < count; ++i) p.put(QString());
    };
    const Columns from{0, 48, 95}, to{0, 48, 96}, fromRight{34, 81, 128};
    p.gap(500);
    p.setFont(st.fontNormal);
    p.bold(true);
    line({26, 73, 121}, [](const PodSheetForm &f) { return f.destination; });
    p.bold(false);
    // Sheets with one or two forms get this blank line and three more after the number, against
    // two in all for three forms.
    if (n < 3) blank(1);
    p.setFont(st.fontWide);
    p.gap(100);
    line({16, 39, 60}, [](const PodSheetForm &f) { return f.numberText; });
    blank(n < 3 ? 3 : 2);
    p.setFont(st.fontNormal);
    // The first two sender lines share their line with the date and the time; the other three
    // stand alone.
    pair(from, fromRight, [](const PodSheetForm &f) { return f.from[0]; }, [](const PodSheetForm &f) { return f.date; });
    p.gap(40);
    pair(from, fromRight, [](const PodSheetForm &f) { return f.from[1]; }, [](const PodSheetForm &f) { return f.time; });
    for (int i = 2; i < 5; ++i) {
        p.gap(40);
        line(from, [i](const PodSheetForm &f) { return f.from[i]; });
    }
    blank(2);
    p.gap(40);
    line({38, 86, 133}, [](const PodSheetForm &f) { return f.pieces; });
    for (int i = 0; i < 5; ++i) {
        p.gap(40);
        // The third receiver line also carries the weight. The address field is 30 wide, so it
        // ends before the weight's column 33.
        if (i == 2) pair(to, {33, 81, 128}, [](const PodSheetForm &f) { return f.to[2]; }, [](const PodSheetForm &f) { return f.weight; });
        else line(to, [i](const PodSheetForm &f) { return f.to[i]; });
    }
    // One letter per form, left to right: a paid booking beside an office one gives "CU". A form
    // of class None adds "-", which no key contains, so the charge block is then left out.
    QString pattern;
    for (int i = 0; i < n; ++i) {
        const ChargeClass c = chargeClass(forms.at(i).mode);
        pattern += c == ChargeClass::Charged ? QLatin1Char('C') : c == ChargeClass::Uncharged ? QLatin1Char('U') : QLatin1Char('-');
    }
    const auto it = chargePatterns().constFind(pattern);
    if (it != chargePatterns().cend()) {
        // All three lines are put even when a list is empty, as the first one is for "U", so the
        // mode word and "0.00" keep their height on the form.
        for (int l = 0; l < 3; ++l) {
            if (l > 0) p.gap(40);
            QList<Place> places;
            // Looking up e.form stays in range because the key found has exactly n letters.
            for (const ChargeEntry &e : it->at(static_cast<size_t>(l))) places << Place{e.column, entryText(e, forms.at(e.form))};
            p.put(compose(places));
        }
    }
    blank(1);
    line({30, 75, 123}, [](const PodSheetForm &f) { return f.documentType; });
    line({10, 51, 97}, [](const PodSheetForm &f) { return f.branch; });
    p.setFont(st.fontWide);
    p.bold(true);
    // With a region code of three letters and a number field of 10, an entry takes 13 of the 24
    // characters between columns. A code longer than 14 would push the next form's number to the
    // right.
    line({0, 24, 48}, [&st](const PodSheetForm &f) { return st.regionCode + f.numberText; });
    p.bold(false);
    blank(2);
    return p.take();
}

PodSheetContext PodSheetContext::fromSession()
{
    const Session &s = session();
    return {.main = gcnMain(), .hostName = s.gstrHostName, .workBranch = s.gstrWorkBranchCode};
}

// Texts without a leading number above 0 are dropped, so the result can be shorter than the list
// typed. A number typed twice does not return its row twice either. printPodSheet relies on both.
QList<QSqlRecord> podSheetRows(const PodSheetContext &ctx, const QStringList &typed)
{
    QVariantList values;
    QStringList marks;
    for (const QString &t : typed) {
        if (const qint64 n = leadingNumber(t); n > 0) {
            values << n;
            // One placeholder per number: three numbers give "?,?,?" inside IN, and the values
            // themselves are bound, not written into the SQL.
            marks << QStringLiteral("?");
        }
    }
    // Without a number the list inside IN would be empty, so no query is made.
    if (values.isEmpty()) return {};
    // Values bind by position: the numbers first, then the machine, then the branch, as the
    // question marks stand in the query.
    values << ctx.hostName << ctx.workBranch;
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo IN (%1) AND MachineID = ? "
                                          "AND BookingMode = 'Computer' AND BranchCode = ? AND MainStatus = 1 "
                                          "ORDER BY ConsignmentNo")
                               .arg(marks.join(QLatin1Char(','))),
                           values);
    QList<QSqlRecord> rows;
    while (q.next()) rows << q.record();
    return rows;
}

// Stricter than the reading in podSheetRows: the whole trimmed text must be a number. "601 A"
// fails here, though the sheet itself would take it as 601.
bool podSheetNumberExists(const PodSheetContext &ctx, const QString &typed)
{
    bool ok = false;
    const qint64 n = typed.trimmed().toLongLong(&ok);
    if (!ok) return false;
    return db::firstRow(ctx.main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo = ?"), {n}).has_value();
}

PodSheetResult printPodSheet(const PodSheetContext &ctx, const QStringList &typed)
{
    PodSheetResult r;
    try {
        // Fewer rows than texts means that some text was empty, unknown, repeated or not printable
        // here. Typing 601 twice finds one row for two texts and is refused.
        const QList<QSqlRecord> rows = podSheetRows(ctx, typed);
        // Every form carries a booking: a number the sheet would not print refuses it.
        if (rows.size() != typed.size()) {
            r.notice = {kNotFound, {}};
            return r;
        }
        QList<PodSheetForm> forms;
        for (const QSqlRecord &row : rows) forms << podSheetForm(row);
        // The rows are sorted, so the job is named after the lowest number on the sheet.
        const QString first = QString::number(forms.first().number);
        print::JobRequest job;
        job.printerName = print::currentPrinter();
        job.paperForm = QStringLiteral("ZVN2");
        job.documentName = QStringLiteral("POD Form ") + first;
        // A job that did not succeed returns with printed false and an empty notice, and no
        // booking is marked.
        if (!print::printLines(podSheetLayout(forms, PodSheetStyle::fromSession()), job)) return r;
        // Marked only once the sheet has printed.
        db::Transaction tx(ctx.main);
        // Repeats the conditions of podSheetRows, so a booking that has stopped meeting them since
        // it was read is not marked.
        for (const PodSheetForm &f : forms)
            db::execCount(ctx.main,
                          QStringLiteral("UPDATE Invoice SET PrintStatus = 1 WHERE ConsignmentNo = ? AND MachineID = ? "
                                         "AND BookingMode = 'Computer' AND BranchCode = ? AND MainStatus = 1"),
                          {f.number, ctx.hostName, ctx.workBranch});
        // One commit covers all the forms, and printed is set only after it. A database error
        // while marking therefore reports printed as false together with the error text, although
        // the paper is already out.
        tx.commit();
        r.printed = true;
    } catch (const db::DbError &e) {
        r.notice = {e.message(), {}};
    }
    return r;
}

}  // namespace reprint
