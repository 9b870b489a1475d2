// A gateway on loopback (127.0.0.1 or ::1) that answers each datagram with
// the datagrams its answer function makes of the request (junk first, as a
// hostile one sends), and keeps every request it was sent.
#pragma once

#include "sockets.h"

#include <array>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

class LoopbackGateway {
public:
    using Answer = std::function<std::vector<Bytes>(const Bytes& request)>;

    LoopbackGateway(Family family, Answer answer)
        : m_socket(family == Family::V6 ? OpenIpv6Udp(0) : OpenUdp()) {
        if (family == Family::V4) {
            Bind(m_socket, ADDRESS_LOOPBACK, 0);
        }
        m_thread = std::thread([this, answer = std::move(answer)] { Serve(answer); });
    }
    ~LoopbackGateway() {
        m_stop.Raise();
        m_thread.join();
    }
    std::uint16_t Port() const { return LocalPort(m_socket); }
    std::vector<Bytes> Requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    void Serve(const Answer& answer) {
        std::array<std::uint8_t, 1200> buffer{};
        Sender from;
        while (WaitReadable(m_socket, m_stop, 10000) == SOCK_OK) {
            const int got = ReceiveFrom(m_socket, buffer, m_stop, from);
            if (got < 0) {
                return;
            }
            const Bytes request(buffer.begin(), buffer.begin() + got);
            {
                const std::scoped_lock lock(m_mutex);
                m_requests.push_back(request);
            }
            for (const Bytes& datagram : answer(request)) {
                SendTo(m_socket, datagram, from.host, from.port);
            }
        }
    }

    Socket m_socket;
    StopSignal m_stop;
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_requests;
    std::thread m_thread;
};

} // namespace platform
