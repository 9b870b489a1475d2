// CBoard is the game state of one 10 x 10 sea: the fleet, the marks of the
// shots fired at it, its counters and state, and every operation that changes
// them (commands, shot resolution, placement, the computer's turn). It knows
// no window: it reaches its window through IBoardHost (repaints, the seeds of
// random fleets) and the main window through m_owner (notifications).
//
// The data members carry the names the rest of the game uses; the controller
// and the network layer read m_kills and write m_state and m_networkGame
// directly. All operations run on the user-interface thread.
#pragma once

#include "board/boardtypes.h"
#include "board/gameevents.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

class IComputerPlayer;

// A cell by column and row, both 0 to 9 on the board.
struct CellPos {
    int col;
    int row;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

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

    void SetMode(int mode) { m_mode = mode; }
    void SetOwner(IGameEventSink* owner) { m_owner = owner; }

    // The controller's commands (CMD_*); see boardtypes.h.
    int Command(int code, int arg = 0);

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
    bool TryPlaceShip(int x, int y, int length, int direction);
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

    // Shot resolution (also used by tests): the answer code 125, 126 or 127.
    int ResolveShot(int col, int row);

    std::int16_t Cell(int col, int row) const { return m_cells[row][col]; }

    std::int32_t m_hits = 0;
    std::int32_t m_shots = 0;
    std::int32_t m_lastShotCol = -1;
    std::int32_t m_lastShotRow = -1;
    bool m_networkGame = false;
    IGameEventSink* m_owner = nullptr;
    std::int32_t m_kills = 0;
    std::int32_t m_state = BOARD_IDLE;
    bool m_outlineVisible = false;
    std::int32_t m_mode = 0;
    std::int32_t m_shipLength = LONGEST_SHIP;
    std::int32_t m_direction = DIR_RIGHT;
    std::int32_t m_cursorX = -1;
    std::int32_t m_cursorY = -1;
    std::int16_t m_cells[BOARD_SIZE][BOARD_SIZE];
    std::int16_t m_placedCount = 0;
    bool m_survivorsShown = false;

private:
    void Reset();
    void ClearCells();
    int RestoreFleet();

    // Shot resolution.
    int CountHits(int col, int row, int stepCol, int stepRow) const;
    CellPos PastHits(int col, int row, int stepCol, int stepRow) const;
    bool IsSunk(int col, int row) const;
    BoardRect MarkSunk(int col, int row);
    void ShootAtComputer(int col, int row);
    void SendNetworkShot(int col, int row);
    int ApplyShotResult(int answer);

    // Placement.
    bool IsAllWater(const CellSpan& span) const;
    bool FitsAnywhere(int length) const;
    bool PlaceRandomShips();
    void PlaceOneAtRandom(int length);
    bool PlaceShipsAfter(int placed);
    void PlaceByHand();
    void RedrawOutline(int x, int y, int direction);

    // The computer: resolves its shot at target, the result RESULT_MISS,
    // RESULT_WOUND or RESULT_KILL.
    int ComputerShot(CellPos target);
    bool HasOpenCell() const;

    // The owner and the window.
    void Notify(int code, std::intptr_t arg = 0);
    void NotifyMove(const MoveRecord& record);
    void Send(std::initializer_list<std::uint8_t> bytes);
    void Repaint();
    void RepaintRect(const BoardRect& rect);
    void RepaintCell(int col, int row);

    IBoardHost* m_host;
};

bool IsOnBoard(int col, int row);
// The pixel rectangle that covers a block of cells.
BoardRect ToPixels(const CellSpan& span);
