// CBestsBox stands under the champions table in the side panel, shown and
// hidden with it: the player's personal bests, the fewest shots of a won
// game at each computer level with the day it was won, as the record of
// games tells them ("—" for a level not yet won). The table above keeps its
// rows as they are; the box only takes the lower part of the list's place.
// It is framed in the panel's colour like the list, in a font a little
// smaller than the window's, keeps its place at every zoom, takes no focus,
// and a screen reader reads its words. Every translation's words fit their
// columns (tests/i18n checks them in each language).
#pragma once

#include "gamestats.h"

#include <QFont>
#include <QFrame>
#include <QString>

#include <array>
#include <optional>

class QLabel;

namespace bestsbox {

// Under the champions list, which is this much shorter than the move log.
inline constexpr int HEIGHT = 54;
inline constexpr int GAP = 4;
// Where each line's words stand in the box: the heading across it, then a
// line a level of its name, the shots (right-aligned) and the day.
inline constexpr int FONT_PIXELS = 10;
inline constexpr int LINE_PIXELS = 12;
inline constexpr int LEVEL_LEFT = 3;
inline constexpr int SHOTS_RIGHT = 85;
inline constexpr int SHOTS_WIDTH = 22; // room for 100
inline constexpr int DATE_LEFT = 90;
inline constexpr int RIGHT = 145;

using Bests = std::array<std::optional<BestGame>, LEVEL_OPPONENTS.size()>;
Bests BestsOf(const GameRecords& games);

QString Heading();
// The day a best was won, short, in the game's language.
QString Day(std::int64_t endedAt);
// What a screen reader reads: each level's best in words.
QString Spoken(const Bests& bests);
// The box's font, and how wide a text is in it.
QFont Font();
int TextWidth(const QString& text);

} // namespace bestsbox

class CBestsBox : public QFrame {
public:
    // A hidden child at rect of parent's client area.
    CBestsBox(QWidget* parent, const QRect& rect);

    void Show(const bestsbox::Bests& bests);
    const bestsbox::Bests& Shown() const { return m_bests; }

private:
    struct Line {
        QLabel* level;
        QLabel* shots;
        QLabel* day;
    };

    bestsbox::Bests m_bests;
    std::array<Line, LEVEL_OPPONENTS.size()> m_lines{};
};
