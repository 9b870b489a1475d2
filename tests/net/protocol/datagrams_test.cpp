/*
 * Checks the discovery datagrams in both directions: sorting them by first byte and length,
 * writing a name into an announcement and reading it back. Expected announcements are built by
 * AnnouncementOf from raw wire bytes, without the encoder, so an error in the encoder cannot hide
 * in the expectation. The last test joins encoder and decoder to show where a long name is cut.
 */
#include "datagrams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 0x7E followed by text, padded with zeros (or cut) to size bytes.
Bytes AnnouncementOf(const std::string& text, std::size_t size = DGRAM_MAX_SIZE) {
    // Size must be at least 1, because the kind byte is written without a check.
    Bytes bytes(size, 0);
    bytes[0] = DGRAM_ANNOUNCEMENT;
    // The bound leaves room for the kind byte: at size 70 at most 69 bytes of text fit, and a text
    // that long leaves no closing zero.
    for (std::size_t i = 0; i < text.size() && i + 1 < size; ++i) {
        bytes[i + 1] = static_cast<std::uint8_t>(text[i]);
    }
    return bytes;
}

// Takes a string and not a char because a Cyrillic letter is two bytes in UTF-8. A count of zero
// gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Query, withdrawal and knock count only as a single byte, while an announcement may have from 1
// to 70. A known first byte with a wrong length is ignored just like an unknown one.
TEST(DiscoveryDatagrams, AreToldApartByFirstByteAndLength) {
    const struct {
        const char* what;
        Bytes datagram;
        DatagramKind kind;
    } cases[] = {
        {"query", {0x7F}, DatagramKind::Query},
        {"withdrawal", {0x7B}, DatagramKind::Withdrawal},
        {"knock", {0x7C}, DatagramKind::Knock},
        {"announcement", AnnouncementOf("host"), DatagramKind::Announcement},
        {"short announcement", {0x7E, 'a'}, DatagramKind::Announcement},
        {"announcement of one byte", {0x7E}, DatagramKind::Announcement},
        {"announcement over 70 bytes", AnnouncementOf("host", 71), DatagramKind::Ignore},
        {"query with a second byte", {0x7F, 0}, DatagramKind::Ignore},
        {"withdrawal twice", {0x7B, 0x7B}, DatagramKind::Ignore},
        {"knock in a long datagram", Bytes(70, 0x7C), DatagramKind::Ignore},
        {"empty", {}, DatagramKind::Ignore},
        {"unknown byte", {0x7D}, DatagramKind::Ignore},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyDatagram(c.datagram), c.kind) << c.what;
    }
}

TEST(DiscoveryDatagrams, AnnouncementIsSeventyBytesWithTheNameInWindows1251) {
    const struct {
        std::string name;
        std::string wireName; // the Windows-1251 bytes after 0x7E
    } cases[] = {
        {"host", "host"},
        {"", ""},
        {"Сервер", "\xD1\xE5\xF0\xE2\xE5\xF0"},
        {std::string(64, 'n'), std::string(63, 'n')},
        {std::string(100, 'n'), std::string(63, 'n')},
    };
    for (const auto& c : cases) {
        const AnnouncementBytes datagram = EncodeAnnouncement(c.name);
        // Comparing whole datagrams also checks the padding: a name of 64 or 100 letters leaves 63
        // on the wire, and zeros follow.
        EXPECT_EQ(Bytes(datagram.begin(), datagram.end()), AnnouncementOf(c.wireName)) << c.name;
    }
}

// Reading ends at the first zero, after 63 bytes or at the end of the datagram, whichever comes
// first, so a datagram without a zero, or with no bytes, is still within bounds.
TEST(DiscoveryDatagrams, NameIsReadUpToItsZeroAndAtMostSixtyThreeBytes) {
    const struct {
        const char* what;
        Bytes announcement;
        std::string name;
    } cases[] = {
        {"padded name", AnnouncementOf("host"), "host"},
        {"bytes after the zero", {0x7E, 'a', 'b', 0, 'c', 'd'}, "ab"},
        {"69 bytes without a zero", AnnouncementOf(std::string(69, 'x')), std::string(63, 'x')},
        {"short datagram without a zero", {0x7E, 'a', 'b'}, "ab"},
        {"Cyrillic", AnnouncementOf("\xD1\xE5\xF0\xE2\xE5\xF0"), "Сервер"},
        {"empty name", AnnouncementOf(""), ""},
        {"nothing after the first byte", {0x7E}, ""},
        {"no bytes at all", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeAnnouncementName(c.announcement), c.name) << c.what;
    }
}

TEST(DiscoveryDatagrams, LongCyrillicNameComesBackCutToSixtyThreeCharacters) {
    // The cut counts Windows-1251 bytes, one per letter: 63 less 40 leaves room for 23 Cyrillic
    // letters. A cut at 63 bytes of UTF-8 would split the twelfth one in half.
    const AnnouncementBytes datagram = EncodeAnnouncement(Repeat("a", 40) + Repeat("ж", 40));
    EXPECT_EQ(DecodeAnnouncementName(datagram), Repeat("a", 40) + Repeat("ж", 23));
}

} // namespace
} // namespace net
