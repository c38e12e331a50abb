#include "booking/screens/frmconcessionbookingmf.h"

#include "booking/form/consigneeblock.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/prints/premiumprints.h"
#include "booking/save/automanifest.h"
#include "booking/save/lookups.h"
#include "booking/save/olderconcessionsave.h"
#include "booking/save/printchoice.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
#include "booking/screens/frmconcessionbooking.h"
#include "booking/screens/frmconcessionprints.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "devices/scaleweight.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace booking {

namespace {

const QString kOrvane = QStringLiteral("Orvane");
const QString kConcession = QStringLiteral("Concession");

QString trimmedText(const QComboBox *c)
{
    return c->currentText().trimmed();
}

}  // namespace

BookingTraits ConcessionBookingWindow::olderTraits()
{
    using K = FieldKind;
    BookingTraits t;
    t.objectName = QStringLiteral("frmInvBookingConcessionMF");
    t.windowTitle = QStringLiteral("Zavonex  -   Counter Booking");
    t.title = kCounterBooking;
    t.titlePicture = QStringLiteral("CounterBooking.jpg");
    t.modes = {{charges::kPaid, &Session::gblnRightPaid},
               {charges::kAcctParty, &Session::gblnRightAccountParty, true},
               {QStringLiteral("Not Paid"), &Session::gblnRightNotPaid},
               {QStringLiteral("To Pay"), &Session::gblnRightToPay},
               {charges::kIoc, &Session::gblnRightIoc}};
    t.blocks.party = t.blocks.contents = t.blocks.pincode = t.blocks.manifestDestination = true;
    t.blocks.scaleWeight = session().gblnScaleWeight;  // this PC weighs parcels on its scale
    t.number = machineNumbers();
    t.checks = olderConcessionSaveChecks();
    t.columns = olderConcessionColumns();
    using namespace fieldtable;
    FieldDef list = kept(field("txtList", "", 40, K::Upper, 5, 4), true);
    list.ownEscape = true;
    FieldDef weight = text(field("txtWeight", "Weight :", 9, K::Weight, -1, 0), "0.250");
    weight.unit = QStringLiteral("Kgs.");
    FieldDef pinCode = field("txtPinCode", "Pincode", 6, K::Digits, -1, 0);
    pinCode.fits = QStringLiteral("000000");  // the six digits shown whole in the charge strip
    FieldDef pickup = named(field("txtPickup", "Pickup Staff Name", 30, K::Upper, 7, 0, 2), "lblPickup");
    pickup.helper = true;
    t.fields = {kept(field("lblPreConNo", "Pre. Con No :", 0, K::Label, 0, 0)), field("txtConsignNo", "Con. No. :", 14, K::Digits, 0, 2),
                kept(field("lbldate", "Date:", 0, K::Label, 0, 4)), kept(field("lblTime", "Time:", 0, K::Label, 0, 6)),
                kept(field("cboBookingType", "Booking Type", 0, K::Combo, 1, 0), true), kept(field("cboBranch", "Branch", 0, K::Combo, 1, 2)),
                field("txtDestinationCode", "City Code", 10, K::CityCode, 2, 0),
                field("txtDestination", "Destination :", 25, K::UpperText, 2, 2, 2),
                kept(text(field("lblF1", "", 0, K::Label, 2, 5), "F1 - City List")),
                kept(text(field("lblManifestKey", "", 0, K::Label, 2, 6), "F4 - Manifest Close")),
                kept(text(field("lblF3ManifestKey", "", 0, K::Label, 2, 7), "F3 - All MF Close")),
                kept(named(field("txtPostalCode", "Pincode", 6, K::Digits, 3, 0), "lblPostalCode"), true),
                kept(field("cboChoice", "Booking Mode", 0, K::Combo, 3, 2)), field("cboRegion", "Region", 0, K::Combo, 3, 4),
                kept(named(field("txtPartyCode", "Party Code :", 10, K::Upper, 4, 0), "lblAcctCode")),
                kept(partyNameField(4, 2, 2)), list,
                kept(named(text(field("txtNoOfDocs", "No.Of Docs", 6, K::Digits, 5, 0), "1"), "lblNoofDoc"), true),
                kept(field("txtEmpCode", "Enter Emp Code", 4, K::Plain, 5, 2), true), pickup,  // letters keep their case
                field("cboType", "Type :", 0, K::Combo, -1, 0), weight, text(field("txtPieces", "Pieces :", 5, K::Plain, -1, 0), "1"),
                text(field("txtAmount", "Amount :", 21, K::Amount, -1, 0), "0.00"), districtField(-1, 0),
                pinCode, field("txtSortingCode", "Sorting Code", 10, K::ReadOnly, -1, 0)};
    for (FieldDef d : ManifestBlock::fields(6, 0)) {
        if (d.name == u"txtMFDest") {
            d.caption = QStringLiteral("Manifest Destination");
            d.helper = d.ownEscape = true;  // Esc goes to Exit, the entry kept
        }
        t.fields << d;
    }
    CounterRoadTraits &r = t.road;
    r.accountFields = {QStringLiteral("txtEmpCode")};
    r.regionOfCity = true;
    return t;
}

