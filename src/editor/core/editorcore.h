#pragma once

#include "common/core/check.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The widget-free half of the table editors: a save is an ordered list of
// checks over what the screen holds, then one transaction; its outcome is a
// message and the control to focus, which the screen only shows.
namespace editor {

// A save's checks and notices are the screens' common ones.
using ui::Check;
using ui::Checks;
using ui::firstRefusal;
using ui::Notice;

// What a save did. Saved: rows were written and committed. Refused: a check
// failed, nothing written. NotWritten: the checks passed but no row was there
// to write (a row changed or removed at another counter, nothing chosen).
// Failed: the database refused; the transaction was rolled back.
struct Outcome {
    enum class Kind { Saved, Refused, NotWritten, Failed } kind = Kind::Refused;
    Notice notice;
    qint64 rows = 0;

    bool saved() const { return kind == Kind::Saved; }
    static Outcome refused(const Notice &n) { return {Kind::Refused, n, 0}; }
    static Outcome notWritten(const Notice &n) { return {Kind::NotWritten, n, 0}; }
    static Outcome done(const Notice &n, qint64 rows) { return {Kind::Saved, n, rows}; }
};

// Runs `write` in one transaction on `cn`: committed when it returns a Saved
// outcome, rolled back otherwise. A database error rolls back and becomes a
// Failed outcome that carries the database's text, titled `title`.
// A duplicate key refused by the database becomes the refusal `onDuplicate` when given.
Outcome inTransaction(QSqlDatabase cn, const std::function<Outcome()> &write, const QString &title = {},
                      const std::optional<Notice> &onDuplicate = std::nullopt);

// The text of a failure the screens show: what was not done, then the
// database's own words.
QString failureText(const QString &what, const QString &detail);

// Leading number of a text as the screens read their fields: blanks skipped,
// an optional sign, digits, one point, an exponent; 0 when none leads.
double leadingNumber(const QString &text);
// Whole number of a digits field (an empty text reads 0); nothing when the
// text is not all digits after trimming or does not fit 64 bits.
std::optional<qint64> wholeNumber(const QString &text);

// The leading whole number of a digits field (blanks skipped; 0 when none).
qint64 leadingWhole(const QString &text);

// Left-aligned in exactly `width` characters: cut, or padded with blanks.
QString fixedLeft(const QString &text, int width);

}  // namespace editor

namespace editor {
// Inside a transaction: holds the table against other writers until the end of
// it (PostgreSQL; SQLite's write transaction already holds the whole file), so
// a "read the highest number, then insert" step cannot interleave.
void lockForWrite(QSqlDatabase cn, const QString &table);
}  // namespace editor
