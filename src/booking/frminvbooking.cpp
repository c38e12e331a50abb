#include "booking/frminvbooking.h"

#include "booking/chargeentry.h"
#include "booking/destinations.h"
#include "booking/lookups.h"
#include "booking/noteprints.h"
#include "booking/series.h"
#include "booking/tariffs.h"
#include "common/controls.h"
#include "common/fields.h"
#include "common/message.h"
#include "data/database.h"
#include "print/linefields.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace booking {

namespace {

const QString kCounterBooking = QStringLiteral("Counter Booking");

bool isEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

bool filled(const QLineEdit *e)
{
    return !e->text().trimmed().isEmpty();
}

void info(const QString &text, const QString &title = {})
{
    ui::showMessage(text, title, ui::Icon::Information);
}

QString dbFailure(const db::DbError &e)
{
    return QStringLiteral("The database did not answer: ") + e.message();
}

// City hot keys F5..F12 and Shift+F5..F12 (installation data: codes of CityMaster).
struct HotKey {
    const char *code, *name;
};
const HotKey kHotKeys[8] = {{"COK", "KOCHI"},    {"TVM", "THIRUVANANTHAPURAM"}, {"CLT", "KOZHIKODE"},
                            {"RWK", "KOCHI"},    {"MAA", "CHENNAI"},            {"BLR", "BENGALURU"},
                            {"BOM", "MUMBAI"},   {"DEL", "NEW DELHI"}};
const HotKey kShiftHotKeys[8] = {{"TCR", "THRISSUR"}, {"ALV", "ALUVA"}, {"IDK", "THODUPUZHA"}, {"CBE", "COIMBATORE"},
                                 {"HYD", "HYDERABAD"}, {"CCU", "KOLKATA"}, {nullptr, nullptr}, {"IXZ", "PORT BLAIR"}};

}  // namespace

// HotKeyCity then ShiftHotKeyCity: F5..F12 write a fixed place name (and code).
static bool hotKeyCity(QKeyEvent *e, QLineEdit *codeBox, QLineEdit *nameBox)
{
    const int k = e->key() - Qt::Key_F5;
    if (k < 0 || k > 7) return false;
    QString code = QString::fromLatin1(kHotKeys[k].code), name = QString::fromLatin1(kHotKeys[k].name);
    if (e->modifiers() == Qt::ShiftModifier) {
        if (k == 6) {  // Shift+F11: the region's own city
            code = session().gstrRegionCode.trimmed();
            name = session().gstrCompanyCity;
        } else {
            code = QString::fromLatin1(kShiftHotKeys[k].code);
            name = QString::fromLatin1(kShiftHotKeys[k].name);
        }
    }
    if (codeBox) codeBox->setText(code);
    nameBox->setText(name);
    return true;
}

// The title picture and the background picture from the program's folder; a
// missing one is reported and the window opens without it.
void InvBookingWindow::loadPictures(QLabel *title)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString titlePicture = folder + QStringLiteral("/CounterBooking.jpg");
    const QString background = folder + QStringLiteral("/BackScreen.jpg");
    const auto missing = [] {
        ui::showMessage(QStringLiteral("Background Image File Not Found"), QStringLiteral("Image File Not Found"),
                        ui::Icon::Information);
    };
    QPixmap picture;
    if (QFile::exists(titlePicture) && picture.load(titlePicture)) {
        title->setPixmap(picture);
        title->setScaledContents(false);
    } else {
        missing();
    }
    if (QFile::exists(background)) {
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral("QWidget#%1 { border-image: url(%2); }").arg(objectName(), background));
    } else {
        missing();
    }
}

