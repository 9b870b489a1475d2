// The computer's levels as players: what each may read of the board, that
// each finishes a ship it hit, whole games at each level, hard's own fleet,
// and what hard learns from a player's past fleets.
#include "boardtext.h"
#include "case_name.h"
#include "computerlevel.h"
#include "fleetlayouts.h"
#include "hardcomputer.h"
#include "normalcomputer.h"
#include "recorder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

constexpr std::uint64_t SEED = 11;
constexpr int MAX_TURNS = 100;

std::string Name(ComputerLevel level) {
    return std::string(LevelKey(level));
}

// The first shot of a level's turn on a board drawn so.
// A history of a player who lays every ship lying.
FleetHistory FlatHistory() {
    FastRandom random(2);
    FleetHistory history;
    for (int game = 0; game < 30; ++game) {
        RememberFleet(history, LayOutFleet([](int, Lie lie, const ShipPlace&,
                                              CellSet) { return lie == Lie::Lying; },
                                           random));
    }
    return history;
}

CellPos FirstShot(ComputerLevel level, const Drawing& drawing, const FleetHistory& history = {}) {
    RecordedBoard rig(BoardMode::OwnBoard);
    DrawBoard(rig.board, drawing);
    SeedRandom(7);
    const std::unique_ptr<IComputerPlayer> player = MakeComputerPlayer(level, SEED, history);
    PlayComputerTurn(rig, *player);
    EXPECT_FALSE(rig.recorder.moves.empty());
    return rig.recorder.moves.empty()
               ? CellPos{-1, -1}
               : CellPos{rig.recorder.moves[0].col, rig.recorder.moves[0].row};
}

// Two boards a player sees alike: the same shots and answers, the hidden
// decks elsewhere.
struct SightCase {
    const char* name;
    Drawing oneFleet;
    Drawing another;
};

const SightCase SIGHTS[] = {
    {"NothingShotYet",
     {"#.#.#.#", "", "####", "", "..###"},
     {"", ".#", "", "......####", "", "#.#.#"}},
    {"MissesAndAWound", FromRow(2, {"o..o", ".x#", "..o", "", "#...#"}),
     FromRow(2, {"o..o", ".x", ".#o", "", "...#.#"})},
    {"ASunkShipAndItsRing", {"XX~o", "~~~", "", "...#", "......#"}, {"XX~o", "~~~", "", "", "#.#"}},
};

class HiddenDecks : public testing::TestWithParam<SightCase> {};

// Easy and hard read the board as a player sees it: decks that were never
// hit make no difference to where they fire.
TEST_P(HiddenDecks, MakeNoDifferenceToEasyAndHard) {
    for (const ComputerLevel level : {ComputerLevel::Easy, ComputerLevel::Hard}) {
        EXPECT_EQ(MakeComputerPlayer(level, SEED, {})->GetSight(), Sight::PlayersView);
        EXPECT_EQ(FirstShot(level, GetParam().oneFleet), FirstShot(level, GetParam().another))
            << Name(level);
    }
    const FleetHistory flat = FlatHistory();
    EXPECT_EQ(FirstShot(ComputerLevel::Hard, GetParam().oneFleet, flat),
              FirstShot(ComputerLevel::Hard, GetParam().another, flat))
        << "hard with a history";
}

INSTANTIATE_TEST_SUITE_P(Boards, HiddenDecks, testing::ValuesIn(SIGHTS), CaseName());

// Whole games of a level against random fleets: every shot at an open cell,
// and while a hit ship floats every shot beside a hit, until all ten sink.
class LevelGame : public testing::TestWithParam<ComputerLevel> {};

