// Fleet placement: the rule for one ship, the outline of hand placement (by
// the mouse and by keys), the order of lengths, the random fleet, and the
// random fill of the player's own fleet.
#include "boardtext.h"
#include "recorder.h"
#include "runseed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Log = std::vector<std::string>;

// One attempt at placing a ship. The cell given is the anchor, and the ship runs from it in the
// given direction, so length 2 at 3,4 to the left covers 3,4 and 2,4.
struct PlacementStep {
    int col;
    int row;
    int length;
    Direction direction;
    bool accepted;
};

TEST(PlaceShip, RefusesShipsThatOverlapOrTouchEvenAtACorner) {
    // The steps share one board, so their order matters: the first two ships stay and cause the
    // refusals after them. The cell 1,1 touches both of them by a corner, 1,0 lies between them,
    // and 0,0 is already taken. The two-decker down from 3,1 meets the ship at 2,0 by a corner.
    const PlacementStep steps[] = {
        {0, 0, 1, Direction::Right, true},  {2, 0, 1, Direction::Right, true},
        {1, 1, 1, Direction::Right, false}, {1, 0, 1, Direction::Right, false},
        {0, 0, 1, Direction::Right, false}, {3, 1, 2, Direction::Down, false},
        {3, 4, 2, Direction::Left, true},
    };
    CBoard board;
    for (const PlacementStep& s : steps) {
        // Taken before each attempt, so that a refusal which had already written some decks or
        // border cells would show as a difference.
        const Drawing before = BoardRows(board);
        EXPECT_EQ(board.TryPlaceShip({s.col, s.row}, s.length, s.direction), s.accepted)
            << s.length << "-decker at " << s.col << "," << s.row;
        if (!s.accepted) {
            EXPECT_EQ(BoardRows(board), before) << "a refused ship changed the board";
        }
    }
    // Rows and cells left out of the drawing stand for open water. The two one-deckers share the
    // border cell at 1,0 and parts of the row below, which is allowed; what may not touch is deck
    // and deck.
    EXPECT_EQ(BoardRows(board), FullRows({
                                    "#-#-",
                                    "----",
                                    "",
                                    ".----",
                                    ".-##-",
                                    ".----",
                                }));
}

// The four-decker covers columns 0 to 3 of row 0, so its ring is the cell at column 4 and columns
// 0 to 4 of row 1. The parts that would fall at row -1 and column -1 are dropped.
TEST(PlaceShip, RingsTheShipWithBorderCutAtTheEdge) {
    CBoard board;
    ASSERT_TRUE(board.TryPlaceShip({0, 0}, 4, Direction::Right));
    EXPECT_EQ(BoardRows(board), FullRows({
                                    "####-",
                                    "-----",
                                }));
}

// One ship on an empty board, with the answer expected from the bounds alone.
struct FitCase {
    int length;
    int col;
    int row;
    Direction direction;
    bool fits;
};

TEST(PlaceShip, FitsUpToEveryEdgeInEveryDirection) {
    // Pairs on both sides of each limit. Four decks to the right from column 6 end at 6 + 3 = 9,
    // the last column, while from column 7 they would end at 10. A one-decker fits in a corner
    // whatever its direction, but an anchor off the board is refused even when the direction
    // points back towards the board.
    const FitCase cases[] = {
        {4, 6, 0, Direction::Right, true},  {4, 7, 0, Direction::Right, false},
        {4, 3, 9, Direction::Left, true},   {4, 2, 9, Direction::Left, false},
        {4, 9, 6, Direction::Down, true},   {4, 9, 7, Direction::Down, false},
        {4, 0, 3, Direction::Up, true},     {4, 0, 2, Direction::Up, false},
        {2, 8, 5, Direction::Right, true},  {2, 9, 5, Direction::Right, false},
        {2, 0, 5, Direction::Left, false},  {2, 5, 0, Direction::Up, false},
        {2, 5, 9, Direction::Down, false},  {1, 9, 9, Direction::Right, true},
        {1, 9, 9, Direction::Down, true},   {1, 0, 0, Direction::Left, true},
        {1, 0, 0, Direction::Up, true},     {1, 10, 0, Direction::Left, false},
        {1, 0, 10, Direction::Up, false},   {1, -1, 0, Direction::Right, false},
        {1, 0, -1, Direction::Down, false},
    };
    for (const FitCase& c : cases) {
        // A new board for each case, so that a refusal can come from the edge and not from an
        // earlier ship.
        CBoard board;
        EXPECT_EQ(board.TryPlaceShip({c.col, c.row}, c.length, c.direction), c.fits)
            << c.length << "-decker at " << c.col << "," << c.row << " direction " << c.direction;
        // A refused ship must leave no deck at all, not even the part that would have fitted.
        EXPECT_EQ(CountCells(board, CELL_DECK), c.fits ? c.length : 0);
    }
}

