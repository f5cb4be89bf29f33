<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write &quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for the others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>engine::Announcer</name>
    <message>
        <source>Your move for %1.</source>
        <extracomment>Said to a screen reader; %1 is the colour (&quot;Black&quot; or &quot;White&quot;).</extracomment>
        <translation>دورك، تلعب بـ%1.</translation>
    </message>
    <message>
        <source>Player 2&apos;s move for %1.</source>
        <extracomment>Said to a screen reader when two people play; %1 is the colour.</extracomment>
        <translation>دور اللاعب 2، يلعب بـ%1.</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <extracomment>The scores said to a screen reader, Player 1&apos;s first: &quot;White 4, Black 1.&quot;; %1 and %3 are the colours, %2 and %4 their numbers of discs.</extracomment>
        <translation>%1 %2، %3 %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n turned.</source>
        <extracomment>A move said to a screen reader: &quot;White D3, 1 turned.&quot;; %1 is the colour, %2 the square (its letters are the board&apos;s), %n the number of discs turned over.</extracomment>
        <translation>
            <numerusform>%1 %2، لم يُقلب أي قرص.</numerusform>
            <numerusform>%1 %2، قُلب قرص واحد.</numerusform>
            <numerusform>%1 %2، قُلب قرصان.</numerusform>
            <numerusform>%1 %2، قُلبت %n أقراص.</numerusform>
            <numerusform>%1 %2، قُلب %n قرصًا.</numerusform>
            <numerusform>%1 %2، قُلب %n قرص.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 passes.</source>
        <extracomment>A pass said to a screen reader; %1 is the colour that passes.</extracomment>
        <translation>%1 يمرّر.</translation>
    </message>
</context>
<context>
    <name>engine::Captions</name>
    <message>
        <source>(Human)</source>
        <extracomment>Under &quot;Player 2:&quot;: who plays the second side, a person or the computer.</extracomment>
        <translation>(إنسان)</translation>
    </message>
    <message>
        <source>(Computer)</source>
        <translation>(الحاسوب)</translation>
    </message>
</context>
<context>
    <name>engine::Colours</name>
    <message>
        <source>Black</source>
        <extracomment>The colour a player plays, as the status panel and the screen reader name it (&quot;Your move for Black&quot;); &quot;White&quot; is the other.</extracomment>
        <translation>الأسود</translation>
    </message>
    <message>
        <source>White</source>
        <translation>الأبيض</translation>
    </message>
</context>
<context>
    <name>engine::MoveValues</name>
    <message>
        <source>value %1</source>
        <extracomment>Said after a square&apos;s name and contents; %1 is the move&apos;s value in discs, &quot;+4&quot; or &quot;−2&quot;.</extracomment>
        <translation>القيمة %1</translation>
    </message>
    <message>
        <source>, best</source>
        <extracomment>Added to a move&apos;s value when no other move beats it.</extracomment>
        <translation>، الأفضل</translation>
    </message>
    <message>
        <source>, exact</source>
        <extracomment>Added to a move&apos;s value once the game is searched to its end (the value is sure).</extracomment>
        <translation>، دقيقة</translation>
    </message>
    <message numerus="yes">
        <source>%1 disc</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+1&quot;, &quot;−1&quot;), %n the count.</extracomment>
        <translation>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 أقراص</numerusform>
            <numerusform>%1 قرصًا</numerusform>
            <numerusform>%1 قرص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 discs</source>
        <extracomment>A move&apos;s value in a square&apos;s tip; %1 is the signed value (&quot;+4&quot;, &quot;−2&quot;), %n the number of discs without its sign (for the plural form).</extracomment>
        <translation>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 قرص</numerusform>
            <numerusform>%1 أقراص</numerusform>
            <numerusform>%1 قرصًا</numerusform>
            <numerusform>%1 قرص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n move ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلات مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, searched %n moves ahead</source>
        <extracomment>How far the coach looked: %n is the number of moves (plies) searched.</extracomment>
        <translation>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلات مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
            <numerusform>، بُحث %n نقلة مسبقًا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine::ResultBox</name>
    <message>
        <source>Board Full</source>
        <extracomment>The result box&apos;s title when no square is left empty.</extracomment>
        <translation>الرقعة ممتلئة</translation>
    </message>
    <message>
        <source>Double Forfeit</source>
        <extracomment>The result box&apos;s title when neither side could move, one pass after the other.</extracomment>
        <translation>تمرير من الطرفين</translation>
    </message>
    <message>
        <source>Player1 Won!</source>
        <extracomment>&quot;Player1 Won!&quot;: two people played; &quot;You Won!&quot;: the person beat the computer.</extracomment>
        <translation>فاز اللاعب 1!</translation>
    </message>
    <message>
        <source>You Won!</source>
        <translation>لقد فزت!</translation>
    </message>
    <message>
        <source>Tie Game</source>
        <extracomment>Both sides have as many discs.</extracomment>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>Player2 Won!</source>
        <translation>فاز اللاعب 2!</translation>
    </message>
    <message>
        <source>The Computer is the Winner</source>
        <translation>فاز الحاسوب</translation>
    </message>
