// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QCoreApplication>

// The start window: play, read the instructions, or go back to the sign-in.
class TForm3 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(StartWindow)

public:
    explicit TForm3(TForm* owner);

    TLabel* Label1;
    TButton* Button1;
    TButton* Button3;
    TButton* Button2;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm3* Form3;