InvBookingWindow::InvBookingWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmInvBooking"));
    setWindowTitle(QStringLiteral("Zavonex  -   Counter Booking"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    auto label = [this](const QString &text) { return new QLabel(text, this); };
    lblPreConNo = label(QString());
    lblPreConNo->setObjectName(QStringLiteral("lblPreConNo"));
    QFont big = font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblPreConNo->setFont(big);
    txtConsignNo = edit(QStringLiteral("txtConsignNo"), 14);
    txtConsignNo->setFont(big);
    cboBranch = combo(QStringLiteral("cboBranch"));
    lbldate = label(QString());
    lbldate->setObjectName(QStringLiteral("lbldate"));
    lblTime = label(QString());
    lblTime->setObjectName(QStringLiteral("lblTime"));
    txtDestinationCode = edit(QStringLiteral("txtDestinationCode"), 10);
    lblF1 = label(QStringLiteral("F1 - City List"));
    lblF1->setObjectName(QStringLiteral("lblF1"));
    txtDestination = edit(QStringLiteral("txtDestination"), 25);
    txtPostalCode = edit(QStringLiteral("txtPostalCode"), 6);
    cboChoice = combo(QStringLiteral("cboChoice"));
    cboRegion = combo(QStringLiteral("cboRegion"));
    lblAcctCode = label(QStringLiteral("Party Code :"));
    lblAcctCode->setObjectName(QStringLiteral("lblAcctCode"));
    txtPartyCode = edit(QStringLiteral("txtPartyCode"), 10);
    lblname = label(QString());
    lblname->setObjectName(QStringLiteral("lblname"));
    txtList = edit(QStringLiteral("txtList"), 40);
    lstAcctParty = new QListWidget(this);
    lstAcctParty->setObjectName(QStringLiteral("lstAcctParty"));
    lstAcctParty->setFont(fixed);
    for (int i = 0; i < 5; ++i) {
        txtFAddr[i] = edit(QStringLiteral("txtFAddr%1").arg(i + 1), 30);
        txtTAddr[i] = edit(QStringLiteral("txtTAddr%1").arg(i + 1), 30);
    }
    txtWeight = edit(QStringLiteral("txtWeight"), 9);
    cboType = combo(QStringLiteral("cboType"));
    txtPieces = edit(QStringLiteral("txtPieces"), 5);
    txtAmount = edit(QStringLiteral("txtAmount"), 21);
    fraNonDocument = new QGroupBox(QStringLiteral("Non Doc. Contains"), this);
    fraNonDocument->setObjectName(QStringLiteral("fraNonDocument"));
    for (int i = 0; i < 3; ++i) txtContain[i] = edit(QStringLiteral("txtContain%1").arg(i + 1), 20);
    txtContainValue = edit(QStringLiteral("txtContainValue"), 21);
    txtPostalName = edit(QStringLiteral("txtPostalName"), 30);
    txtPinCode = edit(QStringLiteral("txtPinCode"), 6);
    txtSortingCode = edit(QStringLiteral("txtSortingCode"), 10);
    txtSortingCode->setReadOnly(true);
    lstCity = new QListWidget(this);
    lstCity->setObjectName(QStringLiteral("lstCity"));
    lstCity->setFont(fixed);
    lstSearch = new QListWidget(this);
    lstSearch->setObjectName(QStringLiteral("lstSearch"));
    lstSearch->setFont(fixed);
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton *b : {cmdNew, cmdSave, cmdExit}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    for (QListWidget *l : {lstAcctParty, lstCity, lstSearch}) l->installEventFilter(this);

    // Layout: the rows of the counter's form, top to bottom.
    auto *grid = new QGridLayout;
    int r = 0;
    grid->addWidget(label(QStringLiteral("Pre. Con No :")), r, 0);
    grid->addWidget(lblPreConNo, r, 1);
    grid->addWidget(label(QStringLiteral("C.N. No :")), r, 2);
    grid->addWidget(txtConsignNo, r, 3, 1, 2);
    ++r;
    grid->addWidget(label(QStringLiteral("Branch")), r, 0);
    grid->addWidget(cboBranch, r, 1);
    grid->addWidget(label(QStringLiteral("Date :")), r, 2);
    grid->addWidget(lbldate, r, 3);
    grid->addWidget(label(QStringLiteral("Time :")), r, 4);
    grid->addWidget(lblTime, r, 5);
    ++r;
    grid->addWidget(label(QStringLiteral("City Code")), r, 0);
    grid->addWidget(txtDestinationCode, r, 1);
    grid->addWidget(lblF1, r, 2);
    grid->addWidget(label(QStringLiteral("Destination :")), r, 3);
    grid->addWidget(txtDestination, r, 4, 1, 2);
    ++r;
    QLabel *postalCaption = label(QStringLiteral("Pincode"));
    postalCaption->setObjectName(QStringLiteral("lblPostalCode"));
    grid->addWidget(postalCaption, r, 0);
    grid->addWidget(txtPostalCode, r, 1);
    grid->addWidget(label(QStringLiteral("Booking Type")), r, 2);
    grid->addWidget(cboChoice, r, 3);
    ++r;
    grid->addWidget(label(QStringLiteral("Region")), r, 0);
    grid->addWidget(cboRegion, r, 1);
    grid->addWidget(lblAcctCode, r, 2);
    grid->addWidget(txtPartyCode, r, 3);
    grid->addWidget(lblname, r, 4);
    grid->addWidget(txtList, r, 5);
    ++r;
    grid->addWidget(label(QStringLiteral("Consignor Address :")), r, 0, 1, 3);
    grid->addWidget(label(QStringLiteral("Consignee Address :")), r, 3, 1, 3);
    ++r;
    for (int i = 0; i < 5; ++i, ++r) {
        grid->addWidget(txtFAddr[i], r, 0, 1, 3);
        grid->addWidget(txtTAddr[i], r, 3, 1, 3);
    }
    grid->addWidget(lstAcctParty, r - 5, 0, 5, 3);
    auto *charge = new QHBoxLayout;
    for (auto [caption, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"Weight :", txtWeight}, {"Type :", cboType}, {"Pieces :", txtPieces}, {"Amount :", txtAmount},
             {"District", txtPostalName}, {"Pincode", txtPinCode}, {"Sorting Code", txtSortingCode}}) {
        charge->addWidget(label(QString::fromLatin1(caption)));
        charge->addWidget(w);
        if (w == txtWeight) charge->addWidget(label(QStringLiteral("Kgs.")));
    }
    grid->addLayout(charge, r++, 0, 1, 6);
    auto *contents = new QGridLayout(fraNonDocument);
    for (int i = 0; i < 3; ++i) {
        contents->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), fraNonDocument), 0, 2 * i);
        contents->addWidget(txtContain[i], 0, 2 * i + 1);
        txtContain[i]->setParent(fraNonDocument);
    }
    contents->addWidget(new QLabel(QStringLiteral("Value"), fraNonDocument), 0, 6);
    txtContainValue->setParent(fraNonDocument);
    contents->addWidget(txtContainValue, 0, 7);
    grid->addWidget(fraNonDocument, r++, 0, 1, 6);
    grid->addWidget(lstCity, r, 0, 1, 3);
    grid->addWidget(lstSearch, r, 3, 1, 3);
    ++r;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto *outer = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Counter Booking"), this);
    title->setObjectName(QStringLiteral("picTitle"));
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 8);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);
    loadPictures(title);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);

    connect(cmdNew, &QPushButton::clicked, this, &InvBookingWindow::newEntry);
    connect(cmdSave, &QPushButton::clicked, this, &InvBookingWindow::save);
    connect(cmdExit, &QPushButton::clicked, this, [this] {
        print::selectPrinterIfInstalled(kCreditNotePrinter);  // the note printer is current again after a receipt
        close();
    });

    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setInterval(1000);
    connect(tmrTime, &QTimer::timeout, this,
            [this] { lblTime->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    tmrTime->start();
    lblTime->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));

    // Form_Load.
    const Session &s = session();
    try {
        mintPinRecheck = 0;
        lstSearch->hide();
        NextMachineConsignNo();
        txtConsignNo->setText(mdblNextConsignNo ? QString::number(mdblNextConsignNo) : QStringLiteral("0"));
        cboType->addItems({QStringLiteral("Doc"), QStringLiteral("Non")});
        cboType->setCurrentIndex(0);
        QSqlQuery q = db::exec(gcnConfig(), QStringLiteral("SELECT BranchName FROM BranchMaster"));
        int selected = 0;
        while (q.next()) {
            cboBranch->addItem(q.value(0).toString());
            if (q.value(0).toString() == s.gstrBranchName) selected = cboBranch->count() - 1;
        }
        if (cboBranch->count()) cboBranch->setCurrentIndex(selected);
        fillModes(true);
        QSqlQuery rq = db::exec(gcnMain(), QStringLiteral("SELECT DISTINCT RegionName FROM RegionMaster ORDER BY RegionName"));
        while (rq.next()) cboRegion->addItem(rq.value(0).toString());
        cboRegion->setCurrentIndex(-1);
    } catch (const db::DbError &e) {
        ui::showMessage(e.nativeCode() + QStringLiteral(" : ") + e.message() + QStringLiteral("    "), s.gstrCompanyName,
                        ui::Icon::Critical);
    }
    lbldate->setText(QDate::currentDate().toString(QStringLiteral("dd-MMM-yyyy")));
    txtWeight->setText(QStringLiteral("0.250"));
    txtPieces->setText(QStringLiteral("1"));
    txtAmount->setText(QStringLiteral("0.00"));
    txtContainValue->setText(QStringLiteral("0.00"));
    EnableEntryFields(true);
    fraNonDocument->hide();
    lstAcctParty->hide();
    lstAcctParty->setEnabled(false);
    lstCity->hide();
    lblF1->hide();
    txtList->hide();
    txtPostalCode->hide();
    postalCaption->hide();
    lblAcctCode->hide();
    txtPartyCode->hide();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
    resize(1000, 680);
    common::SaveControlLayout(this);
}

