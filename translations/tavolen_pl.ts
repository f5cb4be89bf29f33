<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Twój ruch, grasz %1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>Ruch gracza 2, gra %1.</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <extracomment>The scores said to a screen reader, Player 1&apos;s first: &quot;White 4, Black 1.&quot;; %1 and %3 are the colours, %2 and %4 their numbers of discs.</extracomment>
        <translation>%1 %2, %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n turned.</source>
        <extracomment>A move said to a screen reader: &quot;White D3, 1 turned.&quot;; %1 is the colour, %2 the square (its letters are the board&apos;s), %n the number of discs turned over.</extracomment>
        <translation>
            <numerusform>%1 %2, odwrócono %n pionek.</numerusform>
            <numerusform>%1 %2, odwrócono %n pionki.</numerusform>
            <numerusform>%1 %2, odwrócono %n pionków.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1 pasują.</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(Człowiek)</translation>
    </message>
    <message>
        <source>(Computer)</source>
        <translation>(Komputer)</translation>
    </message>
</context>
<context>
    <name>engine::Colours</name>
    <message>
        <source>Black</source>
        <extracomment>The colour a player plays, as the status panel and the screen reader name it (&quot;Your move for Black&quot;); &quot;White&quot; is the other.</extracomment>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>wartość %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>, najlepszy</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>, dokładnie</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 pionek</numerusform>
            <numerusform>%1 pionki</numerusform>
            <numerusform>%1 pionków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 pionek</numerusform>
            <numerusform>%1 pionki</numerusform>
            <numerusform>%1 pionków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, przeliczono %n ruch naprzód</numerusform>
            <numerusform>, przeliczono %n ruchy naprzód</numerusform>
            <numerusform>, przeliczono %n ruchów naprzód</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, przeliczono %n ruch naprzód</numerusform>
            <numerusform>, przeliczono %n ruchy naprzód</numerusform>
            <numerusform>, przeliczono %n ruchów naprzód</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>Plansza pełna</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>Obaj spasowali</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>Wygrał gracz 1!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Wygrałeś!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>Wygrał gracz 2!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>Wygrał komputer</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>Ruch nr %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> Twój ruch: %1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (kliknij wybrane pole)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> Ruch komputera: %1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> Różnica = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>Niedozwolony ruch!
Spróbuj innego pola</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Gra już się skończyła
Wybierz Gra, Nowa gra</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Gra już się skończyła
 Wybierz Gra, Nowa gra</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>Ruch gracza 2</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>Ruch gracza 1</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>Pas!
Nie masz dozwolonego ruchu</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>Gracz 2 pasuje!
Ruszasz się ponownie</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>Gracz 1 pasuje!
Gracz 2 rusza się ponownie</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>Gracz 2 pasuje!
 Ruszasz się ponownie</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>Masz dozwolony ruch</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(Gra już się skończyła)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>Brak dozwolonego ruchu
