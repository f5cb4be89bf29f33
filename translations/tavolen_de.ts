<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write &quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for the others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>engine::Announcer</name>
    <message>
        <source>Your move for %1.</source>
        <extracomment>Said to a screen reader; %1 is the colour (&quot;Black&quot; or &quot;White&quot;).</extracomment>
        <translation>Du ziehst mit %1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>Spieler 2 zieht mit %1.</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <extracomment>The scores said to a screen reader, Player 1&apos;s first: &quot;White 4, Black 1.&quot;; %1 and %3 are the colours, %2 and %4 their numbers of discs.</extracomment>
        <translation>%1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1 passt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n turned.</source>
        <extracomment>A move said to a screen reader: &quot;White D3, 1 turned.&quot;; %1 is the colour, %2 the square (its letters are the board&apos;s), %n the number of discs turned over.</extracomment>
        <translation>
            <numerusform>%1 %2, %n Stein umgedreht.</numerusform>
            <numerusform>%1 %2, %n Steine umgedreht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(Mensch)</translation>
    </message>
    <message>
        <source>(Computer)</source>
        <translation>(Computer)</translation>
    </message>
</context>
<context>
    <name>engine::Colours</name>
    <message>
        <source>Black</source>
        <extracomment>The colour a player plays, as the status panel and the screen reader name it (&quot;Your move for Black&quot;); &quot;White&quot; is the other.</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>, bester</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>, exakt</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 Stein</numerusform>
            <numerusform>%1 Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 Stein</numerusform>
            <numerusform>%1 Steine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, %n Zug voraus berechnet</numerusform>
            <numerusform>, %n Züge voraus berechnet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, %n Zug voraus berechnet</numerusform>
            <numerusform>, %n Züge voraus berechnet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>Brett voll</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>Beide passen</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>Spieler 1 hat gewonnen!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Du hast gewonnen!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>Spieler 2 hat gewonnen!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>Der Computer hat gewonnen</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>Zug Nr. %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> Du ziehst mit %1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (klicke auf das gewünschte Feld)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> Der Computer zieht mit %1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> Differenz = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>Ungültiger Zug!
Versuche ein anderes Feld</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Das Spiel ist schon aus
Wähle Spiel, Neues Spiel</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Das Spiel ist schon aus
 Wähle Spiel, Neues Spiel</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>Spieler 2 ist am Zug</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>Spieler 1 ist am Zug</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>Passen!
Du hast keinen gültigen Zug</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>Spieler 2 passt!
Du ziehst noch einmal</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>Spieler 1 passt!
Spieler 2 zieht noch einmal</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>Spieler 2 passt!
 Du ziehst noch einmal</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>Du hast einen gültigen Zug</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(Das Spiel ist schon aus)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>Spiel aus</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>Kein gültiger Zug
