// The router's HTTP against routers on loopback that answer well, drip,
// send without end or say nothing: every exchange ends by its deadline or
// its stop signal, with at most its limit of bytes held.
#include "routerhttp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Any router on loopback gives up on its own after this long.
constexpr auto ROUTER_LIFE = 20s;

// A router on 127.0.0.1 that takes one connection, reads the request and
// then behaves as told until the client leaves, the test ends it, or its
// life is over.
class LoopbackRouter {
public:
    // Given the connection and the bytes sent so far: the bytes it sent now,
    // -1 once it is done.
    using Behaviour = std::function<long(int fd, std::size_t sent)>;

    explicit LoopbackRouter(Behaviour behaviour) : m_listener(OpenTcp()) {
        Bind(m_listener, ADDRESS_LOOPBACK, 0);
        Listen(m_listener, 1);
        m_thread = std::thread([this, behaviour = std::move(behaviour)] { Serve(behaviour); });
    }
    ~LoopbackRouter() { End(); }

    // Ends the router and waits for it, so that Sent counts every send the
    // client may have read from, the one it was in when the client left too.
    void End() {
        m_over = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    HttpUrl Url() const {
        return *ParseHttpUrl("http://127.0.0.1:" + std::to_string(LocalPort(m_listener)) + "/d");
    }
    std::size_t Sent() const { return m_sent; }

    // Behaviours.
    static Behaviour Answer(std::string bytes) {
        return [bytes = std::move(bytes)](int fd, std::size_t) {
            send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return -1L;
        };
    }
    static long Drip(int fd, std::size_t) {
        std::this_thread::sleep_for(50ms);
        return send(fd, "H", 1, MSG_NOSIGNAL);
    }
    static long Silent(int, std::size_t) {
        std::this_thread::sleep_for(10ms);
        return 0;
    }
    // A description that never ends, as fast as the client reads it.
    static long Endless(int fd, std::size_t sent) {
        const std::string chunk = sent == 0 ? "HTTP/1.1 200 OK\r\n\r\n" : std::string(4096, 'x');
        return send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
    }

private:
    void Serve(const Behaviour& behaviour) {
        Socket accepted;
        HostAddress peer;
        if (AcceptPending(m_listener, 5000, accepted, peer) != SOCK_OK) {
            return;
        }
        std::array<char, 2048> request{};
        recv(accepted.Fd(), request.data(), request.size(), 0);
        const auto end = std::chrono::steady_clock::now() + ROUTER_LIFE;
        while (!m_over && std::chrono::steady_clock::now() < end) {
            const long sent = behaviour(accepted.Fd(), m_sent);
            if (sent < 0) {
                return;
            }
            m_sent += static_cast<std::size_t>(sent);
        }
    }

    Socket m_listener;
    std::atomic<bool> m_over{false};
    std::atomic<std::size_t> m_sent{0};
    std::thread m_thread;
};

std::optional<HttpAnswer> Ask(const LoopbackRouter& router, std::size_t limit = 64 * 1024,
                              Deadline deadline = RouterClock::now() + 300ms) {
    const StopSignal stop;
    const HttpUrl url = router.Url();
    return HttpExchange(url, HttpGetRequest(url), deadline, limit, stop);
}

TEST(RouterHttp, AWholeAnswerIsRead) {
    struct Case {
        const char* name;
        std::string answer;
    };
    const Case cases[] = {
        {"with a length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more"},
        {"chunked",
         "HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n2\r\nhe\r\n3;x\r\nllo\r\n0\r\n"
         "\r\n"},
        {"ended by closing", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nhello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackRouter router(LoopbackRouter::Answer(c.answer));
        const auto answer = Ask(router);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "hello");
    }
}

TEST(RouterHttp, ARouterThatDripsOrSaysNothingIsLeftAtTheDeadline) {
    for (const auto& behaviour : {LoopbackRouter::Behaviour(LoopbackRouter::Drip),
                                  LoopbackRouter::Behaviour(LoopbackRouter::Silent)}) {
        LoopbackRouter router(behaviour);
        EXPECT_FALSE(Ask(router).has_value());
    }
}

TEST(RouterHttp, AnEndlessAnswerIsLeftAtItsLimit) {
    constexpr std::size_t LIMIT = 64 * 1024;
    LoopbackRouter router(LoopbackRouter::Endless);
    EXPECT_FALSE(Ask(router, LIMIT, RouterClock::now() + 60s).has_value());
    router.End();
    EXPECT_GT(router.Sent(), LIMIT);
}

// Quitting raises the stop signal: an exchange with a whole minute left
// ends then.
TEST(RouterHttp, TheStopSignalEndsAnExchangeAtOnce) {
    LoopbackRouter router(LoopbackRouter::Drip);
    StopSignal stop;
    std::thread quit([&stop] {
        std::this_thread::sleep_for(100ms);
        stop.Raise();
    });
    const HttpUrl url = router.Url();
    EXPECT_FALSE(HttpExchange(url, HttpGetRequest(url), RouterClock::now() + 60s, 1 << 20, stop)
                     .has_value());
    quit.join();
}

TEST(RouterHttp, AnswersThatAreNotHttpAreRefused) {
    const char* const answers[] = {
        "SSH-2.0-OpenSSH\r\n\r\n",
        "HTTP/1.1 OK\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\nhello",
        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
        "HTTP/1.1 200 OK\r\n",
    };
    for (const char* text : answers) {
        SCOPED_TRACE(text);
        HttpAnswer answer;
        EXPECT_EQ(ParseHttpAnswer(text, true, answer), HttpParse::Bad);
    }
}

TEST(RouterHttp, UrlsNameANumericHost) {
    struct Case {
        const char* url;
        std::optional<std::string> host;
        std::uint16_t port;
        const char* path;
    };
    const Case cases[] = {
        {"http://192.168.1.1:5000/rootDesc.xml", "192.168.1.1", 5000, "/rootDesc.xml"},
        {"HTTP://10.0.0.1", "10.0.0.1", 80, "/"},
        {"http://[fe80::1]:49152/ctl/IPConn", "fe80::1", 49152, "/ctl/IPConn"},
        {"http://router.home:5000/desc", std::nullopt, 0, ""},
        {"https://192.168.1.1/", std::nullopt, 0, ""},
        {"http://192.168.1.1:0/", std::nullopt, 0, ""},
        {"http://192.168.1.1:70000/", std::nullopt, 0, ""},
        {"http://fe80::1/", std::nullopt, 0, ""},
        {"http://[192.168.1.1]/", std::nullopt, 0, ""},
        {"http://[fe80::1/", std::nullopt, 0, ""},
        {"", std::nullopt, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto url = ParseHttpUrl(c.url);
        ASSERT_EQ(url.has_value(), c.host.has_value());
        if (url) {
            EXPECT_EQ(url->host.ToText(), *c.host);
            EXPECT_EQ(url->port, c.port);
            EXPECT_EQ(url->path, c.path);
        }
    }
}

} // namespace
} // namespace platform
