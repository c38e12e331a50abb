#include "masters/bookscreen.h"

#include "common/controls.h"
#include "common/fields.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace masters {

namespace {

const QStringList kBookingModes{QStringLiteral("Computer"), QStringLiteral("Manual"), QStringLiteral("STICKER")};
const QStringList kBookTypes{QStringLiteral("CASH"), QStringLiteral("CREDIT"), QStringLiteral("FOC"),
                             QStringLiteral("STICKER"), QStringLiteral("CANCEL")};

QString company()
{
    return session().gstrCompanyName;
}

// The entry fields, in the order of the screen; Up goes to the field named last.
QList<EditorField> entryFields()
{
    using K = FieldKind;
    return {
        {QStringLiteral("dtpEntryDate"), QStringLiteral("Date"), K::Date, 0, {}, {}, {}, true},
        {QStringLiteral("txtBranchCode"), QStringLiteral("Branch Code"), K::BranchCode, 10, {}, {},
         QStringLiteral("dtpEntryDate")},
        {QStringLiteral("lblBranchNameValue"), QStringLiteral("Branch Name"), K::Label},
        {QStringLiteral("txtStaffName"), QStringLiteral("Staff Name"), K::StaffName, 30, {}, {},
         QStringLiteral("txtBranchCode")},
        {QStringLiteral("cboBookingMode"), QStringLiteral("Booking Mode"), K::Combo, 0, kBookingModes},
        {QStringLiteral("cboBType"), QStringLiteral("Cons Book Type"), K::Combo, 0, kBookTypes},
        {QStringLiteral("txtConsStartNo"), QStringLiteral("Cons Start No"), K::Digits, 14, {}, {},
         QStringLiteral("cboBType")},
        {QStringLiteral("txtConsEndNo"), QStringLiteral("Cons End No"), K::Digits, 14, {}, {},
         QStringLiteral("txtConsStartNo")},
        {QStringLiteral("txtPaidAmount"), QStringLiteral("Paid Amount"), K::PaidAmount, 14},
        {QStringLiteral("lblTotalDocs"), QStringLiteral("Total Docs"), K::Label, 0, {}, QStringLiteral("0")},
    };
}

}  // namespace

