#include "saveentry.h"

#include "data/database.h"
#include "support/testprocess.h"

#include <QStringList>

namespace testsupport {

using namespace booking;

namespace {

const QString kMo = QStringLiteral("MO");

QStringList regions()
{
    return {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"), QStringLiteral("NORTH"),
            QStringLiteral("SOUTH"), QStringLiteral("WEST")};
}

}  // namespace

booking::BookingEntry paidEntry(const QString &number)
{
    BookingEntry e;
    e.consignNo = number;
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = QStringLiteral("ANDAMAN");
    e.regionEntries = regions();
    e.destRegion = QStringLiteral("KERALA");
    e.hubCode = QStringLiteral("COK");
    e.bookingMode = QStringLiteral("Paid");
    e.partyCode = QStringLiteral("MO001");
    e.fromAddr[0] = QStringLiteral(" ANIL KUMAR ");
    e.fromAddr[1] = QStringLiteral("MARINE DRIVE");
    e.toAddr[0] = QStringLiteral("SREEJA MENON");
    e.toAddr[1] = QStringLiteral("MG ROAD");
    e.weight = QStringLiteral("1.200");
    e.documentType = QStringLiteral("Non");
    e.contain[0] = QStringLiteral("BOOKS");
    e.containValue = QStringLiteral("450.00");
    e.pieces = QStringLiteral("1+2");
    e.amountText = QStringLiteral("0.00");
    e.postalCode = 682016;
    e.pinCode = QStringLiteral("682016");
    e.postId = 10012;
    e.clock = QTime(14, 5, 9);
    return e;
}

booking::SaveContext saveContext(QSqlDatabase main, QSqlDatabase config, const QString &host)
{
    SaveContext c;
    c.main = main;
    c.config = config;
    c.pcNow = QDateTime::currentDateTime();
    c.monthDb = db::monthDatabaseName(testsupport::today());
    c.workBranch = kMo;
    c.branch = kMo;
    c.userBranch = kMo;
    c.loginUser = QStringLiteral("CLERK");
    c.hostName = host;
    c.operatorName = QStringLiteral("RAJESH");
    return c;
}

Connections openBoth(const db::ServerSetting &dbServer, const QString &suffix)
{
    return {db::open(QStringLiteral("gcnMain") + suffix, dbServer, db::monthDatabaseName(testsupport::today())),
            db::open(QStringLiteral("gcnConfig") + suffix, dbServer, db::kConfigDb)};
}

}  // namespace testsupport
