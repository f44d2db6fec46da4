// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Forms, the application object, the error boundary and halt, on real windows.

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestApplication.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class FormsTest : public testing::Test {
protected:
    void SetUp() override { ResetTestApplication(); }
    void TearDown() override { ResetTestApplication(); }
};

// Catches an OnActivate that misses the window's activation, runs when the window
// loses it, or runs only the first time.
TEST_F(FormsTest, OnActivateRunsEachTimeTheFormBecomesTheActiveWindow)
{
    TForm first(nullptr), second(nullptr);
    QStringList activated;
    for (auto [form, name] : {std::pair{&first, "first"}, {&second, "second"}}) {
        form->SetBounds(0, 0, 200, 150);
        form->FinishCreation();
        form->OnActivate = [&activated, name](TObject*) { activated << name; };
    }
    first.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    second.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    for (TForm* form : {&first, &second, &first}) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    EXPECT_EQ(activated, (QStringList{"first", "second", "first", "second", "first"}));
}

// A form as a description builds it, recording what its handlers saw.
class ProbeForm : public TForm {
public:
    explicit ProbeForm(TForm* owner) : TForm(owner)
    {
        Caption = "Probe";
        SetBounds(200, 108, 454, 205);
        Visible = true;
        visibleWhileDescribed = isVisible();
        OnCreate = [this](TObject*) {
            visibleDuringCreate = isVisible();
            globalSetDuringCreate = Instance == this;
        };
    }

    static inline ProbeForm* Instance = nullptr;
    static inline ProbeForm* Other = nullptr;
    bool visibleWhileDescribed = true;
    bool visibleDuringCreate = true;
    bool globalSetDuringCreate = false;
};

// Catches a reference set after OnCreate, a stored Visible that shows too early, or a wrong main form.
TEST_F(FormsTest, CreateFormSetsTheReferenceRunsOnCreateThenShowsAndTheFirstBecomesMain)
{
    Application->CreateForm(ProbeForm::Instance);
    ProbeForm* first = ProbeForm::Instance;
    EXPECT_TRUE(first->globalSetDuringCreate);
    EXPECT_FALSE(first->visibleWhileDescribed);
    EXPECT_FALSE(first->visibleDuringCreate);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Application->MainForm(), first);

    Application->CreateForm(ProbeForm::Other);
    EXPECT_EQ(Application->MainForm(), first);
    EXPECT_EQ(Application->Forms(), (std::vector<TForm*>{first, ProbeForm::Other}));

    Application->DestroyForms();
    EXPECT_EQ(ProbeForm::Instance, nullptr);
    EXPECT_EQ(ProbeForm::Other, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// Catches an error in OnCreate that escapes creation instead of being reported.
TEST_F(FormsTest, AnErrorInOnCreateIsReportedAndCreationGoesOn)
{
    struct Failing : TForm {
        explicit Failing(TForm* owner) : TForm(owner)
        {
            OnCreate = [](TObject*) { throw EInvalidOperation("Fehlschlag"); };
        }
    };
    std::unique_ptr<Failing> form(TForm::Create<Failing>(nullptr));
    EXPECT_EQ(ReportedErrors(), QStringList{"Probe: Fehlschlag."});
}

// Catches bounds that include the window manager's frame or lose the design frame.
TEST_F(FormsTest, BoundsAreOuterBoundsInDesignPixels)
{
    TForm form(nullptr);
    form.SetBounds(200, 108, 454, 205);
    EXPECT_EQ(QRect(form.Left, form.Top, form.Width, form.Height), QRect(200, 108, 454, 205));
    EXPECT_EQ(form.pos(), QPoint(200, 108));
    EXPECT_EQ(form.ClientArea()->size(), QSize(446, 178));

    form.Height = 3;
    form.Width = 3;
    EXPECT_EQ(QRect(form.Left, form.Top, form.Width, form.Height), QRect(200, 108, 3, 3));
    EXPECT_EQ(form.size(), QSize(1, 1)) << "the smallest size a window can be asked for";
}

// Catches a menu bar that eats into the designed client area.
TEST_F(FormsTest, AMenuBarSitsAboveTheDesignedClientArea)
{
    TForm form(nullptr);
    form.SetBounds(219, 122, 544, 375);
    auto* menu = new TMainMenu(&form, "MainMenu1");
    menu->Add("Datei1", "&Datei");
    EXPECT_EQ(form.ClientArea()->size(), QSize(536, 329));
    const QMenuBar* bar = form.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form.ClientArea()->y(), bar->height());
    EXPECT_EQ(form.Height(), 375);
}

