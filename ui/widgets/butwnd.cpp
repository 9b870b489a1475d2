#include "butwnd.h"

#include "accessible.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

constexpr const char* CONTEXT = "MenuButtons";

struct ButtonKind {
    int normalPicture;
    int litPicture;
    MenuCommand command;
    const char* name;    // English, translated in CONTEXT
    const char* tooltip; // English, translated in CONTEXT
};

// By kind - 1. The commands do not follow the kinds: kind 2 is the network
// game and kind 3 the game against the computer.
constexpr std::array<ButtonKind, 4> BUTTON_KINDS = {{
    {165, 166, MenuCommand::Ships, QT_TRANSLATE_NOOP("MenuButtons", "Ships"),
     QT_TRANSLATE_NOOP("MenuButtons", "Place your ships anew")},
    {167, 168, MenuCommand::Network, QT_TRANSLATE_NOOP("MenuButtons", "Network"),
     QT_TRANSLATE_NOOP("MenuButtons", "A game on the local network")},
    {170, 169, MenuCommand::Single, QT_TRANSLATE_NOOP("MenuButtons", "One player"),
     QT_TRANSLATE_NOOP("MenuButtons", "A game against the computer (Ctrl+N)")},
    {177, 176, MenuCommand::Help, QT_TRANSLATE_NOOP("MenuButtons", "Help"),
     QT_TRANSLATE_NOOP("MenuButtons", "About the game (F1)")},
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

void CButWnd::Init(int kind, CommandHandler onCommand) {
    m_kind = kind;
    m_onCommand = std::move(onCommand);
    if (const ButtonKind* found = FindKind(kind)) {
        m_picNormal.LoadFromResource(found->normalPicture);
        setToolTip(QCoreApplication::translate(CONTEXT, found->tooltip));
        setAccessibleName(QCoreApplication::translate(CONTEXT, found->name));
    }
}

std::optional<MenuCommand> CButWnd::CommandOf(int kind) {
    if (const ButtonKind* found = FindKind(kind)) {
        return found->command;
    }
    return std::nullopt;
}

std::vector<int> CButWnd::PlainPictures() {
    std::vector<int> pictures;
    for (const ButtonKind& kind : BUTTON_KINDS) {
        pictures.push_back(kind.normalPicture);
    }
    return pictures;
}

QAccessibleInterface* CButWnd::CreateAccessible() {
    return new platform::WindowAccessible(this, QAccessible::Button, [this] { Press(); });
}

// The capture lets go before the command runs: a command may open a window
// (a dialog, a box) under which a held capture would take the player's
// first click, on a desktop where the window server learns of the release
// only after that click; the next move inside lights the button again.
void CButWnd::Press() {
    if (HasCapture()) {
        ReleaseCapture();
        m_isLit = 0;
    }
    const std::optional<MenuCommand> command = CommandOf(m_kind);
    if (m_onCommand && command) {
        m_onCommand(*command);
    }
    Invalidate();
}

void CButWnd::Unlight() {
    m_isLit = 0;
    Invalidate();
}

void CButWnd::OnPaint(platform::Surface& dc, const QRect&) {
    (m_isLit ? LitPicture() : m_picNormal).Draw(dc, GetClientRect());
}

// The lit picture shows only once the pointer or the focus reaches the
// button, so it is decoded then rather than while the window starts.
const CPicture& CButWnd::LitPicture() {
    if (m_picLit.IsEmpty()) {
        if (const ButtonKind* found = FindKind(m_kind)) {
            m_picLit.LoadFromResource(found->litPicture);
        }
    }
    return m_picLit;
}

// Both edges count as inside.
bool CButWnd::IsInside(int x, int y) const {
    const QSize outer = GetClientRect().size();
    return x >= 0 && y >= 0 && x <= outer.width() && y <= outer.height();
}

// The capture lets go at the first event outside, and that event goes on to
// the window under the pointer: whether the pointer left by small steps or
// jumped away after a click (a tap, a pen, a remote pointer).
void CButWnd::Leave() {
    ReleaseCapture();
    m_isLit = 0;
    Invalidate();
    PassMouseOn();
}

// While lit by hover the button holds the capture, so the move that leaves
// it arrives here too.
void CButWnd::OnMouseMove(QPoint point) {
    const bool inside = IsInside(point.x(), point.y());
    const bool wasInside = IsInside(m_lastX, m_lastY);
    m_lastX = point.x();
    m_lastY = point.y();
    if (inside && !wasInside) {
        SetCapture();
        m_isLit = 1;
        Invalidate();
    } else if (!inside && (wasInside || HasCapture())) {
        Leave();
    }
}

// Forgetting the last position makes the next move inside count as an entry.
// A press that only the capture brought here is not the button's.
void CButWnd::OnLButtonDown(QPoint point) {
    if (!IsInside(point.x(), point.y())) {
        Leave();
        return;
    }
    m_lastX = -1;
    m_lastY = -1;
    Press();
}

void CButWnd::OnRButtonDown(QPoint point) {
    if (IsInside(point.x(), point.y())) {
        OpenMenu();
    }
}

bool CButWnd::OpenMenu() {
    if (!m_onMenu) {
        return false;
    }
    m_onMenu();
    return true;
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
    const bool menu = key == Qt::Key_Menu || key == Qt::Key_Down ||
                      (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    if (menu) {
        return OpenMenu();
    }
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!press || (modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    Press();
    return true;
}
