#pragma once

#include "data/dberror.h"

#include <QString>

class QWidget;

// A screen's load that failed at the database.
namespace common {

// The error's number, " : " and its description (an error without a number, as a lost
// connection's: the description alone).
QString numberedText(const db::DbError &e);

// Tells a load's failure under `title` with the critical icon: when the database could not
// be reached (a connection lost, a server that does not answer, one that could not be
// opened again), the screen's lists could not be loaded: said so after the reason, with
// Retry and Cancel; true when the operator asks to load them again. Any other failure is
// told as the load's error (numberedText and four blanks); false.
bool offerLoadAgain(const db::DbError &e, const QString &title, QWidget *parent = nullptr);

inline const QString kListsNotLoaded = QStringLiteral("The lists of this screen could not be loaded. Retry loads them again.");

}  // namespace common
