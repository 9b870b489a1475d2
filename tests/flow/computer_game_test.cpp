// Whole games against the computer at each level, headless: the player
// fires row by row at what is not yet shot, the computer answers each miss
// with its turn, and the game ends once with every shot in the log.
#include "case_name.h"
#include "flow_fixture.h"

#include <set>
#include <utility>

namespace {

using namespace flowtest;

class ComputerGameTest : public GameControllerTest,
                         public ::testing::WithParamInterface<ComputerLevel> {};

TEST_P(ComputerGameTest, PlaysToOneEndByTheTurnRules) {
    StartSingleGame(GetParam());
    const auto unshot = [](CellCode code) {
        return code == CELL_WATER || code == CELL_BORDER || code == CELL_DECK;
    };
    for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE && m_controller.Mode() != GameMode::Over;
         ++cell) {
        const CellPos pos{cell % BOARD_SIZE, cell / BOARD_SIZE};
        if (unshot(m_enemy.Cell(pos.col, pos.row))) {
            FireAt(pos);
        }
    }
    ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    const Calls calls = m_view.Take();
    const auto ends = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("message won") || call.starts_with("message lost");
    });
    EXPECT_EQ(ends, 1);
    const bool won = m_enemy.IsFleetSunk();
    EXPECT_NE(won, m_own.IsFleetSunk());
    EXPECT_EQ(m_view.log.size(), static_cast<std::size_t>(m_enemy.Shots() + m_own.Shots()));

    // A side fires again after a hit and hands the turn over after a miss;
    // the computer never fires at a cell twice.
    std::set<std::pair<int, int>> computersCells;
    for (std::size_t i = 0; i + 1 < m_view.log.size(); ++i) {
        const MoveRecord& move = m_view.log[i];
        const bool sameShooter = move.shooter == m_view.log[i + 1].shooter;
        EXPECT_EQ(sameShooter, move.result != ShotOutcome::Miss) << "move " << i;
    }
    for (const MoveRecord& move : m_view.log) {
        if (move.shooter == Shooter::Computer) {
            EXPECT_TRUE(computersCells.insert({move.col, move.row}).second)
                << move.col << "," << move.row;
        }
    }
    const auto heard = std::count(calls.begin(), calls.end(), "cue shot");
    EXPECT_EQ(heard, static_cast<long>(m_view.log.size()) - (won ? 1 : 0))
        << "the winning shot is heard as the win";
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerGameTest, ::testing::ValuesIn(COMPUTER_LEVELS),
                         [](const auto& level) { return std::string(LevelKey(level.param)); });

} // namespace
