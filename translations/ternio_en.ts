<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/CommandLine.cpp" line="+109"/>
        <source>unerwartetes Argument »%1«</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unbekannte Option »%1«</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>der Option »%1« fehlt ihr Wert</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ternio: keine grafische Anzeige erreichbar; Ternio braucht X11 oder Wayland (DISPLAY oder WAYLAND_DISPLAY).
</source>
        <translation>ternio: cannot reach a graphical display; Ternio needs X11 or Wayland (DISPLAY or WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>»ternio --help« zeigt die Optionen.</source>
        <translation>Try &apos;ternio --help&apos; to see the options.</translation>
    </message>
    <message>
        <location line="-23"/>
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
        <location filename="../platform/Errors.cpp" line="+21"/>
        <source>Vorgang abgebrochen</source>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../platform/Forms.cpp" line="+161"/>
        <source>Deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten</source>
        <translation>Cannot focus a disabled or invisible window</translation>
    </message>
    <message>
        <location filename="../platform/RunTime.cpp" line="+112"/>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location filename="../platform/Strings.cpp" line="+19"/>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Datei %1 kann nicht erstellt werden</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stream-Read-Fehler</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Text überschreitet Memo-Kapazität</source>
        <translation>Text exceeds memo capacity</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Stream-Write-Fehler</source>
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
        <location filename="../shell/Info.cpp" line="+50"/>
        <source>Information</source>
        <translation>About Ternio</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Freeware</source>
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
        <location line="+5"/>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="-38"/>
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
        <location filename="../shell/Spielanlei.cpp" line="+14"/>
        <source>Spielanleitung</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Willkommen bei Ternio</source>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:</source>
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
        <location line="+2"/>
        <source>Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.</source>
        <translation>I hope that all makes sense. If not, just give it a try!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zum Spiel</source>
        <translation>Let&apos;s Play</translation>
    </message>
</context>
<context>
    <name>SignInWindow</name>
    <message>
        <location filename="../scores/anmeld.cpp" line="+19"/>
        <source>Anmeldung</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!</source>
        <translation>Always sign in with the same name to carry on with your score!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anmelden</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anmeldung beenden</source>
        <translation>Finish signing in</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programm beenden</source>
        <translation>Quit Ternio</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>Bitte alle Felder ausfüllen!</source>
        <translation>Please fill in both names!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitte kein / oder \ im Nachnamen!</source>
        <translation>No / or \ in the last name, please!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dieser Name wird schon in einem anderen Spiel benutzt!</source>
        <translation>This name is already in use in another game!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden.</source>
        <translation>Cannot keep a second game off this name! Sign in again.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <location filename="../shell/Abfrage.cpp" line="+15"/>
        <source>Spielen oder Anleitung</source>
        <translation>Play or Read the Rules</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Willkommen bei Ternio</source>
        <translation>Welcome to Ternio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spiel starten</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Anleitung</source>
        <translation>Rules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spielanleitung aufrufen</source>
        <translation>Read how to play</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ende</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zurück zur Anmeldung</source>
        <translation>Back to signing in</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../shell/support.cpp" line="+25"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ternio-Team</source>
        <translation>Ternio Team</translation>
    </message>
</context>
</TS>
