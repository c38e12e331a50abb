#include "masters/bookscreen.h"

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

// Branch code: letters in upper case, "[", "\", "]", "^", "_", "`", space; no digits.
int branchChar(int key)
{
    const QChar c{char16_t(key)};
    if (c.isLetter()) return c.toUpper().unicode();
    return (key >= '[' && key <= '`') || key == ' ' ? key : 0;
}

// Staff name: letters in upper case, digits, "/", ":", "[", "]", space.
int staffChar(int key)
{
    const QChar c{char16_t(key)};
    if (c.isLetter()) return c.toUpper().unicode();
    return c.isDigit() || key == '/' || key == ':' || key == '[' || key == ']' || key == ' ' ? key : 0;
}

// Paid amount: digits and space; codes 127 and above pass; no letters or punctuation.
int paidChar(int key)
{
    return QChar(char16_t(key)).isDigit() || key == ' ' || key >= 127 ? key : 0;
}

QString company()
{
    return session().gstrCompanyName;
}

}  // namespace

frmDlyConsBkEntry::frmDlyConsBkEntry(QWidget *parent)
    : TableEditor(QStringLiteral("frmDlyConsBkEntry"), QStringLiteral("Daily ConsignNos Book Entry"), parent)
{
    auto esc = [this](QKeyEvent *e) {
        if (!isKey(e, Qt::Key_Escape)) return false;
        CancelEntry();
        return true;
    };
    auto upTo = [this, esc](const QString &target) {
        return [this, esc, target](QKeyEvent *e) {
            if (isKey(e, Qt::Key_Up)) {
                focusControl(target);
                return true;
            }
            return esc(e);
        };
    };
    dtpEntryDate = serverDatePicker(QStringLiteral("dtpEntryDate"), [this, esc](QKeyEvent *e) {
        if (isKey(e, Qt::Key_Return)) {
            if (!headOfficeDateMoved(dtpEntryDate)) focusControl(txtBranchCode);
            return true;
        }
        return esc(e);
    });
    txtBranchCode = textField(QStringLiteral("txtBranchCode"), 10, branchChar, [this, upTo](QKeyEvent *e) {
        return onBranchKey(e) || upTo(QStringLiteral("dtpEntryDate"))(e);
    });
    lblBranchNameValue = new QLabel(this);
    lblBranchNameValue->setObjectName(QStringLiteral("lblBranchNameValue"));
    lblBranchNameValue->setMinimumWidth(260);
    lstBranchName = new QListWidget(this);
    lstBranchName->setObjectName(QStringLiteral("lstBranchName"));
    lstBranchName->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstBranchName->hide();
    onKeys(lstBranchName, [this](QKeyEvent *e) {
        if (isKey(e, Qt::Key_Return) && lstBranchName->currentItem()) {
            const QString item = lstBranchName->currentItem()->text();
            lstBranchName->hide();
            lblBranchNameValue->setText(item.left(40).trimmed());
            txtBranchCode->setText(item.right(10).trimmed());
            focusControl(txtStaffName);
            return true;
        }
        if (isKey(e, Qt::Key_Escape)) {
            lstBranchName->hide();
            focusControl(txtBranchCode);
            return true;
        }
        return false;
    });
    txtStaffName = textField(QStringLiteral("txtStaffName"), 30, staffChar, [this, upTo](QKeyEvent *e) {
        if (isKey(e, Qt::Key_Return)) {
            if (!txtStaffName->text().trimmed().isEmpty()) focusControl(cboBookingMode);
            return true;
        }
        return upTo(QStringLiteral("txtBranchCode"))(e);
    });
    cboBookingMode = new QComboBox(this);
    cboBookingMode->setObjectName(QStringLiteral("cboBookingMode"));
    cboBookingMode->addItems(kBookingModes);
    cboBookingMode->setCurrentIndex(-1);
    onKeys(cboBookingMode, [this, esc](QKeyEvent *e) {
        if (!isKey(e, Qt::Key_Return)) return esc(e);
        if (cboBookingMode->currentText().trimmed().isEmpty()) showNotice({QStringLiteral("Select Booking Mode")});
        focusControl(cboBType);
        return true;
    });
    cboBType = new QComboBox(this);
    cboBType->setObjectName(QStringLiteral("cboBType"));
    cboBType->addItems(kBookTypes);
    cboBType->setCurrentIndex(-1);
    onKeys(cboBType, [this, esc](QKeyEvent *e) {
        if (!isKey(e, Qt::Key_Return)) return esc(e);
        if (cboBType->currentText().trimmed().isEmpty())
            showNotice({QStringLiteral("Select Book Type"), {}, QStringLiteral("cboBType")});
        else
            focusControl(txtConsStartNo);
        return true;
    });
    txtConsStartNo = textField(QStringLiteral("txtConsStartNo"), 14, digitsOnly, [this, upTo](QKeyEvent *e) {
        return onNumberKey(txtConsStartNo, e) || upTo(QStringLiteral("cboBType"))(e);
    });
    txtConsEndNo = textField(QStringLiteral("txtConsEndNo"), 14, digitsOnly, [this, upTo](QKeyEvent *e) {
        return onNumberKey(txtConsEndNo, e) || upTo(QStringLiteral("txtConsStartNo"))(e);
    });
    txtPaidAmount = textField(QStringLiteral("txtPaidAmount"), 14, paidChar, [this, esc](QKeyEvent *e) {
        if (!isKey(e, Qt::Key_Return)) return esc(e);
        if (txtPaidAmount->text().trimmed().isEmpty()) txtPaidAmount->setText(QStringLiteral("0"));
        lblTotalDocs->setText(QString::number(
            books::totalDocs(leadingWhole(txtConsStartNo->text()), leadingWhole(txtConsEndNo->text()))));
        setEnabled({QStringLiteral("cmdSave")}, true);
        cmdSave_Click();
        return true;
    });
    lblTotalDocs = new QLabel(QStringLiteral("0"), this);
    lblTotalDocs->setObjectName(QStringLiteral("lblTotalDocs"));

    auto *grid = new QGridLayout;
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("Date"), dtpEntryDate},           {QStringLiteral("Branch Code"), txtBranchCode},
        {QStringLiteral("Branch Name"), lblBranchNameValue}, {QStringLiteral("Staff Name"), txtStaffName},
        {QStringLiteral("Booking Mode"), cboBookingMode}, {QStringLiteral("Cons Book Type"), cboBType},
        {QStringLiteral("Cons Start No"), txtConsStartNo}, {QStringLiteral("Cons End No"), txtConsEndNo},
        {QStringLiteral("Paid Amount"), txtPaidAmount},   {QStringLiteral("Total Docs"), lblTotalDocs}};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(new QLabel(fields[i].first, this), i, 0);
        grid->addWidget(fields[i].second, i, 1);
    }
    grid->addWidget(lstBranchName, 1, 2, 6, 1);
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
    auto *heading = new QLabel(QStringLiteral("Daily Consignment Nos Book Entry"), this);
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 4);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading);
    v->addLayout(grid);
    v->addLayout(buttons);
    buildDayList();
    v->addWidget(fraDisplay);

    defineGroup(QStringLiteral("entry"), {txtStaffName, txtBranchCode, dtpEntryDate, txtConsEndNo, txtConsStartNo,
                                          cboBType, cboBookingMode, txtPaidAmount});
    defineGroup(QStringLiteral("commands"), {findChild<QPushButton *>(QStringLiteral("cmdNew")),
                                             findChild<QPushButton *>(QStringLiteral("cmdEdit")),
                                             findChild<QPushButton *>(QStringLiteral("cmdDelete")),
                                             findChild<QPushButton *>(QStringLiteral("cmdView"))});
    EnableEntryFields(false);
    ButtonEnable(true);
    // The conversion utilities write below the program's folder; a failure is ignored.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("ConvertedTextFile"));
    resize(900, 640);
}

