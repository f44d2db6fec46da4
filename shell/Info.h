#pragma once

#include "platform/Forms.h"

// The information window: author, version and the support button.
class TForm4 : public TForm {
public:
    explicit TForm4(TForm* owner);
};

extern TForm4* Form4;
