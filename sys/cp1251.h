// Conversion between UTF-8, the encoding of our source and of Qt strings, and
// Windows-1251, the single-byte code page in which names are stored in the
// data file and carried in discovery announcements. Both directions accept
// any input and always produce a result: whatever cannot be represented on the
// other side becomes one '?'.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 text to Windows-1251 bytes. A character the code page lacks, and each
// invalid or truncated UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Windows-1251 bytes to UTF-8. The page's one unassigned byte, 0x98, becomes '?'.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Whether the page holds the character cp as one that can be shown: Latin
// and Cyrillic letters, digits, punctuation and signs, spaces; no control
// character.
bool Cp1251HoldsPrintable(char32_t cp);

} // namespace platform
