<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>À propos de Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Placer les navires&#xa0;: «&#xa0;Navires&#xa0;»
Jouer contre l&apos;ordinateur&#xa0;: «&#xa0;Un joueur&#xa0;»
Jouer en réseau&#xa0;: «&#xa0;Réseau&#xa0;»
Auteur&#xa0;: l&apos;équipe Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» ou d&apos;y écrire. Le tableau des champions n&apos;est pas conservé.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Tes records (tirs)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1&#xa0;: tirs jusqu&apos;à la victoire %2, le %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1&#xa0;: pas encore de victoire</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>votre grille</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>grille adverse</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>colonnes 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>à l&apos;eau</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>coulé</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>navire</translation>
    </message>
    <message>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>pas encore visée</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, contour</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, le contour ne tient pas</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Bataille navale contre l&apos;ordinateur ou une autre copie de Kelvora sur le réseau local.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Garder le tableau des champions Data.dat dans &lt;dossier&gt;, créé s&apos;il manque.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Garder le tableau des champions dans $XDG_DATA_HOME/kelvora (~/.local/share/kelvora si la variable n&apos;est pas définie).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Parler la langue &lt;langue&gt;, l&apos;une de %1&#xa0;; par défaut celle du bureau.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir et --user-data s&apos;excluent l&apos;un l&apos;autre.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora ne parle pas «&#xa0;%1&#xa0;»&#xa0;; elle parle %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Placez d&apos;abord vos navires</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>bouton droit&#xa0;: tourner</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Vous commencez&#xa0;???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Bravo. Tu as gagné.&#xa0;:-))) Ta note&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Dommage, tu as perdu.&#xa0;:-(( Ta note&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>À l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>À l&apos;adversaire</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Flotte prête</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>Taille %1, reste %n</numerusform>
            <numerusform>Taille %1, restent %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>En attente d&apos;un joueur</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Mettre fin à la partie en cours ?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Le fichier de vos flottes passées ne peut pas être lu. Il est laissé tel quel, et l’ordinateur n’apprend pas de vos flottes.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Placer au hasard</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Pour débutants&#xa0;: tire au hasard et achève un navire touché</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Cherche où les navires peuvent encore se trouver et retient où vous les cachez&#xa0;; une victoire compte ici comme en normal</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>L&apos;ordinateur d&apos;antan&#xa0;: recherche en damier et achèvement</translation>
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
        <translation>normal</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Partie contre l&apos;ordinateur (Ctrl+N), niveau&#xa0;: %1. Choisir le niveau&#xa0;: bouton droit ou Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>niveau&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Navires</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Replacer vos navires</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Une partie sur le réseau local</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Une partie contre l&apos;ordinateur (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>À propos du jeu (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>VOUS</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>ORDI</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>ADV</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>à l&apos;eau</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>touché</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>coulé</translation>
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
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Enregistrement du résultat</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Un nom peut contenir des lettres latines et cyrilliques, des chiffres et de la ponctuation.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Voulez-vous couper la connexion&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Impossible de créer le serveur</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Un joueur vous a rejoint&#xa0;!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Partie en réseau. IP de cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Aucun serveur disponible</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Choisissez un serveur auquel vous connecter</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Entrez l&apos;adresse IP</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Vous pouvez commencer à jouer</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>La connexion est perdue</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Les joueurs d&apos;Internet ne pourront pas rejoindre ce serveur. IPv6 ou un serveur chez l&apos;autre joueur peut aider</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Les joueurs d&apos;Internet ne pourront pas rejoindre ce serveur : le routeur garde fermée l&apos;adresse IPv6 de cet ordinateur. Un serveur chez l&apos;autre joueur peut aider</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Impossible de se connecter au serveur&#xa0;: nom inconnu</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Impossible de se connecter au serveur&#xa0;: aucune route vers le serveur</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Impossible de se connecter au serveur&#xa0;: le serveur a refusé</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Impossible de se connecter au serveur&#xa0;: le serveur ne répond pas</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>nom ou adresse du serveur</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>L&apos;adresse du serveur n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Impossible de se connecter au serveur&#xa0;: le serveur de noms ne répond pas</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Par adresse</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Serveurs du réseau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Ouvrir les ports du routeur</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Cet ordinateur :</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Champions</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 ne veut pas d&apos;autre partie.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 a retiré l&apos;offre d&apos;une autre partie.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 ne répond pas : l&apos;offre d&apos;une autre partie est retirée.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 a retiré l&apos;offre au moment où vous l&apos;acceptiez : aucune partie ne commence.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Proposer à %1 une autre partie sur cette connexion ? « Non » ouvre le jeu en réseau comme avant.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 propose une autre partie. On rejoue ?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>adversaire : %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>attente : %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>revanche : à vous</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>revanche : à %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(écrit trop vite : certaines lignes ne sont pas affichées)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>Le jeu de l&apos;adversaire ne sait pas discuter</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Discussion en jeu en réseau seulement</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Garder votre flotte de la dernière partie ? « Non » : vous en placez une nouvelle (la touche A place au hasard les navires restants).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>placement : %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Nouveau record personnel au niveau « %1 » ! Tirs jusqu&apos;à la victoire : %2 ; record précédent : %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>L&apos;historique des parties « %1 » ne peut être ni lu ni écrit. Il est laissé tel quel, et les parties de cette session n&apos;y sont pas enregistrées.</translation>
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
        <translation>Placement. Appuyez sur «&#xa0;Navires&#xa0;» et placez vos dix navires&#xa0;: un de quatre cases, deux de trois, trois de deux et quatre d&apos;une case. Le navire suit la souris, le bouton droit le tourne, le gauche le pose. Les navires ne se touchent pas, même par les coins. La touche A place au hasard les navires restants.

