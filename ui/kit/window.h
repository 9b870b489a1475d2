// Window is a window of the game on Qt: a child at a fixed rectangle of its
// parent's client area, or a caption-less top-level window. It keeps the image
// it shows and paints it the way the game expects:
//  - Invalidate and InvalidateRect only mark an area; the next paint erases it
//    and calls OnPaint with a surface clipped to it. UpdateWindow paints now.
//  - GetDC draws straight onto what the window shows; that shows at once and
//    stays until the next paint of that area.
// Mouse, key and focus input arrive as the virtual On* hooks; a child that lets
// the mouse through to its parent sets Qt::WA_TransparentForMouseEvents. A key
// that a window does not handle goes on to its parent. A child
// is erased to transparent, so its parent shows where it draws nothing.
// While a window holds the capture it gets every mouse move, with points
// outside its client area when the pointer is outside.
// The image a window shows has the device pixel ratio of its screen times the
// zoom of its top-level window (see ui/kit/zoom.h); when the window comes
// onto a screen of another ratio or the zoom changes, its image is made anew
// at that ratio, OnScaleChanged runs and the whole window is painted again.
// Every rectangle and point a window's user sees (client rectangles, child
// rectangles, mouse points) is in the pixels of the layout, whatever the
// zoom; GetWindowRect and a top-level MoveWindow are in the screen's.
#pragma once

#include "surface.h"

#include <QCursor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>

class QAccessibleInterface;
class QEventLoop;

namespace platform {

class Window;

// A surface on what a window shows; the window is refreshed when it goes.
class WindowDC : public Surface {
public:
    explicit WindowDC(Window* window);
    ~WindowDC();

private:
    Window* m_window;
};

class Window : public QWidget {
public:
    // A child window at rect of parent's client area, or, with no parent, a
    // top-level window without system caption or border whose client area
    // is rect in screen coordinates. Created hidden unless visible is set.
    Window(Window* parent, const QRect& rect, bool visible = true);
    ~Window() override;

    void Invalidate();
    void InvalidateRect(const QRect& r);
    // A memory surface of width x height pixels for off-screen drawing that
    // this window copies from: at the window's device pixel ratio.
    std::unique_ptr<Surface> CreateCompatibleSurface(int width, int height) const;
    // The scale of the art that suits the window's screen and zoom (1, 2 or 3).
    int ArtScale() const;
    // Device pixels to a pixel of the layout: the screen's ratio times the zoom.
    qreal Ratio() const;
    void UpdateWindow();
    WindowDC GetDC() { return WindowDC(this); }

    void SetCapture();
    static void ReleaseCapture();
    bool HasCapture() const;
    // Hands the mouse event being handled to the window under the pointer, as
    // it would have gone had no window held the capture; called from an
    // On* mouse hook by a window that has just let the capture go.
    void PassMouseOn();

    // Child: rect in the parent's client coordinates; top-level: screen.
    void MoveWindow(const QRect& rect);
    // A new size of the client area in the layout's pixels; the window's
    // top-left corner stays.
    void ResizeClient(QSize size);
    QRect GetClientRect() const { return QRect(QPoint(0, 0), m_layoutRect.size()); }
    QRect GetWindowRect() const; // screen coordinates
    // Where a rectangle of the client area is on the screen, and the client
    // point at a point of the screen.
    QRect ScreenRectOf(const QRect& client) const;
    QPoint ClientPointAt(QPoint global) const;

    // The zoom of this window's top-level window (1 for a window that is not
    // a platform::Window's child).
    qreal Zoom() const;
    // Top-level: the zoom the player asks for (one of ZOOM_STEPS). The
    // window shows the largest step up to it that fits the available area
    // of its screen (again whenever it comes onto another screen), its
    // centre staying where it is; while the window
    // manager has it maximised, the largest step that fits, centred, and
    // the asked one again once it is restored.
    void SetZoom(qreal zoom);
    qreal WantedZoom() const { return m_wantedZoom; }
    // Top-level: maximised, the window shows the largest step that fits,
    // centred on the available area; restored, the step asked for at its
    // old place again. A window manager's maximise and restore arrive here.
    void SetMaximised(bool maximised);
    bool IsMaximised() const { return m_restoredCorner.has_value(); }
    // Top-level: places the window centred on the available area of the
    // screen the pointer is on.
    void CenterOnPointerScreen();
    // Top-level: Ctrl+= or Ctrl++ zooms in a step (as far as the screen
    // allows), Ctrl+- out a step, Ctrl+0 back to 1; the zoom asked for is
    // remembered for the next run. True for those keys.
    bool OnZoomKey(int key, Qt::KeyboardModifiers modifiers);
    void ShowWindow(bool show);
    // Minimises the window where the desktop can give it back: on Wayland
    // only under a desktop known to list minimised windows, since a
    // compositor without a task bar hides a minimised window for good.
    void Minimize();
    // On Wayland, where a client cannot place its window, hands a move by
    // the pointer that is pressed now to the compositor and says true;
    // elsewhere false, and the caller moves the window itself.
    bool StartSystemMove();
    // Hides the dialogs it owns, runs OnDestroy once and hides the window;
    // ends RunModal on it.
    void DestroyWindow();
    bool IsDestroyed() const { return m_destroyed; }
    // A request to end the window from outside: the session's signal.
    void RequestClose() { OnCloseRequest(); }
    // The window manager's close (the X of its caption).
    void WindowManagerClose() { OnWindowManagerClose(); }
    void SetWindowText(const QString& text) { setWindowTitle(text); }

