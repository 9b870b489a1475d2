"""Reads the running game through AT-SPI and checks that it speaks the
language given as the first argument ("en" or "ru"): the names of its menu
buttons and boards, a placing by the own board's cells, a first shot at a1
after "One player" and the question's Yes, and that shot's line in the move
log of the side panel. Ends the game with its close key."""
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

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
}
# The fleet by the cells of the ships' left ends, each lying, longest first.
FLEET = ((0, 0), (0, 2), (5, 2), (0, 4), (4, 4), (8, 4), (0, 6), (2, 6), (4, 6), (6, 6))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def game():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "kelvora":
                return app
        time.sleep(0.1)
    fail("the game never reached the accessibility service")


def items(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if child.getRoleName() != "table":
            yield from items(child)


def find(app, role, name, tries=30):
    for _ in range(tries):
        for node in items(app):
            if node.getRoleName() == role and node.name == name:
                return node
        time.sleep(0.1)
    seen = sorted({f"{n.getRoleName()}: {n.name}" for n in items(app)})
    fail(f"no {role} named {name!r} among {seen}")


def press(node, opens_box=False):
    """Presses node; one that opens a box answers only once the box is closed,
    so its answer is not waited for."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"{node.name!r} cannot be pressed: {names}")
    Atspi.set_timeout(1000 if opens_box else 25000, -1)
    try:
        actions.doAction(names.index("Press"))
    except GLib.GError:
        if not opens_box:
            raise
    time.sleep(0.3)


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
