// The game's flow headless: the ends of a game, a won game's row, the rules
// a network game adds, and the player's fleets kept for the hard computer.
#include "case_name.h"
#include "fleethistoryfile.h"
#include "fleetlayouts.h"
#include "flow_fixture.h"
#include "folder_files.h"

#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

using namespace flowtest;

// What a finished game shows before its box, and the box.
Calls EndCalls(const std::string& message) {
    return {"repaint counters", "paint now", "status -",
            message.rfind("won", 0) == 0 ? "cue won" : "cue lost", "message " + message + " over"};
}

// The calls from the first of the end's on.
Calls FromTheEnd(const Calls& calls) {
    const auto end = std::find(calls.begin(), calls.end(), "paint now");
    return {end == calls.begin() ? end : end - 1, calls.end()};
}

struct WinCase {
    const char* name;
    bool network; // after a game against the computer at level; else won at it
    ComputerLevel level;
    int hits; // before the winning shot against the computer
    int shots;
    int rating;
    bool rated; // the name dialog opens
};

void PrintTo(const WinCase& c, std::ostream* out) {
    *out << c.name;
}

class WonGameTest : public GameControllerTest, public ::testing::WithParamInterface<WinCase> {};

// The rating is the player's accuracy, kept with the win; the name dialog
// opens after the box, for a rating above 0 that the level rates. Against
// the computer the winning shot joins the log after all that, heard only as
// the win.
TEST_P(WonGameTest, ShowsTheEndThenTheRatingThenMaybeTheNameDialog) {
    const WinCase& c = GetParam();
    StartSingleGame(c.level);
    if (c.network) {
        // The level of the last game against the computer rates no network win.
        JoinNetworkGame(NetRole::Server);
        SetPlayersShots(c.hits, c.shots);
        m_controller.OnPeerVerdict(Verdict::Won);
    } else {
        WinWithTheNextShot(c.hits, c.shots);
    }
    Calls expected = EndCalls("won " + std::to_string(c.rating));
    if (c.rated) {
        expected.push_back("open save");
    }
    if (!c.network) {
        expected.push_back(MoveOf(Shooter::Player));
    }
    EXPECT_EQ(FromTheEnd(m_view.Take()), expected);
    EXPECT_EQ(m_controller.WonRating(), c.rating);
    EXPECT_EQ(m_controller.Mode(), GameMode::Over);
    EXPECT_FALSE(m_controller.LevelShown());
    EXPECT_EQ(m_enemy.State(), BoardState::Idle);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndRatings, WonGameTest,
    ::testing::Values(WinCase{"Normal", false, ComputerLevel::Normal, 6, 8, 77, true},
                      WinCase{"Hard", false, ComputerLevel::Hard, 6, 8, 77, true},
                      WinCase{"EasyIsNotRated", false, ComputerLevel::Easy, 6, 8, 77, false},
                      WinCase{"NetworkWin", true, ComputerLevel::Easy, 20, 40, 50, true},
                      WinCase{"NetworkRatingZero", true, ComputerLevel::Normal, 0, 0, 0, false}),
    CaseName());

// Fired at every deck: the box of the end comes with a rating of 100.
TEST_F(GameControllerTest, AWholeWinAgainstTheComputer) {
    StartSingleGame();
    for (int shot = 0; shot < FLEET_DECKS && m_controller.Mode() != GameMode::Over; ++shot) {
        FireAtFirst(CELL_DECK);
    }
    ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    const Calls calls = m_view.Take();
    EXPECT_TRUE(InOrder(calls, EndCalls("won 100")));
    EXPECT_EQ(m_view.log.size(), static_cast<std::size_t>(FLEET_DECKS));
    EXPECT_EQ(m_own.Shots(), 0) << "every shot hit: the computer never fired";
    FireAtFirst(CELL_WATER);
    EXPECT_EQ(m_view.log.size(), static_cast<std::size_t>(FLEET_DECKS)) << "the game is over";
}

