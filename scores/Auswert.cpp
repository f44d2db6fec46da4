#include "scores/Auswert.h"

TForm6::TForm6(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form6"));
    Caption = "Auswertung";
    SetBounds(200, 108, 335, 271);
}
