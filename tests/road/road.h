#pragma once

#include "common/message.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include <QWidget>
namespace print {
class JobCapture;
}

// Driving a screen by the keyboard, as the counter staff do, and checking what it shows,
// stores and prints: the step language of the road tables and of the acceptance tables
// (tests/acceptance/README.md lists every step).
namespace testsupport {

struct RoadState {
    QPointer<QWidget> window;             // null once the window is gone
    ui::MessageCapture *messages = nullptr;
    print::JobCapture *prints = nullptr;  // null: the print steps find no job
    qsizetype countFrom = 0;              // "messages N" counts from here ("mark")
    qsizetype actionFrom = 0;             // the messages of the last action start here
    int job = 0;                          // the print job the print steps read (from 1; 0: the last)
    bool ended = false;                   // the program was ended (its Exit)
    QStringList picks;                    // queued answers of the next lookup lists ("pick")
    QString workbook;                     // the workbook the export steps read ("exported")
};

// A step of a test folder's own: what was found when it does not hold, else empty.
using RoadVerb = std::function<QString(RoadState &state, const QString &argument)>;
// Adds (or replaces) a step for every road run in this executable.
void addRoadVerb(const QString &verb, RoadVerb run);

// The real-dialog mode: the messages `messages` records are shown as real modal boxes and
// answered by keys once each is the active window (an X server with a window manager), and
// every action waits until its screen is active again (tests/acceptance/README.md).
void useRealDialogs(ui::MessageCapture &messages);

// Runs one step; empty when it held, else the step and what was found.
QString runStep(RoadState &state, const QString &step);
// Runs the steps in order; the first one that did not hold, with what was found (empty
// when the whole road held).
QString runRoad(RoadState &state, const QStringList &steps);
QString runRoad(QWidget *window, ui::MessageCapture &messages, const QStringList &steps);

// The control of that name: in the window, else in any other window on show (a lookup
// list, a frame of its own); the window itself answers to its own name.
QWidget *findControl(QWidget *window, const QString &name);
// What a control shows, as a case writes it: a box's or label's text, a list's shown
// entry, a check box's "1"/"0", a date box's dd/MM/yyyy, a window's caption.
QString shownText(QWidget *control);
// The name of the focused control (a list's or date box's own edit box answers to the
// list's name), "<none>" when nothing has the focus.
QString focusedName();

}  // namespace testsupport
