#include "masters/pickupscreen.h"

#include "data/database.h"
#include "common/controls.h"
#include "common/datepicker.h"
#include "data/dberror.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace masters {

QLineEdit *PickupEntryWindow::headerField(const QString &name, int maxLength, FieldKind kind,
                                       const QString &emptyMessage, const std::function<void()> &next)
{
    QLineEdit *field = textField(name, maxLength, kind);
    keys(field)->on(Qt::Key_Escape, [this] { focusControl(QStringLiteral("cmdExit")); })
        ->on(Qt::Key_Return, [this, field, emptyMessage, next] {
            if (field->text().trimmed().isEmpty()) showNotice({emptyMessage});
            else next();
        });
    return field;
}

PickupEntryWindow::PickupEntryWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmPickupEntry"), QStringLiteral("Account Party Pickup details Entry."), parent)
{
    dtpDate = new common::DatePicker(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    cboBranch = new QComboBox(this);
    cboBranch->setObjectName(QStringLiteral("cboBranch"));
    const auto toExit = [this] { focusControl(QStringLiteral("cmdExit")); };
    keys(cboBranch)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] {
        if (cboBranch->currentText().trimmed().isEmpty()) showNotice({QStringLiteral("Select Branch Code")});
        else cmdFind_Click();
    });
    txtAreaCode = textField(QStringLiteral("txtAreaCode"), 20, FieldKind::ReadOnly);
    txtPickupArea = textField(QStringLiteral("txtPickupArea"), 60, FieldKind::ReadOnly);
    txtPickupId = textField(QStringLiteral("txtPickupId"), 20, FieldKind::ReadOnly);
    txtTotalCovers = headerField(QStringLiteral("txtTotalCovers"), 6, FieldKind::Digits, QStringLiteral("Enter Total Covers"),
                                 [this] { focusControl(txtStaffName); });
    txtStaffName = headerField(QStringLiteral("txtStaffName"), 60, FieldKind::UpperText, QStringLiteral("Enter Staff Name"),
                               [this] { focusControl(txtMobileNo); });
    txtMobileNo = headerField(QStringLiteral("txtMobileNo"), 10, FieldKind::Digits, QStringLiteral("Enter Mobile No"),
                              [this] { focusControl(txtVehicleNo); });
    txtVehicleNo = headerField(QStringLiteral("txtVehicleNo"), 30, FieldKind::UpperText, QStringLiteral("Enter Vehicle No"),
                               [this] { proposeNext(txtVehicleNo); });
    txtPartyCode = textField(QStringLiteral("txtPartyCode"), 20, FieldKind::ReadOnly);
    keys(txtPartyCode)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] {
        if (txtPartyCode->text().trimmed().isEmpty())
            showNotice({QStringLiteral("Enter or Select PartyCode"), {}, ui::Icon::Information, QStringLiteral("cmdSearch")});
        else
            focusControl(txtCovers);
    });
    txtCovers = textField(QStringLiteral("txtCovers"), 5, FieldKind::Digits);
    keys(txtCovers)->on(Qt::Key_Escape, toExit)->on(Qt::Key_Return, [this] { coversEnter(); });
    txtReason = textField(QStringLiteral("txtReason"), 1, FieldKind::Digits);
    keys(txtReason)->on(Qt::Key_Escape, {})->on(Qt::Key_Return, [this] { reasonEnter(); });  // Esc is discarded
    txtEnteredDocs = textField(QStringLiteral("txtEnteredDocs"), 20, FieldKind::ReadOnly);
    msgGrid = new QTableWidget(this);
    msgGrid->setObjectName(QStringLiteral("msgGrid"));
    common::ReadOnlyGrid(msgGrid);
    msgGrid->verticalHeader()->hide();

    auto *grid = new QGridLayout;
    auto add = [&](int row, int col, const QString &label, QWidget *w, QWidget *extra = nullptr) {
        grid->addWidget(new QLabel(label, this), row, col);
        grid->addWidget(w, row, col + 1);
        if (extra) grid->addWidget(extra, row, col + 2);
    };
    auto *area = new QHBoxLayout;
    area->addWidget(txtAreaCode);
    area->addWidget(txtPickupArea);
    area->addWidget(command(QStringLiteral("cmdFind"), QStringLiteral("..."), [this] { cmdFind_Click(); }));
    add(0, 0, QStringLiteral("Pickup Date"), dtpDate);
    add(1, 0, QStringLiteral("Branch"), cboBranch);
    grid->addWidget(new QLabel(QStringLiteral("Pickup Area"), this), 2, 0);
    grid->addLayout(area, 2, 1, 1, 2);
    add(3, 0, QStringLiteral("Pickup ID"), txtPickupId);
    add(4, 0, QStringLiteral("Total Covers"), txtTotalCovers);
    add(5, 0, QStringLiteral("Staff Name"), txtStaffName);
    add(6, 0, QStringLiteral("Inc MobileNo."), txtMobileNo);
    add(7, 0, QStringLiteral("Vehicle No."), txtVehicleNo);
    add(8, 0, QStringLiteral("Party Code"), txtPartyCode,
        command(QStringLiteral("cmdSearch"), QStringLiteral("..."), [this] { cmdSearch_Click(); }));
    add(9, 0, QStringLiteral("No. Of Covers"), txtCovers);
    add(10, 0, QStringLiteral("Reason"), txtReason, new QLabel(QStringLiteral("1 - No Covers 2 - Not Attend 3- Party Refused "), this));
    add(11, 0, QStringLiteral("Entered Covers"), txtEnteredDocs);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addLayout(buttons);
    buildCorrection();
    left->addWidget(Frame1);
    left->addStretch(1);  // the fields stand at the top; the correction frame opens below the buttons
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(msgGrid, 1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("Pickup Sheet Entry")));
    v->addLayout(body);
    resize(1000, 620);

    dtpDate->setDate(serverDay());  // the picker opens on today, not on an empty day of 2000
    inputsEnabled(false);
    Frame1->hide();
    setEnabled({QStringLiteral("cmdSave")}, false);
}

