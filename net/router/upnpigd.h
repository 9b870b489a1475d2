// UpnpIgd is the home router's UPnP Internet Gateway Device as the game
// asks it: found by an SSDP search whose answer must come from the default
// gateway and name a description on the gateway itself, then asked by SOAP
// over routerhttp, every exchange within its deadline and a size limit.
// libminiupnpc only parses what was read (the description, the answers).
// Always holds: every URL it sends to lies on the gateway, never on this
// host. No Qt.
#pragma once

#include "routerhttp.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The LOCATION of an SSDP answer (an HTTP/1.1 200 datagram), if any.
std::optional<std::string> SsdpLocation(std::string_view answer);

// What the IGD's description names: the service that forwards ports and the
// IPv6 firewall control, each with its control URL; none where the
// description is malformed or a control URL lies off the gateway.
struct IgdServices {
    HttpUrl control;
    std::string service;
    std::optional<HttpUrl> firewallControl;
    std::string firewallService;
};
std::optional<IgdServices> ParseIgdDescription(std::string_view description,
                                               std::string_view location,
                                               const HostAddress& gateway);

class UpnpIgd {
public:
    // Searches for the gateway's IGD for up to searchTime and reads its
    // description, all by deadline; none when no good answer came.
    static std::optional<UpnpIgd> Find(const HostAddress& gateway,
                                       std::chrono::milliseconds searchTime, Deadline deadline,
                                       const StopSignal& stop);

    // Each is one SOAP exchange by deadline; false or none when the router
    // refused, did not answer in time or answered nonsense.
    std::optional<std::string> ExternalAddress(Deadline deadline, const StopSignal& stop) const;
    bool AddPortMapping(std::uint16_t port, std::string_view protocol, std::string_view lanAddress,
                        std::chrono::seconds lease, Deadline deadline,
                        const StopSignal& stop) const;
    bool DeletePortMapping(std::uint16_t port, std::string_view protocol, Deadline deadline,
                           const StopSignal& stop) const;
    // Whether the IGD's IPv6 firewall lets everything in: false too when
    // it has none to tell of or did not say.
    bool FirewallOpen(Deadline deadline, const StopSignal& stop) const;

private:
    explicit UpnpIgd(IgdServices services) : m_services(std::move(services)) {}

    using Argument = std::pair<std::string_view, std::string>;
    // The answer's body on success (status 200).
    std::optional<std::string> Call(const HttpUrl& control, std::string_view service,
                                    std::string_view action, std::span<const Argument> arguments,
                                    Deadline deadline, const StopSignal& stop) const;

    IgdServices m_services;
};

// One named value of a SOAP answer's body, if there.
std::optional<std::string> SoapValue(std::string_view body, const char* name);

} // namespace platform
