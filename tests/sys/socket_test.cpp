// Socket services on loopback, on ports the system picks, and in private
// network namespaces the tests make themselves. No traffic leaves the host.
#include "sockets.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

constexpr int WAIT_MS = 5000; // generous bound of any wait that should succeed

// value starts at -1 and keeps it when getsockopt fails, so an option that could not be read is
// not mistaken for one that is off (0).
int IntOption(const Socket& socket, int level, int option) {
    int value = -1;
    socklen_t length = sizeof value;
    getsockopt(socket.Fd(), level, option, &value, &length);
    return value;
}

// A listener on 127.0.0.1 at a port the system chose.
Socket Listener(int backlog = 1) {
    // Port 0 lets the kernel choose, so callers ask LocalPort for the number. The checks are
    // EXPECT, since gtest's ASSERT macros do not compile in a function that returns a value.
    Socket listener = OpenTcp();
    EXPECT_EQ(Bind(listener, ADDRESS_LOOPBACK, 0), SOCK_OK);
    EXPECT_EQ(Listen(listener, backlog), SOCK_OK);
    return listener;
}

// A port on 127.0.0.1 where nothing listens.
std::uint16_t ClosedPort() {
    // Binding reserves a number the kernel found free, but Listen is not called, so a connect to
    // it is refused.
    Socket probe = OpenTcp();
    Bind(probe, ADDRESS_LOOPBACK, 0);
    return LocalPort(probe);
}

// Both ends of one loopback connection, with the listener that produced it. client is the end that
// connected, server the one that was accepted.
struct Connection {
    Socket listener;
    Socket client;
    Socket server;
};

Connection ConnectOnLoopback() {
    // server starts as a default Socket and is filled by AcceptPending. One thread can do both
    // halves, because the kernel completes the handshake in the listener's backlog before anything
    // is accepted.
    Connection c{Listener(), OpenTcp(), {}};
    EXPECT_EQ(Connect(c.client, ADDRESS_LOOPBACK, LocalPort(c.listener), WAIT_MS), SOCK_OK);
    HostAddress peer;
    EXPECT_EQ(AcceptPending(c.listener, WAIT_MS, c.server, peer), SOCK_OK);
    return c;
}

// A UDP socket on 127.0.0.1 at a port the system chose.
Socket UdpOnLoopback() {
    Socket udp = OpenUdp();
    EXPECT_EQ(Bind(udp, ADDRESS_LOOPBACK, 0), SOCK_OK);
    return udp;
}

// Reads until want bytes came, or the wait runs out.
Bytes ReceiveBytes(const Socket& socket, std::size_t want) {
    // Not raised here, so only data, a closed peer, an error or the time limit ends the read.
    StopSignal never;
    Bytes got;
    std::array<std::uint8_t, 1000> buffer{};
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (got.size() < want && std::chrono::steady_clock::now() < deadline) {
        // Waiting in slices of 100 ms brings the loop back to its deadline check; a slice without
        // data is no failure.
        if (WaitReadable(socket, never, 100) != SOCK_OK) {
            continue;
        }
        const int n = Receive(socket, buffer, never);
        // 0 means that the peer closed. What came so far is still returned, so the caller's
        // comparison fails on short data instead of hanging.
        if (n <= 0) {
            break;
        }
        // One read takes up to 1000 bytes, whatever want says, so the result can be longer than
        // want, and surplus bytes show up in the caller's comparison.
        got.insert(got.end(), buffer.begin(), buffer.begin() + n);
    }
    return got;
}

TEST(SocketAddresses, DottedTextAndOctetsAgree) {
    const struct {
        const char* text;
        Ipv4 address;
    } cases[] = {
        {"127.0.0.1", ADDRESS_LOOPBACK},
        {"224.0.0.1", GROUP_ALL_HOSTS},
        {"0.0.0.0", ADDRESS_ANY},
        {"192.168.1.20", Ipv4FromOctets(192, 168, 1, 20)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromDotted(c.text), c.address) << c.text;
        EXPECT_EQ(ToDotted(c.address), c.text);
    }
    // The first field is the first byte on the wire.
    const Ipv4 address = Ipv4FromOctets(192, 168, 1, 20);
    // Looking at the first byte in memory checks network byte order on a host of either
    // endianness. The system's constant on the next line is in host order and needs htonl before
    // it compares.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&address)[0], 192);
    EXPECT_EQ(GROUP_ALL_HOSTS, htonl(INADDR_ALLHOSTS_GROUP));
}

