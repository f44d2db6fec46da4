#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

// The surname of the latest sign-in that got past the checks of the fields; it
// names the score file. Empty until then.
extern QString ScoreFileName;

// The sign-in window, the application's main window for the whole run.
class TForm7 : public TForm {
public:
    explicit TForm7(TForm* owner);

    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label2;
    TEdit* Edit2;
    TLabel* Label3;
    TButton* Button1;
    TLabel* Label4;
    TButton* Button2;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void LoadScore(const QString& fileName);
};

extern TForm7* Form7;
