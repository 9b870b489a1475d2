// Any text as a host address: an address read writes back as a text that
// reads as the same address, and its socket address holds it.
#include "hostaddress.h"
#include "require.h"

#include <cstdlib>
#include <string_view>
#include <sys/socket.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto address = platform::HostAddress::FromText(text);
    if (!address) {
        return 0;
    }
    Require(!address->IsEmpty());
    const auto again = platform::HostAddress::FromText(address->ToText());
    Require(again && *again == *address);
    sockaddr_storage socketAddress{};
    const unsigned length = address->ToSocketAddress(20001, address->GetFamily(), socketAddress);
    Require(length != 0);
    std::uint16_t port = 0;
    Require(platform::HostAddress::FromSocketAddress(
                reinterpret_cast<const sockaddr*>(&socketAddress), &port) == *address);
    Require(port == 20001);
    address->IsGlobalIpv6();
    address->IsPrivateOrSharedIpv4();
    return 0;
}
