<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/CommandLine.cpp" line="+122"/>
        <source>unerwartetes Argument »%1«</source>
        <extracomment>Printed on standard error after &quot;ternio: &quot; when the command line holds a word that is no option: %1 is that word, as typed. Begin in lower case, as a command&apos;s error messages do, and end without a full stop; &quot;»ternio --help« zeigt die Optionen.&quot; follows on a line of its own.</extracomment>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unbekannte Option »%1«</source>
        <extracomment>Printed after &quot;ternio: &quot; for an option that neither Ternio nor Qt takes: %1 is the option, as typed. As &quot;unerwartetes Argument »%1«&quot;.</extracomment>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>der Option »%1« fehlt ihr Wert</source>
        <extracomment>Printed after &quot;ternio: &quot; for a Qt option that needs a value, given last and without one (&quot;option %1 lacks its value&quot;): %1 is the option, as typed. As &quot;unerwartetes Argument »%1«&quot;.</extracomment>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ternio: keine grafische Anzeige erreichbar; Ternio braucht X11 oder Wayland (DISPLAY oder WAYLAND_DISPLAY).
</source>
        <extracomment>Printed on standard error when no window system can be reached. Keep &quot;ternio: &quot; in front, the names X11 and Wayland, the two variables, and the line&apos;s end.</extracomment>
        <translation>ternio: cannot reach a graphical display; Ternio needs X11 or Wayland (DISPLAY or WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>»ternio --help« zeigt die Optionen.</source>
        <extracomment>The second line of every refused command line, on standard error: &quot;ternio --help&quot; is a command, as typed. Quote it as your language quotes.</extracomment>
        <translation>Try &apos;ternio --help&apos; to see the options.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Aufruf: ternio [OPTION]...
Drei in einer Reihe für zwei Spieler an einem Computer.

  -h, --help        diese Hilfe zeigen und beenden
      --version     die Version zeigen und beenden
      --keyboard    das Spielfeld auch mit den Tasten spielen (wie mit
                    einem Bildschirmleser; auch TERNIO_KEYBOARD=1)

Dazu nimmt Ternio die Optionen von Qt, darunter:
  -platform NAME    das Fenstersystem wählen (xcb, wayland)
  -display ANZEIGE  die X-Anzeige wählen
  -style STIL       den Stil der Fenster wählen

Mehr in »man ternio«.
</source>
        <extracomment>What &quot;ternio --help&quot; prints in a terminal. Keep the options, &quot;ternio&quot;, &quot;TERNIO_KEYBOARD=1&quot;, &quot;xcb&quot;, &quot;wayland&quot; and &quot;man ternio&quot; as they are; NAME, ANZEIGE (display) and STIL (style) stand for the value an option takes and may be translated. Keep the explanations in one column, and every line within 79 characters.</extracomment>
        <translation>Usage: ternio [OPTION]...
Three in a row for two players sharing one computer.

  -h, --help        show this help and exit
      --version     show the version and exit
      --keyboard    play the board with the keys too (as with a screen
                    reader; also TERNIO_KEYBOARD=1)

Ternio also takes Qt&apos;s options, among them:
  -platform NAME    choose the window system (xcb, wayland)
  -display DISPLAY  choose the X display
  -style STYLE      choose the style of the windows

See &apos;man ternio&apos; for more.
</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../platform/Errors.cpp" line="+44"/>
        <source>Vorgang abgebrochen</source>
        <extracomment>The message of the silent error that ends an action whose failure the user has already been told of (&quot;operation aborted&quot;); no error box shows it.</extracomment>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unbekannter Fehler</source>
        <extracomment>An error box&apos;s message for an error that carries no message of its own (&quot;unknown error&quot;). The box adds a full stop.</extracomment>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../platform/Forms.cpp" line="+169"/>
        <source>Deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten</source>
        <extracomment>An error box&apos;s message when the program would give the focus to a window that is disabled or not shown: a fault of the program, not of the user. The box adds a full stop.</extracomment>
        <translation>Cannot focus a disabled or invisible window</translation>
    </message>
    <message>
        <location filename="../platform/RunTime.cpp" line="+116"/>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <extracomment>An error box&apos;s message when a text that should be a whole number is none, such as a line of a file that was edited by hand: %1 is that text, as it stands. &quot;Integerwert&quot;: integer value. Quote it as your language quotes; the box adds a full stop.</extracomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+18"/>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <extracomment>An error box&apos;s message when a file cannot be opened to be read: %1 is the file&apos;s name, as the program names it (it may be empty). The box adds a full stop.</extracomment>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datei %1 kann nicht erstellt werden</source>
        <extracomment>An error box&apos;s message when a file cannot be created or written over: %1 is the file&apos;s name, as the program names it (it may be empty). The box adds a full stop.</extracomment>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stream-Read-Fehler</source>
        <extracomment>An error box&apos;s message when reading a file that was opened fails (&quot;stream read error&quot;); the file is not named. The box adds a full stop.</extracomment>
        <translation>Stream read error</translation>
    </message>
    <message>
        <location filename="../platform/Strings.cpp" line="+72"/>
        <source>Text überschreitet Memo-Kapazität</source>
        <extracomment>An error box&apos;s message when a file is larger than the text field it is read into can hold (&quot;text exceeds the memo&apos;s capacity&quot;; a memo is a field of several lines); the file is not named. The box adds a full stop.</extracomment>
        <translation>Text exceeds memo capacity</translation>
    </message>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+8"/>
        <source>Stream-Write-Fehler</source>
        <extracomment>An error box&apos;s message when writing a file that was created fails, the disk being full for one (&quot;stream write error&quot;); the file is not named. The box adds a full stop.</extracomment>
        <translation>Stream write error</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <location filename="../scores/Auswert.cpp" line="+50"/>
        <source>Auswertung</source>
        <extracomment>The title of the window that shows, after the game, how many games each player won, how many were drawn, and each one&apos;s share of all games.</extracomment>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Spieler1 gewonnen:</source>
        <extracomment>The caption of the first row: the number of games player 1 (yellow) won, and its share, follow in columns of their own. At most about 110 pixels wide.</extracomment>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spieler2 gewonnen:</source>
        <extracomment>The caption of the row of the games player 2 (green) won.</extracomment>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ende</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programm beenden</source>
        <extracomment>The tooltip of the button &quot;Ende&quot;.</extracomment>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unentschieden:</source>
        <extracomment>The caption of the row of the games that ended in a draw.</extracomment>
        <translation>Draws:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anzahl der Spiele:</source>
        <extracomment>The caption of the last row: the number of all games, whose share is &quot;100 %&quot;.</extracomment>
        <translation>Games played:</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>%1 %2</source>
        <comment>percentage</comment>
        <extracomment>A share of the games in the evaluation window: %1 is the number, %2 the percent sign. Write them as your language writes a percentage (English &quot;50%&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../game/ternio.cpp" line="+43"/>
        <source>Hier klicken um Farbe zu setzen</source>
        <extracomment>The tooltip of each of the nine cells of the board: a click gives the cell the colour of the player whose turn it is.</extracomment>
        <translation>Click to claim this square</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Spieler 1 (Gelb)</source>
        <extracomment>The turn button of player 1, who plays yellow; checked while it is player 1&apos;s turn. A screen reader names the player so in &quot;%1 ist am Zug.&quot;</extracomment>
        <translation>Player 1 (Yellow)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spieler 2 (Grün)</source>
        <extracomment>The turn button of player 2, who plays green; named so in &quot;%1 ist am Zug.&quot; as well.</extracomment>
        <translation>Player 2 (Green)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spieler1 gewonnen:</source>
        <extracomment>A caption in the status bar below the board: the number of games player 1 has won follows in a panel of its own. About 100 pixels wide.</extracomment>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spieler2 gewonnen:</source>
        <extracomment>The status bar&apos;s caption of the games player 2 has won, as wide as player 1&apos;s.</extracomment>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unentschieden:</source>
        <extracomment>The status bar&apos;s caption of the games that ended in a draw; the number follows. About 80 pixels wide.</extracomment>
        <translation>Draws:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+20"/>
        <source>Neu</source>
        <extracomment>The button beside the board that clears it for a new game (the same as the item &quot;Neu&quot; of the menu &quot;&amp;Datei&quot;).
----------
The item of the menu &quot;&amp;Datei&quot; that clears the board for a new game.</extracomment>
        <translation>New</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Neues Spiel beginnen</source>
        <extracomment>The tooltip of the button &quot;Neu&quot;.</extracomment>
        <translation>Start a new game</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Datei</source>
        <extracomment>The game window&apos;s first menu, with &quot;Neu&quot; and &quot;Beenden&quot;. The letter after &quot;&amp;&quot; opens it with Alt.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dateimenü aufrufen</source>
        <extracomment>The hint of the menu &quot;&amp;Datei&quot;, kept with it; nothing shows it yet.</extracomment>
        <translation>Open the File menu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Beenden</source>
        <extracomment>The item of the menu &quot;&amp;Datei&quot; that saves the score, leaves the game and opens the evaluation window.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Hilfe</source>
        <extracomment>The game window&apos;s second menu, with &quot;Spielanleitung&quot; and &quot;Info&quot;. The letter after &quot;&amp;&quot; opens it with Alt.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hilfemenü aufrufen</source>
        <extracomment>The hint of the menu &quot;&amp;Hilfe&quot;, kept with it; nothing shows it yet.</extracomment>
        <translation>Open the Help menu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spielanleitung</source>
        <extracomment>The item of the menu &quot;&amp;Hilfe&quot; that opens the instructions window.</extracomment>
        <translation>How to Play</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <extracomment>The item of the menu &quot;&amp;Hilfe&quot; that opens the information window (author, version, support).</extracomment>
        <translation>About</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Das Spiel ist aus. %1</source>
        <extracomment>Heard on a press of a cell after the game has ended: %1 is the result line above the board, a sentence of its own (&quot;Gelb hat gewonnen, ...&quot;).</extracomment>
        <translation>The game is over. %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Feld %1 gehört schon %2.</source>
        <extracomment>Heard on a press of a cell a player has already taken: %1 is the cell&apos;s number (1 to 9, row by row from the top left), %2 who holds it, the word for player 1&apos;s or player 2&apos;s colour that this sentence takes.</extracomment>
        <translation>Square %1 is already taken by %2.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Feld %1 %2.</source>
        <extracomment>Heard when a player takes a cell: %1 is the cell&apos;s number (1 to 9, row by row from the top left), %2 the colour of whoever took it, the word this sentence takes (&quot;Feld 5 Gelb.&quot;: cell 5 is now yellow&apos;s).</extracomment>
        <translation>%2 takes square %1.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Gelb</source>
        <comment>who holds a cell already</comment>
        <extracomment>Who holds a cell, in &quot;Feld %1 gehört schon %2.&quot;: player 1, who plays yellow.</extracomment>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <comment>who holds a cell already</comment>
        <extracomment>Who holds a cell, in &quot;Feld %1 gehört schon %2.&quot;: player 2, who plays green.</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelb</source>
        <comment>who takes a cell</comment>
        <extracomment>Who has just taken a cell, in &quot;Feld %1 %2.&quot;: player 1, who plays yellow.</extracomment>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <comment>who takes a cell</comment>
        <extracomment>Who has just taken a cell, in &quot;Feld %1 %2.&quot;: player 2, who plays green.</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gelb</source>
        <comment>whose a cell is</comment>
        <extracomment>Whose a cell is, in its name &quot;Feld %1, %2&quot; and alone, as what a screen reader reads of it: player 1&apos;s, yellow.</extracomment>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün</source>
        <comment>whose a cell is</comment>
        <extracomment>Whose a cell is, in its name &quot;Feld %1, %2&quot; and alone: player 2&apos;s, green.</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>frei</source>
        <comment>whose a cell is</comment>
        <extracomment>Whose a cell is, in its name &quot;Feld %1, %2&quot; and alone: no player&apos;s yet.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Neues Spiel. Alle Felder sind frei.</source>
        <extracomment>Heard when a new game starts; &quot;%1 ist am Zug.&quot; follows.</extracomment>
        <translation>New game. All squares are empty.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 ist am Zug.</source>
        <extracomment>Heard whenever the turn passes, and after a new game: %1 is the caption of the turn button of the player to play, &quot;Spieler 1 (Gelb)&quot; or &quot;Spieler 2 (Grün)&quot;.</extracomment>
        <translation>%1 to play.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Feld %1, %2</source>
        <extracomment>What a screen reader names a cell of the board by: %1 is its number (1 to 9, row by row from the top left), %2 whose it is (&quot;frei&quot;, or the colour of the player who took it). Keep the number first: a player moving over the board hears it before the owner.</extracomment>
        <translation>Square %1, %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Das Spiel ohne Speichern beenden?</source>
        <extracomment>An error box asks this when the score cannot be saved on leaving the game; the error&apos;s own message stands above it. &quot;Ja&quot; leaves without the score, &quot;Nein&quot; stays in the game.</extracomment>
        <translation>Quit the game without saving?</translation>
    </message>
    <message>
        <location filename="../game/ternio.h" line="+27"/>
        <source>Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <extracomment>The result line above the board when player 1 (yellow) has won. &quot;Datei/Neu&quot; is the menu command that starts the next game: the item &quot;Neu&quot; of the menu &quot;&amp;Datei&quot;; name them as your translation of those two does. A screen reader hears the line too, as a sentence of its own.</extracomment>
        <translation>Yellow wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grün hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <extracomment>The result line when player 2 (green) has won; &quot;Datei/Neu&quot; as in the message of player 1&apos;s win.</extracomment>
        <translation>Green wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <extracomment>The result line of a draw: the board is full and neither player has a row (&quot;both have lost&quot;); &quot;Datei/Neu&quot; as in the messages of a win.</extracomment>
        <translation>It&apos;s a draw! Choose File/New to play again.</translation>
    </message>
    <message>
        <location filename="../game/ternio.cpp" line="-339"/>
        <source>Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt die Farbe.</source>
        <extracomment>What a screen reader reads of the game window while the board is on the keys: how to reach a cell and take it. Name the keys as your language&apos;s keyboards do.</extracomment>
        <translation>Tab leads to the board, the arrow keys choose a square, Space or Enter claims it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es auf die Tasten.</source>
        <extracomment>What a screen reader reads of the game window while the board is not on the keys: how to bring it there. &quot;ternio --keyboard&quot; is the command and its option, as typed.</extracomment>
        <translation>The board is played with the mouse; &apos;ternio --keyboard&apos; puts it on the keys.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Ctrl+N</source>
        <extracomment>The shortcut of &quot;Neu&quot;, in Qt&apos;s portable form: Ctrl stands for the Ctrl key, whatever the language calls it.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ctrl+B</source>
        <extracomment>The shortcut of &quot;Beenden&quot; (Quit), in Qt&apos;s portable form: the key the language&apos;s desktops quit with.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <location filename="../shell/Info.cpp" line="+42"/>
        <source>Information</source>
        <extracomment>The title of the window that the game&apos;s menu item &quot;Info&quot; opens: the author, the version, and a button to the support window.</extracomment>
        <translation>About Ternio</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Freeware</source>
        <extracomment>A word in red below the disclaimer: the program costs nothing. About 53 pixels wide.</extracomment>
        <translation>Freeware</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Der Programmierer ist von jeglicher </source>
        <extracomment>The first of two lines, each a label of its own, that make one sentence: &quot;Der Programmierer ist von jeglicher Haftung ausgeschloßen.&quot; (the programmer accepts no liability). The next line, &quot;Haftung ausgeschloßen.&quot;, ends it. Keep the blank at the end: a screen reader hears both lines joined as they stand.</extracomment>
        <translation>The programmer accepts no </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Haftung ausgeschloßen.</source>
        <extracomment>The second line of the sentence that &quot;Der Programmierer ist von jeglicher &quot; begins; together: &quot;Der Programmierer ist von jeglicher Haftung ausgeschloßen.&quot;</extracomment>
        <translation>liability whatsoever.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programmsymbol</source>
        <extracomment>What a screen reader names the picture in the window by: the program&apos;s icon.</extracomment>
        <translation>Program icon</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Support</source>
        <extracomment>The button that opens the support window, with the addresses to write to.</extracomment>
        <translation>Support</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Autor:</source>
        <extracomment>Caption of the row that names the author; the name follows in a column of its own.</extracomment>
        <translation>Author:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ternio-Team</source>
        <extracomment>The author&apos;s name, in the row that &quot;Autor:&quot; begins.</extracomment>
        <translation>Ternio Team</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version:</source>
        <extracomment>Caption of the row whose column shows the version number.</extracomment>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <location filename="../shell/Spielanlei.cpp" line="+15"/>
        <source>Spielanleitung</source>
        <extracomment>The title of the window with the rules of the game (&quot;instructions&quot;).</extracomment>
        <translation>How to Play</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Willkommen bei Ternio</source>
        <extracomment>The heading above the rules; &quot;Ternio&quot; is the game&apos;s name.</extracomment>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:</source>
        <extracomment>The line that leads into the rules, which follow below it.</extracomment>
        <translation>Here is how to play, for everyone who doesn&apos;t know the game yet:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün).</source>
        <extracomment>The first line of the rules, a paragraph broken by hand into six lines, each a label of its own about as wide as the window. The lines after it run on mid-sentence: break your translation of the paragraph where a line is full, wherever that falls.</extracomment>
        <translation>Ternio is a game for two players, and each player has a color (player 1 yellow, player 2 green).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu </source>
        <extracomment>The second line of the rules. Its last sentence runs on into the third line: &quot;Das Ziel ist es eine Reihe mit seiner Farbe zu belegen.&quot; (to fill a row with one&apos;s colour). Lines that run on end with a blank.</extracomment>
        <translation>Ternio is played on a 3x3 board. The aim is to fill a whole row with your own </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>belegen. Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe </source>
        <extracomment>The third line of the rules. It begins with the end of the sentence the second line began (&quot;... zu belegen.&quot;), and its last sentence runs on into the fourth line: &quot;Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe haben.&quot;</extracomment>
        <translation>color. A row is always three squares, so every square of that row must have the same </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>haben. Jedes Feld kann nur eine Farbe haben!!! </source>
        <extracomment>The fourth line of the rules. It begins with the end of the sentence the third line began (&quot;... dieselbe Farbe haben.&quot;), then a sentence of its own.</extracomment>
        <translation>color. Each square can only ever have one color! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen das </source>
        <extracomment>The fifth line of the rules. Its last sentence runs on into the sixth line: &quot;Also gibt es insgesamt 8 Kombinationen das Spiel zu gewinnen.&quot; (so there are 8 ways in all to win the game).</extracomment>
        <translation>A row can run across, down or diagonally, which makes 8 ways in all to </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spiel zu gewinnen.</source>
        <extracomment>The sixth and last line of the rules: the end of the sentence the fifth line began (&quot;... 8 Kombinationen das Spiel zu gewinnen.&quot;).</extracomment>
        <translation>win the game.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.</source>
        <extracomment>The line below the rules, above the button that leads into the game. Addresses the reader politely.</extracomment>
        <translation>I hope that all makes sense. If not, just give it a try!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zum Spiel</source>
        <extracomment>The button that closes the rules and leads into the game (&quot;to the game&quot;), in a large font on a button 153 pixels wide.</extracomment>
        <translation>Let&apos;s Play</translation>
    </message>
</context>
<context>
    <name>SignInWindow</name>
    <message>
        <location filename="../scores/anmeld.cpp" line="+21"/>
        <source>Anmeldung</source>
        <extracomment>The title of the first window, where a player signs in with a name under which the score is kept (&quot;sign-in&quot;).</extracomment>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nachname:</source>
        <extracomment>The label before the field for the surname, which names the file the score is kept in. About 80 pixels wide.</extracomment>
        <translation>Last name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nachname</source>
        <extracomment>What a screen reader names the surname&apos;s field by.</extracomment>
        <translation>Last name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vorname:</source>
        <extracomment>The label before the field for the first name.</extracomment>
        <translation>First name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vorname</source>
        <extracomment>What a screen reader names the first name&apos;s field by.</extracomment>
        <translation>First name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!</source>
        <extracomment>The hint below the fields: the score is kept under the name, so a player who signs in under another one starts from nothing. A screen reader hears it with each field.</extracomment>
        <translation>Always sign in with the same name to carry on with your score!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Anmelden</source>
        <extracomment>The button that signs in with the names given (&quot;sign in&quot;); 75 pixels wide.</extracomment>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anmeldung beenden</source>
        <extracomment>The tooltip of the button &quot;Anmelden&quot; (&quot;finish the sign-in&quot;).</extracomment>
        <translation>Finish signing in</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ende</source>
        <extracomment>The button that ends the program (&quot;end&quot;).</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programm beenden</source>
        <extracomment>The tooltip of the button &quot;Ende&quot;.</extracomment>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Bitte alle Felder ausfüllen!</source>
        <extracomment>The message line above the fields, when the surname or the first name is missing (&quot;please fill in all fields&quot;).</extracomment>
        <translation>Please fill in both names!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bitte kein / oder \ im Nachnamen!</source>
        <extracomment>The message line when the surname holds a slash or a backslash, which the name of the score file cannot hold.</extracomment>
        <translation>No / or \ in the last name, please!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dieser Name wird schon in einem anderen Spiel benutzt!</source>
        <extracomment>The message line when another game running in the same folder is already signed in under this surname.</extracomment>
        <translation>This name is already in use in another game!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden.</source>
        <extracomment>The message line when the program cannot keep a second game from signing in under the same surname (its score could be overwritten): &quot;A double sign-in cannot be prevented! Sign in again.&quot; Signing in again goes on all the same.</extracomment>
        <translation>Cannot keep a second game off this name! Sign in again.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <location filename="../shell/Abfrage.cpp" line="+15"/>
        <source>Spielen oder Anleitung</source>
        <extracomment>The title of the window that follows the sign-in and asks whether to play or to read the rules first (&quot;play or instructions&quot;).</extracomment>
        <translation>Play or Read the Rules</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Willkommen bei Ternio</source>
        <extracomment>The heading of the window; &quot;Ternio&quot; is the game&apos;s name.</extracomment>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Spielen</source>
        <extracomment>The button that leads into the game window (&quot;play&quot;). Its buttons are 75 pixels wide.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spiel starten</source>
        <extracomment>The tooltip of the button &quot;Spielen&quot;.</extracomment>
        <translation>Start the game</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anleitung</source>
        <extracomment>The button that opens the rules of the game (&quot;instructions&quot;).</extracomment>
        <translation>Rules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spielanleitung aufrufen</source>
        <extracomment>The tooltip of the button &quot;Anleitung&quot;.</extracomment>
        <translation>Read how to play</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ende</source>
        <extracomment>The button that ends this window and goes back to the sign-in window (&quot;end&quot;); the program goes on.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zurück zur Anmeldung</source>
        <extracomment>The tooltip of the button &quot;Ende&quot;: it leads back to the sign-in.</extracomment>
        <translation>Back to signing in</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../shell/support.cpp" line="+16"/>
        <source>Support</source>
        <extracomment>The title of the window with the addresses to write to about the program.</extracomment>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ternio-Team</source>
        <extracomment>The name of the program&apos;s authors, the first line above the two e-mail addresses.</extracomment>
        <translation>Ternio Team</translation>
    </message>
</context>
</TS>
