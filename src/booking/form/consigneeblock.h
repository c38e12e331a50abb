#pragma once

#include "common/frmhelpnew.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

class QWidget;

// The consignee address book search (button "cmdSearch"): the addresses kept for the
// consignee's mobile number, destination and party, newest first, offered in the lookup
// dialog; the one picked fills consignee lines 1 to 3.
namespace booking {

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

}  // namespace booking
