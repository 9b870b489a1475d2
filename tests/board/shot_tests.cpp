// Shot resolution: sinking and marking, and every way a shot lands on a board,
// with what it did, its counters, state and repaints.
#include "boardtext.h"
#include "case_name.h"
#include "recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Log = std::vector<std::string>;

// One shot and the answer it must get, given the shots before it.
struct Shot {
    int col;
    int row;
    ShotOutcome outcome;
};

// A board, the shots fired at it in turn, and the cells expected after the last one.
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
    // The shots build on each other: a wound left by one is what lets a later one sink the ship.
    for (const Shot& shot : c.shots) {
        EXPECT_EQ(board.ResolveShot(shot.col, shot.row), shot.outcome)
            << "shot at " << shot.col << "," << shot.row;
    }
    EXPECT_EQ(BoardRows(board), FullRows(c.after));
}

// Short names to keep the rows of the tables below readable.
constexpr ShotOutcome MISS = ShotOutcome::Miss;
constexpr ShotOutcome WOUND = ShotOutcome::Wound;
constexpr ShotOutcome KILL = ShotOutcome::Kill;

// In the drawings # is a deck, - its border, x a hit deck, X a sunk one, ~ the ring of a sunk
// ship, o a miss and . open water. Sinking turns the hits of the whole ship into X and overwrites
// what lies around it, a miss included. In #.x# the shot at 0,0 sinks a one-decker, and the
// wounded ship two cells away keeps its x. A second shot at a hit deck counts as a miss and
// replaces the x with o.
const SinkingCase SINKING[] = {
    {"OneDeckerInTheCorner",
     {
         "#-",
         "--",
     },
     {{0, 0, KILL}},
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
     {{9, 9, KILL}},
     FromRow(8,
             {
                 "........~~",
                 "........~X",
             })},
    {"WoundLeavesTheRestAfloat", {"##"}, {{0, 0, WOUND}}, {"x#"}},
    {"FloatingShipTwoCellsAwayKeepsItsMarks",
     {"#.x#"},
     {{0, 0, KILL}},
     {
         "X~x#",
         "~~",
     }},
    {"MissInsideALaterSunkRingBecomesRing",
     {
         "o",
         ".#o",
     },
     {{1, 1, KILL}},
     {
         "~~~",
         "~X~",
         "~~~",
     }},
    {"ThreeDeckerMiddleThenLeftThenRight",
     {"###"},
     {{1, 0, WOUND}, {0, 0, WOUND}, {2, 0, KILL}},
     {
         "XXX~",
         "~~~~",
     }},
    {"ThreeDeckerMiddleThenRightThenLeft",
     {"###"},
     {{1, 0, WOUND}, {2, 0, WOUND}, {0, 0, KILL}},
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
     {{9, 4, WOUND}, {9, 3, KILL}},
     FromRow(2,
             {
                 "........~~",
                 "........~X",
                 "........~X",
                 "........~~",
             })},
    {"WaterAndBorderAreMisses", {"#-."}, {{1, 0, MISS}, {2, 0, MISS}}, {"#oo"}},
    {"RepeatedShotAtAHitDeckIsAMiss", {"x#"}, {{0, 0, MISS}}, {"o#"}},
};

// The last argument makes the test names from the cases. Googletest needs them unique within the
// suite and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ships, Sinking, testing::ValuesIn(SINKING), CaseName());

struct FourDeckerCase {
    const char* name;
    // The row of the uppermost deck; the others follow below it in column 0.
    int topRow;
    Drawing sunk;
};

class UprightFourDecker : public testing::TestWithParam<FourDeckerCase> {};

TEST_P(UprightFourDecker, SinksOnTheLastDeckInEveryOrderOfHits) {
    const FourDeckerCase& c = GetParam();
    // It must start sorted: next_permutation steps through the orders from the smallest and
    // returns false after the largest, so the loop runs through all 24.
    std::array<int, 4> order = {0, 1, 2, 3};
    do {
        // Made anew for each order, as the ship of the previous round is sunk.
        CBoard board;
        BoardPosition position;
        for (int deck = 0; deck < 4; ++deck) {
            // Just the decks are written, with no border round them, so the ring in the expected
            // drawing comes from the sinking itself.
            position.cells[static_cast<std::size_t>(c.topRow + deck)][0] = CELL_DECK;
        }
        board.SetPosition(position);
        for (int i = 0; i < 4; ++i) {
            // An entry of the order is a deck counted from the top of the ship. With top row 3 and
            // order 2, 0, 1, 3 the shots fall on rows 5, 3, 4 and 6, and the last one must answer
            // Kill.
            EXPECT_EQ(board.ResolveShot(0, c.topRow + order[i]),
                      i < 3 ? ShotOutcome::Wound : ShotOutcome::Kill)
                << "shot " << i << " of order " << order[0] << order[1] << order[2] << order[3];
        }
        EXPECT_EQ(BoardRows(board), FullRows(c.sunk))
            << "order " << order[0] << order[1] << order[2] << order[3];
    } while (std::next_permutation(order.begin(), order.end()));
}

