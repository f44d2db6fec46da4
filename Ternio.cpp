// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Ternio: three in a row for two players at one computer.

#include "platform/Application.h"
#include "shell/StartUp.h"

int main(int argc, char* argv[])
{
    StartTheGame(argc, argv);
    Application->Run();
    Halt();
}