// Catches minimise or maximise buttons, or a missing close box.
TEST_F(FormsTest, WindowsHaveACloseBoxAndSystemMenuOnly)
{
    TForm form(nullptr);
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Catches focus given to a window that cannot take it, or not given to one that can.
TEST_F(FormsTest, SetFocusFailsOnAHiddenOrDisabledFormAndActivatesOtherwise)
{
    TForm form(nullptr);
    form.FinishCreation();
    EXPECT_THROW(form.SetFocus(), EInvalidOperation);
    form.Visible = true;
    form.Enabled = false;
    EXPECT_THROW(form.SetFocus(), EInvalidOperation);
    form.Enabled = true;
    form.SetFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Catches Show that leaves the window behind another.
TEST_F(FormsTest, ShowMakesTheFormVisibleAndActive)
{
    TForm other(nullptr), form(nullptr);
    other.FinishCreation();
    form.FinishCreation();
    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.Show();
    EXPECT_TRUE(form.Visible);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Catches a form that a click on a disabled form can bury, whether it showed
// before the other was disabled or only after; one held above a form that is
// enabled again or above nothing that shows; and a disabled or hidden form held
// above another.
TEST_F(FormsTest, WhileAFormShowsDisabledEveryOtherFormThatShowsStaysAboveIt)
{
    TForm waiting(nullptr), first(nullptr), second(nullptr);
    waiting.Caption = "waiting";
    second.Caption = "second";
    for (TForm* form : {&waiting, &first, &second})
        form->FinishCreation();
    waiting.Visible = true;
    const auto above = [](const TForm& form) -> QString {
        const QWindow* window = form.windowHandle();
        const QWindow* parent = window ? window->transientParent() : nullptr;
        return parent ? parent->title() : QString();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        QString first, second, waiting;
    };
    const Step steps[] = {
        {"first shown", [&] { first.Visible = true; }, "", "", ""},
        {"waiting disabled", [&] { waiting.Enabled = false; }, "waiting", "", ""},
        {"first hidden, second shown", [&] {
             first.Visible = false;
             second.Visible = true;
         }, "", "waiting", ""},
        {"second hidden, first shown", [&] {
             second.Visible = false;
             first.Visible = true;
         }, "waiting", "", ""},
        {"second shown disabled", [&] {
             second.Enabled = false;
             second.Visible = true;
         }, "second", "", ""},
        {"second enabled again", [&] { second.Enabled = true; }, "waiting", "waiting", ""},
        {"waiting hidden", [&] { waiting.Visible = false; }, "", "", ""},
        {"waiting shown again", [&] { waiting.Visible = true; }, "waiting", "waiting", ""},
        {"first hidden, waiting enabled", [&] {
             first.Visible = false;
             waiting.Enabled = true;
         }, "", "", ""},
        {"first shown once more", [&] { first.Visible = true; }, "", "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(above(first), step.first);
        EXPECT_EQ(above(second), step.second);
        EXPECT_EQ(above(waiting), step.waiting);
    }
}

// Catches owned windows outliving their owner.
TEST_F(FormsTest, AFormDestroysTheFormsItOwns)
{
    auto* owner = new TForm(nullptr);
    QPointer<TForm> owned = TForm::Create<TForm>(owner);
    QPointer<TForm> ownedByOwned = TForm::Create<TForm>(owned);
    EXPECT_EQ(owner->OwnedForms(), std::vector<TForm*>{owned});
    delete owner;
    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(ownedByOwned.isNull());
}

class CloseRequestTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Application->CreateForm(mainForm);
        Application->CreateForm(form);
        mainForm->Show();
        form->Show();
    }

    static inline TForm* mainForm = nullptr;
    static inline TForm* form = nullptr;
};

// Catches a close action not preset to hide, or a window left showing after its close box.
TEST_F(CloseRequestTest, TheCloseBoxRunsOnCloseWithHidePresetThenHidesTheForm)
{
    std::optional<TCloseAction> seen;
    form->OnClose = [&](TObject* sender, TCloseAction& action) {
        EXPECT_EQ(sender, form);
        seen = action;
    };
    form->close();
    EXPECT_EQ(seen, caHide);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(mainForm->isVisible());
}

// Catches Escape that does not close a window that asks for it, or not as its
// close box does (its close handler first), and Escape that closes any other
// window: the key comes from the focused button, which leaves it to the window.
TEST_F(CloseRequestTest, EscapeClosesOnlyAFormThatAsksForItAsItsCloseBoxDoes)
{
    auto* button = new TButton(form->ClientArea(), "Button1");
    button->SetBounds(8, 8, 75, 25);
    for (const bool closeOnEscape : {false, true}) {
        SCOPED_TRACE(closeOnEscape ? "asks for it" : "does not ask");
        form->CloseOnEscape = closeOnEscape;
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        button->setFocus();
        std::optional<TCloseAction> seen;
        form->OnClose = [&](TObject*, TCloseAction& action) { seen = action; };

        QTest::keyClick(button, Qt::Key_Escape);

        EXPECT_EQ(seen.has_value(), closeOnEscape);
        EXPECT_EQ(form->isVisible(), !closeOnEscape);
    }
}

// Catches a failed close handler whose window is hidden anyway.
TEST_F(CloseRequestTest, AnErrorInOnCloseIsReportedAndTheFormStays)
{
    form->OnClose = [](TObject*, TCloseAction&) { throw EFCreateError("Datei  kann nicht erstellt werden"); };
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ReportedErrors(), QStringList{"Probe: Datei  kann nicht erstellt werden."});
}

// Catches a disabled window that still reacts to its close box.
TEST_F(CloseRequestTest, ADisabledFormIgnoresItsCloseBox)
{
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    form->Enabled = false;
    form->close();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->isVisible());
}

