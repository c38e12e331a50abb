#pragma once

#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QDate>

// The branch manifest report (frmBranchRpt): a branch's outgoing manifests of a day in
// three views: cumulative (a line a day and branch), destination wise, manifest number
// wise (a line a packet and maker). Open packets count under manifest number 0.
namespace reports {

enum class BranchManifestView { Cumulative, Destination, ManifestNo };

// The branches of the day's manifests (only `onlyBranch` when set).
ReportQuery branchManifestBranchesQuery(const QDate &day, const QString &onlyBranch);
ReportQuery branchManifestQuery(BranchManifestView view, const QDate &day, const QString &branch);
// Each view's own captions; no total row.
ReportDefinition branchManifestDefinition(BranchManifestView view);

}  // namespace reports
