/*
 * Checks the figures drawn from a list of game records: statistics for each opponent, a new
 * personal best, the trend of shots to a win, heat maps of the board and the CSV export. Most
 * tests read one shared evening of games, whose order matters for streaks, trends and the earliest
 * best, so a change to it moves the expected numbers in several tests. The heat map and export
 * tests build their own games.
 */
#include "gamestats.h"
#include "recorded_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Game;
constexpr Opponent EASY = Opponent::Easy;
constexpr Opponent HARD = Opponent::Hard;
constexpr Outcome WON = Outcome::Won;
constexpr Outcome LOST = Outcome::Lost;
constexpr Outcome ABANDONED = Outcome::Abandoned;

// An evening at easy, with a game at hard and one on the network between.
const GameRecords EVENING = {
    Game(EASY, WON, 50, 20, 100),
    Game(HARD, LOST, 90, 12, 150),
    Game(EASY, LOST, 80, 15, 200),
    Game(EASY, WON, 40, 20, 300),
    Game(Opponent::Network, WON, 44, 20, 350),
    Game(EASY, ABANDONED, 10, 3, 400),
    Game(EASY, WON, 45, 20, 500),
    Game(EASY, WON, 40, 20, 600),
};

TEST(GameStats, CountsEachOpponentsGamesApart) {
    struct Case {
        const char* name;
        Opponent opponent;
        OpponentStats stats;
    };
    // The figures stand as played, won, lost, abandoned, win percentage, mean shots of a win, best
    // win, accuracy and streak. At easy 4 wins of 6 give 66.7, rounded to 67, and (50 + 40 + 45 +
    // 40) / 4 gives 43.75. The abandoned game breaks the streak; were it skipped, the streak would
    // be three.
    const std::vector<Case> cases = {
        // Accuracy: 98 hits of 265 shots; the streak W L W A W W is two,
        // and of the two wins in 40 shots the first is the best.
        {"easy", EASY, {6, 4, 1, 1, 67, 43.75, BestGame{40, 300}, 37, 2}},
        {"hard, lost only", HARD, {1, 0, 1, 0, 0, std::nullopt, std::nullopt, 13, 0}},
        {"network", Opponent::Network, {1, 1, 0, 0, 100, 44.0, BestGame{44, 350}, 45, 1}},
        {"normal, never played", Opponent::Normal, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatsAgainst(EVENING, c.opponent), c.stats) << c.name;
    }
}

TEST(GameStats, AGameWithoutShotsHasNoAccuracy) {
    // Without shots there is nothing to divide by, so accuracy has no value. The win percentage is
    // a real 0, because a game was played.
    const OpponentStats stats = StatsAgainst({Game(EASY, ABANDONED, 0, 0)}, EASY);
    EXPECT_EQ(stats.played, 1);
    EXPECT_EQ(stats.winPercent, 0);
    EXPECT_EQ(stats.accuracyPercent, std::nullopt);
}

// Only a computer game won in fewer shots than every win before at its level.
// (The evening's easy best is 40 shots.)
TEST(GameStats, CongratulatesOnlyANewBest) {
    struct Case {
        const char* name;
        GameRecord game;
        std::optional<NewBest> best;
    };
    // A new best carries the level, its shots and the win it beat. An equal count does not beat
    // it, and a first win has nothing to beat: the evening's only game at hard was lost.
    const std::vector<Case> cases = {
        {"fewer shots", Game(EASY, WON, 39, 20), NewBest{EASY, 39, BestGame{40, 300}}},
        {"as many shots", Game(EASY, WON, 40, 20), std::nullopt},
        {"the first win at a level", Game(HARD, WON, 70, 20), std::nullopt},
        {"fewer shots than another level's best", Game(Opponent::Normal, WON, 30, 20),
         std::nullopt},
        {"lost in few shots", Game(EASY, LOST, 20, 10), std::nullopt},
        {"abandoned", Game(EASY, ABANDONED, 5, 5), std::nullopt},
        {"on the network", Game(Opponent::Network, WON, 21, 20), std::nullopt},
    };
    for (const Case& c : cases) {
        // The game is handed over apart from the evening, which holds only the games before it.
        EXPECT_EQ(NewPersonalBest(EVENING, c.game), c.best) << c.name;
    }
}

