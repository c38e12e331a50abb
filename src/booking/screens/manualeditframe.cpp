#include "booking/screens/manualeditframe.h"

#include "booking/save/lookups.h"
#include "booking/screens/correctiondates.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/dberror.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace booking {

using namespace manualedit;

namespace {

const QString kEntryTitle = QStringLiteral("Consignment Entry");

QLineEdit *line(QWidget *parent, const char *name)
{
    auto *l = new QLineEdit(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QComboBox *list(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

void tell(const ui::Notice &n)
{
    if (!n.isEmpty()) ui::showMessage(n.message, n.title, n.icon);
}

// The number boxes drop the characters 33 to 46 and 58 to 126: digits, "/" and space pass.
int numberBoxChar(int c) { return (c >= 33 && c <= 46) || (c >= 58 && c <= 126) ? 0 : c; }

// The grid's cell editor keeps only the characters of its column.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            const int column = index.column();
            ui::KeyRouter::install(edit)->setCharRule([column](int c) {
                const QChar kept = typedChar(column, QChar(c));
                return kept.isNull() ? 0 : int(kept.unicode());
            });
        }
        return w;
    }
};

}  // namespace

QGroupBox *ManualEditFrame::frame(const char *name, const QString &title)
{
    auto *f = new QGroupBox(title, this);
    f->setObjectName(QLatin1String(name));
    new QHBoxLayout(f);
    f->hide();
    return f;
}

