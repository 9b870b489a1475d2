<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Про Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Розставити кораблі: «Кораблі»
Гра з комп&apos;ютером: «Один гравець»
Гра в мережі: «Мережа»
Автор: команда Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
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
        <translation>Не вдалося створити теку «%1» або записати в неї. Таблиця чемпіонів не зберігається.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Ваші рекорди (пострілів)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: пострілів до перемоги %2, %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: перемог ще немає</translation>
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
        <translation>поле суперника</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>рядки %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>стовпці 1 2 3 4 5 6 7 8 9 10</translation>
    </message>
    <message>
        <source>abcdefghij</source>
        <extracomment>The ten letters of the board&apos;s rows, top to bottom, in the alphabet players of the language name cells with.</extracomment>
        <translation>абвгдежзик</translation>
    </message>
</context>
<context>
    <name>BoardCell</name>
    <message>
        <source>miss</source>
        <translation>мимо</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>поранений</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>убитий</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>корабель</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>не обстріляна</translation>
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
        <translation>Імʼя</translation>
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
        <translation>Морський бій проти комп&apos;ютера або іншої копії Kelvora в локальній мережі.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Зберігати таблицю чемпіонів Data.dat у теці &lt;тека&gt;, створивши її, якщо її немає.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Зберігати таблицю чемпіонів у $XDG_DATA_HOME/kelvora (у ~/.local/share/kelvora, якщо змінну не задано).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Розмовляти мовою &lt;мова&gt;, однією з %1; типово — мовою робочого столу.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Зайвий аргумент «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir і --user-data виключають одне одного.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora не знає мови «%1»; її мови: %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Спершу розставте свої кораблі</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>права — поворот</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Ви ходите першим???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Вітаю. Ти виграв. :-))) Твій рейтинг: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>На жаль, ти програв. :-(( Твій рейтинг: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваш хід</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Хід комп&apos;ютера</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Хід суперника</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Флот готовий</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>%1-палубний, ще %n</numerusform>
            <numerusform>%1-палубний, ще %n</numerusform>
            <numerusform>%1-палубний, ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Чекаємо на гравця</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Перервати поточну гру?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Файл ваших минулих флотів неможливо прочитати. Його залишено як є, і комп’ютер не вчиться на ваших флотах.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Розставити випадково</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Для новачків: стріляє навмання й добиває поранений корабель</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Шукає, де ще можуть стояти кораблі, і запам&apos;ятовує, де ви їх ховаєте; перемога тут важить, як на звичайному</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Колишній комп&apos;ютер: пошук у шаховому порядку й добивання</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>легкий</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>важкий</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>звичайний</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Рівень комп&apos;ютера</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Гра з комп&apos;ютером (Ctrl+N), рівень: %1. Вибрати рівень: права кнопка або Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>рівень: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Кораблі</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Розставити свої кораблі наново</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Гра в локальній мережі</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Один гравець</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Гра з комп&apos;ютером (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Про гру (F1)</translation>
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
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>ВИ</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>КОМП</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>СУП</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>мимо</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>поранив</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>убив</translation>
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
        <translation>Введіть своє ім&apos;я</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Запис результату</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Ім&apos;я може містити латинські й кириличні літери, цифри та розділові знаки.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Розірвати з&apos;єднання?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Не вдалося створити сервер</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Гравець приєднався!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Мережева гра. IP цього комп&apos;ютера: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Немає доступних серверів</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Виберіть сервер для під&apos;єднання</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Введіть IP-адресу</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Можна починати гру</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Не вдалося з&apos;єднатися із сервером</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>З&apos;єднання розірвано</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Гравці з інтернету не зможуть під&apos;єднатися до цього сервера. Допоможе IPv6 або сервер у іншого гравця</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Гравці з інтернету не зможуть під&apos;єднатися до цього сервера: роутер тримає IPv6-адресу цього комп&apos;ютера закритою. Допоможе сервер у іншого гравця</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Не вдалося з&apos;єднатися із сервером: такого імені немає</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Не вдалося з&apos;єднатися із сервером: немає шляху до сервера</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Не вдалося з&apos;єднатися із сервером: сервер відмовив</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Не вдалося з&apos;єднатися із сервером: сервер не відповідає</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>ім&apos;я або адреса сервера</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Неправильна адреса сервера</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Не вдалося з&apos;єднатися із сервером: сервер імен не відповідає</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Підключення до %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під&apos;єднатися</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>За адресою</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Сервери в мережі</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Мережева гра</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Відкрити порти на роутері</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Цей комп’ютер:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Хід гри</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Чемпіони</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Розмова</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1: ще однієї гри не буде.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1: пропозицію зіграти ще раз відкликано.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1: відповіді немає, пропозицію зіграти ще раз відкликано.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1: пропозицію відкликано, поки ви погоджувалися. Гри не буде.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Запропонувати гравцеві %1 зіграти ще раз, не розриваючи з&apos;єднання? «Ні» — відкрити мережеву гру як завжди.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>Гравець %1 пропонує зіграти ще раз. Граємо?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>суперник: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>чекаємо: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>реванш: ваш хід</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>реванш: ходить %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(пише надто часто: частину рядків не показано)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Гра суперника не вміє розмовляти</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Розмова — лише в мережевій грі</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Залишити флот минулої гри? «Ні» — розставити новий (клавіша A ставить решту кораблів випадково).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>розстановка: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметри]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Бракує значення після «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Зайве значення після «%1».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Новий особистий рекорд на рівні «%1»! Пострілів до перемоги: %2, попередній рекорд: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Запис ігор «%1» не вдається прочитати або записати. Його залишено як є, і ігри цього запуску до нього не записуються.</translation>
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
        <translation>Розстановка. Натисніть «Кораблі» й розставте свої десять кораблів: один чотирипалубний, два трипалубні, три двопалубні й чотири однопалубні. Корабель іде за мишею, права кнопка його повертає, ліва ставить. Кораблі не торкаються один одного навіть кутами. Клавіша A розставляє решту кораблів навмання.

Ходи. Стріляйте по правому полю. Влучили (поранив або вбив) — стріляйте ще, мимо — хід суперника. Вода навколо потопленого корабля позначається сама. Хто першим потопить усі десять кораблів, той і виграв.

Рейтинг. Наприкінці гри з&apos;являється рейтинг: скільки відсотків ваших пострілів влучили. Після перемоги можна вписати своє ім&apos;я в таблицю чемпіонів, де 15 найкращих результатів. Її видно в бічній панелі (кнопка зі стрілкою вгорі праворуч).

Клавіші. Tab — по кнопках і полях, стрілки — корабель або рамка прицілу, Enter — поставити корабель або вистрілити, пробіл або R — повернути корабель, A — розставити решту, S — звук, Ctrl+N — гра з комп&apos;ютером, Ctrl+= і Ctrl+- — більше й менше, Ctrl+0 — звичайний розмір, F1 — ця сторінка, F10 — згорнути, Ctrl+Q — вихід.

Мережева гра. Натисніть «Мережа». «Створити» — чекати на суперника, «Під&apos;єднатися» — увійти в гру зі списку. Ігри в одній локальній мережі знаходять одна одну самі. Першим стріляє той, хто створив гру.

Через інтернет. Суперник за роутером натискає «За адресою» й вводить адресу того, хто створив гру. У творця гри роутер і брандмауер мають пропускати порти 20001 (TCP) і 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Зберегти в CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Очистити запис...</translation>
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
        <translation>Ваші ігри</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Зберегти запис ігор</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Не вдалося записати запис ігор у «%1».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Очистити запис ігор (усього ігор: %1)? Таблиця чемпіонів залишиться як є.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>найчастіше %1; жодного разу — клітинок: %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Важкий</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Суперник</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Зіграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Виграно</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Частка перемог</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Пострілів до перемоги</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Найкраща гра</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Влучність</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Найкраща серія</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: зіграно %2, виграно %3, частка перемог %4, пострілів до перемоги в середньому %5, найкраща гра %6, влучність %7, найдовша серія перемог %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Пострілів до перемоги, останні перемоги (до %1)</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: перемог поки немає.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; тренд: %3 пострілу за гру.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Де стояли ваші кораблі</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Куди ви стріляєте насамперед</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Ігор поки немає.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Ваші кораблі, ігор: %1; %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Пострілів поки немає.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Ваші перші постріли (до %1 за гру), ігор: %2; %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Так: важкий комп&apos;ютер уже знає, де ви ховаєте кораблі. Його перші здогади знаходять ваші кораблі в %1 раза частіше за випадкові.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Ні: важкий комп&apos;ютер поки не знає, де ви ховаєте кораблі. Його перші здогади знаходять ваші кораблі в %1 раза частіше за випадкові.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Поки ні: важкий комп&apos;ютер бачив ваших флотів: %1, цього замало, щоб зрозуміти, де ви ховаєте кораблі.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Запис ігор не ведеться: таблиця чемпіонів теж не зберігається.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Запис ігор «%1» не вдається прочитати. Його залишено як є.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Розмова</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Сказати</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Текст, потім Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Закрити гру (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Згорнути (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>закрити</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>згорнути</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>панель</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>перемкнути список</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Потоплено ваших: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Потоплено в суперника: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — морський бій, команда Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Вбито:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Закрити панель (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Відкрити панель: хід гри й чемпіони (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Перемкнути: хід гри або чемпіони (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Вимкнути звук (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Увімкнути звук (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Файл таблиці чемпіонів у теці «%1» можна лише читати. Результат не збережено.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Не вдалося записати таблицю чемпіонів у теку «%1». Результат видно до виходу з гри; під час виходу запис буде повторено.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Таблицю чемпіонів зайняла інша запущена копія гри. Результат не збережено.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Файл таблиці чемпіонів не вдається відкрити. Результат не збережено.</translation>
    </message>
</context>
</TS>
