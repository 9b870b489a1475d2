// The network configuration of a main window under test that plays no
// network game: it stays on loopback, on ports the system picks, so it meets
// nobody and sends nothing beyond this host.
#pragma once

#include "network.h"

namespace testsupport {

inline NetworkConfig QuietNetwork() {
    NetworkConfig quiet;
    quiet.discoveryPort = 0;
    quiet.gamePort = 0;
    quiet.knockPort = 0;
    quiet.address = platform::ADDRESS_LOOPBACK;
    return quiet;
}

} // namespace testsupport
