#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The writes of the service prints: the premium finish, the COD receipt number and the
// hand-over of a bulk consignee row to the partner courier. Each runs in one transaction.
namespace db::proc {

// A flyer of the premium stock: the digits of its number (FLYER_NO) and the text left
// when that number (without leading zeros) is taken out of it (FLYER_TYPE).
// FL00123 -> FL00 / 123; 12AB12 -> 12AB12 / 1212. Nothing for a flyer without digits or
// with more digits than a stock number holds: such a flyer matches no stock row.
struct FlyerKey {
    QString type;
    qint64 number = 0;
};
std::optional<FlyerKey> flyerKey(const QString &flyer);

struct PremiumFinish {
    qint64 consignmentNo = 0;
    qint64 premiumNo = 0;
    QString flyer;  // as typed (trimmed)
    double weight = 0;
    QString user;
    QString machine;
};

// What the flyer stock said: not in the stock (or no digits), first use, or used before.
enum class FlyerUse { Unknown, First, Duplicate };

// After the premium note printed: the booking row (premium number, origin "ORV", flyer,
// weight, the update stamps), the premium-number log row and the flyer's book-out, all
// or none. A first use claims the flyer (AC_STATUS 0 -> 1); a used one gets the DUP_
// columns and its first use stays. Throws DbError (rolled back).
FlyerUse finishPremium(QSqlDatabase cnMain, const PremiumFinish &finish);

// The COD receipt number of a booking: the stored one, or the next number of the
// "COD" counter stored in the row that has none yet (with the user, the server's time
// and the machine), in one transaction. When another counter stored one meanwhile, the
// drawn number goes back and the stored one is the answer. "00000" format.
// Nothing when the booking has no row. Throws DbError.
struct CodReceipt {
    QString number;
    bool issued = false;  // drawn now (false: reused)
};
std::optional<CodReceipt> sp_AutoCOD_ReceiptNo(QSqlDatabase cnMain, qint64 consignmentNo, const QString &user,
                                               const QString &machine);

// The receipt number's text: at least five digits.
QString codReceiptText(qint64 number);

// One consignee row as the hand-over passes it to the partner courier.
struct HandOverRow {
    qint64 tranId = 0;
    QString to1, to2, to3, destination, state, pincode, mobile, custRef;
    double weight = 0;
};

// Hands one consignee row over to the partner courier: CourierName 'KORVEL',
// PROCESSSTATUS 1 on the row of that TRANID in `addressTable` (a name from
// db::qualified, the month the row was listed from). True when the row changed; a
// repeat changes nothing. Throws DbError.
bool SP_KORVEL_BOOKING(QSqlDatabase cnMain, const QString &addressTable, const HandOverRow &row, const QString &user);

}  // namespace db::proc