BookRegisterWindow::BookRegisterWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmDlyConsBkEntry"), QStringLiteral("Daily ConsignNos Book Entry"), parent)
{
    auto *grid = new QGridLayout;
    addFields(grid, entryFields(), [this] { CancelEntry(); });
    dtpEntryDate = control<QDateEdit>(QStringLiteral("dtpEntryDate"));
    txtBranchCode = control<QLineEdit>(QStringLiteral("txtBranchCode"));
    lblBranchNameValue = control<QLabel>(QStringLiteral("lblBranchNameValue"));
    txtStaffName = control<QLineEdit>(QStringLiteral("txtStaffName"));
    cboBookingMode = control<QComboBox>(QStringLiteral("cboBookingMode"));
    cboBType = control<QComboBox>(QStringLiteral("cboBType"));
    txtConsStartNo = control<QLineEdit>(QStringLiteral("txtConsStartNo"));
    txtConsEndNo = control<QLineEdit>(QStringLiteral("txtConsEndNo"));
    txtPaidAmount = control<QLineEdit>(QStringLiteral("txtPaidAmount"));
    lblTotalDocs = control<QLabel>(QStringLiteral("lblTotalDocs"));
    lblBranchNameValue->setMinimumWidth(260);
    lstBranchName = static_cast<QListWidget *>(createField({QStringLiteral("lstBranchName"), {}, FieldKind::List}));
    lstBranchName->hide();
    grid->addWidget(lstBranchName, 1, 2, 6, 1);

    keys(dtpEntryDate)->on(Qt::Key_Return, [this] {
        if (!movedToOpenMonth(dtpEntryDate)) focusControl(txtBranchCode);
    });
    keys(txtBranchCode)->on(Qt::Key_Return, [this] { branchEnter(); })->on(Qt::Key_F3, [this] { showPickList(); });
    keys(lstBranchName)
        ->onKeys([this](QKeyEvent *e) {
            const QListWidgetItem *item = lstBranchName->currentItem();
            if (!isKey(e, Qt::Key_Return) || !item) return false;
            lstBranchName->hide();
            lblBranchNameValue->setText(item->data(kNameRole).toString());
            txtBranchCode->setText(item->data(kCodeRole).toString());
            focusControl(txtStaffName);
            return true;
        })
        ->on(Qt::Key_Escape, [this] {
            lstBranchName->hide();
            focusControl(txtBranchCode);
        });
    keys(txtStaffName)->on(Qt::Key_Return, [this] {
        if (!txtStaffName->text().trimmed().isEmpty()) focusControl(cboBookingMode);
    });
    keys(cboBookingMode)->on(Qt::Key_Return, [this] {
        if (cboBookingMode->currentText().trimmed().isEmpty()) showNotice({QStringLiteral("Select Booking Mode")});
        focusControl(cboBType);
    });
    keys(cboBType)->on(Qt::Key_Return, [this] {
        if (cboBType->currentText().trimmed().isEmpty())
            showNotice({QStringLiteral("Select Book Type"), {}, ui::Icon::Information, QStringLiteral("cboBType")});
        else
            focusControl(txtConsStartNo);
    });
    for (QLineEdit *number : {txtConsStartNo, txtConsEndNo})
        keys(number)->on(Qt::Key_Return, [this, number] { numberEnter(number); });
    keys(txtPaidAmount)->on(Qt::Key_Return, [this] {
        if (txtPaidAmount->text().trimmed().isEmpty()) txtPaidAmount->setText(QStringLiteral("0"));
        lblTotalDocs->setText(QString::number(
            books::totalDocs(leadingWhole(txtConsStartNo->text()), leadingWhole(txtConsEndNo->text()))));
        setEnabled({QStringLiteral("cmdSave")}, true);
        cmdSave_Click();
    });

    auto *buttons = new QHBoxLayout;
    for (const auto &[name, caption, fn] :
         std::initializer_list<std::tuple<QString, QString, std::function<void()>>>{
             {QStringLiteral("cmdNew"), QStringLiteral("&Add"), [this] { cmdNew_Click(); }},
             {QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), [this] { cmdEdit_Click(); }},
             {QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }},
             {QStringLiteral("cmdView"), QStringLiteral("&View"), [this] { cmdView_Click(); }},
             {QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), [this] { cmdDelete_Click(); }},
             {QStringLiteral("cmdPrint"), QStringLiteral("&Print"), [this] { cmdPrint_Click(); }},
             {QStringLiteral("cmdReturn"), QStringLiteral("E&xit"), [this] { close(); }}})
        buttons->addWidget(command(name, caption, fn));
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("Daily Consignment Nos Book Entry")));
    v->addLayout(grid);
    v->addLayout(buttons);
    buildDayList();
    v->addWidget(fraDisplay);

    defineGroup(QStringLiteral("entry"), {txtStaffName, txtBranchCode, dtpEntryDate, txtConsEndNo, txtConsStartNo,
                                          cboBType, cboBookingMode, txtPaidAmount});
    defineGroup(QStringLiteral("commands"), {control<QPushButton>(QStringLiteral("cmdNew")),
                                             control<QPushButton>(QStringLiteral("cmdEdit")),
                                             control<QPushButton>(QStringLiteral("cmdDelete")),
                                             control<QPushButton>(QStringLiteral("cmdView"))});
    EnableEntryFields(false);
    ButtonEnable(true);
    // The conversion utilities write below the program's folder; a failure is ignored.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("ConvertedTextFile"));
    resize(900, 640);
}

