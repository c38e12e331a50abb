/*
 * Runs a save in one database transaction, and reads or shapes the texts of fields.
 * inTransaction() turns what the write returns or throws into an Outcome: a DbError ends there,
 * while exceptions of other types go on to the caller. lockForWrite() throws its errors, so it
 * belongs inside the write given to inTransaction().
 */
#include "editor/core/editorcore.h"

#include "data/dberror.h"
#include "data/transaction.h"

#include <QRegularExpression>

namespace editor {

Outcome inTransaction(QSqlDatabase cn, const std::function<Outcome()> &write, const QString &title,
                      const std::optional<Notice> &onDuplicate)
{
    try {
        db::Transaction tx(cn);
        Outcome out = write();
        if (out.saved())
            tx.commit();
        else
            tx.rollback();
        return out;
    } catch (const db::DbError &e) {
        if (onDuplicate && e.isDuplicate()) return Outcome::refused(*onDuplicate);
        return {Outcome::Kind::Failed, {failureText(QStringLiteral("Nothing was saved."), e.message()), title,
                                        ui::Icon::Critical, {}}, 0};
    }
}

QString failureText(const QString &what, const QString &detail)
{
    return detail.trimmed().isEmpty() ? what : what + QLatin1Char('\n') + detail.trimmed();
}

double leadingNumber(const QString &text)
{
    // "12.5 kg" reads 12.5, and "1e" reads 1 because an exponent without digits is left out.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

std::optional<qint64> wholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    // A sign fails here, so "-5" gives nothing; 9223372036854775808 passes but is refused by
    // toLongLong().
    for (QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

qint64 leadingWhole(const QString &text)
{
    qint64 n = 0;
    int i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    // Eighteen digits at most: 999999999999999999 fits a qint64, some 19-digit numbers do not.
    // Later digits are ignored.
    for (int digits = 0; i < text.size() && text.at(i).isDigit() && digits < 18; ++i, ++digits)
        n = n * 10 + text.at(i).digitValue();
    return n;
}

QString fixedLeft(const QString &text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace editor

#include "data/database.h"

namespace editor {

void lockForWrite(QSqlDatabase cn, const QString &table)
{
    if (db::isSqlite(cn)) return;
    // The name becomes part of the statement text, since a table name cannot be a bound value.
    if (!db::isValidName(table)) throw db::DbError(db::ErrorKind::Other, QStringLiteral("Bad table name"));
    db::exec(cn, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
}

}  // namespace editor
