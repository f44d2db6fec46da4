// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QCoreApplication>

// The information window: author, version and the support button.
class TForm4 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(InformationWindow)

public:
    explicit TForm4(TForm* owner);

    TPanel* Panel1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TImage* Image1;
    TButton* Button1;

    // A click anywhere but on "Support" gives the game window back.
    void FormClick(TObject* Sender);
    void Panel1Click(TObject* Sender);
    void Label2Click(TObject* Sender);
    void Label3Click(TObject* Sender);
    void Label4Click(TObject* Sender);
    void Label5Click(TObject* Sender);
    void Label6Click(TObject* Sender);
    void Image1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm4* Form4;
