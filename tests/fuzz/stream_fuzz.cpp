// Reads of a game connection, cut at arbitrary places, through the framer
// and the classification. Input: a sequence of reads, each a length byte
// followed by up to that many bytes.
#include "net/wire.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckMessage(const net::WireMessage& message) {
    const std::size_t length = net::MessageLength(message.bytes[0]);
    Require(length != 0 && message.length == length);
    const net::WireAction action = net::ClassifyMessage(message);
    switch (action.kind) {
    case net::WireKind::Shot:
        Require(action.row >= 0 && action.row <= net::WIRE_LAST_CELL);
        Require(action.col >= 0 && action.col <= net::WIRE_LAST_CELL);
        Require(action.row == message.bytes[0] && action.col == message.bytes[1]);
        break;
    case net::WireKind::Result:
        Require(message.bytes[0] == net::WIRE_RESULT && action.code == message.bytes[1]);
        break;
    case net::WireKind::Disconnect:
    case net::WireKind::GameLost:
    case net::WireKind::GameWon:
        Require(message.length == 1);
        break;
    case net::WireKind::Ignore:
        break;
    }
}

// Each read is a length byte and up to that many of the bytes after it.
std::vector<std::span<const std::uint8_t>> SplitIntoReads(std::span<const std::uint8_t> input) {
    std::vector<std::span<const std::uint8_t>> reads;
    while (!input.empty()) {
        const std::size_t length = std::min<std::size_t>(input[0], input.size() - 1);
        reads.push_back(input.subspan(1, length));
        input = input.subspan(1 + length);
    }
    return reads;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::WireFramer inReads;
    std::vector<net::WireMessage> framed;
    std::vector<std::uint8_t> stream;
    for (const auto read : SplitIntoReads({data, size})) {
        for (const net::WireMessage& message : inReads.Feed(read)) {
            CheckMessage(message);
            framed.push_back(message);
        }
        stream.insert(stream.end(), read.begin(), read.end());
    }
    // Where the reads were cut must not matter.
    net::WireFramer inOneRead;
    Require(inOneRead.Feed(stream) == framed);
    return 0;
}
