/*
 * Trimmed text goes in and display text comes out; formatPieces hands back what it cannot read,
 * while the weight and amount formats turn it into zero.
 */
#include "booking/save/chargeentry.h"

namespace booking {

QString formatPieces(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.contains(QLatin1Char('+')) || v <= 1) return t;
    return QStringLiteral("1+") + QString::number(v - 1, 'g', 15);
}

QString formatWeight(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    return QString::number(t.toDouble(), 'f', 3);
}

QString formatAmount(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    return QString::number(t.toDouble(), 'f', 2);
}

}  // namespace booking
