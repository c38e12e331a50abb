/*
 * Looks up one typed consignment number and shows its trace in labels and three grids. Enter in
 * the number box runs txtConsignNo_Enter, which checks the text, reads the trace over two database
 * connections and hands it to showTrace. The constructor builds the controls first, then installs
 * the key handling on them and starts the timer. That timer ticks from the start, but the status
 * changes colour only once showTrace has set m_blink.
 */
#include "reports/queries/frmconsignmenttrace.h"

#include "common/controls.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace reports {

namespace {
// Serves both as the caption over the window and as the title of the message for a missing number.
const QString kTitle = QStringLiteral("Consignment Query");

// One column of a grid; the width is in twips, 1440 to the inch, and makeGrid turns it into
// pixels.
struct GridColumn {
    const char *heading;
    int twips;
};

// Builds one read-only grid with its columns from left to right. The parent owns the grid, so the
// caller keeps a plain pointer and must not delete it.
QTableWidget *makeGrid(QWidget *parent, const char *name, const QList<GridColumn> &columns)
{
    auto *g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(int(columns.size()));
    QStringList heads;
    for (int i = 0; i < columns.size(); ++i) {
        heads << QString::fromLatin1(columns[i].heading);
        // At 96 dots per inch a pixel is 15 twips, so 2200 twips become 146 pixels; the integer
        // division drops the rest.
        g->setColumnWidth(i, columns[i].twips / 15);
    }
    g->setHorizontalHeaderLabels(heads);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    common::ReadOnlyGrid(g);
    // Disabled until the first Enter: then it takes the focus and clicks (Esc there does nothing).
    g->setEnabled(false);
    // Room for three rows under the headings, beside the horizontal scroll bar.
    g->setMinimumHeight(g->horizontalHeader()->sizeHint().height() + 3 * g->verticalHeader()->defaultSectionSize()
                        + g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth());
    return g;
}

// The grid's rows, then one empty row.
void fill(QTableWidget *g, const QList<QStringList> &rows)
{
    // Deletes the old items but keeps the headings, which clear() would remove too.
    g->clearContents();
    // Three rows read give four rows in the grid, and an empty list still leaves one blank row.
    // The grid takes ownership of the items set below.
    g->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}
}  // namespace

// Returns 0 for a key to be dropped and the code itself for one to keep. 'A' (65) gives 0, while
// '5' (53), the space (32) and Backspace (8) lie outside both ranges and pass.
int consignmentKey(int code) { return (code >= 33 && code <= 47) || (code >= 58 && code <= 126) ? 0 : code; }

