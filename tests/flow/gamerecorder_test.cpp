#include "fleetlayouts.h"
#include "flow_fixture.h"
#include "folder_files.h"
#include "fresh_directory.h"
#include "gamerecorder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace flowtest {
namespace {

constexpr std::int64_t START = 1'800'000'000;

// The controller with a recorder that keeps its record in a folder of its
// own, on a clock that moves a second at each look, and what it told.
class RecorderTest : public GameControllerTest {
protected:
    RecorderTest() {
        m_controller.Observe(m_recorder);
        m_recorder.OnRecorded([this](const RecordNews& news) { m_news.push_back(news); });
    }

    GameRecords Kept() const { return LoadGameRecord(m_path).games; }

    // The player fires until the game is over: first at water, then at
    // the computer's decks one after another.
    void PlayToTheEnd(int misses) {
        for (int shot = 0; shot < misses && m_controller.Mode() == GameMode::VsComputer; ++shot) {
            FireAtFirst(CELL_WATER);
        }
        for (int shot = 0; shot < FLEET_DECKS && m_controller.Mode() == GameMode::VsComputer;
             ++shot) {
            FireAtFirst(CELL_DECK);
        }
        ASSERT_EQ(m_controller.Mode(), GameMode::Over);
    }

    testsupport::FreshDirectory m_folder;
    const std::string m_path = (m_folder.Path() / RECORD_FILE_NAME).string();
    std::int64_t m_now = START;
    CGameRecorder m_recorder{m_path, [this] {
                                 return m_now++;
                             }};
    std::vector<RecordNews> m_news;
};

// The game's tallies are counted from its shots, and checked here against
// the boards' own counters.
TEST_F(RecorderTest, KeepsAGamePlayedToItsEnd) {
    StartSingleGame(ComputerLevel::Hard);
    const CellSet fleet = FleetOf(m_own);
    PlayToTheEnd(3);
    const GameRecords kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    const GameRecord& game = kept.front();
    EXPECT_EQ(game.opponent, Opponent::Hard);
    const Outcome outcome = m_enemy.IsFleetSunk() ? Outcome::Won : Outcome::Lost;
    EXPECT_EQ(game.outcome, outcome);
    EXPECT_TRUE(game.playerFirst);
    EXPECT_EQ(game.player, (SideTally{m_enemy.Shots(), m_enemy.Hits(), m_enemy.Kills()}));
    EXPECT_EQ(game.opposing, (SideTally{m_own.Shots(), m_own.Hits(), m_own.Kills()}));
    EXPECT_EQ(game.fleet, fleet);
    EXPECT_EQ(game.firstShots.size(), std::min<std::size_t>(RECORD_FIRST_SHOTS, m_enemy.Shots()));
    EXPECT_EQ(game.firstShots.front(), FirstCell(m_enemy, CELL_MISS).value_or(CellPos{-1, -1}));
    EXPECT_GT(game.endedAt, START);
    ASSERT_EQ(m_news.size(), 1u);
    EXPECT_EQ(m_news[0].state, RecordState::Kept);
    EXPECT_FALSE(m_news[0].newBest) << "the first win beats no best";
}

TEST_F(RecorderTest, TellsWhoFiredFirstAndTheNetworkPeer) {
    m_view.Answer(false);
    StartSingleGame(ComputerLevel::Easy);
    LoseToTheComputersNextShot();
    JoinNetworkGame(NetRole::Client);
    m_controller.OnPeerVerdict(Verdict::Won);
    const GameRecords kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].playerFirst);
    EXPECT_EQ(kept[0].opponent, Opponent::Easy);
    EXPECT_GT(kept[0].opposing.shots, 0) << "the computer's opening shots";
    EXPECT_EQ(kept[1].opponent, Opponent::Network);
    EXPECT_EQ(kept[1].peer, "192.0.2.7");
    EXPECT_FALSE(kept[1].playerFirst) << "the server fires first";
    EXPECT_EQ(kept[1].outcome, Outcome::Won);
    EXPECT_FALSE(m_news[1].newBest) << "no bests on the network";
}

