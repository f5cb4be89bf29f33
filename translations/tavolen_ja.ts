<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>あなたの番です（%1）。</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>プレイヤー2の番です（%1）。</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <extracomment>The scores said to a screen reader, Player 1&apos;s first: &quot;White 4, Black 1.&quot;; %1 and %3 are the colours, %2 and %4 their numbers of discs.</extracomment>
        <translation>%1 %2、%3 %4。</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n turned.</source>
        <extracomment>A move said to a screen reader: &quot;White D3, 1 turned.&quot;; %1 is the colour, %2 the square (its letters are the board&apos;s), %n the number of discs turned over.</extracomment>
        <translation>
            <numerusform>%1 %2、%n 個返しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1はパスしました。</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(人間)</translation>
    </message>
    <message>
        <source>(Computer)</source>
        <translation>(コンピューター)</translation>
    </message>
</context>
<context>
    <name>engine::Colours</name>
    <message>
        <source>Black</source>
        <extracomment>The colour a player plays, as the status panel and the screen reader name it (&quot;Your move for Black&quot;); &quot;White&quot; is the other.</extracomment>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>評価 %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>、最善</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>、確定</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 石</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 石</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>、%n 手先まで読み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>、%n 手先まで読み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>盤が埋まりました</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>両者パス</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>プレイヤー1の勝ち！</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>あなたの勝ち！</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>プレイヤー2の勝ち！</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>コンピューターの勝ち</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>第 %1 手</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> あなたの番（%1）</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> （打ちたいマスをクリック）</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> コンピューターの番（%1）</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> 石の差 = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>そこには打てません！
ほかのマスを選んでください</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>ゲームは終わっています
ゲーム → 新しいゲーム を選んでください</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>ゲームは終わっています
 ゲーム → 新しいゲーム を選んでください</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>プレイヤー2の番</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>プレイヤー1の番</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>パス！
打てる手がありません</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>プレイヤー2はパス！
もう一度あなたの番</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>プレイヤー1はパス！
もう一度プレイヤー2の番</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>プレイヤー2はパス！
 もう一度あなたの番</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>打てる手があります</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>コンピューターの番</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>（ゲームは終わっています）</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>打てる手がありません
