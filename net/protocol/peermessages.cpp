/*
 * Converts between typed messages and extension frames. EncodePeerMessage picks the kind letter
 * and payload layout from the variant's type; DecodePeerMessage undoes the digits first, then lets
 * the kind choose which checks the payload must pass. HelloName and TalkText prepare local text
 * with the same character tests that the decoder applies to the peer's, so a change to those tests
 * alters both what is sent and what is accepted.
 */
#include "peermessages.h"

#include <type_traits>

namespace net {
namespace {

// A Windows-1251 byte that shows as a character: no control, not the
// page's one unassigned byte.
bool IsNameByte(std::uint8_t byte) {
    return byte >= 0x20 && byte != 0x7F && byte != 0x98;
}

// An empty name passes.
bool IsName(std::string_view name) {
    if (name.size() > HELLO_NAME_BYTES) {
        return false;
    }
    for (const char c : name) {
        if (!IsNameByte(static_cast<std::uint8_t>(c))) {
            return false;
        }
    }
    return true;
}

// The code point that begins at text[at], which then moves past it; nothing
// for a sequence that is not the shortest UTF-8 of a scalar value.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    // Needs at to be inside text; both callers loop only while it is.
    const std::uint8_t lead = byte(at);
    std::size_t extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80 decodes
    // to 0, below 0x80, and is refused.
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // What is left includes the lead byte, so it must exceed the count of continuation bytes. This
    // keeps the loop below inside text.
    if (text.size() - at <= extra) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = cp << 6 | (byte(at + i) & 0x3Fu);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    // The position moves only on success; TalkText relies on this to step over a bad byte itself.
    at += extra + 1;
    return cp;
}

// Controls, line and paragraph separators, and the marks that reorder the
// text around them, by which a line could pass for another.
bool IsTalkCharacter(char32_t cp) {
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    const bool reorders = cp == 0x061C || cp == 0x200E || cp == 0x200F ||
                          (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
    return !control && !reorders;
}

std::optional<PeerMessage> DecodeHello(const Bytes& payload) {
    // The first test must come first, as it guarantees that the name's length byte exists. A name
    // of 4 bytes needs a payload of at least 7.
    if (payload.size() < 3 || payload.size() < 3u + payload[2]) {
        return std::nullopt;
    }
    // Copies just the counted bytes; whatever follows the name is left out without making the
    // hello invalid.
    Hello hello{payload[0], payload[1],
                std::string(payload.begin() + 3, payload.begin() + 3 + payload[2])};
    if (hello.version == 0 || !IsName(hello.name)) {
        return std::nullopt;
    }
    return hello;
}

// An offer, its answers and a ready carry the round, an offer also who fires first.
std::optional<PeerMessage> DecodeRematch(std::uint8_t kind, const Bytes& payload) {
    if (kind == KIND_REMATCH_OFFER) {
        if (payload.size() != 2) {
            return std::nullopt;
        }
        // The enum has a fixed underlying type, so any byte can be cast to it; the comparison then
        // keeps out values that name neither side.
        const auto first = static_cast<FirstShooter>(payload[1]);
        if (first != FirstShooter::Offerer && first != FirstShooter::Answerer) {
            return std::nullopt;
        }
        return RematchOffer{payload[0], first};
    }
    if (payload.size() != 1) {
        return std::nullopt;
    }
    switch (kind) {
    case KIND_REMATCH_ACCEPT:
        return RematchAccept{payload[0]};
    case KIND_REMATCH_DECLINE:
        return RematchDecline{payload[0]};
    case KIND_REMATCH_READY:
        return RematchReady{payload[0]};
    // DecodePeerMessage passes only the five rematch kinds, so what remains here is the
    // withdrawal. A new kind routed to this function needs its own case, or it would be read as
    // one.
    default:
        return RematchWithdraw{payload[0]};
    }
}

// Taking Bytes lets the callers write a short payload as a braced list.
Bytes Frame(std::uint8_t kind, const Bytes& payload) {
    return EncodeExtensionFrame(kind, payload);
}

} // namespace

std::string HelloName(std::string_view name) {
    std::string kept;
    for (const char c : name) {
        // Bytes are dropped one by one, so a control inside the name removes itself and not what
        // follows it.
        if (IsNameByte(static_cast<std::uint8_t>(c)) && kept.size() < HELLO_NAME_BYTES) {
            kept += c;
        }
    }
    return kept;
}

bool IsTalkText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        // Moves at to the next character, which is why the loop header advances just the count.
        const std::optional<char32_t> cp = NextCodePoint(text, at);
        if (!cp || !IsTalkCharacter(*cp)) {
            return false;
        }
    }
    return characters >= 1 && characters <= TALK_MAX_CHARACTERS;
}

