// The frame of every message beyond the game's own: the tag byte, a kind
// letter, the body's length in two digits and the body, whose digits carry
// the payload in base 64 (A-Z a-z 0-9 + /, no padding). Every byte of a frame
// is one that begins no game message and completes none, so a receiver that
// knows only the game's messages passes over a whole frame, or any piece of
// one, and a frame cut short or garbled never swallows a shot or an answer
// that follows it: the first byte that does not fit ends the frame there.
// Pure code: no sockets, no threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace net {

constexpr std::uint8_t WIRE_EXTENSION = 0xE5; // first byte of a frame
// The largest payload, and so the longest body, a frame may carry.
constexpr std::size_t EXTENSION_MAX_PAYLOAD = 800;
constexpr std::size_t EXTENSION_MAX_BODY = (EXTENSION_MAX_PAYLOAD + 2) / 3 * 4;

using Bytes = std::vector<std::uint8_t>;

// A whole frame as the framer found it: its kind letter and its body's digits.
struct ExtensionFrame {
    std::uint8_t kind = 0;
    Bytes body;
    bool operator==(const ExtensionFrame&) const = default;
};

// The bytes of a frame of kind (a letter A-Z) carrying payload (at most
// EXTENSION_MAX_PAYLOAD bytes).
Bytes EncodeExtensionFrame(std::uint8_t kind, std::span<const std::uint8_t> payload);
// The payload a body's digits carry; nothing for digits that no payload
// encodes to (a length that base 64 never gives, or stray low bits).
std::optional<Bytes> DecodeExtensionBody(std::span<const std::uint8_t> body);

// Follows one frame byte by byte after its tag: the kind letter, the two
// length digits, then the body. Always holds: what it has taken is a prefix
// of a frame whose body is at most EXTENSION_MAX_BODY long.
class CFrameReader {
public:
    enum class Step { More, Whole, Broken };
    // Broken: byte does not continue the frame, which is dropped; byte itself
    // was not taken. Whole: the frame is complete and can be taken.
    Step Take(std::uint8_t byte);
    ExtensionFrame TakeFrame();

private:
    enum class Stage { Kind, LengthHigh, LengthLow, Body };
    Stage m_stage = Stage::Kind;
    std::size_t m_length = 0;
    ExtensionFrame m_frame;
};

} // namespace net
