/*
 * Paints the labels beside a board and names them for a screen reader, both according to the mode
 * given at construction. A mode other than RowLabels counts as columns. The text is drawn with a
 * transparent background, so what lies beneath stays visible.
 */
#include "labelstrip.h"

#include "accessible.h"
#include "cellpixels.h"
#include "rowletters.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Each number ends its label within a step of four characters; "10" starts one character early to
// keep the step.
constexpr const char* COLUMN_LABELS = "  1   2   3   4   5   6   7   8   9  10";

struct BoardNameText {
    Q_DECLARE_TR_FUNCTIONS(Board)
};

QString AccessibleNameOf(BoardMode mode) {
    if (mode != BoardMode::RowLabels) {
        return BoardNameText::tr("columns 1 2 3 4 5 6 7 8 9 10");
    }
    QStringList letters;
    for (const QChar letter : i18n::RowLetters()) {
        letters << letter;
    }
    // The spaces keep the letters apart, as in "rows a b c", so that they do not form one word.
    return BoardNameText::tr("rows %1").arg(letters.join(QLatin1Char(' ')));
}

} // namespace

CLabelStrip::CLabelStrip(platform::Window* parent, const QRect& rect, BoardMode mode)
    : platform::Window(parent, rect), m_mode(mode) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(AccessibleNameOf(mode));
}

QAccessibleInterface* CLabelStrip::CreateAccessible() {
    return new platform::WindowAccessible(this, QAccessible::StaticText);
}

void CLabelStrip::OnPaint(platform::Surface& dc, const QRect&) {
    if (m_mode == BoardMode::RowLabels) {
        DrawRowLabels(dc);
    } else {
        DrawColumnLabels(dc);
    }
}

// The default font is made so that a number and three spaces fill one cell.
void CLabelStrip::DrawColumnLabels(platform::Surface& dc) const {
    dc.SetBkMode(platform::BkMode::Transparent);
    dc.TextOut(0, 4, QString::fromLatin1(COLUMN_LABELS));
}

// One letter per cell row, and never more than the board has rows, however
// tall the strip.
void CLabelStrip::DrawRowLabels(platform::Surface& dc) const {
    dc.SetBkMode(platform::BkMode::Transparent);
    // A row is drawn if its top lies inside the strip, even when its bottom is cut off.
    for (int row = 0; row < BOARD_SIZE && row * CELL_PIXELS < GetClientRect().height(); ++row) {
        dc.TextOut(8, row * CELL_PIXELS + 2, QString(i18n::RowLetters().at(row)));
    }
}
