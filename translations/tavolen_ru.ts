<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Ваш ход, вы играете за %1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>Ход игрока 2, он играет за %1.</translation>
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
            <numerusform>%1 %2, перевёрнута %n фишка.</numerusform>
            <numerusform>%1 %2, перевёрнуты %n фишки.</numerusform>
            <numerusform>%1 %2, перевёрнуто %n фишек.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1 пасуют.</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(Человек)</translation>
    </message>
    <message>
        <source>(Computer)</source>
        <translation>(Компьютер)</translation>
    </message>
</context>
<context>
    <name>engine::Colours</name>
    <message>
        <source>Black</source>
        <extracomment>The colour a player plays, as the status panel and the screen reader name it (&quot;Your move for Black&quot;); &quot;White&quot; is the other.</extracomment>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>оценка %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>, лучший</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>, точно</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 фишка</numerusform>
            <numerusform>%1 фишки</numerusform>
            <numerusform>%1 фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 фишка</numerusform>
            <numerusform>%1 фишки</numerusform>
            <numerusform>%1 фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, просчитано на %n ход вперёд</numerusform>
            <numerusform>, просчитано на %n хода вперёд</numerusform>
            <numerusform>, просчитано на %n ходов вперёд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>, просчитано на %n ход вперёд</numerusform>
            <numerusform>, просчитано на %n хода вперёд</numerusform>
            <numerusform>, просчитано на %n ходов вперёд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>Доска заполнена</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>Оба спасовали</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>Победил игрок 1!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>Вы победили!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>Победил игрок 2!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>Победил компьютер</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>Ход № %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> Ваш ход: %1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (щёлкните по нужной клетке)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> Ход компьютера: %1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> Разница = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>Недопустимый ход!
Попробуйте другую клетку</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Игра уже окончена
Выберите Игра, Новая игра</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>Игра уже окончена
 Выберите Игра, Новая игра</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>Ход игрока 2</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>Ход игрока 1</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>Пас!
У вас нет допустимого хода</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>Игрок 2 пасует!
Вы ходите снова</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>Игрок 1 пасует!
Игрок 2 ходит снова</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>Игрок 2 пасует!
 Вы ходите снова</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>У вас есть допустимый ход</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>Ход компьютера</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(Игра уже окончена)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>Нет допустимого хода
