/*
 * Builds two variants of the outgoing manifest HOTC report from one declaration, with hotcOnly
 * choosing between them. The overall variant adds a region list and the Excel texts; the day,
 * destination and weight are common to both. The read callback returns the grid together with a
 * function that makes the printed document from those same rows.
 */
#include "reports/frmhotcreport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace reports {

namespace {
// The same constants name the filters, fetch their values and find their controls, which keeps the
// three uses in step.
const QString kDest = QStringLiteral("cboDest"), kRegion = QStringLiteral("cboRegion"), kWeight = QStringLiteral("txtWeight");
}  // namespace

ReportDeclaration hotcDocsDeclaration(bool hotcOnly)
{
    ReportDeclaration d = dayScreen(hotcOnly ? QStringLiteral("frmHOTCReport") : QStringLiteral("frmOverAllHOTCReport"),
                                    hotcOnly ? QStringLiteral("Outgoing Manifest HOTC Report.") : QStringLiteral("Outgoing Manifest OverAll HOTC Report."),
                                    QStringLiteral("M.F. Date"), QStringLiteral("msgHOTC"), OpenDate::Today);
    d.windowTitle = hotcOnly ? QStringLiteral("Outgoing Manifest Hotc Report.") : QStringLiteral("Outgoing Manifest OverAll Hotc Report.");
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.filters[0].escape = Escape::Exit;
    Filter dest = makeFilter(FilterKind::List, kDest, QStringLiteral("Destn"));
    // The flag is captured by value because the callback outlives this function; it also makes the
    // destination list match the variant.
    dest.fill = [hotcOnly](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, hotcDestinationsQuery(v.from, hotcOnly)); };
    dest.emptyText = hotcOnly ? QStringLiteral("There is No HOTC Manifest In this DAte") : QStringLiteral("There is No HOTC Manifest In this Date");
    dest.escape = Escape::Exit;
    d.filters << dest;
    // The region comes after the destination because its query takes the destination already
    // chosen as well as the day.
    if (!hotcOnly) {
        Filter region = makeFilter(FilterKind::List, kRegion, QStringLiteral("Region"));
        region.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, hotcRegionsQuery(v.from, v.text(kDest))); };
        region.clearFirst = true;
        region.emptyText = QStringLiteral("There is No cboRegion Details");
        region.escape = Escape::Exit;
        d.filters << region;
    }
    d.filters << makeFilter(FilterKind::Text, kWeight, QStringLiteral("Weight  :"));
    d.definition = hotcDocsDefinition();
    d.read = [hotcOnly](QSqlDatabase cn, const FilterValues &v) {
        // The weight goes on as the text that was typed; nothing here converts it to a number.
        const HotcDocsFilter f{v.from, hotcOnly, v.text(kDest), v.text(kRegion), v.text(kWeight)};
        ReportResult r;
        r.grid = readHotcDocs(cn, f);
        r.empty = r.grid.rows.isEmpty();
        // Rows and day are copied into the callback, so the printout shows what was read even if
        // the date picker has changed since. Style, company and print time come from the context
        // at printing.
        r.document = [rows = r.grid, day = v.from](const PrintContext &c) {
            return hotcDocsDocument(c.style, c.company, c.city, day, c.printedAt, rows);
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.gridEnterToPrint = true;
    d.paperForm = QStringLiteral("ZVN3");
    if (!hotcOnly) {
        // With English month names, 5 March 2024 gives "OMF_HOTC_RPT05_Mar" here and "Date
        // 05-Mar-24" as the second heading below.
        d.excelFile = [](const FilterValues &v) { return QStringLiteral("OMF_HOTC_RPT") + v.from.toString(QStringLiteral("dd_MMM")); };
        d.excelHeading = [](const FilterValues &v) {
            return std::pair{QStringLiteral("Outgoing Manifest OverAll HOTC Report as on "),
                             QStringLiteral("Date ") + v.from.toString(QStringLiteral("dd-MMM-yy"))};
        };
        d.excelEmpty = true;
    }
    return d;
}

HotcDocsWindow::HotcDocsWindow(bool hotcOnly, QWidget *parent) : ReportScreen(parent, hotcDocsDeclaration(hotcOnly))
{
    dtpDate = dtpFromDate;
    cboDest = list(kDest);
    cboRegion = list(kRegion);
    // The cast yields null if the control under this name is not a line edit.
    txtWeight = qobject_cast<QLineEdit *>(filterControl(kWeight));
    cmdScreen = cmdPreview;
}

}  // namespace reports