void PickupEntryWindow::buildCorrection()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtEditId = textField(QStringLiteral("txtEditId"), 20, FieldKind::ReadOnly);
    txtEditPCode = textField(QStringLiteral("txtEditPCode"), 20, FieldKind::ReadOnly);
    txtEditCovers = textField(QStringLiteral("txtEditCovers"), 5, FieldKind::SignedDigits);
    const auto toCancel = [this] { focusControl(QStringLiteral("cmdCancel")); };
    keys(txtEditCovers)->on(Qt::Key_Escape, toCancel)->on(Qt::Key_Return, [this] {
        if (pickup::fieldNumber(txtEditCovers->text()) == 0) showNotice({QStringLiteral("Enter No. Of Covers")});
        else applyState({{QStringLiteral("cmdUpdate")}, {}, QStringLiteral("cmdUpdate")});
    });
    auto *find = command(QStringLiteral("cmdEditFind"), QStringLiteral("..."), [this] { cmdEditFind_Click(); });
    keys(find)->on(Qt::Key_Escape, toCancel);
    auto *g = new QGridLayout(Frame1);
    g->addWidget(new QLabel(QStringLiteral("Pickup ID"), Frame1), 0, 0);
    g->addWidget(txtEditId, 0, 1);
    g->addWidget(find, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Party Code"), Frame1), 1, 0);
    g->addWidget(txtEditPCode, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("No. Of Covers"), Frame1), 2, 0);
    g->addWidget(txtEditCovers, 2, 1);
    g->addWidget(command(QStringLiteral("cmdUpdate"), QStringLiteral("&Update"), [this] { cmdUpdate_Click(); }), 3, 0);
    g->addWidget(command(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), [this] { cmdCancel_Click(); }), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Esc - Cancel"), Frame1), 3, 2);
}

pickup::SheetRef PickupEntryWindow::sheet() const
{
    return {dtpDate->date(), cboBranch->currentText(), txtAreaCode->text(), pickup::fieldNumber(txtPickupId->text())};
}

pickup::Writer PickupEntryWindow::writer() const
{
    return {session().gstrLoginUser, session().gstrHostName};
}

void PickupEntryWindow::failed(const QString &what, const QString &detail)
{
    showNotice({failureText(what, detail), {}, ui::Icon::Critical, {}});
}

QDate PickupEntryWindow::serverDay()
{
    try {
        return db::serverDay(gcnMain());
    } catch (const db::DbError &) {
        return appclock::today();
    }
}

void PickupEntryWindow::inputsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cboBranch, txtAreaCode, txtPickupArea, txtPickupId,
                                                        txtTotalCovers, txtStaffName, txtMobileNo, txtVehicleNo,
                                                        txtPartyCode, txtCovers, txtReason, txtEnteredDocs})
        w->setEnabled(enabled);
}

void PickupEntryWindow::cmdNew_Click()
{
    for (QLineEdit *e : {txtAreaCode, txtPickupArea, txtPickupId, txtTotalCovers, txtStaffName, txtMobileNo,
                         txtVehicleNo, txtPartyCode, txtCovers, txtReason, txtEnteredDocs})
        e->clear();
    cboBranch->clear();
    dtpDate->setDate(serverDay());
    dtpDate->setEnabled(false);
    inputsEnabled(true);
    QStringList branches;
    try {
        branches = pickup::pickupBranches(gcnMain(), session().gblnHeadOffice, session().gstrUserBranchCode);
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The branches could not be read."), e.message());
    }
    if (branches.isEmpty()) {
        showNotice({QStringLiteral("There is No Branch Details."), {}, ui::Icon::Information, QStringLiteral("cmdNew")});
        return;
    }
    cboBranch->addItems(branches);
    cboBranch->setCurrentIndex(-1);  // offered, not chosen: the operator picks the branch
    focusControl(cboBranch);
}

