// The servers this copy has heard announce themselves, as the network dialog
// lists them. Always holds: the count is 0..5, the valid entries are the
// first count ones in the order they were heard, and every other entry has
// address 0. Not synchronised: the caller keeps the discovery thread and the
// user-interface thread from changing it at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace net {

constexpr int SERVER_TABLE_SIZE = 5;

struct ServerEntry {
    std::string name;          // UTF-8, from at most 63 Windows-1251 bytes
    std::uint32_t address = 0; // IPv4, network byte order; 0 marks a free entry

    bool operator==(const ServerEntry&) const = default;
};

class ServerTable {
public:
    // Appends a server; dropped (false) when the table is full or the address
    // is 0. A server already listed is listed again.
    bool Add(std::string name, std::uint32_t address);
    // Removes the first entry with this address, moving the later ones up;
    // false when no entry has it.
    bool Withdraw(std::uint32_t address);
    // Empties the table, except that the first entry with address keepPeer
    // (0: none) stays, at the front.
    void Clear(std::uint32_t keepPeer = 0);

    int Count() const { return m_count; }
    std::span<const ServerEntry> Entries() const { return {m_entries.data(), Size()}; }
    // The names in table order, one row of the list box each.
    std::vector<std::string> Names() const;

private:
    std::size_t Size() const { return static_cast<std::size_t>(m_count); }

    std::array<ServerEntry, SERVER_TABLE_SIZE> m_entries{};
    int m_count = 0;
};

} // namespace net
