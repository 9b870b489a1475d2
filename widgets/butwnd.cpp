#include "widgets/butwnd.h"

#include "platform/accessible.h"

#include <array>

namespace {

struct ButtonKind {
    int normalPicture;
    int litPicture;
    int command;
    const char* name;
    const char* tooltip;
};

// By kind - 1. The commands do not follow the kinds: kind 2 is the network
// game and kind 3 the game against the computer.
constexpr std::array<ButtonKind, 4> BUTTON_KINDS = {{
    {165, 166, MENU_SHIPS, "корабли", "Расставить свои корабли заново"},
    {167, 168, MENU_NETWORK, "сеть", "Игра по локальной сети"},
    {170, 169, MENU_SINGLE, "один игрок", "Игра с компьютером (Ctrl+N)"},
    {177, 176, MENU_HELP, "хэлп", "Об игре (F1)"},
}};

const ButtonKind* FindKind(int kind) {
    if (kind < 1 || kind > static_cast<int>(BUTTON_KINDS.size())) {
        return nullptr;
    }
    return &BUTTON_KINDS[static_cast<std::size_t>(kind - 1)];
}

} // namespace

CButWnd::CButWnd(platform::Window* parent, const QRect& rect) : platform::Window(parent, rect) {
    // Tab reaches the button; a click gives it no focus, so it lights as before.
    setFocusPolicy(Qt::TabFocus);
}

void CButWnd::Init(int kind, IGameEventSink* parent) {
    m_kind = kind;
    m_parent = parent;
    if (const ButtonKind* found = FindKind(kind)) {
        m_picNormal.LoadFromResource(found->normalPicture);
        m_picLit.LoadFromResource(found->litPicture);
        setToolTip(QString::fromUtf8(found->tooltip));
        setAccessibleName(QString::fromUtf8(found->name));
    }
}

int CButWnd::CommandOf(int kind) {
    const ButtonKind* found = FindKind(kind);
    return found ? found->command : 0;
}

QAccessibleInterface* CButWnd::CreateAccessible() {
    return new platform::WindowAccessible(this, QAccessible::Button, [this] { Press(); });
}

void CButWnd::Press() {
    if (m_parent) {
        m_parent->OnGameEvent(GE_MENU, CommandOf(m_kind));
    }
    Invalidate();
}

void CButWnd::OnPaint(platform::Surface& dc, const QRect&) {
    (m_isLit ? m_picLit : m_picNormal).Draw(dc, GetClientRect());
}

// Both edges count as inside. While lit by hover the button holds the
// capture, so the move that leaves it arrives here too.
void CButWnd::OnMouseMove(QPoint point) {
    const QSize outer = GetWindowRect().size();
    const auto isInside = [&outer](int x, int y) {
        return x >= 0 && y >= 0 && x <= outer.width() && y <= outer.height();
    };
    const bool inside = isInside(point.x(), point.y());
    const bool wasInside = isInside(m_lastX, m_lastY);
    if (inside && !wasInside) {
        SetCapture();
        m_isLit = 1;
        Invalidate();
    } else if (!inside && wasInside) {
        ReleaseCapture();
        m_isLit = 0;
        Invalidate();
    }
    m_lastX = point.x();
    m_lastY = point.y();
}

// Forgetting the last position makes the next move inside count as an entry.
void CButWnd::OnLButtonDown(QPoint) {
    m_lastX = -1;
    m_lastY = -1;
    Press();
}

void CButWnd::OnSetFocus() {
    m_isLit = 1;
    Invalidate();
}

void CButWnd::OnKillFocus() {
    m_isLit = 0;
    Invalidate();
}

bool CButWnd::OnKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!press || (modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    Press();
    return true;
}
