#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// The register's text-file conversions: a query's rows to a file of 40-character
// fields joined by "|", and such a file back into a table, line by line.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::conversions {

// Tables a file may be read into; any other name is refused.
const QStringList &importableTables();

// One line of the file for a row's values (NULL: 40 blanks; longer: cut).
QString fileLine(const QVariantList &values);

// Progress: called once per unit of work (a row, a column, a line).
using Progress = std::function<void()>;

// Writes the rows of `query` to `path` (Latin-1, CR LF). No rows: no file and no
// message. Otherwise "Cons No Book Records : n Successfully Converted.....!".
Notice exportRows(QSqlDatabase cn, const QString &query, const QString &path, const QString &companyName,
                  const Progress &progress = {});

// Reads `path` into `table`, each line in a transaction of its own; a line the
// database refuses is skipped and not counted.
struct ImportResult {
    Notice notice;
    int inserted = 0;
    int refused = 0;
};
ImportResult importFile(QSqlDatabase cn, const QString &path, const QString &table, const QString &companyName,
                        const Progress &progress = {});

// Whether the register holds a book of the day and branch other than the one
// being edited (mode "N": any; "E": any when day or branch differ from the key's).
bool chkDetail(QSqlDatabase cn, const QDate &day, const QString &branch, const QString &mode, const QDate &keyDate,
               const QString &keyBranch);

}  // namespace masters::conversions
