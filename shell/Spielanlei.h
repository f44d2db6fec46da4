// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QCoreApplication>

// The instructions window: the rules of the game, and the way into it.
class TForm2 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(InstructionsWindow)

public:
    explicit TForm2(TForm* owner);

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TButton* Button1;

    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm2* Form2;