// The span gives left, top, right and bottom cells, both ends included.
struct OutlineCase {
    Direction direction;
    int length;
    CellSpan cells;
};

TEST(OutlineCells, CoverTheShipFromItsAnchorCell) {
    // The anchor is 3,5 throughout. A span runs from the smaller cell to the larger even when the
    // ship points back from its anchor: two decks to the left give columns 2 to 3, and four decks
    // up give rows 2 to 5.
    const OutlineCase cases[] = {
        {Direction::Right, 4, {3, 5, 6, 5}}, {Direction::Down, 3, {3, 5, 3, 7}},
        {Direction::Left, 2, {2, 5, 3, 5}},  {Direction::Up, 4, {3, 2, 3, 5}},
        {Direction::Right, 1, {3, 5, 3, 5}},
    };
    for (const OutlineCase& c : cases) {
        CBoard board;
        // The fields are set directly, so the result depends on cursor, direction and length and
        // not on the mouse rules that normally set them.
        ChangePosition(board, &BoardPosition::cursor, CellPos{3, 5});
        ChangePosition(board, &BoardPosition::direction, c.direction);
        ChangePosition(board, &BoardPosition::shipLength, c.length);
        EXPECT_EQ(board.OutlineCells(), c.cells) << "direction " << c.direction;
    }
}

// The own board right after the placement by hand has begun.
class HandPlacement : public testing::Test {
protected:
    // The members below are built before this body runs, so the board already has its window and
    // owner when placing starts.
    HandPlacement() { board.StartPlacing(); }

    // Hands over the lines gathered so far and leaves the log empty, so the next comparison covers
    // just what happened in between. Tests call it without using the result to drop the lines of
    // their set-up.
    Log TakeLog() { return std::exchange(rig.recorder.log, {}); }

    RecordedBoard rig{BoardMode::OwnBoard};
    // A short name for the board inside the rig. It must be declared after the rig, since members
    // are initialised in the order of their declaration.
    CBoard& board = rig.board;
};

// Cells are 20 pixels wide and high. The four-decker at 2,3 covers columns 2 to 5 of row 3, which
// gives 40,60 to 120,80.
TEST_F(HandPlacement, OutlineAppearsThenErasesBeforeItMoves) {
    TakeLog();
    board.OnMouseMove({2, 3});
    EXPECT_EQ(TakeLog(), Log{"rect 40,60,120,80"});
    EXPECT_TRUE(board.IsOutlineVisible());

    board.OnMouseMove({2, 3});
    EXPECT_EQ(TakeLog(), Log{}) << "a move within the same cell";

    board.OnMouseMove({3, 8});
    // The order is the point here: the old area is marked first, the update has it painted at
    // once, and then the new area is marked. Without the update between them the two areas could
    // be painted together.
    EXPECT_EQ(TakeLog(), (Log{"rect 40,60,120,80", "update", "rect 60,160,140,180"}));
    EXPECT_EQ(board.Cursor(), (CellPos{3, 8}));
}

// From column 7 a four-decker would reach column 10, so the cursor keeps its starting value of
// -1,-1. Once an outline has been shown at 6,0, a move to a place where it does not fit leaves it
// there and asks for no repaint.
TEST_F(HandPlacement, OutlineStopsAtTheLastPositionThatFits) {
    board.OnMouseMove({7, 0});
    EXPECT_EQ(board.Cursor(), (CellPos{-1, -1})) << "never shown where it does not fit";
    EXPECT_FALSE(board.IsOutlineVisible());

    board.OnMouseMove({6, 0});
    TakeLog();
    board.OnMouseMove({9, 9});
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(board.Cursor(), (CellPos{6, 0}));
}

