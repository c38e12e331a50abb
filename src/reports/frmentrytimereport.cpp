/*
 * Describes the manifest entry time report as a declaration of filters, texts and callbacks, which
 * ReportScreen turns into a window. The list callbacks and the read callback pass their values
 * through filterOf, so they interpret the choices alike. The window class then looks up the
 * finished controls by object name, so the names in the declaration and in the constructor must
 * agree.
 */
#include "reports/frmentrytimereport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

namespace reports {

namespace {
const QString kNoDetails = QStringLiteral("There is No Manifest Details in this Date");

// An option group's value is the object name of its chosen button. One test uses == and the other
// !=, so an empty group value gives false for the first and true for the second.
EntryTimeFilter filterOf(const FilterValues &v)
{
    return {v.from, v.text(QStringLiteral("cboDestination")), v.text(QStringLiteral("cboUserName")), v.text(QStringLiteral("cboMachine")),
            v.text(QStringLiteral("fraDocType")) == QLatin1String("optNonDoc"), v.text(QStringLiteral("fraView")) != QLatin1String("optConNo")};
}

Filter cascade(const QString &name, const QString &caption, EntryTimeList which)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    // The list kind is captured by value because the callback runs after this function has
    // returned. The current filter values are handed in at each fill.
    f.fill = [which](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, entryTimeListQuery(which, filterOf(v))); };
    f.emptyText = kNoDetails;
    // This name must match the one entryTimeDeclaration gives the day filter, or the focus has no
    // such control to return to.
    f.emptyFocus = QStringLiteral("dtpEntryDate");
    f.clearFirst = true;
    f.escape = Escape::Exit;
    return f;
}

Filter options(const QString &name, const QList<std::pair<QString, QString>> &choices)
{
    Filter f = makeFilter(FilterKind::Options, name, QString());
    f.options = choices;
    // An index of -1 matches no button, so the group opens with nothing chosen.
    f.checked = -1;
    f.escape = Escape::Exit;
    return f;
}
}  // namespace

ReportDeclaration entryTimeDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmEntryTimeReport"), QStringLiteral("Outgoing Manifest Entry Time Report"),
                                    QStringLiteral("Manifest Date"), QStringLiteral("msgEntry"), OpenDate::Today);
    d.windowTitle = QStringLiteral("Outgoing Manifest  Documents Entry Time Report.");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdScreen");
    // Entry 0 is the day filter that dayScreen has already put in the list; the others are
    // appended behind it.
    d.filters[0].name = QStringLiteral("dtpEntryDate");
    d.filters[0].escape = Escape::Exit;
    d.filters << cascade(QStringLiteral("cboDestination"), QStringLiteral("Destination"), EntryTimeList::Destination)
              << cascade(QStringLiteral("cboUserName"), QStringLiteral("User Name"), EntryTimeList::User)
              << cascade(QStringLiteral("cboMachine"), QStringLiteral("Machine Id."), EntryTimeList::Machine)
              << options(QStringLiteral("fraView"), {{QStringLiteral("&Con No. Wise"), QStringLiteral("optConNo")},
                                                     {QStringLiteral("Packet Wise"), QStringLiteral("optPacket")}})
              << options(QStringLiteral("fraDocType"), {{QStringLiteral("&Doc"), QStringLiteral("optDoc")},
                                                        {QStringLiteral("&HOTC"), QStringLiteral("optNonDoc")}});
    // Holds until a read supplies its own definition, which depends on the view chosen.
    d.definition = entryTimeDefinition(false);
    // Neither view chosen: a line a packet; neither type: Doc.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const EntryTimeFilter f = filterOf(v);
        ReportResult r;
        r.grid = readEntryTimes(cn, f);
        r.empty = r.grid.rows.isEmpty();
        // Columns and rows come from the same filter value, so a change of view between two reads
        // can't pair one view's rows with the other's columns.
        r.definition = entryTimeDefinition(f.packetWise);
        return r;
    };
    d.emptyPreview = {QStringLiteral("No Records to Display."), QStringLiteral("Report Preview")};
    // The date follows the prefix with no separator: 5 March 2024 gives "Manifest_Entry_Rpt05-Mar"
    // with English month names.
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("Manifest_Entry_Rpt") + v.from.toString(QStringLiteral("dd-MMM")); };
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{QStringLiteral("Outgoing Manifest Entry time report as on ") + v.from.toString(QStringLiteral("dd-MMM-yyyy")), QString()};
    };
    d.excelEmpty = true;
    return d;
}

EntryTimeWindow::EntryTimeWindow(QWidget *parent) : ReportScreen(parent, entryTimeDeclaration())
{
    dtpEntryDate = dtpFromDate;
    cboDestination = list(QStringLiteral("cboDestination"));
    cboUserName = list(QStringLiteral("cboUserName"));
    cboMachine = list(QStringLiteral("cboMachine"));
    // Each pair holds the address of a pointer member, so the loop fills the members themselves.
    // The base constructor must have built the buttons by then; findChild returns null for a name
    // it doesn't find.
    for (auto [box, name] : {std::pair{&optConNo, "optConNo"}, std::pair{&optPacket, "optPacket"}, std::pair{&optDoc, "optDoc"},
                             std::pair{&optNonDoc, "optNonDoc"}})
        *box = findChild<QRadioButton *>(QLatin1String(name));
    cmdScreen = cmdPreview;
}

}  // namespace reports
