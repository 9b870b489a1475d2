// Host names to addresses, through the system's resolver (getaddrinfo with
// AF_UNSPEC and AI_ADDRCONFIG): the addresses of both families in the order
// the system prefers them, each once, only of families this host has an
// address of. It blocks for as long as the resolver takes, so it is called
// on a worker thread, never on the user-interface thread; a worker that must
// be able to give up waits for it through ResolveUnlessStopped. An address
// literal is taken as it is, without asking the resolver. No Qt.
#pragma once

#include "hostaddress.h"
#include "sockets.h"

#include <functional>

#include <string>
#include <vector>

namespace platform {

// NoAnswer: the name server did not answer (or could not be reached), which
// tells nothing of the name. Stopped: the caller gave up waiting.
enum class ResolveFailure { None, UnknownName, NoAnswer, Failed, Stopped };

struct Resolved {
    std::vector<HostAddress> addresses; // at most RESOLVED_MAX
    ResolveFailure failure = ResolveFailure::None;
};

constexpr std::size_t RESOLVED_MAX = 8;

Resolved ResolveHost(const std::string& host);

// How a name is looked up: ResolveHost, or a stand-in with its behaviour.
using LookUp = std::function<Resolved(const std::string& host)>;

// lookUp(host) on a thread of its own, waited for until it returns or stop
// is raised (failure Stopped): a name server that never answers holds only
// that thread, which ends by itself once the system's resolver gives up.
Resolved ResolveUnlessStopped(const std::string& host, const LookUp& lookUp,
                              const StopSignal& stop);

// The first IPv6 address of this host that is neither loopback nor
// link-local, a global one before any other; none without one.
HostAddress OwnIpv6Address();

} // namespace platform
