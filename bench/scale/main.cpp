// The scale reading on the weight box, a fake scale on a pseudo-terminal. Asked scales
// (DC1) answer at once; their reading is taken when the wait ends, so the time is from the
// end of the wait (request plus wait) to the weight shown in the box: the weigh screens'
// 0.5 s and the HOTC scale manifest's 0.4 s. The scale that sends unasked writes its weight
// every 50 ms; the time is from the screen's clock tick to the weight shown. The app and
// branch weight screens read the seven characters after the first CR. Prints median and
// p99 over N readings of each (default 40).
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

struct Case {
    const char *name;
    int waitMs;
    devices::ScaleRule rule;
    bool unasked;
    const char *reply = "\r  1.250";  // what an asked scale answers to DC1
};

// One case's readings; 0 when they all came.
int run(QApplication &app, const Case &c, int n)
{
    int master = -1, slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return 1;
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    QSocketNotifier notifier(master, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [master, &c] {
        char buf[64];
        const ssize_t got = ::read(master, buf, sizeof buf);
        const ssize_t len = static_cast<ssize_t>(std::strlen(c.reply));
        for (ssize_t i = 0; i < got; ++i)
            if (buf[i] == 17 && ::write(master, c.reply, len) != len) std::exit(3);
    });
    QTimer sender;  // the unasked scale
    QObject::connect(&sender, &QTimer::timeout, [master] {
        if (::write(master, "001250", 6) != 6) std::exit(3);
    });
    if (c.unasked) sender.start(50);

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
    block.setReadingRule(c.waitMs, c.rule);
    if (block.setUp(QStringLiteral("9600,n,8,1"), 1, {{QStringLiteral("1"), QString::fromLocal8Bit(name)}}, {})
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
    bool first = true;  // the unasked case: the box's first reading starts the polling, untimed
    const auto next = [&] {
        QMetaObject::invokeMethod(&app, [&] {
            since.start();
            if (c.unasked && !first) block.tick();
            else weight->setFocus();
        }, Qt::QueuedConnection);
    };
    const QMetaObject::Connection shown = QObject::connect(&block, &devices::ScaleWeight::weightShown, [&] {
        if (c.unasked && first) first = false;
        else ns.push_back(since.nsecsElapsed() - (c.unasked ? 0 : qint64(c.waitMs) * 1000000));
        if (!c.unasked) other->setFocus();
        if (static_cast<int>(ns.size()) == n) app.quit();
        else if (c.unasked) QTimer::singleShot(60, &app, next);  // a new weight has come
        else next();
    });
    // The activation gave the weight box the focus (a window's focus, no reading): each
    // reading starts from the other box.
    other->setFocus();
    next();
    // Never silent: a reading that does not come ends the run with what was measured.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { app.exit(5); });
    watchdog.start(n * (c.waitMs + 500) + 5000);
    const int code = app.exec();
    QObject::disconnect(shown);
    block.close();
    ::close(master);
    ::close(slave);
    if (code != 0) {
        std::fprintf(stderr, "scale bench: %s: %d of %d readings came\n", c.name, int(ns.size()), n);
        return 5;
    }
    const bench::Stats s = bench::stats(ns);
    std::printf("scale reading, %s  n=%d  median %.3f ms  p99 %.3f ms\n", c.name, n, s.median, s.p99);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    const Case cases[] = {
        {"weigh screens (DC1, 0.5 s), wait's end to the weight shown", devices::kScaleWaitMs,
         devices::ScaleRule::AfterCarriageReturn, false},
        {"HOTC scale manifest (DC1, 0.4 s), wait's end to the weight shown", 400, devices::ScaleRule::AfterCarriageReturn,
         false},
        {"HOTC scale sending unasked, tick to the weight shown", 0, devices::ScaleRule::SixHundredths, true},
        {"app and branch weight screens (DC1, 0.5 s, seven after CR), wait's end to the weight shown",
         devices::kScaleWaitMs, devices::ScaleRule::SevenAfterReturn, false, "ST\r 12.3456kg"},
    };
    for (const Case &c : cases)
        if (const int code = run(app, c, n)) return code;
    return 0;
}
