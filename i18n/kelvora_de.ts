<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Über Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Schiffe aufstellen: „Schiffe“
Gegen den Computer: „Ein Spieler“
Im Netz spielen: „Netz“
Autor: das Kelvora-Team</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Der Ordner „%1“ lässt sich nicht anlegen oder beschreiben. Die Bestenliste wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Bestleistungen (Schüsse)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: Schüsse bis zum Sieg %2, am %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: noch nicht gewonnen</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>dein Feld</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>gegnerisches Feld</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>Spalten 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>daneben</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>getroffen</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>versenkt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>nicht beschossen</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, Umriss</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, Umriss passt nicht</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Wertung</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Schiffe versenken gegen den Computer oder eine andere Kelvora im lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Die Bestenliste Data.dat im Ordner &lt;Ordner&gt; führen, der angelegt wird, wenn er fehlt.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Die Bestenliste in $XDG_DATA_HOME/kelvora führen (in ~/.local/share/kelvora, wenn die Variable nicht gesetzt ist).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>In der Sprache &lt;Sprache&gt; sprechen, einer von %1; sonst in der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir und --user-data schließen einander aus.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora spricht kein „%1“, sondern %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Stell zuerst deine Schiffe auf</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>rechts – drehen</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Fängst du an???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Glückwunsch. Du hast gewonnen. :-))) Deine Wertung: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Schade, du hast verloren. :-(( Deine Wertung: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Der Computer ist dran</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Der Gegner ist dran</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Flotte bereit</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>%1er, noch %n Schiff</numerusform>
            <numerusform>%1er, noch %n Schiffe</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Warte auf den Gegner</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Das laufende Spiel beenden?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Die Datei Ihrer früheren Flotten kann nicht gelesen werden. Sie bleibt, wie sie ist, und der Computer lernt nicht aus Ihren Flotten.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Zufällig aufstellen</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Für Anfänger: schießt aufs Geratewohl und versenkt ein getroffenes Schiff</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Sucht, wo noch Schiffe stehen können, und merkt sich, wo du sie versteckst; ein Sieg zählt hier wie auf Normal</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Der Computer von früher: Suche im Schachbrettmuster und Versenken</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Stärke des Computers</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Spiel gegen den Computer (Strg+N), Stärke: %1. Stärke wählen: rechte Maustaste oder Strg+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>Stärke: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Deine Schiffe neu aufstellen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Ein Spiel im lokalen Netzwerk</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Ein Spiel gegen den Computer (Strg+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Über das Spiel (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>DU</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>COMP</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>GEGN</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>versenkt</translation>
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
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Ein Name darf lateinische und kyrillische Buchstaben, Ziffern und Satzzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Die Verbindung trennen?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Der Server lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Ein Spieler ist beigetreten!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Netzwerkspiel. IP dieses Computers: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Keine Server verfügbar</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Wähle einen Server zum Verbinden</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Gib die IP-Adresse ein</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Es kann losgehen</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Keine Verbindung zum Server möglich</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Die Verbindung ist abgerissen</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Spieler aus dem Internet können diesem Server nicht beitreten. Helfen kann IPv6 oder ein Server beim anderen Spieler</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Spieler aus dem Internet können diesem Server nicht beitreten: Der Router hält die IPv6-Adresse dieses Computers geschlossen. Helfen kann ein Server beim anderen Spieler</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Keine Verbindung zum Server möglich: Name unbekannt</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Keine Verbindung zum Server möglich: kein Weg zum Server</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Keine Verbindung zum Server möglich: der Server lehnt ab</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Keine Verbindung zum Server möglich: der Server antwortet nicht</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>Name oder Adresse des Servers</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>Die Adresse des Servers ist ungültig</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Keine Verbindung zum Server möglich: der Namensserver antwortet nicht</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird hergestellt…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Per Adresse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Server im Netzwerk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Ports am Router öffnen</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Dieser Computer:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Gespräch</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 möchte keine weitere Partie.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 hat das Angebot einer weiteren Partie zurückgezogen.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 antwortet nicht: das Angebot einer weiteren Partie ist zurückgezogen.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 hat das Angebot zurückgezogen, als Sie es annahmen: keine Partie beginnt.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>%1 eine weitere Partie über diese Verbindung anbieten? „Nein“ öffnet das Netzwerkspiel wie bisher.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 bietet eine weitere Partie an. Noch einmal spielen?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>Gegner: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>warte auf %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>Verlierer beginnt: Sie</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>Verlierer beginnt: %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(schreibt zu schnell: einige Zeilen werden nicht gezeigt)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Das Spiel des Gegners kann nicht chatten</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Gespräch nur im Netzwerkspiel</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Die Flotte der letzten Partie behalten? „Nein“ – Sie stellen eine neue auf (die Taste A stellt die übrigen Schiffe zufällig auf).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>stellt auf: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Neue persönliche Bestleistung auf der Stufe „%1“! Schüsse bis zum Sieg: %2, bisherige Bestleistung: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Die Spielaufzeichnung „%1“ lässt sich nicht lesen oder schreiben. Sie bleibt, wie sie ist, und die Spiele dieses Laufs werden nicht aufgezeichnet.</translation>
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
        <translation>Aufstellen. Drück „Schiffe“ und stell deine zehn Schiffe auf: einen Vierer, zwei Dreier, drei Zweier und vier Einer. Ein Schiff folgt der Maus, die rechte Taste dreht es, die linke setzt es. Schiffe dürfen sich nicht berühren, auch nicht an den Ecken. Die Taste A stellt die übrigen Schiffe zufällig auf.

Züge. Schieß auf das rechte Feld. Ein Treffer (getroffen oder versenkt) – noch einmal schießen; Wasser – der Gegner ist dran. Das Wasser um ein versenktes Schiff wird von selbst markiert. Wer zuerst alle zehn Schiffe versenkt, gewinnt.

Wertung. Am Ende des Spiels erscheint deine Wertung: wie viel Prozent deiner Schüsse getroffen haben. Nach einem Sieg kannst du deinen Namen in die Bestenliste eintragen, die die 15 besten Ergebnisse hält. Sie steht in der Seitenleiste (die Pfeiltaste oben rechts).

Tasten. Tab – über die Knöpfe und Felder, Pfeile – das Schiff oder das Fadenkreuz, Enter – Schiff setzen oder schießen, Leertaste oder R – Schiff drehen, A – den Rest aufstellen, S – Ton, Strg+N – Spiel gegen den Computer, Strg+= und Strg+- – größer und kleiner, Strg+0 – natürliche Größe, F1 – diese Seite, F10 – minimieren, Strg+Q – beenden.

Netzwerkspiel. Drück „Netz“. „Anlegen“ – auf einen Gegner warten, „Verbinden“ – einem Spiel aus der Liste beitreten. Spiele im selben lokalen Netzwerk finden einander von selbst. Wer das Spiel angelegt hat, schießt zuerst.

Übers Internet. Der Gegner hinter einem Router drückt „Per Adresse“ und gibt die Adresse dessen ein, der das Spiel angelegt hat. Dessen Router und Firewall müssen die Ports 20001 (TCP) und 20000 (UDP) durchlassen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Aufzeichnung löschen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Spielaufzeichnung exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Die Aufzeichnung konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Die Aufzeichnung aller Spiele (%1) löschen? Die Bestenliste bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>am häufigsten %1; nie: %2 Felder.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Schüsse bis Sieg</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: gespielt %2, gewonnen %3, Siegquote %4, Schüsse bis zum Sieg im Mittel %5, bestes Spiel %6, Trefferquote %7, längste Siegesserie %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Schüsse bis zum Sieg, die letzten %1 Siege</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: noch keine Siege.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; Trend: %3 Schüsse pro Spiel.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Wo Ihre Schiffe standen</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Wohin Sie zuerst schießen</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Ihre Schiffe in %1 Spielen: %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Noch keine Schüsse.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Ihre ersten %1 Schüsse in %2 Spielen: %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Ja: Der schwere Computer weiß schon, wo Sie Ihre Schiffe verstecken. Seine ersten Vermutungen treffen Ihre Schiffe %1-mal so oft wie der Zufall.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Nein: Der schwere Computer weiß noch nicht, wo Sie Ihre Schiffe verstecken. Seine ersten Vermutungen treffen Ihre Schiffe %1-mal so oft wie der Zufall.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Noch nicht: Der schwere Computer hat %1 Ihrer Flotten gesehen, zu wenige, um zu lernen, wo Sie Schiffe verstecken.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Es wird keine Spielaufzeichnung geführt: Auch die Bestenliste wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Die Spielaufzeichnung „%1“ lässt sich nicht lesen. Sie bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Sagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Text, dann Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Spiel beenden (Strg+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Minimieren (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>minimieren</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>Liste wechseln</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Eigene versenkt: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Gegnerische versenkt: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora – Schiffe versenken, vom Kelvora-Team</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Verluste:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Seitenleiste schließen (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Seitenleiste öffnen: Spielverlauf und Bestenliste (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Wechseln: Spielverlauf oder Bestenliste (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Ton aus (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Ton an (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Die Datei der Bestenliste im Ordner „%1“ ist schreibgeschützt. Das Ergebnis ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Die Bestenliste ließ sich nicht in den Ordner „%1“ schreiben. Das Ergebnis bleibt bis zum Spielende sichtbar; beim Beenden wird es noch einmal versucht.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Die Bestenliste wird von einer anderen laufenden Kopie des Spiels belegt. Das Ergebnis ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Die Datei der Bestenliste lässt sich nicht öffnen. Das Ergebnis ist nicht gespeichert.</translation>
    </message>
</context>
</TS>
