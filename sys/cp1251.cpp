/*
 * Both directions rest on one table of the code page's upper half: encoding searches it for a code
 * point, decoding indexes it by byte, and ASCII passes through unchanged. Utf8ToCp1251 walks its
 * input with DecodeUtf8, which reports how many bytes each step used, and encodes the code point
 * it got; Cp1251ToUtf8 goes byte by byte and lets AppendUtf8 write the longer forms.
 */
#include "cp1251.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr char REPLACEMENT = '?';

// The characters of the bytes 0x80 to 0xFF; 0 marks the unassigned 0x98.
constexpr std::array<char32_t, 128> UPPER_HALF = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А..я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// The result is the index found plus 0x80: U+0416 stands at index 0x46 and becomes byte 0xC6. The
// table's 0 marker can't match, since code point 0 has already returned as ASCII.
char EncodeCodePoint(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < UPPER_HALF.size(); ++i) {
        if (UPPER_HALF[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return REPLACEMENT;
}

// U+20AC takes the last branch and becomes E2 82 AC: the top 4 bits, then two groups of 6.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // The page holds nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One step of UTF-8 decoding. An ill-formed sequence is consumed up to the
// first byte that cannot continue it, so that byte starts the next step, and
// yields no code point.
struct Utf8Step {
    std::size_t length;
    bool valid;
    char32_t cp;
};

// pos must lie inside in. The length returned is at least 1, which is what keeps the caller's loop
// moving.
Utf8Step DecodeUtf8(std::string_view in, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(in[pos]);
    if (lead < 0x80) {
        return {1, true, lead};
    }
    std::size_t trail = 0;
    char32_t cp = 0;
    // The range of the second byte excludes overlong forms, surrogates and
    // values above U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms; like stray continuation
    // bytes and F5 upwards, they end as an invalid step of one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        cp = lead & 0x0Fu;
        // E0 80 would be an overlong form and ED A0 a surrogate, so the second byte starts at A0
        // after E0 and stops at 9F after ED.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        cp = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false, 0};
    }
    std::size_t length = 1;
    for (; length <= trail; ++length) {
        if (pos + length >= in.size()) {
            return {length, false, 0};
        }
        const auto byte = static_cast<std::uint8_t>(in[pos + length]);
        if (byte < low || byte > high) {
            // The offending byte isn't counted: E2 41 gives length 1, so 41 is decoded next and
            // the text becomes "?A".
            return {length, false, 0};
        }
        // Only the second byte has a narrowed range; later ones may be anything from 80 to BF.
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    return {length, true, cp};
}

} // namespace

bool Cp1251HoldsPrintable(char32_t cp) {
    constexpr char32_t FIRST_PRINTABLE = 0x20;
    constexpr char32_t DELETE = 0x7F;
    if (cp < FIRST_PRINTABLE || cp == DELETE) {
        return false;
    }
    // A real '?' passes by the first test, so REPLACEMENT from the second can only mean that the
    // page lacks cp.
    return cp < 0x80 || EncodeCodePoint(cp) != REPLACEMENT;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    // Each step uses at least one byte and adds exactly one, so the output never outgrows this.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Step step = DecodeUtf8(utf8, pos);
        out += step.valid ? EncodeCodePoint(step.cp) : REPLACEMENT;
        pos += step.length;
    }
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Two bytes cover each Cyrillic letter; signs such as U+20AC need three, and the string then
    // grows if it must.
    out.reserve(cp1251.size() * 2);
    for (const char c : cp1251) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        const char32_t cp = UPPER_HALF[byte - 0x80u];
        if (cp == 0) {
            out += REPLACEMENT;
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

} // namespace platform
