#include "dialer.h"

#include "datagrams.h"

#include <array>

namespace net {
namespace {

// A refused connect is tried once more after this pause (a server created
// again may be about to listen), and given up then.
constexpr int CONNECT_RETRY_PAUSE_MS = 300;
constexpr int CONNECT_ATTEMPTS = 2;
constexpr std::array<std::uint8_t, 1> KNOCK{DGRAM_KNOCK};

platform::Family SocketFamilyFor(const platform::HostAddress& address) {
    return address.GetFamily() == platform::Family::V6 ? platform::Family::V6
                                                       : platform::Family::V4;
}

// The failure the player hears of when no address answered: a refusal
// says most (somebody is there), then a silence, then no way at all.
DialFailure Worse(DialFailure known, int outcome) {
    const DialFailure now = outcome == platform::SOCK_REFUSED    ? DialFailure::Refused
                            : outcome == platform::SOCK_NO_ROUTE ? DialFailure::NoRoute
                                                                 : DialFailure::NoAnswer;
    const auto rank = [](DialFailure failure) {
        switch (failure) {
        case DialFailure::Refused:
            return 3;
        case DialFailure::NoAnswer:
            return 2;
        case DialFailure::NoRoute:
            return 1;
        default:
            return 0;
        }
    };
    return rank(now) > rank(known) ? now : known;
}

} // namespace

platform::Socket ConnectWithRetries(const platform::HostAddress& server, std::uint16_t port,
                                    const platform::StopSignal& stop, int& outcome) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + CONNECT_LIMIT;
    platform::Socket socket = platform::OpenTcp(SocketFamilyFor(server));
    outcome = platform::SOCK_FAILED;
    for (int attempt = 0; attempt < CONNECT_ATTEMPTS && socket.IsOpen(); ++attempt) {
        platform::Readiness found;
        if (attempt > 0 &&
            platform::WaitReady(platform::Socket(), {}, stop, stop, CONNECT_RETRY_PAUSE_MS,
                                found) == platform::SOCK_STOPPED) {
            outcome = platform::SOCK_STOPPED;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            break;
        }
        outcome = platform::Connect(socket, server, port, static_cast<int>(left.count()), stop);
        if (outcome == platform::SOCK_OK) {
            return socket;
        }
        if (outcome == platform::SOCK_NO_ROUTE || outcome == platform::SOCK_TIMED_OUT ||
            outcome == platform::SOCK_STOPPED) {
            break;
        }
    }
    return platform::Socket();
}

Dialed DialTyped(const TypedServer& typed, const DialWay& way, const platform::StopSignal& stop) {
    Dialed dialed;
    const DialPorts& ports = way.ports;
    const platform::Resolved resolved =
        platform::ResolveUnlessStopped(typed.host, way.lookUp, stop);
    if (resolved.failure != platform::ResolveFailure::None) {
        dialed.failure =
            resolved.failure == platform::ResolveFailure::UnknownName ? DialFailure::UnknownName
            : resolved.failure == platform::ResolveFailure::NoAnswer ? DialFailure::NameServerSilent
                                                                     : DialFailure::NoRoute;
        return dialed;
    }
    dialed.knockSocket = platform::OpenDualStackUdp(ports.knockFrom);
    const std::uint16_t gamePort = typed.port.value_or(ports.game);
    DialFailure failure = DialFailure::None;
    for (const platform::HostAddress& address : resolved.addresses) {
        if (platform::SendTo(dialed.knockSocket, KNOCK, address, ports.discovery) < 0) {
            failure = Worse(failure, platform::SOCK_NO_ROUTE);
            continue;
        }
        int outcome = platform::SOCK_FAILED;
        dialed.connection = ConnectWithRetries(address, gamePort, stop, outcome);
        if (dialed.connection.IsOpen()) {
            dialed.server = address;
            return dialed;
        }
        if (outcome == platform::SOCK_STOPPED) {
            break;
        }
        failure = Worse(failure, outcome);
    }
    dialed.failure = failure;
    dialed.knockSocket.Close();
    return dialed;
}

} // namespace net