void BookRegisterWindow::buildDayList()
{
    fraDisplay = new QGroupBox(this);
    fraDisplay->setObjectName(QStringLiteral("fraDisplay"));
    dtpEditDate = static_cast<QDateEdit *>(
        createField({QStringLiteral("dtpEditDate"), {}, FieldKind::Date, 0, {}, {}, {}, true}));
    dtpEditDate->setParent(fraDisplay);
    keys(dtpEditDate)
        ->on(Qt::Key_Return, [this] {
            if (movedToOpenMonth(dtpEditDate)) return;
            cboBranchCode->clear();
            cboBranchCode->addItem(QString());
            try {
                cboBranchCode->addItems(books::dayBranches(gcnMain(), dtpEditDate->date()));
            } catch (const db::DbError &err) {
                showNotice({failureText(QStringLiteral("The branches could not be read."), err.message()), company()});
            }
            focusControl(cboBranchCode);
        })
        ->on(Qt::Key_Escape, [this] {
            fraDisplay->hide();
            EnableEntryFields(false);
            ButtonEnable(true);
            applyState({{}, {QStringLiteral("cmdSave")}, QStringLiteral("cmdNew")});
        });
    cboBranchCode = new QComboBox(fraDisplay);
    cboBranchCode->setObjectName(QStringLiteral("cboBranchCode"));
    cboBranchCode->addItem(QString());
    keys(cboBranchCode)
        ->on(Qt::Key_Return,
             [this] { focusControl(FillBookGrid() ? static_cast<QWidget *>(msgDaily) : dtpEditDate); })
        ->on(Qt::Key_Escape, [this] { focusControl(dtpEditDate); });
    msgDaily = new QTableWidget(fraDisplay);
    msgDaily->setObjectName(QStringLiteral("msgDaily"));
    msgDaily->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgDaily->setSelectionMode(QAbstractItemView::SingleSelection);
    common::ReadOnlyGrid(msgDaily);
    msgDaily->verticalHeader()->hide();
    keys(msgDaily)->on(Qt::Key_Return, [this] { gridEnter(); })->on(Qt::Key_Escape, [this] {
        dtpEditDate->setEnabled(true);
        focusControl(dtpEditDate);
    });
    auto *g = new QGridLayout(fraDisplay);
    g->addWidget(new QLabel(QStringLiteral("Entry Date :"), fraDisplay), 0, 0);
    g->addWidget(dtpEditDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Branch  :"), fraDisplay), 0, 2);
    g->addWidget(cboBranchCode, 0, 3);
    g->addWidget(msgDaily, 1, 0, 1, 5);
    g->setColumnStretch(4, 1);
    // The entry fields stay where they are while the day list comes and goes.
    QSizePolicy keepPlace = fraDisplay->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    fraDisplay->setSizePolicy(keepPlace);
    fraDisplay->hide();
}

void BookRegisterWindow::ControlClear()
{
    lstBranchName->hide();
    for (QLineEdit *e : {txtBranchCode, txtStaffName, txtConsEndNo, txtConsStartNo, txtPaidAmount}) e->clear();
    lblTotalDocs->setText(QStringLiteral("0"));
}

void BookRegisterWindow::ButtonEnable(bool enabled)
{
    setEnabled({QStringLiteral("commands")}, enabled);
    setEnabled({QStringLiteral("cmdSave")}, !enabled);
}

void BookRegisterWindow::EnableEntryFields(bool enabled)
{
    setEnabled({QStringLiteral("entry")}, enabled);
}

void BookRegisterWindow::CancelEntry()
{
    ButtonEnable(true);
    EnableEntryFields(false);
    setEnabled({QStringLiteral("cmdSave")}, false);
    for (QLineEdit *e : {txtBranchCode, txtStaffName, txtConsEndNo, txtConsStartNo, txtPaidAmount}) e->clear();
    cboBType->setCurrentIndex(-1);
    lstBranchName->hide();
    focusControl(QStringLiteral("cmdNew"));
}

void BookRegisterWindow::branchEnter()
{
    if (txtBranchCode->text().trimmed().isEmpty()) {
        showPickList();
        return;
    }
    try {
        if (const auto b = books::findBranch(gcnConfig(), txtBranchCode->text())) {
            txtBranchCode->setText(b->first);
            lblBranchNameValue->setText(b->second);
            focusControl(txtStaffName);
        } else {
            txtBranchCode->clear();
            lblBranchNameValue->clear();
            showNotice({QStringLiteral("Branch Code does not exists , For verification press F3 to View Codes"),
                        company(), ui::Icon::Information, QStringLiteral("txtBranchCode")});
        }
    } catch (const db::DbError &err) {
        showNotice({failureText(QStringLiteral("The branch could not be read."), err.message()), company()});
    }
}

void BookRegisterWindow::showPickList()
{
    lstBranchName->show();
    lstBranchName->setEnabled(true);
    lstBranchName->clear();
    QList<QPair<QString, QString>> branches;
    try {
        branches = books::allBranches(gcnConfig());
    } catch (const db::DbError &err) {
        showNotice({failureText(QStringLiteral("The branches could not be read."), err.message()), company()});
    }
    if (branches.isEmpty()) {
        ui::showMessage(QStringLiteral("Branch Code Not Exists!      "), QStringLiteral("Branch Master"),
                        ui::Icon::Information, ui::Buttons::Ok, this);
        lstBranchName->hide();
        close();
        return;
    }
    for (const auto &[code, name] : branches) {
        auto *item = new QListWidgetItem(books::branchItemText(code, name), lstBranchName);
        item->setData(kCodeRole, code.trimmed());
        item->setData(kNameRole, name.trimmed());
    }
    lstBranchName->setCurrentRow(0);
    focusControl(lstBranchName);
}

void BookRegisterWindow::numberEnter(QLineEdit *field)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty() || !wholeNumber(text)) return;
    const qint64 number = *wholeNumber(text);
    if (field == txtConsEndNo && leadingWhole(txtConsStartNo->text()) > number) {
        showNotice({QStringLiteral("End No Must Be Greater Than Start No"), company(), ui::Icon::Information, QStringLiteral("txtConsEndNo")});
        return;
    }
    if (m_mode == QLatin1String("N")) {
        try {
            if (books::numberRegistered(gcnMain(), number)) {
                field->clear();
                showNotice({QStringLiteral("Consignment No Already Exist....!"), company()});
                focusControl(field);
                return;
            }
        } catch (const db::DbError &err) {
            showNotice({failureText(QStringLiteral("The register could not be read."), err.message()), company()});
            return;
        }
    }
    if (field == txtConsStartNo) {
        focusControl(txtConsEndNo);
    } else {
        txtPaidAmount->setEnabled(true);
        focusControl(txtPaidAmount);
    }
}

