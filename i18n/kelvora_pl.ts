<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>O Kelvorze</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Ustawianie statków: „Statki”
Gra z komputerem: „Jeden gracz”
Gra w sieci: „Sieć”
Autor: zespół Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Nie można utworzyć folderu „%1” ani w nim zapisać. Tabela mistrzów nie jest zachowywana.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Twoje rekordy (strzały)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: strzałów do zwycięstwa %2, %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: jeszcze bez zwycięstwa</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>twoja plansza</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>plansza przeciwnika</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>wiersze %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>kolumny 1 2 3 4 5 6 7 8 9 10</translation>
    </message>
    <message>
        <source>abcdefghij</source>
        <extracomment>The ten letters of the board&apos;s rows, top to bottom, in the alphabet players of the language name cells with.</extracomment>
        <translation>abcdefghij</translation>
    </message>
</context>
<context>
    <name>BoardCell</name>
    <message>
        <source>miss</source>
        <translation>pudło</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>trafiony</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>zatopiony</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusto</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>statek</translation>
    </message>
    <message>
        <source>water</source>
        <translation>woda</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>nieostrzelane</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, zarys</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, zarys się nie mieści</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Ocena</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Gra w statki z komputerem albo z inną kopią Kelvory w sieci lokalnej.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Wypisz tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Wypisz wersję i zakończ.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Trzymaj tabelę mistrzów Data.dat w folderze &lt;folder&gt;, tworząc go, gdy go nie ma.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Trzymaj tabelę mistrzów w $XDG_DATA_HOME/kelvora (w ~/.local/share/kelvora, gdy zmienna nie jest ustawiona).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Mów w języku &lt;język&gt;, jednym z: %1; domyślnie w języku pulpitu.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir i --user-data wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora nie zna języka „%1”; zna: %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Najpierw ustaw swoje statki</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>prawy — obrót</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Zaczynasz pierwszy???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Gratulacje. Wygrałeś. :-))) Twoja ocena: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Niestety, przegrałeś. :-(( Twoja ocena: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Ruch przeciwnika</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Flota gotowa</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>Maszty: %1, został %n</numerusform>
            <numerusform>Maszty: %1, zostały %n</numerusform>
            <numerusform>Maszty: %1, zostało %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Czekam na gracza</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Przerwać bieżącą grę?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Nie można odczytać pliku Twoich dawnych flot. Zostaje bez zmian, a komputer nie uczy się na Twoich flotach.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Ustaw losowo</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Dla początkujących: strzela na chybił trafił i dobija trafiony statek</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Szuka, gdzie statki mogą jeszcze stać, i pamięta, gdzie je chowasz; wygrana liczy się tu jak na poziomie zwykłym</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Dawny komputer: szukanie w szachownicę i dobijanie</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Poziom komputera</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Gra z komputerem (Ctrl+N), poziom: %1. Wybór poziomu: prawy przycisk albo Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>poziom: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Statki</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Ustaw swoje statki od nowa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Gra w sieci lokalnej</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Jeden gracz</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Gra z komputerem (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>O grze (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>TY</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>KOMP</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>PRZ</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>pudło</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>trafiony</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>zatopiony</translation>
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
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Zapis wyniku</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Imię może zawierać litery łacińskie i cyrylicę, cyfry oraz znaki interpunkcyjne.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Czy przerwać połączenie?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Nie można utworzyć serwera</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Dołączył gracz!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Gra w sieci. IP tego komputera: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Brak dostępnych serwerów</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Wybierz serwer, z którym się połączyć</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Wpisz adres IP</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Można zaczynać grę</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Połączenie zostało zerwane</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Gracze z internetu nie połączą się z tym serwerem. Może pomóc IPv6 albo serwer u drugiego gracza</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Gracze z internetu nie połączą się z tym serwerem: router trzyma adres IPv6 tego komputera zamknięty. Może pomóc serwer u drugiego gracza</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Nie można połączyć się z serwerem: nie ma takiej nazwy</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Nie można połączyć się z serwerem: brak drogi do serwera</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Nie można połączyć się z serwerem: serwer odmówił</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Nie można połączyć się z serwerem: serwer nie odpowiada</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>nazwa lub adres serwera</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Nieprawidłowy adres serwera</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Nie można połączyć się z serwerem: serwer nazw nie odpowiada</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Po adresie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Serwery w sieci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Gra w sieci</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Otwórz porty na routerze</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Ten komputer:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Przebieg gry</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Mistrzowie</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Rozmowa</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 nie chce kolejnej gry.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 wycofuje propozycję kolejnej gry.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 nie odpowiada: propozycja kolejnej gry wycofana.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 wycofuje propozycję w chwili, gdy ją przyjmujesz: gra się nie zaczyna.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Zaproponować graczowi %1 kolejną grę na tym połączeniu? „Nie” otwiera grę sieciową jak dotąd.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 proponuje kolejną grę. Gramy?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>przeciwnik: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>czekam: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>zaczyna przegrany: ty</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>zaczyna przegrany: %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(pisze za szybko: część wierszy nie jest pokazana)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Gra przeciwnika nie obsługuje rozmowy</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Rozmowa tylko w grze sieciowej</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Zostawić flotę z ostatniej gry? „Nie” — rozstawiasz nową (klawisz A rozstawia pozostałe statki losowo).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>rozstawia: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Nowy rekord osobisty na poziomie „%1”! Strzałów do zwycięstwa: %2, poprzedni rekord: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Nie można odczytać ani zapisać zapisu gier „%1”. Pozostaje bez zmian, a gry z tego uruchomienia nie są w nim zapisywane.</translation>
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
        <translation>Ustawianie. Naciśnij „Statki” i ustaw swoje dziesięć statków: jeden czteromasztowiec, dwa trójmasztowce, trzy dwumasztowce i cztery jednomasztowce. Statek idzie za myszą, prawy przycisk go obraca, lewy stawia. Statki nie mogą się stykać, nawet rogami. Klawisz A ustawia pozostałe statki losowo.

Ruchy. Strzelaj w prawą planszę. Trafienie (trafiony albo zatopiony) — strzelasz dalej; pudło — ruch przeciwnika. Woda wokół zatopionego statku zaznacza się sama. Kto pierwszy zatopi wszystkie dziesięć statków, ten wygrywa.

Ocena. Na koniec gry widać twoją ocenę: ile procent twoich strzałów trafiło. Po wygranej możesz wpisać swoje imię do tabeli mistrzów, która trzyma 15 najlepszych wyników. Widać ją w panelu bocznym (przycisk ze strzałką w prawym górnym rogu).

Klawisze. Tab — po przyciskach i planszach, strzałki — statek albo celownik, Enter — postaw statek albo strzel, spacja albo R — obróć statek, A — ustaw resztę, S — dźwięk, Ctrl+N — gra z komputerem, Ctrl+= i Ctrl+- — większe i mniejsze, Ctrl+0 — zwykły rozmiar, F1 — ta strona, F10 — minimalizuj, Ctrl+Q — wyjście.

Gra w sieci. Naciśnij „Sieć”. „Utwórz” — czekaj na przeciwnika, „Połącz” — dołącz do gry z listy. Gry w jednej sieci lokalnej znajdują się same. Pierwszy strzela ten, kto utworzył grę.

Przez internet. Przeciwnik za routerem naciska „Po adresie” i wpisuje adres tego, kto utworzył grę. Router i zapora twórcy gry muszą przepuszczać porty 20001 (TCP) i 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Eksportuj jako CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Wyczyść zapis...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Twoje gry</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Eksportuj zapis gier</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać zapisu gier w „%1”.</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Wyczyścić zapis wszystkich gier (%1)? Tabela mistrzów pozostanie bez zmian.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>najczęściej %1; nigdy: pól %2.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Strzały do wygranej</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Najlepsza gra</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Celność</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Najdłuższa seria</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: rozegrane %2, wygrane %3, odsetek wygranych %4, średnio strzałów do wygranej %5, najlepsza gra %6, celność %7, najdłuższa seria wygranych %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Strzały do wygranej, ostatnie wygrane (do %1)</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: jeszcze bez wygranych.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; trend: %3 strzału na grę.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Gdzie stały twoje statki</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Gdzie strzelasz najpierw</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Jeszcze nie ma gier.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Twoje statki, gier: %1; %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Jeszcze nie ma strzałów.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Twoje pierwsze strzały (do %1 na grę), gier: %2; %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Tak: trudny komputer już wie, gdzie chowasz statki. Jego pierwsze domysły trafiają w twoje statki %1 razy częściej niż przypadek.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Nie: trudny komputer jeszcze nie wie, gdzie chowasz statki. Jego pierwsze domysły trafiają w twoje statki %1 razy częściej niż przypadek.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Jeszcze nie: trudny komputer widział twoich flot: %1, to za mało, by poznać, gdzie chowasz statki.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Zapis gier nie jest prowadzony: tabela mistrzów też nie jest przechowywana.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Nie można odczytać zapisu gier „%1”. Pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Powiedz</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Tekst, potem Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Zamknij grę (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Minimalizuj (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>minimalizuj</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>panel</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>przełącz listę</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Twoich zatopionych: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Zatopionych przeciwnika: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — statki, zespół Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Na dnie:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Zamknij panel (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Otwórz panel: przebieg gry i mistrzowie (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Przełącz: przebieg gry albo mistrzowie (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Wyłącz dźwięk (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Włącz dźwięk (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Plik tabeli mistrzów w folderze „%1” można tylko czytać. Wynik nie został zapisany.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Nie udało się zapisać tabeli mistrzów w folderze „%1”. Wynik widać do końca gry; przy wyjściu zapis zostanie ponowiony.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Tabelę mistrzów trzyma inna uruchomiona kopia gry. Wynik nie został zapisany.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Nie można otworzyć pliku tabeli mistrzów. Wynik nie został zapisany.</translation>
    </message>
</context>
</TS>
