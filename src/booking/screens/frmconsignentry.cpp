#include "booking/screens/frmconsignentry.h"

#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/screens/manualeditframe.h"
#include "common/controls.h"
#include "common/datepicker.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/listfill.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace booking {

namespace {

using ui::FieldKind;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, int maxLength, FieldKind kind)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    ui::KeyRouter::install(e, kind);
    return e;
}

QComboBox *makeCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    ui::KeyRouter::install(c, FieldKind::Combo);
    return c;
}

QListWidget *makeList(QWidget *parent, const char *name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    l->setFont(mono);
    ui::KeyRouter::install(l, FieldKind::List);
    l->hide();
    return l;
}

void keepPlace(QWidget *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// The number field's filter: the codes 33 to 45 and 58 to 126 are refused, so digits, ".",
// "/", the space and the codes from 127 up pass.
int numberChar(int c) { return (c >= 33 && c <= 45) || (c >= 58 && c <= 126) ? 0 : c; }

// A field's caption on the entry frame.
QLabel *entryCaption(QWidget *frame, const char *text) { return new QLabel(QLatin1String(text), frame); }

}  // namespace

std::shared_ptr<ConsignEntryWindow::Kept> ConsignEntryWindow::kept()
{
    return screenMemory<Kept>(QStringLiteral("frmConsignEntryWOAdds"));
}

bool ConsignEntryWindow::hasModeRight(const Session &s)
{
    return s.gblnRightPaid || s.gblnRightAccountParty || s.gblnRightNotPaid || s.gblnRightToPay || s.gblnRightIoc;
}

QDate ConsignEntryWindow::dayInOpenMonth(const QDate &serverDate, const QString &monthDb, int year)
{
    const QString month = monthDb.mid(3, 3).toUpper();
    const int m = QLocale(QLocale::English).toDate(month, QStringLiteral("MMM")).month();
    const QDate first(year, m > 0 ? m : serverDate.month(), 1);
    const int day = std::min(common::ClampDayToMonth(serverDate.day(), month), first.daysInMonth());
    return QDate(first.year(), first.month(), day);
}

std::optional<ConsignEntryWindow::HotCity> ConsignEntryWindow::hotCity(int key, Qt::KeyboardModifiers modifiers,
                                                                       const QString &regionCode, const QString &ownCity)
{
    if (key < Qt::Key_F5 || key > Qt::Key_F12) return std::nullopt;
    const int i = key - Qt::Key_F5;
    // Shift alone takes the second table; Ctrl or Alt with it leave the first.
    const bool shift = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                       == Qt::ShiftModifier;
    static const char *plain[8][2] = {{"MAA", "CHENNAI"}, {"TRP", "TIRUPUR"}, {"TRZ", "TRICHY"},      {nullptr, nullptr},
                                      {"BLR", "BANGALORE"}, {"TVL", "TIRUNELVELI"}, {"BOM", "BOMBAY"}, {"IXM", "MADURAI"}};
    static const char *shifted[8][2] = {{"POL", "POLLACHI"}, {"UPI", "UDUMALPET"}, {"DPM", "DHARAPURAM"}, {"DPI", "DHARMAPURI"},
                                        {"KRR", "KARUR"},    {"DDG", "DINDIGUL"},  {nullptr, nullptr},   {"EDQ", "ERODE"}};
    const char *const *pair = shift ? shifted[i] : plain[i];
    if (!pair[0]) return HotCity{regionCode, ownCity};
    return HotCity{QLatin1String(pair[0]), QLatin1String(pair[1])};
}

