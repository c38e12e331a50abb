/*
 * Declares four manifest screens, the summary, the hub cut sheet, its HOTC variant and the packets
 * report, and defines their windows. Each declaration starts from manifestDay and adds filters, a
 * read callback and rules for when View and Print are enabled. A read fetches the data once and
 * returns both the grid and a callback that lays out the print from the same data, so paper and
 * grid agree without a second query. The HOTC window also puts a small entry form between Print
 * and the printing itself, and hands the typed details over in the print's staff text.
 */
#include "reports/manifests/frmcutsheet.h"

#include "session/session.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {
const QString kHub = QStringLiteral("cboHub"), kOption = QStringLiteral("cboOption");
// cmdSubmit_Click joins the two OTC texts with this character and the HOTC document splits them at
// it again, so both sides must use the same one.
const QChar kOtcApart(0x1f);
const Notice kNoManifest{QStringLiteral("There is No Manifest in %1"), QStringLiteral("Manifest Report")};

// A manifest day's screen: "Date" held to the open month at the head office (the moved
// date stays for a second Enter), View, the grid "msgManifestReport", Enter on the grid to Print.
ReportDeclaration manifestDay(const QString &objectName, const QString &title, const QString &dayCaption)
{
    ReportDeclaration d = dayScreen(objectName, title, dayCaption, QStringLiteral("msgManifestReport"), OpenDate::MonthDay);
    d.filters[0].dates.outsideMonth = OutsideMonth::MovedIn;
    d.filters[0].dates.stayWhenMoved = true;
    d.filters[0].labelName = QStringLiteral("lblDate");
    d.emptyPreview = d.emptyPrint = kNoManifest;
    d.flow.grid.enterToPrint = true;
    return d;
}

// A list of the day filled on Enter, the first value chosen; a day without manifests is told.
Filter dayList(const QString &name, const QString &caption, std::function<ReportQuery(const QDate &)> query)
{
    Filter f = makeFilter(FilterKind::List, name, caption);
    // The query function is captured by copy, because the fill runs long after this call has
    // returned.
    f.fill = [query](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, query(v.from)); };
    f.emptyText = QStringLiteral("There is No Manifest Entries in %1");
    f.emptyTitle = QStringLiteral("Manifest Report");
    f.clearFirst = true;
    f.selectFirst = When::Always;
    f.escape = Escape::Exit;
    return f;
}

// A scope other than Machine or User becomes Overall.
SummaryScope summaryScope(screenargs::Scope scope)
{
    return scope == screenargs::Scope::Machine ? SummaryScope::Machine
         : scope == screenargs::Scope::User    ? SummaryScope::User
                                               : SummaryScope::Overall;
}

// Shared by the cut sheets and the packets report. Whether the result is empty is decided by the
// packet lines, not by the grid, which may hold rows of its own.
ReportResult packetsResult(const PacketCounts &counts, const QDate &day, const QString &hub, CutSheetKind kind)
{
    ReportResult r;
    r.empty = counts.lines.isEmpty();
    r.grid = cutSheetGrid(counts);
    // The document is laid out later, when a print is asked for, so counts, day, hub and kind are
    // captured by copy. The region code is taken from the session now, at the read, while the
    // style, company, city and time of printing come with the print.
    r.document = [=, region = session().gstrRegionCode](const PrintContext &c) {
        return cutSheetDocument({c.style, c.company, c.city, region, day, hub, kind, c.printedAt, counts});
    };
    return r;
}
}  // namespace

