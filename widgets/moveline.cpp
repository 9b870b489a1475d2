#include "widgets/moveline.h"

#include <cstdio>

namespace {

// The board's row labels skip j, so the last row is k.
char RowLetter(int row) {
    return row == BOARD_SIZE - 1 ? 'k' : static_cast<char>('a' + row);
}

const char* OutcomeWords(int result) {
    switch (result) {
    case RESULT_WOUND:
        return "ранил";
    case RESULT_KILL:
        return "убил";
    default:
        return "промах";
    }
}

} // namespace

std::string FormatMoveLine(const MoveRecord& record) {
    char line[128];
    std::snprintf(line, sizeof line, "%s:[%c%d] - %s", record.name, RowLetter(record.row),
                  record.col + 1, OutcomeWords(record.result));
    return line;
}
