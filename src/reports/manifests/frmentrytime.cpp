/*
 * Builds two day screens for outgoing manifests, one for entry times and one for weight types.
 * Each declaration function describes a screen as data: its filters, the queries that fill them,
 * and the read that turns the chosen values into a grid. The window class hands that declaration
 * to ReportScreen, then fetches the finished controls by object name. Those names tie everything
 * together, since the filters, the value lookups, the tab order and the windows use the same
 * strings. Both windows also take over the Show button, so that a default option is ticked before
 * the read.
 */
#include "reports/manifests/frmentrytime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace reports {

namespace {
const QString kNoDetails = QStringLiteral("There is No Manifest Details in this Date");

// Turns the screen's values into the query filter, looked up by control name. An option group's
// value is the object name of its chosen button, so the two flags are name comparisons. They lean
// different ways when nothing is chosen: an empty fraDocType is not "optNonDoc" and gives false,
// while an empty fraView is not "optConNo" and gives true, the packet view. The values are
// positional and must keep the order of EntryTimeFilter.
EntryTimeFilter filterOf(const FilterValues &v)
{
    return {v.from, v.text(QStringLiteral("cboDestination")), v.text(QStringLiteral("cboUserName")), v.text(QStringLiteral("cboMachine")),
            v.text(QStringLiteral("fraDocType")) == QLatin1String("optNonDoc"), v.text(QStringLiteral("fraView")) != QLatin1String("optConNo")};
}

// Makes one list of the chain, filled from the values chosen so far. The weight type screen takes
// its destination list from here too, so a change to this function, to filterOf or to the list
// query reaches both screens.
Filter cascade(const QString &name, const QString &caption, EntryTimeList which, const QString &labelName)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    f.labelName = labelName;
    // The lambda outlives this call, so it keeps its own copy of which. The filter values are
    // passed in at each fill, not captured, so the list follows the current date and choices.
    f.fill = [which](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, entryTimeListQuery(which, filterOf(v))); };
    f.emptyText = kNoDetails;
    f.emptyFocus = QStringLiteral("dtpEntryDate");
    f.clearFirst = true;
    f.escape = Escape::Exit;
    return f;
}

// Makes a group of radio buttons from pairs of caption and object name. The object name is also
// the value that the reads compare, so renaming a button means changing those comparisons as well.
Filter options(const QString &name, const QList<std::pair<QString, QString>> &choices)
{
    Filter f = makeFilter(FilterKind::Options, name, QString());
    f.options = choices;
    // The group starts with no button chosen. That is why the reads must give a meaning to "none"
    // and why both windows tick a default when Show is clicked.
    f.checked = -1;
    f.checkOnFocus = true;  // an option that takes the focus becomes the chosen one
    f.escape = Escape::Exit;
    return f;
}

// The date "dtpEntryDate" (Esc to Exit), Show into "msgEntry", its empty text, Excel.
ReportDeclaration entryDay(const QString &objectName, const QString &title)
{
    ReportDeclaration d = dayScreen(objectName, title, QStringLiteral("Manifest Date"), QStringLiteral("msgEntry"), OpenDate::Today);
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdScreen");
    // The date is filter 0 because dayScreen puts it there and the callers only append. The new
    // name must match the one used in cascade's emptyFocus and in both tab orders.
    d.filters[0].name = QStringLiteral("dtpEntryDate");
    d.filters[0].escape = Escape::Exit;
    d.filters[0].labelName = QStringLiteral("lbldate");
    d.emptyPreview = {QStringLiteral("No Records to Display."), QStringLiteral("Report Preview")};
    // The grid is set up before each read: nothing found leaves its headings and one empty row.
    d.flow.emptyRead = EmptyRead::Clears;
    d.flow.escapeNeverCloses = true;
    d.excelEmpty = true;
    return d;
}
}  // namespace

