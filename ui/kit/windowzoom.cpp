// The zoom half of platform::Window: mapping the layout's pixels onto the
// window system's, and a top-level window's choice of the step it shows.
#include "window.h"
#include "zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// Where a widget that is no platform::Window keeps its place and its font
// size in the layout's pixels.
const char* const LAYOUT_RECT = "kelvoraLayoutRect";
const char* const LAYOUT_FONT_PIXELS = "kelvoraLayoutFontPixels";

qreal ZoomOf(const QWidget& widget) {
    const auto* top = dynamic_cast<const Window*>(widget.window());
    return top != nullptr ? top->Zoom() : 1;
}

void PlaceByLayout(QWidget& widget, qreal zoom) {
    const QVariant rect = widget.property(LAYOUT_RECT);
    if (rect.isValid()) {
        widget.setGeometry(ZoomedRect(rect.toRect(), zoom));
    }
    const QVariant pixels = widget.property(LAYOUT_FONT_PIXELS);
    if (pixels.isValid()) {
        QFont font = widget.font();
        font.setPixelSize(std::max(1, qRound(pixels.toInt() * zoom)));
        widget.setFont(font);
    }
}

// r moved as little as it takes to lie inside area, its top-left corner
// inside when it is the larger.
QRect KeptInside(QRect r, const QRect& area) {
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

} // namespace

qreal Window::Zoom() const {
    const auto* top = dynamic_cast<const Window*>(window());
    return top != nullptr ? top->m_zoom : 1;
}

qreal Window::Ratio() const {
    return devicePixelRatioF() * Zoom();
}

QPoint Window::LayoutPointOf(QPointF point) const {
    return LayoutPoint(point, Zoom());
}

QRect Window::ScreenRectOf(const QRect& client) const {
    const QRect zoomed = ZoomedRect(client, Zoom());
    return QRect(mapToGlobal(zoomed.topLeft()), zoomed.size());
}

QPoint Window::ClientPointAt(QPoint global) const {
    return LayoutPointOf(mapFromGlobal(QPointF(global)));
}

void Window::ResizeClient(QSize size) {
    if (!isWindow()) {
        MoveWindow(QRect(m_layoutRect.topLeft(), size));
        return;
    }
    m_layoutRect.setSize(size);
    ApplyZoom(Keep::TopLeft);
}

void Window::SetZoom(qreal zoom) {
    m_wantedZoom = zoom;
    ApplyZoom(Keep::Centre);
}

bool Window::OnZoomKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) {
        return false;
    }
    qreal zoom = m_zoom;
    if (key == Qt::Key_Equal || key == Qt::Key_Plus) {
        zoom = ZoomIn(m_zoom, m_layoutRect.size(), AvailableArea().size());
    } else if (key == Qt::Key_Minus) {
        zoom = ZoomOut(m_zoom);
    } else if (key == Qt::Key_0) {
        zoom = ZOOM_STEPS.front();
    } else {
        return false;
    }
    SetZoom(zoom);
    RememberZoom(zoom);
    return true;
}

void Window::CenterOnPointerScreen() {
    if (QScreen* under = QGuiApplication::screenAt(QCursor::pos())) {
        setScreen(under);
    }
    const QRect area = AvailableArea();
    setGeometry(QRect(area.center() - QPoint(width() / 2, height() / 2), size()));
    ApplyZoom(Keep::Centre);
}

QRect Window::AvailableArea() const {
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return shownOn != nullptr ? shownOn->availableGeometry() : QRect();
}

qreal Window::ZoomToShow() const {
    const QRect area = AvailableArea();
    if (area.isEmpty()) {
        return m_wantedZoom;
    }
    const qreal fitting = LargestZoomFitting(m_layoutRect.size(), area.size());
    return m_restoredCorner ? fitting : std::min(m_wantedZoom, fitting);
}

void Window::ApplyZoom(Keep keep) {
    const QRect before = geometry();
    const qreal zoom = ZoomToShow();
    const QSize size = ZoomedSize(m_layoutRect.size(), zoom);
    QRect placed(before.topLeft(), size);
    if (keep == Keep::Centre) {
        placed.moveCenter(before.center());
    }
    if (size != before.size()) {
        placed = KeptInside(placed, AvailableArea());
    }
    const bool zoomChanged = zoom != m_zoom;
    m_zoom = zoom;
    setFixedSize(size);
    setGeometry(placed);
    if (zoomChanged) {
        PlaceChildren();
    }
}

// Each child takes its place at the new zoom; its image is made anew at the
// new ratio when it is next painted.
void Window::PlaceChildren() {
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow()) {
            continue;
        }
        if (auto* window = dynamic_cast<Window*>(child)) {
            window->setGeometry(ZoomedRect(window->m_layoutRect, m_zoom));
        } else {
            PlaceByLayout(*child, m_zoom);
        }
        child->update();
    }
    update();
}

// A window that comes onto another screen shows the zoom that fits there.
void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!isWindow() || m_followsScreen || windowHandle() == nullptr) {
        return;
    }
    m_followsScreen = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { ApplyZoom(Keep::TopLeft); });
}

// A window manager that maximises a window of a fixed size after all tells
// it so.
void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isWindow()) {
        SetMaximised(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    }
}

void Window::SetMaximised(bool maximised) {
    if (maximised && !m_restoredCorner) {
        m_restoredCorner = geometry().topLeft();
        setGeometry(QRect(AvailableArea().center() - QPoint(width() / 2, height() / 2), size()));
        ApplyZoom(Keep::Centre);
    } else if (!maximised && m_restoredCorner) {
        const QPoint corner = *m_restoredCorner;
        m_restoredCorner.reset();
        setGeometry(QRect(corner, size()));
        ApplyZoom(Keep::TopLeft);
    }
}

void PlaceChild(QWidget& child, const QRect& rect) {
    child.setProperty(LAYOUT_RECT, rect);
    PlaceByLayout(child, ZoomOf(child));
}

void SetLayoutFont(QWidget& widget, const QFont& font) {
    widget.setFont(font);
    widget.setProperty(LAYOUT_FONT_PIXELS, font.pixelSize());
    PlaceByLayout(widget, ZoomOf(widget));
}

} // namespace platform
