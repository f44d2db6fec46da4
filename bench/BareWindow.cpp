// The yardstick for the game's start-up time and idle cost: the least a Qt 6
// Widgets program can do to put a window of the game's main-window size on the
// screen.
//
//   bare_window            one window, nothing else
//   bare_window --clock    one window that shows the time of day with seconds,
//                          changed at each whole second: the least a program
//                          with a running clock wakes up for
//   bare_window --text     one window that shows a line of text, sized to it
//                          before the window is shown: what any window with
//                          text pays for the font stack (fontconfig's set-up,
//                          Qt's font database, a loaded face) before it appears

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstring>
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
    // The clock's repaints go to the X server without shared memory, as the
    // game's do: shared-memory images each wake the program again when drawn.
    if (argc > 1 && std::strcmp(argv[1], "--clock") == 0)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);

    bool withClock = false;
    bool withText = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--clock")) {
            withClock = true;
        } else if (arg == QLatin1String("--text")) {
            withText = true;
        } else {
            std::fprintf(stderr, "usage: bare_window [--clock | --text]\n");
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

    QLabel* clock = nullptr;
    QTimer second;
    if (withClock) {
        clock = new QLabel(&window);
        clock->move(32, 136);
        second.setSingleShot(true);
        second.setTimerType(Qt::PreciseTimer);
        QObject::connect(&second, &QTimer::timeout, [clock, &second] {
            const QTime now = QTime::currentTime();
            clock->setText(now.toString(QStringLiteral("HH:mm:ss")));
            second.start(1000 - now.msec());
        });
        second.start(0);
    }

    window.show();
    return app.exec();
}
