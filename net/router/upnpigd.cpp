/*
 * Finds the gateway's UPnP IGD and calls its actions. UpnpIgd::Find multicasts a search, takes the
 * LOCATION out of the gateway's answers, downloads the description there and builds an UpnpIgd
 * from its control URLs; the other methods then post one SOAP action each through Call.
 * UrlOnGateway lets a URL pass only when its host is the gateway, both before the download and
 * before a control URL is kept. miniupnpc parses the XML and completes relative URLs, while the
 * requests go through HttpExchange with its deadline and size limit.
 */
#include "upnpigd.h"

#include "gateway.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpreplyparse.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

const Ipv4 SSDP_GROUP = Ipv4FromOctets(239, 255, 255, 250);
constexpr std::uint16_t SSDP_PORT = 1900;
constexpr std::string_view SEARCH = "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nST: "
                                    "urn:schemas-upnp-org:device:InternetGatewayDevice:1\r\nMAN: "
                                    "\"ssdp:discover\"\r\nMX: 2\r\n\r\n";
// A router's description is a few kilobytes, a SOAP answer less than one.
constexpr std::size_t DESCRIPTION_LIMIT = 64 * 1024;
constexpr std::size_t ANSWER_LIMIT = 16 * 1024;
// Descriptions tried, each from another answer of the gateway, each for
// this long at most.
constexpr int DESCRIPTIONS_TRIED = 3;
constexpr auto DESCRIPTION_TIME = std::chrono::seconds(2);
const char* const PORT_DESCRIPTION = "Kelvora";

// A URL on the gateway and not on this host, which the gateway never is.
std::optional<HttpUrl> UrlOnGateway(std::string_view url, const HostAddress& gateway) {
    // The port is not compared: the gateway may serve its description and its control URLs on
    // different ports.
    auto parsed = ParseHttpUrl(url);
    if (!parsed || !(parsed->host == gateway) ||
        (gateway.GetFamily() == Family::V4 && IsOwnAddress(gateway.V4()))) {
        return std::nullopt;
    }
    return parsed;
}

// Arguments are written in the order given, which UPnP fixes for each action. Values go in
// unescaped, so they must hold no XML markup characters.
std::string Envelope(std::string_view service, std::string_view action,
                     std::span<const std::pair<std::string_view, std::string>> arguments) {
    std::string body = "<?xml version=\"1.0\"?>\r\n<s:Envelope "
                       "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:";
    body.append(action).append(" xmlns:u=\"").append(service).append("\">");
    for (const auto& [name, value] : arguments) {
        body.append("<").append(name).append(">").append(value);
        body.append("</").append(name).append(">");
    }
    body.append("</u:").append(action).append("></s:Body></s:Envelope>\r\n");
    return body;
}

} // namespace

std::optional<std::string> SsdpLocation(std::string_view answer) {
    // HttpHeader takes header lines only, so the status line is cut off first. Other SSDP traffic,
    // such as a NOTIFY announcement, fails the prefix test.
    const auto headers = answer.find("\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || headers == std::string_view::npos) {
        return std::nullopt;
    }
    const auto location = HttpHeader(answer.substr(headers + 2), "LOCATION");
    if (!location || location->empty()) {
        return std::nullopt;
    }
    return std::string(*location);
}

std::optional<IgdServices> ParseIgdDescription(std::string_view description,
                                               std::string_view location,
                                               const HostAddress& gateway) {
    IGDdatas data{};
    parserootdesc(description.data(), static_cast<int>(description.size()), &data);
    if (data.first.servicetype[0] == '\0' || data.first.controlurl[0] == '\0') {
        return std::nullopt;
    }
    UPNPUrls urls{};
    const std::string locationText(location);
    // A control URL is often relative, such as "/ctl/IPConn"; it is completed from the
    // description's base URL or else its location. The base is the router's text too, so it is the
    // finished URL that gets checked.
    GetUPNPUrls(&urls, &data, locationText.c_str(), 0);
    std::optional<IgdServices> services;
    if (auto control = UrlOnGateway(urls.controlURL ? urls.controlURL : "", gateway)) {
        services = IgdServices{std::move(*control), data.first.servicetype, std::nullopt, {}};
        if (data.IPv6FC.servicetype[0] != '\0' && urls.controlURL_6FC != nullptr) {
            // A URL that lies elsewhere leaves firewallControl empty, and FirewallOpen then
            // answers false; the port forwards do not depend on it.
            services->firewallControl = UrlOnGateway(urls.controlURL_6FC, gateway);
            services->firewallService = data.IPv6FC.servicetype;
        }
    }
    // Frees the strings GetUPNPUrls allocated, so each path from there has to reach this line; the
    // URLs in services are copies.
    FreeUPNPUrls(&urls);
    return services;
}

std::optional<std::string> SoapValue(std::string_view body, const char* name) {
    NameValueParserData data{};
    ParseNameValue(body.data(), static_cast<int>(body.size()), &data);
    const char* value = GetValueFromNameValueList(&data, name);
    std::optional<std::string> found;
    // The value belongs to the parsed list, so it is copied before ClearNameValueList frees it. A
    // missing element gives none.
    if (value != nullptr) {
        found = value;
    }
    ClearNameValueList(&data);
    return found;
}

