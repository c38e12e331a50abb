#pragma once

#include "cash/denomination.h"
#include "print/linedocument.h"

class QWidget;

// The denomination report of a saved day: company, heading, one line per
// denomination with its count and value, and the stored total.
namespace cash {

struct ReportStyle {
    QString leftMargin;       // "" dot-matrix, two blanks LASER
    int lineWidth = 40;       // characters used for centring
    QString fontWide = QStringLiteral("Sans Serif 5Cpi");
    QString fontNormal = QStringLiteral("Draft 10Cpi");
    bool laser = false;
    int laserFontSize = 10;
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
