// The move log's line for one resolved shot, such as "ВЫ:[a5] - промах" (in
// English "YOU:[a5] - miss"): the shooter, the cell as its row letter and
// column number 1 to 10, and the outcome, in the words of one language.
#pragma once

#include "boardtypes.h"

#include <string>

// The words of the lines, UTF-8. By default the game's own Russian ones, with
// the rows "abcdefghik" (no j).
struct MoveWords {
    std::string player = "ВЫ";
    std::string computer = "КОМП";
    std::string opponent = "СОП";
    std::string miss = "промах";
    std::string hit = "ранил";
    std::string sunk = "убил";
    // One letter per row, top to bottom, each one UTF-8 character.
    std::string rowLetters = "abcdefghik";
};

// The UTF-8 line for record; any result but a wound or a kill reads as a miss.
std::string FormatMoveLine(const MoveRecord& record, const MoveWords& words = MoveWords());
// The word at the head of the line: who fired.
std::string ShooterWord(Shooter shooter, const MoveWords& words = MoveWords());
