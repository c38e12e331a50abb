#include "booking/screens/frmconsignentry.h"

#include "booking/prints/mastercopies.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "booking/screens/manualeditframe.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/listfill.h"
#include "common/message.h"
#include "common/partycopy.h"
#include "common/shellform.h"
#include "data/database.h"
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
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace booking {

namespace {

using ui::FieldKind;

const QString kEntryTitle = QStringLiteral("Consignment Entry");
const QString kAcct = QStringLiteral("Acct. Party");

QSqlDatabase mainDb() { return db::connection(QStringLiteral("gcnMain")); }

bool inOpenMonth(const QDate &d, const QString &monthDb)
{
    const QString month = QLocale(QLocale::English).monthName(d.month(), QLocale::ShortFormat).toUpper();
    return month == monthDb.mid(3, 3).toUpper()
        && QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) == monthDb.mid(6, 2);
}

// A text that reads as a number (as the number and city fields test it).
bool isNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

bool isEnter(const QKeyEvent *k) { return ui::isEnter(k); }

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

// A value of a party copy's row by its column name (nothing: missing or Null).
std::optional<QString> copyValue(const common::MasterCopy &copy, const QVariantList &row, const QString &column)
{
    const qsizetype at = copy.columns.indexOf(column);
    if (at < 0 || at >= row.size() || row.at(at).isNull()) return std::nullopt;
    return row.at(at).toString();
}

}  // namespace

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
    m_workBranch = s.gstrWorkBranchCode;
    buildControls();
    wireKeys();

    // Loading.
    QDate serverDay = QDate::currentDate();
    try {
        serverDay = db::serverDay(mainDb());
    } catch (const db::DbError &) {
    }
    setWindowTitle(s.gstrCompanyName + QStringLiteral(".  -  Consignment Entry.        ") + s.gstrMonthDb.mid(3, 3)
                   + QStringLiteral("' ") + QString::number(serverDay.year()));
    fillModes(QStringLiteral("Normal"));
    try {
        const QStringList regions = regionNames(mainDb());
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
    const Session &s = session();
    fraEntry = new QWidget(this);
    fraEntry->setObjectName(QStringLiteral("fraEntry"));
    auto *grid = new QGridLayout(fraEntry);
    grid->setContentsMargins(0, 0, 0, 0);
    auto caption = [this](const char *text) { return new QLabel(QLatin1String(text), fraEntry); };

    // The day, the branch and the count.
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

    // The choices that start every entry.
    dtpBookingDate = new QDateEdit(fraEntry);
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
    grid->addWidget(caption("Pickup Center"), 1, 3);
    grid->addWidget(cboPickupCenter, 1, 4, 1, 4);

    cboBookingType = makeCombo(fraEntry, "cboBookingType");
    lstMode = makeCombo(fraEntry, "lstMode");
    cboRateType = makeCombo(fraEntry, "cboRateType");
    grid->addWidget(caption("Booking Type"), 2, 0);
    grid->addWidget(cboBookingType, 2, 1);
    grid->addWidget(caption("Mode"), 2, 3);
    grid->addWidget(lstMode, 2, 4);
    grid->addWidget(caption("Rate Type"), 2, 5);
    grid->addWidget(cboRateType, 2, 6);

    // The number and its key hints.
    txtConsignNo = makeEdit(fraEntry, "txtConsignNo", 13, FieldKind::Plain);
    ui::KeyRouter::of(txtConsignNo)->setCharRule(numberChar);
    lblBTypeFlag = makeLabel(fraEntry, "lblBTypeFlag", QStringLiteral("F1 - Booking Type"));
    lblF3 = makeLabel(fraEntry, "lblF3", QStringLiteral("F3 - View Outgoing Manifest"));
    lblEditMessage = makeLabel(fraEntry, "lblEditMessage", QStringLiteral("Press F2 - View All "));
    grid->addWidget(caption("Consign No."), 3, 0);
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

    // The destination.
    txtCityCode = makeEdit(fraEntry, "txtCityCode", 10, FieldKind::UpperText);
    txtDestination = makeEdit(fraEntry, "txtDestination", 25, FieldKind::Plain);
    ui::KeyRouter::of(txtDestination)->setCharRule([](int c) {
        const QChar ch{char16_t(c)};
        return ch.isDigit() ? 0 : int(ch.toUpper().unicode());
    });
    lblCityStatus = makeLabel(fraEntry, "lblCityStatus", QStringLiteral("F1 - City List"));
    keepPlace(lblCityStatus);
    lstRegion = makeCombo(fraEntry, "lstRegion");
    grid->addWidget(caption("City Code"), 5, 0);
    grid->addWidget(txtCityCode, 5, 1);
    grid->addWidget(caption("Destination"), 5, 3);
    grid->addWidget(txtDestination, 5, 4);
    grid->addWidget(lblCityStatus, 5, 5);
    grid->addWidget(caption("Region"), 5, 6);
    grid->addWidget(lstRegion, 5, 7);

    // The party, employee, content value and pieces.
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
    grid->addWidget(caption("Emp Code"), 6, 3);
    grid->addWidget(txtEmpCode, 6, 4);
    grid->addWidget(caption("Content Value"), 6, 5);
    grid->addWidget(txtContValue, 6, 6);
    grid->addWidget(caption("No. Of Pcs."), 7, 5);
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

    // The sender and receiver lines.
    grid->addWidget(caption("From Address"), 9, 0, 1, 3);
    grid->addWidget(caption("To Address"), 9, 4, 1, 3);
    for (int i = 0; i < 5; ++i) {
        txtFAddress[i] = makeEdit(fraEntry, qPrintable(QStringLiteral("txtFAddress%1").arg(i + 1)), 30, FieldKind::UpperText);
        txtToAddress[i] = makeEdit(fraEntry, qPrintable(QStringLiteral("txtToAddress%1").arg(i + 1)), 30, FieldKind::UpperText);
        grid->addWidget(txtFAddress[i], 10 + i, 0, 1, 3);
        grid->addWidget(txtToAddress[i], 10 + i, 4, 1, 4);
    }

    // The weight and the amount.
    txtWeight = makeEdit(fraEntry, "txtWeight", 9, FieldKind::Weight);
    txtAmount = makeEdit(fraEntry, "txtAmount", 12, FieldKind::Amount);
    auto *charge = new QHBoxLayout;
    charge->addWidget(caption("Weight"));
    charge->addWidget(txtWeight);
    charge->addWidget(caption("Kgs."));
    charge->addSpacing(24);
    charge->addWidget(caption("Amount"));
    charge->addWidget(txtAmount);
    charge->addStretch();
    grid->addLayout(charge, 15, 0, 1, -1);

    // The outgoing manifests of a number (F3), in the rows of the address lines.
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
    msgQuery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgQuery->verticalHeader()->hide();
    ui::KeyRouter::install(msgQuery, FieldKind::List);
    (new QVBoxLayout(fraManifest))->addWidget(msgQuery);
    // Over the address lines, in the room they take: nothing moves while it shows.
    fraManifest->setAutoFillBackground(true);
    fraManifest->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    grid->addWidget(fraManifest, 9, 0, 6, -1);

    // The boxes as wide as their values; the address lines take the room left.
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this,
            [this] { lblSystemTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP"))); });
    Timer1->start();
    lblSystemTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));

    // The fields that react to their focus or to a released key.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpBookingDate, txtConsignNo, txtDestination, txtPartyCode, txtCityCode,
                                                       txtSearchCode, txtAmount})
        w->installEventFilter(this);
}

