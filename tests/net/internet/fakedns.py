"""A name server on the namespace's own loopback for the internet
scenarios: it either answers every query that the name does not exist
(NXDOMAIN), or takes every query and never answers, as a name server that
is down behind a firewall that drops. It runs until its caller's timeout
ends it. Usage: fakedns.py nxdomain|silent"""

import socket
import sys

how = sys.argv[1]
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 53))
while True:
    query, sender = s.recvfrom(512)
    if how == "silent" or len(query) < 12:
        continue
    # The query's id and question, flagged as an answer with no such name.
    flags = bytes([0x80 | (query[2] & 0x79), 0x80 | 3])
    s.sendto(query[:2] + flags + query[4:6] + bytes(6) + query[12:], sender)