ConsignEntryWindow::ConsignEntryWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    const Session &s = session();
    setObjectName(QStringLiteral("frmConsignEntryWOAdds"));
    buildControls();
    wireKeys();

    // Loading.
    QDate serverDay = appclock::today();
    try {
        serverDay = db::serverDay(gcnMain());
    } catch (const db::DbError &) {
    }
    setWindowTitle(s.gstrCompanyName + QStringLiteral(".  -  Consignment Entry.        ") + s.gstrMonthDb.mid(3, 3)
                   + QStringLiteral("' ") + QString::number(serverDay.year()));
    fillModes(QStringLiteral("Normal"));
    try {
        const QStringList regions = regionNames(gcnMain());
        if (!regions.isEmpty()) {
            lstRegion->clear();
            lstRegion->addItems(regions);
            lstRegion->setCurrentIndex(-1);
        }
        fillPickupCentres();
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
    }
    cboBookingType->addItems({QStringLiteral("Normal"), QStringLiteral("Concession"), QStringLiteral("Orvane"),
                              QStringLiteral("Bulk Party"), QStringLiteral("International"), QStringLiteral("COD")});
    cboBookingType->setCurrentIndex(-1);
    cboRateType->addItems({QStringLiteral("NORMAL"), QStringLiteral("SPECIAL")});
    cboRateType->setCurrentIndex(0);
    dtpBookingDate->setDate(serverDay);
    txtAmount->setText(QStringLiteral("0.00"));
    EnableEntryFields(false);
    lblTitle->setText(QStringLiteral("Accounting Copy Entry"));
    for (QWidget *w : std::initializer_list<QWidget *>{lblEditMessage, lblF3, lblBTypeFlag, fraManifest, lblCityStatus, fraOrv,
                                                       cmdEdit, lstCity, lstAcctPartyList, txtSearchCode})
        w->hide();
    fraEdit->hide();
    resize(1080, 700);
}

void ConsignEntryWindow::buildControls()
{
    fraEntry = new QWidget(this);
    fraEntry->setObjectName(QStringLiteral("fraEntry"));
    auto *grid = new QGridLayout(fraEntry);
    grid->setContentsMargins(0, 0, 0, 0);
    buildHeading(grid);
    buildChoices(grid);
    buildNumberFields(grid);
    buildDestinationFields(grid);
    buildPartyFields(grid);
    buildAddressFields(grid);
    buildManifestGrid(grid);
    fitFieldWidths(grid);

    cmdNew = common::makeFormButton(this, QStringLiteral("&New"), QStringLiteral("cmdNew"));
    cmdEdit = common::makeFormButton(this, QStringLiteral("&Edit"), QStringLiteral("cmdEdit"));
    cmdExit = common::makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    for (QPushButton *b : {cmdNew, cmdEdit, cmdExit}) {
        b->setAutoDefault(false);
        ui::KeyRouter::install(b)->on(Qt::Key_Return, [b] { b->click(); });
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdNew, cmdEdit, cmdExit}) buttons->addWidget(b);

    // The edit mode: hidden until an administrator presses F2 in the number box; while it
    // is open it takes the room of the entry fields.
    fraEdit = new ManualEditFrame(correction::Context::fromSession(), this);

    lblTitle = common::makeFormTitle(this, QString(), 8, QStringLiteral("lblTitle"));
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitle);
    all->addWidget(fraEntry);
    all->addWidget(fraEdit, 1);
    all->addStretch();
    all->addLayout(buttons);

    Timer1 = new appclock::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &appclock::Timer::timeout, this,
            [this] { lblSystemTime->setText(appclock::time().toString(QStringLiteral("hh:mm:ss AP"))); });
    Timer1->start();
    lblSystemTime->setText(appclock::time().toString(QStringLiteral("hh:mm:ss AP")));

    // The fields that react to their focus or to a released key.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpBookingDate, txtConsignNo, txtDestination, txtPartyCode, txtCityCode,
                                                       txtSearchCode, txtAmount})
        w->installEventFilter(this);
}

