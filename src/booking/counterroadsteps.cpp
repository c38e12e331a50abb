// The counter road as data: its steps in their order, each a control by object name and
// what its keys do. A screen edits the list (ui::withAfter, ui::without, replacedStep)
// before it wires it; the order lives here, the handlers in counterroad.cpp.
#include "booking/bookingform.h"

#include "booking/pickers.h"
#include "booking/pincodeblock.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <stdexcept>

namespace booking {

Road replacedStep(Road road, RoadStep step)
{
    for (RoadStep &s : road)
        if (s.name == step.name) s.keys = step.keys;
    return road;
}

Road BookingForm::counterRoad()
{
    Road r;
    const auto add = [&r](const QString &name, KeyHandler keys) { r.push_back({name, std::move(keys)}); };
    add(QStringLiteral("txtConsignNo"), [this](QKeyEvent *k) { return onConsignNo(k); });
    add(QStringLiteral("cboBranch"), [this](QKeyEvent *k) {
        if (isEnter(k)) branchEnter();
        else if (k->key() == Qt::Key_PageUp) focus(e("txtConsignNo"));
        else return false;
        return true;
    });
    add(QStringLiteral("txtDestinationCode"), [this](QKeyEvent *k) { return onCityField(k, false); });
    add(QStringLiteral("txtDestination"), [this](QKeyEvent *k) { return onCityField(k, true); });
    add(QStringLiteral("lstCity"), [this](QKeyEvent *k) { return onCityList(k); });
    if (m_postOffice) add(QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return onPostalCode(k); });
    else add(QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return onSixDigitPincode(k); });
    if (m_areas) add(m_areas->pickGrid()->objectName(), [this](QKeyEvent *k) { return onPick(k); });
    add(QStringLiteral("cboChoice"), [this](QKeyEvent *k) {
        if (isEnter(k)) choiceEnter();
        else if (k->key() == Qt::Key_PageUp && combo(QStringLiteral("cboChoice"))->currentIndex() <= 0)
            focus(e("txtDestinationCode"));
        else return false;
        return true;
    });
    add(QStringLiteral("txtPartyCode"), [this](QKeyEvent *k) { return onPartyCode(k); });
    add(QStringLiteral("txtList"), [this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) focus(e("txtPartyCode"));
        else if (k->key() == Qt::Key_Down) focus(findChild<QListWidget *>(QStringLiteral("lstAcctParty")));
        else return false;
        return true;
    });
    add(QStringLiteral("lstAcctParty"), [this](QKeyEvent *k) {
        QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
        if (isEnter(k)) {
            if (m_party->takeListRow()) focus(e("txtPartyCode"));
        } else if (k->key() == Qt::Key_Up && parties->currentRow() <= 0) {
            focus(e("txtList")->isVisible() ? e("txtList") : e("txtPartyCode"));
        } else if (k->key() == Qt::Key_Escape) {
            focus(e("txtPartyCode"));
        } else {
            return false;
        }
        return true;
    });
    add(QStringLiteral("cboRegion"), [this](QKeyEvent *k) {
        if (isEnter(k)) regionEnter();
        else if (k->key() == Qt::Key_PageUp && combo(QStringLiteral("cboRegion"))->currentIndex() <= 0)
            focus(e("txtPartyCode")->isVisible() ? static_cast<QWidget *>(e("txtPartyCode")) : combo(QStringLiteral("cboChoice")));
        else return false;
        return true;
    });
    const bool lineByLine = m_traits.road.lineByLine;
    for (int i = 0; i < 5; ++i) {
        add(QStringLiteral("txtFAddr%1").arg(i + 1),
            [this, i, lineByLine](QKeyEvent *k) { return lineByLine ? onAddressLine(true, i, k) : onAddress(true, i, k); });
        add(QStringLiteral("txtTAddr%1").arg(i + 1),
            [this, i, lineByLine](QKeyEvent *k) { return lineByLine ? onAddressLine(false, i, k) : onAddress(false, i, k); });
    }
    if (m_traits.road.contentsFirst) {
        const Road contents = contentsFirstSteps();
        r.insert(r.end(), contents.begin(), contents.end());
    } else {
        if (m_scale) add(QStringLiteral("txtWeight"), [this](QKeyEvent *k) { return onScaleWeight(k); });
        else add(QStringLiteral("txtWeight"), [this](QKeyEvent *k) { return onWeight(k); });
        add(QStringLiteral("cboType"), [this](QKeyEvent *k) {
            if (isEnter(k)) typeEnter();
            else if (k->key() == Qt::Key_Up && combo(QStringLiteral("cboType"))->currentIndex() == 0) typeUp();
            else return false;
            return true;
        });
        if (fraNonDocument) {
            for (int i = 0; i < 3; ++i)
                add(QStringLiteral("txtContain%1").arg(i + 1), [this, i](QKeyEvent *k) { return onContain(i, k); });
            add(QStringLiteral("txtContainValue"), [this](QKeyEvent *k) { return onContainValue(k); });
        }
    }
    add(QStringLiteral("txtPieces"), [this](QKeyEvent *k) { return onPieces(k); });
    add(QStringLiteral("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); });
    if (!m_postOffice) return r;
    add(QStringLiteral("txtPostalName"), [this](QKeyEvent *k) { return onPostalName(k); });
    add(QStringLiteral("txtPinCode"), [this](QKeyEvent *k) { return onPinCode(k); });
    add(QStringLiteral("lstSearch"), [this](QKeyEvent *k) { return onSearchList(k); });
    return r;
}

QWidget *BookingForm::roadControl(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    if (!w) w = findChild<QWidget *>(name);
    if (!w) throw std::logic_error(objectName().toStdString() + ": the road names no control " + name.toStdString());
    return w;
}

void BookingForm::useRoad(const Road &road)
{
    for (const RoadStep &s : road) onKey(roadControl(s.name), s.keys);
}

// Every control the road's points and field lists name must be on the screen: a
// misspelt name stops the screen's construction instead of sending the focus elsewhere.
void BookingForm::checkRoadNames() const
{
    const CounterRoadPoints &p = m_traits.road;
    QStringList names{p.afterBranch,    p.beforeCityCode,  p.afterCity, p.afterAccountCity, p.afterMode,
                      p.afterAccountMode, p.beforeConsignor, p.afterParty, p.afterNewParty,  p.afterAddresses,
                      p.beforeType,     p.afterPieces};
    names += p.accountFields + p.nonAccountFields;
    for (const QString &name : names)
        if (!name.isEmpty()) roadControl(name);
}

}  // namespace booking
