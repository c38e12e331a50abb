#pragma once

#include <QHashFunctions>
#include <QSqlDatabase>
#include <QString>

#include <unordered_map>

namespace db {

// The depth of the open transaction guards (db::Transaction) of each connection, by its
// name: the guards keep it, Transaction::depth() tells it, and the statements sent
// together ask it before they go. A guard keeps its connection's place (a node of the map
// stays where it is while the map grows).
inline std::unordered_map<QString, int> &guardDepths()
{
    static std::unordered_map<QString, int> d;
    return d;
}

// The connection's depth of open guards (0 = none).
inline int guardDepth(const QSqlDatabase &db)
{
    const auto it = guardDepths().find(db.connectionName());
    return it == guardDepths().end() ? 0 : it->second;
}

}  // namespace db
