/*
 * Builds the one- and two-byte game messages and reads them back out of a byte stream. Received
 * bytes go through WireFramer::Feed, which yields units; GameMessages leaves out the frames among
 * them, and ClassifyMessage turns each remaining message into an action. MessageLength and
 * CompletesMessage hold the framing rules that Feed relies on. Between reads the framer keeps
 * either a held first byte or an open frame, never both.
 */
#include "wire.h"

#include <utility>

namespace net {
namespace {

WireMessage OneByte(std::uint8_t byte) {
    return WireMessage{{byte, 0}, 1};
}

WireMessage TwoBytes(std::uint8_t first, std::uint8_t second) {
    return WireMessage{{first, second}, 2};
}

bool IsCellIndex(std::uint8_t byte) {
    return byte <= WIRE_LAST_CELL;
}

bool IsCoordinate(std::uint8_t byte) {
    return byte <= WIRE_LAST_COORDINATE;
}

bool IsResultCode(std::uint8_t byte) {
    return byte >= WIRE_MISS && byte <= WIRE_KILL;
}

std::uint8_t ResultCode(ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::Wound:
        return WIRE_WOUND;
    case ShotOutcome::Kill:
        return WIRE_KILL;
    case ShotOutcome::Miss:
        break;
    }
    // Miss shares this return with any value outside the enumerators.
    return WIRE_MISS;
}

ShotOutcome OutcomeOf(std::uint8_t code) {
    return code == WIRE_KILL    ? ShotOutcome::Kill
           : code == WIRE_WOUND ? ShotOutcome::Wound
                                : ShotOutcome::Miss;
}

} // namespace

// The casts check nothing, so the caller must pass 0..9: a row of -1 would go out as 0xFF, for
// which MessageLength returns 0.
WireMessage EncodeShot(int row, int col) {
    return TwoBytes(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col));
}

WireMessage EncodeResult(ShotOutcome outcome) {
    return TwoBytes(WIRE_RESULT, ResultCode(outcome));
}

WireMessage EncodeGameLost() {
    return OneByte(WIRE_GAME_LOST);
}

WireMessage EncodeGameWon() {
    return OneByte(WIRE_GAME_WON);
}

WireMessage EncodeDisconnect() {
    return OneByte(WIRE_DISCONNECT);
}

std::size_t MessageLength(std::uint8_t first) {
    if (first == WIRE_RESULT || IsCoordinate(first)) {
        return 2;
    }
    if (first == WIRE_GAME_LOST || first == WIRE_GAME_WON || first == WIRE_DISCONNECT) {
        return 1;
    }
    return 0;
}

bool CompletesMessage(std::uint8_t first, std::uint8_t second) {
    return first == WIRE_RESULT ? IsResultCode(second)
                                : IsCoordinate(first) && IsCoordinate(second);
}

std::vector<WireUnit> WireFramer::Feed(std::span<const std::uint8_t> received) {
    std::vector<WireUnit> messages;
    for (std::uint8_t byte : received) {
        if (m_frame) {
            switch (m_frame->Take(byte)) {
            case CFrameReader::Step::More:
                continue;
            case CFrameReader::Step::Whole:
                messages.emplace_back(m_frame->TakeFrame());
                m_frame.reset();
                continue;
            // Unlike the cases above, this one leaves the switch without continue, so the byte
            // that broke the frame is still examined below as a possible start.
            case CFrameReader::Step::Broken:
                m_frame.reset();
                break;
            }
        }
        // A held byte gets its partner before the byte is read as a start, because 0x7D means two
        // things: 88 7D is one miss, while 7D alone is a disconnect.
        if (m_held) {
            // The exchange empties m_held before the test, so a failed pair loses only its first
            // byte: 05 7B drops 05 and yields game lost.
            const std::uint8_t first = *std::exchange(m_held, std::nullopt);
            if (CompletesMessage(first, byte)) {
                messages.push_back(TwoBytes(first, byte));
                continue;
            }
        }
        // The tag itself is not passed to the reader; Take begins with the byte after it.
        if (byte == WIRE_EXTENSION) {
            m_frame.emplace();
            continue;
        }
        switch (MessageLength(byte)) {
        case 1:
            messages.push_back(OneByte(byte));
            break;
        case 2:
            m_held = byte;
            break;
        default:
            break;
        }
    }
    return messages;
}

std::vector<WireMessage> GameMessages(const std::vector<WireUnit>& units) {
    std::vector<WireMessage> messages;
    for (const WireUnit& unit : units) {
        if (const auto* message = std::get_if<WireMessage>(&unit)) {
            messages.push_back(*message);
        }
    }
    return messages;
}

WireAction ClassifyMessage(const WireMessage& message) {
    if (message.length == 1) {
        switch (message.bytes[0]) {
        case WIRE_DISCONNECT:
            return {WireKind::Disconnect};
        case WIRE_GAME_LOST:
            return {WireKind::GameLost};
        case WIRE_GAME_WON:
            return {WireKind::GameWon};
        default:
            return {};
        }
    }
    if (message.length == 2) {
        const std::uint8_t first = message.bytes[0];
        const std::uint8_t second = message.bytes[1];
        if (first == WIRE_RESULT && IsResultCode(second)) {
            return {WireKind::Result, OutcomeOf(second)};
        }
        // Framing accepts coordinates up to 0x1F, but only cells count as a shot: 0A 03 arrives as
        // one whole message and falls through to Ignore.
        if (IsCellIndex(first) && IsCellIndex(second)) {
            return {WireKind::Shot, ShotOutcome::Miss, first, second};
        }
    }
    return {};
}

} // namespace net
