/*
 * Connects the game's windows and spots to Qt's accessibility. The installed factory lets a Window
 * make its own interface and wraps an AccessibleSpot in a WindowAccessible that carries the spot's
 * press function. A press from a screen reader and one from the keyboard therefore run the same
 * function.
 */
#include "accessible.h"

#include "window.h"

#include <QKeyEvent>
#include <QPainter>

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
        // Qt expects the preferred action first, so the press goes before the widget's own
        // actions.
        names.prepend(pressAction());
    }
    return names;
}

void WindowAccessible::doAction(const QString& actionName) {
    if (m_press && actionName == pressAction()) {
        m_press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

AccessibleSpot::AccessibleSpot(QWidget* parent, const QRect& rect, QAccessible::Role role,
                               const QString& name, std::function<void()> press)
    : QWidget(parent), m_role(role), m_press(std::move(press)) {
    // The factory is installed before the name is set, since that may already make Qt ask for the
    // spot's interface.
    InstallAccessibleFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceChild(*this, rect);
    setAccessibleName(name);
    if (m_press) {
        setFocusPolicy(Qt::TabFocus);
    }
    show();
}

void AccessibleSpot::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    const auto* top = dynamic_cast<const Window*>(window());
    const qreal zoom = top != nullptr ? top->Zoom() : 1;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, zoom, Qt::DotLine));
    // A pen is centred on its line, so the frame moves in by half the pen's width to stay whole:
    // at zoom 2, by 1 pixel.
    painter.drawRect(QRectF(rect()).adjusted(zoom / 2, zoom / 2, -zoom / 2, -zoom / 2));
}

void AccessibleSpot::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (m_press && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        m_press();
        return;
    }
    // An ignored key goes on to the parent widget.
    event->ignore();
}

void AccessibleSpot::focusInEvent(QFocusEvent*) {
    update();
}

void AccessibleSpot::focusOutEvent(QFocusEvent*) {
    update();
}

void AccessibleSpot::SetName(const QString& name) {
    // Setting the same name again is skipped, so a caller may repeat it freely.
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
