#include "movesbox.h"

#include "moveline.h"
#include "rowletters.h"

#include <QCoreApplication>

namespace {

struct MoveLogText {
    Q_DECLARE_TR_FUNCTIONS(MoveLog)
};

// The line's words in the game's language.
MoveWords WordsNow() {
    MoveWords words;
    //: Who fired, at the head of a line of the move log: the player
    words.player = MoveLogText::tr("YOU").toStdString();
    //: Who fired: the computer
    words.computer = MoveLogText::tr("COMP").toStdString();
    //: Who fired: the opponent over the network
    words.opponent = MoveLogText::tr("OPP").toStdString();
    words.miss = MoveLogText::tr("miss").toStdString();
    words.hit = MoveLogText::tr("hit").toStdString();
    words.sunk = MoveLogText::tr("sunk").toStdString();
    words.rowLetters = i18n::RowLetters().toStdString();
    return words;
}

} // namespace

void CMovesBox::AppendMove(const MoveRecord& record) {
    AddLine(QString::fromStdString(FormatMoveLine(record, WordsNow())));
    scrollToItem(item(Count() - 1));
}
