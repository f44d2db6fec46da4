#include "shell/Spielanlei.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form2"));
    Caption = "Spielanleitung";
    SetBounds(200, 108, 544, 375);
}
