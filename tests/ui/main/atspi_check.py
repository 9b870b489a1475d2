"""Reads the running game through the desktop's accessibility service (AT-SPI),
as a screen reader would, and checks what it finds; presses "корабли", the
own board's first cell and at last "закрыть" through their actions. Prints the
tree it read. Exits 1 on the first thing missing."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_game import fail, find, game, items, press  # noqa: E402

app = game()
for node, depth in items(app):
    print("  " * depth + f"{node.getRoleName()}: {node.name!r}")
for name in ("корабли", "сеть", "один игрок", "хэлп", "закрыть", "свернуть", "панель"):
    find(app, "push button", name)
for name in ("ваше поле", "поле противника"):
    if find(app, "table", name).childCount != 100:
        fail(f"{name!r} has not 100 cells")

press(find(app, "push button", "корабли"))
own = find(app, "table", "ваше поле")
press(own.getChildAtIndex(0))
cell = own.getChildAtIndex(0).name
print("a1 after placing the four-decker there:", repr(cell))
if cell != "a1, корабль, контур не встанет":
    fail("the first cell reads " + repr(cell))
find(app, "status bar", "3-палубный, ещё 9, правая — поворот")
press(find(app, "push button", "закрыть"))
print("read and pressed through AT-SPI")
