/*
 * Prints the POD pages of an account party's bookings for a chosen day as one run. The controls
 * form a chain driven by Enter: the date fills the machine names, the machine fills the parties,
 * the party fills the consignments, and printList passes these to printPodRun. filter() gathers
 * the date, the session's branch, the machine and the check box anew for each query, so a step
 * works with what the controls hold at that moment. A query that finds nothing gives a notice and
 * sends the focus back to the control it came from.
 */
#include "reprint/frmpodprintacct.h"
#include "common/keyrouter.h"

#include "common/message.h"
#include "common/datepicker.h"
#include "data/database.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>

namespace reprint {

AcctPodWindow::AcctPodWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmPodPrintAcct"), QStringLiteral("POD Print - Account Party."),
                  QStringLiteral("POD Print - Acct. Party"))
{
    m_date = new common::DatePicker(serverDayOrToday(), this);
    m_date->setObjectName(QStringLiteral("dtpBookingDate"));
    m_date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    m_system = new QComboBox(this);
    m_system->setObjectName(QStringLiteral("cboSystemName"));
    // Editable, so a machine name can be typed as well as picked; filter() reads the text, not the
    // index.
    m_system->setEditable(true);
    m_unprinted = new QCheckBox(QStringLiteral("Print Status (0)"), this);
    m_unprinted->setObjectName(QStringLiteral("chkPrintStatus"));
    const QFont fixed(QStringLiteral("Courier New"), 10);
    m_parties = new QListWidget(this);
    m_parties->setObjectName(QStringLiteral("lstPartyCode"));
    m_consignments = new QListWidget(this);
    m_consignments->setObjectName(QStringLiteral("lstConNo"));
    for (QListWidget *l : {m_parties, m_consignments}) {
        l->setFont(fixed);
        l->setStyleSheet(QStringLiteral("background: #ffffe1"));
    }
    // Lets fillConsignments select all the rows it adds; with single selection, each newly
    // selected row would drop the one before.
    m_consignments->setSelectionMode(QAbstractItemView::MultiSelection);
    // Each list shows its rows whole (a party row is 51 characters, a consignment row 31)
    // and a run of them at a time (about 15 lines).
    const auto fitRows = [](QListWidget *l, int characters) {
        // Measures with the list's own font, so it must run after setFont above. A party row gets
        // 51 + 1 widths of "M", plus both frame edges and the scroll bar, so the bar does not
        // cover the last characters.
        const QFontMetrics m(l->font());
        l->setMinimumWidth(m.horizontalAdvance(QString(characters + 1, QLatin1Char('M'))) + 2 * l->frameWidth()
                           + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        l->setMinimumHeight(m.lineSpacing() * 15 + 2 * l->frameWidth());
    };
    fitRows(m_parties, 51);
    fitRows(m_consignments, 31);
    m_status = caption(QStringLiteral("***"), QStringLiteral("lblStatus"));
    m_progress = new QProgressBar(this);
    m_progress->setVisible(false);
    QLabel *dateCaption = caption(QStringLiteral("Booking Date"));
    QLabel *systemCaption = caption(QStringLiteral("System Name"));
    QLabel *partyCaption = caption(QStringLiteral("Party Name"));
    addRow(dateCaption, m_date);
    addRow(systemCaption, m_system, m_unprinted);
    addRow(partyCaption, m_parties, m_consignments);
    addWide(m_status);
    addWide(m_progress);
    m_new = button(QStringLiteral("&New"), QStringLiteral("cmdNew"));
    m_print = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_new, m_print, m_exit});
    // Captions, the date, System Name, the check box and the buttons in bold; the status
    // in bold blue; the lists in their own regular type.
    boldType({dateCaption, systemCaption, partyCaption, m_date, m_system, m_unprinted, m_new, m_print, m_exit});
    statusType(m_status);
    // Turned on by fillConsignments when it finds rows, or by Enter in the consignment list.
    m_print->setEnabled(false);
    // Enter fills the next list (the consignments' Enter offers Print); Esc goes to Exit.
    const std::pair<QWidget *, ui::KeyRouter::Action> steps[] = {
        {m_date, [this] { fillSystems(); }},
        {m_system, [this] { fillParties(); }},
        {m_parties, [this] { fillConsignments(); }},
        {m_consignments, [this] {
             m_print->setEnabled(true);
             m_print->setFocus();
         }}};
    for (const auto &[control, enter] : steps)
        ui::KeyRouter::install(control, ui::FieldKind::List)
            ->on(Qt::Key_Return, enter)
            ->on(Qt::Key_Escape, [this] { m_exit->setFocus(); });
    // Starts again at the date; no query runs until Enter is pressed there.
    connect(m_new, &QPushButton::clicked, this, [this] {
        m_date->setDate(serverDayOrToday());
        m_date->setFocus();
    });
    connect(m_print, &QPushButton::clicked, this, &AcctPodWindow::printList);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    m_date->setFocus();
}