ConsignmentTraceWindow::ConsignmentTraceWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManifestQuery"));
    setWindowTitle(QStringLiteral("Zavonex - Query"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *escape = new QLabel(QStringLiteral("Escape to Exit"), this);
    escape->setObjectName(QStringLiteral("lblEscape"));
    auto *title = new QLabel(kTitle, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    // The branch name is read once, when the window is built; ClearDetails leaves this label
    // alone.
    lblBranch = new QLabel(session().gstrWorkBranchName, this);
    lblBranch->setObjectName(QStringLiteral("lblBranch"));
    top->addWidget(escape);
    top->addStretch();
    top->addWidget(title);
    top->addStretch();
    top->addWidget(lblBranch);
    layout->addLayout(top);
    auto *entry = new QHBoxLayout;
    auto *numberCaption = new QLabel(QStringLiteral("C No "), this);
    numberCaption->setObjectName(QStringLiteral("lblConsignNo"));
    entry->addWidget(numberCaption);
    txtConsignNo = new QLineEdit(this);
    txtConsignNo->setObjectName(QStringLiteral("txtConsignNo"));
    txtConsignNo->setMaxLength(14);
    entry->addWidget(txtConsignNo);
    entry->addStretch();
    layout->addLayout(entry);
    auto *details = new QGridLayout;
    // A value label with its caption label before it (the caption's name, where it has one).
    const auto value = [&](const char *caption, const char *name, int row, int column, const char *captionName = nullptr) {
        auto *c = new QLabel(QString::fromLatin1(caption), this);
        if (captionName) c->setObjectName(QString::fromLatin1(captionName));
        // Caption and value take neighbouring cells: column 0 uses grid columns 0 and 1, column 2
        // uses 2 and 3. A new pair must therefore start at an even column.
        details->addWidget(c, row, column);
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        details->addWidget(l, row, column + 1);
        return l;
    };
    lblBookingDate = value("Date", "lblBookingDate", 0, 0, "lblBookedDate");
    lblMode = value("Mode ", "lblMode", 1, 0, "lblBookingMode");
    lblDestination = value("Destination", "lblDestination", 2, 0, "lblDestination1");
    lblAmount = value("Amount", "lblAmount", 3, 0, "lblAmount1");
    lblWeight = value("Weight", "lblWeight", 4, 0, "lblWeight1");
    lblDocumentType = value("Doc. Type", "lblDocumentType", 5, 0, "lblDocType");
    lblBranchName = value("Branch Name", "lblBranchName", 6, 0, "lblBranchName1");
    lblPickup = value("Pickup", "lblPickup", 7, 0, "lblPickup1");
    lblPodDate = value("POD Date", "lblPodDate", 8, 0, "lblPodDate1");
    lblFromAddress1 = value("From Address", "lblFromAddress1", 0, 2, "lblFAddress");
    lblFromAddress2 = value("", "lblFromAddress2", 1, 2);
    lblFromAddress3 = value("", "lblFromAddress3", 2, 2);
    // Row 3 on this side stays empty, which sets the To address apart from the From address.
    lblToAddress1 = value("To Address", "lblToAddress1", 4, 2, "lblToAddrs");
    lblToAddress2 = value("", "lblToAddress2", 5, 2);
    lblToAddress3 = value("", "lblToAddress3", 6, 2);
    layout->addLayout(details);
    msgQuery = makeGrid(this, "msgQuery",
                        {{"MF Date", 2200}, {"M.F No", 1400}, {"Destination", 1900}, {"Weight", 900}, {"Pkt No.", 900},
                         {"Sl No.", 900}, {"Manifest Type", 1500}, {"Remarks", 1700}});
    msgNonDel = makeGrid(this, "msgNonDel",
                         {{"S No.", 550}, {"Re. Date", 2100}, {"Rem No.", 900}, {"Destination", 1350}, {"Reason", 1650},
                          {"Entry Type", 1200}, {"Fwd Destn", 1300}, {"Status", 1400}, {"Remarks", 1400}});
    msgInc = makeGrid(this, "msgInc",
                      {{"MF Date", 2000}, {"Destn/OTC", 1500}, {"MF No.", 1000}, {"Origin", 1300}, {"Con No.", 1500},
                       {"Status", 1600}, {"Remarks", 2400}});
    layout->addWidget(msgQuery);
    layout->addWidget(msgNonDel);
    auto *status = new QHBoxLayout;
    auto *statusCaption = new QLabel(QStringLiteral("Status"), this);
    statusCaption->setObjectName(QStringLiteral("lblStatus"));
    status->addWidget(statusCaption);
    lblDeliveryStatus = new QLabel(this);
    lblDeliveryStatus->setObjectName(QStringLiteral("lblDeliveryStatus"));
    QFont bold = lblDeliveryStatus->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblDeliveryStatus->setFont(bold);
    lblDeliveryStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    status->addWidget(lblDeliveryStatus);
    status->addStretch();
    layout->addLayout(status);
    layout->addWidget(msgInc);
    // Gives each grid its single blank row, so the window opens looking as it does after a lookup
    // without rows.
    for (QTableWidget *g : {msgQuery, msgNonDel, msgInc}) fill(g, {});
    ClearDetails();
    // The keys are routed on the number box itself, so Enter looks up and Esc closes only while
    // that box has the focus.
    auto *router = ui::KeyRouter::install(txtConsignNo);
    router->on(Qt::Key_Return, [this] { txtConsignNo_Enter(); });
    router->on(Qt::Key_Escape, [this] { close(); });
    router->setCharRule(consignmentKey);
    // Esc does nothing while a grid has the focus (the window would take it to close).
    for (QTableWidget *g : {msgQuery, msgNonDel, msgInc}) ui::KeyRouter::install(g)->on(Qt::Key_Escape, [] {});
    Timer1 = new appclock::Timer(this);
    // One colour change per tick, so a full cycle of red and yellow takes one second.
    Timer1->setInterval(500);
    connect(Timer1, &appclock::Timer::timeout, this, &ConsignmentTraceWindow::Timer1_Timer);
    Timer1->start();
    txtConsignNo->setFocus();
    // Wide enough for a booking's texts, so a lookup does not widen the window.
    resize(qMax(width(), 760), height());
}

// Empties the value labels and the status text. The grids are not touched here; showTrace refills
// them itself.
void ConsignmentTraceWindow::ClearDetails()
{
    for (QLabel *l : {lblBookingDate, lblMode, lblDestination, lblAmount, lblWeight, lblDocumentType, lblBranchName, lblPickup,
                      lblPodDate, lblFromAddress1, lblFromAddress2, lblFromAddress3, lblToAddress1, lblToAddress2, lblToAddress3,
                      lblDeliveryStatus})
        l->clear();
}

// Each outcome, whether a missing number, a failed read or a trace shown, ends in the same last
// steps: grids enabled, and the number box focused with its text selected so that the next number
// overwrites it.
void ConsignmentTraceWindow::txtConsignNo_Enter()
{
    // Holds no value when the text yields no number; it must be tested before it is dereferenced
    // below.
    const auto number = consignmentNumber(txtConsignNo->text());
    if (!number) {
        ui::showMessage(QStringLiteral("Type Consignment No."), kTitle, ui::Icon::Information, ui::Buttons::Ok, this);
        ClearDetails();
        txtConsignNo->clear();
    } else {
        try {
            // The read finishes before showTrace starts. If it throws, nothing on the window has
            // changed yet, and the labels and grids still show the previous trace.
            showTrace(traceConsignment(gcnMain(), gcnConfig(), *number, session().gstrRegionCode));
        } catch (const db::DbError &e) {
            ui::showMessage(QStringLiteral("The consignment could not be read: ") + e.message(), session().gstrCompanyName,
                            ui::Icon::Critical, ui::Buttons::Ok, this);
        }
    }
    for (QTableWidget *g : {msgQuery, msgNonDel, msgInc}) g->setEnabled(true);
    txtConsignNo->setFocus();
    txtConsignNo->selectAll();
}

// Clears first, so that a number without a booking does not keep the labels of the one before. The
// grids and the status are set whether or not a booking was found, since a trace can carry rows
// without one.
void ConsignmentTraceWindow::showTrace(const ConsignmentTrace &t)
{
    ClearDetails();
    if (t.found) {
        // A cancelled consignment is only announced; its details are still filled in below.
        if (t.cancelled)
            ui::showMessage(QStringLiteral("This Consignment No. is Cancelled"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        // Nothing sets this back to false, so the blinking goes on through later lookups,
        // including those that find nothing.
        m_blink = true;
        const TraceDetails &d = t.details;
        const QList<std::pair<QLabel *, QString>> values = {
            {lblBookingDate, d.bookingDate}, {lblWeight, d.weight},          {lblFromAddress1, d.from1},
            {lblFromAddress2, d.from2},      {lblFromAddress3, d.from3},     {lblToAddress1, d.to1},
            {lblToAddress2, d.to2},          {lblToAddress3, d.to3},         {lblAmount, d.amount},
            {lblMode, d.mode},               {lblDestination, d.destination}, {lblPickup, d.pickup},
            {lblDocumentType, d.documentType}, {lblBranchName, d.branchName}, {lblPodDate, d.podDate}};
        for (const auto &[label, text] : values) label->setText(text);
    }
    fill(msgQuery, t.manifests);
    fill(msgNonDel, t.nonDelivery);
    fill(msgInc, t.incoming);
    // Must come after ClearDetails, which empties this label as well.
    lblDeliveryStatus->setText(t.status());
}

// The style sheet itself holds the blink state, with no separate flag for the current colour.
void ConsignmentTraceWindow::Timer1_Timer()
{
    if (!m_blink) return;
    // Matches the exact text written below, spaces included. "255, 255, 0" does not occur in the
    // red "255, 0, 0", so the test tells the two apart; reformatting the yellow text alone would
    // stop the change back to red.
    const bool yellow = lblDeliveryStatus->styleSheet().contains(QLatin1String("255, 255, 0"));
    lblDeliveryStatus->setStyleSheet(yellow ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: rgb(255, 255, 0)"));
}

}  // namespace reports
