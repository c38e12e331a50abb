// The counter road as data: its steps in their order, each a control by object name, what
// its keys do and where its Enter and Up lead. A screen edits the list (ui::withAfter,
// ui::without, replacedStep, roadStep(...).next) before it wires it; the order lives
// here, the handlers in counterroad.cpp.
#include "booking/form/bookingform.h"
#include "booking/form/typedsenderblock.h"

#include "booking/form/pickers.h"
#include "booking/form/pincodeblock.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>
#include <stdexcept>

namespace booking {

// Builds the counter form's list of named key steps, lets a caller alter it, and answers where
// focus goes from a step. counterRoad() reads which optional blocks the form holds and picks steps
// and handlers to suit. The list is a plain value until useRoad() hands it to m_road, which
// nextOf() and backOf() then consult. Edits therefore belong between counterRoad() and useRoad().
// The handlers capture the form, so a road must not be used after its form is gone.
Road replacedStep(Road road, RoadStep step)
{
    // Only the keys are copied, so a step keeps its place and its other settings. A name that
    // matches nothing leaves the road unchanged without an error, unlike roadStep().
    for (RoadStep &s : road)
        if (s.name == step.name) s.keys = step.keys;
    return road;
}

Road replacedSteps(Road road, const Road &steps)
{
    // Applied in order, so if two replacements share a name the later one wins.
    for (const RoadStep &s : steps) road = replacedStep(std::move(road), s);
    return road;
}

// The reference points into the caller's own road, so a change made through it edits that list,
// not a copy.
RoadStep &roadStep(Road &road, const QString &name)
{
    const auto s = std::find_if(road.begin(), road.end(), [&name](const RoadStep &r) { return r.name == name; });
    if (s == road.end()) throw std::logic_error("the road has no step " + name.toStdString());
    return *s;
}

// The optional blocks are tested here, once, so they must be set up before this call; one added
// later gets no step.
Road BookingForm::counterRoad()
{
    Road r;
    // A handler returns true when it has dealt with the key and false when it has not.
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
    // The typed sender is tested first, so its step wins even when m_postOffice is set too.
    if (m_typedSender) r.push_back(m_typedSender->postalCodeStep());  // the block's post office and sender
    else if (m_postOffice) add(QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return onPostalCode(k); });
    else add(QStringLiteral("txtPostalCode"), [this](QKeyEvent *k) { return onSixDigitPincode(k); });
    // The step takes the grid's object name as it is now, so the grid must be named before this
    // runs.
    if (m_areas) add(m_areas->pickGrid()->objectName(), [this](QKeyEvent *k) { return onPick(k); });
    // PageUp leaves only from the first row or from no selection (index -1); at index 2 the
    // handler returns false.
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
        // Looked up at each key press, not when the road is built.
        QListWidget *parties = findChild<QListWidget *>(QStringLiteral("lstAcctParty"));
        if (isEnter(k)) {
            m_party->takeListRow();
            focus(e("txtPartyCode"));
        } else if (k->key() == Qt::Key_Up && parties->currentRow() <= 0) {
            // Row 0 or no current row leads out of the list, to txtList if it shows, else to the
            // party code.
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
    // The index is captured by value, so each handler keeps its own: i = 0 gives txtFAddr1 and
    // txtTAddr1, both passing 0, with true marking the F box.
    for (int i = 0; i < 5; ++i) {
        add(QStringLiteral("txtFAddr%1").arg(i + 1), [this, i](QKeyEvent *k) { return onAddress(true, i, k); });
        add(QStringLiteral("txtTAddr%1").arg(i + 1), [this, i](QKeyEvent *k) { return onAddress(false, i, k); });
    }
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
    add(QStringLiteral("txtPieces"), [this](QKeyEvent *k) { return onPieces(k); });
    add(QStringLiteral("txtAmount"), [this](QKeyEvent *k) { return onAmount(k); });
    // Without m_postOffice the road ends at txtAmount, so the three steps below are never named to
    // a screen that lacks them.
    if (!m_postOffice) return r;
    add(QStringLiteral("txtPostalName"), [this](QKeyEvent *k) { return onPostalName(k); });
    add(QStringLiteral("txtPinCode"), [this](QKeyEvent *k) { return onPinCode(k); });
    add(QStringLiteral("lstSearch"), [this](QKeyEvent *k) { return onSearchList(k); });
    return r;
}

// Each step's control takes its keys; a step or a target naming a control the screen
// does not have stops the construction instead of sending the focus elsewhere later.
void BookingForm::useRoad(const Road &road)
{
    m_road.wire(road);
}

// The fallback is returned when m_road gives no target for the step, so the result is null only if
// the fallback is.
QWidget *BookingForm::nextOf(const QString &step, QWidget *fallback, bool other) const
{
    QWidget *next = m_road.nextOf(step, other);
    return next ? next : fallback;
}

QWidget *BookingForm::backOf(const QString &step, QWidget *fallback) const
{
    QWidget *before = m_road.backOf(step);
    return before ? before : fallback;
}

}  // namespace booking
