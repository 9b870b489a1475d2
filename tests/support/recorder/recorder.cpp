/*
 * Turns calls from the board into text lines and plays one computer turn against a recorded board.
 * All calls append to the same log, so the lines keep the order in which things happened; moves
 * are also copied to a second list and passed to an optional callback. In a turn the player hears
 * each shot's outcome before the move is recorded.
 */
#include "recorder.h"

#include "computer.h"
#include "moveline.h"

namespace {

// The numbers the move log's lines have always shown for a result.
int ResultNumber(ShotOutcome outcome) {
    switch (outcome) {
    case ShotOutcome::Wound:
        return CELL_HIT;
    case ShotOutcome::Kill:
        return CELL_SUNK;
    case ShotOutcome::Miss:
        break;
    }
    return CELL_WATER;
}

} // namespace

void BoardRecorder::Invalidate() {
    log.emplace_back("invalidate");
}

void BoardRecorder::InvalidateCells(const CellSpan& cells) {
    // The right and bottom cells belong to the span, so one is added before scaling: column 2, row
    // 3 alone gives rect 40,60,60,80.
    constexpr int CELL_PIXELS = 20;
    log.push_back("rect " + std::to_string(cells.left * CELL_PIXELS) + "," +
                  std::to_string(cells.top * CELL_PIXELS) + "," +
                  std::to_string((cells.right + 1) * CELL_PIXELS) + "," +
                  std::to_string((cells.bottom + 1) * CELL_PIXELS));
}

void BoardRecorder::UpdateWindow() {
    log.emplace_back("update");
}

void BoardRecorder::OnShotChosen(CellPos cell) {
    log.push_back("ShotChosen " + std::to_string(cell.col) + "," + std::to_string(cell.row));
}

void BoardRecorder::OnMove(const MoveRecord& move) {
    moves.push_back(move);
    log.push_back("Move " + std::to_string(move.col) + "," + std::to_string(move.row) + "," +
                  std::to_string(ResultNumber(move.result)) + "," + ShooterWord(move.shooter));
    if (onMove) {
        onMove(move);
    }
}

void PlayComputerTurn(RecordedBoard& rig, IComputerPlayer& player) {
    const CBoardSight sight(rig.board, player.GetSight());
    while (rig.board.HasOpenCell()) {
        const CellPos cell = player.NextShot(sight);
        const ShotOutcome outcome = rig.board.TakeComputersShot(cell);
        player.Notify(cell, outcome);
        rig.recorder.OnMove({cell.col, cell.row, outcome, Shooter::Computer});
        // Asked before the miss check, because the shot that sinks the fleet is no miss and would
        // otherwise earn another one.
        if (rig.board.IsFleetSunk()) {
            rig.recorder.log.emplace_back("Lost");
            return;
        }
        if (outcome == ShotOutcome::Miss) {
            return;
        }
    }
}
