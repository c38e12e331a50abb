#pragma once

#include "data/procedures/manifest.h"
#include "manifest/core/scannercore.h"

#include <QDate>

// One counter's scan context without a session: region RWK, login CLERK,
// branch MO, mode "Computer".
inline manifest::ScanContext scanContext(QSqlDatabase main, QSqlDatabase config, const QString &pc,
                                         const QString &type = QStringLiteral("Normal"))
{
    manifest::ScanContext c;
    c.main = main;
    c.config = config;
    c.regionCode = QStringLiteral("RWK");
    c.hostName = pc;
    c.loginUser = QStringLiteral("CLERK");
    c.branchCode = c.workBranchCode = QStringLiteral("MO");
    c.manifestMode = QStringLiteral("Computer");
    c.manifestType = type;
    return c;
}

// A row of today's manifest to IXZ, "Computer" "Normal", of origin RWK, sent from PC-1.
inline db::proc::ManifestEntry ixzEntry()
{
    db::proc::ManifestEntry e;
    e.manifestDate = QDate::currentDate();
    e.destination = QStringLiteral("IXZ");
    e.manifestMode = QStringLiteral("Computer");
    e.manifestType = QStringLiteral("Normal");
    e.originCode = QStringLiteral("RWK");
    e.machineId = QStringLiteral("PC-1");
    return e;
}