</context>
<context>
    <name>engine::StatusText</name>
    <message>
        <source>Turn # %1</source>
        <extracomment>The status panel&apos;s first line; %1 is the number with a space before and after it.</extracomment>
        <translation>النقلة رقم %1</translation>
    </message>
    <message>
        <source> Your move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;). The leading space is the panel&apos;s margin.</extracomment>
        <translation> دورك بـ%1</translation>
    </message>
    <message>
        <source> (point and click on desired square)</source>
        <translation> (انقر المربع الذي تريده)</translation>
    </message>
    <message>
        <source> Computer&apos;s move for %1</source>
        <extracomment>%1 is the colour (&quot;Black&quot; or &quot;White&quot;); also shown for the second person&apos;s turn.</extracomment>
        <translation> دور الحاسوب بـ%1</translation>
    </message>
    <message>
        <source> Score Difference = %1</source>
        <extracomment>After the game: how many discs more the winner has; %1 is the number with a space before and after it.</extracomment>
        <translation> فرق النقاط = %1</translation>
    </message>
</context>
<context>
    <name>engine::Strip</name>
    <message>
        <source>Invalid move!
Try another square</source>
        <extracomment>The strip after a click on a square where no disc can be placed.</extracomment>
        <translation>نقلة غير صحيحة!
جرّب مربعًا آخر</translation>
    </message>
    <message>
        <source>Game Already Over
Select Game, New Game</source>
        <extracomment>A click on the board after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>انتهت اللعبة
اختر اللعبة، لعبة جديدة</translation>
    </message>
    <message>
        <source>Game Already Over
 Select Game, New Game</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen after the end. &quot;Game&quot; and &quot;New Game&quot; are the menu captions, without their &amp;.</extracomment>
        <translation>انتهت اللعبة
 اختر اللعبة، لعبة جديدة</translation>
    </message>
    <message>
        <source>Player2&apos;s Move</source>
        <extracomment>Two people play: the second is to move.</extracomment>
        <translation>دور اللاعب 2</translation>
    </message>
    <message>
        <source>It&apos;s Player1 turn</source>
        <extracomment>Two people play: the first is to move.</extracomment>
        <translation>دور اللاعب 1</translation>
    </message>
    <message>
        <source>Pass !
You have no legal move</source>
        <extracomment>The person had no square to play, and passes.</extracomment>
        <translation>تمرير!
ليست لديك نقلة صحيحة</translation>
    </message>
    <message>
        <source>Player2 pass !
Move again</source>
        <extracomment>Two people play: the second had no square and passes; the first moves again.</extracomment>
        <translation>اللاعب 2 يمرّر!
العب مرة أخرى</translation>
    </message>
    <message>
        <source>Player1 pass !
Player2 move again</source>
        <extracomment>Two people play: the first had no square and passes; the second moves again.</extracomment>
        <translation>اللاعب 1 يمرّر!
اللاعب 2 يلعب مرة أخرى</translation>
    </message>
    <message>
        <source>Player2 pass !
 Move again</source>
        <extracomment>The computer had no square and passes; the person moves again.</extracomment>
        <translation>اللاعب 2 يمرّر!
 العب مرة أخرى</translation>
    </message>
    <message>
        <source>You have a valid move</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; chosen while the person has a square to play.</extracomment>
        <translation>لديك نقلة صحيحة</translation>
    </message>
    <message>
        <source>Computer&apos;s Move</source>
        <extracomment>A click while the computer is thinking.</extracomment>
        <translation>دور الحاسوب</translation>
    </message>
    <message>
        <source>(Game already over)</source>
        <extracomment>&quot;&lt; Pass &gt;&quot; or a click after the end, in the strip.</extracomment>
        <translation>(انتهت اللعبة)</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>The strip at the end of a game.</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>No legal move
Click the board to pass</source>
        <extracomment>The strip, with Show Legal Moves on, when the person has no square to play.</extracomment>
        <translation>لا توجد نقلة صحيحة
انقر الرقعة للتمرير</translation>
    </message>
