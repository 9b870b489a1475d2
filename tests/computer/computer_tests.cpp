// The computer of normal level: the follow-up after a wound, the checkerboard
// search, the turn as a whole, and whole games against random fleets.
#include "boardtext.h"
#include "case_name.h"
#include "normalcomputer.h"
#include "random.h"
#include "recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using Log = std::vector<std::string>;

// Every test starts a game with a fixed sequence.
class Computer : public testing::Test {
protected:
    Computer() { SeedRandom(7); }

    // A computer that follows up from anchor, as after a wound.
    static CNormalComputer FollowingUp(CellPos anchor) { return CNormalComputer({anchor, {}}); }

    // Must stay declared before board: members are initialised in declaration order, and board is
    // a reference into rig.
    RecordedBoard rig{BoardMode::OwnBoard};
    CBoard& board = rig.board;
};

// Positions give the column first, so {6, 5} is column 6 of row 5. The anchor becomes the pending
// target the turn starts from.
struct FollowUpCase {
    const char* name;
    Drawing board;
    CellPos anchor;
    CellPos firstShot;
};

class FollowUp : public Computer, public testing::WithParamInterface<FollowUpCase> {};

TEST_P(FollowUp, ShootsTheFirstCellThatCouldStillBeADeckOfTheWoundedShip) {
    const FollowUpCase& c = GetParam();
    DrawBoard(board, c.board);
    CNormalComputer computer = FollowingUp(c.anchor);

    PlayComputerTurn(rig, computer);

    // A hit would carry the turn on, so only the first move is compared; the assertion stops the
    // test before an empty list is indexed.
    ASSERT_FALSE(rig.recorder.moves.empty());
    EXPECT_EQ(rig.recorder.moves[0].col, c.firstShot.col);
    EXPECT_EQ(rig.recorder.moves[0].row, c.firstShot.row);
}

// The cases expect right, left, down, up in that order, stepping over hits in line: from {2, 2} in
// ".xxo" the right is a miss, so the shot passes the hit in column 1 and lands in column 0. An
// upright pair is tried below first, then above. The cell beyond a candidate counts too. For {6,
// 5} that is column 7: a hit or sunk deck there in row 5, or an unhit one in row 4 or 6, rules the
// candidate out, while an unhit one in row 5 does not.
const FollowUpCase FOLLOW_UPS[] = {
    {"LoneWoundTriesRightFirst", FromRow(5, {".....x"}), {5, 5}, {6, 5}},
    {"DeckStraightBeyondIsNoObstacle", FromRow(5, {".....x.#"}), {5, 5}, {6, 5}},
    {"DeckDiagonallyAboveBeyondRulesRightOut",
     FromRow(4,
             {
                 ".......#",
                 ".....x",
             }),
     {5, 5},
     {4, 5}},
    {"DeckDiagonallyBelowBeyondRulesRightOut",
     FromRow(5,
             {
                 ".....x",
                 ".......#",
             }),
     {5, 5},
     {4, 5}},
    {"SunkDeckStraightBeyondRulesRightOut", FromRow(5, {".....x.X"}), {5, 5}, {4, 5}},
    {"HitDeckStraightBeyondRulesRightOut", FromRow(5, {".....x.x"}), {5, 5}, {4, 5}},
    {"MissRulesRightOut", FromRow(5, {".....xo"}), {5, 5}, {4, 5}},
    {"RingRulesRightOut", FromRow(5, {".....x~"}), {5, 5}, {4, 5}},
    {"RightAndLeftRuledOutGoesDown", FromRow(5, {"....oxo"}), {5, 5}, {5, 6}},
    {"DeckBesideTheCellBeyondBelowRulesDownOut",
     FromRow(5,
             {
                 "....oxo",
                 "",
                 "....#",
             }),
     {5, 5},
     {5, 4}},
    {"OnlyUpRemains",
     FromRow(5,
             {
                 "....oxo",
                 ".....o",
             }),
     {5, 5},
     {5, 4}},
    {"TopRowIsAcceptedWithoutLookingBeyond",
     FromRow(1,
             {
                 "....oxo",
                 ".....o",
             }),
     {5, 1},
     {5, 0}},
    {"RightEdgeIsAcceptedWithoutLookingBeyond", {"........x"}, {8, 0}, {9, 0}},
    {"UprightPairGoesDownFirst",
     FromRow(4,
             {
                 "...x",
                 "...x",
             }),
     {3, 5},
     {3, 6}},
    {"UprightPairFromItsUpperDeckAlsoGoesDown",
     FromRow(4,
             {
                 "...x",
                 "...x",
             }),
     {3, 4},
     {3, 6}},
    {"UprightPairBlockedBelowGoesAbove",
     FromRow(4,
             {
                 "...x",
                 "...x",
                 "...o",
             }),
     {3, 5},
     {3, 3}},
    {"LyingPairGoesRightThenLeft", FromRow(2, {".xxo"}), {2, 2}, {0, 2}},
    {"LyingTripleWalksOverAllItsHits", FromRow(2, {"xxx."}), {0, 2}, {3, 2}},
};

