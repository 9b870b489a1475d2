// Starts a program and reports, from the X server's side, when its window was
// mapped and when its first frame reached the screen, for bench/startup.sh.
// Usage: window_watch NAME_PREFIX COMMAND [ARGUMENT...]; prints
// "PID MAPPED_MS FRAME_MS CPU_MS" (milliseconds from the start, and the
// processor time the program had until its first frame) and waits for the
// program to end; a window whose name starts with NAME_PREFIX must map
// within ten seconds and draw within ten more, else the program is ended
// and the status is 1.
// The screen is taken as it is before the start: the first frame is there
// once most of a row across the middle of the window differs from it (a
// window that has not drawn yet shows what was under it, and a Qt window
// hands its whole first frame to the server in one piece).
#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto WAIT_LIMIT = std::chrono::seconds(10);
constexpr auto POLL_PAUSE = std::chrono::microseconds(500);

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

struct Row {
    int x = 0;
    int y = 0;
    int width = 0;
};

// The screen's pixels in a rectangle, 32 bits each, row after row.
std::vector<uint32_t> ReadArea(xcb_connection_t* connection, xcb_window_t root, int x, int y,
                               int width, int height) {
    const auto image = Owned(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), ~0U),
        nullptr));
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
    if (image && xcb_get_image_data_length(image.get()) >= static_cast<int>(pixels.size() * 4)) {
        std::memcpy(pixels.data(), xcb_get_image_data(image.get()), pixels.size() * 4);
    }
    return pixels;
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool NamedLike(xcb_connection_t* connection, xcb_window_t window, const std::string& prefix) {
    static const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    for (const xcb_atom_t property : {netName, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
        if (Property(connection, window, property).rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The row across the middle of a window, in the root's coordinates.
Row MiddleRow(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!geometry || !place) {
        return {};
    }
    return {place->dst_x, place->dst_y + geometry->height / 2, geometry->width};
}

// The processor time all threads of a process have had so far, from the
// scheduler's count in nanoseconds, which the load of the machine leaves
// alone; a thread that has ended is not counted.
double ProcessorMilliseconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window that maps first under the name, waiting for its MapNotify.
xcb_window_t AwaitMappedWindow(xcb_connection_t* connection, const std::string& prefix,
                               Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        const auto event = Owned(xcb_poll_for_event(connection));
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                return XCB_WINDOW_NONE;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval pause{0, 100000};
            select(fd + 1, &readable, nullptr, nullptr, &pause);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const xcb_window_t window =
                reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window;
            if (NamedLike(connection, window, prefix)) {
                return window;
            }
        }
    }
    return XCB_WINDOW_NONE;
}

// True once most of the row differs from the screen before the start, whose
// rows are screenWidth pixels long.
bool AwaitFirstFrame(xcb_connection_t* connection, xcb_window_t root, const Row& row,
                     const std::vector<uint32_t>& before, int screenWidth,
                     Clock::time_point deadline) {
    const std::size_t offset =
        static_cast<std::size_t>(row.y) * static_cast<std::size_t>(screenWidth) +
        static_cast<std::size_t>(row.x);
    while (Clock::now() < deadline) {
        const std::vector<uint32_t> now = ReadArea(connection, root, row.x, row.y, row.width, 1);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            changed += now[i] != before[offset + i] ? 1 : 0;
        }
        if (changed * 2 > now.size()) {
            return true;
        }
        std::this_thread::sleep_for(POLL_PAUSE);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: window_watch NAME_PREFIX COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("window_watch: no X server\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t root = screen->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const std::vector<uint32_t> before = ReadArea(connection, root, 0, 0, width, height);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror("window_watch");
        return 1;
    }
    const xcb_window_t window = AwaitMappedWindow(connection, argv[1], start + WAIT_LIMIT);
    const double mapped = MillisecondsSince(start);
    const Row row = window == XCB_WINDOW_NONE ? Row{} : MiddleRow(connection, root, window);
    const bool framed =
        row.width > 0 && row.y >= 0 && row.y < height && row.x >= 0 && row.x + row.width <= width &&
        AwaitFirstFrame(connection, root, row, before, width, Clock::now() + WAIT_LIMIT);
    const double frame = MillisecondsSince(start);
    const double processor = ProcessorMilliseconds(pid);
    xcb_disconnect(connection);
    if (!framed) {
        std::fprintf(stderr, "window_watch: no frame of a window named '%s...'\n", argv[1]);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    std::printf("%d %.1f %.1f %.1f\n", static_cast<int>(pid), mapped, frame, processor);
    std::fflush(stdout);
    // The program is left running; its end ends this watch too.
    waitpid(pid, nullptr, 0);
    return 0;
}