Klicke aufs Brett, um zu passen</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>Als Tavolen zuletzt beendet wurde, lief ein Spiel. Möchtest du es fortsetzen?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>die Datei ist länger als %1 Byte, viel länger als jede gespeicherte Partie</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>die Datei konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>die Datei enthält ein Byte, das kein Text ist (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>nach „%1“ muss ein Leerzeichen stehen, wie in „%1 ...“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 ist keine Brettgröße des Spiels (8x8, 10x10, 16x16 oder 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>erwartet „modern“ oder „random“ und die vier Steine der Mitte von oben links in Leserichtung, etwa „random BWBW“</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>in der Mitte müssen zwei schwarze und zwei weiße Steine liegen</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>erwartet „Player 1“ oder „Player 2“, nicht %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>erwartet „Black“ oder „White“, nicht %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>erwartet „person“ (Spieler 1 ist immer ein Mensch), nicht %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>erwartet „person“ oder eine Spielstärke wie „Poor Computer“, nicht %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>die Brettgröße</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>die Eröffnung</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>wer beginnt</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>die Farbe von Spieler 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>wer Spieler 1 spielt</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>wer Spieler 2 spielt</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>die Datei endet vor: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>die Datei ist leer; eine gespeicherte Partie beginnt mit %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>die Datei hat Version %1 des Formats gespeicherter Partien; dieses Tavolen liest Version 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>keine gespeicherte Partie von Tavolen: die erste Zeile sollte %1 lauten</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>erwartet: %1, eine Zeile %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>das Ergebnis der Partie, eine Zeile „Result: ...“</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>das Ergebnis</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>die Züge ergeben %1, nicht %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>erwartet Zug %1 (seine Nummer, %2 und ein Feld oder „pass“) oder die Ergebniszeile</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>erwartet Zug %1, nicht Zug %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>die Partie ist schon zu Ende; nur das Ergebnis darf folgen</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>%1 ist am Zug, nicht %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 ist kein Feld des %2x%2-Bretts</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>nach dem Ergebnis dürfen nur Kommentare folgen</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 ist keine Datei, die sich als Partie öffnen lässt</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>die Zugliste gibt es nur für Partien auf 8x8</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>die Zugliste beginnt mit der eröffnenden Seite auf E4 und D5 und der anderen auf D4 und E5 (oder spiegelbildlich); diese Partie beginnt anders</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>die Zugliste ist länger als %1 Zeichen, viel länger als jede Partie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>„%1“ ist kein Feld des 8x8-Bretts</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>die Partie ist schon zu Ende</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 ist kein gültiger Zug für %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>die Brettgröße %1 ist nicht 8, 10, 16 oder 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>die vier Steine in der Mitte müssen zwei schwarze und zwei weiße sein</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>eine moderne Eröffnung beginnt mit Schwarz auf den Mittelfeldern oben links und unten rechts</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>%1 darf nicht passen: %2 ist möglich</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>das Feld (%1, %2) liegt außerhalb des Bretts</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>die Auswertung hat mehr Züge als die Partie (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>erwartet die Auswertung von Zug %1, wie %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>Zug %1 war von %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>Zug %1 war %2, nicht %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>Passen hat keine Werte</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>erwartet Zug, Farbe, Zug auf dem Brett, Wert, besten Zug, besten Wert, Verlust und Markierung</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>ein Wert ist eine Zahl von Steinen, etwa +2.5 oder 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>der beste Zug %1 ist dort kein gültiger Zug</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>der Verlust %1 ist nicht der beste Wert minus der Wert</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>ein Verlust von %1 Steinen wird nicht markiert</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>ein Verlust von %1 Steinen wird mit %2 markiert</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>die Auswertung: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>erwartet %1, die einzige bekannte Version</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>erwartet die Auswertung eines Zuges oder %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>die Datei endet vor %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>Der Link ist leer</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>Nur Webseiten und E-Mail-Adressen lassen sich öffnen</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen, von den Tavolen-Entwicklern</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Das Dokument lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Webzugriff</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>Name und Version des Programms</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>den Tavolen-Entwicklern</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>Desktop-Ausgabe, erstellt mit Qt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>Copyright © die Tavolen-Entwickler.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen ist freie Software: Du darfst es unter der GNU GPL, Version 3 oder später, weitergeben und ändern. Es gibt keine Gewährleistung. Neuigkeiten und Aktualisierungen auf unserer Website:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Weitere Spiele der Tavolen-Entwickler:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::BoardView</name>
    <message>
        <source>empty</source>
        <extracomment>A square as a screen reader names it: &quot;D3, empty&quot;, &quot;D3, black&quot;, &quot;D3, white&quot;.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>, gültig</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Tavolen-Spiele (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Zuglisten von 8x8-Spielen (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>die Datei ließ sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 ließ sich nicht öffnen:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 ist keine Zugliste, die Tavolen öffnen kann:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 ist kein Spiel, das Tavolen öffnen kann:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>Das Spiel ließ sich nicht speichern:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>Spieler 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>Spiel &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Spiel ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>St&amp;atistik…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>&amp;Moderne Eröffnung</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>Zufällige &amp;Eröffnung</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>Brett &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>Brett &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>Brett 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>Brett &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>Spieler 1 beginnt</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>Spieler 2 beginnt</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>Spieler 2 = Mensch</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>Schwarz für Spieler 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>Computer: &amp;Meister</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>Computer: &amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>Computer: &amp;gut</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>Computer: m&amp;ittel</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>Computer: &amp;schwach</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>Computer: &amp;Anfänger</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>&amp;Gültige Züge zeigen</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>&amp;Letzten Zug markieren</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>Automatisch &amp;passen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>Züge &amp;animieren</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>&amp;Zugliste zeigen</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>Züge a&amp;nsagen</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>G&amp;roß</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>Am grö&amp;ßten</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;Einstellungen merken</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>Ü&amp;ber Tavolen</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; Passen &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Partie &amp;analysieren</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Zug&amp;werte zeigen</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>&amp;Brettansicht</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;Stein</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>&amp;Klassisch Grün</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>Passen</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1, besser %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>grober Fehler</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>Wert %1, bester Zug %2 %3, %4 Steine verschenkt</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>Partie analysieren</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Fortschritt der Analyse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>%1 von %2 Zügen analysiert</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>Partieverlauf</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>Nach Zug %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>Spieler 1 %1 Steine</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>nicht analysiert</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>, grober Fehler</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>, Fehler</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>Spieler 2 ist</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>Spieler 1 ist</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>Pfeiltasten, Pos1 und Ende wählen ein Feld; Eingabe oder Leertaste setzt dort</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>Zwei Personen</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>Computer: Meister</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computer: Experte</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>Computer: gut</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>Computer: mittel</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>Computer: schwach</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>Computer: Anfänger</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtestes</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Noch ist kein Spiel zu Ende gespielt.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>Die Differenz sind die Steine von Spieler 1 weniger die von Spieler 2 am Ende; bei zwei Personen zählen Gewonnen und Verloren für Spieler 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Zurücksetzen…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>Die Ergebnisse aller Spiele vergessen?</translation>
    </message>
</context>
</TS>
