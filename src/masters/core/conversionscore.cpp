/*
 * Carries table rows to a text file and back through one fixed layout: 40 characters a field with
 * a "|" between, so field n, counted from 0, starts at character 41 × n. exportRows writes that
 * layout through fileLine; importFile cuts each line at the same positions and converts the pieces
 * by the types of the table's columns. The file has no header line, so its fields must stand in
 * the table's column order to be read back. chkDetail stands apart and asks the register whether a
 * day and branch already have books.
 */
#include "masters/core/conversionscore.h"

#include "data/database.h"

#include <QFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace masters::conversions {

namespace {

// Writing and reading both rest on this width, so a file written with one value cannot be read
// with another.
constexpr int kField = 40;

enum class Kind { Date, Text, Number, Boolean, None };

// Sorts a column's type into the few conversions fieldValue knows. A type not listed becomes None
// and its column is filled with null, so a table with a new column type needs a case here.
Kind kindOf(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: return Kind::Date;
    case QMetaType::QString: return Kind::Text;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Kind::Number;
    case QMetaType::Bool: return Kind::Boolean;
    default: return Kind::None;
    }
}

// Booleans become the words that fieldValue looks for on the way back. NULL becomes empty text,
// which fileLine then pads to a blank field.
QString valueText(const QVariant &v)
{
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

QVariant fieldValue(const QString &field, Kind kind, int size)
{
    // A text column narrower than the field limits what is taken: size 10 reads 10 characters. An
    // unknown size (0 or less) or one above 40 falls back to the whole field.
    const int width = size > 0 && size <= kField ? size : kField;
    switch (kind) {
    case Kind::Date: {
        const QString t = field.trimmed();  // a date's column size is its storage, not its text
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Kind::Text: return field.left(width).trimmed();
    case Kind::Number: {
        const double d = leadingNumber(field);
        if (d == double(qint64(d))) return qint64(d);  // whole numbers stay exact (consignment numbers)
        return d;
    }
    // Four characters are enough: "True" matches, while "False" is cut to "Fals" and gives 0, as a
    // blank field does.
    case Kind::Boolean: return field.left(4).trimmed() == QLatin1String("True") ? 1 : 0;
    case Kind::None: return {};
    }
    return {};
}

}  // namespace

const QStringList &importableTables()
{
    static const QStringList tables{QStringLiteral("ConNoBookMaster")};
    return tables;
}

QString fileLine(const QVariantList &values)
{
    QStringList fields;
    for (const QVariant &v : values) fields << fixedLeft(valueText(v), kField);
    return fields.join(QLatin1Char('|'));
}

Notice exportRows(QSqlDatabase cn, const QString &query, const QString &path, const QString &companyName,
                  const Progress &progress)
{
    try {
        QSqlQuery q = db::exec(cn, query);
        // The first row is fetched before the file is opened, because opening truncates; an empty
        // result thus leaves an existing file as it was.
        if (!q.next()) return {};
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {QStringLiteral("The file %1 could not be written: %2").arg(path, f.errorString()), {},
                    ui::Icon::Critical, {}};
        int rows = 0;
        // The first row is already current here, so the loop tests for the next one at its end; a
        // plain while would skip it.
        do {
            QVariantList values;
            for (int c = 0; c < q.record().count(); ++c) values << q.value(c);
            // Latin-1 gives one byte a character, which keeps the field positions the same in the
            // file as in the text.
            f.write(fileLine(values).toLatin1() + "\r\n");
            ++rows;
            if (progress) progress();
        } while (q.next());
        // Pushes out the buffered rows before success is reported, so a write error at this point
        // reaches the user.
        if (!f.flush())
            return {QStringLiteral("The file %1 could not be written: %2").arg(path, f.errorString()), {},
                    ui::Icon::Critical, {}};
        return {QStringLiteral("Cons No Book Records : %1 Successfully Converted.....!").arg(rows), companyName};
    } catch (const db::DbError &e) {
        return {e.message(), {}, ui::Icon::Critical, {}};
    }
}

ImportResult importFile(QSqlDatabase cn, const QString &path, const QString &table, const QString &companyName,
                        const Progress &progress)
{
    ImportResult r;
    // The table name goes into the SQL text, where a placeholder cannot stand, so a name outside
    // the list is turned away before a file or statement is touched.
    if (!importableTables().contains(table)) {
        r.notice = {QStringLiteral("%1 is not a table the register converts.").arg(table), companyName,
                    ui::Icon::Critical, {}};
        return r;
    }
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        r.notice = {QStringLiteral("File ") + path + QStringLiteral(" Does Not Exist..... Contact System Administrator"),
                    companyName, ui::Icon::Critical, {}};
        return r;
    }
    // The driver's table record does not find a table on the search path on PostgreSQL:
    // there the columns come from an empty result of the table.
    const QSqlRecord columns =
        db::isSqlite(cn) ? cn.record(table) : db::exec(cn, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).record();
    if (columns.isEmpty()) {
        r.notice = {QStringLiteral("The columns of %1 could not be read.").arg(table), QStringLiteral("Error"),
                    ui::Icon::Critical, {}};
        return r;
    }
    // The four lists run in parallel: index c means the same column in each, and also the field c
    // of a line.
    QStringList names, marks;
    QList<Kind> kinds;
    QList<int> sizes;
    for (int c = 0; c < columns.count(); ++c) {
        names << columns.fieldName(c);
        marks << QStringLiteral("?");
        kinds << kindOf(columns.field(c));
        sizes << columns.field(c).length();
        if (progress) progress();
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    while (!f.atEnd()) {
        QString line = QString::fromLatin1(f.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
        QVariantList values;
        // Column 2 is read from character 82, after two fields of 40 and two separators. Cutting
        // by position lets a value contain "|", and a short line yields empty fields for the
        // columns it lacks.
        for (int c = 0; c < names.size(); ++c)
            values << fieldValue(line.mid(c * (kField + 1), kField), kinds[c], sizes[c]);
        // On PostgreSQL a failed statement spoils the rest of its transaction, so one shared by
        // the whole file would lose the lines after the first refusal.
        const Outcome o = inTransaction(cn, [&] {
            db::exec(cn, insert, values);
            return Outcome::done({}, 1);
        });
        if (o.saved()) ++r.inserted;
        else ++r.refused;
        if (progress) progress();
    }
    r.notice = {r.inserted > 0 ? QStringLiteral(" No. of Consign No Book Records : %1").arg(r.inserted)
                               : QStringLiteral(" No Records For Conversion : 0"),
                companyName};
    return r;
}

bool chkDetail(QSqlDatabase cn, const QDate &day, const QString &branch, const QString &mode, const QDate &keyDate,
               const QString &keyBranch)
{
    const bool any = db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM ConNoBookMaster WHERE EntryDate = ? AND BranchCode = ?"),
                                {day, branch.trimmed()})
                         .toLongLong() > 0;
    if (!any) return false;
    if (mode == QLatin1String("N")) return true;
    // While editing, the book's own day and branch are no conflict; moving it to another day or
    // branch that already has books is.
    if (mode == QLatin1String("E")) return day != keyDate || branch.trimmed() != keyBranch.trimmed();
    return false;
}

}  // namespace masters::conversions
