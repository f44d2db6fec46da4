#pragma once

#include "platform/Forms.h"

// The sign-in window, the application's main window for the whole run.
class TForm7 : public TForm {
public:
    explicit TForm7(TForm* owner);

    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm7* Form7;
