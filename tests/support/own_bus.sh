# Sourced first by a script that reads the game through AT-SPI: runs the
# script again on a session bus of its own, with a runtime folder of its own
# for the accessibility bus that the session starts, so that scripts running
# side by side never share, or remove, one another's bus socket.
if [ -z "${KELVORA_OWN_BUS:-}" ]; then
    own_runtime=$(mktemp -d)
    own_status=0
    XDG_RUNTIME_DIR=$own_runtime KELVORA_OWN_BUS=1 dbus-run-session -- bash "$0" "$@" ||
        own_status=$?
    rm -rf "$own_runtime"
    exit "$own_status"
fi
