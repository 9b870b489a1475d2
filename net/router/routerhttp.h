// The HTTP that a home router speaks for UPnP, asked so that the router
// cannot stretch it: one exchange has a deadline for the whole of it
// (connecting, sending, every byte of the answer), a limit on the size of
// the answer, and ends at once when its stop signal is raised. Hosts are
// numeric only: a router's URLs name its address, so no name is resolved.
// No Qt.
#pragma once

#include "hostaddress.h"
#include "sockets.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using RouterClock = std::chrono::steady_clock;
using Deadline = RouterClock::time_point;

struct HttpUrl {
    HostAddress host;
    std::uint16_t port = 80;
    std::string path;      // starts with '/'
    std::string authority; // host[:port], as the Host header names it
};

// http://a.b.c.d[:port]/path or http://[v6][:port]/path; scope is the
// interface of a link-local IPv6 host. None for anything else.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url, std::uint32_t scope = 0);

struct HttpAnswer {
    int status = 0;
    std::string body;
};

// The value of the header named name (in any case) among header lines
// that end in CRLF, if any.
std::optional<std::string_view> HttpHeader(std::string_view headers, std::string_view name);

enum class HttpParse { Incomplete, Done, Bad };

// The answer in bytes read so far; ended tells that the router has closed
// the connection, so a body without a length ends there. A chunked body
// comes out whole.
HttpParse ParseHttpAnswer(std::string_view bytes, bool ended, HttpAnswer& answer);

// A GET of the URL, or a SOAP POST of body with its action.
std::string HttpGetRequest(const HttpUrl& url);
std::string SoapRequest(const HttpUrl& url, std::string_view action, std::string_view body);

// Sends request and reads the answer until it is whole: none when the
// deadline passed, the answer grew past maxBytes, the connection failed,
// the answer was malformed or stop was raised.
std::optional<HttpAnswer> HttpExchange(const HttpUrl& url, std::string_view request,
                                       Deadline deadline, std::size_t maxBytes,
                                       const StopSignal& stop);

// Milliseconds left until the deadline, at least 0, for poll().
int MillisecondsLeft(Deadline deadline);

} // namespace platform
