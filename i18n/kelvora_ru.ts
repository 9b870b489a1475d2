<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora************** Расстановка кораблей-&quot;Корабли&quot; Игра   с   компом  -  &quot;Один игрок&quot; Сетевая      игра      -     &quot;Сеть&quot; Автор: команда Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Не удалось создать папку «%1» или записать в неё. Таблица чемпионов не сохраняется.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Ваши рекорды, выстрелов</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: выстрелов до победы %2, %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: побед пока нет</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>ваше поле</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>поле противника</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>строки %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>столбцы 1 2 3 4 5 6 7 8 9 10</translation>
    </message>
    <message>
        <source>abcdefghij</source>
        <extracomment>The ten letters of the board&apos;s rows, top to bottom, in the alphabet players of the language name cells with.</extracomment>
        <translation>abcdefghik</translation>
    </message>
</context>
<context>
    <name>BoardCell</name>
    <message>
        <source>miss</source>
        <translation>промах</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>ранен</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>убит</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>корабль</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>не обстреляна</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, контур</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, контур не встанет</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Рейтинг</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Морской бой против компьютера или другой копии Kelvora в локальной сети.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Хранить таблицу чемпионов Data.dat в папке &lt;папка&gt;, создав её, если её нет.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Хранить таблицу чемпионов в $XDG_DATA_HOME/kelvora (в ~/.local/share/kelvora, если переменная не задана).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Говорить на языке &lt;язык&gt;, одном из %1; по умолчанию на языке рабочего стола.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir и --user-data исключают друг друга.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora не знает языка «%1»; её языки: %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Расставьте сначала свои корабли</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>правая — поворот</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Вы первым начнете???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Поздаравляю. Ты выйграл. :-))) Твой рейтинг: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>К сожалению ты проиграл. :-(( Твой рейтинг: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваш ход</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Ход компа</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Ход cоперника</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Флот готов</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>%1-палубный, ещё %n</numerusform>
            <numerusform>%1-палубный, ещё %n</numerusform>
            <numerusform>%1-палубный, ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Ожидание соерника</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Прервать текущую игру?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Файл ваших прошлых флотов невозможно прочитать. Он оставлен как есть, и компьютер не учится на ваших флотах.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Расставить случайно</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Для новичков: стреляет наугад и добивает раненый корабль</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Ищет, где корабли ещё могут стоять, и запоминает, где вы их прячете; победа здесь ценится, как и на обычном</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Прежний компьютер: шахматный поиск и добивание</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкий</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>трудный</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Уровень компьютера</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Игра с компьютером (Ctrl+N), уровень: %1. Выбрать уровень: правая кнопка или Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>уровень: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>корабли</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Расставить свои корабли заново</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>сеть</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Игра по локальной сети</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>один игрок</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Игра с компьютером (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>хэлп</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Об игре (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>КОМП</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>СОП</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>промах</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>ранил</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>убил</translation>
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
        <translation>Введите своё имя</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Запись результата</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Имя может содержать латинские и русские буквы, цифры и знаки препинания.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Желаете прервать соединение?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Невозможно создать сервер</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Присоединился игрок!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Сетевая игра. IP компа: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Нету доступных серверов</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Выделите сервер для подключения</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Введите IP адресс</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Можно начать играть</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Невозможно соединиться с сервером</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Игроки из интернета не смогут подключиться к этому серверу. Может помочь IPv6 или сервер у другого игрока</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Игроки из интернета не смогут подключиться к этому серверу: роутер держит IPv6-адрес этого компьютера закрытым. Может помочь сервер у другого игрока</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Невозможно соединиться с сервером: нет такого имени</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Невозможно соединиться с сервером: сервер имён не отвечает</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Невозможно соединиться с сервером: нет пути к серверу</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Невозможно соединиться с сервером: сервер отказал</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Невозможно соединиться с сервером: сервер не отвечает</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>имя или адрес сервера</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Неверный адрес сервера</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Подкл.вручную</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Список созданных серверов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Открыть порты на роутере</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Этот компьютер:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>История игры</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Чемпионы</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Разговор</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1: ещё одной игры не будет.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1: предложение сыграть ещё раз отозвано.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1: ответа нет, предложение сыграть ещё раз отозвано.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1: предложение отозвано, пока вы соглашались. Игры не будет.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Предложить игроку %1 сыграть ещё раз, не разрывая соединения? «Нет» — открыть сетевую игру как обычно.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>Игрок %1 предлагает сыграть ещё раз. Играем?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>соперник: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>ждём ответа: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>реванш: ваш ход</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>реванш: ходит %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(пишет слишком часто: часть строк не показана)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Игра соперника не умеет разговаривать</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Разговор — только в сетевой игре</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Оставить флот прошлой игры? «Нет» — расставить новый (клавиша A ставит оставшиеся корабли как попало).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>расстановка: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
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
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Новый личный рекорд на уровне «%1»! Выстрелов до победы: %2, прежний рекорд: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Запись игр «%1» не удаётся прочитать или записать. Она оставлена как есть, и игры этого запуска в неё не записываются.</translation>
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
        <translation>Расстановка. Нажмите «корабли» и расставьте свои десять кораблей: один четырёхпалубный, два трёхпалубных, три двухпалубных и четыре однопалубных. Корабль идёт за мышью, правая кнопка его поворачивает, левая ставит. Корабли не касаются друг друга даже углами. Клавиша A ставит оставшиеся корабли как попало.

Ходы. Стреляйте по правому полю. Попали (ранил или убил) — стреляйте ещё, промах — ход противника. Вода вокруг убитого корабля отмечается сама. Кто первым потопит все десять кораблей, тот и выиграл.

Рейтинг. В конце игры показывается рейтинг: сколько процентов ваших выстрелов попали. После победы можно вписать своё имя в таблицу чемпионов, там 15 лучших результатов. Её видно в боковой панели (кнопка со стрелкой вверху справа).

Клавиши. Tab — по кнопкам и полям, стрелки — корабль или рамка прицела, Enter — поставить корабль или выстрелить, пробел или R — повернуть корабль, A — расставить остальные, S — звук, Ctrl+N — игра с компом, Ctrl+= и Ctrl+- — крупнее и мельче, Ctrl+0 — обычный размер, F1 — эта страница, F10 — свернуть, Ctrl+Q — выход.

Сетевая игра. Нажмите «сеть». «Создать» — ждать соперника, «Подключиться» — войти в игру из списка. Игры в одной локальной сети находят друг друга сами. Первым стреляет тот, кто создал игру.

Через интернет. Соперник за роутером жмёт «Подкл.вручную» и вводит адрес того, кто создал игру. У создавшего на роутере и в брандмауэре должны быть открыты порты 20001 (TCP) и 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Сохранить в CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Очистить запись...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ваши игры</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Сохранить запись игр</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Не удалось записать запись игр в «%1».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Очистить запись игр (всего игр: %1)? Таблица чемпионов останется как есть.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>чаще всего %1; ни разу — клеток: %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудный</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>По сети</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Доля побед</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Выстрелов до победы</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Лучшая игра</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Меткость</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Лучшая серия</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: сыграно %2, выиграно %3, доля побед %4, выстрелов до победы в среднем %5, лучшая игра %6, меткость %7, самая длинная серия побед %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Выстрелов до победы (последние %1)</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: побед пока нет.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; тренд: %3 выстрела за игру.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Где стояли ваши корабли</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Куда вы стреляете первым делом</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Игр пока нет.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Ваши корабли, игр: %1; %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Выстрелов пока нет.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Ваши первые выстрелы (до %1 за игру), игр: %2; %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Да: трудный компьютер уже знает, где вы прячете корабли. Его первые догадки находят ваши корабли в %1 раза чаще случайных.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Нет: трудный компьютер пока не знает, где вы прячете корабли. Его первые догадки находят ваши корабли в %1 раза чаще случайных.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Пока нет: трудный компьютер видел ваших флотов: %1, этого мало, чтобы понять, где вы прячете корабли.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Запись игр не ведётся: таблица чемпионов тоже не хранится.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Запись игр «%1» не удаётся прочитать. Она оставлена как есть.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Разговор</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Сказать</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Текст, затем Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Закрыть игру (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Свернуть (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрыть</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>свернуть</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>панель</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>переключить список</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Убито ваших: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Убито у противника: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — морской бой, команда Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Убито:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Закрыть панель (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Открыть панель: история игры и чемпионы (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Переключить: история игры или чемпионы (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Выключить звук (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Включить звук (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Файл таблицы чемпионов в папке «%1» можно только читать. Результат не сохранён.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Не удалось записать таблицу чемпионов в папку «%1». Результат виден до выхода из игры; при выходе запись будет повторена.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Таблица чемпионов занята другой запущенной копией игры. Результат не сохранён.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Файл таблицы чемпионов не удаётся открыть. Результат не сохранён.</translation>
    </message>
</context>
</TS>
