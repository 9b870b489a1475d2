"""Reads the running game through AT-SPI and checks that it speaks the
language given as the first argument (one of those in WORDS): the names of its menu
buttons and boards, a placing by the own board's cells, a first shot at a1
after "One player" and the question's Yes, and that shot's line in the move
log of the side panel. Ends the game with its close key."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/main"))
from atspi_game import fail, find, game, press  # noqa: E402

WORDS = {
    "en": {
        "buttons": ("Ships", "Network", "One player", "Help"),
        "own": "your board", "enemy": "enemy board", "yes": "Yes",
        "panel": "panel", "log": "Game log", "close": "close",
        "line": r"YOU:\[a1\] - (miss|hit|sunk)", "cell": r"a1, (miss|hit|sunk)",
    },
    "ru": {
        "buttons": ("корабли", "сеть", "один игрок", "хэлп"),
        "own": "ваше поле", "enemy": "поле противника", "yes": "Да",
        "panel": "панель", "log": "История игры", "close": "закрыть",
        "line": r"ВЫ:\[a1\] - (промах|ранил|убил)", "cell": r"a1, (промах|ранен|убит)",
    },
    "uk": {
        "buttons": ("Кораблі", "Мережа", "Один гравець", "Довідка"),
        "own": "ваше поле", "enemy": "поле суперника", "yes": "Так",
        "panel": "панель", "log": "Хід гри", "close": "закрити",
        "line": r"ВИ:\[а1\] - (мимо|поранив|убив)", "cell": r"а1, (мимо|поранений|убитий)",
    },
    "de": {
        "buttons": ("Schiffe", "Netz", "Ein Spieler", "Hilfe"),
        "own": "dein Feld", "enemy": "gegnerisches Feld", "yes": "Ja",
        "panel": "Seitenleiste", "log": "Spielverlauf", "close": "schließen",
        "line": r"DU:\[a1\] - (Wasser|Treffer|versenkt)", "cell": r"a1, (daneben|getroffen|versenkt)",
    },
    "pt_BR": {
        "buttons": ("Navios", "Rede", "Um jogador", "Ajuda"),
        "own": "seu tabuleiro", "enemy": "tabuleiro inimigo", "yes": "Sim",
        "panel": "painel", "log": "Jogadas", "close": "fechar",
        "line": r"VOCÊ:\[a1\] - (água|acertou|afundou)", "cell": r"a1, (água|atingido|afundado)",
    },
}
# The fleet by the cells of the ships' left ends, each lying, longest first.
FLEET = ((0, 0), (0, 2), (5, 2), (0, 4), (4, 4), (8, 4), (0, 6), (2, 6), (4, 6), (6, 6))


words = WORDS[sys.argv[1]]
app = game()
for name in words["buttons"]:
    find(app, "push button", name)
own = find(app, "table", words["own"])
enemy = find(app, "table", words["enemy"])

press(find(app, "push button", words["buttons"][0]))
for col, row in FLEET:
    press(own.getChildAtIndex(row * 10 + col))
press(find(app, "push button", words["buttons"][2]), opens_box=True)
press(find(app, "push button", words["yes"]))
press(enemy.getChildAtIndex(0))
cell = enemy.getChildAtIndex(0).name
if not re.fullmatch(words["cell"], cell):
    fail(f"the enemy's a1 reads {cell!r}")

press(find(app, "push button", words["panel"]))
log = find(app, "list", words["log"])
lines = [log.getChildAtIndex(i).name for i in range(log.childCount)]
if not lines or not re.fullmatch(words["line"], lines[0]):
    fail(f"the move log reads {lines!r}")
print(f"{sys.argv[1]}: the enemy's a1 reads {cell!r}, the move log {lines[0]!r}")
press(find(app, "push button", words["close"]))
