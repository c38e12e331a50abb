#include "manifest/manifestcancelwindow.h"

#include "common/controls.h"
#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace manifest {

namespace {

const QString kReprintTitle = QStringLiteral("Manifest Reprint");

// The distinct values of one column over the numbered, non-manual rows that match.
QStringList distinctValues(const QString &column, const QString &where, const QVariantList &values)
{
    QSqlQuery q = db::exec(gcnMain(),
                           QStringLiteral("SELECT DISTINCT %1 FROM Manifest WHERE ManifestNo <> 0"
                                          " AND ManifestMode <> 'Manual' AND %2 ORDER BY %1")
                               .arg(column, where),
                           values);
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

void fill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setFocus();
}

}  // namespace

ManifestCancelWindow::ManifestCancelWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmManifestCancel"), QStringLiteral("Manifest Cancel  and  View"), parent)
{
    lblTitle = new QLabel(QStringLiteral("Manifest Cancel"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setStyleSheet(QStringLiteral("font: bold 14pt 'Arial';"));
    dtpManifestDate = new common::DatePicker(this);
    dtpManifestDate->setObjectName(QStringLiteral("dtpManifestDate"));
    dtpManifestDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpManifestDate->setDate(pcDate());
    onKeys(dtpManifestDate, [this](QKeyEvent *e) { return onDateKey(e); });
    const auto combo = [this](const QString &name, const editor::KeyHandler &keys) {
        auto *c = new QComboBox(this);
        c->setObjectName(name);
        onKeys(c, keys);
        return c;
    };
    cboManifestMode = combo(QStringLiteral("cboManifestMode"), [this](QKeyEvent *e) { return onModeKey(e); });
    cboDestination = combo(QStringLiteral("cboDestination"), [this](QKeyEvent *e) { return onDestinationKey(e); });
    cboPacketNo = combo(QStringLiteral("cboPacketNo"), [this](QKeyEvent *e) { return onPacketKey(e); });
    lblManifestNoHead = new QLabel(QStringLiteral("Manifest No    :"), this);
    lblManifestNoHead->setObjectName(QStringLiteral("lblManifestNoHead"));
    lblManifestNo = new QLabel(QStringLiteral("-"), this);
    lblManifestNo->setObjectName(QStringLiteral("lblManifestNo"));
    msgManifestView = new QTableWidget(this);
    msgManifestView->setObjectName(QStringLiteral("msgManifestView"));
    common::ReadOnlyGrid(msgManifestView);
    msgManifestView->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgManifestView->verticalHeader()->hide();
    onKeys(msgManifestView, [this](QKeyEvent *e) { return onGridKey(e); });
    lblEsc = new QLabel(QStringLiteral("Esc - Cancel "), this);
    lblEsc->setObjectName(QStringLiteral("lblEsc"));
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdScreen = command(QStringLiteral("cmdScreen"), QStringLiteral("&Screen"), [this] { cmdScreen_Click(); });
    cmdCancel = command(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), [this] { cmdCancel_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });

    auto *g = new QGridLayout(this);
    g->addWidget(lblTitle, 0, 0, 1, 2, Qt::AlignHCenter);
    struct Row {
        const char *name;
        QString caption;
        QWidget *field;
    };
    const Row rows[]{{"lblManifestDate", QStringLiteral("Date                  :"), dtpManifestDate},
                     {"lblManifestMode", QStringLiteral("Manifest Type :"), cboManifestMode},
                     {"lblDestination", QStringLiteral("Destination     :"), cboDestination},
                     {"lblPacketNo", QStringLiteral("Packet No       :"), cboPacketNo}};
    int r = 1;
    for (const Row &row : rows) {
        auto *label = new QLabel(row.caption, this);
        label->setObjectName(QLatin1String(row.name));
        g->addWidget(label, r, 0);
        g->addWidget(row.field, r++, 1);
    }
    g->addWidget(lblManifestNoHead, 5, 0);
    g->addWidget(lblManifestNo, 5, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdScreen, cmdCancel, cmdExit}) buttons->addWidget(b);
    g->addLayout(buttons, 6, 0, 1, 2);
    g->setRowStretch(7, 1);
    g->addWidget(lblEsc, 0, 2);
    g->addWidget(msgManifestView, 1, 2, 7, 1);
    g->setColumnStretch(2, 1);
    resize(760, 480);

    // Opening: only New and Exit.
    msgManifestView->setEnabled(false);
    ManifestGridLayout();
    lblManifestNoHead->hide();
    lblManifestNo->hide();
    EnableManifestViewFields(false);
    cmdScreen->setEnabled(false);
    cmdCancel->setEnabled(false);
    lblEsc->hide();
}