QLineEdit *InvBookingWindow::edit(const QString &name, int maxLength)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    using K = common::FieldFilter::Kind;
    K kind = K::Plain;
    if (name == QLatin1String("txtWeight")) kind = K::Weight;
    else if (name == QLatin1String("txtAmount") || name == QLatin1String("txtContainValue")) kind = K::Amount;
    // Digit boxes filter their keys below: the shared digit filter resets the text (and
    // so the selection the focus made) at every key.
    const bool digitsOnly = name == QLatin1String("txtConsignNo") || name == QLatin1String("txtPostalCode")
        || name == QLatin1String("txtPinCode");
    common::FieldFilter *f = common::FieldFilter::install(e, kind);
    f->maxLength = maxLength;
    e->installEventFilter(this);  // focus in and out of the boxes that show lists
    f->onKeyDown = [this, e, name, digitsOnly](QKeyEvent *ev) -> bool {
        const bool upper = name.startsWith(QLatin1String("txtFAddr")) || name.startsWith(QLatin1String("txtTAddr"))
            || name.startsWith(QLatin1String("txtContain")) || name == QLatin1String("txtDestination")
            || name == QLatin1String("txtDestinationCode") || name == QLatin1String("txtPartyCode")
            || name == QLatin1String("txtList") || name == QLatin1String("txtPostalName");
        if (ev->key() == Qt::Key_Escape && e != txtList) {
            CancelEntry();
            return true;
        }
        if (digitsOnly && !(ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString t = ev->text();
            if (t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
        }
        if (e == txtConsignNo) return onConsignNo(ev);
        if (e == txtDestinationCode) {
            if (onCityCode(ev)) return true;
            const QString t = ev->text();
            if (t.size() == 1 && t.at(0).isPrint()) {  // upper-case letters and "/" only
                const QChar c = t.at(0).toUpper();
                if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('/')) e->insert(QString(c));
                return true;
            }
            return false;
        }
        if (e == txtDestination && onDestination(ev)) return true;
        if (e == txtPostalCode) return onPostalCode(ev);
        if (e == txtPartyCode && onPartyCode(ev)) return true;
        if (e == txtList && ev->key() == Qt::Key_Escape) {
            focus(txtPartyCode);
            return true;
        }
        if (e == txtList && ev->key() == Qt::Key_Down) {
            focus(lstAcctParty);
            return true;
        }
        for (int i = 0; i < 5; ++i)
            if (e == txtFAddr[i] || e == txtTAddr[i]) {
                if (onAddress(e, ev)) return true;
            }
        if (e == txtWeight) return onWeight(ev);
        for (int i = 0; i < 3; ++i)
            if (e == txtContain[i] && onContain(i, ev)) return true;
        if (e == txtContainValue) return onContainValue(ev);
        if (e == txtPieces) return onPieces(ev);
        if (e == txtAmount) return onAmount(ev);
        if (e == txtPostalName && onPostalName(ev)) return true;
        if (e == txtPinCode) return onPinCode(ev);
        if (upper) {
            const QString t = ev->text();
            if (t.size() == 1 && t.at(0).isPrint() && !(ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (t.at(0) == QLatin1Char('\'') && name != QLatin1String("txtDestination")) return true;
                if (t.at(0).isLower()) {
                    e->insert(t.toUpper());
                    return true;
                }
            }
        }
        return false;
    };
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString &) {
        if (mblnCityList && (e == txtDestinationCode || e == txtDestination)) refillCityList(e == txtDestination);
        if (e == txtList) refillPartyList();
        if (e == txtPostalName) refillSearch(true);
        if (e == txtPinCode) refillSearch(false);
    });
    return e;
}

QComboBox *InvBookingWindow::combo(const QString &name)
{
    auto *c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(false);
    c->installEventFilter(this);
    return c;
}

void InvBookingWindow::focus(QWidget *w)
{
    if (!w->isEnabled()) w->setEnabled(true);
    if (!w->isVisible()) w->show();
    w->setFocus(Qt::OtherFocusReason);
}

void InvBookingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    txtConsignNo->setFocus();  // Form_Activate
}

void InvBookingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

bool InvBookingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPostalCode && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        if (auto *caption = findChild<QLabel *>(QStringLiteral("lblPostalCode")))
            caption->setVisible(event->type() == QEvent::Show);
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtPostalName || watched == txtPinCode) lstSearch->show();
        if (watched == txtDestination) lblF1->show();
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtDestination) lblF1->hide();
        if (watched == txtPostalCode) txtPostalCode->hide();
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto *e = static_cast<QKeyEvent *>(event);
    if (auto *box = qobject_cast<QComboBox *>(watched)) return comboKey(box, e);
    if (auto *list = qobject_cast<QListWidget *>(watched)) return listKey(list, e);
    if (watched == cmdSave && e->key() == Qt::Key_Escape) {
        CancelEntry();
        return true;
    }
    if (auto *b = qobject_cast<QPushButton *>(watched); b && isEnter(e)) {
        b->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool InvBookingWindow::comboKey(QComboBox *box, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        CancelEntry();
        return true;
    }
    if (isEnter(e)) {
        if (box == cboBranch) branchEnter();
        else if (box == cboChoice) choiceEnter();
        else if (box == cboRegion) regionEnter();
        else if (box == cboType) typeEnter();
        return true;
    }
    if (e->key() == Qt::Key_PageUp) {
        if (box == cboBranch) focus(txtConsignNo);
        else if (box == cboChoice && box->currentIndex() <= 0) focus(txtDestinationCode);
        else if (box == cboRegion && box->currentIndex() <= 0) focus(txtPartyCode->isVisible() ? static_cast<QWidget *>(txtPartyCode) : cboChoice);
        else return false;
        return true;
    }
    if (e->key() == Qt::Key_Up && box == cboType && box->currentIndex() == 0) {
        focus(txtWeight);
        return true;
    }
    return false;  // the list's own keys (arrows choose)
}

