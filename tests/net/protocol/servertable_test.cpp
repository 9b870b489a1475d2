/*
 * Checks a table of servers that holds at most five entries in the order they were added. The
 * tests build a table from host numbers with TableOf, change it through Add, Withdraw or Clear,
 * and compare what Listed copies out of it with the entries Servers makes. Both sides get their
 * entries from Server, so a number means the same name and address in each. Order and duplicates
 * count in these comparisons.
 */
#include "servertable.h"

#include "sockets.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace net {
namespace {

using platform::Ipv4FromOctets;

// Host n of a test network; hosts stand in for servers named after them.
std::uint32_t Host(std::uint8_t n) {
    return Ipv4FromOctets(192, 168, 7, n);
}

// Name and address both follow from n, so 3 gives "host3" at 192.168.7.3.
ServerEntry Server(std::uint8_t n) {
    return {"host" + std::to_string(n), Host(n)};
}

// Expects every add to succeed, so the hosts must fit into the places still free.
void AddHosts(ServerTable& table, std::initializer_list<std::uint8_t> hosts) {
    for (std::uint8_t n : hosts) {
        const ServerEntry entry = Server(n);
        EXPECT_TRUE(table.Add(entry.name, entry.address)) << entry.name;
    }
}

ServerTable TableOf(std::initializer_list<std::uint8_t> hosts) {
    ServerTable table;
    AddHosts(table, hosts);
    return table;
}

std::vector<ServerEntry> Listed(const ServerTable& table) {
    return {table.Entries().begin(), table.Entries().end()};
}

std::vector<ServerEntry> Servers(std::initializer_list<std::uint8_t> hosts) {
    std::vector<ServerEntry> servers;
    for (std::uint8_t n : hosts) {
        servers.push_back(Server(n));
    }
    return servers;
}

TEST(ServerTable, HoldsFiveAndDropsTheSixthUntilOneIsWithdrawn) {
    ServerTable table = TableOf({1, 2, 3, 4, 5});
    EXPECT_FALSE(table.Add("host6", Host(6)));
    EXPECT_EQ(Listed(table), Servers({1, 2, 3, 4, 5}));

    // The later entries close the gap and the newcomer goes to the end, not into the place of
    // host2.
    EXPECT_TRUE(table.Withdraw(Host(2)));
    EXPECT_TRUE(table.Add("host6", Host(6)));
    EXPECT_EQ(Listed(table), Servers({1, 3, 4, 5, 6}));
    EXPECT_EQ(table.Count(), 5);
}

TEST(ServerTable, ListsAServerHeardTwiceTwiceAndNeverAddressZero) {
    ServerTable table = TableOf({1, 1});
    // The table has three free places here, so it is the zero address that gets the entry refused.
    EXPECT_FALSE(table.Add("nobody", 0));
    EXPECT_EQ(Listed(table), Servers({1, 1}));
}

TEST(ServerTable, WithdrawalRemovesOnlyTheFirstEntryOfItsAddress) {
    const struct {
        const char* what;
        std::initializer_list<std::uint8_t> before;
        std::uint8_t withdrawn;
        bool removed;
        std::initializer_list<std::uint8_t> after;
    } cases[] = {
        {"from the middle, later ones move up", {1, 2, 3, 4}, 2, true, {1, 3, 4}},
        {"listed twice", {1, 2, 3, 2}, 2, true, {1, 3, 2}},
        {"the last entry of a full table", {1, 2, 3, 4, 5}, 5, true, {1, 2, 3, 4}},
        {"unknown address", {1, 2, 3}, 9, false, {1, 2, 3}},
        {"empty table", {}, 1, false, {}},
    };
    for (const auto& c : cases) {
        ServerTable table = TableOf(c.before);
        EXPECT_EQ(table.Withdraw(Host(c.withdrawn)), c.removed) << c.what;
        EXPECT_EQ(Listed(table), Servers(c.after)) << c.what;
    }
}

// A peer of 0 means no connection and matches no entry, since Add refuses that address. A peer
// listed twice is kept once: {1, 3, 3} cleared for host 3 leaves {3}.
TEST(ServerTable, ClearingKeepsOnlyThePeerAtTheFront) {
    const struct {
        const char* what;
        std::initializer_list<std::uint8_t> before;
        std::uint32_t peer;
        std::initializer_list<std::uint8_t> after;
    } cases[] = {
        {"not connected", {1, 2, 3}, 0, {}},         {"peer listed third", {1, 2, 3}, Host(3), {3}},
        {"peer listed first", {3, 1}, Host(3), {3}}, {"peer listed twice", {1, 3, 3}, Host(3), {3}},
        {"peer not listed", {1, 2}, Host(9), {}},    {"empty table", {}, Host(3), {}},
    };
    for (const auto& c : cases) {
        ServerTable table = TableOf(c.before);
        table.Clear(c.peer);
        EXPECT_EQ(Listed(table), Servers(c.after)) << c.what;
    }
}

TEST(ServerTable, AfterClearingFiveNewServersFit) {
    ServerTable table = TableOf({1, 2, 3, 4, 5});
    // Host 4 keeps one of the five places, so the four hosts added next fill the table behind it.
    table.Clear(Host(4));
    AddHosts(table, {6, 7, 8, 9});
    EXPECT_EQ(Listed(table), Servers({4, 6, 7, 8, 9}));
}

TEST(ServerTable, NamesFollowTheTableOrder) {
    ServerTable table;
    table.Add("Сервер", Host(1));
    table.Add("host2", Host(2));
    table.Add("host3", Host(3));
    table.Withdraw(Host(1));
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"host2", "host3"}));
}

} // namespace
} // namespace net