void ConsignEntryWindow::wireKeys()
{
    auto keys = [](QWidget *w, std::function<bool(QKeyEvent *)> handler) { ui::KeyRouter::install(w)->onKeys(std::move(handler)); };
    auto escapeEnds = [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Escape) return false;
        EndEntry();
        return true;
    };

    connect(cmdNew, &QPushButton::clicked, this, &ConsignEntryWindow::cmdNew_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Edit: hidden, and no action of its own.

    keys(dtpBookingDate, [this](QKeyEvent *k) { return dtpBookingDate_KeyDown(k); });
    keys(cboPickupCenter, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        if (cboPickupCenter->currentText().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Select Pickup Centre Name"));
            return true;
        }
        cboBookingType->setCurrentIndex(0);
        focus(cboBookingType);
        return true;
    });
    keys(cboBookingType, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        const QString type = bookingType();
        if (type.isEmpty()) {
            ui::showMessage(QStringLiteral("SELECT Booking Mode"));
            return true;
        }
        fraOrv->hide();
        fillModes(type);
        if (type == u"Orvane") fraOrv->show();
        focus(lstMode);
        return true;
    });
    keys(lstMode, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (k->key() == Qt::Key_PageUp) {
            focus(dtpBookingDate);
            return true;
        }
        if (!isEnter(k)) return false;
        const bool account = mode() == kAcct;
        lblPartyCode->setVisible(account);
        txtPartyCode->setVisible(account);
        txtPartyCode->setEnabled(account);
        if (!account) txtPartyCode->clear();
        focus(cboRateType);
        return true;
    });
    keys(cboRateType, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        const QString rate = cboRateType->currentText().trimmed();
        if (rate.isEmpty()) {
            ui::showMessage(QStringLiteral("Select Rate Type"));
            return true;
        }
        txtContValue->setText(rate == u"NORMAL" ? QStringLiteral("100") : QString());
        focus(txtConsignNo);
        return true;
    });
    keys(txtConsignNo, [this](QKeyEvent *k) { return txtConsignNo_KeyDown(k); });
    keys(txtOrvCNo, [this](QKeyEvent *k) { return txtOrvCNo_KeyDown(k); });
    keys(txtFlyerNo, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        if (txtFlyerNo->text().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Enter Flyer No"));
        else focus(txtContentValue);
        return true;
    });
    keys(txtContentValue, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        if (numberOf(txtContentValue->text()) == 0) ui::showMessage(QStringLiteral("Enter Content Value"));
        else focus(txtCityCode);
        return true;
    });
    keys(txtCityCode, [this](QKeyEvent *k) { return cityKey(k, false); });
    keys(txtDestination, [this](QKeyEvent *k) { return cityKey(k, true); });
    keys(lstCity, [this](QKeyEvent *k) { return lstCity_KeyDown(k); });
    keys(lstRegion, [this](QKeyEvent *k) { return lstRegion_KeyDown(k); });
    keys(txtPartyCode, [this](QKeyEvent *k) { return txtPartyCode_KeyDown(k); });
    keys(txtSearchCode, [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Down) {
            focus(lstAcctPartyList);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            focus(txtPartyCode);
            return true;
        }
        return false;
    });
    keys(lstAcctPartyList, [this](QKeyEvent *k) { return lstAcctPartyList_KeyDown(k); });
    keys(txtEmpCode, [this](QKeyEvent *k) { return txtEmpCode_KeyDown(k); });
    keys(txtContValue, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        if (numberOf(txtContValue->text()) == 0) ui::showMessage(QStringLiteral("Enter Content Value"));
        else focus(txtNoOfPcs);
        return true;
    });
    keys(txtNoOfPcs, [this, escapeEnds](QKeyEvent *k) {
        if (escapeEnds(k)) return true;
        if (!isEnter(k)) return false;
        if (numberOf(txtNoOfPcs->text()) == 0) ui::showMessage(QStringLiteral("No. Of Pieces"));
        else focus(txtWeight);
        return true;
    });
    for (int i = 0; i < 5; ++i) {
        keys(txtFAddress[i], [this, i](QKeyEvent *k) { return senderKey(i, k); });
        keys(txtToAddress[i], [this, i](QKeyEvent *k) { return receiverKey(i, k); });
    }
    keys(txtWeight, [this](QKeyEvent *k) { return txtWeight_KeyDown(k); });
    keys(txtAmount, [this](QKeyEvent *k) { return txtAmount_KeyDown(k); });
    keys(msgQuery, [this](QKeyEvent *k) {
        if (!isEnter(k) && k->key() != Qt::Key_Escape) return false;
        fraManifest->hide();
        focus(txtConsignNo);
        return true;
    });

    connect(fraEdit, &ManualEditFrame::left, this, [this] {
        fraEntry->show();
        if (mstrGridCaller == u"ConsignGrid") {
            EnableEntryFields(true);
            focus(txtConsignNo);
            mstrGridCaller.clear();
        } else {
            cmdNew->setFocus();
        }
    });
}

void ConsignEntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

void ConsignEntryWindow::Form_Activate()
{
    QDate serverDay = QDate::currentDate();
    try {
        serverDay = db::serverDay(mainDb());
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
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        const bool window = why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason;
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
    const QList<BranchName> centres = pickupCentres(mainDb(), session().gstrWorkBranchCode);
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

// ---- Booking date ----

void ConsignEntryWindow::resetBookingDate()
{
    try {
        const QDate server = db::serverDay(mainDb());
        dtpBookingDate->setDate(dayInOpenMonth(server, session().gstrMonthDb, server.year()));
    } catch (const db::DbError &) {
    }
}

bool ConsignEntryWindow::dtpBookingDate_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (!isEnter(k)) return false;
    if (!inOpenMonth(dtpBookingDate->date(), session().gstrMonthDb)) {
        ui::showMessage(QStringLiteral("Check the Booking Date"), kEntryTitle);
        resetBookingDate();
        return true;
    }
    lblDay->setText(QLocale(QLocale::English).dayName(dtpBookingDate->date().dayOfWeek()));
    if (cboPickupCenter->count()) cboPickupCenter->setCurrentIndex(0);
    focus(cboPickupCenter);
    return true;
}

void ConsignEntryWindow::dtpBookingDate_LostFocus()
{
    QDateTime limit;
    try {
        limit = db::serverNow(mainDb()).addDays(1);
    } catch (const db::DbError &) {
        return;
    }
    if (QDateTime(dtpBookingDate->date(), QTime(0, 0)) < limit) return;
    ui::showMessage(QStringLiteral("Check the Booking Date"), kEntryTitle);
    resetBookingDate();
    dtpBookingDate->setEnabled(true);
    // After the event that moved the focus away: the picker takes it back.
    QMetaObject::invokeMethod(this, [this] { dtpBookingDate->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    dtpBookingDate->setFocus(Qt::OtherFocusReason);
}

// ---- Number and premium-service fields ----

bool ConsignEntryWindow::txtConsignNo_KeyDown(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Escape: EndEntry(); return true;
    case Qt::Key_Up: focus(lstMode); return true;
    case Qt::Key_F1: focus(cboBookingType); return true;
    case Qt::Key_F3: ShowManifestDetails(); return true;
    case Qt::Key_F2:
        if (isAdministrator(session().gstrUserCategory)) openEditMode();
        return true;
    default: break;
    }
    if (!isEnter(k)) return false;
    const QString text = txtConsignNo->text().trimmed();
    if (!isNumeric(text) || numberOf(text) <= 0) return true;
    const auto number = static_cast<qint64>(numberOf(text));
    try {
        // A live row of the number, in any branch; a cancelled one does not block it here.
        const QVariant branch = db::scalar(mainDb(), QStringLiteral("SELECT BranchCode FROM Invoice WHERE ConsignmentNo = ? "
                                                                   "AND CancelStatus = 0"),
                                           {number});
        if (branch.isValid()) {
            ui::showMessage(QStringLiteral("Consign No : ") + text + QStringLiteral(" Aleady Found in ")
                                + branch.toString().trimmed() + QStringLiteral(" Centre."),
                            kEntryTitle);
            return true;
        }
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return true;
    }
    mdblConsignNo = number;
    txtWeight->setText(QStringLiteral("0.250"));
    if (bookingType() == u"Orvane") {
        fraOrv->show();
        txtOrvCNo->setText(txtConsignNo->text());
        focus(txtFlyerNo);
    } else {
        fraOrv->hide();
        focus(txtCityCode);
    }
    return true;
}

bool ConsignEntryWindow::txtOrvCNo_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (!isEnter(k)) return false;
    if (bookingType() != u"Orvane") return true;
    const QString text = txtOrvCNo->text().trimmed();
    if (text.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Orv Consignment No"));
        return true;
    }
    try {
        if (db::scalar(mainDb(), QStringLiteral("SELECT 1 FROM Invoice WHERE ORV_CONSIGNNO = ? AND ORV_ORIGIN = 'ORV' AND "
                                                "CancelStatus = 0"),
                       {static_cast<qint64>(numberOf(text))})
                .isValid()) {
            ui::showMessage(QStringLiteral("This Orv Consignment No Already Exist"));
            txtOrvCNo->clear();
            return true;
        }
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return true;
    }
    focus(txtFlyerNo);
    return true;
}

// ---- Destination ----

bool ConsignEntryWindow::cityKey(QKeyEvent *k, bool byName)
{
    QLineEdit *field = byName ? txtDestination : txtCityCode;
    if (k->key() == Qt::Key_Escape) {
        closeCityList();
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        if (byName) {
            closeCityList();
            focus(txtCityCode);
        } else {
            focus(txtConsignNo);
        }
        return true;
    }
    if (k->key() == Qt::Key_F1) {
        offerCityList(byName);
        return true;
    }
    if (!isEnter(k)) return hotKey(k, byName ? nullptr : txtCityCode, txtDestination);
    const QString text = field->text().trimmed();
    if (!text.isEmpty() && !isNumeric(text) && !mblnCityList) {
        std::optional<City> city;
        try {
            city = byName ? findCityByPlaceName(mainDb(), text) : findCityByCode(mainDb(), text);
        } catch (const db::DbError &err) {
            ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
            return true;
        }
        if (!city) {
            ui::showMessage(byName ? QStringLiteral("There is No such Destination.") : QStringLiteral("There is No such City Code."),
                            kEntryTitle);
            if (!byName) txtCityCode->clear();
            txtDestination->clear();
            focus(field);
            return true;
        }
        cityFound(*city, byName);
        return true;
    }
    if (mblnCityList && lstCity->count()) {
        mblnCityList = false;
        lstCity->setCurrentRow(0);
        lstCity->setEnabled(true);
        focus(lstCity);
    }
    return true;
}

void ConsignEntryWindow::cityFound(const City &c, bool byName)
{
    if (byName) txtCityCode->setText(c.code);  // the typed place name stays
    else txtDestination->setText(c.name);
    mstrHubCode = c.hubCode;
    mstrRegion = c.region;
    selectRegion(mstrRegion);
    const QString type = bookingType();
    if (mode() == kAcct) {
        focus(txtPartyCode);
    } else if (!byName && (type == u"Concession" || type == u"Bulk Party" || type == u"Orv Economic")) {
        lblPartyCode->show();
        txtPartyCode->setEnabled(true);
        focus(txtPartyCode);
    } else {
        focus(txtWeight);
    }
}

void ConsignEntryWindow::offerCityList(bool fromName)
{
    mblnCityList = true;
    mblnCityListFromName = fromName;
    lstCity->setEnabled(true);
    lstCity->show();
    lstCity->raise();
    refillCityList(fromName);
}

void ConsignEntryWindow::refillCityList(bool fromName)
{
    QList<Place> places;
    try {
        places = fromName ? searchPlaces(mainDb(), txtDestination->text(), txtCityCode->text())
                          : searchPlaces(mainDb(), txtCityCode->text());
    } catch (const db::DbError &) {
    }
    lstCity->clear();
    for (const Place &p : places) lstCity->addItem(cityListRow(p));
    if (lstCity->count()) lstCity->setCurrentRow(0);
}

void ConsignEntryWindow::closeCityList()
{
    lstCity->hide();
    lstCity->setEnabled(false);
    mblnCityList = false;
}

bool ConsignEntryWindow::lstCity_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        closeCityList();
        focus(txtDestination);
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstCity->currentItem();
    if (!item) return true;
    const QString entry = item->text();
    const QString code = entry.right(10).trimmed();
    txtCityCode->setText(code);
    txtDestination->setText(entry.left(25).trimmed());
    try {
        if (const auto c = findCityByCode(mainDb(), code)) {
            mstrRegion = c->region;
            mstrHubCode = c->hubCode;
        }
    } catch (const db::DbError &) {
    }
    selectRegion(mstrRegion);
    closeCityList();
    focus(mode() == kAcct ? static_cast<QWidget *>(txtPartyCode) : txtWeight);
    return true;
}

