#pragma once

#include "platform/Forms.h"

// The start window: play, read the instructions, or go back to the sign-in.
class TForm3 : public TForm {
public:
    explicit TForm3(TForm* owner);

    void FormCreate(TObject* Sender);
};

extern TForm3* Form3;