// The day, the branch and the count.
void ConsignEntryWindow::buildHeading(QGridLayout *grid)
{
    const Session &s = session();
    auto *head = new QHBoxLayout;
    head->addWidget(makeLabel(fraEntry, "lblBranchHeading", QStringLiteral("Branch :")));
    lblBranchName = makeLabel(fraEntry, "lblBranchName", s.gstrWorkBranchName);
    head->addWidget(lblBranchName);
    head->addSpacing(24);
    head->addWidget(makeLabel(fraEntry, "lblDisplayDate", QStringLiteral("Date :")));
    lblSystemDate = makeLabel(fraEntry, "lblSystemDate", QString());
    head->addWidget(lblSystemDate);
    head->addSpacing(24);
    lblSystemTime = makeLabel(fraEntry, "lblSystemTime", QString());
    head->addWidget(lblSystemTime);
    head->addStretch();
    head->addWidget(makeLabel(fraEntry, "lblCount", QStringLiteral("No. of Records")));
    lblRecCount = makeLabel(fraEntry, "lblRecCount", QStringLiteral("0"));
    lblRecCount->setMinimumWidth(40);
    head->addWidget(lblRecCount);
    grid->addLayout(head, 0, 0, 1, -1);
}

// The choices that start every entry.
void ConsignEntryWindow::buildChoices(QGridLayout *grid)
{
    dtpBookingDate = new common::DatePicker(fraEntry);
    dtpBookingDate->setObjectName(QStringLiteral("dtpBookingDate"));
    dtpBookingDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    ui::KeyRouter::install(dtpBookingDate, FieldKind::Date);
    lblDay = makeLabel(fraEntry, "lblDay", QStringLiteral("-"));
    lblDay->setMinimumWidth(90);
    cboPickupCenter = makeCombo(fraEntry, "cboPickupCenter");
    cboPickupCenter->setMinimumContentsLength(41);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    cboPickupCenter->setFont(mono);  // the name and code columns line up
    grid->addWidget(makeLabel(fraEntry, "lblCurrentDate", QStringLiteral("Date")), 1, 0);
    grid->addWidget(dtpBookingDate, 1, 1);
    grid->addWidget(lblDay, 1, 2);
    grid->addWidget(entryCaption(fraEntry, "Pickup Center"), 1, 3);
    grid->addWidget(cboPickupCenter, 1, 4, 1, 4);

    cboBookingType = makeCombo(fraEntry, "cboBookingType");
    lstMode = makeCombo(fraEntry, "lstMode");
    cboRateType = makeCombo(fraEntry, "cboRateType");
    grid->addWidget(entryCaption(fraEntry, "Booking Type"), 2, 0);
    grid->addWidget(cboBookingType, 2, 1);
    grid->addWidget(entryCaption(fraEntry, "Mode"), 2, 3);
    grid->addWidget(lstMode, 2, 4);
    grid->addWidget(entryCaption(fraEntry, "Rate Type"), 2, 5);
    grid->addWidget(cboRateType, 2, 6);
}

