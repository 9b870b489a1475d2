// The controller's named operations, the rating, and a new board.
#include "recorder.h"
#include "tests/support/boardtext.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

TEST(NewBoard, IsEmptyIdleWaterReadyForTheFourDecker) {
    const CBoard board;
    EXPECT_EQ(BoardRows(board), FullRows({}));
    EXPECT_EQ(board.m_state, BOARD_IDLE);
    EXPECT_EQ(board.m_shipLength, 4);
    EXPECT_EQ(board.m_direction, DIR_RIGHT);
    EXPECT_EQ(board.m_cursorX, -1);
    EXPECT_EQ(board.m_cursorY, -1);
    EXPECT_FALSE(board.m_outlineVisible);
    EXPECT_EQ(board.m_hits + board.m_shots + board.m_kills + board.m_placedCount, 0);
    EXPECT_EQ(board.m_lastShotCol, -1);
    EXPECT_EQ(board.m_lastShotRow, -1);
    EXPECT_EQ(board.Accuracy(), 0);
}

// What an operation leaves of the board's fleet, counters and placement.
enum class Leaves { EVERYTHING, EMPTY_BOARD, RANDOM_FLEET };

struct CommandCase {
    const char* name;
    bool (*run)(CBoard& board); // the operation; true for one that answers nothing
    BoardState stateAfter;
    Leaves leaves;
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

void MakeBusy(CBoard& board) {
    DrawBoard(board, BUSY_BOARD);
    board.m_state = BOARD_AWAITING;
    board.m_shipLength = 3;
    board.m_placedCount = 1;
    board.m_direction = DIR_DOWN;
    board.m_cursorX = 40;
    board.m_cursorY = 60;
    board.m_outlineVisible = true;
    board.m_hits = 2;
    board.m_shots = 3;
    board.m_kills = 1;
}

class CommandTable : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandTable, ChangesStateBoardAndCountersAsItsCodeSays) {
    const CommandCase& c = GetParam();
    RecordedBoard rig(MODE_OWN_BOARD);
    CBoard& board = rig.board;
    MakeBusy(board);

    EXPECT_EQ(c.run(board), c.result);

    EXPECT_EQ(board.m_state, c.stateAfter);
    EXPECT_EQ(rig.recorder.log,
              c.repaints ? std::vector<std::string>{"invalidate"} : std::vector<std::string>{});
    switch (c.leaves) {
    case Leaves::EVERYTHING:
        EXPECT_EQ(BoardRows(board), FullRows(BUSY_BOARD));
        EXPECT_EQ(board.m_shipLength, 3);
        EXPECT_EQ(board.m_placedCount, 1);
        EXPECT_EQ(board.m_direction, DIR_DOWN);
        EXPECT_EQ(board.m_cursorX, 40);
        EXPECT_TRUE(board.m_outlineVisible);
        EXPECT_EQ(board.m_hits, 2);
        EXPECT_EQ(board.m_shots, 3);
        EXPECT_EQ(board.m_kills, 1);
        return;
    case Leaves::EMPTY_BOARD:
        EXPECT_EQ(BoardRows(board), FullRows({}));
        break;
    case Leaves::RANDOM_FLEET:
        EXPECT_EQ(CountCells(board, CELL_DECK), FLEET_DECKS);
        break;
    }
    EXPECT_EQ(board.m_shipLength, 4);
    EXPECT_EQ(board.m_placedCount, 0);
    EXPECT_EQ(board.m_direction, DIR_RIGHT);
    EXPECT_EQ(board.m_cursorX, -1);
    EXPECT_EQ(board.m_cursorY, -1);
    EXPECT_FALSE(board.m_outlineVisible);
    EXPECT_EQ(board.m_hits, 0);
    EXPECT_EQ(board.m_shots, 0);
    EXPECT_EQ(board.m_kills, 0);
}

template <void (CBoard::*operation)()> bool Run(CBoard& board) {
    (board.*operation)();
    return true;
}

const CommandCase COMMANDS[] = {
    {"StartPlacing", Run<&CBoard::StartPlacing>, BOARD_PLACING, Leaves::EMPTY_BOARD, true, true},
    {"RestoreIncompleteFleet", [](CBoard& board) { return board.RestoreFleet(); }, BOARD_AWAITING,
     Leaves::EVERYTHING, false, false},
    {"ComputerFleet", Run<&CBoard::PlaceComputerFleet>, BOARD_IDLE, Leaves::RANDOM_FLEET, true,
     true},
    {"Aim", Run<&CBoard::Aim>, BOARD_AIMING, Leaves::EVERYTHING, false, true},
    {"Clear", Run<&CBoard::Clear>, BOARD_IDLE, Leaves::EMPTY_BOARD, true, true},
    {"Stop", Run<&CBoard::Stop>, BOARD_IDLE, Leaves::EVERYTHING, true, true},
    {"IsPlacedWhileShipsRemain", [](CBoard& board) { return board.IsPlaced(); }, BOARD_AWAITING,
     Leaves::EVERYTHING, false, false},
};

INSTANTIATE_TEST_SUITE_P(Operations, CommandTable, testing::ValuesIn(COMMANDS), CaseName());

TEST(RestoreFleet, TurnsAPlayedHandFleetBackIntoTheFleetAsPlaced) {
    RecordedBoard rig(MODE_OWN_BOARD);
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
    board.m_shipLength = 0;
    board.m_state = BOARD_AIMING;
    board.m_hits = 3;
    board.m_shots = 6;
    board.m_kills = 1;

    EXPECT_TRUE(board.RestoreFleet());

    // The miss on the wounded ship's border comes back as water, not border.
    EXPECT_EQ(BoardRows(board), FullRows({
                                    "---.----",
                                    "-#--###-",
                                    "--------",
                                }));
    EXPECT_EQ(board.m_hits, 0);
    EXPECT_EQ(board.m_shots, 0);
    EXPECT_EQ(board.m_kills, 0);
    EXPECT_EQ(board.m_state, BOARD_AIMING);
    EXPECT_EQ(board.m_shipLength, 0);
    EXPECT_TRUE(board.IsPlaced());
    EXPECT_EQ(rig.recorder.log, std::vector<std::string>{"invalidate"});
}

struct AccuracyCase {
    int hits;
    int shots;
    int rating;
};

TEST(Accuracy, IsHitsPerHundredShotsTruncated) {
    const AccuracyCase cases[] = {
        {0, 0, 0}, {0, 7, 0}, {1, 3, 33}, {2, 3, 66}, {20, 29, 68}, {20, 20, 100},
    };
    for (const AccuracyCase& c : cases) {
        CBoard board;
        board.m_hits = c.hits;
        board.m_shots = c.shots;
        EXPECT_EQ(board.Accuracy(), c.rating) << c.hits << " hits in " << c.shots << " shots";
    }
}

TEST(Notifications, NeedNeitherOwnerNorWindow) {
    CBoard board;
    board.SetMode(MODE_ENEMY_BOARD);
    DrawBoard(board, {"#"});
    board.Aim();
    board.OnLeftButton(5, 5);
    board.OnLeftButton(45, 5);
    EXPECT_EQ(BoardRows(board), FullRows({"X~o", "~~"}));
    EXPECT_EQ(board.m_state, BOARD_IDLE);
    board.Clear();
    EXPECT_EQ(BoardRows(board), FullRows({}));
}

} // namespace
