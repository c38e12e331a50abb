/*
 * Builds one day-report screen in two variants, picked by a kind flag: blocks per user narrowed by
 * booked branch, or blocks per machine narrowed by machine name. Nothing is queried while the
 * declaration is made; it stores closures that fill the list, read the blocks and later lay out
 * the printout. The window hands the finished declaration to its base class and then points its
 * own members at the widgets found there.
 */
#include "reports/collections/frmcollectionblocks.h"

#include "reports/collections/core/collectionstatus.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace reports {

ReportDeclaration collectionBlocksDeclaration(BlocksKind kind, const screenargs::Report &report)
{
    const bool user = kind == BlocksKind::User;
    // Only the Individual scope narrows the user read: it goes in below as !overall beside the
    // login user. The machine read takes no scope.
    const bool overall = report.scope != screenargs::Scope::Individual;
    const QString title = !report.title.isEmpty() ? report.title
        : user                                    ? QStringLiteral("Overall User Collection Report")
                                                  : QStringLiteral("Overall System Wise Collection");
    ReportDeclaration d = dayScreen(user ? QStringLiteral("frmUserCollection") : QStringLiteral("frmSystemWiseCollectionReport"), title,
                                    QStringLiteral("Report Date :"), QStringLiteral("msgUserCollection"), OpenDate::MonthDay);
    d.windowTitle = user ? QStringLiteral("User-Wise Collection Report") : QStringLiteral("System wise collection");
    d.titleName = QStringLiteral("lblCaption");
    // A reference into d.filters: finish all changes through it before the list is appended below,
    // since growing the container can move its elements.
    Filter &day = d.filters[0];
    day.name = QStringLiteral("dtpCollectionDate");
    day.labelName = QStringLiteral("lblCollectionStatus");
    day.dates.outsideMonth = OutsideMonth::MovedIn;
    day.dates.stayWhenMoved = true;
    day.escape = Escape::Close;
    Filter list = makeFilter(FilterKind::List, user ? QStringLiteral("cboBranch") : QStringLiteral("cboSystem"),
                             user ? QStringLiteral("Booked Branch") : QStringLiteral("System Name"));
    list.labelName = QStringLiteral("Label1");
    list.fill = [user](QSqlDatabase cn, const FilterValues &v) {
        return user ? collectionBranches(cn, v.from) : systemCollectionMachines(cn, v.from);
    };
    // The branch list is emptied before it is read again; the machine list is refilled
    // only when the day has machines ("There is No Details" keeps the list it had). Both
    // fields take a typed text, the list's or not (an empty one: every branch or machine).
    list.clearFirst = user;
    list.editable = true;
    if (!user) list.emptyText = QStringLiteral("There is No Details");
    // The branch list is filled with the focus kept on the date.
    if (user) d.filters[0].stop = RoadStop::KeepsFocus;
    d.filters << list;
    d.runs = RunLabels{QString(), QStringLiteral("Invoice Starting No:"), QStringLiteral("Invoice Ending No:"), true};
    d.definition = user ? userCollectionDefinition() : systemCollectionDefinition();
    // The list's name is copied into the closure because the local filter is gone by the time a
    // read runs.
    d.read = [user, overall, name = list.name](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        const BlockReport b = user ? readUserCollection(cn, {v.from, v.text(name), !overall, s.gstrLoginUser})
                                   : readSystemCollection(cn, {v.from, v.text(name)});
        ReportResult r;
        r.empty = b.blocks.isEmpty();
        // The user variant sets only the rows, while the machine variant replaces the whole grid
        // with the one its row builder returns.
        if (user) r.grid.rows = userCollectionRows(b, overall);
        else r.grid = systemCollectionRows(b);
        r.runs = b.runs;
        // The blocks and the day are captured by value, so the printout keeps to what was read
        // even if the date field changes afterwards. The branch name is taken from the session
        // when printing, and the user printout gets an empty print time.
        r.document = [user, overall, b, day = v.from](const PrintContext &c) {
            const BlockPrint p{c.style, c.company, session().gstrBranchName, c.city, day, overall, user ? QString() : c.printedAt};
            return user ? userCollectionDocument(p, b) : systemCollectionDocument(p, b);
        };
        return r;
    };
    d.emptyPreview = d.emptyPrint = {QStringLiteral("There is No Record in %1"), QStringLiteral("User Collection Report")};
    d.flow.emptyRead = EmptyRead::Hides;
    d.flow.failure.underCompany = true;
    d.flow.print.of = PrintOf::ShownRead;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.paperForm = QStringLiteral("ZVN3");
    d.commands = {{QStringLiteral("&Calculator"), QStringLiteral("cmdCalculator"), [](ReportScreen &w) { w.startCalculator(); }}};
    return d;
}

CollectionBlocksWindow::CollectionBlocksWindow(Kind kind, const screenargs::Report &report, QWidget *parent)
    : ReportScreen(parent, collectionBlocksDeclaration(kind, report))
{
    dtpCollectionDate = dtpFromDate;
    // The lookup goes by the name given to the filter in the declaration, so both strings must
    // change together.
    cboList = list(kind == Kind::User ? QStringLiteral("cboBranch") : QStringLiteral("cboSystem"));
    cmdView = cmdPreview;
}

}  // namespace reports
