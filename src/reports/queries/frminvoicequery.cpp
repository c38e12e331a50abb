/*
 * Declares the invoice query screen as data and binds its controls to named members.
 * invoiceQueryDeclaration lists the filters in the order Enter walks them and supplies the
 * functions that fill the lists and read the rows. Both kinds of function turn the filter values
 * into an InvoiceFilter through invoiceFilterOf, so lists and grid work from the same input.
 */
#include "reports/queries/frminvoicequery.h"

#include "data/database.h"

#include <QComboBox>
#include <QLineEdit>

namespace reports {

// The result is filled by position, and its texts share one type, so a swapped pair would still
// compile. The names must equal those of the filters declared below: an unknown name gives an
// empty text, not an error.
InvoiceFilter invoiceFilterOf(const FilterValues &v)
{
    return {v.from,
            v.to,
            v.text(QStringLiteral("txtConsignNo")),
            v.text(QStringLiteral("cboDestination")),
            v.text(QStringLiteral("cboPartyCode")),
            v.text(QStringLiteral("cboBranchCode")),
            v.text(QStringLiteral("txtPartyName"))};
}

ReportDeclaration invoiceQueryDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmQuery");
    d.windowTitle = QStringLiteral("Zavonex - Query");
    d.title = QStringLiteral("Invoice Query");
    d.gridName = QStringLiteral("dgdQuery");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    d.openDate = OpenDate::MonthDay;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("Date"));
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.dates.stayWhenMoved = true;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To"));
    to.dates.orderText = QStringLiteral("From Date Should be Lessthan Or Equal to To Date");
    to.dates.orderTitle = QStringLiteral("Invoice Query");
    to.dates.orderFocusFrom = true;
    to.dates.outsideMonth = OutsideMonth::MovedIn;
    to.dates.stayWhenMoved = true;
    to.backKey = Qt::Key_PageUp;
    to.backTo = from.name;
    // Goes back to the From date, not to the To date that stands directly before it.
    Filter number = makeFilter(FilterKind::Text, QStringLiteral("txtConsignNo"), QStringLiteral("Consign. No"));
    number.rule = TextRule::Digits;
    number.backKey = Qt::Key_Up;
    number.backTo = from.name;
    // Builds one of the three lists; `column` is the query column its values come from and `back`
    // the control the back key returns to.
    const auto list = [](const char *name, const char *caption, const char *column, const char *back) {
        Filter f = makeFilter(FilterKind::List, QString::fromLatin1(name), QString::fromLatin1(caption));
        f.editable = true;
        f.rule = TextRule::Upper;
        f.backKey = Qt::Key_PageUp;
        f.backTo = QString::fromLatin1(back);
        // Each fill empties the list and its text first and puts the focus on it, rows or none.
        f.clearFirst = true;
        f.nothingFound = NothingFound::GoesOn;
        // The column name is captured by value because the function is called after this one has
        // returned.
        f.fill = [column = QString::fromLatin1(column)](QSqlDatabase cn, const FilterValues &v) {
            return listValues(cn, invoiceListQuery(invoiceFilterOf(v), column));
        };
        return f;
    };
    Filter name = makeFilter(FilterKind::Text, QStringLiteral("txtPartyName"), QStringLiteral("Party Name"));
    name.rule = TextRule::Upper;
    name.keys = TypedKeys::Searches;
    name.backKey = Qt::Key_Up;
    name.backTo = QStringLiteral("cboBranchCode");
    d.filters << from << to << number << list("cboDestination", "Destination", "Destination", "txtConsignNo")
              << list("cboPartyCode", "Party Code", "PartyCode", "cboDestination")
              << list("cboBranchCode", "Branch Code", "BranchCode", "cboPartyCode") << name;
    // The list holds copies, so this has to run over d.filters after they are added; changing
    // `from` or `to` here would have no effect.
    for (Filter &f : d.filters) f.escape = Escape::Close;
    d.definition = invoiceQueryDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = run(cn, invoiceQueryDefinition(), invoiceQuery(invoiceFilterOf(v), db::dialect(cn)));
        // A result starts out as empty, so without this line rows that were read would count as
        // nothing to show.
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.flow.preview.start = PreviewStart::ShowsLive;
    d.flow.grid.esc = GridEsc::Disables;
    d.flow.grid.newClears = QStringLiteral("txtConsignNo");
    d.flow.grid.hint = QStringLiteral("F2 - New");
    return d;
}

// The base class is built from the declaration first, so the controls can be looked up by name
// here. The members are only shortcuts to those controls; a name that differs from the declaration
// leaves a text box pointer null.
InvoiceQueryWindow::InvoiceQueryWindow(QWidget *parent) : ReportScreen(parent, invoiceQueryDeclaration())
{
    txtConsignNo = qobject_cast<QLineEdit *>(filterControl(QStringLiteral("txtConsignNo")));
    txtPartyName = qobject_cast<QLineEdit *>(filterControl(QStringLiteral("txtPartyName")));
    cboDestination = list(QStringLiteral("cboDestination"));
    cboPartyCode = list(QStringLiteral("cboPartyCode"));
    cboBranchCode = list(QStringLiteral("cboBranchCode"));
    cmdShow = cmdPreview;
}

}  // namespace reports
