// What a screen reader learns of the game's windows through Qt's
// accessibility interfaces. Every platform::Window answers with the interface
// it makes in CreateAccessible: by default its name, a role and, when it can
// be pressed, a press action. An AccessibleSpot stands in for something a
// window only draws (a counter, a status text, a key of the caption strip):
// an invisible child over it that the mouse passes through. A spot that can
// be pressed is a key for the keyboard too: Tab reaches it, it shows a
// dotted frame while it has the focus, and Enter or Space presses it.
#pragma once

#include <QAccessibleWidget>
#include <QWidget>

#include <functional>

namespace platform {

// The accessible face of a window: the widget's name and description, the
// given role, and a press action when press is set.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press = {});

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    std::function<void()> m_press;
};

class AccessibleSpot : public QWidget {
public:
    // A spot at rect of parent's client area.
    AccessibleSpot(QWidget* parent, const QRect& rect, QAccessible::Role role, const QString& name,
                   std::function<void()> press = {});

    // A new name is announced to a screen reader that follows the spot.
    void SetName(const QString& name);

    QAccessible::Role Role() const { return m_role; }
    const std::function<void()>& PressAction() const { return m_press; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QAccessible::Role m_role;
    std::function<void()> m_press;
};

// Makes Qt ask the game's windows and spots for their interfaces; done once.
void InstallAccessibleFactory();

} // namespace platform
