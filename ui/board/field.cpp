/*
 * Paints one board and turns mouse and keyboard input into calls on m_board, which holds the cells
 * and the placing and aiming state. The same class serves the own and the enemy board, and the
 * mode given to the constructor decides what is shown and which keys work. Input reaches the model
 * as cells, and the model's requests to repaint come back through Host, which turns cells into
 * pixels again. Attach supplies the owner and the background; painting before it leaves the
 * background out. Mouse and keys share m_aimFrame, the enemy board's current cell.
 */
#include "field.h"

#include "fieldaccessible.h"
#include "rowletters.h"
#include "runseed.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QColor GRID_COLOUR(0, 0, 0);
const QColor MISS_COLOUR(255, 0, 0);
const QColor SUNK_BORDER_COLOUR(22, 60, 84);
const QColor AIM_FRAME_COLOUR(255, 230, 0);
constexpr int AIM_FRAME_PIXELS = 2; // the frame's line width

// Gives the free function below a tr() in the "Board" translation context without a QObject.
struct BoardNameText {
    Q_DECLARE_TR_FUNCTIONS(Board)
};

QRect CellRect(int col, int row) {
    // A span includes both its ends, so one cell repeats its column and row; (2, 1) gives 20 x 20
    // pixels at (40, 20).
    return CellsRect({col, row, col, row});
}

QString AccessibleNameOf(BoardMode mode) {
    return mode == BoardMode::EnemyBoard ? BoardNameText::tr("enemy board")
                                         : BoardNameText::tr("your board");
}

} // namespace

CField::CField(platform::Window* parent, const QRect& rect, BoardMode mode)
    : platform::Window(parent, rect) {
    m_board.SetMode(mode);
    // Tab reaches the boards; a click gives them no focus, as before.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(AccessibleNameOf(mode));
}

QAccessibleInterface* CField::CreateAccessible() {
    return new FieldAccessible(this);
}

CellPos CField::FocusCell() const {
    if (m_board.Mode() == BoardMode::EnemyBoard) {
        return m_aimFrame;
    }
    // A negative column means the cursor is on no cell yet; the top-left cell stands in, so the
    // answer is on the board.
    if (m_board.Cursor().col < 0) {
        return {0, 0};
    }
    return m_board.Cursor();
}

