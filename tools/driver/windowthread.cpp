// What the window's thread must never do itself: resolve a name, or wait on
// an internet socket, either of which can keep it waiting on the network
// for seconds. The driver stands between the game and the C library for
// these two calls and prints "window thread: <call>" once for each made on
// the program's main thread, where the window runs, so that a script can
// require none without timing anything. Every call goes on to the C library
// as it came.
#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

bool OnMainThread() {
    return gettid() == getpid();
}

void SayOnce(std::atomic<bool>& said, const char* call) {
    if (!said.exchange(true)) {
        const char prefix[] = "window thread: ";
        (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
        (void)!write(STDERR_FILENO, call, std::strlen(call));
        (void)!write(STDERR_FILENO, "\n", 1);
    }
}

bool IsInternetSocket(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           (address.ss_family == AF_INET || address.ss_family == AF_INET6);
}

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::atomic<bool> s_resolved{false};
std::atomic<bool> s_waited{false};

} // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** found) {
    using Getaddrinfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = Next<Getaddrinfo>("getaddrinfo");
    if (OnMainThread()) {
        SayOnce(s_resolved, "getaddrinfo");
    }
    return next(node, service, hints, found);
}

extern "C" int poll(pollfd* fds, nfds_t count, int timeoutMs) {
    using Poll = int (*)(pollfd*, nfds_t, int);
    static const auto next = Next<Poll>("poll");
    if (timeoutMs != 0 && OnMainThread()) {
        for (nfds_t i = 0; i < count; ++i) {
            if (IsInternetSocket(fds[i].fd)) {
                SayOnce(s_waited, "poll");
                break;
            }
        }
    }
    return next(fds, count, timeoutMs);
}
