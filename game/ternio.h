// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "game/BoardCell.h"
#include "game/BoardState.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <array>
#include <chrono>

// The messages of the result line, as written; the game window shows them in
// the player's language (TForm1::Shown), so they are marked with the context
// the game window's texts are looked up in.
//: The result line above the board when player 1 (yellow) has won. "Datei/Neu"
//: is the menu command that starts the next game: the item "Neu" of the menu
//: "&Datei"; name them as your translation of those two does. A screen reader
//: hears the line too, as a sentence of its own.
inline const QString YellowWinMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("GameWindow", "Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken"));
//: The result line when player 2 (green) has won; "Datei/Neu" as in the
//: message of player 1's win.
inline const QString GreenWinMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("GameWindow", "Grün hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken"));
//: The result line of a draw: the board is full and neither player has a row
//: ("both have lost"); "Datei/Neu" as in the messages of a win.
inline const QString DrawMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("GameWindow", "Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken"));

// Whether the player asked for the board on the keys without a screen reader
// (--keyboard, TERNIO_KEYBOARD=1): for a player who cannot use a mouse.
inline bool BoardKeysAsked = false;

// The game window: the board, whose turn it is, the result line, the running
// score in the status bar, and the clock and blinking line on two timers.
class TForm1 : public TForm {
    // Its texts are looked up under the window's name, which tells a
    // translator where they show; the form keeps its own.
    Q_DECLARE_TR_FUNCTIONS(GameWindow)

public:
    explicit TForm1(TForm* owner);
    ~TForm1() override;

    // A message of the result line in the player's language.
    static QString Shown(const QString& message);

    BoardCell* Edit1;
    BoardCell* Edit2;
    BoardCell* Edit3;
    BoardCell* Edit4;
    BoardCell* Edit5;
    BoardCell* Edit6;
    BoardCell* Edit7;
    BoardCell* Edit8;
    BoardCell* Edit9;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TStatusBar* StatusBar1;
    TLabel* Label1;
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Hilfe1;
    TMenuItem* Neu1;
    TMenuItem* N1;
    TMenuItem* Beenden1;
    TMenuItem* Spielanleitung1;
    TMenuItem* N3;
    OnDemandTimer* Timer1;
    OnDemandTimer* Timer2;
    TButton* Button1;
    TMemo* Memo1;

    void Beenden1Click(TObject* Sender);
    void Edit1Click(TObject* Sender);
    void Neu1Click(TObject* Sender);
    void Edit2Click(TObject* Sender);
    void Edit3Click(TObject* Sender);
    void Edit4Click(TObject* Sender);
    void Edit5Click(TObject* Sender);
    void Edit6Click(TObject* Sender);
    void Edit7Click(TObject* Sender);
    void Edit8Click(TObject* Sender);
    void Edit9Click(TObject* Sender);
    void CellLockedPress(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Spielanleitung1Click(TObject* Sender);
    void Info2Click(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Cell 1 to 9, row by row from the top left.
    BoardCell* Cell(int cell) const { return cells_.at(std::size_t(cell - 1)); }

    // How long after a move a press on the same cell is taken for the same
    // press arriving again: a screen reader's emulated click can arrive two or
    // three times, as a click and as the cell's press action.
    std::chrono::milliseconds RepeatedPressMoment{3000};

private:
    void Move(int cell);
    QString MoveSaid(int cell) const;
    void CountWin(Player winner);
    void LockBoard();
    void EndTurns();
    void FollowBoardKeys();
    void DetectDraw();
    void ShowScore();
    bool PaintCompleteLines(TColor yellowLines, TColor greenLines);
    // The sentences that say whose a cell is, each with words of its own.
    enum class OwnerIn { CellName, Refusal, Move };
    QString CellOwner(int cell, OwnerIn sentence) const;
    static QString CellNumber(int cell);
    void DescribeCell(int cell);
    void AnnounceTurn();
    void SaveScore();

    std::array<BoardCell*, 9> cells_{};
    // Whether this game's draw is counted: the board stays drawn until the
    // next new game, and player 2's turn button may be checked again meanwhile.
    bool drawCounted_ = false;
    bool screenReaderRuns_ = false;
    bool boardOnKeys_ = false;
    int lastMove_ = 0;
    QElapsedTimer sinceLastMove_;
};

extern TForm1* Form1;
