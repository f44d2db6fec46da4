#pragma once

#include "platform/Forms.h"

// The support window: the author's name and contact addresses.
class TForm5 : public TForm {
public:
    explicit TForm5(TForm* owner);
};

extern TForm5* Form5;
