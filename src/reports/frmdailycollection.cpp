/*
 * Shows a day's collection, detailed or cumulative, narrowed by branch, sub-branch, payment type,
 * user and system. Enter walks down these lists, and each step loads the next one through fill(),
 * using the choices already made. Branch logins get a fixed date and must name a branch, while
 * head office may leave the lists blank. Show reads the figures and keeps the finished rows in
 * m_rows; Print sends those rows to the cash printer without reading the figures again.
 */
#include "reports/frmdailycollection.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace reports {

namespace {
DailyCollectionLogin loginOf(const Session &s) { return {s.gblnHeadOffice, s.gstrBranchCode, s.gstrOfficeType, s.gstrCentreCode}; }
// These two office types must also name a sub-branch in cmdShow_Click. The comparison is exact, so
// case and spacing count.
bool centreLogin(const Session &s)
{
    return s.gstrOfficeType == QLatin1String("COLLECTION CENTRE") || s.gstrOfficeType == QLatin1String("PBO");
}
}  // namespace

DailyCollectionWindow::DailyCollectionWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmDailyCollectionRpt"))
{
    setWindowTitle(QStringLiteral("Collection Report"));
    lblTitle->setObjectName(QStringLiteral("Label1"));
    lblTitle->setText(QStringLiteral("Collection Report"));
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    // The day comes from the server, not from the workstation's clock.
    setServerDay(dtpDate);
    dtpToDate->hide();
    cboBranch = makeList(QStringLiteral("cboBranch"));
    cboSubBranch = makeList(QStringLiteral("cboSubBranch"));
    cboPayment = makeList(QStringLiteral("cboPayment"));
    cboUserName = makeList(QStringLiteral("cboUserName"));
    cboSystem = makeList(QStringLiteral("cboSystem"));
    auto *modes = new QWidget(this);
    auto *modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    // Both buttons share the parent modes, which is what makes Qt treat them as one exclusive
    // pair.
    optDetailed = new QRadioButton(QStringLiteral("&Detailed"), modes);
    optDetailed->setObjectName(QStringLiteral("optDetailed"));
    optCumulative = new QRadioButton(QStringLiteral("&Cumulative"), modes);
    optCumulative->setObjectName(QStringLiteral("optCumulative"));
    optCumulative->setChecked(true);
    modeRow->addWidget(optDetailed);
    modeRow->addWidget(optCumulative);
    cmdShow = cmdPreview;
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdShow->setText(QStringLiteral("&Show"));
    msgReportPreview->setObjectName(QStringLiteral("msgGrid"));
    layoutScreen({{QStringLiteral("Date"), dtpDate}, {QStringLiteral("Booked Branch"), cboBranch},
                  {QStringLiteral("Sub Branch"), cboSubBranch}, {QStringLiteral("Payment Type"), cboPayment},
                  {QStringLiteral("User Name"), cboUserName}, {QStringLiteral("System Name"), cboSystem},
                  {QString(), modes}},
                 {cmdShow, cmdPrint, cmdExit});
    cmdExcel->hide();
    // Stays disabled until cmdShow_Click has rows with figures to print.
    cmdPrint->setEnabled(false);
    connect(cmdShow, &QPushButton::clicked, this, &DailyCollectionWindow::cmdShow_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &DailyCollectionWindow::cmdPrint_Click);
}

// The login is looked at when the window is shown. Head office returns early, keeps an editable
// date and gets its branch list by Enter on the date.
void DailyCollectionWindow::showEvent(QShowEvent *event)
{
    ReportWindow::showEvent(event);
    if (session().gblnHeadOffice) return;
    // Branches report the server's day; the booked-branch list is filled at once.
    dtpDate->setEnabled(false);
    fill(CollectionList::Branch);
}

DailyCollectionFilter DailyCollectionWindow::filter() const
{
    return {dtpDate->date(), trimmed(cboBranch), trimmed(cboSubBranch), trimmed(cboPayment), trimmed(cboUserName),
            trimmed(cboSystem), optDetailed->isChecked()};
}

// Loads one list and puts the focus on it. False means that the read failed or that a list which
// must have entries has none, and the user has been told.
bool DailyCollectionWindow::fill(CollectionList which)
{
    // Indexed by the value of CollectionList, so the rows must stay in the enum's order. Member
    // pointers let one static table serve every window; a null text marks a list that may be empty
    // without a message.
    static const struct {
        QComboBox *DailyCollectionWindow::*list;
        const char *none;
    } lists[] = {{&DailyCollectionWindow::cboBranch, nullptr},
                 {&DailyCollectionWindow::cboSubBranch, nullptr},
                 {&DailyCollectionWindow::cboPayment, "There is No Payment Details"},
                 {&DailyCollectionWindow::cboUserName, "There is No User Details"},
                 {&DailyCollectionWindow::cboSystem, "There is No System Details"}};
    const auto &entry = lists[int(which)];
    QComboBox *list = this->*entry.list;
    // filter() carries the current text of all the lists, so the query can take earlier choices
    // into account.
    const auto read = attempt([&] { return dailyCollectionList(gcnMain(), which, filter(), loginOf(session())); });
    if (!read) return false;
    const QStringList &values = *read;
    // With no values, these three lists lose their old entries, while the user and system lists
    // keep theirs.
    const bool emptiedFirst = which == CollectionList::Branch || which == CollectionList::SubBranch
        || which == CollectionList::Payment;
    if (values.isEmpty()) {
        if (emptiedFirst) list->clear();
        // An empty branch or sub-branch list counts as success, but the focus does not move.
        if (!entry.none) return true;
        // The focus returns to a choice that can change the result: sub-branch for payments,
        // booked branch for users and systems.
        tell(QString::fromLatin1(entry.none), which == CollectionList::Payment ? cboSubBranch : cboBranch);
        return false;
    }
    list->clear();
    list->addItems(values);
    // Leaves the new list with no choice made, so a blank entry reaches the filter until the user
    // picks one.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    list->setFocus();
    return true;
}

