#pragma once

#include "common/core/check.h"

#include <QString>

// What widget-free services hand a screen to show, and the small tests their checks share.
namespace booking {

// A message for the operator: the common notice (message, title, icon, focus).
using Notice = ui::Notice;

// "Super Administrator" or "Administrator", compared exactly.
inline bool isAdministrator(const QString &category)
{
    return category == QLatin1String("Super Administrator") || category == QLatin1String("Administrator");
}

// A text that is empty once trimmed: a field left blank.
inline bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

}  // namespace booking