// Before the outline has first shown the ship turns all the same; the first
// move shows it turned, where it fits, and nothing is placed off the board.
TEST_F(HandPlacement, TurnsBeforeTheOutlineFirstShows) {
    TakeLog();
    board.OnRightButton();
    EXPECT_EQ(board.ShipDirection(), Direction::Down);
    EXPECT_FALSE(board.IsOutlineVisible());
    EXPECT_EQ(TakeLog(), Log{}) << "nothing to repaint yet";

    // Rows 7 to 10 would be needed, one more than the board has. The turn made earlier holds, so
    // it is the upright ship that is measured.
    board.OnMouseMove({3, 7});
    EXPECT_FALSE(board.IsOutlineVisible()) << "a four-decker down from row 7 leaves the board";
    // With no outline shown the click must do nothing, although it names a cell on the board.
    board.OnLeftButton({3, 7});
    EXPECT_EQ(CountCells(board, CELL_DECK), 0);

    board.OnMouseMove({3, 6});
    // Column 3, rows 6 to 9. There is one rectangle and no update, because no earlier outline has
    // to be erased.
    EXPECT_EQ(TakeLog(), Log{"rect 60,120,80,200"});
    board.OnLeftButton({3, 6});
    for (int row = 6; row < BOARD_SIZE; ++row) {
        EXPECT_EQ(board.Cell(3, row), CELL_DECK) << row;
    }

    // Starting again must also bring the direction back from Down to Right: four turns return to
    // the direction they began with, so the check below would otherwise find Down.
    board.StartPlacing();
    for (int press = 0; press < 4; ++press) {
        board.OnRightButton();
    }
    EXPECT_EQ(board.ShipDirection(), Direction::Right) << "four turns go the whole cycle";
}

// The anchor cell stays fixed and the rest of the ship swings round it. At 0,0 the ship may point
// down, covering rows 0 to 3, but the next turn would point it left to column -3.
TEST_F(HandPlacement, TurnsAboutTheAnchorOnlyWhereTheShipStaysOnTheBoard) {
    board.OnMouseMove({0, 0});
    TakeLog();
    board.OnRightButton();
    EXPECT_EQ(board.ShipDirection(), Direction::Down);
    EXPECT_EQ(TakeLog(), (Log{"rect 0,0,80,20", "update", "rect 0,0,20,80"}));

    board.OnRightButton();
    EXPECT_EQ(board.ShipDirection(), Direction::Down) << "pointing left would leave the board";
    EXPECT_EQ(TakeLog(), Log{});
}

// The next direction after Right is Down, which from row 9 would need rows 9 to 12. A refused turn
// is not skipped over: Up would fit on rows 6 to 9, but a press does not go on to try it.
TEST_F(HandPlacement, FourDeckerOnTheBottomRowCannotTurnAtAll) {
    board.OnMouseMove({0, 9});
    ASSERT_EQ(board.Cursor().row, 9);
    for (int press = 0; press < 4; ++press) {
        board.OnRightButton();
        EXPECT_EQ(board.ShipDirection(), Direction::Right);
    }
}