void ManifestCancelWindow::EnableManifestViewFields(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dtpManifestDate, cboManifestMode, cboDestination, cboPacketNo})
        w->setEnabled(enabled);
}

void ManifestCancelWindow::ManifestGridLayout()
{
    msgManifestView->clear();
    msgManifestView->setColumnCount(5);
    msgManifestView->setRowCount(1);
    msgManifestView->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("S No"), QStringLiteral(" Origin"), QStringLiteral(" Consign.No"), QStringLiteral("Remarks")});
    const int widths[] = {0, 600, 1300, 1800, 1700};
    for (int c = 0; c < 5; ++c) msgManifestView->setColumnWidth(c, widths[c] / 15);
    msgManifestView->setColumnHidden(0, true);
}

void ManifestCancelWindow::showFailure(const QString &text)
{
    ui::showMessage(text, kReprintTitle, ui::Icon::Critical, ui::Buttons::Ok, this);
}

void ManifestCancelWindow::clearChoices()
{
    for (QComboBox *c : {cboManifestMode, cboDestination, cboPacketNo}) c->clear();
    ManifestGridLayout();
    m_manifestNo = 0;
    lblManifestNo->clear();
}

void ManifestCancelWindow::cmdNew_Click()
{
    EnableManifestViewFields(true);
    clearChoices();
    cmdScreen->setEnabled(false);
    cmdCancel->setEnabled(false);
    dtpManifestDate->setFocus();
}

void ManifestCancelWindow::leaveChoices()
{
    EnableManifestViewFields(false);
    cmdScreen->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void ManifestCancelWindow::noManifestEntry(QWidget *focus)
{
    ui::showMessage(QStringLiteral("There is No Manifest Entry in ")
                        + dtpManifestDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                    kReprintTitle, ui::Icon::Information, ui::Buttons::Ok, this);
    cmdScreen->setEnabled(false);
    cmdCancel->setEnabled(false);
    focus->setFocus();
}

// Head office: a date outside the open month moves into it (the day of
// `dayFrom`, limited to the month) and the Enter does nothing else.
bool ManifestCancelWindow::movedIntoMonth(const QDate &dayFrom)
{
    const Session &s = session();
    if (!s.gblnHeadOffice) return false;
    const QDate shown = dtpManifestDate->date();
    if (common::pickerDateForMonth(shown, s.gstrMonthDb).month() == shown.month()
        && common::pickerDateForMonth(shown, s.gstrMonthDb).year() == shown.year())
        return false;
    dtpManifestDate->setDate(common::pickerDateForMonth(dayFrom, s.gstrMonthDb));
    return true;
}

bool ManifestCancelWindow::onDateKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        leaveChoices();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    if (movedIntoMonth(pcDate())) return true;
    try {
        const QStringList modes = distinctValues(QStringLiteral("ManifestMode"), QStringLiteral("ManifestDate = ?"),
                                                 {dtpManifestDate->date()});
        if (modes.isEmpty()) {
            clearChoices();
            noManifestEntry(cmdNew);
        } else {
            fill(cboManifestMode, modes);
        }
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
    }
    return true;
}

bool ManifestCancelWindow::onModeKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) leaveChoices();
    else if (e->key() == Qt::Key_PageUp) dtpManifestDate->setFocus();
    else if (!ui::isEnter(e)) return false;
    else if (!movedIntoMonth(dtpManifestDate->date())) {
        try {
            const QStringList dests = distinctValues(QStringLiteral("Destination"),
                                                     QStringLiteral("ManifestDate = ? AND ManifestMode = ?"),
                                                     {dtpManifestDate->date(), cboManifestMode->currentText().trimmed()});
            if (dests.isEmpty()) noManifestEntry(cmdExit);
            else fill(cboDestination, dests);
        } catch (const db::DbError &ex) {
            showFailure(ex.message());
        }
    }
    return true;
}