</context>
<context>
    <name>help::HowToPlay</name>
    <message>
        <source>How to Play</source>
        <extracomment>The How to Play window&apos;s title: the Help menu&apos;s item, without its &amp;.</extracomment>
        <translation>طريقة اللعب</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A game was under way when Tavolen last ended. Go on with it?</source>
        <translation>كانت هناك لعبة جارية عندما أُغلق Tavolen آخر مرة. هل تتابعها؟</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;متابعة اللعبة</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>The same words as the Game menu&apos;s New Game.</extracomment>
        <translation>&amp;لعبة جديدة</translation>
    </message>
</context>
<context>
    <name>record::BoundedLines</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>السطر أطول من %1 حرفًا</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes, far longer than any saved game</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>الملف أطول من %1 بايت، أطول بكثير من أي مباراة محفوظة</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>%1 is the system&apos;s own reason, as &quot;Input/output error&quot;.</extracomment>
        <translation>تعذّرت قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>the file holds a byte that is not text (%1)</source>
        <extracomment>%1 is the byte in hexadecimal, as &quot;0x00&quot;.</extracomment>
        <translation>يحتوي الملف على بايت ليس نصًا (%1)</translation>
    </message>
</context>
<context>
    <name>record::GameReader</name>
    <message>
        <source>a blank must follow &quot;%1&quot;, as in &quot;%1 ...&quot;</source>
        <extracomment>%1 is a line&apos;s key as the file writes it, as &quot;Board:&quot;.</extracomment>
        <translation>يجب أن تلي «%1» مسافة، كما في «%1 ...»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what a line holds (&quot;the board size&quot;), %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a board of the game (8x8, 10x10, 16x16 or 20x20)</source>
        <extracomment>%1 is the value read, in quotes; the sizes are as the file writes them.</extracomment>
        <translation>%1 ليست رقعة في اللعبة (8x8 أو 10x10 أو 16x16 أو 20x20)</translation>
    </message>
    <message>
        <source>expected &quot;modern&quot;, or &quot;random&quot; and the four centre discs from the upper left in reading order, such as &quot;random BWBW&quot;</source>
        <extracomment>The words in quotes are the file&apos;s own and stay as they are.</extracomment>
        <translation>المتوقع «modern»، أو «random» والأقراص الأربعة في الوسط من أعلى اليسار بترتيب القراءة، مثل «random BWBW»</translation>
    </message>
    <message>
        <source>the centre must hold two black and two white discs</source>
        <translation>يجب أن يضم الوسط قرصين أسودين وقرصين أبيضين</translation>
    </message>
    <message>
        <source>expected &quot;Player 1&quot; or &quot;Player 2&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>المتوقع «Player 1» أو «Player 2»، لا %1</translation>
    </message>
    <message>
        <source>expected &quot;Black&quot; or &quot;White&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>المتوقع «Black» أو «White»، لا %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; (Player 1 is always a person), not %1</source>
        <extracomment>&quot;person&quot; is the file&apos;s own word; %1 is the value read, in quotes.</extracomment>
        <translation>المتوقع «person» (اللاعب 1 إنسان دائمًا)، لا %1</translation>
    </message>
    <message>
        <source>expected &quot;person&quot; or a skill such as &quot;Poor Computer&quot;, not %1</source>
        <extracomment>The words in quotes are the file&apos;s own; %1 is the value read, in quotes.</extracomment>
        <translation>المتوقع «person» أو مستوى مثل «Poor Computer»، لا %1</translation>
    </message>
    <message>
        <source>the board size</source>
        <extracomment>What a header line holds, named in &quot;expected the board size, a line ...&quot;.</extracomment>
        <translation>حجم الرقعة</translation>
    </message>
    <message>
        <source>the opening</source>
        <translation>الافتتاح</translation>
    </message>
    <message>
        <source>who opens</source>
        <translation>من يبدأ</translation>
    </message>
    <message>
        <source>Player 1&apos;s colour</source>
        <translation>لون اللاعب 1</translation>
    </message>
    <message>
        <source>who plays Player 1</source>
        <translation>من يلعب دور اللاعب 1</translation>
    </message>
    <message>
        <source>who plays Player 2</source>
        <translation>من يلعب دور اللاعب 2</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is what should have come, as &quot;the board size&quot;.</extracomment>
        <translation>ينتهي الملف قبل: %1</translation>
    </message>
    <message>
        <source>the file is empty; a saved game begins with %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>الملف فارغ؛ تبدأ المباراة المحفوظة بـ %1</translation>
    </message>
    <message>
        <source>the file is in version %1 of the saved-game format; this Tavolen reads version 1</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>الملف بالإصدار %1 من صيغة المباريات المحفوظة؛ يقرأ Tavolen هذا الإصدار 1</translation>
    </message>
    <message>
        <source>not a Tavolen saved game: the first line should be %1</source>
        <extracomment>%1 is the first line of every saved game, in quotes, as the file writes it.</extracomment>
        <translation>ليست مباراة محفوظة من Tavolen: يجب أن يكون السطر الأول %1</translation>
    </message>
    <message>
        <source>expected %1, a line %2</source>
        <extracomment>%1 is what the line holds (&quot;the board size&quot;), %2 the line&apos;s start, in quotes.</extracomment>
        <translation>المتوقع %1، سطر %2</translation>
    </message>
    <message>
        <source>the game&apos;s result, a line &quot;Result: ...&quot;</source>
        <extracomment>Named in &quot;the file ends before ...&quot;; &quot;Result: ...&quot; is the file&apos;s own.</extracomment>
        <translation>نتيجة المباراة، سطر «Result: ...»</translation>
    </message>
    <message>
        <source>the result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>the moves give %1, not %2</source>
        <extracomment>%1 is the result line the moves give, %2 the file&apos;s, both in quotes.</extracomment>
        <translation>تعطي النقلات %1، لا %2</translation>
    </message>
    <message>
        <source>expected move %1 (its number, %2, and a square or &quot;pass&quot;) or the result line</source>
        <extracomment>%1 is the move&apos;s number, %2 the colour as the file writes it, in quotes; &quot;pass&quot; is the file&apos;s own word.</extracomment>
        <translation>المتوقع النقلة %1 (رقمها و%2 ومربع أو «pass») أو سطر النتيجة</translation>
    </message>
    <message>
        <source>expected move %1, not move %2</source>
        <extracomment>%1 is the move&apos;s number, %2 the number the file gives.</extracomment>
        <translation>المتوقع النقلة %1، لا النقلة %2</translation>
    </message>
    <message>
        <source>the game is already over; only the result may follow</source>
        <translation>المباراة انتهت بالفعل؛ لا يجوز أن تليها إلا النتيجة</translation>
    </message>
    <message>
        <source>it is %1&apos;s turn, not %2&apos;s</source>
        <extracomment>%1 and %2 are colours (&quot;Black&quot;, &quot;White&quot;); %2 may be a word of the file&apos;s that is none.</extracomment>
        <translation>الدور لـ %1، لا لـ %2</translation>
    </message>
    <message>
        <source>%1 is not a square of the %2x%2 board</source>
        <extracomment>%1 is the text read, in quotes; %2 the board&apos;s squares along a side.</extracomment>
        <translation>%1 ليس مربعًا على رقعة %2x%2</translation>
    </message>
    <message>
        <source>nothing but comments may follow the result</source>
        <translation>لا يجوز أن يلي النتيجة إلا تعليقات</translation>
    </message>
    <message>
        <source>%1 is not a file that can be opened as a game</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>%1 ليس ملفًا يمكن فتحه كمباراة</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>تتعذّر قراءة %1</translation>
    </message>
