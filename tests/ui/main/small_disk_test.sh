#!/usr/bin/env bash
# Runs a test binary with a small tmpfs of its own over /tmp, in a mount
# namespace of its own, so that its tests can fill a disk and mount a folder
# read-only without touching the machine's. Needs root; skipped otherwise.
# Usage: small_disk_test.sh TEST_BINARY [ARGUMENTS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "skipped: a mount namespace of its own needs root"
    exit 77
fi
export QT_QPA_PLATFORM=offscreen KELVORA_SMALL_DISK=1
# The namespace's mounts are private: nothing mounted in it is seen outside.
exec unshare --mount --propagation private bash -c \
    'mount -t tmpfs -o size=512k,mode=1777 kelvora-small-disk /tmp && exec "$@"' \
    small-disk "$@"