TEST_P(LevelGame, FinishesEveryShipItHitsAndSinksTheWholeFleet) {
    for (unsigned seed = 0; seed < 12; ++seed) {
        RecordedBoard rig(BoardMode::OwnBoard);
        rig.recorder.seed = seed;
        rig.board.PlaceComputerFleet();
        const std::unique_ptr<IComputerPlayer> player = MakeComputerPlayer(GetParam(), seed, {});
        Drawing before = BoardRows(rig.board);
        rig.recorder.onMove = [&](const MoveRecord& move) {
            const char cell = before[move.row][move.col];
            EXPECT_TRUE(cell == '.' || cell == '-' || cell == '#') << "held " << cell;
            bool wounded = false;
            bool beside = false;
            for (int r = 0; r < BOARD_SIZE; ++r) {
                for (int c = 0; c < BOARD_SIZE; ++c) {
                    if (before[r][c] == 'x') {
                        wounded = true;
                        beside = beside || std::abs(c - move.col) + std::abs(r - move.row) == 1;
                    }
                }
            }
            EXPECT_TRUE(!wounded || beside)
                << "seed " << seed << ": " << move.col << "," << move.row << " while a ship floats";
            before = BoardRows(rig.board);
        };
        for (int turn = 0; turn < MAX_TURNS && !rig.board.IsFleetSunk(); ++turn) {
            PlayComputerTurn(rig, *player);
        }
        EXPECT_EQ(rig.board.Kills(), FLEET_SHIPS) << "seed " << seed;
        EXPECT_EQ(rig.recorder.log.back(), "Lost");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGame, testing::ValuesIn(COMPUTER_LEVELS),
                         [](const auto& level) { return Name(level.param); });

// The same seed replays the same game, shot for shot.
TEST(LevelGame, SameSeedPlaysTheSameShots) {
    const FleetHistory flat = FlatHistory();
    for (const auto& [level, history] :
         {std::pair{ComputerLevel::Easy, FleetHistory{}},
          std::pair{ComputerLevel::Hard, FleetHistory{}}, std::pair{ComputerLevel::Hard, flat}}) {
        std::vector<std::string> logs[2];
        for (std::vector<std::string>& log : logs) {
            RecordedBoard rig(BoardMode::OwnBoard);
            rig.recorder.seed = 5;
            rig.board.PlaceComputerFleet();
            const std::unique_ptr<IComputerPlayer> player =
                MakeComputerPlayer(level, SEED, history);
            for (int turn = 0; turn < 5; ++turn) {
                PlayComputerTurn(rig, *player);
            }
            log = rig.recorder.log;
        }
        EXPECT_EQ(logs[0], logs[1])
            << Name(level) << " with " << history.fleets.size() << " fleets";
    }
}

TEST(LevelKeys, NameEachLevelAndNothingElse) {
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        EXPECT_EQ(LevelFromKey(LevelKey(level)), level);
    }
    EXPECT_EQ(LevelKey(ComputerLevel::Normal), "normal");
    for (const char* key : {"", "Hard", "expert", "normal "}) {
        EXPECT_EQ(LevelFromKey(key), std::nullopt) << key;
    }
    EXPECT_FALSE(IsRatedLevel(ComputerLevel::Easy));
    EXPECT_TRUE(IsRatedLevel(ComputerLevel::Normal));
    EXPECT_TRUE(IsRatedLevel(ComputerLevel::Hard));
}

TEST(ComputerFleet, EveryLevelLaysAWholeFleetCountedAsRandom) {
    for (const ComputerLevel level : COMPUTER_LEVELS) {
        for (unsigned seed = 0; seed < 40; ++seed) {
            RecordedBoard rig(BoardMode::EnemyBoard);
            rig.recorder.seed = seed;
            DrawBoard(rig.board, {"xXo~"});
            BoardPosition aiming = rig.board.Position();
            aiming.state = BoardState::Aiming;
            rig.board.SetPosition(aiming);
            LayComputerFleet(level, rig.board, seed);
            EXPECT_TRUE(IsWholeFleet(FleetOf(rig.board))) << Name(level) << " seed " << seed;
            EXPECT_EQ(CountCells(rig.board, CELL_DECK), FLEET_DECKS);
            EXPECT_EQ(CountCells(rig.board, CELL_HIT) + CountCells(rig.board, CELL_MISS), 0);
            EXPECT_EQ(rig.board.State(), BoardState::Idle);
            EXPECT_FALSE(rig.board.IsPlaced()) << "not placed by hand";
        }
    }
}

// A player who keeps hiding the same fleet, in the open sea where hard looks
// for no ship of a player it does not know, is found sooner once hard has
// seen that fleet a few times.
TEST(HardLearning, FindsAPlayersUsualFleetSooner) {
    CBoard favourite;
    DrawBoard(favourite, {"", ".####..##.", "", ".###..#.#.", "", ".##..###..", "", ".#..##..#."});
    const CellSet fleet = FleetOf(favourite);
    ASSERT_TRUE(IsWholeFleet(fleet));
    FleetHistory history;
    for (int game = 0; game < 30; ++game) {
        RememberFleet(history, fleet);
    }
    int knowing = 0;
    int fresh = 0;
    for (std::uint64_t game = 0; game < 24; ++game) {
        CHardComputer learnt(game, history);
        CHardComputer unknowing(game);
        knowing += ShotsToSink(learnt, fleet);
        fresh += ShotsToSink(unknowing, fleet);
    }
    EXPECT_LT(knowing, fresh - 24 * 10) << "ten shots a game sooner at least";
}

} // namespace