// A peer is kept by the name its hello said, whether the hello came before
// the game (another game on the connection) or during it (the first one);
// a hello without a name leaves the address.
TEST_F(RecorderTest, NamesTheNetworkPeerByItsHello) {
    const std::string vasya = "\xC2\xE0\xF1\xFF \xCF."; // "Вася П." in Windows-1251
    struct Case {
        const char* what;
        std::optional<net::Hello> before;
        std::optional<net::Hello> during;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"no hello", std::nullopt, std::nullopt, "192.0.2.7"},
        {"a hello during the game", std::nullopt, net::Hello{1, 3, vasya}, vasya},
        {"a hello before it", net::Hello{1, 3, vasya}, std::nullopt, vasya},
        {"a hello without a name", std::nullopt, net::Hello{1, 3, ""}, "192.0.2.7"},
    };
    for (const Case& c : cases) {
        m_link.hello = c.before;
        JoinNetworkGame(NetRole::Client);
        if (c.during) {
            m_link.hello = c.during;
            m_controller.OnPeerHello(*c.during);
        }
        m_controller.OnPeerVerdict(Verdict::Won);
        ASSERT_FALSE(Kept().empty()) << c.what;
        EXPECT_EQ(Kept().back().peer, c.kept) << c.what;
        m_link.CloseConnection();
    }
    ASSERT_EQ(Kept().size(), cases.size());
}

// A game another replaced, or the quit ended, is kept as abandoned at its
// last shot; one in which nobody fired is no game.
TEST_F(RecorderTest, KeepsAnAbandonedGameAtItsLastShot) {
    StartSingleGame();
    FireAtFirst(CELL_DECK);
    const std::int64_t lastShot = m_now - 1;
    m_now += 3600;
    StartSingleGame();
    StartSingleGame();
    FireAtFirst(CELL_DECK);
    m_recorder.AbandonOpenGame();
    m_recorder.AbandonOpenGame();
    const GameRecords kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].outcome, Outcome::Abandoned);
    EXPECT_EQ(kept[0].endedAt, lastShot);
    EXPECT_EQ(kept[0].player, (SideTally{1, 1, kept[0].player.sunk}));
    EXPECT_EQ(kept[1].outcome, Outcome::Abandoned);
}

// A peer may make the boards count anything; the record stays readable.
TEST_F(RecorderTest, KeepsATallyThePeerBlewUpWithinBounds) {
    PlaceFleet();
    m_recorder.OnGameStarted({Opponent::Network, "peer", true, FleetOf(m_own)});
    m_recorder.OnGameEnded(Outcome::Lost, {40, 20, 10}, {150, 120, 12});
    ASSERT_EQ(m_news.size(), 1u);
    EXPECT_EQ(m_news[0].state, RecordState::Kept);
    const GameRecords kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].opposing, (SideTally{100, 100, 10}));
}

// A record it cannot read is left as it is, said after each game, and the
// game plays on.
TEST_F(RecorderTest, LeavesADamagedRecordAsItIs) {
    testsupport::WriteFile(m_path, "kelvora games 1\nnot a game\n");
    for (int game = 0; game < 2; ++game) {
        StartSingleGame();
        LoseToTheComputersNextShot();
    }
    ASSERT_EQ(m_news.size(), 2u);
    EXPECT_EQ(m_news[1].state, RecordState::Damaged);
    EXPECT_EQ(testsupport::FileBytes(m_path), "kelvora games 1\nnot a game\n");
    EXPECT_EQ(testsupport::NamesIn(m_folder.Path()).size(), 1u);
    EXPECT_EQ(m_controller.Mode(), GameMode::Over);
}

} // namespace
} // namespace flowtest