盤をクリックしてパス</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>遊び方</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>前回 Tavolen を終了したとき、対局の途中でした。続けますか？</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>続ける(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>行が %1 文字を超えています</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>ファイルが %1 バイトを超えています。保存した対局としては長すぎます</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>ファイルを読み込めませんでした（%1）</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>ファイルに文字ではないバイトがあります（%1）</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>「%1」の後には空白が必要です（「%1 ...」のように）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 はこのゲームの盤ではありません（8x8、10x10、16x16、20x20）</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>「modern」か、「random」と左上から読む順に中央の 4 つの石（例：「random BWBW」）が必要です</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>中央には黒石 2 つと白石 2 つが必要です</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>「Player 1」か「Player 2」が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>「Black」か「White」が必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>「person」が必要です（プレイヤー1は常に人間です。%1 ではなく）</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>「person」か「Poor Computer」のような強さが必要です（%1 ではなく）</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>盤の大きさ</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>初期配置</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>先手</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>プレイヤー1の色</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>プレイヤー1を打つ人</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>プレイヤー2を打つ人</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>ファイルが次より前で終わっています：%1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>ファイルが空です。保存した対局は %1 で始まります</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>ファイルは保存形式のバージョン %1 です。この Tavolen が読めるのはバージョン 1 です</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>Tavolen の保存した対局ではありません。1 行目は %1 のはずです</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>%1 が必要です（%2 の行）</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>対局の結果（「Result: ...」の行）</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>手順からは %2 ではなく %1 になります</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>%1 手目（番号、%2、マスまたは「pass」）か結果の行が必要です</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>%2 手目ではなく %1 手目が必要です</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>対局はもう終わっています。この後に書けるのは結果だけです</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>%2ではなく%1の番です</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 は %2x%2 の盤のマスではありません</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>結果の後にはコメントしか書けません</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 は対局として開けるファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>棋譜の形式は 8x8 の対局専用です</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>棋譜の形式では先手が E4 と D5、もう一方が D4 と E5 から始めます（または左右反転）。この対局の始まりは違います</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>棋譜が %1 文字を超えています。どの対局よりも長すぎます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>「%1」は 8x8 の盤のマスではありません</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>%1 行目：%2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>%1 手目：%2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>対局はもう終わっています</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 は%2の打てる手ではありません</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>盤の大きさ %1 は 8、10、16、20 のどれでもありません</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>中央の 4 つの石は黒 2 つと白 2 つでなければなりません</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>現代の初期配置では、中央の左上と右下が黒石です</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>%1はパスできません：%2 に打てます</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>マス (%1, %2) は盤の外です</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>検討の手数が対局より多くなっています（%1）</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>%1 手目の検討が必要です（%2 のように）</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>%1 手目は%2の手でした</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>%1 手目は %3 ではなく %2 でした</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>パスには評価がありません</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>手数、色、手、評価、最善手、最善の評価、損失、印が必要です</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>評価は石の数です（+2.5 や 3.0 のように）</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>最善手 %1 はそこでは打てません</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>損失 %1 が最善の評価から評価を引いた値ではありません</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>%1 石の損失には印を付けません</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>%1 石の損失の印は %2 です</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>検討：%1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>%1 が必要です（知られている唯一の版）</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>1 手の検討か %1 が必要です</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>%1 の前でファイルが終わっています</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>リンクが空です</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>開けるのはウェブページとメールアドレスだけです</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen（Tavolen 開発者）</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>文書を開けません (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>ウェブへのアクセス</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>アプリケーション名とバージョン</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>Tavolen 開発者</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>デスクトップ版、Qt %1 でビルド</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>Copyright © Tavolen 開発者</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen はフリーソフトウェアです。GNU GPL バージョン 3 以降の条件で共有・改変できます。無保証です。最新情報はウェブサイトへ：</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>連絡先：</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>Tavolen 開発者のほかのゲーム：</translation>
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
        <translation>空き</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>、打てる</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>Tavolen のゲーム (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>8x8 の棋譜 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>ファイルを読めませんでした (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>ゲームを開く</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 を開けませんでした：
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 は Tavolen が開ける棋譜ではありません：
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 は Tavolen が開けるゲームではありません：
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>ゲームを保存できませんでした：
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>プレイヤー1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>プレイヤー2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>一手戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>一手進める(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>ゲームを保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>ゲームを開く(&amp;O)…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>成績(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>標準の初期配置(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>ランダムな初期配置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>8 x 8 の盤(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>10 x 10 の盤(&amp;1)</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>16 x 16 の盤(&amp;6)</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>20 x 20 の盤(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>プレイヤー1が先手</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>プレイヤー2が先手</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>プレイヤー2 = 人間</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>プレイヤー1が黒</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>強さ</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>コンピューター：名人(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>コンピューター：上級(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>コンピューター：中級(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>コンピューター：初級(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>コンピューター：入門(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>コンピューター：超入門(&amp;I)</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>打てる場所を表示(&amp;L)</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>最後の手に印を付ける(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>自動でパス(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>石を返すアニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>棋譜を表示(&amp;T)</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>手を読み上げる(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>ウィンドウの大きさ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>標準(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>大(&amp;L)</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>特大(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>設定を記憶(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>Tavolen について(&amp;A)</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; パス &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>対局を検討(&amp;V)</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>手の評価を表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>盤の見た目(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>石(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>クラシック グリーン(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>棋譜</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> （%1、最善 %2）</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>大悪手</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>悪手</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>評価 %1、最善手 %2 %3、損失 %4 石</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>対局を検討</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>検討の進み具合</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>%2 手中 %1 手を検討しました</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>対局のグラフ</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>第 %1 手の後：</translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>プレイヤー1 %1 石</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>未検討</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>、大悪手</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>、悪手</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>プレイヤー2は</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>プレイヤー1は</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>プレイヤー1の得点</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>プレイヤー2の得点</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>矢印キー・Home・End でマスを選び、Enter か Space で打ちます</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>二人対戦</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>コンピューター：名人</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>コンピューター：上級</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>コンピューター：中級</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>コンピューター：初級</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>コンピューター：入門</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>コンピューター：超入門</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>対局数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最大差</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最小差</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>終わった対局はまだありません。</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>差は終局時のプレイヤー1の石数からプレイヤー2の石数を引いたものです。二人対戦では勝ち・負けはプレイヤー1のものです。</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>リセット(&amp;R)…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>成績のリセット</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>すべての対局結果を消去しますか？</translation>
    </message>
</context>
</TS>