// In column 0 the ring is cut on the left in each case. At the top the ship fills rows 0 to 3 and
// the ring has no row above, in the middle it is closed at rows 2 and 7, and at the bottom the
// ship ends on row 9 with no row below.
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
    // Lets a whole set of counters be compared in one check.
    friend bool operator==(const Counters&, const Counters&) = default;
};

Counters CountersOf(const CBoard& board) {
    return {board.Shots(), board.Hits(), board.Kills()};
}

// Googletest finds this function by the type of its argument and uses it in failure messages. It
// has to stay in the namespace of Counters to be found.
void PrintTo(const Counters& c, std::ostream* os) {
    *os << c.shots << " shots, " << c.hits << " hits, " << c.kills << " kills";
}

// One path of a shot: the board before it with its kills so far, the cell
// shot, and all the shot leaves behind: what it did (nothing for a shot
// refused), the repaints, the state, the cells and the counters.
struct ShotPath {
    const char* name;
    Drawing before;
    int killsBefore;
    CellPos cell;
    // An empty value means the shot was refused, which differs from a miss: a miss is counted and
    // marked.
    std::optional<ShotOutcome> outcome;
    Log log;
    BoardState stateAfter;
    Drawing after;
    Counters counters;
};

// Sets the kills but leaves the shots and hits alone, so a path that starts with nine kills ends
// at one shot, one hit and ten kills.
void DrawBefore(CBoard& board, const ShotPath& c) {
    DrawBoard(board, c.before);
    ChangePosition(board, &BoardPosition::kills, c.killsBefore);
}

// Compares the whole log since the board was made, so the set-up of a test must not cause a
// repaint either.
void ExpectAfter(const RecordedBoard& rig, const ShotPath& c) {
    EXPECT_EQ(rig.recorder.log, c.log);
    EXPECT_EQ(rig.board.State(), c.stateAfter);
    EXPECT_EQ(BoardRows(rig.board), FullRows(c.after));
    EXPECT_EQ(CountersOf(rig.board), c.counters);
}

// The player's shot at the computer's board, which aims; the board keeps
// aiming, whatever the shot did, but for the tenth kill.
class ShotAtComputer : public testing::TestWithParam<ShotPath> {};

TEST_P(ShotAtComputer, ResolvesTheShotAndRepaintsWhatItMarked) {
    const ShotPath& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    // Aiming comes after the drawing, so the shot meets the finished board in the state that the
    // paths expect to be kept.
    board.Aim();

    EXPECT_EQ(board.TakePlayersShot(c.cell), c.outcome);

    ExpectAfter(rig, c);
}