</context>
<context>
    <name>record::MoveList</name>
    <message>
        <source>the move-list form is for 8x8 games only</source>
        <translation>قائمة النقلات للمباريات 8x8 فقط</translation>
    </message>
    <message>
        <source>the move-list form starts with the side that opens on E4 and D5 and the other on D4 and E5 (or the mirror image); this game starts otherwise</source>
        <translation>تبدأ قائمة النقلات بالجانب الذي يفتتح على E4 وD5 والآخر على D4 وE5 (أو بصورة معكوسة)؛ هذه المباراة تبدأ بشكل آخر</translation>
    </message>
    <message>
        <source>the move list is longer than %1 characters, far longer than any game</source>
        <extracomment>%1 is a number of characters.</extracomment>
        <translation>قائمة النقلات أطول من %1 حرفًا، أطول بكثير من أي مباراة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a square of the 8x8 board</source>
        <extracomment>%1 is the two letters read where a square was expected.</extracomment>
        <translation>«%1» ليس مربعًا على رقعة 8x8</translation>
    </message>
</context>
<context>
    <name>record::RecordError</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>A fault in a saved game: %1 is the line&apos;s number, %2 what is wrong there.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
</context>
<context>
    <name>record::Replay</name>
    <message>
        <source>move %1: %2</source>
        <extracomment>A fault in a game&apos;s moves: %1 is the move&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>النقلة %1: %2</translation>
    </message>
    <message>
        <source>the game is already over</source>
        <translation>المباراة انتهت بالفعل</translation>
    </message>
    <message>
        <source>%1 is not a legal move for %2</source>
        <extracomment>%1 is a square (&quot;E3&quot;), %2 a colour (&quot;Black&quot;).</extracomment>
        <translation>%1 ليست نقلة صحيحة للون %2</translation>
    </message>
    <message>
        <source>the board size %1 is not one of 8, 10, 16 and 20</source>
        <extracomment>%1 is a number of squares along a side.</extracomment>
        <translation>حجم الرقعة %1 ليس 8 أو 10 أو 16 أو 20</translation>
    </message>
    <message>
        <source>the four centre discs must be two black and two white</source>
        <translation>يجب أن تكون الأقراص الأربعة في الوسط اثنين أسودين واثنين أبيضين</translation>
    </message>
    <message>
        <source>a modern opening starts with Black on the upper-left and lower-right centre squares</source>
        <translation>يبدأ الافتتاح الحديث بالأسود على مربعي الوسط العلوي الأيسر والسفلي الأيمن</translation>
    </message>
    <message>
        <source>%1 may not pass: it can play %2</source>
        <extracomment>%1 is a colour (&quot;Black&quot;), %2 a square it can play (&quot;E3&quot;).</extracomment>
        <translation>لا يجوز للون %1 التمرير: يمكنه لعب %2</translation>
    </message>
    <message>
        <source>the square (%1, %2) is off the board</source>
        <extracomment>%1 is the square&apos;s row, %2 its column, both numbers.</extracomment>
        <translation>المربع (%1، %2) خارج الرقعة</translation>
    </message>
