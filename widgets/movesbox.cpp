/*
 * Appends each shot as formatted text and scrolls to it.
 */
#include "widgets/movesbox.h"

#include "widgets/moveline.h"

void CMovesBox::AppendMove(const MoveRecord& record) {
    AddLine(QString::fromStdString(FormatMoveLine(record)));
    scrollToItem(item(Count() - 1));
}
