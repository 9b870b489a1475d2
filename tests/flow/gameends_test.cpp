// The game's flow headless: the ends of a game, a won game's row, the rules
// a network game adds, and the player's fleets kept for the hard computer.
#include "case_name.h"
#include "fleethistoryfile.h"
#include "fleetlayouts.h"
#include "flow_fixture.h"

#include <filesystem>
#include <ostream>

namespace {

using namespace flowtest;

// What a finished game shows before its box, and the box.
Calls EndCalls(const std::string& message) {
    return {"repaint counters", "paint now", "status -",
            message.rfind("won", 0) == 0 ? "cue won" : "cue lost", "message " + message + " over"};
}

struct WinCase {
    const char* name;
    bool network; // after a game against the computer at level; else won at it
    ComputerLevel level;
    int hits;
    int shots;
    bool rated; // the name dialog opens
};

void PrintTo(const WinCase& c, std::ostream* out) {
    *out << c.name;
}

class WonGameTest : public GameControllerTest, public ::testing::WithParamInterface<WinCase> {};

// The rating is the player's accuracy, kept with the win; the name dialog
// opens after the box, for a rating above 0 that the level rates.
TEST_P(WonGameTest, ShowsTheEndThenTheRatingThenMaybeTheNameDialog) {
    const WinCase& c = GetParam();
    if (c.network) {
        // The level of the last game against the computer rates no network win.
        StartSingleGame(c.level);
        PlaceFleet();
        m_controller.OnConnected(NetRole::Server);
    } else {
        StartSingleGame(c.level);
    }
    SetPlayersShots(c.hits, c.shots);
    m_view.Take();
    if (c.network) {
        m_controller.OnVerdict(Verdict::Won);
    } else {
        m_controller.OnWon();
    }
    const int rating = c.shots > 0 ? c.hits * 100 / c.shots : 0;
    Calls expected = EndCalls("won " + std::to_string(rating));
    if (c.rated) {
        expected.push_back("open save");
    }
    EXPECT_EQ(m_view.Take(), expected);
    EXPECT_EQ(m_controller.WonRating(), rating);
    EXPECT_EQ(m_controller.Mode(), GameMode::Over);
    EXPECT_FALSE(m_controller.LevelShown());
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndRatings, WonGameTest,
    ::testing::Values(WinCase{"Normal", false, ComputerLevel::Normal, 7, 9, true},
                      WinCase{"Hard", false, ComputerLevel::Hard, 7, 9, true},
                      WinCase{"EasyIsNotRated", false, ComputerLevel::Easy, 7, 9, false},
                      WinCase{"RatingZero", false, ComputerLevel::Normal, 0, 0, false},
                      WinCase{"NetworkWin", true, ComputerLevel::Easy, 20, 40, true},
                      WinCase{"NetworkRatingZero", true, ComputerLevel::Normal, 0, 0, false}),
    CaseName());

// Fired at every deck: the box of the end comes with a rating of 100, and the
// last shot is logged after it, heard only as the end.
TEST_F(GameControllerTest, AWholeWinAgainstTheComputer) {
    StartSingleGame();
    for (int shot = 0; shot < FLEET_DECKS && m_controller.Mode() != GameMode::Over; ++shot) {
        FireAtFirst(CELL_DECK);
    }
    ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    const Calls calls = m_view.Take();
    Calls end = EndCalls("won 100");
    end.insert(end.end(), {"open save", MoveOf(Shooter::Player)});
    ASSERT_GE(calls.size(), end.size());
    EXPECT_EQ((Calls{calls.end() - static_cast<std::ptrdiff_t>(end.size()), calls.end()}), end);
    EXPECT_EQ(m_view.moves, FLEET_DECKS);
    EXPECT_EQ(m_own.Shots(), 0) << "every shot hit: the computer never fired";
}

// A loss stops the enemy board; the computer's ships that were never sunk
// show after the box, a network opponent's never.
TEST_F(GameControllerTest, ALossShowsTheComputersSurvivorsOnly) {
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "computer");
        if (network) {
            PlaceFleet();
            m_controller.OnConnected(NetRole::Client);
            m_enemy.Aim();
        } else {
            StartSingleGame();
        }
        SetPlayersShots(1, 4);
        m_view.Take();
        if (network) {
            m_controller.OnVerdict(Verdict::Lost);
        } else {
            m_controller.OnLost();
        }
        EXPECT_EQ(m_view.Take(), EndCalls("lost 25"));
        EXPECT_EQ(m_enemy.State(), BoardState::Idle);
        EXPECT_EQ(m_enemy.AreSurvivorsShown(), !network);
        EXPECT_EQ(m_controller.WonRating(), 0) << "only a win sets the rating";
    }
}

