#include "sockets.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/sockios.h>
#include <mutex>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Sends to one peer are routed; what goes to the group stays on the segment.
constexpr int SEND_FLAGS = MSG_NOSIGNAL;
constexpr int GROUP_SEND_FLAGS = MSG_DONTROUTE | MSG_NOSIGNAL;

sockaddr_in SocketAddress(Ipv4 address, std::uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = address;
    sa.sin_port = htons(port);
    return sa;
}

const sockaddr* AsGeneric(const sockaddr_in& sa) {
    return reinterpret_cast<const sockaddr*>(&sa);
}

int Outcome(int result) {
    return result == 0 ? SOCK_OK : SOCK_FAILED;
}

int SetFlag(const Socket& socket, int level, int option) {
    const int on = 1;
    return Outcome(setsockopt(socket.Fd(), level, option, &on, sizeof on));
}

enum class Calls { Block, ReturnAtOnce };

int SetCalls(int fd, Calls calls) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) {
        return SOCK_FAILED;
    }
    const int wanted = calls == Calls::ReturnAtOnce ? flags | O_NONBLOCK : flags & ~O_NONBLOCK;
    return Outcome(fcntl(fd, F_SETFL, wanted));
}

// poll() that resumes after a signal without extending the overall time.
int PollFor(pollfd* fds, nfds_t count, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int ready = poll(fds, count, timeoutMs);
        if (ready >= 0 || errno != EINTR) {
            return ready;
        }
        if (timeoutMs >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
    }
}

// What a poll of a stop signal, a wake signal and a socket came to: SOCK_OK
// when something is ready and the stop was not raised.
int PollOutcome(int ready, const pollfd& stop, const pollfd& socket) {
    if (ready < 0 || (socket.revents & POLLNVAL) != 0) {
        return SOCK_FAILED;
    }
    if (ready == 0) {
        return SOCK_TIMED_OUT;
    }
    return stop.revents != 0 ? SOCK_STOPPED : SOCK_OK;
}

bool IsTransient(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

bool IsGroup(Ipv4 address) {
    return IN_MULTICAST(ntohl(address));
}

// The outcome of a call that does not wait: its count, nothing to do now,
// or a failure.
int Immediate(ssize_t result) {
    if (result >= 0) {
        return static_cast<int>(result);
    }
    return IsTransient(errno) ? SOCK_NOTHING : SOCK_FAILED;
}

// A count of bytes in the kernel's send queue that ioctl request tells.
std::size_t HeldBytes(const Socket& socket, unsigned long request) {
    int held = 0;
    return ioctl(socket.Fd(), request, &held) == 0 && held > 0 ? static_cast<std::size_t>(held) : 0;
}

// Drops a failed or unfinished connection attempt, so the socket can connect anew.
void AbandonConnect(int fd) {
    sockaddr unspecified{};
    unspecified.sa_family = AF_UNSPEC;
    connect(fd, &unspecified, sizeof unspecified);
}

int ConnectFailure(int error) {
    switch (error) {
    case ECONNREFUSED:
        return SOCK_REFUSED;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EADDRNOTAVAIL:
    case EAFNOSUPPORT:
        return SOCK_NO_ROUTE;
    case ETIMEDOUT:
        return SOCK_TIMED_OUT;
    default:
        return SOCK_FAILED;
    }
}

// Without a stop signal (stopFd -1) only the socket is waited for.
int AwaitConnect(int fd, int stopFd, int timeoutMs) {
    pollfd wait[] = {{fd, POLLOUT, 0}, {stopFd, POLLIN, 0}};
    const int ready = PollFor(wait, 2, timeoutMs);
    if (ready == 0) {
        return SOCK_TIMED_OUT;
    }
    if (ready > 0 && wait[1].revents != 0) {
        return SOCK_STOPPED;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        return SOCK_FAILED;
    }
    return error == 0 ? SOCK_OK : ConnectFailure(error);
}

int SocketDomain(Family family) {
    return family == Family::V6 ? AF_INET6 : AF_INET;
}

Family FamilyOf(const Socket& socket) {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return Family::None;
    }
    return local.ss_family == AF_INET6 ? Family::V6 : Family::V4;
}

// A named port is shared, so that several copies on one host can bind it;
// port 0 is not, for on a UDP socket that shares, the system may pick a port
// that another shares already, and the newer socket takes its datagrams.
int ShareNamedPort(const Socket& socket, std::uint16_t port) {
    return port == 0 ? SOCK_OK : SetFlag(socket, SOL_SOCKET, SO_REUSEADDR);
}