// Catches a main form that only hides where the application must terminate.
TEST_F(CloseRequestTest, ClosingTheMainFormTerminatesTheApplication)
{
    QTimer::singleShot(0, [] { mainForm->close(); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });  // a broken close would hang the loop
    EXPECT_EQ(QApplication::exec(), 0);
}

// Catches an application-wide close request that bypasses the main form's close handler.
TEST_F(CloseRequestTest, AnApplicationCloseRequestIsTheMainFormsClose)
{
    bool closed = false;
    mainForm->OnClose = [&](TObject*, TCloseAction& action) {
        closed = true;
        action = caNone;
    };
    mainForm->Visible = false;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_TRUE(closed);
}

// Catches a halt that runs close handlers, keeps windows, or ends with another code.
TEST_F(CloseRequestTest, HaltDestroysTheFormsWithoutClosingThemAndExitsWithZero)
{
    bool closed = false;
    mainForm->OnClose = form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    QPointer<TForm> owned = TForm::Create<TForm>(form);
    form->OnClick = [](TObject*) { Halt(); };

    QTest::mouseClick(form->ClientArea(), Qt::LeftButton);

    EXPECT_EQ(LastHaltExitCode(), 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(mainForm, nullptr);
    EXPECT_TRUE(owned.isNull());
    EXPECT_TRUE(ReportedErrors().isEmpty()) << "a halt is no error";
}

// Catches the full stop rule applied by another comparison than the character code.
TEST(ErrorBoxTextTest, AppendsAFullStopWhenTheLastCharacterSortsAfterIt)
{
    const std::pair<QString, QString> cases[] = {
        {"Stream-Write-Fehler", "Stream-Write-Fehler."},
        {"'12 ' ist kein gültiger Integerwert", "'12 ' ist kein gültiger Integerwert."},
        {"Schon da.", "Schon da."},
        {"Bitte alle Felder ausfüllen!", "Bitte alle Felder ausfüllen!"},
        {"(geklammert)", "(geklammert)"},
        {"Pfad/", "Pfad/."},
        {"Kapazität", "Kapazität."},
        {"", ""},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(ErrorBoxText(message), text) << message.toStdString();
}

// Catches a boundary that lets an error escape, undoes earlier steps, or runs later ones.
TEST_F(FormsTest, TheBoundaryReportsAnyErrorAndSkipsTheRestOfTheHandler)
{
    QStringList steps;
    Guarded([&] {
        steps << "before";
        throw EConvertError("'x' ist kein gültiger Integerwert");
        steps << "after";
    });
    Guarded([] { throw std::runtime_error("kaputt"); });
    Guarded([] { throw 42; });
    EXPECT_EQ(steps, QStringList{"before"});
    EXPECT_EQ(ReportedErrors(), (QStringList{"Probe: 'x' ist kein gültiger Integerwert.", "Probe: kaputt.",
                                             "Probe: Unbekannter Fehler."}));
}

// Catches a window that a screen reader announces as an anonymous pane, or without its caption.
TEST_F(FormsTest, AScreenReaderSeesAFormAsAWindowNamedByItsCaption)
{
    TForm form(nullptr);
    form.Caption = "Anmeldung";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Anmeldung");
}

// Catches an abort that shows a box, or lets the handler run on.
TEST_F(FormsTest, AnAbortEndsTheHandlerSilently)
{
    QStringList steps;
    Guarded([&] {
        steps << "before";
        Abort();
        steps << "after";
    });
    EXPECT_EQ(steps, QStringList{"before"});
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

}  // namespace

namespace {

struct HaltCase : NamedCase {
    QStringList arguments;
    QStringList output;
};


class RealHalt : public testing::TestWithParam<HaltCase> {};

// Catches a real halt that returns, runs close handlers, skips the windows' or
// the units' clean-up, or ends with another exit code; and one that crashes
// when it comes while a message box runs its own loop on one of the windows.
TEST_P(RealHalt, DestroysTheWindowsRunsFinalizationsAndExitsWithZero)
{
    QProcess probe;
    probe.start(QStringLiteral(HALT_PROBE), GetParam().arguments);
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(probe.exitCode(), 0);
    // Windows ends the lines a program prints with CR LF.
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts),
              GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(HaltTest, RealHalt,
                         testing::Values(HaltCase{"FromAHandler", {},
                                                  {"halting", "destroyed main", "destroyed owned", "finalized"}},
                                         HaltCase{"FromInsideAMessageBox", {"box"},
                                                  {"asking", "halting", "destroyed main", "destroyed owned", "finalized"}}),
                         testing::PrintToStringParamName());

}  // namespace

namespace {

// Catches an error box with another caption, icon, buttons or text than the platform's.
TEST(ErrorBoxTest, TheErrorBoxIsCaptionedWithTheTitleAndShowsTheErrorIconAndOk)
{
    ResetTestApplication();
    const auto reporter = std::exchange(Application->ErrorReporter, nullptr);
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    Guarded([] { throw EWriteError("Stream-Write-Fehler"); });
    Application->ErrorReporter = reporter;

    EXPECT_EQ(caption, "Probe");
    EXPECT_EQ(text, "Stream-Write-Fehler.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// Catches a question box whose buttons read in English, whose default or Esc
// answer Yes where No was asked for, or whose answer gets lost.
TEST(ErrorBoxTest, AYesNoBoxShowsJaAndNeinWithItsDefaultAndEscAnsweringNein)
{
    ResetTestApplication();
    struct Seen {
        QString caption, text, yes, no, defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool escapeIsNo = false;
    };
    const auto ask = [](int flags, Qt::Key key) {
        Seen seen;
        QTimer::singleShot(0, [&seen, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->button(QMessageBox::Yes)->text().remove(u'&'),
                    box->button(QMessageBox::No)->text().remove(u'&'), box->defaultButton()->text().remove(u'&'), box->icon(),
                    box->escapeButton() == box->button(QMessageBox::No)};
            QTest::keyClick(box, key);
        });
        const int answer = Application->MessageBox("Frage?", "Probe", flags);
        return std::pair{seen, answer};
    };

    const auto [withDefaultNo, escAnswer] = ask(MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2, Qt::Key_Escape);
    EXPECT_EQ(withDefaultNo.caption, "Probe");
    EXPECT_EQ(withDefaultNo.text, "Frage?");
    EXPECT_EQ(withDefaultNo.icon, QMessageBox::Critical);
    EXPECT_EQ(withDefaultNo.yes, "Ja");
    EXPECT_EQ(withDefaultNo.no, "Nein");
    EXPECT_EQ(withDefaultNo.defaultButton, "Nein");
    EXPECT_TRUE(withDefaultNo.escapeIsNo);
    EXPECT_EQ(escAnswer, IDNO);

    EXPECT_EQ(ask(MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2, Qt::Key_Return).second, IDNO) << "Enter takes the default";
    const auto [withDefaultYes, enterAnswer] = ask(MB_YESNO | MB_ICONQUESTION, Qt::Key_Return);
    EXPECT_EQ(withDefaultYes.icon, QMessageBox::Question);
    EXPECT_EQ(enterAnswer, IDYES);
}

}  // namespace