TEST_F(HandPlacement, PlacesTheFleetInTheOrderOfLengthsThenTakesNoMore) {
    struct Ship {
        int col;
        int row;
        // The length of the next ship to place, which is 0 once the fleet is complete.
        int lengthAfter;
    };
    // Lengths come in the order 4, 3, 3, 2, 2, 2, 1, 1, 1, 1. The ship placed at 4,2 is the second
    // three-decker, so the length after it drops to 2. The positions leave one cell between ships,
    // so no click here is refused by the rule of touching.
    const Ship fleet[] = {{0, 0, 3}, {0, 2, 3}, {4, 2, 2}, {0, 4, 2}, {3, 4, 2},
                          {6, 4, 1}, {0, 6, 1}, {2, 6, 1}, {4, 6, 1}, {6, 6, 0}};
    for (const Ship& ship : fleet) {
        board.OnMouseMove({ship.col, ship.row});
        // The click's own position does not matter, only the outline's.
        board.OnLeftButton({9, 9});
        EXPECT_EQ(board.ShipLength(), ship.lengthAfter) << "after the ship at " << ship.col;
        EXPECT_EQ(board.IsPlaced(), ship.lengthAfter == 0);
    }
    EXPECT_EQ(board.PlacedCount(), FLEET_SHIPS);
    const Drawing placed = BoardRows(board);
    EXPECT_EQ(placed, FullRows({
                          "####-",
                          "--------",
                          "###-###-",
                          "---------",
                          "##-##-##-",
                          "---------",
                          "#-#-#-#-",
                          "--------",
                      }));

    // The cell 8,8 is open water outside the rings, since the nearest ship is at 6,6. A one-decker
    // would be allowed there, so it is the complete fleet that stops the click.
    board.OnMouseMove({8, 8});
    board.OnLeftButton({8, 8});
    board.OnRightButton();
    EXPECT_EQ(BoardRows(board), placed);
    EXPECT_EQ(board.PlacedCount(), FLEET_SHIPS);
    // The board does not leave the placing state by itself when the last ship is in.
    EXPECT_EQ(board.State(), BoardState::Placing);
}

TEST_F(HandPlacement, RefusedClickChangesNothing) {
    board.OnMouseMove({0, 0});
    board.OnLeftButton({0, 0});
    // The three-decker would cover columns 2 to 4 of row 1, in the ring of the four-decker. The
    // outline may go there, as its movement is limited by the edges alone; the rule of touching is
    // applied at the click.
    board.OnMouseMove({2, 1});
    const Drawing before = BoardRows(board);
    board.OnLeftButton({0, 0});
    EXPECT_EQ(BoardRows(board), before);
    // The length and the count stay as the first ship left them, so the same three-decker can be
    // tried elsewhere with the outline still shown.
    EXPECT_EQ(board.ShipLength(), 3);
    EXPECT_EQ(board.PlacedCount(), 1);
    EXPECT_TRUE(board.IsOutlineVisible());
}

TEST_F(HandPlacement, NeedsAShownOutlineAndAnOwner) {
    board.OnLeftButton({0, 0});
    EXPECT_EQ(CountCells(board, CELL_DECK), 0) << "before the outline was shown";

    board.OnMouseMove({0, 0});
    // The outline is shown now and the cell is free, so the missing owner is the one reason left
    // for the click to place nothing.
    board.SetOwner(nullptr);
    board.OnLeftButton({0, 0});
    EXPECT_EQ(CountCells(board, CELL_DECK), 0) << "without an owner";
}

TEST(HandPlacementElsewhere, MouseDoesNothingOutsideThePlacingOwnBoard) {
    struct Case {
        BoardMode mode;
        BoardState state;
    };
    // Hand placement needs both the own board and the placing state. Each case breaks one of these
    // two conditions and keeps the other.
    const Case cases[] = {{BoardMode::OwnBoard, BoardState::Idle},
                          {BoardMode::OwnBoard, BoardState::Aiming},
                          {BoardMode::EnemyBoard, BoardState::Placing}};
    for (const Case& c : cases) {
        RecordedBoard rig(c.mode);
        ChangePosition(rig.board, &BoardPosition::state, c.state);
        rig.board.OnMouseMove({0, 0});
        rig.board.OnRightButton();
        rig.board.OnLeftButton({0, 0});
        EXPECT_EQ(rig.board.Cursor().col, -1) << "mode " << c.mode << ", state " << c.state;
        EXPECT_EQ(rig.board.ShipDirection(), Direction::Right);
        EXPECT_EQ(CountCells(rig.board, CELL_DECK), 0);
        // The log is not emptied after the set-up, so this also holds the set-up to making no
        // repaint request.
        EXPECT_EQ(rig.recorder.log, Log{});
    }
}

