#include "board/field.h"

#include <QTime>

#include <algorithm>

namespace {

const QColor GRID_COLOUR(0, 0, 0);
const QColor MISS_COLOUR(255, 0, 0);
const QColor SUNK_BORDER_COLOUR(22, 60, 84);

constexpr const char* COLUMN_LABELS = "  1   2   3   4   5   6   7   8   9  10";
constexpr const char* ROW_LABELS = "abcdefghik";

// BoardRect's right and bottom are exclusive, so plain differences give the size: {20, 40, 60, 60}
// becomes 40 x 20 pixels at (20, 40).
QRect ToQRect(const BoardRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRect CellRect(int col, int row) {
    return QRect(col * CELL_PIXELS, row * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS);
}

} // namespace

CField::CField(platform::Window* parent, const QRect& rect, int mode)
    : platform::Window(parent, rect), CBoard(this) {
    SetMode(mode);
    // The strips let the mouse through to the main window beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents, !IsPlayingBoard());
}

void CField::Attach(IGameEventSink* owner) {
    SetOwner(owner);
    m_backBuffer = CreateCompatibleSurface(width(), height());
    owner->OnGameEvent(GE_FILL_BACKGROUND, reinterpret_cast<std::intptr_t>(m_backBuffer.get()));
}

void CField::DrawShip(const QRect& rect, platform::Surface& dc) const {
    const int w = rect.width();
    const int h = rect.height();
    const int upright = h / CELL_PIXELS >= w / CELL_PIXELS ? 1 : 0;
    const int length = std::max(w, h) / CELL_PIXELS;
    const int index = upright + 2 * length - 2;
    // Only a confused network peer can make a sunk run longer than any ship;
    // such a run has no picture.
    if (index < 0 || index >= CBoardArt::SHIP_PICTURES) {
        return;
    }
    dc.BitBlt(rect.left() + 1, rect.top() + 1, w - 1, h - 1, m_art.Ship(index, dc.ArtScale()), 0,
              0);
}

void CField::DrawHitMark(const QRect& cell, platform::Surface& dc) const {
    dc.DrawOver(m_art.Hit(dc.ArtScale()), cell);
}

void CField::OnPaint(platform::Surface& dc, const QRect& paintRect) {
    if (IsPlayingBoard()) {
        if (m_backBuffer) {
            dc.BitBlt(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height(),
                      *m_backBuffer, paintRect.x(), paintRect.y());
        }
        DrawGrid(dc, paintRect);
        DrawShips(dc);
    }
    if (m_outlineVisible && IsPlacingByHand()) {
        DrawShip(ToQRect(GetOutlineRect()), dc);
    }
    DrawMarks(dc);
    if (m_mode == MODE_COLUMN_LABELS) {
        DrawColumnLabels(dc);
    } else if (m_mode == MODE_ROW_LABELS) {
        DrawRowLabels(dc);
    }
}

bool CField::IsPlayingBoard() const {
    return m_mode == MODE_OWN_BOARD || m_mode == MODE_ENEMY_BOARD;
}

// Lines on every multiple of 20 across the paint rectangle: each cell shows
// the lines of its top and left edges.
void CField::DrawGrid(platform::Surface& dc, const QRect& paintRect) const {
    const int left = paintRect.left();
    const int top = paintRect.top();
    const int right = paintRect.left() + paintRect.width();
    const int bottom = paintRect.top() + paintRect.height();
    dc.SetPenColor(GRID_COLOUR);
    // Integer division rounds both ends down to a grid line. A paint area from y = 25 to 45 gets
    // lines at 20 and 40; the one at 20 lies just outside it.
    for (int y = top / CELL_PIXELS * CELL_PIXELS; y <= bottom / CELL_PIXELS * CELL_PIXELS;
         y += CELL_PIXELS) {
        dc.MoveTo(left, y);
        dc.LineTo(right, y);
    }
    for (int x = left / CELL_PIXELS * CELL_PIXELS; x <= right / CELL_PIXELS * CELL_PIXELS;
         x += CELL_PIXELS) {
        dc.MoveTo(x, top);
        dc.LineTo(x, bottom);
    }
}

// The enemy's intact and wounded decks stay hidden; only its sunk ships show.
bool CField::IsShownDeck(int col, int row) const {
    if (!IsOnBoard(col, row)) {
        return false;
    }
    const std::int16_t cell = m_cells[row][col];
    if (m_mode == MODE_ENEMY_BOARD) {
        return cell == CELL_SUNK;
    }
    return cell == CELL_DECK || cell == CELL_HIT || cell == CELL_SUNK;
}

// The shown decks in a row from (col, row) on, one step at a time.
int CField::ShownRun(int col, int row, int stepCol, int stepRow) const {
    int length = 1;
    while (IsShownDeck(col + length * stepCol, row + length * stepRow)) {
        ++length;
    }
    return length;
}

// Finds each ship at its top or left deck by scanning rows from the top, each
// from the left.
void CField::DrawShips(platform::Surface& dc) const {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            if (!IsShownDeck(col, row)) {
                continue;
            }
            if (IsShownDeck(col + 1, row)) {
                const int length = ShownRun(col, row, 1, 0);
                DrawShip(
                    QRect(col * CELL_PIXELS, row * CELL_PIXELS, length * CELL_PIXELS, CELL_PIXELS),
                    dc);
                // The cell after the ship is water: ships never touch.
                col += length;
            } else if (IsShownDeck(col, row + 1) && !IsShownDeck(col, row - 1)) {
                const int length = ShownRun(col, row, 0, 1);
                DrawShip(
                    QRect(col * CELL_PIXELS, row * CELL_PIXELS, CELL_PIXELS, length * CELL_PIXELS),
                    dc);
            } else if (!IsShownDeck(col - 1, row) && !IsShownDeck(col, row - 1) &&
                       !IsShownDeck(col, row + 1)) {
                DrawShip(CellRect(col, row), dc);
            }
        }
    }
}

