# A small internet in network namespaces, for the games across it: the hub
# namespace's bridge is the internet, with public-looking addresses that
# exist only in these namespaces (11.77.0.0/24, 2001:db8:77::/64); homes sit
# behind routers that masquerade and keep a stateful firewall (nftables), and
# a home router may run miniupnpd on its home side; a home may have IPv6 of
# its own (2001:db8:78::/64), routed through its router and kept closed by
# the same firewall. Names are given in
# /etc/netns/NAME/hosts, and each namespace's resolver asks a server on its
# own loopback (internet_name_server), so no query leaves. Nothing is made
# in the caller's own namespace. Source it after netns.sh.

INTERNET_MADE_ETC=()

internet_cleanup() {
    local dir
    for dir in "${INTERNET_MADE_ETC[@]}"; do
        rm -rf "$dir"
    done
    INTERNET_MADE_ETC=()
}

# internet_names <name> <hosts lines...>: what the namespace's resolver knows.
internet_names() {
    local dir="/etc/netns/${NETNS_PREFIX}$1"
    shift
    mkdir -p "$dir"
    INTERNET_MADE_ETC+=("$dir")
    printf '127.0.0.1 localhost\n::1 localhost\n' >"$dir/hosts"
    printf '%s\n' "$@" >>"$dir/hosts"
    # A nameserver on the namespace's own loopback, where nobody answers.
    printf 'nameserver 127.0.0.1\noptions timeout:1 attempts:1\n' >"$dir/resolv.conf"
}

# internet_name_server <name> <nxdomain|silent>: the name server that the
# namespace's resolver asks, which knows no name or never answers; it ends
# with the namespace.
internet_name_server() {
    ip netns exec "${NETNS_PREFIX}$1" timeout 300 python3 "$(dirname "${BASH_SOURCE[0]}")/fakedns.py" \
        "$2" </dev/null >/dev/null 2>&1 &
    disown $!
}

# internet_link <name> <ifname in name> <hub port>: a link from the namespace
# to the internet's bridge.
internet_link() {
    local ns="${NETNS_PREFIX}$1"
    ip -n "$NETNS_HUB" link add "$3" type veth peer name "$2" netns "$ns"
    ip -n "$NETNS_HUB" link set "$3" master br0 up
    ip -n "$ns" link set "$2" up
}

# internet_ns <name>: an empty namespace with its loopback up; IPv6 comes
# up on its links at once, without waiting to check the addresses.
internet_ns() {
    local ns="${NETNS_PREFIX}$1"
    ip netns add "$ns"
    NETNS_MADE+=("$ns")
    ip -n "$ns" link set lo up
    ip netns exec "$ns" sysctl -qw net.ipv6.conf.all.accept_dad=0 net.ipv6.conf.default.accept_dad=0
}

# internet_host <name> <11.77.0.x octet>: a host on the internet itself.
internet_host() {
    internet_ns "$1"
    internet_link "$1" eth0 "h$1"
    ip -n "${NETNS_PREFIX}$1" addr add "11.77.0.$2/24" dev eth0
}

# internet_v6_host <name> <suffix>: a host on the internet with IPv6 alone.
internet_v6_host() {
    internet_ns "$1"
    internet_link "$1" eth0 "h$1"
    ip -n "${NETNS_PREFIX}$1" addr add "2001:db8:77::$2/64" dev eth0 nodad
}

