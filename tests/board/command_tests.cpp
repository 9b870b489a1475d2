// The controller's named operations, the rating, and a new board.
#include "boardtext.h"
#include "case_name.h"
#include "recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(NewBoard, IsEmptyIdleWaterReadyForTheFourDecker) {
    const CBoard board;
    EXPECT_EQ(BoardRows(board), FullRows({}));
    EXPECT_EQ(board.State(), BoardState::Idle);
    EXPECT_EQ(board.ShipLength(), 4);
    EXPECT_EQ(board.ShipDirection(), Direction::Right);
    EXPECT_EQ(board.Cursor(), (CellPos{-1, -1}));
    EXPECT_FALSE(board.IsOutlineVisible());
    // One sum stands for four checks: as counts are not negative, 0 means that each of them is 0.
    EXPECT_EQ(board.Hits() + board.Shots() + board.Kills() + board.PlacedCount(), 0);
    EXPECT_EQ(board.LastShot().col, -1);
    EXPECT_EQ(board.LastShot().row, -1);
    // No shots yet, so the rating must come out as 0 without a division by zero.
    EXPECT_EQ(board.Accuracy(), 0);
}

// What an operation leaves of the board's fleet, counters and placement.
enum class Leaves { EVERYTHING, EMPTY_BOARD, RANDOM_FLEET };

struct CommandCase {
    const char* name;
    bool (*run)(CBoard& board); // the operation; true for one that answers nothing
    BoardState stateAfter;
    Leaves leaves;
    // True when the operation asks for exactly one repaint, false when it asks for none.
    bool repaints;
    bool result;
};

// Halfway through something: the four-decker placed by hand and shot at, an
// outline turned down, counters moving, and a state that no operation sets.
const Drawing BUSY_BOARD = {
    "------",
    "-#xx#-o",
    "------",
};

// Each value set here differs from that of a new board, such as length 3 against 4 and Down
// against Right. That is how the table tells an operation that resets a value from one that leaves
// it alone.
void MakeBusy(CBoard& board) {
    DrawBoard(board, BUSY_BOARD);
    ChangePosition(board, &BoardPosition::state, BoardState::Awaiting);
    ChangePosition(board, &BoardPosition::shipLength, 3);
    ChangePosition(board, &BoardPosition::placedCount, 1);
    ChangePosition(board, &BoardPosition::direction, Direction::Down);
    ChangePosition(board, &BoardPosition::cursor, CellPos{2, 3});
    ChangePosition(board, &BoardPosition::outlineVisible, true);
    ChangePosition(board, &BoardPosition::hits, 2);
    ChangePosition(board, &BoardPosition::shots, 3);
    ChangePosition(board, &BoardPosition::kills, 1);
}

class CommandTable : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandTable, ChangesStateBoardAndCountersAsItsCodeSays) {
    const CommandCase& c = GetParam();
    RecordedBoard rig(BoardMode::OwnBoard);
    CBoard& board = rig.board;
    MakeBusy(board);

    EXPECT_EQ(c.run(board), c.result);

    EXPECT_EQ(board.State(), c.stateAfter);
    // The whole log is compared, so a second repaint fails as much as a missing one. MakeBusy runs
    // on the same rig and must therefore leave the log empty.
    EXPECT_EQ(rig.recorder.log,
              c.repaints ? std::vector<std::string>{"invalidate"} : std::vector<std::string>{});
    switch (c.leaves) {
    // Returns once everything is found untouched; the other two cases go on to the shared checks
    // of a reset placement and counters below the switch.
    case Leaves::EVERYTHING:
        EXPECT_EQ(BoardRows(board), FullRows(BUSY_BOARD));
        EXPECT_EQ(board.ShipLength(), 3);
        EXPECT_EQ(board.PlacedCount(), 1);
        EXPECT_EQ(board.ShipDirection(), Direction::Down);
        EXPECT_EQ(board.Cursor(), (CellPos{2, 3}));
        EXPECT_TRUE(board.IsOutlineVisible());
        EXPECT_EQ(board.Hits(), 2);
        EXPECT_EQ(board.Shots(), 3);
        EXPECT_EQ(board.Kills(), 1);
        return;
    case Leaves::EMPTY_BOARD:
        EXPECT_EQ(BoardRows(board), FullRows({}));
        break;
    case Leaves::RANDOM_FLEET:
        // The ships lie at random, so only the number of decks can be foretold.
        EXPECT_EQ(CountCells(board, CELL_DECK), FLEET_DECKS);
        break;
    }
    EXPECT_EQ(board.ShipLength(), 4);
    EXPECT_EQ(board.PlacedCount(), 0);
    EXPECT_EQ(board.ShipDirection(), Direction::Right);
    EXPECT_EQ(board.Cursor(), (CellPos{-1, -1}));
    EXPECT_FALSE(board.IsOutlineVisible());
    EXPECT_EQ(board.Hits(), 0);
    EXPECT_EQ(board.Shots(), 0);
    EXPECT_EQ(board.Kills(), 0);
}

// Turns a void member function into a plain function that fits CommandCase::run. The operation is
// a template argument because a function pointer cannot carry it along; the lambdas in the table
// convert for the same reason, as they capture nothing.
template <void (CBoard::*operation)()> bool Run(CBoard& board) {
    (board.*operation)();
    return true;
}

