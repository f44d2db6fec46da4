// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "game/ternio.h"

#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "platform/WindowSystem.h"
#include "scores/Score.h"
#include "scores/anmeld.h"
#include "shell/WindowFlow.h"

#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1(TForm* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("Form1"));
    Caption = "Ternio";
    SetBounds(219, 122, 544, 375);
    Visible = true;

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(96, 40, 3, 13);
    // The focus stays on a turn button or "Neu": a blind player hears the result
    // as it appears.
    Label1->LiveForScreenReader = true;

    // The board: nine white cells of 65 x 57 with 7-pixel gaps, reached by the
    // mouse, and by the keys only while they are asked for (FollowBoardKeys);
    // the first has a font of its own.
    BoardCell** const cells[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    for (int i = 0; i < 9; ++i) {
        const QByteArray name = "Edit" + QByteArray::number(i + 1);
        BoardCell* cell = *cells[i] = cells_[std::size_t(i)] = new BoardCell(this, name.constData());
        cell->SetBounds(80 + 72 * (i % 3), 88 + 64 * (i / 3), 65, 57);
        cell->Color = clWhite;
        cell->TabStop = false;
        //: The tooltip of each of the nine cells of the board: a click gives
        //: the cell the colour of the player whose turn it is.
        cell->Hint = tr("Hier klicken um Farbe zu setzen");
        cell->ShowHint = true;
        cell->TabOrder = i;
        DescribeCell(i + 1);
    }
    Edit1->Font = TFont{"Arial Black", -43, clRed, 0};

    RadioButton1 = new TRadioButton(this, "RadioButton1");
    RadioButton1->SetBounds(344, 112, 113, 49);
    //: The turn button of player 1, who plays yellow; checked while it is
    //: player 1's turn. A screen reader names the player so in "%1 ist am Zug."
    RadioButton1->Caption = tr("Spieler 1 (Gelb)");
    RadioButton1->TabOrder = 9;

    RadioButton2 = new TRadioButton(this, "RadioButton2");
    RadioButton2->SetBounds(344, 168, 113, 41);
    //: The turn button of player 2, who plays green; named so in "%1 ist am
    //: Zug." as well.
    RadioButton2->Caption = tr("Spieler 2 (Grün)");
    RadioButton2->TabOrder = 10;

    StatusBar1 = new TStatusBar(this, "StatusBar1");
    for (const auto& [text, width, alignment] : {
             //: A caption in the status bar below the board: the number of
             //: games player 1 has won follows in a panel of its own. About 100
             //: pixels wide.
             std::tuple{QT_TR_NOOP("Spieler1 gewonnen:"), 100, taLeftJustify},
             {"0", 30, taCenter},
             //: The status bar's caption of the games player 2 has won, as
             //: wide as player 1's.
             {QT_TR_NOOP("Spieler2 gewonnen:"), 100, taLeftJustify},
             {"0", 30, taCenter},
             //: The status bar's caption of the games that ended in a draw; the
             //: number follows. About 80 pixels wide.
             {QT_TR_NOOP("Unentschieden:"), 82, taLeftJustify},
             {"0", 30, taCenter},
             {"", 75, taCenter},
             {"", 50, taCenter},
         }) {
        TStatusPanel* panel = StatusBar1->Panels.Add();
        // The scores' "0" and the empty date and time have no translation.
        panel->Text = tr(text);
        panel->Width = width;
        panel->Alignment = alignment;
    }

    Button1 = new TButton(this, "Button1");
    Button1->SetBounds(344, 248, 75, 25);
    //: The button beside the board that clears it for a new game (the same as
    //: the item "Neu" of the menu "&Datei").
    Button1->Caption = tr("Neu");
    //: The tooltip of the button "Neu".
    Button1->Hint = tr("Neues Spiel beginnen");
    Button1->ShowHint = true;
    Button1->TabOrder = 12;

    // The window's memo stays hidden and empty: the score goes to its file
    // through RunningScore.
    Memo1 = new TMemo(this, "Memo1");
    Memo1->SetBounds(128, 8, 25, 25);
    Memo1->Visible = false;
    Memo1->TabOrder = 13;

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    //: The game window's first menu, with "Neu" and "Beenden". The letter after
    //: "&" opens it with Alt.
    Datei1 = MainMenu1->Add("Datei1", tr("&Datei"));
    //: The hint of the menu "&Datei", kept with it; nothing shows it yet.
    Datei1->Hint = tr("Dateimenü aufrufen");
    //: The item of the menu "&Datei" that clears the board for a new game.
    Neu1 = Datei1->Add("Neu1", tr("Neu"),
                       //: The shortcut of "Neu", in Qt's portable form: Ctrl stands
                       //: for the Ctrl key, whatever the language calls it.
                       TextToShortCut(tr("Ctrl+N")));
    N1 = Datei1->Add("N1", "-");
    //: The item of the menu "&Datei" that saves the score, leaves the game and
    //: opens the evaluation window.
    Beenden1 = Datei1->Add("Beenden1", tr("Beenden"),
                           //: The shortcut of "Beenden" (Quit), in Qt's portable
                           //: form: the key the language's desktops quit with.
                           TextToShortCut(tr("Ctrl+B")));
    //: The game window's second menu, with "Spielanleitung" and "Info". The
    //: letter after "&" opens it with Alt.
    Hilfe1 = MainMenu1->Add("Hilfe1", tr("&Hilfe"));
    //: The hint of the menu "&Hilfe", kept with it; nothing shows it yet.
    Hilfe1->Hint = tr("Hilfemenü aufrufen");
    //: The item of the menu "&Hilfe" that opens the instructions window.
    Spielanleitung1 = Hilfe1->Add("Spielanleitung1", tr("Spielanleitung"));
    N3 = Hilfe1->Add("N3", "-");
    //: The item of the menu "&Hilfe" that opens the information window
    //: (author, version, support).
    TMenuItem* const Info2 = Hilfe1->Add("Info2", tr("Info"));

    Timer1 = new OnDemandTimer(this, "Timer1");
    Timer1->Interval = 150;
    Timer2 = new OnDemandTimer(this, "Timer2");
    Timer2->Interval = 1;
    // Without a complete line Timer1 has only the clock to keep, which changes
    // once a second: it then ticks at each whole second, and every 150 ms only
    // while a line is complete, woken by the move that completes it and then by
    // each white pass that finds it. A program that shows nothing but a clock
    // then wakes once a second, not seven times.
    Timer1->OnDemand = true;
    Timer1->EverySecond = true;
    // The colour pass can change a cell only right after a white pass has
    // painted a complete line, so Timer2 sleeps until Timer1 wakes it then: the
    // line still shows white for one timer tick, and the program no longer wakes
    // sixty times a second to find nothing to do.
    Timer2->OnDemand = true;

    OnCreate = Handler(this, &TForm1::FormCreate);
    OnClose = Handler(this, &TForm1::FormClose);
    Edit1->OnClick = Handler(this, &TForm1::Edit1Click);
    Edit2->OnClick = Handler(this, &TForm1::Edit2Click);
    Edit3->OnClick = Handler(this, &TForm1::Edit3Click);
    Edit4->OnClick = Handler(this, &TForm1::Edit4Click);
    Edit5->OnClick = Handler(this, &TForm1::Edit5Click);
    Edit6->OnClick = Handler(this, &TForm1::Edit6Click);
    Edit7->OnClick = Handler(this, &TForm1::Edit7Click);
    Edit8->OnClick = Handler(this, &TForm1::Edit8Click);
    Edit9->OnClick = Handler(this, &TForm1::Edit9Click);
    for (BoardCell* cell : cells_)
        cell->OnLockedPress = Handler(this, &TForm1::CellLockedPress);
    RadioButton2->OnClick = Handler(this, &TForm1::RadioButton1Click);
    StatusBar1->OnClick = Handler(this, &TForm1::Spielanleitung1Click);
    Button1->OnClick = Handler(this, &TForm1::Button1Click);
    Neu1->OnClick = Handler(this, &TForm1::Neu1Click);
    Beenden1->OnClick = Handler(this, &TForm1::Beenden1Click);
    Spielanleitung1->OnClick = Handler(this, &TForm1::Spielanleitung1Click);
    Info2->OnClick = Handler(this, &TForm1::Info2Click);
    Timer1->OnTimer = Handler(this, &TForm1::Timer1Timer);
    Timer2->OnTimer = Handler(this, &TForm1::Timer2Timer);
    RunningScore.OnChange = [this] { ShowScore(); };

    FollowScreenReader(this, [this](bool running) {
        screenReaderRuns_ = running;
        FollowBoardKeys();
    });
}