bool InvBookingWindow::listKey(QListWidget *list, QKeyEvent *e)
{
    if (!isEnter(e) && e->key() != Qt::Key_Escape) return false;
    if (list == lstAcctParty) {
        if (isEnter(e)) partyListEnter();
        else focus(txtPartyCode);
    } else if (list == lstCity) {
        if (isEnter(e)) cityListEnter();
        else {
            mblnCityList = false;
            lstCity->hide();
            focus(txtDestination);
        }
    } else if (list == lstSearch) {
        if (isEnter(e)) searchListEnter();
        else CancelEntry();
    }
    return true;
}

// ---- Entry operations ---------------------------------------------------------------

void InvBookingWindow::EnableEntryFields(bool enabled)
{
    QWidget *fields[] = {txtConsignNo, txtDestinationCode, txtDestination, cboChoice, txtPartyCode, lstAcctParty,
                         cboRegion, txtWeight, cboType, fraNonDocument, txtPieces, txtAmount, cboBranch, txtPinCode,
                         txtPostalName, txtSortingCode};
    for (QWidget *w : fields) w->setEnabled(enabled);
    for (int i = 0; i < 5; ++i) {
        txtTAddr[i]->setEnabled(enabled);
        txtFAddr[i]->setEnabled(enabled);
    }
}

void InvBookingWindow::ResetEntry()
{
    for (QLineEdit *e : {txtConsignNo, txtDestinationCode, txtDestination}) e->clear();
    cboRegion->setCurrentIndex(cboRegion->count() ? 0 : -1);
    lstAcctParty->clear();
    for (int i = 0; i < 5; ++i) {
        txtFAddr[i]->clear();
        txtTAddr[i]->clear();
    }
    txtWeight->setText(QStringLiteral("0.250"));
    cboType->setCurrentIndex(0);
    for (QLineEdit *c : txtContain) c->clear();
    txtContainValue->setText(QStringLiteral("0.00"));
    txtPieces->setText(QStringLiteral("1"));
    txtAmount->setText(QStringLiteral("0.00"));
    lblname->clear();
    txtPinCode->clear();
    txtPostalName->clear();
    txtSortingCode->clear();
    mdblPostId = 0;
}

