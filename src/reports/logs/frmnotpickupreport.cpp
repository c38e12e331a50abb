/*
 * Builds the not-pickup screen on the common range-and-list declaration, adding a number of days
 * as a third filter. Show sends both dates and the days to sp_Pickup_Report and turns each
 * returned party into a grid row. The CSV name is made from the same two dates.
 */
#include "reports/logs/frmnotpickupreport.h"

#include "common/fields.h"
#include "data/procedures/pickupreport.h"

#include <QLineEdit>

namespace reports {

ReportDeclaration notPickupReportDeclaration()
{
    const QString order = QStringLiteral("Check From Date or To Date");
    ReportDeclaration d = rangeListScreen(QStringLiteral("frmNotPickupReport"), QStringLiteral("Not Pickup/Booking Party Details"),
                                          QStringLiteral("From Date"), QStringLiteral("To Date"), order,
                                          QStringLiteral("LynxGrid1"));
    d.boldType = true;
    d.windowTitle = QStringLiteral("Not Pickup/Booking Party Details Report");
    // Index 1 is the second filter that rangeListScreen made, the To date; the days filter is
    // appended after it and so does not shift it.
    d.filters[1].dates.orderOnShow = true;
    Filter days = makeFilter(FilterKind::Text, QStringLiteral("txtNoOfDays"), QStringLiteral("No. Of Days"));
    days.rule = TextRule::Days;
    // Text that daysValue turns into 0 is refused. The read converts the text with the same
    // function, so the number checked here is the number the procedure gets.
    days.accepts = [](const QString &t) { return common::daysValue(t) != 0; };
    days.required = true;
    days.requiredText = QStringLiteral("Enter No. Of Days");
    days.escape = Escape::Exit;
    d.filters << days;
    // The captions arrive as plain char pointers, which QStringLiteral cannot take, hence the
    // conversion at run time.
    const auto col = [](const char *caption, int twips) { return textColumn(QString::fromLatin1(caption), twips); };
    d.definition = laidOutGrid(QStringLiteral("Not_Pickup_Party_Details"),
                               {col("Branch", 1000), col("PartyCode", 1600), col("Party Name", 3400), col("Address1", 3000),
                                col("Address2", 2400), col("Address3", 2400)});
    // Nothing returned empties the grid to its headings, without a row, and is told.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        // The procedure takes its dates as text, year first: 5 March 2024 goes in as 2024-03-05.
        // The six values of a row follow the order of the columns laid out above, so a column
        // moved there has to move here too.
        const QString day = QStringLiteral("yyyy-MM-dd");
        for (const db::proc::IdleParty &p : db::proc::sp_Pickup_Report(cn, v.from.toString(day), v.to.toString(day),
                                                                        common::daysValue(v.text(QStringLiteral("txtNoOfDays")))))
            r.grid.rows << QVariantList{p.branchCode, p.partyCode, p.partyName, p.address1, p.address2, p.address3};
        r.empty = r.grid.rows.isEmpty();
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Party Details"), {}, QStringLiteral("cmdExit")};
    d.flow = ScreenFlow::listGrid();
    d.csvCaption = QStringLiteral("Not_Pickup_Party_Details");
    // With English month names, 1 to 31 March 2024 gives
    // Not_Pickup_Party_Details_Rpt_2024-Mar-01_2024-Mar-31.
    d.csvFile = [](const FilterValues &v) {
        return QStringLiteral("Not_Pickup_Party_Details_Rpt_") + v.from.toString(QStringLiteral("yyyy-MMM-dd")) + QLatin1Char('_')
               + v.to.toString(QStringLiteral("yyyy-MMM-dd"));
    };
    return d;
}

NotPickupReportWindow::NotPickupReportWindow(QWidget *parent) : ReportScreen(parent, notPickupReportDeclaration())
{
    // The cast gives null if the control of this name is not a line edit, so the member depends on
    // the filter staying of the Text kind.
    txtNoOfDays = qobject_cast<QLineEdit *>(filterControl(QStringLiteral("txtNoOfDays")));
    cmdShow = cmdPreview;
}

}  // namespace reports