// A socket of type on port of every address: IPv6 taking IPv4 too when
// dualStack, IPv6 alone otherwise; falls back to IPv4 when dualStack and this
// host has no IPv6.
Socket OpenOnEveryAddress(int type, int protocol, std::uint16_t port, bool dualStack) {
    Socket v6(socket(AF_INET6, type | SOCK_CLOEXEC, protocol));
    const int v6Only = dualStack ? 0 : 1;
    sockaddr_in6 any{};
    any.sin6_family = AF_INET6;
    any.sin6_addr = in6addr_any;
    any.sin6_port = htons(port);
    if (v6.IsOpen() && ShareNamedPort(v6, port) == SOCK_OK &&
        setsockopt(v6.Fd(), IPPROTO_IPV6, IPV6_V6ONLY, &v6Only, sizeof v6Only) == 0 &&
        bind(v6.Fd(), reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0) {
        return v6;
    }
    if (!dualStack) {
        return Socket();
    }
    Socket v4(socket(AF_INET, type | SOCK_CLOEXEC, protocol));
    if (!v4.IsOpen() || ShareNamedPort(v4, port) != SOCK_OK ||
        Bind(v4, ADDRESS_ANY, port) != SOCK_OK) {
        return Socket();
    }
    return v4;
}

// The first IPv4 address of an interface that satisfies wanted(address,
// netmask, flags), or 0.
template <typename Predicate> Ipv4 FindInterfaceAddress(Predicate wanted) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return 0;
    }
    Ipv4 found = 0;
    for (const ifaddrs* i = interfaces; i != nullptr && found == 0; i = i->ifa_next) {
        if (i->ifa_addr != nullptr && i->ifa_addr->sa_family == AF_INET) {
            const Ipv4 address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
            const Ipv4 netmask =
                i->ifa_netmask != nullptr
                    ? reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr
                    : ~Ipv4{0};
            found = wanted(address, netmask, i->ifa_flags) ? address : 0;
        }
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

Socket::Socket(Socket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void Socket::Close() {
    if (m_fd >= 0) {
        close(std::exchange(m_fd, -1));
    }
}

StopSignal::StopSignal() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

void StopSignal::Raise() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_fd, &one, sizeof one);
}

void StopSignal::Clear() {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto drained = read(m_fd, &count, sizeof count);
}

Socket OpenTcp(Family family) {
    return Socket(socket(SocketDomain(family), SOCK_STREAM | SOCK_CLOEXEC, 0));
}

Socket OpenDualStackListener(std::uint16_t port) {
    return OpenOnEveryAddress(SOCK_STREAM, 0, port, true);
}

int Bind(const Socket& socket, Ipv4 address, std::uint16_t port) {
    const sockaddr_in sa = SocketAddress(address, port);
    return Outcome(bind(socket.Fd(), AsGeneric(sa), sizeof sa));
}

int Listen(const Socket& socket, int backlog) {
    return Outcome(listen(socket.Fd(), backlog));
}

void StopListening(const Socket& socket) {
    shutdown(socket.Fd(), SHUT_RDWR);
}

std::uint16_t LocalPort(const Socket& socket) {
    sockaddr_in sa{};
    socklen_t length = sizeof sa;
    if (getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&sa), &length) != 0) {
        return 0;
    }
    return ntohs(sa.sin_port);
}

int AcceptPending(const Socket& listener, int timeoutMs, Socket& accepted, HostAddress& peer) {
    pollfd wait{listener.Fd(), POLLIN, 0};
    const int ready = PollFor(&wait, 1, timeoutMs);
    if (ready < 0) {
        return SOCK_FAILED;
    }
    if (ready == 0) {
        return SOCK_TIMED_OUT;
    }
    const int result = AcceptNow(listener, accepted, peer);
    return result == SOCK_NOTHING ? SOCK_TIMED_OUT : result;
}

int AcceptNow(const Socket& listener, Socket& accepted, HostAddress& peer) {
    // Non-blocking, so a connection that vanishes between poll and accept
    // cannot leave the caller waiting in accept.
    if (SetCalls(listener.Fd(), Calls::ReturnAtOnce) != SOCK_OK) {
        return SOCK_FAILED;
    }
    sockaddr_storage sa{};
    socklen_t length = sizeof sa;
    const int fd = accept4(listener.Fd(), reinterpret_cast<sockaddr*>(&sa), &length, SOCK_CLOEXEC);
    if (fd < 0) {
        // A connection reset before it was taken, or an error of the network
        // on its way, concerns that connection only: nothing is pending.
        const int error = errno;
        const bool connectionsOwn = error == ECONNABORTED || error == EPROTO || error == ENETDOWN ||
                                    error == ENETUNREACH || error == EHOSTUNREACH ||
                                    error == EHOSTDOWN || error == ENONET || error == ENOPROTOOPT ||
                                    error == EOPNOTSUPP;
        return connectionsOwn || IsTransient(error) ? SOCK_NOTHING : SOCK_FAILED;
    }
    accepted = Socket(fd);
    peer = HostAddress::FromSocketAddress(reinterpret_cast<const sockaddr*>(&sa));
    return SOCK_OK;
}

