// Any text typed as a server's address: what it parses to names a host
// without spaces or brackets, with a port of 1..65535 if any, and the text
// written back from the parts parses to the same parts.
#include "require.h"
#include "typedaddress.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto server = net::ParseTypedServer(text);
    if (!server) {
        return 0;
    }
    Require(!server->host.empty());
    Require(server->host.find_first_of(" []") == std::string::npos);
    Require(!server->port || *server->port != 0);
    net::IsUnspecifiedHost(server->host);
    const bool bare = server->host.find(':') != std::string::npos;
    std::string again = bare ? "[" + server->host + "]" : server->host;
    if (server->port) {
        again += ":" + std::to_string(*server->port);
    }
    Require(net::ParseTypedServer(again) == server);
    return 0;
}
