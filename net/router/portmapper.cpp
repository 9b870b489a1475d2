#include "portmapper.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>

#include <array>
#include <cerrno>
#include <poll.h>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int UPNP_DISCOVER_MS = 2000;
constexpr unsigned char UPNP_TTL = 2;
// A NAT-PMP request is sent again after 250 ms, 500 ms, ...; the router is
// given up after this long.
constexpr auto NATPMP_LIMIT = std::chrono::seconds(3);
const char* const DESCRIPTION = "Kelvora";
const char* const TCP = "TCP";
const char* const UDP = "UDP";
// Protocol numbers, as the IPv6 firewall control names them.
const char* const TCP_NUMBER = "6";
const char* const UDP_NUMBER = "17";

} // namespace

struct PortMapper::Upnp {
    UPNPUrls urls{};
    IGDdatas data{};
    std::array<char, 64> lanAddress{};
    std::vector<std::string> pinholes;

    ~Upnp() { FreeUPNPUrls(&urls); }

    const char* Service() const { return data.first.servicetype; }
    bool HasFirewallControl() const {
        return urls.controlURL_6FC != nullptr && data.IPv6FC.servicetype[0] != '\0';
    }
};

struct PortMapper::NatPmp {
    natpmp_t handle{};
    bool open = false;

    ~NatPmp() {
        if (open) {
            closenatpmp(&handle);
        }
    }

    // Sends nothing itself: waits for the answer to the request just sent,
    // sending it again as the protocol says, for at most NATPMP_LIMIT.
    bool Answer(natpmpresp_t& response) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + NATPMP_LIMIT;
        for (;;) {
            timeval timeout{};
            getnatpmprequesttimeout(&handle, &timeout);
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                return false;
            }
            const long waitMs =
                std::min<long>(left, timeout.tv_sec * 1000 + timeout.tv_usec / 1000);
            pollfd wait{handle.s, POLLIN, 0};
            poll(&wait, 1, static_cast<int>(std::max<long>(waitMs, 1)));
            const int result = readnatpmpresponseorretry(&handle, &response);
            if (result != NATPMP_TRYAGAIN) {
                return result == 0;
            }
        }
    }

    bool Map(int protocol, std::uint16_t port, std::chrono::seconds lease) {
        natpmpresp_t response{};
        return sendnewportmappingrequest(&handle, protocol, port, port,
                                         static_cast<std::uint32_t>(lease.count())) >= 0 &&
               Answer(response);
    }
};

PortMapper::PortMapper(const RouterPortsRequest& request) : m_request(request) {}

PortMapper::~PortMapper() = default;

RouterMapping PortMapper::Open() {
    RouterMapping mapping;
    if (OpenUpnp(mapping)) {
        mapping.way = RouterWay::Upnp;
    } else if (OpenNatPmp(mapping)) {
        mapping.way = RouterWay::NatPmp;
    }
    return mapping;
}

bool PortMapper::OpenUpnp(RouterMapping& mapping) {
    int error = 0;
    UPNPDev* devices =
        upnpDiscover(UPNP_DISCOVER_MS, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, UPNP_TTL, &error);
    if (devices == nullptr) {
        return false;
    }
    auto upnp = std::make_unique<Upnp>();
    const int found = UPNP_GetValidIGD(devices, &upnp->urls, &upnp->data, upnp->lanAddress.data(),
                                       static_cast<int>(upnp->lanAddress.size()));
    freeUPNPDevlist(devices);
    // 1: an IGD that is connected; anything else forwards nothing.
    if (found != 1) {
        return false;
    }
    std::array<char, 40> external{};
    if (UPNP_GetExternalIPAddress(upnp->urls.controlURL, upnp->Service(), external.data()) ==
        UPNPCOMMAND_SUCCESS) {
        mapping.external = HostAddress::FromText(external.data()).value_or(HostAddress());
    }
    m_upnp = std::move(upnp);
    if (!Renew()) {
        Close();
        return false;
    }
    if (!m_request.ownIpv6.IsEmpty() && m_upnp->HasFirewallControl()) {
        const std::string host = m_request.ownIpv6.ToText();
        const std::string lease = std::to_string(m_request.lease.count());
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP_NUMBER}, std::pair{m_request.udpPort, UDP_NUMBER}}) {
            std::array<char, 16> id{};
            if (UPNP_AddPinhole(m_upnp->urls.controlURL_6FC, m_upnp->data.IPv6FC.servicetype, "",
                                "0", host.c_str(), std::to_string(port).c_str(), protocol,
                                lease.c_str(), id.data()) == UPNPCOMMAND_SUCCESS) {
                m_upnp->pinholes.emplace_back(id.data());
            }
        }
        mapping.pinholes = !m_upnp->pinholes.empty();
    }
    return true;
}

bool PortMapper::OpenNatPmp(RouterMapping& mapping) {
    auto natpmp = std::make_unique<NatPmp>();
    if (initnatpmp(&natpmp->handle, 0, 0) < 0) {
        return false;
    }
    natpmp->open = true;
    natpmpresp_t response{};
    if (sendpublicaddressrequest(&natpmp->handle) < 0 || !natpmp->Answer(response)) {
        return false;
    }
    mapping.external = HostAddress::FromIpv4(response.pnu.publicaddress.addr.s_addr);
    m_natpmp = std::move(natpmp);
    if (!Renew()) {
        Close();
        return false;
    }
    return true;
}

bool PortMapper::Renew() {
    if (m_upnp) {
        const std::string lease = std::to_string(m_request.lease.count());
        const char* lan = m_upnp->lanAddress.data();
        bool mapped = true;
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
            const std::string text = std::to_string(port);
            mapped = mapped &&
                     UPNP_AddPortMapping(m_upnp->urls.controlURL, m_upnp->Service(), text.c_str(),
                                         text.c_str(), lan, DESCRIPTION, protocol, nullptr,
                                         lease.c_str()) == UPNPCOMMAND_SUCCESS;
        }
        for (const std::string& id : m_upnp->pinholes) {
            UPNP_UpdatePinhole(m_upnp->urls.controlURL_6FC, m_upnp->data.IPv6FC.servicetype,
                               id.c_str(), lease.c_str());
        }
        return mapped;
    }
    if (m_natpmp) {
        return m_natpmp->Map(NATPMP_PROTOCOL_TCP, m_request.tcpPort, m_request.lease) &&
               m_natpmp->Map(NATPMP_PROTOCOL_UDP, m_request.udpPort, m_request.lease);
    }
    return false;
}

void PortMapper::Close() {
    if (m_upnp) {
        for (const auto& [port, protocol] :
             {std::pair{m_request.tcpPort, TCP}, std::pair{m_request.udpPort, UDP}}) {
            UPNP_DeletePortMapping(m_upnp->urls.controlURL, m_upnp->Service(),
                                   std::to_string(port).c_str(), protocol, nullptr);
        }
        for (const std::string& id : m_upnp->pinholes) {
            UPNP_DeletePinhole(m_upnp->urls.controlURL_6FC, m_upnp->data.IPv6FC.servicetype,
                               id.c_str());
        }
        m_upnp.reset();
    }
    if (m_natpmp) {
        // A lease of 0 deletes the mapping.
        m_natpmp->Map(NATPMP_PROTOCOL_TCP, m_request.tcpPort, std::chrono::seconds(0));
        m_natpmp->Map(NATPMP_PROTOCOL_UDP, m_request.udpPort, std::chrono::seconds(0));
        m_natpmp.reset();
    }
}

} // namespace platform
