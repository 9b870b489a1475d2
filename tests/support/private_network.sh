# Sourced by the scripts that run a copy of the game: private_network is the
# command that runs one in a network of its own where that can be had (empty
# where it cannot), so that its start-up query to the discovery group stays
# on this host. unshare execs the copy, so $! of one started in the
# background is the copy's own process.
private_network=()
if unshare --net true 2>/dev/null; then
    private_network=(unshare --net)
elif unshare --user --map-root-user --net true 2>/dev/null; then
    private_network=(unshare --user --map-root-user --net)
fi
