#include "scores/anmeld.h"

#include "platform/Application.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form7"));
    Caption = "Anmeldung";
    SetBounds(200, 108, 454, 205);
    OnClose = Handler(this, &TForm7::FormClose);
}

void TForm7::Button2Click(TObject*)
{
    Halt();
}

void TForm7::FormClose(TObject* Sender, TCloseAction&)
{
    Button2Click(Sender);
}
