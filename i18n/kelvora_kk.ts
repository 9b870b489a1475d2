<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Kelvora туралы</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Кемелерді орналастыру: «Кемелер»
Компьютермен ойын: «Бір ойыншы»
Желідегі ойын: «Желі»
Авторы: Kelvora командасы</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Қалай ойнау керек</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Нұсқа %1</translation>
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
        <translation>«%1» бумасын жасау немесе оған жазу мүмкін болмады. Чемпиондар кестесі сақталмайды.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Рекордтарыңыз (атыс)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: жеңіске дейінгі атыс %2, %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: әзірге жеңіс жоқ</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>сіздің алаңыңыз</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>қарсыластың алаңы</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>жолдар %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>бағандар 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>мүлт</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>жаралы</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>батқан</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>бос</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>кеме</translation>
    </message>
    <message>
        <source>water</source>
        <translation>су</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>атылмаған</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, контур</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, контур сыймайды</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Аты</translation>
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
        <translation>Компьютерге немесе жергілікті желідегі Kelvora-ның басқа көшірмесіне қарсы теңіз шайқасы.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Осы анықтаманы көрсетіп, шығу.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Нұсқаны көрсетіп, шығу.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Чемпиондар кестесі Data.dat-ты &lt;бума&gt; бумасында сақтау, ол жоқ болса, жасалады.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>бума</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Чемпиондар кестесін $XDG_DATA_HOME/kelvora ішінде сақтау (айнымалы берілмесе, ~/.local/share/kelvora ішінде).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>&lt;тіл&gt; тілінде сөйлеу, мына тілдердің бірі: %1; әдепкіде жұмыс үстелінің тілінде.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>тіл</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Артық аргумент: «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir мен --user-data бірін-бірі жоққа шығарады.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora «%1» тілін білмейді; оның тілдері: %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Алдымен кемелеріңізді орналастырыңыз</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>оң жақ — бұру</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Бірінші сіз бастайсыз ба???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Құттықтаймын. Сен жеңдің. :-))) Сенің рейтингің: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Өкінішке орай, сен жеңілдің. :-(( Сенің рейтингің: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Сіздің жүрісіңіз</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Компьютердің жүрісі</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Қарсыластың жүрісі</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Флот дайын</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>%1 палубалы, тағы %n</numerusform>
            <numerusform>%1 палубалы, тағы %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Ойыншы күтілуде</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Ағымдағы ойынды тоқтату керек пе?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Бұрынғы флоттарыңыздың файлын оқу мүмкін емес. Ол сол күйінде қалады, ал компьютер флоттарыңыздан үйренбейді.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Кездейсоқ орналастыру</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Жаңадан бастағандарға: кездейсоқ атады және жаралы кемені батырып бітіреді</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Кемелер әлі қай жерде тұра алатынын іздейді және оларды қайда жасыратыныңызды есте сақтайды; мұндағы жеңіс қалыпты деңгейдегідей бағаланады</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Бұрынғы компьютер: шахмат тәртібімен іздеу және батырып бітіру</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>оңай</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>қиын</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>қалыпты</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Компьютер деңгейі</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Компьютермен ойын (Ctrl+N), деңгей: %1. Деңгейді таңдау: оң жақ батырма немесе Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>деңгей: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Кемелер</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Кемелерді қайта орналастыру</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Желі</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Жергілікті желідегі ойын</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Бір ойыншы</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Компьютермен ойын (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Көмек</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Ойын туралы (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Иә</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Жоқ</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>СІЗ</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>КОМП</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>ҚАРС</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>мүлт</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>жаралады</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>батырды</translation>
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
        <translation>Атыңызды енгізіңіз</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Нәтижені жазу</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Атта латын және орыс әріптері, цифрлар мен тыныс белгілері болуы мүмкін.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Байланысты үзгіңіз келе ме?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Серверді жасау мүмкін емес</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Ойыншы қосылды!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Желідегі ойын. Осы компьютердің IP-і: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Қолжетімді серверлер жоқ</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Қосылатын серверді таңдаңыз</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>IP мекенжайын енгізіңіз</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Ойынды бастауға болады</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Серверге қосылу мүмкін емес</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Байланыс үзілді</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Интернеттегі ойыншылар бұл серверге қосыла алмайды. IPv6 немесе екінші ойыншыдағы сервер көмектесуі мүмкін</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Интернеттегі ойыншылар бұл серверге қосыла алмайды: роутер осы компьютердің IPv6 мекенжайын жабық ұстайды. Екінші ойыншыдағы сервер көмектесуі мүмкін</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Серверге қосылу мүмкін емес: мұндай атау жоқ</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Серверге қосылу мүмкін емес: серверге жол жоқ</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Серверге қосылу мүмкін емес: сервер бас тартты</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Серверге қосылу мүмкін емес: сервер жауап бермейді</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>сервер аты не мекенжайы</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Сервердің мекенжайы жарамсыз</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Серверге қосылу мүмкін емес: атаулар сервері жауап бермейді</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 серверіне қосылуда…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Шығу</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Жасау</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Қосылу</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Мекенжаймен</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Жаңарту</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Желідегі серверлер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Желідегі ойын</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Роутердегі порттарды ашу</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Бұл компьютер:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Ойын барысы</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Чемпиондар</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Сөйлесу</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Қарсылас</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1: тағы бір ойын болмайды.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1: тағы ойнау ұсынысы қайтарылды.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1: жауап жоқ, тағы ойнау ұсынысы қайтарылды.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1: сіз келіскенше ұсыныс қайтарылды. Ойын болмайды.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>%1 ойыншысына байланысты үзбей тағы ойнауды ұсыну керек пе? «Жоқ» — желілік ойынды әдеттегідей ашу.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 ойыншысы тағы ойнауды ұсынады. Ойнаймыз ба?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>қарсылас: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>күтеміз: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>реванш: сіз бастайсыз</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>реванш: %1 бастайды</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Сіз</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(тым жиі жазады: кейбір жолдар көрсетілмеді)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Қарсыластың ойыны сөйлесе алмайды</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Сөйлесу — тек желілік ойында</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Өткен ойынның флоты қалсын ба? «Жоқ» — жаңасын орналастырасыз (A пернесі қалған кемелерді кездейсоқ қояды).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>орналастыруда: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Қолданылуы: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметрлер]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметрлер:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Белгісіз параметр: «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Белгісіз параметрлер: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>«%1» кейін мән жоқ.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>«%1» кейін артық мән бар.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Болдырмау</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Қайталау</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Қиып алу</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Кө&amp;шіру</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Кі&amp;рістіру</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Барлығын белгілеу</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>«%1» деңгейінде жаңа жеке рекорд! Жеңіске дейінгі атыс: %2, бұрынғы рекорд: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>«%1» ойындар жазбасын оқу не жазу мүмкін емес. Ол сол күйінде қалдырылды, бұл іске қосудың ойындары оған жазылмайды.</translation>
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
        <translation>Орналастыру. «Кемелер» батырмасын басып, он кемеңізді орналастырыңыз: бір төрт палубалы, екі үш палубалы, үш екі палубалы және төрт бір палубалы кеме. Кеме тышқанның соңынан жүреді, оң жақ батырма оны бұрады, сол жағы қояды. Кемелер бір-біріне, тіпті бұрыштарымен де тимейді. A пернесі қалған кемелерді кездейсоқ қояды.

Жүрістер. Оң жақтағы алаңға атыңыз. Тиді (жаралады не батырды) — тағы атыңыз, мүлт — қарсыластың жүрісі. Батқан кеменің айналасындағы су өзі белгіленеді. Он кеменің бәрін бірінші батырған жеңеді.

Рейтинг. Ойын соңында рейтинг көрсетіледі: атқан оқтарыңыздың неше пайызы тигені. Жеңістен кейін атыңызды 15 үздік нәтиже сақталатын чемпиондар кестесіне жазуға болады. Ол бүйірлік панельде көрінеді (жоғарғы оң жақтағы көрсеткі батырмасы).

Пернелер. Tab — батырмалар мен алаңдар бойынша, көрсеткілер — кеме немесе көздеу жақтауы, Enter — кемені қою немесе ату, бос орын немесе R — кемені бұру, A — қалғанын орналастыру, S — дыбыс, Ctrl+N — компьютермен ойын, Ctrl+= және Ctrl+- — үлкейту және кішірейту, Ctrl+0 — қалыпты өлшем, F1 — осы бет, F10 — жиыру, Ctrl+Q — шығу.

Желідегі ойын. «Желі» батырмасын басыңыз. «Жасау» — қарсыласты күту, «Қосылу» — тізімдегі ойынға кіру. Бір жергілікті желідегі ойындар бірін-бірі өздері табады. Ойынды жасаған бірінші атады.

Интернет арқылы. Роутердің артындағы қарсылас «Мекенжаймен» батырмасын басып, ойынды жасаған адамның мекенжайын енгізеді. Ойынды жасаған адамның роутері мен брандмауэрі 20001 (TCP) және 20000 (UDP) порттарын өткізуі керек.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Қалай ойнау керек</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>CSV ретінде сақтау...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Жазбаны тазалау...</translation>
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
        <translation>Сіздің ойындарыңыз</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Ойындар жазбасын сақтау</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV файлдары (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Ойындар жазбасын «%1» ішіне жазу мүмкін болмады.</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Ойындар жазбасын тазалау керек пе (барлық ойын: %1)? Чемпиондар кестесі сол күйінде қалады.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>ең жиі %1; бірде-бір рет болмаған ұяшық: %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Жеңіл</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Қалыпты</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Қиын</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Желі</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Қарсылас</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Ойналды</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Жеңіс</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Жеңіс үлесі</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Жеңіске дейінгі атыс</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Үздік ойын</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Дәлдік</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Үздік серия</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: ойналды %2, жеңіс %3, жеңіс үлесі %4, жеңіске дейінгі атыс орта есеппен %5, үздік ойын %6, дәлдік %7, ең ұзақ жеңіс сериясы %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Жеңіске дейінгі атыс, соңғы жеңістер (%1 дейін)</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: әзірге жеңіс жоқ.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; үрдіс: ойынға %3 атыс.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Кемелеріңіз қай жерде тұрды</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Алдымен қайда атасыз</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Әзірге ойын жоқ.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Кемелеріңіз, ойын: %1; %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Әзірге атыс жоқ.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Алғашқы атыстарыңыз (ойынға %1 дейін), ойын: %2; %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Иә: қиын компьютер кемелеріңізді қайда жасыратыныңызды біледі. Оның алғашқы болжамдары кемелеріңізді кездейсоқтан %1 есе жиі табады.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Жоқ: қиын компьютер кемелеріңізді қайда жасыратыныңызды әлі білмейді. Оның алғашқы болжамдары кемелеріңізді кездейсоқтан %1 есе жиі табады.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Әзірге жоқ: қиын компьютер флоттарыңызды көрді: %1, бұл кемелерді қайда жасыратыныңызды білуге аз.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Ойындар жазбасы жүргізілмейді: чемпиондар кестесі де сақталмайды.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>«%1» ойындар жазбасын оқу мүмкін емес. Ол сол күйінде қалдырылды.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Сөйлесу</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Айту</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Мәтін, сосын Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Ойынды жабу (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Жиыру (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>жабу</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>жиыру</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>панель</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>тізімді ауыстыру</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Батқан кемелеріңіз: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Қарсыластың батқан кемелері: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — теңіз шайқасы, Kelvora командасы</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Батқан:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Панельді жабу (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Панельді ашу: ойын барысы және чемпиондар (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Ауыстыру: ойын барысы немесе чемпиондар (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Дыбысты өшіру (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Дыбысты қосу (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>дыбыс</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>«%1» бумасындағы чемпиондар кестесінің файлын тек оқуға болады. Нәтиже сақталмады.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Чемпиондар кестесін «%1» бумасына жазу мүмкін болмады. Нәтиже ойыннан шыққанша көрінеді; шыққанда жазу қайталанады.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Чемпиондар кестесін ойынның іске қосылған басқа көшірмесі ұстап тұр. Нәтиже сақталмады.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Чемпиондар кестесінің файлын ашу мүмкін емес. Нәтиже сақталмады.</translation>
    </message>
</context>
</TS>
