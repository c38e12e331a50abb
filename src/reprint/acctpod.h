#pragma once

#include "booking/prints/podroad.h"
#include "print/core/printrun.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The account-party computer bookings of one day of the login branch, for the POD run:
// the machines that booked, the parties, and one party's consignments.
namespace reprint {



struct AcctFilter {
    QDate day;
    QString branch;         // gstrUserBranchCode (Booked_Branch)
    QString machine;        // empty: every machine
    bool unprintedOnly = false;
};

struct AcctParty {
    QString partyCode, fromAddress1;
};
struct AcctConsignment {
    qint64 number = 0;
    QString region;
};

QStringList acctMachines(QSqlDatabase main, const AcctFilter &f);
QList<AcctParty> acctParties(QSqlDatabase main, const AcctFilter &f);
QList<AcctConsignment> acctConsignments(QSqlDatabase main, const AcctFilter &f, const QString &partyCode);

// List texts of the screen (fixed columns: a party code cut at 10 characters, the sender
// at 40); the rows keep the full values as data, so a longer party code still lists its
// consignments.
QString partyRowText(const AcctParty &p);
QString consignmentRowText(const AcctConsignment &c);

// Prints the POD pages of the numbers through the run service. `onOutcome` sees each
// page's outcome (status texts, window messages).
print::RunResult printPodRun(const booking::PodContext &ctx, const QList<qint64> &numbers, booking::PodVariant variant,
                      const std::function<void(const booking::PodOutcome &)> &onOutcome, const print::RunProgress &progress = {});

}  // namespace reprint
