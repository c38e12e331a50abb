#include "booking/screens/frmconsignentry.h"

#include "booking/form/pickers.h"
#include "booking/save/notice.h"
#include "booking/screens/manualeditframe.h"
#include "booking/save/lookups.h"
#include "common/listfill.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace booking {

namespace {

const QString kEntryTitle = QStringLiteral("Consignment Entry");
const QString kAcct = QStringLiteral("Acct. Party");

QSqlDatabase mainDb() { return db::connection(QStringLiteral("gcnMain")); }

bool inOpenMonth(const QDate &d, const QString &monthDb)
{
    const QString month = QLocale(QLocale::English).monthName(d.month(), QLocale::ShortFormat).toUpper();
    return month == monthDb.mid(3, 3).toUpper() && QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) == monthDb.mid(6, 2);
}

}  // namespace

QDate ConsignEntryWindow::dayInOpenMonth(const QDate &serverDate, const QString &monthDb, int pcYear)
{
    const QString month = monthDb.mid(3, 3).toUpper();
    const int m = QLocale(QLocale::English).toDate(month, QStringLiteral("MMM")).month();
    const QDate first(pcYear, m > 0 ? m : serverDate.month(), 1);
    const int day = std::min(common::ClampDayToMonth(serverDate.day(), month), first.daysInMonth());
    return QDate(first.year(), first.month(), day);
}

bool ConsignEntryWindow::hasModeRight(const Session &s)
{
    return s.gblnRightPaid || s.gblnRightAccountParty || s.gblnRightNotPaid || s.gblnRightToPay || s.gblnRightIoc;
}

BookingTraits ConsignEntryWindow::consignEntryTraits()
{
    using K = FieldKind;
    const Session &s = session();
    BookingTraits t;
    t.objectName = QStringLiteral("frmConsignEntryWOAdds");
    t.windowTitle = s.gstrCompanyName + QStringLiteral(".  -  Consignment Entry.        ") + s.gstrMonthDb.mid(3, 3)
        + QStringLiteral("' ") + QString::number(QDate::currentDate().year());
    t.title = QStringLiteral("Accounting Copy Entry");
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{QStringLiteral("Paid"), &Session::gblnRightPaid},
               {kAcct, &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {QStringLiteral("I.O.C."), &Session::gblnRightIoc}};
    // The number is typed from the note: nothing is proposed.
    t.number.name = QStringLiteral("accountingCopy");
    t.checks = consignWeightChecks();
    t.columns = consignEntryColumns();
    auto f = [](const char *name, const char *caption, int length, K kind, int row, int column, int span = 1) {
        return fieldDef(QLatin1String(name), QLatin1String(caption), length, kind, row, column, span);
    };
    auto kept = [](FieldDef d, bool helper = true) {
        d.keep = true;
        d.helper = helper;
        return d;
    };
    FieldDef count = kept(f("lblRecCount", "No. of Records", 0, K::Label, 0, 0));
    count.text = QStringLiteral("0");
    FieldDef day = kept(f("lblDay", "", 0, K::Label, 0, 2));
    day.text = QStringLiteral("-");
    FieldDef branch = kept(f("lblBranchName", "Branch :", 0, K::Label, 0, 4));
    branch.text = s.gstrWorkBranchName;
    FieldDef f1 = kept(f("lblF1", "", 0, K::Label, 3, 4));
    f1.text = QStringLiteral("F1 - City List");
    FieldDef party = kept(f("txtPartyCode", "Party Code", 10, K::Upper, 4, 2), false);
    party.captionName = QStringLiteral("lblPartyCode");
    FieldDef region = f("cboRegion", "Region", 0, K::Combo, 4, 0);
    FieldDef weight = f("txtWeight", "Weight", 9, K::Weight, -1, 0);
    weight.unit = QStringLiteral("Kgs.");
    weight.text = QStringLiteral("0.250");
    FieldDef orvNo = kept(f("txtOrvCNo", "Orv Consign No.", 13, K::Digits, 6, 0));
    orvNo.captionName = QStringLiteral("lblOrvCNo");
    FieldDef flyer = kept(f("txtFlyerNo", "Flyer No", 15, K::Upper, 6, 2));
    flyer.captionName = QStringLiteral("lblFlyerNo");
    FieldDef orvValue = kept(f("txtContentValue", "Content Value", 10, K::Amount, 6, 4));
    orvValue.captionName = QStringLiteral("lblOrvContentValue");
    t.fields = {count, day, branch,
                kept(f("dtpBookingDate", "Booking Date", 0, K::Date, 1, 0), false),
                kept(f("cboPickupCenter", "Pickup Center", 0, K::Combo, 1, 2, 2)),
                kept(f("cboBookingType", "Booking Type", 0, K::Combo, 2, 0)),
                kept(f("lstMode", "Mode", 0, K::Combo, 2, 2), false),
                kept(f("cboRateType", "Rate Type", 0, K::Combo, 2, 4)),
                f("txtConsignNo", "Consign No.", 13, K::Digits, 3, 0),
                kept(f("txtDestinationCode", "City Code", 10, K::CityCode, 3, 2), false), f1,
                f("txtDestination", "Destination", 25, K::UpperText, 5, 0),
                region, party,
                kept(f("txtEmpCode", "Emp Code", 10, K::Upper, 4, 4)),
                kept(f("txtContValue", "Content Value", 10, K::Amount, 5, 2)),
                kept(f("txtNoOfPcs", "No. Of Pcs.", 8, K::Digits, 5, 4)),
                orvNo, flyer, orvValue,
                weight, f("txtAmount", "Amount", 12, K::Amount, -1, 0)};
    return t;
}