TEST(SocketAddresses, MalformedDottedTextIsRejected) {
    for (const char* text :
         {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "a.b.c.d", "1.2.3.4 ", "-1.2.3.4"}) {
        EXPECT_EQ(FromDotted(text), std::nullopt) << text;
    }
}

TEST(SocketAddresses, OwnAddressesIncludeLoopbackAndTheMulticastInterface) {
    EXPECT_TRUE(IsOwnAddress(ADDRESS_LOOPBACK));
    EXPECT_FALSE(IsOwnAddress(ADDRESS_ANY));
    EXPECT_FALSE(IsOwnAddress(Ipv4FromOctets(203, 0, 113, 77)));
    const Ipv4 multicast = MulticastInterfaceAddress();
    // 0 is the answer when there is no interface to name; a host with only loopback passes without
    // the two checks.
    if (multicast != 0) {
        EXPECT_TRUE(IsOwnAddress(multicast)) << ToDotted(multicast);
        EXPECT_NE(multicast, ADDRESS_LOOPBACK);
    }
}

TEST(SocketAddresses, HostNameFitsSixtyFourBytes) {
    const std::string name = HostName();
    EXPECT_FALSE(name.empty());
    // 63 characters and the terminating null make 64 bytes.
    EXPECT_LE(name.size(), 63u);
}

TEST(TcpSockets, AcceptTakesOnlyAConnectionThatIsPending) {
    Socket listener = Listener();
    Socket accepted;
    HostAddress peer;
    // A wait of 0 polls: with nothing in the queue the call returns at once, and accepted stays
    // closed.
    EXPECT_EQ(AcceptPending(listener, 0, accepted, peer), SOCK_TIMED_OUT);
    EXPECT_FALSE(accepted.IsOpen());

    // The connect completes in the backlog before anything is accepted.
    Socket client = OpenTcp();
    ASSERT_EQ(Connect(client, ADDRESS_LOOPBACK, LocalPort(listener), WAIT_MS), SOCK_OK);
    EXPECT_EQ(AcceptPending(listener, WAIT_MS, accepted, peer), SOCK_OK);
    EXPECT_TRUE(accepted.IsOpen());
    EXPECT_EQ(peer, HostAddress::FromIpv4(ADDRESS_LOOPBACK));
    // The only connection has been taken, so the queue is empty again.
    EXPECT_EQ(AcceptPending(listener, 0, accepted, peer), SOCK_TIMED_OUT);
}

TEST(TcpSockets, AcceptNowTakesOnlyWhatIsPendingWithoutWaiting) {
    Socket listener = Listener();
    Socket accepted;
    HostAddress peer;
    // AcceptNow reports an empty queue as SOCK_NOTHING, where AcceptPending with a wait of 0
    // reports SOCK_TIMED_OUT.
    EXPECT_EQ(AcceptNow(listener, accepted, peer), SOCK_NOTHING);
    Socket client = OpenTcp();
    ASSERT_EQ(Connect(client, ADDRESS_LOOPBACK, LocalPort(listener), WAIT_MS), SOCK_OK);
    // There is no wait to fall back on here: the test relies on the connection being queued by the
    // time Connect returns.
    EXPECT_EQ(AcceptNow(listener, accepted, peer), SOCK_OK);
    EXPECT_EQ(peer, HostAddress::FromIpv4(ADDRESS_LOOPBACK));
    EXPECT_EQ(AcceptNow(listener, accepted, peer), SOCK_NOTHING);
}

