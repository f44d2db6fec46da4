// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Forms.h"
#include "platform/Property.h"

#include <QLocale>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

class QApplication;
class QTranslator;

// What MessageBox takes and answers, as the platform's message box does.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The application object: sets up Qt, creates the forms, runs the message loop and
// reports the errors that escape handlers.
class TApplication {
    QString GetTitle() const { return title_; }
    void SetTitle(QString value);
    QLocale GetLanguage() const { return language_; }
    void SetLanguage(QLocale value);
    std::chrono::milliseconds GetHaltTimeLimit() const;
    void SetHaltTimeLimit(std::chrono::milliseconds value);

public:
    // Becomes where the layer's units send what only the application object
    // can do: the errors that escape handlers go to its error box
    // (SetExceptionReporter), and the close of its main form ends the message
    // loop (SetMainFormClose).
    TApplication();

    // Sets up Qt for the program: the window system, the language of the
    // texts and the palette as the settings below ask, the forms' default
    // font, the program icon, and the ways the system asks a program to end,
    // which it listens for first of all. A program that cannot start ends with
    // exit code 1: without a display after NoDisplayMessage, for any other
    // reason after Qt's own messages, which name it.
    void Initialize(int& argc, char** argv);

    // Settings the program makes before Initialize.
    // What a start without a display prints, in the program's own words.
    QString NoDisplayMessage;
    // Where the program's translations lie, as a folder and the name their
    // files begin with before the language ("ternio" finds "ternio_en.qm").
    QString ProgramTranslationsFolder;
    QString ProgramTranslationsName;
    // The language the windows speak: the program's texts from its own
    // translation, and Qt's own (a message box's buttons, key names in menus)
    // from Qt's. A language without a translation, and C, leave the texts as
    // they are written. Dates and times follow it too (FormatLocaleFor), so
    // that no window mixes two languages. Set once Qt is up, it holds for the
    // texts set from then on: forms created later, messages shown later.
    Property<TApplication, QLocale, &TApplication::GetLanguage, &TApplication::SetLanguage> Language{this};
    // Whether the windows keep a light palette whatever the desktop's colour
    // scheme, for forms whose fixed colours were chosen against one.
    bool KeepLightPalette = false;

    // The caption of the error box. Window captions stay exactly as their forms
    // set them: the title is never appended to them.
    Property<TApplication, QString, &TApplication::GetTitle, &TApplication::SetTitle> Title{this};

    // Creates a form owned by the application. The reference is set as soon as
    // the form's description is built, so its OnCreate can already reach the form
    // through it; the first form created becomes the main form.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form(nullptr);
        forms_.push_back({reference, [&reference] { reference = nullptr; }});
        reference->FinishCreation();
        if (!mainForm_)
            mainForm_ = reference;
    }

    // Shows the main form and runs the message loop until the application terminates.
    void Run();
    // What the message loop does first: the main form comes up in front and active.
    void ShowMainForm();
    // Ends the message loop; Run returns.
    void Terminate();

    TForm* MainForm() const { return mainForm_; }
    // The forms the application owns, in the order they were created.
    std::vector<TForm*> Forms() const;

    // Shows the error box for a message: caption the title, the error icon, OK.
    void ShowException(const QString& message);
    // Where the error box goes; tests read the message instead of closing a box.
    std::function<void(const QString& caption, const QString& text)> ErrorReporter;

    // A modal message box with OK, or Yes and No (MB_YESNO), and the stop or
    // question icon; MB_DEFBUTTON2 makes the second button the default. Esc
    // answers No. Returns IDOK, IDYES or IDNO.
    int MessageBox(const QString& text, const QString& caption, int flags);
    // Answers in place of the box; tests read the question and choose the answer.
    std::function<int(const QString& caption, const QString& text, int flags)> MessageBoxResponder;

    // The exit procedure of a halt: hides every form, ends hints, and destroys the
    // forms the application owns (and so the forms they own), newest first,
    // clearing their references. No close handler runs. Tests use it to start afresh.
    void DestroyForms();
    // How a halt ends the process; std::exit unless a test replaces it. A
    // replacement that returns still ends the process, through std::exit; one
    // that throws an EAbort unwinds the halt to the boundary, which ends the
    // handler silently, as the end of the process would have.
    std::function<void(int exitCode)> ProcessExit;
    // How long a halt may take (2 s unless set). Hiding a window can wait on
    // the window system, and one that no longer answers would keep the program
    // from ever ending: past this time, or at a further ending signal once the
    // halt is seen to hang, the process ends at once with the halt's exit code,
    // without the rest of the exit procedures. A signal that asks the program
    // to end is bounded the same way, also before the halt begins
    // (EndOfSession.h).
    Property<TApplication, std::chrono::milliseconds, &TApplication::GetHaltTimeLimit,
             &TApplication::SetHaltTimeLimit>
        HaltTimeLimit{this};

private:
    void InstallTranslations();
    void InstallTranslation(const QString& name, const QString& folder);
    void InstallEndOfSessionHandlers();

    struct OwnedForm {
        QPointer<TForm> form;
        std::function<void()> clearReference;
    };

    // Lives until the process ends: a halt never returns to tear it down.
    QApplication* qtApplication_ = nullptr;
    QString title_;
    QLocale language_{QLocale::C};
    std::vector<QTranslator*> translators_;
    TForm* mainForm_ = nullptr;
    std::vector<OwnedForm> forms_;
};

extern TApplication* const Application;

// Ends the program at once and never returns: the exit procedures (the
// application's forms destroyed without any close handler), then the process ends
// with the exit code, running static destructors on the way. Nothing is saved.
// Bounded by the application's HaltTimeLimit, static destructors included.
[[noreturn]] void Halt(int exitCode = 0);
