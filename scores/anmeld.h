// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "scores/ScoreClaim.h"

#include <QCoreApplication>

// The surname of the latest sign-in that got past the checks of the fields; it
// names the score file. Empty until then.
extern QString ScoreFileName;
// This game's claim on that surname in the working directory; it moves with
// ScoreFileName, so that no other game there signs in under the name meanwhile.
extern ScoreClaim ScoreFileClaim;

// The sign-in window, the application's main window for the whole run.
class TForm7 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(SignInWindow)

public:
    explicit TForm7(TForm* owner);

    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label2;
    TEdit* Edit2;
    TLabel* Label3;
    TButton* Button1;
    TLabel* Label4;
    TButton* Button2;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    bool toldNameUnguarded_ = false;
};

extern TForm7* Form7;
