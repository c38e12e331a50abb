/*
 * Turns statements and bound values into the form libpq takes. The two mark functions scan the SQL
 * the same way, so the nth "?" outside quotes gets the same position in both. PgValues keeps
 * parallel lists, one entry a value, with its pointers leading into its own texts.
 */
#include "data/pgvalues.h"

#include "data/boundvalues.h"
#include "data/database.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace db::pg {

QByteArray numberedMarks(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    // Null outside quotes, else the quote character that must close them. A doubled quote closes
    // and reopens at once, so the "?" in 'it''s ?' stays text.
    QChar quote;
    int n = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
            continue;
        }
        out += c;
    }
    return out.toUtf8();
}

QByteArray inlinedMarks(const QString &sql, const QList<QByteArray> &literals)
{
    QByteArray out;
    out.reserve(sql.size() + 64);
    QChar quote;
    int n = 0;
    qsizetype from = 0;  // the start of the text not yet written
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            out += QStringView(sql).mid(from, i - from).toUtf8();
            // With the one literal 7, "a = ? AND b = ?" becomes "a = 7 AND b = $2".
            out += n < literals.size() ? literals.at(n) : "$" + QByteArray::number(n + 1);
            ++n;
            from = i + 1;
        }
    }
    out += QStringView(sql).mid(from).toUtf8();
    return out;
}

PgValues::PgValues(QSqlDatabase, const QVariantList &values) : PgValues(values)
{
}

PgValues::PgValues(const QVariantList &values)
{
    texts.reserve(size_t(values.size()));
    for (const QVariant &raw : values) {
        const QVariant v = toSqlValue(Engine::Postgres, raw);
        QByteArray text;
        int format = 0;
        if (!boundNull(v)) {
            switch (v.typeId()) {
            case QMetaType::QDate: text = v.toDate().toString(Qt::ISODate).toLatin1(); break;
            case QMetaType::QTime: text = v.toTime().toString(Qt::ISODateWithMs).toLatin1(); break;
            case QMetaType::QByteArray:
                text = v.toByteArray();
                // Binary format: the bytes go unescaped and their length is taken from lengths, so
                // zero bytes survive.
                format = 1;
                break;
            default: text = v.toString().toUtf8();
            }
            // A null text means SQL NULL below, so an empty value needs an empty but non-null
            // array.
            if (text.isNull()) text = QByteArray("");
        }
        texts.push_back(text);
        formats.push_back(format);
        lengths.push_back(int(text.size()));
    }
    // These point into the buffers of texts, so texts must stay alive and unchanged while they are
    // used.
    for (const QByteArray &t : texts) pointers.push_back(t.isNull() ? nullptr : t.constData());
}

}  // namespace db::pg
