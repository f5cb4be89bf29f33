<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Jij bent aan zet met %1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>Speler 2 is aan zet met %1.</translation>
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
            <numerusform>%1 %2, %n schijf omgedraaid.</numerusform>
            <numerusform>%1 %2, %n schijven omgedraaid.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1 past.</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(Mens)</translation>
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
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>waarde %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>, beste</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>, exact</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 schijf</numerusform>
            <numerusform>%1 schijven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 schijf</numerusform>
            <numerusform>%1 schijven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, %n zet vooruit berekend</numerusform>
            <numerusform>, %n zetten vooruit berekend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, %n zet vooruit berekend</numerusform>
            <numerusform>, %n zetten vooruit berekend</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>Bord vol</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>Beide passen</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>Speler 1 heeft gewonnen!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>Speler 2 heeft gewonnen!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>De computer heeft gewonnen</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>Zet nr. %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> Jij zet met %1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (klik op het gewenste veld)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> De computer zet met %1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> Verschil = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>Ongeldige zet!
Probeer een ander veld</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Het spel is al voorbij
Kies Spel, Nieuw spel</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Het spel is al voorbij
 Kies Spel, Nieuw spel</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>Speler 2 is aan zet</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>Speler 1 is aan zet</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>Passen!
Je hebt geen geldige zet</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>Speler 2 past!
Jij zet opnieuw</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>Speler 1 past!
Speler 2 zet opnieuw</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>Speler 2 past!
 Jij zet opnieuw</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>Je hebt een geldige zet</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>De computer is aan zet</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(Het spel is al voorbij)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>Geen geldige zet
