#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The register of consignment-number books handed to staff (ConNoBookMaster),
// without widgets: the day list, the save of a new or edited book, the delete.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::books {

// A register row is named by its day, branch and numbers; the version is the
// one the day list showed, so an edit never overwrites a newer one.
struct BookKey {
    QDate entryDate;
    QString branchCode;
    qint64 start = 0;
    qint64 end = 0;
    int version = 0;
};

struct BookEntry {
    QString mode;  // "N" add, "E" edit, "D" delete, "V" view
    QDate entryDate;
    QString branchCode;
    QString staffName;
    QString bookingMode;
    QString bookType;
    QString startText;
    QString endText;
    QString paidText;
    std::optional<BookKey> key;  // the row taken from the day list (Edit)
};

struct Writer {
    QString loginUser;
    QString hostName;
};

extern const QString kCancelUnequal;  // the CANCEL refusal: the end number becomes the start
// The save's checks, in order.
Checks<BookEntry> saveChecks(const QString &companyName);
// Documents in a book: end − start + 1 (0 when the numbers are not a range).
qint64 totalDocs(qint64 start, qint64 end);
// Checks, then in one transaction the insert (N) or the update of the kept row (E).
Outcome saveBook(QSqlDatabase cn, const BookEntry &entry, const Writer &who, const QString &companyName);
// Deletes the row of the key; NotWritten when it is no longer there.
Outcome deleteBook(QSqlDatabase cn, const BookKey &key, const QString &companyName);

// True when a book of the month starts or ends with the number.
bool numberRegistered(QSqlDatabase cn, qint64 number);

struct BookRow {
    QDate entryDate;
    QString branchCode;
    QString branchName;
    QString staffName;
    qint64 start = 0;
    qint64 end = 0;
    QString bookType;
    qint64 totalDocs = 0;
    qint64 paidPaise = 0;
    QString bookingMode;
    int version = 0;
    BookKey key() const { return {entryDate, branchCode, start, end, version}; }
};
// The books of a day (and a branch when given), by branch; names from BranchMaster.
QList<BookRow> dayBooks(QSqlDatabase main, QSqlDatabase config, const QDate &day, const QString &branch = {});
// The branch codes that have books on the day.
QStringList dayBranches(QSqlDatabase main, const QDate &day);

// BranchMaster: the name of a code, or nothing; all branches by code.
std::optional<QPair<QString, QString>> findBranch(QSqlDatabase config, const QString &code);
QList<QPair<QString, QString>> allBranches(QSqlDatabase config);
// Pick-list item: name in 40, a blank, code in 10.
QString branchItemText(const QString &code, const QString &name);

// Money as the grid shows it: rupees with two decimals.
QString paiseText(qint64 paise);

}  // namespace masters::books
