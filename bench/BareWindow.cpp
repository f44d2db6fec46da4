// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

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
//   bare_window --blink    the clock window with a row of three board cells that
//                          blinks as the game's winning line does: white every
//                          150 ms, back to yellow 16 ms later, the clock kept
//                          by the same tick

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <qdrawutil.h>

#include <array>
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

// A board cell as plain Qt draws one: the classic sunken field in one colour.
// It paints every pixel of itself, so a new colour repaints only the cell.
class Cell : public QWidget {
public:
    Cell(QWidget* parent, const QRect& bounds) : QWidget(parent)
    {
        setGeometry(bounds);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetColor(const QColor& color)
    {
        if (color == color_)
            return;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QBrush fill(color_);
        qDrawWinPanel(&painter, rect(), palette(), true, &fill);
    }

private:
    QColor color_ = Qt::yellow;
};

// The game shows its winning line white for one tick of its colour timer, whose
// 1 ms interval ticks at a desktop's timer resolution.
constexpr int kBlinkMs = 150;
constexpr int kWhiteMs = 16;

}  // namespace

int main(int argc, char* argv[])
{
    // The repaints of the clock and the cells go to the X server without shared
    // memory, as the game's do: shared-memory images each wake the program again
    // when drawn.
    if (argc > 1 && (std::strcmp(argv[1], "--clock") == 0 || std::strcmp(argv[1], "--blink") == 0))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);

    const QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.value(0);
    if (arguments.size() > 1 ||
        !(mode.isEmpty() || mode == QLatin1String("--clock") || mode == QLatin1String("--text") ||
          mode == QLatin1String("--blink"))) {
        std::fprintf(stderr, "usage: bare_window [--clock | --text | --blink]\n");
        return 2;
    }
    const bool withText = mode == QLatin1String("--text");
    const bool withClock = mode == QLatin1String("--clock");
    const bool withBlink = mode == QLatin1String("--blink");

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

    // Three cells of the game's size and spacing, above the clock. The program
    // is awake at every white tick anyway, so the clock is read there; the label
    // repaints only when its text changes, once a second.
    QTimer blink;
    if (withBlink) {
        auto* clock = new QLabel(&window);
        clock->move(32, 136);
        std::array<Cell*, 3> cells;
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = new Cell(&window, QRect(80 + 72 * int(i), 40, 65, 57));
        const auto paint = [cells](const QColor& color) {
            for (Cell* cell : cells)
                cell->SetColor(color);
        };
        blink.setTimerType(Qt::PreciseTimer);
        QObject::connect(&blink, &QTimer::timeout, [clock, paint, &window] {
            clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
            paint(Qt::white);
            QTimer::singleShot(kWhiteMs, Qt::PreciseTimer, &window, [paint] { paint(Qt::yellow); });
        });
        clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        blink.start(kBlinkMs);
    }

    window.show();
    return app.exec();
}
