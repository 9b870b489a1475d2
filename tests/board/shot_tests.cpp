// Shot resolution: sinking and marking, and every path a shot takes, with its
// counters, state, repaints and notifications in order.
#include "boardtext.h"
#include "case_name.h"
#include "recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using Log = std::vector<std::string>;

struct Shot {
    int col;
    int row;
    int answer;
};

struct SinkingCase {
    const char* name;
    Drawing before;
    std::vector<Shot> shots;
    Drawing after;
};

class Sinking : public testing::TestWithParam<SinkingCase> {};

TEST_P(Sinking, AnswersEachShotAndMarksTheSunkShip) {
    const SinkingCase& c = GetParam();
    CBoard board;
    DrawBoard(board, c.before);
    for (const Shot& shot : c.shots) {
        EXPECT_EQ(board.ResolveShot(shot.col, shot.row), shot.answer)
            << "shot at " << shot.col << "," << shot.row;
    }
    EXPECT_EQ(BoardRows(board), FullRows(c.after));
}

const SinkingCase SINKING[] = {
    {"OneDeckerInTheCorner",
     {
         "#-",
         "--",
     },
     {{0, 0, NET_KILL}},
     {
         "X~",
         "~~",
     }},
    {"OneDeckerInTheFarCorner",
     FromRow(8,
             {
                 "........--",
                 "........-#",
             }),
     {{9, 9, NET_KILL}},
     FromRow(8,
             {
                 "........~~",
                 "........~X",
             })},
    {"WoundLeavesTheRestAfloat", {"##"}, {{0, 0, NET_WOUND}}, {"x#"}},
    {"FloatingShipTwoCellsAwayKeepsItsMarks",
     {"#.x#"},
     {{0, 0, NET_KILL}},
     {
         "X~x#",
         "~~",
     }},
    {"MissInsideALaterSunkRingBecomesRing",
     {
         "o",
         ".#o",
     },
     {{1, 1, NET_KILL}},
     {
         "~~~",
         "~X~",
         "~~~",
     }},
    {"ThreeDeckerMiddleThenLeftThenRight",
     {"###"},
     {{1, 0, NET_WOUND}, {0, 0, NET_WOUND}, {2, 0, NET_KILL}},
     {
         "XXX~",
         "~~~~",
     }},
    {"ThreeDeckerMiddleThenRightThenLeft",
     {"###"},
     {{1, 0, NET_WOUND}, {2, 0, NET_WOUND}, {0, 0, NET_KILL}},
     {
         "XXX~",
         "~~~~",
     }},
    {"UprightTwoDeckerAtTheRightEdge",
     FromRow(3,
             {
                 ".........#",
                 ".........#",
             }),
     {{9, 4, NET_WOUND}, {9, 3, NET_KILL}},
     FromRow(2,
             {
                 "........~~",
                 "........~X",
                 "........~X",
                 "........~~",
             })},
    {"WaterAndBorderAreMisses", {"#-."}, {{1, 0, NET_MISS}, {2, 0, NET_MISS}}, {"#oo"}},
    {"RepeatedShotAtAHitDeckIsAMiss", {"x#"}, {{0, 0, NET_MISS}}, {"o#"}},
};

INSTANTIATE_TEST_SUITE_P(Ships, Sinking, testing::ValuesIn(SINKING), CaseName());

struct FourDeckerCase {
    const char* name;
    int topRow;
    Drawing sunk;
};

class UprightFourDecker : public testing::TestWithParam<FourDeckerCase> {};

TEST_P(UprightFourDecker, SinksOnTheLastDeckInEveryOrderOfHits) {
    const FourDeckerCase& c = GetParam();
    std::array<int, 4> order = {0, 1, 2, 3};
    do {
        CBoard board;
        BoardPosition position;
        for (int deck = 0; deck < 4; ++deck) {
            position.cells[static_cast<std::size_t>(c.topRow + deck)][0] = CELL_DECK;
        }
        board.SetPosition(position);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(board.ResolveShot(0, c.topRow + order[i]), i < 3 ? NET_WOUND : NET_KILL)
                << "shot " << i << " of order " << order[0] << order[1] << order[2] << order[3];
        }
        EXPECT_EQ(BoardRows(board), FullRows(c.sunk))
            << "order " << order[0] << order[1] << order[2] << order[3];
    } while (std::next_permutation(order.begin(), order.end()));
}

const FourDeckerCase FOUR_DECKERS[] = {
    {"AtTheTop",
     0,
     {
         "X~",
         "X~",
         "X~",
         "X~",
         "~~",
     }},
    {"InTheMiddle", 3,
     FromRow(2,
             {
                 "~~",
                 "X~",
                 "X~",
                 "X~",
                 "X~",
                 "~~",
             })},
    {"AtTheBottom", 6,
     FromRow(5,
             {
                 "~~",
                 "X~",
                 "X~",
                 "X~",
                 "X~",
             })},
};

