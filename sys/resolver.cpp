/*
 * Turns host names into addresses and finds an IPv6 address of this host. A literal is answered at
 * once; any other name goes to getaddrinfo, or to a caller's look-up on a detached thread. That
 * thread and its waiter share one result: the thread fills it and raises its signal, and the
 * waiter takes it unless stop comes first.
 */
#include "resolver.h"

#include <algorithm>
#include <ifaddrs.h>
#include <memory>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

namespace platform {

Resolved ResolveHost(const std::string& host) {
    Resolved resolved;
    if (const auto literal = HostAddress::FromText(host)) {
        resolved.addresses.push_back(*literal);
        return resolved;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing an address once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (error != 0) {
        const bool unknown = error == EAI_NONAME || error == EAI_FAIL || error == EAI_NODATA ||
                             error == EAI_ADDRFAMILY;
        resolved.failure = unknown              ? ResolveFailure::UnknownName
                           : error == EAI_AGAIN ? ResolveFailure::NoAnswer
                                                : ResolveFailure::Failed;
        return resolved;
    }
    for (const addrinfo* one = found; one != nullptr; one = one->ai_next) {
        const HostAddress address = HostAddress::FromSocketAddress(one->ai_addr);
        const bool known = std::find(resolved.addresses.begin(), resolved.addresses.end(),
                                     address) != resolved.addresses.end();
        if (!address.IsEmpty() && !known && resolved.addresses.size() < RESOLVED_MAX) {
            resolved.addresses.push_back(address);
        }
    }
    freeaddrinfo(found);
    // An answer without one usable address counts as an unknown name, so failure None comes with
    // at least one address.
    if (resolved.addresses.empty()) {
        resolved.failure = ResolveFailure::UnknownName;
    }
    return resolved;
}

namespace {

// What the look-up thread hands to the waiting one; shared, so that a waiter
// that gave up leaves it to the look-up thread.
struct LookUpResult {
    std::mutex mutex;
    Resolved resolved;
    StopSignal done;
};

} // namespace

Resolved ResolveUnlessStopped(const std::string& host, const LookUp& lookUp,
                              const StopSignal& stop) {
    if (const auto literal = HostAddress::FromText(host)) {
        return Resolved{{*literal}, ResolveFailure::None};
    }
    auto result = std::make_shared<LookUpResult>();
    try {
        // Everything is captured by copy: after a stop the caller's host and lookUp may be gone
        // while this thread still runs.
        std::thread([result, host, lookUp] {
            Resolved resolved = lookUp(host);
            std::lock_guard lock(result->mutex);
            result->resolved = std::move(resolved);
            // Raised with the mutex still held, so the woken waiter blocks briefly until this
            // thread lets go of it.
            result->done.Raise();
        }).detach();
    } catch (const std::system_error&) {
        return Resolved{{}, ResolveFailure::Failed};
    }
    Readiness found;
    // With an empty socket, only the two signals can end this unlimited wait. If both are raised,
    // stop wins and the finished answer is dropped. A failed poll is reported as Stopped too.
    if (WaitReady(Socket(), {}, stop, result->done, -1, found) != SOCK_OK) {
        return Resolved{{}, ResolveFailure::Stopped};
    }
    std::lock_guard lock(result->mutex);
    return std::move(result->resolved);
}

HostAddress OwnIpv6Address() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return {};
    }
    HostAddress global;
    HostAddress other;
    for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next) {
        // An interface entry can lack an address, so the null test must precede the family test.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET6 ||
            (i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
        if (IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) || IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) {
            continue;
        }
        const HostAddress address = HostAddress::FromSocketAddress(i->ifa_addr);
        // If a non-global address is listed before a global one, the first lands in other, the
        // second in global, and global is returned.
        if (address.IsGlobalIpv6() && global.IsEmpty()) {
            global = address;
        } else if (other.IsEmpty()) {
            other = address;
        }
    }
    freeifaddrs(interfaces);
    return global.IsEmpty() ? other : global;
}

} // namespace platform