void ConsignEntryWindow::selectRegion(const QString &region)
{
    // From the first entry on, the walk stops at the region; without it the last stays chosen.
    for (int i = 0; i < lstRegion->count(); ++i) {
        lstRegion->setCurrentIndex(i);
        if (lstRegion->itemText(i).trimmed() == region.trimmed()) return;
    }
}

bool ConsignEntryWindow::lstRegion_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_PageUp && lstRegion->currentIndex() <= 0) {
        focus(txtPartyCode->isVisible() ? static_cast<QWidget *>(txtPartyCode) : lstMode);
        return true;
    }
    if (!isEnter(k)) return false;
    if (mode() == kAcct) {
        focus(txtToAddress[0]);
        return true;
    }
    for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(true);
    txtFAddress[0]->setText(mstrFromAddress[0]);
    focus(txtFAddress[0]);
    return true;
}

// ---- Party ----

bool ConsignEntryWindow::txtPartyCode_KeyDown(QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Escape: EndEntry(); return true;
    case Qt::Key_Up: focus(txtDestination); return true;
    case Qt::Key_F4:
        EndEntry();
        focus(cmdNew);
        return true;
    default: break;
    }
    if (!isEnter(k)) return false;
    const QString code = txtPartyCode->text().trimmed();
    const QString type = bookingType();
    if (code.isEmpty()) {
        static const QStringList types{QStringLiteral("Concession"), QStringLiteral("Normal"),     QStringLiteral("Orvane"),
                                       QStringLiteral("Orv Economic"), QStringLiteral("Bulk Party"), QStringLiteral("International"),
                                       QStringLiteral("COD")};
        if (!types.contains(type)) return true;
        lblPartyCode->show();
        lstAcctPartyList->setEnabled(true);
        lstAcctPartyList->show();
        txtSearchCode->show();
        focus(txtSearchCode);
        refillPartyList();  // as the release of this Enter in the search field does
        return true;
    }
    // The party copy of the booking type; without one Enter does nothing.
    const std::optional<common::MasterCopy> copy = common::readMasterCopy(common::masterCopyPath(partyCopyFileFor(type, mode())));
    if (!copy) return true;
    const QString userBranch = session().gstrUserBranchCode;
    bool found = false;
    for (const QVariantList &row : copy->rows) {
        if (copyValue(*copy, row, QStringLiteral("PartyCode")).value_or(QString()) != code
            || copyValue(*copy, row, QStringLiteral("BranchCode")).value_or(QString()) != userBranch)
            continue;
        found = true;
        for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(false);
        txtFAddress[0]->setText(copyValue(*copy, row, QStringLiteral("PartyName")).value_or(QString()));
        for (int i = 0; i < 4; ++i) {
            const auto line = copyValue(*copy, row, QStringLiteral("Address%1").arg(i + 1));
            txtFAddress[i + 1]->setText(line ? line->toUpper() : QStringLiteral("--"));
        }
    }
    if (!found) {
        ui::showMessage(QStringLiteral("Enter Correct Party Code."));
        txtPartyCode->clear();
        for (int i = 0; i < 5; ++i) txtFAddress[i]->clear();
        focus(txtPartyCode);
        return true;
    }
    if (mode() == kAcct) {
        if (code != mstrPartyCode) txtEmpCode->clear();
        focus(txtEmpCode);
    } else {
        txtNoOfPcs->setText(QStringLiteral("1"));
        focus(txtNoOfPcs);
    }
    return true;
}