INSTANTIATE_TEST_SUITE_P(Column0, UprightFourDecker, testing::ValuesIn(FOUR_DECKERS), CaseName());

// Counters after a path, as shots / hits / kills.
struct Counters {
    int shots;
    int hits;
    int kills;
    friend bool operator==(const Counters&, const Counters&) = default;
};

Counters CountersOf(const CBoard& board) {
    return {board.Shots(), board.Hits(), board.Kills()};
}

void PrintTo(const Counters& c, std::ostream* os) {
    *os << c.shots << " shots, " << c.hits << " hits, " << c.kills << " kills";
}

// One path of a shot: the board before it with its kills so far, the cell
// shot, and all the shot leaves behind.
struct ShotPath {
    const char* name;
    Drawing before;
    int killsBefore;
    CellPos cell;
    Log log;
    BoardState stateAfter;
    Drawing after;
    Counters counters;
};

void DrawBefore(CBoard& board, const ShotPath& c) {
    DrawBoard(board, c.before);
    ChangePosition(board, &BoardPosition::kills, c.killsBefore);
}

void ExpectAfter(const RecordedBoard& rig, const ShotPath& c) {
    EXPECT_EQ(rig.recorder.log, c.log);
    EXPECT_EQ(rig.board.State(), c.stateAfter);
    EXPECT_EQ(BoardRows(rig.board), FullRows(c.after));
    EXPECT_EQ(CountersOf(rig.board), c.counters);
}

// The player clicks the computer's board. Cells are clicked off their corner
// to show that any pixel of a cell names it.
class ClickAgainstComputer : public testing::TestWithParam<ShotPath> {};

TEST_P(ClickAgainstComputer, ResolvesTheShotAndReportsInOrder) {
    const ShotPath& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    board.Aim();

    board.OnLeftButton(c.cell.col * CELL_PIXELS + 13, c.cell.row * CELL_PIXELS + 19);

    ExpectAfter(rig, c);
}

