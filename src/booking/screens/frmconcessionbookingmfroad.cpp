#include "booking/screens/frmconcessionbookingmf.h"

#include "booking/form/consigneeblock.h"
#include "booking/form/pickers.h"
#include "booking/save/lookups.h"
#include "booking/save/series.h"
#include "common/fields.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "devices/scaleweight.h"
#include "session/session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

// The older concession form's road: the counter road with the booking type after the
// number and the manifest destination after the pincode, and its own handlers where the
// road leaves the counter's (the booking type, the mode and its party, document count and
// staff fields, the type, weight, contents and their count, F3/F4 on the city code).
namespace booking {

namespace {

const QString kOrvane = QStringLiteral("Orvane");
const QString kConcession = QStringLiteral("Concession");

QString trimmedText(const QComboBox *c)
{
    return c->currentText().trimmed();
}

}  // namespace

void OlderConcessionBookingWindow::useOlderRoad()
{
    const QString dest = QStringLiteral("txtMFDest");
    Road road = ui::withAfter(counterRoad(), QStringLiteral("txtConsignNo"),
                              RoadStep{QStringLiteral("cboBookingType"), [this](QKeyEvent *k) { return isEnter(k) && bookingTypeEnter(); }});
    road = ui::withAfter(std::move(road), QStringLiteral("lstSearch"),
                         Road{{dest, [this](QKeyEvent *k) { return toExit(k) || onManifestDestination(k); }}});
    roadStep(road, QStringLiteral("txtConsignNo")).next = QStringLiteral("cboBookingType");
    roadStep(road, QStringLiteral("txtPinCode")).next = dest;  // the pincode list goes to Save itself
    roadStep(road, QStringLiteral("txtPartyCode")).otherNext = QStringLiteral("txtEmpCode");
    roadStep(road, QStringLiteral("txtTAddr5")).next = QStringLiteral("cboType");  // the type before the weight
    roadStep(road, QStringLiteral("txtContain1")).back = QStringLiteral("cboType");  // the type, with a scale too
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
        return olderFormPartySearch(gcnMain(), bookingType(), mode(), typed, m_workBranch, appclock::today());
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
            const auto party = olderFormParty(gcnMain(), type, mode(), code, m_workBranch, appclock::today());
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
    // The address lines: this form's Enter and Up (mobile questions, the ten-digit test,
    // the premium booking's every line), and line 3's mobile mode while it has the focus.
    lblSMSStatus = mobileLineHint(m_to->line(2), this);
    for (int i = 0; i < 5; ++i)
        for (const bool from : {true, false})
            onKeyBefore((from ? m_from : m_to)->line(i), [this, from, i](QKeyEvent *k) { return addressKey(from, i, k); });
    // The hint (beside the consignee's line 3, hidden when that line loses the focus) stays
    // after the consignor's line 3 is left, until the consignee's line 3 gets or loses it.
    for (const bool from : {true, false}) {
        QLineEdit *three = (from ? m_from : m_to)->line(2);
        three->setMaxLength(32767);  // the typed limit is m_lineThreeTyped's
        ui::KeyRouter::install(three)->setCharRule([this, from, three](int c) {
            if (c < 32) return c;
            if (three->text().size() - three->selectedText().size() >= m_lineThreeTyped[from ? 0 : 1]) return 0;
            if (mobileMode(from)) return (c >= '0' && c <= '9') || c == '\'' ? c : 0;
            return c == '\'' ? 0 : int(QChar(c).toUpper().unicode());
        });
        ui::KeyRouter::install(three)->onFocus([this, from] {
            const bool mobile = mobileMode(from);
            lblSMSStatus->setVisible(mobile);
            m_lineThreeTyped[from ? 0 : 1] = mobile ? 10 : 30;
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
        const bool mainOnly = type == kConcession;
        fillBranchBox(combo(QStringLiteral("cboBranch")), branches(gcnConfig()),
                      {.offered = [mainOnly](const BranchName &b) { return !mainOnly || b.mainBranch; },
                       .current = [](const BranchName &b) { return b.name == session().gstrBranchName; }});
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
    if (type != lastStoredRow().BOOKING_TYPE) party->clear();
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
        if (m_run->count != 0) {
            focus(party);
        } else {
            e("txtNoOfDocs")->setText(QStringLiteral("1"));
            m_run->first = m_run->last = consignNoValue(e("txtConsignNo")->text());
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
    if (!typeChosen()) return;
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    docWeightLimitFromRegion();
    if (bookingType() == kOrvane) {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        focus(txtContain[0]);
        return;
    }
    if (t == u"Doc") {
        closeContents();
        e("txtWeight")->setReadOnly(false);
    } else {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        txtContain[0]->setText(QStringLiteral("Parcel"));
        e("txtWeight")->setReadOnly(m_scale != nullptr);
    }
    focus(e("txtWeight"));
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
    if (!showPrice(w)) return true;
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
        if (number && n > 1) common::setWholeText(pieces, QStringLiteral("1+") + QString::number(static_cast<qint64>(n) - 1));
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
    closeHotcPackets(all, appclock::today());
}

}  // namespace booking
