// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What a screen reader is told of what happens away from the focus: what a form
// announces and what its live labels show, read offscreen from Qt's
// accessibility events.

#include "platform/Announcements.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AnnouncementTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        label = new TLabel(form.get(), "Label1");
        label->SetBounds(10, 10, 3, 13);
        button = new TButton(form.get(), "Button1");
        button->SetBounds(10, 40, 75, 25);
        form->FinishCreation();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }

    ScreenReaderLog log;
    std::unique_ptr<TForm> form;
    TLabel* label = nullptr;
    TButton* button = nullptr;
};

// A screen reader breaks off for each new announcement. Catches announcements of
// one handler said one by one (only the last would be heard), said before the
// handler is done, out of order, twice, or with an empty one among them.
TEST_F(AnnouncementTest, WhatOneHandlerAnnouncesIsSaidOnceItReturnsTogetherInOrderEachOnce)
{
    qsizetype saidWhileHandling = -1;
    button->OnClick = [&](TObject*) {
        AnnounceToScreenReader(label, "Feld 3 Gelb.");
        AnnounceToScreenReader(form.get(), "");
        AnnounceToScreenReader(button, "Gelb hat gewonnen.");
        AnnounceToScreenReader(label, "Gelb hat gewonnen.");
        saidWhileHandling = log.SaidSoFar().size();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(saidWhileHandling, 0);
    EXPECT_EQ(log.Take(), QStringList{"Feld 3 Gelb. Gelb hat gewonnen."});

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(log.Take(), QStringList{"Feld 3 Gelb. Gelb hat gewonnen."}) << "each click says it again";

    AnnounceToScreenReader(label, "");
    EXPECT_EQ(log.Take(), QStringList{});
}

// Catches an announcement that a sighted player would see or that moves the
// focus, that a screen reader cannot reach from the window, or that it would
// read with the word "notification" or not at all.
TEST_F(AnnouncementTest, AnAnnouncementShowsNothingAndLeavesTheFocusWhereItIs)
{
    button->setFocus();
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    const int children = window->childCount();

    AnnounceToScreenReader(label, "Bitte alle Felder ausfüllen!");
    ASSERT_EQ(log.Take(), QStringList{"Bitte alle Felder ausfüllen!"});

    EXPECT_EQ(form->findChildren<QWidget*>(), widgets) << "nothing new on the screen";
    EXPECT_EQ(QApplication::focusWidget(), button);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement leaves nothing in the window's tree.
    EXPECT_EQ(window->childCount(), children);
#else
    // Orca reads out a notification that begins to show, and leaves out its
    // role name inside a status bar.
    ASSERT_EQ(window->childCount(), children + 1);
    QAccessibleInterface* region = window->child(children);
    EXPECT_EQ(window->indexOfChild(region), children);
    EXPECT_EQ(region->parent(), window);
    EXPECT_EQ(region->role(), QAccessible::StatusBar);
    EXPECT_TRUE(region->state().invisible);
    ASSERT_EQ(region->childCount(), 1);
    QAccessibleInterface* note = region->child(0);
    EXPECT_EQ(note->parent(), region);
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_FALSE(note->state().invisible);
    EXPECT_TRUE(note->text(QAccessible::Name).isEmpty()) << "Orca would skip a label that repeats it";
    ASSERT_EQ(note->childCount(), 1);
    QAccessibleInterface* text = note->child(0);
    EXPECT_EQ(note->indexOfChild(text), 0);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), "Bitte alle Felder ausfüllen!");

    AnnounceToScreenReader(label, "Noch einmal.");
    ASSERT_EQ(log.Take(), QStringList{"Noch einmal."});
    EXPECT_EQ(window->childCount(), children + 1) << "one region a window";
    ASSERT_EQ(region->childCount(), 2) << "a notification each";
    EXPECT_EQ(region->child(1)->child(0)->text(QAccessible::Name), "Noch einmal.");
#endif
}

// Catches a live label that says nothing, says its caption only when it changes
// (a second failed sign-in would be silent), says an emptied caption, and a
// label that speaks without being made live.
TEST_F(AnnouncementTest, ALiveLabelAnnouncesEveryCaptionItIsGiven)
{
    label->Caption = "Nachname:";
    EXPECT_EQ(log.Take(), QStringList{});

    label->LiveForScreenReader = true;
    label->Caption = "Bitte alle Felder ausfüllen!";
    label->Caption = "Bitte alle Felder ausfüllen!";
    EXPECT_EQ(log.Take(), QStringList{"Bitte alle Felder ausfüllen!"});
    label->Caption = "Bitte alle Felder ausfüllen!";
    EXPECT_EQ(log.Take(), QStringList{"Bitte alle Felder ausfüllen!"});
    label->Caption = "";
    EXPECT_EQ(log.Take(), QStringList{});
    EXPECT_EQ(label->Caption(), "");
}