QStringList OlderConcessionBookingWindow::modesOfType(const QString &type, bool atBranch)
{
    const QString t = type.trimmed();
    if (t == u"Normal")
        return {charges::kPaid, charges::kAcctParty, QStringLiteral("Not Paid"), QStringLiteral("To Pay"), charges::kIoc};
    if (t == kOrvane || t == u"Orv Economic" || t == u"International") return {charges::kPaid, charges::kAcctParty};
    if (t == kConcession || atBranch) return {charges::kPaid};
    return {};
}

OlderConcessionBookingWindow::OlderConcessionBookingWindow(QWidget *parent) : BookingForm(ConcessionBookingWindow::olderTraits(), parent)
{
    const Session &s = session();
    setWindowTitle(windowTitle().trimmed() + QStringLiteral(" Booked By-") + s.gstrOperatorName);
    QComboBox *types = combo(QStringLiteral("cboBookingType"));
    types->addItem(QStringLiteral("Normal"));
    if (s.gblnConcessionBooking) types->addItem(kConcession);
    if (s.gblnOrvBooking) types->addItems({kOrvane, QStringLiteral("Orv Economic")});
    types->addItems({QStringLiteral("Bulk Party"), QStringLiteral("International")});
    types->setCurrentIndex(-1);
    QComboBox *type = combo(QStringLiteral("cboType"));
    type->clear();
    type->addItem(QStringLiteral("Doc"));
    if (s.gblnScaleWeight) type->addItem(QStringLiteral("Non"));
    type->setCurrentIndex(0);
    m_manifest->setManifesting(true);
    for (const char *name : {"lblPickup", "lblNoofDoc", "lblF1", "lblManifestKey", "lblF3ManifestKey"}) label(QLatin1String(name))->hide();
    // The city hints keep their room while hidden: showing them widens no window.
    for (const char *name : {"lblF1", "lblManifestKey", "lblF3ManifestKey"}) {
        QLabel *hint = label(QLatin1String(name));
        QSizePolicy p = hint->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        hint->setSizePolicy(p);
    }
    // The city hints: F1 while the code or the name box has the focus, the packet keys
    // while the code box has it.
    {
        const QPointer<QWidget> codeBox = e("txtDestinationCode"), nameBox = e("txtDestination");
        const QPointer<QLabel> f1 = label(QStringLiteral("lblF1")), f4 = label(QStringLiteral("lblManifestKey")),
                               f3 = label(QStringLiteral("lblF3ManifestKey"));
        connect(qApp, &QApplication::focusChanged, f1, [codeBox, nameBox, f1, f4, f3](QWidget *, QWidget *now) {
            if (!f1 || !f4 || !f3) return;  // the window is going
            const bool code = codeBox && now == codeBox;
            f1->setVisible(code || (nameBox && now == nameBox));
            f4->setVisible(code);
            f3->setVisible(code);
        });
    }
    for (const char *name : {"txtPickup", "txtNoOfDocs", "txtList"}) e(name)->hide();

    const QString dest = QStringLiteral("txtMFDest");
    Road road = ui::withAfter(counterRoad(), QStringLiteral("txtConsignNo"),
                              RoadStep{QStringLiteral("cboBookingType"), [this](QKeyEvent *k) { return isEnter(k) && bookingTypeEnter(); }});
    road = ui::withAfter(std::move(road), QStringLiteral("lstSearch"),
                         Road{{dest, [this](QKeyEvent *k) { return toExit(k) || onManifestDestination(k); }}});
    roadStep(road, QStringLiteral("txtConsignNo")).next = QStringLiteral("cboBookingType");
    roadStep(road, QStringLiteral("txtPinCode")).next = dest;  // the pincode list goes to Save itself
    roadStep(road, QStringLiteral("txtPartyCode")).otherNext = QStringLiteral("txtEmpCode");
    roadStep(road, QStringLiteral("txtTAddr5")).next = QStringLiteral("cboType");  // the type before the weight
    useCounterRoad(road);
    // The older form's own handlers where its road leaves the counter's.
    onKeyBefore(combo(QStringLiteral("cboChoice")), [this](QKeyEvent *k) {
        if (!isEnter(k)) return false;
        choiceEnter();
        return true;
    });
    onKeyBefore(e("txtDestinationCode"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up && k->modifiers() == Qt::NoModifier) {  // back to the booking type, the city list closed
            if (QWidget *cities = findChild<QWidget *>(QStringLiteral("lstCity"))) {
                cities->hide();
                cities->setEnabled(false);
            }
            focus(combo(QStringLiteral("cboBookingType")));
            return true;
        }
        if (k->key() != Qt::Key_F3 && k->key() != Qt::Key_F4) return false;
        closePackets(k->key() == Qt::Key_F3);
        return true;
    });
    // The party by the booking type's master (and for "Orv Economic" the mode's), by its
    // code or by the name search.
    m_party->search = [this](const QString &typed) {
        return olderFormPartySearch(gcnMain(), bookingType(), mode(), typed, m_workBranch, QDate::currentDate());
    };
    onKeyBefore(e("txtPartyCode"), [this](QKeyEvent *k) {
        const QString type = bookingType();
        const bool searched = type == u"Normal" || type == kOrvane || type == u"Orv Economic" || type == u"Bulk Party"
            || type == u"International";
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) return type != u"Normal";  // the search of "Normal" only
        if (!isEnter(k)) return false;
        QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
        if (!filled(e("txtPartyCode"))) {
            if (type == kConcession) {  // no search for a concession party
                e("txtList")->hide();
                parties->hide();
            }
            return !searched;  // the search opens for the types that have one
        }
        const QString code = e("txtPartyCode")->text().trimmed();
        try {
            const auto party = olderFormParty(gcnMain(), type, mode(), code, m_workBranch, QDate::currentDate());
            if (!party && type == kConcession) {
                e("txtList")->hide();
                parties->hide();
                ui::showMessage(QStringLiteral("Enter Correct Concession/Bulk Party Code"));
                e("txtPartyCode")->clear();
                focus(e("txtPartyCode"));
                return true;
            }
            if (!party) {  // the party list of the last search, nothing chosen
                parties->setEnabled(true);
                parties->show();
                parties->setCurrentRow(-1);
                focus(parties);
                return true;
            }
            m_party->setParty(code, party->name);
            m_from->line(0)->setText(party->name);
            for (int i = 0; i < 4; ++i) m_from->line(i + 1)->setText(party->address[i]);
            for (int i = 0; i < 5; ++i) m_from->line(i)->setEnabled(false);
            if (mode() == charges::kAcctParty && code != mstrLastPartyCode) {
                e("txtEmpCode")->clear();
                focus(e("txtEmpCode"));
            } else {
                focus(m_to->line(0));
            }
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
        }
        return true;
    });
    // An account party taken by its code locks the consignor lines it filled.
    onKeyAfter(e("txtPartyCode"), [this](QKeyEvent *k, bool) {
        if (isEnter(k) && mode() == charges::kAcctParty && !m_party->name.trimmed().isEmpty())
            for (int i = 0; i < 5; ++i) m_from->line(i)->setEnabled(false);
    });
    // Contents line 1 is needed: a blank one is told so.
    onKeyBefore(e("txtContain1"), [this](QKeyEvent *k) {
        if (!isEnter(k) || filled(e("txtContain1"))) return false;
        ui::showMessage(QStringLiteral("Enter Contains Entry"));
        e("txtContain1")->clear();
        return true;
    });
    // The destination's name takes letters (as capitals), the slash, the point and the blank.
    ui::KeyRouter::install(e("txtDestination"))->setCharRule([](int c) {
        if (c < 32) return c;
        const int up = QChar(c).toUpper().unicode();
        return (up >= 'A' && up <= 'Z') || c == '/' || c == '.' || c == ' ' ? up : 0;
    });
    // The address lines: this form's Enter and Up (mobile questions, the ten-digit test,
    // the premium booking's every line), and line 3's mobile mode while it has the focus.
    lblSMSStatus = mobileLineHint(m_to->line(2), this);
    for (int i = 0; i < 5; ++i)
        for (const bool from : {true, false})
            onKeyBefore((from ? m_from : m_to)->line(i), [this, from, i](QKeyEvent *k) { return addressKey(from, i, k); });
    for (const bool from : {true, false}) {
        QLineEdit *three = (from ? m_from : m_to)->line(2);
        ui::KeyRouter::install(three)->setCharRule([this, from](int c) {
            if (c < 32) return c;
            if (mobileMode(from)) return (c >= '0' && c <= '9') || c == '\'' ? c : 0;
            return c == '\'' ? 0 : int(QChar(c).toUpper().unicode());
        });
        ui::KeyRouter::install(three)->onFocus([this, from, three] {
            const bool mobile = mobileMode(from);
            lblSMSStatus->setVisible(mobile);
            three->setMaxLength(mobile ? 10 : 30);
        });
    }
    onKey(e("txtNoOfDocs"), [this](QKeyEvent *k) { return isEnter(k) && documentCountEnter(); });
    onKey(e("txtEmpCode"), [this](QKeyEvent *k) {
        if (isEnter(k)) return empCodeEnter();
        return staffCodeKeyRefused(k);
    });
    onKey(e("txtPickup"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) {
            focus(m_to->line(4));
            return true;
        }
        return isEnter(k) && pickupEnter();
    });
    onKeyBefore(combo(QStringLiteral("cboType")), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up && combo(QStringLiteral("cboType"))->currentIndex() == 0) {
            e("txtAmount")->setEnabled(true);
            e("txtAmount")->setText(QStringLiteral("0.00"));
            focus(m_to->lastFilled());
            return true;
        }
        if (!isEnter(k)) return false;
        typeEnter();
        return true;
    });
    onKeyBefore(e("txtWeight"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) {
            focus(combo(QStringLiteral("cboType")));
            return true;
        }
        return isEnter(k) && weightEnter();
    });
    onKeyBefore(txtContainValue, [this](QKeyEvent *k) { return isEnter(k) && containValueEnter(); });
    onKeyBefore(e("txtPieces"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Up) {
            focus(fraNonDocument->isEnabled() && fraNonDocument->isVisible() ? static_cast<QWidget *>(txtContainValue)
                                                                             : combo(QStringLiteral("cboType")));
            return true;
        }
        return isEnter(k) && piecesEnter();
    });
    // "Concession &Print": the bill of any range of a party's concession bookings.
    ConcessionRangeFrame range;
    range.fromCaption = QStringLiteral("From Consignment No");
    range.toCaption = QStringLiteral("To Consignment No.");
    range.anyPartyOfPcDay = true;
    range.podAndReprint = false;
    range.print = [this](qint64 first, qint64 last, const QString &party) {
        printRangeBill(gcnMain(), first, last, party, mstrBookingTime, m_workBranch);
    };
    new ConcessionPrintControls(this, cmdNew, cmdExit, PodVariant::Booking, std::move(range));
    ResetEntry();
    EnableEntryFields(true);
    proposeNumber();
    e("txtConsignNo")->setText(QString::number(nextConsignNo()));
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(false);
}

