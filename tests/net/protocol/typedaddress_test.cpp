// What the player may type as a server: names, IPv4, IPv6 in brackets or
// bare, each with a port where it can have one; and what names no server.
#include "typedaddress.h"

#include <gtest/gtest.h>

namespace {

using net::IsUnspecifiedHost;
using net::ParseTypedServer;
using net::TypedServer;

struct TypedCase {
    const char* typed;
    std::optional<TypedServer> server;
};

TEST(TypedServerTest, TakesNamesAndAddressesWithOrWithoutAPort) {
    for (const TypedCase& c : {
             TypedCase{"home.example.net", TypedServer{"home.example.net", std::nullopt}},
             TypedCase{"home.example.net:20001", TypedServer{"home.example.net", 20001}},
             TypedCase{"  friend-pc  ", TypedServer{"friend-pc", std::nullopt}},
             TypedCase{"192.0.2.7", TypedServer{"192.0.2.7", std::nullopt}},
             TypedCase{"192.0.2.7:3000", TypedServer{"192.0.2.7", 3000}},
             TypedCase{"[2001:db8::5]:20001", TypedServer{"2001:db8::5", 20001}},
             TypedCase{"[2001:db8::5]", TypedServer{"2001:db8::5", std::nullopt}},
             TypedCase{"2001:db8::5", TypedServer{"2001:db8::5", std::nullopt}},
             TypedCase{"[fe80::1%eth0]:20001", TypedServer{"fe80::1%eth0", 20001}},
             TypedCase{"", std::nullopt},
             TypedCase{"   ", std::nullopt},
             TypedCase{"home:0", std::nullopt},
             TypedCase{"home:65536", std::nullopt},
             TypedCase{"home:", std::nullopt},
             TypedCase{"home:20a", std::nullopt},
             TypedCase{":20001", std::nullopt},
             TypedCase{"[2001:db8::5", std::nullopt},
             TypedCase{"[2001:db8::5]20001", std::nullopt},
             TypedCase{"[]:20001", std::nullopt},
             TypedCase{"[home]:20001", std::nullopt},
             TypedCase{"my home", std::nullopt},
             TypedCase{"дом.рф", std::nullopt},
             TypedCase{"home/x", std::nullopt},
         }) {
        EXPECT_EQ(ParseTypedServer(c.typed), c.server) << '"' << c.typed << '"';
    }
}

// Every form the system reads as "any address", which would reach this very
// host, and hosts that only look like one.
TEST(TypedAddress, AnAddressOfNoHostIsTold) {
    for (const char* host :
         {"0", "0.0.0.0", "000", "0.0", "0x0", "::", "0::0", "0:0:0:0:0:0:0:0"}) {
        EXPECT_TRUE(IsUnspecifiedHost(host)) << host;
    }
    for (const char* host : {"", "10.0.0.1", "::1", "100", "home", "x", "."}) {
        EXPECT_FALSE(IsUnspecifiedHost(host)) << host;
    }
}

} // namespace
