// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The language the program speaks: which one a player's languages choose, and
// every window in it, with no text cut off.

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/Auswert.h"
#include "scores/Score.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/StartUp.h"
#include "shell/WindowFlow.h"
#include "shell/support.h"
#include "tests/support/NamedCase.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct ChoiceCase : NamedCase {
    QStringList playersLanguages;
    QLocale::Language spoken;
};

class ChoosingTheLanguage : public testing::TestWithParam<ChoiceCase> {};

// Catches a translation taken for a German player, English for a machine that
// names no language, German for a player of a language the program lacks, and
// a later wish that overrules an earlier one.
TEST_P(ChoosingTheLanguage, TakesThePlayersFirstLanguageThatTheProgramSpeaks)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseLanguage(c.playersLanguages, {QStringLiteral("en")}).language(), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ChoosingTheLanguage,
    testing::Values(ChoiceCase{"German", {"de-DE", "de"}, QLocale::German},
                    ChoiceCase{"AustrianGerman", {"de-AT"}, QLocale::German},
                    ChoiceCase{"English", {"en-US", "en"}, QLocale::English},
                    ChoiceCase{"BritishEnglish", {"en-GB"}, QLocale::English},
                    ChoiceCase{"TheCLocale", {"C"}, QLocale::German},
                    ChoiceCase{"NoLanguageNamed", {}, QLocale::German},
                    ChoiceCase{"GermanBeforeEnglish", {"de", "en"}, QLocale::German},
                    ChoiceCase{"EnglishBeforeGerman", {"en", "de"}, QLocale::English},
                    ChoiceCase{"FrenchThenGerman", {"fr-FR", "fr", "de"}, QLocale::German},
                    ChoiceCase{"OnlyLanguagesTheProgramLacks", {"fr-FR", "pt-BR"}, QLocale::English}),
    testing::PrintToStringParamName());

// Only what is built into the program can be chosen: English is.
TEST(TranslatedLanguagesTest, NameTheTranslationsBuiltIn)
{
    EXPECT_EQ(TranslatedLanguages(), QStringList{"en"});
}

// Where a text is read: a window, a control of it by name (none: its caption),
// and the text it shows there.
struct ShownText {
    const char* window;
    const char* control;
    const char* text;
};

struct LanguageCase : NamedCase {
    QStringList playersLanguages;
    std::vector<ShownText> texts;
    // The menus' shortcuts of "Neu" and "Beenden", with Qt's own name for the
    // Ctrl key.
    const char* newGameShortcut;
    const char* quitShortcut;
    // What a screen reader hears when a new game starts, and at its first move.
    const char* newGameSaid;
    const char* firstMoveSaid;
    // What a screen reader reads of the game window: how its board is played.
    const char* boardDescription;
};

// The German the program is written in, byte for byte, for a German machine
// and one that names no language alike.
const std::vector<ShownText> kGerman = {
    {"Form7", "", "Anmeldung"},
    {"Form7", "Label3", "Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!"},
    {"Form7", "Button1", "Anmelden"},
    {"Form3", "", "Spielen oder Anleitung"},
    {"Form3", "Button3", "Anleitung"},
    {"Form2", "Label6", "haben. Jedes Feld kann nur eine Farbe haben!!! "},
    {"Form2", "Button1", "Zum Spiel"},
    {"Form4", "Label6", "Haftung ausgeschloßen."},
    {"Form5", "Label1", "Ternio-Team"},
    {"Form1", "RadioButton2", "Spieler 2 (Grün)"},
    {"Form1", "Button1", "Neu"},
    {"Form1", "Label1", "Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken"},
    {"Form6", "", "Auswertung"},
    {"Form6", "Label7", "Anzahl der Spiele:"},
    {"Form6", "Label9", "50 %"},
    {"Form6", "Label12", "100 %"},
};


QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// What each text needs of its control's width: its advance, and for a push
// button a margin on either side, for a radio button the room of its circle.
int WidthNeeded(const QWidget* control)
{
    const QStyle* style = control->style();
    const int text = control->fontMetrics().horizontalAdvance(QString(TextOf(control)).remove(u'&'));
    if (qobject_cast<const QRadioButton*>(control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control) + text;
    if (qobject_cast<const QAbstractButton*>(control))
        return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    return text;
}

// The texts of a window that a player cannot read whole: wider than their
// control, or in a control that reaches past what it stands in.
QStringList ClippedTexts(const QWidget* window)
{
    QStringList clipped;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QString text = TextOf(control);
        if (text.isEmpty() || !control->isVisibleTo(window))
            continue;
        const QString where = QStringLiteral("%1.%2 \"%3\"").arg(window->objectName(), control->objectName(), text);
        // The German status captions reach a pixel past their panels in the
        // fonts that stand in for the ones the forms name (the spacing after the
        // colon): a translation may do as much, and no more.
        if (WidthNeeded(control) > control->contentsRect().width() + 1)
            clipped << where + QStringLiteral(" needs %1 pixels, has %2")
                                   .arg(WidthNeeded(control))
                                   .arg(control->contentsRect().width());
        if (!control->parentWidget()->rect().contains(control->geometry()))
            clipped << where + QStringLiteral(" reaches past ") + control->parentWidget()->objectName();
    }
    return clipped;
}

QWidget* WindowNamed(const char* name)
{
    for (TForm* form : AllForms())
        if (form->objectName() == QLatin1String(name))
            return form;
    return nullptr;
}

