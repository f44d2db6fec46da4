// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Console.h"
#include "platform/EndOfSession.h"
#include "platform/Graphics.h"
#include "platform/RunTime.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QToolTip>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

TApplication* const Application = new TApplication;

namespace {

class QtApplication : public QApplication {
public:
    using QApplication::QApplication;

    // A close request for the application as a whole is the main form's close.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Quit)
            return QApplication::event(event);
        if (TForm* mainForm = ::Application->MainForm())
            Guarded([mainForm] { mainForm->Close(); });
        return true;
    }

    // Handlers run inside their own boundary; this is the last line of defence so
    // that nothing thrown ever unwinds through the event loop.
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            HandleException();
            return false;
        }
    }
};

// Qt ends a program it cannot start on a window system with a fatal error and
// a core dump, after warnings that say why. Until the connection stands, Qt's
// messages are held back. A user without a display reads one line that says
// so; any other failure (a platform plugin missing or unable to start, a
// library it needs) shows Qt's messages, so that the cause reaches the user or
// a bug report. Either way the program ends with 1. Once Qt is up, its
// messages go out as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

// What the X11 and Wayland plugins say when there is no display to connect to.
bool SaysNoDisplay(const HeldMessage& message)
{
    return message.text.startsWith(u"could not connect to display") || message.text.startsWith(u"Failed to create wl_display");
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    if (std::any_of(heldMessages.begin(), heldMessages.end(), SaysNoDisplay)) {
        Print(::Application->NoDisplayMessage, stderr);
    } else {
        heldMessages.push_back({type, context.category, text});
        for (const HeldMessage& held : heldMessages) {
            const QMessageLogContext heldContext(nullptr, 0, nullptr, held.category.constData());
            Print(qFormatLogMessage(held.type, heldContext, held.text) + u'\n', stderr);
        }
    }
    std::_Exit(1);
}

QApplication* StartQt(int& argc, char** argv)
{
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldMessage);
    auto* application = new QtApplication(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        qtHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    return application;
}

}  // namespace

TApplication::TApplication()
{
    SetExceptionReporter([this](const QString& message) { ShowException(message); });
    SetMainFormClose([this](TForm& form) {
        if (&form != mainForm_)
            return false;
        Terminate();
        return true;
    });
}

void TApplication::Initialize(int& argc, char** argv)
{
    CatchEndOfSession();
    qtApplication_ = StartQt(argc, argv);
    // Hiding every window is no reason to stop: the program ends through a halt.
    QApplication::setQuitOnLastWindowClosed(false);

    InstallTranslations();

    // From Qt 6.5 on, the style's standard palette follows the desktop's
    // scheme, and not every platform theme (KDE's) lets a program ask for the
    // light one: Qt then derives one from the light grey of Fusion's windows.
    if (KeepLightPalette) {
        QPalette palette = QApplication::style()->standardPalette();
        if (palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness())
            palette = QPalette(QColor(0xef, 0xef, 0xef));
        QApplication::setPalette(palette);
    }
    QApplication::setFont(ToQFont(TFont{}));
    if (const QString icon = QStringLiteral(":/MAINICON.ico"); QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    InstallAccessibility();
    InstallEndOfSessionHandlers();
}

void TApplication::SetLanguage(QLocale value)
{
    language_ = std::move(value);
    SetFormatLocale(FormatLocaleFor(language_, QLocale::system()));
    if (qtApplication_)
        InstallTranslations();
}

void TApplication::InstallTranslations()
{
    for (QTranslator* translator : std::exchange(translators_, {})) {
        QApplication::removeTranslator(translator);
        delete translator;
    }
    if (language_.language() == QLocale::C)
        return;
    InstallTranslation(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!ProgramTranslationsName.isEmpty())
        InstallTranslation(ProgramTranslationsName, ProgramTranslationsFolder);
}

// A language a translation lacks keeps the texts as written.
void TApplication::InstallTranslation(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(qtApplication_);
    if (!translator->load(language_, name, QStringLiteral("_"), folder)) {
        delete translator;
        return;
    }
    QApplication::installTranslator(translator);
    translators_.push_back(translator);
}

void TApplication::InstallEndOfSessionHandlers()
{
#if QT_CONFIG(sessionmanager)
    QObject::connect(qtApplication_, &QGuiApplication::commitDataRequest, [] { Halt(); });
#endif
    // The halt runs between two events; the system's requests are heard from
    // the start.
    WatchEndOfSession(qtApplication_, [] { Halt(); });
}

std::chrono::milliseconds TApplication::GetHaltTimeLimit() const
{
    return ::HaltTimeLimit();
}

void TApplication::SetHaltTimeLimit(std::chrono::milliseconds value)
{
    ::SetHaltTimeLimit(value);
}

void TApplication::SetTitle(QString value)
{
    title_ = std::move(value);
}

void TApplication::Run()
{
    // Asked to end while starting up: nothing is shown first.
    if (EndOfSessionRequested())
        Halt();
    ShowMainForm();
    QApplication::exec();
}

void TApplication::ShowMainForm()
{
    if (mainForm_)
        mainForm_->Show();
}

std::vector<TForm*> TApplication::Forms() const
{
    std::vector<TForm*> forms;
    for (const OwnedForm& owned : forms_)
        if (owned.form)
            forms.push_back(owned.form);
    return forms;
}

void TApplication::Terminate()
{
    // exit() leaves the loop directly; quit() would first try to close every window.
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const QString& message)
{
    const QString text = ErrorBoxText(message);
    if (ErrorReporter) {
        ErrorReporter(title_, text);
        return;
    }
    MessageBox(text, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags)
{
    if (MessageBoxResponder)
        return MessageBoxResponder(caption, text, flags);
    const bool yesNo = flags & MB_YESNO;
    const QMessageBox::Icon icon = flags & MB_ICONSTOP       ? QMessageBox::Critical
                                   : flags & MB_ICONQUESTION ? QMessageBox::Question
                                                             : QMessageBox::NoIcon;
    // The box belongs to the window it stands over, and a halt from inside its
    // loop (a signal, the end of the session) destroys that window with its
    // children: so the box lives on the heap like every other child, never on
    // this frame, which the halt never returns to.
    const QPointer<QMessageBox> box = new QMessageBox(
        icon, caption, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    if (yesNo) {
        box->setDefaultButton(flags & MB_DEFBUTTON2 ? QMessageBox::No : QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    }
    const int answer = box->exec();
    delete box.data();
    switch (answer) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

void TApplication::DestroyForms()
{
    for (const OwnedForm& owned : forms_)
        if (owned.form)
            owned.form->hide();
    QToolTip::hideText();
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->form.data();
        it->clearReference();
    }
    forms_.clear();
    mainForm_ = nullptr;
}

void Halt(int exitCode)
{
    BeginEnding(exitCode);
    Application->DestroyForms();
    if (Application->ProcessExit) {
        CancelEnding();
        Application->ProcessExit(exitCode);
    }
    std::exit(exitCode);
}
