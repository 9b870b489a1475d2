/*
 * Checks the text line shown for a move: who shot, the cell and the outcome, first in the default
 * Russian words and then in words handed in.
 */
#include "moveline.h"

#include <gtest/gtest.h>

namespace {

struct MoveLineCase {
    MoveRecord record;
    const char* line;
};

// The first number plus one is the figure and the second picks the letter, so {4, 0} is a5. The
// letters go from i at 8 straight to k at 9.
const MoveLineCase MOVE_LINE_CASES[] = {
    {{4, 0, ShotOutcome::Miss, Shooter::Player}, "ВЫ:[a5] - промах"},
    {{0, 9, ShotOutcome::Wound, Shooter::Computer}, "КОМП:[k1] - ранил"},
    {{9, 8, ShotOutcome::Kill, Shooter::Opponent}, "СОП:[i10] - убил"},
    {{6, 5, ShotOutcome::Miss, Shooter::Computer}, "КОМП:[f7] - промах"},
};

TEST(MoveLineTest, NamesTheShooterTheCellAndTheOutcome) {
    for (const MoveLineCase& c : MOVE_LINE_CASES) {
        const MoveRecord record = c.record;
        EXPECT_EQ(FormatMoveLine(record), c.line);
        EXPECT_EQ(record.row, c.record.row) << "the record is left as it was";
    }
}

// Another language's words and letters, the last row's letter of more than
// one byte among them.
const MoveWords OTHER_WORDS{"YOU", "COMP", "OPP", "miss", "hit", "sunk", "abcdefghiй"};

// In UTF-8 the tenth letter takes two bytes, so it must be picked as a whole character; the byte
// at place 9 is only half of it.
const MoveLineCase OTHER_WORDS_CASES[] = {
    {{4, 0, ShotOutcome::Miss, Shooter::Player}, "YOU:[a5] - miss"},
    {{0, 9, ShotOutcome::Wound, Shooter::Computer}, "COMP:[й1] - hit"},
    {{9, 8, ShotOutcome::Kill, Shooter::Opponent}, "OPP:[i10] - sunk"},
};

TEST(MoveLineTest, SpeaksTheWordsAndRowLettersItIsGiven) {
    for (const MoveLineCase& c : OTHER_WORDS_CASES) {
        EXPECT_EQ(FormatMoveLine(c.record, OTHER_WORDS), c.line);
    }
}

} // namespace