QString OlderConcessionBookingWindow::bookingType() const
{
    return trimmedText(combo(QStringLiteral("cboBookingType")));
}

bool OlderConcessionBookingWindow::modeOffered(const QString &mode) const
{
    const QStringList offered = modesOfType(bookingType(), true);
    return offered.contains(mode);
}

void OlderConcessionBookingWindow::ResetEntry()
{
    BookingForm::ResetEntry();
    mdblDocWeightLimit = 0;
    if (m_from)
        for (int i = 0; i < 5; ++i) m_from->line(i)->setEnabled(true);
}

// The first number of a series takes the first booking type.
void OlderConcessionBookingWindow::numberStartsSeries()
{
    QComboBox *types = combo(QStringLiteral("cboBookingType"));
    if (types->count()) types->setCurrentIndex(0);
}

bool OlderConcessionBookingWindow::smsCity() const
{
    const QString code = e("txtDestinationCode")->text().trimmed();
    if (code.isEmpty()) return false;
    try {
        return db::scalar(gcnMain(), QStringLiteral("SELECT 1 FROM TBL_SMS_CITY_MASTER WHERE CityCode = ?"), {code}).isValid();
    } catch (const db::DbError &) {
        return false;
    }
}

bool OlderConcessionBookingWindow::mobileMode(bool from) const
{
    const QString type = bookingType(), m = mode();
    if (type != u"Normal") return false;
    if (from) return m == charges::kPaid;
    return (m == charges::kPaid || m == charges::kAcctParty) && smsCity();
}

