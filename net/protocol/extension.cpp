/*
 * Packs a payload into a tagged frame of base 64 digits and unpacks it again. EncodeExtensionFrame
 * writes the header around what EncodeBody makes; on the receiving side CFrameReader collects the
 * digits one byte at a time, and DecodeExtensionBody turns them back into bytes. The reader checks
 * the alphabet and the length, while the decoder also checks that the digits form whole bytes.
 */
#include "extension.h"

#include <array>
#include <utility>

namespace net {
namespace {

// The order must agree with the ranges in DigitValue, which computes the reverse mapping without
// this table.
constexpr std::array<char, 64> DIGITS{
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 'a', 'b', 'c', 'd', 'e', 'f',
    'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v',
    'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '/'};
constexpr int NOT_A_DIGIT = -1;

// The mask keeps the low six bits, so callers may pass a value with higher bits still set.
std::uint8_t Digit(unsigned value) {
    return static_cast<std::uint8_t>(DIGITS[value & 63]);
}

int DigitValue(std::uint8_t byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return byte - 'A';
    }
    if (byte >= 'a' && byte <= 'z') {
        return byte - 'a' + 26;
    }
    if (byte >= '0' && byte <= '9') {
        return byte - '0' + 52;
    }
    if (byte == '+') {
        return 62;
    }
    return byte == '/' ? 63 : NOT_A_DIGIT;
}

bool IsKind(std::uint8_t byte) {
    return byte >= 'A' && byte <= 'Z';
}

Bytes EncodeBody(std::span<const std::uint8_t> payload) {
    Bytes body;
    // Rounds up to whole groups of four, which may be more than is used: 4 bytes reserve 8 digits
    // and fill 6.
    body.reserve((payload.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < payload.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, payload.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Absent bytes enter as zeros, which leaves clear the low bits that
            // DecodeExtensionBody insists on.
            group = group << 8 | (i < count ? payload[at + i] : 0u);
        }
        // n bytes take n + 1 digits.
        for (std::size_t i = 0; i <= count; ++i) {
            // The single byte 0x4D makes the group 0x4D0000, whose top two digits are 19 and 16,
            // written TQ.
            body.push_back(Digit(group >> (18 - 6 * i)));
        }
    }
    return body;
}

} // namespace

Bytes EncodeExtensionFrame(std::uint8_t kind, std::span<const std::uint8_t> payload) {
    const Bytes body = EncodeBody(payload);
    // Two digits hold lengths up to 4095; the longest permitted body, 1068, is written as 16 and
    // 44, since 16 * 64 + 44 = 1068.
    const auto length = static_cast<unsigned>(body.size());
    Bytes frame;
    frame.reserve(4 + body.size());
    frame.push_back(WIRE_EXTENSION);
    frame.push_back(kind);
    frame.push_back(Digit(length >> 6));
    frame.push_back(Digit(length));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::optional<Bytes> DecodeExtensionBody(std::span<const std::uint8_t> body) {
    // A lone last digit has six bits, too few for a byte.
    if (body.size() % 4 == 1) {
        return std::nullopt;
    }
    Bytes payload;
    payload.reserve(body.size() * 3 / 4);
    for (std::size_t at = 0; at < body.size(); at += 4) {
        const std::size_t digits = std::min<std::size_t>(4, body.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int value = i < digits ? DigitValue(body[at + i]) : 0;
            if (value == NOT_A_DIGIT) {
                return std::nullopt;
            }
            group = group << 6 | static_cast<unsigned>(value);
        }
        // d digits carry d - 1 bytes; the bits past them must be clear, so
        // that one payload has one body only.
        const std::size_t bytes = digits - 1;
        // For two digits the mask is 0xFFFF: TQ passes, but TR leaves 0x1000 and is refused. A
        // full group has the mask 0.
        if ((group & ((1u << (24 - 8 * bytes)) - 1)) != 0) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < bytes; ++i) {
            payload.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * i)));
        }
    }
    return payload;
}

CFrameReader::Step CFrameReader::Take(std::uint8_t byte) {
    switch (m_stage) {
    case Stage::Kind:
        if (!IsKind(byte)) {
            return Step::Broken;
        }
        m_frame.kind = byte;
        m_stage = Stage::LengthHigh;
        return Step::More;
    case Stage::LengthHigh:
    case Stage::LengthLow: {
        const int value = DigitValue(byte);
        if (value == NOT_A_DIGIT) {
            return Step::Broken;
        }
        const std::size_t length = m_length << 6 | static_cast<std::size_t>(value);
        // The first digit is at most 63, so the limit can bite only on the second.
        if (length > EXTENSION_MAX_BODY) {
            return Step::Broken;
        }
        m_length = length;
        if (m_stage == Stage::LengthHigh) {
            m_stage = Stage::LengthLow;
            return Step::More;
        }
        m_stage = Stage::Body;
        // An empty body is complete here, because no body byte will come to finish it.
        return m_length == 0 ? Step::Whole : Step::More;
    }
    case Stage::Body:
        if (DigitValue(byte) == NOT_A_DIGIT) {
            return Step::Broken;
        }
        m_frame.body.push_back(byte);
        return m_frame.body.size() == m_length ? Step::Whole : Step::More;
    }
    return Step::Broken;
}

// Resets the frame but not the stage or length, so the next frame needs a fresh reader.
ExtensionFrame CFrameReader::TakeFrame() {
    return std::exchange(m_frame, {});
}

} // namespace net
