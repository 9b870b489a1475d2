// CBoard is the game state of one 10 x 10 sea: the fleet, the marks of the
// shots fired at it, its counters and state, and every operation that changes
// them (named operations, shot resolution, placement). It knows no window:
// it reaches its window through IBoardHost (repaints, the seeds of random
// fleets) and tells the game controller its input through IBoardEvents. It
// decides no turn and no game's end: a shot returns what it did.
//
// Its data is its own: the rest of the game reads it through queries and
// changes it through named operations, each of which keeps the board's rules;
// tests and tools set a whole position through SetPosition. All operations
// run on the user-interface thread.
#pragma once

#include "boardevents.h"
#include "boardtypes.h"

#include <array>
#include <cstdint>
#include <optional>

// What a board needs from the window that shows it.
class IBoardHost {
public:
    virtual void Invalidate() = 0;                           // repaint the whole board, erasing
    virtual void InvalidateCells(const CellSpan& cells) = 0; // repaint a block, erasing
    virtual void UpdateWindow() = 0;                         // paint what is invalid, now
    // The seed of the next random fleet: a new draw of the run's stream
    // each call in the game, fixed in tests.
    virtual unsigned NextSeed() = 0;

protected:
    ~IBoardHost() = default;
};

using CellGrid = std::array<std::array<CellCode, BOARD_SIZE>, BOARD_SIZE>; // by row, then column

constexpr CellGrid WaterGrid() {
    CellGrid grid{};
    for (auto& line : grid) {
        line.fill(CELL_WATER);
    }
    return grid;
}

// Everything a board holds but its mode, window and owner: the fleet and the
// marks, the state and the counters, and how far hand placement has come.
// The defaults are those of a new board.
struct BoardPosition {
    CellGrid cells = WaterGrid();
    BoardState state = BoardState::Idle;
    int hits = 0;
    int shots = 0;
    int kills = 0;
    CellPos lastShot{-1, -1};      // the player's last network shot at this board
    int shipLength = LONGEST_SHIP; // of the next ship placed by hand; 0 when all are
    int placedCount = 0;
    Direction direction = Direction::Right; // the outline's
    CellPos cursor{-1, -1}; // the outline's anchor; off the board until it first shows
    bool outlineVisible = false;
    bool survivorsShown = false;
};

class CBoard {
public:
    explicit CBoard(IBoardHost* host = nullptr);

    // The whole position at once, for tests and tools; nothing is repainted
    // or reported.
    BoardPosition Position() const;
    void SetPosition(const BoardPosition& position);

    // Queries.
    BoardMode Mode() const { return m_mode; }
    BoardState State() const { return m_state; }
    int Hits() const { return m_hits; }
    int Shots() const { return m_shots; }
    int Kills() const { return m_kills; }
    // All ten ships of this board have sunk.
    bool IsFleetSunk() const { return m_kills >= FLEET_SHIPS; }
    // The player's network shot at this board awaits its answer.
    bool AwaitsAnswer() const { return m_state == BoardState::Awaiting; }
    CellPos LastShot() const { return {m_lastShotCol, m_lastShotRow}; }
    int ShipLength() const { return m_shipLength; }
    int PlacedCount() const { return m_placedCount; }
    Direction ShipDirection() const { return m_direction; }
    CellPos Cursor() const { return m_cursor; }
    bool IsOutlineVisible() const { return m_outlineVisible; }
    bool AreSurvivorsShown() const { return m_survivorsShown; }

    void SetMode(BoardMode mode) { m_mode = mode; }
    void SetOwner(IBoardEvents* owner) { m_owner = owner; }

    // The controller's operations. Each that resets the board repaints it.
    // Hand placement begins on an empty board.
    void StartPlacing();
    // No clicks are taken: placing or aiming ends, the board is repainted.
    void Stop();
    // The fleet placed by hand, with the marks of the last game cleared and
    // the counters zero; false (and nothing changes) while a ship remains
    // to be placed.
    bool RestoreFleet();
    // A fresh random fleet on an empty board, for the computer.
    void PlaceComputerFleet();
    // The board takes the player's shots.
    void Aim();
    // Before a game against the computer: the enemy board takes no clicks
    // until it aims; the own board keeps its state.
    void PrepareComputerGame();
    // An empty board that takes no clicks.
    void Clear();
    // Hand placement has placed all ten ships.
    bool IsPlaced() const { return m_shipLength == 0; }