// The number and its key hints, and the premium-service fields under them.
void ConsignEntryWindow::buildNumberFields(QGridLayout *grid)
{
    txtConsignNo = makeEdit(fraEntry, "txtConsignNo", 13, FieldKind::Plain);
    ui::KeyRouter::of(txtConsignNo)->setCharRule(numberChar);
    lblBTypeFlag = makeLabel(fraEntry, "lblBTypeFlag", QStringLiteral("F1 - Booking Type"));
    lblF3 = makeLabel(fraEntry, "lblF3", QStringLiteral("F3 - View Outgoing Manifest"));
    lblEditMessage = makeLabel(fraEntry, "lblEditMessage", QStringLiteral("Press F2 - View All "));
    grid->addWidget(entryCaption(fraEntry, "Consign No."), 3, 0);
    grid->addWidget(txtConsignNo, 3, 1);
    auto *hints = new QHBoxLayout;
    for (QLabel *l : {lblBTypeFlag, lblF3, lblEditMessage}) {
        keepPlace(l);
        hints->addWidget(l);
    }
    hints->addStretch();
    grid->addLayout(hints, 3, 2, 1, -1);

    // The premium-service fields.
    fraOrv = new QGroupBox(fraEntry);
    fraOrv->setObjectName(QStringLiteral("fraOrv"));
    keepPlace(fraOrv);
    auto *orv = new QHBoxLayout(fraOrv);
    orv->setContentsMargins(4, 2, 4, 2);
    txtOrvCNo = makeEdit(fraOrv, "txtOrvCNo", 13, FieldKind::Plain);
    ui::KeyRouter::of(txtOrvCNo)->setCharRule(numberChar);
    txtFlyerNo = makeEdit(fraOrv, "txtFlyerNo", 13, FieldKind::Plain);
    txtContentValue = makeEdit(fraOrv, "txtContentValue", 13, FieldKind::Amount);
    orv->addWidget(new QLabel(QStringLiteral("Orv Consign No."), fraOrv));
    orv->addWidget(txtOrvCNo);
    orv->addWidget(new QLabel(QStringLiteral("Flyer No"), fraOrv));
    orv->addWidget(txtFlyerNo);
    orv->addWidget(new QLabel(QStringLiteral("Content Value"), fraOrv));
    orv->addWidget(txtContentValue);
    orv->addStretch();
    grid->addWidget(fraOrv, 4, 0, 1, -1);
}

// The destination.
void ConsignEntryWindow::buildDestinationFields(QGridLayout *grid)
{
    txtCityCode = makeEdit(fraEntry, "txtCityCode", 10, FieldKind::UpperText);
    txtDestination = makeEdit(fraEntry, "txtDestination", 25, FieldKind::Plain);
    ui::KeyRouter::of(txtDestination)->setCharRule([](int c) {
        const QChar ch{char16_t(c)};
        return ch.isDigit() ? 0 : int(ch.toUpper().unicode());
    });
    lblCityStatus = makeLabel(fraEntry, "lblCityStatus", QStringLiteral("F1 - City List"));
    keepPlace(lblCityStatus);
    lstRegion = makeCombo(fraEntry, "lstRegion");
    grid->addWidget(entryCaption(fraEntry, "City Code"), 5, 0);
    grid->addWidget(txtCityCode, 5, 1);
    grid->addWidget(entryCaption(fraEntry, "Destination"), 5, 3);
    grid->addWidget(txtDestination, 5, 4);
    grid->addWidget(lblCityStatus, 5, 5);
    grid->addWidget(entryCaption(fraEntry, "Region"), 5, 6);
    grid->addWidget(lstRegion, 5, 7);
}

// The party, employee, content value and pieces, and the look-up lists.
void ConsignEntryWindow::buildPartyFields(QGridLayout *grid)
{
    lblPartyCode = makeLabel(fraEntry, "lblPartyCode", QStringLiteral("Party Code"));
    txtPartyCode = makeEdit(fraEntry, "txtPartyCode", 10, FieldKind::UpperText);
    for (QWidget *w : std::initializer_list<QWidget *>{lblPartyCode, txtPartyCode}) {
        keepPlace(w);
        w->hide();
    }
    txtEmpCode = makeEdit(fraEntry, "txtEmpCode", 10, FieldKind::Plain);
    ui::KeyRouter::of(txtEmpCode)->setCharRule([](int c) {
        const QChar ch = QChar(char16_t(c)).toUpper();
        return ch.isDigit() || ch == u'B' || ch == u'O' ? int(ch.unicode()) : 0;
    });
    txtContValue = makeEdit(fraEntry, "txtContValue", 10, FieldKind::Amount);
    txtNoOfPcs = makeEdit(fraEntry, "txtNoOfPcs", 8, FieldKind::Plain);
    // Digits, Backspace and one point; once a point is in the text no further digit.
    ui::KeyRouter::of(txtNoOfPcs)->setCharRule([this](int c) {
        return common::filterDecimalKey(c, txtNoOfPcs->text(), txtNoOfPcs->hasSelectedText(), 0);
    });
    grid->addWidget(lblPartyCode, 6, 0);
    grid->addWidget(txtPartyCode, 6, 1);
    grid->addWidget(entryCaption(fraEntry, "Emp Code"), 6, 3);
    grid->addWidget(txtEmpCode, 6, 4);
    grid->addWidget(entryCaption(fraEntry, "Content Value"), 6, 5);
    grid->addWidget(txtContValue, 6, 6);
    grid->addWidget(entryCaption(fraEntry, "No. Of Pcs."), 7, 5);
    grid->addWidget(txtNoOfPcs, 7, 6);

    // The look-up lists, over the row they share.
    lstCity = makeList(fraEntry, "lstCity");
    txtSearchCode = makeEdit(fraEntry, "txtSearchCode", 40, FieldKind::UpperText);
    lstAcctPartyList = makeList(fraEntry, "lstAcctPartyList");
    auto *partySearch = new QVBoxLayout;
    partySearch->addWidget(txtSearchCode);
    partySearch->addWidget(lstAcctPartyList, 1);
    grid->addWidget(lstCity, 7, 0, 2, 3);
    grid->addLayout(partySearch, 7, 3, 2, 2);
    grid->setRowMinimumHeight(8, 90);
}

