"""A hostile home router, or a stranger on the home network, for the
internet scenarios: it answers the game's SSDP search with the locations it
is given, serves a device description that drips, never ends or never
comes, an IGD that maps at once and drips its answer to a delete, or one
whose IPv6 firewall is open and whose outer address is a carrier's, and
speaks NAT-PMP granting another port and a short lease, and PCP over IPv6
granting pinholes for a short lease, each with junk before every answer.
Each role runs until its caller's timeout ends it.
Usage:
  fakerouter.py ssdp <source address> <location>...
  fakerouter.py http <address> <port> drip|endless|silent|slowdelete|openfirewall
  fakerouter.py natpmp <address> <public address> <port offset> <lease> <refuse file>
  fakerouter.py pcp <link-local address> <interface> <lease> <refuse file>
"""

import os
import socket
import struct
import sys
import threading
import time

SSDP_GROUP, SSDP_PORT = "239.255.255.250", 1900
NATPMP_PORT = 5351


def say(*words):
    print(*words, flush=True)


def ssdp(source, locations):
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("", SSDP_PORT))
    membership = socket.inet_aton(SSDP_GROUP) + socket.inet_aton(source)
    listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
    answerer = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    answerer.bind((source, 0))
    while True:
        data, sender = listener.recvfrom(2048)
        if not data.startswith(b"M-SEARCH"):
            continue
        say("search from", sender[0])
        for location in locations:
            answerer.sendto(
                ("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\n"
                 "ST: urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n"
                 "USN: uuid:0::urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\n"
                 f"LOCATION: {location}\r\n\r\n").encode(), sender)


DESCRIPTION = (b'<?xml version="1.0"?><root><device><deviceType>'
               b'urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType><deviceList>'
               b'<device><deviceList><device><serviceList><service><serviceType>'
               b'urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>'
               b'<controlURL>/ctl/IPConn</controlURL></service></serviceList></device>'
               b'</deviceList></device></deviceList></device></root>')
ANSWER = (b'<?xml version="1.0"?><s:Envelope><s:Body><u:Response>'
          b'<NewExternalIPAddress>11.77.0.1</NewExternalIPAddress></u:Response></s:Body></s:Envelope>')


def answer(connection, body):
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body)


def serve_igd(connection, request):
    """A router that maps at once and drips its answer to a delete."""
    if request.startswith(b"GET"):
        answer(connection, DESCRIPTION)
    elif b"DeletePortMapping" in request:
        say("delete asked")
        connection.sendall(b"HTTP/1.1 200 OK\r\n")
        while True:
            connection.sendall(b" ")
            time.sleep(1)
    else:
        say("asked", request.split(b"#")[1].split(b'"')[0].decode() if b"#" in request else "?")
        answer(connection, ANSWER)


OPEN_FIREWALL_DESCRIPTION = DESCRIPTION.replace(
    b"</service></serviceList>",
    b"</service><service><serviceType>urn:schemas-upnp-org:service:WANIPv6FirewallControl:1"
    b"</serviceType><controlURL>/ctl/6FC</controlURL></service></serviceList>")


def serve_open_firewall(connection, request):
    """An IGD that tells its IPv6 firewall is open, behind a carrier's NAT."""
    if request.startswith(b"GET"):
        answer(connection, OPEN_FIREWALL_DESCRIPTION)
        return
    action = request.split(b"#")[1].split(b'"')[0] if b"#" in request else b"?"
    say("asked", action.decode())
    values = {b"GetFirewallStatus": b"<FirewallEnabled>0</FirewallEnabled>"
                                    b"<InboundPinholeAllowed>1</InboundPinholeAllowed>",
              b"GetExternalIPAddress": b"<NewExternalIPAddress>100.64.0.2</NewExternalIPAddress>"}
    answer(connection, b'<?xml version="1.0"?><s:Envelope><s:Body><u:Response>' +
           values.get(action, b"") + b"</u:Response></s:Body></s:Envelope>")


def serve_http(connection, how):
    with connection:
        request = connection.recv(4096)
        if how == "slowdelete":
            serve_igd(connection, request)
            return
        if how == "openfirewall":
            serve_open_firewall(connection, request)
            return
        say("description asked", how)
        if how == "silent":
            time.sleep(3600)
        connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n")
        if how == "drip":
            while True:
                connection.sendall(b"<")
                time.sleep(1)
        chunk = b"<root>" * 10000
        while True:
            connection.sendall(chunk)


def http(address, port, how):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((address, int(port)))
    listener.listen(16)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve_http, args=(connection, how), daemon=True).start()


def natpmp(address, public, offset, lease, refuse):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((address, NATPMP_PORT))
    start = time.monotonic()
    while True:
        data, sender = s.recvfrom(64)
        epoch = int(time.monotonic() - start)
        # Junk from the gateway's own address comes first every time.
        for junk in (b"\x00", b"\x00\x81\x00", b"\xff" * 16, b"\x00\x82" + b"\x00" * 30):
            s.sendto(junk, sender)
        if data[:2] == b"\x00\x00":
            s.sendto(struct.pack("!BBHI4s", 0, 128, 0, epoch, socket.inet_aton(public)), sender)
        elif len(data) == 12 and data[1] in (1, 2):
            opcode = data[1]
            private, _, asked = struct.unpack("!HHI", data[4:12])
            refused = os.path.exists(refuse) and asked != 0
            say("map", "tcp" if opcode == 2 else "udp", private, asked, "refused" if refused else "")
            granted = 0 if asked == 0 else int(lease)
            result = 3 if refused else 0
            mapped = 0 if refused else private + int(offset)
            s.sendto(struct.pack("!BBHIHHI", 0, 128 + opcode, result, epoch, private, mapped,
                                 granted), sender)


PCP_NOT_AUTHORIZED = 2


def pcp(address, interface, lease, refuse):
    """MAP requests to the address: each answered from it with the request
    itself marked an answer, the lease granted, or NOT_AUTHORIZED while the
    refuse file exists."""
    s = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM)
    s.bind((address, NATPMP_PORT, 0, socket.if_nametoindex(interface)))
    while True:
        data, sender = s.recvfrom(1100)
        if len(data) != 60 or data[:2] != b"\x02\x01":
            continue
        asked = struct.unpack("!I", data[4:8])[0]
        protocol, port = data[36], struct.unpack("!H", data[40:42])[0]
        refused = os.path.exists(refuse) and asked != 0
        say("map", {6: "tcp", 17: "udp"}.get(protocol, protocol), port, asked,
            socket.inet_ntop(socket.AF_INET6, data[8:24]), "refused" if refused else "")
        other_nonce = bytearray(data)
        other_nonce[1] |= 0x80
        other_nonce[24] ^= 0xFF
        for junk in (b"\x02", b"\x02\x81" + b"\xff" * 58, bytes(other_nonce)):
            s.sendto(junk, sender)
        granted = 0 if refused or asked == 0 else int(lease)
        result = PCP_NOT_AUTHORIZED if refused else 0
        s.sendto(data[:1] + b"\x81\x00" + bytes([result]) + struct.pack("!I", granted) +
                 data[8:], sender)


roles = {"ssdp": lambda a: ssdp(a[0], a[1:]), "http": lambda a: http(*a),
         "natpmp": lambda a: natpmp(*a), "pcp": lambda a: pcp(*a)}
roles[sys.argv[1]](sys.argv[2:])