void InvBookingWindow::CancelEntry()
{
    ResetEntry();
    lblPreConNo->clear();
    EnableEntryFields(false);
    cmdSave->setEnabled(false);
    lstAcctParty->hide();
    lstCity->hide();
    lstSearch->hide();
    mblnCityList = false;
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void InvBookingWindow::NextMachineConsignNo()
{
    mdblNextConsignNo = booking::NextMachineConsignNo(gcnMain(), session().gstrHostName);
}

void InvBookingWindow::newEntry()
{
    cmdNew->setEnabled(false);
    fraNonDocument->hide();
    ResetEntry();
    EnableEntryFields(true);
    try {
        NextMachineConsignNo();
    } catch (const db::DbError &e) {
        ui::showMessage(dbFailure(e), kCounterBooking, ui::Icon::Critical);
    }
    focus(txtConsignNo);
}

void InvBookingWindow::fillModes(bool allRights)
{
    const Session &s = session();
    cboChoice->clear();
    if (allRights) {
        if (s.gblnRightPaid) cboChoice->addItem(QStringLiteral("Paid"));
        if (s.gblnRightAccountParty) cboChoice->addItem(QStringLiteral("Acct. Party"));
        if (s.gblnRightNotPaid) cboChoice->addItem(QStringLiteral("Not Paid"));
        if (s.gblnRightToPay) cboChoice->addItem(QStringLiteral("To Pay"));
        if (s.gblnRightIoc) cboChoice->addItem(QStringLiteral("I.O.C."));
    } else if (s.gblnRightAccountParty) {
        cboChoice->addItem(QStringLiteral("Acct. Party"));
    }
    if (cboChoice->count()) cboChoice->setCurrentIndex(0);
}

QString InvBookingWindow::mode() const
{
    return cboChoice->currentText().trimmed();
}

// ---- The Enter road ------------------------------------------------------------------

bool InvBookingWindow::onConsignNo(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    try {
        const ConsignNoCheck c = checkConsignNoEntry(gcnMain(), gcnConfig(), txtConsignNo->text(), session().gstrBranchCode,
                                                     session().gstrHostName);
        mdblNextConsignNo = c.nextMachineNo ? c.nextMachineNo : mdblNextConsignNo;
        if (c.action == ConsignNoCheck::Action::Refuse) {
            info(c.message, c.title);
            txtConsignNo->clear();
            txtConsignNo->setFocus();
        } else if (c.action == ConsignNoCheck::Action::Accept) {
            focus(cboBranch);
        }
    } catch (const db::DbError &err) {
        ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
    }
    return true;
}

void InvBookingWindow::branchEnter()
{
    Session &s = session();
    const QString name = cboBranch->currentText().trimmed();
    try {
        const QVariant code = db::scalar(gcnConfig(), QStringLiteral("SELECT BranchCode FROM BranchMaster WHERE BranchName = ?"), {name});
        if (code.isValid()) s.gstrWorkBranchCode = code.toString();
    } catch (const db::DbError &e) {
        ui::showMessage(dbFailure(e), kCounterBooking, ui::Icon::Critical);
        return;
    }
    fillModes(name == s.gstrBranchName);
    if (cboChoice->count() == 0) {
        ui::showMessage(QStringLiteral("You Are Not an Authorized User to Make this Entry"), QStringLiteral("Permission Denied"),
                        ui::Icon::Critical);
        cboBranch->setFocus();
        return;
    }
    focus(txtDestinationCode);
}

void InvBookingWindow::takeCity(const City &c, bool showPincode)
{
    mstrCityName = c.name;
    mstrHubCode = c.hubCode;
    mstrDestRegion = c.region;
    mstrDistrict = c.district;
    cboChoice->setCurrentIndex(mintChoiceIndex < cboChoice->count() ? mintChoiceIndex : 0);
    if (showPincode) focus(txtPostalCode);
}

bool InvBookingWindow::onCityCode(QKeyEvent *e)
{
    return onCityField(e, false);
}

bool InvBookingWindow::onDestination(QKeyEvent *e)
{
    return onCityField(e, true);
}

// The city-code and place-name boxes: F1 lists the cities, Up goes back, a hot
// key puts a fixed city, Enter looks the typed code or name up.
bool InvBookingWindow::onCityField(QKeyEvent *e, bool byName)
{
    QLineEdit *field = byName ? txtDestination : txtDestinationCode;
    if (e->key() == Qt::Key_F1) {
        mblnCityList = true;
        refillCityList(byName);
        lstCity->setEnabled(true);
        lstCity->show();
        return true;
    }
    if (e->key() == Qt::Key_Up) {
        lstCity->hide();
        mblnCityList = false;
        focus(byName ? static_cast<QWidget *>(txtDestinationCode) : static_cast<QWidget *>(txtConsignNo));
        return true;
    }
    if (hotKeyCity(e, byName ? nullptr : txtDestinationCode, txtDestination)) return true;
    if (!isEnter(e)) return false;
    if (mblnCityList && lstCity->count()) {
        mblnCityList = false;
        lstCity->setCurrentRow(0);
        focus(lstCity);
        return true;
    }
    if (field->text().trimmed().isEmpty()) return true;
    try {
        const auto city = byName ? findCityByPlaceName(gcnMain(), field->text())
                                 : findCityByCode(gcnMain(), field->text());
        if (!city) {
            info(byName ? QStringLiteral("There is No such Destination.")
                        : QStringLiteral("There is No such City Code."),
                 kCounterBooking);
            txtDestinationCode->clear();
            txtDestination->clear();
            field->setFocus();
            return true;
        }
        if (byName) txtDestinationCode->setText(city->code);
        else txtDestination->setText(city->name);
        takeCity(*city, true);
    } catch (const db::DbError &err) {
        ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
    }
    return true;
}

void InvBookingWindow::refillCityList(bool fromName)
{
    try {
        const QList<Place> rows = fromName ? searchPlaces(gcnMain(), txtDestination->text(), txtDestinationCode->text())
                                           : searchPlaces(gcnMain(), txtDestinationCode->text());
        lstCity->clear();
        for (const Place &p : rows) lstCity->addItem(cityListRow(p));
        if (lstCity->count()) lstCity->setCurrentRow(0);
    } catch (const db::DbError &) {
        lstCity->clear();
    }
}

void InvBookingWindow::cityListEnter()
{
    if (!lstCity->currentItem()) return;
    const Place p = parseCityListRow(lstCity->currentItem()->text());
    txtDestinationCode->setText(p.code);
    txtDestination->setText(p.name);
    try {
        if (const auto city = findCityByCode(gcnMain(), p.code)) {
            City c = *city;
            takeCity(c, false);
        }
    } catch (const db::DbError &) {
    }
    lstCity->setEnabled(false);
    lstCity->hide();
    cboChoice->setCurrentIndex(mintChoiceIndex < cboChoice->count() ? mintChoiceIndex : 0);
    focus(cboChoice);
}

bool InvBookingWindow::onPostalCode(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    const qint64 v = txtPostalCode->text().trimmed().toLongLong();
    mlngPostalCode = v;
    if (mintPinRecheck == 1) {
        txtPostalName->setText(mstrDistrict);
        focus(txtPinCode);
    } else {
        focus(cboChoice);
    }
    return true;
}

void InvBookingWindow::selectDestRegion()
{
    for (int i = 0; i < cboRegion->count(); ++i)
        if (cboRegion->itemText(i).trimmed() == mstrDestRegion) {
            cboRegion->setCurrentIndex(i);
            return;
        }
}

void InvBookingWindow::choiceEnter()
{
    if (!cboChoice->currentText().isEmpty()) mintChoiceIndex = cboChoice->currentIndex();
    if (mode() == QLatin1String("Paid")) {
        lblname->clear();
        txtPartyCode->clear();
    }
    selectDestRegion();
    if (mode() == QLatin1String("Acct. Party")) {
        lblAcctCode->show();
        focus(txtPartyCode);
    } else {
        lblAcctCode->hide();
        txtPartyCode->hide();
        txtPartyCode->setEnabled(false);
        lstAcctParty->hide();
        lstAcctParty->setEnabled(false);
        focus(txtFAddr[0]);
    }
}

void InvBookingWindow::fillConsignorFromParty()
{
    const auto r = db::firstRow(gcnMain(),
                                QStringLiteral("SELECT PartyName, Address1, Address2, Address3, Address4 FROM PartyMaster"
                                               " WHERE PartyCode = ? AND BranchCode = ? AND ActiveStatus = 1"),
                                {txtPartyCode->text().trimmed(), session().gstrWorkBranchCode});
    if (!r) {
        lstAcctParty->setEnabled(true);
        lstAcctParty->show();
        lstAcctParty->setCurrentRow(-1);
        focus(lstAcctParty);
        return;
    }
    lblname->setText(r->value(0).toString());
    for (int i = 0; i < 5; ++i) txtFAddr[i]->setText(r->value(i).isNull() ? QString() : r->value(i).toString());
    focus(txtTAddr[0]);
}

bool InvBookingWindow::onPartyCode(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        focus(cboChoice);
        return true;
    }
    if (isEnter(e) && filled(txtPartyCode)) {
        try {
            fillConsignorFromParty();
        } catch (const db::DbError &err) {
            ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
        }
        return true;
    }
    if (isEnter(e) || e->key() == Qt::Key_F1) {
        lstAcctParty->setEnabled(true);
        lstAcctParty->show();
        txtList->show();
        refillPartyList();
        focus(txtList);
        return true;
    }
    return false;
}

void InvBookingWindow::refillPartyList()
{
    try {
        QSqlQuery q = db::exec(gcnMain(),
                               QStringLiteral("SELECT PartyName, PartyCode FROM PartyMaster WHERE PartyName LIKE ?"
                                              " AND BranchCode = ? AND ActiveStatus = 1"),
                               {txtList->text().trimmed().toUpper() + QLatin1Char('%'), session().gstrWorkBranchCode});
        QStringList rows;
        while (q.next()) rows << print::leftField(q.value(0).toString(), 35) + print::leftField(q.value(1).toString(), 10);
        if (rows.isEmpty()) return;
        lstAcctParty->clear();
        lstAcctParty->addItems(rows);
        lstAcctParty->setCurrentRow(0);
    } catch (const db::DbError &) {
    }
}

