#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The day's cash count by denomination (DENOMINATION), without widgets.
namespace cash {

inline constexpr int kDenominations = 14;

struct Denomination {
    const char *column;     // DENOMINATION column
    qint64 facePaise;       // face value in paise
    const char *box;        // count box
    const char *amountLabel;
    const char *caption;    // "1000 X"
    const char *printLabel; // eight characters: "1000  * "
};
// In entry (and print) order: 1000 rupees down to 5 paise.
const std::array<Denomination, kDenominations> &denominations();

using Counts = std::array<qint64, kDenominations>;

// The count a box stores: the leading number of its text (12abc is 12; abc and an
// empty box are 0) when it is a whole number of pieces, 0 or more; nothing otherwise.
std::optional<qint64> countOf(const QString &text);
// The amount a box shows, in paise: the leading number of its text (fractions and
// signs included) times the face value.
qint64 shownAmount(int index, const QString &text);
// The value of a count in paise, and the day's total.
qint64 lineAmount(int index, qint64 count);
qint64 totalOf(const Counts &counts);
// Paise as the screen and print show them: "1514.00".
QString amountText(qint64 paise);
// A stored total as a shown day's total box reads it: the number as it stands, no
// decimals for a whole amount ("4100", "5000.6", "0.05").
QString storedAmountText(qint64 paise);

struct CountedDay {
    QDate day;
    Counts counts{};
    qint64 totalPaise = 0;  // as stored
    int version = 0;
};
std::optional<CountedDay> findDay(QSqlDatabase cn, const QDate &day);

// "Denomination Entry Already made for  " + date, and its title.
QString alreadyMadeText(const QDate &day);
QString noEntryText(const QDate &day);  // "There is No Denomination Entry for  " + date
inline const QString kTitle = QStringLiteral("Denomination");

struct DenominationEntry {
    QString mode;  // "New", "Edit", "View" or empty
    QDate day;
    std::array<QString, kDenominations> texts;  // the count boxes
    int version = 0;                             // Edit: the version shown
};
// Counts checked (whole, 0 or more; the first bad box takes the focus), the total
// worked out from them, then in one transaction the insert (New; a second row of
// the day is refused) or the update of the day shown (Edit; a day changed at
// another counter since is not overwritten).
editor::Outcome saveDay(QSqlDatabase cn, const DenominationEntry &entry);

}  // namespace cash
