// The scale reading on the weight box: a fake scale on a pseudo-terminal answers at once;
// the time from the end of the reading's wait (the request plus the wait) to the weight
// shown in the box, under the booking screens' rule and the weight screens' one. Prints
// median and p99 over N readings of each (default 40; each waits 0.5 s).
#include "benchsupport.h"
#include "devices/scaleweight.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Rule {
    devices::ScaleRule rule;
    const char *name;
    const char *reply;  // what the fake scale answers to DC1
};

// N readings of one rule on a fresh window and block; 0 and the figures printed, or the
// failure's exit status.
int readings(QApplication &app, const char *port, const Rule &r, int n)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *weight = new QLineEdit(&window);
    auto *type = new QComboBox(&window);
    auto *other = new QLineEdit(&window);
    type->addItems({QStringLiteral("Doc"), QStringLiteral("Non")});
    type->setCurrentIndex(1);
    for (QWidget *w : {static_cast<QWidget *>(weight), static_cast<QWidget *>(type), static_cast<QWidget *>(other)})
        layout->addWidget(w);
    devices::ScaleWeight block(weight, [type] { return type->currentText() == QLatin1String("Doc"); }, &window);
    block.setReadingRule(devices::kScaleWaitMs, r.rule);
    if (block.setUp(QStringLiteral("9600,n,8,1"), 1, {{QStringLiteral("1"), QString::fromLocal8Bit(port)}}, {})
        != devices::ScaleWeight::SetUp::Open)
        return 2;
    window.show();
    QApplication::setActiveWindow(&window);
    // A focus given before the window is active reaches the box only with the activation,
    // which the block does not take for a move of the focus: no reading would start.
    QElapsedTimer activation;
    activation.start();
    while (!window.isActiveWindow() && activation.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.isActiveWindow()) {
        std::fprintf(stderr, "scale bench: the window did not become active\n");
        return 4;
    }

    std::vector<qint64> ns;
    QElapsedTimer since;
    QString shown;
    QObject::connect(&block, &devices::ScaleWeight::weightShown, [&] {
        ns.push_back(since.nsecsElapsed() - qint64(devices::kScaleWaitMs) * 1000000);
        shown = weight->text();
        other->setFocus();
        if (static_cast<int>(ns.size()) == n) app.quit();
        else QMetaObject::invokeMethod(&app, [&] { since.start(); weight->setFocus(); }, Qt::QueuedConnection);
    });
    // The activation gave the weight box the focus (a window's focus, no reading): each
    // reading starts from the other box.
    other->setFocus();
    QMetaObject::invokeMethod(&app, [&] { since.start(); weight->setFocus(); }, Qt::QueuedConnection);
    // Never silent: a reading that does not come ends the run with what was measured.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { app.exit(5); });
    watchdog.start(n * (devices::kScaleWaitMs + 500) + 5000);
    if (app.exec() != 0) {
        std::fprintf(stderr, "scale bench (%s): %d of %d readings came\n", r.name, int(ns.size()), n);
        return 5;
    }
    block.close();
    const bench::Stats s = bench::stats(ns);
    std::printf("scale reading (%s, reply %s), wait's end to the weight shown (%s)  n=%d  median %.3f ms  p99 %.3f ms\n",
                r.name, qPrintable(QString::fromLatin1(r.reply).replace(u'\r', QStringLiteral("\\r"))), qPrintable(shown), n,
                s.median, s.p99);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    int master = -1, slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return 1;
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    // The booking screens' rule (after the first CR) and the app and branch weight
    // screens' one (the seven characters after the first CR).
    const Rule rules[] = {{devices::ScaleRule::AfterCarriageReturn, "after CR", "\r  1.250"},
                          {devices::ScaleRule::SevenAfterReturn, "seven after CR", "ST\r 12.3456kg"}};
    const char *reply = nullptr;
    QSocketNotifier notifier(master, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [master, &reply] {
        char buf[64];
        const ssize_t got = ::read(master, buf, sizeof buf);
        const ssize_t len = static_cast<ssize_t>(std::strlen(reply));
        for (ssize_t i = 0; i < got; ++i)
            if (buf[i] == 17 && ::write(master, reply, len) != len) std::exit(3);
    });
    for (const Rule &r : rules) {
        reply = r.reply;
        if (const int rc = readings(app, name, r, n)) return rc;
    }
    return 0;
}
