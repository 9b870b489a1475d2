// Whatever a router, or a stranger on the home network, sends: the first
// byte picks the reader (an HTTP answer, ended or not; an SSDP answer; an
// IGD description; a SOAP answer; a NAT-PMP or PCP datagram), the rest is
// what was read. Every URL taken from a description lies on the gateway; a
// PCP answer is taken only for the request's nonce.
#include "natpmpclient.h"
#include "pcpclient.h"
#include "require.h"
#include "routerhttp.h"
#include "upnpigd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The nonce of the request that the PCP answers answer.
const platform::PcpNonce NONCE{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::span<const std::uint8_t> datagram(data + 1, size - 1);
    const auto gateway = *platform::HostAddress::FromText("192.168.77.1");
    switch (data[0] % 6) {
    case 0:
    case 1: {
        platform::HttpAnswer answer;
        if (platform::ParseHttpAnswer(bytes, data[0] % 2 == 1, answer) ==
            platform::HttpParse::Done) {
            Require(answer.body.size() <= bytes.size());
        }
        break;
    }
    case 2:
        if (const auto location = platform::SsdpLocation(bytes)) {
            platform::ParseHttpUrl(*location);
        }
        break;
    case 3:
        if (const auto services =
                platform::ParseIgdDescription(bytes, "http://192.168.77.1:5000/d", gateway)) {
            Require(services->control.host == gateway);
            Require(!services->firewallControl || services->firewallControl->host == gateway);
        }
        break;
    case 4:
        platform::SoapValue(bytes, "NewExternalIPAddress");
        break;
    case 5:
        platform::ParsePublicAddressAnswer(datagram);
        platform::ParseMappingAnswer(datagram, platform::NatPmpProtocol::Tcp, 20001);
        if (const auto grant = platform::ParsePcpMapAnswer(datagram, NONCE, 6, 20001)) {
            Require(datagram.size() >= 60 &&
                    std::equal(NONCE.begin(), NONCE.end(), datagram.begin() + 24));
            Require(!grant->Granted() || grant->result == 0);
        }
        break;
    }
    return 0;
}
