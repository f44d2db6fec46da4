// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The board cell: what the mouse, the keys and a screen reader do to it.

#include "game/BoardCell.h"
#include "platform/Forms.h"
#include "platform/RunTime.h"
#include "tests/support/FormTest.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"

#include <QAccessible>
#include <QClipboard>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Two board cells side by side on the active form, each counting its clicks.
// The first has the large red font that once showed typed text.
class CellTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            BoardCell* cell = cells[i] = new BoardCell(form.get(), i == 0 ? "Edit1" : "Edit2");
            cell->SetBounds(80 + 72 * i, 88, 65, 57);
            cell->Color = clWhite;
            cell->TabStop = false;
            cell->OnClick = [this, i](TObject* sender) {
                EXPECT_EQ(sender, cells[i]);
                ++clicks[i];
            };
        }
        cell = cells[0];
        cell->Font = TFont{"Arial Black", -43, clRed, 0};
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Where a click through the window lands on the cell.
    QPoint InWindow(QPoint point) const { return cell->mapTo(form.get(), point); }

    // The first pixel inside the border that is not the colour, or none.
    static std::optional<QPoint> OtherThan(BoardCell* cell, const QColor& color)
    {
        const QImage image = cell->grab().toImage();
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (image.pixelColor(x, y) != color)
                    return QPoint(x, y);
        return std::nullopt;
    }

    BoardCell* cells[2] = {};
    BoardCell* cell = nullptr;
    int clicks[2] = {};
};

// Catches a click taken from a release off the cell or from another button, a
// locked cell that takes one, and a press that gives the cell the keyboard focus.
TEST_F(CellTest, OnlyALeftClickOnAnEnabledCellRunsOnClickAndNoneGivesItTheFocus)
{
    const QPoint inside = cell->rect().center();
    const QPoint outside(cell->width() + 40, 10);
    const struct {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        bool enabled;
        int clicks;
    } cases[] = {
        {"left click", Qt::LeftButton, inside, true, 1},
        {"pressed, dragged off and released", Qt::LeftButton, outside, true, 0},
        {"right click", Qt::RightButton, inside, true, 0},
        {"middle click", Qt::MiddleButton, inside, true, 0},
        {"left click on a locked cell", Qt::LeftButton, inside, false, 0},
    };
    for (const auto& c : cases) {
        clicks[0] = 0;
        cell->Enabled = c.enabled;
        QTest::mousePress(cell, c.button, {}, inside);
        QTest::mouseMove(cell, c.release);
        QTest::mouseRelease(cell, c.button, {}, c.release);
        EXPECT_EQ(clicks[0], c.clicks) << c.name;
        EXPECT_NE(QApplication::focusWidget(), cell) << c.name;
    }
}

// Catches text, a caret or a selection in a cell, whichever way keys come: typed
// after a press that was dragged off the cell, or sent to the cell itself.
TEST_F(CellTest, NoTypingPastingOrSelectingShowsInACellOrPlays)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("XO"));
    const QPoint outside(cell->width() + 40, 10);
    const std::pair<const char*, std::function<void(QWidget*)>> inputs[] = {
        {"typing", [](QWidget* target) { QTest::keyClicks(target, "XO"); }},
        {"pasting", [](QWidget* target) { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }},
        {"typing and selecting",
         [](QWidget* target) {
             QTest::keyClicks(target, "XO");
             QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
         }},
    };
    for (const auto& [name, input] : inputs) {
        QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
        QTest::mouseMove(cell, outside);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, outside);
        // Where the keyboard goes, as a player types; then straight at the cell.
        if (QWidget* focus = QApplication::focusWidget())
            input(focus);
        input(cell);
        EXPECT_EQ(OtherThan(cell, Qt::white), std::nullopt) << name;
        EXPECT_EQ(clicks[0], 0) << name;
        EXPECT_EQ(cell->Color(), clWhite) << name;
    }
}

// Catches a cut, copy and paste menu (or any popup) on a right click, and a right
// click that plays.
TEST_F(CellTest, ARightClickOpensNothing)
{
    QWidget* popup = nullptr;
    bool looked = false;
    // A menu would run its own event loop until closed: look from inside it.
    QTimer::singleShot(0, [&] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        looked = true;
    });
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, InWindow(cell->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked; }, 5000));
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(clicks[0], 0);
}