ManualEditFrame::ManualEditFrame(Context ctx, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraEdit"));
    m_model = new ManualEditModel(ctx, this);
    connect(m_model, &ManualEditModel::notice, this, [](const ui::Notice &n) { tell(n); });

    auto *all = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    lblHead = new QLabel(QStringLiteral("You edit mode"), this);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    head->addWidget(lblHead);
    for (const char *hint : {"F3 - Find", "Esc - Cancel"}) head->addWidget(new QLabel(QLatin1String(hint), this));
    auto hintLabel = [this, head](const char *name, const char *caption) {
        auto *l = new QLabel(QLatin1String(caption), this);
        l->setObjectName(QLatin1String(name));
        l->hide();
        head->addWidget(l);
        return l;
    };
    lblDateChange = hintLabel("lblDateChange", "F2 - Date Change");
    lblF5Delete = hintLabel("lblF5Delete", "F5-Delete");
    lblStatus = hintLabel("lblStatus", "F2 - Acct. Party Change");
    lblRegionChange = hintLabel("lblRegionChange", "F2-Region Change");
    head->addStretch();
    all->addLayout(head);

    dbgConSign = new QTableView(this);
    dbgConSign->setObjectName(QStringLiteral("dbgConSign"));
    dbgConSign->setModel(m_model);
    dbgConSign->setItemDelegate(new CellDelegate(dbgConSign));
    dbgConSign->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    dbgConSign->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgConSign->setWordWrap(false);
    for (int c = 0; c < ColumnCount; ++c) setCorrectionColumnWidth(dbgConSign, c, ManualEditModel::widthOf(c), c == ColBookingDate);
    all->addWidget(dbgConSign, 1);
    connect(dbgConSign->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                if (before.isValid() && before.column() <= ColConsignNo) return;  // the hints stay
                showHints(now.column());
            });
    connect(m_model, &ManualEditModel::moveOn, this, [this](int row, int column) {
        // After the editor has closed: the next column of the same row.
        QMetaObject::invokeMethod(this, [this, row, column] {
            if (row < m_model->rowCount()) dbgConSign->setCurrentIndex(m_model->index(row, column));
            if (column != ColFromAddress2) dbgConSign->setFocus();
        }, Qt::QueuedConnection);
    });

    // The find frame.
    fraFind = frame("fraFind", QStringLiteral("Find"));
    dtpFromDate = correctionPicker(fraFind, "dtpFromDate");
    dtpToDate = correctionPicker(fraFind, "dtpToDate");
    txtFindCNo = line(fraFind, "txtFindCNo");
    cboDestination = list(fraFind, "cboDestination");
    cboPartyCode = list(fraFind, "cboPartyCode");
    cboDestination->setEditable(true);
    cboPartyCode->setEditable(true);
    txtFindPName = line(fraFind, "txtFindPName");
    cmdFind = correctionButton(fraFind, "&Find", "cmdFind");
    cmdFindCancel = correctionButton(fraFind, "Ca&ncel", "cmdFindCancel");
    auto add = [](QGroupBox *f, std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws) f->layout()->addWidget(w);
    };
    add(fraFind, {new QLabel(QStringLiteral("From"), fraFind), dtpFromDate, new QLabel(QStringLiteral("To"), fraFind), dtpToDate,
                  new QLabel(QStringLiteral("Consign No."), fraFind), txtFindCNo, new QLabel(QStringLiteral("Destination"), fraFind),
                  cboDestination, new QLabel(QStringLiteral("Party Code"), fraFind), cboPartyCode,
                  new QLabel(QStringLiteral("From Adds1"), fraFind), txtFindPName, cmdFind, cmdFindCancel});

    // The correction frames.
    fraParty = frame("fraParty", QStringLiteral("Acct. Party Change"));
    cboPartyName = list(fraParty, "cboPartyName");
    cmdChange = correctionButton(fraParty, "&Change", "cmdChange");
    QPushButton *cmdCancel = correctionButton(fraParty, "C&ancel", "cmdCancel");
    add(fraParty, {cboPartyName, cmdChange, cmdCancel});
    fraDateChange = frame("fraDateChange", QStringLiteral("Date Change"));
    dtpChangeDate = correctionPicker(fraDateChange, "dtpChangeDate");
    cmdDateOk = correctionButton(fraDateChange, "&Modify", "cmdDateOk");
    QPushButton *cmdDateExit = correctionButton(fraDateChange, "Re&turn", "cmdDateExit");
    add(fraDateChange, {dtpChangeDate, cmdDateOk, cmdDateExit});
    fraRegion = frame("fraRegion", QStringLiteral("Region Change"));
    cboChangeRegion = list(fraRegion, "cboChangeRegion");
    cmdRegionModify = correctionButton(fraRegion, "&Modify", "cmdRegionModify");
    QPushButton *cmdRegionCancel = correctionButton(fraRegion, "Cance&l", "cmdRegionCancel");
    add(fraRegion, {cboChangeRegion, cmdRegionModify, cmdRegionCancel});
    fraDocTypeChange = frame("fraDocTypeChange", QStringLiteral("Doc Type Change"));
    cboDocTypeChange = list(fraDocTypeChange, "cboDocTypeChange");
    cmdDocTypeModify = correctionButton(fraDocTypeChange, "&Modify", "cmdDocTypeModify");
    QPushButton *cmdDocTypeCancel = correctionButton(fraDocTypeChange, "Cance&l", "cmdDocTypeCancel");
    add(fraDocTypeChange, {cboDocTypeChange, cmdDocTypeModify, cmdDocTypeCancel});
    fraDel = frame("fraDel", QStringLiteral("Delete"));
    txtFromDelConsignNo = line(fraDel, "txtFromDelConsignNo");
    txtToDeleteConNo = line(fraDel, "txtToDeleteConNo");
    cmdDele = correctionButton(fraDel, "&Delete", "cmdDele");
    Command2 = correctionButton(fraDel, "E&xit", "Command2");
    add(fraDel, {new QLabel(QStringLiteral(" From Consign No."), fraDel), txtFromDelConsignNo,
                 new QLabel(QStringLiteral("To ConsignNo."), fraDel), txtToDeleteConNo, cmdDele, Command2});
    for (QGroupBox *f : {fraFind, fraParty, fraDateChange, fraRegion, fraDocTypeChange, fraDel}) all->addWidget(f);

    ui::KeyRouter::install(dbgConSign, ui::FieldKind::List)->onKeys([this](QKeyEvent *k) { return onGridKey(k); });

    // Find: the range, then a number or the lists, then the sender's first line.
    wireCorrectionDates({.from = dtpFromDate, .to = dtpToDate, .escape = cmdFindCancel, .next = txtFindCNo,
                         .monthDb = ctx.monthDb, .orderTitle = kEntryTitle, .pageUpBack = false});
    ui::KeyRouter::install(txtFindCNo)->setCharRule(numberBoxChar)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdFindCancel->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        try {
            if (txtFindCNo->text().trimmed().isEmpty()) {
                cboDestination->clear();
                cboDestination->addItems(destinationsIn(m_model->context(), dtpFromDate->date(), dtpToDate->date()));
                cboDestination->setCurrentIndex(-1);
                cboDestination->setFocus();
            } else {
                numberFind();
            }
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
        }
        return true;
    });
    ui::KeyRouter::install(cboDestination, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdFindCancel->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        try {
            cboPartyCode->clear();
            cboPartyCode->addItems(
                partyCodesIn(m_model->context(), dtpFromDate->date(), dtpToDate->date(), cboDestination->currentText()));
            cboPartyCode->setCurrentIndex(-1);
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
        }
        cboPartyCode->setFocus();
        return true;
    });
    ui::KeyRouter::install(cboPartyCode, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdFindCancel->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        txtFindPName->setFocus();
        return true;
    });
    ui::KeyRouter::install(txtFindPName)
        ->setCharRule([this](int c) {
            int key = c;
            common::FilterApostropheKey(key, txtFindPName);
            return key;
        })
        ->onKeys([this](QKeyEvent *k) {
            if (k->key() == Qt::Key_Escape) {
                cmdFindCancel->setFocus();
                return true;
            }
            if (!ui::isEnter(k)) return false;
            cmdFind->setEnabled(true);
            cmdFind->setFocus();
            return true;
        });
    // Every change of the name searches again.
    connect(txtFindPName, &QLineEdit::textEdited, this, [this] { search(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] {
        if (m_model->rowCount() == 0) {
            ui::showMessage(QStringLiteral("There is No Records found in your Specified Dates"), kEntryTitle);
            cmdFind->setEnabled(false);
            dtpFromDate->setFocus();
            return;
        }
        txtFindCNo->clear();
        txtFindPName->clear();
        cboDestination->setCurrentIndex(-1);
        cboPartyCode->setCurrentIndex(-1);
        fraFind->hide();
        cmdFind->setEnabled(false);
        dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
        dbgConSign->setFocus();
    });
    connect(cmdFindCancel, &QPushButton::clicked, this, [this] {
        try {
            if (m_model->rowCount() == 0) m_model->loadAll(true);
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
        }
        txtFindCNo->clear();
        txtFindPName->clear();
        cboDestination->setCurrentIndex(-1);
        cboPartyCode->setCurrentIndex(-1);
        fraFind->hide();
        dbgConSign->setFocus();
    });

    // Party change.
    connect(cmdChange, &QPushButton::clicked, this, [this] {
        const Outcome o = changeParty(m_model->context(), m_noted, cboPartyName->currentText());
        if (!o.written) {
            tell(o.notice);
            cmdChange->setFocus();
            return;
        }
        afterCommand(o, fraParty, ColFromAddress1);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        fraParty->setEnabled(false);
        closeFrame(fraParty);
    });
    ui::KeyRouter::install(cboPartyName, ui::FieldKind::Combo)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            fraParty->setEnabled(false);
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
        if (!o.written && o.notice.title == u"Date Selection Error") {
            tell(o.notice);
            dtpChangeDate->setDate(m_noted.bookingDate);
            cmdDateOk->setEnabled(false);
            dtpChangeDate->setFocus();
            return;
        }
        afterCommand(o, fraDateChange, ColConsignNo);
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
    // Region and document type.
    connect(cmdRegionModify, &QPushButton::clicked, this, [this] {
        afterCommand(changeRegion(m_model->context(), m_noted, cboChangeRegion->currentText()), fraRegion, ColWeight);
    });
    connect(cmdRegionCancel, &QPushButton::clicked, this, [this] { closeFrame(fraRegion); });
    connect(cmdDocTypeModify, &QPushButton::clicked, this, [this] {
        afterCommand(changeDocType(m_model->context(), m_noted, cboDocTypeChange->currentText()), fraDocTypeChange, ColWeight);
    });
    connect(cmdDocTypeCancel, &QPushButton::clicked, this, [this] { closeFrame(fraDocTypeChange); });
    auto modifyOnEnter = [](QComboBox *c, QPushButton *modify, QPushButton *cancel) {
        ui::KeyRouter::install(c, ui::FieldKind::Combo)->onKeys([modify, cancel](QKeyEvent *k) {
            if (k->key() == Qt::Key_Escape) {
                cancel->setFocus();
                return true;
            }
            if (!ui::isEnter(k)) return false;
            modify->setEnabled(true);
            modify->setFocus();
            return true;
        });
    };
    modifyOnEnter(cboChangeRegion, cmdRegionModify, cmdRegionCancel);
    modifyOnEnter(cboDocTypeChange, cmdDocTypeModify, cmdDocTypeCancel);

    // Range delete: a "Super Administrator" only.
    const bool mayDelete = ctx.userCategory == u"Super Administrator";
    ui::KeyRouter::install(txtFromDelConsignNo)->setCharRule(numberBoxChar)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            Command2->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        if (!txtFromDelConsignNo->text().trimmed().isEmpty()) txtToDeleteConNo->setFocus();
        return true;
    });
    ui::KeyRouter::install(txtToDeleteConNo)->onKeys([this, mayDelete](QKeyEvent *k) {
        if (!ui::isEnter(k)) return false;
        if (!mayDelete) return true;
        if (correction::leadingNumber(txtToDeleteConNo->text()) >= correction::leadingNumber(txtFromDelConsignNo->text())) {
            cmdDele->setEnabled(true);
            cmdDele->setFocus();
        } else {
            ui::showMessage(QStringLiteral("To Consign.No can not be Lesst than From Consign.No"));
        }
        return true;
    });
    connect(cmdDele, &QPushButton::clicked, this, [this] {
        if (!ui::askYesNo(QStringLiteral("Are You Sure To Delete?"), QStringLiteral("Consignment No. Deletion"))) {
            Command2->setFocus();
            return;
        }
        const Outcome o = deleteRange(m_model->context(), txtFromDelConsignNo->text(), txtToDeleteConNo->text());
        tell(o.notice);
        if (o.written) {
            try {
                m_model->reload();
            } catch (const db::DbError &e) {
                ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
            }
        }
        txtFromDelConsignNo->clear();
        txtToDeleteConNo->clear();
        cmdDele->setEnabled(false);
        txtFromDelConsignNo->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { closeFrame(fraDel); });
}

