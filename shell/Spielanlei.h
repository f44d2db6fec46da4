#pragma once

#include "platform/Forms.h"

// The instructions window: the rules of the game, and the way into it.
class TForm2 : public TForm {
public:
    explicit TForm2(TForm* owner);
};

extern TForm2* Form2;
