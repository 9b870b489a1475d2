// What a router or a stranger on the home network sends, as the port
// mapper reads it: SSDP answers, IGD descriptions, NAT-PMP datagrams and
// the route table; and NAT-PMP against a gateway on loopback that sends
// junk before its answer.
#include "gateway.h"
#include "loopbackgateway.h"
#include "natpmpclient.h"
#include "upnpigd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

const HostAddress GATEWAY = *HostAddress::FromText("192.168.77.1");

// The answer's header name is in lower case and still matches. A NOTIFY has a location too, but it
// is an announcement and not an answer to a search, so it gives nullopt.
TEST(RouterParse, AnSsdpAnswerNamesItsLocation) {
    EXPECT_EQ(
        SsdpLocation("HTTP/1.1 200 OK\r\nST: x\r\nlocation: http://192.168.77.1:5000/d\r\n\r\n"),
        "http://192.168.77.1:5000/d");
    EXPECT_EQ(SsdpLocation("NOTIFY * HTTP/1.1\r\nLOCATION: http://192.168.77.1/d\r\n\r\n"),
              std::nullopt);
    EXPECT_EQ(SsdpLocation("HTTP/1.1 200 OK\r\nST: x\r\n\r\n"), std::nullopt);
}

// The service sits in the third device down, below the root device and WANDevice, so the parser
// must go through nested device lists to find it. An empty urlBase or firewallControl leaves its
// element out instead of writing it empty.
std::string Description(const std::string& urlBase, const std::string& control,
                        const std::string& firewallControl = "") {
    std::string text = "<?xml version=\"1.0\"?><root><specVersion><major>1</major></specVersion>";
    if (!urlBase.empty()) {
        text += "<URLBase>" + urlBase + "</URLBase>";
    }
    text += "<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
            "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>"
            "<deviceList><device><serviceList><service><serviceType>"
            "urn:schemas-upnp-org:service:WANIPConnection:1</serviceType><controlURL>" +
            control + "</controlURL></service>";
    if (!firewallControl.empty()) {
        text += "<service><serviceType>urn:schemas-upnp-org:service:WANIPv6FirewallControl:1"
                "</serviceType><controlURL>" +
                firewallControl + "</controlURL></service>";
    }
    return text + "</serviceList></device></deviceList></device></deviceList></device></root>";
}