INSTANTIATE_TEST_SUITE_P(Anchors, FollowUp, testing::ValuesIn(FOLLOW_UPS), CaseName());

TEST_F(Computer, FollowUpMissEndsTheTurnAndTheNextTurnShootsTheOtherEnd) {
    // One three-decker in columns 1 to 3, with columns 2 and 3 already hit. From the anchor in
    // column 3 the right end is tried first, and it is water.
    DrawBoard(board, FromRow(3, {".#xx."}));
    CNormalComputer computer = FollowingUp({3, 3});

    PlayComputerTurn(rig, computer);
    // Cells are 20 units wide, so column 4, row 3 is the rectangle from 80,60 to 100,80: a miss
    // redraws its own cell alone.
    EXPECT_EQ(rig.recorder.log, (Log{"rect 80,60,100,80", "Move 4,3,1000,КОМП"}));
    // A miss keeps the target, which is how the next turn knows to go on with the same ship.
    EXPECT_EQ(computer.GetMemory().pendingTarget, (CellPos{3, 3}));

    // Only the log is cleared, so that log[0] below is the first entry of the second turn.
    rig.recorder.log.clear();
    PlayComputerTurn(rig, computer);
    ASSERT_GE(rig.recorder.log.size(), 2u);
    // A kill redraws the ship with its ring: columns 0 to 4 and rows 2 to 4, hence 0,40 to
    // 100,100.
    EXPECT_EQ(rig.recorder.log[0], "rect 0,40,100,100");
    EXPECT_EQ(rig.recorder.log[1], "Move 1,3,1004,КОМП");
    EXPECT_EQ(board.Kills(), 1);
}

// A turn that starts from a pending target next to a ship.
struct TurnCase {
    const char* name;
    Drawing board;
    // Kills already on the board when the turn starts; the field kills below is the total
    // afterwards, so 9 before and one more give 10.
    int killsBefore;
    std::vector<ShotOutcome> results; // of the turn's shots, in order
    int hits;
    int kills;
    bool lost;
};

class ComputerTurn : public Computer, public testing::WithParamInterface<TurnCase> {};

TEST_P(ComputerTurn, KeepsFiringWhileItHitsAndSearchesAfreshAfterAKill) {
    const TurnCase& c = GetParam();
    DrawBoard(board, c.board);
    // The earlier kills are only a number here: the drawing shows no sunk ships for them.
    ChangePosition(board, &BoardPosition::kills, c.killsBefore);
    // The anchor itself is plain water in these drawings. What matters is that its right
    // neighbour, {6, 5}, is the first candidate and holds a deck.
    CNormalComputer computer = FollowingUp({5, 5});

    PlayComputerTurn(rig, computer);

    std::vector<ShotOutcome> results;
    for (const MoveRecord& move : rig.recorder.moves) {
        results.push_back(move.result);
        EXPECT_EQ(move.shooter, Shooter::Computer);
    }
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(board.Shots(), static_cast<int>(c.results.size()));
    EXPECT_EQ(board.Hits(), c.hits);
    EXPECT_EQ(board.Kills(), c.kills);
    // Each case sinks the ship it found, so no target may be left, whether a search that missed or
    // the loss ended the turn.
    EXPECT_EQ(computer.GetMemory().pendingTarget, std::nullopt);
    const Log& log = rig.recorder.log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Lost"), c.lost ? 1 : 0);
    EXPECT_EQ(board.State(), BoardState::Idle) << "the turn leaves the state alone";
}

