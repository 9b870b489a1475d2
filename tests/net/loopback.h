// What tests and fuzz targets on loopback wait with: the user-interface
// thread's event loop run until a condition holds, bounded in time, so the
// main window under test keeps working meanwhile; and ports that are free.
#pragma once

#include "platform/sockets.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>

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

// A port of 127.0.0.1 that is free now, for TCP and UDP alike; 0 when none
// was found.
inline std::uint16_t FindFreePort() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        platform::Socket tcp = platform::OpenTcp();
        platform::Socket udp = platform::OpenUdp();
        platform::Bind(tcp, platform::ADDRESS_LOOPBACK, 0);
        const std::uint16_t port = platform::LocalPort(tcp);
        if (platform::Bind(udp, platform::ADDRESS_ANY, port) == platform::SOCK_OK) {
            return port;
        }
    }
    return 0;
}

} // namespace nettest
