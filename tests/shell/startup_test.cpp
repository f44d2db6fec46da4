// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Start-up, the window set, shrink and restore, and the ways the program ends.

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/Auswert.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/WindowFlow.h"
#include "shell/support.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each case starts from a freshly created window set, as the program has it
// right after start-up, before the message loop shows the main window.
class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        CreateWindowSet();
    }
    void TearDown() override { ResetTestApplication(); }
};

std::vector<TForm*> VisibleWindows()
{
    std::vector<TForm*> visible;
    for (TForm* form : Application->Forms())
        if (form->isVisible())
            visible.push_back(form);
    return visible;
}

// Catches windows created in another order, of another class, or with other captions and bounds.
TEST_F(StartupTest, SixWindowsAreCreatedInTheirFixedOrderWithTheirCaptionsAndBounds)
{
    struct Expected {
        TForm* form;
        const char* caption;
        QRect bounds;
    };
    const Expected expected[] = {
        {Form7, "Anmeldung", kSignInBounds},
        {Form3, "Spielen oder Anleitung", kStartBounds},
        {Form2, "Spielanleitung", kInstructionsBounds},
        {Form4, "Information", kInformationBounds},
        {Form5, "Support", kSupportBounds},
        {Form1, "Ternio", {kGameWindowAtStartUp, ShrunkSize()}},
    };
    const std::vector<TForm*> forms = Application->Forms();
    ASSERT_EQ(forms.size(), std::size(expected));
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(forms[i], e.form) << "window " << i;
        EXPECT_EQ(e.form->windowTitle(), QString::fromUtf8(e.caption));
        EXPECT_EQ(QRect(e.form->Left, e.form->Top, e.form->Width, e.form->Height), e.bounds) << e.caption;
        EXPECT_EQ(e.form->font().pixelSize(), 11) << e.caption;
    }
    EXPECT_NE(dynamic_cast<TForm7*>(forms[0]), nullptr);
    EXPECT_NE(dynamic_cast<TForm1*>(forms[5]), nullptr);
    EXPECT_EQ(Application->MainForm(), Form7);
}

// Catches a window without the program icon.
TEST_F(StartupTest, EveryWindowCarriesTheProgramIcon)
{
    const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    for (TForm* form : Application->Forms())
        EXPECT_EQ(form->windowIcon().pixmap(32, 32).toImage(), icon) << form->windowTitle().toStdString();
    std::unique_ptr<TForm6> evaluation(TForm::Create<TForm6>(nullptr));
    EXPECT_EQ(evaluation->windowTitle(), "Auswertung");
    EXPECT_EQ(evaluation->windowIcon().pixmap(32, 32).toImage(), icon);
}

// Catches a third window showing, a hidden game window, or a sign-in window behind or inactive.
TEST_F(StartupTest, AfterStartUpTheSignInWindowIsActiveBesideTheShrunkGameWindow)
{
    EXPECT_EQ(VisibleWindows(), std::vector<TForm*>{Form1}) << "before the message loop";
    Application->ShowMainForm();
    EXPECT_EQ(VisibleWindows(), (std::vector<TForm*>{Form7, Form1}));
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form7));
    EXPECT_EQ(Form1->pos(), kGameWindowAtStartUp);
    EXPECT_TRUE(Form1->Enabled);
}

// Catches the size and position writes in another order, or a hidden window
// shown before it is whole and in place.
TEST_F(StartupTest, ShrinkAndRestoreWriteHeightWidthTopLeftVisibleInThatOrder)
{
    struct Recorder : QObject {
        QStringList steps;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                steps << QStringLiteral("size %1x%2").arg(Form1->Width()).arg(Form1->Height());
            if (event->type() == QEvent::Move)
                steps << QStringLiteral("at %1,%2").arg(Form1->Left()).arg(Form1->Top());
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                steps << (event->type() == QEvent::Show ? "shown" : "hidden");
            return false;
        }
    } recorder;
    Form1->Visible = false;
    Form1->show();  // let the geometry take effect at once, as on a mapped window
    Form1->installEventFilter(&recorder);

    Restore();
    // The first write starts from the width the window system granted the shrunk window.
    EXPECT_EQ(recorder.steps, (QStringList{QStringLiteral("size %1x375").arg(ShrunkSize().width()), "size 544x375",
                                           "at 219,108", "at 200,108"}));
    EXPECT_EQ(Form1->ClientArea()->size(), QSize(536, 329)) << "the form's client area below the menu bar";

    recorder.steps.clear();
    Form1->Visible = false;
    Restore();
    EXPECT_EQ(recorder.steps, (QStringList{"hidden", "shown"}));

    recorder.steps.clear();
    Shrink();
    EXPECT_EQ(recorder.steps, (QStringList{"size 544x3", "size 3x3"})) << "each write as it asks";
    EXPECT_EQ(Form1->pos(), QPoint(200, 108)) << "shrinking keeps the position";
}

// Catches a restore that keeps a size or place the user gave the window.
TEST_F(StartupTest, RestoreAlwaysReturnsToTheFullSizeAtTheCommonCorner)
{
    Restore();
    Form1->setGeometry(40, 50, 300, 200);
    Shrink();
    Restore();
    EXPECT_EQ(BoundsOf(Form1), kFullBounds);
    EXPECT_EQ(Form1->pos(), kFullBounds.topLeft());
    EXPECT_TRUE(Form1->isVisible());
}

// Catches a sign-in close box that only hides the window, saves anything or runs other close handlers.
TEST_F(StartupTest, TheSignInWindowsCloseBoxHaltsWithExitCodeZeroAndWritesNothing)
{
    QTemporaryDir workingDirectory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workingDirectory.path());
    bool gameWindowClosed = false;
    Form1->OnClose = [&](TObject*, TCloseAction&) { gameWindowClosed = true; };
    Application->ShowMainForm();

    Form7->close();

    QDir::setCurrent(previous);
    EXPECT_EQ(LastHaltExitCode(), 0);
    EXPECT_FALSE(gameWindowClosed);
    EXPECT_EQ(Form7, nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(QDir(workingDirectory.path()).isEmpty());
}

// Catches an application-wide close request that does not end the program while the sign-in is hidden.
TEST_F(StartupTest, AnApplicationCloseRequestHaltsAlsoWithTheSignInWindowHidden)
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(LastHaltExitCode(), 0);
    EXPECT_EQ(Form7, nullptr);
}

}  // namespace