void frmDlyConsBkEntry::buildDayList()
{
    fraDisplay = new QGroupBox(this);
    fraDisplay->setObjectName(QStringLiteral("fraDisplay"));
    dtpEditDate = serverDatePicker(QStringLiteral("dtpEditDate"), [this](QKeyEvent *e) {
        if (isKey(e, Qt::Key_Return)) {
            if (headOfficeDateMoved(dtpEditDate)) return true;
            cboBranchCode->clear();
            cboBranchCode->addItem(QString());
            try {
                cboBranchCode->addItems(books::dayBranches(gcnMain(), dtpEditDate->date()));
            } catch (const db::DbError &err) {
                showNotice({failureText(QStringLiteral("The branches could not be read."), err.message()), company()});
            }
            focusControl(cboBranchCode);
            return true;
        }
        if (isKey(e, Qt::Key_Escape)) {
            fraDisplay->hide();
            EnableEntryFields(false);
            ButtonEnable(true);
            applyState({{}, {QStringLiteral("cmdSave")}, QStringLiteral("cmdNew")});
            return true;
        }
        return false;
    });
    dtpEditDate->setParent(fraDisplay);
    cboBranchCode = new QComboBox(fraDisplay);
    cboBranchCode->setObjectName(QStringLiteral("cboBranchCode"));
    cboBranchCode->addItem(QString());
    onKeys(cboBranchCode, [this](QKeyEvent *e) {
        if (isKey(e, Qt::Key_Return)) {
            focusControl(FillBookGrid() ? static_cast<QWidget *>(msgDaily) : dtpEditDate);
            return true;
        }
        if (isKey(e, Qt::Key_Escape)) {
            focusControl(dtpEditDate);
            return true;
        }
        return false;
    });
    msgDaily = new QTableWidget(fraDisplay);
    msgDaily->setObjectName(QStringLiteral("msgDaily"));
    msgDaily->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgDaily->setSelectionMode(QAbstractItemView::SingleSelection);
    msgDaily->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDaily->verticalHeader()->hide();
    onKeys(msgDaily, [this](QKeyEvent *e) { return onGridKey(e); });
    auto *g = new QGridLayout(fraDisplay);
    g->addWidget(new QLabel(QStringLiteral("Entry Date :"), fraDisplay), 0, 0);
    g->addWidget(dtpEditDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Branch  :"), fraDisplay), 0, 2);
    g->addWidget(cboBranchCode, 0, 3);
    g->addWidget(msgDaily, 1, 0, 1, 5);
    g->setColumnStretch(4, 1);
    fraDisplay->hide();
}

void frmDlyConsBkEntry::ControlClear()
{
    lstBranchName->hide();
    for (QLineEdit *e : {txtBranchCode, txtStaffName, txtConsEndNo, txtConsStartNo, txtPaidAmount}) e->clear();
    lblTotalDocs->setText(QStringLiteral("0"));
}

void frmDlyConsBkEntry::ButtonEnable(bool enabled)
{
    setEnabled({QStringLiteral("commands")}, enabled);
    setEnabled({QStringLiteral("cmdSave")}, !enabled);
}

void frmDlyConsBkEntry::EnableEntryFields(bool enabled)
{
    setEnabled({QStringLiteral("entry")}, enabled);
}

void frmDlyConsBkEntry::CancelEntry()
{
    ButtonEnable(true);
    EnableEntryFields(false);
    setEnabled({QStringLiteral("cmdSave")}, false);
    for (QLineEdit *e : {txtBranchCode, txtStaffName, txtConsEndNo, txtConsStartNo, txtPaidAmount}) e->clear();
    cboBType->setCurrentIndex(-1);
    lstBranchName->hide();
    focusControl(QStringLiteral("cmdNew"));
}

bool frmDlyConsBkEntry::headOfficeDateMoved(QDateEdit *picker)
{
    const Session &s = session();
    if (!s.gblnHeadOffice) return false;
    const QDate moved = common::pickerDateForMonth(picker->date(), s.gstrMonthDb);
    if (moved.month() == picker->date().month() && moved.year() == picker->date().year()) return false;
    picker->setDate(moved);
    return true;
}

bool frmDlyConsBkEntry::onBranchKey(QKeyEvent *e)
{
    if (isKey(e, Qt::Key_F3) || (isKey(e, Qt::Key_Return) && txtBranchCode->text().trimmed().isEmpty())) {
        showPickList();
        return true;
    }
    if (!isKey(e, Qt::Key_Return)) return false;
    try {
        if (const auto b = books::findBranch(gcnConfig(), txtBranchCode->text())) {
            txtBranchCode->setText(b->first);
            lblBranchNameValue->setText(b->second);
            focusControl(txtStaffName);
        } else {
            txtBranchCode->clear();
            lblBranchNameValue->clear();
            showNotice({QStringLiteral("Branch Code does not exists , For verification press F3 to View Codes"),
                        company(), QStringLiteral("txtBranchCode")});
        }
    } catch (const db::DbError &err) {
        showNotice({failureText(QStringLiteral("The branch could not be read."), err.message()), company()});
    }
    return true;
}

void frmDlyConsBkEntry::showPickList()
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
    for (const auto &[code, name] : branches) lstBranchName->addItem(books::branchItemText(code, name));
    lstBranchName->setCurrentRow(0);
    focusControl(lstBranchName);
}

