#include "reports/books/frmmissingconno.h"

#include "reports/books/core/bookamount.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

ReportDeclaration missingConNoDeclaration(const std::shared_ptr<MissingShown> &shown)
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmMissConNo");
    d.windowTitle = QStringLiteral("Missing ConNo Report");
    d.title = QStringLiteral("Missing ConsignNo Report");
    d.gridName = QStringLiteral("msgConNo");
    d.previewCaption = QStringLiteral("&Screen");
    d.previewName = QStringLiteral("cmdScreen");
    d.openDate = OpenDate::Today;
    d.pickersTakeServerDate = false;
    Filter entry = makeFilter(FilterKind::FromDate, QStringLiteral("dtpConBDate"), QStringLiteral("ConNo Book Entry Date"));
    entry.labelName = QStringLiteral("lblEntryDate");
    entry.dates.outsideMonth = OutsideMonth::MovedIn;
    entry.dates.stayWhenMoved = true;
    entry.escape = Escape::Exit;
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBCode"), QStringLiteral("Branch Code"));
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, bookRegisterBranchQuery(v.from)); };
    branch.labelName = QStringLiteral("lblBCode");
    branch.editable = true;
    // A day without books keeps the list's entries and text and still reaches it.
    branch.nothingFound = NothingFound::GoesOnAsItWas;
    branch.required = {When::Always, When::Never};
    branch.escape = Escape::Exit;
    Filter manifest = makeFilter(FilterKind::ToDate, QStringLiteral("dtpManifestDate"), QStringLiteral("Manifest Date"));
    manifest.labelName = QStringLiteral("lblMDate");
    manifest.dates.outsideMonth = OutsideMonth::MovedIn;
    manifest.dates.stayWhenMoved = true;
    manifest.escape = Escape::Exit;
    manifest.enterCheck = [](QSqlDatabase cn, const FilterValues &v) {
        return manifestDayExists(cn, v.to) ? QString() : QStringLiteral("Manifest Date Not Found");
    };
    d.filters << entry << branch << manifest;
    d.definition = missingDefinition();
    // The lookup follows the manifest date the road checked; the entry date picks the books.
    d.read = [shown](QSqlDatabase cn, const FilterValues &v) {
        const MissingScope scope{v.from, v.text(QStringLiteral("cboBCode")), v.to, session().gstrRegionCode};
        const QList<MissingBook> books = readMissingBooks(cn, scope);
        ReportResult r;
        r.empty = books.isEmpty();
        r.grid.rows = missingGridRows(books, scope.region);
        shown->rows = r.grid.rows;
        return r;
    };
    d.emptyPreview = {QStringLiteral("Record Not Found"), {}, QStringLiteral("dtpConBDate")};
    // Print lists the missing numbers of the grid the last Screen showed, and only them,
    // under the entry date the picker shows now.
    d.readPrint = [shown](QSqlDatabase, const FilterValues &v) {
        ReportResult r;
        r.empty = false;
        r.document = [day = v.from, entries = missingEntries(shown->rows)](const PrintContext &c) {
            return missingDocument({c.style, c.company, c.city, day, c.printedAt, entries});
        };
        return r;
    };
    d.flow = ScreenFlow::gridToPrint();  // Esc everywhere goes to Exit; the screen stays open
    d.flow.preview.start = PreviewStart::Clears;  // every Screen starts from the headings and one empty row
    d.progressName = QStringLiteral("proBar");
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

MissingConNoWindow::MissingConNoWindow(QWidget *parent)
    : ReportScreen(parent, missingConNoDeclaration(std::make_shared<MissingShown>()))
{
    dtpConBDate = dtpFromDate;
    cboBCode = list(QStringLiteral("cboBCode"));
    dtpManifestDate = dtpToDate;
    cmdScreen = cmdPreview;
}

}  // namespace reports