# internet_home <router> <home> <wan address/len> <lan subnet octet>: a
# router whose inner side is 192.168.<lan>.1/24, with the home host at
# 192.168.<lan>.10; its outer link "wan" is made by internet_wan or by the
# caller. The router masquerades what leaves, lets in only what answers it,
# itself answers nothing from outside but its IPv6 neighbours' questions, and
# has empty chains where miniupnpd puts what it opens.
internet_home() {
    local router="${NETNS_PREFIX}$1" home="${NETNS_PREFIX}$2"
    internet_ns "$1"
    internet_ns "$2"
    ip -n "$router" link add lan type veth peer name eth0 netns "$home"
    ip -n "$router" addr add "192.168.$4.1/24" dev lan
    ip -n "$router" link set lan up
    ip -n "$home" addr add "192.168.$4.10/24" dev eth0
    ip -n "$home" link set eth0 up
    ip -n "$home" route add default via "192.168.$4.1"
    ip netns exec "$router" sysctl -qw net.ipv4.ip_forward=1
    ip netns exec "$router" nft -f - <<RULES
table inet kelvora {
    chain input {
        type filter hook input priority 0; policy accept;
        iifname "wan" ct state established,related accept
        iifname "wan" icmpv6 type { nd-neighbor-solicit, nd-neighbor-advert } accept
        iifname "wan" drop
    }
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "lan" accept
        jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
        oifname "wan" masquerade
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
RULES
}

# internet_home_ipv6 <router> <home>: IPv6 in the home made by internet_home
# and on its router's outer link (2001:db8:77::1): the router is fe80::1 and
# 2001:db8:78::1 on its inner side, the home 2001:db8:78::10 with its default
# route through the router's link-local address, as routers announce it.
internet_home_ipv6() {
    local router="${NETNS_PREFIX}$1" home="${NETNS_PREFIX}$2"
    ip -n "$router" addr add fe80::1/64 dev lan nodad
    ip -n "$router" addr add 2001:db8:78::1/64 dev lan nodad
    ip -n "$router" addr add 2001:db8:77::1/64 dev wan nodad
    ip -n "$home" addr add 2001:db8:78::10/64 dev eth0 nodad
    ip -n "$home" -6 route add default via fe80::1 dev eth0
    ip netns exec "$router" sysctl -qw net.ipv6.conf.all.forwarding=1
}

# internet_wan <router> <address/len> <gateway> [hub port]: the router's
# outer link, to the internet unless the caller links it itself.
internet_wan() {
    local router="${NETNS_PREFIX}$1"
    if [ -n "${4:-}" ]; then
        internet_link "$1" wan "$4"
    fi
    ip -n "$router" addr add "$2" dev wan
    ip -n "$router" route add default via "$3"
}

# internet_forward_tcp <router> <port> <to>: a forward typed into the router
# by hand, as a player does for "the game port".
internet_forward_tcp() {
    ip netns exec "${NETNS_PREFIX}$1" nft add rule inet kelvora prerouting \
        iifname wan tcp dport "$2" dnat ip to "$3"
    ip netns exec "${NETNS_PREFIX}$1" nft add rule inet kelvora forward \
        iifname wan ip daddr "$3" tcp dport "$2" accept
}

# internet_upnp <router> <lan subnet octet> <upnp yes|no> <log> [ipv6]:
# miniupnpd on the router's home side, answering UPnP IGD unless told no,
# and NAT-PMP; with ipv6, PCP over IPv6 too, which opens pinholes.
internet_upnp() {
    local router="${NETNS_PREFIX}$1" conf="$work/miniupnpd-$1.conf"
    cat >"$conf" <<CONF
ext_ifname=wan
listening_ip=lan
http_port=0
enable_upnp=$3
enable_natpmp=yes
secure_mode=yes
system_uptime=yes
ipv6_disable=$([ "${5:-}" = ipv6 ] && echo no || echo yes)
upnp_table_name=kelvora
upnp_nat_table_name=kelvora
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
uuid=3b1fa0ce-6a66-4b3c-9d7e-6b0cd25f7a$2
allow 1024-65535 192.168.$2.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
    ip netns exec "$router" miniupnpd -f "$conf" -P "$work/miniupnpd-$1.pid" -d \
        </dev/null >"$4" 2>&1 &
    # Ended with the namespace, without a word from the shell.
    disown $!
}

# internet_mappings <router>: the router's forwards that miniupnpd made.
internet_mappings() {
    ip netns exec "${NETNS_PREFIX}$1" nft list chain inet kelvora prerouting_miniupnpd
}

# internet_pinholes <router>: the router's rules that let players in, the
# pinholes that miniupnpd opened among them.
internet_pinholes() {
    ip netns exec "${NETNS_PREFIX}$1" nft list chain inet kelvora miniupnpd
}
