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
    case When::CentreLogin:
        return !s.gblnHeadOffice
            && (s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO"));
    }
    return false;
}

}  // namespace reports
