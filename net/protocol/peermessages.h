// The messages two copies of the game exchange beyond the game's own, each
// carried in one frame (extension.h): the hello that opens a connection, the
// offer of another game on it with its answers, and a line of talk. The
// decoder takes whatever a peer sent and yields a message only when every
// field holds what an encoder of ours would have written, so what it yields
// can be shown and acted on without another look. Pure code.
#pragma once

#include "extension.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace net {

constexpr std::uint8_t PEER_VERSION = 1;
// What a copy speaks beyond the game's messages, as bits of the hello.
// The bit 0x01 named another game that began at the accept; a copy that
// speaks it and not 0x04 would fire before this one's fleet stands, so the
// two play no other game.
enum PeerFeature : std::uint8_t {
    FEATURE_TALK = 0x02,    // lines of talk
    FEATURE_REMATCH = 0x04, // another game on the same connection, begun once both fleets stand
};
constexpr std::uint8_t PEER_FEATURES = FEATURE_REMATCH | FEATURE_TALK;
// A name as the champions table keeps it: Windows-1251, at most this many bytes.
constexpr std::size_t HELLO_NAME_BYTES = 99;
// A line of talk: UTF-8, at most this many characters.
constexpr std::size_t TALK_MAX_CHARACTERS = 200;

// The kind letters of the frames.
constexpr std::uint8_t KIND_HELLO = 'H';
constexpr std::uint8_t KIND_REMATCH_OFFER = 'O';
constexpr std::uint8_t KIND_REMATCH_ACCEPT = 'A';
constexpr std::uint8_t KIND_REMATCH_DECLINE = 'D';
constexpr std::uint8_t KIND_REMATCH_WITHDRAW = 'W';
constexpr std::uint8_t KIND_REMATCH_READY = 'R';
constexpr std::uint8_t KIND_TALK = 'T';

// Sent once by each side right after the connection is made. A later version
// may add bytes after the name; this one ignores them.
struct Hello {
    std::uint8_t version = PEER_VERSION;
    std::uint8_t features = PEER_FEATURES; // PeerFeature bits; unknown bits are kept
    std::string name;                      // Windows-1251, printable, at most HELLO_NAME_BYTES
    bool operator==(const Hello&) const = default;
};

// Who fires first in the game offered: the side that lost the last one.
enum class FirstShooter : std::uint8_t { Offerer = 'O', Answerer = 'A' };

// round counts the games offered on this connection, so that an answer is
// matched to its offer and a late one is known as such.
struct RematchOffer {
    std::uint8_t round = 0;
    FirstShooter first = FirstShooter::Offerer;
    bool operator==(const RematchOffer&) const = default;
};
struct RematchAccept {
    std::uint8_t round = 0;
    bool operator==(const RematchAccept&) const = default;
};
struct RematchDecline {
    std::uint8_t round = 0;
    bool operator==(const RematchDecline&) const = default;
};
// The offerer takes its offer back (it stopped waiting, or left).
struct RematchWithdraw {
    std::uint8_t round = 0;
    bool operator==(const RematchWithdraw&) const = default;
};
// The sender's fleet for the game agreed stands: once both have said so, the
// game begins.
struct RematchReady {
    std::uint8_t round = 0;
    bool operator==(const RematchReady&) const = default;
};

// One line: valid UTF-8, 1 to TALK_MAX_CHARACTERS characters, none of them a
// control or a mark that reorders the text around it.
struct TalkLine {
    std::string text;
    bool operator==(const TalkLine&) const = default;
};

using PeerMessage = std::variant<Hello, RematchOffer, RematchAccept, RematchDecline,
                                 RematchWithdraw, RematchReady, TalkLine>;

// The frame's bytes of message, which must hold what its comment above says.
Bytes EncodePeerMessage(const PeerMessage& message);
// The message a frame carries, or nothing for an unknown kind or a field that
// does not hold.
std::optional<PeerMessage> DecodePeerMessage(const ExtensionFrame& frame);

// name (Windows-1251) as a hello carries it: without the bytes that show no
// character, cut to HELLO_NAME_BYTES.
std::string HelloName(std::string_view name);

// Whether text may be sent as a line of talk.
bool IsTalkText(std::string_view text);
// text cut to a line of talk: controls and reordering marks become spaces,
// invalid UTF-8 is dropped, and the line ends after TALK_MAX_CHARACTERS and
// before any space at its ends. Empty when nothing is left.
std::string TalkText(std::string_view text);

} // namespace net
