#include "booking/screens/frmpartycorrection.h"

#include "booking/save/lookups.h"
#include "booking/screens/correctiondates.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace booking {

using namespace correction;

QGroupBox *PartyCorrectionWindow::frame(const char *name, const QString &title)
{
    auto *f = new QGroupBox(title, fraEdit);
    f->setObjectName(QLatin1String(name));
    new QHBoxLayout(f);
    f->hide();
    return f;
}

PartyCorrectionWindow::PartyCorrectionWindow(const QString &correctionMode, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPartyCorrection"));
    setWindowTitle(QStringLiteral("ZVN - Billing Correction."));
    Context ctx = Context::fromSession();
    if (!correctionMode.isEmpty()) ctx.mode = correctionMode;
    m_model = new CorrectionModel(ctx, this);
    connect(m_model, &CorrectionModel::notice, this, [this](const ui::Notice &n) { tell({false, n}); });

    auto *top = new QHBoxLayout;
    dtpFromDate1 = correctionPicker(this, "dtpFromDate1");
    dtpToDate1 = correctionPicker(this, "dtpToDate1");
    cmdEdit = correctionButton(this, "&Edit", "cmdEdit");
    cmdExit = correctionButton(this, "E&xit", "cmdExit");
    top->addWidget(new QLabel(QStringLiteral("From Date"), this));
    top->addWidget(dtpFromDate1);
    top->addWidget(new QLabel(QStringLiteral("To Date"), this));
    top->addWidget(dtpToDate1);
    top->addWidget(cmdEdit);
    top->addWidget(cmdExit);
    top->addStretch();

    fraEdit = new QGroupBox(this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    auto *edit = new QVBoxLayout(fraEdit);
    lblHead = new QLabel(QStringLiteral("You Are Working In Edit Mode..."), fraEdit);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    edit->addWidget(lblHead);
    dbgConSign = new QTableView(fraEdit);
    dbgConSign->setObjectName(QStringLiteral("dbgConSign"));
    dbgConSign->setModel(m_model);
    dbgConSign->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    dbgConSign->setSelectionMode(QAbstractItemView::SingleSelection);
    static const int widths[] = {1250, 1800, 1000, 1000, 1200, 2600, 1800, 1300, 1200, 900, 1000, 900, 1200, 1200, 1400, 1400, 1400};
    dbgConSign->setWordWrap(false);
    for (int c = 0; c < ColumnCount; ++c) setCorrectionColumnWidth(dbgConSign, c, widths[c], c == ColBookingDate);
    edit->addWidget(dbgConSign, 1);
    auto *hints = new QHBoxLayout;
    for (const char *hint : {"F3 - Find", "F4- Con No Find", "Esc - Cancel", "F2 - Acct. Change / Date / Region / T Mode Change",
                             "F5 - Delete"})
        hints->addWidget(new QLabel(QLatin1String(hint), fraEdit));
    hints->addStretch();
    edit->addLayout(hints);

    // The correction frames.
    fraParty = frame("fraParty", QStringLiteral("Acct. Party Change"));
    cboPartyName = new QComboBox(fraParty);
    cboPartyName->setObjectName(QStringLiteral("cboPartyName"));
    cmdChange = correctionButton(fraParty, "&Change", "cmdChange");
    QPushButton *cmdCancel = correctionButton(fraParty, "C&ancel", "cmdCancel");
    fraDateChange = frame("fraDateChange", QStringLiteral("Date Change"));
    dtpChangeDate = correctionPicker(fraDateChange, "dtpChangeDate");
    cmdDateOk = correctionButton(fraDateChange, "&Modify", "cmdDateOk");
    QPushButton *cmdDateExit = correctionButton(fraDateChange, "Re&turn", "cmdDateExit");
    fraDocTypeChange = frame("fraDocTypeChange", QStringLiteral("T Mode Change"));
    cboDocTypeChange = new QComboBox(fraDocTypeChange);
    cboDocTypeChange->setObjectName(QStringLiteral("cboDocTypeChange"));
    cmdDocTypeModify = correctionButton(fraDocTypeChange, "&Modify", "cmdDocTypeModify");
    QPushButton *cmdDocTypeCancel = correctionButton(fraDocTypeChange, "Cance&l", "cmdDocTypeCancel");
    fraRegion = frame("fraRegion", QStringLiteral("Region Change"));
    cboChangeRegion = new QComboBox(fraRegion);
    cboChangeRegion->setObjectName(QStringLiteral("cboChangeRegion"));
    cmdRegionModify = correctionButton(fraRegion, "&Modify", "cmdRegionModify");
    QPushButton *cmdRegionCancel = correctionButton(fraRegion, "Cance&l", "cmdRegionCancel");
    fraDelete = frame("fraDelete", QStringLiteral("Delete"));
    txtDelConsignNo = new QLineEdit(fraDelete);
    txtDelConsignNo->setObjectName(QStringLiteral("txtDelConsignNo"));
    txtToConsignNo = new QLineEdit(fraDelete);
    txtToConsignNo->setObjectName(QStringLiteral("txtToConsignNo"));
    cmdDelete = correctionButton(fraDelete, "&Delete", "cmdDelete");
    QPushButton *cmdDelCancle = correctionButton(fraDelete, "E&xit", "cmdDelCancle");
    auto add = [](QGroupBox *f, std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws) f->layout()->addWidget(w);
    };
    add(fraParty, {cboPartyName, cmdChange, cmdCancel});
    add(fraDateChange, {dtpChangeDate, cmdDateOk, cmdDateExit});
    add(fraDocTypeChange, {cboDocTypeChange, cmdDocTypeModify, cmdDocTypeCancel});
    add(fraRegion, {cboChangeRegion, cmdRegionModify, cmdRegionCancel});
    add(fraDelete, {new QLabel(QStringLiteral("From Consign No."), fraDelete), txtDelConsignNo,
                    new QLabel(QStringLiteral("To Consign No."), fraDelete), txtToConsignNo, cmdDelete, cmdDelCancle});
    for (QGroupBox *f : {fraParty, fraDateChange, fraDocTypeChange, fraRegion, fraDelete}) edit->addWidget(f);
    buildFind(this);
    edit->addWidget(fraFind);
    edit->addWidget(fraConFind);

    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(fraEdit, 1);
    fraEdit->hide();
    resize(1100, 650);

    // The range.
    wireCorrectionDates({.from = dtpFromDate1, .to = dtpToDate1, .escape = cmdExit, .next = cmdEdit, .monthDb = ctx.monthDb,
                         .orderTitle = QStringLiteral("Invoice Query")});
    connect(cmdEdit, &QPushButton::clicked, this, &PartyCorrectionWindow::cmdEdit_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    ui::KeyRouter::install(dbgConSign, ui::FieldKind::List)->onKeys([this](QKeyEvent *k) { return onGridKey(k); });

    // Party change.
    connect(cmdChange, &QPushButton::clicked, this, [this] {
        const Outcome o = changeParty(m_model->context(), m_noted, cboPartyName->currentText());
        tell(o);
        if (o.written) {
            closeFrame(fraParty);
            refresh(m_noted.consignNo, ColPartyCode);
        } else {
            cmdChange->setFocus();
        }
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeFrame(fraParty); });
    ui::KeyRouter::install(cboPartyName, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            closeFrame(fraParty);
            return true;
        }
        if (!ui::isEnter(k)) return false;
        cmdChange->setEnabled(true);
        cmdChange->setFocus();
        return true;
    });
    // Date change.
    connect(cmdDateOk, &QPushButton::clicked, this, [this] {
        const Outcome o = changeBookingDate(m_model->context(), m_noted, dtpChangeDate->date());
        tell(o);
        if (!o.written && o.notice.title == u"Date Selection Error") {
            dtpChangeDate->setDate(m_noted.bookingDate);
            cmdDateOk->setEnabled(false);
            dtpChangeDate->setFocus();
            return;
        }
        closeFrame(fraDateChange);
        refresh(m_noted.consignNo, ColConsignNo);
    });
    connect(cmdDateExit, &QPushButton::clicked, this, [this] { closeFrame(fraDateChange); });
    ui::KeyRouter::install(dtpChangeDate, ui::FieldKind::Date)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            closeFrame(fraDateChange);
            return true;
        }
        if (!ui::isEnter(k)) return false;
        cmdDateOk->setEnabled(true);
        cmdDateOk->setFocus();
        return true;
    });
    // Mode change.
    connect(cmdDocTypeModify, &QPushButton::clicked, this, [this] {
        tell(changeMode(m_model->context(), m_noted, cboDocTypeChange->currentText()));
        closeFrame(fraDocTypeChange);
        refresh(m_noted.consignNo, ColDocType);
    });
    connect(cmdDocTypeCancel, &QPushButton::clicked, this, [this] { closeFrame(fraDocTypeChange); });
    ui::KeyRouter::install(cboDocTypeChange, ui::FieldKind::Combo)->onKeys([this, cmdDocTypeCancel](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdDocTypeCancel->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        cmdDocTypeModify->setEnabled(true);
        cmdDocTypeModify->setFocus();
        return true;
    });
    // Region change.
    connect(cmdRegionModify, &QPushButton::clicked, this, [this] {
        tell(changeRegion(m_model->context(), m_noted, cboChangeRegion->currentText()));
        closeFrame(fraRegion);
        refresh(m_noted.consignNo, ColDestination);
    });
    connect(cmdRegionCancel, &QPushButton::clicked, this, [this] { closeFrame(fraRegion); });
    ui::KeyRouter::install(cboChangeRegion, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) {
        if (!ui::isEnter(k)) return false;
        cmdRegionModify->setEnabled(true);
        cmdRegionModify->setFocus();
        return true;
    });
    // Range cancel: a "Super Administrator" only.
    const bool mayCancel = mayCancelRanges(ctx.userCategory);
    ui::KeyRouter::install(txtDelConsignNo)->onKeys([this, mayCancel, cmdDelCancle](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdDelCancle->setFocus();
            return true;
        }
        if (!ui::isEnter(k) || txtDelConsignNo->text().trimmed().isEmpty()) return ui::isEnter(k);
        cmdDelete->setEnabled(mayCancel);
        txtToConsignNo->setText(txtDelConsignNo->text().trimmed());
        txtToConsignNo->setFocus();
        return true;
    });
    ui::KeyRouter::install(txtToConsignNo)->onKeys([this, mayCancel, cmdDelCancle](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdDelCancle->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        if (!mayCancel) {
            ui::showMessage(QStringLiteral("Please Contact Your Administrator"));
            cmdDelete->setEnabled(false);
            return true;
        }
        cmdDelete->setEnabled(true);
        cmdDelete->setFocus();
        return true;
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this, cmdDelCancle] {
        if (!ui::askYesNo(QStringLiteral("Are You Sure To Delete?"), QStringLiteral("Consignment No. Deletion"))) {
            cmdDelCancle->setFocus();
            return;
        }
        const Outcome o = cancelRange(m_model->context(), txtDelConsignNo->text(), txtToConsignNo->text());
        tell(o);
        if (o.written) {
            m_model->reload();
            txtToConsignNo->clear();
        }
        txtDelConsignNo->clear();
        txtDelConsignNo->setFocus();
    });
    connect(cmdDelCancle, &QPushButton::clicked, this, [this] {
        if (m_model->rowCount() == 0) {
            cmdExit->setFocus();
            fraDelete->hide();
            fraEdit->hide();
        } else {
            closeFrame(fraDelete);
        }
    });
}

