// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// A program that halts from inside an event handler, so that a test can watch
// what a real halt does from outside the process.
//
//   halt_probe        halts from a timer's handler
//   halt_probe box    halts from inside a message box's own message loop, as a
//                     signal or the end of the session does while a box is open
//   halt_probe busy   prints "busy", keeps a handler busy for a second, then
//                     waits in the message loop for a signal to end it
//   halt_probe shown  shows the main window over the whole screen, under the
//                     pointer, prints "shown" and waits for a signal; with
//                     "patient" after it, a halt may take a minute
//   halt_probe stuck  as shown, then asks the display where the pointer is,
//                     printing "asking" before each question, every 10 ms:
//                     a display that falls silent holds the message loop

#include "platform/Application.h"
#include "platform/Timer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Stands for a unit's finalization, which a halt runs after the windows are gone.
struct Finalization {
    ~Finalization() { std::puts("finalized"); }
} finalization;

class Window : public TForm {
public:
    Window(TForm* owner, const char* caption) : TForm(owner)
    {
        Caption = caption;
        OnClose = [this](TObject*, TCloseAction&) { std::printf("closed %s\n", qPrintable(Caption())); };
    }
    ~Window() override { std::printf("destroyed %s\n", qPrintable(Caption())); }
};

class MainWindow : public Window {
public:
    explicit MainWindow(TForm* owner) : Window(owner, "main") {}
};

MainWindow* mainWindow = nullptr;

}  // namespace

int main(int argc, char* argv[])
{
    // The probe's own argument is no option of the program's.
    const bool fromABox = argc > 1 && std::strcmp(argv[1], "box") == 0;
    const bool busy = argc > 1 && std::strcmp(argv[1], "busy") == 0;
    const bool stuck = argc > 1 && std::strcmp(argv[1], "stuck") == 0;
    const bool shown = stuck || (argc > 1 && std::strcmp(argv[1], "shown") == 0);
    if (argc > 2 && std::strcmp(argv[2], "patient") == 0)
        Application->HaltTimeLimit = std::chrono::minutes(1);
    argc = 1;
    Application->Initialize(argc, argv);
    Application->CreateForm(mainWindow);
    if (shown) {
        // Hiding a window the pointer rests on asks the window system where
        // the pointer is, and waits for the answer.
        mainWindow->setGeometry(QGuiApplication::primaryScreen()->geometry());
        QTimer::singleShot(200, [stuck] {
            std::puts("shown");
            std::fflush(stdout);
            if (!stuck)
                return;
            auto* asking = new QTimer(mainWindow);
            QObject::connect(asking, &QTimer::timeout, [] {
                std::puts("asking");
                std::fflush(stdout);
                (void)QCursor::pos();
            });
            asking->start(10);
        });
        Application->Run();
        return 3;
    }
    new Window(mainWindow, "owned");
    auto* timer = new TTimer(mainWindow, "Timer1");
    timer->Interval = 1;
    timer->OnTimer = [timer, fromABox, busy](TObject*) {
        timer->Enabled = false;
        if (busy) {
            std::puts("busy");
            std::fflush(stdout);
            // Signals that come meanwhile are only noted; sleeping, not
            // spinning, so that the sender has the processor.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        if (fromABox) {
            QTimer::singleShot(0, [] {
                std::puts("halting");
                Halt();
            });
            std::puts("asking");
            Application->MessageBox("Frage?", "probe", MB_YESNO | MB_ICONQUESTION);
            std::puts("answered");
            return;
        }
        std::puts("halting");
        Halt();
        std::puts("returned");
    };
    Application->Run();
    std::puts("loop returned");
    return 3;
}
