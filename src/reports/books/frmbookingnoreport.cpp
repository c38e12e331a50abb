#include "reports/books/frmbookingnoreport.h"

#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace reports {

namespace {
const QString kBranch = QStringLiteral("cboBranchCode");
const QString kSelectBranch = QStringLiteral("Select Branch Code");

bool centreOffice(const Session &s)
{
    return s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO");
}
}  // namespace

ReportDeclaration bookingNoReportDeclaration(const std::shared_ptr<BookingNoState> &state)
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmBookingNoReport"), QStringLiteral("Booking ConsignmentNo Report"),
                                    QStringLiteral("Booking Date"), QStringLiteral("msgView"), OpenDate::Today);
    d.title = QStringLiteral("Booking ConsignmentNo. Report");
    d.titleName = QStringLiteral("lblCaption");
    d.filters[0].name = QStringLiteral("dtpCollectionDate");
    d.filters[0].labelName = QStringLiteral("lblCollectionStatus");
    d.filters[0].escape = Escape::Exit;
    d.filters[0].dates.closed = ClosedDay::OnEnter;
    Filter branch = makeFilter(FilterKind::List, kBranch, QStringLiteral("Booked Branch"));
    branch.labelName = QStringLiteral("Label1");
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        return listValues(cn, bookingNoBranchQuery(v.from, s.gblnHeadOffice ? QString() : s.gstrUserBranchCode));
    };
    // A day without bookings keeps the list's entries, none chosen, and still reaches it.
    branch.nothingFound = NothingFound::GoesOn;
    branch.required = true;
    branch.requiredText = kSelectBranch;
    branch.escape = Escape::Exit;
    d.filters << branch;
    d.definition = bookingNoDefinition();
    d.read = [state](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        const BookingNoScope scope{v.from, v.text(kBranch), s.gstrBookingPrinterType == QLatin1String("LASER"),
                                   centreOffice(s) ? s.gstrCentreCode : QString()};
        BookingNoRuns runs = readBookingNoRuns(cn, scope);
        ReportResult r;
        r.empty = false;  // a day without bookings shows the two total rows, untold
        r.grid = bookingNoGrid(runs);
        r.document = [scope, runs](const PrintContext &c) {
            return bookingNoDocument({c.style, c.company, c.city, scope.day, scope.branch, c.printedAt, bookingNoGridRows(runs)});
        };
        state->found = state->found || !runs.runs.isEmpty();
        state->last = std::move(runs);
        return r;
    };
    // Print and Book Update work on what the last View showed; every View starts from the
    // headings and one empty row, so a refused one leaves nothing to print or enter.
    d.flow.print.enabled = PrintEnabled::ByPreview;
    d.flow.print.of = PrintOf::Preview;
    d.flow.preview.start = PreviewStart::Clears;
    d.printGate = PrintGate::HeadOffice;
    d.paperForm = QStringLiteral("ZVN3");
    d.commands << Command{QStringLiteral("Book Update"), QStringLiteral("cmdBookUpdate"), [](ReportScreen &w) {
                              static_cast<BookingNoReportWindow &>(w).cmdBookUpdate_Click();
                          }};
    return d;
}

BookingNoReportWindow::BookingNoReportWindow(QWidget *parent)
    : BookingNoReportWindow(parent, std::make_shared<BookingNoState>())
{
}

BookingNoReportWindow::BookingNoReportWindow(QWidget *parent, std::shared_ptr<BookingNoState> state)
    : ReportScreen(parent, bookingNoReportDeclaration(state)), m_state(std::move(state))
{
    dtpCollectionDate = dtpFromDate;
    cboBranchCode = list(kBranch);
    cmdView = cmdPreview;
    cmdBookUpdate = commandButton(QStringLiteral("cmdBookUpdate"));
    cmdBookUpdate->setEnabled(false);
    cmdPrint->setEnabled(false);
    connect(cmdPreview, &QPushButton::clicked, this, &BookingNoReportWindow::enableAfterView);
}

void BookingNoReportWindow::cmdView_Click()
{
    cmdPreview_Click();
    enableAfterView();
}

void BookingNoReportWindow::enableAfterView()
{
    // Enabled by the first View that finds bookings; a later View leaves them so.
    cmdBookUpdate->setEnabled(m_state->found);
    cmdPrint->setEnabled(m_state->found && m_state->last.has_value());
}

// The runs of the grid as the last View left it (a refused View leaves none), as books
// under the date and branch shown when Book Update is pressed.
QList<BookEntry> BookingNoReportWindow::gridBooks() const
{
    const QAbstractItemModel *m = msgReportPreview->model();
    const Session &s = session();
    const auto cell = [m](int row, int column) { return m->index(row, column).data().toString().trimmed(); };
    QList<BookEntry> out;
    for (int r = 0; m && r < m->rowCount(); ++r) {
        if (cell(r, 0).isEmpty()) continue;  // the two total rows have no start number
        const QString mode = cell(r, 2);
        out << BookEntry{dtpCollectionDate->date(), trimmed(cboBranchCode), cell(r, 5), mode,
                         cell(r, 0).toLongLong(), cell(r, 1).toLongLong(), cell(r, 3).toLongLong(),
                         qRound64(cell(r, 4).toDouble() * 100.0), s.gstrHostName, s.gstrLoginUser};
    }
    return out;
}

void BookingNoReportWindow::cmdBookUpdate_Click()
{
    if (trimmed(cboBranchCode).isEmpty()) return tell(kSelectBranch, cboBranchCode);
    if (ui::inputBox(QStringLiteral("Enter Staff Name"), {}, {}, this).trimmed().isEmpty())
        return tell(QStringLiteral("Enter Staff Name"), cmdBookUpdate);
    // Each run whole or not at all; a failure stops the update (the runs entered before it
    // stay).
    for (const BookEntry &e : gridBooks()) {
        const auto refusal = attempt([&] { return enterBook(gcnMain(), e); });
        if (!refusal) return cmdBookUpdate->setFocus();
        if (!refusal->isEmpty()) tell(*refusal, nullptr);
    }
    tell(QStringLiteral("Consignment Book Entry updated"), cmdExit);
}

}  // namespace reports
