// Turns SIGTERM, SIGINT and SIGHUP into a call on the user-interface thread,
// so that a killed session ends the game through its ordinary shutdown.
#pragma once

#include <functional>

namespace platform {

void OnTerminationSignal(std::function<void()> handler);

} // namespace platform
