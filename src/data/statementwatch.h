#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

// A watch on the statements db::exec runs (text and bound values), for the benches that
// print the plans of what a report runs. One at a time; an empty function ends it.
namespace db {

// The watch is called on the thread that runs the statement (reports read on several).
using StatementWatch = std::function<void(const QString &sql, const QVariantList &values)>;
void setStatementWatch(StatementWatch watch);
// Tells the watch of a statement about to run (db::exec and db::BulkRead call it).
void watchStatement(const QString &sql, const QVariantList &values);

}  // namespace db
