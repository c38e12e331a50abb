#pragma once

#include <QString>
#include <QStringList>

// Text columns the firm's server grouped and compared without regard to letter case
// (DESIGN.md "Text comparison") that the month's tables keep as plain text (transaction
// mode, payment type, booking type, users and machines): a report groups them by their
// upper-case form, shows the group's least spelling and compares a chosen value the
// same way, so "CASH" and "Cash" are one line on both engines.
namespace reports {

// "UPPER(a), UPPER(b)": the group key.
inline QString foldedKeys(const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns) out << QStringLiteral("UPPER(%1)").arg(c);
    return out.join(QStringLiteral(", "));
}

// "MIN(a), MIN(b)": the spelling a group shows.
inline QString foldedShown(const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns) out << QStringLiteral("MIN(%1)").arg(c);
    return out.join(QStringLiteral(", "));
}

// "UPPER(a) = UPPER(?)": a chosen value compared as the server does.
inline QString foldedEquals(const QString &column) { return QStringLiteral("UPPER(%1) = UPPER(?)").arg(column); }

// Equal as the server compares the folded columns.
inline bool sameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace reports
