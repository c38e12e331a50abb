#pragma once

#include "booking/save/concessionsave.h"
#include "booking/save/save.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testprocess.h"

#include <QDateTime>
#include <QTime>
#include <QSqlDatabase>
#include <QString>

// A booking counter of the main office (MO) on a test server: its session, the save
// context its bookings are stored with and the entry they book. Header only: a folder that includes it links the
// booking library.
namespace testsupport {

// gcnMain (the month of today()) and gcnConfig on the server, and the session of clerk
// CLERK, operator RAJESH, at that counter of Main Office Kochi with the Paid, Acct. Party
// and To Pay rights.
inline void openCounterSession(const db::ServerSetting &dbServer, const QString &hostName = QStringLiteral("COUNTER-7"))
{
    resetSession();
    openBoth(dbServer);
    Session &s = session();
    s.gstrBranchCode = s.gstrWorkBranchCode = s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrBranchName = QStringLiteral("Main Office Kochi");
    s.gstrLoginUser = QStringLiteral("CLERK");
    s.gstrOperatorName = QStringLiteral("RAJESH");
    s.gstrHostName = hostName;
    s.gstrMonthDb = db::monthDatabaseName(today());
    s.gblnRightPaid = s.gblnRightAccountParty = s.gblnRightToPay = true;
}
inline void openCounterSession(const TestServer &server, const QString &hostName = QStringLiteral("COUNTER-7"))
{
    openCounterSession(server.dbServer(), hostName);
}

// The save context of clerk CLERK of branch MO at that counter on the two connections.
inline booking::SaveContext saveContext(QSqlDatabase main, QSqlDatabase config,
                                        const QString &hostName = QStringLiteral("COUNTER-7"),
                                        const QString &operatorName = QStringLiteral("RAJESH"))
{
    booking::SaveContext c;
    c.main = main;
    c.config = config;
    c.pcNow = QDateTime::currentDateTime();
    c.monthDb = db::monthDatabaseName(today());
    c.workBranch = c.branch = c.userBranch = QStringLiteral("MO");
    c.loginUser = QStringLiteral("CLERK");
    c.hostName = hostName;
    c.operatorName = operatorName;
    return c;
}

// A save test's counter: the demo loaded on the server, its month and configuration open
// and the save context of clerk CLERK at counter COUNTER-7.
struct DemoCounter : Connections {
    explicit DemoCounter(TestServer &server) : Connections(loadedDemo(server)), ctx(saveContext(main, config)) {}
    // The first column of the first row of a statement on the month, as a number.
    int count(const QString &sql, const QVariantList &values = {}) const { return db::scalar(main, sql, values).toInt(); }

    booking::SaveContext ctx;

private:
    static Connections loadedDemo(TestServer &server)
    {
        server.loadDemo();
        return openBoth(server.dbServer());
    }
};

// A complete "Paid" entry to Kochi, 1.2 kg, post office Ernakulam South.
inline booking::BookingEntry paidEntry(const QString &number = QStringLiteral("50101000"))
{
    booking::BookingEntry e;
    e.consignNo = number;
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = QStringLiteral("ANDAMAN");
    e.regionEntries = {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"),
                       QStringLiteral("NORTH"), QStringLiteral("SOUTH"), QStringLiteral("WEST")};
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

// The same parcel as the concession counter's "Paid" "Normal" entry, its number checked, under
// the branch's Paid series: cash, no packing, no volume.
inline booking::ConcessionEntry concessionPaidEntry(const QString &number = QStringLiteral("50101000"))
{
    booking::ConcessionEntry e;
    static_cast<booking::BookingEntry &>(e) = paidEntry(number);
    e.consignNoChecked = true;
    e.docWeightLimit = 0.25;
    e.bookingType = QStringLiteral("Normal");
    e.branchCode = QStringLiteral("MO");
    e.postalCodeText = QStringLiteral("682016");
    e.toAddr[2] = QStringLiteral("ERNAKULAM");
    e.amountText = QStringLiteral("100.00");
    e.payment = QStringLiteral("Cash");
    e.ccPriority = e.packing = QStringLiteral("No");
    e.packingAmount = e.codInvAmount = QStringLiteral("0");
    e.volumetric = {QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("1.200")};
    return e;
}

}  // namespace testsupport
