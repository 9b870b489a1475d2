#include "window.h"

#include "accessible.h"
#include "messagebox.h"
#include "physicalkey.h"
#include "resources.h"
#include "windowmanager.h"
#include "zoom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// The dialog face colour a top-level window is erased with.
constexpr QRgb TOP_LEVEL_ERASE = qRgb(240, 240, 240);

Window* s_capture = nullptr;
// How many OnPaint calls are running; while one is, the display is only
// scheduled for an update, never repainted from inside the paint.
int s_paintDepth = 0;

} // namespace

WindowDC::WindowDC(Window* window) : Surface(&window->m_screen), m_window(window) {}

WindowDC::~WindowDC() {
    m_window->ShowNow(m_window->GetClientRect());
}

Window::Window(Window* parent, const QRect& rect, bool visible)
    : QWidget(parent), m_layoutRect(rect), m_invalid(QRect(QPoint(0, 0), rect.size())) {
    InstallAccessibleFactory();
    if (parent == nullptr) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        RouteWindowManagerClose();
        RouteMaximiseRequests();
        // The window keeps the keyboard focus when it comes up; only Tab
        // moves it to a child.
        setFocus();
    }
    setMouseTracking(true);
    setGeometry(ZoomedRect(rect, Zoom()));
    m_screen = NewScreenImage(rect.size(), Ratio());
    if (parent != nullptr || visible) {
        setVisible(visible);
    }
}

Window::~Window() {
    if (s_capture == this) {
        ReleaseCapture();
    }
    if (m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
}

QImage Window::NewScreenImage(QSize size, qreal ratio) const {
    QImage image = NewDeviceImage(
        size, ratio, isWindow() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(EraseColor());
    return image;
}

void Window::MatchScreenRatio() {
    if (Ratio() == m_screen.devicePixelRatio()) {
        return;
    }
    m_screen = NewScreenImage(GetClientRect().size(), Ratio());
    m_invalid = QRegion(GetClientRect());
    // All of it goes onto the display, however little this paint covers;
    // what the owner redraws now shows at the next paint.
    update();
    ++s_paintDepth;
    OnScaleChanged();
    --s_paintDepth;
}

std::unique_ptr<Surface> Window::CreateCompatibleSurface(int width, int height) const {
    return std::make_unique<Surface>(width, height, Ratio());
}

int Window::ArtScale() const {
    return ArtScaleFor(Ratio());
}

QColor Window::EraseColor() const {
    // A child is erased to transparent so that its parent shows through
    // wherever it draws nothing.
    return isWindow() ? QColor(TOP_LEVEL_ERASE) : QColor(Qt::transparent);
}

QAccessibleInterface* Window::CreateAccessible() {
    return new WindowAccessible(this, isWindow() ? QAccessible::Window : QAccessible::Client);
}

void Window::Invalidate() {
    InvalidateRect(GetClientRect());
}

void Window::InvalidateRect(const QRect& r) {
    const QRect area = r.intersected(GetClientRect());
    if (area.isEmpty()) {
        return;
    }
    m_invalid += area;
    update(ZoomedRect(area, Zoom()));
}

void Window::UpdateWindow() {
    if (m_painting || m_invalid.isEmpty()) {
        return;
    }
    const QRegion painted = m_invalid;
    PaintInvalid();
    ShowNow(painted);
}

void Window::PaintInvalid() {
    if (m_painting) {
        return;
    }
    const QRegion region = m_invalid.intersected(GetClientRect());
    m_invalid = QRegion();
    if (region.isEmpty()) {
        return;
    }
    Surface dc(&m_screen, region);
    dc.FillSolidRect(region.boundingRect(), EraseColor());
    m_painting = true;
    ++s_paintDepth;
    OnPaint(dc, region.boundingRect());
    --s_paintDepth;
    m_painting = false;
}

void Window::ShowNow(const QRegion& region) {
    if (!isVisible()) {
        return;
    }
    QRegion zoomed;
    for (const QRect& r : region) {
        zoomed += ZoomedRect(r, Zoom());
    }
    if (s_paintDepth > 0) {
        update(zoomed);
    } else {
        repaint(zoomed);
    }
}

void Window::OnPaint(Surface&, const QRect&) {}

// The image carries the ratio of the screen times the zoom, so it covers the
// window pixel for pixel.
void Window::paintEvent(QPaintEvent* event) {
    MatchScreenRatio();
    PaintInvalid();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QRectF(rect()), m_screen, QRectF(m_screen.rect()));
}

void Window::resizeEvent(QResizeEvent*) {
    if (m_screen.deviceIndependentSize() == QSizeF(GetClientRect().size())) {
        return;
    }
    // At the old ratio: a new ratio is taken up, with all it entails, at the
    // next paint.
    QImage resized = NewScreenImage(GetClientRect().size(), m_screen.devicePixelRatio());
    {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_screen);
    }
    m_screen = resized;
    Invalidate();
}

void Window::SetCapture() {
    if (s_capture != nullptr && s_capture != this) {
        s_capture->releaseMouse();
    }
    s_capture = this;
    grabMouse();
}

void Window::ReleaseCapture() {
    Window* holder = s_capture;
    s_capture = nullptr;
    if (holder != nullptr) {
        holder->releaseMouse();
    }
}

bool Window::HasCapture() const {
    return s_capture == this;
}

void Window::MoveWindow(const QRect& rect) {
    if (!isWindow()) {
        m_layoutRect = rect;
        setGeometry(ZoomedRect(rect, Zoom()));
        return;
    }
    m_layoutRect.setSize(LayoutSize(rect.size(), Zoom()));
    setGeometry(QRect(rect.topLeft(), geometry().size()));
    ApplyZoom(Keep::TopLeft);
}

