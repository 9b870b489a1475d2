// CField is a board window: a 200 x 200 playing board (the player's fleet or
// the opponent's) or one of the label strips beside them. A playing board
// draws its CBoard state over a background copied once from its owner and
// routes the mouse to placement and shooting; the strips only draw their
// labels and let the mouse through to the main window.
//
// Every paint draws, in this order: the background and the grid (playing
// boards), the ship pictures, the placement outline (own board), the marks of
// misses, hits and sunk ships, and the labels (strips). The own board shows
// its whole fleet; the enemy board shows only its sunk ships.
#pragma once

#include "board/board.h"
#include "board/boardart.h"
#include "platform/surface.h"
#include "platform/window.h"

#include <QCursor>
#include <QImage>

#include <array>
#include <memory>

class CField : public platform::Window, public CBoard, private IBoardHost {
public:
    // Creates the window at rect of parent's client area in the given role.
    CField(platform::Window* parent, const QRect& rect, int mode);

    // Binds a playing board to the main window and asks it for the board's
    // background (GE_FILL_BACKGROUND with the background surface).
    void Attach(IGameEventSink* owner);

    // A ship picture copied one pixel in from the top-left of rect, so that
    // the grid lines on the top and left of its cells stay visible. Upright
    // when rect is at least as many cells high as wide.
    void DrawShip(const QRect& rect, platform::Surface& dc) const;
    // The hit burst over whatever the cell already shows.
    void DrawHitMark(const QRect& cell, platform::Surface& dc) const;

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    void OnRButtonDown(QPoint point) override;
    const QCursor* OnSetCursor() override;

private:
    void Invalidate() override;
    void InvalidateRect(const BoardRect& r) override;
    void UpdateWindow() override;
    unsigned TimeOfDaySeed() override;

    bool IsPlayingBoard() const;
    void DrawGrid(platform::Surface& dc, const QRect& paintRect) const;
    void DrawShips(platform::Surface& dc) const;
    bool IsShownDeck(int col, int row) const;
    int ShownRun(int col, int row, int stepCol, int stepRow) const;
    void DrawMarks(platform::Surface& dc) const;
    void DrawColumnLabels(platform::Surface& dc) const;
    void DrawRowLabels(platform::Surface& dc) const;

    std::unique_ptr<platform::Surface> m_backBuffer;
    // The ship pictures, the burst and the aiming cursor, by scale.
    mutable CBoardArt m_art;
};
