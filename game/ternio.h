#pragma once

#include "game/BoardState.h"
#include "platform/Forms.h"

// The game window, where the game is played.
class TForm1 : public TForm {
public:
    explicit TForm1(TForm* owner);

    void FormCreate(TObject* Sender);
};

extern TForm1* Form1;