// Each operation starts from MakeBusy's board, where one ship is placed and length 3 is next. That
// is why RestoreFleet and IsPlaced both answer false here and must change nothing.
const CommandCase COMMANDS[] = {
    {"StartPlacing", Run<&CBoard::StartPlacing>, BoardState::Placing, Leaves::EMPTY_BOARD, true,
     true},
    {"RestoreIncompleteFleet", [](CBoard& board) { return board.RestoreFleet(); },
     BoardState::Awaiting, Leaves::EVERYTHING, false, false},
    {"ComputerFleet", Run<&CBoard::PlaceComputerFleet>, BoardState::Idle, Leaves::RANDOM_FLEET,
     true, true},
    {"Aim", Run<&CBoard::Aim>, BoardState::Aiming, Leaves::EVERYTHING, false, true},
    {"Clear", Run<&CBoard::Clear>, BoardState::Idle, Leaves::EMPTY_BOARD, true, true},
    {"Stop", Run<&CBoard::Stop>, BoardState::Idle, Leaves::EVERYTHING, true, true},
    {"IsPlacedWhileShipsRemain", [](CBoard& board) { return board.IsPlaced(); },
     BoardState::Awaiting, Leaves::EVERYTHING, false, false},
};

INSTANTIATE_TEST_SUITE_P(Operations, CommandTable, testing::ValuesIn(COMMANDS), CaseName());

TEST(RestoreFleet, TurnsAPlayedHandFleetBackIntoTheFleetAsPlaced) {
    RecordedBoard rig(BoardMode::OwnBoard);
    CBoard& board = rig.board;
    // A sunk one-decker with a miss swallowed by its ring, a wounded
    // three-decker with a miss on its border, and a miss in open water.
    DrawBoard(board, {
                         "~~~o----",
                         "~X~-xx#-",
                         "~~~-----",
                         "",
                         "........o",
                     });
    // Length 0 means that no ship is left to place, which IsPlaced confirms at the end.
    ChangePosition(board, &BoardPosition::shipLength, 0);
    ChangePosition(board, &BoardPosition::state, BoardState::Aiming);
    // These agree with the drawing: one X and two x make 3 hits, and the two visible misses and
    // the swallowed one bring the shots to 6.
    ChangePosition(board, &BoardPosition::hits, 3);
    ChangePosition(board, &BoardPosition::shots, 6);
    ChangePosition(board, &BoardPosition::kills, 1);

    // Hit and sunk decks become whole again, the ring of the sunk ship turns back into border, and
    // the miss in open water disappears.
    EXPECT_TRUE(board.RestoreFleet());

    // The miss on the wounded ship's border comes back as water, not border.
    EXPECT_EQ(BoardRows(board), FullRows({
                                    "---.----",
                                    "-#--###-",
                                    "--------",
                                }));
    EXPECT_EQ(board.Hits(), 0);
    EXPECT_EQ(board.Shots(), 0);
    EXPECT_EQ(board.Kills(), 0);
    // Only the board and the counters are restored; the state stays as it was set above.
    EXPECT_EQ(board.State(), BoardState::Aiming);
    EXPECT_EQ(board.ShipLength(), 0);
    EXPECT_TRUE(board.IsPlaced());
    EXPECT_EQ(rig.recorder.log, std::vector<std::string>{"invalidate"});
}

struct AccuracyCase {
    int hits;
    int shots;
    int rating;
};

// The cases 2 of 3 (66.7) and 20 of 29 (68.97) tell truncation from rounding: they must give 66
// and 68, not 67 and 69. The case without shots guards the division.
TEST(Accuracy, IsHitsPerHundredShotsTruncated) {
    const AccuracyCase cases[] = {
        {0, 0, 0}, {0, 7, 0}, {1, 3, 33}, {2, 3, 66}, {20, 29, 68}, {20, 20, 100},
    };
    for (const AccuracyCase& c : cases) {
        CBoard board;
        ChangePosition(board, &BoardPosition::hits, c.hits);
        ChangePosition(board, &BoardPosition::shots, c.shots);
        EXPECT_EQ(board.Accuracy(), c.rating) << c.hits << " hits in " << c.shots << " shots";
    }
}

// Uses a bare CBoard instead of a RecordedBoard, so each call that would notify somebody has to
// cope with nobody being there.
TEST(Notifications, NeedNeitherOwnerNorWindow) {
    CBoard board;
    board.SetMode(BoardMode::EnemyBoard);
    DrawBoard(board, {"#"});
    board.Aim();
    board.OnLeftButton({0, 0});
    EXPECT_EQ(BoardRows(board), FullRows({"#"})) << "a click is only reported";
    // The ship has a single deck, so its first hit is already a kill and draws the ring around it.
    EXPECT_EQ(board.TakePlayersShot({0, 0}), ShotOutcome::Kill);
    // The column comes first in a position: {2, 0} is the third cell of the top row, the "o" in
    // "X~o".
    EXPECT_EQ(board.TakePlayersShot({2, 0}), ShotOutcome::Miss);
    EXPECT_EQ(BoardRows(board), FullRows({"X~o", "~~"}));
    EXPECT_EQ(board.State(), BoardState::Aiming);
    board.Clear();
    EXPECT_EQ(BoardRows(board), FullRows({}));
}

} // namespace