ReportDeclaration manifestSummaryDeclaration(screenargs::Scope menuScope)
{
    // The scope is fixed when the window is built and captured by the callbacks; it decides the
    // title, the option list, the query and the print alike.
    const SummaryScope scope = summaryScope(menuScope);
    const QString title = scope == SummaryScope::Overall ? QStringLiteral("Overall Outgoing Manifest Report")
                        : scope == SummaryScope::Machine ? QStringLiteral("Machine-Wise Outgoing Manifest Report")
                                                         : QStringLiteral("User-Wise Outgoing Manifest Report");
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestReport"), title, QStringLiteral("Date"));
    Filter option = dayList(kOption, scope == SummaryScope::User ? QStringLiteral("User") : QStringLiteral("Machine"),
                            [scope](const QDate &day) { return summaryOptionsQuery(day, scope); });
    // Machine and user reports need a choice; the overall report has none to make.
    option.required = scope != SummaryScope::Overall;
    option.labelName = QStringLiteral("lblOption");
    option.nothingFound = NothingFound::StopsEmptyingGrid;
    if (scope == SummaryScope::Overall) {
        // No machine or user: Enter on the date checks that the day has manifests.
        option.stop = RoadStop::Hidden;
        // This reference is used only inside this block. The append to d.filters further down may
        // move the list's elements, so it must not be kept beyond that.
        Filter &day = d.filters[0];
        day.enterCheck = [](QSqlDatabase cn, const FilterValues &v) {
            // An empty text lets the date pass; any other text is the message that stops it. One
            // manifest row on the day is enough to pass.
            return firstRow(cn, manifestOfDayQuery(v.from)) ? QString() : QStringLiteral("There is No Manifest Entries in %1");
        };
        day.enterCheckTitle = QStringLiteral("Manifest Report");
        day.nothingFound = NothingFound::StopsEmptyingGrid;
    }
    d.filters << option;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.definition = summaryDefinition();
    d.read = [scope](QSqlDatabase cn, const FilterValues &v) {
        const QString option = v.text(kOption);
        // The lines and the chosen option are kept for the print, so it shows what was read even
        // if the filters are changed afterwards.
        const ManifestSummary s = readManifestSummary(cn, v.from, scope, option);
        ReportResult r;
        r.empty = s.lines.isEmpty();
        r.grid = summaryGrid(s);
        r.document = [s, day = v.from, scope, option](const PrintContext &c) {
            return summaryDocument({c.style, c.company, c.city, day, scope, option, c.printedAt, s});
        };
        return r;
    };
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

ReportDeclaration cutSheetDeclaration()
{
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestHubReport"), QStringLiteral("Manifest Cut Sheet"), QStringLiteral("Date"));
    // The hub list depends on the date, so it is filled from the day's manifests and not from a
    // fixed list.
    Filter hub = dayList(kHub, QStringLiteral("Hub Dest"), manifestHubsQuery);
    hub.labelName = QStringLiteral("lblHub");
    // Enter on a blank hub does nothing; View and Print refuse it.
    hub.required = true;
    hub.requiredReadText = QStringLiteral("Hub Code Cannot be Empty");
    hub.requiredReadTitle = QStringLiteral("Cut Sheet");
    // A refused View or Print sends the focus to the date and not to the hub, because the hub list
    // is filled from the date.
    hub.requiredReadFocus = d.filters[0].name;
    hub.backKey = Qt::Key_PageUp;
    hub.backTo = d.filters[0].name;
    d.filters << hub;
    // View and Print wait for the hub's Enter; Enter on the grid enables Print too.
    d.flow.preview.enabled = PreviewEnabled::ByRoad;
    d.flow.print.enabled = PrintEnabled::ByRoadOrGrid;
    d.flow.grid.listEmptied = kHub;
    d.definition = cutSheetDefinition(CutSheetGrid::Hub);
    // The hub is read from the filter once and goes into both the query and the print heading.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const QString hub = v.text(kHub);
        return packetsResult(readPacketCounts(cn, v.from, hub), v.from, hub, CutSheetKind::Hub);
    };
    d.flow.emptyRead = EmptyRead::Hides;
    d.paperForm = QStringLiteral("ZVN2");
    return d;
}

