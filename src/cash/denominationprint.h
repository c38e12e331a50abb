#pragma once

#include "cash/core/denominationcore.h"
#include "print/core/linedocument.h"
#include "print/core/linesettings.h"

class QWidget;

// The denomination report of a saved day: company, heading, one line per
// denomination with its count and value, and the stored total.
namespace cash {

struct ReportStyle : print::LineSettings {
    QString companyName;
    QString companyCity;
};
// The style of the session's report printer.
ReportStyle sessionReportStyle();

print::LineDocument denominationReport(const CountedDay &day, const ReportStyle &style);

enum class PrintResult { Printed, NoRow, Failed };
// Reads the day's row and prints it on the current printer (form "ZVN2"); tells
// the operator when there is no row or the printer fails.
PrintResult printDenomination(QSqlDatabase cn, const QDate &day, QWidget *parent);

}  // namespace cash
