// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/Spielanlei.h"

#include "platform/Announcements.h"
#include "shell/WindowFlow.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form2"));
    //: The title of the window with the rules of the game ("instructions").
    Caption = tr("Spielanleitung");
    SetBounds(200, 108, 544, 375);
    // A window that only tells something: Escape closes it as its close box does.
    CloseOnEscape = true;

    // Each label carries the window's font as its own.
    const TFont bodyFont{"MS Sans Serif", -11, clWindowText, 0};

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(160, 8, 265, 23);
    //: The heading above the rules; "Ternio" is the game's name.
    Label1->Caption = tr("Willkommen bei Ternio");
    Label1->Font = TFont{"Arial Black", -16, clBlack, fsBold | fsItalic | fsUnderline};

    // The rules run over Label3 to Label8 as one paragraph broken by hand, a
    // label a line; the trailing blanks are part of the captions.
    const struct {
        TLabel*& label;
        const char* name;
        QRect bounds;
        const char* caption;
    } body[] = {
        {Label2, "Label2", {16, 40, 307, 13},
         //: The line that leads into the rules, which follow below it.
         QT_TR_NOOP("Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:")},
        {Label3, "Label3", {16, 64, 465, 13},
         //: The first line of the rules, a paragraph broken by hand into six
         //: lines, each a label of its own about as wide as the window. The
         //: lines after it run on mid-sentence: break your translation of the
         //: paragraph where a line is full, wherever that falls.
         QT_TR_NOOP("Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün).")},
        {Label4, "Label4", {16, 88, 464, 13},
         //: The second line of the rules. Its last sentence runs on into the
         //: third line: "Das Ziel ist es eine Reihe mit seiner Farbe zu
         //: belegen." (to fill a row with one's colour). Lines that run on end
         //: with a blank.
         QT_TR_NOOP("Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu ")},
        {Label5, "Label5", {16, 112, 478, 13},
         //: The third line of the rules. It begins with the end of the
         //: sentence the second line began ("... zu belegen."), and its last
         //: sentence runs on into the fourth line: "Eine Reihe besteht immer
         //: aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe
         //: haben."
         QT_TR_NOOP("belegen. Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe ")},
        {Label6, "Label6", {16, 136, 230, 13},
         //: The fourth line of the rules. It begins with the end of the
         //: sentence the third line began ("... dieselbe Farbe haben."), then
         //: a sentence of its own.
         QT_TR_NOOP("haben. Jedes Feld kann nur eine Farbe haben!!! ")},
        {Label7, "Label7", {16, 160, 487, 13},
         //: The fifth line of the rules. Its last sentence runs on into the
         //: sixth line: "Also gibt es insgesamt 8 Kombinationen das Spiel zu
         //: gewinnen." (so there are 8 ways in all to win the game).
         QT_TR_NOOP("Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen das ")},
        {Label8, "Label8", {16, 184, 89, 13},
         //: The sixth and last line of the rules: the end of the sentence the
         //: fifth line began ("... 8 Kombinationen das Spiel zu gewinnen.").
         QT_TR_NOOP("Spiel zu gewinnen.")},
        {Label9, "Label9", {96, 216, 344, 13},
         //: The line below the rules, above the button that leads into the
         //: game. Addresses the reader politely.
         QT_TR_NOOP("Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.")},
    };
    for (const auto& [label, name, bounds, caption] : body) {
        label = new TLabel(this, name);
        label->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        label->Caption = tr(caption);
        label->Font = bodyFont;
    }

    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(192, 264, 153, 49);
    //: The button that closes the rules and leads into the game ("to the
    //: game"), in a large font on a button 153 pixels wide.
    Button1->Caption = tr("Zum Spiel");
    Button1->Font = TFont{"Arial Black", -19, clWindowText, 0};
    Button1->TabOrder = 0;

    OnClose = Handler(this, &TForm2::FormClose);
    OnActivate = Handler(this, &TForm2::FormActivate);
    Button1->OnClick = Handler(this, &TForm2::Button1Click);
}

// Whichever way the instructions were reached, they lead into the game.
void TForm2::Button1Click(TObject*)
{
    PlayFromInstructions();
}

// Only "Zum Spiel" takes the focus: a blind player hears the rules as the window
// opens, the paragraph the labels break by hand as one.
void TForm2::FormActivate(TObject*)
{
    const QString rules = QStringList{Label3->Caption, Label4->Caption, Label5->Caption, Label6->Caption,
                                      Label7->Caption, Label8->Caption}
                              .join(u' ');
    AnnounceOpeningWindow(this, SpokenTogether({Label1->Caption, Label2->Caption, rules, Label9->Caption}));
}

void TForm2::FormClose(TObject* Sender, TCloseAction&)
{
    Button1Click(Sender);
}
