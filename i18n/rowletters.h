// The letters that name the board's rows, top to bottom, in the game's
// language: "abcdefghik" (no j) in Russian as the game always had them,
// "abcdefghij" in English. The board's labels, its cells' names for a screen
// reader and the move log all name a cell by these.
#pragma once

#include <QString>

namespace i18n {

// Ten letters, one per row.
QString RowLetters();

} // namespace i18n