</context>
<context>
    <name>review::ReviewText</name>
    <message>
        <source>the review has more turns than the game (%1)</source>
        <extracomment>%1 is the number of turns in the game.</extracomment>
        <translation>في المراجعة نقلات أكثر من المباراة (%1)</translation>
    </message>
    <message>
        <source>expected the review of turn %1, as %2</source>
        <extracomment>%1 is the turn&apos;s number, %2 the line&apos;s start as the file writes it, in quotes.</extracomment>
        <translation>المتوقع مراجعة النقلة %1، مثل %2</translation>
    </message>
    <message>
        <source>turn %1 was %2&apos;s</source>
        <extracomment>%1 is the turn&apos;s number, %2 the colour that played it (&quot;Black&quot;).</extracomment>
        <translation>النقلة %1 كانت للون %2</translation>
    </message>
    <message>
        <source>turn %1 was %2, not %3</source>
        <extracomment>%1 is the turn&apos;s number, %2 the move played (&quot;E3&quot; or &quot;pass&quot;), %3 the file&apos;s.</extracomment>
        <translation>النقلة %1 كانت %2، لا %3</translation>
    </message>
    <message>
        <source>a pass has no values</source>
        <translation>التمرير ليس له قيم</translation>
    </message>
    <message>
        <source>expected the turn, colour, move, value, best move, best value, loss and mark</source>
        <translation>المتوقع رقم النقلة واللون والنقلة والقيمة وأفضل نقلة وأفضل قيمة والخسارة والعلامة</translation>
    </message>
    <message>
        <source>a value is a number of discs, as +2.5 or 3.0</source>
        <translation>القيمة عدد من الأقراص، مثل +2.5 أو 3.0</translation>
    </message>
    <message>
        <source>the best move %1 is not a legal move there</source>
        <extracomment>%1 is the square the file names.</extracomment>
        <translation>أفضل نقلة %1 ليست نقلة صحيحة هناك</translation>
    </message>
    <message>
        <source>the loss %1 is not the best value less the value</source>
        <extracomment>%1 is the number the file gives.</extracomment>
        <translation>الخسارة %1 ليست أفضل قيمة ناقص القيمة</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked with nothing</source>
        <extracomment>%1 is a number of discs, as &quot;1.5&quot;.</extracomment>
        <translation>خسارة %1 من الأقراص لا تُعلَّم بشيء</translation>
    </message>
    <message>
        <source>a loss of %1 discs is marked %2</source>
        <extracomment>%1 is a number of discs, %2 the mark the file must give, in quotes (&quot;mistake&quot;).</extracomment>
        <translation>خسارة %1 من الأقراص تُعلَّم بـ %2</translation>
    </message>
    <message>
        <source>the review: %1</source>
        <extracomment>A fault in the review kept with a game; %1 is what is wrong.</extracomment>
        <translation>المراجعة: %1</translation>
    </message>
    <message>
        <source>expected %1, the only version known</source>
        <extracomment>%1 is the review&apos;s first line as the file writes it, in quotes.</extracomment>
        <translation>المتوقع %1، الإصدار الوحيد المعروف</translation>
    </message>
    <message>
        <source>expected a turn&apos;s review or %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>المتوقع مراجعة نقلة أو %1</translation>
    </message>
    <message>
        <source>the file ends before %1</source>
        <extracomment>%1 is the review&apos;s last line as the file writes it, in quotes.</extracomment>
        <translation>ينتهي الملف قبل %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>تتعذّر قراءة %1</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>The link is empty</source>
        <translation>الرابط فارغ</translation>
    </message>
    <message>
        <source>Only web pages and mail addresses can be opened</source>
        <translation>لا يمكن فتح سوى صفحات الويب وعناوين البريد</translation>
    </message>
    <message>
        <source>Tavolen, by the Tavolen developers</source>
        <translation>Tavolen، من مطوّري Tavolen</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>تعذّر فتح المستند (%1)</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>الوصول إلى الويب</translation>
    </message>
    <message>
        <source>Application Name and Version</source>
        <translation>اسم التطبيق وإصداره</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>من تطوير</translation>
    </message>
    <message>
        <source>The Tavolen developers</source>
        <translation>مطوّرو Tavolen</translation>
    </message>
    <message>
        <source>Desktop edition, built with Qt %1</source>
        <translation>إصدار سطح المكتب، مبني بـQt %1</translation>
    </message>
    <message>
        <source>Copyright © the Tavolen developers.</source>
        <translation>حقوق النشر © مطوّرو Tavolen.</translation>
    </message>
    <message>
        <source>Tavolen is free software: you may share and change it under the GNU GPL, version 3 or later. It comes with no warranty. For news and updates, visit our web site:</source>
        <translation>Tavolen برنامج حر: يمكنك مشاركته وتعديله وفق رخصة GNU GPL، الإصدار 3 أو أحدث. لا يأتي بأي ضمان. للأخبار والتحديثات زر موقعنا:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>للتواصل:</translation>
    </message>
    <message>
        <source>More games by the Tavolen developers:</source>
        <translation>ألعاب أخرى من مطوّري Tavolen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>ui::BoardView</name>
    <message>
        <source>empty</source>
        <extracomment>A square as a screen reader names it: &quot;D3, empty&quot;, &quot;D3, black&quot;, &quot;D3, white&quot;.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>, legal</source>
        <extracomment>After a square&apos;s name, for a screen reader: a disc can be placed there.</extracomment>
        <translation>، صحيحة</translation>
    </message>
