// Addresses of either family: text both ways, one host in both forms of a
// dual-stack socket, what a friend outside can reach, and the host's own
// names through the resolver without asking any server.
#include "hostaddress.h"
#include "resolver.h"
#include "sockets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

using platform::Family;
using platform::HostAddress;

struct TextCase {
    const char* text;
    Family family;
    const char* shown; // nullptr: not an address
};

TEST(HostAddressTest, ReadsAndWritesTheTextOfEitherFamily) {
    for (const TextCase& c :
         {TextCase{"192.0.2.7", Family::V4, "192.0.2.7"},
          TextCase{"2001:db8:0:0::5", Family::V6, "2001:db8::5"},
          TextCase{"::ffff:192.0.2.7", Family::V4, "192.0.2.7"}, TextCase{"::1", Family::V6, "::1"},
          TextCase{"[2001:db8::5]", Family::None, nullptr},
          TextCase{"192.0.2", Family::None, nullptr},
          TextCase{"home.example.net", Family::None, nullptr},
          TextCase{"", Family::None, nullptr}}) {
        const auto address = HostAddress::FromText(c.text);
        ASSERT_EQ(address.has_value(), c.shown != nullptr) << c.text;
        if (address) {
            EXPECT_EQ(address->GetFamily(), c.family) << c.text;
            EXPECT_EQ(address->ToText(), c.shown) << c.text;
        }
    }
}

// A knock over IPv4 and the connection a dual-stack listener accepted from
// the same host must be seen as one host.
TEST(HostAddressTest, AnIpv4HostIsOneHostOnBothKindsOfSocket) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = platform::Ipv4FromOctets(198, 51, 100, 9);
    v4.sin_port = htons(19999);
    sockaddr_storage mapped{};
    std::uint16_t port = 0;
    const HostAddress knock =
        HostAddress::FromSocketAddress(reinterpret_cast<sockaddr*>(&v4), &port);
    EXPECT_EQ(port, 19999);
    ASSERT_EQ(knock.ToSocketAddress(40000, Family::V6, mapped), sizeof(sockaddr_in6));
    const HostAddress connection =
        HostAddress::FromSocketAddress(reinterpret_cast<sockaddr*>(&mapped), &port);
    EXPECT_EQ(port, 40000);
    EXPECT_EQ(connection, knock);
    EXPECT_EQ(connection.V4(), v4.sin_addr.s_addr);
    EXPECT_NE(connection, *HostAddress::FromText("198.51.100.10"));
    EXPECT_NE(connection, HostAddress());
    EXPECT_EQ(HostAddress::FromText("2001:db8::5")->ToSocketAddress(1, Family::V4, mapped), 0u)
        << "an IPv6 address has no place on an IPv4 socket";
}

struct ReachCase {
    const char* text;
    bool privateOrShared;
    bool globalIpv6;
};

TEST(HostAddressTest, TellsWhatAFriendOutsideCanReach) {
    for (const ReachCase& c :
         {ReachCase{"10.1.2.3", true, false}, ReachCase{"100.64.0.1", true, false},
          ReachCase{"100.127.255.254", true, false}, ReachCase{"100.128.0.1", false, false},
          ReachCase{"172.16.0.1", true, false}, ReachCase{"172.31.255.1", true, false},
          ReachCase{"172.32.0.1", false, false}, ReachCase{"192.168.77.10", true, false},
          ReachCase{"11.77.0.2", false, false}, ReachCase{"203.0.113.5", false, false},
          ReachCase{"2001:db8::5", false, true}, ReachCase{"2a00:1450::1", false, true},
          ReachCase{"fd00::5", false, false}, ReachCase{"fe80::1", false, false}}) {
        const HostAddress address = *HostAddress::FromText(c.text);
        EXPECT_EQ(address.IsPrivateOrSharedIpv4(), c.privateOrShared) << c.text;
        EXPECT_EQ(address.IsGlobalIpv6(), c.globalIpv6) << c.text;
    }
}

// Literals and the loopback name come from this host alone.
TEST(ResolverTest, TakesLiteralsAsTheyAreAndLocalhostFromTheHostsFile) {
    const platform::Resolved literal = platform::ResolveHost("2001:db8::5");
    ASSERT_EQ(literal.failure, platform::ResolveFailure::None);
    EXPECT_EQ(literal.addresses, std::vector<HostAddress>{*HostAddress::FromText("2001:db8::5")});

    const platform::Resolved local = platform::ResolveHost("localhost");
    ASSERT_EQ(local.failure, platform::ResolveFailure::None);
    const HostAddress loopback = HostAddress::FromIpv4(platform::ADDRESS_LOOPBACK);
    EXPECT_NE(std::find(local.addresses.begin(), local.addresses.end(), loopback),
              local.addresses.end());
    for (std::size_t i = 0; i < local.addresses.size(); ++i) {
        EXPECT_EQ(std::count(local.addresses.begin(), local.addresses.end(), local.addresses[i]), 1)
            << "each address once";
    }
}

// A look-up that has not answered holds only its own thread: a stop ends
// the wait at once, and an answer before the stop is taken.
TEST(ResolverTest, AWaitForALookUpEndsOnItsStopSignal) {
    // Shared with the look-up threads, which may outlive the test.
    struct Held {
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
    };
    const auto held = std::make_shared<Held>();
    const platform::LookUp heldUntilReleased = [held](const std::string& host) {
        {
            std::unique_lock lock(held->mutex);
            held->released.wait(lock, [&] { return held->release; });
        }
        return platform::ResolveHost(host);
    };
    platform::StopSignal stop;
    stop.Raise();
    EXPECT_EQ(platform::ResolveUnlessStopped("localhost", heldUntilReleased, stop).failure,
              platform::ResolveFailure::Stopped);
    {
        std::lock_guard lock(held->mutex);
        held->release = true;
    }
    held->released.notify_all();
    stop.Clear();
    const platform::Resolved answered =
        platform::ResolveUnlessStopped("localhost", heldUntilReleased, stop);
    EXPECT_EQ(answered.failure, platform::ResolveFailure::None);
    EXPECT_FALSE(answered.addresses.empty());
}

} // namespace