Kliknij planszę, aby spasować</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>Jak grać</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>Gdy Tavolen został ostatnio zamknięty, trwała gra. Kontynuować ją?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Kontynuuj grę</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;Nowa gra</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>wiersz jest dłuższy niż %1 znaków</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>plik jest dłuższy niż %1 bajtów, znacznie dłuższy niż jakakolwiek zapisana gra</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>plik zawiera bajt, który nie jest tekstem (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>po „%1” musi być spacja, jak w „%1 ...”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 nie jest planszą gry (8x8, 10x10, 16x16 lub 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>oczekiwano „modern” albo „random” i czterech środkowych pionków od lewego górnego w kolejności czytania, np. „random BWBW”</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>w środku muszą być dwa czarne i dwa białe pionki</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>oczekiwano „Player 1” lub „Player 2”, a nie %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>oczekiwano „Black” lub „White”, a nie %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>oczekiwano „person” (gracz 1 jest zawsze człowiekiem), a nie %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>oczekiwano „person” lub poziomu, np. „Poor Computer”, a nie %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>rozmiar planszy</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>otwarcie</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>kto zaczyna</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>kolor gracza 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>kto gra jako gracz 1</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>kto gra jako gracz 2</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>plik kończy się przed: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>plik jest pusty; zapisana gra zaczyna się od %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>plik jest w wersji %1 formatu zapisanych gier; ten Tavolen czyta wersję 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>to nie jest zapisana gra Tavolen: pierwszy wiersz powinien brzmieć %1</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>oczekiwano: %1, wiersz %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>wynik gry, wiersz „Result: ...”</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>ruchy dają %1, a nie %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>oczekiwano ruchu %1 (jego numer, %2 i pole lub „pass”) albo wiersza wyniku</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>oczekiwano ruchu %1, a nie ruchu %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>gra już się skończyła; może nastąpić tylko wynik</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>teraz ruch: %1, nie %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 nie jest polem planszy %2x%2</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>po wyniku mogą być tylko komentarze</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 nie jest plikiem, który można otworzyć jako grę</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>nie można odczytać %1</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>lista ruchów jest tylko dla gier 8x8</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>lista ruchów zaczyna się od strony otwierającej na E4 i D5, a drugiej na D4 i E5 (lub w odbiciu lustrzanym); ta gra zaczyna się inaczej</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>lista ruchów jest dłuższa niż %1 znaków, znacznie dłuższa niż jakakolwiek gra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>„%1” nie jest polem planszy 8x8</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>ruch %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>gra już się skończyła</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 nie jest dozwolonym ruchem dla: %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>rozmiar planszy %1 nie jest jednym z 8, 10, 16 i 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>cztery pionki w środku muszą być dwa czarne i dwa białe</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>nowoczesne otwarcie zaczyna się od czarnych na środkowych polach lewym górnym i prawym dolnym</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>%1 nie może pasować: może zagrać %2</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>pole (%1, %2) leży poza planszą</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>analiza ma więcej ruchów niż gra (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>oczekiwano analizy ruchu %1, jak %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>ruch %1 należał do: %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>ruch %1 to %2, a nie %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>pas nie ma wartości</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>oczekiwano numeru, koloru, ruchu, wartości, najlepszego ruchu, najlepszej wartości, straty i oznaczenia</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>wartość to liczba pionków, np. +2.5 lub 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>najlepszy ruch %1 nie jest tam dozwolonym ruchem</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>strata %1 nie jest najlepszą wartością minus wartość</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>strata %1 pionków nie ma oznaczenia</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>strata %1 pionków jest oznaczana jako %2</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>analiza: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>oczekiwano %1, jedynej znanej wersji</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>oczekiwano analizy ruchu lub %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>plik kończy się przed %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>nie można odczytać %1</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>Odnośnik jest pusty</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>Można otwierać tylko strony internetowe i adresy e-mail</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen, autorstwa twórców Tavolen</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Nie można otworzyć dokumentu (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>Nazwa i wersja programu</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Twórcy</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>Twórcy Tavolen</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>Wydanie na komputery, zbudowane z Qt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>Copyright © twórcy Tavolen.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen to wolne oprogramowanie: możesz je rozpowszechniać i zmieniać na warunkach GNU GPL w wersji 3 lub późniejszej. Nie ma żadnej gwarancji. Nowości i aktualizacje na naszej stronie:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Więcej gier twórców Tavolen:</translation>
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
        <translation>puste</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>, dozwolone</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Gry Tavolen (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Listy ruchów gier 8x8 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>nie udało się odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>Otwórz grę</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>Nie udało się otworzyć %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 nie jest listą ruchów, którą Tavolen potrafi otworzyć:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 nie jest grą, którą Tavolen potrafi otworzyć:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>Nie udało się zapisać gry:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>Gracz 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>Gracz 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>&amp;Ponów ruch</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>&amp;Zapisz grę…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>&amp;Otwórz grę…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>S&amp;tatystyki…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>Otwarcie &amp;nowoczesne</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>Otwarcie &amp;losowe</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>Plansza &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>Plansza &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>Plansza 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>Plansza &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>Zaczyna gracz 1</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>Zaczyna gracz 2</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>Gracz 2 = człowiek</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>Czarne dla gracza 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>Komputer: &amp;mistrz</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>Komputer: &amp;ekspert</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>Komputer: &amp;dobry</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>Komputer: ś&amp;redni</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>Komputer: &amp;słaby</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>Komputer: &amp;nowicjusz</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>Pokazuj &amp;dozwolone ruchy</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>Zaznaczaj ostatni &amp;ruch</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>&amp;Pasuj automatycznie</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>Dź&amp;więk</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Animuj ruchy</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>Pokazuj lis&amp;tę ruchów</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>Ogła&amp;szaj ruchy</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Rozmiar &amp;okna</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Duży</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>Naj&amp;większy</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Dopasuj do o&amp;kna</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;Zapamiętaj ustawienia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>O &amp;programie</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; Pas &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>&amp;Analizuj grę</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Pokazuj &amp;wartości ruchów</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>&amp;Wygląd planszy</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;Kamień</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>Klasyczna &amp;zieleń</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>pas</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Lista ruchów</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1, lepszy %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>poważny błąd</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>Wartość %1, najlepszy ruch %2 %3, stracone pionki: %4</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>Analizuj grę</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Postęp analizy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>Przeanalizowano %1 z %2 ruchów</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>Wykres gry</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>Po ruchu %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>Gracz 1: %1 pionków</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>nie przeanalizowano</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>, poważny błąd</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>, błąd</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>Gracz 2 to</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>Gracz 1 to</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>Strzałki, Home i End wybierają pole; Enter lub Spacja stawia tam pionek</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>Dwie osoby</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>Komputer: mistrz</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Komputer: ekspert</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>Komputer: dobry</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>Komputer: średni</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>Komputer: słaby</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>Komputer: nowicjusz</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorszy</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Żadna gra nie została jeszcze ukończona.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>Różnice to pionki gracza 1 minus pionki gracza 2 na końcu; przy dwóch osobach Wygrane i Przegrane liczą się dla gracza 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Wyzeruj…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>Zapomnieć wyniki wszystkich gier?</translation>
    </message>
</context>
</TS>
