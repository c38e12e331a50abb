/*
 * Turns the texts typed for each denomination into whole piece counts, totals them and keeps one
 * counted day in the DENOMINATION table. Amounts are computed in integer paise and become rupees
 * only for display and for the TotalAmount column. The denomination list ties it together: its
 * index is shared by the entry texts, the counts, the SQL columns and the bound values. A day read
 * by findDay carries its RowVersion, which saveDay needs back to write an edit.
 */
#include "cash/core/denominationcore.h"

#include "data/database.h"

#include <QSqlQuery>
#include <cmath>

namespace cash {

const std::array<Denomination, kDenominations> &denominations()
{
    // The order is binding: position i here is position i in Counts, in the entry's texts and in
    // the column list of each statement. The second value is the face in paise, so 0.25 is 25 and
    // sums stay exact.
    static const std::array<Denomination, kDenominations> list{{
        {"Thousand", 100000, "txtThousand", "lblThousand", "1000 X", "1000  * "},
        {"FiveHundred", 50000, "txtFiveHundred", "lblFiveHundred", "500 X", " 500  * "},
        {"Hundred", 10000, "txtHundred", "lblHundred", "100 X", " 100  * "},
        {"Fifty", 5000, "txtFifty", "lblFifty", "50 X", "  50  * "},
        {"Twenty", 2000, "txtTwenty", "lblTwenty", "20 X", "  20  * "},
        {"Ten", 1000, "txtTen", "lblTen", "10 X", "  10  * "},
        {"Five", 500, "txtFive", "lblFive", "5 X", "   5  * "},
        {"Two", 200, "txtTwo", "lblTwo", "2 X", "   2  * "},
        {"One", 100, "txtOne", "lblOne", "1 X", "   1  * "},
        {"FiftyPaise", 50, "txtFiftyPaise", "lblFiftyPaise", "0.50 X", "0.50  * "},
        {"TwentyFivePaise", 25, "txtTwentyfivePaise", "lblTwentyFivePaise", "0.25 X", "0.25  * "},
        {"TwentyPaise", 20, "txtTwentyPaise", "lblTwentyPaise", "0.20 X", "0.20  * "},
        {"TenPaise", 10, "txtTenPaise", "lblTenPaise", "0.10 X", "0.10  * "},
        {"FivePaise", 5, "txtFivePaise", "lblFivePaise", "0.05 X", "0.05  * "},
    }};
    return list;
}

// Yields a count only for a whole number from 0 up to, but not including, 1e15. The range test is
// negated as a whole so that NaN, which fails every comparison, is refused too. Below 1e15 a
// double holds whole numbers exactly, so the cast loses nothing.
std::optional<qint64> countOf(const QString &text)
{
    const double v = editor::leadingNumber(text);
    if (!(v >= 0 && v < 1e15) || v != std::floor(v)) return std::nullopt;
    return qint64(v);
}

// More lenient than countOf: a fraction is multiplied out and rounded to the paisa, so 2.5 at
// index 1 (50000 paise) gives 125000, although saveDay would refuse that text.
qint64 shownAmount(int index, const QString &text)
{
    return std::llround(editor::leadingNumber(text) * double(denominations()[index].facePaise));
}

qint64 lineAmount(int index, qint64 count)
{
    return denominations()[index].facePaise * count;
}

// Two pieces of 1000 and three of 0.50 give 200000 + 150 = 200150 paise.
qint64 totalOf(const Counts &counts)
{
    qint64 total = 0;
    for (int i = 0; i < kDenominations; ++i) total += lineAmount(i, counts[i]);
    return total;
}

QString amountText(qint64 paise)
{
    // The sign is taken off first because integer division would lose it: -5 / 100 is 0, yet the
    // result must read "-0.05".
    const qint64 a = paise < 0 ? -paise : paise;
    return (paise < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

// 1250 paise becomes "12.50", then "12.5"; 150000 becomes "1500.00", then "1500". The decimal
// point stops the loop, so zeros of the whole part survive.
QString storedAmountText(qint64 paise)
{
    QString text = amountText(paise);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

QString alreadyMadeText(const QDate &day)
{
    return QStringLiteral("Denomination Entry Already made for  ") + day.toString(QStringLiteral("dd-MMM-yyyy"));
}

QString noEntryText(const QDate &day)
{
    return QStringLiteral("There is No Denomination Entry for  ") + day.toString(QStringLiteral("dd-MMM-yyyy"));
}

namespace {

QString columnList()
{
    QStringList cols;
    for (const Denomination &d : denominations()) cols << QString::fromLatin1(d.column);
    return cols.join(QStringLiteral(", "));
}

}  // namespace

std::optional<CountedDay> findDay(QSqlDatabase cn, const QDate &day)
{
    const auto r = db::firstRow(cn,
                                QStringLiteral("SELECT %1, CAST(ROUND(TotalAmount * 100) AS BIGINT), RowVersion "
                                               "FROM DENOMINATION WHERE DenominationDate = ?")
                                    .arg(columnList()),
                                {day});
    if (!r) return std::nullopt;
    // The two values after the denomination columns are the total in paise and the RowVersion. The
    // total is the stored one, not a new sum of the counts.
    CountedDay d{day, {}, r->value(kDenominations).toLongLong(), r->value(kDenominations + 1).toInt()};
    for (int i = 0; i < kDenominations; ++i) d.counts[i] = r->value(i).toLongLong();
    return d;
}

editor::Outcome saveDay(QSqlDatabase cn, const DenominationEntry &e)
{
    using editor::Outcome;
    // Any other mode ends here without a notice and before the database is touched.
    if (e.mode != QLatin1String("New") && e.mode != QLatin1String("Edit")) return Outcome::notWritten({});
    Counts counts{};
    // Every text must pass before the transaction starts; the first bad one ends the save and its
    // box is named in the notice.
    for (int i = 0; i < kDenominations; ++i) {
        const auto c = countOf(e.texts[i]);
        if (!c)
            return Outcome::refused({QStringLiteral("Enter the number of pieces as a whole number (0 or more)."),
                                     kTitle, ui::Icon::Information, QString::fromLatin1(denominations()[i].box)});
        counts[i] = *c;
    }
    const double total = double(totalOf(counts)) / 100.0;
    const ui::Notice already{alreadyMadeText(e.day), kTitle, ui::Icon::Information, QStringLiteral("dtpDate")};
    return editor::inTransaction(
        cn,
        [&] {
            // Binding order matters: the counts in list order, then the total, which both
            // statements share; each branch appends its own last values.
            QVariantList values;
            for (qint64 c : counts) values << c;
            values << total;
            if (e.mode == QLatin1String("New")) {
                // Looked up inside the transaction, so an existing day is refused rather than
                // inserted twice.
                if (findDay(cn, e.day)) return Outcome::refused(already);
                db::exec(cn,
                         QStringLiteral("INSERT INTO DENOMINATION (%1, TotalAmount, DenominationDate) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(columnList()),
                         values << e.day);
                return Outcome::done({QStringLiteral("Successfully Denomination Entry Saved."), kTitle,
                                      ui::Icon::Information, QStringLiteral("cmdPrint")}, 1);
            }
            QStringList sets;
            for (const Denomination &d : denominations()) sets << QString::fromLatin1(d.column) + QStringLiteral(" = ?");
            // The row is matched on the version the entry was loaded with, and a successful update
            // raises it by one. Of two edits loaded at version 3, the first leaves 4 and the
            // second matches no row.
            const int n = db::execCount(cn,
                                        QStringLiteral("UPDATE DENOMINATION SET %1, TotalAmount = ?, RowVersion = RowVersion + 1 "
                                                       "WHERE DenominationDate = ? AND RowVersion = ?")
                                            .arg(sets.join(QStringLiteral(", "))),
                                        values << e.day << e.version);
            if (n == 0)
                return Outcome::notWritten({QStringLiteral("Not Updated: the count of this day was changed at another "
                                                           "counter. Show the day again."),
                                            kTitle, ui::Icon::Information, QStringLiteral("cmdEdit")});
            return Outcome::done({QStringLiteral("Successfully Denomination Entry Updated."), kTitle,
                                  ui::Icon::Information, QStringLiteral("cmdPrint")}, n);
        },
        kTitle, already);
}

}  // namespace cash
