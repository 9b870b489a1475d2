/*
 * Carries one request to a router and its answer back over a non-blocking TCP socket. HttpExchange
 * opens the socket and hands it to an Exchange, which connects, sends and reads in that order; a
 * call that would block goes to Wait, which applies one deadline and one stop signal to all three
 * steps. After each read the bytes so far are parsed again from their start, so the parser keeps
 * no state between reads. ParseHttpUrl yields both the address to connect to and the authority
 * text that the request builders repeat in the Host header.
 */
#include "routerhttp.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::string_view SCHEME = "http://";
constexpr std::string_view HEADERS_END = "\r\n\r\n";
constexpr std::string_view LINE_END = "\r\n";

// The whole text must be the number: "80x", an empty text and 70000 for a 16-bit Number all give
// none. Base 16 takes no "0x", as the parse stops at the x.
template <typename Number> std::optional<Number> ToNumber(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A chunked body: whole once its last, empty chunk has come.
HttpParse Unchunk(std::string_view chunked, std::string& body) {
    // Each call starts again at the first chunk, so what an earlier, incomplete pass appended has
    // to go first.
    body.clear();
    for (;;) {
        const auto sizeEnd = chunked.find(LINE_END);
        if (sizeEnd == std::string_view::npos) {
            return HttpParse::Incomplete;
        }
        std::string_view sizeText = chunked.substr(0, sizeEnd);
        // A size line may carry extensions after a semicolon: "1a;x=y" is cut to "1a", which is 26
        // bytes.
        sizeText = Trimmed(sizeText.substr(0, sizeText.find(';')));
        const auto size = ToNumber<std::size_t>(sizeText, 16);
        if (!size) {
            return HttpParse::Bad;
        }
        chunked.remove_prefix(sizeEnd + LINE_END.size());
        if (*size == 0) {
            return HttpParse::Done;
        }
        if (chunked.size() < *size + LINE_END.size()) {
            return HttpParse::Incomplete;
        }
        body.append(chunked.substr(0, *size));
        chunked.remove_prefix(*size + LINE_END.size());
    }
}

// Socket calls that return at once, waited for here with the exchange's
// deadline and stop signal.
class Exchange {
public:
    // Takes the socket over but keeps only a reference to stop, which must outlive the exchange.
    Exchange(Socket socket, Deadline deadline, const StopSignal& stop)
        : m_socket(std::move(socket)), m_deadline(deadline), m_stop(stop) {}

    bool Connect(const HttpUrl& url) {
        sockaddr_storage address{};
        const unsigned length = url.host.ToSocketAddress(url.port, url.host.GetFamily(), address);
        if (length == 0) {
            return false;
        }
        if (connect(m_socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            return true;
        }
        if (errno != EINPROGRESS || !Wait({false, true})) {
            return false;
        }
        // Writable means only that the attempt has ended; SO_ERROR tells whether it ended in a
        // connection.
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(m_socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    bool SendAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL a connection closed by the router could end the process with
            // SIGPIPE; with it send just fails, and the exchange with it.
            const auto sent =
                send(m_socket.Fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            } else if (!IsBusy() || !Wait({false, true})) {
                return false;
            }
        }
        return true;
    }

    // Reads until the answer is whole, at most maxBytes of it.
    std::optional<HttpAnswer> ReadAnswer(std::size_t maxBytes) {
        std::string bytes;
        std::array<char, 4096> buffer{};
        HttpAnswer answer;
        for (;;) {
            const auto got = recv(m_socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (got < 0) {
                if (!IsBusy() || !Wait({true, false})) {
                    return std::nullopt;
                }
                continue;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(got));
            // The limit counts the headers and the chunk framing too, not the body alone.
            if (bytes.size() > maxBytes) {
                return std::nullopt;
            }
            // A read of 0 means the router closed: the same bytes are parsed once more with ended
            // set, which can turn a body without a length from Incomplete to Done.
            switch (ParseHttpAnswer(bytes, got == 0, answer)) {
            case HttpParse::Done:
                return answer;
            case HttpParse::Bad:
                return std::nullopt;
            case HttpParse::Incomplete:
                if (got == 0) {
                    return std::nullopt;
                }
            }
        }
    }

private:
    // Reads errno, so it must follow the failed call with no other call between. An interrupted
    // call counts as busy and is tried again after the wait.
    static bool IsBusy() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    bool Wait(Readiness wanted) {
        Readiness found;
        return WaitReady(m_socket, wanted, m_stop, m_never, MillisecondsLeft(m_deadline), found) ==
               SOCK_OK;
    }

    Socket m_socket;
    Deadline m_deadline;
    const StopSignal& m_stop;
    StopSignal m_never; // a wait's wake that nobody raises
};

} // namespace

std::optional<std::string_view> HttpHeader(std::string_view headers, std::string_view name) {
    while (!headers.empty()) {
        const auto end = headers.find(LINE_END);
        // The last line may lack its CRLF: find then gives npos, substr takes all that is left,
        // and the loop ends after it.
        const std::string_view line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && SameWord(Trimmed(line.substr(0, colon)), name)) {
            return Trimmed(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

int MillisecondsLeft(Deadline deadline) {
    // Rounded up, since 0.4 ms cut to 0 would make a poll return at once and its caller spin until
    // the deadline. The upper bound, about 12 days, keeps the count within an int.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RouterClock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 1 << 30));
}

std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::uint32_t scope) {
    if (url.size() < SCHEME.size() || !SameWord(url.substr(0, SCHEME.size()), SCHEME)) {
        return std::nullopt;
    }
    url.remove_prefix(SCHEME.size());
    // Behind the scheme, "a.b.c.d:5000/x" splits into the authority "a.b.c.d:5000" and the path
    // "/x"; without a slash the path becomes "/".
    const auto pathStart = url.find('/');
    HttpUrl parsed;
    parsed.authority = std::string(url.substr(0, pathStart));
    parsed.path = pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
    std::string_view authority = parsed.authority;
    std::string_view host = authority;
    std::string_view port;
    // A bracketed IPv6 host has colons of its own, so its port is looked for only behind the
    // closing bracket.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return std::nullopt;
        }
        port = rest.empty() ? rest : rest.substr(1);
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    const auto address = HostAddress::FromText(host);
    // Brackets and IPv6 must come together: a bracketed IPv4 address and a bare IPv6 one are both
    // refused.
    if (!address || (authority.starts_with('[') != (address->GetFamily() == Family::V6))) {
        return std::nullopt;
    }
    parsed.host =
        address->GetFamily() == Family::V6 ? HostAddress::FromIpv6(address->V6(), scope) : *address;
    if (!port.empty()) {
        const auto number = ToNumber<std::uint16_t>(port);
        if (!number || *number == 0) {
            return std::nullopt;
        }
        parsed.port = *number;
    }
    return parsed;
}

// The body's end is found by the first of these that applies: chunked encoding, Content-Length,
// the closing of the connection. With ended set the result is Done or Bad, never Incomplete.
HttpParse ParseHttpAnswer(std::string_view bytes, bool ended, HttpAnswer& answer) {
    const auto headersEnd = bytes.find(HEADERS_END);
    if (headersEnd == std::string_view::npos) {
        return ended ? HttpParse::Bad : HttpParse::Incomplete;
    }
    const std::string_view head = bytes.substr(0, headersEnd);
    const std::string_view body = bytes.substr(headersEnd + HEADERS_END.size());
    const std::string_view statusLine = head.substr(0, head.find(LINE_END));
    const std::string_view headers =
        statusLine.size() == head.size() ? std::string_view() : head.substr(statusLine.size() + 2);
    // HTTP/1.x 200 Reason
    const auto space = statusLine.find(' ');
    if (!statusLine.starts_with("HTTP/1.") || space == std::string_view::npos) {
        return HttpParse::Bad;
    }
    const auto status = ToNumber<int>(statusLine.substr(space + 1, 3));
    if (!status) {
        return HttpParse::Bad;
    }
    // Set before the body is known to be whole, so answer counts only when Done is returned.
    answer.status = *status;
    const auto encoding = HttpHeader(headers, "Transfer-Encoding");
    if (encoding && SameWord(*encoding, "chunked")) {
        const HttpParse whole = Unchunk(body, answer.body);
        return whole == HttpParse::Incomplete && ended ? HttpParse::Bad : whole;
    }
    if (const auto lengthText = HttpHeader(headers, "Content-Length")) {
        const auto length = ToNumber<std::size_t>(*lengthText);
        if (!length) {
            return HttpParse::Bad;
        }
        if (body.size() < *length) {
            return ended ? HttpParse::Bad : HttpParse::Incomplete;
        }
        answer.body = std::string(body.substr(0, *length));
        return HttpParse::Done;
    }
    if (!ended) {
        return HttpParse::Incomplete;
    }
    answer.body = std::string(body);
    return HttpParse::Done;
}

// "Connection: close" asks the router to end the connection after its answer, which is what marks
// the end of a body sent without a length.
std::string HttpGetRequest(const HttpUrl& url) {
    return "GET " + url.path + " HTTP/1.1\r\nHost: " + url.authority +
           "\r\nConnection: close\r\n\r\n";
}

// The action gets its quotes here, so it is passed without them. Content-Length is the size of
// body in bytes, as it will be sent.
std::string SoapRequest(const HttpUrl& url, std::string_view action, std::string_view body) {
    return "POST " + url.path + " HTTP/1.1\r\nHost: " + url.authority +
           "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"" + std::string(action) +
           "\"\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
}

std::optional<HttpAnswer> HttpExchange(const HttpUrl& url, std::string_view request,
                                       Deadline deadline, std::size_t maxBytes,
                                       const StopSignal& stop) {
    // The socket's family has to match the host's for connect to work. Being non-blocking, the
    // socket lets connect return at once, so that the deadline and stop cover connecting too.
    const int domain = url.host.GetFamily() == Family::V6 ? AF_INET6 : AF_INET;
    Socket socket(::socket(domain, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.IsOpen()) {
        return std::nullopt;
    }
    Exchange exchange(std::move(socket), deadline, stop);
    if (!exchange.Connect(url) || !exchange.SendAll(request)) {
        return std::nullopt;
    }
    return exchange.ReadAnswer(maxBytes);
}

} // namespace platform
