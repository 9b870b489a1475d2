/*
 * Keeps a short list of servers packed at the front of a fixed array. Adding, removing and
 * clearing each restore that packing, which Entries and Names rely on.
 */
#include "servertable.h"

#include <algorithm>
#include <utility>

namespace net {

bool ServerTable::Add(std::string name, std::uint32_t address) {
    if (m_count == SERVER_TABLE_SIZE || address == 0) {
        return false;
    }
    // Size is read before the count grows, so it is the first free slot.
    m_entries[Size()] = ServerEntry{std::move(name), address};
    ++m_count;
    return true;
}

bool ServerTable::Withdraw(std::uint32_t address) {
    const auto valid = m_entries.begin() + m_count;
    const auto found = std::find_if(
        m_entries.begin(), valid, [address](const ServerEntry& e) { return e.address == address; });
    if (found == valid) {
        return false;
    }
    std::move(found + 1, valid, found);
    --m_count;
    // After the shift the old last slot holds a leftover entry; clearing it gives it address 0
    // again.
    m_entries[Size()] = ServerEntry{};
    return true;
}

void ServerTable::Clear(std::uint32_t keepPeer) {
    const auto valid = m_entries.begin() + m_count;
    const auto peer = std::find_if(m_entries.begin(), valid, [keepPeer](const ServerEntry& e) {
        return keepPeer != 0 && e.address == keepPeer;
    });
    // Moved out first, because the fill below wipes the whole array.
    ServerEntry kept = peer != valid ? std::move(*peer) : ServerEntry{};
    m_entries.fill(ServerEntry{});
    m_count = 0;
    if (kept.address != 0) {
        m_entries[0] = std::move(kept);
        m_count = 1;
    }
}

std::vector<std::string> ServerTable::Names() const {
    std::vector<std::string> names;
    for (const ServerEntry& entry : Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace net
