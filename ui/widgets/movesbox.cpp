#include "movesbox.h"

#include "moveline.h"
#include "rowletters.h"

#include <QCoreApplication>
#include <QScrollBar>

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

CMovesBox::CMovesBox(platform::Window* parent, const QRect& rect) : CPanelList(parent, rect) {
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { scrollToBottom(); });
}

void CMovesBox::AppendMove(const MoveRecord& record) {
    AddLine(QString::fromStdString(FormatMoveLine(record, WordsNow())));
    scrollToBottom();
}
