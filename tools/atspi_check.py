"""Reads the running game through the desktop's accessibility service (AT-SPI),
as a screen reader would, and checks what it finds; presses "корабли", the
own board's first cell and at last "закрыть" through their actions. Prints the
tree it read. Exits 1 on the first thing missing."""
import sys
import time

import pyatspi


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


def items(node, depth=0):
    """Every node below node with its depth; the cells of a board are not walked."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child, depth
        if child.getRoleName() != "table":
            yield from items(child, depth + 1)


def find(app, role, name):
    for node, _ in items(app):
        if node.getRoleName() == role and node.name == name:
            return node
    fail(f"no {role} named {name!r}")


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"{node.name!r} cannot be pressed: {names}")
    actions.doAction(names.index("Press"))
    time.sleep(0.3)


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
