// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QCoreApplication>
#include <cstdint>

// Set while the evaluation window is created. Counts may come from an edited
// file anywhere in the 32-bit range, so their sum and shares are reckoned in 64
// bits, where they cannot overflow.
extern std::int64_t GameCount;
extern std::int64_t Player1Percent;
extern std::int64_t Player2Percent;
extern std::int64_t DrawPercent;

// The evaluation window, created when the game is left and owned by the game
// window: each count, the number of games and each count's share.
class TForm6 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(EvaluationWindow)

public:
    explicit TForm6(TForm* owner);

    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};
