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

// The order of the writes is part of the design: height before width, size
// before position, and only then visibility.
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
