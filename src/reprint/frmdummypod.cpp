#include "reprint/frmdummypod.h"

#include "common/frmhelpnew.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "reprint/acctpod.h"
#include "session/session.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

namespace reprint {

QList<qint64> undeliveredConsignments(QSqlDatabase main, const QString &partyCode)
{
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE PartyCode = ? AND CancelStatus = 0 "
                                          "AND DeliveryStatus = 'N' ORDER BY ConsignmentNo"),
                           {partyCode.trimmed()});
    QList<qint64> out;
    while (q.next()) out << q.value(0).toLongLong();
    return out;
}

DummyPodWindow::DummyPodWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmDummyPoD"), QStringLiteral("Dummy POD Print."), QStringLiteral("Dummy POD Print"))
{
    auto readOnly = [this](const char *name) {
        auto *e = textBox(QLatin1String(name));
        e->setReadOnly(true);
        return e;
    };
    m_branch = readOnly("txtBranch");
    m_party = readOnly("txtPCode");
    m_name = readOnly("txtPName");
    m_find = button(QStringLiteral("..."), QStringLiteral("cmdFind"));
    m_all = new QCheckBox(QStringLiteral("Select &All"), this);
    m_all->setObjectName(QStringLiteral("chkSelectAll"));
    m_status = caption(QStringLiteral("-"), QStringLiteral("lblStatus"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstConNo"));
    m_list->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    // The party's name whole (a sender line, 30 characters), and a list that shows a
    // run of consignments at a time (about 20 lines).
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))) + 12);
    m_list->setMinimumHeight(m_list->fontMetrics().lineSpacing() * 20 + 2 * m_list->frameWidth());
    QLabel *branchCaption = caption(QStringLiteral("Branch"), QStringLiteral("Label2"));
    QLabel *partyCaption = caption(QStringLiteral("PCode"), QStringLiteral("Label3"));
    addRow(branchCaption, m_branch, m_find);
    m_grid->setAlignment(m_find, Qt::AlignLeft | Qt::AlignVCenter);  // the button keeps its size beside the branch
    addRow(partyCaption, m_party, m_name);
    addRow(caption({}), m_all, m_status);
    addWide(m_list);
    m_print = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_print, m_exit});
    // Captions, fields, the check box and the buttons in bold; the status in blue; the
    // list in its own regular type.
    boldType({branchCaption, partyCaption, m_branch, m_party, m_name, m_find, m_all, m_print, m_exit});
    statusType(m_status);
    connect(m_find, &QPushButton::clicked, this, &DummyPodWindow::find);
    connect(m_all, &QCheckBox::clicked, this, &DummyPodWindow::toggleAll);
    connect(m_print, &QPushButton::clicked, this, &DummyPodWindow::printMarked);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    // Tab order: the find button first, then the three fields, the check box, the list and the buttons.
    const QList<QWidget *> order{m_find, m_branch, m_party, m_name, m_all, m_list, m_print, m_exit};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order.at(i - 1), order.at(i));
    m_find->setFocus();
}

void DummyPodWindow::find()
{
    std::optional<QStringList> row;
    try {
        row = LookupWindow::pick(
            {.select = QStringLiteral("SELECT DISTINCT BranchCode, PartyCode, FromAddress1 FROM Invoice"),
             .where = QStringLiteral("CancelStatus = 0 AND TransactionMode = 'Acct. Party' AND DeliveryStatus = 'N'"),
             .orderBy = QStringLiteral("BranchCode, PartyCode"),
             .fields = {QStringLiteral("BranchCode"), QStringLiteral("PartyCode"), QStringLiteral("FromAddress1")},
             .caption = QStringLiteral("Party Master"),
             .headings = {QStringLiteral("BranchCode"), QStringLiteral("PartyCode"), QStringLiteral("FromAddress1")},
             .widthsTwips = {2000, 2000, 3600}},
            gcnMain(), this);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (!row || row->value(0).trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("There is No Party Details"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        m_exit->setFocus();
        return;
    }
    m_branch->setText(row->value(0));
    m_party->setText(row->value(1));
    m_name->setText(row->value(2));
    const auto numbers = attempt([this] { return undeliveredConsignments(gcnMain(), m_party->text()); });
    if (!numbers) return;
    m_list->clear();
    for (const qint64 n : *numbers) {
        auto *item = new QListWidgetItem(QString::number(n), m_list);
        item->setData(Qt::UserRole, n);
    }
    m_all->setFocus();
}

void DummyPodWindow::toggleAll()
{
    const bool mark = m_all->text() == QLatin1String("Select &All");
    for (int i = 0; i < m_list->count(); ++i) m_list->item(i)->setSelected(mark);
    m_all->setText(mark ? QStringLiteral("&Un Select") : QStringLiteral("Select &All"));
}

void DummyPodWindow::printMarked()
{
    QList<qint64> numbers;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected()) numbers << m_list->item(i)->data(Qt::UserRole).toLongLong();
    const print::RunResult r = printPodRun(booking::PodContext::fromSession(booking::PodVariant::Dummy), numbers, booking::PodVariant::Dummy,
                                    [this](const booking::PodOutcome &o) {
                                        if (!o.status.isEmpty() && o.kind != booking::PodOutcome::Kind::NotFound)
                                            m_status->setText(o.status);
                                        if (o.kind == booking::PodOutcome::Kind::OutsideWindow)
                                            ui::showMessage(o.notice.message, {}, ui::Icon::Information, ui::Buttons::Ok, this);
                                    });
    if (r.stopped) ui::showMessage(r.notice.message, r.notice.title, ui::Icon::Critical, ui::Buttons::Ok, this);
}

}  // namespace reprint