ConsignEntryWindow::ConsignEntryWindow(QWidget *parent) : BookingForm(consignEntryTraits(), parent)
{
    const Session &s = session();
    dtpBookingDate = findChild<QDateEdit *>(QStringLiteral("dtpBookingDate"));
    cmdSave->hide();  // a note is saved from its weight or amount field
    for (const char *name : {"txtPartyCode", "txtOrvCNo", "txtFlyerNo", "txtContentValue"}) e(name)->hide();
    for (const char *name : {"lblPartyCode", "lblOrvCNo", "lblFlyerNo", "lblOrvContentValue", "lblF1"})
        label(QLatin1String(name))->hide();

    // The outgoing manifests of a number (F3 in the number box).
    fraManifest = new QGroupBox(QStringLiteral("Outgoing Manifest Details"), this);
    fraManifest->setObjectName(QStringLiteral("fraManifest"));
    msgQuery = new QTableWidget(0, 8, fraManifest);
    msgQuery->setObjectName(QStringLiteral("msgQuery"));
    msgQuery->setHorizontalHeaderLabels({QString(), QStringLiteral("MF Date"), QStringLiteral("M.F No"), QStringLiteral("Destination"),
                                         QStringLiteral("Weight"), QStringLiteral("Pkt No."), QStringLiteral("Sl No."),
                                         QStringLiteral("Manifest Type")});
    msgQuery->setColumnHidden(0, true);
    msgQuery->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgQuery->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(fraManifest))->addWidget(msgQuery);
    if (auto *box = qobject_cast<QBoxLayout *>(layout())) box->insertWidget(box->count() - 1, fraManifest);
    fraManifest->hide();
    ui::KeyRouter::install(msgQuery, FieldKind::List)->onKeys([this](QKeyEvent *k) {
        if (!isEnter(k) && k->key() != Qt::Key_Escape) return false;
        fraManifest->hide();
        focus(e("txtConsignNo"));
        return true;
    });

    // The edit mode: hidden until an administrator presses F2 in the number box.
    fraEdit = new ManualEditFrame(correction::Context::fromSession(), this);
    if (auto *box = qobject_cast<QBoxLayout *>(layout())) box->insertWidget(box->count() - 1, fraEdit, 1);
    fraEdit->hide();
    connect(fraEdit, &ManualEditFrame::left, this, [this] {
        if (mstrGridCaller == u"ConsignGrid") {
            EnableEntryFields(true);
            focus(e("txtConsignNo"));
            mstrGridCaller.clear();
        } else {
            cmdNew->setFocus();
        }
    });
    if (s.gstrUserCategory == u"Administrator" || s.gstrUserCategory == u"Super Administrator")
        e("txtConsignNo")->setToolTip(QStringLiteral("Press F2 - View All "));

    combo(QStringLiteral("cboBookingType"))
        ->addItems({QStringLiteral("Normal"), QStringLiteral("Concession"), QStringLiteral("Orvane"), QStringLiteral("Bulk Party"),
                    QStringLiteral("International"), QStringLiteral("COD")});
    combo(QStringLiteral("cboBookingType"))->setCurrentIndex(-1);
    combo(QStringLiteral("cboRateType"))->addItems({QStringLiteral("NORMAL"), QStringLiteral("SPECIAL")});
    try {
        fillModes(QStringLiteral("Normal"));
        QComboBox *pickup = combo(QStringLiteral("cboPickupCenter"));
        for (const BranchName &c : pickupCentres(mainDb(), s.gstrWorkBranchCode)) pickup->addItem(pickupCentreItem(c.name, c.code));
        dtpBookingDate->setDate(db::serverDay(mainDb()));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    e("txtAmount")->setText(QStringLiteral("0.00"));
    e("txtConsignNo")->clear();

    // The road: date, centre, type, mode, rate type, number, then by type and mode.
    auto comboEnter = [this](const char *name, auto then) {
        onKey(combo(QLatin1String(name)), [then](QKeyEvent *k) { return isEnter(k) && then(); });
    };
    onKey(dtpBookingDate, [this](QKeyEvent *k) { return onBookingDate(k); });
    comboEnter("cboPickupCenter", [this] {
        if (combo(QStringLiteral("cboPickupCenter"))->currentText().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Select Pickup Centre Name"));
            return true;
        }
        combo(QStringLiteral("cboBookingType"))->setCurrentIndex(0);
        focus(combo(QStringLiteral("cboBookingType")));
        return true;
    });
    comboEnter("cboBookingType", [this] {
        const QString type = combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
        if (type.isEmpty()) {
            ui::showMessage(QStringLiteral("SELECT Booking Mode"));
            return true;
        }
        fillModes(type);
        focus(combo(QStringLiteral("lstMode")));
        return true;
    });
    onKey(combo(QStringLiteral("lstMode")), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_PageUp) {
            focus(dtpBookingDate);
            return true;
        }
        if (!isEnter(k)) return false;
        const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
        label(QStringLiteral("lblPartyCode"))->setVisible(account || partyPath());
        e("txtPartyCode")->setVisible(account || partyPath());
        if (!account && !partyPath()) e("txtPartyCode")->clear();
        focus(combo(QStringLiteral("cboRateType")));
        return true;
    });
    comboEnter("cboRateType", [this] {
        const QString rate = combo(QStringLiteral("cboRateType"))->currentText().trimmed();
        if (rate.isEmpty()) {
            ui::showMessage(QStringLiteral("Select Rate Type"));
            return true;
        }
        e("txtContValue")->setText(rate == u"NORMAL" ? QStringLiteral("100") : QString());
        focus(e("txtConsignNo"));
        return true;
    });
    onKey(e("txtConsignNo"), [this](QKeyEvent *k) { return onConsignNo(k); });
    onKey(e("txtFlyerNo"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        if (e("txtFlyerNo")->text().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Enter Flyer No"));
        else focus(e("txtContentValue"));
        return true;
    });
    onKey(e("txtContentValue"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        if (e("txtContentValue")->text().trimmed().toDouble() == 0) ui::showMessage(QStringLiteral("Enter Content Value"));
        else focus(e("txtDestinationCode"));
        return true;
    });
    onKey(e("txtDestinationCode"), [this](QKeyEvent *k) { return onCity(k, false); });
    onKey(e("txtDestination"), [this](QKeyEvent *k) { return onCity(k, true); });
    if (auto *list = findChild<QListWidget *>(QStringLiteral("lstCity")))
        onKey(list, [this](QKeyEvent *k) {
            if (k->key() == Qt::Key_Escape) {
                m_city->closeList();
                focus(e("txtDestinationCode"));
                return true;
            }
            if (!isEnter(k)) return false;
            if (m_city->takeListRow()) afterCity();
            return true;
        });
    onKey(e("txtPartyCode"), [this](QKeyEvent *k) { return onPartyCode(k); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) { return onEmpCode(k); });
    onKey(e("txtContValue"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        if (e("txtContValue")->text().trimmed().toDouble() == 0) ui::showMessage(QStringLiteral("Enter Content Value"));
        else focus(e("txtNoOfPcs"));
        return true;
    });
    onKey(e("txtNoOfPcs"), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        if (e("txtNoOfPcs")->text().trimmed().toDouble() == 0) ui::showMessage(QStringLiteral("No. Of Pieces"));
        else focus(e("txtWeight"));
        return true;
    });
    onKey(combo(QStringLiteral("cboRegion")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
        focus(e(account ? "txtTAddr1" : "txtFAddr1"));
        return true;
    });
    for (int i = 1; i <= 5; ++i) {
        QLineEdit *from = e(qPrintable(QStringLiteral("txtFAddr%1").arg(i)));
        QLineEdit *to = e(qPrintable(QStringLiteral("txtTAddr%1").arg(i)));
        QLineEdit *fromNext = i < 5 ? e(qPrintable(QStringLiteral("txtFAddr%1").arg(i + 1))) : e("txtTAddr1");
        QLineEdit *toNext = i < 5 ? e(qPrintable(QStringLiteral("txtTAddr%1").arg(i + 1))) : e("txtWeight");
        onKey(from, [this, from, fromNext, i](QKeyEvent *k) {
            if (!isEnter(k)) return m_city->hotKey(k, nullptr, from);
            if (from->text().trimmed().isEmpty() && i <= 2) return true;
            focus(from->text().trimmed().isEmpty() ? e("txtTAddr1") : fromNext);
            return true;
        });
        onKey(to, [this, to, toNext, i](QKeyEvent *k) {
            if (k->key() == Qt::Key_F4) {
                const QString dest = e("txtDestination")->text().trimmed();
                to->setText(to->text().trimmed().isEmpty() ? dest : to->text().trimmed() + u',' + dest);
                return true;
            }
            if (!isEnter(k)) return m_city->hotKey(k, nullptr, to);
            if (to->text().trimmed().isEmpty() && i <= 2) return true;
            // Line 1 goes on to line 2, line 2 to the weight; lines 3 and 4 go on while they hold text.
            focus(to->text().trimmed().isEmpty() || i == 2 ? e("txtWeight") : toNext);
            return true;
        });
    }
    onKey(e("txtWeight"), [this](QKeyEvent *k) { return onWeight(k); });
    onKey(e("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); });

    EnableEntryFields(false);
    cmdNew->setEnabled(true);
    disconnect(cmdNew, &QPushButton::clicked, nullptr, nullptr);
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        EnableEntryFields(true);
        e("txtWeight")->setText(QStringLiteral("0.250"));
        cmdNew->setEnabled(false);
        focus(dtpBookingDate);
    });
}

