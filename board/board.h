// CBoard is the game state of one 10 x 10 sea: the fleet, the marks of the
// shots fired at it, its counters and state, and every operation that changes
// them (named operations, shot resolution, placement, the computer's turn). It
// knows no window: it reaches its window through IBoardHost (repaints, the
// seeds of random fleets) and the main window through IBoardEvents.
//
// The data members carry the names the rest of the game uses; the controller
// and the network layer read m_kills and write m_state and m_networkGame
// directly. All operations run on the user-interface thread.
#pragma once

#include "board/boardevents.h"
#include "board/boardtypes.h"

#include <cstdint>
#include <optional>

class IComputerPlayer;

// A block of cells; all four bounds are inclusive and lie on the board.
struct CellSpan {
    int left;
    int top;
    int right;
    int bottom;
};

// What a board needs from the window that shows it.
class IBoardHost {
public:
    virtual void Invalidate() = 0;                       // repaint the whole board, erasing
    virtual void InvalidateRect(const BoardRect& r) = 0; // repaint a rectangle, erasing
    virtual void UpdateWindow() = 0;                     // paint what is invalid, now
    // The seed of the next random fleet: a new draw of the run's stream
    // each call in the game, fixed in tests.
    virtual unsigned NextSeed() = 0;

protected:
    ~IBoardHost() = default;
};

class CBoard {
public:
    explicit CBoard(IBoardHost* host = nullptr);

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
    // An empty board that takes no clicks.
    void Clear();
    // Hand placement has placed all ten ships.
    bool IsPlaced() const { return m_shipLength == 0; }
    // The network opponent's answer to the player's last shot at this board,
    // as the byte that came; a byte that answers nothing changes nothing.
    AnswerOutcome ApplyShotResult(int answer);

    // The computer's whole turn against this (own) board: player chooses
    // every shot until one misses or the fleet is sunk.
    void ComputerMove(IComputerPlayer& player);
    // A network opponent's shot at this (own) board.
    void OpponentShot(int col, int row);
    // The player's hits * 100 / shots, truncated; 0 before the first shot.
    int Accuracy() const;

    // Mouse input in board pixels, routed by the board window.
    void OnMouseMove(int x, int y);
    void OnLeftButton(int x, int y);
    void OnRightButton();

    // Placement (also used by tests).
    bool TryPlaceShip(int x, int y, int length, Direction direction);
    bool PlaceAtOutline();
    void PlaceRandomFleet();
    BoardRect GetOutlineRect() const;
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

    // Shot resolution (also used by tests).
    NetAnswer ResolveShot(int col, int row);

    CellCode Cell(int col, int row) const { return m_cells[row][col]; }

    std::int32_t m_hits = 0;
    std::int32_t m_shots = 0;
    std::int32_t m_lastShotCol = -1;
    std::int32_t m_lastShotRow = -1;
    bool m_networkGame = false;
    IBoardEvents* m_owner = nullptr;
    std::int32_t m_kills = 0;
    BoardState m_state = BOARD_IDLE;
    bool m_outlineVisible = false;
    BoardMode m_mode = MODE_OWN_BOARD;
    std::int32_t m_shipLength = LONGEST_SHIP;
    Direction m_direction = DIR_RIGHT;
    std::int32_t m_cursorX = -1;
    std::int32_t m_cursorY = -1;
    CellCode m_cells[BOARD_SIZE][BOARD_SIZE];
    std::int16_t m_placedCount = 0;
    bool m_survivorsShown = false;

private:
    void ResetTo(BoardState state);
    void Reset();
    void ClearCells();

    // Shot resolution.
    int CountHits(int col, int row, int stepCol, int stepRow) const;
    CellPos PastHits(int col, int row, int stepCol, int stepRow) const;
    bool IsSunk(int col, int row) const;
    BoardRect MarkSunk(int col, int row);
    void ShootAtComputer(int col, int row);
    void SendNetworkShot(int col, int row);

    // Placement.
    bool IsAllWater(const CellSpan& span) const;
    bool FitsAnywhere(int length) const;
    bool PlaceRandomShips();
    void PlaceOneAtRandom(int length);
    bool PlaceShipsAfter(int placed);
    void PlaceByHand();
    void RedrawOutline(int x, int y, Direction direction);

    // The computer: resolves its shot at target, the result RESULT_MISS,
    // RESULT_WOUND or RESULT_KILL.
    ShotResult ComputerShot(CellPos target);
    bool HasOpenCell() const;

    // The owner and the window. A board without an owner reports to a sink
    // that ignores everything.
    IBoardEvents& Owner();
    void Repaint();
    void RepaintRect(const BoardRect& rect);
    void RepaintCell(int col, int row);

    IBoardHost* m_host;
};

bool IsOnBoard(int col, int row);
// The pixel rectangle that covers a block of cells.
BoardRect ToPixels(const CellSpan& span);