Klik op het bord om te passen</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>Spelregels</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>Toen Tavolen de vorige keer stopte, was er een spel bezig. Verder spelen?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spel &amp;hervatten</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>de regel is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>het bestand is langer dan %1 bytes, veel langer dan een opgeslagen partij</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>het bestand kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>het bestand bevat een byte die geen tekst is (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>na ‘%1’ moet een spatie staan, zoals in ‘%1 ...’</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 is geen bord van het spel (8x8, 10x10, 16x16 of 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>verwacht ‘modern’, of ‘random’ en de vier middelste schijven vanaf linksboven in leesvolgorde, zoals ‘random BWBW’</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>het midden moet twee zwarte en twee witte schijven hebben</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>verwacht ‘Player 1’ of ‘Player 2’, niet %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>verwacht ‘Black’ of ‘White’, niet %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>verwacht ‘person’ (speler 1 is altijd een mens), niet %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>verwacht ‘person’ of een niveau zoals ‘Poor Computer’, niet %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>de bordgrootte</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>de opening</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>wie begint</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>de kleur van speler 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>wie speler 1 speelt</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>wie speler 2 speelt</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>het bestand eindigt vóór: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>het bestand is leeg; een opgeslagen partij begint met %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>het bestand heeft versie %1 van het formaat voor opgeslagen partijen; deze Tavolen leest versie 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>geen opgeslagen partij van Tavolen: de eerste regel hoort %1 te zijn</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>verwacht: %1, een regel %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>de uitslag van de partij, een regel ‘Result: ...’</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>de uitslag</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>de zetten geven %1, niet %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>verwacht zet %1 (het nummer, %2 en een veld of ‘pass’) of de uitslagregel</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>verwacht zet %1, niet zet %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>de partij is al afgelopen; alleen de uitslag mag volgen</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>%1 is aan zet, niet %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 is geen veld van het %2x%2-bord</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>na de uitslag mogen alleen opmerkingen volgen</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 is geen bestand dat als partij kan worden geopend</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>de zettenlijst is alleen voor partijen op 8x8</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>de zettenlijst begint met de kant die opent op E4 en D5 en de andere op D4 en E5 (of gespiegeld); deze partij begint anders</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>de zettenlijst is langer dan %1 tekens, veel langer dan een partij</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>‘%1’ is geen veld van het 8x8-bord</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>zet %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>de partij is al afgelopen</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 is geen geldige zet voor %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>de bordgrootte %1 is niet 8, 10, 16 of 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>de vier schijven in het midden moeten twee zwarte en twee witte zijn</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>een moderne opening begint met Zwart op de middenvelden linksboven en rechtsonder</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>%1 mag niet passen: %2 kan gespeeld worden</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>het veld (%1, %2) ligt buiten het bord</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>de analyse heeft meer zetten dan de partij (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>verwacht de analyse van zet %1, zoals %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>zet %1 was van %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>zet %1 was %2, niet %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>passen heeft geen waarden</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>verwacht het nummer, de kleur, de zet, de waarde, de beste zet, de beste waarde, het verlies en de markering</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>een waarde is een aantal schijven, zoals +2.5 of 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>de beste zet %1 is daar geen geldige zet</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>het verlies %1 is niet de beste waarde min de waarde</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>een verlies van %1 schijven krijgt geen markering</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>een verlies van %1 schijven wordt gemarkeerd als %2</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>de analyse: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>verwacht %1, de enige bekende versie</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>verwacht de analyse van een zet of %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>het bestand eindigt vóór %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>De koppeling is leeg</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>Alleen webpagina&apos;s en e-mailadressen kunnen worden geopend</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen, door de ontwikkelaars van Tavolen</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Kan het document niet openen (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Webtoegang</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>Naam en versie van het programma</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Ontwikkeld door</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>De ontwikkelaars van Tavolen</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>Desktopuitgave, gemaakt met Qt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>Copyright © de ontwikkelaars van Tavolen.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen is vrije software: je mag het delen en wijzigen onder de GNU GPL, versie 3 of later. Er is geen garantie. Nieuws en updates op onze website:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Meer spellen van de ontwikkelaars van Tavolen:</translation>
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
        <translation>leeg</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>, geldig</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Tavolen-spellen (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Zettenlijsten van 8x8-spellen (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>het bestand kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>Spel openen</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 kon niet worden geopend:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 is geen zettenlijst die Tavolen kan openen:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 is geen spel dat Tavolen kan openen:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>Het spel kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>Speler 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>Speler 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zet &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>Zet opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>Spel op&amp;slaan…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Spel o&amp;penen…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>S&amp;tatistieken…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>&amp;Moderne opening</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>&amp;Willekeurige opening</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>Bord &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>Bord &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>Bord 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>Bord &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>Speler 1 begint</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>Speler 2 begint</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>Speler 2 = mens</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>Zwart voor speler 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>Speelsterkte</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>Computer: &amp;meester</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>Computer: &amp;expert</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>Computer: &amp;goed</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>Computer: &amp;redelijk</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>Computer: &amp;zwak</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>Computer: &amp;beginner</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>&amp;Geldige zetten tonen</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>&amp;Laatste zet markeren</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>Automatisch &amp;passen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>G&amp;eluid</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>Zetten &amp;animeren</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>Zetten&amp;lijst tonen</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>Zetten aan&amp;kondigen</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Venstergrootte</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Groot</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>G&amp;rootst</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Aan venster aanpassen</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;Instellingen onthouden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>O&amp;ver Tavolen</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; Passen &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Partij &amp;analyseren</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Zet&amp;waarden tonen</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>&amp;Bordweergave</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;Steen</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>&amp;Klassiek groen</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoog contrast</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>passen</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Zettenlijst</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1, beter %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>blunder</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>Waarde %1, beste zet %2 %3, %4 schijven verloren</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>Partij analyseren</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Voortgang van de analyse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>%1 van %2 zetten geanalyseerd</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>Verloop van de partij</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>Na zet %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>Speler 1 %1 schijven</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>niet geanalyseerd</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>, blunder</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>, fout</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>Speler 2 is</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>Speler 1 is</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Score van speler 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Score van speler 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>Pijltoetsen, Home en End kiezen een veld; Enter of Spatie zet daar</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>Twee personen</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>Computer: meester</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computer: expert</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>Computer: goed</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>Computer: redelijk</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>Computer: zwak</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>Computer: beginner</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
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
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Er is nog geen spel uitgespeeld.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>Het verschil is aan het eind het aantal schijven van speler 1 min die van speler 2; met twee personen gelden Gewonnen en Verloren voor speler 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Wissen…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>De uitslagen van alle spellen vergeten?</translation>
    </message>
</context>
</TS>