// The rectangles cover what was marked, at 20 pixels a cell. A miss at 3,2 repaints 60,40 to
// 80,60. The kill at 2,1 sinks columns 1 to 2 of row 1, and with the ring that makes columns 0 to
// 3 and rows 0 to 2, or 0,0 to 80,60. A refused shot leaves cells, counters and log untouched. The
// tenth kill shows in the state alone, with no further line in the log.
const ShotPath SHOTS_AT_COMPUTER[] = {
    {"MissInWater",
     {"#-"},
     0,
     {3, 2},
     MISS,
     {"rect 60,40,80,60"},
     BoardState::Aiming,
     {"#-", "", "...o"},
     {1, 0, 0}},
    {"MissOnABorder",
     {"#-"},
     0,
     {1, 0},
     MISS,
     {"rect 20,0,40,20"},
     BoardState::Aiming,
     {"#o"},
     {1, 0, 0}},
    {"Wound",
     {"##-"},
     0,
     {1, 0},
     WOUND,
     {"rect 20,0,40,20"},
     BoardState::Aiming,
     {"#x-"},
     {1, 1, 0}},
    {"Kill",
     {"", ".x#"},
     0,
     {2, 1},
     KILL,
     {"rect 0,0,80,60"},
     BoardState::Aiming,
     {"~~~~", "~XX~", "~~~~"},
     {1, 1, 1}},
    {"TenthKillLeavesTheBoardIdle",
     {"#"},
     9,
     {0, 0},
     KILL,
     {"rect 0,0,40,40"},
     BoardState::Idle,
     {"X~", "~~"},
     {1, 1, 10}},
    {"HitCellIsRefused",
     {"x#"},
     0,
     {0, 0},
     std::nullopt,
     {},
     BoardState::Aiming,
     {"x#"},
     {0, 0, 0}},
    {"SunkCellIsRefused",
     {"X~"},
     0,
     {0, 0},
     std::nullopt,
     {},
     BoardState::Aiming,
     {"X~"},
     {0, 0, 0}},
    {"MissIsRefused", {"o"}, 0, {0, 0}, std::nullopt, {}, BoardState::Aiming, {"o"}, {0, 0, 0}},
    {"RingOfASunkShipIsRefused",
     {"X~"},
     0,
     {1, 0},
     std::nullopt,
     {},
     BoardState::Aiming,
     {"X~"},
     {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Paths, ShotAtComputer, testing::ValuesIn(SHOTS_AT_COMPUTER), CaseName());

// A click is the board's input: only the aiming enemy board takes it, and
// any pixel of a cell names that cell.
TEST(ClickRouting, ShotsAreChosenOnlyOnTheAimingEnemyBoard) {
    struct Case {
        BoardMode mode;
        BoardState state;
        Log log;
    };
    // The first case differs from each of the others in its mode or its state, so neither alone is
    // enough for a click to count.
    const Case cases[] = {
        {BoardMode::EnemyBoard, BoardState::Aiming, {"ShotChosen 0,0", "ShotChosen 1,0"}},
        {BoardMode::EnemyBoard, BoardState::Idle, {}},
        {BoardMode::EnemyBoard, BoardState::Awaiting, {}},
        {BoardMode::OwnBoard, BoardState::Aiming, {}},
        {BoardMode::RowLabels, BoardState::Aiming, {}}};
    for (const Case& c : cases) {
        RecordedBoard rig(c.mode);
        DrawBoard(rig.board, {"#"});
        ChangePosition(rig.board, &BoardPosition::state, c.state);
        rig.board.OnLeftButton({0, 0});
        rig.board.OnLeftButton({1, 0});
        // Column 10 lies just past the edge, so even the aiming board reports nothing for it.
        rig.board.OnLeftButton({10, 0});
        EXPECT_EQ(rig.recorder.log, c.log) << "mode " << c.mode << ", state " << c.state;
        // A click only names a cell. The deck at 0,0 stays unhit and the board goes on aiming,
        // which is why the second click is reported too.
        EXPECT_EQ(BoardRows(rig.board), FullRows({"#"}));
        EXPECT_EQ(rig.board.State(), c.state);
    }
}

// The player's shot at the peer's board in a network game: the cell is
// remembered, and unless it was shot at already the board awaits the answer.
struct NetworkShotCase {
    const char* name;
    Drawing before;
    CellPos cell;
    // Whether the shot is to be sent and the board has to wait for an answer.
    bool awaits;
};

class NetworkShot : public testing::TestWithParam<NetworkShotCase> {};

TEST_P(NetworkShot, IsRememberedAndAwaitsTheAnswer) {
    const NetworkShotCase& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBoard(board, c.before);
    board.Aim();

    EXPECT_EQ(board.AwaitAnswerAt(c.cell), c.awaits);

    // Nothing is repainted, marked or counted yet; that is left to the answer.
    EXPECT_EQ(rig.recorder.log, Log{});
    EXPECT_EQ(board.State(), c.awaits ? BoardState::Awaiting : BoardState::Aiming);
    EXPECT_EQ(board.AwaitsAnswer(), c.awaits);
    // The cell is remembered even when the shot is not sent.
    EXPECT_EQ(board.LastShot(), c.cell);
    EXPECT_EQ(BoardRows(board), FullRows(c.before));
    EXPECT_EQ(CountersOf(board), (Counters{0, 0, 0}));
}

// The ring of a sunk ship is still a valid target here, while a shot at the computer's board
// refuses it. Cells already marked as hit, sunk or missed are turned down.
const NetworkShotCase NETWORK_SHOTS[] = {
    {"Water", {}, {2, 7}, true},
    {"RingOfASunkShipIsStillSent", FromRow(2, {"X~"}), {1, 2}, true},
    {"HitCellIsNotSent", {"x"}, {0, 0}, false},
    {"SunkCellIsNotSent", {"X"}, {0, 0}, false},
    {"MissIsNotSent", {"o"}, {0, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, NetworkShot, testing::ValuesIn(NETWORK_SHOTS), CaseName());

// The peer's answer to the player's last network shot, which was fired at
// the path's cell; the board leaves awaiting either way.
class AnswerToNetworkShot : public testing::TestWithParam<ShotPath> {};

TEST_P(AnswerToNetworkShot, MarksTheRememberedCell) {
    const ShotPath& c = GetParam();
    RecordedBoard rig(BoardMode::EnemyBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    BoardPosition position = board.Position();
    // The waiting state and the remembered cell are written straight into the position, so the
    // answer is tested without firing the shot first.
    position.state = BoardState::Awaiting;
    position.lastShot = c.cell;
    board.SetPosition(position);

    // The outcome is read without a check, so each row of the table for this suite must have one.
    EXPECT_TRUE(board.TakeAnswer(*c.outcome));

    ExpectAfter(rig, c);
}

// The peer's ships are not on this board, so a wound marks plain water as a hit. A kill finds the
// rest of the ship from earlier hits: with x at 1,1 and the answer for 2,1, both become X and the
// ring goes round them. The whole board is repainted once, and the state goes to Idle after each
// of these answers.
const ShotPath ANSWERS[] = {
    {"Miss", {}, 0, {3, 1}, MISS, {"invalidate"}, BoardState::Idle, {"", "...o"}, {1, 0, 0}},
    {"MissOnTheRingOfASunkShip",
     {"X~"},
     1,
     {1, 0},
     MISS,
     {"invalidate"},
     BoardState::Idle,
     {"Xo"},
     {1, 0, 1}},
    {"Wound", {}, 0, {0, 2}, WOUND, {"invalidate"}, BoardState::Idle, FromRow(2, {"x"}), {1, 1, 0}},
    {"KillMarksTheShipThroughEarlierHits",
     {"", ".x"},
     0,
     {2, 1},
     KILL,
     {"invalidate"},
     BoardState::Idle,
     {"~~~~", "~XX~", "~~~~"},
     {1, 1, 1}},
    {"TenthKill", {}, 9, {0, 0}, KILL, {"invalidate"}, BoardState::Idle, {"X~", "~~"}, {1, 1, 10}},
};

INSTANTIATE_TEST_SUITE_P(Answers, AnswerToNetworkShot, testing::ValuesIn(ANSWERS), CaseName());

// The parameterised tests run under the prefix Answers, so this plain test can share their suite
// name.
TEST(AnswerToNetworkShot, WithNoShotRememberedChangesNothing) {
    RecordedBoard rig(BoardMode::EnemyBoard);
    // The state says a shot is under way but no cell was stored. The answer must be turned down
    // with the board still waiting, since there is nowhere to put the mark.
    ChangePosition(rig.board, &BoardPosition::state, BoardState::Awaiting);

    EXPECT_FALSE(rig.board.TakeAnswer(WOUND));

    EXPECT_EQ(rig.recorder.log, Log{});
    EXPECT_EQ(rig.board.State(), BoardState::Awaiting);
    EXPECT_EQ(BoardRows(rig.board), FullRows({}));
    EXPECT_EQ(CountersOf(rig.board), (Counters{0, 0, 0}));
}

// The network peer's shot at the player's own board, whose state is its
// own but for the tenth kill.
class PeersShot : public testing::TestWithParam<ShotPath> {};

TEST_P(PeersShot, ResolvesTheShotAndRepaintsTheBoard) {
    const ShotPath& c = GetParam();
    RecordedBoard rig(BoardMode::OwnBoard);
    CBoard& board = rig.board;
    DrawBefore(board, c);
    // A state other than Idle, so that the change made by the tenth kill can be told from a state
    // left alone.
    ChangePosition(board, &BoardPosition::state, BoardState::Placing);

    EXPECT_EQ(board.TakePeersShot(c.cell), c.outcome);

    ExpectAfter(rig, c);
}

// Unlike the player's shot at the computer, a repeated shot is not refused here: at a hit deck it
// answers Miss, adds one to the shots and turns the x into o. The repaint covers the whole board
// whatever was marked. In the case Kill the earlier hit at 0,0 and the new one at 1,0 sink
// together, and the border cells turn into the ring.
const ShotPath PEERS_SHOTS[] = {
    {"Miss",
     {"#-"},
     0,
     {4, 3},
     MISS,
     {"invalidate"},
     BoardState::Placing,
     {"#-", "", "", "....o"},
     {1, 0, 0}},
    {"Wound", {"##-"}, 0, {1, 0}, WOUND, {"invalidate"}, BoardState::Placing, {"#x-"}, {1, 1, 0}},
    {"Kill",
     {"x#-", "---"},
     0,
     {1, 0},
     KILL,
     {"invalidate"},
     BoardState::Placing,
     {"XX~", "~~~"},
     {1, 1, 1}},
    {"TenthKillLeavesTheBoardIdle",
     {"#-", "--"},
     9,
     {0, 0},
     KILL,
     {"invalidate"},
     BoardState::Idle,
     {"X~", "~~"},
     {1, 1, 10}},
    {"RepeatedShotAtAHitDeckIsAMiss",
     {"x#"},
     0,
     {0, 0},
     MISS,
     {"invalidate"},
     BoardState::Placing,
     {"o#"},
     {1, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Paths, PeersShot, testing::ValuesIn(PEERS_SHOTS), CaseName());

} // namespace
