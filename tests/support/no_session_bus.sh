# Sourced by the scripts that run the real game on a display without a
# session bus of their own: the game's accessibility bridge is given a bus
# address where nothing listens, so its connection fails at once. Left
# unset, the bus library would start a bus itself, forking a helper while
# the game's other threads run; under AddressSanitizer that child can hang
# for good on the allocator's lock that a thread of the parent held at the
# fork, and the game with it, waiting for the child. $1 is a folder of the
# script's own.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=$1/no-session-bus}"
