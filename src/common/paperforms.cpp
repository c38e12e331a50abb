#include "common/paperforms.h"

namespace common {

const QList<PaperForm> &paperForms()
{
    static const QList<PaperForm> forms = {
        {QStringLiteral("ZVN1"), 254.0, 101.6},  {QStringLiteral("ZVNN"), 193.0, 101.6},
        {QStringLiteral("ZVN2"), 254.0, 152.4},  {QStringLiteral("ZVNL"), 101.6, 50.8},
        {QStringLiteral("ZVNL2"), 152.4, 101.6}, {QStringLiteral("ZVN3"), 254.0, 304.8},
        {QStringLiteral("ZVN4"), 381.0, 304.8},  {QStringLiteral("ZVN5"), 152.4, 152.4},
        {QStringLiteral("ZVN6"), 101.6, 152.4},  {QStringLiteral("ZVNTP"), 76.2, 127.0},
        {QStringLiteral("ZVN7"), 158.7, 101.6},  {QStringLiteral("OrvP"), 228.6, 152.4},
        {QStringLiteral("ZVNA"), 101.6, 50.8},
    };
    return forms;
}

std::optional<PaperForm> findPaperForm(const QString &name)
{
    for (const PaperForm &f : paperForms())
        if (f.name == name) return f;
    return std::nullopt;
}

std::optional<QPageSize> paperFormPageSize(const QString &name)
{
    const auto f = findPaperForm(name);
    if (!f) return std::nullopt;
    return QPageSize(QSizeF(f->widthMm, f->heightMm), QPageSize::Millimeter, f->name, QPageSize::ExactMatch);
}

}  // namespace common
