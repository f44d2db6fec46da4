#include "shell/Info.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form4"));
    Caption = "Information";
    SetBounds(317, 169, 215, 249);
}
