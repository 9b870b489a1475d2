#!/usr/bin/env bash
# Builds the driver under ThreadSanitizer (build/tsan) and plays the two-copy
# scenarios and the games across the namespaces' internet with it; any race
# report fails the run. Qt is not built with ThreadSanitizer and its own locks are invisible to it, so accesses made
# inside Qt's libraries are not watched, and tsan.supp names the handovers
# through Qt that would look like races; the game's own code is watched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset tsan -S "$root" >/dev/null
cmake --build "$root/build/tsan" --target kelvora_driver -j "$(nproc)"
export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$root/tools/tsan.supp halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}"
for scenario in game rematch killed disconnect knock datagrams refresh alone leave routed lossy \
    knockflood losertold backlog refused outsider; do
    bash "$root/tests/net/twocopies/twocopies_test.sh" "$root/build/tsan/tools/driver/kelvora_driver" \
        "$scenario"
done
for scenario in upnp natpmp tcponly closed ipv6 ipv6name cgnat routerdrip routerendless \
    routerforged natpmpgrant silentdns routerslowdelete pinhole pinholerefused openfirewall; do
    bash "$root/tests/net/internet/internet_test.sh" "$root/build/tsan/tools/driver/kelvora_driver" \
        "$scenario"
done
