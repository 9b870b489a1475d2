<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Acerca de Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Colocar los barcos: «Barcos»
Jugar contra el ordenador: «Un jugador»
Jugar en red: «Red»
Autor: el equipo de Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>No se puede crear la carpeta «%1» ni escribir en ella. La tabla de campeones no se guarda.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Tus récords (disparos)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: disparos hasta la victoria %2, el %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: aún sin victorias</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>tu tablero</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>tablero enemigo</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>columnas 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>agua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>tocado</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>hundido</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>barco</translation>
    </message>
    <message>
        <source>water</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>sin disparar</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, contorno</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, el contorno no cabe</translation>
    </message>
</context>
<context>
    <name>Champions</name>
    <message>
        <source>Name</source>
        <extracomment>The heading over the champions&apos; names in the side panel</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rating</source>
        <extracomment>The heading over the champions&apos; ratings (percent of shots that hit)</extracomment>
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Hundir la flota contra el ordenador u otra copia de Kelvora en la red local.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Guardar la tabla de campeones Data.dat en &lt;carpeta&gt;, que se crea si no existe.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Guardar la tabla de campeones en $XDG_DATA_HOME/kelvora (en ~/.local/share/kelvora si la variable no está definida).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Hablar en &lt;idioma&gt;, uno de %1; por omisión, el idioma del escritorio.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir y --user-data se excluyen entre sí.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>Kelvora no habla «%1»; habla %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Coloca primero tus barcos</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>botón derecho: girar</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>¿¿¿Empiezas tú???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Enhorabuena. Has ganado. :-))) Tu puntuación: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Lo siento, has perdido. :-(( Tu puntuación: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Turno del ordenador</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Turno del rival</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Flota lista</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>Barco de %1, queda %n</numerusform>
            <numerusform>Barco de %1, quedan %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Esperando a un rival</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>¿Terminar la partida en curso?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>No se puede leer el archivo de sus flotas anteriores. Se deja como está, y el ordenador no aprende de sus flotas.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Colocar al azar</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Para principiantes: dispara al azar y remata un barco tocado</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Busca dónde pueden estar aún los barcos y recuerda dónde los escondes; ganar aquí cuenta como en el normal</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>El ordenador de siempre: búsqueda en damero y remate</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Computer level</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Partida contra el ordenador (Ctrl+N), nivel: %1. Elegir el nivel: botón derecho o Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>nivel: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Barcos</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Colocar tus barcos de nuevo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Una partida en la red local</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Una partida contra el ordenador (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Acerca del juego (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>TÚ</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>ORD</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>RIVAL</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>tocado</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>hundido</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Type your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Guardar el resultado</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Un nombre puede llevar letras latinas y cirílicas, cifras y signos de puntuación.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>¿Quieres cortar la conexión?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>No se puede crear el servidor</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>¡Se ha unido un jugador!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Partida en red. IP de este ordenador: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>No hay servidores disponibles</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Elige un servidor al que conectarte</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Escribe la dirección IP</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Ya puedes empezar a jugar</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>Se ha perdido la conexión</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Los jugadores de Internet no podrán unirse a este servidor. Puede ayudar IPv6 o un servidor en casa del otro jugador</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Los jugadores de Internet no podrán unirse a este servidor: el router mantiene cerrada la dirección IPv6 de este ordenador. Puede ayudar un servidor en casa del otro jugador</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>No se puede conectar con el servidor: ese nombre no existe</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>No se puede conectar con el servidor: no hay ruta hasta él</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>No se puede conectar con el servidor: el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>No se puede conectar con el servidor: el servidor no responde</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>nombre o dirección del servidor</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>La dirección del servidor no es válida</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>No se puede conectar con el servidor: el servidor de nombres no responde</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Por dirección</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Servidores en la red</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Abrir los puertos del router</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Este equipo:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campeones</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Charla</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 no quiere otra partida.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 ha retirado la oferta de otra partida.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 no responde: la oferta de otra partida queda retirada.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 retiró la oferta mientras la aceptaba: no empieza ninguna partida.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>¿Ofrecer a %1 otra partida en esta conexión? «No» abre el juego en red como antes.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 ofrece otra partida. ¿Jugamos otra vez?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>rival: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>esperando: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>revancha: usted sale</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>revancha: sale %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(escribe demasiado rápido: algunas líneas no se muestran)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>El juego del rival no admite charla</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Charla solo en el juego en red</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>¿Conservar la flota de la última partida? «No»: coloca una nueva (la tecla A coloca al azar los barcos que falten).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>colocando: %1</translation>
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
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>¡Nuevo récord personal en el nivel «%1»! Disparos hasta la victoria: %2; récord anterior: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>El registro de partidas «%1» no se puede leer ni escribir. Se deja como está y las partidas de esta sesión no se registran.</translation>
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
        <translation>Colocación. Pulsa «Barcos» y coloca tus diez barcos: uno de cuatro casillas, dos de tres, tres de dos y cuatro de una. El barco sigue al ratón, el botón derecho lo gira y el izquierdo lo coloca. Los barcos no pueden tocarse, ni siquiera por las esquinas. La tecla A coloca al azar los barcos que faltan.

Turnos. Dispara al tablero de la derecha. Si aciertas (tocado o hundido), vuelves a disparar; si es agua, le toca al rival. El agua alrededor de un barco hundido se marca sola. Gana quien primero hunde los diez barcos.

Puntuación. Al final de la partida aparece tu puntuación: qué porcentaje de tus disparos dio en el blanco. Tras una victoria puedes escribir tu nombre en la tabla de campeones, que guarda los 15 mejores resultados. Está en el panel lateral (el botón de la flecha, arriba a la derecha).

Teclas. Tab: por los botones y tableros; flechas: el barco o la mira; Intro: colocar el barco o disparar; Espacio o R: girar el barco; A: colocar el resto; S: sonido; Ctrl+N: partida contra el ordenador; Ctrl+= y Ctrl+-: más grande y más pequeño; Ctrl+0: tamaño natural; F1: esta página; F10: minimizar; Ctrl+Q: salir.

Partida en red. Pulsa «Red». «Crear»: esperar a un rival; «Conectar»: unirse a una partida de la lista. Las partidas de una misma red local se encuentran solas. Dispara primero quien creó la partida.

Por Internet. El rival que está detrás de un router pulsa «Por dirección» y escribe la dirección de quien creó la partida. El router y el cortafuegos del creador deben dejar pasar los puertos 20001 (TCP) y 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Export as CSV...</source>
        <translation>Exportar como CSV...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <translation>Borrar el registro...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Exportar el registro de partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>No se pudo escribir el registro en «%1».</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>¿Borrar el registro de las %1 partidas? La tabla de campeones se queda como está.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>más a menudo %1; nunca: %2 casillas.</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Tasa de victorias</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Disparos para ganar</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Mejor partida</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Puntería</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: jugadas %2, ganadas %3, tasa de victorias %4, disparos medios para ganar %5, mejor partida %6, puntería %7, racha de victorias más larga %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Disparos para ganar, las últimas %1 victorias</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: aún sin victorias.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; tendencia: %3 disparos por partida.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Dónde estaban tus barcos</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Dónde disparas primero</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Aún no hay partidas.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Tus barcos en %1 partidas: %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Aún no hay disparos.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Tus primeros %1 disparos en %2 partidas: %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Sí: el ordenador difícil ya sabe dónde escondes tus barcos. Sus primeras conjeturas encuentran tus barcos %1 veces más a menudo que el azar.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>No: el ordenador difícil aún no sabe dónde escondes tus barcos. Sus primeras conjeturas encuentran tus barcos %1 veces más a menudo que el azar.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Aún no: el ordenador difícil ha visto %1 de tus flotas, demasiado pocas para aprender dónde escondes tus barcos.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>No se lleva registro de partidas: la tabla de campeones tampoco se guarda.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>El registro de partidas «%1» no se puede leer. Se deja como está.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Charla</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Decir</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Texto y luego Intro</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Cerrar el juego (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Minimizar (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>panel</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>cambiar de lista</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Tuyos hundidos: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Hundidos al rival: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — hundir la flota, del equipo de Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Bajas:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Cerrar el panel (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Abrir el panel: jugadas y campeones (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Cambiar: jugadas o campeones (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Quitar el sonido (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Poner el sonido (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>El archivo de la tabla de campeones de la carpeta «%1» es de solo lectura. El resultado no se ha guardado.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>No se pudo escribir la tabla de campeones en la carpeta «%1». El resultado se ve hasta salir del juego, que lo intentará otra vez.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>La tabla de campeones la tiene otra copia del juego en marcha. El resultado no se ha guardado.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>No se puede abrir el archivo de la tabla de campeones. El resultado no se ha guardado.</translation>
    </message>
</context>
</TS>
