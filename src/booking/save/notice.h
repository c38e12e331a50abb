#pragma once

#include "common/check.h"

#include <QString>

// What widget-free services hand a screen to show, and the user category test they share.
namespace booking {

// A message for the operator: the common notice (message, title, icon, focus).
using Notice = ui::Notice;

// "Super Administrator" or "Administrator", compared exactly.
inline bool isAdministrator(const QString &category)
{
    return category == QLatin1String("Super Administrator") || category == QLatin1String("Administrator");
}

}  // namespace booking