bool ManualEditFrame::open()
{
    try {
        m_model->loadAll(false);
    } catch (const db::DbError &e) {
        ui::showMessage(QStringLiteral("The bookings could not be read: ") + e.message(), kEntryTitle, ui::Icon::Critical);
        return false;
    }
    show();
    lblHead->show();
    dbgConSign->show();
    if (m_model->rowCount() > 0) dbgConSign->setCurrentIndex(m_model->index(0, ColBookingType));
    dbgConSign->setFocus();
    return true;
}

Find ManualEditFrame::findValues() const
{
    return {dtpFromDate->date(), dtpToDate->date(), txtFindCNo->text(), cboDestination->currentText(), cboPartyCode->currentText(),
            txtFindPName->text()};
}

void ManualEditFrame::search()
{
    try {
        m_model->search(findValues());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
    }
}

void ManualEditFrame::numberFind()
{
    const qint64 number = static_cast<qint64>(correction::leadingNumber(txtFindCNo->text().remove(u' ')));
    txtFindCNo->clear();
    if (m_model->loadNumber(number) > 0) {
        fraFind->hide();
        dbgConSign->setCurrentIndex(m_model->index(0, ColConsignNo));
        dbgConSign->setFocus();
        return;
    }
    ui::showMessage(QStringLiteral("There is No Records."), QStringLiteral("Consignment Edit"));
    m_model->loadAll(false);
    txtFindCNo->setFocus();
}

