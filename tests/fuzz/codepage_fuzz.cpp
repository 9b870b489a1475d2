// Arbitrary bytes through both code-page decoders: Windows-1251 to UTF-8
// always gives valid UTF-8 that converts back to the same bytes (0x98, which
// the page leaves unassigned, comes back as '?'), and UTF-8 of any validity
// becomes at most one code-page byte per input byte.
#include "cp1251.h"
#include "require.h"

#include <string>
#include <string_view>

namespace {

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = platform::Cp1251ToUtf8(bytes);
    Require(IsValidUtf8(utf8));
    std::string expected(bytes);
    for (char& c : expected) {
        c = c == '\x98' ? '?' : c;
    }
    Require(platform::Utf8ToCp1251(utf8) == expected);

    Require(platform::Utf8ToCp1251(bytes).size() <= bytes.size());
    return 0;
}
