/*
 * Joins the words of one language into a line for a shot; each choice of word has a fallback, so a
 * line always comes out.
 */
#include "moveline.h"

namespace {

const std::string& OutcomeWord(ShotOutcome outcome, const MoveWords& words) {
    switch (outcome) {
    case ShotOutcome::Wound:
        return words.hit;
    case ShotOutcome::Kill:
        return words.sunk;
    case ShotOutcome::Miss:
        break;
    }
    return words.miss;
}

// The row's letter: the row-th UTF-8 character of the letters.
std::string RowLetter(int row, const std::string& letters) {
    int index = 0;
    for (std::size_t pos = 0; pos < letters.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so length grows until the next
        // one starts. With two-byte letters, row 1 is found at byte 2.
        while (pos + length < letters.size() && (letters[pos + length] & 0xC0) == 0x80) {
            ++length;
        }
        if (index++ == row) {
            return letters.substr(pos, length);
        }
        pos += length;
    }
    // A row that is negative or past the last letter ends here.
    return "?";
}

} // namespace

std::string ShooterWord(Shooter shooter, const MoveWords& words) {
    switch (shooter) {
    case Shooter::Player:
        return words.player;
    case Shooter::Computer:
        return words.computer;
    case Shooter::Opponent:
        return words.opponent;
    }
    return words.player;
}

std::string FormatMoveLine(const MoveRecord& record, const MoveWords& words) {
    return ShooterWord(record.shooter, words) + ":[" + RowLetter(record.row, words.rowLetters) +
           std::to_string(record.col + 1) + "] - " + OutcomeWord(record.result, words);
}