    // The shots that land on this board. Each marks the cells, counts the
    // shot and repaints what it changed, and says what the shot did; who
    // fires next, and whether the game is over, is the controller's to say.
    // A destroyed fleet leaves the board idle.
    //
    // The player's shot at the computer's fleet on this (enemy) board;
    // nothing for a cell already shot at or known to be water.
    std::optional<ShotOutcome> TakePlayersShot(CellPos cell);
    // The player's network shot at the peer's fleet: the cell is
    // remembered, and unless it was shot at already the board awaits its
    // answer (true).
    bool AwaitAnswerAt(CellPos cell);
    // The peer's answer to that shot marks the remembered cell; false, and
    // nothing changes, with no shot remembered.
    bool TakeAnswer(ShotOutcome outcome);
    // The network peer's shot at the player's fleet on this (own) board.
    ShotOutcome TakePeersShot(CellPos cell);
    // The computer's shot at the player's fleet on this (own) board, at a
    // cell open to it (HasOpenCell).
    ShotOutcome TakeComputersShot(CellPos cell);
    // A cell the computer has not fired at remains.
    bool HasOpenCell() const;
    // The player's turn is over: the board takes no clicks, and nothing is
    // repainted.
    void StopAiming() { m_state = BoardState::Idle; }
    // The player's hits * 100 / shots, truncated; 0 before the first shot.
    int Accuracy() const;

    // The mouse's input by cell, which the board window reads off its pixels;
    // a cell off the board is one the pointer left the board for.
    void OnMouseMove(CellPos cell);
    void OnLeftButton(CellPos cell);
    void OnRightButton();

    // Placement (also used by tests).
    bool TryPlaceShip(CellPos anchor, int length, Direction direction);
    bool PlaceAtOutline();
    void PlaceRandomFleet();
    // The cells under the outline, while it shows.
    CellSpan OutlineCells() const;
    // The own board while its fleet is still being placed by hand.
    bool IsPlacingByHand() const;
    // The outline's ship could be placed where it is now.
    bool OutlineFits() const;
    // Keyboard placement: the outline one cell on, as the mouse entering that
    // cell would move it; the first step shows it in the top-left corner.
    void MoveOutlineBy(int stepCol, int stepRow);
    // The ships not yet placed by hand go where chance puts them, by the rule
    // of one ship; false when no hand placement is running.
    bool FillFleetAtRandom();

    // After a loss to the computer: its ships that were never sunk are
    // shown, until the next command that resets the board.
    void ShowSurvivors();

    // Shot resolution (also used by tests): marks the cell and a sunk ship,
    // counts nothing and repaints nothing.
    ShotOutcome ResolveShot(int col, int row);

    CellCode Cell(int col, int row) const { return m_cells[row][col]; }

private:
    std::int32_t m_hits = 0;
    std::int32_t m_shots = 0;
    std::int32_t m_lastShotCol = -1;
    std::int32_t m_lastShotRow = -1;
    IBoardEvents* m_owner = nullptr;
    std::int32_t m_kills = 0;
    BoardState m_state = BoardState::Idle;
    bool m_outlineVisible = false;
    BoardMode m_mode = BoardMode::OwnBoard;
    std::int32_t m_shipLength = LONGEST_SHIP;
    Direction m_direction = Direction::Right;
    CellPos m_cursor{-1, -1};
    CellGrid m_cells = WaterGrid();
    std::int16_t m_placedCount = 0;
    bool m_survivorsShown = false;

    void ResetTo(BoardState state);
    void Reset();
    void ClearCells();

    // Shot resolution.
    int CountHits(int col, int row, int stepCol, int stepRow) const;
    CellPos PastHits(int col, int row, int stepCol, int stepRow) const;
    bool IsSunk(int col, int row) const;
    CellSpan MarkSunk(int col, int row);
    void Count(ShotOutcome outcome);

    // Placement.
    bool IsAllWater(const CellSpan& span) const;
    bool FitsAnywhere(int length) const;
    bool PlaceRandomShips();
    void PlaceOneAtRandom(int length);
    bool PlaceShipsAfter(int placed);
    void PlaceByHand();
    void RedrawOutline(CellPos cursor, Direction direction);

    // The owner and the window. A board without an owner reports to a sink
    // that ignores everything.
    IBoardEvents& Owner();
    void Repaint();
    void RepaintCells(const CellSpan& cells);
    void RepaintCell(int col, int row);

    IBoardHost* m_host;
};

bool IsOnBoard(int col, int row);