std::string TalkText(std::string_view text) {
    std::string line;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters < TALK_MAX_CHARACTERS;) {
        const std::size_t begin = at;
        const std::optional<char32_t> cp = NextCodePoint(text, at);
        if (!cp) {
            // Skips one byte and tries again from the next, so a stray FF between two letters
            // costs neither of them. Skipped bytes do not count as characters.
            ++at;
            continue;
        }
        // Copies the character's own bytes instead of encoding it again. A replaced character
        // still counts towards the limit.
        line += IsTalkCharacter(*cp) ? text.substr(begin, at - begin) : std::string_view(" ");
        ++characters;
    }
    // Trimming comes after the cut, so spaces at the ends have used up part of the limit. Spaces
    // inside the line stay.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

Bytes EncodePeerMessage(const PeerMessage& message) {
    return std::visit(
        [](const auto& m) -> Bytes {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Hello>) {
                // The name's length goes into one byte, which the limit of 99 fits; a name over
                // 255 bytes would get a wrong length.
                Bytes payload{m.version, m.features, static_cast<std::uint8_t>(m.name.size())};
                payload.insert(payload.end(), m.name.begin(), m.name.end());
                return Frame(KIND_HELLO, payload);
            } else if constexpr (std::is_same_v<M, RematchOffer>) {
                return Frame(KIND_REMATCH_OFFER, {m.round, static_cast<std::uint8_t>(m.first)});
            } else if constexpr (std::is_same_v<M, RematchAccept>) {
                return Frame(KIND_REMATCH_ACCEPT, {m.round});
            } else if constexpr (std::is_same_v<M, RematchDecline>) {
                return Frame(KIND_REMATCH_DECLINE, {m.round});
            } else if constexpr (std::is_same_v<M, RematchWithdraw>) {
                return Frame(KIND_REMATCH_WITHDRAW, {m.round});
            } else if constexpr (std::is_same_v<M, RematchReady>) {
                return Frame(KIND_REMATCH_READY, {m.round});
            } else {
                // The last alternative, TalkLine. At four bytes for each of 200 characters the
                // text is 800 bytes, exactly EXTENSION_MAX_PAYLOAD, so raising one limit means
                // raising the other.
                return Frame(KIND_TALK, Bytes(m.text.begin(), m.text.end()));
            }
        },
        message);
}

std::optional<PeerMessage> DecodePeerMessage(const ExtensionFrame& frame) {
    const std::optional<Bytes> payload = DecodeExtensionBody(frame.body);
    if (!payload) {
        return std::nullopt;
    }
    switch (frame.kind) {
    case KIND_HELLO:
        return DecodeHello(*payload);
    case KIND_REMATCH_OFFER:
    case KIND_REMATCH_ACCEPT:
    case KIND_REMATCH_DECLINE:
    case KIND_REMATCH_WITHDRAW:
    case KIND_REMATCH_READY:
        return DecodeRematch(frame.kind, *payload);
    case KIND_TALK: {
        std::string text(payload->begin(), payload->end());
        // The same test a sender can run on its own line, so a line that is empty, too long or has
        // a forbidden character yields no message.
        if (!IsTalkText(text)) {
            return std::nullopt;
        }
        return TalkLine{std::move(text)};
    }
    default:
        return std::nullopt;
    }
}

} // namespace net
