"""What the AT-SPI checks share: the running game as the desktop's
accessibility service shows it, its nodes, and pressing them."""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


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
        if child is None:
            continue
        yield child, depth
        if child.getRoleName() != "table":
            yield from items(child, depth + 1)


def find(app, role, name, tries=30):
    """The node of role named name, looked for during tries tenths of a second."""
    for _ in range(tries):
        for node, _ in items(app):
            if node.getRoleName() == role and node.name == name:
                return node
        time.sleep(0.1)
    seen = sorted({f"{n.getRoleName()}: {n.name}" for n, _ in items(app)})
    fail(f"no {role} named {name!r} among {seen}")


def press(node, opens_box=False):
    """Presses node through its action; one that opens a box answers only once
    the box is closed, so its answer is not waited for."""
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