void InvBookingWindow::partyListEnter()
{
    if (!lstAcctParty->currentItem()) return;
    const QString row = lstAcctParty->currentItem()->text();
    mstrPartyCode = row.right(10).trimmed();
    txtPartyCode->setText(mstrPartyCode);
    lblname->setText(row.left(30).trimmed());
    lstAcctParty->setEnabled(false);
    lstAcctParty->hide();
    txtList->hide();
    txtList->clear();
    focus(txtPartyCode);
}

void InvBookingWindow::regionEnter()
{
    if (mode() == QLatin1String("Acct. Party")) {
        try {
            const auto r = db::firstRow(gcnMain(),
                                        QStringLiteral("SELECT PartyName, Address1, Address2, Address3, Address4 FROM PartyMaster"
                                                       " WHERE PartyCode = ? AND ActiveStatus = 1"),
                                        {txtPartyCode->text().trimmed()});
            if (r)
                for (int i = 0; i < 5; ++i) txtFAddr[i]->setText(r->value(i).isNull() ? QString() : r->value(i).toString());
        } catch (const db::DbError &err) {
            ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
        }
        focus(txtTAddr[0]);
    } else {
        focus(txtFAddr[0]);
    }
}

bool InvBookingWindow::onAddress(QLineEdit *box, QKeyEvent *e)
{
    int i = 0;
    bool from = false;
    for (int k = 0; k < 5; ++k) {
        if (box == txtFAddr[k]) { i = k; from = true; }
        if (box == txtTAddr[k]) { i = k; from = false; }
    }
    QLineEdit **lines = from ? txtFAddr : txtTAddr;
    QWidget *after = from ? static_cast<QWidget *>(txtTAddr[0]) : static_cast<QWidget *>(txtWeight);
    auto next = [&](int k) -> QWidget * {  // Enter from line k (0-based)
        if (k == 4) return after;
        if (filled(lines[k])) return lines[k + 1];
        if (k <= 1) return nullptr;  // lines 1 and 2 must be filled
        for (int j = k + 1; j < 5; ++j)
            if (filled(lines[j])) return lines[j];
        return after;
    };
    if (e->key() == Qt::Key_F3) {
        box->setText(mstrCityName);
        return true;
    }
    if (e->key() == Qt::Key_F4) {
        box->setText(from ? mstrLastFromAddr[i] : mstrLastToAddr[i]);
        if (i == 4) focus(after);
        else if (filled(box)) focus(lines[i + 1]);
        else if (i > 0) focus(after);
        return true;
    }
    if (hotKeyCity(e, nullptr, box)) return true;
    if (isEnter(e)) {
        if (QWidget *w = next(i)) focus(w);
        return true;
    }
    if (e->key() == Qt::Key_Up) {
        if (i == 0) {
            if (from) focus(cboRegion);
            else if (mode() == QLatin1String("Acct. Party")) focus(cboRegion);
            else {
                int j = 4;
                while (j > 0 && !filled(txtFAddr[j])) --j;
                focus(txtFAddr[j]);
            }
        } else {
            int j = i - 1;
            while (j > 0 && !filled(lines[j])) --j;
            focus(lines[j]);
        }
        return true;
    }
    return false;
}

bool InvBookingWindow::onWeight(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        txtAmount->setEnabled(true);
        txtAmount->setText(QStringLiteral("0.00"));
        int j = 4;
        while (j > 0 && !filled(txtTAddr[j])) --j;
        focus(txtTAddr[j]);
        return true;
    }
    if (!isEnter(e)) return false;
    if (!filled(txtWeight)) return true;
    if (txtWeight->text().trimmed().toDouble() <= 0) {
        info(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        txtWeight->clear();
        return true;
    }
    txtWeight->setText(formatWeight(txtWeight->text()));
    for (int i = 0; i < 5; ++i) {
        mstrLastFromAddr[i] = txtFAddr[i]->text();
        mstrLastToAddr[i] = txtTAddr[i]->text();
    }
    const Session &s = session();
    const double weight = txtWeight->text().toDouble();
    try {
        if (mode() == QLatin1String("Acct. Party")) {
            mdblAmount = GetPartyAmount(gcnMain(), txtPartyCode->text().trimmed(), cboRegion->currentText().trimmed(), weight,
                                        QDateTime::currentDateTime(), QString(), QString());
        } else if (mode() == QLatin1String("I.O.C.")) {
            txtAmount->setText(QStringLiteral("0.00"));
            txtAmount->setEnabled(false);
            mdblAmount = 0;
        } else if (mode() == QLatin1String("Paid")) {
            const double x = GetPaidPartyAmount(gcnMain(), QDateTime::currentDateTime(), s.gstrWorkBranchCode,
                                                cboRegion->currentText().trimmed(), weight, QString(), QString(), QString(), 0);
            txtAmount->setText(QString::number(x, 'f', 2));
            mdblMinimumRate = txtAmount->text().toDouble();
        }
    } catch (const db::DbError &err) {
        ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
        return true;
    }
    focus(cboType);
    return true;
}

void InvBookingWindow::typeEnter()
{
    const QString t = cboType->currentText();
    if (t != QLatin1String("Non") && t != QLatin1String("Doc")) {
        info(QStringLiteral("Please Choose The Correct Type"), kCounterBooking);
        return;
    }
    if (t == QLatin1String("Doc")) {
        fraNonDocument->setEnabled(false);
        fraNonDocument->hide();
        for (QLineEdit *c : txtContain) c->clear();
        txtContainValue->clear();
        focus(txtPieces);
        txtPieces->selectAll();
    } else {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        txtContain[0]->setText(QStringLiteral("Parcel"));
        focus(txtContain[0]);
    }
}

bool InvBookingWindow::onContain(int i, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        if (i == 0) focus(cboType);
        else if (i == 1) focus(txtContain[0]);
        else focus(filled(txtContain[1]) ? txtContain[1] : txtContain[0]);
        return true;
    }
    if (!isEnter(e)) return false;
    if (i == 0) {
        if (!filled(txtContain[0])) {
            ui::showMessage(QStringLiteral("Invalid entry"), {}, ui::Icon::None);
            txtContain[0]->clear();
            return true;
        }
        focus(txtContain[1]);
    } else if (i == 1) {
        focus(filled(txtContain[1]) ? txtContain[2] : txtContainValue);
    } else {
        focus(txtContainValue);
    }
    return true;
}

