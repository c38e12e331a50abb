/*
 * Reads the open month from a month database's name, tests the rules of a declaration against the
 * session, and builds two partly filled declarations. Both date functions share one parser, so a
 * name it can't read gives false in one and today unchanged in the other. The builders set neither
 * read nor definition, which the caller adds.
 */
#include "reports/engine/reportdeclaration.h"

#include "session/session.h"

#include <QLocale>
#include <optional>

namespace reports {

namespace {
// The open month database's month (1-12) and two-digit year.
std::optional<std::pair<int, int>> monthOf(const QString &monthDb)
{
    // The C locale keeps the month names English whatever the computer's language.
    const QLocale c = QLocale::c();
    bool ok = false;
    const int yy = monthDb.mid(6, 2).toInt(&ok);
    // "RWKDEC26" gives "DEC" and 26, so (12, 26); a year that is no number skips the loop.
    for (int m = 1; ok && m <= 12; ++m)
        if (c.monthName(m, QLocale::ShortFormat).toUpper() == monthDb.mid(3, 3).toUpper()) return std::pair{m, yy};
    return std::nullopt;
}
}  // namespace

bool inOpenMonth(const QDate &day, const QString &monthDb)
{
    const auto m = monthOf(monthDb);
    return m && day.month() == m->first && day.year() % 100 == m->second;
}

QDate openMonthResetDate(const QDate &today, const QString &monthDb)
{
    const auto m = monthOf(monthDb);
    if (!m) return today;
    // The day is capped first, as QDate would be invalid otherwise: 31 March with "FEB" in a
    // common year gives 28 February.
    return QDate(today.year(), m->first, qMin(today.day(), QDate(today.year(), m->first, 1).daysInMonth()));
}

bool holds(When when)
{
    const Session &s = session();
    switch (when) {
    case When::Never: return false;
    case When::Always: return true;
    case When::BranchMode: return !s.gblnHeadOffice;
    case When::HeadOffice: return s.gblnHeadOffice;
    // CentreOffice ignores the head office flag, so it is tested here first.
    case When::CentreLogin: return !s.gblnHeadOffice && holds(When::CentreOffice);
    case When::CentreOffice:
        return s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO");
    }
    return false;
}

ReportDeclaration dayScreen(const QString &objectName, const QString &title, const QString &dayCaption,
                            const QString &gridName, OpenDate openDate)
{
    ReportDeclaration d;
    d.objectName = objectName;
    d.windowTitle = d.title = title;
    d.gridName = gridName;
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.openDate = openDate;
    // Otherwise focusing the picker would overwrite the picked day with the server's.
    d.pickersTakeServerDate = false;
    d.filters = {makeFilter(FilterKind::FromDate, QStringLiteral("dtpDate"), dayCaption)};
    return d;
}

ReportDeclaration rangeListScreen(const QString &objectName, const QString &title, const QString &fromCaption,
                                  const QString &toCaption, const QString &orderText, const QString &gridName)
{
    ReportDeclaration d;
    d.objectName = objectName;
    d.windowTitle = d.title = title;
    d.gridName = gridName;
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    d.openDate = OpenDate::ServerDay;
    d.pickersTakeServerDate = false;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), fromCaption);
    // Under the default rule, Esc on this first date would close the window.
    from.escape = Escape::Exit;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), toCaption);
    // Told on Enter only, since orderOnShow stays false.
    to.dates.orderText = orderText;
    to.escape = Escape::Exit;
    d.filters << from << to;
    return d;
}

}  // namespace reports