void PartyCorrectionWindow::buildFind(QWidget *)
{
    fraFind = frame("fraFind", QStringLiteral("Find"));
    dtpFromDate = correctionPicker(fraFind, "dtpFromDate");
    dtpToDate = correctionPicker(fraFind, "dtpToDate");
    auto combo = [](QWidget *parent, const char *name, bool typed) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setEditable(typed);
        return c;
    };
    auto line = [](QWidget *parent, const char *name) {
        auto *l = new QLineEdit(parent);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    cboOrderBy = combo(fraFind, "cboOrderBy", false);
    cboOrderBy->addItems(orderChoices());
    txtFindCNo = line(fraFind, "txtFindCNo");
    cboDestination = combo(fraFind, "cboDestination", true);
    cboPartyCode = combo(fraFind, "cboPartyCode", true);
    txtWeight = line(fraFind, "txtWeight");
    cboRegion = combo(fraFind, "cboRegion", true);
    txtFindPName = line(fraFind, "txtFindPName");
    cmdFind = correctionButton(fraFind, "&Find", "cmdFind");
    cmdFindCancel = correctionButton(fraFind, "Ca&ncel", "cmdFindCancel");
    const std::pair<const char *, QWidget *> parts[] = {
        {"From", dtpFromDate}, {"To", dtpToDate}, {"Order By", cboOrderBy}, {"Consign No.", txtFindCNo},
        {"Destination", cboDestination}, {"Party Code", cboPartyCode}, {"Weight (>=)", txtWeight}, {"Region", cboRegion},
        {"Party Name", txtFindPName}};
    for (const auto &[caption, w] : parts) {
        fraFind->layout()->addWidget(new QLabel(QLatin1String(caption), fraFind));
        fraFind->layout()->addWidget(w);
    }
    fraFind->layout()->addWidget(cmdFind);
    fraFind->layout()->addWidget(cmdFindCancel);
    fraConFind = frame("fraConFind", QStringLiteral("Consignment No. Find"));
    txtConFindCNo = line(fraConFind, "txtConFindCNo");
    fraConFind->layout()->addWidget(new QLabel(QStringLiteral("Con. No."), fraConFind));
    fraConFind->layout()->addWidget(txtConFindCNo);

    auto toCancel = [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Escape) return false;
        cmdFindCancel->setFocus();
        return true;
    };
    wireCorrectionDates({.from = dtpFromDate, .to = dtpToDate, .escape = cmdFindCancel, .next = cboOrderBy,
                         .monthDb = m_model->context().monthDb, .orderTitle = QStringLiteral("Invoice Query")});
    ui::KeyRouter::install(cboOrderBy, ui::FieldKind::Combo)->onKeys([this, toCancel](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (!ui::isEnter(k)) return false;
        if (cboOrderBy->currentIndex() < 0) cboOrderBy->setCurrentIndex(0);
        else txtFindCNo->setFocus();
        return true;
    });
    // The number boxes drop the characters 33 to 46 and 58 to 126.
    auto numberRule = [](int c) { return (c >= 33 && c <= 46) || (c >= 58 && c <= 126) ? 0 : c; };
    auto failed = [](const db::DbError &e) { ui::showMessage(e.message(), QStringLiteral("Consignment Entry"), ui::Icon::Critical); };
    ui::KeyRouter::install(txtFindCNo)->setCharRule(numberRule)->onKeys([this, toCancel, failed](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (!ui::isEnter(k)) return false;
        if (!txtFindCNo->text().trimmed().isEmpty()) {
            findNumber(txtFindCNo, fraFind, false);
            return true;
        }
        cboDestination->clear();
        try {
            cboDestination->addItems(findDestinations(m_model->context(), dtpFromDate->date(), dtpToDate->date()));
        } catch (const db::DbError &e) {
            failed(e);
        }
        cboDestination->setCurrentIndex(-1);
        cboDestination->setFocus();
        return true;
    });
    // A list refilled only when its query finds rows.
    auto refill = [](QComboBox *c, const QStringList &items) {
        if (items.isEmpty()) return;
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(-1);
    };
    ui::KeyRouter::install(cboDestination, ui::FieldKind::Combo)->onKeys([this, toCancel, refill, failed](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (k->key() == Qt::Key_PageUp) {
            txtFindCNo->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        try {
            refill(cboPartyCode, findPartyCodes(m_model->context(), dtpFromDate->date(), dtpToDate->date(), cboDestination->currentText()));
        } catch (const db::DbError &e) {
            failed(e);
        }
        cboPartyCode->setFocus();
        return true;
    });
    ui::KeyRouter::install(cboPartyCode, ui::FieldKind::Combo)->onKeys([this, toCancel](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (k->key() == Qt::Key_PageUp) {
            cboDestination->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        txtWeight->setFocus();
        return true;
    });
    for (QComboBox *c : {cboDestination, cboPartyCode})
        connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString &t) {
            if (t != t.toUpper()) c->lineEdit()->setText(t.toUpper());
        });
    ui::KeyRouter::install(txtWeight, ui::FieldKind::Weight)->onKeys([this, toCancel, refill, failed](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (k->key() == Qt::Key_Up) {
            cboPartyCode->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        try {
            refill(cboRegion, findRegions(m_model->context(), findValues()));
        } catch (const db::DbError &e) {
            failed(e);
        }
        cboRegion->setFocus();
        return true;
    });
    ui::KeyRouter::install(cboRegion, ui::FieldKind::Combo)->onKeys([this, toCancel](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (!ui::isEnter(k)) return false;
        txtFindPName->setFocus();
        return true;
    });
    ui::KeyRouter::install(txtFindPName, ui::FieldKind::UpperText)->onKeys([this, toCancel](QKeyEvent *k) {
        if (toCancel(k)) return true;
        if (k->key() == Qt::Key_Up) {
            txtWeight->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        cmdFind->setEnabled(true);
        cmdFind->setFocus();
        return true;
    });
    // Every change of the name filters the grid again.
    connect(txtFindPName, &QLineEdit::textEdited, this, [this, failed] {
        if (cboOrderBy->currentIndex() < 0) cboOrderBy->setCurrentIndex(0);
        try {
            m_model->find(findValues());
        } catch (const db::DbError &e) {
            failed(e);
        }
    });
    connect(cmdFind, &QPushButton::clicked, this, [this] {
        if (m_model->rowCount() == 0) {
            ui::showMessage(QStringLiteral("There is No Records Found the Specified Dates"), QStringLiteral("Find Error"));
            cmdFind->setEnabled(false);
            dtpFromDate->setFocus();
            return;
        }
        cmdFind->setEnabled(false);
        closeFind();
    });
    connect(cmdFindCancel, &QPushButton::clicked, this, [this, failed] {
        try {
            if (m_model->rowCount() == 0) m_model->loadMonth();
        } catch (const db::DbError &e) {
            failed(e);
        }
        closeFind();
    });
    ui::KeyRouter::install(txtConFindCNo)->setCharRule(numberRule)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            closeFrame(fraConFind);
            return true;
        }
        if (!ui::isEnter(k)) return false;
        if (!txtConFindCNo->text().trimmed().isEmpty()) findNumber(txtConFindCNo, fraConFind, true);
        return true;
    });
}