// The window set as start-up creates it, in the case's language, with every
// window at the size its form gives (the game window full, an evaluation window
// beside), and the longest message each result line and the sign-in's message
// line can show.
class LanguagesTest : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        Application->Language = ChooseLanguage(GetParam().playersLanguages, TranslatedLanguages());
        CreateWindowSet();
        Restore();
        // One win each: the evaluation shows shares of 50 and 100 percent.
        RunningScore.Take({{"1", "1", "0"}, {1, 1, 0}});
        TForm::Create<TForm6>(Form1);
        Form1->Label1->Caption = TForm1::Shown(DrawMessage);
        Form7->Label4->Caption = TForm7::tr("Dieser Name wird schon in einem anderen Spiel benutzt!");
    }
    void TearDown() override
    {
        ResetTestApplication();
        Application->Language = QLocale(QLocale::German);
    }
};

// Catches a text left untranslated or translated where it must stay as
// written, a share written as another language writes it ("50 %" in English),
// a shortcut kept from another language (English quits with Ctrl+Q),
// Qt's own texts in another language than the program's, and a translation
// too long for its control.
TEST_P(LanguagesTest, EveryWindowSpeaksTheLanguageWithNoTextCutOff)
{
    const LanguageCase& c = GetParam();
    for (const auto& [window, control, text] : c.texts) {
        QWidget* form = WindowNamed(window);
        ASSERT_NE(form, nullptr) << window;
        const QString shown = *control ? TextOf(form->findChild<QWidget*>(QLatin1String(control))) : form->windowTitle();
        EXPECT_EQ(shown, QString::fromUtf8(text)) << window << "." << control;
    }
    EXPECT_EQ(Form1->Neu1->shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(c.newGameShortcut));
    EXPECT_EQ(Form1->Beenden1->shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(c.quitShortcut));
    for (const char* window : {"Form7", "Form3", "Form2", "Form4", "Form5", "Form1", "Form6"})
        EXPECT_EQ(ClippedTexts(WindowNamed(window)), QStringList{}) << window;
}

// The information window sets the author's name and the version number in one
// column with blanks. Catches a translated caption that, with the German
// number of blanks, pushes its value out of that column.
TEST_P(LanguagesTest, TheAuthorsNameStandsInTheColumnOfTheVersionNumber)
{
    const QFontMetricsF metrics(Form4->Label2->font());
    // Where the value begins: after the first run of blanks that follows the caption.
    const auto column = [&](const QString& row) {
        const qsizetype blanks = row.indexOf(QStringLiteral("  "));
        const qsizetype value = row.indexOf(QRegularExpression(QStringLiteral("\\S")), blanks);
        return blanks < 0 || value < 0 ? -1.0 : metrics.horizontalAdvance(row.left(value));
    };
    const qreal author = column(Form4->Label2->Caption);
    const qreal version = column(Form4->Label3->Caption);
    ASSERT_GT(author, 0) << Form4->Label2->Caption().toStdString();
    EXPECT_LE(std::abs(author - version), metrics.horizontalAdvance(u' ') / 2)
        << Form4->Label2->Caption().toStdString() << " / " << Form4->Label3->Caption().toStdString();
}

// Catches what a screen reader hears left in German for an English player.
TEST_P(LanguagesTest, AScreenReaderHearsTheSameLanguage)
{
    ScreenReaderLog log;
    Form1->Neu1Click(nullptr);
    EXPECT_EQ(log.Take(), QStringList{QString::fromUtf8(GetParam().newGameSaid)});
    Form1->Edit5Click(nullptr);
    EXPECT_EQ(log.Take(), QStringList{QString::fromUtf8(GetParam().firstMoveSaid)});
    EXPECT_EQ(Form1->accessibleDescription(), QString::fromUtf8(GetParam().boardDescription));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguagesTest,
    testing::Values(
        LanguageCase{"German", {"de-DE"}, kGerman, "Strg+N", "Strg+B",
                     "Neues Spiel. Alle Felder sind frei. Spieler 1 (Gelb) ist am Zug.",
                     "Feld 5 Gelb. Spieler 2 (Grün) ist am Zug.",
                     "Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es auf die Tasten."},
        LanguageCase{"TheCLocale", {"C"}, kGerman, "Strg+N", "Strg+B",
                     "Neues Spiel. Alle Felder sind frei. Spieler 1 (Gelb) ist am Zug.",
                     "Feld 5 Gelb. Spieler 2 (Grün) ist am Zug.",
                     "Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es auf die Tasten."},
        LanguageCase{"English",
                     {"en-US", "en"},
                     {
                         {"Form7", "", "Sign In"},
                         {"Form7", "Label1", "Last name:"},
                         {"Form7", "Button2", "Quit"},
                         {"Form3", "", "Play or Read the Rules"},
                         {"Form3", "Button2", "Back"},
                         {"Form2", "Label1", "Welcome to Ternio"},
                         {"Form2", "Button1", "Let's Play"},
                         {"Form4", "", "About Ternio"},
                         {"Form5", "Label1", "Ternio Team"},
                         {"Form1", "RadioButton1", "Player 1 (Yellow)"},
                         {"Form1", "Button1", "New"},
                         // A result message is marked apart from the window's
                         // texts, under the same context.
                         {"Form1", "Label1", "It's a draw! Choose File/New to play again."},
                         {"Form6", "Label3", "Draws:"},
                         {"Form6", "Button1", "Quit"},
                         {"Form6", "Label9", "50%"},
                         {"Form6", "Label12", "100%"},
                     },
                     "Ctrl+N",
                     "Ctrl+Q",
                     "New game. All squares are empty. Player 1 (Yellow) to play.",
                     "Yellow takes square 5. Player 2 (Green) to play.",
                     "The board is played with the mouse; 'ternio --keyboard' puts it on the keys."}),
    testing::PrintToStringParamName());

}  // namespace
