/*
 * Splits a typed server address into a host and an optional port, without looking the host up.
 * After trimming, the text takes one of three paths: brackets around an IPv6 address, two or more
 * colons for a bare IPv6 address, or else a host name or IPv4 address with at most one colon. The
 * checks cover characters and lengths, not whether the address is well formed.
 */
#include "typedaddress.h"

#include <algorithm>
#include <charconv>

namespace net {
namespace {

constexpr std::string_view SPACES = " \t";
constexpr std::size_t HOST_NAME_MAX_LENGTH = 253;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::optional<std::uint16_t> ParsePort(std::string_view text) {
    unsigned value = 0;
    // The parser takes no sign or leading space and reports overflow as an error. It stops at the
    // first other character, so comparing the end refuses 80x.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0 ||
        value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool IsHostNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// Host name characters are let in for the zone after a percent sign, as in fe80::1%eth0.
bool IsIpv6Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
           c == '.' || c == '%' || IsHostNameChar(c);
}

std::optional<TypedServer> Bracketed(std::string_view text) {
    const auto close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // The caller has checked the opening bracket. For [::1]:4000 the closing one is at 4, so the
    // host is ::1 and the rest is :4000.
    const std::string_view host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (host.empty() || host.find(':') == std::string_view::npos ||
        !std::all_of(host.begin(), host.end(), IsIpv6Char)) {
        return std::nullopt;
    }
    if (rest.empty()) {
        return TypedServer{std::string(host), std::nullopt};
    }
    if (rest.front() != ':') {
        return std::nullopt;
    }
    // A colon with nothing after it gives an empty port, which is refused.
    const auto port = ParsePort(rest.substr(1));
    if (!port) {
        return std::nullopt;
    }
    return TypedServer{std::string(host), port};
}

} // namespace

std::optional<TypedServer> ParseTypedServer(std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '[') {
        return Bracketed(text);
    }
    const auto colon = text.find(':');
    // With no colon both searches return npos and compare equal, so a plain name goes on below.
    if (colon != text.rfind(':')) {
        // Two colons or more: an IPv6 address, which has no room for a port.
        if (!std::all_of(text.begin(), text.end(), IsIpv6Char)) {
            return std::nullopt;
        }
        return TypedServer{std::string(text), std::nullopt};
    }
    // Without a colon this takes the whole text.
    const std::string_view host = text.substr(0, colon);
    if (host.empty() || host.size() > HOST_NAME_MAX_LENGTH ||
        !std::all_of(host.begin(), host.end(), IsHostNameChar)) {
        return std::nullopt;
    }
    if (colon == std::string_view::npos) {
        return TypedServer{std::string(host), std::nullopt};
    }
    const auto port = ParsePort(text.substr(colon + 1));
    if (!port) {
        return std::nullopt;
    }
    return TypedServer{std::string(host), port};
}

bool IsUnspecifiedHost(std::string_view host) {
    // Made of zeros and the separators of IPv4's and IPv6's forms alone:
    // any such host the system takes at all is every address.
    return !host.empty() && host.find_first_not_of("0.:xX") == std::string_view::npos &&
           host.find_first_of("0:") != std::string_view::npos;
}

} // namespace net
