// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "scores/anmeld.h"

#include "platform/Application.h"
#include "platform/RunTime.h"
#include "scores/Score.h"
#include "scores/ScoreFile.h"
#include "shell/WindowFlow.h"

TForm7* Form7 = nullptr;
QString ScoreFileName;
ScoreClaim ScoreFileClaim;

TForm7::TForm7(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form7"));
    //: The title of the first window, where a player signs in with a name
    //: under which the score is kept ("sign-in").
    Caption = tr("Anmeldung");
    SetBounds(200, 108, 454, 205);

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(40, 40, 55, 13);
    //: The label before the field for the surname, which names the file the
    //: score is kept in. About 80 pixels wide.
    Label1->Caption = tr("Nachname:");

    Edit1 = new TEdit(this, "Edit1");
    Edit1->SetBounds(128, 40, 121, 21);
    Edit1->TabOrder = 0;
    //: What a screen reader names the surname's field by.
    Edit1->setAccessibleName(tr("Nachname"));

    Label2 = new TLabel(this, "Label2");
    Label2->SetBounds(40, 88, 45, 13);
    //: The label before the field for the first name.
    Label2->Caption = tr("Vorname:");

    Edit2 = new TEdit(this, "Edit2");
    Edit2->SetBounds(128, 88, 121, 21);
    Edit2->TabOrder = 1;
    //: What a screen reader names the first name's field by.
    Edit2->setAccessibleName(tr("Vorname"));

    Label3 = new TLabel(this, "Label3");
    Label3->SetBounds(32, 136, 388, 13);
    //: The hint below the fields: the score is kept under the name, so a
    //: player who signs in under another one starts from nothing. A screen
    //: reader hears it with each field.
    Label3->Caption = tr("Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!");
    // A blind player hears the hint with each field.
    Edit1->setAccessibleDescription(Label3->Caption);
    Edit2->setAccessibleDescription(Label3->Caption);

    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(280, 40, 75, 25);
    //: The button that signs in with the names given ("sign in"); 75 pixels
    //: wide.
    Button1->Caption = tr("Anmelden");
    //: The tooltip of the button "Anmelden" ("finish the sign-in").
    Button1->Hint = tr("Anmeldung beenden");
    Button1->ShowHint = true;
    Button1->TabOrder = 2;

    Label4 = new TLabel(this, "Label4");
    Label4->SetBounds(128, 16, 3, 13);
    // The focus stays on "Anmelden": a blind player hears why a sign-in failed.
    Label4->LiveForScreenReader = true;

    Button2 = new TButton(this, "Button2");
    Button2->SetBounds(280, 88, 75, 25);
    //: The button that ends the program ("end").
    Button2->Caption = tr("Ende");
    //: The tooltip of the button "Ende".
    Button2->Hint = tr("Programm beenden");
    Button2->ShowHint = true;
    Button2->TabOrder = 3;

    OnClose = Handler(this, &TForm7::FormClose);
    Button1->OnClick = Handler(this, &TForm7::Button1Click);
    Button2->OnClick = Handler(this, &TForm7::Button2Click);
}

void TForm7::Button1Click(TObject*)
{
    const QString surname = Edit1->Text;
    //: The message line above the fields, when the surname or the first name
    //: is missing ("please fill in all fields").
    if (surname.isEmpty())
        Label4->Caption = tr("Bitte alle Felder ausfüllen!");
    if (Edit2->Text().isEmpty())
        Label4->Caption = tr("Bitte alle Felder ausfüllen!");
    if (surname.isEmpty() || Edit2->Text().isEmpty())
        return;
    // The surname becomes a file name, which must not reach out of the working directory.
    if (!IsScoreFileName(surname)) {
        //: The message line when the surname holds a slash or a backslash,
        //: which the name of the score file cannot hold.
        Label4->Caption = tr("Bitte kein / oder \\ im Nachnamen!");
        return;
    }
    // Two games in one folder under one surname would load the same score, and
    // the one that leaves last would write over the wins counted in the other.
    std::optional<ScoreClaim> claim = ScoreClaim::Take(surname);
    if (!claim) {
        //: The message line when another game running in the same folder is
        //: already signed in under this surname.
        Label4->Caption = tr("Dieser Name wird schon in einem anderen Spiel benutzt!");
        return;
    }
    // Where no claim can be held, nothing keeps a second game from signing in
    // under the name: the player hears so once, and goes on by signing in again.
    if (!claim->Held() && !toldNameUnguarded_) {
        toldNameUnguarded_ = true;
        //: The message line when the program cannot keep a second game from
        //: signing in under the same surname (its score could be overwritten):
        //: "A double sign-in cannot be prevented! Sign in again." Signing in
        //: again goes on all the same.
        Label4->Caption = tr("Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden.");
        return;
    }
    // A surname without a score file has won nothing yet, also when an earlier
    // sign-in of this run loaded another player's score: leaving would otherwise
    // write that player's wins under the new name.
    if (FileExists(surname))
        RunningScore.Load(surname);
    else
        RunningScore.Clear();
    ScoreFileName = surname;
    ScoreFileClaim = std::move(*claim);
    StartAfterSignIn();
}

void TForm7::Button2Click(TObject*)
{
    Halt();
}

void TForm7::FormClose(TObject* Sender, TCloseAction&)
{
    Button2Click(Sender);
}
