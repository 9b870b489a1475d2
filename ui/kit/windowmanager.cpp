#include "windowmanager.h"

#include "window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QPointer>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr std::uint8_t XCB_SENT_EVENT_BIT = 0x80;
constexpr std::uint32_t MAX_PROPERTY_VALUES = 1024;
// How long a window manager may take to tell a window's frame.
constexpr auto FRAME_EXTENTS_WAIT = std::chrono::milliseconds(200);

xcb_connection_t* X11Connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 =
        app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The atoms of the names, all asked before any answer is read: one round
// trip to the X server, where asking one by one would wait for each.
std::vector<xcb_atom_t> Atoms(xcb_connection_t* connection, std::span<const char* const> names) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : names) {
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    std::vector<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        atoms.push_back(reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
        std::free(reply);
    }
    return atoms;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a property, or none.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, MAX_PROPERTY_VALUES);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<std::uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Asks the window manager for the frame it would give the window
// (_NET_REQUEST_FRAME_EXTENTS) and waits a moment for its answer.
QMargins RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    static constexpr std::array<const char*, 3> NAMES = {
        "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    const std::vector<xcb_atom_t> atoms = Atoms(connection, NAMES);
    const xcb_atom_t requestExtents = atoms[1];
    const xcb_atom_t extents = atoms[2];
    const std::vector<std::uint32_t> supported =
        Property(connection, RootWindow(connection), atoms[0], XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), requestExtents) == supported.end()) {
        return {};
    }
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestExtents;
    xcb_send_event(connection, 0, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + FRAME_EXTENTS_WAIT;
    do {
        const std::vector<std::uint32_t> sides =
            Property(connection, window, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4) { // left, right, top, bottom
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                            static_cast<int>(sides[1]), static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

// The client message that a native event is, or null when it is another.
const xcb_client_message_event_t* ClientMessageOf(const QByteArray& type, void* message) {
    if (type != "xcb_generic_event_t") {
        return nullptr;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~XCB_SENT_EVENT_BIT) != XCB_CLIENT_MESSAGE) {
        return nullptr;
    }
    return static_cast<const xcb_client_message_event_t*>(message);
}

// Takes the WM_DELETE_WINDOW message of the window manager's close before Qt,
// which would drop it while a modal box blocks the window.
class CloseFilter : public QAbstractNativeEventFilter {
public:
    explicit CloseFilter(xcb_connection_t* connection) {
        static constexpr std::array<const char*, 2> NAMES = {"WM_PROTOCOLS", "WM_DELETE_WINDOW"};
        const std::vector<xcb_atom_t> atoms = Atoms(connection, NAMES);
        m_protocols = atoms[0];
        m_deleteWindow = atoms[1];
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const xcb_client_message_event_t* client = ClientMessageOf(type, message);
        if (client == nullptr) {
            return false;
        }
        if (client->type != m_protocols || client->format != 32 ||
            client->data.data32[0] != m_deleteWindow) {
            return false;
        }
        auto* window = dynamic_cast<Window*>(QWidget::find(client->window));
        if (window == nullptr || !window->isWindow()) {
            return false;
        }
        // Out of the window system's event handling, as Qt delivers a close.
        QMetaObject::invokeMethod(
            window, [target = QPointer<Window>(window)] { target->WindowManagerClose(); },
            Qt::QueuedConnection);
        return true;
    }

private:
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_deleteWindow = XCB_ATOM_NONE;
};

// Hears the requests that clients send the window manager by way of the
// root window, where this client listens too: a maximise or restore of a
// game window goes to that window. Such requests about any window of the
// game (its own included) are none of Qt's business, which would warn of
// each.
class MaximiseFilter : public QAbstractNativeEventFilter {
public:
    explicit MaximiseFilter(xcb_connection_t* connection) {
        const std::vector<xcb_atom_t> atoms = Atoms(connection, NAMES);
        m_maximised.assign(atoms.begin(), atoms.begin() + MAXIMISED_STATES);
        m_rootRequests.assign(atoms.begin() + MAXIMISED_STATES, atoms.end());
        m_state = m_rootRequests[0];
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const xcb_client_message_event_t* client = ClientMessageOf(type, message);
        if (client == nullptr) {
            return false;
        }
        QWidget* ours = QWidget::find(client->window);
        const bool request = std::find(m_rootRequests.begin(), m_rootRequests.end(),
                                       client->type) != m_rootRequests.end();
        if (ours == nullptr || !ours->isWindow() || !request) {
            return false;
        }
        auto* window = dynamic_cast<Window*>(ours);
        if (window != nullptr && client->type == m_state && client->format == 32 &&
            Maximising(*client)) {
            const std::uint32_t action = client->data.data32[0]; // remove, add, toggle
            const bool maximise = action == 2 ? !window->IsMaximised() : action == 1;
            QMetaObject::invokeMethod(
                window,
                [target = QPointer<Window>(window), maximise] {
                    if (target) {
                        target->SetMaximised(maximise);
                    }
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    // The states that maximise a window, then what clients ask of the window
    // manager through the root window, the change of a window's state first.
    static constexpr std::size_t MAXIMISED_STATES = 3;
    static constexpr std::array<const char*, 13> NAMES = {
        "_NET_WM_STATE_MAXIMIZED_VERT",
        "_NET_WM_STATE_MAXIMIZED_HORZ",
        "_NET_WM_STATE_FULLSCREEN",
        "_NET_WM_STATE",
        "_NET_MOVERESIZE_WINDOW",
        "_NET_WM_MOVERESIZE",
        "_NET_CLOSE_WINDOW",
        "_NET_REQUEST_FRAME_EXTENTS",
        "_NET_RESTACK_WINDOW",
        "_NET_ACTIVE_WINDOW",
        "_NET_WM_DESKTOP",
        "WM_CHANGE_STATE",
        "_KDE_WM_CHANGE_STATE",
    };

    bool Maximising(const xcb_client_message_event_t& client) const {
        for (const std::uint32_t property : {client.data.data32[1], client.data.data32[2]}) {
            if (std::find(m_maximised.begin(), m_maximised.end(), property) != m_maximised.end()) {
                return true;
            }
        }
        return false;
    }

    std::vector<xcb_atom_t> m_maximised;
    std::vector<xcb_atom_t> m_rootRequests;
    xcb_atom_t m_state = XCB_ATOM_NONE;
};

} // namespace

QMargins FrameMarginsToCome(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return {};
    }
    const QMargins device =
        RequestFrameExtents(connection, static_cast<xcb_window_t>(CreateTopLevelId(window)));
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio),
                    qRound(device.right() / ratio), qRound(device.bottom() / ratio));
}

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_window_t id = static_cast<xcb_window_t>(CreateTopLevelId(window));
    static constexpr std::array<const char*, 3> NAMES = {
        "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    const std::vector<xcb_atom_t> atoms = Atoms(connection, NAMES);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[0], XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size() - 1), atoms.data() + 1);
    xcb_flush(connection);
}

void RouteWindowManagerClose() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static CloseFilter filter(connection);
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    (void)installed;
}

void RouteMaximiseRequests() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    static MaximiseFilter filter(connection);
    static const bool installed = [connection] {
        // Keeps what Qt listens for on the root window.
        const xcb_window_t root = RootWindow(connection);
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, root), nullptr);
        const std::uint32_t mask = (attributes != nullptr ? attributes->your_event_mask : 0) |
                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        std::free(attributes);
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    (void)installed;
}

} // namespace platform
