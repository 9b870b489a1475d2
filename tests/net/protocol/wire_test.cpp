/*
 * Checks the bytes of the game's messages on their whole way: encoders write one or two bytes, a
 * framer cuts the reads back into messages, and ClassifyMessage says what the receiver does with
 * each. No length is sent; the first byte tells how many bytes belong together. A message may be
 * split over reads, so one framer has to see all reads of a stream in order. The framer lets a
 * shot with a row or column of 10 through, and the classifier then ignores it as off the board.
 */
#include "wire.h"

#include "boardtypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace net {
namespace {

// Copies just the bytes in use, so a one-byte message equals a vector of one byte.
Bytes BytesOf(const WireMessage& message) {
    const auto view = message.View();
    return Bytes(view.begin(), view.end());
}

// Feeds each read to one framer and collects the whole messages in order.
std::vector<Bytes> Frame(const std::vector<Bytes>& reads) {
    // One framer serves all the reads, because it holds the first byte of an unfinished message
    // until the next read.
    WireFramer framer;
    std::vector<Bytes> messages;
    for (const Bytes& read : reads) {
        for (const WireMessage& message : GameMessages(framer.Feed(read))) {
            messages.push_back(BytesOf(message));
        }
    }
    return messages;
}

// The code for a miss is the same byte as a disconnect, 0x7D; only the 0x88 before it tells them
// apart.
TEST(WireEncoding, EveryMessageHasItsBytes) {
    const struct {
        WireMessage message;
        Bytes bytes;
    } cases[] = {
        {EncodeShot(0, 0), {0, 0}},
        {EncodeShot(9, 2), {9, 2}}, // row first
        {EncodeResult(ShotOutcome::Miss), {0x88, 0x7D}},
        {EncodeResult(ShotOutcome::Wound), {0x88, 0x7E}},
        {EncodeResult(ShotOutcome::Kill), {0x88, 0x7F}},
        {EncodeGameLost(), {0x7B}},
        {EncodeGameWon(), {0x7C}},
        {EncodeDisconnect(), {0x7D}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BytesOf(c.message), c.bytes);
    }
}

// In the case of dropped bytes, 0x41 and 0xFF begin nothing. 10 is held as a row, but 0x7E cannot
// be its column, so both go and only 0x7B is left.
TEST(WireFramer, CutsReadsIntoWholeMessages) {
    const struct {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<Bytes> messages;
    } cases[] = {
        {"one message per read", {{0x88, 0x7E}, {4, 5}, {0x7D}}, {{0x88, 0x7E}, {4, 5}, {0x7D}}},
        {"an answer and the next shot in one read", {{0x88, 0x7E, 4, 5}}, {{0x88, 0x7E}, {4, 5}}},
        {"game won, then game won and a stray kill code", {{0x7C, 0x7C, 0x7F}}, {{0x7C}, {0x7C}}},
        {"a result split over two reads", {{0x88}, {0x7F}}, {{0x88, 0x7F}}},
        {"a shot split, its end joined by a disconnect", {{3}, {9, 0x7D}}, {{3, 9}, {0x7D}}},
        {"a result code equal to the disconnect byte", {{0x88, 0x7D}}, {{0x88, 0x7D}}},
        {"bytes that begin no message are dropped", {{0x41, 0xFF, 10, 0x7E, 0x7B}}, {{0x7B}}},
        {"a dropped byte does not shift the next message", {{0x7F, 2, 3}}, {{2, 3}}},
        {"an empty read yields nothing and keeps a held byte", {{7}, {}, {1}}, {{7, 1}}},
        {"an unfinished message is not yielded", {{0x7B, 0x88}}, {{0x7B}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frame(c.reads), c.messages) << c.what;
    }
}

// A bad two-byte message is dropped without taking a byte of the next one.
TEST(WireFramer, ResynchronisesAfterABadMessage) {
    // The byte after a held one decides. After 0x88, the codes 0x7D to 0x7F complete a result,
    // while 0x7C does not: the 0x88 is dropped and 0x7C is read afresh as game won. After a row of
    // 4, 0x7D is no column and so counts as a disconnect.
    const struct {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<Bytes> messages;
    } cases[] = {
        {"a row of 10 is a whole shot", {{0x0A, 0x05}, {3, 3}}, {{0x0A, 0x05}, {3, 3}}},
        {"a row of 200 begins nothing", {{0xC8, 0x01}, {0x88, 0x7D}}, {{0x88, 0x7D}}},
        {"a row byte before a result", {{4}, {0x88, 0x7E}}, {{0x88, 0x7E}}},
        {"a row byte before a disconnect", {{4, 0x7D}}, {{0x7D}}},
        {"a row byte before game lost", {{4}, {0x7B}}, {{0x7B}}},
        {"a result byte before a shot", {{0x88, 4, 5}}, {{4, 5}}},
        {"a result byte before a result", {{0x88}, {0x88, 0x7F}}, {{0x88, 0x7F}}},
        {"a result byte before game won", {{0x88, 0x7C}}, {{0x7C}}},
        {"a row byte before text", {{4, 0x41, 0x88, 0x7D}}, {{0x88, 0x7D}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frame(c.reads), c.messages) << c.what;
    }
}

// A shot carries no outcome: its action's is the default.
constexpr ShotOutcome MISS = ShotOutcome::Miss;

// The classifier checks length and bytes itself instead of relying on the framer, so the cases
// include messages the framer would not yield, such as {0x88, 0x7C}. 0x7C is game won only when it
// stands alone, and with a second byte it is ignored. Rows and columns run from 0 to 9.
TEST(WireClassification, SaysWhatTheReceiverDoes) {
    const struct {
        WireMessage message;
        WireAction action;
    } cases[] = {
        {{{0x7D, 0}, 1}, {WireKind::Disconnect}},
        {{{0x7B, 0}, 1}, {WireKind::GameLost}},
        {{{0x7C, 0}, 1}, {WireKind::GameWon}},
        {{{0x88, 0x7D}, 2}, {WireKind::Result, ShotOutcome::Miss}},
        {{{0x88, 0x7E}, 2}, {WireKind::Result, ShotOutcome::Wound}},
        {{{0x88, 0x7F}, 2}, {WireKind::Result, ShotOutcome::Kill}},
        // A result code that is none of the three answers nothing.
        {{{0x88, 0x00}, 2}, {WireKind::Ignore}},
        {{{0x88, 0x7C}, 2}, {WireKind::Ignore}},
        {{{0x88, 0x80}, 2}, {WireKind::Ignore}},
        {{{0x88, 0x88}, 2}, {WireKind::Ignore}},
        {{{0, 0}, 2}, {WireKind::Shot, MISS, 0, 0}},
        {{{9, 9}, 2}, {WireKind::Shot, MISS, 9, 9}},
        {{{3, 7}, 2}, {WireKind::Shot, MISS, 3, 7}},
        {{{10, 3}, 2}, {WireKind::Ignore}},
        {{{3, 10}, 2}, {WireKind::Ignore}},
        {{{9, 0x7D}, 2}, {WireKind::Ignore}},
        {{{0x7C, 0x7F}, 2}, {WireKind::Ignore}},
        {{{0x7D, 0x7D}, 2}, {WireKind::Ignore}},
        {{{0x41, 0}, 1}, {WireKind::Ignore}},
        {{{0, 0}, 0}, {WireKind::Ignore}},
    };
    for (const auto& c : cases) {
        // The message of length 0 has no first byte to print, so the text below shows -1 for it;
        // the others print theirs as a number, not a character.
        const auto bytes = BytesOf(c.message);
        EXPECT_EQ(ClassifyMessage(c.message), c.action)
            << "message of " << c.message.length << " bytes beginning "
            << (bytes.empty() ? -1 : int{bytes[0]});
    }
}

// The receive loop: every read framed, every message classified.
TEST(WireReceiving, ReadsBecomeActionsInOrder) {
    // In the second case the last 0x7F begins no message and is dropped, which leaves two wins. In
    // the third, {4, 10} is framed as a whole shot and ignored, so the 0x7D after it is still read
    // as a disconnect.
    const struct {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<WireAction> actions;
    } cases[] = {
        {"a wound and the next shot in one read",
         {{0x88, 0x7E, 4, 5}},
         {{WireKind::Result, ShotOutcome::Wound}, {WireKind::Shot, MISS, 4, 5}}},
        // The losing side's "game won" and then its final result with the
        // tag replaced by 0x7C tell the winner twice that it has won.
        {"the losing side's ending",
         {{0x7C}, {0x7C, 0x7F}},
         {{WireKind::GameWon}, {WireKind::GameWon}}},
        {"a shot off the board, then a disconnect",
         {{4, 10, 0x7D}},
         {{WireKind::Ignore}, {WireKind::Disconnect}}},
    };
    for (const auto& c : cases) {
        // A new framer for each case keeps a byte held at the end of one from joining the next.
        WireFramer framer;
        std::vector<WireAction> actions;
        for (const Bytes& read : c.reads) {
            for (const WireMessage& message : GameMessages(framer.Feed(read))) {
                actions.push_back(ClassifyMessage(message));
            }
        }
        EXPECT_EQ(actions, c.actions) << c.what;
    }
}

} // namespace
} // namespace net
