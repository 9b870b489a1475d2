// The other end of the network layer on loopback: a peer that knocks,
// connects, serves, and writes and reads the game connection's bytes one
// call at a time, as a copy of the game would, or as no copy would. It is an
// older copy: it says no hello, and takes the one hello the window sends
// first on a connection out of what it reads, counting it; any other frame
// stays among the bytes read. Every wait runs the user-interface thread's
// event loop, so the main window under test keeps working, and is bounded in time.
#pragma once

#include "extension.h"
#include "loopback.h"
#include "network.h"
#include "peermessages.h"
#include "sockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sys/socket.h>
#include <vector>

namespace nettest {

using Bytes = std::vector<std::uint8_t>;

// The ports of a window under test and its peers, held for the test's life,
// and the window's network configuration on them.
struct LoopbackPorts {
    ReservedPort discovery;
    ReservedPort game;
    ReservedPort knock;

    NetworkConfig Config() const {
        for (const ReservedPort* port : {&discovery, &game, &knock}) {
            if (port->Number() == 0) {
                ADD_FAILURE() << "no free port";
            }
        }
        return {discovery.Number(), game.Number(), knock.Number(), platform::GROUP_ALL_HOSTS,
                platform::ADDRESS_LOOPBACK};
    }
};

class LoopbackPeer {
public:
    LoopbackPeer(std::uint16_t discoveryPort, std::uint16_t gamePort)
        : m_discoveryPort(discoveryPort), m_gamePort(gamePort) {}

    // The knock, from a port of its own on the host from.
    void Knock(platform::Ipv4 from = platform::ADDRESS_LOOPBACK) const {
        const platform::Socket udp = platform::OpenUdp();
        platform::Bind(udp, from, 0);
        const Bytes knock{0x7C};
        platform::SendTo(udp, knock, platform::ADDRESS_LOOPBACK, m_discoveryPort);
    }

    // The connection of a client, as a copy makes it: knock, then connect.
    bool Join() {
        Knock();
        m_socket = platform::OpenTcp();
        LimitReceiveBuffer(m_socket);
        StartStream();
        return platform::Connect(m_socket, platform::ADDRESS_LOOPBACK, m_gamePort, 2000) ==
               platform::SOCK_OK;
    }

    // A server: listens on the game port and hears knocks on the discovery
    // port. Bind after the copy under test has opened its discovery socket:
    // a datagram to a port that two sockets share reaches the one bound last.
    void Serve() {
        m_knocks = platform::OpenUdp();
        platform::SetReuseAddress(m_knocks);
        platform::Bind(m_knocks, platform::ADDRESS_ANY, m_discoveryPort);
        m_listener = platform::OpenTcp();
        LimitReceiveBuffer(m_listener);
        platform::SetReuseAddress(m_listener);
        platform::Bind(m_listener, platform::ADDRESS_LOOPBACK, m_gamePort);
        platform::Listen(m_listener, 1);
    }

    // The datagram that came to the served discovery port, and its sender.
    Bytes TakeKnock(platform::Sender& from) {
        std::vector<std::uint8_t> buffer(100);
        int got = -1;
        PumpUntil([&] {
            if (platform::WaitReadable(m_knocks, m_stop, 0) != platform::SOCK_OK) {
                return false;
            }
            got = platform::ReceiveFrom(m_knocks, buffer, m_stop, from);
            return true;
        });
        buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return buffer;
    }

    bool Accept() {
        platform::HostAddress peer;
        StartStream();
        return PumpUntil([&] {
            return platform::AcceptPending(m_listener, 0, m_socket, peer) == platform::SOCK_OK;
        });
    }

    void Write(const Bytes& bytes) const { platform::Send(m_socket, bytes); }

    // From the next connection on, the kernel keeps as little as it can of
    // what this peer has not read, so a peer that does not read soon leaves
    // the window's bytes waiting on the window's side.
    void HoldLittleUnread() { m_holdLittle = true; }

    // Reads until count bytes have come, the stream ends or limit passes.
    Bytes Read(std::size_t count, std::chrono::milliseconds limit = WAIT_LIMIT) {
        Bytes read;
        PumpUntil(
            [&] {
                while (!m_ended && read.size() < count &&
                       platform::WaitReadable(m_socket, m_stop, 0) == platform::SOCK_OK) {
                    std::uint8_t buffer[1000];
                    const int got = platform::Receive(m_socket, buffer, m_stop);
                    m_ended = got <= 0;
                    for (int i = 0; i < got; ++i) {
                        Admit(buffer[i], read);
                    }
                }
                return m_ended || read.size() >= count;
            },
            limit);
        return read;
    }

    // Whatever comes within limit.
    Bytes ReadFor(std::chrono::milliseconds limit) { return Read(SIZE_MAX, limit); }

    // The count bytes that are due, waited for, then whatever else comes
    // within a moment, which should be nothing.
    Bytes ReadDue(std::size_t count) {
        Bytes read = Read(count);
        const Bytes more = ReadFor(300ms);
        read.insert(read.end(), more.begin(), more.end());
        return read;
    }

    // The stream ends, with or without bytes after what was read, within the
    // bound of every wait.
    bool Ended() {
        ReadFor(WAIT_LIMIT);
        return m_ended;
    }

    void Close() { m_socket.Close(); }

    // The hellos taken out of this connection's stream so far: one from a
    // window that has kept the connection.
    int Hellos() const { return m_hellos; }

    // Ends the connection with a reset instead of the orderly close.
    void Reset() {
        const linger abort{1, 0};
        setsockopt(m_socket.Fd(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        m_socket.Close();
    }

private:
    void StartStream() {
        m_hello.emplace();
        m_helloStarted = false;
        m_hellos = 0;
        m_ended = false;
    }

    // Takes the first frame of the stream out when it is a hello.
    void Admit(std::uint8_t byte, Bytes& read) {
        if (m_hello && !m_helloStarted) {
            if (byte == net::WIRE_EXTENSION) {
                m_helloStarted = true;
                return;
            }
            m_hello.reset();
        }
        if (m_hello) {
            switch (m_hello->Take(byte)) {
            case net::CFrameReader::Step::More:
                return;
            case net::CFrameReader::Step::Whole: {
                const auto hello = net::DecodePeerMessage(m_hello->TakeFrame());
                EXPECT_TRUE(hello && std::holds_alternative<net::Hello>(*hello))
                    << "the first frame is a hello";
                ++m_hellos;
                m_hello.reset();
                return;
            }
            case net::CFrameReader::Step::Broken:
                ADD_FAILURE() << "the hello is cut short by byte " << int{byte};
                m_hello.reset();
                break;
            }
        }
        read.push_back(byte);
    }

    // An accepted connection takes the setting of its listener.
    void LimitReceiveBuffer(const platform::Socket& socket) const {
        const int smallest = 1;
        if (m_holdLittle) {
            setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        }
    }

    std::uint16_t m_discoveryPort;
    std::uint16_t m_gamePort;
    platform::Socket m_socket;
    platform::Socket m_listener;
    platform::Socket m_knocks;
    platform::StopSignal m_stop;
    bool m_ended = false;
    bool m_holdLittle = false;
    std::optional<net::CFrameReader> m_hello; // while the stream may still begin with one
    bool m_helloStarted = false;
    int m_hellos = 0;
};

} // namespace nettest
