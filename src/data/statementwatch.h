#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

// A watch on the statements db::exec runs (text and bound values), for the benches that
// print the plans of what a report runs. One at a time; an empty function ends it.
namespace db {

using StatementWatch = std::function<void(const QString &sql, const QVariantList &values)>;
void setStatementWatch(StatementWatch watch);

}  // namespace db
