<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>unerwartetes Argument »%1«</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unbekannte Option »%1«</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>der Option »%1« fehlt ihr Wert</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>ternio: keine grafische Anzeige erreichbar; Ternio braucht X11 oder Wayland (DISPLAY oder WAYLAND_DISPLAY).
</source>
        <translation>ternio: cannot reach a graphical display; Ternio needs X11 or Wayland (DISPLAY or WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>»ternio --help« zeigt die Optionen.</source>
        <translation>Try &apos;ternio --help&apos; to see the options.</translation>
    </message>
    <message>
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
        <source>Vorgang abgebrochen</source>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten</source>
        <translation>Cannot focus a disabled or invisible window</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht erstellt werden</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Stream-Read-Fehler</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Text überschreitet Memo-Kapazität</source>
        <translation>Text exceeds memo capacity</translation>
    </message>
    <message>
        <source>Stream-Write-Fehler</source>
        <translation>Stream write error</translation>
    </message>
</context>
<context>
    <name>EvaluationWindow</name>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Spieler1 gewonnen:</source>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <source>Spieler2 gewonnen:</source>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <source>Unentschieden:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <source>Anzahl der Spiele:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>percentage</comment>
        <extracomment>A share of the games in the evaluation window: %1 is the number, %2 the percent sign. Write them as your language writes a percentage (English &quot;50%&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Hier klicken um Farbe zu setzen</source>
        <translation>Click to claim this square</translation>
    </message>
    <message>
        <source>Spieler 1 (Gelb)</source>
        <translation>Player 1 (Yellow)</translation>
    </message>
    <message>
        <source>Spieler 2 (Grün)</source>
        <translation>Player 2 (Green)</translation>
    </message>
    <message>
        <source>Spieler1 gewonnen:</source>
        <translation>Player 1 wins:</translation>
    </message>
    <message>
        <source>Spieler2 gewonnen:</source>
        <translation>Player 2 wins:</translation>
    </message>
    <message>
        <source>Unentschieden:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Neues Spiel beginnen</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Dateimenü aufrufen</source>
        <translation>Open the File menu</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfemenü aufrufen</source>
        <translation>Open the Help menu</translation>
    </message>
    <message>
        <source>Spielanleitung</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Das Spiel ist aus. %1</source>
        <translation>The game is over. %1</translation>
    </message>
    <message>
        <source>Feld %1 gehört schon %2.</source>
        <translation>Square %1 is already taken by %2.</translation>
    </message>
    <message>
        <source>Feld %1 %2.</source>
        <translation>%2 takes square %1.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Neues Spiel. Alle Felder sind frei.</source>
        <translation>New game. All squares are empty.</translation>
    </message>
    <message>
        <source>%1 ist am Zug.</source>
        <translation>%1 to play.</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Feld %1, %2</source>
        <translation>Square %1, %2</translation>
    </message>
    <message>
        <source>Das Spiel ohne Speichern beenden?</source>
        <translation>Quit the game without saving?</translation>
    </message>
    <message>
        <source>Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>Yellow wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <source>Grün hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>Green wins! Choose File/New to play again.</translation>
    </message>
    <message>
        <source>Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken</source>
        <translation>It&apos;s a draw! Choose File/New to play again.</translation>
    </message>
    <message>
        <source>Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt die Farbe.</source>
        <translation>Tab leads to the board, the arrow keys choose a square, Space or Enter claims it.</translation>
    </message>
    <message>
        <source>Das Spielfeld ist mit der Maus zu spielen; »ternio --keyboard« bringt es auf die Tasten.</source>
        <translation>The board is played with the mouse; &apos;ternio --keyboard&apos; puts it on the keys.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>The shortcut of &quot;Neu&quot;, in Qt&apos;s portable form: Ctrl stands for the Ctrl key, whatever the language calls it.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <extracomment>The shortcut of &quot;Beenden&quot; (Quit), in Qt&apos;s portable form: the key the language&apos;s desktops quit with.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Information</source>
        <translation>About Ternio</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>Der Programmierer ist von jeglicher </source>
        <extracomment>The first of two lines, each a label of its own, that make one sentence: &quot;Der Programmierer ist von jeglicher Haftung ausgeschloßen.&quot; (the programmer accepts no liability). The next line, &quot;Haftung ausgeschloßen.&quot;, ends it. Keep the blank at the end: a screen reader hears both lines joined as they stand.</extracomment>
        <translation>The programmer accepts no </translation>
    </message>
    <message>
        <source>Haftung ausgeschloßen.</source>
        <extracomment>The second line of the sentence that &quot;Der Programmierer ist von jeglicher &quot; begins; together: &quot;Der Programmierer ist von jeglicher Haftung ausgeschloßen.&quot;</extracomment>
        <translation>liability whatsoever.</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Autor:</source>
        <extracomment>Caption of the row that names the author; the name follows in a column of its own.</extracomment>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Ternio-Team</source>
        <extracomment>The author&apos;s name, in the row that &quot;Autor:&quot; begins.</extracomment>
        <translation>Ternio Team</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption of the row whose column shows the version number.</extracomment>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>Spielanleitung</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Willkommen bei Ternio</source>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <source>Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:</source>
        <translation>Here is how to play, for everyone who doesn&apos;t know the game yet:</translation>
    </message>
    <message>
        <source>Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün).</source>
        <extracomment>The first line of the rules, a paragraph broken by hand into six lines, each a label of its own about as wide as the window. The lines after it run on mid-sentence: break your translation of the paragraph where a line is full, wherever that falls.</extracomment>
        <translation>Ternio is a game for two players, and each player has a color (player 1 yellow, player 2 green).</translation>
    </message>
    <message>
        <source>Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu </source>
        <extracomment>The second line of the rules. Its last sentence runs on into the third line: &quot;Das Ziel ist es eine Reihe mit seiner Farbe zu belegen.&quot; (to fill a row with one&apos;s colour). Lines that run on end with a blank.</extracomment>
        <translation>Ternio is played on a 3x3 board. The aim is to fill a whole row with your own </translation>
    </message>
    <message>
        <source>belegen. Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe </source>
        <extracomment>The third line of the rules. It begins with the end of the sentence the second line began (&quot;... zu belegen.&quot;), and its last sentence runs on into the fourth line: &quot;Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe haben.&quot;</extracomment>
        <translation>color. A row is always three squares, so every square of that row must have the same </translation>
    </message>
    <message>
        <source>haben. Jedes Feld kann nur eine Farbe haben!!! </source>
        <extracomment>The fourth line of the rules. It begins with the end of the sentence the third line began (&quot;... dieselbe Farbe haben.&quot;), then a sentence of its own.</extracomment>
        <translation>color. Each square can only ever have one color! </translation>
    </message>
    <message>
        <source>Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen das </source>
        <extracomment>The fifth line of the rules. Its last sentence runs on into the sixth line: &quot;Also gibt es insgesamt 8 Kombinationen das Spiel zu gewinnen.&quot; (so there are 8 ways in all to win the game).</extracomment>
        <translation>A row can run across, down or diagonally, which makes 8 ways in all to </translation>
    </message>
    <message>
        <source>Spiel zu gewinnen.</source>
        <extracomment>The sixth and last line of the rules: the end of the sentence the fifth line began (&quot;... 8 Kombinationen das Spiel zu gewinnen.&quot;).</extracomment>
        <translation>win the game.</translation>
    </message>
    <message>
        <source>Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.</source>
        <translation>I hope that all makes sense. If not, just give it a try!</translation>
    </message>
    <message>
        <source>Zum Spiel</source>
        <translation>Let&apos;s Play</translation>
    </message>
</context>
<context>
    <name>SignInWindow</name>
    <message>
        <source>Anmeldung</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!</source>
        <translation>Always sign in with the same name to carry on with your score!</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Anmeldung beenden</source>
        <translation>Finish signing in</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <source>Bitte alle Felder ausfüllen!</source>
        <translation>Please fill in both names!</translation>
    </message>
    <message>
        <source>Bitte kein / oder \ im Nachnamen!</source>
        <translation>No / or \ in the last name, please!</translation>
    </message>
    <message>
        <source>Dieser Name wird schon in einem anderen Spiel benutzt!</source>
        <translation>This name is already in use in another game!</translation>
    </message>
    <message>
        <source>Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden.</source>
        <translation>Cannot keep a second game off this name! Sign in again.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Spielen oder Anleitung</source>
        <translation>Play or Read the Rules</translation>
    </message>
    <message>
        <source>Willkommen bei Ternio</source>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Spiel starten</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Spielanleitung aufrufen</source>
        <translation>Read how to play</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zurück zur Anmeldung</source>
        <translation>Back to signing in</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Ternio-Team</source>
        <translation>Ternio Team</translation>
    </message>
</context>
</TS>
