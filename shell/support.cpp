// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/support.h"

#include "platform/Announcements.h"
#include "shell/WindowFlow.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form5"));
    //: The title of the window with the addresses to write to about the
    //: program.
    Caption = tr("Support");
    SetBounds(285, 246, 235, 134);
    // Escape closes it as its close box does.
    CloseOnEscape = true;

    Panel1 = new TPanel(this, "Panel1");
    Panel1->SetBounds(16, 16, 185, 73);
    Panel1->BevelOuter = bvLowered;
    Panel1->TabOrder = 0;

    Label1 = new TLabel(Panel1, "Label1");
    Label1->SetBounds(8, 16, 62, 13);
    //: The name of the program's authors, the first line above the two
    //: e-mail addresses.
    Label1->Caption = tr("Ternio-Team");

    // The hand and the empty hint only look like a link: the address opens nothing.
    Label2 = new TLabel(Panel1, "Label2");
    Label2->SetBounds(8, 32, 117, 13);
    Label2->Caption = "support@example.org";
    Label2->Cursor = crHandPoint;
    Label2->ShowHint = true;

    Label3 = new TLabel(Panel1, "Label3");
    Label3->SetBounds(8, 48, 141, 13);
    Label3->Caption = "ternio@example.org";

    OnClick = Handler(this, &TForm5::FormClick);
    OnClose = Handler(this, &TForm5::FormClose);
    OnActivate = Handler(this, &TForm5::FormActivate);
    Panel1->OnClick = Handler(this, &TForm5::Panel1Click);
    Label1->OnClick = Handler(this, &TForm5::Label1Click);
    Label2->OnClick = Handler(this, &TForm5::Label2Click);
    Label3->OnClick = Handler(this, &TForm5::Label3Click);
}

// Every click on the window does the same.
void TForm5::FormClick(TObject*) { InformationFromSupport(); }
void TForm5::Panel1Click(TObject*) { InformationFromSupport(); }
void TForm5::Label1Click(TObject*) { InformationFromSupport(); }
void TForm5::Label2Click(TObject*) { InformationFromSupport(); }
void TForm5::Label3Click(TObject*) { InformationFromSupport(); }

// Nothing here takes the focus: a blind player hears the addresses as the window opens.
void TForm5::FormActivate(TObject*)
{
    AnnounceOpeningWindow(this, SpokenTogether({Label1->Caption, Label2->Caption, Label3->Caption}));
}

void TForm5::FormClose(TObject* Sender, TCloseAction&)
{
    FormClick(Sender);
}