// Catches a cell that a screen reader takes for a text field, cannot press, can
// press while it is locked, or whose press lets an error cross the event loop.
TEST_F(CellTest, AScreenReaderSeesAButtonWhosePressIsAClick)
{
    cell->setAccessibleName(QStringLiteral("Feld 1"));
    cell->setAccessibleDescription(QStringLiteral("frei"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(cell);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Feld 1");
    EXPECT_EQ(accessible->text(QAccessible::Description), "frei");
    EXPECT_EQ(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    EXPECT_FALSE(accessible->state().focusable);
    EXPECT_FALSE(accessible->state().disabled);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 0);

    cell->Enabled = false;
    EXPECT_TRUE(accessible->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks[0], 1) << "a locked cell cannot be pressed";

    cell->Enabled = true;
    cell->OnClick = [](TObject*) { throw EConvertError("' 5x' ist kein gültiger Integerwert"); };
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ReportedErrors(), QStringList{"Ternio: ' 5x' ist kein gültiger Integerwert."});
}

// Catches a colour that reads back wrong or is lost while the cell is locked,
// and a cell drawn by the desktop's style or colour scheme (a style that paints
// fields grey, a dark palette) instead of in its colour inside the sunken
// border of a classic field.
TEST_F(CellTest, ACellShowsExactlyItsColourInASunkenBorderWhateverStyleAndPalette)
{
    struct OwnFieldStyle : QProxyStyle {
        using QProxyStyle::QProxyStyle;
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const override
        {
            if (element == PE_PanelLineEdit || element == PE_FrameLineEdit)
                painter->fillRect(option->rect, QColor(0xC0, 0xC0, 0xC0));
            else
                QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    };
    const QString previousStyle = QApplication::style()->name();
    const QPalette previousPalette = QApplication::palette();
    QApplication::setStyle(new OwnFieldStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette dark(QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(dark);

    const QColor outerShadow(128, 128, 128), outerLight(Qt::white), innerShadow(64, 64, 64),
        innerLight(212, 208, 200);
    const int right = cell->width() - 1, bottom = cell->height() - 1;
    const std::pair<QPoint, QColor> border[] = {
        {{0, 0}, outerShadow},          {{right - 1, 0}, outerShadow},     {{0, bottom - 1}, outerShadow},
        {{right, 0}, outerLight},       {{0, bottom}, outerLight},         {{right, bottom}, outerLight},
        {{1, 1}, innerShadow},          {{right - 2, 1}, innerShadow},     {{1, bottom - 2}, innerShadow},
        {{right - 1, 1}, innerLight},   {{1, bottom - 1}, innerLight},     {{right - 1, bottom - 1}, innerLight},
    };
    for (const auto& [color, enabled, expected] :
         {std::tuple{clWhite, true, QColor(Qt::white)}, {clYellow, false, QColor(255, 255, 0)},
          {clGreen, false, QColor(0, 128, 0)}, {clWhite, false, QColor(Qt::white)}}) {
        cell->Color = color;
        cell->Enabled = enabled;
        EXPECT_EQ(cell->Color(), color);
        EXPECT_EQ(OtherThan(cell, expected), std::nullopt) << std::hex << color << " enabled " << enabled;
        const QImage image = cell->grab().toImage();
        for (const auto& [point, shade] : border)
            EXPECT_EQ(image.pixelColor(point), shade) << point.x() << "," << point.y();
    }
    QApplication::setPalette(previousPalette);
    QApplication::setStyle(previousStyle);
}

// A blink sets the colours of a winning line twice every 150 ms, mostly to the
// colour they have. Catches a repaint for a colour that did not change, and a
// change that repaints more than the cell itself.
TEST_F(CellTest, OnlyAChangedColourRepaintsAndOnlyItsOwnCell)
{
    struct PaintCounter : QObject {
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            paints[watched] += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    for (QObject* watched : {static_cast<QObject*>(form.get()), static_cast<QObject*>(form->ClientArea()),
                             static_cast<QObject*>(cells[0]), static_cast<QObject*>(cells[1])})
        watched->installEventFilter(&counter);

    cells[0]->Color = clWhite;
    cells[1]->Color = clYellow;
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints[cells[1]] > 0; }, 5000));
    EXPECT_EQ(counter.paints[cells[1]], 1);
    EXPECT_EQ(counter.paints[cells[0]], 0) << "the same colour again";
    EXPECT_EQ(counter.paints[form->ClientArea()], 0) << "the cell paints all of itself";
    EXPECT_EQ(counter.paints[form.get()], 0);
}

}  // namespace
