/*
 * Turns fleets into lines of digits and back, and keeps the history within its bound. Reading is
 * strict: ReadFleetHistory passes each line to DecodeFleetLine, and one bad line rejects the whole
 * text, which DecodeFleetHistory then turns into an empty history.
 */
#include "fleethistory.h"

#include "fleetlayouts.h"

namespace {

// Its 17 characters, line end included, are the 17 in HISTORY_FILE_MOST_BYTES; the two must change
// together.
constexpr std::string_view HEADER = "kelvora fleets 1\n";
constexpr int CELLS = BOARD_SIZE * BOARD_SIZE;

} // namespace

std::optional<CellSet> DecodeFleetLine(std::string_view line) {
    if (line.size() != CELLS) {
        return std::nullopt;
    }
    CellSet decks;
    // The position in the line is the cell's index, so a 1 at position 23 is column 3 of row 2.
    for (int cell = 0; cell < CELLS; ++cell) {
        const char digit = line[static_cast<std::size_t>(cell)];
        if (digit == '1') {
            decks.Add(cell);
        } else if (digit != '0') {
            return std::nullopt;
        }
    }
    if (!IsWholeFleet(decks)) {
        return std::nullopt;
    }
    return decks;
}

std::string EncodeFleetLine(CellSet decks) {
    std::string line;
    line.reserve(CELLS);
    for (int cell = 0; cell < CELLS; ++cell) {
        line += decks.Has(cell) ? '1' : '0';
    }
    return line;
}

std::string EncodeFleetHistory(const FleetHistory& history) {
    std::string bytes(HEADER);
    for (const CellSet& fleet : history.fleets) {
        bytes += EncodeFleetLine(fleet);
        bytes += '\n';
    }
    return bytes;
}

std::optional<FleetHistory> ReadFleetHistory(std::string_view bytes) {
    if (bytes.size() > HISTORY_FILE_MOST_BYTES || !bytes.starts_with(HEADER)) {
        return std::nullopt;
    }
    FleetHistory history;
    for (std::string_view rest = bytes.substr(HEADER.size()); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // The last line needs its line end as well, so a text cut off in the middle of a line is
        // refused.
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<CellSet> fleet = DecodeFleetLine(rest.substr(0, end));
        if (!fleet) {
            return std::nullopt;
        }
        history.fleets.push_back(*fleet);
        rest.remove_prefix(end + 1);
    }
    if (history.fleets.size() > HISTORY_FLEETS) {
        return std::nullopt;
    }
    return history;
}

FleetHistory DecodeFleetHistory(std::string_view bytes) {
    return ReadFleetHistory(bytes).value_or(FleetHistory{});
}

void RememberFleet(FleetHistory& history, CellSet decks) {
    if (!IsWholeFleet(decks)) {
        return;
    }
    history.fleets.push_back(decks);
    if (history.fleets.size() > HISTORY_FLEETS) {
        // Drops from the front, where the oldest are, as many as are over: a history of 103 loses
        // its first three, not just one.
        history.fleets.erase(history.fleets.begin(),
                             history.fleets.end() - static_cast<std::ptrdiff_t>(HISTORY_FLEETS));
    }
}
