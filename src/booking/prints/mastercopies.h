#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The local copies of the masters that the concession-family booking screens read for
// their party, city and pincode lookups: nine files in the XML folder, rewritten when
// such a screen loads (common::MasterCopy format: NULL and empty stay apart).
namespace booking {

struct MasterCopyDef {
    QString fileName;
    QStringList columns;  // names in the file, in this order
    QString from;         // FROM … WHERE … ORDER BY …, with "?" for the server's date
    int dateParameters = 0;
};
// The nine copies, in the order they are written.
const QList<MasterCopyDef> &concessionMasterCopies();

// Rewrites the copies in the folder from the monthly connection, in order. The first
// failure stops the rest (the files already written are new, the others keep their
// old content): a database failure raises db::DbError, a file that cannot be written
// returns its path.
QString CacheMastersToXml(QSqlDatabase main, const QString &folder, const QDate &serverDate,
                          bool withPincodes = true);

// The same in the program's XML folder (made when it is missing), as a booking screen's
// load writes the copies; the premium counter's leaves the pincode copy out.
QString cacheMastersInXmlFolder(QSqlDatabase main, const QDate &serverDate, bool withPincodes = true);

// The party copy a booking type and mode look their parties up in.
QString partyCopyFileFor(const QString &bookingType, const QString &mode);

}  // namespace booking