// A screen reader that follows the board hears the cell the keys now act on.
void CField::AnnounceFocusCell() {
    if (!QAccessible::isActive() || !hasFocus()) {
        return;
    }
    // The query may yield nothing, or an object of another type; the cast then gives null and no
    // event is sent.
    auto* board = dynamic_cast<FieldAccessible*>(QAccessible::queryAccessibleInterface(this));
    const CellPos cell = FocusCell();
    if (board != nullptr) {
        // The event is raised for the cell's own object, not the board's, so the reader is pointed
        // at that cell.
        QAccessibleEvent event(board->Cell(cell.col, cell.row), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void CField::Attach(IBoardEvents* owner, const platform::Surface& background) {
    m_board.SetOwner(owner);
    const QRect client = GetClientRect();
    // Keeps a copy of the background at the client area's size, from which OnPaint can restore any
    // part of the board.
    m_backBuffer = CreateCompatibleSurface(client.width(), client.height());
    m_backBuffer->BitBlt(0, 0, client.width(), client.height(), background, 0, 0);
}

void CField::DrawShip(const QRect& rect, platform::Surface& dc, ShipLook look) const {
    const int w = rect.width();
    const int h = rect.height();
    // Equal sides count as upright, so a one-deck ship gets index 1 + 2 - 2 = 1. A flat ship of
    // four decks, 80 x 20 pixels, gets 0 + 8 - 2 = 6.
    const int upright = h / CELL_PIXELS >= w / CELL_PIXELS ? 1 : 0;
    const int length = std::max(w, h) / CELL_PIXELS;
    const int index = upright + 2 * length - 2;
    // Only a confused network peer can make a sunk run longer than any ship;
    // such a run has no picture.
    if (index < 0 || index >= CBoardArt::SHIP_PICTURES) {
        return;
    }
    // Starting one pixel in and drawing one pixel less each way leaves the grid lines on the top
    // and left edges visible.
    dc.BitBlt(rect.left() + 1, rect.top() + 1, w - 1, h - 1, m_art.Ship(index, look, dc.ArtScale()),
              0, 0);
}

void CField::DrawHitMark(const QRect& cell, platform::Surface& dc) const {
    dc.DrawOver(m_art.Hit(dc.ArtScale()), cell);
}

void CField::OnPaint(platform::Surface& dc, const QRect& paintRect) {
    // Putting back the background first wipes the old ships, marks and frames from the paint
    // rectangle; the layers then go on from the bottom up.
    if (m_backBuffer) {
        dc.BitBlt(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height(),
                  *m_backBuffer, paintRect.x(), paintRect.y());
    }
    DrawGrid(dc, paintRect);
    DrawShips(dc, ShipLook::Placed);
    // On the enemy board the first pass draws sunk ships and this one intact and wounded decks, so
    // no deck is drawn by both.
    if (m_board.AreSurvivorsShown()) {
        DrawShips(dc, ShipLook::Survivor);
    }
    if (m_board.IsOutlineVisible() && m_board.IsPlacingByHand()) {
        DrawShip(CellsRect(m_board.OutlineCells()), dc,
                 m_board.OutlineFits() ? ShipLook::Placed : ShipLook::Refused);
    }
    // Marks follow the ships so that a hit's burst lies over the ship's picture; the frames come
    // last and cover both.
    DrawMarks(dc);
    if (ShowsAimFrame()) {
        // Moving the top-left corner in by one pixel leaves 19 x 19, clear of the cell's grid
        // lines.
        DrawFrame(dc, CellRect(m_aimFrame.col, m_aimFrame.row).adjusted(1, 1, 0, 0));
    }
    if (ShowsFocusFrame()) {
        DrawFrame(dc, GetClientRect());
    }
}

// Lines on every multiple of 20 across the paint rectangle: each cell shows
// the lines of its top and left edges.
void CField::DrawGrid(platform::Surface& dc, const QRect& paintRect) const {
    const int left = paintRect.left();
    const int top = paintRect.top();
    // QRect::right() would be one less than this sum, so the ends are worked out from the width
    // and height.
    const int right = paintRect.left() + paintRect.width();
    const int bottom = paintRect.top() + paintRect.height();
    dc.SetPenColor(GRID_COLOUR);
    // Both ends are rounded down to a multiple of 20: a rectangle from y = 25 to 55 gets lines at
    // 20 and 40.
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

// The enemy's intact and wounded decks stay hidden; only its sunk ships show,
// and its survivors once they are shown.
bool CField::IsShownDeck(int col, int row, ShipLook look) const {
    // Lets callers ask about neighbours past the edge without checking first; a run of decks also
    // ends there.
    if (!IsOnBoard(col, row)) {
        return false;
    }
    const CellCode cell = m_board.Cell(col, row);
    if (look == ShipLook::Survivor) {
        return cell == CELL_DECK || cell == CELL_HIT;
    }
    if (m_board.Mode() == BoardMode::EnemyBoard) {
        return cell == CELL_SUNK;
    }
    return cell == CELL_DECK || cell == CELL_HIT || cell == CELL_SUNK;
}

// The shown decks in a row from (col, row) on, one step at a time.
int CField::ShownRun(int col, int row, int stepCol, int stepRow, ShipLook look) const {
    // The caller has already found the first cell shown, so counting starts with the next one.
    int length = 1;
    while (IsShownDeck(col + length * stepCol, row + length * stepRow, look)) {
        ++length;
    }
    return length;
}

// Finds each ship at its top or left deck by scanning rows from the top, each
// from the left.
void CField::DrawShips(platform::Surface& dc, ShipLook look) const {
    const auto shown = [this, look](int col, int row) {
        return IsShownDeck(col, row, look);
    };
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int col = 0; col < BOARD_SIZE; ++col) {
            if (!shown(col, row)) {
                continue;
            }
            if (shown(col + 1, row)) {
                // The scan comes from the left, so this is the ship's left end. For decks in
                // columns 2 to 4 the length is 3, and the scan goes on at column 6.
                const int length = ShownRun(col, row, 1, 0, look);
                DrawShip(
                    QRect(col * CELL_PIXELS, row * CELL_PIXELS, length * CELL_PIXELS, CELL_PIXELS),
                    dc, look);
                // The cell after the ship is water: ships never touch.
                col += length;
            } else if (shown(col, row + 1) && !shown(col, row - 1)) {
                // The hidden cell above marks this as the top deck. Lower decks fail this test and
                // the next one, so an upright ship is drawn once.
                const int length = ShownRun(col, row, 0, 1, look);
                DrawShip(
                    QRect(col * CELL_PIXELS, row * CELL_PIXELS, CELL_PIXELS, length * CELL_PIXELS),
                    dc, look);
            } else if (!shown(col - 1, row) && !shown(col, row - 1) && !shown(col, row + 1)) {
                // No shown neighbour on any of the four sides: a ship of one deck.
                DrawShip(CellRect(col, row), dc, look);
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
            switch (m_board.Cell(col, row)) {
            case CELL_MISS:
                dc.MoveTo(x, y);
                dc.LineTo(x + CELL_PIXELS, y + CELL_PIXELS);
                dc.MoveTo(x, y + CELL_PIXELS);
                dc.LineTo(x + CELL_PIXELS, y);
                break;
            case CELL_SUNK_BORDER:
                // Fills the inside of the cell and spares the grid lines on its top and left
                // edges.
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
    // Restores the grid's pen colour, so the red of the misses does not carry over to later lines
    // on this surface.
    dc.SetPenColor(GRID_COLOUR);
}

bool CField::ShowsAimFrame() const {
    return m_board.Mode() == BoardMode::EnemyBoard && hasFocus();
}

// The own board's focus mark: the frame round the whole board.
bool CField::ShowsFocusFrame() const {
    return m_board.Mode() == BoardMode::OwnBoard && hasFocus();
}

// A frame of two-pixel lines just inside cell (the aiming frame: just inside
// a cell's grid lines).
void CField::DrawFrame(platform::Surface& dc, const QRect& cell) const {
    const int w = cell.width();
    const int h = cell.height();
    const int t = AIM_FRAME_PIXELS;
    dc.FillSolidRect(QRect(cell.left(), cell.top(), w, t), AIM_FRAME_COLOUR);
    // bottom() and right() name the last pixel inside, hence the + 1: with right() at 19, the line
    // covers pixels 18 and 19.
    dc.FillSolidRect(QRect(cell.left(), cell.bottom() - t + 1, w, t), AIM_FRAME_COLOUR);
    dc.FillSolidRect(QRect(cell.left(), cell.top(), t, h), AIM_FRAME_COLOUR);
    dc.FillSolidRect(QRect(cell.right() - t + 1, cell.top(), t, h), AIM_FRAME_COLOUR);
}

void CField::MoveAimFrame(CellPos cell) {
    // Steps past the edge are dropped here, so callers may pass a cell off the board.
    if (!IsOnBoard(cell.col, cell.row) || cell == m_aimFrame) {
        return;
    }
    // The old cell must be marked for repainting before m_aimFrame changes, or its frame would
    // stay on screen.
    InvalidateRect(CellRect(m_aimFrame.col, m_aimFrame.row));
    m_aimFrame = cell;
    InvalidateRect(CellRect(m_aimFrame.col, m_aimFrame.row));
}

void CField::PressCell(int col, int row) {
    // The centre lies well inside the cell and maps back to it: cell (3, 2) gives point (69, 49),
    // which CellAt turns into (3, 2). The press then takes the mouse's path, the move before the
    // button.
    const QPoint centre = CellRect(col, row).center();
    OnMouseMove(centre);
    OnLButtonDown(centre);
}

void CField::OnMouseMove(QPoint point) {
    if (m_board.Mode() == BoardMode::EnemyBoard && point.x() >= 0 && point.y() >= 0) {
        MoveAimFrame(CellAt(point));
    }
    // The model hears of each move, also one left of or above the board, where CellAt gives -1.
    m_board.OnMouseMove(CellAt(point));
}

void CField::OnLButtonDown(QPoint point) {
    m_board.OnLeftButton(CellAt(point));
}

void CField::OnRButtonDown(QPoint) {
    m_board.OnRightButton();
}

void CField::OnRButtonDblClk(QPoint) {
    m_board.FillFleetAtRandom();
}

// Keys with Ctrl or Alt are the main window's.
bool CField::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return false;
    }
    // The own board takes keys just while ships are placed by hand; otherwise they go back
    // unhandled.
    const bool handled = m_board.Mode() == BoardMode::EnemyBoard
                             ? OnAimingKey(key)
                             : m_board.IsPlacingByHand() && OnPlacingKey(key);
    // Announced after the key has acted, so FocusCell gives the new position.
    if (handled) {
        AnnounceFocusCell();
    }
    return handled;
}

bool CField::OnPlacingKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        m_board.MoveOutlineBy(-1, 0);
        return true;
    case Qt::Key_Right:
        m_board.MoveOutlineBy(1, 0);
        return true;
    case Qt::Key_Up:
        m_board.MoveOutlineBy(0, -1);
        return true;
    case Qt::Key_Down:
        m_board.MoveOutlineBy(0, 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_R:
        m_board.OnRightButton();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter places at the model's cursor, as a click would at the cell under the mouse.
        m_board.OnLeftButton(m_board.Cursor());
        return true;
    case Qt::Key_A:
        // The result of the fill decides whether the key counts as handled.
        return m_board.FillFleetAtRandom();
    default:
        return false;
    }
}

bool CField::OnAimingKey(int key) {
    const CellPos at = m_aimFrame;
    switch (key) {
    case Qt::Key_Left:
        // At column 0 this asks for column -1, which MoveAimFrame ignores; the key still counts as
        // handled.
        MoveAimFrame({at.col - 1, at.row});
        return true;
    case Qt::Key_Right:
        MoveAimFrame({at.col + 1, at.row});
        return true;
    case Qt::Key_Up:
        MoveAimFrame({at.col, at.row - 1});
        return true;
    case Qt::Key_Down:
        MoveAimFrame({at.col, at.row + 1});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The arrows move the frame in any state, but the firing keys are left unhandled unless
        // the board is aiming.
        if (m_board.State() != BoardState::Aiming) {
            return false;
        }
        PressCell(at.col, at.row);
        return true;
    default:
        return false;
    }
}

// A keyboard player sees the outline at once; the aiming frame and the own
// board's focus mark show only with the focus.
void CField::OnSetFocus() {
    // Column -1 means the outline has no cell yet; a step of zero brings it up without a
    // direction. A cursor already on the board is left where it is.
    if (m_board.IsPlacingByHand() && m_board.Cursor().col == -1) {
        m_board.MoveOutlineBy(0, 0);
    }
    InvalidateFocusMarks();
}

void CField::OnKillFocus() {
    InvalidateFocusMarks();
}

void CField::InvalidateFocusMarks() {
    // The own board's mark runs round the whole board and needs a full repaint; the aiming frame
    // touches a single cell.
    if (m_board.Mode() == BoardMode::OwnBoard) {
        Invalidate();
    } else {
        InvalidateRect(CellRect(m_aimFrame.col, m_aimFrame.row));
    }
}

const QCursor* CField::OnSetCursor() {
    // The aiming cursor stays while the board is Awaiting too; in other states, and on the own
    // board, null is returned.
    const bool aiming =
        m_board.State() == BoardState::Aiming || m_board.State() == BoardState::Awaiting;
    return m_board.Mode() == BoardMode::EnemyBoard && aiming ? &m_art.AimCursor(ArtScale())
                                                             : nullptr;
}

void CField::Host::Invalidate() {
    m_field.Invalidate();
}

void CField::Host::InvalidateCells(const CellSpan& cells) {
    // Columns 2 to 4 of row 0 become the rectangle at (40, 0), 60 x 20 pixels.
    m_field.InvalidateRect(CellsRect(cells));
}

void CField::Host::UpdateWindow() {
    m_field.UpdateWindow();
}

unsigned CField::Host::NextSeed() {
    return NextRunSeed();
}