void ConsignEntryWindow::refillPartyList()
{
    lstAcctPartyList->clear();
    const std::optional<common::MasterCopy> copy =
        common::readMasterCopy(common::masterCopyPath(partyCopyFileFor(bookingType(), mode())));
    if (copy) {
        const QString workBranch = session().gstrWorkBranchCode;
        const QString typed = txtSearchCode->text();
        for (const QVariantList &row : copy->rows) {
            if (copyValue(*copy, row, QStringLiteral("BranchCode")).value_or(QString()) != workBranch) continue;
            const QString name = copyValue(*copy, row, QStringLiteral("PartyName")).value_or(QString()).leftJustified(40, u' ', true);
            const QString code = copyValue(*copy, row, QStringLiteral("PartyCode")).value_or(QString()).leftJustified(10, u' ', true);
            if (name.left(typed.size()).trimmed() != typed.trimmed()) continue;
            lstAcctPartyList->addItem(name + code);
        }
    }
    if (lstAcctPartyList->count()) lstAcctPartyList->setCurrentRow(0);
}

bool ConsignEntryWindow::lstAcctPartyList_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        focus(txtPartyCode);
        return true;
    }
    if (k->key() == Qt::Key_Up && lstAcctPartyList->currentRow() <= 0) {
        focus(txtSearchCode->isVisible() ? txtSearchCode : txtPartyCode);
        return true;
    }
    if (!isEnter(k)) return false;
    const QListWidgetItem *item = lstAcctPartyList->currentItem();
    const QString code = item ? item->text().right(10).trimmed() : QString();
    txtPartyCode->setText(code);
    lstAcctPartyList->setEnabled(false);
    lstAcctPartyList->hide();
    txtSearchCode->hide();
    txtSearchCode->clear();
    std::optional<ManualParty> party;
    try {
        party = manualListParty(mainDb(), bookingType(), mode(), code, session().gstrWorkBranchCode, dtpBookingDate->date());
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        focus(txtPartyCode);
        return true;
    }
    if (!party) {
        ui::showMessage(QStringLiteral("Party Code Not Found"), kEntryTitle);
        focus(txtPartyCode);
        return true;
    }
    for (int i = 0; i < 5; ++i) txtFAddress[i]->setEnabled(false);
    txtFAddress[0]->setText(party->name);
    for (int i = 0; i < 4; ++i) {
        const auto &line = party->address[static_cast<size_t>(i)];
        txtFAddress[i + 1]->setText(line ? line->toUpper() : QStringLiteral("--"));
    }
    if (mode() == kAcct) {
        if (code != mstrPartyCode) txtEmpCode->clear();
        focus(txtEmpCode);
    } else {
        focus(txtWeight);
    }
    return true;
}

