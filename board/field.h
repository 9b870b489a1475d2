// CField is a board window: a 200 x 200 playing board (the player's fleet or
// the opponent's) or one of the label strips beside them. A playing board
// draws its CBoard state over a background copied once from its owner and
// routes the mouse to placement and shooting; the strips only draw their
// labels and let the mouse through to the main window.
#pragma once

#include "board/board.h"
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

    std::unique_ptr<platform::Surface> m_backBuffer;
    std::array<QImage, 8> m_shipBitmaps;
    QImage m_hitBitmap;
    QCursor m_aimCursor;
};