void ConsignEntryWindow::EnableEntryFields(bool enabled)
{
    BookingForm::EnableEntryFields(enabled);
    // The party's sender lines stay locked while a party fills them.
}

void ConsignEntryWindow::ResetEntry()
{
    BookingForm::ResetEntry();
    e("txtAmount")->clear();
    e("txtWeight")->clear();
    if (combo(QStringLiteral("cboRegion"))->count()) combo(QStringLiteral("cboRegion"))->setCurrentIndex(0);
}

BookingEntry ConsignEntryWindow::entry() const { return consignEntry(); }

ConsignEntry ConsignEntryWindow::consignEntry() const
{
    auto text = [this](const char *name) { return edit(QLatin1String(name))->text(); };
    ConsignEntry c;
    c.bookingDate = dtpBookingDate->date();
    c.consignNo = text("txtConsignNo");
    c.bookingType = combo(QStringLiteral("cboBookingType"))->currentText();
    c.rateType = combo(QStringLiteral("cboRateType"))->currentText();
    c.contValue = text("txtContValue");
    c.bookingMode = combo(QStringLiteral("lstMode"))->currentText();
    c.weight = text("txtWeight");
    c.pickupCentre = combo(QStringLiteral("cboPickupCenter"))->currentText();
    c.cityCode = text("txtDestinationCode");
    c.destination = text("txtDestination");
    c.region = combo(QStringLiteral("cboRegion"))->currentText();
    c.partyCode = text("txtPartyCode");
    c.empCode = text("txtEmpCode");
    c.pieces = text("txtNoOfPcs");
    c.amountText = text("txtAmount");
    c.hubCode = mstrHubCode;
    c.orvConsignNo = text("txtOrvCNo");
    c.flyerNo = text("txtFlyerNo");
    c.orvContentValue = text("txtContentValue");
    for (int i = 0; i < 5; ++i) {
        c.fromAddr[i] = edit(QStringLiteral("txtFAddr%1").arg(i + 1))->text();
        c.toAddr[i] = edit(QStringLiteral("txtTAddr%1").arg(i + 1))->text();
    }
    return c;
}