const ShotPath CLICKS[] = {
    {"MissInWater",
     {"#-"},
     0,
     {3, 2},
     {"rect 60,40,80,60", "Move 3,2,1000,ВЫ", "ComputerTurn"},
     BoardState::Idle,
     {"#-", "", "...o"},
     {1, 0, 0}},
    {"MissOnABorder",
     {"#-"},
     0,
     {1, 0},
     {"rect 20,0,40,20", "Move 1,0,1000,ВЫ", "ComputerTurn"},
     BoardState::Idle,
     {"#o"},
     {1, 0, 0}},
    {"Wound",
     {"##-"},
     0,
     {1, 0},
     {"rect 20,0,40,20", "Move 1,0,1003,ВЫ"},
     BoardState::Aiming,
     {"#x-"},
     {1, 1, 0}},
    {"Kill",
     {"", ".x#"},
     0,
     {2, 1},
     {"rect 0,0,80,60", "KillsChanged", "Move 2,1,1004,ВЫ"},
     BoardState::Aiming,
     {"~~~~", "~XX~", "~~~~"},
     {1, 1, 1}},
    {"TenthKillWinsBeforeTheMoveIsLogged",
     {"#"},
     9,
     {0, 0},
     {"rect 0,0,40,40", "KillsChanged", "Won", "Move 0,0,1004,ВЫ"},
     BoardState::Idle,
     {"X~", "~~"},
     {1, 1, 10}},
    {"HitCellIsRefused", {"x#"}, 0, {0, 0}, {}, BoardState::Aiming, {"x#"}, {0, 0, 0}},
    {"SunkCellIsRefused", {"X~"}, 0, {0, 0}, {}, BoardState::Aiming, {"X~"}, {0, 0, 0}},
    {"MissIsRefused", {"o"}, 0, {0, 0}, {}, BoardState::Aiming, {"o"}, {0, 0, 0}},
    {"RingOfASunkShipIsRefused", {"X~"}, 0, {1, 0}, {}, BoardState::Aiming, {"X~"}, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Paths, ClickAgainstComputer, testing::ValuesIn(CLICKS), CaseName());

TEST(ClickRouting, ShotsAreTakenOnlyByTheAimingEnemyBoard) {
    struct Case {
        BoardMode mode;
        BoardState state;
    };
    const Case cases[] = {{BoardMode::EnemyBoard, BoardState::Idle},
                          {BoardMode::EnemyBoard, BoardState::Awaiting},
                          {BoardMode::OwnBoard, BoardState::Aiming},
                          {BoardMode::RowLabels, BoardState::Aiming}};
    for (const Case& c : cases) {
        RecordedBoard rig(c.mode);
        DrawBoard(rig.board, {"#"});
        ChangePosition(rig.board, &BoardPosition::state, c.state);
        rig.board.OnLeftButton(5, 5);
        rig.board.OnLeftButton(25, 5);
        EXPECT_EQ(rig.recorder.log, Log{}) << "mode " << c.mode << ", state " << c.state;
        EXPECT_EQ(BoardRows(rig.board), FullRows({"#"}));
    }
}

// The player clicks the opponent's board in a network game: only the shot
// goes out; the cell waits for the answer.
struct NetworkClickCase {
    const char* name;
    Drawing before;
    CellPos cell;
    Log log;
    BoardState stateAfter;
};

class NetworkClick : public testing::TestWithParam<NetworkClickCase> {};

TEST_P(NetworkClick, SendsRowThenColumnAndAwaitsTheAnswer) {
    const NetworkClickCase& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBoard(board, c.before);
    ChangePosition(board, &BoardPosition::networkGame, true);
    board.Aim();

    board.OnLeftButton(c.cell.col * CELL_PIXELS + 1, c.cell.row * CELL_PIXELS + 1);

    EXPECT_EQ(rig.recorder.log, c.log);
    EXPECT_EQ(board.State(), c.stateAfter);
    EXPECT_EQ(board.LastShot().col, c.cell.col);
    EXPECT_EQ(board.LastShot().row, c.cell.row);
    EXPECT_EQ(BoardRows(board), FullRows(c.before));
    EXPECT_EQ(CountersOf(board), (Counters{0, 0, 0}));
}

const NetworkClickCase NETWORK_CLICKS[] = {
    {"Water", {}, {2, 7}, {"ShotFired 07 02"}, BoardState::Awaiting},
    {"RingOfASunkShipIsStillSent",
     FromRow(2, {"X~"}),
     {1, 2},
     {"ShotFired 02 01"},
     BoardState::Awaiting},
    {"HitCellIsNotSent", {"x"}, {0, 0}, {}, BoardState::Aiming},
    {"SunkCellIsNotSent", {"X"}, {0, 0}, {}, BoardState::Aiming},
    {"MissIsNotSent", {"o"}, {0, 0}, {}, BoardState::Aiming},
};

INSTANTIATE_TEST_SUITE_P(Cells, NetworkClick, testing::ValuesIn(NETWORK_CLICKS), CaseName());

// The opponent's answer to the player's last network shot, which was fired at
// the path's cell.
struct AnswerCase : ShotPath {
    int answer; // the byte that came
    AnswerOutcome result;
};

constexpr AnswerOutcome TAKEN = AnswerOutcome::Taken;
constexpr int TAG_AS_SIGNED_BYTE = -120; // the result tag 0x88 read as a signed byte

class AnswerToNetworkShot : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerToNetworkShot, MarksTheRememberedCellAndReportsInOrder) {
    const AnswerCase& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    BoardPosition position = board.Position();
    position.networkGame = true;
    position.state = BoardState::Awaiting;
    position.lastShot = c.cell;
    board.SetPosition(position);

    EXPECT_EQ(board.ApplyShotResult(c.answer), c.result);

    ExpectAfter(rig, c);
}

const AnswerCase ANSWERS[] = {
    {{"Miss",
      {},
      0,
      {3, 1},
      {"TurnPassed", "Move 3,1,1000,ВЫ", "invalidate"},
      BoardState::Idle,
      {"", "...o"},
      {1, 0, 0}},
     NET_MISS,
     TAKEN},
    {{"MissOnTheRingOfASunkShip",
      {"X~"},
      1,
      {1, 0},
      {"TurnPassed", "Move 1,0,1000,ВЫ", "invalidate"},
      BoardState::Idle,
      {"Xo"},
      {1, 0, 1}},
     NET_MISS,
     TAKEN},
    {{"Wound",
      {},
      0,
      {0, 2},
      {"Move 0,2,1003,ВЫ", "invalidate"},
      BoardState::Aiming,
      FromRow(2, {"x"}),
      {1, 1, 0}},
     NET_WOUND,
     TAKEN},
    {{"KillMarksTheShipThroughEarlierHits",
      {"", ".x"},
      0,
      {2, 1},
      {"KillsChanged", "Move 2,1,1004,ВЫ", "invalidate"},
      BoardState::Aiming,
      {"~~~~", "~XX~", "~~~~"},
      {1, 1, 1}},
     NET_KILL,
     TAKEN},
    {{"TenthKillWinsWithoutAMove",
      {},
      9,
      {0, 0},
      {"KillsChanged", "Won", "invalidate"},
      BoardState::Idle,
      {"X~", "~~"},
      {1, 1, 10}},
     NET_KILL,
     AnswerOutcome::TenthKill},
    {{"ByteZeroIsIgnored", {}, 0, {0, 0}, {}, BoardState::Awaiting, {}, {0, 0, 0}}, 0, TAKEN},
    {{"FleetDestroyedNoticeIsIgnored", {}, 0, {0, 0}, {}, BoardState::Awaiting, {}, {0, 0, 0}},
     124,
     TAKEN},
    {{"ByteAboveKillIsIgnored", {}, 0, {0, 0}, {}, BoardState::Awaiting, {}, {0, 0, 0}},
     128,
     TAKEN},
    {{"TagAsAnswerIsIgnored", {}, 0, {0, 0}, {}, BoardState::Awaiting, {}, {0, 0, 0}},
     TAG_AS_SIGNED_BYTE,
     TAKEN},
    {{"AnswerWithNoShotSentIsIgnored", {}, 0, {-1, -1}, {}, BoardState::Awaiting, {}, {0, 0, 0}},
     NET_WOUND,
     TAKEN},
};