const Row *ManualEditFrame::currentRow() const
{
    const QModelIndex at = dbgConSign->currentIndex();
    return at.isValid() && at.row() < m_model->rowCount() ? &m_model->row(at.row()) : nullptr;
}

void ManualEditFrame::showHints(int column)
{
    const Row *row = currentRow();
    lblDateChange->setVisible(column == ColBookingDate);
    lblF5Delete->setVisible(column == ColConsignNo);
    lblStatus->setVisible(column == ColPartyCode && row && row->mode == u"Acct. Party");
    lblRegionChange->setText(column == ColDocType ? QStringLiteral("F2-Doc Type Change") : QStringLiteral("F2-Region Change"));
    lblRegionChange->setVisible(column == ColRegion || column == ColDocType);
}

void ManualEditFrame::openFrame(QGroupBox *f, QWidget *focusOn, QPushButton *action)
{
    m_noted = *currentRow();
    mlngGridRow = dbgConSign->currentIndex().row();
    if (action) action->setEnabled(false);
    f->setEnabled(true);
    f->show();
    focusOn->setFocus();
}

void ManualEditFrame::closeFrame(QGroupBox *f)
{
    f->hide();
    dbgConSign->setFocus();
}

void ManualEditFrame::afterCommand(const Outcome &o, QGroupBox *f, int column)
{
    tell(o.notice);
    try {
        m_model->reload();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
    }
    f->hide();
    if (m_model->rowCount() > 0)
        dbgConSign->setCurrentIndex(m_model->index(std::clamp(mlngGridRow, 0, m_model->rowCount() - 1), column));
    dbgConSign->setFocus();
}

