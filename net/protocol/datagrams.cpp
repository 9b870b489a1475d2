/*
 * Converts between server names and fixed-size announcements, and sorts received datagrams by
 * first byte and length.
 */
#include "datagrams.h"

#include "cp1251.h"

#include <algorithm>

namespace net {

AnnouncementBytes EncodeAnnouncement(std::string_view utf8Name) {
    const std::string name = platform::Utf8ToCp1251(utf8Name);
    const std::size_t length = std::min(name.size(), DGRAM_NAME_MAX_BYTES);
    // Zeroed first, so a full name in bytes 1 to 63 is still followed by six zeros, 64 to 69.
    AnnouncementBytes datagram{};
    datagram[0] = DGRAM_ANNOUNCEMENT;
    std::copy_n(name.begin(), length, datagram.begin() + 1);
    return datagram;
}

DatagramKind ClassifyDatagram(std::span<const std::uint8_t> datagram) {
    if (datagram.empty() || datagram.size() > DGRAM_MAX_SIZE) {
        return DatagramKind::Ignore;
    }
    // Tested before the one-byte rule, since announcements are longer; a lone first byte also
    // counts and decodes to an empty name.
    if (datagram[0] == DGRAM_ANNOUNCEMENT) {
        return DatagramKind::Announcement;
    }
    if (datagram.size() != 1) {
        return DatagramKind::Ignore;
    }
    switch (datagram[0]) {
    case DGRAM_QUERY:
        return DatagramKind::Query;
    case DGRAM_WITHDRAWAL:
        return DatagramKind::Withdrawal;
    case DGRAM_KNOCK:
        return DatagramKind::Knock;
    default:
        return DatagramKind::Ignore;
    }
}

std::string DecodeAnnouncementName(std::span<const std::uint8_t> announcement) {
    // The min keeps the offset in range for an empty span.
    const auto name = announcement.subspan(std::min<std::size_t>(1, announcement.size()));
    const auto limit = name.first(std::min(name.size(), DGRAM_NAME_MAX_BYTES));
    // Without a zero, end is the limit and all the bytes up to it are the name.
    const auto end = std::find(limit.begin(), limit.end(), std::uint8_t{0});
    return platform::Cp1251ToUtf8(std::string(limit.begin(), end));
}

} // namespace net
