/*
 * Gives assistive technology names, roles and press actions for parts of a window. Qt asks the
 * installed factory for an object's interface: a Window builds its own, and an AccessibleSpot, an
 * overlay child widget, gets a WindowAccessible carrying its role and press action.
 */
#include "platform/accessible.h"

#include "platform/window.h"

namespace platform {

namespace {

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<Window*>(object)) {
        return window->CreateAccessible();
    }
    if (auto* spot = dynamic_cast<AccessibleSpot*>(object)) {
        return new WindowAccessible(spot, spot->Role(), spot->PressAction());
    }
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

WindowAccessible::WindowAccessible(QWidget* widget, QAccessible::Role role,
                                   std::function<void()> press)
    : QAccessibleWidget(widget, role), m_press(std::move(press)) {}

QStringList WindowAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (m_press) {
        names.prepend(pressAction());
    }
    return names;
}

void WindowAccessible::doAction(const QString& actionName) {
    // An empty m_press must not be called, so the press then goes to the base class, just as
    // actionNames leaves it unlisted.
    if (m_press && actionName == pressAction()) {
        m_press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

AccessibleSpot::AccessibleSpot(QWidget* parent, const QRect& rect, QAccessible::Role role,
                               const QString& name, std::function<void()> press)
    : QWidget(parent), m_role(role), m_press(std::move(press)) {
    InstallAccessibleFactory();
    // The spot lies over its parent, so mouse events must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceChild(*this, rect);
    setAccessibleName(name);
    show();
}

void AccessibleSpot::SetName(const QString& name) {
    if (accessibleName() != name) {
        setAccessibleName(name);
    }
}

void InstallAccessibleFactory() {
    // The static's initializer runs once, however many spots are made.
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    (void)installed;
}

} // namespace platform
