// Datagrams from untrusted senders through the classification, the decoding
// of announcements and the server table. Input: a sequence of datagrams,
// each a sender byte (one of a few addresses, so that servers repeat), a
// length byte and up to that many bytes.
#include "datagrams.h"
#include "servertable.h"

#include "require.h"
#include "sockets.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// Address 0 is among the senders on purpose: it must never be listed.
std::uint32_t SenderAddress(std::uint8_t byte) {
    return byte % 8 == 0 ? 0
                         : platform::Ipv4FromOctets(10, 0, 0, static_cast<std::uint8_t>(byte % 8));
}

void CheckTable(const net::ServerTable& table) {
    Require(table.Count() >= 0 && table.Count() <= net::SERVER_TABLE_SIZE);
    Require(table.Entries().size() == static_cast<std::size_t>(table.Count()));
    Require(table.Names().size() == table.Entries().size());
    for (const net::ServerEntry& entry : table.Entries()) {
        Require(entry.address != 0);
    }
}

void Announce(net::ServerTable& table, std::span<const std::uint8_t> datagram,
              std::uint32_t sender) {
    const std::string name = net::DecodeAnnouncementName(datagram);
    // At most 63 code-page bytes, each at most three bytes of UTF-8.
    Require(name.size() <= 3 * net::DGRAM_NAME_MAX_BYTES);
    Require(name.find('\0') == std::string::npos);
    // A name that came off the wire goes back on it unchanged.
    Require(net::DecodeAnnouncementName(net::EncodeAnnouncement(name)) == name);

    const int before = table.Count();
    const bool added = table.Add(name, sender);
    Require(added == (before < net::SERVER_TABLE_SIZE && sender != 0));
    Require(table.Count() == before + (added ? 1 : 0));
    Require(!added || table.Entries().back() == net::ServerEntry{name, sender});
}

void Withdraw(net::ServerTable& table, std::uint32_t sender) {
    const auto entries = table.Entries();
    const bool listed =
        std::any_of(entries.begin(), entries.end(),
                    [sender](const net::ServerEntry& e) { return e.address == sender; });
    const int before = table.Count();
    Require(table.Withdraw(sender) == listed);
    Require(table.Count() == before - (listed ? 1 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    net::ServerTable table;
    while (input.size() >= 2) {
        const std::uint32_t sender = SenderAddress(input[0]);
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        const auto datagram = input.subspan(2, length);
        input = input.subspan(2 + length);

        switch (net::ClassifyDatagram(datagram)) {
        case net::DatagramKind::Announcement:
            Require(datagram.size() <= net::DGRAM_MAX_SIZE &&
                    datagram[0] == net::DGRAM_ANNOUNCEMENT);
            Announce(table, datagram, sender);
            break;
        case net::DatagramKind::Withdrawal:
            Withdraw(table, sender);
            break;
        case net::DatagramKind::Query:
            // Stands in for a refresh while connected to this sender.
            table.Clear(sender);
            Require(table.Count() <= 1);
            Require(table.Count() == 0 || table.Entries()[0].address == sender);
            break;
        case net::DatagramKind::Knock:
            Require(datagram.size() == 1);
            break;
        case net::DatagramKind::Ignore:
            break;
        }
        CheckTable(table);
    }
    return 0;
}
