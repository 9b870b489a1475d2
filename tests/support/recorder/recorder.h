// Stands in for both the board's window and the main window: every repaint
// request and every input event becomes one line of the log, in the order
// the board made them, so a test compares whole sequences. A repaint shows
// the pixels the board window repaints for its cells. The computer's
// turn, played here as the game plays it, adds a line for each of its moves
// and one for the loss.
//
//   invalidate | rect L,T,R,B | update | ShotChosen col,row | FleetChanged |
//   Move col,row,result,name | Lost
#pragma once

#include "board.h"
#include "computerplayer.h"

#include <functional>
#include <string>
#include <vector>

class BoardRecorder : public IBoardHost, public IBoardEvents {
public:
    void Invalidate() override;
    void InvalidateCells(const CellSpan& cells) override;
    void UpdateWindow() override;
    unsigned NextSeed() override { return seed; }

    void OnShotChosen(CellPos cell) override;
    void OnFleetChanged() override { log.emplace_back("FleetChanged"); }
    void OnMove(const MoveRecord& move);

    std::vector<std::string> log;
    std::vector<MoveRecord> moves; // every move record, copied
    std::function<void(const MoveRecord&)> onMove;
    unsigned seed = 0;
};

// A board wired to a recorder as its window and its owner.
struct RecordedBoard {
    explicit RecordedBoard(BoardMode mode) {
        board.SetMode(mode);
        board.SetOwner(&recorder);
    }
    RecordedBoard(const RecordedBoard&) = delete;
    RecordedBoard& operator=(const RecordedBoard&) = delete;

    BoardRecorder recorder;
    CBoard board{&recorder};
};

// The computer's turn against the rig's (own) board as a game runs it: the
// player chooses shot after shot until one misses or the fleet has sunk,
// and hears what each did.
void PlayComputerTurn(RecordedBoard& rig, IComputerPlayer& player);