AcctFilter AcctPodWindow::filter() const
{
    return {m_date->date(), session().gstrUserBranchCode, m_system->currentText(), m_unprinted->isChecked()};
}


void AcctPodWindow::fillSystems()
{
    const auto read = attempt([this] { return acctMachines(gcnMain(), filter()); });
    // An unset result ends the step before clear(), so the names already listed stay. The two
    // other fill steps do the same with their lists.
    if (!read) return;
    const QStringList &machines = *read;
    m_system->clear();
    if (machines.isEmpty()) {
        tell(QStringLiteral("There is No Details"));
        m_date->setFocus();
        return;
    }
    m_system->addItems(machines);
    // Adding items to an empty combo box makes the first one current; index -1 blanks the text
    // again, so that the user picks the machine.
    m_system->setCurrentIndex(-1);
    m_system->setFocus();
}

void AcctPodWindow::fillParties()
{
    const auto read = attempt([this] { return acctParties(gcnMain(), filter()); });
    if (!read) return;
    const QList<AcctParty> &parties = *read;
    m_parties->clear();
    if (parties.isEmpty()) {
        tell(QStringLiteral("There is No Party Details"));
        m_system->setFocus();
        return;
    }
    for (const AcctParty &p : parties) {
        auto *item = new QListWidgetItem(partyRowText(p), m_parties);
        item->setData(Qt::UserRole, p.partyCode);  // the whole code, not the row's first columns
    }
    // Makes the first party current, so Enter in the list has a code to work with at once.
    m_parties->setCurrentRow(0);
    m_parties->setFocus();
}

void AcctPodWindow::fillConsignments()
{
    const QListWidgetItem *current = m_parties->currentItem();
    // The code comes from the item's data, set in fillParties. With no current row it is empty,
    // which leads to the notice below and no query.
    const QString party = current ? current->data(Qt::UserRole).toString() : QString();
    if (party.trimmed().isEmpty()) {
        tell(QStringLiteral("Select Any PartyCode"));
        m_parties->setFocus();
        return;
    }
    const auto read = attempt([&] { return acctConsignments(gcnMain(), filter(), party); });
    if (!read) return;
    const QList<AcctConsignment> &list = *read;
    m_consignments->clear();
    if (list.isEmpty()) {
        tell(QStringLiteral("There is No Consignments to Print"));
        m_print->setEnabled(false);
        m_parties->setFocus();
        return;
    }
    for (const AcctConsignment &c : list) {
        auto *item = new QListWidgetItem(consignmentRowText(c), m_consignments);
        // printList reads the number back from here, so the layout of the row text can change
        // without touching the run.
        item->setData(Qt::UserRole, c.number);
        item->setSelected(true);
    }
    m_print->setEnabled(true);
    m_consignments->setFocus();
}

void AcctPodWindow::printList()
{
    QList<qint64> numbers;
    for (int i = 0; i < m_consignments->count(); ++i) numbers << m_consignments->item(i)->data(Qt::UserRole).toLongLong();
    m_progress->setVisible(true);
    const print::RunResult r = printPodRun(
        booking::PodContext::fromSession(booking::PodVariant::AccountRun), numbers, booking::PodVariant::AccountRun,
        [this](const booking::PodOutcome &o) {
            if (o.kind == booking::PodOutcome::Kind::NotFound) m_date->setDate(appclock::today());
            // An outcome without a status leaves the previous text on screen.
            if (!o.status.isEmpty()) m_status->setText(o.status);
            if (o.kind == booking::PodOutcome::Kind::OutsideWindow) tell(o.notice.message);
        },
        [this](int done, int total) {
            // The range goes first because a progress bar ignores a value outside its range: 150
            // of 200 would be dropped against the default 0 to 100.
            m_progress->setRange(0, total);
            m_progress->setValue(done);
            m_progress->setFormat(QStringLiteral("%1 of %2").arg(done).arg(total));
            // Lets the bar and the status repaint during the run while clicks and keys wait, so
            // Print cannot start a second run inside this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    m_progress->setVisible(false);
    // A run that stopped is reported after the bar is hidden, with the notice it returned.
    if (r.stopped) ui::showMessage(r.notice.message, r.notice.title, ui::Icon::Critical, ui::Buttons::Ok, this);
}

}  // namespace reprint