FindFilter PartyCorrectionWindow::findValues() const
{
    FindFilter f;
    f.from = dtpFromDate->date();
    f.to = dtpToDate->date();
    f.order = std::max(cboOrderBy->currentIndex(), 0);
    f.partyCode = cboPartyCode->currentText();
    f.destination = cboDestination->currentText();
    f.weight = leadingNumber(txtWeight->text());
    f.region = cboRegion->currentText();
    f.name = txtFindPName->text();
    return f;
}

void PartyCorrectionWindow::closeFind()
{
    txtFindCNo->clear();
    txtFindPName->clear();
    cboDestination->setCurrentIndex(-1);
    cboPartyCode->setCurrentIndex(-1);
    if (m_model->rowCount() > 0 && !dbgConSign->currentIndex().isValid()) dbgConSign->setCurrentIndex(m_model->index(0, 0));
    closeFrame(fraFind);
}

void PartyCorrectionWindow::findNumber(QLineEdit *box, QGroupBox *f, bool rangeOnMiss)
{
    try {
        if (m_model->loadNumber(typedNumber(box->text())) > 0) {
            box->clear();
            dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
            closeFrame(f);
            return;
        }
        ui::showMessage(QStringLiteral("Record Not Found."), QStringLiteral("Consignment Edit"));
        if (rangeOnMiss) m_model->load(dtpFromDate1->date(), dtpToDate1->date());
        else m_model->loadMonth();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Consignment Entry"), ui::Icon::Critical);
    }
    box->clear();
    box->setFocus();
}