void ConsignEntryWindow::fillModes(const QString &bookingType)
{
    const Session &s = session();
    QComboBox *list = combo(QStringLiteral("lstMode"));
    QStringList modes;
    auto add = [&](const char *mode, bool right) {
        if (right) modes << QLatin1String(mode);
    };
    if (bookingType == u"Normal") {
        add("Paid", s.gblnRightPaid);
        add("Acct. Party", s.gblnRightAccountParty);
        add("Not Paid", s.gblnRightNotPaid);
        add("To Pay", s.gblnRightToPay);
        add("I.O.C.", s.gblnRightIoc);
    } else if (bookingType == u"Concession") {
        add("Paid", s.gblnRightPaid);
    } else if (bookingType == u"Orvane" || bookingType == u"Orv Economic" || bookingType == u"International") {
        add("Paid", s.gblnRightPaid);
        add("Acct. Party", s.gblnRightAccountParty);
    } else if (bookingType == u"COD") {
        add("Acct. Party", true);
    } else {
        return;  // Bulk Party and any other text: the list stays
    }
    list->clear();
    list->addItems(modes);
    if (!modes.isEmpty()) list->setCurrentIndex(0);
}

bool ConsignEntryWindow::partyPath() const
{
    const QString type = combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
    return type == u"Concession" || type == u"Bulk Party" || type == u"Orv Economic";
}