bool frmDlyConsBkEntry::onNumberKey(QLineEdit *field, QKeyEvent *e)
{
    if (!isKey(e, Qt::Key_Return)) return false;
    const QString text = field->text().trimmed();
    if (text.isEmpty() || !wholeNumber(text)) return true;
    const qint64 number = *wholeNumber(text);
    if (field == txtConsEndNo && leadingWhole(txtConsStartNo->text()) > number) {
        showNotice({QStringLiteral("End No Must Be Greater Than Start No"), company(), QStringLiteral("txtConsEndNo")});
        return true;
    }
    if (m_mode == QLatin1String("N")) {
        try {
            if (books::numberRegistered(gcnMain(), number)) {
                field->clear();
                showNotice({QStringLiteral("Consignment No Already Exist....!"), company()});
                focusControl(field);
                return true;
            }
        } catch (const db::DbError &err) {
            showNotice({failureText(QStringLiteral("The register could not be read."), err.message()), company()});
            return true;
        }
    }
    if (field == txtConsStartNo) {
        focusControl(txtConsEndNo);
    } else {
        txtPaidAmount->setEnabled(true);
        focusControl(txtPaidAmount);
    }
    return true;
}

books::BookEntry frmDlyConsBkEntry::entry() const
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

void frmDlyConsBkEntry::cmdNew_Click()
{
    EnableEntryFields(true);
    ControlClear();
    ButtonEnable(false);
    m_mode = QStringLiteral("N");
    m_key.reset();
    focusControl(dtpEntryDate);
}

void frmDlyConsBkEntry::cmdSave_Click()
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

void frmDlyConsBkEntry::cmdPrint_Click()
{
    // The register closes, then its report opens (modeless), with nothing passed to it.
    QWidget *owner = parentWidget();
    close();
    if (openRegisterReport) openRegisterReport(owner);
}

}  // namespace masters
