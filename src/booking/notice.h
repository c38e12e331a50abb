#pragma once

#include <QString>

// What widget-free services hand a screen to show, and the user category test they share.
namespace booking {

// A message for the operator: text, title (empty: the program's title).
struct Notice {
    QString text;
    QString title;
};

// "Super Administrator" or "Administrator", compared exactly.
inline bool isAdministrator(const QString &category)
{
    return category == QLatin1String("Super Administrator") || category == QLatin1String("Administrator");
}

}  // namespace booking
