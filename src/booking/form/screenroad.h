#pragma once

#include "booking/form/bookingform.h"

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace booking {

// The key road of a booking screen that lays out its own controls instead of a field
// table (the manual consignment entry): the same `Road` of steps as the counter's, each
// step's control found by its object name under the screen and given the step's keys on
// its router, the step's Enter and Up targets kept for its handlers. A step or a target
// naming a control the screen lacks stops the construction (std::logic_error), as on the
// counter road.
class ScreenRoad {
public:
    using Focus = std::function<void(QWidget *)>;
    // `focus` is the screen's own way of giving a control the focus.
    ScreenRoad(QWidget *screen, Focus focus);

    void wire(Road road);
    const Road &steps() const { return m_road; }
    QWidget *control(const QString &name) const;
    // Where the wired step's Enter (its other way when `other`) or Up leads: the focus
    // goes there. A step that names no target leaves the focus where it is.
    void toNext(const QString &step, bool other = false) const;
    void toBack(const QString &step) const;
    // The same for the step of a control (by its object name).
    void toNext(const QWidget *step, bool other = false) const;
    void toBack(const QWidget *step) const;
    // A step's Enter target as a control (null when it names none).
    QWidget *nextOf(const QString &step, bool other = false) const;

private:
    const RoadStep *step(const QString &name) const;
    QWidget *m_screen;
    Focus m_focus;
    Road m_road;
    QHash<QString, QWidget *> m_controls;  // the steps' controls and targets, found at wire()
};

// A step whose Enter needs its value: without it (`given` false) `refusal` is told and the
// focus stays; with it `taken` runs and the focus goes on to `next`. Other keys are the
// control's.
RoadStep neededStep(const ScreenRoad &road, const QString &name, const QString &next, std::function<bool()> given,
                    const QString &refusal, std::function<void()> taken = {});

}  // namespace booking