// Takes over the whole cut sheet declaration, with its hub filter, flow rules and paper, and
// replaces only the object name, the definition and the read. A change to cutSheetDeclaration
// therefore reaches this screen too.
ReportDeclaration cutSheetHotcDeclaration()
{
    ReportDeclaration d = cutSheetDeclaration();
    d.objectName = QStringLiteral("frmManifestHubHOTCReport");
    d.definition = cutSheetDefinition(CutSheetGrid::Wide);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const QString hub = v.text(kHub);
        const CutSheetHotc read = readCutSheetHotc(cn, v.from, hub);
        const PacketCounts &counts = read.counts;
        const QList<HotcConsignment> &hotc = read.hotc;
        // Used here for its empty flag, which depends on the packet lines alone; the grid and the
        // document it sets are both replaced below with ones that include the HOTC consignments.
        ReportResult r = packetsResult(counts, v.from, hub, CutSheetKind::Hub);
        r.grid = cutSheetGrid(counts, hotc);
        // The OTC details come with Submit: the document takes them then.
        r.document = [counts, hotc, day = v.from, hub, region = session().gstrRegionCode](const PrintContext &c) {
            CutSheetPrint p{c.style, c.company, c.city, region, day, hub, CutSheetKind::Hub, c.printedAt, counts};
            p.otc = true;
            // Part 0 is the name and part 1 the vehicle number: ABC, the separator and XY12 give
            // otcName ABC and vehicle XY12. A staff text without a separator gives the whole text
            // as name and an empty vehicle.
            p.otcName = c.staff.section(kOtcApart, 0, 0);
            p.vehicle = c.staff.section(kOtcApart, 1, 1);
            p.hotc = hotc;
            return cutSheetDocument(p);
        };
        return r;
    };
    return d;
}

// Has no hub filter: the read passes an empty hub, and the AllDestinations kind tells the document
// so.
ReportDeclaration packetsReportDeclaration()
{
    ReportDeclaration d = manifestDay(QStringLiteral("frmManifestPktReport"), QStringLiteral("Manifest Cut Sheet"),
                                      QStringLiteral("O.M.F Date"));
    d.definition = cutSheetDefinition(CutSheetGrid::Wide);
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        return packetsResult(readPacketCounts(cn, v.from, {}), v.from, {}, CutSheetKind::AllDestinations);
    };
    // View waits for the date's Enter, Print for the grid's; Esc closes from the date only;
    // a print ends on Exit.
    d.flow.preview.enabled = PreviewEnabled::ByRoad;
    d.flow.print.enabled = PrintEnabled::ByGrid;
    d.flow.escapeNeverCloses = true;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.flow.emptyRead = EmptyRead::Hides;
    d.paperForm = QStringLiteral("ZVN2");
    return d;
}

// The scope of the menu entry picks one of three forms of the same screen, and with it the caption
// and contents of the option list.
ManifestSummaryWindow::ManifestSummaryWindow(const screenargs::Report &report, QWidget *parent)
    : ReportScreen(parent, manifestSummaryDeclaration(report.scope))
{
    dtpDate = dtpFromDate;
    cboOption = list(kOption);
    cmdView = cmdPreview;
}

CutSheetWindow::CutSheetWindow(QWidget *parent) : ReportScreen(parent, cutSheetDeclaration())
{
    dtpDate = dtpFromDate;
    cboHub = list(kHub);
    cmdView = cmdPreview;
}