// The calls of a connection that never wait, and the wait that tells when
// they would do something.
TEST(TcpSockets, SendsAndReadsThatDoNotWaitAndTheWaitForEither) {
    Connection c = ConnectOnLoopback();
    StopSignal stop;
    StopSignal wake;
    std::array<std::uint8_t, 16> buffer{};
    Readiness found;
    EXPECT_EQ(ReceiveNow(c.server, buffer), SOCK_NOTHING);
    // The pair names what to wait for, reading first and writing second. Nothing has been sent
    // yet, so a poll for reading times out, while the empty send buffer makes the next wait
    // succeed at once.
    EXPECT_EQ(WaitReady(c.server, {true, false}, stop, wake, 0, found), SOCK_TIMED_OUT);
    EXPECT_EQ(WaitReady(c.server, {false, true}, stop, wake, WAIT_MS, found), SOCK_OK);
    EXPECT_TRUE(found.writable);

    EXPECT_EQ(SendNow(c.client, Bytes{4, 5}), 2);
    // Cleared so that the flags checked next come from this wait and not from the one before.
    found = {};
    EXPECT_EQ(WaitReady(c.server, {true, false}, stop, wake, WAIT_MS, found), SOCK_OK);
    EXPECT_TRUE(found.readable);
    EXPECT_EQ(ReceiveNow(c.server, buffer), 2);

    // A peer that reads nothing: the kernel takes less and less, then nothing.
    const Bytes block(64 * 1024, 0);
    int taken = 0;
    // At most 1000 blocks of 64 KiB, 65,536,000 bytes, bound the loop if the kernel kept taking
    // data. It ends earlier on the first result that is not positive, and the check after it tells
    // a full buffer (0) from an error.
    for (int i = 0; i < 1000 && (taken = SendNow(c.client, block)) > 0; ++i) {
    }
    EXPECT_EQ(taken, 0);
    // The server has read none of the blocks, so its receive window is full and bytes stay queued
    // on the client's side, some of them not yet sent.
    EXPECT_GT(UnacknowledgedBytes(c.client), 0u);
    EXPECT_GT(UnsentBytes(c.client), 0u);

    wake.Raise();
    found = {};
    // Neither direction is asked for, so only wake can end this wait. It counts as SOCK_OK with
    // both flags false, which tells the caller that it was woken and not that the socket is ready.
    EXPECT_EQ(WaitReady(c.client, {false, false}, stop, wake, WAIT_MS, found), SOCK_OK);
    EXPECT_FALSE(found.readable || found.writable);
    stop.Raise();
    // wake is still raised here, so this also checks that stop takes precedence over it.
    EXPECT_EQ(WaitReady(c.client, {true, true}, stop, wake, WAIT_MS, found), SOCK_STOPPED);
}

TEST(TcpSockets, ConnectRetriesOnTheSameSocketAfterARefusal) {
    const std::uint16_t port = ClosedPort();
    Socket client = OpenTcp();
    EXPECT_EQ(Connect(client, ADDRESS_LOOPBACK, port, WAIT_MS), SOCK_REFUSED);

    Socket listener = OpenTcp();
    // Another process could have taken the port since ClosedPort let it go; the ASSERT then ends
    // the test here, before the retry could give a misleading result.
    ASSERT_EQ(Bind(listener, ADDRESS_LOOPBACK, port), SOCK_OK);
    ASSERT_EQ(Listen(listener, 1), SOCK_OK);
    EXPECT_EQ(Connect(client, ADDRESS_LOOPBACK, port, WAIT_MS), SOCK_OK);
}

TEST(TcpSockets, ConnectGivesUpOnAServerThatDoesNotAnswerAndCanRetry) {
    // A full backlog drops further handshakes, as a silent host would.
    Socket listener = Listener(0);
    // On Linux a backlog of 0 still admits one connection to the accept queue, so first fills it
    // and waiting finds no room.
    const std::uint16_t port = LocalPort(listener);
    Socket first = OpenTcp();
    ASSERT_EQ(Connect(first, ADDRESS_LOOPBACK, port, WAIT_MS), SOCK_OK);
    Socket waiting = OpenTcp();
    // A time limit of 200 ms suffices, as no answer can come while first sits in the queue.
    ASSERT_EQ(Connect(waiting, ADDRESS_LOOPBACK, port, 200), SOCK_TIMED_OUT);

    Socket accepted;
    HostAddress peer;
    // Taking first out of the queue makes room, so the retry on the same socket can complete its
    // handshake.
    ASSERT_EQ(AcceptPending(listener, WAIT_MS, accepted, peer), SOCK_OK);
    EXPECT_EQ(Connect(waiting, ADDRESS_LOOPBACK, port, WAIT_MS), SOCK_OK);
}