// The sender and receiver lines.
void ConsignEntryWindow::buildAddressFields(QGridLayout *grid)
{
    grid->addWidget(entryCaption(fraEntry, "From Address"), 9, 0, 1, 3);
    grid->addWidget(entryCaption(fraEntry, "To Address"), 9, 4, 1, 3);
    for (int i = 0; i < 5; ++i) {
        txtFAddress[i] = makeEdit(fraEntry, qPrintable(QStringLiteral("txtFAddress%1").arg(i + 1)), 30, FieldKind::UpperText);
        txtToAddress[i] = makeEdit(fraEntry, qPrintable(QStringLiteral("txtToAddress%1").arg(i + 1)), 30, FieldKind::UpperText);
        grid->addWidget(txtFAddress[i], 10 + i, 0, 1, 3);
        grid->addWidget(txtToAddress[i], 10 + i, 4, 1, 4);
    }

    // The weight and the amount.
    // The weight selects its text, or shows "0.000" when blank, as it takes the focus; it
    // keeps its text as it is when left (an entry ended with Esc leaves it empty).
    txtWeight = makeEdit(fraEntry, "txtWeight", 9, FieldKind::Plain);
    ui::KeyRouter::of(txtWeight)
        ->setCharRule([this](int c) { return common::filterDecimalKey(c, txtWeight->text(), txtWeight->hasSelectedText(), 3); })
        ->onFocus([this] { common::SelectDecimalText(txtWeight, 3); });
    txtAmount = makeEdit(fraEntry, "txtAmount", 12, FieldKind::Amount);
    auto *charge = new QHBoxLayout;
    charge->addWidget(entryCaption(fraEntry, "Weight"));
    charge->addWidget(txtWeight);
    charge->addWidget(entryCaption(fraEntry, "Kgs."));
    charge->addSpacing(24);
    charge->addWidget(entryCaption(fraEntry, "Amount"));
    charge->addWidget(txtAmount);
    charge->addStretch();
    grid->addLayout(charge, 15, 0, 1, -1);
}