void PartyCorrectionWindow::tell(const Outcome &o)
{
    if (!o.notice.isEmpty()) ui::showMessage(o.notice.message, o.notice.title, o.notice.icon);
}

void PartyCorrectionWindow::cmdEdit_Click()
{
    int rows = 0;
    try {
        rows = m_model->load(dtpFromDate1->date(), dtpToDate1->date());
    } catch (const db::DbError &e) {
        ui::showMessage(QStringLiteral("The bookings could not be read: ") + e.message(), QStringLiteral("Consignment Entry"),
                        ui::Icon::Critical);
        return;
    }
    if (rows == 0) {
        lblHead->hide();
        ui::showMessage(QStringLiteral("No Records Found in this Month"), QStringLiteral("Consignment Entry"));
        fraEdit->hide();
        cmdEdit->setFocus();
        return;
    }
    fraEdit->show();
    dbgConSign->setCurrentIndex(m_model->index(0, 0));
    dbgConSign->setFocus();
}

const Row *PartyCorrectionWindow::currentRow() const
{
    const QModelIndex at = dbgConSign->currentIndex();
    return at.isValid() ? &m_model->row(at.row()) : nullptr;
}

void PartyCorrectionWindow::openFrame(QGroupBox *f, QWidget *focusOn, QPushButton *action)
{
    m_noted = *currentRow();
    if (action) action->setEnabled(false);
    f->setEnabled(true);
    f->show();
    focusOn->setFocus();
}