// A connect to a host that does not answer ends on its stop signal, not at
// its time limit.
TEST(TcpSockets, ConnectToASilentServerEndsOnItsStopSignal) {
    Socket listener = Listener(0);
    const std::uint16_t port = LocalPort(listener);
    Socket first = OpenTcp();
    ASSERT_EQ(Connect(first, ADDRESS_LOOPBACK, port, WAIT_MS), SOCK_OK);
    StopSignal stop;
    // Raised before the connect begins, so no second thread is needed. The limit of 60 s is far
    // beyond any tolerable test time, and the code returned tells a stop from a timeout.
    stop.Raise();
    Socket waiting = OpenTcp();
    EXPECT_EQ(Connect(waiting, HostAddress::FromIpv4(ADDRESS_LOOPBACK), port, 60'000, stop),
              SOCK_STOPPED);
}

TEST(TcpSockets, NoDelayIsSetOnAConnectedSocket) {
    Connection c = ConnectOnLoopback();
    EXPECT_EQ(IntOption(c.client, IPPROTO_TCP, TCP_NODELAY), 0);
    EXPECT_EQ(SetNoDelay(c.client), SOCK_OK);
    // Compared with 0 and not with 1, since a boolean socket option that is on need only read as
    // nonzero.
    EXPECT_NE(IntOption(c.client, IPPROTO_TCP, TCP_NODELAY), 0);
}

TEST(TcpSockets, BackToBackMessagesArriveInOrderAndAClosedPeerReadsAsZero) {
    Connection c = ConnectOnLoopback();
    SetNoDelay(c.client);
    EXPECT_EQ(Send(c.client, Bytes{0x88, 0x7E}), 2);
    EXPECT_EQ(Send(c.client, Bytes{4, 5}), 2);
    // TCP keeps the order of bytes but not the borders between sends, so the four bytes may come
    // in one read or several; ReceiveBytes gathers them.
    EXPECT_EQ(ReceiveBytes(c.server, 4), (Bytes{0x88, 0x7E, 4, 5}));

    c.client.Close();
    StopSignal never;
    std::array<std::uint8_t, 16> buffer{};
    // All four bytes were read before the close, so the end of the stream is the next thing to
    // arrive.
    EXPECT_EQ(Receive(c.server, buffer, never), 0);
}

TEST(TcpSockets, SendingToAClosedPeerFailsWithoutKillingTheProcess) {
    Connection c = ConnectOnLoopback();
    c.server.Close();
    int result = 0;
    // The first send may still be taken; the peer's reset fails a later one.
    for (int i = 0; i < 50 && result != SOCK_FAILED; ++i) {
        result = Send(c.client, Bytes{0x7D});
        // Gives the reset time to arrive before the next send. The loop lasts about half a second
        // at most. A write to a reset connection raises SIGPIPE by default, so reaching the last
        // check at all is part of the test.
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(result, SOCK_FAILED);
}

TEST(UdpSockets, DatagramLongerThanTheBufferIsReportedAndLost) {
    Socket receiver = UdpOnLoopback();
    Socket sender = UdpOnLoopback();
    const std::uint16_t port = LocalPort(receiver);
    // The sizes straddle the 70-byte buffer below: one byte too long, an exact fit, and empty. The
    // order matters, because the receives expect the datagrams in turn.
    ASSERT_EQ(SendTo(sender, Bytes(71, 0x7E), ADDRESS_LOOPBACK, port), 71);
    ASSERT_EQ(SendTo(sender, Bytes(70, 0x7E), ADDRESS_LOOPBACK, port), 70);
    ASSERT_EQ(SendTo(sender, Bytes{}, ADDRESS_LOOPBACK, port), 0);

    StopSignal never;
    std::array<std::uint8_t, 70> buffer{};
    Sender from;
    // The long datagram is used up whole: the next receive gets the 70-byte one, not the leftover
    // byte.
    EXPECT_EQ(ReceiveFrom(receiver, buffer, never, from), SOCK_TRUNCATED);
    EXPECT_EQ(ReceiveFrom(receiver, buffer, never, from), 70);
    EXPECT_EQ(from.address, ADDRESS_LOOPBACK);
    EXPECT_EQ(from.port, LocalPort(sender));
    // For a datagram socket 0 is an empty datagram, not a closed peer as on a TCP connection.
    EXPECT_EQ(ReceiveFrom(receiver, buffer, never, from), 0);
}

// Copies share a named port; a port the system picks for a socket is its
// own, or the newer of two sharing sockets would take the other's datagrams.
TEST(UdpSockets, ANamedPortIsSharedAndAPickedOneIsNot) {
    const Socket picked = OpenGroupSocket(ADDRESS_LOOPBACK, 0);
    const Socket sharing = OpenUdp();
    // Must come before Bind, which is where the kernel checks whether an address may be shared.
    SetReuseAddress(sharing);
    ASSERT_EQ(Bind(sharing, ADDRESS_ANY, 0), SOCK_OK);
    const std::uint16_t named = LocalPort(sharing);
    EXPECT_TRUE(OpenGroupSocket(ADDRESS_LOOPBACK, named).IsOpen());
    EXPECT_TRUE(OpenDualStackUdp(named).IsOpen());
    const std::uint16_t pickedPort = LocalPort(picked);
    // With 0 the two opens below would each ask for a fresh port and succeed, which would test
    // nothing.
    ASSERT_NE(pickedPort, 0);
    EXPECT_FALSE(OpenGroupSocket(ADDRESS_LOOPBACK, pickedPort).IsOpen());
    EXPECT_FALSE(OpenDualStackUdp(pickedPort).IsOpen());
}

TEST(UdpSockets, ClosedSocketFailsAtOnce) {
    Socket closed;
    StopSignal never;
    std::array<std::uint8_t, 70> buffer{};
    Sender from;
    // never is not raised, so a call that waited on the closed socket would hang the test instead
    // of failing it.
    EXPECT_EQ(ReceiveFrom(closed, buffer, never, from), SOCK_FAILED);
    EXPECT_EQ(Receive(closed, buffer, never), SOCK_FAILED);
    EXPECT_EQ(SendTo(closed, Bytes{0x7F}, ADDRESS_LOOPBACK, 9), SOCK_FAILED);
}

// Runs receive on a thread of its own, raises stop once it has had time to
// block, and returns what the receive returned; unblock frees the thread if
// the stop did not.
int ReceiveStoppedFromAnotherThread(const std::function<int(const StopSignal&)>& receive,
                                    const std::function<void()>& unblock) {
    // Declared before result: the future of std::async joins its thread when destroyed, and locals
    // go in reverse order, so the thread cannot outlive the signal it refers to.
    StopSignal stop;
    auto result = std::async(std::launch::async, [&] { return receive(stop); });
    // The pause only makes it likely that the receive is blocked by now. If the thread is slower,
    // it finds the signal already raised, and the result is the same.
    std::this_thread::sleep_for(50ms);
    stop.Raise();
    if (result.wait_for(std::chrono::milliseconds(WAIT_MS)) != std::future_status::ready) {
        // Without this, get() below would wait forever on a receive that ignored the stop.
        unblock();
        ADD_FAILURE() << "the stop did not end the receive";
    }
    return result.get();
}

TEST(StopSignal, EndsAReceiveBlockedOnAConnection) {
    Connection c = ConnectOnLoopback();
    std::array<std::uint8_t, 1000> buffer{};
    // The lambdas refer to locals of the test; that holds because the helper returns only after
    // the thread has delivered its result.
    const int result = ReceiveStoppedFromAnotherThread(
        [&](const StopSignal& stop) { return Receive(c.server, buffer, stop); },
        [&] { shutdown(c.server.Fd(), SHUT_RDWR); });
    EXPECT_EQ(result, SOCK_STOPPED);
}

TEST(StopSignal, EndsAReceiveBlockedOnADatagramSocket) {
    Socket udp = UdpOnLoopback();
    std::array<std::uint8_t, 70> buffer{};
    Sender from;
    const int result = ReceiveStoppedFromAnotherThread(
        [&](const StopSignal& stop) { return ReceiveFrom(udp, buffer, stop, from); },
        [&] { shutdown(udp.Fd(), SHUT_RDWR); });
    EXPECT_EQ(result, SOCK_STOPPED);
}

TEST(StopSignal, StaysRaisedUntilCleared) {
    Socket udp = UdpOnLoopback();
    StopSignal stop;
    EXPECT_EQ(WaitReadable(udp, stop, 0), SOCK_TIMED_OUT);
    stop.Raise();
    EXPECT_EQ(WaitReadable(udp, stop, WAIT_MS), SOCK_STOPPED);
    // Asked twice, as seeing the stop must not use it up.
    EXPECT_EQ(WaitReadable(udp, stop, WAIT_MS), SOCK_STOPPED);
    stop.Clear();
    EXPECT_EQ(WaitReadable(udp, stop, 0), SOCK_TIMED_OUT);
}

TEST(StopSignal, WinsOverWaitingData) {
    Socket receiver = UdpOnLoopback();
    Socket sender = UdpOnLoopback();
    ASSERT_EQ(SendTo(sender, Bytes{0x7F}, ADDRESS_LOOPBACK, LocalPort(receiver)), 1);
    StopSignal stop;
    // Confirms that the datagram has arrived before the stop is raised, so the last wait has both
    // to choose from.
    ASSERT_EQ(WaitReadable(receiver, stop, WAIT_MS), SOCK_OK);
    stop.Raise();
    EXPECT_EQ(WaitReadable(receiver, stop, WAIT_MS), SOCK_STOPPED);
}

// Runs body on a thread of its own inside a fresh network namespace whose
// loopback interface is up and carries multicast. False when this process
// may not make namespaces.
bool InPrivateNetwork(const std::function<void()>& body) {
    bool entered = false;
    // unshare moves only the calling thread, so the other tests stay in the host's network. The
    // join comes before entered is read, so the flag needs no lock.
    std::thread([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            return;
        }
        // Opened after unshare, because a socket belongs to the network namespace in which it was
        // made.
        Socket control(socket(AF_INET, SOCK_DGRAM, 0));
        ifreq request{};
        std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        // The flags are read first so that setting them adds two bits and keeps the rest. Loopback
        // is down in a new namespace.
        if (ioctl(control.Fd(), SIOCGIFFLAGS, &request) != 0) {
            return;
        }
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_MULTICAST);
        if (ioctl(control.Fd(), SIOCSIFFLAGS, &request) != 0) {
            return;
        }
        // Set before body runs, so a failed ASSERT in it, which only leaves the lambda, is
        // reported as a failure and not turned into a skip.
        entered = true;
        body();
    }).join();
    return entered;
}

