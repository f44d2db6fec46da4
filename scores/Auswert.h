#pragma once

#include "platform/Forms.h"

// The evaluation window, created when the game is left and owned by the game window.
class TForm6 : public TForm {
public:
    explicit TForm6(TForm* owner);
};
