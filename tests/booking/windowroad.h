#pragma once

#include "common/message.h"
#include "print/printjob.h"
#include "road/road.h"
#include "support/keys.h"
#include "support/testdb.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <QtTest>
#include <Qt>
#include <utility>

class QWidget;
namespace ui {
class MessageCapture;
}

// Driving a booking window by the keyboard, as the counter staff do.
namespace testsupport {

// Opens the month and configuration connections and sets the session of clerk RAJESH at
// counter COUNTER-7 of Main Office Kochi (rights: Paid, Acct. Party, To Pay, I.O.C.), with
// the demo's city hot keys.
void setUpBookingSession(const TestServer &server);

// Roads are run by runRoad (road/road.h): the step language of tests/acceptance/README.md,
// plus the booking roads' own steps "invoice COLUMN=VALUE" (the stored booking 50101000
// holds VALUE) and "hub CODE" / "region NAME" (the entry's hub code / destination region,
// "-": none).

// The local master copies a booking screen's load writes: `open` builds the screen with a
// fresh XML folder in the session; the files written there, sorted, or the first message
// about a copy that could not be written.
QStringList masterCopiesOfLoad(ui::MessageCapture &messages, const std::function<void()> &open);
// The copies of the typed-number counters: every master but the pincodes.
QStringList partyAndCityCopies();
// The steps of a road written in one text, separated by ";".
inline QStringList steps(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(';')); }

// A road table's rows: the columns "engine" and "road", each road on both engines.
inline void addRoadRows(const QList<std::pair<const char *, QStringList>> &roads)
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("road");
    for (const char *engine : {"sqlite", "postgres"})
        for (const auto &[name, road] : roads) QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << road;
}

// Shows the window and makes it the active one, as the operator finds it; false when it
// never became active.
inline bool showActive(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// One row of a road table on a new window W: the demo with the booking session, messages
// and prints captured, the window shown and active (the focus on `start` when named), the
// road run to its end or its first step that does not hold.
template <typename W>
void runRoadRow(const char *start = nullptr)
{
    QFETCH(QStringList, road);
    TEST_SERVER(server);
    server.loadDemo();
    setUpBookingSession(server);
    ui::MessageCapture messages;
    print::JobCapture prints;
    W w;
    messages.clear();
    QVERIFY(showActive(w));
    if (start) w.template findChild<QWidget *>(QLatin1String(start))->setFocus();
    const QString failed = runRoad(&w, messages, road);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// The concession counter, from the empty number box to the booking mode: a new "Paid"
// series picked, its first number checked, branch and type taken.
QStringList concessionToMode();
// From the booking mode "Paid" to the type box of a paid booking to Kottayam.
QStringList concessionToType();

}  // namespace testsupport
