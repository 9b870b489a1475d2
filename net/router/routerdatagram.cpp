/*
 * Asks in rounds: each round sends the request again and then offers whatever arrives to the
 * caller's accept, until it takes a datagram. A wait that ends in anything but a timeout ends the
 * question.
 */
#include "routerdatagram.h"

#include <algorithm>
#include <array>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr auto FIRST_RETRY = std::chrono::milliseconds(250);

} // namespace

bool AskGateway(const Socket& socket, std::span<const std::uint8_t> request, Deadline deadline,
                const StopSignal& stop,
                const std::function<bool(std::span<const std::uint8_t>)>& accept) {
    auto retry = FIRST_RETRY;
    // One byte over the limit tells a too long datagram apart: it fills all 1101 bytes.
    std::array<std::uint8_t, GATEWAY_DATAGRAM_LIMIT + 1> datagram{};
    while (RouterClock::now() < deadline) {
        if (send(socket.Fd(), request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
            return false;
        }
        const Deadline resend = std::min(deadline, RouterClock::now() + retry);
        // Rounds double in length, so sends fall at 0, 250, 750 and 1750 ms while the deadline
        // allows.
        retry *= 2;
        int wait = SOCK_OK;
        while ((wait = WaitReadable(socket, stop, MillisecondsLeft(resend))) == SOCK_OK) {
            const auto got = recv(socket.Fd(), datagram.data(), datagram.size(), MSG_DONTWAIT);
            // A refused datagram (ICMP) or a truncated one is no answer.
            if (got > 0 && static_cast<std::size_t>(got) < datagram.size() &&
                accept(std::span<const std::uint8_t>(datagram.data(),
                                                     static_cast<std::size_t>(got)))) {
                return true;
            }
        }
        if (wait != SOCK_TIMED_OUT) {
            return false;
        }
    }
    return false;
}

} // namespace platform