Tours. Tirez sur la grille de droite. Touché ou coulé&#xa0;: vous rejouez&#xa0;; à l&apos;eau&#xa0;: c&apos;est à l&apos;adversaire. L&apos;eau autour d&apos;un navire coulé se marque d&apos;elle-même. Le premier qui coule les dix navires adverses a gagné.

Note. À la fin de la partie s&apos;affiche votre note&#xa0;: le pourcentage de vos tirs qui ont touché. Après une victoire, vous pouvez inscrire votre nom au tableau des champions, qui garde les 15 meilleurs résultats. Il se trouve dans le panneau latéral (le bouton fléché en haut à droite).

Touches. Tab&#xa0;: parcourir boutons et grilles, flèches&#xa0;: le navire ou le viseur, Entrée&#xa0;: poser le navire ou tirer, Espace ou R&#xa0;: tourner le navire, A&#xa0;: placer le reste, S&#xa0;: son, Ctrl+N&#xa0;: partie contre l&apos;ordinateur, Ctrl+= et Ctrl+-&#xa0;: plus grand et plus petit, Ctrl+0&#xa0;: taille normale, F1&#xa0;: cette page, F10&#xa0;: réduire, Ctrl+Q&#xa0;: quitter.

Partie en réseau. Appuyez sur «&#xa0;Réseau&#xa0;». «&#xa0;Créer&#xa0;»&#xa0;: attendre un adversaire, «&#xa0;Rejoindre&#xa0;»&#xa0;: entrer dans une partie de la liste. Les parties d&apos;un même réseau local se trouvent d&apos;elles-mêmes. Celui qui a créé la partie tire le premier.

Par Internet. L&apos;adversaire derrière un routeur appuie sur «&#xa0;Par adresse&#xa0;» et tape l&apos;adresse de celui qui a créé la partie. Le routeur et le pare-feu du créateur doivent laisser passer les ports 20001 (TCP) et 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Règles du jeu</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Effacer l&apos;historique...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Exporter l&apos;historique des parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit dans « %1 ».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Effacer l&apos;historique des %1 parties ? Le tableau des champions reste tel quel.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>le plus souvent %1 ; jamais : %2 cases.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Tirs pour gagner</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Meilleure partie</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1 : jouées %2, gagnées %3, taux de victoire %4, tirs moyens pour gagner %5, meilleure partie %6, précision %7, plus longue série de victoires %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Tirs pour gagner, les %1 dernières victoires</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1 : pas encore de victoire.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1 : %2 ; tendance : %3 tirs par partie.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Où se trouvaient vos navires</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Où vous tirez en premier</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Pas encore de partie.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Vos navires sur %1 parties : %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Pas encore de tir.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Vos %1 premiers tirs sur %2 parties : %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Oui : l&apos;ordinateur difficile sait déjà où vous cachez vos navires. Ses premières suppositions trouvent vos navires %1 fois plus souvent que le hasard.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Non : l&apos;ordinateur difficile ne sait pas encore où vous cachez vos navires. Ses premières suppositions trouvent vos navires %1 fois plus souvent que le hasard.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Pas encore : l&apos;ordinateur difficile a vu %1 de vos flottes, trop peu pour apprendre où vous cachez vos navires.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Aucun historique des parties n&apos;est tenu : le tableau des champions n&apos;est pas conservé non plus.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>L&apos;historique des parties « %1 » ne peut pas être lu. Il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Dire</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Texte, puis Entrée</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Fermer le jeu (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Réduire (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>panneau</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>changer de liste</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Vos navires coulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Navires adverses coulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — bataille navale, par l&apos;équipe Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Coulés&#xa0;:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Fermer le panneau (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Ouvrir le panneau&#xa0;: déroulement et champions (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Basculer&#xa0;: déroulement ou champions (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Couper le son (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Activer le son (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>Le fichier du tableau des champions dans le dossier «&#xa0;%1&#xa0;» est en lecture seule. Le résultat n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Impossible d&apos;écrire le tableau des champions dans le dossier «&#xa0;%1&#xa0;». Le résultat reste affiché jusqu&apos;à la fin du jeu, qui réessaiera.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>Le tableau des champions est pris par une autre copie du jeu en cours. Le résultat n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Impossible d&apos;ouvrir le fichier du tableau des champions. Le résultat n&apos;est pas enregistré.</translation>
    </message>
</context>
</TS>
