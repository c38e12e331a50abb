/*
 * Keeps a table of named steps and uses it to give controls their keys and to move the focus
 * between them. wire() finds the controls, installs the handlers and stores the targets; when a
 * key is pressed, a handler calls toNext or toBack, which look the step up by name and pass its
 * target to the focus function.
 */
#include "booking/form/screenroad.h"

#include "common/keyrouter.h"
#include "common/message.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace booking {

ScreenRoad::ScreenRoad(QWidget *screen, Focus focus, Lookup known, ui::FieldKind routerKind)
    : m_screen(screen), m_focus(std::move(focus)), m_known(std::move(known)), m_routerKind(routerKind)
{
}

// A destroyed control turns its QPointer null, so the search falls through to the screen's
// children again.
QWidget *ScreenRoad::control(const QString &name) const
{
    if (m_known)
        if (QWidget *own = m_known(name)) return own;
    if (QWidget *known = m_controls.value(name)) return known;
    QWidget *w = m_screen->findChild<QWidget *>(name);
    if (!w) throw std::logic_error(m_screen->objectName().toStdString() + ": the road names no control " + name.toStdString());
    return w;
}

void ScreenRoad::wire(const Road &road)
{
    for (const RoadStep &s : road) {
        QWidget *w = m_controls[s.name] = control(s.name);
        // Targets are looked up now so that a wrong name throws while wiring, not at a later key
        // press.
        for (const QString &target : {s.next, s.back, s.otherNext})
            if (!target.isEmpty()) m_controls[target] = control(target);
        if (s.keys) setKeys(w, s.keys);
        // Fetched after setKeys, which may add a step and so move the vector's elements, leaving
        // an earlier reference dangling.
        RoadStep &wired = wiredStep(s.name);
        wired.next = s.next;
        wired.back = s.back;
        wired.otherNext = s.otherNext;
    }
}

RoadStep &ScreenRoad::wiredStep(const QString &name)
{
    const auto s = std::find_if(m_road.begin(), m_road.end(), [&name](const RoadStep &r) { return r.name == name; });
    if (s != m_road.end()) return *s;
    return m_road.emplace_back(name);
}

void ScreenRoad::setKeys(QWidget *control, KeyHandler keys)
{
    // Filed under the control's object name, so keysOf finds the handler only by that name. The
    // copy must be made before the handler is moved to the router.
    wiredStep(control->objectName()).keys = keys;
    ui::KeyRouter::install(control, m_routerKind)->onKeys(std::move(keys));
}

ScreenRoad::KeyHandler ScreenRoad::keysOf(const QString &name) const
{
    const RoadStep *s = step(name);
    return s ? s->keys : KeyHandler();
}

const RoadStep *ScreenRoad::step(const QString &name) const
{
    const auto s = std::find_if(m_road.begin(), m_road.end(), [&name](const RoadStep &r) { return r.name == name; });
    return s == m_road.end() ? nullptr : &*s;
}

// With `other`, an empty otherNext gives null and does not fall back to next; a handler that wants
// next must ask for it.
QWidget *ScreenRoad::nextOf(const QString &name, bool other) const
{
    const RoadStep *s = step(name);
    const QString target = !s ? QString() : other ? s->otherNext : s->next;
    return target.isEmpty() ? nullptr : control(target);
}

QWidget *ScreenRoad::backOf(const QString &name) const
{
    const RoadStep *s = step(name);
    return !s || s->back.isEmpty() ? nullptr : control(s->back);
}

void ScreenRoad::toNext(const QString &name, bool other) const
{
    if (QWidget *w = nextOf(name, other)) m_focus(w);
}

void ScreenRoad::toBack(const QString &name) const
{
    if (QWidget *w = backOf(name)) m_focus(w);
}

void ScreenRoad::toNext(const QWidget *step, bool other) const
{
    toNext(step->objectName(), other);
}

void ScreenRoad::toBack(const QWidget *step) const
{
    toBack(step->objectName());
}

// The handler holds `road` by reference, so the road must outlive the step. `given` must be
// callable, while `taken` may be empty.
RoadStep neededStep(const ScreenRoad &road, const QString &name, const QString &next, std::function<bool()> given,
                    const QString &refusal, std::function<void()> taken)
{
    RoadStep s(name, [&road, name, given = std::move(given), refusal, taken = std::move(taken)](QKeyEvent *k) {
        if (!ui::isEnter(k)) return false;
        if (!given()) {
            ui::showMessage(refusal);
            return true;
        }
        if (taken) taken();
        // The target is read from the road at this moment, so one changed after wiring, or by
        // `taken`, is followed.
        road.toNext(name);
        return true;
    });
    s.next = next;
    return s;
}

}  // namespace booking
