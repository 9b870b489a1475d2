// The vocabulary of a board: cell codes, shot outcomes, board states, window
// roles, ship directions, and the records that travel with the owner's
// notifications. Numbers in separate ranges, as the game and its peers use
// them; nothing here depends on a window system.
#pragma once

#include <cstdint>

constexpr int BOARD_SIZE = 10;  // cells per side
constexpr int CELL_PIXELS = 20; // a cell is 20 x 20 pixels on screen
constexpr int FLEET_SHIPS = 10; // ships in a fleet
constexpr int FLEET_DECKS = 20; // decks in a fleet
constexpr int LONGEST_SHIP = 4; // decks of the four-decker

// Each family below is a type of its own with the numbers the game and its
// peers use, so a value of one family cannot be passed where another is meant.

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

// Board states (m_state), numbered on from 10000.
enum BoardState : int { BOARD_PLACING = 10000, BOARD_IDLE, BOARD_AIMING, BOARD_AWAITING };

// Window roles (m_mode), numbered on from 1.
enum BoardMode : int { MODE_OWN_BOARD = 1, MODE_ENEMY_BOARD, MODE_ROW_LABELS, MODE_COLUMN_LABELS };

// Ship directions (m_direction): where the other decks follow from the anchor.
enum Direction : int { DIR_RIGHT = 3000, DIR_DOWN = 3001, DIR_LEFT = 3002, DIR_UP = 3003 };

// A cell by column and row, both 0 to 9 on the board.
struct CellPos {
    int col;
    int row;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Shooter names carried by a MoveRecord.
inline constexpr const char* SHOOTER_PLAYER = "ВЫ";
inline constexpr const char* SHOOTER_COMPUTER = "КОМП";
inline constexpr const char* SHOOTER_OPPONENT = "СОП";

// One resolved shot, for the move log. Lives on the sender's stack for the
// duration of the synchronous notification.
struct MoveRecord {
    std::int32_t col;
    std::int32_t row;
    ShotOutcome result;
    const char* name; // one of the SHOOTER_* names
};

// A rectangle in a board's client pixels; right and bottom are exclusive.
struct BoardRect {
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const BoardRect&, const BoardRect&) = default;
};
