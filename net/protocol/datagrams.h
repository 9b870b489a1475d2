// The datagrams by which copies of the game find each other: query,
// announcement, withdrawal and knock, built byte for byte and told apart on
// receipt. Received bytes are untrusted; nothing here reads past them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace net {

constexpr std::uint8_t DGRAM_QUERY = 0x7F;        // servers, announce yourselves
constexpr std::uint8_t DGRAM_ANNOUNCEMENT = 0x7E; // followed by the server name
constexpr std::uint8_t DGRAM_WITHDRAWAL = 0x7B;   // this server no longer listens
constexpr std::uint8_t DGRAM_KNOCK = 0x7C;        // accept the connection that follows

constexpr std::size_t DGRAM_MAX_SIZE = 70;       // an announcement; the receive buffer
constexpr std::size_t DGRAM_NAME_MAX_BYTES = 63; // Windows-1251 bytes of a server name

using AnnouncementBytes = std::array<std::uint8_t, DGRAM_MAX_SIZE>;

// 0x7E, the name in Windows-1251 cut to 63 bytes, a zero, zero filler.
AnnouncementBytes EncodeAnnouncement(std::string_view utf8Name);

enum class DatagramKind { Query, Announcement, Withdrawal, Knock, Ignore };

// Query, withdrawal and knock are exactly their one byte; an announcement is
// anything up to 70 bytes that begins with 0x7E. Longer datagrams did not
// fit the receive buffer and are ignored.
DatagramKind ClassifyDatagram(std::span<const std::uint8_t> datagram);

// The name of an announcement in UTF-8: the bytes after the first up to the
// first zero, at most 63 of them.
std::string DecodeAnnouncementName(std::span<const std::uint8_t> announcement);

} // namespace net
