#include "board/field.h"

#include "platform/resources.h"

#include <QTime>

namespace {

constexpr int ID_CURSOR_AIM = 140;

QRect ToQRect(const BoardRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

} // namespace

CField::CField(platform::Window* parent, const QRect& rect, int mode)
    : platform::Window(parent, rect), CBoard(this), m_aimCursor(platform::LoadCursorResource(ID_CURSOR_AIM)) {
    SetMode(mode);
    // The strips let the mouse through to the main window beneath them.
    const bool playing = mode == MODE_OWN_BOARD || mode == MODE_ENEMY_BOARD;
    setAttribute(Qt::WA_TransparentForMouseEvents, !playing);
}

void CField::Attach(IGameEventSink* owner) {
    SetOwner(owner);
    m_backBuffer = std::make_unique<platform::Surface>(width(), height());
    owner->OnGameEvent(GE_FILL_BACKGROUND, reinterpret_cast<std::intptr_t>(m_backBuffer.get()));
}

void CField::OnPaint(platform::Surface& dc, const QRect& paintRect) {
    if (m_backBuffer) {
        dc.BitBlt(paintRect.x(), paintRect.y(), paintRect.width(), paintRect.height(), *m_backBuffer,
                  paintRect.x(), paintRect.y());
    }
}

void CField::OnMouseMove(QPoint point) { CBoard::OnMouseMove(point.x(), point.y()); }

void CField::OnLButtonDown(QPoint point) { CBoard::OnLeftButton(point.x(), point.y()); }

void CField::OnRButtonDown(QPoint) { CBoard::OnRightButton(); }

const QCursor* CField::OnSetCursor() {
    const bool aiming = m_state == BOARD_AIMING || m_state == BOARD_AWAITING;
    return m_mode == MODE_ENEMY_BOARD && aiming ? &m_aimCursor : nullptr;
}

void CField::Invalidate() { platform::Window::Invalidate(); }

void CField::InvalidateRect(const BoardRect& r) { platform::Window::InvalidateRect(ToQRect(r)); }

void CField::UpdateWindow() { platform::Window::UpdateWindow(); }

unsigned CField::TimeOfDaySeed() {
    const QTime now = QTime::currentTime();
    return static_cast<unsigned>(now.hour() + now.minute() + now.second());
}