// The grid takes the focus before the frame hides: a focused frame that hides hands the
// focus along the chain, and a date picker taking it would be set to the server's day.
void PartyCorrectionWindow::closeFrame(QGroupBox *f)
{
    dbgConSign->setFocus();
    f->hide();
}

void PartyCorrectionWindow::refresh(qint64 consignNo, int column)
{
    try {
        m_model->reload();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Consignment Entry"), ui::Icon::Critical);
        return;
    }
    const int row = m_model->indexOf(consignNo);
    if (m_model->rowCount() > 0) dbgConSign->setCurrentIndex(m_model->index(std::max(row, 0), column));
    dbgConSign->setFocus();
}

bool PartyCorrectionWindow::onGridKey(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        fraEdit->hide();
        lblHead->hide();
        cmdExit->setFocus();
        return true;
    }
    if (k->key() == Qt::Key_Tab) return true;
    if (k->key() == Qt::Key_F3) {
        fraFind->show();
        cmdFind->setEnabled(false);
        dtpFromDate->setDate(common::pickerDateForMonth(QDate::currentDate(), m_model->context().monthDb));
        dtpToDate->setDate(dtpFromDate->date());
        cboDestination->clear();
        cboPartyCode->clear();
        txtWeight->clear();
        dtpFromDate->setFocus();
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        fraConFind->show();
        txtConFindCNo->clear();
        txtConFindCNo->setFocus();
        return true;
    }
    const Row *row = currentRow();
    if (!row) return false;
    const int column = dbgConSign->currentIndex().column();
    try {
        if (k->key() == Qt::Key_F5 && column == ColConsignNo) {
            txtDelConsignNo->setText(QString::number(row->consignNo));
            openFrame(fraDelete, txtDelConsignNo, cmdDelete);
            return true;
        }
        if (k->key() != Qt::Key_F2) return false;
        switch (column) {
        case ColBookingDate:
            dtpChangeDate->setDate(row->bookingDate);
            openFrame(fraDateChange, dtpChangeDate, cmdDateOk);
            return true;
        case ColPartyCode: {
            if (row->mode != u"Acct. Party") return true;
            QSqlQuery q = db::exec(m_model->context().main,
                                   QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE BranchCode = ? AND ActiveStatus = 1 "
                                                  "ORDER BY PartyCode"),
                                   {m_model->context().workBranch});
            QStringList parties;
            while (q.next()) parties << q.value(0).toString().trimmed();
            if (parties.isEmpty()) {
                ui::showMessage(QStringLiteral("No Party Available"));
            } else {
                cboPartyName->clear();
                cboPartyName->addItems(parties);
            }
            const int at = cboPartyName->findText(row->partyCode);
            cboPartyName->setCurrentIndex(at >= 0 ? at : cboPartyName->count() - 1);
            openFrame(fraParty, cboPartyName, cmdChange);
            return true;
        }
        case ColRegion: {
            cboChangeRegion->clear();
            cboChangeRegion->addItems(regionNames(m_model->context().main));
            const int at = cboChangeRegion->findText(row->region);
            cboChangeRegion->setCurrentIndex(at >= 0 ? at : cboChangeRegion->count() - 1);
            openFrame(fraRegion, cboChangeRegion, cmdRegionModify);
            return true;
        }
        case ColMode:
            cboDocTypeChange->clear();
            cboDocTypeChange->addItems({QStringLiteral("Paid"), QStringLiteral("Acct. Party"), QStringLiteral("Not Paid"),
                                        QStringLiteral("To Pay"), QStringLiteral("I.O.C.")});
            cboDocTypeChange->setCurrentIndex(cboDocTypeChange->findText(row->mode));
            openFrame(fraDocTypeChange, cboDocTypeChange, cmdDocTypeModify);
            return true;
        default: return true;
        }
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), QStringLiteral("Consignment Entry"), ui::Icon::Critical);
        return true;
    }
}

}  // namespace booking
