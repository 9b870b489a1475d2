/*
 * Places the bottom strip's texts by their measured widths.
 */
#include "bottomstrip.h"

#include "surface.h"

#include <QFontMetrics>

#include <algorithm>

namespace bottomstrip {

int TextWidth(const QString& text) {
    return QFontMetrics(platform::DefaultFont()).horizontalAdvance(text);
}

int SunkCountLeft(int labelLeft, int countLeft, const QString& label) {
    return std::max(countLeft, labelLeft + TextWidth(label) + SUNK_COUNT_GAP);
}

int TurnTextLeft(const QString& text) {
    // A text 120 pixels wide starts at 480 - 120 = 360; the start stays within 340 to 380.
    return std::clamp(RIGHT - TextWidth(text), PLACING_LEFT, TURN_LEFT);
}

} // namespace bottomstrip
