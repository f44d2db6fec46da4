// A program that halts from inside an event handler, so that a test can watch
// what a real halt does from outside the process.

#include "platform/Application.h"
#include "platform/Timer.h"

#include <cstdio>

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
    Application->Initialize(argc, argv);
    Application->CreateForm(mainWindow);
    new Window(mainWindow, "owned");
    auto* timer = new TTimer(mainWindow, "Timer1");
    timer->Interval = 1;
    timer->OnTimer = [](TObject*) {
        std::puts("halting");
        Halt();
        std::puts("returned");
    };
    Application->Run();
    std::puts("loop returned");
    return 3;
}
