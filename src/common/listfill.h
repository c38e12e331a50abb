#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

// Filling lists with the distinct values of a column and fetching one value.
// Table, column and sort names are constants of the calling screen: each is
// checked to be a plain name (or database.name) and refused otherwise; the
// condition values are always bound parameters.
namespace common {

// A condition code ("E", "NE", "L", "LE", "G", "GE", "LK") as its SQL operator;
// nothing for any other code (compared exactly, upper case).
std::optional<QString> conditionOperator(const QString &code);

// The value as it is bound: a text that reads as a number is bound as a number,
// any other text, date or number as it is.
QVariant conditionValue(const QVariant &value);

// List controls: QComboBox or QListWidget. Each returns true when at least one
// row came back; on failure the message "Error <n> in procedure …" is shown and
// the list keeps what it held.
bool Control_Load(QWidget *list, const QString &table, const QString &columns, QSqlDatabase cn,
                  const QString &sortOrder = {});
bool Control_Load_StrCondition(QWidget *list, const QString &columns, const QString &table, QSqlDatabase cn,
                               const QString &column1, const QVariant &value1, const QString &code1,
                               const QString &column2 = {}, const QVariant &value2 = {},
                               const QString &code2 = {}, const QString &sortOrder = {});
// The first column of the first row as text; "0" when no row comes back; an
// empty text after a failure (a NULL value included).
QString Fetch_Value(const QString &column, const QString &table, QSqlDatabase cn, const QString &column1 = {},
                    const QVariant &value1 = {}, const QString &code1 = {}, const QString &column2 = {},
                    const QVariant &value2 = {}, const QString &code2 = {}, const QString &sortOrder = {});

// 31 becomes 30 in APR, JUN, SEP, NOV; above 27 becomes 28 in FEB (any year).
int ClampDayToMonth(int day, const QString &monthAbbreviation);

}  // namespace common