bool OlderConcessionBookingWindow::addressKey(bool from, int i, QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up && k->modifiers() == Qt::NoModifier) {
        addressUp(from, i);
        return true;
    }
    if (!isEnter(k)) return false;
    return addressEnter(from, i);
}

// The ten digits of a mobile line 3: refused lines are emptied and keep the focus.
bool OlderConcessionBookingWindow::tenDigitsTaken(QLineEdit *line)
{
    const QString t = line->text().trimmed();
    bool numeric = false;
    t.toDouble(&numeric);
    if (t.size() != 10 || !numeric) {
        ui::showMessage(t.size() != 10 ? QStringLiteral("Enter 10 Digits Mobile No.") : QStringLiteral("Enter Mobile No. (10 digits)"));
        line->clear();
        focus(line);
        return false;
    }
    return true;
}

bool OlderConcessionBookingWindow::lineThreeEnter(bool from)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *three = block->line(2);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : combo(QStringLiteral("cboType"));
    const bool premium = bookingType() == kOrvane;
    if (!filled(three)) {
        if (premium) {
            ui::showMessage(from ? QStringLiteral("Enter From Address 3") : QStringLiteral("Enter To Address 3"),
                            QStringLiteral("Orvane Booking"));
            return true;
        }
        if (filled(block->line(3))) return focus(block->line(3)), true;
        if (filled(block->line(4))) return focus(block->line(4)), true;
        if (mobileMode(from)) {
            if (!ui::askYesNo(QStringLiteral("Do You Want to Enter Mobile No."))) focus(after);
            return true;
        }
        focus(after);
        return true;
    }
    if (from) {
        if (!mobileMode(true)) return focus(block->line(3)), true;
        if (tenDigitsTaken(three)) focus(after);
        return true;
    }
    if (premium || !smsCity()) return focus(block->line(3)), true;
    if (!mobileMode(false)) return focus(after), true;
    if (tenDigitsTaken(three)) focus(after);
    return true;
}

