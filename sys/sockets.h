// Thin POSIX socket services for the network layer. Every call reports its
// outcome as a value: SOCK_OK (or a byte count) on success, SOCK_FAILED on
// failure, and for the calls that wait, SOCK_STOPPED when their StopSignal
// was raised and SOCK_TIMED_OUT when their time ran out. No call raises a
// signal or an exception. Discovery addresses are IPv4 as 32-bit values in
// network byte order; the game connection and the knock take a HostAddress of
// either family. Ports are in host order.
//
// A blocked receive is ended by raising its StopSignal, never by closing the
// socket under it: on Linux close() does not reliably wake a thread blocked
// on the socket. Stop the waiting thread, join it, then close.
#pragma once

#include "hostaddress.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// a.b.c.d as it lies in memory on the wire: a is the first byte.
constexpr Ipv4 Ipv4FromOctets(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    if constexpr (std::endian::native == std::endian::big) {
        return std::uint32_t{a} << 24 | std::uint32_t{b} << 16 | std::uint32_t{c} << 8 | d;
    } else {
        return std::uint32_t{d} << 24 | std::uint32_t{c} << 16 | std::uint32_t{b} << 8 | a;
    }
}

constexpr Ipv4 ADDRESS_ANY = 0;
constexpr Ipv4 ADDRESS_LOOPBACK = Ipv4FromOctets(127, 0, 0, 1);
constexpr Ipv4 GROUP_ALL_HOSTS = Ipv4FromOctets(224, 0, 0, 1);

constexpr std::uint16_t PORT_DISCOVERY = 20000; // every copy's UDP socket
constexpr std::uint16_t PORT_GAME = 20001;      // a server's listening TCP socket
constexpr std::uint16_t PORT_KNOCK = 19999;     // source of a knock to a typed address

constexpr int SOCK_OK = 0;
constexpr int SOCK_FAILED = -1;
constexpr int SOCK_STOPPED = -2;   // the StopSignal of the wait was raised
constexpr int SOCK_TIMED_OUT = -3; // nothing happened within the time allowed
constexpr int SOCK_TRUNCATED = -4; // a datagram longer than the buffer; it is lost
constexpr int SOCK_NOTHING = -5;   // a call that does not wait found nothing to do now
constexpr int SOCK_REFUSED = -6;   // nobody listens at the port asked for
constexpr int SOCK_NO_ROUTE = -7;  // this host or the network has no way to the address

// Owns one socket descriptor and closes it when destroyed. Move-only; an
// empty Socket (IsOpen() false) is what a failed open returns.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : m_fd(fd) {}
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { Close(); }

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    void Close();

private:
    int m_fd = -1;
};

