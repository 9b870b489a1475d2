<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Informazioni su Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Disporre le navi: «Navi»
Giocare col computer: «Un giocatore»
Giocare in rete: «Rete»
Autore: il gruppo Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Impossibile creare la cartella «%1» o scriverci. La classifica dei campioni non viene conservata.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>I tuoi record (colpi)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: colpi fino alla vittoria %2, il %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: ancora nessuna vittoria</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>la tua griglia</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>griglia nemica</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>righe %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>colonne 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>acqua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>colpito</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>affondato</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>nave</translation>
    </message>
    <message>
        <source>water</source>
        <translation>mare</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>non colpita</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, sagoma</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, la sagoma non ci sta</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Punteggio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Battaglia navale contro il computer o un&apos;altra copia di Kelvora nella rete locale.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Tiene la classifica dei campioni Data.dat in &lt;cartella&gt;, creata se manca.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Tiene la classifica dei campioni in $XDG_DATA_HOME/kelvora (in ~/.local/share/kelvora se la variabile non è impostata).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Parla la lingua &lt;lingua&gt;, una tra %1; di norma quella del desktop.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>lingua</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir e --user-data si escludono a vicenda.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora non parla «%1»; parla %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Prima disponi le tue navi</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>tasto destro: ruota</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Cominci tu???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Complimenti. Hai vinto. :-))) Il tuo punteggio: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Peccato, hai perso. :-(( Il tuo punteggio: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Tocca al computer</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Tocca all&apos;avversario</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Flotta pronta</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>Da %1, ne manca %n</numerusform>
            <numerusform>Da %1, ne mancano %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Attendo un giocatore</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Terminare la partita in corso?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Il file delle tue flotte passate non può essere letto. Resta com’è, e il computer non impara dalle tue flotte.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Disponi a caso</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Per principianti: spara a caso e finisce una nave colpita</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Cerca dove possono ancora stare le navi e ricorda dove le nascondi; vincere qui vale come a normale</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>Il computer di una volta: ricerca a scacchiera e colpo di grazia</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Partita contro il computer (Ctrl+N), livello: %1. Scegli il livello: tasto destro o Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>livello: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Navi</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Disponi di nuovo le tue navi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Una partita nella rete locale</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Una partita contro il computer (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Informazioni sul gioco (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>TU</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>COMP</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>AVV</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>acqua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>colpito</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>affondato</translation>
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
        <translation>Scrivi il tuo nome</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Salvataggio del risultato</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Un nome può contenere lettere latine e cirilliche, cifre e punteggiatura.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Vuoi chiudere la connessione?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Impossibile creare il server</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Si è unito un giocatore!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Partita in rete. IP di questo computer: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Nessun server disponibile</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Scegli un server a cui connetterti</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Scrivi l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Puoi cominciare a giocare</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Impossibile connettersi al server</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>La connessione è caduta</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>I giocatori da Internet non potranno unirsi a questo server. Può aiutare IPv6 o un server presso l&apos;altro giocatore</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>I giocatori da Internet non potranno unirsi a questo server: il router tiene chiuso l&apos;indirizzo IPv6 di questo computer. Può aiutare un server presso l&apos;altro giocatore</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Impossibile connettersi al server: nome inesistente</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Impossibile connettersi al server: nessuna strada verso il server</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Impossibile connettersi al server: il server ha rifiutato</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Impossibile connettersi al server: il server non risponde</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>nome o indirizzo del server</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>L&apos;indirizzo del server non è valido</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Impossibile connettersi al server: il server dei nomi non risponde</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Per indirizzo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Server in rete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Apri le porte del router</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Questo computer:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 non vuole un&apos;altra partita.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 ha ritirato l&apos;offerta di un&apos;altra partita.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 non risponde: l&apos;offerta di un&apos;altra partita è ritirata.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 ha ritirato l&apos;offerta mentre la accettavi: nessuna partita inizia.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Offrire a %1 un&apos;altra partita su questa connessione? «No» apre il gioco in rete come prima.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 propone un&apos;altra partita. Giochiamo ancora?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>avversario: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>in attesa: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>inizia chi ha perso: tu</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>inizia chi ha perso: %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(scrive troppo in fretta: alcune righe non sono mostrate)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Il gioco dell&apos;avversario non supporta la chat</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Chat solo nel gioco in rete</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Tenere la flotta dell&apos;ultima partita? «No»: ne disponi una nuova (il tasto A dispone a caso le navi rimaste).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>dispone: %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca il valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Nuovo record personale al livello «%1»! Colpi fino alla vittoria: %2; record precedente: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>Il registro delle partite «%1» non si può leggere né scrivere. Resta com&apos;è e le partite di questa sessione non vi vengono registrate.</translation>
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
        <translation>Schieramento. Premi «Navi» e disponi le tue dieci navi: una da quattro caselle, due da tre, tre da due e quattro da una. La nave segue il mouse, il tasto destro la ruota, il sinistro la posa. Le navi non possono toccarsi, neanche con gli angoli. Il tasto A dispone a caso le navi rimaste.

Turni. Spara sulla griglia di destra. Se colpisci (colpito o affondato) spari ancora; se è acqua tocca all&apos;avversario. L&apos;acqua attorno a una nave affondata si segna da sola. Vince chi per primo affonda tutte e dieci le navi.

Punteggio. A fine partita compare il tuo punteggio: la percentuale dei tuoi colpi andati a segno. Dopo una vittoria puoi scrivere il tuo nome nella classifica dei campioni, che tiene i 15 risultati migliori. La trovi nel pannello laterale (il pulsante con la freccia in alto a destra).

Tasti. Tab: tra pulsanti e griglie; frecce: la nave o il mirino; Invio: posa la nave o spara; Spazio o R: ruota la nave; A: disponi le restanti; S: suono; Ctrl+N: partita contro il computer; Ctrl+= e Ctrl+-: più grande e più piccolo; Ctrl+0: grandezza naturale; F1: questa pagina; F10: riduci a icona; Ctrl+Q: esci.

Partita in rete. Premi «Rete». «Crea»: aspetta un avversario; «Connetti»: entra in una partita della lista. Le partite nella stessa rete locale si trovano da sole. Spara per primo chi ha creato la partita.

Via Internet. L&apos;avversario dietro un router preme «Per indirizzo» e scrive l&apos;indirizzo di chi ha creato la partita. Il router e il firewall di chi l&apos;ha creata devono lasciar passare le porte 20001 (TCP) e 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Esporta in CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Cancella il registro...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Le tue partite</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Esporta il registro delle partite</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Non è stato possibile scrivere il registro in «%1».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Cancellare il registro di tutte le %1 partite? La tabella dei campioni resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>più spesso %1; mai: %2 caselle.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Colpi per vincere</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Partita migliore</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Serie più lunga</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: giocate %2, vinte %3, percentuale di vittorie %4, colpi medi per vincere %5, partita migliore %6, precisione %7, serie di vittorie più lunga %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Colpi per vincere, le ultime %1 vittorie</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: ancora nessuna vittoria.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; tendenza: %3 colpi a partita.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Dove stavano le tue navi</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Dove spari per primo</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Ancora nessuna partita.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Le tue navi in %1 partite: %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Ancora nessun colpo.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>I tuoi primi %1 colpi in %2 partite: %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Sì: il computer difficile sa già dove nascondi le navi. Le sue prime ipotesi trovano le tue navi %1 volte più spesso del caso.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>No: il computer difficile non sa ancora dove nascondi le navi. Le sue prime ipotesi trovano le tue navi %1 volte più spesso del caso.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Non ancora: il computer difficile ha visto %1 delle tue flotte, troppo poche per capire dove nascondi le navi.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Non si tiene alcun registro delle partite: neanche la tabella dei campioni viene conservata.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>Il registro delle partite «%1» non si può leggere. Resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Testo, poi Invio</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Chiudi il gioco (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Riduci a icona (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>riduci a icona</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>pannello</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>cambia elenco</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Tue affondate: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Nemiche affondate: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — battaglia navale, del gruppo Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>A picco:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Chiudi il pannello (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Apri il pannello: mosse e campioni (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Cambia: mosse o campioni (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Togli il suono (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Metti il suono (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>suono</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Il file della classifica nella cartella «%1» è di sola lettura. Il risultato non è salvato.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Impossibile scrivere la classifica nella cartella «%1». Il risultato resta visibile fino all&apos;uscita dal gioco, che riproverà.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>La classifica è occupata da un&apos;altra copia del gioco in esecuzione. Il risultato non è salvato.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Impossibile aprire il file della classifica. Il risultato non è salvato.</translation>
    </message>
</context>
</TS>
