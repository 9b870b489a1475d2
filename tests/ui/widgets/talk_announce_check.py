"""Listens on the desktop's accessibility service (AT-SPI), as a screen reader
does, then starts talk_window (the program named by the first argument),
which adds a line of the peer's every 200 ms: each line
must come as a notification that shows with the line as its name, which is
what a screen reader speaks. Exits 1 when two different lines have not come
so in ten seconds."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

heard = set()


def on_showing(event):
    if event.detail1 != 1:
        return
    try:
        role, name = event.source.getRoleName(), event.source.name
    except GLib.GError:
        return
    if role == "notification" and name.startswith("Вася: line "):
        heard.add(name)
        if len(heard) == 2:
            pyatspi.Registry.stop()


# A screen reader hears each new name too, which keeps the names it reads
# fresh; an object's name is otherwise read once and kept.
pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
GLib.timeout_add_seconds(10, pyatspi.Registry.stop)
# The screen reader runs before the window starts, as on a desktop.
window = subprocess.Popen([sys.argv[1]])
try:
    pyatspi.Registry.start()
finally:
    window.terminate()
    window.wait(5)
print("notifications heard:", sorted(heard))
if len(heard) < 2:
    print("FAIL: the lines that arrive are not announced", file=sys.stderr)
    sys.exit(1)
