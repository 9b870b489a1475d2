// The vocabulary of a board: cell codes, shot results, board states, window
// roles, ship directions, board commands, and the records that travel with the
// owner's notifications. Plain integers in separate ranges, as the game and
// its peers use them; nothing here depends on a window system.
#pragma once

#include <cstdint>

constexpr int BOARD_SIZE = 10;  // cells per side
constexpr int CELL_PIXELS = 20; // a cell is 20 x 20 pixels on screen
constexpr int FLEET_SHIPS = 10; // ships in a fleet
constexpr int FLEET_DECKS = 20; // decks in a fleet
constexpr int LONGEST_SHIP = 4; // decks of the four-decker

// Cell codes (m_cells). 1006 is not a cell code.
constexpr std::int16_t CELL_WATER = 1000;
constexpr std::int16_t CELL_DECK = 1001;
constexpr std::int16_t CELL_BORDER = 1002;
constexpr std::int16_t CELL_HIT = 1003;
constexpr std::int16_t CELL_SUNK = 1004;
constexpr std::int16_t CELL_MISS = 1005;
constexpr std::int16_t CELL_SUNK_BORDER = 1007;

// Shot results, the same numbers as the cell codes.
constexpr int RESULT_MISS = 1000;
constexpr int RESULT_WOUND = 1003;
constexpr int RESULT_KILL = 1004;
constexpr int RESULT_FOLLOWUP_MISS = 1006; // the computer's miss while following a wound

// A shot result as one byte on the game connection.
constexpr std::uint8_t NET_MISS = 125;
constexpr std::uint8_t NET_WOUND = 126;
constexpr std::uint8_t NET_KILL = 127;

// Board states (m_state).
constexpr int BOARD_PLACING = 10000;
constexpr int BOARD_IDLE = 10001;
constexpr int BOARD_AIMING = 10002;
constexpr int BOARD_AWAITING = 10003;

// Window roles (m_mode).
constexpr int MODE_OWN_BOARD = 1;
constexpr int MODE_ENEMY_BOARD = 2;
constexpr int MODE_ROW_LABELS = 3;
constexpr int MODE_COLUMN_LABELS = 4;

// Ship directions (m_direction): where the other decks follow from the anchor.
constexpr int DIR_RIGHT = 3000;
constexpr int DIR_DOWN = 3001;
constexpr int DIR_LEFT = 3002;
constexpr int DIR_UP = 3003;

// Board commands (CBoard::Command).
constexpr int CMD_START_PLACING = 11000;
constexpr int CMD_IDLE = 11001;
constexpr int CMD_RESTORE_FLEET = 11003;
constexpr int CMD_RANDOM_FLEET = 11004;
constexpr int CMD_AIM = 11005;
constexpr int CMD_CLEAR = 11006;
constexpr int CMD_STOP = 11007;
constexpr int CMD_IS_PLACED = 11008;
constexpr int CMD_SHOT_RESULT = -120; // the result tag 0x88 read as a signed byte

// Shooter names carried by a MoveRecord.
inline constexpr const char* SHOOTER_PLAYER = "ВЫ";
inline constexpr const char* SHOOTER_COMPUTER = "КОМП";
inline constexpr const char* SHOOTER_OPPONENT = "СОП";

// One resolved shot, the argument of GE_MOVE. Lives on the sender's stack for
// the duration of the synchronous notification.
struct MoveRecord {
    std::int32_t col;
    std::int32_t row;
    std::int32_t result; // RESULT_MISS, RESULT_WOUND or RESULT_KILL
    const char* name;    // one of the SHOOTER_* names
};

// Bytes for the game connection, the argument of GE_SEND.
struct SendBuffer {
    const std::uint8_t* bytes;
    std::int32_t length;
};

// A rectangle in a board's client pixels; right and bottom are exclusive.
struct BoardRect {
    int left;
    int top;
    int right;
    int bottom;
    friend bool operator==(const BoardRect&, const BoardRect&) = default;
};