// Every way a fleet can break the rules, found without the board's own
// placement code: decks that touch (side or corner) merge into one group,
// so each group must be one straight ship and the lengths must be the fleet's.
std::string FleetProblem(const CBoard& board) {
    // Indexed by row and then column, while the board's Cell takes the column first.
    bool seen[BOARD_SIZE][BOARD_SIZE] = {};
    std::vector<int> lengths;
    // The bounds are tested first, so neighbours beyond an edge count as no deck and neither the
    // board nor the array of seen cells is read outside its range.
    const auto isDeck = [&](int c, int r) {
        return IsOnBoard(c, r) && board.Cell(c, r) == CELL_DECK;
    };
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            // A lambda called on the spot, so that one return leaves both loops at the first deck
            // found. The cell itself is left out, as a one-decker would otherwise seem to have a
            // neighbour.
            const bool nearDeck = [&] {
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        if ((dr != 0 || dc != 0) && isDeck(c + dc, r + dr)) {
                            return true;
                        }
                    }
                }
                return false;
            }();
            // Deck comes before border, because a deck of a longer ship also has decks beside it.
            // Comparing the exact code finds a gap in a ring as well as a border cell with no ship
            // near it.
            const std::int16_t expected =
                isDeck(c, r) ? CELL_DECK : (nearDeck ? CELL_BORDER : CELL_WATER);
            if (board.Cell(c, r) != expected) {
                return "wrong code at " + std::to_string(c) + "," + std::to_string(r);
            }
            // A deck reached from an earlier cell belongs to a group already measured; starting
            // from it again would count the same ship twice.
            if (!isDeck(c, r) || seen[r][c]) {
                continue;
            }
            std::vector<CellPos> group;
            std::vector<CellPos> todo = {{c, r}};
            seen[r][c] = true;
            // Collects the decks joined to this one by a side or a corner. Cells are marked as
            // seen when they are put on the list, not when taken off, so none is listed twice and
            // the group's size is the true number of decks.
            while (!todo.empty()) {
                const CellPos cell = todo.back();
                todo.pop_back();
                group.push_back(cell);
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int nc = cell.col + dc;
                        const int nr = cell.row + dr;
                        if (isDeck(nc, nr) && !seen[nr][nc]) {
                            seen[nr][nc] = true;
                            todo.push_back({nc, nr});
                        }
                    }
                }
            }
            const auto [minCol, maxCol] = std::minmax_element(
                group.begin(), group.end(), [](auto a, auto b) { return a.col < b.col; });
            const auto [minRow, maxRow] = std::minmax_element(
                group.begin(), group.end(), [](auto a, auto b) { return a.row < b.row; });
            const int width = maxCol->col - minCol->col + 1;
            const int height = maxRow->row - minRow->row + 1;
            // A straight ship fills a box one cell wide and as long as the group is large. Two
            // one-deckers touching at a corner give a box of 2 by 2 and fail here. Two two-deckers
            // end to end look like one four-decker and pass, but then the lengths below come out
            // wrong.
            if (std::min(width, height) != 1 || std::max(width, height) != int(group.size())) {
                return "a bent or touching ship at " + std::to_string(c) + "," + std::to_string(r);
            }
            lengths.push_back(int(group.size()));
        }
    }
    // The scan finds ships by their place on the board, so the lengths must be sorted before they
    // can be compared.
    std::sort(lengths.begin(), lengths.end());
    if (lengths != std::vector<int>{1, 1, 1, 1, 2, 2, 2, 3, 3, 4}) {
        return "not the ten ships of a fleet";
    }
    return "";
}

TEST(RandomFleet, AlwaysHoldsTenShipsThatNeverTouch) {
    // Among these seeds are several whose draws leave the four-decker no room,
    // so the placement must start the fleet again.
    for (unsigned seed = 0; seed < 600; ++seed) {
        BoardRecorder host;
        host.seed = seed;
        CBoard board(&host);
        board.SetMode(BoardMode::EnemyBoard);
        board.PlaceComputerFleet();
        EXPECT_EQ(FleetProblem(board), "") << "seed " << seed;
        // The values of hand placement stay at their start: no ships counted and the four-decker
        // next. The random fleet lives in the cells alone.
        EXPECT_EQ(board.PlacedCount(), 0);
        EXPECT_EQ(board.ShipLength(), 4);
        EXPECT_FALSE(board.IsPlaced()) << "not placed by hand";
    }
}

