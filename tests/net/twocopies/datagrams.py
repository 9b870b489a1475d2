"""A third party on the discovery port: it sends what no copy of the game
sends (stray knocks, malformed, oversized and crafted datagrams, connections
without a knock) and listens for the copies' answers. Every wait is
bounded."""

import socket
import sys
import time

PORT = 20000
GAME_PORT = 20001
GROUP = "224.0.0.1"
QUERY, ANNOUNCEMENT, WITHDRAWAL, KNOCK = 0x7F, 0x7E, 0x7B, 0x7C


def udp(port=PORT):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("", port))
    return s


def announcement(name_bytes):
    return (bytes([ANNOUNCEMENT]) + name_bytes).ljust(70, b"\0")


def heard(s, server, seconds, wanted):
    """Whether a datagram from server that satisfies wanted comes within seconds."""
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        s.settimeout(left)
        try:
            data, (address, _) = s.recvfrom(2048)
        except socket.timeout:
            return False
        if address == server and wanted(data):
            return True
    return False


def query_answered(server, seconds):
    s = udp(0)
    s.sendto(bytes([QUERY]), (server, PORT))
    return heard(s, server, seconds, lambda d: d[:1] == bytes([ANNOUNCEMENT]))


def query_answered_in_flood(server, seconds):
    """Whether the server answers within seconds a query asked every half
    second: in a flood the server's receive buffer may be full, and the
    system then drops a datagram before the game can read it, as it would
    drop a player's query, which the player asks again by refreshing."""
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        if query_answered(server, min(0.5, left)):
            return True
    return False


def stray_knock(server):
    """A knock with no connection after it; the server must still answer."""
    s = udp(0)
    s.sendto(bytes([KNOCK]), (server, PORT))
    time.sleep(1.0)
    if not query_answered(server, 3.0):
        sys.exit("the server did not answer a query after a stray knock")


def knock_flood(server):
    """A thousand knocks with no connection after them, queries among them,
    each answered within seconds; then knocks for three seconds more, while
    a player joins."""
    s = udp(0)
    for i in range(1000):
        s.sendto(bytes([KNOCK]), (server, PORT))
        if i % 250 == 249 and not query_answered_in_flood(server, 5.0):
            sys.exit(f"the server answered no query after {i + 1} knocks")
    print("flooding", flush=True)
    deadline = time.monotonic() + 3.0
    while time.monotonic() < deadline:
        s.sendto(bytes([KNOCK]), (server, PORT))
        time.sleep(0.001)


def silent(copy):
    """A copy that is not free to serve answers no query."""
    if query_answered(copy, 1.5):
        sys.exit("a copy that is not free to serve answered a query")


def answered(server):
    """A copy free to serve answers a query from its own network."""
    if not query_answered(server, 3.0):
        sys.exit("the server did not answer a query from its own network")


def watch_withdrawal(server, seconds):
    """Listens on the group until the server withdraws."""
    s = udp()
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    probe.connect((server, PORT))  # sends nothing; picks the interface towards the server
    mreq = socket.inet_aton(GROUP) + socket.inet_aton(probe.getsockname()[0])
    s.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, mreq)
    print("listening", flush=True)
    if not heard(s, server, float(seconds), lambda d: d == bytes([WITHDRAWAL])):
        sys.exit("no withdrawal from the server")


def flood(target):
    """Crafted datagrams at one copy, from one address, in order."""
    s = udp(0)
    send = lambda data: s.sendto(data, (target, PORT))
    for junk in (b"\x00", b"\x7f\x7f", b"\x7b\x00", b"\x7c\x7c", b"\x88\x7f", bytes(range(256))[:70]):
        send(junk)
    send(bytes([ANNOUNCEMENT]) + b"too long" + bytes(92))  # 101 bytes
    send(bytes([ANNOUNCEMENT]) + b"A" * 69)                 # no zero byte
    send(announcement("Сервер".encode("cp1251")))
    for name in (b"<b>three</b>", b"four", b"five", b"six"):
        send(announcement(name))
    time.sleep(1.0)
    send(bytes([WITHDRAWAL]))
    time.sleep(1.0)
    send(announcement(b"seven"))


def backlog(server, go_file):
    """Connections to the game port that no copy makes: one given up at once
    and one with no knock, left waiting. Then go_file is made, for the real
    player to join; the waiting connection must be closed by the server
    without a byte."""
    stale = socket.create_connection((server, GAME_PORT), timeout=5)
    stale.close()
    unknocked = socket.create_connection((server, GAME_PORT), timeout=5)
    open(go_file, "w").close()
    unknocked.settimeout(20)
    try:
        data = unknocked.recv(16)
    except socket.timeout:
        sys.exit("the server kept a connection that did not knock")
    except ConnectionResetError:
        data = b""
    if data:
        sys.exit(f"the server sent {data!r} to a connection that did not knock")


def ghost(target):
    """A server that announces itself once and never answers a query."""
    udp(0).sendto(announcement(b"ghost"), (target, PORT))


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    {"stray-knock": stray_knock, "knock-flood": knock_flood, "silent": silent, "answered": answered,
     "watch-withdrawal": watch_withdrawal,
     "flood": flood, "ghost": ghost, "backlog": backlog}[command](*arguments)
