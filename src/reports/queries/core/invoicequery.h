#pragma once

#include "data/dialect.h"
#include "reports/engine/reportdefinition.h"

// The invoice query (frmQuery): computer bookings of a range of days, narrowed by
// consignment number, destination, party, branch and the beginning of the sender's name.
namespace reports {

struct InvoiceFilter {
    QDate from, to;
    QString number, destination, partyCode, branchCode, partyName;  // trimmed; empty = not set

    bool anySet() const;
};

// The grid's query: the number alone (and live) when it is set; else one condition per
// set filter and live bookings only, except that the party name alone also lists
// cancelled ones; computer bookings of the range, by day and number. The sender prefix
// compares without case, its "%", "_" and "!" literal; on SQLite, whose LIKE cannot use
// the index of UPPER(FromAddress1), the same prefix bounds that index's range, which
// holds the same rows as the LIKE (a LIKE of a bound pattern is prepared again by the
// library at each value, so the statement could not be kept). With
// the number set the range is read in one statement (ReportQuery::whole); with the prefix
// set, so too when it finds at most a thousand rows (ReportQuery::wholeUpTo).
ReportQuery invoiceQuery(const InvoiceFilter &f, const db::Dialect &dialect);
// The cascade: the destinations, the party codes (of the destination when set) and the
// branch codes (of the destination and party when set) of the range's computer
// bookings, cancelled ones included.
ReportQuery invoiceListQuery(const InvoiceFilter &f, const QString &column);
// The 25 columns (the amount the constant 0), no total row.
ReportDefinition invoiceQueryDefinition();
// The LIKE pattern of a prefix: "!", "%" and "_" escaped with "!", then "%".
QString prefixPattern(const QString &prefix);

}  // namespace reports
