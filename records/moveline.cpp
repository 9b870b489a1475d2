#include "moveline.h"

#include <cstring>

namespace {

const std::string& ShooterWord(const char* name, const MoveWords& words) {
    if (std::strcmp(name, SHOOTER_COMPUTER) == 0) {
        return words.computer;
    }
    if (std::strcmp(name, SHOOTER_OPPONENT) == 0) {
        return words.opponent;
    }
    return words.player;
}

const std::string& OutcomeWord(int result, const MoveWords& words) {
    switch (result) {
    case RESULT_WOUND:
        return words.hit;
    case RESULT_KILL:
        return words.sunk;
    default:
        return words.miss;
    }
}

// The row's letter: the row-th UTF-8 character of the letters.
std::string RowLetter(int row, const std::string& letters) {
    int index = 0;
    for (std::size_t pos = 0; pos < letters.size();) {
        std::size_t length = 1;
        while (pos + length < letters.size() && (letters[pos + length] & 0xC0) == 0x80) {
            ++length;
        }
        if (index++ == row) {
            return letters.substr(pos, length);
        }
        pos += length;
    }
    return "?";
}

} // namespace

std::string FormatMoveLine(const MoveRecord& record, const MoveWords& words) {
    return ShooterWord(record.name, words) + ":[" + RowLetter(record.row, words.rowLetters) +
           std::to_string(record.col + 1) + "] - " + OutcomeWord(record.result, words);
}
