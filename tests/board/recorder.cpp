/*
 * Turns each call the board makes on its window or its owner into one line of text, added to a
 * shared log in the order of the calls. Repaint requests are written down and nothing is drawn.
 * Events whose argument is the address of a record are unpacked first; the others are logged by
 * name or, failing that, by number.
 */
#include "recorder.h"

#include <cstdio>

namespace {

const char* EventName(int code) {
    switch (code) {
    case GE_LOST:
        return "GE_LOST";
    case GE_COMPUTER_TURN:
        return "GE_COMPUTER_TURN";
    case GE_WON:
        return "GE_WON";
    case GE_KILLS_CHANGED:
        return "GE_KILLS_CHANGED";
    case GE_YOUR_TURN:
        return "GE_YOUR_TURN";
    case GE_FLEET_LOST:
        return "GE_FLEET_LOST";
    case GE_SET_TURN:
        return "GE_SET_TURN";
    default:
        return nullptr;
    }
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

std::intptr_t BoardRecorder::OnGameEvent(int code, std::intptr_t arg) {
    if (code == GE_MOVE) {
        // The argument carries an address here, so the record is copied for tests to read after
        // the call has returned.
        const auto& record = *reinterpret_cast<const MoveRecord*>(arg);
        moves.push_back(record);
        log.push_back("GE_MOVE " + std::to_string(record.col) + "," + std::to_string(record.row) +
                      "," + std::to_string(record.result) + "," + record.name);
        // Called after the line is logged, so whatever the callback sets off is logged behind the
        // move.
        if (onMove) {
            onMove(record);
        }
    } else if (code == GE_SEND) {
        const auto& buffer = *reinterpret_cast<const SendBuffer*>(arg);
        std::string line = "GE_SEND";
        for (int i = 0; i < buffer.length; ++i) {
            // Room for a space, two hex digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", buffer.bytes[i]);
            line += hex;
        }
        log.push_back(line);
    } else if (const char* name = EventName(code)) {
        log.push_back(arg == 0 ? name : std::string(name) + " " + std::to_string(arg));
    } else {
        log.push_back("event " + std::to_string(code));
    }
    return 0;
}
