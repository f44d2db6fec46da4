#include "shell/Abfrage.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form3"));
    Caption = "Spielen oder Anleitung";
    SetBounds(200, 108, 474, 234);
    OnCreate = Handler(this, &TForm3::FormCreate);
}

void TForm3::FormCreate(TObject*)
{
    Form3->Visible = false;
}
