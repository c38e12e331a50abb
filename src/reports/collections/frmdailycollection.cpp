/*
 * Declares the daily collection screen, where five lists are filled one after another from the
 * day's bookings and a pair of options picks the detailed or cumulative form. Showing the report
 * reads the data with the current choices and turns it into grid rows. Printing does not read the
 * figures again: it takes the rows on the screen and looks up only what the heading needs. The
 * window class then gives typed access to the widgets its base holds under the declared names.
 */
#include "reports/collections/frmdailycollection.h"

#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

namespace reports {

namespace {
DailyCollectionFilter filterOf(const FilterValues &v)
{
    // The values go in by position, in the field order of DailyCollectionFilter. The mode's text
    // is the name of the chosen option, so anything other than "optDetailed", "optCumulative"
    // included, reads as cumulative.
    return {v.from, v.text(QStringLiteral("cboBranch")), v.text(QStringLiteral("cboSubBranch")), v.text(QStringLiteral("cboPayment")),
            v.text(QStringLiteral("cboUserName")), v.text(QStringLiteral("cboSystem")),
            v.text(QStringLiteral("fraMode")) == QLatin1String("optDetailed")};
}

// A list of the cascade: filled from the day's bookings as the road reaches it; `none`
// told (the focus on `noneFocus`) when nothing is found.
Filter cascade(const QString &name, const QString &caption, CollectionList which, const QString &none = {},
               const QString &noneFocus = {})
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    // The whole filter is passed on, so the query can see the choices made in the other lists. The
    // login details are taken from the session at each fill.
    f.fill = [which](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        return dailyCollectionList(cn, which, filterOf(v), {s.gblnHeadOffice, s.gstrBranchCode, s.gstrOfficeType, s.gstrCentreCode});
    };
    f.emptyText = none;
    f.emptyFocus = noneFocus;
    // The user and system lists are left out: they are not marked to be emptied before a refill.
    f.clearFirst = which == CollectionList::Branch || which == CollectionList::SubBranch || which == CollectionList::Payment;
    f.escape = Escape::Exit;
    return f;
}
}  // namespace

