// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/WindowFlow.h"

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/Auswert.h"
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

void StartAfterSignIn()
{
    Form3->Visible = true;
    Form7->Visible = false;
}

void PlayFromStart()
{
    Restore();
    Form3->Visible = false;
}

void InstructionsFromStart()
{
    Form2->Visible = true;
    Form3->Visible = false;
}

// The sign-in window is the main window: showing it again starts the road over.
void SignInAgain()
{
    Form7->Visible = true;
    Form3->Visible = false;
}

void PlayFromInstructions()
{
    Restore();
    Form2->Visible = false;
}

// The game window goes small before it hides, so that whichever way leads back
// into the game finds it to restore.
void InstructionsFromGame()
{
    Form2->Visible = true;
    Shrink();
    Form1->Visible = false;
}

// The information window is no modal dialog: the game window, disabled, keeps
// its place behind it and takes no input until the information window gives
// it back.
void InformationFromGame()
{
    Form4->Visible = true;
    Form1->Enabled = false;
}

// Each leaving makes an evaluation window of its own, owned by the game window,
// which destroys it with itself.
void EvaluationAfterGame()
{
    TForm6* const evaluation = TForm::Create<TForm6>(Form1);
    evaluation->Show();
    Form1->Visible = false;
}

// The game window must be enabled before it can take the focus.
void GameFromInformation()
{
    Form4->Visible = false;
    Form1->Enabled = true;
    Form1->SetFocus();
}

void SupportFromInformation()
{
    Form4->Visible = false;
    Form5->Visible = true;
}

// Only the information window gives the game window back.
void InformationFromSupport()
{
    Form5->Visible = false;
    Form4->Visible = true;
}
