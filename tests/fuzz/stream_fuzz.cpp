// Reads of a game connection, cut at arbitrary places, through the framer
// and the classification, checked against a model of the message and frame
// rules that reads the whole stream at once. Input: a sequence of reads, each a length
// byte followed by up to that many bytes.
#include "wire.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The rules as a player's copy follows them, spelt out on their own: the
// one-byte messages, 0x88 with a result code, a shot of two coordinate
// bytes (below 0x20), on the board when both are below 10, and a frame: 0xE5,
// a capital letter, two base-64 digits of a length up to 1068 and that many
// digits. Where no message matches, one byte is skipped and the next is
// tried; a frame that stops matching is skipped up to the byte that stopped it.
struct ModelMessage {
    std::vector<std::uint8_t> bytes;
    net::WireAction action;
    bool frame = false;
};

bool IsModelCoordinate(std::uint8_t byte) {
    return byte < 0x20;
}

int ModelDigit(std::uint8_t byte) {
    const std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t at = digits.find(static_cast<char>(byte));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// How far a frame that begins at stream[at] reaches: its end when whole,
// else the byte that stopped it (or the stream's end).
struct ModelFrame {
    std::size_t end;
    bool whole;
};

ModelFrame FrameFrom(std::span<const std::uint8_t> stream, std::size_t at) {
    std::size_t next = at + 1;
    if (next == stream.size() || stream[next] < 'A' || stream[next] > 'Z') {
        return {next, false};
    }
    int length = 0;
    for (int digit = 0; digit < 2; ++digit) {
        ++next;
        if (next == stream.size() || ModelDigit(stream[next]) < 0 ||
            length * 64 + ModelDigit(stream[next]) > 1068) {
            return {next, false};
        }
        length = length * 64 + ModelDigit(stream[next]);
    }
    for (int i = 0; i < length; ++i) {
        ++next;
        if (next == stream.size() || ModelDigit(stream[next]) < 0) {
            return {next, false};
        }
    }
    return {next + 1, true};
}

std::vector<ModelMessage> ModelMessages(std::span<const std::uint8_t> stream) {
    std::vector<ModelMessage> messages;
    std::size_t at = 0;
    while (at < stream.size()) {
        const std::uint8_t first = stream[at];
        const bool hasSecond = at + 1 < stream.size();
        const std::uint8_t second = hasSecond ? stream[at + 1] : 0;
        if (first == 0xE5) {
            const ModelFrame frame = FrameFrom(stream, at);
            if (frame.whole) {
                messages.push_back(
                    {{stream.begin() + at + 1, stream.begin() + frame.end}, {}, true});
            }
            at = frame.end;
        } else if (first == 0x7B || first == 0x7C || first == 0x7D) {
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
    std::vector<net::WireUnit> framed;
    std::vector<std::uint8_t> stream;
    for (const auto read : SplitIntoReads({data, size})) {
        const std::vector<net::WireUnit> units = framer.Feed(read);
        framed.insert(framed.end(), units.begin(), units.end());
        stream.insert(stream.end(), read.begin(), read.end());
    }
    // Wherever the reads were cut, the framer finds the model's messages and
    // frames, and each message is classified as the model says.
    const std::vector<ModelMessage> expected = ModelMessages(stream);
    Require(framed.size() == expected.size());
    for (std::size_t i = 0; i < framed.size(); ++i) {
        if (const auto* frame = std::get_if<net::ExtensionFrame>(&framed[i])) {
            Require(expected[i].frame);
            std::vector<std::uint8_t> bytes{frame->kind};
            bytes.push_back(static_cast<std::uint8_t>(frame->body.size() >> 6));
            bytes.push_back(static_cast<std::uint8_t>(frame->body.size() & 63));
            bytes.insert(bytes.end(), frame->body.begin(), frame->body.end());
            const std::vector<std::uint8_t>& model = expected[i].bytes;
            Require(model.size() == bytes.size() && model[0] == bytes[0] &&
                    ModelDigit(model[1]) == bytes[1] && ModelDigit(model[2]) == bytes[2] &&
                    std::equal(model.begin() + 3, model.end(), bytes.begin() + 3));
            continue;
        }
        const auto& message = std::get<net::WireMessage>(framed[i]);
        const auto bytes = message.View();
        Require(!expected[i].frame);
        Require(std::equal(bytes.begin(), bytes.end(), expected[i].bytes.begin(),
                           expected[i].bytes.end()));
        Require(net::ClassifyMessage(message) == expected[i].action);
    }
    return 0;
}