</context>
<context>
    <name>ui::GameWindow</name>
    <message>
        <source>Tavolen games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>ألعاب Tavolen (*.txt)</translation>
    </message>
    <message>
        <source>Move lists of 8x8 games (*.txt)</source>
        <extracomment>A file dialog&apos;s filter: files of squares only, as other Reversi programs write them; keep &quot;(*.txt)&quot; as it stands.</extracomment>
        <translation>قوائم نقلات ألعاب 8x8 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter; keep &quot;(*)&quot; as it stands.</extracomment>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <extracomment>Why a file could not be opened: %1 could not be opened: it is not a file.</extracomment>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <extracomment>Why a file could not be opened; %1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>Open Game</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be opened.</extracomment>
        <translation>فتح لعبة</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>تعذّر فتح %1:
%2</translation>
    </message>
    <message>
        <source>%1 is not a move list Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 ليس قائمة نقلات يستطيع Tavolen فتحها:
%2</translation>
    </message>
    <message>
        <source>%1 is not a game Tavolen can open:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the fault found in it.</extracomment>
        <translation>%1 ليس لعبة يستطيع Tavolen فتحها:
%2</translation>
    </message>
    <message>
        <source>Save Game</source>
        <extracomment>%1 is why the file could not be written.</extracomment>
        <translation>حفظ اللعبة</translation>
    </message>
    <message>
        <source>The game could not be saved:
%1</source>
        <translation>تعذّر حفظ اللعبة:
%1</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <extracomment>The heading over Player 1&apos;s score and who plays that side.</extracomment>
        <translation>اللاعب 1:</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <extracomment>The heading over Player 2&apos;s score and who plays that side.</extracomment>
        <translation>اللاعب 2:</translation>
    </message>
