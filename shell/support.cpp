#include "shell/support.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form5"));
    Caption = "Support";
    SetBounds(285, 246, 235, 134);
}
