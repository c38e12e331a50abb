// The scale reading on the weight box: a fake scale on a pseudo-terminal answers at once;
// the time from the end of the reading's wait (the request plus the wait) to the weight
// shown in the box. Prints median and p99 over N readings (default 40; each waits 0.5 s).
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
#include <pty.h>
#include <termios.h>
#include <unistd.h>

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
    QSocketNotifier notifier(master, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [master] {
        char buf[64];
        const ssize_t got = ::read(master, buf, sizeof buf);
        for (ssize_t i = 0; i < got; ++i)
            if (buf[i] == 17 && ::write(master, "\r  1.250", 8) != 8) std::exit(3);
    });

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
    QObject::connect(&block, &devices::ScaleWeight::weightShown, [&] {
        ns.push_back(since.nsecsElapsed() - qint64(devices::kScaleWaitMs) * 1000000);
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
        std::fprintf(stderr, "scale bench: %d of %d readings came\n", int(ns.size()), n);
        return 5;
    }
    const bench::Stats s = bench::stats(ns);
    std::printf("scale reading, wait's end to the weight shown  n=%d  median %.3f ms  p99 %.3f ms\n", n, s.median, s.p99);
    return 0;
}
