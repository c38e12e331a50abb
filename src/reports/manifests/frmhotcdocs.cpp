/*
 * Builds the HOTC documents screen in three kinds from one declaration function. The kind selects
 * the texts, the queries, the grid columns and the printed document, and decides whether there is
 * a region list and an Excel export. A read fills the grid and also leaves behind a function that
 * prints those same rows. The window then picks up its controls by name and places the unit label
 * beside the weight box.
 */
#include "reports/manifests/frmhotcdocs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace reports {

namespace {
// These names serve as control names, as keys into the filter values and as tab stops, so each is
// written once here.
const QString kDest = QStringLiteral("cboDest"), kRegion = QStringLiteral("cboRegion"), kWeight = QStringLiteral("txtWeight");

// The texts that differ between the kinds. An empty excelFile means that the kind has no Excel
// export.
struct KindTexts {
    QString objectName, windowTitle, title, excelFile, excelTitle;
};

KindTexts textsOf(HotcDocsKind kind)
{
    switch (kind) {
    case HotcDocsKind::HotcOnly:
        return {"frmHOTCReport", "Outgoing Manifest Hotc Report.", "Outgoing Manifest HOTC Report.", {}, {}};
    case HotcDocsKind::RegionalOffice:
        return {"frmROHOTCReport", "RO - Outgoing Manifest Hotc Report.", "RO Outgoing Manifest HOTC Report.", "RO_OMF_HOTC_RPT",
                "RO Outgoing Manifest HOTC Report as on "};
    // Overall leaves the switch and takes the return below it, which also gives the function a
    // result on every path.
    case HotcDocsKind::Overall: break;
    }
    return {"frmOverAllHOTCReport", "Outgoing Manifest OverAll Hotc Report.", "Outgoing Manifest OverAll HOTC Report.", "OMF_HOTC_RPT",
            "Outgoing Manifest OverAll HOTC Report as on "};
}
}  // namespace