// Each drawing holds a single ship, so once it is sunk a new search can only miss, whatever cell
// the random sequence picks.
const TurnCase TURNS[] = {
    {"KillThenANewSearchThatMisses",
     FromRow(5, {"......#"}),
     0,
     {ShotOutcome::Kill, ShotOutcome::Miss},
     1,
     1,
     false},
    {"WoundThenKillThenSearch",
     FromRow(5, {"......##"}),
     0,
     {ShotOutcome::Wound, ShotOutcome::Kill, ShotOutcome::Miss},
     2,
     1,
     false},
    {"TenthKillEndsTheTurnWithTheLoss",
     FromRow(5, {"......#"}),
     9,
     {ShotOutcome::Kill},
     1,
     10,
     true},
};

INSTANTIATE_TEST_SUITE_P(Turns, ComputerTurn, testing::ValuesIn(TURNS), CaseName());

TEST_F(Computer, PendingTargetStartsTheTurnBesideIt) {
    CNormalComputer computer = FollowingUp({5, 5});
    PlayComputerTurn(rig, computer);
    EXPECT_EQ(rig.recorder.log, (Log{"rect 120,100,140,120", "Move 6,5,1000,КОМП"}));
    EXPECT_EQ(computer.GetMemory().pendingTarget, (CellPos{5, 5}));
}

TEST_F(Computer, NewComputerRemembersNothingOfAnEarlierGame) {
    const CNormalComputer computer;
    EXPECT_EQ(computer.GetMemory().pendingTarget, std::nullopt);
    EXPECT_EQ(computer.GetMemory().searchColour, std::nullopt);
}

TEST_F(Computer, StalePendingTargetWithNoCandidateGivesWayToASearch) {
    // The first drawing has misses on the four neighbours of {5, 5}, the second rings over the
    // whole block around it. Either way no direction is left to follow.
    const Drawing boards[] = {
        FromRow(4,
                {
                    ".....o",
                    "....o.o",
                    ".....o",
                }),
        FromRow(4,
                {
                    "....~~~",
                    "....~~~",
                    "....~~~",
                }),
    };
    for (const Drawing& drawing : boards) {
        rig.recorder.moves.clear();
        DrawBoard(board, drawing);
        CNormalComputer computer = FollowingUp({5, 5});

        PlayComputerTurn(rig, computer);

        ASSERT_EQ(rig.recorder.moves.size(), 1u);
        const MoveRecord shot = rig.recorder.moves[0];
        EXPECT_EQ(shot.result, ShotOutcome::Miss);
        // Reads the drawing as it was before the shot, row first, to show that the search chose a
        // cell neither shot at nor ringed.
        EXPECT_EQ(FullRows(drawing)[shot.row][shot.col], '.')
            << "shot at " << shot.col << "," << shot.row;
        // Unlike a follow-up that misses, a search that misses must leave no target, so the stale
        // one is really dropped.
        EXPECT_EQ(computer.GetMemory().pendingTarget, std::nullopt);
    }
}