// The shot that ends a game is heard with the end; after it, moves are
// logged in silence.
TEST_F(GameControllerTest, MovesAreHeardWhileAGameRuns) {
    StartSingleGame();
    m_controller.OnMove(MoveRecord{1, 2, RESULT_WOUND, Shooter::Player});
    EXPECT_EQ(m_view.Take(), (Calls{MoveOf(Shooter::Player), "cue shot"}));
    m_controller.OnLost();
    m_view.Take();
    m_controller.OnMove(MoveRecord{1, 2, RESULT_KILL, Shooter::Computer});
    EXPECT_EQ(m_view.Take(), Calls{MoveOf(Shooter::Computer)});
}

TEST_F(GameControllerTest, AConnectionSetsModeTurnAndTheBoardsNetworkPlay) {
    struct Case {
        NetRole role;
        bool myTurn;
    };
    for (const Case& c : {Case{NetRole::Server, true}, Case{NetRole::Client, false}}) {
        SCOPED_TRACE(c.role == NetRole::Server ? "server" : "client");
        PlaceFleet();
        m_controller.OnServerCreated();
        EXPECT_EQ(m_controller.Mode(), GameMode::Over) << "no game while the server waits";
        m_controller.OnConnected(c.role);
        EXPECT_EQ(m_controller.Mode(), GameMode::Network);
        EXPECT_EQ(m_controller.IsMyTurn(), c.myTurn);
        EXPECT_EQ(m_controller.IsPeersTurn(), !c.myTurn);
        EXPECT_TRUE(m_own.IsNetworkGame());
        EXPECT_TRUE(m_enemy.IsNetworkGame());

        m_controller.OnConnectionLost();
        EXPECT_EQ(m_controller.Mode(), GameMode::Over);
        EXPECT_FALSE(m_controller.IsPeersTurn()) << "no game, no peer's turn";
        EXPECT_FALSE(m_own.IsNetworkGame());
        EXPECT_FALSE(m_enemy.IsNetworkGame());
        EXPECT_TRUE(m_view.Take().empty()) << "the network layer repaints the strip";
    }
}

TEST_F(GameControllerTest, AGameNeedsAWholeFleetAndAServerWaitsWithoutAGame) {
    EXPECT_FALSE(m_controller.HasWholeFleet());
    m_controller.OnMenuCommand(MenuCommand::Ships);
    EXPECT_FALSE(m_controller.HasWholeFleet());
    ASSERT_TRUE(m_own.FillFleetAtRandom());
    EXPECT_TRUE(m_controller.HasWholeFleet());

    m_link.listening = true;
    EXPECT_FALSE(m_controller.IsWaitingForOpponent()) << "still placing";
    m_controller.OnServerCreated();
    EXPECT_TRUE(m_controller.IsWaitingForOpponent());
    m_link.playing = true;
    EXPECT_FALSE(m_controller.IsWaitingForOpponent());
}