bool DailyCollectionWindow::onEnter(QWidget *control)
{
    const bool branchMode = !session().gblnHeadOffice;
    // Tests a list only for branch logins; head office passes straight through. On failure the
    // user is told and the next list is not loaded.
    const auto required = [&](QComboBox *list, const char *text, QWidget *focus) {
        if (!branchMode || !trimmed(list).isEmpty()) return true;
        tell(QString::fromLatin1(text), focus);
        return false;
    };
    if (control == dtpDate) {
        fill(CollectionList::Branch);
    } else if (control == cboBranch) {
        if (required(cboBranch, "Select Booked Branch", cboBranch)) fill(CollectionList::SubBranch);
    } else if (control == cboSubBranch) {
        if (required(cboSubBranch, "Select Sub Branch", cboSubBranch)) fill(CollectionList::Payment);
    } else if (control == cboPayment) {
        // The payment type may stay blank for either login, so nothing is checked here.
        fill(CollectionList::User);
    } else if (control == cboUserName) {
        // The check is on the booked branch, not on the user name, which may stay blank.
        if (required(cboBranch, "Select Booked Branch", cboBranch)) fill(CollectionList::System);
    } else if (control == cboSystem) {
        cmdShow->setFocus();
    } else {
        return false;
    }
    return true;
}

// Escape in a list or the date goes to the Exit button rather than closing the window; other
// controls follow the base window.
bool DailyCollectionWindow::onEscape(QWidget *control)
{
    if (qobject_cast<QComboBox *>(control) || control == dtpDate) {
        cmdExit->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

void DailyCollectionWindow::cmdShow_Click()
{
    grid()->clear();
    // One row of seven blank cells replaces the last result before any check, so a Show that stops
    // early leaves no earlier figures for Print.
    m_rows = {QVariantList(7, QString())};
    const Session &s = session();
    if (!s.gblnHeadOffice) {
        if (trimmed(cboBranch).isEmpty()) return tell(QStringLiteral("Select Branch"), cboBranch);
        if (centreLogin(s) && trimmed(cboSubBranch).isEmpty()) return tell(QStringLiteral("Select Sub Branch"), cboSubBranch);
    }
    // Taken once, so the figures and the row layout agree on detailed or cumulative.
    const DailyCollectionFilter f = filter();
    const auto c = attempt([&] { return readDailyCollection(gcnMain(), f); });
    if (!c) return;
    if (c->figures.isEmpty()) return tell(QStringLiteral("There is No Booking Details"), cmdExit);
    m_rows = dailyCollectionRows(*c, f.detailed);
    ReportData data;
    data.rows = m_rows;
    showGrid(dailyCollectionDefinition(), data);
    cmdPrint->setEnabled(true);
}

void DailyCollectionWindow::cmdPrint_Click()
{
    const Session &s = session();
    DailyCollectionPrint p{filter(), {}, {}, m_rows};
    try {
        // Only the code is chosen on screen, so the name is looked up for the heading. An unknown
        // code leaves the name blank and the print goes on.
        if (!p.filter.subBranch.isEmpty())
            if (const auto r = db::firstRow(gcnMain(),
                                            QStringLiteral("SELECT SUB_BRANCH_NAME FROM RWKAdminConfig.TBL_SUB_BRANCH_MASTER "
                                                           "WHERE SUB_BRANCH_CODE = ?"),
                                            {p.filter.subBranch}))
                p.subBranchName = r->value(0).toString().trimmed();
        // An Administrator's sheet carries the report day without a time; other users get the
        // server's date and time. The English locale keeps month names the same whatever the
        // workstation's language.
        p.printedAt = s.gstrUserCategory == QLatin1String("Administrator")
            ? QLocale(QLocale::English).toString(p.filter.day, QStringLiteral("dd-MMM-yy"))
            : QLocale(QLocale::English).toString(db::serverNow(gcnMain()), QStringLiteral("dd-MMM-yy HH:mm:ss"));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), s.gstrCompanyName, ui::Icon::Critical, ui::Buttons::Ok, this);
        // If either the name lookup or the server time fails, nothing is printed.
        cmdExit->setFocus();
        return;
    }
    // Goes to the printer set as the session's cash printer, with its own failure text.
    print::printLines(dailyCollectionDocument(p),
                      {.printerName = print::printerFor(s.gstrCashPrinter), .documentName = lblTitle->text(),
                       .failureText = QStringLiteral("Printer not Connected. Please Contact Your Administrator"),
                       .failureTitle = QStringLiteral("Print Error")});
    cmdExit->setFocus();
}

}  // namespace reports
