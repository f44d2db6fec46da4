// The yardstick for the game's start-up time and idle cost: the least a Qt 6
// Widgets program can do to put a window of the game's main-window size on the
// screen.
//
//   bare_window            one window, nothing else
//   bare_window --timers   plus the two timers the game window keeps running for
//                          its whole life (150 ms, and 1 ms, which the game's
//                          timer class raises to 16 ms), so that idle figures
//                          compare like with like
//   bare_window --text     one window that shows a line of text, sized to it
//                          before the window is shown: what any window with
//                          text pays for the font stack (fontconfig's set-up,
//                          Qt's font database, a loaded face) before it appears

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// The game ends on SIGTERM with exit code 0; doing the same here lets the
// benchmark end and check both programs in one way.
void QuitOnSigterm(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    bool withTimers = false;
    bool withText = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--timers")) {
            withTimers = true;
        } else if (arg == QLatin1String("--text")) {
            withText = true;
        } else {
            std::fprintf(stderr, "usage: bare_window [--timers | --text]\n");
            return 2;
        }
    }

    QuitOnSigterm(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(446, 178);
    if (withText) {
        auto* text = new QLabel(QStringLiteral("Bitte benutzen sie immer den gleichen Namen."), &window);
        text->move(32, 136);
        text->adjustSize();
    }

    // Something for the timers to do that the compiler cannot drop, and no more.
    unsigned long long ticks = 0;
    QTimer slow;
    QTimer fast;
    if (withTimers) {
        QObject::connect(&slow, &QTimer::timeout, [&ticks] { ++ticks; });
        QObject::connect(&fast, &QTimer::timeout, [&ticks] { ++ticks; });
        slow.start(150);
        fast.start(16);
    }

    window.show();
    const int code = app.exec();
    return ticks == ~0ULL ? 1 : code;
}
