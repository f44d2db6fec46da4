// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The game as a player has it once play has begun: the program starts as Ternio
// does, through the same start-up function, and as soon as its message loop runs, the sign-in gives way and the game
// window is restored, as the road through the windows leaves them. With --win,
// player 1 then wins the top row through the cells' own handlers, so that the
// line blinks for as long as the program runs.

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/anmeld.h"
#include "shell/StartUp.h"
#include "shell/WindowFlow.h"

#include <QTimer>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool win = argc > 1 && std::strcmp(argv[1], "--win") == 0;
    // The benchmark's own option is none of the game's.
    argc = 1;
    StartTheGame(argc, argv);
    QTimer::singleShot(0, [win] {
        Form7->Visible = false;
        Restore();
        if (win)
            for (const auto click : {&TForm1::Edit1Click, &TForm1::Edit4Click, &TForm1::Edit2Click,
                                     &TForm1::Edit5Click, &TForm1::Edit3Click})
                (Form1->*click)(nullptr);
    });
    Application->Run();
    Halt();
}