void PickupEntryWindow::cmdFind_Click()
{
    if (cboBranch->currentText().trimmed().isEmpty()) {
        showNotice({QStringLiteral("Select Branch Code"), {}, ui::Icon::Information, QStringLiteral("cboBranch")});
        return;
    }
    const auto v = pick({pickup::kSheetLookup,
                         {QStringLiteral("PickupAreaName"), QStringLiteral("PickupAreaId"), QStringLiteral("PickupId")},
                         QStringLiteral("Pickup Sheet Entry"),
                         {QStringLiteral("Pickup AreaName"), QStringLiteral("Pickup Area"), QStringLiteral("Pickup Id")},
                         {3000, 1500, 1500},
                         QStringLiteral("PARTY_PICKUP_MASTER"),
                         {cboBranch->currentText().trimmed(), dtpDate->date()}});
    if (!v) {
        showNotice({QStringLiteral("There is No Details"), {}, ui::Icon::Information, QStringLiteral("cmdFind")});
        return;
    }
    txtPickupArea->setText((*v)[0].trimmed());
    txtAreaCode->setText((*v)[1].trimmed());
    txtPickupId->setText((*v)[2].trimmed());
    FillPickupGrid();
    try {
        if (const auto h = pickup::sheetHeader(gcnMain(), pickup::fieldNumber(txtPickupId->text()))) {
            txtTotalCovers->setText(h->totalCovers);
            txtStaffName->setText(h->staffName);
            txtMobileNo->setText(h->mobileNo);
            txtVehicleNo->setText(h->vehicleNo);
        }
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The sheet could not be read."), e.message());
    }
    focusControl(txtTotalCovers);
}

void PickupEntryWindow::proposeNext(QWidget *noneFocus)
{
    std::optional<QString> party;
    try {
        party = pickup::nextParty(gcnMain(), sheet());
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The parties could not be read."), e.message());
        return;
    }
    if (party) {
        txtPartyCode->setText(*party);
        txtCovers->clear();
        txtReason->clear();
        focusControl(txtCovers);
    } else if (noneFocus == txtVehicleNo) {
        showNotice({QStringLiteral("There is No Party Details to Entry"), {}, ui::Icon::Information, QStringLiteral("txtVehicleNo")});
    } else {
        for (QLineEdit *e : {txtPartyCode, txtCovers, txtReason}) e->clear();
        applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
    }
}

void PickupEntryWindow::cmdSearch_Click()
{
    const pickup::SheetRef s = sheet();
    const auto v = pick({pickup::kPartyLookup,
                         {QStringLiteral("PARTYCODE"), QStringLiteral("PARTYNAME"), QStringLiteral("PickupAreaId")},
                         QStringLiteral("Pickup Sheet Entry"),
                         {QStringLiteral("PARTYCODE"), QStringLiteral("PARTYNAME"), QStringLiteral("PickupAreaId")},
                         {1500, 3000, 1500},
                         QStringLiteral("PARTY_PICKUP_MASTER"),
                         {s.day, s.branch.trimmed(), s.areaCode.trimmed(), s.pickupId, s.pickupId}});
    if (!v) {
        showNotice({QStringLiteral("There is No Party Details")});
        txtPartyCode->clear();
        txtCovers->clear();
        applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
        return;
    }
    txtPartyCode->setText((*v)[0].trimmed());
    focusControl(txtCovers);
}

void PickupEntryWindow::coversEnter()
{
    if (txtCovers->text().trimmed().isEmpty()) showNotice({QStringLiteral("Enter No. Of Covers")});
    else if (pickup::fieldNumber(txtCovers->text()) != 0) SavePickupReason();
    else showNotice({QStringLiteral("Enter Reason"), {}, ui::Icon::Information, QStringLiteral("txtReason")});
}

void PickupEntryWindow::reasonEnter()
{
    if (pickup::fieldNumber(txtCovers->text()) != 0) return;
    const QString r = txtReason->text().trimmed();
    if (r.isEmpty()) {
        showNotice({QStringLiteral("Enter Reason")});
    } else if (r == QLatin1String("1") || r == QLatin1String("2") || r == QLatin1String("3")) {
        SavePickupReason();
    } else {
        txtReason->clear();
        showNotice({QStringLiteral("Enter Valid Reason")});
    }
}

