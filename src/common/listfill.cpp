/*
 * Builds SELECT statements from names given by the caller and puts the result into a list widget
 * or returns it as text. Names cannot be bound as parameters, so they are checked and then written
 * into the SQL, while condition values are bound in the order of their placeholders. A refused
 * name or code raises FillError before the database is asked, and the public functions turn it,
 * like a DbError, into a message and a false or empty result.
 */
#include "common/listfill.h"

#include "common/message.h"
#include "data/database.h"

#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace common {

namespace {

// Raised for a name or code the statement cannot take; shown like a database error.
struct FillError {
    QString number;
    QString description;
};

// One dot at most: "db.table" has two parts and goes on to the name check, "a.b.c" has three and
// is refused. The parts are not trimmed one by one, so blanks beside the dot reach
// db::isValidName.
bool validQualified(const QString &name)
{
    const QStringList parts = name.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 2) return false;
    for (const QString &p : parts)
        if (!db::isValidName(p)) return false;
    return true;
}

QString checkedTable(const QString &table)
{
    if (!validQualified(table)) throw FillError{QStringLiteral("3265"), QStringLiteral("Invalid table name: %1").arg(table)};
    return table.trimmed();
}

// "A, B" or "A": plain column names.
QString checkedColumns(const QString &columns)
{
    QStringList out;
    for (const QString &c : columns.split(QLatin1Char(','))) {
        if (!validQualified(c)) throw FillError{QStringLiteral("3265"), QStringLiteral("Invalid column name: %1").arg(columns)};
        out << c.trimmed();
    }
    return out.join(QStringLiteral(", "));
}

// "A", "A DESC", "A, B ASC".
QString checkedSort(const QString &sort)
{
    // The first group is the name without its direction, which lets validQualified check it alone:
    // " B DESC" captures "B". The pattern itself allows several dots; validQualified then holds
    // them to one.
    static const QRegularExpression item(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_.]*)(\\s+(ASC|DESC))?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString &part : sort.split(QLatin1Char(','))) {
        const auto m = item.match(part);
        if (!m.hasMatch() || !validQualified(m.captured(1)))
            throw FillError{QStringLiteral("3265"), QStringLiteral("Invalid sort order: %1").arg(sort)};
        out << part.trimmed();
    }
    return out.join(QStringLiteral(", "));
}

// Yields one placeholder for each call, as in "QTY >= ?" for QTY and GE, so the caller must append
// exactly one value for it, in the same order.
QString condition(const QString &column, const QString &code)
{
    const auto op = conditionOperator(code);
    if (!op || !validQualified(column))
        throw FillError{QStringLiteral("-2147217900"),
                        QStringLiteral("Incorrect syntax near '%1'.").arg(column.trimmed())};
    return column.trimmed() + QLatin1Char(' ') + *op + QStringLiteral(" ?");
}

void showFillError(const QString &procedure, const QString &number, const QString &description)
{
    ui::showMessage(QStringLiteral("Error %1 in procedure %2 of the Class Module clsCheck (filename clsCheck): %3")
                        .arg(number, procedure, description),
                    {}, ui::Icon::Warning);
}

QString numberOf(const db::DbError &e)
{
    // A native code that is not a whole number, such as "08S01" or an empty one, is replaced by
    // the general number; "2627" stays.
    bool ok = false;
    e.nativeCode().toLongLong(&ok);
    return ok ? e.nativeCode() : QStringLiteral("-2147217900");
}

void clearList(QWidget *list)
{
    if (auto *c = qobject_cast<QComboBox *>(list)) c->clear();
    else if (auto *l = qobject_cast<QListWidget *>(list)) l->clear();
}

void addItem(QWidget *list, const QString &text)
{
    if (auto *c = qobject_cast<QComboBox *>(list)) c->addItem(text);
    else if (auto *l = qobject_cast<QListWidget *>(list)) l->addItem(text);
}

// Only the first column is shown, so with DISTINCT over two columns the rows (A, 1) and (A, 2) add
// the item A twice.
bool fill(const QString &procedure, QWidget *list, QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    try {
        QSqlQuery q = db::exec(cn, sql, values);
        bool first = true;
        bool any = false;
        while (q.next()) {
            if (first) {
                // Cleared only when the first row is there, so a query that fails in db::exec
                // leaves the old items.
                clearList(list);
                first = false;
            }
            // A NULL value shows as an empty item.
            addItem(list, q.value(0).toString());
            any = true;
        }
        // An empty result is no failure: the list is emptied without a message, yet the answer is
        // false as after an error.
        if (!any) clearList(list);
        return any;
    } catch (const db::DbError &e) {
        showFillError(procedure, numberOf(e), e.message());
    } catch (const FillError &e) {
        showFillError(procedure, e.number, e.description);
    }
    return false;
}

}  // namespace

std::optional<QString> conditionOperator(const QString &code)
{
    if (code == QLatin1String("E")) return QStringLiteral("=");
    if (code == QLatin1String("NE")) return QStringLiteral("<>");
    if (code == QLatin1String("L")) return QStringLiteral("<");
    if (code == QLatin1String("LE")) return QStringLiteral("<=");
    if (code == QLatin1String("G")) return QStringLiteral(">");
    if (code == QLatin1String("GE")) return QStringLiteral(">=");
    if (code == QLatin1String("LK")) return QStringLiteral("LIKE");
    return std::nullopt;
}