    // The interface a screen reader sees (see ui/kit/accessible.h): by
    // default a window or a plain client area with the window's name.
    virtual QAccessibleInterface* CreateAccessible();

    // What the window shows now (tests read its pixels).
    const QImage& ScreenImage() const { return m_screen; }

protected:
    virtual void OnPaint(Surface& dc, const QRect& paintRect);
    virtual void OnMouseMove(QPoint) {}
    virtual void OnLButtonDown(QPoint) {}
    virtual void OnLButtonUp(QPoint) {}
    virtual void OnRButtonDown(QPoint) {}
    // The second press of a double click with the right button; by default
    // a press like the first.
    virtual void OnRButtonDblClk(QPoint point) { OnRButtonDown(point); }
    // A key pressed while this window has the keyboard focus; true when the
    // window acted on it. A letter key is named by its place on the keyboard
    // whatever the layout (see ui/kit/physicalkey.h).
    virtual bool OnKeyDown(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }
    // The cursor to show over this window, or null for the parent's.
    virtual const QCursor* OnSetCursor() { return nullptr; }
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    // A close request from the window manager or the session; by default
    // every open message box is answered as cancelled first, then the window
    // is destroyed.
    virtual void OnCloseRequest();
    // The window manager's close; by default a close request.
    virtual void OnWindowManagerClose() { OnCloseRequest(); }
    virtual void OnDestroy() {}
    // The window has come onto a screen of another device pixel ratio; its
    // image is already new and wholly marked for painting.
    virtual void OnScaleChanged() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class WindowDC;
    friend void RunModal(Window& window);
    void PaintInvalid();
    // Makes the image anew when the screen's ratio is not the image's.
    void MatchScreenRatio();
    QImage NewScreenImage(QSize size, qreal ratio) const;
    // Puts what the screen image holds in region on the display now.
    void ShowNow(const QRegion& region);
    void RefreshCursor();
    QColor EraseColor() const;
    QPoint LayoutPointOf(QPointF point) const;
    enum class Keep { TopLeft, Centre };
    // Top-level: takes up the zoom to show now: the window's size, which the
    // window manager is told exactly (minimum = maximum), and every child's
    // place; the window keeps its top-left corner or its centre, and stays
    // inside the available area when its size changes.
    void ApplyZoom(Keep keep);
    qreal ZoomToShow() const;
    void PlaceChildren();
    QRect AvailableArea() const;

    // Runs a mouse hook with the event it came from at hand for PassMouseOn.
    template <class Hook> void WithMouseEvent(QMouseEvent* event, Hook hook);

    // Child: in the parent's client area; top-level: only its size counts.
    QRect m_layoutRect;
    qreal m_zoom = 1;
    qreal m_wantedZoom = 1;
    bool m_followsScreen = false;
    // While the window manager has the window maximised: the top-left
    // corner to go back to when it restores it.
    std::optional<QPoint> m_restoredCorner;
    QImage m_screen;
    QRegion m_invalid;
    QMouseEvent* m_mouseEvent = nullptr;
    bool m_destroyed = false;
    bool m_painting = false;
    QEventLoop* m_modalLoop = nullptr;
};

// Runs the event loop until window is destroyed.
void RunModal(Window& window);

// The game runs on the Wayland platform itself (not through XWayland).
bool OnWayland();

// Called at the end of main, once the game has saved and closed everything
// it keeps: on Wayland it ends the process at once with status, since Qt
// 6.4's Wayland client can deadlock while it tears its connection down (its
// display waits for an event thread that waits for it); elsewhere it returns
// and the application is torn down as usual.
void EndProcessOnWayland(int status);

// The platform window of a top-level window, made if it is not yet. Unlike a
// bare QWidget::winId(), which makes every other child of the window's owner
// native too (the main window's boards then take the events of their area
// for themselves, and a move that leads a ship's outline reaches the main
// window instead), it leaves the owner's children as they are.
WId CreateTopLevelId(QWidget& window);

// Moves a top-level window so that it is centred over another, frames
// included, each coordinate the truncated mean of the two; also before the
// window was first shown.
void CenterOver(QWidget& window, const QWidget& over);

// Places a widget that is no platform::Window (a list, a stand-in for a
// screen reader) at rect of its parent's client area, in the layout's
// pixels; it keeps that place at every zoom.
void PlaceChild(QWidget& child, const QRect& rect);
// Gives such a widget a font whose pixel size is in the layout's pixels, so
// that its text grows with the zoom.
void SetLayoutFont(QWidget& widget, const QFont& font);

} // namespace platform
