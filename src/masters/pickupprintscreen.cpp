#include "masters/pickupprintscreen.h"

#include "common/keyrouter.h"
#include "common/datepicker.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "masters/pickupsheetprint.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace masters {

using namespace pickup;

namespace {
QSqlDatabase cnMain() { return QSqlDatabase::database(QStringLiteral("gcnMain")); }

template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QListWidget *sheetList(QWidget *parent, const char *name)
{
    auto *l = named(new QListWidget(parent), name);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setFont(QFont(QStringLiteral("Courier New")));
    l->setEnabled(false);
    return l;
}
}  // namespace

PickupPrintWindow::PickupPrintWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPickupPrint"));
    setWindowTitle(QStringLiteral("Account Party Pickup Sheet Print"));
    cboBranch = named(new QComboBox(this), "cboBranch");
    dtpDate = named(new common::DatePicker(this), "dtpDate");
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpDate->setEnabled(false);
    lstPickup = sheetList(this, "lstPickup");
    // An area row (name, "|", code: 41 characters) stands whole, without scrolling sideways.
    lstPickup->setMinimumWidth(lstPickup->fontMetrics().horizontalAdvance(QString(42, QLatin1Char('M')))
                               + lstPickup->verticalScrollBar()->sizeHint().width());
    lstPrint = sheetList(this, "lstPrint");
    chkSelect = named(new QCheckBox(QStringLiteral("Select All"), this), "chkSelect");
    chkReprint = named(new QCheckBox(QStringLiteral("&Reprint"), this), "chkReprint");
    cmdNew = named(new QPushButton(QStringLiteral("&New"), this), "cmdNew");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdSave->setEnabled(false);
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    cmdPrintSelect = named(new QPushButton(QStringLiteral("&Paper Select"), this), "cmdPrintSelect");
    // "P&rint" would share Alt+R with "&Reprint" (and "&Paper Select" takes Alt+P): Alt+I.
    cmdPrint = named(new QPushButton(QStringLiteral("Pr&int"), this), "cmdPrint");
    auto *paper = new QGroupBox(this);
    optAll = named(new QRadioButton(QStringLiteral("A&LL"), paper), "optAll");
    optA4 = named(new QRadioButton(QStringLiteral("&A4"), paper), "optA4");
    optCut = named(new QRadioButton(QStringLiteral("&Cutsheet"), paper), "optCut");
    auto *paperRow = new QHBoxLayout(paper);
    for (QRadioButton *o : {optAll, optA4, optCut}) paperRow->addWidget(o);

    auto *title = named(new QLabel(QStringLiteral("Pickup Sheet Print"), this), "lblTitle");
    auto *grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Branch"), this), 1, 0);
    grid->addWidget(cboBranch, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pickup Date"), this), 1, 2);
    grid->addWidget(dtpDate, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Pickup Area"), this), 2, 0);
    grid->addWidget(lstPickup, 3, 0, 1, 2);
    grid->addWidget(lstPrint, 3, 2, 1, 2);
    grid->addWidget(chkSelect, 4, 0);
    grid->addWidget(paper, 4, 2);
    grid->addWidget(chkReprint, 4, 3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdSave, cmdPrintSelect, cmdPrint, cmdExit}) buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 4);

    connect(cmdNew, &QPushButton::clicked, this, &PickupPrintWindow::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &PickupPrintWindow::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdPrintSelect, &QPushButton::clicked, this, &PickupPrintWindow::cmdPrintSelect_Click);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(chkSelect, &QCheckBox::clicked, this, &PickupPrintWindow::chkSelect_Click);
    for (QRadioButton *o : {optAll, optA4, optCut}) {
        connect(o, &QRadioButton::clicked, this, &PickupPrintWindow::FillPickupList);
        ui::KeyRouter::install(o)->on(Qt::Key_Return, [this] { FillPickupList(); })->on(Qt::Key_Escape, [this] { cmdExit->setFocus(); });
    }
    ui::KeyRouter::install(cboBranch)
        ->on(Qt::Key_Return, [this] {
            if (cboBranch->currentText().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Select Branch Code"));
            else if (FillPickupAreaList()) chkSelect->setFocus();
        })
        ->on(Qt::Key_Escape, [this] { cmdExit->setFocus(); });
    ui::KeyRouter::install(lstPickup)
        ->on(Qt::Key_Return, [this] {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        })
        ->on(Qt::Key_Escape, [this] { cmdExit->setFocus(); });
    ui::KeyRouter::install(chkReprint)->on(Qt::Key_Return, [this] { optCut->setFocus(); })->on(Qt::Key_Escape, [this] {
        cmdExit->setFocus();
    });
}