void PickupEntryWindow::SavePickupReason()
{
    const Outcome out = pickup::savePartyResult(gcnMain(), pickup::fieldNumber(txtPickupId->text()), txtPartyCode->text(),
                                                txtCovers->text(), txtReason->text(), writer());
    if (!out.saved()) {
        showNotice(out.notice);
        FillPickupGrid();  // another counter's entry shows
        return;
    }
    FillPickupGrid();
    proposeNext(nullptr);
}

void PickupEntryWindow::FillPickupGrid()
{
    const QStringList headings{QStringLiteral("S No"), QStringLiteral("P Code"), QStringLiteral("No of Covers"),
                               QStringLiteral("Reason")};
    const QList<int> widths{800, 1600, 1600, 1500};
    msgGrid->clear();
    msgGrid->setColumnCount(4);
    msgGrid->setHorizontalHeaderLabels(headings);
    for (int c = 0; c < 4; ++c) msgGrid->setColumnWidth(c, widths[c] / 15);
    msgGrid->setRowCount(1);
    QList<pickup::GridLine> lines;
    try {
        lines = pickup::sheetLines(gcnMain(), sheet());
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The sheet could not be read."), e.message());
        return;
    }
    if (lines.isEmpty()) {
        showNotice({QStringLiteral("There is No Records"), {}, ui::Icon::Information, QStringLiteral("cmdExit")});
        return;
    }
    msgGrid->setRowCount(lines.size());
    for (int r = 0; r < lines.size(); ++r) {
        const pickup::GridLine &l = lines[r];
        const QStringList cells{QString::number(l.serial), l.partyCode, QString::number(l.covers), l.reason};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            msgGrid->setItem(r, c, item);
        }
    }
    msgGrid->setCurrentCell(0, 0);
    msgGrid->show();
    try {
        txtEnteredDocs->setText(QString::number(pickup::enteredCovers(gcnMain(), pickup::fieldNumber(txtPickupId->text()))));
    } catch (const db::DbError &e) {
        failed(QStringLiteral("The entered covers could not be read."), e.message());
    }
}

void PickupEntryWindow::cmdSave_Click()
{
    const Outcome out = pickup::saveSheet(gcnMain(), pickup::fieldNumber(txtPickupId->text()), txtTotalCovers->text(),
                                          txtStaffName->text(), txtMobileNo->text(), txtVehicleNo->text());
    showNotice(out.notice);
    if (!out.saved()) return;
    setEnabled({QStringLiteral("cmdSave")}, false);
    inputsEnabled(false);
    focusControl(QStringLiteral("cmdNew"));
}

void PickupEntryWindow::cmdEdit_Click()
{
    dtpDate->setDate(serverDay());
    dtpDate->setEnabled(false);
    Frame1->show();
    for (QLineEdit *e : {txtEditId, txtEditPCode, txtEditCovers}) e->clear();
    applyState({{QStringLiteral("cmdEditFind"), QStringLiteral("cmdCancel")}, {QStringLiteral("cmdUpdate")},
                QStringLiteral("cmdEditFind")});
}

void PickupEntryWindow::cmdEditFind_Click()
{
    txtEditPCode->clear();
    txtEditId->clear();
    const auto v = pick({pickup::kEnteredLookup,
                         {QStringLiteral("PARTYCODE"), QStringLiteral("PICKUPAREANAME"), QStringLiteral("PickupId")},
                         QStringLiteral("Pickup Sheet Entry"),
                         {QStringLiteral("PARTYCODE"), QStringLiteral("Pickup Area Name"), QStringLiteral("Pickup Id")},
                         {2000, 2500, 1500},
                         QStringLiteral("Party_Pickup_Details"),
                         {dtpDate->date(), session().gstrUserBranchCode.trimmed()}});
    if (!v) {
        showNotice({QStringLiteral("There is No Details"), {}, ui::Icon::Information, QStringLiteral("cmdEditFind")});
        return;
    }
    txtEditPCode->setText((*v)[0].trimmed());
    txtEditId->setText((*v)[2].trimmed());
    txtEditCovers->setEnabled(true);
    focusControl(txtEditCovers);
}

void PickupEntryWindow::cmdUpdate_Click()
{
    const Outcome out = pickup::saveCorrection(gcnMain(), txtEditId->text(), txtEditPCode->text(), txtEditCovers->text(),
                                               writer());
    showNotice(out.notice);
    if (!out.saved()) return;
    for (QLineEdit *e : {txtEditId, txtEditPCode, txtEditCovers}) e->clear();
    setEnabled({QStringLiteral("cmdUpdate")}, false);
    focusControl(QStringLiteral("cmdEditFind"));
}

void PickupEntryWindow::cmdCancel_Click()
{
    Frame1->hide();
    focusControl(QStringLiteral("cmdNew"));
}

}  // namespace masters