</context>
<context>
    <name>ui::Menu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu: the game in play, saved games, openings, boards.</extracomment>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;لعبة جديدة</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;تراجع عن النقلة</translation>
    </message>
    <message>
        <source>Re&amp;do Move</source>
        <translation>&amp;إعادة النقلة</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>تل&amp;ميح</translation>
    </message>
    <message>
        <source>&amp;Save Game…</source>
        <translation>&amp;حفظ اللعبة…</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>&amp;فتح لعبة…</translation>
    </message>
    <message>
        <source>S&amp;tatistics…</source>
        <translation>الإ&amp;حصاءات…</translation>
    </message>
    <message>
        <source>&amp;Modern Opening</source>
        <translation>افتتاحية &amp;حديثة</translation>
    </message>
    <message>
        <source>&amp;Random Opening</source>
        <translation>افتتاحية &amp;عشوائية</translation>
    </message>
    <message>
        <source>&amp;8 x 8 Board</source>
        <translation>رقعة &amp;8 x 8</translation>
    </message>
    <message>
        <source>&amp;10 x 10 Board</source>
        <translation>رقعة &amp;10 x 10</translation>
    </message>
    <message>
        <source>1&amp;6 x 16 Board</source>
        <translation>رقعة 1&amp;6 x 16</translation>
    </message>
    <message>
        <source>&amp;20 x 20 Board</source>
        <translation>رقعة &amp;20 x 20</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Player1 1st</source>
        <extracomment>Player 1 moves first in a new game.</extracomment>
        <translation>اللاعب 1 يبدأ</translation>
    </message>
    <message>
        <source>Player2 1st</source>
        <extracomment>Player 2 (the computer, or the second person) moves first in a new game.</extracomment>
        <translation>اللاعب 2 يبدأ</translation>
    </message>
    <message>
        <source>Player 2 = Human</source>
        <extracomment>Two people play each other: Player 2 is a person, not the computer.</extracomment>
        <translation>اللاعب 2 = إنسان</translation>
    </message>
    <message>
        <source>Black for Player 1</source>
        <translation>الأسود للاعب 1</translation>
    </message>
    <message>
        <source>Skill</source>
        <extracomment>The submenu of the computer&apos;s playing strength.</extracomment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>&amp;Master Computer</source>
        <translation>الحاسوب: &amp;أستاذ</translation>
    </message>
    <message>
        <source>&amp;Expert Computer</source>
        <translation>الحاسوب: &amp;خبير</translation>
    </message>
    <message>
        <source>&amp;Good Computer</source>
        <translation>الحاسوب: &amp;جيد</translation>
    </message>
    <message>
        <source>&amp;Fair Computer</source>
        <translation>الحاسوب: &amp;متوسط</translation>
    </message>
    <message>
        <source>&amp;Poor Computer</source>
        <translation>الحاسوب: &amp;ضعيف</translation>
    </message>
    <message>
        <source>&amp;Idiot Computer</source>
        <extracomment>The weakest skill: it plays at random.</extracomment>
        <translation>الحاسوب: م&amp;بتدئ</translation>
    </message>
    <message>
        <source>Show &amp;Legal Moves</source>
        <translation>إظهار النقلات ال&amp;صحيحة</translation>
    </message>
    <message>
        <source>Mark Last &amp;Move</source>
        <translation>تمييز آخر &amp;نقلة</translation>
    </message>
    <message>
        <source>&amp;Pass Automatically</source>
        <translation>ال&amp;تمرير تلقائيًا</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Sound on or off (the clicks and the result&apos;s tune).</extracomment>
        <translation>ال&amp;صوت</translation>
    </message>
    <message>
        <source>&amp;Animate Moves</source>
        <translation>تحريك ال&amp;نقلات</translation>
    </message>
    <message>
        <source>Show Move Lis&amp;t</source>
        <translation>إظهار &amp;قائمة النقلات</translation>
    </message>
    <message>
        <source>Annou&amp;nce Moves</source>
        <translation>الإ&amp;علان عن النقلات</translation>
    </message>
    <message>
        <source>&amp;Window Size</source>
        <translation>&amp;حجم النافذة</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;عادي</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <extracomment>A window size.</extracomment>
        <translation>&amp;كبير</translation>
    </message>
    <message>
        <source>Lar&amp;gest</source>
        <extracomment>A window size, the largest of the three.</extracomment>
        <translation>الأ&amp;كبر</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;ملاءمة النافذة</translation>
    </message>
    <message>
        <source>&amp;Remember Settings</source>
        <translation>&amp;تذكّر الإعدادات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item on the menu bar itself: opens the About box.</extracomment>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>&lt; Pass &gt;</source>
        <extracomment>An item on the menu bar itself: the person passes (has no square to play).</extracomment>
        <translation>&lt; تمرير &gt;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>&amp;مراجعة اللعبة</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>إظهار &amp;قيم النقلات</translation>
    </message>
    <message>
        <source>&amp;Board Look</source>
        <translation>م&amp;ظهر الرقعة</translation>
    </message>
    <message>
        <source>&amp;Stone</source>
        <translation>&amp;حجر</translation>
    </message>
    <message>
        <source>&amp;Classic Green</source>
        <translation>أخضر &amp;كلاسيكي</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>تباين &amp;عالٍ</translation>
    </message>
