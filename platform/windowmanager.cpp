/*
 * Talks to the X11 window manager past Qt's own interface. Both public functions fetch the xcb
 * connection from Qt and do nothing when there is none, as on another platform. KeepOffTaskbar
 * writes a property on one window; RouteWindowManagerClose installs a single filter for the whole
 * program, which turns a close message into a queued RequestClose on the Window it names.
 */
#include "platform/windowmanager.h"

#include "platform/window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QPointer>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// X11 sets this bit on events made by a client with SendEvent, as a window manager's messages are.
// It is masked off before comparing: 0xA1 becomes 0x21, the client message type.
constexpr std::uint8_t XCB_SENT_EVENT_BIT = 0x80;

xcb_connection_t* X11Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 =
        app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for a round trip to the server, which creates the atom if it is new. The reply is
// allocated by xcb and freed here; a failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) {
        atom = reply->atom;
    }
    std::free(reply);
    return atom;
}

// Takes the WM_DELETE_WINDOW message of the window manager's close before Qt,
// which would drop it while a modal box blocks the window.
class CloseFilter : public QAbstractNativeEventFilter {
public:
    explicit CloseFilter(xcb_connection_t* connection)
        : m_protocols(Atom(connection, "WM_PROTOCOLS")),
          m_deleteWindow(Atom(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~XCB_SENT_EVENT_BIT) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type != m_protocols || client->format != 32 ||
            client->data.data32[0] != m_deleteWindow) {
            return false;
        }
        // Gives null for an id that is no widget of this program or is not a Window; such messages
        // go on to Qt.
        auto* window = dynamic_cast<Window*>(QWidget::find(client->window));
        if (window == nullptr || !window->isWindow()) {
            return false;
        }
        // Out of the window system's event handling, as Qt delivers a close.
        QMetaObject::invokeMethod(
            window, [target = QPointer<Window>(window)] { target->RequestClose(); },
            Qt::QueuedConnection);
        return true;
    }

private:
    xcb_atom_t m_protocols;
    xcb_atom_t m_deleteWindow;
};

} // namespace

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    // winId creates the native window if there is none yet, so the property has something to sit
    // on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::array<xcb_atom_t, 2> skip = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                            Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Replace mode drops states listed earlier. Window managers read this property when a window
    // is mapped, so it has to be set before the window is shown.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, skip.size(), skip.data());
    xcb_flush(connection);
}

void RouteWindowManagerClose() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static CloseFilter filter(connection);
    // The static's initializer runs once, so repeated calls install the filter only once.
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    (void)installed;
}

} // namespace platform