// A loss stops the enemy board; the computer's ships that were never sunk
// show after the box, a network opponent's never. The shot that sank the
// last ship is logged and heard before.
TEST_F(GameControllerTest, ALossShowsTheComputersSurvivorsOnly) {
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "computer");
        if (network) {
            JoinNetworkGame(NetRole::Client);
            SetPlayersShots(1, 4);
            m_controller.OnPeerVerdict(Verdict::Lost);
            EXPECT_EQ(m_view.Take(), EndCalls("lost 25"));
        } else {
            StartSingleGame();
            SetPlayersShots(1, 3);
            LoseToTheComputersNextShot();
            const Calls calls = m_view.Take();
            EXPECT_EQ(FromTheEnd(calls), EndCalls("lost 25"));
            EXPECT_TRUE(InOrder(calls, {MoveOf(Shooter::Computer), "cue shot", "paint now"}));
        }
        EXPECT_EQ(m_enemy.State(), BoardState::Idle);
        EXPECT_EQ(m_enemy.AreSurvivorsShown(), !network);
        EXPECT_EQ(m_controller.WonRating(), 0) << "only a win sets the rating";
        EXPECT_FALSE(m_controller.ShowsTurnText());
    }
}

// The fleets of past games against the computer are kept beside the table,
// one per game at any level; a network game keeps none.
class FleetHistoryTest : public GameControllerTest {
protected:
    FleetHistoryTest() : GameControllerTest(HistoryPath()) {}
    ~FleetHistoryTest() override { std::filesystem::remove(HistoryPath()); }

    // Each case a file of its own: the cases run side by side in one folder.
    static std::string HistoryPath() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return (std::filesystem::current_path() / (name + "_fleets.txt")).string();
    }
};

TEST_F(FleetHistoryTest, EachGameAgainstTheComputerAddsThePlayersFleet) {
    std::filesystem::remove(HistoryPath());
    JoinNetworkGame(NetRole::Server);
    m_controller.OnPeerVerdict(Verdict::Won);
    EXPECT_TRUE(LoadFleetHistory(HistoryPath()).value().fleets.empty());

    StartSingleGame(ComputerLevel::Easy);
    const CellSet fleet = FleetOf(m_own);
    LoseToTheComputersNextShot();
    ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    StartSingleGame(ComputerLevel::Hard);
    WinWithTheNextShot(0, 0);
    ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    const FleetHistory history = LoadFleetHistory(HistoryPath()).value();
    ASSERT_EQ(history.fleets.size(), 2u);
    EXPECT_EQ(history.fleets.back(), FleetOf(m_own));
    EXPECT_EQ(history.fleets.front(), fleet) << "the fleet as placed, before the loss";
}

// A history this version cannot read (here one wrong byte) stays as it is,
// and the player hears once that the computer does not learn.
TEST_F(FleetHistoryTest, AFileThatCannotBeReadIsLeftAsItIsAndToldOnce) {
    const std::string damaged = "kelvora fleets 1\n" + std::string(99, '0') + "x\n";
    std::ofstream(HistoryPath(), std::ios::binary) << damaged;
    int told = 0;
    const auto countTold = [this, &told] {
        for (const std::string& call : m_view.Take()) {
            told += call.starts_with("message fleets not kept") ? 1 : 0;
        }
    };
    StartSingleGame(ComputerLevel::Hard);
    WinWithTheNextShot(0, 0);
    countTold();
    StartSingleGame(ComputerLevel::Easy);
    LoseToTheComputersNextShot();
    countTold();
    std::ifstream file(HistoryPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged);
    EXPECT_EQ(told, 1);
}

// Nothing the history's file stands beside is written through: neither a
// link in its own place nor one where a temporary file might be made.
TEST_F(FleetHistoryTest, WritesThroughNoLink) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = HistoryPath() + ".elsewhere";
    testsupport::WriteFile(elsewhere, "not ours\n");
    const std::vector<fs::path> links = {HistoryPath(), HistoryPath() + ".new"};
    for (const fs::path& link : links) {
        fs::remove(HistoryPath());
        fs::create_symlink(elsewhere, link);
        StartSingleGame(ComputerLevel::Hard);
        LoseToTheComputersNextShot();
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(testsupport::FileBytes(elsewhere), "not ours\n") << link;
        fs::remove(link);
    }
    fs::remove(elsewhere);
}

} // namespace