bool IsAlive(const Socket& connection) {
    std::uint8_t byte = 0;
    const auto got = recv(connection.Fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got > 0 || (got < 0 && IsTransient(errno));
}

int Connect(const Socket& socket, Ipv4 address, std::uint16_t port, int timeoutMs) {
    return Connect(socket, HostAddress::FromIpv4(address), port, timeoutMs);
}

namespace {

// stopFd is a stop signal's, or -1 for none.
int ConnectUnlessStopped(const Socket& socket, const HostAddress& address, std::uint16_t port,
                         int timeoutMs, int stopFd) {
    const int fd = socket.Fd();
    sockaddr_storage sa{};
    const socklen_t length = address.ToSocketAddress(port, FamilyOf(socket), sa);
    if (length == 0 || SetCalls(fd, Calls::ReturnAtOnce) != SOCK_OK) {
        return SOCK_FAILED;
    }
    int result = SOCK_OK;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&sa), length) != 0) {
        result = errno == EINPROGRESS ? AwaitConnect(fd, stopFd, timeoutMs) : ConnectFailure(errno);
    }
    if (result != SOCK_OK) {
        // Linux would refuse the next connect on this socket (ECONNABORTED,
        // EALREADY) until it is reset.
        AbandonConnect(fd);
    }
    if (SetCalls(fd, Calls::Block) != SOCK_OK) {
        return SOCK_FAILED;
    }
    return result;
}

} // namespace

int Connect(const Socket& socket, const HostAddress& address, std::uint16_t port, int timeoutMs) {
    return ConnectUnlessStopped(socket, address, port, timeoutMs, -1);
}

int Connect(const Socket& socket, const HostAddress& address, std::uint16_t port, int timeoutMs,
            const StopSignal& stop) {
    return ConnectUnlessStopped(socket, address, port, timeoutMs, stop.Fd());
}

int SetNoDelay(const Socket& socket) {
    return SetFlag(socket, IPPROTO_TCP, TCP_NODELAY);
}