TEST(GroupSockets, TwoCopiesOnOneHostHearTheGroupAndKnowTheirOwnDatagrams) {
    const bool ran = InPrivateNetwork([] {
        Socket first = OpenGroupSocket(ADDRESS_LOOPBACK);
        // Opens on the port that first still holds, so success here already shows that the two
        // share it.
        Socket second = OpenGroupSocket(ADDRESS_LOOPBACK);
        ASSERT_TRUE(first.IsOpen());
        ASSERT_TRUE(second.IsOpen());
        EXPECT_EQ(LocalPort(second), PORT_DISCOVERY);
        in_addr outgoing{};
        socklen_t length = sizeof outgoing;
        getsockopt(first.Fd(), IPPROTO_IP, IP_MULTICAST_IF, &outgoing, &length);
        EXPECT_EQ(outgoing.s_addr, ADDRESS_LOOPBACK);

        // Sent through first and expected at both sockets, so the sender hears its own datagram
        // too.
        ASSERT_EQ(SendTo(first, Bytes{0x7F}, GROUP_ALL_HOSTS, PORT_DISCOVERY), 1);
        StopSignal never;
        for (const Socket* copy : {&first, &second}) {
            std::array<std::uint8_t, 70> buffer{};
            Sender from;
            ASSERT_EQ(WaitReadable(*copy, never, WAIT_MS), SOCK_OK);
            EXPECT_EQ(ReceiveFrom(*copy, buffer, never, from), 1);
            EXPECT_EQ(buffer[0], 0x7F);
            // Both copies use this port, so it cannot tell them apart; the address is what marks
            // the datagram as coming from this host.
            EXPECT_EQ(from.port, PORT_DISCOVERY);
            EXPECT_TRUE(IsOwnAddress(from.address));
        }
    });
    if (!ran) {
        GTEST_SKIP() << "network namespaces are not available";
    }
}

} // namespace
} // namespace platform
