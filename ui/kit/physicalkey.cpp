#include "physicalkey.h"

#include <QKeyEvent>

#include <array>
#include <cstddef>

namespace platform {

namespace {

// The letters of the three letter rows and the native code of the first key
// of each: the keys of a row have consecutive codes.
struct LetterRow {
    unsigned firstCode;
    const char* letters;
};

constexpr std::array<LetterRow, 3> LETTER_ROWS = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

} // namespace

int LetterAtScanCode(unsigned scanCode) {
    for (const LetterRow& row : LETTER_ROWS) {
        for (std::size_t i = 0; row.letters[i] != '\0'; ++i) {
            if (scanCode == row.firstCode + i) {
                return Qt::Key_A + (row.letters[i] - 'A');
            }
        }
    }
    return 0;
}

int PhysicalKey(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) {
        if (const int letter = LetterAtScanCode(event.nativeScanCode())) {
            return letter;
        }
    }
    return event.key();
}

} // namespace platform