// " 12 " is bound as the integer 12, "007" as 7 and "1.50" as 1.5; "12A" and an empty text stay as
// they came. A whole number too large for 64 bits falls through to double and may lose digits.
QVariant conditionValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString) return value;
    const QString t = value.toString().trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok) return n;
    const double d = t.toDouble(&ok);
    if (ok && !t.isEmpty()) return d;
    return value;
}

bool Control_Load(QWidget *list, const QString &table, const QString &columns, QSqlDatabase cn, const QString &sortOrder)
{
    QString sql;
    try {
        sql = QStringLiteral("SELECT DISTINCT ") + checkedColumns(columns) + QStringLiteral(" FROM ") + checkedTable(table);
        if (!sortOrder.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + checkedSort(sortOrder);
    } catch (const FillError &e) {
        showFillError(QStringLiteral("Control_Load"), e.number, e.description);
        return false;
    }
    return fill(QStringLiteral("Control_Load"), list, cn, sql, {});
}

// Takes columns before table, the reverse of Control_Load; both are QString, so swapped arguments
// still compile. Columns NAME, table T, CITY with E and QTY with an empty code2 give SELECT
// DISTINCT NAME FROM T WHERE CITY = ? AND QTY = ?.
bool Control_Load_StrCondition(QWidget *list, const QString &columns, const QString &table, QSqlDatabase cn,
                               const QString &column1, const QVariant &value1, const QString &code1,
                               const QString &column2, const QVariant &value2, const QString &code2,
                               const QString &sortOrder)
{
    const QString procedure = QStringLiteral("Control_Load_StrCondition");
    QString sql;
    QVariantList values;
    try {
        sql = QStringLiteral("SELECT DISTINCT ") + checkedColumns(columns) + QStringLiteral(" FROM ")
            + checkedTable(table) + QStringLiteral(" WHERE ") + condition(column1, code1);
        values << conditionValue(value1);
        if (!column2.trimmed().isEmpty()) {
            // An empty code2 means equals, whereas an empty code1 is refused by condition.
            sql += QStringLiteral(" AND ") + condition(column2, code2.isEmpty() ? QStringLiteral("E") : code2);
            values << conditionValue(value2);
        }
        if (!sortOrder.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + checkedSort(sortOrder);
    } catch (const FillError &e) {
        showFillError(procedure, e.number, e.description);
        return false;
    }
    return fill(procedure, list, cn, sql, values);
}

QString Fetch_Value(const QString &column, const QString &table, QSqlDatabase cn, const QString &column1,
                    const QVariant &value1, const QString &code1, const QString &column2, const QVariant &value2,
                    const QString &code2, const QString &sortOrder)
{
    const QString procedure = QStringLiteral("Fetch_Value");
    try {
        QString sql = QStringLiteral("SELECT ") + checkedColumns(column) + QStringLiteral(" FROM ") + checkedTable(table);
        QVariantList values;
        const bool has1 = !column1.trimmed().isEmpty();
        const bool has2 = !column2.trimmed().isEmpty();
        if (has1) {
            sql += QStringLiteral(" WHERE ") + condition(column1, code1);
            values << conditionValue(value1);
        }
        if (has2) {
            // The second condition may stand alone and then opens the WHERE itself.
            sql += (has1 ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "))
                + condition(column2, code2.isEmpty() ? QStringLiteral("E") : code2);
            values << conditionValue(value2);
        }
        // Without a condition the sort order is neither used nor checked.
        if ((has1 || has2) && !sortOrder.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + checkedSort(sortOrder);
        QSqlQuery q = db::exec(cn, sql, values);
        // No row gives "0", which a caller cannot tell from a stored 0.
        if (!q.next()) return QStringLiteral("0");
        const QVariant v = q.value(0);
        // Thrown here to be caught below, so a NULL shows a message and returns an empty text.
        if (v.isNull()) throw FillError{QStringLiteral("94"), QStringLiteral("Invalid use of Null")};
        if (v.typeId() == QMetaType::QDateTime) return db::toDateTime(v).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
        return v.toString();
    } catch (const db::DbError &e) {
        showFillError(procedure, numberOf(e), e.message());
    } catch (const FillError &e) {
        showFillError(procedure, e.number, e.description);
    }
    return {};
}

// The month is compared without regard to case but is not trimmed: 31 with "Nov" gives 30, and 30
// with "feb" gives 28. Other days pass unchanged, even 0 or 32 in APR.
int ClampDayToMonth(int day, const QString &monthAbbreviation)
{
    const QString m = monthAbbreviation.toUpper();
    if (day == 31 && (m == QLatin1String("APR") || m == QLatin1String("JUN") || m == QLatin1String("SEP")
                      || m == QLatin1String("NOV")))
        return 30;
    if (day > 27 && m == QLatin1String("FEB")) return 28;
    return day;
}

}  // namespace common
