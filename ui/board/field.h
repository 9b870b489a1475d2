// CField is a board window: a 200 x 200 playing board, the player's fleet or
// the opponent's. It holds the CBoard it shows, draws the board's state over
// a background copied once from its owner and routes the mouse and the keys
// to placement and shooting. The label strips beside it are CLabelStrip.
//
// Every paint draws, in this order: the background and the grid, the ship
// pictures, the placement outline (own board), the marks of misses, hits and
// sunk ships, and the aiming frame (enemy board with the keyboard focus) or
// the focus mark round the whole board (own board with the keyboard focus).
// The own board shows its whole fleet; the
// enemy board shows only its sunk ships, and after a loss to the computer its
// survivors in a faded look. An outline that cannot be placed where it is
// shows tinted red.
//
// The boards take the keyboard focus by Tab. The own board places by
// keys: the arrows move the outline, Space or R turns it, Enter places it, A
// (or a double right-click) fills the rest of the fleet at random. The enemy
// board aims by keys: the arrows move the frame, Enter or Space fires.
#pragma once

#include "board.h"
#include "boardart.h"
#include "cellpixels.h"
#include "surface.h"
#include "window.h"

#include <QCursor>
#include <QImage>

#include <array>
#include <memory>

class CField : public platform::Window {
public:
    // Creates the window at rect of parent's client area in the given role.
    CField(platform::Window* parent, const QRect& rect, BoardMode mode);

    // The board this window shows and takes the mouse and keys for.
    CBoard& Board() { return m_board; }
    const CBoard& Board() const { return m_board; }

    // Binds a playing board to the one it reports to and copies the board's
    // background from the top-left corner of background.
    void Attach(IBoardEvents* owner, const platform::Surface& background);

    using ShipLook = CBoardArt::ShipLook;
    // A ship picture copied one pixel in from the top-left of rect, so that
    // the grid lines on the top and left of its cells stay visible. Upright
    // when rect is at least as many cells high as wide.
    void DrawShip(const QRect& rect, platform::Surface& dc, ShipLook look = ShipLook::Placed) const;
    // The hit burst over whatever the cell already shows.
    void DrawHitMark(const QRect& cell, platform::Surface& dc) const;

    // The enemy board's aiming frame: the cell that Enter or Space fires at.
    CellPos AimFrame() const { return m_aimFrame; }
    // A new game aims from the top-left cell again.
    void ResetAimFrame() { MoveAimFrame({0, 0}); }
    // The cell that keys act on: the aiming frame's, or the outline's anchor.
    CellPos FocusCell() const;
    // A cell pressed as the mouse would press it: moved onto, then clicked.
    void PressCell(int col, int row);

    // A table of cells for a playing board, a named text for a strip.
    QAccessibleInterface* CreateAccessible() override;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    void OnRButtonDown(QPoint point) override;
    void OnRButtonDblClk(QPoint point) override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    const QCursor* OnSetCursor() override;

private:
    // What the board needs of its window: repaints of this window, and the
    // run's seeds.
    class Host final : public IBoardHost {
    public:
        explicit Host(CField& field) : m_field(field) {}
        void Invalidate() override;
        void InvalidateCells(const CellSpan& cells) override;
        void UpdateWindow() override;
        unsigned NextSeed() override;

    private:
        CField& m_field;
    };

    bool OnPlacingKey(int key);
    bool OnAimingKey(int key);
    void MoveAimFrame(CellPos cell);
    bool ShowsAimFrame() const;
    bool ShowsFocusFrame() const;
    void DrawFrame(platform::Surface& dc, const QRect& cell) const;
    void InvalidateFocusMarks();
    void AnnounceFocusCell();

    void DrawGrid(platform::Surface& dc, const QRect& paintRect) const;
    void DrawShips(platform::Surface& dc, ShipLook look) const;
    bool IsShownDeck(int col, int row, ShipLook look) const;
    int ShownRun(int col, int row, int stepCol, int stepRow, ShipLook look) const;
    void DrawMarks(platform::Surface& dc) const;

    std::unique_ptr<platform::Surface> m_backBuffer;
    // The ship pictures, the burst and the aiming cursor, by scale.
    mutable CBoardArt m_art;
    CellPos m_aimFrame{0, 0};
    Host m_host{*this};
    CBoard m_board{&m_host};
};
