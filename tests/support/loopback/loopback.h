// What tests and fuzz targets on loopback wait with: the user-interface
// thread's event loop run until a condition holds, bounded in time, so the
// main window under test keeps working meanwhile; and ports held for a test.
#pragma once

#include "sockets.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <utility>

namespace nettest {

using namespace std::chrono_literals;

constexpr auto WAIT_LIMIT = 5s;

// Runs the event loop until done() or limit passes, pausing pause between
// looks; false on time-out.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = WAIT_LIMIT,
                      std::chrono::milliseconds pause = 2ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(pause, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

inline void PumpFor(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

// A port of this host held for as long as the object lives, for TCP and UDP
// alike: no other test's reservation, and no port the system picks for
// anyone, falls on it meanwhile, while the sockets that share it as the
// game's do (SO_REUSEADDR) bind it all the same. Its own sockets take
// nothing: the TCP one never listens, and the UDP one, bound before the
// others and deaf to groups, gets no datagram while another is bound there.
// Number() is 0 when no port could be had.
class ReservedPort {
public:
    ReservedPort() {
        for (int attempt = 0; attempt < 100 && m_number == 0; ++attempt) {
            Reserve();
        }
    }

    std::uint16_t Number() const { return m_number; }

    // From now on no UDP socket can bind the port, as when another program
    // holds it for its datagrams and does not share it.
    void StopSharingUdp() const {
        const int off = 0;
        setsockopt(m_udp.Fd(), SOL_SOCKET, SO_REUSEADDR, &off, sizeof off);
    }

private:
    // The system picks a port that no TCP socket holds; the UDP socket binds
    // it only if no UDP socket holds it either, and then lets others share.
    void Reserve() {
        platform::Socket tcp = platform::OpenTcp();
        platform::Socket udp = platform::OpenUdp();
        if (platform::SetReuseAddress(tcp) != platform::SOCK_OK ||
            platform::Bind(tcp, platform::ADDRESS_ANY, 0) != platform::SOCK_OK) {
            return;
        }
        const std::uint16_t port = platform::LocalPort(tcp);
        const int off = 0;
        if (platform::Bind(udp, platform::ADDRESS_ANY, port) != platform::SOCK_OK ||
            platform::SetReuseAddress(udp) != platform::SOCK_OK ||
            setsockopt(udp.Fd(), IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off) != 0) {
            return;
        }
        m_tcp = std::move(tcp);
        m_udp = std::move(udp);
        m_number = port;
    }

    platform::Socket m_tcp;
    platform::Socket m_udp;
    std::uint16_t m_number = 0;
};

} // namespace nettest
