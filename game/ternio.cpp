// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "game/ternio.h"

#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "platform/WindowSystem.h"
#include "scores/Auswert.h"
#include "scores/anmeld.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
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
        cell->Hint = tr("Hier klicken um Farbe zu setzen");
        cell->ShowHint = true;
        cell->TabOrder = i;
        DescribeCell(i + 1);
    }
    Edit1->Font = TFont{"Arial Black", -43, clRed, 0};

    RadioButton1 = new TRadioButton(this, "RadioButton1");
    RadioButton1->SetBounds(344, 112, 113, 49);
    RadioButton1->Caption = tr("Spieler 1 (Gelb)");
    RadioButton1->TabOrder = 9;

    RadioButton2 = new TRadioButton(this, "RadioButton2");
    RadioButton2->SetBounds(344, 168, 113, 41);
    RadioButton2->Caption = tr("Spieler 2 (Grün)");
    RadioButton2->TabOrder = 10;

    StatusBar1 = new TStatusBar(this, "StatusBar1");
    for (const auto& [text, width, alignment] : {
             std::tuple{QT_TR_NOOP("Spieler1 gewonnen:"), 100, taLeftJustify},
             {"0", 30, taCenter},
             {QT_TR_NOOP("Spieler2 gewonnen:"), 100, taLeftJustify},
             {"0", 30, taCenter},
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
    Button1->Caption = tr("Neu");
    Button1->Hint = tr("Neues Spiel beginnen");
    Button1->ShowHint = true;
    Button1->TabOrder = 12;

    Memo1 = new TMemo(this, "Memo1");
    Memo1->SetBounds(128, 8, 25, 25);
    Memo1->Visible = false;
    Memo1->TabOrder = 13;

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    Datei1 = MainMenu1->Add("Datei1", tr("&Datei"));
    Datei1->Hint = tr("Dateimenü aufrufen");
    Neu1 = Datei1->Add("Neu1", tr("Neu"),
                       //: The shortcut of "Neu", in Qt's portable form: Ctrl stands
                       //: for the Ctrl key, whatever the language calls it.
                       TextToShortCut(tr("Ctrl+N")));
    N1 = Datei1->Add("N1", "-");
    Beenden1 = Datei1->Add("Beenden1", tr("Beenden"),
                           //: The shortcut of "Beenden" (Quit), in Qt's portable
                           //: form: the key the language's desktops quit with.
                           TextToShortCut(tr("Ctrl+B")));
    Hilfe1 = MainMenu1->Add("Hilfe1", tr("&Hilfe"));
    Hilfe1->Hint = tr("Hilfemenü aufrufen");
    Spielanleitung1 = Hilfe1->Add("Spielanleitung1", tr("Spielanleitung"));
    N3 = Hilfe1->Add("N3", "-");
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

    FollowScreenReader(this, [this](bool running) {
        screenReaderRuns_ = running;
        FollowBoardKeys();
    });
}

// While a screen reader runs, or the player asked for it, the board is on the
// keyboard's road: Tab from the turn buttons reaches the board, at the cell last
// visited, and goes on to "Neu"; the arrows move among the cells, Space or
// Enter plays one (BoardCell). Otherwise no key reaches a cell, and Tab moves
// between the checked turn button and "Neu" alone.
void TForm1::FollowBoardKeys()
{
    const bool on = BoardKeysAsked || screenReaderRuns_;
    setAccessibleDescription(on ? tr("Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder "
                                     "Eingabe setzt die Farbe.")
                                : tr("Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es "
                                     "auf die Tasten."));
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
    StatusBar1->Panels[1]->Text = "0";
    StatusBar1->Panels[3]->Text = "0";
    StatusBar1->Panels[5]->Text = "0";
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
        if (Label1->Caption().isEmpty())
            AnnounceTurn();
        else
            AnnounceToScreenReader(this, Label1->Caption());
        return;
    }
    if (!Label1->Caption().isEmpty()) {
        AnnounceToScreenReader(this, tr("Das Spiel ist aus. %1").arg(Label1->Caption()));
        return;
    }
    AnnounceToScreenReader(this, tr("Feld %1 gehört schon %2.").arg(cell).arg(CellOwner(cell)));
    AnnounceTurn();
}

// The cell takes the colour of whoever's turn button is checked and is locked;
// then the turn passes, and only after that is a win counted, so that player 1's
// hand-over runs the draw detection before any win is counted.
void TForm1::Move(int cell)
{
    Player1Wins = StrToInt(StatusBar1->Panels[1]->Text);
    Player2Wins = StrToInt(StatusBar1->Panels[3]->Text);
    BoardCell* const edit = Cell(cell);
    if (RadioButton1->Checked)
        edit->Color = clYellow;
    if (RadioButton2->Checked)
        edit->Color = clGreen;
    edit->Enabled = false;
    lastMove_ = cell;
    sinceLastMove_.start();
    if (edit->Color == clYellow) {
        Claim(Player::One, cell, Shown(YellowWinMessage));
        RadioButton2->Checked = true;
    }
    if (edit->Color == clGreen) {
        Claim(Player::Two, cell, Shown(GreenWinMessage));
        RadioButton1->Checked = true;
        // Player 2 too can fill the last cell, once the players changed turns by
        // hand; a full board without a winner is a draw whoever filled it.
        if (BoardFullWithoutResult()) {
            DrawCount = StrToInt(StatusBar1->Panels[5]->Text);
            CountDraw();
        }
    }
    if (!RadioButton1->Checked && Label1->Caption == Shown(YellowWinMessage))
        CountWin(Player1Wins, 1);
    if (!RadioButton2->Checked && Label1->Caption == Shown(GreenWinMessage))
        CountWin(Player2Wins, 3);
    // A game that has ended has no turn to tell.
    if (Label1->Caption().isEmpty())
        AnnounceTurn();
}

