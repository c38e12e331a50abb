#pragma once

#include "common/frmhelpnew.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// The consignee address book search (button "cmdSearch"): the addresses kept for the
// consignee's mobile number, destination and party, newest first, offered in the lookup
// dialog; the one picked fills consignee lines 1 to 3.
namespace booking {

class AddressBlock;
class CityPicker;

struct ConsigneeKeys {
    QString mobileNo;    // consignee line 5
    QString cityCode;
    QString partyCode;   // empty: addresses kept without a party
    QString postalCode;  // empty: any pincode; else pincodes beginning with it
};

class ConsigneeBlock {
public:
    // The lookup of the address book (configuration TBL_TO_CUSTOMER_MASTER); every value bound.
    static common::LookupQuery query(const ConsigneeKeys &keys);
    // Shows the dialog on the configuration connection; the three lines picked, or nothing
    // (no address kept, or the operator cancelled). Database errors are thrown.
    static std::optional<std::array<QString, 3>> pick(QSqlDatabase config, const ConsigneeKeys &keys,
                                                      QWidget *parent);

    // The look-up of the consignee's mobile line: exactly one address kept fills lines 1
    // to 4 (a missing line 2 to 4 as "-"); any other count offers the list, whose pick
    // fills lines 1 to 3. Database errors are thrown.
    struct Help {
        enum class Outcome { None, OneRow, Picked } outcome = Outcome::None;
        std::array<QString, 4> lines;
    };
    static Help help(QSqlDatabase config, const ConsigneeKeys &keys, QWidget *parent);
};

// Enter on the consignee's mobile line (line 5) of the full counters. Where the
// destination asks for the consignee's mobile (an SMS city), a "Normal" booking of mode
// "Paid" or "Acct. Party" needs ten digits: an empty line asks whether the operator wants
// to enter one; any other mode or type looks the address book up whatever the line
// holds. Elsewhere an empty line goes to line 1 and a filled one needs ten characters.
struct MobileLineEnter {
    enum class Next { AddressHelp, LineOne, Ask, Refused } next = Next::AddressHelp;
    QString refusal;  // Refused: told; the line is emptied and keeps the focus
};
MobileLineEnter consigneeMobileEnter(const QString &line, bool smsCity, const QString &mode, const QString &type);

// F3, F4 and the counter's hot cities on consignee line 1 or 4 (`i` 0 or 3): F4 takes the
// line of the last weighed entry, F3 on line 4 the destination's city name, F5 to F12 with
// or without Shift the hot city's name. Returns the control that takes the focus next (the
// line itself when it stays; line 2 after a filled line 1; `afterLines` after F4 on line 4),
// or null when the key is none of these.
QWidget *consigneeRecallKey(const AddressBlock &to, const CityPicker &city, int i, QKeyEvent *k, QWidget *afterLines);

// The hint "Enter Mobile No." (lblSMSStatus) right of the consignee's mobile line in its
// grid on the screen (`left`: in the column left of it): hidden (its room kept), shown while
// the line has the focus.
QLabel *mobileLineHint(QLineEdit *mobile, QWidget *screen, bool left = false);

}  // namespace booking
