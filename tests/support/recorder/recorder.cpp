#include "recorder.h"

#include "moveline.h"
#include "wire.h"

#include <cstdio>

namespace {

std::string WithBytes(std::string line, const net::WireMessage& message) {
    for (const std::uint8_t byte : message.View()) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", byte);
        line += hex;
    }
    return line;
}

} // namespace

void BoardRecorder::Invalidate() {
    log.emplace_back("invalidate");
}

void BoardRecorder::InvalidateRect(const BoardRect& r) {
    log.push_back("rect " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                  std::to_string(r.right) + "," + std::to_string(r.bottom));
}

void BoardRecorder::UpdateWindow() {
    log.emplace_back("update");
}

void BoardRecorder::OnMove(const MoveRecord& move) {
    moves.push_back(move);
    log.push_back("Move " + std::to_string(move.col) + "," + std::to_string(move.row) + "," +
                  std::to_string(move.result) + "," + ShooterWord(move.shooter));
    if (onMove) {
        onMove(move);
    }
}

void BoardRecorder::OnShotFired(CellPos cell) {
    log.push_back(WithBytes("ShotFired", net::EncodeShot(cell.row, cell.col)));
}

void BoardRecorder::OnShotAnswered(NetAnswer answer) {
    log.push_back(WithBytes("ShotAnswered", net::EncodeResult(answer)));
}