// Builds the usual screen first, then adds the OTC form, hidden, and takes the Print button over.
// The path is Print, OTC name, Enter, vehicle number, Enter, Submit; only Submit starts the print.
CutSheetHotcWindow::CutSheetHotcWindow(QWidget *parent) : ReportScreen(parent, cutSheetHotcDeclaration())
{
    dtpDate = dtpFromDate;
    cboHub = list(kHub);
    cmdView = cmdPreview;
    fraOTCDetails = new QFrame(this);
    fraOTCDetails->setObjectName(QStringLiteral("fraOTCDetails"));
    fraOTCDetails->setFrameShape(QFrame::Box);
    auto *row = new QHBoxLayout(fraOTCDetails);
    const auto label = [&](const QString &caption, const QString &name) {
        auto *l = new QLabel(caption, fraOTCDetails);
        l->setObjectName(name);
        row->addWidget(l);
    };
    label(QStringLiteral("OTC Details"), QStringLiteral("lblFrameTitle"));
    // Label and field join the row in the order of the calls, so the calls below set the order on
    // screen.
    const auto box = [&](const QString &caption, const QString &labelName, const QString &name, int length) {
        label(caption, labelName);
        auto *t = new QLineEdit(fraOTCDetails);
        t->setObjectName(name);
        t->setMaxLength(length);
        row->addWidget(t);
        // Typed letters stand in upper case.
        connect(t, &QLineEdit::textEdited, t, [t](const QString &text) {
            // setText moves the cursor to the end, so its place is saved and put back; otherwise a
            // letter typed in the middle would throw the cursor out of place. setText does not
            // emit textEdited, so this handler does not call itself.
            if (text.toUpper() == text) return;
            const int at = t->cursorPosition();
            t->setText(text.toUpper());
            t->setCursorPosition(at);
        });
        return t;
    };
    txtOTCName = box(QStringLiteral("OTC Name"), QStringLiteral("lblOTCName"), QStringLiteral("txtOTCName"), 20);
    txtVecNo = box(QStringLiteral("Vec. No"), QStringLiteral("lblVecNo"), QStringLiteral("txtVecNo"), 15);
    cmdOtcSubmit = new QPushButton(QStringLiteral("&Submit"), fraOTCDetails);
    cmdOtcSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    // In a dialog an auto-default button can be pressed by Enter from another field; here Enter
    // has to walk through the two fields first.
    cmdOtcSubmit->setAutoDefault(false);
    row->addWidget(cmdOtcSubmit);
    // The cast is not checked at run time, so the base screen's layout must be a box layout. The 3
    // is a position among its items and has to follow any change in their order.
    static_cast<QBoxLayout *>(layout())->insertWidget(3, fraOTCDetails);
    fraOTCDetails->hide();
    ui::KeyRouter::install(txtOTCName)->on(Qt::Key_Return, [this] { txtVecNo->setFocus(); });
    ui::KeyRouter::install(txtVecNo)->on(Qt::Key_Return, [this] {
        // Enabled before the focus moves, since a disabled button cannot take it. Enter is
        // accepted on an empty vehicle number too.
        cmdOtcSubmit->setEnabled(true);
        cmdOtcSubmit->setFocus();
    });
    // Print asks for the OTC details; Submit prints.
    disconnect(cmdPrint, nullptr, this, nullptr);
    // Connected only after the disconnect above, which removes every connection from the Print
    // button to this window and would take this one away as well.
    connect(cmdPrint, &QPushButton::clicked, this, &CutSheetHotcWindow::cmdPrint_Click);
    connect(cmdOtcSubmit, &QPushButton::clicked, this, &CutSheetHotcWindow::cmdSubmit_Click);
}

// Prints nothing itself. Each Print starts with blank fields and Submit disabled, so details of an
// earlier print are not carried over and Enter on the vehicle number is needed again.
void CutSheetHotcWindow::cmdPrint_Click()
{
    fraOTCDetails->show();
    txtOTCName->clear();
    txtVecNo->clear();
    cmdOtcSubmit->setEnabled(false);
    txtOTCName->setFocus();
}

// Returns whether the print went through. On failure the form stays open with its texts, ready for
// another Submit.
bool CutSheetHotcWindow::cmdSubmit_Click()
{
    // The OTC name and vehicle number reach the print as its staff text, apart by a unit separator.
    if (!print(0, 0, txtOTCName->text().trimmed() + kOtcApart + txtVecNo->text().trimmed())) return false;
    // Reached only after a successful print; the form closes and the focus goes to Exit.
    fraOTCDetails->hide();
    cmdExit->setFocus();
    return true;
}

// Needs only the date and View pointers, as this screen has no list to choose from.
PacketsReportWindow::PacketsReportWindow(QWidget *parent) : ReportScreen(parent, packetsReportDeclaration())
{
    dtpDate = dtpFromDate;
    cmdView = cmdPreview;
}

}  // namespace reports