// The outgoing manifests of a number (F3), in the rows of the address lines.
void ConsignEntryWindow::buildManifestGrid(QGridLayout *grid)
{
    fraManifest = new QGroupBox(QStringLiteral("Outgoing Manifest Details"), fraEntry);
    fraManifest->setObjectName(QStringLiteral("fraManifest"));
    msgQuery = new QTableWidget(0, 8, fraManifest);
    msgQuery->setObjectName(QStringLiteral("msgQuery"));
    msgQuery->setHorizontalHeaderLabels({QString(), QStringLiteral("MF Date"), QStringLiteral("M.F No"), QStringLiteral("Destination"),
                                         QStringLiteral("Weight"), QStringLiteral("Pkt No."), QStringLiteral("Sl No."),
                                         QStringLiteral("Manifest Type")});
    const int twips[] = {0, 1500, 1600, 3200, 1000, 1000, 1000, 2000};
    for (int c = 1; c < 8; ++c) msgQuery->setColumnWidth(c, twips[c] / 15);
    msgQuery->setColumnHidden(0, true);
    msgQuery->setSelectionBehavior(QAbstractItemView::SelectRows);
    common::ReadOnlyGrid(msgQuery);
    msgQuery->verticalHeader()->hide();
    ui::KeyRouter::install(msgQuery, FieldKind::List);
    (new QVBoxLayout(fraManifest))->addWidget(msgQuery);
    // Over the address lines, in the room they take: nothing moves while it shows.
    fraManifest->setAutoFillBackground(true);
    fraManifest->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    grid->addWidget(fraManifest, 9, 0, 6, -1);
}

// The boxes as wide as their values; the address lines take the room left.
void ConsignEntryWindow::fitFieldWidths(QGridLayout *grid)
{
    auto widthOf = [this](int characters) { return fontMetrics().horizontalAdvance(QString(characters, u'0')) + 16; };
    for (auto [w, characters] : std::initializer_list<std::pair<QWidget *, int>>{
             {txtConsignNo, 14}, {txtCityCode, 10}, {txtEmpCode, 10}, {txtContValue, 10}, {txtNoOfPcs, 8}, {txtWeight, 9},
             {txtAmount, 12}, {txtOrvCNo, 13}, {txtFlyerNo, 13}, {txtContentValue, 13}, {txtPartyCode, 10}})
        w->setFixedWidth(widthOf(characters));
    dtpBookingDate->setFixedWidth(widthOf(12) + 24);
    txtDestination->setMinimumWidth(widthOf(25));
    for (QComboBox *c : {cboBookingType, lstMode, cboRateType}) c->setMinimumWidth(widthOf(13));
    lstRegion->setMinimumWidth(widthOf(10));
    grid->setColumnStretch(8, 1);
}

// The buttons, the road's keys on its controls and the edit mode's way back.
void ConsignEntryWindow::wireKeys()
{
    connect(cmdNew, &QPushButton::clicked, this, &ConsignEntryWindow::cmdNew_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Edit: hidden, and no action of its own.
    m_road.wire(consignRoad());
    connectEditMode();
}

void ConsignEntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

void ConsignEntryWindow::Form_Activate()
{
    QDate serverDay = appclock::today();
    try {
        serverDay = db::serverDay(gcnMain());
    } catch (const db::DbError &) {
    }
    const QSignalBlocker quiet(dtpBookingDate);
    dtpBookingDate->setDate(serverDay);
    lblBranchName->setText(session().gstrWorkBranchName);
    lblSystemDate->setText(QLocale(QLocale::English).toString(serverDay, QStringLiteral("dd-MMM-yyyy")));
    lstAcctPartyList->hide();
    lstCity->hide();
    cmdNew->setFocus();
}

bool ConsignEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // A message box or a drop-down taking the focus for a moment is no leaving.
        const bool window = !ui::focusMovedInWindow(watched, event);
        const bool in = type == QEvent::FocusIn;
        if (watched == dtpBookingDate && !window) {
            if (in) {
                try {
                    common::SetPickerToServerDate(dtpBookingDate);
                } catch (const db::DbError &) {
                }
            } else {
                dtpBookingDate_LostFocus();
            }
        } else if (watched == txtConsignNo && !window) {
            lblF3->setVisible(in);
            lblBTypeFlag->setVisible(in);
            lblEditMessage->setVisible(in && session().gstrUserCategory == u"Administrator");
        } else if (watched == txtDestination && !window) {
            lblCityStatus->setVisible(in);
        } else if (watched == txtPartyCode && in && !window) {
            lstAcctPartyList->hide();
            txtSearchCode->hide();
        } else if (watched == txtAmount && in && !window) {
            if (lstMode->currentText() == u"I.O.C.") txtAmount->setText(QStringLiteral("0.00"));
        }
    } else if (type == QEvent::KeyRelease) {
        if ((watched == txtCityCode || watched == txtDestination) && mblnCityList)
            refillCityList(watched == txtDestination);
        else if (watched == txtSearchCode && txtSearchCode->isVisible())
            refillPartyList();
    }
    return QWidget::eventFilter(watched, event);
}