bool ManifestCancelWindow::onDestinationKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) leaveChoices();
    else if (e->key() == Qt::Key_PageUp) cboManifestMode->setFocus();
    else if (!ui::isEnter(e)) return false;
    else {
        try {
            const QStringList packets = distinctValues(
                QStringLiteral("PacketNo"), QStringLiteral("ManifestDate = ? AND Destination = ? AND ManifestMode = ?"),
                {dtpManifestDate->date(), cboDestination->currentText().trimmed(),
                 cboManifestMode->currentText().trimmed()});
            if (!packets.isEmpty()) fill(cboPacketNo, packets);
        } catch (const db::DbError &ex) {
            showFailure(ex.message());
        }
        cboPacketNo->setFocus();
    }
    return true;
}

bool ManifestCancelWindow::onPacketKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        leaveChoices();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        cboDestination->setFocus();
        return true;
    }
    if (!ui::isEnter(e)) return false;
    const QVariantList key{dtpManifestDate->date(), cboDestination->currentText().trimmed(),
                           cboPacketNo->currentText().trimmed().toInt(), cboManifestMode->currentText().trimmed()};
    const QString where = QStringLiteral(
        " WHERE ManifestDate = ? AND Destination = ? AND PacketNo = ? AND ManifestMode = ? AND ManifestMode <> 'Manual'");
    try {
        const qint64 n = db::scalar(gcnMain(), QStringLiteral("SELECT ManifestNo FROM Manifest") + where
                                                   + QStringLiteral(" AND ManifestNo <> 0 ORDER BY ManifestId"),
                                    key)
                             .toLongLong();
        m_manifestNo = n;
        if (n == 0) {  // nothing of that choice is numbered: nothing to show or cancel
            lblManifestNo->clear();
            noManifestEntry(cboPacketNo);
            return true;
        }
        lblManifestNo->setText(QString::number(n));
        lblManifestNoHead->show();
        lblManifestNo->show();
        QSqlQuery q = db::exec(gcnMain(),
                               QStringLiteral("SELECT SlNo, ConsignmentNo, Remarks, OriginCode FROM Manifest") + where
                                   + QStringLiteral(" AND ManifestNo = ? ORDER BY SlNo"),
                               key + QVariantList{n});
        int row = 0;
        while (q.next()) {
            if (row == 0) ManifestGridLayout();
            msgManifestView->setRowCount(row + 2);
            const QStringList cells{QString(), QString::number(row + 1), q.value(3).toString(), q.value(1).toString(),
                                    q.value(2).toString()};
            common::setRowTexts(msgManifestView, row, cells);
            ++row;
        }
    } catch (const db::DbError &ex) {
        showFailure(ex.message());
        return true;
    }
    EnableManifestViewFields(false);
    cmdScreen->setEnabled(true);
    cmdCancel->setEnabled(true);
    cmdCancel->setFocus();
    return true;
}

void ManifestCancelWindow::cmdScreen_Click()
{
    msgManifestView->setEnabled(true);
    msgManifestView->setFocus();
    lblEsc->show();
}

bool ManifestCancelWindow::onGridKey(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Escape && !ui::isEnter(e)) return false;
    msgManifestView->clearSelection();
    msgManifestView->setEnabled(false);
    lblEsc->hide();
    cmdCancel->setEnabled(true);
    cmdCancel->setFocus();
    return true;
}

void ManifestCancelWindow::cmdCancel_Click()
{
    const qint64 n = m_manifestNo;
    const bool yes = ui::askYesNo(QStringLiteral("Are You Sure To Cancel the Manifest No. ") + QString::number(n), {},
                                  true, this, ui::Icon::Information);
    if (yes && n > 0) {
        try {
            db::proc::CancelManifest(gcnMain(), n, dtpManifestDate->date(), cboDestination->currentText().trimmed(),
                                     cboPacketNo->currentText().trimmed().toInt());
            ui::showMessage(QStringLiteral("Successfully Deleted..."), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        } catch (const db::DbError &ex) {
            showFailure(QStringLiteral("The manifest was not cancelled.\n") + ex.message());
        }
    }
    clearChoices();
    EnableManifestViewFields(false);
    cmdCancel->setEnabled(false);
    cmdScreen->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

}  // namespace manifest
