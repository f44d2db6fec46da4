#include "game/ternio.h"

#include "shell/WindowFlow.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form1"));
    Caption = "Ternio";
    SetBounds(219, 122, 544, 375);
    Visible = true;
    OnCreate = Handler(this, &TForm1::FormCreate);
}

void TForm1::FormCreate(TObject*)
{
    // Until the game is first entered the window stays visible, but shrunk.
    Shrink();
}