bool InvBookingWindow::onContainValue(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        focus(filled(txtContain[2]) ? txtContain[2] : filled(txtContain[1]) ? txtContain[1] : txtContain[0]);
        return true;
    }
    if (!isEnter(e)) return false;
    bool ok = false;
    txtContainValue->text().trimmed().toDouble(&ok);
    if (!ok) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return true;
    }
    txtContainValue->setText(formatAmount(txtContainValue->text()));
    focus(txtPieces);
    return true;
}

void InvBookingWindow::toDistrict()
{
    if (!mstrDistrict.isEmpty()) {
        txtPostalName->setText(mstrDistrict);
        focus(txtPinCode);
    } else {
        focus(txtPostalName);
    }
}

bool InvBookingWindow::onPieces(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        focus(fraNonDocument->isEnabled() && fraNonDocument->isVisible() ? static_cast<QWidget *>(txtContainValue) : cboType);
        return true;
    }
    if (!isEnter(e)) {
        const QString t = e->text();  // digits, "+" and Backspace; no leading "0"
        if (t.size() == 1 && t.at(0).isPrint()) {
            const QChar c = t.at(0);
            if (!(c.isDigit() || c == QLatin1Char('+'))) return true;
            if (c == QLatin1Char('0') && (txtPieces->text().isEmpty() || txtPieces->hasSelectedText())) return true;
        }
        return false;
    }
    if (filled(txtPieces)) {
        txtPieces->setText(formatPieces(txtPieces->text()));
        if (mode() == QLatin1String("I.O.C.") || mode() == QLatin1String("Acct. Party")) {
            txtAmount->setEnabled(false);
            toDistrict();
        } else {
            focus(txtAmount);
        }
    }
    if (mode() == QLatin1String("Acct. Party")) txtAmount->setEnabled(false);
    return true;
}

bool InvBookingWindow::onAmount(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Up) {
        focus(txtPieces);
        txtPieces->selectAll();
        return true;
    }
    if (!isEnter(e)) return false;
    bool ok = false;
    const double v = txtAmount->text().trimmed().toDouble(&ok);
    if (!ok) return true;
    if (v == 0 && mode() != QLatin1String("I.O.C.")) {
        info(QStringLiteral("Amount Should be greator than Zero"), kCounterBooking);
        txtAmount->clear();
        return true;
    }
    txtAmount->setText(formatAmount(txtAmount->text()));
    mdblAmount = txtAmount->text().toDouble();
    if (mode() == QLatin1String("Paid") && session().gblnCashMinRateCheck && mdblAmount < mdblMinimumRate) {
        info(QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(mdblMinimumRate));
        txtAmount->setText(shortNumber(mdblMinimumRate));
        return true;
    }
    toDistrict();
    return true;
}

void InvBookingWindow::refillSearch(bool fromDistrict)
{
    mblnSearchFromDistrict = fromDistrict;
    PostOfficeQuery q;
    q.fromDistrictBox = fromDistrict;
    q.cityCode = txtDestinationCode->text();
    q.district = txtPostalName->text();
    q.pincode = txtPinCode->text();
    q.destDistrict = mstrDistrict;
    try {
        const QList<PostOffice> rows = searchPostOffices(gcnMain(), q);
        lstSearch->clear();
        for (const PostOffice &p : rows) lstSearch->addItem(postOfficeRow(p));
        if (lstSearch->count()) lstSearch->setCurrentRow(0);
    } catch (const db::DbError &) {
        lstSearch->clear();
    }
}

bool InvBookingWindow::onPostalName(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Down) {
        lstSearch->show();
        focus(lstSearch);
        return true;
    }
    if (!isEnter(e)) return false;
    if (!filled(txtPostalName)) {
        lstSearch->hide();
    } else {
        refillSearch(true);
        const PostOffice p = lstSearch->currentItem() ? parsePostOfficeRow(lstSearch->currentItem()->text()) : PostOffice{};
        txtSortingCode->setText(p.sortCode);
        txtPostalName->setText(p.first);
        lstSearch->hide();
        lstSearch->clear();
    }
    focus(txtPinCode);
    return true;
}

void InvBookingWindow::recheckPincode()
{
    mintPinRecheck = 1;
    txtPostalCode->show();
    focus(txtPostalCode);
}

void InvBookingWindow::finishPostOffice()
{
    lstSearch->hide();
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

bool InvBookingWindow::onPinCode(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Down) {
        lstSearch->show();
        focus(lstSearch);
        return true;
    }
    if (!isEnter(e)) return false;
    if (!filled(txtPinCode)) {
        if (filled(txtPostalCode)) {
            info(QStringLiteral("Enter Pin Code"));
            return true;
        }
        txtSortingCode->clear();
        finishPostOffice();
        return true;
    }
    refillSearch(false);
    if (lstSearch->count() && lstSearch->currentItem()) {
        const PostOffice p = parsePostOfficeRow(lstSearch->currentItem()->text());
        mdblPostId = static_cast<double>(p.postId);
        txtPinCode->setText(p.pincode);
        txtSortingCode->setText(p.sortCode);
        if (mlngPostalCode != 0) {
            if (txtPinCode->text().trimmed().toLongLong() == mlngPostalCode) finishPostOffice();
            else {
                info(QStringLiteral("Enter Correct Pincode"));
                recheckPincode();
            }
        } else if (!p.pincode.isEmpty()) {
            info(QStringLiteral("Enter Postal Code"));
            recheckPincode();
        }
        return true;
    }
    info(QStringLiteral("There is no Pincode details"));
    if (!ui::askYesNo(QStringLiteral("Do you want to contine"))) {
        txtPinCode->clear();
        return true;
    }
    try {
        LogMissingPincode(gcnMain(), consignNoValue(txtConsignNo->text()), txtDestinationCode->text(),
                          txtPostalCode->text().trimmed().toLongLong(), session().gstrBranchCode);
    } catch (const db::DbError &err) {
        ui::showMessage(dbFailure(err), kCounterBooking, ui::Icon::Critical);
        return true;
    }
    txtPinCode->clear();
    txtPostalCode->clear();
    mlngPostalCode = 0;
    finishPostOffice();
    return true;
}

