#pragma once

#include <QString>

namespace db {

// A server's English (libpq's lines, Qt's "QPSQL: Unable to connect" after them) in one line.
QString plainServerText(const QString &text);

// Why a server does not answer, in plain words, from libpq's English (its text itself
// goes to the log); the text, in one line, when it says something else.
QString plainReason(const QString &text);

}  // namespace db
