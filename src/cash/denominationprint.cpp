/*
 * Lays out and prints the denomination report of a saved day. printDenomination reads the row with
 * findDay, sessionReportStyle gathers fonts, margin and company from the session, and
 * denominationReport turns the two into text lines without touching the database or the printer.
 * Counts typed in the window but not yet saved therefore do not reach the paper.
 */
#include "cash/denominationprint.h"

#include "common/message.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/printjob.h"
#include "session/session.h"

namespace cash {

using print::centred;
using print::rightNumber;

ReportStyle sessionReportStyle()
{
    const Session &s = session();
    ReportStyle st;
    st.takeSessionPrintSettings();
    st.companyName = s.gstrCompanyName;
    st.companyCity = s.gstrCompanyCity;
    return st;
}

print::LineDocument denominationReport(const CountedDay &day, const ReportStyle &st)
{
    const double size = st.isLaser() ? st.laserFontSize : 10;
    const print::PrintFont wide(st.fontWide, size), normal(st.fontNormal, size), bold(st.fontNormal, size, true);
    const QString m = st.leftMargin;
    print::LineDocument doc(normal);
    doc.line(m).line(m);
    const QString name = st.companyName.toUpper(), city = st.companyCity.toUpper();
    doc.line(wide, m + centred(name, st.lineWidth)).line(m);
    doc.line(wide, m + centred(city, st.lineWidth)).line(m).line(m);
    doc.line(bold, m + QStringLiteral("Denominaion Report as on ") + day.day.toString(QStringLiteral("dd-MM-yyyy")) +
                       QLatin1Char(':'));
    doc.font(normal).line(m).line(m);
    for (int i = 0; i < kDenominations; ++i) {
        // Characters after the margin: label 8, blank 1, count field 6, equals part 7, amount
        // field 12, together 34. The dashes and the total line have 12 blanks and then 22
        // characters, so they end in the same column. Changing one width means changing the
        // others.
        const QString text = m + QString::fromLatin1(denominations()[i].printLabel) + QLatin1Char(' ') +
                             rightNumber(QString::number(day.counts[i]), 6) + QStringLiteral("   =   ") +
                             rightNumber(amountText(lineAmount(i, day.counts[i])), 12);
        doc.line(text, i + 1 < kDenominations ? 60 : 0);
    }
    const QString dashes = m + QString(12, QLatin1Char(' ')) + QString(22, QLatin1Char('-'));
    doc.line(m).line(dashes);
    // The total is the one stored with the day, not a sum of the lines above.
    doc.line(bold, m + QString(12, QLatin1Char(' ')) + QStringLiteral("Total :   ") + rightNumber(amountText(day.totalPaise), 12));
    doc.line(normal, dashes);
    return doc;
}

PrintResult printDenomination(QSqlDatabase cn, const QDate &day, QWidget *parent)
{
    std::optional<CountedDay> row;
    try {
        row = findDay(cn, day);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message() + QString(5, QLatin1Char(' ')), session().gstrCompanyName, ui::Icon::Critical,
                        ui::Buttons::Ok, parent);
        return PrintResult::Failed;
    }
    // A day without a row is kept apart from a failed read, because the window's print command
    // moves the focus for NoRow alone.
    if (!row) {
        ui::showMessage(QStringLiteral("There is No Denomination Entry for ") + day.toString(QStringLiteral("dd-MMM-yyyy")),
                        QStringLiteral("Denomination Entry"), ui::Icon::Information, ui::Buttons::Ok, parent);
        return PrintResult::NoRow;
    }
    print::JobRequest job;
    job.printerName = print::currentPrinter();
    job.paperForm = QStringLiteral("ZVN2");
    job.documentName = QStringLiteral("Denomination Report");
    return print::printLines(denominationReport(*row, sessionReportStyle()), job) ? PrintResult::Printed
                                                                                  : PrintResult::Failed;
}

}  // namespace cash
