#include "shell/Spielanlei.h"

#include "shell/WindowFlow.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form2"));
    Caption = "Spielanleitung";
    SetBounds(200, 108, 544, 375);

    // Each label carries the window's font as its own.
    const TFont body{"MS Sans Serif", -11, clWindowText, 0};

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(160, 8, 265, 23);
    Label1->Caption = "Willkommen bei Ternio";
    Label1->Font = TFont{"Arial Black", -16, clBlack, fsBold | fsItalic | fsUnderline};

    // The rules run over Label3 to Label8 as one paragraph broken by hand; the
    // trailing blanks are part of the captions.
    Label2 = new TLabel(this, "Label2");
    Label2->SetBounds(16, 40, 307, 13);
    Label2->Caption = "Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:";
    Label2->Font = body;

    Label3 = new TLabel(this, "Label3");
    Label3->SetBounds(16, 64, 465, 13);
    Label3->Caption =
        "Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün).";
    Label3->Font = body;

    Label4 = new TLabel(this, "Label4");
    Label4->SetBounds(16, 88, 464, 13);
    Label4->Caption =
        "Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu ";
    Label4->Font = body;

    Label5 = new TLabel(this, "Label5");
    Label5->SetBounds(16, 112, 478, 13);
    Label5->Caption =
        "belegen. Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe ";
    Label5->Font = body;

    Label6 = new TLabel(this, "Label6");
    Label6->SetBounds(16, 136, 230, 13);
    Label6->Caption = "haben. Jedes Feld kann nur eine Farbe haben!!! ";
    Label6->Font = body;

    Label7 = new TLabel(this, "Label7");
    Label7->SetBounds(16, 160, 487, 13);
    Label7->Caption =
        "Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen das ";
    Label7->Font = body;

    Label8 = new TLabel(this, "Label8");
    Label8->SetBounds(16, 184, 89, 13);
    Label8->Caption = "Spiel zu gewinnen.";
    Label8->Font = body;

    Label9 = new TLabel(this, "Label9");
    Label9->SetBounds(96, 216, 344, 13);
    Label9->Caption = "Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.";
    Label9->Font = body;

    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(192, 264, 153, 49);
    Button1->Caption = "Zum Spiel";
    Button1->Font = TFont{"Arial Black", -19, clWindowText, 0};
    Button1->TabOrder = 0;

    OnClose = Handler(this, &TForm2::FormClose);
    Button1->OnClick = Handler(this, &TForm2::Button1Click);
}

// Whichever way the instructions were reached, they lead into the game.
void TForm2::Button1Click(TObject*)
{
    Restore();
    Form2->Visible = false;
}

void TForm2::FormClose(TObject* Sender, TCloseAction&)
{
    Button1Click(Sender);
}
