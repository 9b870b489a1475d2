// The pinholes of IPv6 as the port mapper asks them: the default IPv6
// gateway from the route table, PCP's MAP answers as read, and PCP against
// a gateway on ::1 that sends junk and answers to other requests first.
#include "gateway.h"
#include "loopbackgateway.h"
#include "pcpclient.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t TCP = 6;
constexpr std::uint8_t UDP = 17;
constexpr std::uint8_t NOT_AUTHORIZED = 2;
const PcpNonce NONCE{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const HostAddress OWN = *HostAddress::FromText("2001:db8:78::10");

// Makes one line of the kernel's IPv6 route table, numbers in hex: destination and its length,
// source and its length, next hop, metric, two counters, flags and interface. In the flags 1 is
// up, 2 is through a gateway and 0x200 is rejecting, so 00000003 is a live route through a router.
std::string Route(const char* destination, const char* length, const char* hop, const char* metric,
                  const char* flags, const char* name) {
    return std::string(destination) + " " + length + " 00000000000000000000000000000000 00 " + hop +
           " " + metric + " 00000001 00000000 " + flags + " " + name + "\n";
}

const char* const ANY = "00000000000000000000000000000000";
const char* const ROUTER = "fe800000000000000000000000000001";

TEST(Ipv6Gateway, TheDefaultRoutesGatewayOfTheLowestMetricIsTaken) {
    struct Case {
        const char* name;
        std::string table;
        std::optional<std::string> gateway; // address and interface
    };
    // A route to a /64 (0x40) with metric 0x100, lower than the 0x400 of the default route after
    // it: a reader that compared metrics before prefix lengths would take this one, which has no
    // gateway.
    const std::string onLink =
        Route("20010db8007800000000000000000000", "40", ANY, "00000100", "00000001", "eth0");
    // Of the two default routes the lower metric stands second, so that taking the first match
    // fails. Flags 2 lack the up bit, flags 1 the gateway bit, and length 20 is a /32, not a
    // default route, though it has a router.
    const Case cases[] = {
        {"through a link-local router",
         onLink + Route(ANY, "00", ROUTER, "00000400", "00000003", "eth0"), "fe80::1 eth0"},
        {"the lower metric of two",
         Route(ANY, "00", "20010db8007800000000000000000001", "00000400", "00000003", "eth0") +
             Route(ANY, "00", ROUTER, "00000100", "00000003", "wlan0"),
         "fe80::1 wlan0"},
        {"down", Route(ANY, "00", ROUTER, "00000400", "00000002", "eth0"), std::nullopt},
        {"without a gateway", Route(ANY, "00", ANY, "00000400", "00000001", "eth0"), std::nullopt},
        // The kernel's unreachable default on lo.
        {"rejecting", Route(ANY, "00", ANY, "ffffffff", "00200200", "lo"), std::nullopt},
        {"not the default",
         Route("20010db8000000000000000000000000", "20", ROUTER, "00000400", "00000003", "eth0"),
         std::nullopt},
        {"short address", Route("0000", "00", ROUTER, "00000400", "00000003", "eth0"),
         std::nullopt},
        {"junk", "zz 00 " + std::string(200, 'f') + "\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto gateway = DefaultIpv6GatewayIn(c.table);
        ASSERT_EQ(gateway.has_value(), c.gateway.has_value());
        if (gateway) {
            EXPECT_EQ(gateway->address.ToText() + " " + gateway->interfaceName, *c.gateway);
        }
    }
}

// The gateway's answer to request: the request itself, marked an answer,
// with the result and the lease.
Bytes Answered(Bytes request, std::uint8_t result, std::uint32_t lease) {
    // The top bit of the opcode byte marks an answer: MAP is 1, so it becomes 0x81. What is not
    // set here stays as asked, so the nonce, protocol and port match the request.
    request[1] |= 0x80;
    request[3] = result;
    for (int i = 0; i < 4; ++i) {
        // Big-endian, as PCP sends it: 7200 is 0x1C20 and becomes 0, 0, 0x1C, 0x20.
        request[4 + i] = static_cast<std::uint8_t>(lease >> (24 - 8 * i));
    }
    return request;
}

TEST(Pcp, AMapAnswerIsReadOnlyForItsOwnRequest) {
    const Bytes request = PcpMapRequest(OWN, NONCE, TCP, 20001, 3600s);
    // A header of 24 bytes and 36 of MAP. The offsets in these tests rest on this layout: lease at
    // 4, client's address at 8, nonce at 24, internal port at 40. It is an assert because the cast
    // below reads 16 bytes out of the vector.
    ASSERT_EQ(request.size(), 60U);
    EXPECT_EQ(HostAddress::FromIpv6(
                  *reinterpret_cast<const std::array<std::uint8_t, 16>*>(request.data() + 8)),
              OWN)
        << "the client's address is the pinhole's host";
    struct Case {
        const char* name;
        Bytes datagram;
        std::optional<std::pair<int, long>> grant;
    };
    const Bytes granted = Answered(request, 0, 7200);
    Bytes withOption = granted;
    // Four more bytes make 64, still whole words; without the last one it is 63, the row refused
    // for its length.
    withOption.insert(withOption.end(), {1, 0, 0, 0});
    Bytes otherNonce = granted;
    otherNonce[24] ^= 1;
    Bytes version = granted;
    version[0] = 1;
    // A refusal is read with its result and lease, as it does answer the request; nullopt is for a
    // datagram that answers nothing asked here.
    const Case cases[] = {
        {"granted", granted, std::pair{0, 7200L}},
        {"refused", Answered(request, NOT_AUTHORIZED, 30), std::pair{2, 30L}},
        {"with an option after it", withOption, std::pair{0, 7200L}},
        {"another nonce", otherNonce, std::nullopt},
        {"for UDP", Answered(PcpMapRequest(OWN, NONCE, UDP, 20001, 3600s), 0, 60), std::nullopt},
        {"for another port", Answered(PcpMapRequest(OWN, NONCE, TCP, 20000, 3600s), 0, 60),
         std::nullopt},
        {"the request itself", request, std::nullopt},
        {"another version", version, std::nullopt},
        {"short", Bytes(granted.begin(), granted.end() - 4), std::nullopt},
        {"not whole words", Bytes(withOption.begin(), withOption.end() - 1), std::nullopt},
        {"too long",
         [&] {
             Bytes longer = granted;
             // 1104 is a multiple of four, so it is refused for passing the 1100 bytes PCP allows,
             // not for broken words.
             longer.resize(1104, 0);
             return longer;
         }(),
         std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grant = ParsePcpMapAnswer(c.datagram, NONCE, TCP, 20001);
        ASSERT_EQ(grant.has_value(), c.grant.has_value());
        if (grant) {
            EXPECT_EQ(grant->result, c.grant->first);
            EXPECT_EQ(grant->lease.count(), c.grant->second);
            EXPECT_EQ(grant->Granted(), c.grant->first == 0);
        }
    }
}

// Before each answer: junk, and answers to another nonce and another port.
std::vector<Bytes> HostileAnswers(const Bytes& request, std::uint8_t result, std::uint32_t lease) {
    // Both wrong answers say granted, whatever result is: in the refusal test, a client that took
    // either would report a grant.
    Bytes otherNonce = Answered(request, 0, lease);
    otherNonce[30] ^= 0xFF;
    Bytes otherPort = Answered(request, 0, lease);
    // The low byte of the internal port: 20001 is 0x4E21, so this answer is for 20000.
    otherPort[41] ^= 1;
    // The gateway sends these in order, so the true answer must stay last. The 0xFF datagram has
    // the right size, so its length alone does not give it away.
    return {{0},        Bytes(60, 0xFF), Bytes(1200, 0),
            otherNonce, otherPort,       Answered(request, result, lease)};
}

std::optional<PcpClient> ClientOf(const LoopbackGateway& gateway) {
    return PcpClient::Open(*HostAddress::FromText("::1"), *HostAddress::FromText("::1"),
                           gateway.Port());
}

TEST(Pcp, TheGatewaysGrantIsTakenPastJunkAndRenewedWithTheSameNonce) {
    LoopbackGateway gateway(Family::V6,
                            [](const Bytes& request) { return HostileAnswers(request, 0, 120); });
    const auto client = ClientOf(gateway);
    ASSERT_TRUE(client.has_value());
    const StopSignal stop;
    for (const auto lease : {3600s, 3600s, 0s}) {
        const auto grant = client->Map(TCP, 20001, lease, RouterClock::now() + 3s, stop);
        ASSERT_TRUE(grant.has_value());
        EXPECT_TRUE(grant->Granted());
        EXPECT_EQ(grant->lease, 120s) << "the lease granted, not the one asked";
    }
    // Serve stores a request before it sends the answers, so once Map has returned with a grant
    // its request is in this copy.
    const std::vector<Bytes> requests = gateway.Requests();
    // Three calls, three requests: a fourth would mean that the client asked again. It is an
    // assert because requests[0] and requests[2] are read below.
    ASSERT_EQ(requests.size(), 3U) << "each answered at once, past the junk";
    for (const Bytes& request : requests) {
        ASSERT_EQ(request.size(), 60U);
        EXPECT_TRUE(
            std::equal(request.begin() + 24, request.begin() + 36, requests[0].begin() + 24))
            << "the router knows a pinhole's owner by its nonce";
        EXPECT_EQ(HostAddress::FromIpv6(
                      *reinterpret_cast<const std::array<std::uint8_t, 16>*>(request.data() + 8)),
                  *HostAddress::FromText("::1"));
    }
    EXPECT_EQ(Bytes(requests[2].begin() + 4, requests[2].begin() + 8), Bytes(4, 0))
        << "a lease of 0 deletes";
}

TEST(Pcp, ARefusalIsAnAnswerAndSilenceEndsAtTheDeadline) {
    LoopbackGateway refusing(Family::V6, [](const Bytes& request) {
        return HostileAnswers(request, NOT_AUTHORIZED, 0);
    });
    const StopSignal stop;
    const auto refused = ClientOf(refusing)->Map(TCP, 20001, 3600s, RouterClock::now() + 3s, stop);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->Granted());
    // One byte of junk for each request: datagrams arrive, but none is an answer, so Map must come
    // back empty after its 600 ms. The first repeat has to fall within that time for the count
    // below, which is a minimum because further repeats depend on timing.
    LoopbackGateway silent(Family::V6, [](const Bytes&) { return std::vector<Bytes>{{0}}; });
    EXPECT_FALSE(
        ClientOf(silent)->Map(TCP, 20001, 3600s, RouterClock::now() + 600ms, stop).has_value());
    EXPECT_GE(silent.Requests().size(), 2U) << "asked again while no answer came";
}

} // namespace
} // namespace platform