bool ConsignEntryWindow::txtEmpCode_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focus(mode() == kAcct ? txtPartyCode : txtDestination);
        return true;
    }
    if (!isEnter(k)) return false;
    const QString code = txtEmpCode->text().trimmed();
    if (code.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Emp Code"));
        return true;
    }
    if (code.size() < 2) {
        ui::showMessage(QStringLiteral("Enter Correct Employee Code"));
        txtEmpCode->clear();
        return true;
    }
    txtNoOfPcs->setText(QStringLiteral("1"));
    const bool normal = cboRateType->currentText().trimmed() == u"NORMAL";
    txtContValue->setText(normal ? QStringLiteral("100") : QString());
    focus(normal ? txtNoOfPcs : txtContValue);
    return true;
}

// ---- Sender and receiver lines ----

bool ConsignEntryWindow::hotKey(QKeyEvent *k, QLineEdit *codeBox, QLineEdit *nameBox)
{
    const Session &s = session();
    const std::optional<HotCity> c = hotCity(k->key(), k->modifiers(), s.gstrRegionCode, s.gstrCompanyCity);
    if (!c) return false;
    if (codeBox) {
        codeBox->setText(c->code);
        codeBox->end(false);
    }
    nameBox->setText(c->name);
    nameBox->end(false);
    return true;
}