QRect Window::GetWindowRect() const {
    if (isWindow()) {
        return frameGeometry();
    }
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void Window::ShowWindow(bool show) {
    setVisible(show);
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// Desktops whose shell lists minimised windows to bring them back (a task
// bar, a dock or an overview). Weston and bare compositors have none.
bool DesktopListsMinimisedWindows() {
    static const char* const desktops[] = {"GNOME", "KDE",  "XFCE",   "MATE",  "Cinnamon",
                                           "LXQt",  "LXDE", "Budgie", "Unity", "Pantheon"};
    const QStringList current =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* desktop : desktops) {
        if (current.contains(QLatin1String(desktop), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace

void Window::Minimize() {
    if (OnWayland() && !DesktopListsMinimisedWindows()) {
        return;
    }
    window()->showMinimized();
}

bool Window::StartSystemMove() {
    QWindow* handle = window()->windowHandle();
    return OnWayland() && handle != nullptr && handle->startSystemMove();
}

void Window::DestroyWindow() {
    if (m_destroyed) {
        return;
    }
    m_destroyed = true;
    if (s_capture == this) {
        ReleaseCapture();
    }
    // Owned windows go first; a dialog that goes unanswered is cancelled.
    for (QObject* child : children()) {
        auto* owned = qobject_cast<QWidget*>(child);
        if (owned != nullptr && owned->isWindow()) {
            owned->hide();
        }
    }
    // A parent hears of its end before its children, as they go with it.
    OnDestroy();
    for (QObject* child : children()) {
        if (auto* window = dynamic_cast<Window*>(child)) {
            window->DestroyWindow();
        }
    }
    hide();
    if (m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
}

void Window::RefreshCursor() {
    if (const QCursor* cursor = OnSetCursor()) {
        setCursor(*cursor);
    } else {
        unsetCursor();
    }
}

template <class Hook> void Window::WithMouseEvent(QMouseEvent* event, Hook hook) {
    QMouseEvent* outer = std::exchange(m_mouseEvent, event);
    hook(LayoutPointOf(event->position()));
    m_mouseEvent = outer;
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        WithMouseEvent(event, [this](QPoint point) { OnLButtonDown(point); });
    } else if (event->button() == Qt::RightButton) {
        WithMouseEvent(event, [this](QPoint point) { OnRButtonDown(point); });
    }
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        WithMouseEvent(event, [this](QPoint point) { OnLButtonUp(point); });
    }
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    WithMouseEvent(event, [this](QPoint point) { OnMouseMove(point); });
    RefreshCursor();
}

void Window::PassMouseOn() {
    if (m_mouseEvent == nullptr) {
        return;
    }
    const QMouseEvent& event = *m_mouseEvent;
    QWidget* top = window();
    const QPoint inTop = top->mapFromGlobal(event.globalPosition().toPoint());
    if (!top->rect().contains(inTop)) {
        return; // beyond the game's windows: nobody here is to have it
    }
    QWidget* target = top->childAt(inTop);
    if (target == nullptr) {
        target = top;
    }
    if (target == this) {
        return;
    }
    QMouseEvent passed(event.type(), target->mapFrom(top, inTop), event.scenePosition(),
                       event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                       event.pointingDevice());
    QCoreApplication::sendEvent(target, &passed);
}

void Window::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        OnRButtonDblClk(LayoutPointOf(event->position()));
    } else {
        mousePressEvent(event);
    }
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (!OnKeyDown(PhysicalKey(*event), event->modifiers())) {
        event->ignore();
    }
}

void Window::enterEvent(QEnterEvent*) {
    RefreshCursor();
}

void Window::focusInEvent(QFocusEvent*) {
    OnSetFocus();
}

void Window::focusOutEvent(QFocusEvent*) {
    OnKillFocus();
}

void Window::OnCloseRequest() {
    CancelBoxesThen([window = QPointer<Window>(this)] {
        if (window) {
            window->DestroyWindow();
        }
    });
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    OnWindowManagerClose();
}

void EndProcessOnWayland(int status) {
    if (OnWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
}

WId CreateTopLevelId(QWidget& window) {
    const bool siblingsKept =
        QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const WId id = window.winId();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsKept);
    return id;
}

// Qt takes a move for the place of the frame once it knows the frame; before
// that, for the place of the client area, around which the window manager
// then puts its frame.
void CenterOver(QWidget& window, const QWidget& over) {
    const QRect main = over.frameGeometry();
    CreateTopLevelId(window);
    QMargins margins = window.windowHandle()->frameMargins();
    QPoint clientOffset;
    const QRect frameSeen = window.frameGeometry();
    const QRect client = window.geometry();
    if (frameSeen != client) {
        margins =
            QMargins(client.left() - frameSeen.left(), client.top() - frameSeen.top(),
                     frameSeen.right() - client.right(), frameSeen.bottom() - client.bottom());
    } else if (margins.isNull()) {
        margins = FrameMarginsToCome(window);
        clientOffset = QPoint(margins.left(), margins.top());
    }
    const QSize frame = window.size().grownBy(margins);
    const int l = main.x();
    const int t = main.y();
    const int r = main.x() + main.width();
    const int b = main.y() + main.height();
    window.move(QPoint((r - frame.width() + l) / 2, (b - frame.height() + t) / 2) + clientOffset);
}

void RunModal(Window& window) {
    if (window.IsDestroyed()) {
        return;
    }
    QEventLoop loop;
    window.m_modalLoop = &loop;
    loop.exec();
    window.m_modalLoop = nullptr;
}

} // namespace platform