bool ConsignEntryWindow::onBookingDate(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const Session &s = session();
    if (!inOpenMonth(dtpBookingDate->date(), s.gstrMonthDb)) {
        ui::showMessage(QStringLiteral("Check the Booking Date"), kEntryTitle);
        try {
            dtpBookingDate->setDate(dayInOpenMonth(db::serverDay(mainDb()), s.gstrMonthDb, QDate::currentDate().year()));
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
        return true;
    }
    label(QStringLiteral("lblDay"))->setText(QLocale(QLocale::English).dayName(dtpBookingDate->date().dayOfWeek()));
    QComboBox *pickup = combo(QStringLiteral("cboPickupCenter"));
    if (pickup->count()) pickup->setCurrentIndex(0);
    focus(pickup);
    return true;
}

bool ConsignEntryWindow::onConsignNo(QKeyEvent *k)
{
    QLineEdit *box = e("txtConsignNo");
    if (k->key() == Qt::Key_Up) {
        focus(combo(QStringLiteral("lstMode")));
        return true;
    }
    if (k->key() == Qt::Key_F1) {
        focus(combo(QStringLiteral("cboBookingType")));
        return true;
    }
    if (k->key() == Qt::Key_F3) {
        ShowManifestDetails();
        return true;
    }
    if (k->key() == Qt::Key_F2) {
        if (isAdministrator(session().gstrUserCategory)) openEditMode();
        return true;
    }
    if (!isEnter(k)) return false;
    const qint64 number = box->text().trimmed().toLongLong();
    if (number <= 0) return true;
    try {
        // Every stored row holds its number, a cancelled one too.
        const QVariant branch = db::scalar(mainDb(), QStringLiteral("SELECT BranchCode FROM Invoice WHERE ConsignmentNo = ?"), {number});
        if (branch.isValid()) {
            ui::showMessage(QStringLiteral("Consign No : ") + box->text().trimmed() + QStringLiteral(" Aleady Found in ")
                                + branch.toString().trimmed() + QStringLiteral(" Centre."),
                            kEntryTitle);
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    mdblLastConsignNo = number;
    e("txtWeight")->setText(QStringLiteral("0.250"));
    const bool orvane = combo(QStringLiteral("cboBookingType"))->currentText().trimmed() == u"Orvane";
    for (const char *name : {"txtOrvCNo", "txtFlyerNo", "txtContentValue"}) e(name)->setVisible(orvane);
    for (const char *name : {"lblOrvCNo", "lblFlyerNo", "lblOrvContentValue"}) label(QLatin1String(name))->setVisible(orvane);
    if (orvane) {
        e("txtOrvCNo")->setText(box->text());
        focus(e("txtFlyerNo"));
    } else {
        focus(e("txtDestinationCode"));
    }
    return true;
}

void ConsignEntryWindow::openEditMode()
{
    mstrGridCaller = QStringLiteral("ConsignGrid");
    EnableEntryFields(false);
    if (fraEdit->open()) return;
    mstrGridCaller.clear();
    EnableEntryFields(true);
    focus(e("txtConsignNo"));
}

bool ConsignEntryWindow::onCity(QKeyEvent *k, bool byName)
{
    if (k->key() == Qt::Key_Up && byName) {
        focus(e("txtDestinationCode"));
        return true;
    }
    return cityKey(k, byName, [this] { afterCity(); });
}

void ConsignEntryWindow::afterCity()
{
    m_city->closeList();
    const City &c = m_city->city();
    e("txtDestinationCode")->setText(c.code);
    e("txtDestination")->setText(c.name);
    mstrHubCode = c.hubCode;
    mstrCityRegion = c.region;
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    const int at = region->findText(c.region.trimmed());
    if (at >= 0) region->setCurrentIndex(at);
    const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
    focus(account || partyPath() ? static_cast<QWidget *>(e("txtPartyCode")) : e("txtWeight"));
}

bool ConsignEntryWindow::onPartyCode(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(e("txtDestination"));
        return true;
    }
    if (!isEnter(k)) return false;
    const QString code = e("txtPartyCode")->text().trimmed();
    const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
    try {
        const std::optional<PartyAddress> party =
            account ? findParty(mainDb(), code, workBranch()) : findPaidParty(mainDb(), code);
        if (!party) {
            ui::showMessage(QStringLiteral("Enter Correct Party Code"));
            return true;
        }
        e("txtFAddr1")->setText(party->name);
        for (int i = 0; i < 4; ++i) edit(QStringLiteral("txtFAddr%1").arg(i + 2))->setText(party->address[i]);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    if (account) {
        if (code.compare(mstrPartyCode, Qt::CaseInsensitive) != 0) e("txtEmpCode")->clear();
        focus(e("txtEmpCode"));
    } else {
        e("txtNoOfPcs")->setText(QStringLiteral("1"));
        focus(e("txtNoOfPcs"));
    }
    return true;
}

bool ConsignEntryWindow::onEmpCode(QKeyEvent *k)
{
    QLineEdit *box = e("txtEmpCode");
    if (k->key() == Qt::Key_Up) {
        const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
        focus(account ? e("txtPartyCode") : e("txtDestination"));
        return true;
    }
    if (!isEnter(k)) {
        // Digits, B and O only (upper-cased).
        const QString t = k->text();
        if (!t.isEmpty() && t[0].isPrint()) {
            const QChar c = t[0].toUpper();
            if (!c.isDigit() && c != u'B' && c != u'O') return true;
            box->insert(QString(c));
            return true;
        }
        return false;
    }
    const QString code = box->text().trimmed();
    if (code.isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Emp Code"));
        return true;
    }
    if (code.size() < 2) {
        ui::showMessage(QStringLiteral("Enter Correct Employee Code"));
        box->clear();
        return true;
    }
    e("txtNoOfPcs")->setText(QStringLiteral("1"));
    const bool normal = combo(QStringLiteral("cboRateType"))->currentText().trimmed() == u"NORMAL";
    e("txtContValue")->setText(normal ? QStringLiteral("100") : QString());
    focus(normal ? e("txtNoOfPcs") : e("txtContValue"));
    return true;
}

bool ConsignEntryWindow::onWeight(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        const bool account = combo(QStringLiteral("lstMode"))->currentText().trimmed() == kAcct;
        focus(account ? e("txtEmpCode") : e("txtDestination"));
        return true;
    }
    if (!isEnter(k)) return false;
    ConsignContext ctx = ConsignContext::fromSession();
    ctx.workBranch = workBranch();
    const ConsignResult r = saveConsignFromWeight(consignEntry(), ctx);
    QLineEdit *amount = e("txtAmount");
    if (r.amountText) amount->setText(*r.amountText);
    if (r.amountLocked) mblnAmountLocked = *r.amountLocked;
    amount->setReadOnly(mblnAmountLocked);
    if (r.amountEnabled) amount->setEnabled(*r.amountEnabled);
    for (const QString &n : r.notices) ui::showMessage(n);
    if (r.toAmount) {
        focus(amount);
        amount->selectAll();
        return true;
    }
    if (r.kind == SaveResult::Kind::Stored) afterSave(r);
    else showRefusal(r);
    return true;
}

bool ConsignEntryWindow::onAmount(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(e("txtWeight"));
        return true;
    }
    if (!isEnter(k)) return false;
    ConsignContext ctx = ConsignContext::fromSession();
    ctx.workBranch = workBranch();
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
        if (QLineEdit *box = edit(name)) box->setText(text);
    if (r.resetBookingDate) {
        const Session &s = session();
        try {
            dtpBookingDate->setDate(dayInOpenMonth(db::serverDay(mainDb()), s.gstrMonthDb, QDate::currentDate().year()));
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
    ResetEntry();
    e("txtAmount")->setText(QString::number(mdblRerateAmount, 'f', 2));
    if (r.empCode == u"-") e("txtEmpCode")->setText(QStringLiteral("-"));
    ++mdblLastConsignNo;
    label(QStringLiteral("lblRecCount"))->setText(QString::number(r.recordCount));
    e("txtConsignNo")->setText(QString::number(mdblLastConsignNo));
    e("txtWeight")->setText(QStringLiteral("0.250"));
    const bool normal = combo(QStringLiteral("cboRateType"))->currentText().trimmed() == u"NORMAL";
    e("txtContValue")->setText(normal ? QStringLiteral("100") : QString());
    focus(e("txtConsignNo"));
}

void ConsignEntryWindow::ShowManifestDetails()
{
    msgQuery->setRowCount(0);
    try {
        const QList<QStringList> rows = manifestRowsOf(mainDb(), e("txtConsignNo")->text().trimmed().toLongLong());
        msgQuery->setRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c) msgQuery->setItem(r, c + 1, new QTableWidgetItem(rows[r][c]));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    fraManifest->show();
    msgQuery->setFocus();
}

}  // namespace booking
