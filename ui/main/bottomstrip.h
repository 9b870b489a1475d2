// Where the texts of the window's bottom strip stand, in the window's pixels
// at its natural size, and how far each may reach: under the own board the
// sunk count after its label, then the turning hint or the level; under the
// enemy's the sunk count after its label, then the placing, waiting or turn
// text up to the window's right edge. Every translation's texts fit these
// rooms (tests/i18n checks them in each language).
#pragma once

#include <QString>

namespace bottomstrip {

inline constexpr int TOP = 307;
// The two boards' "Sunk:" labels and the least left of their counts: a
// longer label pushes its count right by as much.
inline constexpr int OWN_SUNK_LABEL_LEFT = 32;
inline constexpr int OWN_SUNK_COUNT_LEFT = 77;
inline constexpr int ENEMY_SUNK_LABEL_LEFT = 262;
inline constexpr int ENEMY_SUNK_COUNT_LEFT = 307;
inline constexpr int SUNK_COUNT_GAP = 3;
// The turning hint while placing, the computer's level while playing it.
inline constexpr int HINT_LEFT = 105;
inline constexpr int HINT_WIDTH = 150;
// The placing and the waiting text; the turn text stands further right and
// starts left of its place, down to this one, when it is too long for it.
inline constexpr int PLACING_LEFT = 340;
inline constexpr int TURN_LEFT = 380;
inline constexpr int RIGHT = 480;

// In the window's default font.
int TextWidth(const QString& text);
int SunkCountLeft(int labelLeft, int countLeft, const QString& label);
int TurnTextLeft(const QString& text);

} // namespace bottomstrip