bool ManualEditFrame::onGridKey(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Escape:
        hide();
        emit left();
        return true;
    case Qt::Key_F3:
        fraFind->show();
        cmdFind->setEnabled(false);
        dtpFromDate->setDate(common::pickerDateForMonth(QDate::currentDate(), m_model->context().monthDb));
        dtpToDate->setDate(dtpFromDate->date());
        dtpFromDate->setFocus();
        return true;
    case Qt::Key_F5:
        fraDel->show();
        cmdDele->setEnabled(false);
        txtFromDelConsignNo->clear();
        txtToDeleteConNo->clear();
        txtFromDelConsignNo->setFocus();
        return true;
    case Qt::Key_F2: break;
    default: return false;
    }
    const Row *row = currentRow();
    if (!row) return true;
    try {
        switch (dbgConSign->currentIndex().column()) {
        case ColBookingDate:
            dtpChangeDate->setDate(row->bookingDate);
            openFrame(fraDateChange, dtpChangeDate, cmdDateOk);
            break;
        case ColPartyCode: {
            if (row->mode != u"Acct. Party") break;
            const QStringList parties = activePartyCodes(m_model->context());
            if (parties.isEmpty()) {
                ui::showMessage(QStringLiteral("No Party Available"));
            } else {
                cboPartyName->clear();
                cboPartyName->addItems(parties);
            }
            const int at = cboPartyName->findText(row->partyCode.trimmed());
            cboPartyName->setCurrentIndex(at >= 0 ? at : cboPartyName->count() - 1);
            openFrame(fraParty, cboPartyName, cmdChange);
            break;
        }
        case ColRegion: {
            cboChangeRegion->clear();
            cboChangeRegion->addItems(regionNames(m_model->context().main));
            const int at = cboChangeRegion->findText(row->region.trimmed());
            cboChangeRegion->setCurrentIndex(at >= 0 ? at : cboChangeRegion->count() - 1);
            openFrame(fraRegion, cboChangeRegion, cmdRegionModify);
            break;
        }
        case ColDocType:
            cboDocTypeChange->clear();
            cboDocTypeChange->addItems(docTypeChoices());
            cboDocTypeChange->setCurrentIndex(docTypeChoiceOf(row->docType));
            openFrame(fraDocTypeChange, cboDocTypeChange, cmdDocTypeModify);
            break;
        default: break;
        }
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), kEntryTitle, ui::Icon::Critical);
    }
    return true;
}

}  // namespace booking