std::optional<UpnpIgd> UpnpIgd::Find(const HostAddress& gateway,
                                     std::chrono::milliseconds searchTime, Deadline deadline,
                                     const StopSignal& stop) {
    const Socket socket = OpenUdp();
    const HostAddress own = OwnAddressTowards(gateway);
    if (!socket.IsOpen() || gateway.GetFamily() != Family::V4 || own.IsEmpty()) {
        return std::nullopt;
    }
    // On a host with several interfaces the system might send multicast out by another one; this
    // ties the search to the one that faces the gateway.
    SetMulticastInterface(socket, own.V4());
    const auto* search = reinterpret_cast<const std::uint8_t*>(SEARCH.data());
    if (SendTo(socket, {search, SEARCH.size()}, SSDP_GROUP, SSDP_PORT) < 0) {
        return std::nullopt;
    }
    // The search time bounds the waiting for answers; a download begun within it may run past it,
    // up to the deadline.
    const Deadline searchEnd = std::min(deadline, RouterClock::now() + searchTime);
    std::vector<std::string> tried;
    std::array<std::uint8_t, 1500> datagram{};
    // Only downloads count as tries, so answers from other hosts and repeated ones do not use them
    // up.
    while (static_cast<int>(tried.size()) < DESCRIPTIONS_TRIED &&
           WaitReadable(socket, stop, MillisecondsLeft(searchEnd)) == SOCK_OK) {
        Sender from;
        const int length = ReceiveFrom(socket, datagram, stop, from);
        if (length <= 0 || !(from.host == gateway)) {
            continue;
        }
        const auto location = SsdpLocation(
            {reinterpret_cast<const char*>(datagram.data()), static_cast<std::size_t>(length)});
        const auto url = location ? UrlOnGateway(*location, gateway) : std::nullopt;
        // url is set only when location is, so location may be dereferenced here. A router may
        // answer several times with the same LOCATION.
        if (!url || std::ranges::find(tried, *location) != tried.end()) {
            continue;
        }
        // Recorded before the download, so a description that failed is not asked for again.
        tried.push_back(*location);
        const auto answer = HttpExchange(*url, HttpGetRequest(*url),
                                         std::min(deadline, RouterClock::now() + DESCRIPTION_TIME),
                                         DESCRIPTION_LIMIT, stop);
        if (answer && answer->status == 200) {
            if (auto services = ParseIgdDescription(answer->body, *location, gateway)) {
                return UpnpIgd(std::move(*services));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> UpnpIgd::Call(const HttpUrl& control, std::string_view service,
                                         std::string_view action,
                                         std::span<const Argument> arguments, Deadline deadline,
                                         const StopSignal& stop) const {
    // Service type and action are joined by "#", as in
    // "urn:schemas-upnp-org:service:WANIPConnection:1#AddPortMapping".
    const std::string soapAction = std::string(service) + "#" + std::string(action);
    const auto answer = HttpExchange(
        control, SoapRequest(control, soapAction, Envelope(service, action, arguments)), deadline,
        ANSWER_LIMIT, stop);
    // A router reports a refused action with an HTTP error status, so to the callers a refusal and
    // no answer look alike.
    if (!answer || answer->status != 200) {
        return std::nullopt;
    }
    return answer->body;
}

std::optional<std::string> UpnpIgd::ExternalAddress(Deadline deadline,
                                                    const StopSignal& stop) const {
    const auto body =
        Call(m_services.control, m_services.service, "GetExternalIPAddress", {}, deadline, stop);
    return body ? SoapValue(*body, "NewExternalIPAddress") : std::nullopt;
}

// Forwards port to the same port of lanAddress. The body of the answer is not looked at: status
// 200 alone counts as granted.
bool UpnpIgd::AddPortMapping(std::uint16_t port, std::string_view protocol,
                             std::string_view lanAddress, std::chrono::seconds lease,
                             Deadline deadline, const StopSignal& stop) const {
    const std::array<Argument, 8> arguments{{{"NewRemoteHost", ""},
                                             {"NewExternalPort", std::to_string(port)},
                                             {"NewProtocol", std::string(protocol)},
                                             {"NewInternalPort", std::to_string(port)},
                                             {"NewInternalClient", std::string(lanAddress)},
                                             {"NewEnabled", "1"},
                                             {"NewPortMappingDescription", PORT_DESCRIPTION},
                                             {"NewLeaseDuration", std::to_string(lease.count())}}};
    return Call(m_services.control, m_services.service, "AddPortMapping", arguments, deadline, stop)
        .has_value();
}

// A router knows a forward by its remote host, external port and protocol, so these must be sent
// as AddPortMapping sent them.
bool UpnpIgd::DeletePortMapping(std::uint16_t port, std::string_view protocol, Deadline deadline,
                                const StopSignal& stop) const {
    const std::array<Argument, 3> arguments{{{"NewRemoteHost", ""},
                                             {"NewExternalPort", std::to_string(port)},
                                             {"NewProtocol", std::string(protocol)}}};
    return Call(m_services.control, m_services.service, "DeletePortMapping", arguments, deadline,
                stop)
        .has_value();
}

// Pinholes are asked by PCP, over IPv6: a router opens one only to a
// request from the host it opens to, which a request over IPv4 never is.
bool UpnpIgd::FirewallOpen(Deadline deadline, const StopSignal& stop) const {
    if (!m_services.firewallControl) {
        return false;
    }
    const auto body = Call(*m_services.firewallControl, m_services.firewallService,
                           "GetFirewallStatus", {}, deadline, stop);
    // Only an explicit "0" means open: a failed call, a missing element or any other text gives
    // false, since an empty optional never equals "0".
    return body && SoapValue(*body, "FirewallEnabled") == "0";
}

} // namespace platform
