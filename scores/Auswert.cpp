// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "scores/Auswert.h"

#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "scores/Score.h"

std::int64_t GameCount = 0;
std::int64_t Player1Percent = 0;
std::int64_t Player2Percent = 0;
std::int64_t DrawPercent = 0;

namespace {

// The counts and shares in the digits of the program's language, without
// separators between thousands.
QLocale FiguresLocale()
{
    QLocale locale = FormatLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString Count(std::int64_t count)
{
    return FiguresLocale().toString(qlonglong(count));
}

// A share as the program's language writes it: the number and the percent sign
// of its locale, and between them what the translation sets, a blank in German
// ("50 %"), none in English ("50%").
QString Share(std::int64_t percent)
{
    //: A share of the games in the evaluation window: %1 is the number, %2 the
    //: percent sign. Write them as your language writes a percentage
    //: (English "50%").
    return TForm6::tr("%1 %2", "percentage").arg(Count(percent), FiguresLocale().percent());
}

}  // namespace

TForm6::TForm6(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form6"));
    //: The title of the window that shows, after the game, how many games each
    //: player won, how many were drawn, and each one's share of all games.
    Caption = tr("Auswertung");
    SetBounds(200, 108, 335, 271);

    // Four rows of caption, count and share: player 1, player 2, draws, games.
    const auto label = [this](const char* name, int left, int top, const char* caption = "") {
        auto* label = new TLabel(this, name);
        label->SetBounds(left, top, 3, 13);
        label->Caption = tr(caption);
        return label;
    };
    //: The caption of the first row: the number of games player 1 (yellow)
    //: won, and its share, follow in columns of their own. At most about 110
    //: pixels wide.
    Label1 = label("Label1", 24, 40, QT_TR_NOOP("Spieler1 gewonnen:"));
    //: The caption of the row of the games player 2 (green) won.
    Label2 = label("Label2", 24, 80, QT_TR_NOOP("Spieler2 gewonnen:"));
    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(120, 200, 75, 25);
    //: The button that ends the program.
    Button1->Caption = tr("Ende");
    //: The tooltip of the button "Ende".
    Button1->Hint = tr("Programm beenden");
    Button1->ShowHint = true;
    Button1->TabOrder = 0;
    //: The caption of the row of the games that ended in a draw.
    Label3 = label("Label3", 24, 120, QT_TR_NOOP("Unentschieden:"));
    Label4 = label("Label4", 136, 40);
    Label5 = label("Label5", 136, 80);
    Label6 = label("Label6", 136, 120);
    //: The caption of the last row: the number of all games, whose share is
    //: "100 %".
    Label7 = label("Label7", 24, 160, QT_TR_NOOP("Anzahl der Spiele:"));
    Label8 = label("Label8", 136, 160);
    Label9 = label("Label9", 200, 40);
    Label10 = label("Label10", 200, 80);
    Label11 = label("Label11", 200, 120);
    Label12 = label("Label12", 200, 160);

    OnCreate = Handler(this, &TForm6::FormCreate);
    OnActivate = Handler(this, &TForm6::FormActivate);
    OnClose = Handler(this, &TForm6::FormClose);
    Button1->OnClick = Handler(this, &TForm6::Button1Click);
}

// Shares are truncated each on its own, so they need not add up to the "100 %"
// that stands below them.
void TForm6::FormCreate(TObject*)
{
    const std::int64_t player1Wins = RunningScore.Value(Player1Wins);
    const std::int64_t player2Wins = RunningScore.Value(Player2Wins);
    const std::int64_t drawCount = RunningScore.Value(DrawCount);
    Label4->Caption = Count(player1Wins);
    Label5->Caption = Count(player2Wins);
    Label6->Caption = Count(drawCount);
    GameCount = player1Wins + player2Wins + drawCount;
    Label8->Caption = Count(GameCount);
    if (GameCount <= 0)
        return;
    Label12->Caption = Share(100);
    Player1Percent = player1Wins * 100 / GameCount;
    Player2Percent = player2Wins * 100 / GameCount;
    DrawPercent = drawCount * 100 / GameCount;
    Label9->Caption = Share(Player1Percent);
    Label10->Caption = Share(Player2Percent);
    Label11->Caption = Share(DrawPercent);
}

// The focus opens on "Ende", which ends the program: a blind player hears the
// figures after the window and its button, each row as it stands.
void TForm6::FormActivate(TObject*)
{
    const TLabel* const rows[][3] = {
        {Label1, Label4, Label9}, {Label2, Label5, Label10}, {Label3, Label6, Label11}, {Label7, Label8, Label12}};
    QStringList spoken;
    for (const auto& row : rows)
        spoken << row[0]->Caption() + u' ' + row[1]->Caption() + u' ' + row[2]->Caption();
    AnnounceOpeningWindow(this, SpokenTogether(spoken));
}

void TForm6::Button1Click(TObject*)
{
    Halt();
}

void TForm6::FormClose(TObject*, TCloseAction&)
{
    Halt();
}