TEST(GameStats, DrawsTheTrendThroughTheLastWins) {
    const ShotsTrend easy = ShotsToWinTrend(EVENING, EASY);
    // Only wins are taken, in the order played. The slope is a least-squares fit over places 0 to
    // 3: with means 1.5 and 43.75 it is -12.5 / 5 = -2.5 shots a win. The line's height at the
    // first win is then 43.75 + 1.5 * 2.5 = 47.5.
    EXPECT_EQ(easy.shots, (std::vector<int>{50, 40, 45, 40}));
    EXPECT_NEAR(easy.slope, -2.5, 1e-9);
    EXPECT_NEAR(easy.first, 47.5, 1e-9);

    // A single win has no spread to fit a slope to, so the line is level at that win's own 44
    // shots.
    const ShotsTrend one = ShotsToWinTrend(EVENING, Opponent::Network);
    EXPECT_EQ(one.slope, 0.0);
    EXPECT_EQ(one.first, 44.0);
    EXPECT_TRUE(ShotsToWinTrend(EVENING, HARD).shots.empty());

    GameRecords many;
    // The wins take 90 shots down to 61. The last twenty begin at i = 10 with 80 shots and fall by
    // one each time, so the fitted line passes through every point.
    for (int i = 0; i < 30; ++i) {
        many.push_back(Game(HARD, WON, 90 - i, 20, i));
    }
    const ShotsTrend last = ShotsToWinTrend(many, HARD, 20);
    ASSERT_EQ(last.shots.size(), 20u);
    EXPECT_EQ(last.shots.front(), 80) << "the newest wins are kept";
    EXPECT_NEAR(last.slope, -1.0, 1e-9);
    EXPECT_NEAR(last.first, 80.0, 1e-9);
}

TEST(GameStats, HeatMapsCountEachGameOnce) {
    GameRecord first = Game(EASY, WON, 40, 20);
    first.firstShots = {{0, 0}, {9, 9}};
    GameRecord second = Game(HARD, LOST, 70, 10);
    second.firstShots = {{0, 0}};
    const GameRecord none = Game(HARD, ABANDONED, 0, 0);
    const GameRecords games = {first, second, none};

    // The fleet counts in all three games, even in the one without shots. Cells are numbered ten
    // to a row, so 0 is a1 and 10 is b1.
    const HeatMap ships = ShipHeat(games);
    EXPECT_EQ(ships.games, 3);
    EXPECT_EQ(ships.counts[0], 3) << "a deck of the fleet all three laid";
    EXPECT_EQ(ships.counts[10], 0) << "the water below it";
    EXPECT_EQ(ships.Hottest(), 3);

    // Here games counts only those with first shots, so that a share worked out from it is not
    // thinned by the third game.
    const HeatMap shots = FirstShotHeat(games);
    EXPECT_EQ(shots.games, 2) << "a game without shots tells nothing of them";
    EXPECT_EQ(shots.counts[0], 2);
    EXPECT_EQ(shots.counts[99], 1);
    EXPECT_EQ(shots.counts[1], 0);
}

TEST(GameStats, ExportsOneLineAGame) {
    GameRecord game = Game(Opponent::Network, LOST, 61, 17, 1'798'828'805);
    game.peer = "a,\"b";
    game.playerFirst = false;
    // The second number picks the letter and the first, plus one, is the figure: {9, 4} is
    // exported as e10.
    game.firstShots = {{0, 0}, {9, 4}};
    const std::string csv = ExportCsv({Game(EASY, WON, 40, 20), game});
    const std::string header = "ended_utc,opponent,peer,outcome,first,shots,hits,sunk,"
                               "opponent_shots,opponent_hits,opponent_sunk,first_shots,fleet\n";
    ASSERT_TRUE(csv.starts_with(header));
    // One line feed for the header and one for each of the two games.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    const std::string fleet = "a1 a2 a3 a4 a6 a8 a9 c1 c2 c3 c5 c6 c7 c9 e1 e2 e4 e5 e8 e10";
    // The line feed in front ties the match to the start of a line. The peer's cell is in quotes,
    // with the quote inside it doubled, so its comma does not split the cell.
    EXPECT_NE(csv.find("\n2027-01-01T18:40:05Z,network,\"a,\"\"b\",lost,opponent,61,17,5,61,10,"
                       "10,a1 e10," +
                       fleet + "\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(ExportCsv({}), header);
}

// The peer's cell of a game: a name in UTF-8 as the sheet reads it, a comma
// or a quote kept, and nothing a spreadsheet would compute.
TEST(GameStats, ExportsThePeerAsASheetShouldReadIt) {
    struct Case {
        std::string peer; // as the record keeps it, in Windows-1251
        std::string cell;
    };
    // A cell beginning with =, +, - or @ gets an apostrophe in front, so that a sheet takes it as
    // text. In a=b the sign is not at the start, and the cell stays as it is.
    const std::vector<Case> cases = {
        {"192.0.2.7", "\"192.0.2.7\""},
        {"\xC2\xE0\xF1\xFF \xCF\xF3\xEF\xEA\xE8\xED", "\"Вася Пупкин\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "\"'+1\""},
        {"-", "\"'-\""},
        {"@sum", "\"'@sum\""},
        {"a=b", "\"a=b\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        GameRecord game = Game(Opponent::Network, WON, 40, 20, 1'798'828'805);
        game.peer = c.peer;
        const std::string csv = ExportCsv({game});
        // The columns on both sides are part of the search, so the whole cell must match.
        EXPECT_NE(csv.find(",network," + c.cell + ",won,"), std::string::npos) << c.peer << "\n"
                                                                               << csv;
    }
}

} // namespace