INSTANTIATE_TEST_SUITE_P(Answers, AnswerToNetworkShot, testing::ValuesIn(ANSWERS), CaseName());

// The network opponent fires at the player's own board.
class OpponentShot : public testing::TestWithParam<ShotPath> {};

TEST_P(OpponentShot, AnswersThePeerAndReportsInOrder) {
    const ShotPath& c = GetParam();
    RecordedBoard rig(BoardMode::OwnBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    ChangePosition(board, &BoardPosition::networkGame, true);
    ChangePosition(board, &BoardPosition::state, BoardState::Placing);

    board.OpponentShot(c.cell.col, c.cell.row);

    ExpectAfter(rig, c);
}

const ShotPath OPPONENT_SHOTS[] = {
    {"Miss",
     {"#-"},
     0,
     {4, 3},
     {"ShotAnswered 88 7d", "YourTurn", "invalidate", "Move 4,3,1000,СОП"},
     BoardState::Placing,
     {"#-", "", "", "....o"},
     {1, 0, 0}},
    {"Wound",
     {"##-"},
     0,
     {1, 0},
     {"ShotAnswered 88 7e", "invalidate", "Move 1,0,1003,СОП"},
     BoardState::Placing,
     {"#x-"},
     {1, 1, 0}},
    {"Kill",
     {"x#-", "---"},
     0,
     {1, 0},
     {"KillsChanged", "ShotAnswered 88 7f", "invalidate", "Move 1,0,1004,СОП"},
     BoardState::Placing,
     {"XX~", "~~~"},
     {1, 1, 1}},
    // The ordinary answer lets the winner mark its tenth kill and send back the
    // game-lost byte; a notice of its own would reach the winner's program twice.
    {"TenthKillAnswersLikeAnyKill",
     {"#-", "--"},
     9,
     {0, 0},
     {"KillsChanged", "FleetLost", "ShotAnswered 88 7f", "invalidate", "Move 0,0,1004,СОП"},
     BoardState::Idle,
     {"X~", "~~"},
     {1, 1, 10}},
    {"RepeatedShotAtAHitDeckIsAMiss",
     {"x#"},
     0,
     {0, 0},
     {"ShotAnswered 88 7d", "YourTurn", "invalidate", "Move 0,0,1000,СОП"},
     BoardState::Placing,
     {"o#"},
     {1, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Paths, OpponentShot, testing::ValuesIn(OPPONENT_SHOTS), CaseName());

// The two sides of a network game, joined as the connection would join them,
// end it with the winner marking its last kill and told once.
TEST(NetworkGameEnd, WinnerMarksTheLastKillAndReportsOneWin) {
    RecordedBoard loser(BoardMode::OwnBoard);
    RecordedBoard winner(BoardMode::EnemyBoard);
    DrawBoard(loser.board, {"#-", "--"});
    ChangePosition(loser.board, &BoardPosition::kills, 9);
    ChangePosition(winner.board, &BoardPosition::kills, 9);
    ChangePosition(winner.board, &BoardPosition::networkGame, true);
    winner.board.Aim();

    winner.board.OnLeftButton(5, 5);
    loser.board.OpponentShot(0, 0);
    Log sentByLoser;
    std::copy_if(loser.recorder.log.begin(), loser.recorder.log.end(),
                 std::back_inserter(sentByLoser),
                 [](const std::string& line) { return line.starts_with("Shot"); });
    ASSERT_EQ(sentByLoser, Log{"ShotAnswered 88 7f"});
    const AnswerOutcome result = winner.board.ApplyShotResult(NET_KILL);

    EXPECT_EQ(result, AnswerOutcome::TenthKill);
    EXPECT_EQ(std::count(winner.recorder.log.begin(), winner.recorder.log.end(), "Won"), 1);
    EXPECT_EQ(BoardRows(winner.board), FullRows({"X~", "~~"}));
    EXPECT_EQ(winner.board.State(), BoardState::Idle);
    EXPECT_EQ(loser.board.State(), BoardState::Idle);
}

} // namespace
