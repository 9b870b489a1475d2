// The vocabulary of a board: cell codes, shot outcomes, board states, window
// roles, ship directions, and the records that travel with the owner's
// notifications. The families whose numbers a peer or a stored file sees
// keep them, in separate ranges; nothing here depends on a window system.
#pragma once

#include <cstdint>

constexpr int BOARD_SIZE = 10;  // cells per side
constexpr int FLEET_SHIPS = 10; // ships in a fleet
constexpr int FLEET_DECKS = 20; // decks in a fleet
constexpr int LONGEST_SHIP = 4; // decks of the four-decker

// Each family below is a type of its own, so a value of one family cannot be
// passed where another is meant.

// Cell codes (m_cells). 1006 is not a cell code.
enum CellCode : std::int16_t {
    CELL_WATER = 1000,
    CELL_DECK = 1001,
    CELL_BORDER = 1002,
    CELL_HIT = 1003,
    CELL_SUNK = 1004,
    CELL_MISS = 1005,
    CELL_SUNK_BORDER = 1007,
};

// What a shot did, the one type for it from the board to the move log, the
// sound, the computer's memory and the game connection, whose protocol alone
// turns it into bytes.
enum class ShotOutcome { Miss, Wound, Kill };

// Board states (m_state).
enum class BoardState { Placing, Idle, Aiming, Awaiting };

// Window roles (m_mode).
enum class BoardMode { OwnBoard, EnemyBoard, RowLabels, ColumnLabels };

// Ship directions (m_direction): where the other decks follow from the
// anchor, in the order the outline turns.
enum class Direction { Right, Down, Left, Up };

// A cell by column and row, both 0 to 9 on the board.
struct CellPos {
    int col;
    int row;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Who fired a shot: the player at the keyboard, the computer, or the
// opponent over the network.
enum class Shooter { Player, Computer, Opponent };

// One resolved shot, for the move log. Lives on the sender's stack for the
// duration of the synchronous notification.
struct MoveRecord {
    std::int32_t col;
    std::int32_t row;
    ShotOutcome result;
    Shooter shooter;
};

// A block of cells; all four bounds are inclusive and lie on the board.
struct CellSpan {
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};
