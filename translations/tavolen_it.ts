<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Tocca a te con il %1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>Tocca al giocatore 2 con il %1.</translation>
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
            <numerusform>%1 %2, %n pedina girata.</numerusform>
            <numerusform>%1 %2, %n pedine girate.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>Il %1 passa.</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(Umano)</translation>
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
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>valore %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>, la migliore</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>, esatto</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 pedina</numerusform>
            <numerusform>%1 pedine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 pedina</numerusform>
            <numerusform>%1 pedine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, calcolato %n mossa in avanti</numerusform>
            <numerusform>, calcolato %n mosse in avanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, calcolato %n mossa in avanti</numerusform>
            <numerusform>, calcolato %n mosse in avanti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>Scacchiera piena</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>Doppio passo</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>Ha vinto il giocatore 1!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>Ha vinto il giocatore 2!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>Ha vinto il computer</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>Turno n. %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> Tocca a te con il %1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (fai clic sulla casella scelta)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> Muove il computer con il %1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> Differenza = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>Mossa non valida!
Prova un&apos;altra casella</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>La partita è già finita
Scegli Partita, Nuova partita</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>La partita è già finita
 Scegli Partita, Nuova partita</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>Tocca al giocatore 2</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>Tocca al giocatore 1</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>Passi!
Non hai mosse valide</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>Il giocatore 2 passa!
Muovi di nuovo</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>Il giocatore 1 passa!
Il giocatore 2 muove di nuovo</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>Il giocatore 2 passa!
 Muovi di nuovo</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>Hai una mossa valida</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>Tocca al computer</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(La partita è già finita)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>Nessuna mossa valida