</context>
<context>
    <name>ui::MoveListWindow</name>
    <message>
        <source>pass</source>
        <extracomment>A turn in the move list where the side had no square and passed (a noun).</extracomment>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>A line of the move list: %1 the turn&apos;s number, %2 the colour, %3 its square or &quot;pass&quot;.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>قائمة النقلات</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>النقلات</translation>
    </message>
    <message>
        <source> (%1, best %2)</source>
        <extracomment>A reviewed turn&apos;s mark (a mistake, a blunder) after its line: %1 the mark, %2 the square the review found better.</extracomment>
        <translation> (%1، الأفضل %2)</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>خطأ فادح</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Value %1, best %2 %3, %4 discs lost</source>
        <extracomment>A reviewed turn&apos;s tip: %1 the move&apos;s value, %2 the best square, %3 its value, %4 the discs the move gave away.</extracomment>
        <translation>القيمة %1، أفضل نقلة %2 %3، خسارة %4 قرص</translation>
    </message>
</context>
<context>
    <name>ui::ReviewDialog</name>
    <message>
        <source>Review Game</source>
        <extracomment>The title of the box that shows the review running; the Game menu&apos;s Review Game.</extracomment>
        <translation>مراجعة اللعبة</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>تقدّم المراجعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Reviewed %1 of %2 turns</source>
        <extracomment>%1 turns of the game reviewed so far, of %2.</extracomment>
        <translation>رُوجعت %1 من %2 نقلة</translation>
    </message>
</context>
<context>
    <name>ui::ReviewGraph</name>
    <message>
        <source>Game graph</source>
        <translation>رسم اللعبة</translation>
    </message>
    <message>
        <source>After turn %1: </source>
        <extracomment>Told to a screen reader of the bar of one turn; %1 is the turn&apos;s number.</extracomment>
        <translation>بعد النقلة %1: </translation>
    </message>
    <message>
        <source>Player 1 %1 discs</source>
        <translation>اللاعب 1 %1 قرص</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>لم تُراجع</translation>
    </message>
    <message>
        <source>, blunder</source>
        <translation>، خطأ فادح</translation>
    </message>
    <message>
        <source>, mistake</source>
        <translation>، خطأ</translation>
    </message>
</context>
<context>
    <name>ui::Spoken</name>
    <message>
        <source>Game</source>
        <extracomment>What a screen reader calls the window&apos;s area: the game.</extracomment>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Player 2 is</source>
        <translation>اللاعب 2 هو</translation>
    </message>
    <message>
        <source>Player 1 is</source>
        <translation>اللاعب 1 هو</translation>
    </message>
    <message>
        <source>Player 1 score</source>
        <translation>نقاط اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2 score</source>
        <translation>نقاط اللاعب 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>الرقعة</translation>
    </message>
    <message>
        <source>Arrow keys, Home and End choose a square; Enter or Space plays it</source>
        <translation>مفاتيح الأسهم وHome وEnd تختار مربعًا؛ Enter أو المسافة يلعب فيه</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsDialog</name>
    <message>
        <source>Two people</source>
        <translation>شخصان</translation>
    </message>
    <message>
        <source>Master Computer</source>
        <translation>الحاسوب: أستاذ</translation>
    </message>
    <message>
        <source>Expert Computer</source>
        <translation>الحاسوب: خبير</translation>
    </message>
    <message>
        <source>Good Computer</source>
        <translation>الحاسوب: جيد</translation>
    </message>
    <message>
        <source>Fair Computer</source>
        <translation>الحاسوب: متوسط</translation>
    </message>
    <message>
        <source>Poor Computer</source>
        <translation>الحاسوب: ضعيف</translation>
    </message>
    <message>
        <source>Idiot Computer</source>
        <translation>الحاسوب: مبتدئ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>الرقعة</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>فوز</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>خسارة</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>لم تنتهِ أي لعبة بعد.</translation>
    </message>
    <message>
        <source>Margins are Player 1&apos;s discs less Player 2&apos;s at the end; for two people, Won and Lost are Player 1&apos;s.</source>
        <translation>الفارق هو أقراص اللاعب 1 ناقص أقراص اللاعب 2 في النهاية؛ في لعب شخصين يُحسب الفوز والخسارة للاعب 1.</translation>
    </message>
    <message>
        <source>&amp;Reset…</source>
        <translation>إ&amp;عادة تعيين…</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>إعادة تعيين الإحصاءات</translation>
    </message>
    <message>
        <source>Forget the results of every game?</source>
        <translation>هل تنسى نتائج كل الألعاب؟</translation>
    </message>
</context>
</TS>
