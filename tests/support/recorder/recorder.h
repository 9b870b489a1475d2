// Stands in for both the board's window and the main window: every repaint
// request and every event becomes one line of the log, in the order the board
// made them, so a test compares whole sequences. A shot fired and an answer
// given show the bytes the game connection carries for them.
//
//   invalidate | rect L,T,R,B | update | Move col,row,result,name | ShotFired 07 02 |
//   ShotAnswered 88 7f | Won ...
#pragma once

#include "board.h"

#include <functional>
#include <string>
#include <vector>

class BoardRecorder : public IBoardHost, public IBoardEvents {
public:
    void Invalidate() override;
    void InvalidateRect(const BoardRect& r) override;
    void UpdateWindow() override;
    unsigned NextSeed() override { return seed; }

    void OnMove(const MoveRecord& move) override;
    void OnShotFired(CellPos cell) override;
    void OnShotAnswered(NetAnswer answer) override;
    void OnKillsChanged() override { log.emplace_back("KillsChanged"); }
    void OnComputerTurn() override { log.emplace_back("ComputerTurn"); }
    void OnWon() override { log.emplace_back("Won"); }
    void OnLost() override { log.emplace_back("Lost"); }
    void OnFleetLost() override { log.emplace_back("FleetLost"); }
    void OnYourTurn() override { log.emplace_back("YourTurn"); }
    void OnTurnPassed() override { log.emplace_back("TurnPassed"); }
    void OnFleetChanged() override { log.emplace_back("FleetChanged"); }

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
