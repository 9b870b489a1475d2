// Frames from an untrusted peer through the decoder of the messages beyond
// the game's own. Input: a kind letter's byte, then a frame's body as the
// framer would hand it over. Whatever the decoder takes must come back the
// same through the encoder and the framer, from the same payload (one message
// has one frame; a hello drops what a later version adds), in bytes that
// begin no game message; and any payload
// whatever survives the frame's own coding.
#include "peermessages.h"
#include "require.h"
#include "wire.h"

#include <algorithm>
#include <span>

namespace {

void CheckMessage(const net::ExtensionFrame& frame) {
    const std::optional<net::PeerMessage> message = net::DecodePeerMessage(frame);
    if (!message) {
        return;
    }
    const net::Bytes bytes = net::EncodePeerMessage(*message);
    for (const std::uint8_t byte : bytes) {
        Require(net::MessageLength(byte) == 0);
    }
    net::WireFramer framer;
    const std::vector<net::WireUnit> units = framer.Feed(bytes);
    Require(units.size() == 1);
    const auto* again = std::get_if<net::ExtensionFrame>(&units[0]);
    Require(again != nullptr && again->kind == frame.kind);
    Require(net::DecodePeerMessage(*again) == message);
    // Only a hello may carry bytes this version ignores, after the name.
    const net::Bytes payload = *net::DecodeExtensionBody(frame.body);
    const net::Bytes written = *net::DecodeExtensionBody(again->body);
    Require(std::holds_alternative<net::Hello>(*message)
                ? written.size() <= payload.size() &&
                      std::equal(written.begin(), written.end(), payload.begin())
                : written == payload);
}

void CheckPayload(std::uint8_t kind, std::span<const std::uint8_t> payload) {
    if (payload.size() > net::EXTENSION_MAX_PAYLOAD) {
        payload = payload.first(net::EXTENSION_MAX_PAYLOAD);
    }
    const net::Bytes bytes = net::EncodeExtensionFrame(kind, payload);
    net::WireFramer framer;
    const std::vector<net::WireUnit> units = framer.Feed(bytes);
    Require(units.size() == 1);
    const auto& frame = std::get<net::ExtensionFrame>(units[0]);
    const std::optional<net::Bytes> decoded = net::DecodeExtensionBody(frame.body);
    Require(decoded &&
            std::equal(decoded->begin(), decoded->end(), payload.begin(), payload.end()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t kind = static_cast<std::uint8_t>('A' + data[0] % 26);
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    CheckMessage(net::ExtensionFrame{kind, net::Bytes(rest.begin(), rest.end())});
    CheckPayload(kind, rest);
    // Talk is the one kind whose payload is any text: also taken as it is.
    CheckMessage(net::ExtensionFrame{
        net::KIND_TALK, [&] {
            const net::Bytes frame = net::EncodeExtensionFrame(
                net::KIND_TALK, rest.first(std::min(rest.size(), net::EXTENSION_MAX_PAYLOAD)));
            return net::Bytes(frame.begin() + 4, frame.end());
        }()});
    return 0;
}
