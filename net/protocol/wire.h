// The messages of the game connection and how a receiver reads them. A TCP
// stream does not keep one send as one read, so WireFramer cuts whatever a
// read returned into whole messages, telling their length from the first
// byte, and into the frames of the messages beyond the game's own
// (extension.h); ClassifyMessage then says what the receiver does with a
// game message. Pure code: no sockets, no threads.
#pragma once

#include "boardtypes.h"
#include "extension.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace net {

constexpr std::uint8_t WIRE_RESULT = 0x88;     // first byte of a result, the code follows
constexpr std::uint8_t WIRE_GAME_LOST = 0x7B;  // the receiver has lost
constexpr std::uint8_t WIRE_GAME_WON = 0x7C;   // the receiver has won
constexpr std::uint8_t WIRE_DISCONNECT = 0x7D; // the connection is over
constexpr std::uint8_t WIRE_MISS = 0x7D;       // the result codes
constexpr std::uint8_t WIRE_WOUND = 0x7E;
constexpr std::uint8_t WIRE_KILL = 0x7F;
constexpr std::uint8_t WIRE_LAST_CELL = 9; // row and column bytes run 0..9
// A byte up to this one is read as a coordinate, on the board or off it: a
// confused peer's row of 10 or more is taken whole and then ignored, so it
// shifts nothing. Printable text and the other high bytes begin no message.
constexpr std::uint8_t WIRE_LAST_COORDINATE = 0x1F;

constexpr std::size_t WIRE_RECEIVE_BUFFER = 1000; // bytes asked of one read

// One whole message of one or two bytes; the bytes past length are zero.
struct WireMessage {
    std::array<std::uint8_t, 2> bytes{};
    std::size_t length = 0;

    std::span<const std::uint8_t> View() const { return {bytes.data(), length}; }
    bool operator==(const WireMessage&) const = default;
};

// Row and column are cell indices 0..9, row first on the wire.
WireMessage EncodeShot(int row, int col);
WireMessage EncodeResult(ShotOutcome outcome);
WireMessage EncodeGameLost();
WireMessage EncodeGameWon();
WireMessage EncodeDisconnect();

// The length of a message that begins with first: 2 for a result or a
// coordinate, 1 for game lost, game won and disconnect, 0 for a byte that
// begins no message.
std::size_t MessageLength(std::uint8_t first);
// Whether second completes the two-byte message that first begins: a result
// code after the result byte, a coordinate after a coordinate.
bool CompletesMessage(std::uint8_t first, std::uint8_t second);

// A game message or a frame, as one read or several brought it.
using WireUnit = std::variant<WireMessage, ExtensionFrame>;

// Joins the reads of one connection into whole messages and frames. A byte
// that begins neither is dropped; the first byte of a two-byte message whose
// second byte has not come yet is held until the next Feed, and so is a frame
// not yet whole. A held byte whose partner cannot complete its message, or a
// frame that the next byte does not continue, is dropped, and that byte is
// examined as the start of the next one, so one bad message never shifts
// those after it. Use one framer per connection: what it holds belongs to the
// connection it came from.
class WireFramer {
public:
    // The whole messages and frames completed by these bytes, in order.
    std::vector<WireUnit> Feed(std::span<const std::uint8_t> received);

private:
    std::optional<std::uint8_t> m_held;  // first byte of an unfinished message
    std::optional<CFrameReader> m_frame; // a frame whose tag has come
};

// The game messages among units, in order.
std::vector<WireMessage> GameMessages(const std::vector<WireUnit>& units);

enum class WireKind { Disconnect, GameLost, GameWon, Result, Shot, Ignore };

// What the receiver does with one message. outcome is set for Result, row
// and col (0..9) for Shot; they are Miss and 0 otherwise. A result whose code
// is none of the three is ignored.
struct WireAction {
    WireKind kind = WireKind::Ignore;
    ShotOutcome outcome = ShotOutcome::Miss;
    int row = 0;
    int col = 0;

    bool operator==(const WireAction&) const = default;
};

WireAction ClassifyMessage(const WireMessage& message);

} // namespace net
