// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/Abfrage.h"

#include "shell/WindowFlow.h"

// Builds the window that a successful sign-in makes visible, and leads on from it to the game, the
// instructions or back to the sign-in. Windows change by their Visible flags alone: a handler
// hides this form and none destroys it, so it can be shown again. The handlers reach the forms
// through the globals Form2, Form3 and Form7, which must be set before they run.
TForm3* Form3 = nullptr;

TForm3::TForm3(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form3"));
    //: The title of the window that follows the sign-in and asks whether to
    //: play or to read the rules first ("play or instructions").
    Caption = tr("Spielen oder Anleitung");
    SetBounds(200, 108, 474, 234);

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(64, 24, 336, 30);
    //: The heading of the window; "Ternio" is the game's name.
    Label1->Caption = tr("Willkommen bei Ternio");
    Label1->Font = TFont{"Arial Black", -21, clWindowText, fsBold | fsItalic | fsUnderline};

    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(48, 144, 75, 25);
    //: The button that leads into the game window ("play"). Its buttons are
    //: 75 pixels wide.
    Button1->Caption = tr("Spielen");
    //: The tooltip of the button "Spielen".
    Button1->Hint = tr("Spiel starten");
    Button1->ShowHint = true;
    Button1->TabOrder = 0;

    Button3 = new TButton(this, "Button3");
    Button3->SetBounds(320, 144, 75, 25);
    //: The button that opens the rules of the game ("instructions").
    Button3->Caption = tr("Anleitung");
    //: The tooltip of the button "Anleitung".
    Button3->Hint = tr("Spielanleitung aufrufen");
    Button3->ShowHint = true;
    Button3->TabOrder = 1;

    // "Ende" stands in the middle but comes last on the Tab key.
    Button2 = new TButton(this, "Button2");
    Button2->SetBounds(184, 144, 75, 25);
    //: The button that ends this window and goes back to the sign-in window
    //: ("end"); the program goes on.
    Button2->Caption = tr("Ende");
    //: The tooltip of the button "Ende": it leads back to the sign-in.
    Button2->Hint = tr("Zurück zur Anmeldung");
    Button2->ShowHint = true;
    Button2->TabOrder = 2;

    OnCreate = Handler(this, &TForm3::FormCreate);
    OnClose = Handler(this, &TForm3::FormClose);
    Button1->OnClick = Handler(this, &TForm3::Button1Click);
    Button3->OnClick = Handler(this, &TForm3::Button3Click);
    Button2->OnClick = Handler(this, &TForm3::Button2Click);
}

// Hides the form through the global, not through `this`, so Form3 must already be assigned when
// OnCreate fires.
void TForm3::FormCreate(TObject*)
{
    Form3->Visible = false;
}

void TForm3::Button1Click(TObject*)
{
    PlayFromStart();
}

void TForm3::Button3Click(TObject*)
{
    InstructionsFromStart();
}

// Back to the sign-in; the program goes on.
void TForm3::Button2Click(TObject*)
{
    SignInAgain();
}

// Closing the window acts as "Ende" does here, whereas closing the sign-in halts the program.
void TForm3::FormClose(TObject* Sender, TCloseAction&)
{
    Button2Click(Sender);
}