ReportDeclaration dailyCollectionDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmDailyCollectionRpt"), QStringLiteral("Collection Report"), QStringLiteral("Date"),
                                    QStringLiteral("msgGrid"), OpenDate::ServerDay);
    d.titleName = QStringLiteral("Label1");
    d.filters[0].labelName = QStringLiteral("lblCollectionStatus");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    d.pickersTakeServerDate = true;
    d.filters[0].escape = Escape::Exit;
    const QString branchText = QStringLiteral("Select Booked Branch");
    Filter branch = cascade(QStringLiteral("cboBranch"), QStringLiteral("Booked Branch"), CollectionList::Branch);
    branch.required = {When::BranchMode, When::BranchMode};
    branch.requiredText = branchText;
    branch.requiredReadText = QStringLiteral("Select Branch");
    Filter sub = cascade(QStringLiteral("cboSubBranch"), QStringLiteral("Sub Branch"), CollectionList::SubBranch);
    sub.required = {When::BranchMode, When::CentreLogin};
    sub.requiredText = QStringLiteral("Select Sub Branch");
    Filter payment = cascade(QStringLiteral("cboPayment"), QStringLiteral("Payment Type"), CollectionList::Payment,
                             QStringLiteral("There is No Payment Details"), QStringLiteral("cboSubBranch"));
    Filter user = cascade(QStringLiteral("cboUserName"), QStringLiteral("User Name"), CollectionList::User,
                          QStringLiteral("There is No User Details"), QStringLiteral("cboBranch"));
    // Uses the same wording as the branch list's own check, so a missing branch is told alike from
    // both places.
    user.needs = {{QStringLiteral("cboBranch"), When::BranchMode, branchText}};
    Filter system = cascade(QStringLiteral("cboSystem"), QStringLiteral("System Name"), CollectionList::System,
                            QStringLiteral("There is No System Details"), QStringLiteral("cboBranch"));
    Filter mode = makeFilter(FilterKind::Options, QStringLiteral("fraMode"), QString());
    mode.options = {{QStringLiteral("&Detailed"), QStringLiteral("optDetailed")}, {QStringLiteral("&Cumulative"), QStringLiteral("optCumulative")}};
    mode.checked = 1;
    mode.stop = RoadStop::PassedBy;
    // The order of appending is the order of the cascade, with the branch first and the mode last.
    // Changes to the date filter go through d.filters[0], so it must stay in front.
    d.filters << branch << sub << payment << user << system << mode;
    // Branches report the server's day; their booked-branch list is filled at once.
    d.datesLocked = d.fillOnOpen = When::BranchMode;
    d.definition = dailyCollectionDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const DailyCollectionFilter f = filterOf(v);
        const DailyCollection c = readDailyCollection(cn, f);
        ReportResult r;
        // The figures alone decide, as they count cancelled bookings too; a day with nothing but
        // cancelled ones is therefore not empty.
        r.empty = c.figures.isEmpty();
        r.grid.rows = dailyCollectionRows(c, f.detailed);
        // The print takes the screen as it stands: the lists' texts and the date when
        // printing, the grid's cells (after a Show that found nothing, its empty row).
        r.document = [cn](const PrintContext &c) {
            // These are the choices at print time, which can differ from f: show branch A, then
            // choose B, and the heading names B above the rows of A.
            const DailyCollectionFilter now = filterOf(c.values);
            DailyCollectionPrint p{now, {}, {}, c.shown};
            // The name is queried only when a sub-branch is chosen. The captured connection is a
            // shared handle, so it must still be open when the print runs, and a database error
            // can surface here.
            if (!now.subBranch.isEmpty()) p.subBranchName = subBranchName(cn, now.subBranch);
            const QLocale english(QLocale::English);
            // An administrator's printout carries the report's day without a clock and needs no
            // query; other users get the server's current date and time. The English locale keeps
            // month names the same on every workstation.
            p.printedAt = session().gstrUserCategory == QLatin1String("Administrator")
                ? english.toString(now.day, QStringLiteral("dd-MMM-yy"))
                : english.toString(db::serverNow(cn), QStringLiteral("dd-MMM-yy HH:mm:ss"));
            return dailyCollectionDocument(p);
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Booking Details"), {}, QStringLiteral("cmdExit")};
    // The document closure exists only once a read has returned, so there is nothing to print
    // before the first preview.
    d.flow.print.enabled = PrintEnabled::ByFirstPreview;
    d.flow.print.of = PrintOf::Screen;
    // Show empties the grid to its heading and one row first: the old report goes even
    // when a check refuses, and nothing found leaves that row.
    d.flow.preview.start = PreviewStart::Clears;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.flow.failure.underCompany = true;
    d.printer = Printer::Cash;
    d.flow.print.failure.text = QStringLiteral("Printer not Connected. Please Contact Your Administrator");
    d.flow.print.failure.title = QStringLiteral("Print Error");
    // Any failure of the print moves the focus to Exit; nothing else on the screen changes.
    d.flow.print.failure.focus = QStringLiteral("cmdExit");
    return d;
}

DailyCollectionWindow::DailyCollectionWindow(QWidget *parent) : ReportScreen(parent, dailyCollectionDeclaration())
{
    dtpDate = dtpFromDate;
    cboBranch = list(QStringLiteral("cboBranch"));
    cboSubBranch = list(QStringLiteral("cboSubBranch"));
    cboPayment = list(QStringLiteral("cboPayment"));
    cboUserName = list(QStringLiteral("cboUserName"));
    cboSystem = list(QStringLiteral("cboSystem"));
    // findChild matches object name and type and gives null when nothing fits, so these strings
    // must equal the option names in the declaration.
    optDetailed = findChild<QRadioButton *>(QStringLiteral("optDetailed"));
    optCumulative = findChild<QRadioButton *>(QStringLiteral("optCumulative"));
    cmdShow = cmdPreview;
}

}  // namespace reports