// A premium booking's line 5: the sender's or receiver's phone.
bool OlderConcessionBookingWindow::lineFiveEnter(bool from)
{
    QLineEdit *five = (from ? m_from : m_to)->line(4);
    const QString t = five->text().trimmed();
    bool numeric = false;
    t.toDouble(&numeric);
    if (t.isEmpty()) {
        ui::showMessage(from ? QStringLiteral("Enter Mobile/Phone No.") : QStringLiteral("Enter To Address 5"),
                        QStringLiteral("Orvane Booking"));
        return true;
    }
    if (!from && t.size() < 10) {
        ui::showMessage(QStringLiteral("Enter 10 digit Mobile No."));
        return true;
    }
    if (!numeric) {
        ui::showMessage(QStringLiteral("Enter Mobile/Phone No"), QStringLiteral("Orvane"));
        five->clear();
        return true;
    }
    if (from) return focus(m_to->line(0)), true;
    label(QStringLiteral("lblPickup"))->show();
    e("txtPickup")->show();
    focus(e("txtPickup"));
    return true;
}

bool OlderConcessionBookingWindow::addressEnter(bool from, int i)
{
    AddressBlock *block = from ? m_from : m_to;
    QLineEdit *line = block->line(i);
    QWidget *after = from ? static_cast<QWidget *>(m_to->line(0)) : combo(QStringLiteral("cboType"));
    const bool premium = bookingType() == kOrvane;
    switch (i) {
    case 0:
        if (filled(line)) focus(block->line(1));
        return true;
    case 1:
        if (!filled(line)) return true;
        if (from) return focus(block->line(2)), true;
        if (mobileMode(false)) {
            focus(ui::askYesNo(QStringLiteral("Do You Want to Enter Mobile No.?")) ? static_cast<QWidget *>(block->line(2)) : after);
            return true;
        }
        focus(premium ? static_cast<QWidget *>(block->line(2)) : after);
        return true;
    case 2:
        return lineThreeEnter(from);
    case 3:
        if (filled(line)) return focus(block->line(4)), true;
        if (premium) {
            ui::showMessage(from ? QStringLiteral("Enter From Address 4") : QStringLiteral("Enter To Address 4"),
                            QStringLiteral("Orvane Booking"));
            return true;
        }
        focus(filled(block->line(4)) ? static_cast<QWidget *>(block->line(4)) : after);
        return true;
    default:
        if (premium) return lineFiveEnter(from);
        focus(after);
        return true;
    }
}

void OlderConcessionBookingWindow::addressUp(bool from, int i)
{
    AddressBlock *block = from ? m_from : m_to;
    if (i == 0) {
        if (from) return focus(combo(QStringLiteral("cboRegion")));
        if (mode() == charges::kAcctParty) {
            combo(QStringLiteral("cboRegion"))->setEnabled(true);
            return focus(combo(QStringLiteral("cboRegion")));
        }
        for (int j = 4; j >= 1; --j)
            if (filled(m_from->line(j))) return focus(m_from->line(j));
        return focus(m_from->line(0));
    }
    for (int j = i - 1; j >= 1; --j)
        if (filled(block->line(j))) return focus(block->line(j));
    focus(block->line(0));
}