void PickupPrintWindow::failed(const QString &detail) { ui::showMessage(detail, session().gstrCompanyName, ui::Icon::Critical); }

void PickupPrintWindow::cmdNew_Click()
{
    const Session &s = session();
    try {
        dtpDate->setDate(db::serverDay(cnMain()));
        const QStringList branches = mappingBranches(cnMain(), s.gblnHeadOffice, s.gstrUserBranchCode);
        cboBranch->clear();
        if (branches.isEmpty()) {
            ui::showMessage(QStringLiteral("There is No Branch Details. Contact Main Office."));
            return cmdNew->setFocus();
        }
        cboBranch->addItems(branches);
        cboBranch->setCurrentIndex(s.gblnHeadOffice ? -1 : 0);
        cboBranch->setFocus();
    } catch (const db::DbError &e) {
        failed(e.message());
    }
}

bool PickupPrintWindow::FillPickupAreaList()
{
    lstPickup->clear();
    try {
        const QStringList areas = pickupAreas(cnMain(), cboBranch->currentText());
        if (areas.isEmpty()) {
            ui::showMessage(QStringLiteral("There is No Pickup Area in this Branch"));
            cboBranch->setFocus();
            return false;
        }
        lstPickup->addItems(areas);
        lstPickup->setEnabled(true);
        return true;
    } catch (const db::DbError &e) {
        failed(e.message());
        return false;
    }
}

void PickupPrintWindow::chkSelect_Click()
{
    chkSelect->setText(chkSelect->text() == QLatin1String("Select &All") ? QStringLiteral("&Un Select") : QStringLiteral("Select &All"));
    for (int i = 0; i < lstPickup->count(); ++i) lstPickup->item(i)->setSelected(!lstPickup->item(i)->isSelected());
    lstPickup->setFocus();
}

void PickupPrintWindow::cmdSave_Click()
{
    const QString branch = cboBranch->currentText().trimmed();
    if (branch.isEmpty()) {
        ui::showMessage(QStringLiteral("Select Branch"));
        return cboBranch->setFocus();
    }
    if (!ui::askYesNo(QStringLiteral("Are you Sure To Save"))) return;
    QList<Area> areas;
    for (int i = 0; i < lstPickup->count(); ++i)
        if (lstPickup->item(i)->isSelected()) areas << areaOf(lstPickup->item(i)->text());
    const Session &s = session();
    try {
        if (savePickupSheets(cnMain(), dtpDate->date(), branch, areas, {s.gstrLoginUser, s.gstrHostName}).noNumber) {
            ui::showMessage(kNoPickupNumbersText);  // the list keeps its selection, Save stays on
            return;
        }
    } catch (const db::DbError &e) {
        return failed(e.message());
    }
    FillPickupAreaList();
    cmdSave->setEnabled(false);
    if (ui::askYesNo(QStringLiteral("Do You Want to Print?"), {}, true)) cmdPrintSelect->setFocus();
    else cboBranch->setFocus();
}

void PickupPrintWindow::FillPickupList()
{
    lstPrint->clear();
    const Paper paper = optCut->isChecked() ? Paper::Cutsheet : optA4->isChecked() ? Paper::A4 : Paper::All;
    try {
        const QStringList sheets = pickupSheets(cnMain(), dtpDate->date(), cboBranch->currentText(), chkReprint->isChecked(), paper);
        if (sheets.isEmpty()) {
            ui::showMessage(QStringLiteral("There is No Pickup Sheet to Print in this Branch"));
            return cboBranch->setFocus();
        }
        lstPrint->addItems(sheets);
        for (int i = 0; i < lstPrint->count(); ++i) lstPrint->item(i)->setSelected(true);
        lstPrint->setEnabled(true);
    } catch (const db::DbError &e) {
        failed(e.message());
    }
}

void PickupPrintWindow::cmdPrintSelect_Click()
{
    if (cboBranch->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Branch"));
        return cboBranch->setFocus();
    }
    optCut->setChecked(true);
    optCut->setFocus();
    FillPickupList();
}

int PickupPrintWindow::cmdPrint_Click()
{
    int printed = 0;
    try {
        for (int i = 0; i < lstPrint->count(); ++i)
            if (lstPrint->item(i)->isSelected()
                && PrintPickupSheets(cnMain(), dtpDate->date(), cboBranch->currentText(), sheetNumberOf(lstPrint->item(i)->text())))
                ++printed;
    } catch (const db::DbError &e) {
        failed(e.message());
    }
    return printed;
}

}  // namespace masters