// A description can name its control URLs anywhere: only the gateway's own
// are taken, never this host's game port nor another host's.
TEST(RouterParse, AnIgdIsTakenOnlyWithItsControlOnTheGateway) {
    struct Case {
        const char* name;
        std::string description;
        std::optional<std::string> control;
    };
    const std::string location = "http://192.168.77.1:5000/rootDesc.xml";
    const Case cases[] = {
        {"relative", Description("", "/ctl/IPConn"), "192.168.77.1:5000 /ctl/IPConn"},
        {"absolute on the gateway", Description("", "http://192.168.77.1:6000/c"),
         "192.168.77.1:6000 /c"},
        {"on this host's game port", Description("", "http://192.168.77.10:20001/"), std::nullopt},
        {"based on another host", Description("http://192.168.77.10:20001/", "ctl"), std::nullopt},
        {"named", Description("", "http://router.home:5000/c"), std::nullopt},
        {"no forwarding service", "<root><device></device></root>", std::nullopt},
        {"not XML", std::string(3000, '<'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto services = ParseIgdDescription(c.description, location, GATEWAY);
        ASSERT_EQ(services.has_value(), c.control.has_value());
        if (services) {
            EXPECT_EQ(services->control.authority + " " + services->control.path, *c.control);
            EXPECT_EQ(services->service, "urn:schemas-upnp-org:service:WANIPConnection:1");
        }
    }
}

TEST(RouterParse, TheFirewallControlIsTakenOnTheGatewayAlone) {
    const std::string location = "http://192.168.77.1:5000/rootDesc.xml";
    const auto on =
        ParseIgdDescription(Description("", "/ctl/IPConn", "/ctl/6FC"), location, GATEWAY);
    ASSERT_TRUE(on.has_value());
    ASSERT_TRUE(on->firewallControl.has_value());
    EXPECT_EQ(on->firewallControl->path, "/ctl/6FC");
    // A firewall URL on another host costs only that service: the description is still taken for
    // its forwarding service, with firewallControl empty.
    const auto off = ParseIgdDescription(
        Description("", "/ctl/IPConn", "http://192.168.77.10:20001/"), location, GATEWAY);
    ASSERT_TRUE(off.has_value());
    EXPECT_FALSE(off->firewallControl.has_value());
}

TEST(RouterParse, SoapValuesAreReadFromTheAnswer) {
    const std::string body =
        "<?xml version=\"1.0\"?><s:Envelope><s:Body><u:GetExternalIPAddressResponse>"
        "<NewExternalIPAddress>11.77.0.1</NewExternalIPAddress></u:GetExternalIPAddressResponse>"
        "</s:Body></s:Envelope>";
    EXPECT_EQ(SoapValue(body, "NewExternalIPAddress"), "11.77.0.1");
    EXPECT_EQ(SoapValue(body, "UniqueID"), std::nullopt);
    // Five thousand closing brackets with no tag opened: the search must end without a value.
    EXPECT_EQ(SoapValue(std::string(5000, '>'), "UniqueID"), std::nullopt);
}

// A NAT-PMP mapping answer of 16 bytes, numbers big-endian: version, opcode plus 128, result, four
// bytes of the gateway's uptime (here 7), private port, public port and lease. For opcode 2 the
// second byte is 130; port 40001 is 0x9C41 and goes out as 0x9C, 0x41.
Bytes MappingAnswer(std::uint8_t opcode, std::uint16_t result, std::uint16_t privatePort,
                    std::uint16_t publicPort, std::uint32_t lease) {
    return {0,
            static_cast<std::uint8_t>(128 + opcode),
            static_cast<std::uint8_t>(result >> 8),
            static_cast<std::uint8_t>(result),
            0,
            0,
            0,
            7,
            static_cast<std::uint8_t>(privatePort >> 8),
            static_cast<std::uint8_t>(privatePort),
            static_cast<std::uint8_t>(publicPort >> 8),
            static_cast<std::uint8_t>(publicPort),
            static_cast<std::uint8_t>(lease >> 24),
            static_cast<std::uint8_t>(lease >> 16),
            static_cast<std::uint8_t>(lease >> 8),
            static_cast<std::uint8_t>(lease)};
}

// 20001 over TCP (opcode 2) is asked: the router may grant another port and
// another lease, and that is what is read.
TEST(RouterParse, ANatPmpMappingAnswerIsReadAsGranted) {
    struct Case {
        const char* name;
        Bytes datagram;
        std::optional<std::pair<std::uint16_t, long>> grant;
    };
    Bytes tooShort = MappingAnswer(2, 0, 20001, 40001, 60);
    tooShort.pop_back();
    Bytes version = MappingAnswer(2, 0, 20001, 40001, 60);
    version[0] = 1;
    // A refusal still has a value, with port 0 and lease 0, because it does answer the request. An
    // answer for UDP carries 129 where TCP needs 130, and 20000 is not the private port asked, so
    // those two give nullopt.
    const Case cases[] = {
        {"granted", MappingAnswer(2, 0, 20001, 40001, 60), std::pair{std::uint16_t{40001}, 60L}},
        {"refused", MappingAnswer(2, 2, 20001, 0, 0), std::pair{std::uint16_t{0}, 0L}},
        {"for UDP", MappingAnswer(1, 0, 20001, 40001, 60), std::nullopt},
        {"for another port", MappingAnswer(2, 0, 20000, 40001, 60), std::nullopt},
        {"short", tooShort, std::nullopt},
        {"another version", version, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grant = ParseMappingAnswer(c.datagram, NatPmpProtocol::Tcp, 20001);
        ASSERT_EQ(grant.has_value(), c.grant.has_value());
        if (grant) {
            EXPECT_EQ(grant->publicPort, c.grant->first);
            EXPECT_EQ(grant->lease.count(), c.grant->second);
        }
    }
}

TEST(RouterParse, ANatPmpAddressAnswerIsTwelveBytes) {
    // Version 0, opcode 128, two bytes of result, four of uptime, then the address 11.77.0.1.
    const Bytes good{0, 128, 0, 0, 0, 0, 0, 1, 11, 77, 0, 1};
    EXPECT_EQ(ParsePublicAddressAnswer(good)->ToText(), "11.77.0.1");
    Bytes refused = good;
    refused[3] = 3;
    // A refusal is an empty address inside a filled optional. An empty optional means that the
    // datagram is no address answer at all, as with 11 bytes or with 129, which answers a UDP
    // mapping.
    EXPECT_TRUE(ParsePublicAddressAnswer(refused)->IsEmpty());
    EXPECT_FALSE(ParsePublicAddressAnswer(Bytes(good.begin(), good.end() - 1)).has_value());
    EXPECT_FALSE(ParsePublicAddressAnswer(Bytes{0, 129, 0, 0, 0, 0, 0, 1, 11, 77, 0, 1}));
}

TEST(RouterParse, TheDefaultGatewayIsTheDefaultRoutesGateway) {
    const std::string head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // The kernel prints each address as a hex number in the machine's byte order, so on a
    // little-endian one 014DA8C0 reads backwards: C0.A8.4D.01 is 192.168.77.1. The first route's
    // destination is not zero, so it is passed over; the second has destination and mask zero and
    // flags 3, up and through a gateway.
    EXPECT_EQ(DefaultGatewayIn(head + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"
                                      "eth0\t00000000\t014DA8C0\t0003\t0\t0\t0\t00000000\n")
                  .ToText(),
              "192.168.77.1");
    // A default route without a gateway, one that is down, and junk.
    EXPECT_TRUE(DefaultGatewayIn(head + "wg0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n"
                                        "eth0\t00000000\t014DA8C0\t0002\t0\t0\t0\t00000000\n"
                                        "eth1\tzz\t014DA8C0\t0003\n")
                    .IsEmpty());
    EXPECT_TRUE(DefaultGatewayIn("").IsEmpty());
}

TEST(RouterParse, NatPmpTakesTheGrantPastJunkFromTheGateway) {
    // Each junk datagram is wrong in its own way: a single byte; the right version and opcode (128
    // + 2) with nothing after them; the right size but filled with 0xFF; 40 zeros, too long and
    // with opcode 0. The true answer stays last, so the client has to pass all four.
    LoopbackGateway gateway(Family::V4, [](const Bytes&) {
        return std::vector<Bytes>{
            {0}, {0, 130}, Bytes(16, 0xFF), Bytes(40, 0), MappingAnswer(2, 0, 20001, 40001, 8)};
    });
    const auto client = NatPmpClient::Open(HostAddress::FromIpv4(ADDRESS_LOOPBACK), gateway.Port());
    ASSERT_TRUE(client.has_value());
    const StopSignal stop;
    const auto grant =
        client->Map(NatPmpProtocol::Tcp, 20001, 3600s, RouterClock::now() + 3s, stop);
    ASSERT_TRUE(grant.has_value());
    // Port 40001 and 8 seconds differ from the 20001 and 3600 seconds asked, so a client that gave
    // back its own request would fail here.
    EXPECT_EQ(grant->publicPort, 40001);
    EXPECT_EQ(grant->lease, 8s);
}

} // namespace
} // namespace platform
