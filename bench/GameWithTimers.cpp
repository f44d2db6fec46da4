// The game as it starts up, plus the two timers its game window keeps running
// for its whole life: 150 ms, and 1 ms, which the timer class runs at its
// resolution. Each tick makes the sixteen line tests a tick of the game makes, so
// that the idle figures show what the game will cost once its clock and flashing
// run.

#include "game/ternio.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "shell/WindowFlow.h"

namespace {

volatile int completeLines = 0;

void TestEveryLine(TObject*)
{
    int complete = 0;
    for (const Player player : {Player::One, Player::Two})
        for (int line = 1; line <= 8; ++line)
            complete += IsLineComplete(player, line);
    completeLines = complete;
}

}  // namespace

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->Title = "Ternio";
    CreateWindowSet();
    for (const auto& [name, interval] : {std::pair{"Timer1", 150}, {"Timer2", 1}}) {
        auto* timer = new TTimer(Form1, name);
        timer->Interval = interval;
        timer->OnTimer = TestEveryLine;
    }
    Application->Run();
    Halt();
}
