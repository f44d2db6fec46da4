// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "game/BoardCell.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// A board cell is something to press, not a text field: its name says which
// cell it is, its description whose, and its one action plays it as a click
// does. A locked cell is read as unavailable, as a disabled button is.
class AccessibleCell : public QAccessibleWidget {
public:
    explicit AccessibleCell(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = state.disabled || !Cell()->Enabled;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Cell()->Press();
    }

private:
    BoardCell* Cell() const { return static_cast<BoardCell*>(widget()); }
};

QAccessibleInterface* CellAccessible(const QString&, QObject* object)
{
    if (auto* cell = dynamic_cast<BoardCell*>(object))
        return new AccessibleCell(cell);
    return nullptr;
}

}  // namespace

BoardCell::BoardCell(QWidget* parent, const char* name) : TControl(parent, name)
{
    static const bool accessible = (QAccessible::installFactory(CellAccessible), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The cell paints every pixel of itself, so a colour change repaints nothing beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCell::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    update();
}

void BoardCell::SetEnabled(bool value)
{
    if (value == !locked_)
        return;
    locked_ = !value;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void BoardCell::Press()
{
    if (!isEnabled())
        return;
    if (locked_)
        Fire(OnLockedPress, this);
    else
        Click();
}

void BoardCell::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (IsClick(*event, *this))
        Press();
}

void BoardCell::keyPressEvent(QKeyEvent* event)
{
    const auto moveTo = [this](BoardCell* next) {
        if (next)
            next->setFocus(Qt::TabFocusReason);
    };
    switch (event->modifiers() & ~Qt::KeypadModifier ? 0 : event->key()) {
    case Qt::Key_Left:
        return moveTo(Neighbour(-1, 0));
    case Qt::Key_Right:
        return moveTo(Neighbour(1, 0));
    case Qt::Key_Up:
        return moveTo(Neighbour(0, -1));
    case Qt::Key_Down:
        return moveTo(Neighbour(0, 1));
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key plays once, not once for each repeat.
        if (!event->isAutoRepeat())
            Guarded([this] { Press(); });
        return;
    default:
        TControl::keyPressEvent(event);
    }
}

// The board's one tab stop follows the focus, so that Tab returns to the cell
// last visited.
void BoardCell::focusInEvent(QFocusEvent* event)
{
    TControl::focusInEvent(event);
    update();
    const QList<BoardCell*> board = Board();
    if (std::none_of(board.begin(), board.end(), [](const BoardCell* cell) { return cell->TabStop(); }))
        return;
    for (BoardCell* cell : board)
        cell->TabStop = cell == this;
}

void BoardCell::focusOutEvent(QFocusEvent* event)
{
    TControl::focusOutEvent(event);
    update();
}

QList<BoardCell*> BoardCell::Board() const
{
    QList<BoardCell*> board;
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* cell = dynamic_cast<BoardCell*>(sibling))
            board << cell;
    return board;
}

// The nearest cell of the same row or column in the direction (dx, dy), or none
// at the board's edge.
BoardCell* BoardCell::Neighbour(int dx, int dy) const
{
    BoardCell* nearest = nullptr;
    int nearestDistance = 0;
    const QPoint here = geometry().center();
    for (BoardCell* cell : Board()) {
        const QPoint there = cell->geometry().center();
        const int along = dx * (there.x() - here.x()) + dy * (there.y() - here.y());
        const int across = dx ? there.y() - here.y() : there.x() - here.x();
        if (along > 0 && std::abs(across) < (dx ? height() : width()) / 2
            && (!nearest || along < nearestDistance)) {
            nearest = cell;
            nearestDistance = along;
        }
    }
    return nearest;
}

void BoardCell::paintEvent(QPaintEvent*)
{
    // The classic field's two-pixel sunken edge, in the classic fixed shades: a
    // blink repaints three cells twice every 150 ms, so this stays a few fills.
    static const QColor shadow(128, 128, 128), highlight(255, 255, 255), darkShadow(64, 64, 64),
        light(212, 208, 200);
    QPainter painter(this);
    const int w = width(), h = height();
    painter.fillRect(2, 2, w - 4, h - 4, ToQColor(color_));
    // Top and left first: the bottom and right edges take the corners.
    painter.fillRect(0, 0, w - 1, 1, shadow);
    painter.fillRect(0, 0, 1, h - 1, shadow);
    painter.fillRect(1, 1, w - 3, 1, darkShadow);
    painter.fillRect(1, 1, 1, h - 3, darkShadow);
    painter.fillRect(1, h - 2, w - 2, 1, light);
    painter.fillRect(w - 2, 1, 1, h - 2, light);
    painter.fillRect(0, h - 1, w, 1, highlight);
    painter.fillRect(w - 1, 0, 1, h, highlight);
    // The keyboard's place on the board, as the classic controls show it: a
    // dotted frame inside the edge. Only the keys give a cell the focus.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(4, 4, w - 9, h - 9);
    }
}
