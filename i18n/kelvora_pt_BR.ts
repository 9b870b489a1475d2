<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kelvora</source>
        <translation>Sobre o Kelvora</translation>
    </message>
    <message>
        <source>**************Kelvora**************
Place the ships: &quot;Ships&quot;
Play the computer: &quot;One player&quot;
Play on the network: &quot;Network&quot;
Author: the Kelvora team</source>
        <translation>**************Kelvora**************
Posicionar os navios: “Navios”
Jogar contra o computador: “Um jogador”
Jogar em rede: “Rede”
Autor: a equipe Kelvora</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Cannot create the folder &apos;%1&apos; or write into it. The champions table is not kept.</source>
        <translation>Não foi possível criar a pasta “%1” nem gravar nela. A tabela de campeões não será guardada.</translation>
    </message>
</context>
<context>
    <name>Bests</name>
    <message>
        <source>Your bests (shots)</source>
        <translation>Seus recordes (tiros)</translation>
    </message>
    <message>
        <source>%1: shots to win %2, on %3</source>
        <translation>%1: tiros até a vitória %2, em %3</translation>
    </message>
    <message>
        <source>%1: not won yet</source>
        <translation>%1: ainda sem vitórias</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>your board</source>
        <translation>seu tabuleiro</translation>
    </message>
    <message>
        <source>enemy board</source>
        <translation>tabuleiro inimigo</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>linhas %1</translation>
    </message>
    <message>
        <source>columns 1 2 3 4 5 6 7 8 9 10</source>
        <translation>colunas 1 2 3 4 5 6 7 8 9 10</translation>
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
        <translation>água</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>atingido</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>afundado</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>ship</source>
        <translation>navio</translation>
    </message>
    <message>
        <source>water</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>not fired at</source>
        <translation>sem tiro</translation>
    </message>
    <message>
        <source>, outline</source>
        <translation>, contorno</translation>
    </message>
    <message>
        <source>, outline does not fit</source>
        <translation>, o contorno não cabe</translation>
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
        <translation>Pontuação</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sea battle against the computer or another copy of Kelvora on the local network.</source>
        <translation>Batalha naval contra o computador ou outra cópia do Kelvora na rede local.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Keep the champions table Data.dat in &lt;dir&gt;, created when missing.</source>
        <translation>Guarda a tabela de campeões Data.dat em &lt;pasta&gt;, criada se não existir.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Keep the champions table in $XDG_DATA_HOME/kelvora (~/.local/share/kelvora when unset).</source>
        <translation>Guarda a tabela de campeões em $XDG_DATA_HOME/kelvora (em ~/.local/share/kelvora se a variável não estiver definida).</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;, one of %1; by default the desktop&apos;s language.</source>
        <translation>Fala o idioma &lt;idioma&gt;, um de %1; por padrão, o da área de trabalho.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--data-dir and --user-data exclude each other.</source>
        <translation>--data-dir e --user-data se excluem.</translation>
    </message>
    <message>
        <source>Kelvora does not speak &apos;%1&apos;; it speaks %2.</source>
        <translation>O Kelvora não fala “%1”; ele fala %2.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Place your ships first</source>
        <translation>Posicione seus navios primeiro</translation>
    </message>
    <message>
        <source>right button turns</source>
        <extracomment>Under the own board while placing: the right mouse button turns the ship</extracomment>
        <translation>botão direito: girar</translation>
    </message>
    <message>
        <source>Will you go first???</source>
        <translation>Você começa???</translation>
    </message>
    <message>
        <source>Congratulations. You have won. :-))) Your rating: %1</source>
        <translation>Parabéns. Você venceu. :-))) Sua pontuação: %1</translation>
    </message>
    <message>
        <source>Sorry, you have lost. :-(( Your rating: %1</source>
        <translation>Que pena, você perdeu. :-(( Sua pontuação: %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>Computer&apos;s turn</source>
        <translation>Vez do computador</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn</source>
        <translation>Vez do adversário</translation>
    </message>
    <message>
        <source>Fleet ready</source>
        <translation>Frota pronta</translation>
    </message>
    <message numerus="yes">
        <source>%1-decker, %n to go</source>
        <extracomment>The next ship&apos;s length in decks, and how many ships are still to place</extracomment>
        <translation>
            <numerusform>Navio de %1, falta %n</numerusform>
            <numerusform>Navio de %1, faltam %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for a player</source>
        <translation>Esperando um jogador</translation>
    </message>
    <message>
        <source>End the game being played?</source>
        <translation>Encerrar a partida em andamento?</translation>
    </message>
    <message>
        <source>The file of your past fleets cannot be read. It is left as it is, and the computer does not learn from your fleets.</source>
        <translation>Não foi possível ler o arquivo das suas frotas anteriores. Ele fica como está, e o computador não aprende com as suas frotas.</translation>
    </message>
    <message>
        <source>Place at random</source>
        <extracomment>A key of the box &quot;Place your ships first&quot;</extracomment>
        <translation>Posicionar ao acaso</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>For beginners: fires at random and finishes a wounded ship</source>
        <translation>Para iniciantes: atira a esmo e termina de afundar um navio atingido</translation>
    </message>
    <message>
        <source>Looks where ships can still stand and remembers where you hide them; a win here counts as at normal</source>
        <translation>Procura onde ainda pode haver navios e lembra onde você os esconde; vencer aqui vale como no normal</translation>
    </message>
    <message>
        <source>The computer of old: a checkerboard search and finishing off</source>
        <translation>O computador de sempre: busca em xadrez e tiro de misericórdia</translation>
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
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Game against the computer (Ctrl+N), level: %1. Choose the level: right button or Ctrl+L</source>
        <translation>Partida contra o computador (Ctrl+N), nível: %1. Escolher o nível: botão direito ou Ctrl+L</translation>
    </message>
    <message>
        <source>level: %1</source>
        <translation>nível: %1</translation>
    </message>
</context>
<context>
    <name>MenuButtons</name>
    <message>
        <source>Ships</source>
        <translation>Navios</translation>
    </message>
    <message>
        <source>Place your ships anew</source>
        <translation>Posicionar seus navios de novo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>A game on the local network</source>
        <translation>Uma partida na rede local</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>A game against the computer (Ctrl+N)</source>
        <translation>Uma partida contra o computador (Ctrl+N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About the game (F1)</source>
        <translation>Sobre o jogo (F1)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>MoveLog</name>
    <message>
        <source>YOU</source>
        <extracomment>Who fired, at the head of a line of the move log: the player</extracomment>
        <translation>VOCÊ</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Who fired: the computer</extracomment>
        <translation>COMP</translation>
    </message>
    <message>
        <source>OPP</source>
        <extracomment>Who fired: the opponent over the network</extracomment>
        <translation>ADV</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>água</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>acertou</translation>
    </message>
    <message>
        <source>sunk</source>
        <translation>afundou</translation>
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
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Saving the result</source>
        <translation>Gravando o resultado</translation>
    </message>
    <message>
        <source>A name may hold Latin and Cyrillic letters, digits and punctuation.</source>
        <translation>Um nome pode ter letras latinas e cirílicas, algarismos e pontuação.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Do you want to end the connection?</source>
        <translation>Deseja encerrar a conexão?</translation>
    </message>
    <message>
        <source>Cannot create the server</source>
        <translation>Não foi possível criar o servidor</translation>
    </message>
    <message>
        <source>A player has joined!</source>
        <translation>Um jogador entrou!</translation>
    </message>
    <message>
        <source>Network game. This computer&apos;s IP: %1</source>
        <translation>Partida em rede. IP deste computador: %1</translation>
    </message>
    <message>
        <source>No servers are available</source>
        <translation>Nenhum servidor disponível</translation>
    </message>
    <message>
        <source>Select a server to connect to</source>
        <translation>Escolha um servidor para se conectar</translation>
    </message>
    <message>
        <source>Type the IP address</source>
        <translation>Digite o endereço IP</translation>
    </message>
    <message>
        <source>You can start playing</source>
        <translation>Já pode começar a jogar</translation>
    </message>
    <message>
        <source>Cannot connect to the server</source>
        <translation>Não foi possível conectar ao servidor</translation>
    </message>
    <message>
        <source>The connection is lost</source>
        <translation>A conexão caiu</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server. IPv6 or a server at the other player&apos;s may help</source>
        <translation>Jogadores da internet não vão conseguir entrar neste servidor. IPv6 ou um servidor do outro jogador pode ajudar</translation>
    </message>
    <message>
        <source>Players from the internet will not be able to join this server: the router keeps this computer&apos;s IPv6 address closed. A server at the other player&apos;s may help</source>
        <translation>Jogadores da internet não vão conseguir entrar neste servidor: o roteador mantém fechado o endereço IPv6 deste computador. Um servidor do outro jogador pode ajudar</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no such name</source>
        <translation>Não foi possível conectar ao servidor: esse nome não existe</translation>
    </message>
    <message>
        <source>Cannot connect to the server: no way to the server</source>
        <translation>Não foi possível conectar ao servidor: não há rota até ele</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server refused</source>
        <translation>Não foi possível conectar ao servidor: o servidor recusou</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the server does not answer</source>
        <translation>Não foi possível conectar ao servidor: o servidor não responde</translation>
    </message>
    <message>
        <source>the server&apos;s name or address</source>
        <translation>nome ou endereço do servidor</translation>
    </message>
    <message>
        <source>The server&apos;s address is not valid</source>
        <translation>O endereço do servidor não é válido</translation>
    </message>
    <message>
        <source>Cannot connect to the server: the name server does not answer</source>
        <translation>Não foi possível conectar ao servidor: o servidor de nomes não responde</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
</context>
<context>
    <name>NetworkDialog</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>By address</source>
        <translation>Por endereço</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Servers on the network</source>
        <translation>Servidores na rede</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partida em rede</translation>
    </message>
    <message>
        <source>Open the ports on the router</source>
        <translation>Abrir as portas no roteador</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Este computador:</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Game log</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campeões</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Conversa</translation>
    </message>
</context>
<context>
    <name>Peer</name>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>%1 does not want another game.</source>
        <translation>%1 não quer outra partida.</translation>
    </message>
    <message>
        <source>%1 has taken the offer of another game back.</source>
        <translation>%1 retirou a oferta de outra partida.</translation>
    </message>
    <message>
        <source>%1 has not answered: the offer of another game is taken back.</source>
        <translation>%1 não respondeu: a oferta de outra partida foi retirada.</translation>
    </message>
    <message>
        <source>%1 took the offer back as you accepted it: no game starts.</source>
        <translation>%1 retirou a oferta enquanto você aceitava: nenhuma partida começa.</translation>
    </message>
    <message>
        <source>Offer %1 another game on this connection? No opens the network game as before.</source>
        <translation>Oferecer a %1 outra partida nesta conexão? “Não” abre o jogo em rede como antes.</translation>
    </message>
    <message>
        <source>%1 offers another game. Play again?</source>
        <translation>%1 oferece outra partida. Jogar de novo?</translation>
    </message>
    <message>
        <source>opponent: %1</source>
        <translation>adversário: %1</translation>
    </message>
    <message>
        <source>awaiting %1</source>
        <translation>aguardando: %1</translation>
    </message>
    <message>
        <source>loser begins: you</source>
        <translation>revanche: você começa</translation>
    </message>
    <message>
        <source>loser begins: %1</source>
        <translation>revanche: %1 começa</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>(writes too fast: some lines are not shown)</source>
        <translation>(escreve rápido demais: algumas linhas não são mostradas)</translation>
    </message>
    <message>
        <source>The other player&apos;s game cannot talk</source>
        <translation>O jogo do adversário não tem conversa</translation>
    </message>
    <message>
        <source>Talk needs a network game</source>
        <translation>Conversa só no jogo em rede</translation>
    </message>
    <message>
        <source>Keep your fleet of the last game? No: you place a new one (the A key places the ships left at random).</source>
        <translation>Manter a frota da última partida? “Não”: você posiciona uma nova (a tecla A posiciona ao acaso os navios restantes).</translation>
    </message>
    <message>
        <source>%1 places ships</source>
        <translation>posicionando: %1</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>A new personal best at the &quot;%1&quot; level! Shots to win: %2; the best before: %3.</source>
        <translation>Novo recorde pessoal no nível &quot;%1&quot;! Tiros até a vitória: %2; recorde anterior: %3.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read or written. It is left as it is, and the games of this run are not recorded.</source>
        <translation>O registro de partidas &quot;%1&quot; não pode ser lido nem gravado. Ele fica como está, e as partidas desta sessão não são registradas.</translation>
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
        <translation>Posicionamento. Clique em “Navios” e posicione seus dez navios: um de quatro casas, dois de três, três de dois e quatro de uma. O navio segue o mouse, o botão direito o gira e o esquerdo o coloca. Os navios não podem se tocar, nem pelos cantos. A tecla A posiciona ao acaso os navios que faltam.

Vez. Atire no tabuleiro da direita. Acertou (atingido ou afundado): atire de novo; água: a vez é do adversário. A água em volta de um navio afundado é marcada sozinha. Vence quem afundar primeiro os dez navios.

Pontuação. No fim da partida aparece sua pontuação: quantos por cento dos seus tiros acertaram. Depois de uma vitória, você pode escrever seu nome na tabela de campeões, que guarda os 15 melhores resultados. Ela fica no painel lateral (o botão da seta no alto à direita).

Teclas. Tab: pelos botões e tabuleiros; setas: o navio ou a mira; Enter: colocar o navio ou atirar; Espaço ou R: girar o navio; A: posicionar o resto; S: som; Ctrl+N: partida contra o computador; Ctrl+= e Ctrl+-: maior e menor; Ctrl+0: tamanho natural; F1: esta página; F10: minimizar; Ctrl+Q: sair.

Partida em rede. Clique em “Rede”. “Criar”: esperar um adversário; “Conectar”: entrar numa partida da lista. As partidas na mesma rede local se encontram sozinhas. Quem criou a partida atira primeiro.

Pela internet. O adversário atrás de um roteador clica em “Por endereço” e digita o endereço de quem criou a partida. O roteador e o firewall de quem criou a partida precisam deixar passar as portas 20001 (TCP) e 20000 (UDP).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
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
        <translation>Limpar o registro...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Suas partidas</translation>
    </message>
    <message>
        <source>Export the record of games</source>
        <translation>Exportar o registro de partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record could not be written to &apos;%1&apos;.</source>
        <translation>Não foi possível gravar o registro em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Clear the record of all %1 games? The champions table stays as it is.</source>
        <translation>Limpar o registro de todas as %1 partidas? A tabela de campeões fica como está.</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>most often %1; %2 cells never.</source>
        <translation>mais vezes %1; nunca: %2 casas.</translation>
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
        <translation>Rede</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Shots to win</source>
        <translation>Tiros para vencer</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Melhor partida</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Pontaria</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>%1: played %2, won %3, win rate %4, mean shots to win %5, best game %6, accuracy %7, longest winning streak %8.</source>
        <translation>%1: jogadas %2, vencidas %3, taxa de vitórias %4, média de tiros para vencer %5, melhor partida %6, pontaria %7, maior sequência de vitórias %8.</translation>
    </message>
    <message>
        <source>Shots to win, the last %1 wins</source>
        <translation>Tiros para vencer, as últimas %1 vitórias</translation>
    </message>
    <message>
        <source>%1: no wins yet.</source>
        <translation>%1: ainda sem vitórias.</translation>
    </message>
    <message>
        <source>%1: %2; the trend: %3 shots a game.</source>
        <translation>%1: %2; tendência: %3 tiros por partida.</translation>
    </message>
    <message>
        <source>Where your ships stood</source>
        <translation>Onde seus navios estavam</translation>
    </message>
    <message>
        <source>Where you fire first</source>
        <translation>Onde você atira primeiro</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Ainda não há partidas.</translation>
    </message>
    <message>
        <source>Your ships over %1 games: %2</source>
        <translation>Seus navios em %1 partidas: %2</translation>
    </message>
    <message>
        <source>No shots yet.</source>
        <translation>Ainda não há tiros.</translation>
    </message>
    <message>
        <source>Your first %1 shots over %2 games: %3</source>
        <translation>Seus primeiros %1 tiros em %2 partidas: %3</translation>
    </message>
    <message>
        <source>Yes: the hard computer can already tell where you hide ships. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Sim: o computador difícil já sabe onde você esconde os navios. Seus primeiros palpites acham seus navios %1 vezes mais do que o acaso.</translation>
    </message>
    <message>
        <source>No: the hard computer cannot tell where you hide ships yet. Its first guesses find your ships %1 times as often as chance.</source>
        <translation>Não: o computador difícil ainda não sabe onde você esconde os navios. Seus primeiros palpites acham seus navios %1 vezes mais do que o acaso.</translation>
    </message>
    <message>
        <source>Not yet: the hard computer has seen %1 of your fleets, too few to learn where you hide ships.</source>
        <translation>Ainda não: o computador difícil viu %1 das suas frotas, poucas demais para aprender onde você esconde os navios.</translation>
    </message>
    <message>
        <source>No record of games is kept: the champions table is not kept either.</source>
        <translation>Não há registro de partidas: a tabela de campeões também não é guardada.</translation>
    </message>
    <message>
        <source>The record of games &apos;%1&apos; cannot be read. It is left as it is.</source>
        <translation>O registro de partidas &quot;%1&quot; não pode ser lido. Ele fica como está.</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Talk</source>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Dizer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type, then Enter</source>
        <translation>Texto e depois Enter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Close the game (Ctrl+Q)</source>
        <translation>Fechar o jogo (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimise (F10)</source>
        <translation>Minimizar (F10)</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <source>minimise</source>
        <translation>minimizar</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>painel</translation>
    </message>
    <message>
        <source>switch list</source>
        <translation>trocar de lista</translation>
    </message>
    <message>
        <source>Yours sunk: %1</source>
        <translation>Seus afundados: %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s sunk: %1</source>
        <translation>Inimigos afundados: %1</translation>
    </message>
    <message>
        <source>Kelvora — sea battle, by the Kelvora team</source>
        <translation>Kelvora — batalha naval, da equipe Kelvora</translation>
    </message>
    <message>
        <source>Sunk:</source>
        <extracomment>Before the count of a fleet&apos;s sunk ships under each board</extracomment>
        <translation>Baixas:</translation>
    </message>
    <message>
        <source>Close the panel (F2)</source>
        <translation>Fechar o painel (F2)</translation>
    </message>
    <message>
        <source>Open the panel: game log and champions (F2)</source>
        <translation>Abrir o painel: jogadas e campeões (F2)</translation>
    </message>
    <message>
        <source>Switch: game log or champions (F3)</source>
        <translation>Trocar: jogadas ou campeões (F3)</translation>
    </message>
    <message>
        <source>Sound off (S)</source>
        <translation>Desligar o som (S)</translation>
    </message>
    <message>
        <source>Sound on (S)</source>
        <translation>Ligar o som (S)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>som</translation>
    </message>
    <message>
        <source>The champions table&apos;s file in the folder &apos;%1&apos; may only be read. The result is not saved.</source>
        <translation>O arquivo da tabela de campeões na pasta “%1” é somente leitura. O resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The champions table could not be written into the folder &apos;%1&apos;. The result shows until the game ends, which tries once more.</source>
        <translation>Não foi possível gravar a tabela de campeões na pasta “%1”. O resultado fica visível até o fim do jogo, que tentará de novo.</translation>
    </message>
    <message>
        <source>The champions table is held by another running copy of the game. The result is not saved.</source>
        <translation>A tabela de campeões está presa por outra cópia do jogo em execução. O resultado não foi salvo.</translation>
    </message>
    <message>
        <source>The champions table&apos;s file cannot be opened. The result is not saved.</source>
        <translation>Não foi possível abrir o arquivo da tabela de campeões. O resultado não foi salvo.</translation>
    </message>
</context>
</TS>