// Ends the waits of other threads. Once raised it stays raised, so every
// current and later wait on it returns SOCK_STOPPED, until Clear. Raise may be
// called from any thread. If the signal could not be made, waits on it simply
// never stop early.
class StopSignal {
public:
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    void Raise();
    void Clear();
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// Where a datagram came from.
struct Sender {
    Ipv4 address = 0; // 0 for a sender that is not IPv4
    std::uint16_t port = 0;
    HostAddress host; // of either family
};

// TCP.
Socket OpenTcp(Family family = Family::V4);
// A server's socket bound to port on every address of both families (one
// IPv6 socket that takes IPv4 too), or on every IPv4 address where this host
// has no IPv6; not yet listening.
Socket OpenDualStackListener(std::uint16_t port);
int Bind(const Socket& socket, Ipv4 address, std::uint16_t port);
int Listen(const Socket& socket, int backlog);
// Any thread: a listening socket stops listening at once and wakes its
// waits, so its port can be bound again (with SO_REUSEADDR) before the
// socket itself is closed.
void StopListening(const Socket& socket);
// The port a bound socket has (useful after binding port 0); 0 if unknown.
std::uint16_t LocalPort(const Socket& socket);
// Accepts a connection that is pending or arrives within timeoutMs, so a
// knock without a connection never holds the caller: SOCK_OK with accepted
// and peer set, SOCK_TIMED_OUT, or SOCK_FAILED.
int AcceptPending(const Socket& listener, int timeoutMs, Socket& accepted, HostAddress& peer);
// Accepts a connection only if one is pending: SOCK_OK with accepted and
// peer set, SOCK_NOTHING (also for one that the peer reset before it was
// taken), or SOCK_FAILED.
int AcceptNow(const Socket& listener, Socket& accepted, HostAddress& peer);
// A connection that has neither ended nor been reset: the peer may still
// be there.
bool IsAlive(const Socket& connection);
// Blocks until connected (SOCK_OK), refused (SOCK_REFUSED), without a route
// (SOCK_NO_ROUTE), failed otherwise (SOCK_FAILED), or timeoutMs passed
// (SOCK_TIMED_OUT). After a failure the same socket may connect again. The
// socket's family must fit the address, or be IPv6 for an IPv4 address.
int Connect(const Socket& socket, const HostAddress& address, std::uint16_t port, int timeoutMs);
int Connect(const Socket& socket, Ipv4 address, std::uint16_t port, int timeoutMs);
// The same, and SOCK_STOPPED at once when stop is raised before or while it waits.
int Connect(const Socket& socket, const HostAddress& address, std::uint16_t port, int timeoutMs,
            const StopSignal& stop);
// Sends each message at once instead of holding it back for the next one.
int SetNoDelay(const Socket& socket);
// While on, the kernel asks a connection that has been silent for idle
// seconds whether its peer's system is still there, count times every
// interval seconds, and ends the connection when none is answered; a living
// peer's system answers whatever its program is doing. Off: no asking.
struct KeepAlive {
    bool on = false;
    int idle = 0;
    int interval = 0;
    int count = 0;
};
int SetKeepAlive(const Socket& socket, const KeepAlive& keepAlive);
// Lets a listener bind its port while connections of an earlier one on that
// port wait out their time after closing; lets UDP sockets share a port.
int SetReuseAddress(const Socket& socket);
// One send of the whole message, waiting while the kernel has no room: the
// bytes sent, or SOCK_FAILED.
int Send(const Socket& socket, std::span<const std::uint8_t> message);
// As much of the message as the kernel takes now, without waiting: the bytes
// taken (0 when it has no room), or SOCK_FAILED.
int SendNow(const Socket& socket, std::span<const std::uint8_t> message);
// The bytes sent on a connection that the peer has not yet taken into its
// receive buffer: those the kernel still holds, unsent or unacknowledged; 0
// when unknown.
std::size_t UnacknowledgedBytes(const Socket& socket);
// Of those, the bytes the kernel has not even sent, as it does while the
// peer's receive buffer is full; 0 when unknown.
std::size_t UnsentBytes(const Socket& socket);
// Waits for bytes and reads what has arrived into a non-empty buffer: the
// count, 0 when the peer closed the connection, SOCK_STOPPED or SOCK_FAILED.
int Receive(const Socket& socket, std::span<std::uint8_t> buffer, const StopSignal& stop);
// Reads what has arrived, without waiting: the count, 0 when the peer closed
// the connection, SOCK_NOTHING or SOCK_FAILED.
int ReceiveNow(const Socket& socket, std::span<std::uint8_t> buffer);

// UDP. A socket opened on a named port shares it (SO_REUSEADDR) so that
// several copies on one host can bind it; on port 0 it takes a port that no
// other socket holds.
// An IPv4 socket, unbound and not shared.
Socket OpenUdp();
// A socket bound to port on every address, sending to either family (IPv6
// taking IPv4 too), or IPv4 alone where this host has no IPv6.
Socket OpenDualStackUdp(std::uint16_t port);
// A socket bound to port on every IPv6 address only; empty without IPv6.
Socket OpenIpv6Udp(std::uint16_t port);
int SetMulticastInterface(const Socket& socket, Ipv4 interfaceAddress);
int JoinGroup(const Socket& socket, Ipv4 group, Ipv4 interfaceAddress);
// A UDP socket bound to port on every address, sending to the group through
// interfaceAddress and joined to the group there. Only the bind must succeed:
// Linux joins the all-hosts group by itself, and a socket whose multicast
// settings failed still hears unicast datagrams.
Socket OpenGroupSocket(Ipv4 interfaceAddress, std::uint16_t port = PORT_DISCOVERY,
                       Ipv4 group = GROUP_ALL_HOSTS);
// One datagram, without waiting: a datagram the kernel has no room for is
// dropped, as the network may drop it. The bytes sent (0 when dropped), or
// SOCK_FAILED. A
// datagram to the group is sent with MSG_DONTROUTE, one to a single peer is
// routed.
int SendTo(const Socket& socket, std::span<const std::uint8_t> datagram, Ipv4 address,
           std::uint16_t port);
int SendTo(const Socket& socket, std::span<const std::uint8_t> datagram, const HostAddress& address,
           std::uint16_t port);
// Waits for one datagram: its length (0 is an empty datagram), SOCK_TRUNCATED
// when it was longer than the buffer, SOCK_STOPPED or SOCK_FAILED.
int ReceiveFrom(const Socket& socket, std::span<std::uint8_t> buffer, const StopSignal& stop,
                Sender& from);

// Waits until the socket can be read: SOCK_OK, SOCK_STOPPED, SOCK_TIMED_OUT
// or SOCK_FAILED. timeoutMs < 0 waits without limit.
int WaitReadable(const Socket& socket, const StopSignal& stop, int timeoutMs);

// What a socket is waited for, and what a wait found.
struct Readiness {
    bool readable = false;
    bool writable = false;
};
// Waits until the socket is ready for one of wanted's ways (none waits only
// for the signals), or wake is raised: SOCK_OK with found set (both false
// when only wake was raised; wake stays raised until cleared), SOCK_STOPPED,
// SOCK_TIMED_OUT or SOCK_FAILED. timeoutMs < 0 waits without limit.
int WaitReady(const Socket& socket, Readiness wanted, const StopSignal& stop,
              const StopSignal& wake, int timeoutMs, Readiness& found);

// A listening socket and the connections taken from it but not yet given
// to a game: what a wait on them found.
struct ListenerEvents {
    bool pending = false;    // a connection waits to be accepted
    std::vector<bool> ended; // per held connection: it ended or was reset
};
// Waits until a connection is pending, a held one ends, or wake is raised:
// SOCK_OK with found set, SOCK_STOPPED, SOCK_TIMED_OUT or SOCK_FAILED.
// timeoutMs < 0 waits without limit.
int WaitListener(const Socket& listening, std::span<const Socket* const> held,
                 const StopSignal& stop, const StopSignal& wake, int timeoutMs,
                 ListenerEvents& found);

// Host names and addresses.
std::string HostName(); // at most 63 bytes
std::string ToDotted(Ipv4 address);
std::optional<Ipv4> FromDotted(std::string_view text); // strictly a.b.c.d
// The address of the interface that carries datagrams to group, the one a
// server binds and that peers see; 0 when this host has none.
Ipv4 MulticastInterfaceAddress(Ipv4 group = GROUP_ALL_HOSTS);
// True for every IPv4 address of every interface of this host, so that a
// copy's own datagrams coming back from the group are recognised.
bool IsOwnAddress(Ipv4 address);
// True for an address on one of the networks of this host's interfaces, as
// their netmasks draw them: the local network, where discovery belongs.
bool IsOnOwnNetwork(Ipv4 address);

} // namespace platform
