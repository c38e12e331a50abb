#pragma once

#include "common/keyrouter.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace booking {

// One step of a key road: a control (object name), what its keys do (Enter on, Up back,
// the control's own keys; false leaves the key to the control), and where its Enter and
// Up lead (object names; empty: where the step's handler leads by itself).
struct RoadStep {
    RoadStep(QString name = {}, std::function<bool(QKeyEvent *)> keys = {}) : name(std::move(name)), keys(std::move(keys)) {}
    QString name;
    std::function<bool(QKeyEvent *)> keys;
    QString next;       // where Enter leads on
    QString back;       // where Up leads back
    // Enter's other way: "Acct. Party" at the city code (empty: next) and at the mode
    // (empty: the party code), a party other than the last booking's at the party code
    // (empty: next).
    QString otherNext;
};
using Road = std::vector<RoadStep>;
// The road with the keys of the step of that name replaced (its place and targets kept).
Road replacedStep(Road road, RoadStep step);
// The road with the keys of each of `steps` replaced.
Road replacedSteps(Road road, const Road &steps);
// The step of that name, to change its targets; a name the road lacks is a fault of the
// screen (std::logic_error).
RoadStep &roadStep(Road &road, const QString &name);

// The wiring of a key road on a booking screen: each step's control found by its object
// name (the screen's own lookup first, then its children) and given the step's keys on
// its router, the step's Enter and Up targets kept for its handlers. The booking form
// wires its counter road and the screen's own keys (onKey) through it; a screen that lays
// out its own controls (the manual consignment entry) wires its `Road` with it directly.
// A step or a target naming a control the screen lacks stops the construction
// (std::logic_error).
class ScreenRoad {
public:
    using Focus = std::function<void(QWidget *)>;
    using Lookup = std::function<QWidget *(const QString &)>;
    using KeyHandler = std::function<bool(QKeyEvent *)>;
    // `focus` is the screen's own way of giving a control the focus; `known` its own
    // controls by name (null: not one of them); a control without a router gets one of
    // `routerKind`.
    ScreenRoad(QWidget *screen, Focus focus, Lookup known = {}, ui::FieldKind routerKind = ui::FieldKind::Plain);

    // The steps wired: a step's keys (when it has any) replace its control's, its targets
    // replace the ones wired for it; a step not wired yet is added.
    void wire(const Road &road);
    // The keys of a control, as the step of its name (added without targets when the road
    // has none).
    void setKeys(QWidget *control, KeyHandler keys);
    // The keys wired for a step (empty when none).
    KeyHandler keysOf(const QString &step) const;
    const Road &steps() const { return m_road; }
    QWidget *control(const QString &name) const;
    // Where the wired step's Enter (its other way when `other`) or Up leads: the focus
    // goes there. A step that names no target leaves the focus where it is.
    void toNext(const QString &step, bool other = false) const;
    void toBack(const QString &step) const;
    // The same for the step of a control (by its object name).
    void toNext(const QWidget *step, bool other = false) const;
    void toBack(const QWidget *step) const;
    // A step's Enter or Up target as a control (null when it names none).
    QWidget *nextOf(const QString &step, bool other = false) const;
    QWidget *backOf(const QString &step) const;

private:
    const RoadStep *step(const QString &name) const;
    RoadStep &wiredStep(const QString &name);
    QWidget *m_screen;
    Focus m_focus;
    Lookup m_known;
    ui::FieldKind m_routerKind;
    Road m_road;
    QHash<QString, QPointer<QWidget>> m_controls;  // the steps' controls and targets, found at wire()
};

// A step whose Enter needs its value: without it (`given` false) `refusal` is told and the
// focus stays; with it `taken` runs and the focus goes on to `next`. Other keys are the
// control's.
RoadStep neededStep(const ScreenRoad &road, const QString &name, const QString &next, std::function<bool()> given,
                    const QString &refusal, std::function<void()> taken = {});

}  // namespace booking