TForm1::~TForm1()
{
    RunningScore.OnChange = nullptr;
}

// While a screen reader runs, or the player asked for it, the board is on the
// keyboard's road: Tab from the turn buttons reaches the board, at the cell last
// visited, and goes on to "Neu"; the arrows move among the cells, Space or
// Enter plays one (BoardCell). Otherwise no key reaches a cell, and Tab moves
// between the checked turn button and "Neu" alone.
void TForm1::FollowBoardKeys()
{
    const bool on = BoardKeysAsked || screenReaderRuns_;
    //: What a screen reader reads of the game window while the board is on
    //: the keys: how to reach a cell and take it. Name the keys as your
    //: language's keyboards do.
    const QString byKeys = tr("Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder "
                              "Eingabe setzt die Farbe.");
    //: What a screen reader reads of the game window while the board is not on
    //: the keys: how to bring it there. "ternio --keyboard" is the command and
    //: its option, as typed.
    const QString byMouse = tr("Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es "
                               "auf die Tasten.");
    setAccessibleDescription(on ? byKeys : byMouse);
    if (on == boardOnKeys_)
        return;
    boardOnKeys_ = on;
    if (on) {
        // Qt orders only widgets the Tab key stops at.
        QWidget* previous = RadioButton2;
        for (BoardCell* cell : cells_) {
            cell->TabStop = true;
            QWidget::setTabOrder(std::exchange(previous, cell), cell);
        }
        QWidget::setTabOrder(previous, Button1);
        for (BoardCell* cell : cells_)
            cell->TabStop = cell == Edit1;
        return;
    }
    const bool focusOnBoard = std::any_of(cells_.begin(), cells_.end(), [](BoardCell* cell) { return cell->hasFocus(); });
    for (BoardCell* cell : cells_)
        cell->TabStop = false;
    if (focusOnBoard) {
        TRadioButton* const turn = RadioButton1->Checked ? RadioButton1 : RadioButton2;
        (turn->isEnabled() ? static_cast<QWidget*>(turn) : Button1)->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::FormCreate(TObject*)
{
    StatusBar1->Panels[6]->Text = DateToStr(Now().date());
    StatusBar1->Panels[7]->Text = TimeToStr(Now().time());
    ShowScore();
    RadioButton1->Checked = true;
    FollowBoardKeys();
    // Until the game is first entered the window stays visible, but shrunk.
    Shrink();
}

// The nine cells play alike; each hands its number to the one move.
void TForm1::Edit1Click(TObject*) { Move(1); }
void TForm1::Edit2Click(TObject*) { Move(2); }
void TForm1::Edit3Click(TObject*) { Move(3); }
void TForm1::Edit4Click(TObject*) { Move(4); }
void TForm1::Edit5Click(TObject*) { Move(5); }
void TForm1::Edit6Click(TObject*) { Move(6); }
void TForm1::Edit7Click(TObject*) { Move(7); }
void TForm1::Edit8Click(TObject*) { Move(8); }
void TForm1::Edit9Click(TObject*) { Move(9); }

// A sighted player sees why a locked cell takes no move; a blind one is told,
// and whose turn it is still.
void TForm1::CellLockedPress(TObject* Sender)
{
    const int cell = int(std::find(cells_.begin(), cells_.end(), Sender) - cells_.begin()) + 1;
    // The move arriving again: what it said is said again, so that a screen
    // reader that cuts one announcement off with the next still tells the move.
    if (cell == lastMove_ && sinceLastMove_.elapsed() < RepeatedPressMoment.count()) {
        AnnounceToScreenReader(this, MoveSaid(cell));
        if (GameOutcome() == Outcome::Open)
            AnnounceTurn();
        else
            AnnounceToScreenReader(this, Label1->Caption());
        return;
    }
    if (GameOutcome() != Outcome::Open) {
        //: Heard on a press of a cell after the game has ended: %1 is the
        //: result line above the board, a sentence of its own ("Gelb hat
        //: gewonnen, ...").
        AnnounceToScreenReader(this, tr("Das Spiel ist aus. %1").arg(Label1->Caption()));
        return;
    }
    //: Heard on a press of a cell a player has already taken: %1 is the
    //: cell's number (1 to 9, row by row from the top left), %2 who holds it,
    //: the word for player 1's or player 2's colour that this sentence takes.
    AnnounceToScreenReader(this,
                           tr("Feld %1 gehört schon %2.").arg(CellNumber(cell), CellOwner(cell, OwnerIn::Refusal)));
    AnnounceTurn();
}

// The cell takes the colour of whoever's turn button is checked and is locked,
// and the board decides whether the move won; then the turn passes, and only
// after that is a win counted, so that player 1's hand-over runs the draw
// detection before any win is counted.
void TForm1::Move(int cell)
{
    BoardCell* const edit = Cell(cell);
    if (RadioButton1->Checked)
        edit->Color = clYellow;
    if (RadioButton2->Checked)
        edit->Color = clGreen;
    edit->Enabled = false;
    lastMove_ = cell;
    sinceLastMove_.start();
    const Player mover = edit->Color == clYellow ? Player::One : Player::Two;
    ClaimCell(mover, cell);
    DescribeCell(cell);
    // Told first: a result this move brings follows it.
    AnnounceToScreenReader(this, MoveSaid(cell));
    // The move's claim is the last change of the board it makes.
    const Outcome outcome = GameOutcome();
    const bool won = outcome == WinOf(mover);
    if (won) {
        Label1->Caption = Shown(mover == Player::One ? YellowWinMessage : GreenWinMessage);
        // The blink starts with the next white pass, not the clock's next second.
        Timer1->Wake();
    }
    if (mover == Player::One) {
        RadioButton2->Checked = true;
    } else {
        RadioButton1->Checked = true;
        // Player 2 too can fill the last cell, once the players changed turns by
        // hand; a full board without a line is a draw whoever filled it.
        DetectDraw();
    }
    if (won)
        CountWin(mover);
    // A game that has ended has no turn to tell.
    if (outcome == Outcome::Open)
        AnnounceTurn();
}

QString TForm1::MoveSaid(int cell) const
{
    //: Heard when a player takes a cell: %1 is the cell's number (1 to 9, row
    //: by row from the top left), %2 the colour of whoever took it, the word
    //: this sentence takes ("Feld 5 Gelb.": cell 5 is now yellow's).
    return tr("Feld %1 %2.").arg(CellNumber(cell), CellOwner(cell, OwnerIn::Move));
}

void TForm1::CountWin(Player winner)
{
    RunningScore.CountOnce(winner == Player::One ? Player1Wins : Player2Wins);
    LockBoard();
}

void TForm1::LockBoard()
{
    for (BoardCell* cell : cells_)
        cell->Enabled = false;
    EndTurns();
}

// A game's end disables the turn buttons. While the board is on the keys, the
// focus on one of them goes nowhere rather than on to "Neu", whose name a
// screen reader would say before the result; Tab finds the board or "Neu".
void TForm1::EndTurns()
{
    if (boardOnKeys_ && (RadioButton1->hasFocus() || RadioButton2->hasFocus()))
        focusWidget()->clearFocus();
    RadioButton1->Enabled = false;
    RadioButton2->Enabled = false;
}

// The draw detection, run whenever player 2's turn button becomes checked.
void TForm1::RadioButton1Click(TObject*)
{
    if (RadioButton2->Checked)
        DetectDraw();
}

// A full board without a line is a draw, counted once.
void TForm1::DetectDraw()
{
    if (GameOutcome() != Outcome::Draw || drawCounted_)
        return;
    drawCounted_ = true;
    RunningScore.CountOnce(DrawCount);
    Label1->Caption = Shown(DrawMessage);
    EndTurns();
}

// Panels 1, 3 and 5 show the running score as it changes: loaded at sign-in,
// counted on by each result.
void TForm1::ShowScore()
{
    StatusBar1->Panels[1]->Text = RunningScore.Text(Player1Wins);
    StatusBar1->Panels[3]->Text = RunningScore.Text(Player2Wins);
    StatusBar1->Panels[5]->Text = RunningScore.Text(DrawCount);
}

void TForm1::Neu1Click(TObject*)
{
    for (BoardCell* cell : cells_)
        cell->Color = clWhite;
    for (BoardCell* cell : cells_)
        cell->Enabled = true;
    RadioButton1->Checked = true;
    Label1->Caption = "";
    ResetBoard();
    drawCounted_ = false;
    RadioButton1->Enabled = true;
    RadioButton2->Enabled = true;
    for (int cell = 1; cell <= 9; ++cell)
        DescribeCell(cell);
    //: Heard when a new game starts; "%1 ist am Zug." follows.
    AnnounceToScreenReader(this, tr("Neues Spiel. Alle Felder sind frei."));
    AnnounceTurn();
}

// Whose turn it is, for a screen reader, whose focus stays where it was.
void TForm1::AnnounceTurn()
{
    const TRadioButton* turn = RadioButton1->Checked ? RadioButton1 : RadioButton2;
    //: Heard whenever the turn passes, and after a new game: %1 is the caption
    //: of the turn button of the player to play, "Spieler 1 (Gelb)" or
    //: "Spieler 2 (Grün)".
    AnnounceToScreenReader(this, tr("%1 ist am Zug.").arg(turn->Caption()));
}

void TForm1::Button1Click(TObject* Sender)
{
    Neu1Click(Sender);
}

// The clock, and the white half of a winning line's blink.
void TForm1::Timer1Timer(TObject*)
{
    StatusBar1->Panels[7]->Text = TimeToStr(Now().time());
    if (PaintCompleteLines(clWhite, clWhite)) {
        Timer1->Wake();
        Timer2->Wake();
    }
}

// The coloured half of the blink.
void TForm1::Timer2Timer(TObject*)
{
    PaintCompleteLines(clYellow, clGreen);
}

// Paints every complete line, player 1's first, each line's cells in ascending
// order; a cell on two complete lines is painted for each. Tells whether any
// line was complete. The board state decides, never the cells' colours.
bool TForm1::PaintCompleteLines(TColor yellowLines, TColor greenLines)
{
    bool painted = false;
    for (const auto& [player, color] : {std::pair{Player::One, yellowLines}, {Player::Two, greenLines}})
        for (int line = 1; line <= int(LineCells.size()); ++line)
            if (IsLineComplete(player, line)) {
                for (const int cell : LineCells[std::size_t(line - 1)])
                    Cell(cell)->Color = color;
                painted = true;
            }
    return painted;
}

QString TForm1::Shown(const QString& message)
{
    return tr(message.toUtf8().constData());
}

// Follows the claim, not the colour, which blinks. Each sentence that says whose
// a cell is has its own words for it: a language may decline a player's name,
// or make a colour agree with its word for a cell. Only a cell's name speaks of
// a free cell; the others are said of taken cells alone.
QString TForm1::CellOwner(int cell, OwnerIn sentence) const
{
    const auto index = std::size_t(cell - 1);
    const bool yellow = YellowCell[index] != 0;
    const bool green = GreenCell[index] != 0;
    if (sentence == OwnerIn::Refusal && yellow)
        //: Who holds a cell, in "Feld %1 gehört schon %2.": player 1, who
        //: plays yellow.
        return tr("Gelb", "who holds a cell already");
    if (sentence == OwnerIn::Refusal && green)
        //: Who holds a cell, in "Feld %1 gehört schon %2.": player 2, who
        //: plays green.
        return tr("Grün", "who holds a cell already");
    if (sentence == OwnerIn::Move && yellow)
        //: Who has just taken a cell, in "Feld %1 %2.": player 1, who plays
        //: yellow.
        return tr("Gelb", "who takes a cell");
    if (sentence == OwnerIn::Move && green)
        //: Who has just taken a cell, in "Feld %1 %2.": player 2, who plays
        //: green.
        return tr("Grün", "who takes a cell");
    if (yellow)
        //: Whose a cell is, in its name "Feld %1, %2" and alone, as what a
        //: screen reader reads of it: player 1's, yellow.
        return tr("Gelb", "whose a cell is");
    if (green)
        //: Whose a cell is, in its name "Feld %1, %2" and alone: player 2's,
        //: green.
        return tr("Grün", "whose a cell is");
    //: Whose a cell is, in its name "Feld %1, %2" and alone: no player's yet.
    return tr("frei", "whose a cell is");
}

// Cell numbers are written as the language of the windows writes numbers.
QString TForm1::CellNumber(int cell)
{
    return FormatLocale().toString(cell);
}

// The cells carry no text. Flat review reads a control's name alone, so the name
// says whose the cell is as well, after the number a script finds it by.
void TForm1::DescribeCell(int cell)
{
    const QString owner = CellOwner(cell, OwnerIn::CellName);
    //: What a screen reader names a cell of the board by: %1 is its number (1
    //: to 9, row by row from the top left), %2 whose it is ("frei", or the
    //: colour of the player who took it). Keep the number first: a player
    //: moving over the board hears it before the owner.
    Cell(cell)->setAccessibleName(tr("Feld %1, %2").arg(CellNumber(cell), owner));
    Cell(cell)->setAccessibleDescription(owner);
}

void TForm1::Spielanleitung1Click(TObject*)
{
    InstructionsFromGame();
}

void TForm1::Info2Click(TObject*)
{
    InformationFromGame();
}

// Leaving the game: the score into its file, the evaluation in the game's place.
void TForm1::Beenden1Click(TObject*)
{
    SaveScore();
    EvaluationAfterGame();
}

// Neither "Beenden" nor the close box leaves without saving first, so a score
// that cannot be saved would keep the players in the game for good: they may
// choose to leave without it.
void TForm1::SaveScore()
{
    try {
        RunningScore.Save(ScoreFileName);
    } catch (const EStreamError& error) {
        //: An error box asks this when the score cannot be saved on leaving the
        //: game; the error's own message stands above it. "Ja" leaves without
        //: the score, "Nein" stays in the game.
        const QString question = ErrorBoxText(error.Message()) + QStringLiteral("\n\n") + tr("Das Spiel ohne Speichern beenden?");
        if (Application->MessageBox(question, Application->Title, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES)
            Abort();
    }
}

void TForm1::FormClose(TObject* Sender, TCloseAction&)
{
    Beenden1Click(Sender);
}