TEST(RandomFleet, SameSeedGivesTheSameFleet) {
    BoardRecorder host;
    host.seed = 140;
    CBoard first(&host);
    CBoard second(&host);
    // The second board begins with old marks. They must be cleared before the fleet is laid, or
    // the two boards would differ despite the equal seed.
    DrawBoard(second, {"xXo~", "#"});
    first.PlaceComputerFleet();
    second.PlaceComputerFleet();
    EXPECT_EQ(BoardRows(first), BoardRows(second));

    // The same board is filled once more, over its first fleet, so the difference has to come from
    // the seed.
    host.seed = 1;
    second.PlaceComputerFleet();
    EXPECT_NE(BoardRows(first), BoardRows(second)) << "the seed is not used";
}

// The games of a run draw their fleets' seeds from one stream, so games
// started a minute apart no longer meet the same fleet; two equal seeds among
// 50 draws of 32 bits would come once in three million runs.
TEST(RandomFleet, EveryGameOfARunDrawsASeedOfItsOwn) {
    std::set<unsigned> seeds;
    for (int game = 0; game < 50; ++game) {
        // The set drops repeats, so its size reaches 50 when no two seeds are equal.
        seeds.insert(NextRunSeed());
    }
    EXPECT_EQ(seeds.size(), 50u);
}

TEST(RandomFleet, StartsAgainWhenTheFourDeckerFitsNowhere) {
    // With this seed the nine smaller ships leave no room for the four-decker.
    constexpr unsigned NO_ROOM_SEED = 24;
    BoardRecorder host;
    // The host gives this same seed whenever it is asked. A restart that seeded itself afresh from
    // the host would repeat the same draws without end.
    host.seed = NO_ROOM_SEED;
    CBoard board(&host);
    board.PlaceComputerFleet();
    EXPECT_EQ(FleetProblem(board), "");
}

TEST_F(HandPlacement, KeysMoveTheOutlineOneCellAndKeepItOnTheBoard) {
    // The first key press shows the outline at 0,0 and does not also move it, or the span would
    // begin at column 1.
    board.MoveOutlineBy(1, 0);
    EXPECT_EQ(board.OutlineCells(), (CellSpan{0, 0, 3, 0})) << "first shown top left";
    struct Step {
        int col;
        int row;
        CellSpan outline;
    };
    // The steps go on from one another. The fourth pushes left from column 0 and the sixth up from
    // row 0, and both leave the outline where it was.
    const Step steps[] = {
        {1, 0, {1, 0, 4, 0}},  {0, 1, {1, 1, 4, 1}},  {-1, 0, {0, 1, 3, 1}},
        {-1, 0, {0, 1, 3, 1}}, {0, -1, {0, 0, 3, 0}}, {0, -1, {0, 0, 3, 0}},
    };
    for (const Step& step : steps) {
        board.MoveOutlineBy(step.col, step.row);
        EXPECT_EQ(board.OutlineCells(), step.outline) << step.col << "," << step.row;
    }
    // Twelve presses are more than the board has columns. From column 0 the anchor stops at 6,
    // where the last deck lies at column 9.
    for (int press = 0; press < 12; ++press) {
        board.MoveOutlineBy(1, 0);
    }
    EXPECT_EQ(board.Cursor().col, 6) << "the four-decker stops at the right edge";
}

TEST_F(HandPlacement, OutlineFitsOnlyOnOpenWater) {
    EXPECT_FALSE(board.OutlineFits()) << "never shown";
    board.OnMouseMove({0, 0});
    EXPECT_TRUE(board.OutlineFits());
    board.OnLeftButton({0, 0});
    // The click leaves the outline at 0,0 but now with the next length, so it lies over the ship
    // just placed.
    EXPECT_FALSE(board.OutlineFits()) << "the three-decker lies on the four-decker";
    board.OnMouseMove({2, 1});
    EXPECT_FALSE(board.OutlineFits()) << "in the ring of the four-decker";
    // The three-decker on row 2 clears the ring, which ends at row 1.
    board.OnMouseMove({2, 2});
    EXPECT_TRUE(board.OutlineFits());
}

