// CButWnd is a picture button of the main window's menu strip: it shows its
// normal picture, or its lit picture while the mouse is over it or it has the
// focus, and a left-button press hands its menu command to the callback the
// owner installed. While lit by hover it holds the mouse capture, so that the move
// that leaves it arrives; the first pointer event outside gives it back.
// Tab reaches it; Enter or Space on the focused button sends its command as a
// click does. A button may also offer a menu, which the right button, the
// Menu key, Shift+F10 or the down arrow on the focused button open. A tooltip
// says what it does; a screen reader finds a push button named by the word
// on its picture.
#pragma once

#include "menucommand.h"
#include "picture.h"
#include "window.h"

#include <functional>
#include <optional>
#include <vector>

class CButWnd : public platform::Window {
public:
    // A visible child at rect of parent's client area; blank until Init.
    CButWnd(platform::Window* parent, const QRect& rect);

    using CommandHandler = std::function<void(MenuCommand)>;

    // Kinds 1 to 4; loads the kind's normal picture (the lit one when the
    // button first lights). A press hands the kind's command to onCommand.
    void Init(int kind, CommandHandler onCommand);
    // The menu command a kind sends: Ships, Network, Single, Help for kinds
    // 1 to 4; nothing for another kind.
    static std::optional<MenuCommand> CommandOf(int kind);
    // The pictures of the plain faces of every kind, in the order of the kinds.
    static std::vector<int> PlainPictures();
    // Hands the button's command to the owner, as a click does.
    void Press();
    // The button offers a menu, which openMenu shows.
    void SetMenuHandler(std::function<void()> openMenu) { m_onMenu = std::move(openMenu); }
    // A push button named by its word, with its tooltip as description.
    QAccessibleInterface* CreateAccessible() override;

    bool IsLit() const { return m_isLit != 0; }
    // The owner unlights the button when its command shows a message box.
    void Unlight();

protected:
    void OnPaint(platform::Surface& dc, const QRect& paintRect) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    void OnRButtonDown(QPoint point) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

private:
    bool IsInside(int x, int y) const;
    const CPicture& LitPicture();
    bool OpenMenu();
    void Leave();

    CommandHandler m_onCommand;
    CPicture m_picLit;
    CPicture m_picNormal;
    int m_kind = 0;
    int m_lastX = -1;
    int m_lastY = -1;
    int m_isLit = 0;
    std::function<void()> m_onMenu;
};