ReportDeclaration hotcDocsDeclaration(HotcDocsKind kind)
{
    const KindTexts t = textsOf(kind);
    // At most one of the two flags is true; with both false the kind is Overall.
    const bool ro = kind == HotcDocsKind::RegionalOffice, hotcOnly = kind == HotcDocsKind::HotcOnly;
    ReportDeclaration d = dayScreen(t.objectName, t.title, QStringLiteral("M.F. Date"), QStringLiteral("msgHOTC"), OpenDate::Today);
    d.windowTitle = t.windowTitle;
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.filters[0].escape = Escape::Exit;
    d.filters[0].labelName = QStringLiteral("lblDate");
    Filter dest = makeFilter(FilterKind::List, kDest, QStringLiteral("Destn"));
    dest.labelName = QStringLiteral("lblDest");
    dest.backKey = Qt::Key_Up;
    dest.backTo = QStringLiteral("dtpDate");
    dest.backOnFirst = true;
    // Both flags are captured by value because the list is filled after this function has
    // returned. hotcOnly matters only when ro is false, as the regional office has its own
    // destination query.
    dest.fill = [ro, hotcOnly](QSqlDatabase cn, const FilterValues &v) {
        return listValues(cn, ro ? roDestinationsQuery(v.from) : hotcDestinationsQuery(v.from, hotcOnly));
    };
    dest.emptyText = hotcOnly ? QStringLiteral("There is No HOTC Manifest In this DAte") : QStringLiteral("There is No HOTC Manifest In this Date");
    dest.escape = Escape::Exit;
    d.filters << dest;
    if (!hotcOnly) {
        Filter region = makeFilter(FilterKind::List, kRegion, QStringLiteral("Region"));
        // The regions depend on the destination as well as the date, so this filter has to come
        // after the destination. hotcOnly is not needed here, since that kind never gets this
        // list.
        region.fill = [ro](QSqlDatabase cn, const FilterValues &v) {
            return listValues(cn, ro ? roRegionsQuery(v.from, v.text(kDest)) : hotcRegionsQuery(v.from, v.text(kDest)));
        };
        region.labelName = QStringLiteral("Label1");
        region.backKey = Qt::Key_Up;
        region.backTo = kDest;
        region.backOnFirst = true;
        region.clearFirst = true;
        region.emptyText = QStringLiteral("There is No cboRegion Details");
        region.emptyFocus = kRegion;  // the focus goes on to the region list all the same
        region.escape = Escape::Exit;
        d.filters << region;
    }
    // The weight goes into the query filter as text; nothing here turns it into a number.
    Filter weight = makeFilter(FilterKind::Text, kWeight, QStringLiteral("Weight  :"));
    weight.labelName = QStringLiteral("Label2");
    d.filters << weight;
    d.definition = ro ? roOutgoingDefinition() : hotcDocsDefinition();
    d.read = [ro, hotcOnly](QSqlDatabase cn, const FilterValues &v) {
        const HotcDocsFilter f{v.from, hotcOnly, v.text(kDest), v.text(kRegion), v.text(kWeight)};
        ReportResult r;
        r.grid = ro ? run(cn, roOutgoingDefinition(), roOutgoingQuery(f, db::dialect(cn))) : readHotcDocs(cn, f);
        r.empty = r.grid.rowCount() == 0;
        // The print function keeps its own copy of the rows and the day, so a later change of the
        // filters does not alter what it prints. The copy is taken on this line, so r.grid must
        // already be filled.
        r.document = [ro, rows = r.grid, day = v.from](const PrintContext &c) {
            return ro ? roOutgoingDocument(c.style, c.company, c.city, day, c.printedAt, rows)
                      : hotcDocsDocument(c.style, c.company, c.city, day, c.printedAt, rows);
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    // This replaces the whole flow, so the settings below must come after it or they would be
    // lost.
    d.flow = ScreenFlow::gridToPrint();
    d.flow.escapeNeverCloses = true;
    // The overall and regional office reports lay the grid out afresh before they read
    // (nothing found leaves the headings and one empty row); HOTC only keeps the last rows.
    if (!hotcOnly) d.flow.preview.start = PreviewStart::Clears;
    d.paperForm = QStringLiteral("ZVN3");
    // The buttons and the grid come between the date and the other filters.
    d.tabOrder = {QStringLiteral("dtpDate"), QStringLiteral("cmdScreen"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"),
                  QStringLiteral("msgHOTC"), kDest, kWeight, QStringLiteral("cmdExcel"), kRegion};
    // Only the HOTC only kind has an empty file name, so it gets no file name, no heading and no
    // excelEmpty. For 5 March the overall kind gives OMF_HOTC_RPT05_Mar.
    if (!t.excelFile.isEmpty()) {
        d.excelFile = [file = t.excelFile](const FilterValues &v) { return file + v.from.toString(QStringLiteral("dd_MMM")); };
        // The title ends in "as on " and carries no date itself; the date stands in the second
        // heading, as "Date 05-Mar-24".
        d.excelHeading = [title = t.excelTitle](const FilterValues &v) {
            return std::pair{title, QStringLiteral("Date ") + v.from.toString(QStringLiteral("dd-MMM-yy"))};
        };
        d.excelEmpty = true;
    }
    return d;
}

// Works for all three kinds, but HOTC only declares no region filter, so there is no list for
// cboRegion to point at.
HotcDocsWindow::HotcDocsWindow(HotcDocsKind kind, QWidget *parent) : ReportScreen(parent, hotcDocsDeclaration(kind))
{
    dtpDate = dtpFromDate;
    cboDest = list(kDest);
    cboRegion = list(kRegion);
    txtWeight = qobject_cast<QLineEdit *>(filterControl(kWeight));
    cmdScreen = cmdPreview;
    // "Kgs" after the weight box.
    Label3 = new QLabel(QStringLiteral("Kgs"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The base class owns the layout, so the weight box is searched for among the window's grid
    // layouts; indexOf gives -1 where it is absent. With the box at row 3, column 1, the label
    // goes to row 3, column 2. This counts the box as one column wide.
    for (auto *form : findChildren<QGridLayout *>()) {
        const int at = form->indexOf(txtWeight);
        if (at < 0) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        form->getItemPosition(at, &row, &column, &rows, &columns);
        form->addWidget(Label3, row, column + 1);
    }
}

}  // namespace reports