Fai clic sulla scacchiera per passare</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>Come si gioca</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>Quando Tavolen è stato chiuso c&apos;era una partita in corso. Vuoi continuarla?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Continua la partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>la riga supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>il file supera i %1 byte, molto più di qualsiasi partita salvata</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>non è stato possibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>il file contiene un byte che non è testo (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>dopo «%1» ci vuole uno spazio, come in «%1 ...»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 non è una scacchiera del gioco (8x8, 10x10, 16x16 o 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>atteso «modern», oppure «random» e le quattro pedine centrali dall&apos;alto a sinistra in ordine di lettura, come «random BWBW»</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>al centro devono esserci due pedine nere e due bianche</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>atteso «Player 1» o «Player 2», non %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>atteso «Black» o «White», non %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>atteso «person» (il giocatore 1 è sempre umano), non %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>atteso «person» o un livello come «Poor Computer», non %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>la dimensione della scacchiera</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>l&apos;apertura</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>chi inizia</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>il colore del giocatore 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>chi gioca come giocatore 1</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>chi gioca come giocatore 2</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>il file finisce prima di: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>il file è vuoto; una partita salvata inizia con %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>il file è nella versione %1 del formato delle partite salvate; questo Tavolen legge la versione 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>non è una partita salvata di Tavolen: la prima riga dovrebbe essere %1</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>atteso: %1, una riga %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>il risultato della partita, una riga «Result: ...»</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>il risultato</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>le mosse danno %1, non %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>attesa la mossa %1 (il suo numero, %2 e una casella o «pass») o la riga del risultato</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>attesa la mossa %1, non la mossa %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>la partita è già finita; può seguire solo il risultato</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>tocca a %1, non a %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 non è una casella della scacchiera %2x%2</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>dopo il risultato possono esserci solo commenti</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 non è un file che si possa aprire come partita</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 non può essere letto</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>l&apos;elenco mosse vale solo per le partite 8x8</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>l&apos;elenco mosse inizia con chi apre su E4 e D5 e l&apos;altro su D4 ed E5 (o allo specchio); questa partita inizia diversamente</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>l&apos;elenco mosse supera i %1 caratteri, molto più di qualsiasi partita</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>«%1» non è una casella della scacchiera 8x8</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>riga %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>mossa %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>la partita è già finita</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 non è una mossa valida per il %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>la dimensione %1 della scacchiera non è 8, 10, 16 o 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>le quattro pedine al centro devono essere due nere e due bianche</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>un&apos;apertura moderna inizia con il Nero sulle caselle centrali in alto a sinistra e in basso a destra</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>il %1 non può passare: può giocare %2</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>la casella (%1, %2) è fuori dalla scacchiera</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>l&apos;analisi ha più mosse della partita (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>attesa l&apos;analisi della mossa %1, come %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>la mossa %1 era del %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>la mossa %1 era %2, non %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>un passaggio non ha valori</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>attesi il numero, il colore, la mossa, il valore, la mossa migliore, il valore migliore, la perdita e il segno</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>un valore è un numero di pedine, come +2.5 o 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>la mossa migliore %1 lì non è una mossa valida</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>la perdita %1 non è il valore migliore meno il valore</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>una perdita di %1 pedine non ha alcun segno</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>una perdita di %1 pedine si segna %2</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>l&apos;analisi: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>atteso %1, l&apos;unica versione nota</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>attesa l&apos;analisi di una mossa o %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>il file finisce prima di %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 non può essere letto</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>Il collegamento è vuoto</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>Si possono aprire solo pagine web e indirizzi email</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen, degli sviluppatori di Tavolen</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Impossibile aprire il documento (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Accesso al web</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>Nome e versione dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Sviluppato da</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>Gli sviluppatori di Tavolen</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>Edizione desktop, realizzata con Qt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>Copyright © gli sviluppatori di Tavolen.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen è software libero: puoi condividerlo e modificarlo secondo la GNU GPL, versione 3 o successiva. Non ha alcuna garanzia. Novità e aggiornamenti sul nostro sito:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contatto:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Altri giochi degli sviluppatori di Tavolen:</translation>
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
        <translation>vuota</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nera</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianca</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>, valida</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Partite di Tavolen (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Elenchi di mosse di partite 8x8 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>non è stato possibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>Impossibile aprire %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 non è un elenco di mosse che Tavolen sa aprire:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 non è una partita che Tavolen sa aprire:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>Impossibile salvare la partita:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>Giocatore 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>Giocatore 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>&amp;Ripeti mossa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>S&amp;uggerimento</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>&amp;Salva partita…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>Apr&amp;i partita…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>S&amp;tatistiche…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>Apertura &amp;moderna</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>Apertura &amp;casuale</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>Scacchiera &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>Scacchiera &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>Scacchiera 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>Scacchiera &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>Inizia il giocatore 1</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>Inizia il giocatore 2</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>Giocatore 2 = umano</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>Nero al giocatore 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>Computer &amp;maestro</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>Computer &amp;esperto</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>Computer &amp;buono</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>Computer &amp;discreto</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>Computer &amp;scarso</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>Computer &amp;principiante</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>Mostra mosse &amp;valide</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>Segna &amp;ultima mossa</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>&amp;Passa automaticamente</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>S&amp;uono</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Anima le mosse</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>Mostra &amp;elenco mosse</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>A&amp;nnuncia le mosse</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>Dimensione &amp;finestra</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>&amp;Massima</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;Ricorda le impostazioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; Passa &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Anali&amp;zza partita</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Mostra il &amp;valore delle mosse</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>Aspetto della scacc&amp;hiera</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;Pietra</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>&amp;Verde classico</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contrasto</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>passa</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Elenco mosse</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1, meglio %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>grave errore</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>Valore %1, mossa migliore %2 %3, %4 pedine perse</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>Analizza partita</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Avanzamento dell&apos;analisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>Analizzate %1 mosse su %2</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>Grafico della partita</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>Dopo la mossa %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>Giocatore 1 %1 pedine</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>non analizzata</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>, grave errore</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>, errore</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>Il giocatore 2 è</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>Il giocatore 1 è</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Punti del giocatore 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Punti del giocatore 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>Le frecce, Home e Fine scelgono una casella; Invio o Spazio vi gioca</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>Due persone</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>Computer maestro</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Computer esperto</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>Computer buono</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>Computer discreto</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>Computer scarso</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>Computer principiante</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nessuna partita è ancora finita.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>Gli scarti sono le pedine del giocatore 1 meno quelle del giocatore 2 alla fine; fra due persone, Vinte e Perse sono del giocatore 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Azzera…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>Dimenticare i risultati di tutte le partite?</translation>
    </message>
</context>
</TS>