// The player's click on the peer's board goes out as a shot and waits for
// the answer; the peer's miss passes the turn; the peer's shot at the own
// board goes back as its answer.
TEST_F(GameControllerTest, ShotsAndAnswersOfANetworkGameReachTheLink) {
    PlaceFleet();
    m_controller.OnConnected(NetRole::Server);
    m_enemy.Aim();
    m_enemy.OnLeftButton(4 * CELL_PIXELS + 5, 3 * CELL_PIXELS + 5);
    EXPECT_EQ(m_link.sent, std::vector<std::string>{"shot 4,3"});
    EXPECT_TRUE(m_enemy.AwaitsAnswer());
    m_view.Take();

    ASSERT_EQ(m_enemy.ApplyShotResult(NET_MISS), AnswerOutcome::Taken);
    EXPECT_FALSE(m_controller.IsMyTurn());
    EXPECT_EQ(m_controller.Turn(), TurnText::Opponents);
    EXPECT_EQ(m_view.Take(), (Calls{"repaint turn text", MoveOf(Shooter::Player), "cue shot"}));

    m_link.sent.clear();
    const std::optional<CellPos> water = FirstCell(m_own, CELL_WATER);
    ASSERT_TRUE(water);
    m_own.OpponentShot(water->col, water->row);
    EXPECT_EQ(m_link.sent, std::vector<std::string>{"answer " + std::to_string(NET_MISS)});
    EXPECT_TRUE(m_controller.IsMyTurn()) << "the peer missed";
    EXPECT_EQ(m_view.Take(), (Calls{"status yours", MoveOf(Shooter::Opponent), "cue shot"}));
    EXPECT_EQ(m_enemy.State(), BoardState::Aiming);
}

TEST_F(GameControllerTest, ANewNetworkGameRestoresTheFleetAndClearsTheEnemyBoard) {
    PlaceFleet();
    const std::optional<CellPos> deck = FirstCell(m_own, CELL_DECK);
    ASSERT_TRUE(deck);
    m_own.OpponentShot(deck->col, deck->row);
    ASSERT_EQ(CountCells(m_own, CELL_DECK), FLEET_DECKS - 1);
    DrawBoard(m_enemy, {"xo"});
    m_view.Take();
    m_controller.OnNewNetworkGame();
    EXPECT_EQ(m_view.Take(), (Calls{"repaint counters", "show new game", "cue new game"}));
    EXPECT_EQ(CountCells(m_own, CELL_DECK), FLEET_DECKS);
    EXPECT_EQ(m_own.Shots(), 0);
    EXPECT_EQ(CountCells(m_enemy, CELL_WATER), BOARD_SIZE * BOARD_SIZE);
    EXPECT_EQ(m_enemy.State(), BoardState::Idle);
}

// What the network layer and its dialog say reaches the view unchanged.
TEST_F(GameControllerTest, TheNetworkDialogsNewsReachTheView) {
    m_controller.OnStatusChanged();
    m_controller.OnServersRefreshed();
    m_controller.FillServerList();
    m_controller.ShowHostAddress("192.0.2.7");
    m_controller.HideNetworkDialog();
    m_controller.OnFleetLost();
    EXPECT_EQ(m_view.Take(), (Calls{"repaint turn text", "fill servers", "fill servers",
                                    "host 192.0.2.7", "hide network"}));
    EXPECT_EQ(m_controller.Mode(), GameMode::Placing) << "the peer declares the end";
}

// The fleets of past games against the computer are kept beside the table,
// one per game at any level; a network game keeps none.
class FleetHistoryTest : public GameControllerTest {
protected:
    FleetHistoryTest() : GameControllerTest(HistoryPath()) {}
    ~FleetHistoryTest() override { std::filesystem::remove(HistoryPath()); }

    static std::string HistoryPath() {
        return (std::filesystem::current_path() / "flow_fleets.txt").string();
    }
};

TEST_F(FleetHistoryTest, EachGameAgainstTheComputerAddsThePlayersFleet) {
    std::filesystem::remove(HistoryPath());
    PlaceFleet();
    m_controller.OnConnected(NetRole::Server);
    m_controller.OnVerdict(Verdict::Won);
    EXPECT_TRUE(LoadFleetHistory(HistoryPath()).fleets.empty());

    StartSingleGame(ComputerLevel::Easy);
    m_controller.OnLost();
    StartSingleGame(ComputerLevel::Hard);
    m_controller.OnWon();
    const FleetHistory history = LoadFleetHistory(HistoryPath());
    ASSERT_EQ(history.fleets.size(), 2u);
    EXPECT_EQ(history.fleets.back(), FleetOf(m_own));
}

} // namespace