// The booking type chooses the modes offered (rights still apply), the branches (main
// branches for a concession), and whether the pickup staff is asked.
bool OlderConcessionBookingWindow::bookingTypeEnter()
{
    const QString type = bookingType();
    if (type.isEmpty()) {
        ui::showMessage(QStringLiteral("Select Booking Type"));
        return true;
    }
    const QStringList modes = modesOfType(type, false);
    if (!modes.isEmpty()) {
        QComboBox *choice = combo(QStringLiteral("cboChoice"));
        const Session &s = session();
        choice->clear();
        for (const ModeRight &m : traits().modes)
            if (modes.contains(m.mode) && (!m.right || s.*(m.right))) choice->addItem(m.mode);
        if (choice->count()) choice->setCurrentIndex(0);
        if (type == kConcession) mintChoiceIndex = 0;
        const bool pickup = type == kOrvane;
        if (type == kOrvane || type == kConcession || type == u"Normal") {
            label(QStringLiteral("lblPickup"))->setVisible(pickup);
            e("txtPickup")->setVisible(pickup);
        }
    }
    try {
        const QList<BranchName> all = branches(gcnConfig());
        QList<BranchName> offered;
        const bool mainOnly = type == kConcession;
        for (const BranchName &b : all)
            if (!mainOnly || b.mainBranch) offered << b;
        if (!offered.isEmpty()) {
            QComboBox *branch = combo(QStringLiteral("cboBranch"));
            branch->clear();
            int chosen = 0;
            for (const BranchName &b : offered) {
                branch->addItem(b.name, b.code);
                if (b.name == session().gstrBranchName) chosen = branch->count() - 1;
            }
            branch->setCurrentIndex(chosen);
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
    focus(combo(QStringLiteral("cboBranch")));
    return true;
}

void OlderConcessionBookingWindow::docWeightLimitFromRegion()
{
    mdblDocWeightLimit = trimmedText(combo(QStringLiteral("cboRegion"))) == u"NORTH" ? 0.25 : 0.5;
    if (m_scale) m_scale->setTypedLimit(mdblDocWeightLimit);
}

// The mode: its index kept, the party code emptied for a new booking type, the region of
// the destination, the document limit, then the party, the document count or the consignor.
void OlderConcessionBookingWindow::choiceEnter()
{
    QComboBox *choice = combo(QStringLiteral("cboChoice"));
    if (!choice->currentText().trimmed().isEmpty()) mintChoiceIndex = choice->currentIndex();
    const QString type = bookingType();
    QLineEdit *party = e("txtPartyCode");
    if (type != mstrLastBookingType) party->clear();
    const QString m = mode();
    if (m == charges::kPaid) {
        e("txtEmpCode")->setEnabled(false);
        for (int i = 0; i < 5; ++i) m_from->line(i)->setEnabled(true);
        clearPartyName();
        if (type == u"Normal" || type == kOrvane || type == u"International") party->clear();
    }
    QComboBox *region = combo(QStringLiteral("cboRegion"));
    int at = region->count() - 1;
    for (int i = 0; i < region->count(); ++i)
        if (region->itemText(i).trimmed() == m_city->city().region) {
            at = i;
            break;
        }
    region->setCurrentIndex(at);
    docWeightLimitFromRegion();
    QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
    auto showParty = [&](bool shown) {
        label(QStringLiteral("lblAcctCode"))->setVisible(shown);
        party->setVisible(shown);
        party->setEnabled(shown);
        if (!shown) {
            parties->hide();
            parties->setEnabled(false);
        }
    };
    const bool concession = type == kConcession;
    label(QStringLiteral("lblNoofDoc"))->setVisible(concession && m != charges::kAcctParty);
    e("txtNoOfDocs")->setVisible(concession && m != charges::kAcctParty);
    if (m == charges::kAcctParty) {
        showParty(true);
        e("txtEmpCode")->setEnabled(true);
        focus(party);
    } else if (concession) {
        showParty(true);
        if (m_run.count != 0) {
            focus(party);
        } else {
            e("txtNoOfDocs")->setText(QStringLiteral("1"));
            m_run.first = m_run.last = consignNoValue(e("txtConsignNo")->text());
            focus(e("txtNoOfDocs"));
        }
    } else if (type == u"Bulk Party" || type == u"Orv Economic") {
        showParty(true);
        focus(party);
    } else {
        showParty(false);
        focus(m_from->line(0));
    }
}

bool OlderConcessionBookingWindow::documentCountEnter()
{
    QLineEdit *docs = e("txtNoOfDocs");
    if (bookingType() != kConcession) {
        ui::showMessage(QStringLiteral("Select Correct Booking Type"));
        focus(combo(QStringLiteral("cboBookingType")));
        return true;
    }
    if (!filled(docs)) {
        ui::showMessage(QStringLiteral("Enter No. Of Consignment Booking Docs"));
        return true;
    }
    if (charges::fieldValue(docs->text()) == 1) e("txtPartyCode")->clear();
    e("txtPostalCode")->hide();
    focus(e("txtPartyCode"));
    return true;
}

bool OlderConcessionBookingWindow::empCodeEnter()
{
    QLineEdit *box = e("txtEmpCode");
    if (!filled(box)) {
        ui::showMessage(QStringLiteral("Enter Emp Code"));
        return true;
    }
    if (box->text().size() < 2) {
        ui::showMessage(QStringLiteral("Enter Correct Employee Code"));
        box->clear();
        return true;
    }
    focus(m_to->line(0));
    return true;
}

bool OlderConcessionBookingWindow::pickupEnter()
{
    if (bookingType() == kOrvane && !filled(e("txtPickup"))) {
        ui::showMessage(QStringLiteral("Enter Pickup staff Name"), QStringLiteral("Orvane Booking"));
        return true;
    }
    focus(combo(QStringLiteral("cboType")));
    return true;
}

// The type: a document hides the contents, a parcel asks them with "Parcel" on line 1
// (its weight from the scale); a premium booking asks the contents first.
void OlderConcessionBookingWindow::typeEnter()
{
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    if (t != u"Non" && t != u"Doc") {
        ui::showMessage(QStringLiteral("Please Choose The Correct Type"), kCounterBooking);
        return;
    }
    docWeightLimitFromRegion();
    if (bookingType() == kOrvane) {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        focus(txtContain[0]);
        return;
    }
    if (t == u"Doc") {
        fraNonDocument->setEnabled(false);
        fraNonDocument->hide();
        for (QLineEdit *c : txtContain) c->clear();
        txtContainValue->clear();
        e("txtWeight")->setReadOnly(false);
    } else {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        txtContain[0]->setText(QStringLiteral("Parcel"));
        e("txtWeight")->setReadOnly(m_scale != nullptr);
    }
    focus(e("txtWeight"));
}

// The charge of the weight by mode and booking type.
void OlderConcessionBookingWindow::priceWeight(double weight)
{
    const QString region = trimmedText(combo(QStringLiteral("cboRegion")));
    const QString party = e("txtPartyCode")->text().trimmed();
    const QString type = bookingType();
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    QLineEdit *amount = e("txtAmount");
    const QString m = mode();
    auto shown = [&](double value) {
        amount->setText(QString::number(value, 'f', 2));
        mdblMinimumRate = amount->text().toDouble();
    };
    if (m == charges::kAcctParty) {
        if (type == kOrvane) {
            amount->setText(QStringLiteral("0.00"));
            amount->setEnabled(true);
        } else {
            mdblAmount = GetPartyAmount(gcnMain(), party, region, weight, today, QString(), QString()).amount;
        }
    } else if (m == charges::kIoc) {
        amount->setText(QStringLiteral("0.00"));
        amount->setEnabled(false);
    } else if (m == charges::kPaid) {
        if (type == u"Normal") {
            shown(GetPaidPartyAmount(gcnMain(), today, m_workBranch, region, weight, QString(), QString(), QString(), 0));
        } else if (type == kConcession || type == u"Orv Economic") {
            shown(GetPaidPartySlabAmount(gcnMain(), party, region, weight, today).amount);
        } else if (type == u"Bulk Party") {
            shown(GetBulkPartySlabAmount(gcnMain(), party, region, weight, today).amount);
            amount->setEnabled(false);
        } else {
            amount->setText(QStringLiteral("0.00"));
            amount->setEnabled(true);
        }
    }
}

bool OlderConcessionBookingWindow::weightEnter()
{
    QLineEdit *weight = e("txtWeight");
    QString text = weight->text().trimmed();
    if (text.isEmpty()) return true;
    if (charges::fieldValue(text) <= 0) {
        ui::showMessage(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        weight->clear();
        return true;
    }
    if (text.startsWith(QLatin1Char('.'))) text.prepend(QLatin1Char('0'));
    const double w = charges::fieldValue(text);
    if (combo(QStringLiteral("cboType"))->currentText() == u"Doc" && std::llround(w * 1000) > std::llround(mdblDocWeightLimit * 1000)) {
        ui::showMessage(QStringLiteral("Select the correct Document Type"));
        weight->clear();
        focus(combo(QStringLiteral("cboType")));
        return true;
    }
    weight->setText(QString::number(w, 'f', 3));
    m_from->remember();
    m_to->remember();
    try {
        priceWeight(w);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return true;
    }
    focus(combo(QStringLiteral("cboType"))->currentText() == u"Doc" ? static_cast<QWidget *>(e("txtPieces")) : txtContain[0]);
    return true;
}

bool OlderConcessionBookingWindow::containValueEnter()
{
    const QString t = txtContainValue->text().trimmed();
    if (bookingType() == kOrvane && (t.isEmpty() || charges::fieldValue(t) == 0)) {
        ui::showMessage(QStringLiteral("Enter Contain Value"), QStringLiteral("Orvane"));
        return true;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return true;
    }
    txtContainValue->setText(QString::number(v, 'f', 2));
    if (bookingType() == kOrvane) {
        e("txtWeight")->setReadOnly(combo(QStringLiteral("cboType"))->currentText() != u"Doc" && m_scale);
        focus(e("txtWeight"));
    } else {
        focus(e("txtPieces"));
    }
    return true;
}

// The district step: the destination's district into the district box and on to the
// pincode, else the district box.
void OlderConcessionBookingWindow::districtStep()
{
    e("txtAmount")->setEnabled(false);
    const QString district = m_city->city().district;
    if (!district.isEmpty()) {
        e("txtPostalName")->setText(district);
        focus(e("txtPinCode"));
    } else {
        focus(e("txtPostalName"));
    }
}

bool OlderConcessionBookingWindow::piecesEnter()
{
    QLineEdit *pieces = e("txtPieces");
    const QString t = pieces->text().trimmed();
    const QString m = mode(), type = bookingType();
    const bool typedType = type == kOrvane || type == u"International";
    QLineEdit *amount = e("txtAmount");
    if (!t.isEmpty()) {
        bool number = false;
        const double n = t.toDouble(&number);
        if (number && n > 1) pieces->setText(QStringLiteral("1+") + QString::number(static_cast<qint64>(n) - 1));
        if (m == charges::kIoc || m == charges::kAcctParty) {
            if (typedType) {
                amount->setEnabled(true);
                focus(amount);
            } else {
                districtStep();
            }
        } else if (type == u"Bulk Party" || type == u"Orv Economic") {
            districtStep();
        } else {
            amount->setEnabled(true);
            focus(amount);
        }
    }
    if (m == charges::kAcctParty) {
        amount->setEnabled(typedType);
        if (typedType) focus(amount);
    }
    return true;
}

// F3: every open "HOTC" packet of this PC of today (the PC's date) closed; F4: those of
// the destination typed.
void OlderConcessionBookingWindow::closePackets(bool all)
{
    closeHotcPackets(all, QDate::currentDate());
}

ConcessionEntry OlderConcessionBookingWindow::concessionEntry() const
{
    ConcessionEntry c;
    static_cast<BookingEntry &>(c) = entry();
    c.bookingType = combo(QStringLiteral("cboBookingType"))->currentText();
    c.branchCode = combo(QStringLiteral("cboBranch"))->currentData().toString();
    c.pickup = edit(QStringLiteral("txtPickup"))->text();
    c.empCode = edit(QStringLiteral("txtEmpCode"))->text();
    c.bookingAmount = mdblAmount;
    c.tariffMinimum = mdblMinimumRate;
    c.docWeightLimit = mdblDocWeightLimit;
    return c;
}

const SaveResult &OlderConcessionBookingWindow::storeEntry()
{
    ConcessionContext context = ConcessionContext::fromSession();
    context.workBranch = m_workBranch;
    m_olderSaved = saveOlderConcessionBooking(concessionEntry(), context);
    return m_olderSaved;
}

// After the commit: a failed step told, the manifest's message, the run counted, the
// question and the prints of the mode and type.
void OlderConcessionBookingWindow::afterStored(const SaveResult &)
{
    const ConcessionResult &r = m_olderSaved;
    const qint64 n = r.row.ConsignmentNo;
    for (const QString &failure : r.afterCommitFailures)
        ui::showMessage(QStringLiteral("Booking %1 saved; %2").arg(n).arg(failure), kCounterBooking, ui::Icon::Warning);
    if (!r.manifestMessage.isEmpty()) ui::showMessage(r.manifestMessage, r.manifestTitle);
    mstrLastBookingType = r.row.BOOKING_TYPE;
    const bool billDue = m_run.add(r.row.BOOKING_TYPE, n, charges::fieldValue(e("txtNoOfDocs")->text()));
    if (ui::showMessage(QStringLiteral("Do You Want to Print"), {}, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        printStored(r, billDue);
    if (m_postOffice) m_postOffice->recheckCount = 0;
    e("txtPickup")->clear();
}

void OlderConcessionBookingWindow::printStored(const ConcessionResult &r, bool billDue)
{
    const QList<OlderPrint> prints =
        olderConcessionPrints(r.row.TransactionMode, r.row.BOOKING_TYPE, session().gblnOrvPrint, billDue);
    NotePrintData d = printData(r);
    d.bookingType = r.row.BOOKING_TYPE;  // the note's "Orvane" line
    const qint64 n = r.row.ConsignmentNo;
    bool ok = true;
    for (OlderPrint p : prints) {
        switch (p) {
        case OlderPrint::CashReceipt:
            ok = printNote(cashReceiptLayoutWith(d, kOlderConcessionReceipt), kCashPrinter, QString(),
                           QStringLiteral("Cash Receipt ") + d.consignNo) && ok;
            break;
        case OlderPrint::CreditNote: {
            const NoteForm &note = noteForm(NoteVariant::Zvnn);
            ok = printNote(noteLayout(note, d), kCreditNotePrinter, QStringLiteral("ZVNN"), QStringLiteral("Consignment Note ") + d.consignNo)
                && ok;
            break;
        }
        case OlderPrint::ConcessionBill:
            ok = printRangeBill(gcnMain(), m_run.first, m_run.last, r.row.PartyCode, mstrBookingTime, m_workBranch) && ok;
            break;
        case OlderPrint::OrvNote:
            ok = printOrvNote(gcnMain(), n, PremiumForm::OlderConcession) && ok;
            break;
        case OlderPrint::OrvLabel:
            ok = printOrvLabel(gcnMain(), n, PremiumForm::OlderConcession) && ok;
            break;
        }
    }
    if (!ok) cmdExit->setFocus();
}

}  // namespace booking