books::BookEntry BookRegisterWindow::entry() const
{
    return {m_mode,
            dtpEntryDate->date(),
            txtBranchCode->text(),
            txtStaffName->text(),
            cboBookingMode->currentText(),
            cboBType->currentText(),
            txtConsStartNo->text(),
            txtConsEndNo->text(),
            txtPaidAmount->text(),
            m_key};
}

void BookRegisterWindow::cmdNew_Click()
{
    EnableEntryFields(true);
    ControlClear();
    ButtonEnable(false);
    m_mode = QStringLiteral("N");
    m_key.reset();
    focusControl(dtpEntryDate);
}

void BookRegisterWindow::cmdSave_Click()
{
    const books::BookEntry e = entry();
    const Outcome out = books::saveBook(gcnMain(), e, {session().gstrLoginUser, session().gstrHostName}, company());
    if (!out.saved()) {
        if (out.notice.message == books::kCancelUnequal) txtConsEndNo->setText(txtConsStartNo->text());
        showNotice(out.notice);
        return;
    }
    if (m_mode == QLatin1String("N")) {
        for (QLineEdit *f : {txtConsStartNo, txtConsEndNo, txtPaidAmount}) f->clear();
        lblTotalDocs->setText(QStringLiteral("0"));
        ButtonEnable(false);
        setEnabled({QStringLiteral("cmdSave")}, false);
        focusControl(cboBType);
        return;
    }
    m_key.reset();
    ControlClear();
    EnableEntryFields(false);
    ButtonEnable(true);
    setEnabled({QStringLiteral("cmdSave")}, false);
    focusControl(QStringLiteral("cmdNew"));
}

void BookRegisterWindow::cmdPrint_Click()
{
    // The register closes, then its report opens (modeless), with nothing passed to it.
    QWidget *owner = parentWidget();
    close();
    if (openRegisterReport) openRegisterReport(owner);
}

}  // namespace masters
