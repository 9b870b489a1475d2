// Boards drawn as text, for fixtures and expectations. A drawing is a list of
// rows from the top, each a string of cell symbols from the left; rows and
// cells left out are open water, so a drawing shows only what matters.
//
//   .  water   #  deck   -  border   x  hit   X  sunk   o  miss   ~  ring of a sunk ship
#pragma once

#include "board.h"

#include <ostream>
#include <string>
#include <vector>

using Drawing = std::vector<std::string>;

// A drawing whose first row is the board's row firstRow.
Drawing FromRow(int firstRow, Drawing rows);

// Replaces every cell of the board with the drawing.
void DrawBoard(CBoard& board, const Drawing& drawing);

// The drawing as ten full rows of ten symbols.
Drawing FullRows(const Drawing& drawing);

// The board's cells as ten full rows of ten symbols.
Drawing BoardRows(const CBoard& board);

// The names of a board's states, roles and directions, for the messages of
// failed expectations.
std::ostream& operator<<(std::ostream& out, BoardState state);
std::ostream& operator<<(std::ostream& out, BoardMode mode);
std::ostream& operator<<(std::ostream& out, Direction direction);

// How many of the board's cells hold code.
int CountCells(const CBoard& board, CellCode code);

// One field of the board's position set to value, the rest kept, through the
// board's one entry point for positions.
template <typename Field, typename Value>
void ChangePosition(CBoard& board, Field BoardPosition::*field, Value value) {
    BoardPosition position = board.Position();
    position.*field = value;
    board.SetPosition(position);
}

// A game at its last shot against the computer. LeaveOneDecker: the enemy
// board holds the computer's last ship, a one-decker in the top-left
// corner, after hits of the player's shots. LeaveOneDeck: every cell of the
// own board is shot at but one deck, the fleet as placed.
void LeaveOneDecker(CBoard& enemy, int hits, int shots);
void LeaveOneDeck(CBoard& own);
