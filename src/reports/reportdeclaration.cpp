/*
 * Evaluates the When rules against the current session and prepares the shared part of one-day
 * screens.
 */
#include "reports/reportdeclaration.h"

#include "session/session.h"

namespace reports {

bool holds(When when)
{
    const Session &s = session();
    switch (when) {
    case When::Never: return false;
    case When::Always: return true;
    case When::BranchMode: return !s.gblnHeadOffice;
    case When::HeadOffice: return s.gblnHeadOffice;
    // Narrower than BranchMode: the office type must also match one of the two texts exactly,
    // capitals included.
    case When::CentreLogin:
        return !s.gblnHeadOffice
            && (s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO"));
    }
    // Reached only by a value outside the enumeration.
    return false;
}

ReportDeclaration dayScreen(const QString &objectName, const QString &title, const QString &dayCaption,
                            const QString &gridName, OpenDate openDate)
{
    // Leaves the definition and the read unset; the caller adds them.
    ReportDeclaration d;
    d.objectName = objectName;
    d.windowTitle = d.title = title;
    d.gridName = gridName;
    d.previewCaption = QStringLiteral("&View");
    d.previewName = QStringLiteral("cmdView");
    d.openDate = openDate;
    d.pickersTakeServerDate = false;
    d.filters = {makeFilter(FilterKind::FromDate, QStringLiteral("dtpDate"), dayCaption)};
    return d;
}

}  // namespace reports
