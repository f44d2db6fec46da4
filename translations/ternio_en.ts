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
        <location filename="../platform/Errors.cpp" line="+24"/>
        <source>Vorgang abgebrochen</source>
        <extracomment>The message of the silent error that ends an action whose failure the user has already been told of (&quot;operation aborted&quot;); no error box shows it.</extracomment>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unbekannter Fehler</source>
        <extracomment>An error box&apos;s message for an error that carries no message of its own (&quot;unknown error&quot;). The box adds a full stop.</extracomment>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../platform/Forms.cpp" line="+165"/>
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
        <location filename="../platform/Strings.cpp" line="+22"/>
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
        <location line="+71"/>
        <source>Text überschreitet Memo-Kapazität</source>
        <extracomment>An error box&apos;s message when a file is larger than the text field it is read into can hold (&quot;text exceeds the memo&apos;s capacity&quot;; a memo is a field of several lines); the file is not named. The box adds a full stop.</extracomment>
        <translation>Text exceeds memo capacity</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Stream-Write-Fehler</source>
        <extracomment>An error box&apos;s message when writing a file that was created fails, the disk being full for one (&quot;stream write error&quot;); the file is not named. The box adds a full stop.</extracomment>
        <translation>Stream write error</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <location filename="../scores/Auswert.cpp" line="+37"/>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spieler1 gewonnen:</source>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spieler2 gewonnen:</source>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programm beenden</source>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unentschieden:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anzahl der Spiele:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <location line="-30"/>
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
        <translation>Click to claim this square</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spieler 1 (Gelb)</source>
        <translation>Player 1 (Yellow)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spieler 2 (Grün)</source>
        <translation>Player 2 (Green)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spieler1 gewonnen:</source>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spieler2 gewonnen:</source>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unentschieden:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+13"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Neues Spiel beginnen</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dateimenü aufrufen</source>
        <translation>Open the File menu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hilfemenü aufrufen</source>
        <translation>Open the Help menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielanleitung</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Das Spiel ist aus. %1</source>
        <translation>The game is over. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feld %1 gehört schon %2.</source>
        <translation>Square %1 is already taken by %2.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Feld %1 %2.</source>
        <translation>%2 takes square %1.</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Neues Spiel. Alle Felder sind frei.</source>
        <translation>New game. All squares are empty.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ist am Zug.</source>
        <translation>%1 to play.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>frei</source>
        <translation>empty</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Feld %1, %2</source>
        <translation>Square %1, %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Das Spiel ohne Speichern beenden?</source>
        <translation>Quit the game without saving?</translation>
    </message>
    <message>
        <location filename="../game/ternio.h" line="+23"/>
        <source>Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>Yellow wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grün hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>Green wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>It&apos;s a draw! Choose File/New to play again.</translation>
    </message>
    <message>
        <location filename="../game/ternio.cpp" line="-299"/>
        <source>Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt die Farbe.</source>
        <translation>Tab leads to the board, the arrow keys choose a square, Space or Enter claims it.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es auf die Tasten.</source>
        <translation>The board is played with the mouse; &apos;ternio --keyboard&apos; puts it on the keys.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Ctrl+N</source>
        <extracomment>The shortcut of &quot;Neu&quot;, in Qt&apos;s portable form: Ctrl stands for the Ctrl key, whatever the language calls it.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+B</source>
        <extracomment>The shortcut of &quot;Beenden&quot; (Quit), in Qt&apos;s portable form: the key the language&apos;s desktops quit with.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <location filename="../shell/Info.cpp" line="+52"/>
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
        <location filename="../shell/Abfrage.cpp" line="+17"/>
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
        <location filename="../shell/support.cpp" line="+27"/>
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
