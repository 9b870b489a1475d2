<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Пра Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Расставіць караблі: «Караблі»
Гульня з камп&apos;ютарам: «Адзін гулец»
Гульня па сетцы: «Сетка»
Аўтар: каманда Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як гуляць</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статыстыка</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Не ўдалося стварыць папку «%1» або запісаць у яе. Табліца чэмпіёнаў не захоўваецца.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Вашы рэкорды (стрэлаў)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: стрэлаў да перамогі %2, %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: перамог яшчэ няма</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>ваша поле</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>поле праціўніка</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>радкі %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>слупкі 1 2 3 4 5 6 7 8 9 10</translation>
    </message>
    <message>
        <source>abcdefghij</source>
        <extracomment>The ten letters of the board&apos;s rows, top to bottom, in the alphabet players of the language name cells with.</extracomment>
        <translation>абвгдежзік</translation>
    </message>
</context>
<context>
    <name>BoardCell</name>
    <message>
        <source>miss</source>
        <translation>міма</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>паранены</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>забіты</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуста</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>карабель</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вада</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>не абстраляная</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, контур</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, контур не стане</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Імя</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Рэйтынг</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Марскі бой супраць камп&apos;ютара або іншай копіі Kelvora ў лакальнай сетцы.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Паказаць гэту даведку і выйсці.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Паказаць версію і выйсці.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Захоўваць табліцу чэмпіёнаў Data.dat у папцы &lt;папка&gt;, стварыўшы яе, калі яе няма.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Захоўваць табліцу чэмпіёнаў у $XDG_DATA_HOME/kelvora (у ~/.local/share/kelvora, калі зменная не зададзена).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Размаўляць на мове &lt;мова&gt;, адной з %1; прадвызначана — на мове працоўнага стала.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лішні аргумент «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir і --user-data выключаюць адно аднаго.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora не ведае мовы «%1»; яе мовы: %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Спачатку расстаўце свае караблі</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>правая — паварот</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Вы ходзіце першым???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Віншую. Ты выйграў. :-))) Твой рэйтынг: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>На жаль, ты прайграў. :-(( Твой рэйтынг: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Ход камп&apos;ютара</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Ход суперніка</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Флот гатовы</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>%1-палубны, яшчэ %n</numerusform>
            <numerusform>%1-палубны, яшчэ %n</numerusform>
            <numerusform>%1-палубны, яшчэ %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Чакаем суперніка</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Перапыніць бягучую гульню?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Файл вашых мінулых флатоў немагчыма прачытаць. Ён застаецца як ёсць, і камп’ютар не вучыцца на вашых флатах.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Расставіць выпадкова</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Для навічкоў: страляе наўздагад і дабівае паранены карабель</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Шукае, дзе яшчэ могуць стаяць караблі, і запамінае, дзе вы іх хаваеце; перамога тут важыць, як на звычайным</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Ранейшы камп&apos;ютар: пошук у шахматным парадку і дабіванне</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкі</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>цяжкі</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>звычайны</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Узровень камп&apos;ютара</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Гульня з камп&apos;ютарам (Ctrl+N), узровень: %1. Выбраць узровень: правая кнопка або Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>узровень: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Караблі</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Расставіць свае караблі нанова</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Гульня па лакальнай сетцы</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Адзін гулец</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Гульня з камп&apos;ютарам (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Даведка</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Пра гульню (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>ВЫ</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>КАМП</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>СУП</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>міма</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>параніў</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>забіў</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type your name</source>
        <translation>Увядзіце сваё імя</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Запіс выніку</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Імя можа мець лацінскія і кірылічныя літары, лічбы і знакі прыпынку.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Разарваць злучэнне?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Не ўдалося стварыць сервер</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Гулец далучыўся!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Гульня па сетцы. IP гэтага камп&apos;ютара: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Няма даступных сервераў</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Выберыце сервер для падлучэння</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Увядзіце IP-адрас</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Можна пачынаць гульню</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Не ўдалося злучыцца з серверам</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Злучэнне разарвана</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Гульцы з інтэрнэту не змогуць далучыцца да гэтага сервера. Дапаможа IPv6 або сервер у іншага гульца</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Гульцы з інтэрнэту не змогуць далучыцца да гэтага сервера: роўтар трымае IPv6-адрас гэтага камп&apos;ютара закрытым. Дапаможа сервер у іншага гульца</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Не ўдалося злучыцца з серверам: такога імя няма</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Не ўдалося злучыцца з серверам: няма шляху да сервера</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Не ўдалося злучыцца з серверам: сервер адмовіў</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Не ўдалося злучыцца з серверам: сервер не адказвае</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>імя або адрас сервера</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Няправільны адрас сервера</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Не ўдалося злучыцца з серверам: сервер імёнаў не адказвае</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Падлучэнне да %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Выхад</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Стварыць</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Далучыцца</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Па адрасе</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Абнавіць</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Серверы ў сетцы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Гульня па сетцы</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Адкрыць порты на роўтары</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Гэты камп’ютар:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Ход гульні</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Чэмпіёны</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Размова</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Супернік</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1: яшчэ адной гульні не будзе.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1: прапанова згуляць яшчэ раз адклікана.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1: адказу няма, прапанова згуляць яшчэ раз адклікана.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1: прапанову адклікана, пакуль вы згаджаліся. Гульні не будзе.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Прапанаваць гульцу %1 згуляць яшчэ раз, не разрываючы злучэння? «Не» — адкрыць сеткавую гульню як звычайна.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>Гулец %1 прапануе згуляць яшчэ раз. Гуляем?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>супернік: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>чакаем: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>рэванш: ваш ход</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>рэванш: ходзіць %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(піша надта часта: частка радкоў не паказана)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Гульня суперніка не ўмее размаўляць</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Размова — толькі ў сеткавай гульні</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Пакінуць флот мінулай гульні? «Не» — расставіць новы (клавіша A ставіць астатнія караблі выпадкова).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>расстаноўка: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Выкарыстанне: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невядомы параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невядомыя параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Няма значэння пасля «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Лішняе значэнне пасля «%1».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Адмяніць</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Паўтарыць</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Выразаць</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Капіяваць</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Уставіць</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Выдаліць</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вылучыць усё</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Новы асабісты рэкорд на ўзроўні «%1»! Стрэлаў да перамогі: %2, папярэдні рэкорд: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Запіс гульняў «%1» не ўдаецца прачытаць або запісаць. Ён пакінуты як ёсць, і гульні гэтага запуску ў яго не запісваюцца.</translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>Placing. Press &quot;Ships&quot; and place your ten ships: one four-decker, two three-deckers, three two-deckers and four one-deckers. A ship follows the mouse, the right button turns it, the left one places it. Ships may not touch, not even at their corners. The A key places the ships left at random.

Turns. Fire at the right board. A hit (hit or sunk) - fire again; a miss - the opponent&apos;s turn. The water around a sunk ship is marked by itself. Whoever first sinks all ten ships wins.

Rating. At the end of a game your rating shows: how many of your shots hit, in per cent. After a win you may write your name into the champions table, which keeps the 15 best results. It is shown in the side panel (the arrow button at the top right).

Keys. Tab - over the buttons and boards, arrows - the ship or the aiming frame, Enter - place the ship or fire, Space or R - turn the ship, A - place the rest, S - sound, Ctrl+N - a game against the computer, Ctrl+= and Ctrl+- - larger and smaller, Ctrl+0 - the natural size, F1 - this page, F10 - minimise, Ctrl+Q - quit.

Network game. Press &quot;Network&quot;. &quot;Create&quot; - wait for an opponent, &quot;Connect&quot; - join a game from the list. Games on one local network find each other by themselves. Whoever created the game fires first.

Over the internet. The opponent behind a router presses &quot;By address&quot; and types the address of whoever created the game. The creator&apos;s router and firewall must let the ports 20001 (TCP) and 20000 (UDP) through.</source>
        <translation>Расстаноўка. Націсніце «Караблі» і расстаўце свае дзесяць караблёў: адзін чатырохпалубны, два трохпалубныя, тры двухпалубныя і чатыры аднапалубныя. Карабель ідзе за мышшу, правая кнопка яго паварочвае, левая ставіць. Караблі не датыкаюцца адзін да аднаго нават вугламі. Клавіша A расстаўляе астатнія караблі наўздагад.

Хады. Страляйце па правым полі. Трапілі (параніў або забіў) — страляйце яшчэ, міма — ход суперніка. Вада вакол патопленага карабля пазначаецца сама. Хто першы патопіць усе дзесяць караблёў, той і выйграў.

Рэйтынг. У канцы гульні паказваецца рэйтынг: колькі працэнтаў вашых стрэлаў трапілі. Пасля перамогі можна ўпісаць сваё імя ў табліцу чэмпіёнаў, дзе 15 лепшых вынікаў. Яе відаць у бакавой панэлі (кнопка са стрэлкай уверсе справа).

Клавішы. Tab — па кнопках і палях, стрэлкі — карабель або рамка прыцэла, Enter — паставіць карабель або стрэліць, прабел або R — павярнуць карабель, A — расставіць астатнія, S — гук, Ctrl+N — гульня з камп&apos;ютарам, Ctrl+= і Ctrl+- — буйней і драбней, Ctrl+0 — звычайны памер, F1 — гэтая старонка, F10 — згарнуць, Ctrl+Q — выхад.

Гульня па сетцы. Націсніце «Сетка». «Стварыць» — чакаць суперніка, «Далучыцца» — увайсці ў гульню са спіса. Гульні ў адной лакальнай сетцы знаходзяць адна адну самі. Першым страляе той, хто стварыў гульню.

Праз інтэрнэт. Супернік за роўтарам націскае «Па адрасе» і ўводзіць адрас таго, хто стварыў гульню. У стваральніка гульні роўтар і брандмаўэр павінны прапускаць порты 20001 (TCP) і 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як гуляць</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Захаваць у CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Ачысціць запіс...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статыстыка</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Вашы гульні</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Захаваць запіс гульняў</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Не ўдалося запісаць запіс гульняў у «%1».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Ачысціць запіс гульняў (усяго гульняў: %1)? Табліца чэмпіёнаў застанецца як ёсць.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>часцей за ўсё %1; ніводнага разу — клетак: %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкі</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звычайны</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Цяжкі</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Па сетцы</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Супернік</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Згуляна</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выйграна</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Доля перамог</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Стрэлаў да перамогі</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Лепшая гульня</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Трапнасць</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Лепшая серыя</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: згуляна %2, выйграна %3, доля перамог %4, стрэлаў да перамогі ў сярэднім %5, лепшая гульня %6, трапнасць %7, найдаўжэйшая серыя перамог %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Стрэлаў да перамогі, апошнія перамогі (да %1)</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: перамог пакуль няма.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; трэнд: %3 стрэлу за гульню.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Дзе стаялі вашы караблі</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Куды вы страляеце найперш</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Гульняў пакуль няма.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Вашы караблі, гульняў: %1; %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Стрэлаў пакуль няма.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Вашы першыя стрэлы (да %1 за гульню), гульняў: %2; %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Так: цяжкі камп&apos;ютар ужо ведае, дзе вы хаваеце караблі. Яго першыя здагадкі знаходзяць вашы караблі ў %1 раза часцей за выпадковыя.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Не: цяжкі камп&apos;ютар пакуль не ведае, дзе вы хаваеце караблі. Яго першыя здагадкі знаходзяць вашы караблі ў %1 раза часцей за выпадковыя.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Пакуль не: цяжкі камп&apos;ютар бачыў вашых флатоў: %1, гэтага мала, каб зразумець, дзе вы хаваеце караблі.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Запіс гульняў не вядзецца: табліца чэмпіёнаў таксама не захоўваецца.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Запіс гульняў «%1» не ўдаецца прачытаць. Ён пакінуты як ёсць.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Размова</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Сказаць</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Тэкст, потым Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Закрыць гульню (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Згарнуць (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрыць</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>згарнуць</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>панэль</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>пераключыць спіс</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Патоплена вашых: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Патоплена ў праціўніка: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — марскі бой, каманда Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Забіта:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Закрыць панэль (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Адкрыць панэль: ход гульні і чэмпіёны (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Пераключыць: ход гульні або чэмпіёны (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Выключыць гук (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Уключыць гук (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>гук</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Файл табліцы чэмпіёнаў у папцы «%1» можна толькі чытаць. Вынік не захаваны.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Не ўдалося запісаць табліцу чэмпіёнаў у папку «%1». Вынік відаць да выхаду з гульні; пры выхадзе запіс будзе паўтораны.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Табліца чэмпіёнаў занятая іншай запушчанай копіяй гульні. Вынік не захаваны.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Файл табліцы чэмпіёнаў не ўдаецца адкрыць. Вынік не захаваны.</translation>
    </message>
</context>
</TS>
