/*
 * Checks the conversion between UTF-8 and code page 1251 in both directions. Fixed pairs pin down
 * which character a byte stands for, and a sweep over the byte values shows that no two of them
 * share one. Further tables cover text the page cannot hold and the characters accepted as
 * printable.
 */
#include "cp1251.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using platform::Cp1251ToUtf8;
using platform::Utf8ToCp1251;

struct CodePagePair {
    const char* utf8;
    std::string cp1251;
};

// Both halves of the page: ASCII, the Cyrillic alphabet at 0xC0..0xFF, Ёё and
// the scattered letters and signs of 0x80..0xBF.
const CodePagePair CODE_PAGE_PAIRS[] = {
    {"Kelvora 1:[a5]", "Kelvora 1:[a5]"},
    {"АЯаяПривет", "\xC0\xDF\xE0\xFF\xCF\xF0\xE8\xE2\xE5\xF2"},
    {"Ёё", "\xA8\xB8"},
    {"ЂЃ‚ѓ„…†‡€‰ЉЏ", "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8F"},
    {"ђ‘’“”•–—™љџ", "\x90\x91\x92\x93\x94\x95\x96\x97\x99\x9A\x9F"},
    {"\u00A0ЎўЈ¤Ґ¦§©Є«¬\u00AD®Ї", "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA9\xAA\xAB\xAC\xAD\xAE\xAF"},
    {"°±Ііґµ¶·№є»јЅѕї", "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB9\xBA\xBB\xBC\xBD\xBE\xBF"},
};

TEST(Cp1251Test, ConvertsEveryPartOfThePageBothWays) {
    for (const CodePagePair& pair : CODE_PAGE_PAIRS) {
        EXPECT_EQ(Utf8ToCp1251(pair.utf8), pair.cp1251) << pair.utf8;
        EXPECT_EQ(Cp1251ToUtf8(pair.cp1251), pair.utf8) << pair.utf8;
    }
}

TEST(Cp1251Test, EveryAssignedByteHasItsOwnCharacterAndComesBack) {
    std::set<std::string> characters;
    for (int value = 0; value < 256; ++value) {
        // 0x98 reads as a question mark, which converts back to 0x3F, so this byte cannot make the
        // round trip.
        if (value == 0x98) {
            continue;
        }
        const std::string byte(1, static_cast<char>(value));
        const std::string utf8 = Cp1251ToUtf8(byte);
        // Below 0x80 a question mark is a proper result, for byte 0x3F itself; from 0x80 up it
        // would mean the byte was not recognised.
        if (value >= 0x80) {
            EXPECT_NE(utf8, "?") << value;
        }
        EXPECT_EQ(Utf8ToCp1251(utf8), byte) << value;
        characters.insert(utf8);
    }
    // 256 values less the skipped one; two bytes sharing a character would make the set smaller.
    EXPECT_EQ(characters.size(), 255u);
}

TEST(Cp1251Test, TheUnassignedByteReadsAsQuestionMark) {
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z");
}

struct Replacement {
    const char* what;
    std::string utf8;
    std::string cp1251;
};

const Replacement REPLACEMENTS[] = {
    {"a letter outside the page", "Jürgen", "J?rgen"},
    {"a character of three bytes", "a日b", "a?b"},
    {"a character of four bytes", "x\xF0\x9F\x98\x80y", "x?y"},
    {"a lone continuation byte", "a\x80z", "a?z"},
    {"a sequence cut by the end", "ab\xD0", "ab?"},
    {"a sequence cut by a letter", "\xE2\x82z", "?z"},
    {"a lead byte followed by a lead byte", "\xD0\xD0\x90", "?\xC0"},
    {"an overlong form", "\xC0\xAF", "??"},
    {"an overlong three-byte form", "\xE0\x80\xAF", "???"},
    {"a surrogate", "\xED\xA0\x80", "???"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    {"a byte that never starts a sequence", "\xFF\xFE", "??"},
};

// The number of question marks shows where decoding resumes. E2 82 is a valid beginning cut short
// and gives one, but 80 may not follow E0, so E0 80 AF gives three. In D0 D0 90 only the first
// byte is replaced, and D0 90 still decodes to the letter at 0xC0.
TEST(Cp1251Test, WhatThePageCannotHoldBecomesOneQuestionMarkEach) {
    for (const Replacement& r : REPLACEMENTS) {
        EXPECT_EQ(Utf8ToCp1251(r.utf8), r.cp1251) << r.what;
    }
}

struct Printable {
    char32_t cp;
    bool held;
};

// What a name may hold: the page's letters, digits and signs, never a control
// character nor a character of another page.
const Printable PRINTABLES[] = {
    {U'a', true},       {U'Z', true},           {U'0', true},   {U' ', true},     {U'~', true},
    {U'Ж', true},       {U'ё', true},           {U'Ў', true},   {U'№', true},     {U'€', true},
    {U'«', true},       {U'\u00A0', true},      {U'\t', false}, {U'\x0B', false}, {U'\x0C', false},
    {U'\x7F', false},   {U'é', false},          {U'ë', false},  {U'ß', false},    {U'日', false},
    {U'\u0098', false}, {U'\U0001F600', false},
};

TEST(Cp1251Test, HoldsPrintableOnlyWhatTheNameCanKeep) {
    for (const Printable& p : PRINTABLES) {
        EXPECT_EQ(platform::Cp1251HoldsPrintable(p.cp), p.held) << static_cast<unsigned>(p.cp);
    }
}

} // namespace