TEST_F(HandPlacement, EachPlacedShipRepaintsTheOutlineAndTellsTheOwner) {
    board.OnMouseMove({0, 0});
    TakeLog();
    board.OnLeftButton({0, 0});
    // The rectangle is 80 pixels wide, the four cells of the ship just placed and not the three of
    // the next one. The repaint is asked for before the owner is told.
    EXPECT_EQ(TakeLog(), (Log{"rect 0,0,80,20", "FleetChanged"}));
    board.OnLeftButton({0, 0});
    EXPECT_EQ(TakeLog(), Log{}) << "a refused click";
}

// The fill keeps what the hand placed and adds the rest by the rule of one
// ship, whatever the seed and however far the hand got.
TEST_F(HandPlacement, FillCompletesTheFleetAroundTheShipsPlacedByHand) {
    // One anchor for each ship in the order of lengths, 4, 3, 3, 2, 2, 2, 1, 1, with the ships
    // pointing right. They must keep clear of each other, or a click would be refused and fewer
    // ships placed than the case says.
    const int anchors[][2] = {{0, 0}, {0, 2}, {5, 2}, {0, 4}, {4, 4}, {8, 4}, {0, 6}, {2, 6}};
    // The counts stop the hand before the first ship, after the four-decker, after the
    // three-deckers, after the two-deckers, and with two one-deckers still to come.
    for (int byHand : {0, 1, 3, 6, 8}) {
        for (unsigned seed = 0; seed < 150; ++seed) {
            board.StartPlacing();
            for (int ship = 0; ship < byHand; ++ship) {
                board.OnMouseMove({anchors[ship][0], anchors[ship][1]});
                board.OnLeftButton({0, 0});
            }
            // Taken before the fill, so that a fill which threw the hand's ships away and began
            // again would be caught below.
            const Drawing handShips = BoardRows(board);
            rig.recorder.seed = seed;
            TakeLog();
            ASSERT_TRUE(board.FillFleetAtRandom());
            EXPECT_EQ(FleetProblem(board), "") << byHand << " by hand, seed " << seed;
            for (int r = 0; r < BOARD_SIZE; ++r) {
                for (int c = 0; c < BOARD_SIZE; ++c) {
                    if (handShips[r][c] == '#') {
                        EXPECT_EQ(board.Cell(c, r), CELL_DECK) << "a ship placed by hand moved";
                    }
                }
            }
            // One repaint of the whole board and one notice for the whole fill, not one for each
            // ship added.
            EXPECT_EQ(TakeLog(), (Log{"invalidate", "FleetChanged"}));
            EXPECT_TRUE(board.IsPlaced());
            EXPECT_FALSE(board.IsOutlineVisible());
            EXPECT_FALSE(board.FillFleetAtRandom()) << "nothing left to fill";
        }
    }
    EXPECT_TRUE(board.RestoreFleet()) << "a game can start at once";
}

TEST_F(HandPlacement, FillStartsTheWholeFleetAnewWhenTheHandLeftNoRoom) {
    // Nine ships in, and not one open cell left for the last one-decker.
    BoardPosition position = board.Position();
    // The cells hold no deck although the count says nine ships. A fill that added just the
    // missing one-decker could not satisfy the check below, so the whole fleet has to be laid
    // again.
    for (auto& line : position.cells) {
        line.fill(CELL_BORDER);
    }
    position.placedCount = 9;
    position.shipLength = 1;
    // The position is a copy taken from the fixture's board, so it still carries the placing
    // state, without which the fill would refuse.
    board.SetPosition(position);
    ASSERT_TRUE(board.FillFleetAtRandom());
    EXPECT_EQ(FleetProblem(board), "");
}

TEST(FillElsewhere, FillsNothingOutsideThePlacingOwnBoard) {
    // The first case has the right board in the wrong state, the second the right state on the
    // wrong board.
    const std::pair<BoardMode, BoardState> cases[] = {{BoardMode::OwnBoard, BoardState::Idle},
                                                      {BoardMode::EnemyBoard, BoardState::Placing}};
    for (const auto& [mode, state] : cases) {
        RecordedBoard rig(mode);
        ChangePosition(rig.board, &BoardPosition::state, state);
        EXPECT_FALSE(rig.board.FillFleetAtRandom());
        EXPECT_EQ(CountCells(rig.board, CELL_DECK), 0);
    }
}

} // namespace