bool ConsignEntryWindow::senderKey(int i, QKeyEvent *k)
{
    QLineEdit *line = txtFAddress[i];
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focus(i == 0 ? static_cast<QWidget *>(lstRegion) : txtFAddress[i - 1]);
        return true;
    }
    if (!isEnter(k)) return hotKey(k, nullptr, line);
    const QString text = line->text().trimmed();
    auto next = [this](int at) { return txtFAddress[at]; };
    switch (i) {
    case 0:
        if (text.isEmpty()) return true;
        mstrFromAddress[0] = text;
        if (next(1)->text().trimmed().isEmpty()) next(1)->setText(mstrFromAddress[1]);
        focus(next(1));
        return true;
    case 1:
        if (!text.isEmpty()) {
            mstrFromAddress[1] = text;
            next(2)->setText(mstrFromAddress[2]);
            focus(next(2));
        } else if (next(2)->text().trimmed().isEmpty()) {
            focus(txtToAddress[0]);
        } else {
            mstrFromAddress[1].clear();
            focus(next(2));
        }
        return true;
    case 2:
        mstrFromAddress[2] = text;
        if (text.isEmpty()) {
            focus(txtToAddress[0]);
            return true;
        }
        if (next(3)->text().trimmed().isEmpty()) next(3)->setText(mstrFromAddress[3]);
        focus(next(3));
        return true;
    case 3:
        mstrFromAddress[3] = text;
        if (text.isEmpty()) {
            focus(txtToAddress[0]);
            return true;
        }
        next(4)->setText(mstrFromAddress[4]);
        focus(next(4));
        return true;
    default:
        mstrFromAddress[4] = text;
        focus(txtToAddress[0]);
        return true;
    }
}

bool ConsignEntryWindow::receiverKey(int i, QKeyEvent *k)
{
    QLineEdit *line = txtToAddress[i];
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        const QString dest = txtDestination->text().trimmed();
        const QString text = line->text().trimmed();
        line->setText(text.isEmpty() ? dest : text + u',' + dest);
        line->end(false);
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        if (i > 0) {
            focus(txtToAddress[i - 1]);
        } else if (mode() == kAcct) {
            focus(lstRegion);
        } else {
            QLineEdit *back = txtFAddress[1];
            for (int at : {4, 3, 2})
                if (!txtFAddress[at]->text().trimmed().isEmpty()) {
                    back = txtFAddress[at];
                    break;
                }
            focus(back);
        }
        return true;
    }
    if (!isEnter(k)) return hotKey(k, nullptr, line);
    const bool empty = line->text().trimmed().isEmpty();
    switch (i) {
    case 0:
        if (!empty) focus(txtToAddress[1]);
        return true;
    case 1:
        if (!empty) focus(txtWeight);
        return true;
    case 2:
    case 3: focus(empty ? txtWeight : txtToAddress[i + 1]); return true;
    default: focus(txtWeight); return true;
    }
}

// ---- Weight, amount and the saves ----

ConsignEntry ConsignEntryWindow::consignEntry() const
{
    ConsignEntry c;
    c.bookingDate = dtpBookingDate->date();
    c.consignNo = txtConsignNo->text();
    c.bookingType = cboBookingType->currentText();
    c.rateType = cboRateType->currentText();
    c.contValue = txtContValue->text();
    c.bookingMode = lstMode->currentText();
    c.weight = txtWeight->text();
    c.pickupCentre = cboPickupCenter->currentText();
    c.cityCode = txtCityCode->text();
    c.destination = txtDestination->text();
    c.region = lstRegion->currentText();
    c.partyCode = txtPartyCode->text();
    c.empCode = txtEmpCode->text();
    c.pieces = txtNoOfPcs->text();
    c.amountText = txtAmount->text();
    c.hubCode = mstrHubCode;
    c.obcShareAmount = mdblObcShareAmount;
    c.orvConsignNo = txtOrvCNo->text();
    c.flyerNo = txtFlyerNo->text();
    c.orvContentValue = txtContentValue->text();
    for (int i = 0; i < 5; ++i) {
        c.fromAddr[i] = txtFAddress[i]->text();
        c.toAddr[i] = txtToAddress[i]->text();
    }
    return c;
}

