// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QCoreApplication>

// The support window: the author's name and contact addresses.
class TForm5 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(SupportWindow)

public:
    explicit TForm5(TForm* owner);

    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;

    // Any click here, the addresses included, goes back to the information window.
    void FormClick(TObject* Sender);
    void Panel1Click(TObject* Sender);
    void Label1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm5* Form5;
