// Stands in for both the board's window and the main window: every repaint
// request and every notification becomes one line of the log, in the order
// the board made them, so a test compares whole sequences.
//
//   invalidate | rect L,T,R,B | update | GE_MOVE col,row,result,name | GE_SEND 88 7f | GE_WON ...
#pragma once

#include "board/board.h"

#include <functional>
#include <string>
#include <vector>

class BoardRecorder : public IBoardHost, public IGameEventSink {
public:
    void Invalidate() override;
    void InvalidateRect(const BoardRect& r) override;
    void UpdateWindow() override;
    unsigned NextSeed() override { return seed; }
    std::intptr_t OnGameEvent(int code, std::intptr_t arg) override;

    std::vector<std::string> log;
    std::vector<MoveRecord> moves; // every GE_MOVE record, copied
    std::function<void(const MoveRecord&)> onMove;
    unsigned seed = 0;
};

// A board wired to a recorder as its window and its owner.
struct RecordedBoard {
    explicit RecordedBoard(int mode) {
        board.SetMode(mode);
        board.SetOwner(&recorder);
    }
    RecordedBoard(const RecordedBoard&) = delete;
    RecordedBoard& operator=(const RecordedBoard&) = delete;

    BoardRecorder recorder;
    CBoard board{&recorder};
};
