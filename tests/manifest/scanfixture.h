#pragma once

#include "manifest/scannercore.h"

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