ReportDeclaration entryTimeDeclaration()
{
    ReportDeclaration d = entryDay(QStringLiteral("frmEntryTimeReport"), QStringLiteral("Outgoing Manifest Entry Time Report"));
    d.windowTitle = QStringLiteral("Outgoing Manifest  Documents Entry Time Report.");
    // Packet Wise fills the packet list (its Enter on to Show); the document type is off
    // the road (Enter on it goes to Show).
    Filter packets = cascade(QStringLiteral("cboPkt"), QStringLiteral("Packet No."), EntryTimeList::Packet, QStringLiteral("lblPkt"));
    // The pair is the option group and the button that must be chosen in it: with "Con No. Wise"
    // chosen the packet list does not apply.
    packets.onlyWhen = {QStringLiteral("fraView"), QStringLiteral("optPacket")};
    Filter docType = options(QStringLiteral("fraDocType"), {{QStringLiteral("&Doc"), QStringLiteral("optDoc")},
                                                             {QStringLiteral("&HOTC"), QStringLiteral("optNonDoc")}});
    docType.stop = RoadStop::PassedBy;
    // The order of this list is the order in which Enter walks the filters, and it is separate
    // from the Tab order below. The view options must stand before the packet list, which depends
    // on them.
    d.filters << cascade(QStringLiteral("cboDestination"), QStringLiteral("Destination"), EntryTimeList::Destination, QStringLiteral("lblDestination"))
              << cascade(QStringLiteral("cboUserName"), QStringLiteral("User Name"), EntryTimeList::User, QStringLiteral("lblUser"))
              << cascade(QStringLiteral("cboMachine"), QStringLiteral("Machine Id."), EntryTimeList::Machine, QStringLiteral("lblMachine"))
              << options(QStringLiteral("fraView"), {{QStringLiteral("&Con No. Wise"), QStringLiteral("optConNo")},
                                                     {QStringLiteral("Packet Wise"), QStringLiteral("optPacket")}})
              << packets << docType;
    // The view options and Show, Exit and the grid come before the machine, the packets,
    // the document type and Excel.
    d.tabOrder = {QStringLiteral("dtpEntryDate"), QStringLiteral("cboDestination"), QStringLiteral("cboUserName"), QStringLiteral("fraView"), QStringLiteral("cmdScreen"), QStringLiteral("cmdExit"), QStringLiteral("msgEntry"), QStringLiteral("cboMachine"), QStringLiteral("cboPkt"), QStringLiteral("fraDocType"), QStringLiteral("cmdExcel")};
    // These are the columns before the first read, those of the consignment view. Each read then
    // returns its own definition, because the view can change between two reads.
    d.definition = entryTimeDefinition(false);
    // Neither view chosen: a line a packet; neither type: Doc.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        // One filter serves both the rows and the definition below, so the columns always fit the
        // kind of line that was read.
        const EntryTimeFilter f = filterOf(v);
        ReportResult r;
        r.grid = readEntryTimes(cn, f);
        r.empty = r.grid.rowCount() == 0;
        r.definition = entryTimeDefinition(f.packetWise);
        return r;
    };
    // For 5 March the name is Manifest_Entry_Rpt05-Mar. It holds no year, so the same day of
    // another year gives the same name.
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("Manifest_Entry_Rpt") + v.from.toString(QStringLiteral("dd-MMM")); };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{QStringLiteral("Outgoing Manifest Entry time report as on ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")), QString()};
    };
    return d;
}

// Describes the weight type screen on the same day base as the entry time screen, with only a
// destination and a weight type to choose.
ReportDeclaration weightTypeDeclaration()
{
    const QString title = QStringLiteral("Manifest Weight Type wise Report");
    ReportDeclaration d = entryDay(QStringLiteral("frmWeightTypeRpt"), title);
    d.filters << cascade(QStringLiteral("cboDestination"), QStringLiteral("Destination"), EntryTimeList::Destination, QStringLiteral("lblDestination"))
              << options(QStringLiteral("fraWeightType"), {{QStringLiteral("&Automatic"), QStringLiteral("optAutomatic")},
                                                           {QStringLiteral("&Manual"), QStringLiteral("optManual")}});
    // Enter on the destination goes to Automatic, which so becomes the chosen one, even
    // after Manual was chosen with the mouse.
    d.filters.last().reach = Filter::Reach::Always;
    // The weight types before the buttons, the grid last.
    d.tabOrder = {QStringLiteral("dtpEntryDate"), QStringLiteral("cboDestination"), QStringLiteral("fraWeightType"), QStringLiteral("cmdScreen"), QStringLiteral("cmdExcel"), QStringLiteral("cmdExit"), QStringLiteral("msgEntry")};
    d.definition = weightTypeDefinition();
    // Neither type chosen: "Automatic".
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const WeightTypeFilter f{v.from, v.text(QStringLiteral("cboDestination")),
                                 v.text(QStringLiteral("fraWeightType")) == QLatin1String("optManual")};
        ReportResult r;
        // The query is written for the dialect of the connection in use, and its result is read
        // with the same definition that the screen declares.
        r.grid = run(cn, weightTypeDefinition(), weightTypeQuery(f, db::dialect(cn)));
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("Manifest_WeightType_Rpt") + v.from.toString(QStringLiteral("dd-MMM")); };
    // Copies title, a local variable, because the heading is made long after this function has
    // returned.
    d.excelHeading = [title](const FilterValues &v) {
        return std::pair{title + QStringLiteral(" as on ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")), QString()};
    };
    return d;
}