TEST_F(Computer, SearchKeepsToOneColourOfTheCheckerboard) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        // Seeding again for each round lets different random choices be tried, while a failing
        // seed can still be repeated.
        SeedRandom(seed);
        RecordedBoard sea(BoardMode::OwnBoard);
        CNormalComputer computer;
        std::vector<int> colours;
        for (int turn = 0; turn < 10; ++turn) {
            // The sea has no ships, so each turn is one miss and ten turns leave ten.
            PlayComputerTurn(sea, computer);
        }
        for (int r = 0; r < BOARD_SIZE; ++r) {
            for (int c = 0; c < BOARD_SIZE; ++c) {
                if (sea.board.Cell(c, r) == CELL_MISS) {
                    colours.push_back((c + r) % 2);
                }
            }
        }
        // Misses are counted on the board, so a cell shot twice would leave fewer than ten here.
        ASSERT_EQ(colours.size(), 10u);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), colours[0]), 10) << "seed " << seed;
    }
}

TEST_F(Computer, SearchTakesTheOtherColourOnceItsOwnIsUsedUp) {
    // Starts with no target and colour 0, the cells whose column and row add up to an even number.
    CNormalComputer computer({std::nullopt, 0});
    BoardPosition position = board.Position();
    for (std::size_t r = 0; r < BOARD_SIZE; ++r) {
        for (std::size_t c = 0; c < BOARD_SIZE; ++c) {
            position.cells[r][c] = (c + r) % 2 == 0 ? CELL_MISS : CELL_WATER;
        }
    }
    board.SetPosition(position);
    PlayComputerTurn(rig, computer);
    ASSERT_EQ(rig.recorder.moves.size(), 1u);
    EXPECT_EQ((rig.recorder.moves[0].col + rig.recorder.moves[0].row) % 2, 1);
}

TEST_F(Computer, TurnOnABoardWithNothingLeftToShootFiresNoShot) {
    BoardPosition position = board.Position();
    for (auto& line : position.cells) {
        line.fill(CELL_MISS);
    }
    board.SetPosition(position);
    CNormalComputer computer;
    PlayComputerTurn(rig, computer);
    // An empty log means that the turn came back without a shot or a redraw, instead of looking
    // for an open cell without end.
    EXPECT_EQ(rig.recorder.log, Log{});
}

// Whole games: the computer against random fleets, turn after turn, a new
// computer for each game.
TEST(ComputerGame, SinksEveryRandomFleetWithinAHundredShotsNeverReshootingACell) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        RecordedBoard rig(BoardMode::OwnBoard);
        CBoard& board = rig.board;
        rig.recorder.seed = seed;
        board.PlaceComputerFleet();
        // The snapshot stays one shot behind the board, so the callback can see what a cell held
        // before it was shot at.
        Drawing before = BoardRows(board);
        rig.recorder.onMove = [&](const MoveRecord& move) {
            const char cell = before[move.row][move.col];
            EXPECT_TRUE(cell == '.' || cell == '-' || cell == '#')
                << "seed " << seed << ": shot at " << move.col << "," << move.row << " held "
                << cell;
            // Has to come after the check: refreshed earlier, the snapshot would already show the
            // result of this shot. It now serves the next one.
            before = BoardRows(board);
        };
        CNormalComputer computer;
        // The board has a hundred cells, so a hundred turns are enough even at one shot each. The
        // bound also makes a computer that stops firing fail the test rather than hang it.
        for (int turn = 0; turn < 100 && board.Kills() < FLEET_SHIPS; ++turn) {
            PlayComputerTurn(rig, computer);
        }
        EXPECT_EQ(board.Kills(), FLEET_SHIPS) << "seed " << seed;
        EXPECT_LE(board.Shots(), 100) << "seed " << seed;
        EXPECT_EQ(board.Hits(), FLEET_DECKS) << "seed " << seed;
        EXPECT_EQ(CountCells(board, CELL_SUNK), FLEET_DECKS) << "seed " << seed;
        const Log& log = rig.recorder.log;
        EXPECT_EQ(std::count(log.begin(), log.end(), "Lost"), 1) << "seed " << seed;
        // Nothing may be logged after the loss, so the shot that sinks the last ship must also end
        // the turn.
        EXPECT_EQ(log.back(), "Lost");
    }
}

} // namespace