void InvBookingWindow::searchListEnter()
{
    if (!lstSearch->currentItem() || lstSearch->currentItem()->text().trimmed().isEmpty()) {
        txtPinCode->clear();
        txtSortingCode->clear();
        txtPostalName->clear();
        mdblPostId = 0;
        lstSearch->clear();
        finishPostOffice();
        return;
    }
    const PostOffice p = parsePostOfficeRow(lstSearch->currentItem()->text());
    txtPinCode->setText(p.pincode);
    mdblPostId = static_cast<double>(p.postId);
    txtSortingCode->setText(p.sortCode);
    txtPostalName->setText(p.first);
    lstSearch->hide();
    if (mlngPostalCode != 0) {
        if (p.pincode.isEmpty()) {
            info(QStringLiteral("Enter pincode"));
            focus(txtPinCode);
            return;
        }
        if (p.pincode.toLongLong() != mlngPostalCode) {
            info(QStringLiteral("Enter Correct Postal Code"));
            recheckPincode();
            return;
        }
    }
    lstSearch->clear();
    finishPostOffice();
}

// ---- Save -----------------------------------------------------------------------------

BookingEntry InvBookingWindow::entry() const
{
    BookingEntry e;
    e.consignNo = txtConsignNo->text();
    e.cityCode = txtDestinationCode->text();
    e.destination = txtDestination->text();
    e.region = cboRegion->currentText();
    for (int i = 0; i < cboRegion->count(); ++i) e.regionEntries << cboRegion->itemText(i);
    e.bookingMode = cboChoice->currentText();
    e.partyCode = txtPartyCode->text();
    for (int i = 0; i < 5; ++i) {
        e.fromAddr[i] = txtFAddr[i]->text();
        e.toAddr[i] = txtTAddr[i]->text();
    }
    e.weight = txtWeight->text();
    e.documentType = cboType->currentText();
    for (int i = 0; i < 3; ++i) e.contain[i] = txtContain[i]->text();
    e.containValue = txtContainValue->text();
    e.pieces = txtPieces->text();
    e.amountText = txtAmount->text();
    e.amount = mdblAmount;
    e.destRegion = mstrDestRegion;
    e.hubCode = mstrHubCode;
    e.postalCode = mlngPostalCode;
    e.pinCode = txtPinCode->text();
    e.postId = mdblPostId;
    e.clock = QTime::fromString(lblTime->text(), QStringLiteral("HH:mm:ss"));
    if (!e.clock.isValid()) e.clock = QTime::currentTime();
    return e;
}

void InvBookingWindow::save()
{
    cmdSave->setEnabled(false);
    const SaveResult r = saveBooking(entry(), SaveContext::fromSession());
    if (!r.region.isEmpty()) {
        const int i = cboRegion->findText(r.region);
        if (i >= 0) cboRegion->setCurrentIndex(i);
    }
    if (r.kind != SaveResult::Kind::Stored) {
        const SaveMessage &m = r.msg;
        ui::showMessage(m.message, m.title, m.icon);
        if (m.closeScreen) {
            close();
            return;
        }
        if (m.resetEntry) {
            ResetEntry();
            cmdNew->setEnabled(true);
        }
        if (m.clearConsignNo) txtConsignNo->clear();
        if (m.enableEntryFields) EnableEntryFields(true);
        if (m.amountText) {
            txtAmount->setText(*m.amountText);
            txtAmount->setEnabled(true);
            mdblMinimumRate = r.minimumRate;
        }
        if (m.showPostalCode) {
            txtPostalCode->show();
            mintPinRecheck = 1;
        }
        if (m.enableSave) cmdSave->setEnabled(true);
        if (QWidget *w = findChild<QWidget *>(m.focus)) focus(w);
        return;
    }
    mdblAmount = r.amount;
    if (r.row.TransactionMode == QLatin1String("Paid")) txtAmount->setText(QString::number(r.row.Amount, 'f', 2));
    mstrBookingTime = r.row.BookingTime;
    EnableEntryFields(false);
    lblPreConNo->setText(txtConsignNo->text().trimmed());
    mintPinRecheck = 0;
    if (!r.afterCommitError.isEmpty())
        ui::showMessage(QStringLiteral("The booking is saved; the number series could not be updated: ") + r.afterCommitError,
                        kCounterBooking, ui::Icon::Warning);
    if (r.seriesClosed) session().gblnNumberBookExhausted = true;
    printAfterSave(r);

    // Ready for the next note.
    ResetEntry();
    EnableEntryFields(true);
    fraNonDocument->hide();
    mdblAmount = 0;
    lbldate->setText(QDate::currentDate().toString(QStringLiteral("dd-MMM-yyyy")));
    cboRegion->setCurrentIndex(cboRegion->count() ? 0 : -1);
    cboType->setCurrentIndex(0);
    txtPostalCode->clear();
    txtConsignNo->setText(QString::number(lblPreConNo->text().toLongLong() + 1));
    focus(txtDestinationCode);
}

void InvBookingWindow::printAfterSave(const SaveResult &r)
{
    if (ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    NotePrintData d;
    d.takeSession();
    d.consignNo = txtConsignNo->text();
    d.destination = txtDestination->text();
    for (int i = 0; i < 5; ++i) {
        d.fromAddr[i] = txtFAddr[i]->text();
        d.toAddr[i] = txtTAddr[i]->text();
    }
    d.pieces = txtPieces->text();
    d.weight = txtWeight->text();
    d.amountText = txtAmount->text();
    d.mode = cboChoice->currentText();
    d.documentType = cboType->currentText();
    d.pinCode = txtPinCode->text();
    d.bookingTime = mstrBookingTime;
    d.date = QDate::currentDate();
    d.customerId = r.customerId;
    d.podParty = r.podParty;
    if (d.mode.trimmed() == QLatin1String("Paid")) {
        if (!printNote(cashReceiptLayout(d), kCashPrinter, QString(), QStringLiteral("Cash Receipt ") + d.consignNo))
            cmdExit->setFocus();
    }
    if (!printNote(creditNoteLayout(d), kCreditNotePrinter, QStringLiteral("ZVN1"), QStringLiteral("Consignment Note ") + d.consignNo))
        cmdExit->setFocus();
}

}  // namespace booking