void TForm1::Claim(Player player, int cell, const QString& winMessage)
{
    const auto lines = ClaimCell(player, cell);
    // Told first: a result this move brings follows it.
    AnnounceToScreenReader(this, MoveSaid(cell));
    for (const LineCheck& line : lines)
        if (line.complete) {
            Label1->Caption = winMessage;
            // The blink starts with the next white pass, not the clock's next second.
            Timer1->Wake();
        }
    DescribeCell(cell);
}

QString TForm1::MoveSaid(int cell) const
{
    return tr("Feld %1 %2.").arg(cell).arg(CellOwner(cell));
}

void TForm1::CountWin(std::int32_t& wins, int panel)
{
    wins = CountedOnce(wins);
    StatusBar1->Panels[panel]->Text = IntToStr(wins);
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

// Cells are locked only when claimed or by a counted win, whose message stays in
// the result line: all locked and no message is a full board without a winner.
bool TForm1::BoardFullWithoutResult() const
{
    for (const BoardCell* cell : cells_)
        if (cell->Enabled)
            return false;
    return Label1->Caption().isEmpty();
}

// The draw detection, run whenever player 2's turn button becomes checked.
void TForm1::RadioButton1Click(TObject*)
{
    DrawCount = StrToInt(StatusBar1->Panels[5]->Text);
    if (RadioButton2->Checked && BoardFullWithoutResult())
        CountDraw();
}

void TForm1::CountDraw()
{
    DrawCount = CountedOnce(DrawCount);
    StatusBar1->Panels[5]->Text = IntToStr(DrawCount);
    Label1->Caption = Shown(DrawMessage);
    EndTurns();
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
    RadioButton1->Enabled = true;
    RadioButton2->Enabled = true;
    for (int cell = 1; cell <= 9; ++cell)
        DescribeCell(cell);
    AnnounceToScreenReader(this, tr("Neues Spiel. Alle Felder sind frei."));
    AnnounceTurn();
}

// Whose turn it is, for a screen reader, whose focus stays where it was.
void TForm1::AnnounceTurn()
{
    const TRadioButton* turn = RadioButton1->Checked ? RadioButton1 : RadioButton2;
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

// Follows the claim, not the colour, which blinks.
QString TForm1::CellOwner(int cell) const
{
    const auto index = std::size_t(cell - 1);
    return YellowCell[index] ? tr("Gelb") : GreenCell[index] ? tr("Grün") : tr("frei");
}

// The cells carry no text. Flat review reads a control's name alone, so the name
// says whose the cell is as well, after the number a script finds it by.
void TForm1::DescribeCell(int cell)
{
    const QString owner = CellOwner(cell);
    Cell(cell)->setAccessibleName(tr("Feld %1, %2").arg(cell).arg(owner));
    Cell(cell)->setAccessibleDescription(owner);
}

void TForm1::Spielanleitung1Click(TObject*)
{
    Form2->Visible = true;
    Shrink();
    Form1->Visible = false;
}

void TForm1::Info2Click(TObject*)
{
    Form4->Visible = true;
    Form1->Enabled = false;
}

// Leaving the game: the score into its file, the evaluation in the game's place.
void TForm1::Beenden1Click(TObject*)
{
    Memo1->Lines.Clear();
    Memo1->Lines.Add(StatusBar1->Panels[1]->Text);
    Memo1->Lines.Add(StatusBar1->Panels[3]->Text);
    Memo1->Lines.Add(StatusBar1->Panels[5]->Text);
    SaveScore();
    TForm6* const evaluation = TForm::Create<TForm6>(Form1);
    evaluation->Show();
    Form1->Visible = false;
}

// Neither "Beenden" nor the close box leaves without saving first, so a score
// that cannot be saved would keep the players in the game for good: they may
// choose to leave without it.
void TForm1::SaveScore()
{
    try {
        Memo1->Lines.SaveToFile(ScoreFileName);
    } catch (const EStreamError& error) {
        const QString question = ErrorBoxText(error.Message()) + QStringLiteral("\n\n") + tr("Das Spiel ohne Speichern beenden?");
        if (Application->MessageBox(question, Application->Title, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES)
            Abort();
    }
}

void TForm1::FormClose(TObject* Sender, TCloseAction&)
{
    Beenden1Click(Sender);
}