bool ConsignEntryWindow::txtWeight_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focus(mode() == kAcct ? txtEmpCode : txtDestination);
        return true;
    }
    if (!isEnter(k)) return false;
    ConsignContext ctx = ConsignContext::fromSession();
    ctx.workBranch = m_workBranch;
    const ConsignResult r = saveConsignFromWeight(consignEntry(), ctx);
    if (r.amountText) txtAmount->setText(*r.amountText);
    if (r.amountLocked) mblnAmountLocked = *r.amountLocked;
    txtAmount->setReadOnly(mblnAmountLocked);
    if (r.amountEnabled) txtAmount->setEnabled(*r.amountEnabled);
    for (const QString &n : r.notices) ui::showMessage(n);
    if (r.toAmount) {
        focus(txtAmount);
        txtAmount->selectAll();
        return true;
    }
    if (r.kind == SaveResult::Kind::Stored) afterSave(r);
    else showRefusal(r);
    return true;
}

bool ConsignEntryWindow::txtAmount_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Escape) {
        EndEntry();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focus(txtWeight);
        return true;
    }
    if (!isEnter(k)) return false;
    ConsignContext ctx = ConsignContext::fromSession();
    ctx.workBranch = m_workBranch;
    ConsignEntry entry = consignEntry();
    if (entry.bookingMode.trimmed() == u"I.O.C.") entry.amountText = QStringLiteral("0.00");
    const ConsignResult r = saveConsignFromAmount(entry, ctx);
    if (r.kind == SaveResult::Kind::Stored) afterSave(r);
    else showRefusal(r);
    return true;
}

void ConsignEntryWindow::showRefusal(const ConsignResult &r)
{
    ui::showMessage(r.msg.message, r.msg.title, r.msg.icon);
    for (const auto &[name, text] : r.fieldTexts)
        if (auto *box = findChild<QLineEdit *>(name)) box->setText(text);
    if (r.resetBookingDate) {
        try {
            dtpBookingDate->setDate(dayInOpenMonth(db::serverDay(mainDb()), session().gstrMonthDb, QDate::currentDate().year()));
        } catch (const db::DbError &) {
        }
    }
    if (QWidget *w = r.msg.focus.isEmpty() ? nullptr : findChild<QWidget *>(r.msg.focus)) focus(w);
}

void ConsignEntryWindow::afterSave(const ConsignResult &r)
{
    mstrEmpCode = r.empCode;
    if (!r.accountParty.isEmpty()) mstrPartyCode = r.accountParty;
    if (!r.workBranch.isEmpty()) m_workBranch = r.workBranch;
    ClearEntryFields();
    // The weight field's save shows the last re-rated amount, the amount field's none.
    const bool fromWeight = r.amountText && !r.amountText->isEmpty();
    txtAmount->setText(fromWeight ? QString::number(mdblRerateAmount, 'f', 2) : QString());
    if (r.empCode == u"-") txtEmpCode->setText(QStringLiteral("-"));
    ++mdblConsignNo;
    lblRecCount->setText(QString::number(r.recordCount));
    txtConsignNo->setText(QString::number(mdblConsignNo));
    txtWeight->setText(QStringLiteral("0.250"));
    txtContValue->setText(cboRateType->currentText().trimmed() == u"NORMAL" ? QStringLiteral("100") : QString());
    focus(txtConsignNo);
}

// ---- Manifest view and edit mode ----

void ConsignEntryWindow::ShowManifestDetails()
{
    msgQuery->clearContents();
    msgQuery->setRowCount(1);
    try {
        const QList<QStringList> rows = manifestRowsOf(mainDb(), static_cast<qint64>(numberOf(txtConsignNo->text())));
        msgQuery->setRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c) msgQuery->setItem(r, c + 1, new QTableWidgetItem(rows[r][c]));
    } catch (const db::DbError &err) {
        ui::showMessage(err.message(), kEntryTitle, ui::Icon::Critical);
        return;
    }
    fraManifest->show();
    fraManifest->raise();
    msgQuery->setFocus();
}

void ConsignEntryWindow::openEditMode()
{
    mstrGridCaller = QStringLiteral("ConsignGrid");
    EnableEntryFields(false);
    fraEntry->hide();
    if (fraEdit->open()) return;
    fraEntry->show();
    mstrGridCaller.clear();
    EnableEntryFields(true);
    focus(txtConsignNo);
}

}  // namespace booking
