/*
 * Builds the queries and the grid layout of the branch manifest report. One query lists the
 * branches that have manifests on a day; the other groups that day's manifest rows as finely as
 * the chosen view asks. The definition then picks the query's result columns by their aliases, so
 * an alias changed in the query has to change in the definition, and a new view needs a case in
 * both switches.
 */
#include "reports/manifests/core/branchmanifest.h"

namespace reports {

namespace {
Column col(const QString &caption, int twips, const QString &field, Align align = Align::Left, Format format = Format::Text)
{
    return {caption, twips, align, format, field, {}, false};
}
Column count(const QString &caption, int twips, const QString &field) { return col(caption, twips, field, Align::Right, Format::Integer); }
}  // namespace

ReportQuery branchManifestBranchesQuery(const QDate &day, const QString &onlyBranch)
{
    ReportQuery q;
    q.select = QStringLiteral("SELECT DISTINCT BranchCode FROM Manifest");
    // The day and the null check carry the true flag and stay in the query; the branch condition
    // goes without it and counts when onlyBranch is set.
    q.conditions << Condition{QStringLiteral("ManifestDate = ?"), day, true} << Condition{QStringLiteral("BranchCode = ?"), onlyBranch}
                 << Condition{QStringLiteral("BranchCode IS NOT NULL"), {}, true};
    q.tail = QStringLiteral("ORDER BY BranchCode");
    return q;
}

ReportQuery branchManifestQuery(BranchManifestView view, const QDate &day, const QString &branch)
{
    // Each view chooses its columns and its grouping as a pair: a plain column selected without an
    // aggregate has to stand in the groups as well.
    QString columns, groups;
    switch (view) {
    case BranchManifestView::Cumulative:
        // The distinct count takes the open packets' number 0 as one manifest: rows numbered 0, 0
        // and 7 give a TOT_MF of 2.
        columns = QStringLiteral("COUNT(DISTINCT Destination) AS TOT_DEST, COUNT(DISTINCT ManifestNo) AS TOT_MF");
        groups = QStringLiteral("ManifestDate, BranchCode");
        break;
    case BranchManifestView::Destination:
        columns = QStringLiteral("Destination AS DESTINATION, COUNT(DISTINCT ManifestNo) AS TOT_MF");
        groups = QStringLiteral("ManifestDate, BranchCode, Destination");
        break;
    case BranchManifestView::ManifestNo:
        columns = QStringLiteral("Destination AS DESTINATION, ManifestNo AS MANIFESTNO, PacketNo AS PACKETNO");
        // The maker columns are part of the grouping, so one packet entered by two users shows as
        // two lines, each with its own count of documents.
        groups = QStringLiteral("ManifestDate, BranchCode, Destination, ManifestNo, PacketNo, ManifestBy, CreateUser, MachineID");
        break;
    }
    ReportQuery q;
    // The second place is filled for the ManifestNo view and left empty for the other two.
    // COUNT(ConsignmentNo) counts rows with a consignment number, repeated ones included.
    q.select = QStringLiteral("SELECT ManifestDate, BranchCode AS BRANCHCODE, %1, COUNT(ConsignmentNo) AS TOT_DOCS%2 FROM Manifest")
                   .arg(columns, view == BranchManifestView::ManifestNo
                                     ? QStringLiteral(", ManifestBy AS MANIFESTBY, CreateUser AS CREATEUSER, MachineID AS MACHINEID")
                                     : QString());
    q.conditions << Condition{QStringLiteral("ManifestDate = ?"), day, true} << Condition{QStringLiteral("BranchCode = ?"), branch};
    // Both places marked %1 take the same list, so the lines come sorted by the keys they are
    // grouped by, date and branch first.
    q.tail = QStringLiteral("GROUP BY %1 ORDER BY %1").arg(groups);
    return q;
}

ReportDefinition branchManifestDefinition(BranchManifestView view)
{
    // These two columns open each view; the switch appends the rest.
    QList<Column> columns{col(QStringLiteral("MF Date"), 1400, QStringLiteral("ManifestDate")),
                          col(QStringLiteral("Branch"), 1000, QStringLiteral("BRANCHCODE"))};
    switch (view) {
    case BranchManifestView::Cumulative:
        columns << count(QStringLiteral("Tot Destn"), 2400, QStringLiteral("TOT_DEST")) << count(QStringLiteral("Tot MF"), 1300, QStringLiteral("TOT_MF"))
                << count(QStringLiteral("Tot Docs"), 1300, QStringLiteral("TOT_DOCS"));
        break;
    case BranchManifestView::Destination:
        columns << col(QStringLiteral("Destination"), 2400, QStringLiteral("DESTINATION")) << count(QStringLiteral("Tot MF"), 1300, QStringLiteral("TOT_MF"))
                << count(QStringLiteral("Tot Docs"), 1300, QStringLiteral("TOT_DOCS"));
        break;
    case BranchManifestView::ManifestNo:
        // Manifest and packet numbers go through count for its right alignment and integer format,
        // though they are identifiers and not totals.
        columns << col(QStringLiteral("Destination"), 2100, QStringLiteral("DESTINATION")) << count(QStringLiteral("MF No."), 1200, QStringLiteral("MANIFESTNO"))
                << count(QStringLiteral("Pkt No."), 1200, QStringLiteral("PACKETNO")) << count(QStringLiteral("Tot Docs"), 1200, QStringLiteral("TOT_DOCS"))
                << col(QStringLiteral("MF By"), 2400, QStringLiteral("MANIFESTBY")) << col(QStringLiteral("User Name"), 2200, QStringLiteral("CREATEUSER"))
                << col(QStringLiteral("System"), 2200, QStringLiteral("MACHINEID"));
        break;
    }
    ReportDefinition d = laidOutGrid(QStringLiteral("Branch manifests"), columns);
    return d;
}

}  // namespace reports