// The base constructor builds the controls from the declaration, so the lookups here can only
// follow it, and each name must match one given there.
EntryTimeWindow::EntryTimeWindow(QWidget *parent) : ReportScreen(parent, entryTimeDeclaration())
{
    dtpEntryDate = dtpFromDate;
    cboDestination = list(QStringLiteral("cboDestination"));
    cboUserName = list(QStringLiteral("cboUserName"));
    cboMachine = list(QStringLiteral("cboMachine"));
    for (auto [box, name] : {std::pair{&optConNo, "optConNo"}, std::pair{&optPacket, "optPacket"}, std::pair{&optDoc, "optDoc"},
                             std::pair{&optNonDoc, "optNonDoc"}})
        *box = findChild<QRadioButton *>(QLatin1String(name));
    cboPkt = list(QStringLiteral("cboPkt"));
    lblPkt = findChild<QLabel *>(QStringLiteral("lblPkt"));
    // The packet list and its label start hidden and are shown in onEnter, which nothing in this
    // class undoes.
    cboPkt->hide();
    lblPkt->hide();
    cmdScreen = cmdPreview;
    // Show takes Doc when neither document type is chosen.
    disconnect(cmdPreview, nullptr, this, nullptr);
    // The button's earlier connections to this window were dropped just above. One left in place
    // would run the preview as well, so a single click would read twice.
    connect(cmdPreview, &QPushButton::clicked, this, &EntryTimeWindow::cmdScreen_Click);
}

void EntryTimeWindow::cmdScreen_Click()
{
    // The tick is set before the preview so that the read finds it and the screen shows which type
    // was used. The view gets no such default: with neither view chosen, the read takes the packet
    // view.
    if (!optDoc->isChecked() && !optNonDoc->isChecked()) optDoc->setChecked(true);
    cmdPreview_Click();
}

// Treats Enter on Packet Wise specially and leaves the other controls to the base.
bool EntryTimeWindow::onEnter(QWidget *control)
{
    if (control != optPacket) return ReportScreen::onEnter(control);
    // Packet Wise shows the packet list (for good) and fills it for the chosen destination.
    optPacket->setChecked(true);
    cboPkt->show();
    lblPkt->show();
    // This test comes after the list is shown, so without a destination the packet list is visible
    // but not filled. Returning true ends the handling here, and the base gets its turn only once
    // a destination stands.
    if (trimmed(cboDestination).isEmpty()) {
        tell(QStringLiteral("Please Select The Destination"), cboDestination);
        return true;
    }
    return ReportScreen::onEnter(control);
}

WeightTypeWindow::WeightTypeWindow(QWidget *parent) : ReportScreen(parent, weightTypeDeclaration())
{
    dtpEntryDate = dtpFromDate;
    cboDestination = list(QStringLiteral("cboDestination"));
    optAutomatic = findChild<QRadioButton *>(QStringLiteral("optAutomatic"));
    optManual = findChild<QRadioButton *>(QStringLiteral("optManual"));
    cmdScreen = cmdPreview;
    // Show takes Automatic when neither weight type is chosen.
    disconnect(cmdPreview, nullptr, this, nullptr);
    connect(cmdPreview, &QPushButton::clicked, this, &WeightTypeWindow::cmdScreen_Click);
}

// The read already counts "none" as Automatic; ticking the button first makes the screen say so
// too.
void WeightTypeWindow::cmdScreen_Click()
{
    if (!optAutomatic->isChecked() && !optManual->isChecked()) optAutomatic->setChecked(true);
    cmdPreview_Click();
}

}  // namespace reports
