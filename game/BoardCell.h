// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Controls.h"

// A board cell, the game's own control, where the classic forms built the board
// from text fields: a field that shows nothing but its colour and takes nothing
// but a press. No click gives it the keyboard focus, so nothing typed or pasted
// reaches it, and a right click opens nothing. It draws itself as the classic
// sunken field, whatever the desktop's style and colours.
//
// A locked cell (Enabled false) looks and is read just the same, keeps the
// focus the keyboard gave it, and answers a press with OnLockedPress. Qt's own
// disabled state would take the focus away from the cell just played and drop
// it from the keyboard's road among the cells.
//
// The cells of one parent are a board for the keyboard: while one of them is a
// tab stop, Tab reaches the board at the cell last visited (the only tab stop
// among them), the arrow keys move to the neighbouring cell in their direction
// and stop at the board's edge, and Space or Enter presses the focused cell.
class BoardCell : public TControl<QWidget> {
    TColor GetColor() const { return color_; }
    void SetColor(TColor value);
    bool GetEnabled() const { return !locked_; }
    void SetEnabled(bool value);
    bool GetTabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }

public:
    BoardCell(QWidget* parent, const char* name);

    // Reads back the value last set; setting the same colour again neither
    // notifies nor repaints. A locked cell keeps its colour.
    Property<BoardCell, TColor, &BoardCell::GetColor, &BoardCell::SetColor> Color{this};
    // Whether the cell takes a move; false locks it.
    Property<BoardCell, bool, &BoardCell::GetEnabled, &BoardCell::SetEnabled> Enabled{this};
    // Whether the Tab key stops here; a click never gives a cell the focus.
    Property<BoardCell, bool, &BoardCell::GetTabStop, &BoardCell::SetTabStop> TabStop{this};

    // Runs instead of OnClick when the cell is locked and its window takes
    // input. A sighted player sees why nothing happened; this lets the form
    // tell a blind one.
    TNotifyEvent OnLockedPress;

    // What a click does, also for a screen reader and the keys: runs OnClick,
    // or OnLockedPress on a locked cell; nothing while the window is disabled.
    void Press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QList<BoardCell*> Board() const;
    BoardCell* Neighbour(int dx, int dy) const;

    TColor color_ = clWindow;
    bool locked_ = false;
};
