// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/WindowFlow.h"

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/support.h"

void CreateWindowSet()
{
    Application->CreateForm(Form7);
    Application->CreateForm(Form3);
    Application->CreateForm(Form2);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form1);
}

// Shrinking and restoring write the game window's height, width, top, left and
// visibility one at a time, in that order. Each write takes effect at once: a
// shown window passes through every step, and a hidden one shows only once it
// is whole and in place, never small or out of place first.
void Shrink()
{
    Form1->Height = 3;
    Form1->Width = 3;
}

void Restore()
{
    Form1->Height = 375;
    Form1->Width = 544;
    Form1->Top = 108;
    Form1->Left = 200;
    Form1->Visible = true;
}