void ConsignEntryWindow::focus(QWidget *w)
{
    if (!w) return;
    if (!w->isVisible()) w->show();
    w->setFocus(Qt::OtherFocusReason);
}

QString ConsignEntryWindow::mode() const { return lstMode->currentText().trimmed(); }
QString ConsignEntryWindow::bookingType() const { return cboBookingType->currentText().trimmed(); }

void ConsignEntryWindow::fillModes(const QString &type)
{
    const Session &s = session();
    QStringList modes;
    auto add = [&](const char *m, bool right) {
        if (right) modes << QLatin1String(m);
    };
    if (type == u"Normal") {
        add("Paid", s.gblnRightPaid);
        add("Acct. Party", s.gblnRightAccountParty);
        add("Not Paid", s.gblnRightNotPaid);
        add("To Pay", s.gblnRightToPay);
        add("I.O.C.", s.gblnRightIoc);
    } else if (type == u"Concession") {
        add("Paid", s.gblnRightPaid);
    } else if (type == u"Orvane" || type == u"Orv Economic" || type == u"International") {
        add("Paid", s.gblnRightPaid);
        add("Acct. Party", s.gblnRightAccountParty);
    } else if (type == u"COD") {
        add("Acct. Party", true);
    } else {
        return;  // "Bulk Party" and any other text: the list stays as it was
    }
    lstMode->clear();
    lstMode->addItems(modes);
    if (!modes.isEmpty()) lstMode->setCurrentIndex(0);
}

void ConsignEntryWindow::fillPickupCentres()
{
    const QList<BranchName> centres = pickupCentres(gcnMain(), session().gstrWorkBranchCode);
    if (centres.isEmpty()) return;
    cboPickupCenter->clear();
    for (const BranchName &c : centres) cboPickupCenter->addItem(pickupCentreItem(c.name, c.code));
    cboPickupCenter->setCurrentIndex(-1);
}

void ConsignEntryWindow::EnableEntryFields(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtConsignNo, txtCityCode, txtDestination, txtPartyCode, lstRegion, lstMode})
        w->setEnabled(enabled);
    for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(enabled);
    for (int i = 0; i < 5; ++i) txtToAddress[i]->setEnabled(enabled);
    for (QWidget *w : std::initializer_list<QWidget *>{txtWeight, txtAmount, dtpBookingDate}) w->setEnabled(enabled);
}

void ConsignEntryWindow::ClearEntryFields()
{
    for (QLineEdit *e : {txtConsignNo, txtDestination, txtWeight, txtAmount}) e->clear();
    for (int i = 0; i < 5; ++i) {
        txtFAddress[i]->clear();
        txtToAddress[i]->clear();
    }
    if (lstRegion->count()) lstRegion->setCurrentIndex(0);
}

void ConsignEntryWindow::EndEntry()
{
    closeCityList();
    ClearEntryFields();
    cmdExit->setFocus();  // before the fields are disabled: the focus goes nowhere on the way
    EnableEntryFields(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
}

void ConsignEntryWindow::cmdNew_Click()
{
    EnableEntryFields(true);
    txtWeight->setText(QStringLiteral("0.250"));
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    focus(dtpBookingDate);
}

}  // namespace booking