Щёлкните по доске, чтобы спасовать</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>Как играть</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>Когда Tavolen был закрыт, шла игра. Продолжить её?</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Продолжить игру</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;Новая игра</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>строка длиннее %1 символов</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>файл длиннее %1 байт, намного длиннее любой сохранённой партии</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>не удалось прочитать файл (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>файл содержит байт, не являющийся текстом (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>после «%1» нужен пробел, как в «%1 ...»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 — не доска игры (8x8, 10x10, 16x16 или 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>ожидалось «modern» или «random» и четыре центральные фишки слева сверху в порядке чтения, например «random BWBW»</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>в центре должны быть две чёрные и две белые фишки</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>ожидалось «Player 1» или «Player 2», а не %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>ожидалось «Black» или «White», а не %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>ожидалось «person» (игрок 1 всегда человек), а не %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>ожидалось «person» или уровень, например «Poor Computer», а не %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>размер доски</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>начальная расстановка</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>кто ходит первым</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>цвет игрока 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>кто играет за игрока 1</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>кто играет за игрока 2</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>файл кончается раньше, чем: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>файл пуст; сохранённая партия начинается с %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>файл в версии %1 формата сохранённых партий; этот Tavolen читает версию 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>это не сохранённая партия Tavolen: первая строка должна быть %1</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>ожидалось: %1, строка %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>результат партии, строка «Result: ...»</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>ходы дают %1, а не %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>ожидался ход %1 (его номер, %2 и клетка или «pass») или строка результата</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>ожидался ход %1, а не ход %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>партия уже окончена; дальше может быть только результат</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>сейчас ход %1, а не %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 — не клетка доски %2x%2</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>после результата допускаются только комментарии</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 — не файл, который можно открыть как партию</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>не удаётся прочитать %1</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>список ходов только для партий 8x8</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>список ходов начинается с того, кто ходит первым, на E4 и D5, и другого на D4 и E5 (или зеркально); эта партия начинается иначе</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>список ходов длиннее %1 символов, намного длиннее любой партии</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>«%1» — не клетка доски 8x8</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>строка %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>ход %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>партия уже окончена</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 — недопустимый ход для: %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>размер доски %1 не равен 8, 10, 16 или 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>четыре фишки в центре должны быть две чёрные и две белые</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>современное начало ставит чёрные на центральные клетки слева вверху и справа внизу</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>%1 не может пасовать: можно сыграть %2</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>клетка (%1, %2) вне доски</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>в разборе больше ходов, чем в партии (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>ожидался разбор хода %1, как %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>ход %1 был за: %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>ход %1 был %2, а не %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>у паса нет оценок</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>ожидались номер, цвет, ход, оценка, лучший ход, лучшая оценка, потеря и отметка</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>оценка — это число фишек, например +2.5 или 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>лучший ход %1 там недопустим</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>потеря %1 не равна лучшей оценке минус оценка</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>потеря %1 фишек ничем не отмечается</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>потеря %1 фишек отмечается как %2</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>разбор: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>ожидалось %1 — единственная известная версия</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>ожидался разбор хода или %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>файл кончается до %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>не удаётся прочитать %1</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>Ссылка пуста</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>Открыть можно только веб-страницы и адреса электронной почты</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen от разработчиков Tavolen</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Не удалось открыть документ (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>Название и версия программы</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Разработчики</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>Разработчики Tavolen</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>Настольная версия, собрана с Qt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>© Разработчики Tavolen.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen — свободная программа: её можно распространять и изменять на условиях GNU GPL версии 3 или более поздней. Никаких гарантий не предоставляется. Новости и обновления — на нашем сайте:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Контакты:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Другие игры разработчиков Tavolen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ui::BoardView</name>
    <message>
        <source>empty</source>
        <extracomment>A square as a screen reader names it: &quot;D3, empty&quot;, &quot;D3, black&quot;, &quot;D3, white&quot;.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрная</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белая</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>, допустимо</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Игры Tavolen (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Списки ходов игр 8x8 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>не удалось прочитать файл (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>Открыть игру</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>Не удалось открыть %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 — не список ходов, который Tavolen может открыть:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 — не игра, которую Tavolen может открыть:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>Не удалось сохранить игру:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>Игрок 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>Игрок 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>&amp;Вернуть ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>&amp;Сохранить игру…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>От&amp;крыть игру…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>С&amp;татистика…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>Со&amp;временное начало</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>С&amp;лучайное начало</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>Доска &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>Доска &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>Доска 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>Доска &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>Первым ходит игрок 1</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>Первым ходит игрок 2</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>Игрок 2 = человек</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>Чёрные у игрока 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>Компьютер: &amp;мастер</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>Компьютер: &amp;эксперт</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>Компьютер: &amp;сильный</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>Компьютер: с&amp;редний</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>Компьютер: с&amp;лабый</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>Компьютер: &amp;новичок</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>Показывать &amp;допустимые ходы</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>Отмечать последний &amp;ход</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>Пасовать &amp;автоматически</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>&amp;Анимировать ходы</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>Показывать &amp;список ходов</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>&amp;Озвучивать ходы</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;Размер окна</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;Большой</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>&amp;Самый большой</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>По &amp;размеру окна</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;Запоминать настройки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; Пас &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>&amp;Разбор партии</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Показывать о&amp;ценку ходов</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>&amp;Вид доски</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;Камень</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>Классический &amp;зелёный</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Высокий контраст</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>пас</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Список ходов</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1, лучше %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>грубая ошибка</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>Оценка %1, лучший ход %2 %3, потеряно фишек: %4</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>Разбор партии</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Ход разбора</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>Разобрано ходов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>График партии</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>После хода %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>Игрок 1: %1 фишки</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>не разобран</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>, грубая ошибка</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>, ошибка</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>Игрок 2 —</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>Игрок 1 —</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>Счёт игрока 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>Счёт игрока 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>Стрелки, Home и End выбирают клетку; Enter или Пробел делает ход</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>Два человека</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>Компьютер: мастер</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>Компьютер: эксперт</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>Компьютер: сильный</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>Компьютер: средний</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>Компьютер: слабый</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>Компьютер: новичок</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Противник</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Поражения</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Ничьи</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худший</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Ни одна игра ещё не закончена.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>Разница — это фишки игрока 1 минус фишки игрока 2 в конце игры; при игре двух человек Победы и Поражения считаются за игрока 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>&amp;Сбросить…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Сбросить статистику</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>Забыть результаты всех игр?</translation>
    </message>
</context>
</TS>
