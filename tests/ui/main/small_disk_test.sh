#!/usr/bin/env bash
# Runs a test binary with a small tmpfs of its own as its TMPDIR, mounted in
# a mount namespace of its own on a fresh folder, so that its tests can fill
# a disk and mount a folder read-only without touching the machine's, and
# without hiding anything else under /tmp (a build tree there among them).
# Needs root; skipped otherwise.
# Usage: small_disk_test.sh TEST_BINARY [ARGUMENTS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "skipped: a mount namespace of its own needs root"
    exit 77
fi
disk=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-small-disk-XXXXXX")
trap 'rmdir "$disk"' EXIT
export QT_QPA_PLATFORM=offscreen KELVORA_SMALL_DISK=1 TMPDIR="$disk"
# The namespace's mounts are private: nothing mounted in it is seen outside.
unshare --mount --propagation private bash -c \
    'mount -t tmpfs -o size=512k,mode=1777 kelvora-small-disk "$TMPDIR" && exec "$@"' \
    small-disk "$@"
