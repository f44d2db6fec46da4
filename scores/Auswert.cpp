// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "scores/Auswert.h"

#include "game/BoardState.h"
#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/RunTime.h"

std::int64_t GameCount = 0;
std::int64_t Player1Percent = 0;
std::int64_t Player2Percent = 0;
std::int64_t DrawPercent = 0;

namespace {

// A share as the program's language writes it: the digits and the percent sign
// of its locale, and between them what the translation sets, a blank in German
// ("50 %"), none in English ("50%"). Without separators between thousands, like
// the counts beside the shares.
QString Share(std::int64_t percent)
{
    QLocale locale = FormatLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: A share of the games in the evaluation window: %1 is the number, %2 the
    //: percent sign. Write them as your language writes a percentage
    //: (English "50%").
    return TForm6::tr("%1 %2", "percentage").arg(locale.toString(qlonglong(percent)), locale.percent());
}

}  // namespace

TForm6::TForm6(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form6"));
    Caption = tr("Auswertung");
    SetBounds(200, 108, 335, 271);

    // Four rows of caption, count and share: player 1, player 2, draws, games.
    const auto label = [this](const char* name, int left, int top, const char* caption = "") {
        auto* label = new TLabel(this, name);
        label->SetBounds(left, top, 3, 13);
        label->Caption = tr(caption);
        return label;
    };
    Label1 = label("Label1", 24, 40, QT_TR_NOOP("Spieler1 gewonnen:"));
    Label2 = label("Label2", 24, 80, QT_TR_NOOP("Spieler2 gewonnen:"));
    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(120, 200, 75, 25);
    Button1->Caption = tr("Ende");
    Button1->Hint = tr("Programm beenden");
    Button1->ShowHint = true;
    Button1->TabOrder = 0;
    Label3 = label("Label3", 24, 120, QT_TR_NOOP("Unentschieden:"));
    Label4 = label("Label4", 136, 40);
    Label5 = label("Label5", 136, 80);
    Label6 = label("Label6", 136, 120);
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
    Label4->Caption = IntToStr(Player1Wins);
    Label5->Caption = IntToStr(Player2Wins);
    Label6->Caption = IntToStr(DrawCount);
    GameCount = std::int64_t(Player1Wins) + Player2Wins + DrawCount;
    Label8->Caption = QString::number(GameCount);
    if (GameCount <= 0)
        return;
    Label12->Caption = Share(100);
    Player1Percent = Player1Wins * std::int64_t(100) / GameCount;
    Player2Percent = Player2Wins * std::int64_t(100) / GameCount;
    DrawPercent = DrawCount * std::int64_t(100) / GameCount;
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