int SetKeepAlive(const Socket& socket, const KeepAlive& keepAlive) {
    const int on = keepAlive.on ? 1 : 0;
    if (setsockopt(socket.Fd(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
        return SOCK_FAILED;
    }
    if (!keepAlive.on) {
        return SOCK_OK;
    }
    const auto set = [&socket](int option, int value) {
        return setsockopt(socket.Fd(), IPPROTO_TCP, option, &value, sizeof value) == 0;
    };
    return set(TCP_KEEPIDLE, keepAlive.idle) && set(TCP_KEEPINTVL, keepAlive.interval) &&
                   set(TCP_KEEPCNT, keepAlive.count)
               ? SOCK_OK
               : SOCK_FAILED;
}

int SetReuseAddress(const Socket& socket) {
    return SetFlag(socket, SOL_SOCKET, SO_REUSEADDR);
}

int Send(const Socket& socket, std::span<const std::uint8_t> message) {
    const auto sent = send(socket.Fd(), message.data(), message.size(), SEND_FLAGS);
    return sent < 0 ? SOCK_FAILED : static_cast<int>(sent);
}

int SendNow(const Socket& socket, std::span<const std::uint8_t> message) {
    const int sent =
        Immediate(send(socket.Fd(), message.data(), message.size(), SEND_FLAGS | MSG_DONTWAIT));
    return sent == SOCK_NOTHING ? 0 : sent;
}

std::size_t UnacknowledgedBytes(const Socket& socket) {
    return HeldBytes(socket, SIOCOUTQ);
}

std::size_t UnsentBytes(const Socket& socket) {
    return HeldBytes(socket, SIOCOUTQNSD);
}

int ReceiveNow(const Socket& socket, std::span<std::uint8_t> buffer) {
    return Immediate(recv(socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT));
}

int Receive(const Socket& socket, std::span<std::uint8_t> buffer, const StopSignal& stop) {
    for (;;) {
        const int wait = WaitReadable(socket, stop, -1);
        if (wait != SOCK_OK) {
            return wait;
        }
        const auto got = recv(socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (got >= 0) {
            return static_cast<int>(got);
        }
        if (!IsTransient(errno)) {
            return SOCK_FAILED;
        }
    }
}

Socket OpenUdp() {
    return Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP));
}

Socket OpenDualStackUdp(std::uint16_t port) {
    return OpenOnEveryAddress(SOCK_DGRAM, IPPROTO_UDP, port, true);
}

Socket OpenIpv6Udp(std::uint16_t port) {
    return OpenOnEveryAddress(SOCK_DGRAM, IPPROTO_UDP, port, false);
}

int SetMulticastInterface(const Socket& socket, Ipv4 interfaceAddress) {
    const in_addr address{interfaceAddress};
    return Outcome(setsockopt(socket.Fd(), IPPROTO_IP, IP_MULTICAST_IF, &address, sizeof address));
}

int JoinGroup(const Socket& socket, Ipv4 group, Ipv4 interfaceAddress) {
    const ip_mreq request{in_addr{group}, in_addr{interfaceAddress}};
    return Outcome(
        setsockopt(socket.Fd(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request));
}

Socket OpenGroupSocket(Ipv4 interfaceAddress, std::uint16_t port, Ipv4 group) {
    Socket udp = OpenUdp();
    if (!udp.IsOpen() || ShareNamedPort(udp, port) != SOCK_OK ||
        Bind(udp, ADDRESS_ANY, port) != SOCK_OK) {
        return Socket();
    }
    // Without IP_MULTICAST_IF, MSG_DONTROUTE sends to the group fail with
    // ENETUNREACH. The join is a formality on Linux and may fail (ENODEV).
    SetMulticastInterface(udp, interfaceAddress);
    JoinGroup(udp, group, interfaceAddress);
    return udp;
}

int SendTo(const Socket& socket, std::span<const std::uint8_t> datagram, Ipv4 address,
           std::uint16_t port) {
    const sockaddr_in sa = SocketAddress(address, port);
    const int flags = (IsGroup(address) ? GROUP_SEND_FLAGS : SEND_FLAGS) | MSG_DONTWAIT;
    const int sent = Immediate(
        sendto(socket.Fd(), datagram.data(), datagram.size(), flags, AsGeneric(sa), sizeof sa));
    return sent == SOCK_NOTHING ? 0 : sent;
}

int SendTo(const Socket& socket, std::span<const std::uint8_t> datagram, const HostAddress& address,
           std::uint16_t port) {
    sockaddr_storage sa{};
    const socklen_t length = address.ToSocketAddress(port, FamilyOf(socket), sa);
    if (length == 0) {
        return SOCK_FAILED;
    }
    const int sent =
        Immediate(sendto(socket.Fd(), datagram.data(), datagram.size(), SEND_FLAGS | MSG_DONTWAIT,
                         reinterpret_cast<const sockaddr*>(&sa), length));
    return sent == SOCK_NOTHING ? 0 : sent;
}

int ReceiveFrom(const Socket& socket, std::span<std::uint8_t> buffer, const StopSignal& stop,
                Sender& from) {
    for (;;) {
        const int wait = WaitReadable(socket, stop, -1);
        if (wait != SOCK_OK) {
            return wait;
        }
        sockaddr_storage sa{};
        socklen_t length = sizeof sa;
        // With MSG_TRUNC the call returns the datagram's full length.
        const auto got =
            recvfrom(socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC,
                     reinterpret_cast<sockaddr*>(&sa), &length);
        if (got < 0) {
            if (IsTransient(errno)) {
                continue;
            }
            return SOCK_FAILED;
        }
        from = Sender{};
        from.host =
            HostAddress::FromSocketAddress(reinterpret_cast<const sockaddr*>(&sa), &from.port);
        from.address = from.host.V4();
        return static_cast<std::size_t>(got) > buffer.size() ? SOCK_TRUNCATED
                                                             : static_cast<int>(got);
    }
}

int WaitReadable(const Socket& socket, const StopSignal& stop, int timeoutMs) {
    if (!socket.IsOpen()) {
        return SOCK_FAILED;
    }
    pollfd fds[] = {{stop.Fd(), POLLIN, 0}, {socket.Fd(), POLLIN, 0}};
    const int ready = PollFor(fds, 2, timeoutMs);
    if (ready < 0) {
        return SOCK_FAILED;
    }
    if (ready == 0) {
        return SOCK_TIMED_OUT;
    }
    if (fds[0].revents != 0) {
        return SOCK_STOPPED;
    }
    // An error or hang-up is readable too: the read that follows reports it.
    return (fds[1].revents & POLLNVAL) != 0 ? SOCK_FAILED : SOCK_OK;
}

int WaitReady(const Socket& socket, Readiness wanted, const StopSignal& stop,
              const StopSignal& wake, int timeoutMs, Readiness& found) {
    const short events =
        static_cast<short>((wanted.readable ? POLLIN : 0) | (wanted.writable ? POLLOUT : 0));
    pollfd fds[] = {{stop.Fd(), POLLIN, 0}, {wake.Fd(), POLLIN, 0}, {socket.Fd(), events, 0}};
    const nfds_t count = events != 0 ? 3 : 2;
    const int outcome = PollOutcome(PollFor(fds, count, timeoutMs), fds[0], fds[2]);
    if (outcome != SOCK_OK) {
        return outcome;
    }
    // An error or hang-up counts as ready for both: the call that follows reports it.
    const bool broken = (fds[2].revents & (POLLERR | POLLHUP)) != 0;
    found.readable = wanted.readable && ((fds[2].revents & POLLIN) != 0 || broken);
    found.writable = wanted.writable && ((fds[2].revents & POLLOUT) != 0 || broken);
    return SOCK_OK;
}

int WaitListener(const Socket& listening, std::span<const Socket* const> held,
                 const StopSignal& stop, const StopSignal& wake, int timeoutMs,
                 ListenerEvents& found) {
    std::vector<pollfd> fds = {
        {stop.Fd(), POLLIN, 0}, {wake.Fd(), POLLIN, 0}, {listening.Fd(), POLLIN, 0}};
    for (const Socket* connection : held) {
        // Only the end of a held connection is watched: bytes that a peer
        // sends before its game are left for the game.
        fds.push_back({connection->Fd(), POLLRDHUP, 0});
    }
    const int outcome = PollOutcome(PollFor(fds.data(), fds.size(), timeoutMs), fds[0], fds[2]);
    if (outcome != SOCK_OK) {
        return outcome;
    }
    found.pending = (fds[2].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
    found.ended.assign(held.size(), false);
    for (std::size_t i = 0; i < held.size(); ++i) {
        found.ended[i] = (fds[i + 3].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }
    return SOCK_OK;
}

std::string HostName() {
    char name[64] = {};
    // A longer name is cut; the buffer's last byte stays the terminator.
    gethostname(name, sizeof name - 1);
    return name;
}

std::string ToDotted(Ipv4 address) {
    char text[INET_ADDRSTRLEN] = {};
    const in_addr in{address};
    inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

std::optional<Ipv4> FromDotted(std::string_view text) {
    const std::string terminated(text);
    in_addr address{};
    if (inet_pton(AF_INET, terminated.c_str(), &address) != 1) {
        return std::nullopt;
    }
    return address.s_addr;
}

Ipv4 MulticastInterfaceAddress(Ipv4 group) {
    // Connecting a UDP socket sends nothing; it only asks the routing table
    // which source address datagrams to the group leave with.
    Socket probe(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const sockaddr_in target = SocketAddress(group, PORT_DISCOVERY);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (probe.IsOpen() && connect(probe.Fd(), AsGeneric(target), sizeof target) == 0 &&
        getsockname(probe.Fd(), reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
        local.sin_addr.s_addr != ADDRESS_ANY) {
        return local.sin_addr.s_addr;
    }
    // No route to the group: the first interface that is up and multicast-capable.
    return FindInterfaceAddress([](Ipv4, Ipv4, unsigned flags) {
        return (flags & (IFF_UP | IFF_MULTICAST | IFF_LOOPBACK)) == (IFF_UP | IFF_MULTICAST);
    });
}

bool IsOwnAddress(Ipv4 address) {
    return address != 0 && FindInterfaceAddress(
                               [address](Ipv4 own, Ipv4, unsigned) { return own == address; }) != 0;
}

// The interfaces are looked at again at most once a second: a flood of
// datagrams asks for every one of them.
bool IsOnOwnNetwork(Ipv4 address) {
    using Clock = std::chrono::steady_clock;
    struct Network {
        Ipv4 address;
        Ipv4 netmask;
    };
    static std::mutex mutex;
    static std::vector<Network> networks;
    static Clock::time_point lookedAt;
    const std::lock_guard lock(mutex);
    const auto now = Clock::now();
    if (lookedAt == Clock::time_point() || now - lookedAt >= std::chrono::seconds(1)) {
        lookedAt = now;
        networks.clear();
        FindInterfaceAddress([](Ipv4 own, Ipv4 netmask, unsigned) {
            networks.push_back({own, netmask});
            return false;
        });
    }
    return address != 0 &&
           std::any_of(networks.begin(), networks.end(), [address](const Network& n) {
               return (address & n.netmask) == (n.address & n.netmask);
           });
}

} // namespace platform
