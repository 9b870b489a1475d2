/*
 * Translates between text drawings and board cells, and sets up boards one shot from the end. A
 * drawing is first padded to a full grid by FullRows, then turned into cell codes and put on the
 * board through SetPosition; BoardRows goes the other way, so a board can be compared with a
 * drawing. Bad drawings are reported as test failures, and the work goes on with what is usable.
 */
#include "boardtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Symbol and code at the same index belong together, so both lists must change together: 'x' at
// index 3 is CELL_HIT.
constexpr std::string_view SYMBOLS = ".#-xXo~";
constexpr CellCode CODES[] = {CELL_WATER, CELL_DECK, CELL_BORDER,     CELL_HIT,
                              CELL_SUNK,  CELL_MISS, CELL_SUNK_BORDER};

CellCode CodeOf(char symbol) {
    const std::size_t index = SYMBOLS.find(symbol);
    if (index == std::string_view::npos) {
        ADD_FAILURE() << "unknown cell symbol '" << symbol << "'";
        return CELL_WATER;
    }
    return CODES[index];
}

char SymbolOf(CellCode code) {
    for (std::size_t i = 0; i < SYMBOLS.size(); ++i) {
        if (CODES[i] == code) {
            return SYMBOLS[i];
        }
    }
    return '?';
}

} // namespace

Drawing FromRow(int firstRow, Drawing rows) {
    // Row 2 with {"#"} becomes {"", "", "#"}. firstRow must not be negative, as the cast would
    // make it a huge count.
    rows.insert(rows.begin(), static_cast<std::size_t>(firstRow), std::string());
    return rows;
}

Drawing FullRows(const Drawing& drawing) {
    EXPECT_LE(drawing.size(), std::size_t{BOARD_SIZE}) << "a drawing has at most ten rows";
    Drawing rows(BOARD_SIZE, std::string(BOARD_SIZE, '.'));
    for (std::size_t r = 0; r < drawing.size() && r < BOARD_SIZE; ++r) {
        EXPECT_LE(drawing[r].size(), std::size_t{BOARD_SIZE}) << "row too long: " << drawing[r];
        const std::size_t length = std::min(drawing[r].size(), std::size_t{BOARD_SIZE});
        // Overwrites only the start of the water row: "#.##" becomes "#.##......". What exceeds
        // the board is cut off after the failure is noted.
        rows[r].replace(0, length, drawing[r], 0, length);
    }
    return rows;
}

void DrawBoard(CBoard& board, const Drawing& drawing) {
    const Drawing rows = FullRows(drawing);
    // Starts from the current position, so that everything but the cells, such as the shot counts,
    // stays as it was.
    BoardPosition position = board.Position();
    for (std::size_t r = 0; r < BOARD_SIZE; ++r) {
        for (std::size_t c = 0; c < BOARD_SIZE; ++c) {
            position.cells[r][c] = CodeOf(rows[r][c]);
        }
    }
    board.SetPosition(position);
}

Drawing BoardRows(const CBoard& board) {
    Drawing rows(BOARD_SIZE, std::string(BOARD_SIZE, '.'));
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            rows[r][c] = SymbolOf(board.Cell(c, r));
        }
    }
    return rows;
}

int CountCells(const CBoard& board, CellCode code) {
    int count = 0;
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            count += board.Cell(c, r) == code ? 1 : 0;
        }
    }
    return count;
}

std::ostream& operator<<(std::ostream& out, BoardState state) {
    // Indexed by the enumerator's value without a check, so the names must keep the order of the
    // enum.
    constexpr const char* NAMES[] = {"placing", "idle", "aiming", "awaiting"};
    return out << NAMES[static_cast<int>(state)];
}

std::ostream& operator<<(std::ostream& out, BoardMode mode) {
    constexpr const char* NAMES[] = {"own board", "enemy board", "row labels", "column labels"};
    return out << NAMES[static_cast<int>(mode)];
}

std::ostream& operator<<(std::ostream& out, Direction direction) {
    constexpr const char* NAMES[] = {"right", "down", "left", "up"};
    return out << NAMES[static_cast<int>(direction)];
}

void LeaveOneDecker(CBoard& enemy, int hits, int shots) {
    BoardPosition position = enemy.Position();
    position.cells = WaterGrid();
    position.cells[0][0] = CELL_DECK;
    // Counts every ship but one as sunk, to agree with the single deck left on the grid.
    position.kills = FLEET_SHIPS - 1;
    position.hits = hits;
    position.shots = shots;
    enemy.SetPosition(position);
}

void LeaveOneDeck(CBoard& own) {
    BoardPosition position = own.Position();
    bool lastDeck = true;
    for (auto& line : position.cells) {
        for (CellCode& cell : line) {
            if (cell == CELL_DECK) {
                // The exchange yields true only once, so the first deck met, going row by row from
                // the top left, survives and later ones become sunk.
                cell = std::exchange(lastDeck, false) ? CELL_DECK : CELL_SUNK;
            } else {
                // Water, and any other cell that is neither deck nor border, ends as a miss.
                cell = cell == CELL_BORDER ? CELL_SUNK_BORDER : CELL_MISS;
            }
        }
    }
    position.kills = FLEET_SHIPS - 1;
    own.SetPosition(position);
}