void CField::DrawMarks(platform::Surface& dc) const {
    dc.SetPenColor(MISS_COLOUR);
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            const int x = col * CELL_PIXELS;
            const int y = row * CELL_PIXELS;
            switch (m_cells[row][col]) {
            case CELL_MISS:
                dc.MoveTo(x, y);
                dc.LineTo(x + CELL_PIXELS, y + CELL_PIXELS);
                dc.MoveTo(x, y + CELL_PIXELS);
                dc.LineTo(x + CELL_PIXELS, y);
                break;
            case CELL_SUNK_BORDER:
                dc.FillSolidRect(QRect(x + 1, y + 1, CELL_PIXELS - 1, CELL_PIXELS - 1),
                                 SUNK_BORDER_COLOUR);
                break;
            case CELL_HIT:
            case CELL_SUNK:
                DrawHitMark(CellRect(col, row), dc);
                break;
            default:
                break;
            }
        }
    }
    dc.SetPenColor(GRID_COLOUR);
}

// The default font is made so that a number and three spaces fill one cell.
void CField::DrawColumnLabels(platform::Surface& dc) const {
    dc.SetBkMode(platform::BkMode::Transparent);
    dc.TextOut(0, 4, QString::fromLatin1(COLUMN_LABELS));
}

// One letter per cell row, and never more than the board has rows, however
// tall the strip.
void CField::DrawRowLabels(platform::Surface& dc) const {
    dc.SetBkMode(platform::BkMode::Transparent);
    for (int row = 0; row < BOARD_SIZE && row * CELL_PIXELS < height(); ++row) {
        dc.TextOut(8, row * CELL_PIXELS + 2, QString(QLatin1Char(ROW_LABELS[row])));
    }
}

void CField::OnMouseMove(QPoint point) {
    CBoard::OnMouseMove(point.x(), point.y());
}

void CField::OnLButtonDown(QPoint point) {
    CBoard::OnLeftButton(point.x(), point.y());
}

void CField::OnRButtonDown(QPoint) {
    CBoard::OnRightButton();
}

const QCursor* CField::OnSetCursor() {
    const bool aiming = m_state == BOARD_AIMING || m_state == BOARD_AWAITING;
    return m_mode == MODE_ENEMY_BOARD && aiming ? &m_art.AimCursor(ArtScale()) : nullptr;
}

void CField::Invalidate() {
    platform::Window::Invalidate();
}

void CField::InvalidateRect(const BoardRect& r) {
    platform::Window::InvalidateRect(ToQRect(r));
}

void CField::UpdateWindow() {
    platform::Window::UpdateWindow();
}

unsigned CField::TimeOfDaySeed() {
    const QTime now = QTime::currentTime();
    return static_cast<unsigned>(now.hour() + now.minute() + now.second());
}
