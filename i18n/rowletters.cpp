#include "rowletters.h"

#include <QCoreApplication>

namespace i18n {

namespace {

struct BoardText {
    Q_DECLARE_TR_FUNCTIONS(Board)
};

constexpr int ROWS = 10;

} // namespace

QString RowLetters() {
    //: The ten letters of the board's rows, top to bottom, in the alphabet
    //: players of the language name cells with.
    const QString letters = BoardText::tr("abcdefghij");
    return letters.size() == ROWS ? letters : QStringLiteral("abcdefghij");
}

} // namespace i18n