// Every node below `node`, depth first.
void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) {
            visit(child);
            Walk(child, visit);
        }
}

// Catches an announcement that stays behind once said: a notification left
// showing in the window's tree, or a live label's message that a tool reading
// the window's labels finds twice, the label's own and the notification's copy.
TEST_F(AnnouncementTest, OnceSaidAnAnnouncementLeavesNoTraceInTheWindow)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    const auto labelTexts = [window] {
        QStringList texts;
        Walk(window, [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::StaticText && !node->text(QAccessible::Name).isEmpty())
                texts << node->text(QAccessible::Name);
        });
        return texts;
    };
    const auto notificationsShowing = [window] {
        int showing = 0;
        Walk(window, [&](QAccessibleInterface* node) {
            showing += node->role() == QAccessible::Notification && !node->state().invisible;
        });
        return showing;
    };

    label->LiveForScreenReader = true;
    label->Caption = "Bitte alle Felder ausfüllen!";
    ASSERT_EQ(log.Take(), QStringList{"Bitte alle Felder ausfüllen!"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return labelTexts().size() == 1 && notificationsShowing() == 0; }, 20000))
        << labelTexts().join(" | ").toStdString() << ", notifications showing: " << notificationsShowing();
    EXPECT_EQ(labelTexts(), QStringList{"Bitte alle Felder ausfüllen!"});

    label->Caption = "Bitte alle Felder ausfüllen!";
    EXPECT_EQ(log.Take(), QStringList{"Bitte alle Felder ausfüllen!"}) << "said again after it went";
}

// Catches an announcement that outlives its window and touches it once gone.
TEST_F(AnnouncementTest, AnAnnouncementWhoseWindowGoesBeforeItIsSaidIsDropped)
{
    AnnounceToScreenReader(label, "Feld 1 Gelb.");
    form.reset();
    EXPECT_EQ(log.Take(), QStringList{});
}

// Catches a window's text at its opening that a screen reader's own presentation
// of the window would cut off or that Orca 43 drops behind the window's events,
// said while the window no longer shows, or never said at all.
TEST_F(AnnouncementTest, AWindowsTextAtItsOpeningIsSaidOnceTheWindowIsPresentedAndOnlyWhileItShows)
{
    AnnounceOpeningWindow(form.get(), "Autor: Ternio-Team.");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(log.Take(), QStringList{}) << "Orca 43 drops it while the window's own events wait";
#endif
    EXPECT_EQ(log.TakeOnceSaid(), QStringList{"Autor: Ternio-Team."});

    AnnounceOpeningWindow(form.get(), "Autor: Ternio-Team.");
    form->Visible = false;
    // A timer of the same time started later fires after the text's; the
    // window then shows again, so a text said late would be seen.
    bool waited = false;
    QTimer::singleShot(AnnouncementTiming().presented, [&] { waited = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return waited; }, 5000));
    form->Visible = true;
    QTest::qWait(int(AnnouncementTiming().presented.count()) * 2);
    EXPECT_EQ(log.Take(), QStringList{}) << "said after its window went";
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Orca takes a notification's text when it comes to its showing, which can be
// seconds later. Catches an announcement whose text the next one replaces
// before then, so that the move a screen reader was about to read is lost
// behind whatever came next.
TEST_F(AnnouncementTest, EachAnnouncementKeepsItsOwnTextUntilItGoes)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    const auto showing = [window] {
        QStringList texts;
        Walk(window, [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::Notification && !node->state().invisible)
                texts << node->child(0)->text(QAccessible::Name);
        });
        return texts;
    };
    AnnounceToScreenReader(label, "Feld 1 Gelb. Spieler 2 (Grün) ist am Zug.");
    EXPECT_EQ(log.Take(), QStringList{"Feld 1 Gelb. Spieler 2 (Grün) ist am Zug."});
    AnnounceToScreenReader(label, "Feld 1 gehört schon Gelb. Spieler 2 (Grün) ist am Zug.");
    EXPECT_EQ(log.Take(), QStringList{"Feld 1 gehört schon Gelb. Spieler 2 (Grün) ist am Zug."});
    EXPECT_EQ(showing(), (QStringList{"Feld 1 Gelb. Spieler 2 (Grün) ist am Zug.",
                                      "Feld 1 gehört schon Gelb. Spieler 2 (Grün) ist am Zug."}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showing().isEmpty(); }, 5000)) << showing().join(" | ").toStdString();
}
#endif

}  // namespace
