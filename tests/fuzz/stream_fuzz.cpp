// Reads of a game connection, cut at arbitrary places, through the framer
// and the classification, checked against a model of the message rules that
// reads the whole stream at once. Input: a sequence of reads, each a length
// byte followed by up to that many bytes.
#include "wire.h"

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

// The rules as a player's copy follows them, spelt out on their own: the
// one-byte messages, 0x88 with a result code, and a shot of two coordinate
// bytes (below 0x20), on the board when both are below 10. Where no message
// matches, one byte is skipped and the next is tried.
struct ModelMessage {
    std::vector<std::uint8_t> bytes;
    net::WireAction action;
};

bool IsModelCoordinate(std::uint8_t byte) {
    return byte < 0x20;
}

std::vector<ModelMessage> ModelMessages(std::span<const std::uint8_t> stream) {
    std::vector<ModelMessage> messages;
    std::size_t at = 0;
    while (at < stream.size()) {
        const std::uint8_t first = stream[at];
        const bool hasSecond = at + 1 < stream.size();
        const std::uint8_t second = hasSecond ? stream[at + 1] : 0;
        if (first == 0x7B || first == 0x7C || first == 0x7D) {
            const net::WireKind kind = first == 0x7B   ? net::WireKind::GameLost
                                       : first == 0x7C ? net::WireKind::GameWon
                                                       : net::WireKind::Disconnect;
            messages.push_back({{first}, {kind}});
            at += 1;
        } else if (first == 0x88 && hasSecond && second >= 0x7D && second <= 0x7F) {
            const ShotOutcome outcome = second == 0x7F   ? ShotOutcome::Kill
                                        : second == 0x7E ? ShotOutcome::Wound
                                                         : ShotOutcome::Miss;
            messages.push_back({{first, second}, {net::WireKind::Result, outcome}});
            at += 2;
        } else if (IsModelCoordinate(first) && hasSecond && IsModelCoordinate(second)) {
            const bool onBoard = first < 10 && second < 10;
            messages.push_back(
                {{first, second},
                 onBoard ? net::WireAction{net::WireKind::Shot, ShotOutcome::Miss, first, second}
                         : net::WireAction{}});
            at += 2;
        } else {
            at += 1;
        }
    }
    return messages;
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
    net::WireFramer framer;
    std::vector<net::WireMessage> framed;
    std::vector<std::uint8_t> stream;
    for (const auto read : SplitIntoReads({data, size})) {
        const std::vector<net::WireMessage> messages = framer.Feed(read);
        framed.insert(framed.end(), messages.begin(), messages.end());
        stream.insert(stream.end(), read.begin(), read.end());
    }
    // Wherever the reads were cut, the framer finds the model's messages, and
    // each one is classified as the model says.
    const std::vector<ModelMessage> expected = ModelMessages(stream);
    Require(framed.size() == expected.size());
    for (std::size_t i = 0; i < framed.size(); ++i) {
        const auto bytes = framed[i].View();
        Require(std::equal(bytes.begin(), bytes.end(), expected[i].bytes.begin(),
                           expected[i].bytes.end()));
        Require(net::ClassifyMessage(framed[i]) == expected[i].action);
    }
    return 0;
}
