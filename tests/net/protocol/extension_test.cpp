/*
 * Checks the extension frames that travel among the game's messages, from encoding through framing
 * to decoding. A frame is a tag, a kind letter, two base 64 digits for the body's length, and the
 * payload in base 64 without padding. WireFramer only finds frames and game messages in a stream,
 * and DecodePeerMessage then judges the kind and the payload, so the tests treat damage to the
 * framing apart from bad contents. The last two tests cover the helpers that turn a player's name
 * or typed text into something the decoder accepts.
 */
#include "peermessages.h"
#include "wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace net {
namespace {

Bytes Ascii(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The frame of a kind letter with the body and its length as written.
Bytes FrameOf(std::string_view afterTag) {
    // Filling with the tag and then copying from the second byte on leaves the tag in front:
    // "AACAQ" becomes a frame of six bytes.
    Bytes frame(1 + afterTag.size(), WIRE_EXTENSION);
    std::copy(afterTag.begin(), afterTag.end(), frame.begin() + 1);
    return frame;
}

// What one framer makes of reads: game messages as their bytes, frames as
// their kind letter and body, each tagged so the two never compare equal.
std::vector<std::string> Units(const std::vector<Bytes>& reads) {
    // One framer serves the whole list of reads, which lets a case split a message between them.
    WireFramer framer;
    std::vector<std::string> units;
    for (const Bytes& read : reads) {
        for (const WireUnit& unit : framer.Feed(read)) {
            if (const auto* frame = std::get_if<ExtensionFrame>(&unit)) {
                // The body is still base 64 text here, because the framer does not decode it: an
                // accept of round 1 shows as "frame A:AQ".
                units.push_back("frame " + std::string(1, char(frame->kind)) + ":" +
                                std::string(frame->body.begin(), frame->body.end()));
            } else {
                std::string message = "game";
                for (std::uint8_t byte : std::get<WireMessage>(unit).View()) {
                    // Bytes are written in decimal, so 0x88 0x7E appears as "game 136 126".
                    message += " " + std::to_string(byte);
                }
                units.push_back(message);
            }
        }
    }
    return units;
}

// Names in a hello are Windows-1251, one byte per letter, while talk lines are UTF-8.
const std::string VASYA_CP1251 = "\xC2\xE0\xF1\xFF"; // "Вася"

TEST(PeerMessageEncoding, EveryMessageHasItsBytes) {
    const struct {
        PeerMessage message;
        // In "HAKAQYEwuDx/w" the digits AK give a body of 10 characters, which decode to version
        // 1, features 0x06, name length 4 and the four name bytes. In "OADAU8" the three body
        // characters give round 1 and the letter O for the offerer.
        Bytes bytes;
    } cases[] = {
        {Hello{1, FEATURE_REMATCH | FEATURE_TALK, VASYA_CP1251}, FrameOf("HAKAQYEwuDx/w")},
        {Hello{1, FEATURE_REMATCH | FEATURE_TALK, ""}, FrameOf("HAEAQYA")},
        {RematchOffer{1, FirstShooter::Offerer}, FrameOf("OADAU8")},
        {RematchOffer{2, FirstShooter::Answerer}, FrameOf("OADAkE")},
        {RematchAccept{1}, FrameOf("AACAQ")},
        {RematchDecline{1}, FrameOf("DACAQ")},
        {RematchWithdraw{1}, FrameOf("WACAQ")},
        {RematchReady{1}, FrameOf("RACAQ")},
        {TalkLine{"Hi}"}, FrameOf("TAESGl9")},
    };
    // The cases carry no description, so a failure is named by the position of the message's type
    // in the variant.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodePeerMessage(c.message), c.bytes) << c.message.index();
    }
}

// A receiver of the game's messages alone, cutting reads anywhere, finds no
// message in a frame: no byte of one begins a game message. The receiver
// that takes one read as one message ignores it by its first byte.
TEST(PeerMessageEncoding, NoByteOfAFrameIsAGameMessage) {
    std::string everyNameByte;
    // The counter is an int because a single byte could never exceed 0xFF and the loop would not
    // end.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // Skips the two bytes from 0x20 up that a name may not hold, and stops at the length limit
        // so that the hello stays a valid one.
        if (byte != 0x7F && byte != 0x98 && everyNameByte.size() < HELLO_NAME_BYTES) {
            everyNameByte += char(byte);
        }
    }
    // The payloads are full of bytes that do begin game messages, such as 0x7B, 0x7D and 0x88.
    // Sent raw they would be read as moves or answers; base 64 turns them into letters, digits,
    // plus and slash.
    const PeerMessage messages[] = {
        Hello{1, 0xFF, everyNameByte},
        Hello{1, 0x03, "{|}\x88}"},
        TalkLine{"{|} ~"},
        TalkLine{std::string(TALK_MAX_CHARACTERS, '}')},
        TalkLine{"\xF0\x9F\x8C\x8A \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F"},
        RematchOffer{0x7D, FirstShooter::Offerer},
        RematchAccept{0x88},
        RematchDecline{0x00},
        RematchWithdraw{0x7B},
        RematchReady{0x7C},
    };
    for (const PeerMessage& message : messages) {
        const Bytes frame = EncodePeerMessage(message);
        EXPECT_EQ(frame[0], WIRE_EXTENSION);
        for (std::uint8_t byte : frame) {
            // A length of 0 means that the byte begins no game message. The tag is checked too,
            // since an older receiver sees it first.
            EXPECT_EQ(MessageLength(byte), 0u)
                << "byte " << int{byte} << " of message " << message.index();
        }
    }
}

// The framer does not judge kinds: Z with length AA passes as a frame with an empty body. A row
// byte still waiting for its column is dropped when a tag arrives, because a shot is not continued
// across a frame.
TEST(WireFramer, FindsFramesAmongGameMessages) {
    const std::string accept = "frame A:AQ";
    const struct {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<std::string> units;
    } cases[] = {
        {"a frame alone", {FrameOf("AACAQ")}, {accept}},
        {"a frame between a shot and a result",
         {{4, 5, WIRE_EXTENSION, 'A', 'A', 'C', 'A', 'Q', 0x88, 0x7E}},
         {"game 4 5", accept, "game 136 126"}},
        {"a frame of no body", {FrameOf("ZAA")}, {"frame Z:"}},
        {"two frames back to back", {FrameOf("AACAQ"), FrameOf("DACAQ")}, {accept, "frame D:AQ"}},
        {"a held row byte dropped by a tag",
         {{3, WIRE_EXTENSION, 'A', 'A', 'C', 'A', 'Q'}},
         {accept}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Units(c.reads), c.units) << c.what;
    }
}

// Whatever breaks a frame is dropped with it, and the byte that broke it
// starts the next message: a shot or an answer behind a garbled frame is
// never lost, and no byte of the frame becomes one.
TEST(WireFramer, DropsABrokenFrameAndKeepsWhatFollows) {
    const struct {
        const char* what;
        // With A A C A 2 3 the length is 2 but only one body character has come when byte 2
        // arrives. It is no base 64 digit, so the frame goes and 2 3 is read as a shot. The length
        // // means 63 * 64 + 63 = 4095, which is refused before any body is read; the letters
        // after it begin no message and are skipped up to 0x88.
        std::vector<Bytes> reads;
        std::vector<std::string> units;
    } cases[] = {
        {"a frame cut short by a shot", {{WIRE_EXTENSION, 'A', 'A', 'C', 'A', 2, 3}}, {"game 2 3"}},
        {"a frame cut short by a disconnect",
         {{WIRE_EXTENSION, 'T', 'A', 'E'}, {0x7D}},
         {"game 125"}},
        {"a lowercase kind", {{WIRE_EXTENSION, 'a', 'A', 'C', 'A', 'Q', 0x7B}}, {"game 123"}},
        {"a length longer than a frame may be",
         {{WIRE_EXTENSION, 'T', '/', '/', 'A', 'A', 0x88, 0x7F}},
         {"game 136 127"}},
        {"a length digit that is a row byte", {{WIRE_EXTENSION, 'T', 'A', 1, 9}}, {"game 1 9"}},
        {"a tag inside a frame begins a new one",
         {{WIRE_EXTENSION, 'T', 'A', 'E', 'S', WIRE_EXTENSION, 'A', 'A', 'C', 'A', 'Q'}},
         {"frame A:AQ"}},
        {"a frame split over reads at every byte",
         {{WIRE_EXTENSION}, {'A'}, {'A'}, {'C'}, {'A'}, {'Q'}},
         {"frame A:AQ"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Units(c.reads), c.units) << c.what;
    }
}

TEST(PeerMessageDecoding, TakesWhatAnEncoderWrites) {
    // Includes the edges a decoder could wrongly refuse: rounds 0 and 255, a hello with no
    // features, a name of full length, and a later version with unknown feature bits.
    const PeerMessage messages[] = {
        Hello{1, FEATURE_REMATCH | FEATURE_TALK, VASYA_CP1251},
        Hello{1, 0, std::string(HELLO_NAME_BYTES, 'x')},
        Hello{7, 0xFF, "later version, unknown features"},
        RematchOffer{255, FirstShooter::Answerer},
        RematchAccept{0},
        RematchDecline{9},
        RematchWithdraw{3},
        RematchReady{4},
        TalkLine{"x"},
        TalkLine{"Ура! <b>&amp;</b>"}, // text, never markup
        TalkLine{std::string(TALK_MAX_CHARACTERS, 'y')},
        // 200 characters of four bytes each fill the largest payload.
        [] {
            std::string wave;
            // The 800 bytes become 1067 base 64 characters, 266 groups of four and three more. As
            // two digits that is 16 and 43, written Qr, so the limit on a frame's length must not
            // fall below it.
            for (std::size_t i = 0; i < TALK_MAX_CHARACTERS; ++i) {
                wave += "\xF0\x9F\x8C\x8A";
            }
            return TalkLine{wave};
        }(),
    };
    for (const PeerMessage& message : messages) {
        // A fresh framer for each message keeps a failure in one from spilling into the next.
        WireFramer framer;
        const std::vector<WireUnit> units = framer.Feed(EncodePeerMessage(message));
        // Must stop the test on failure, because units[0] is read next.
        ASSERT_EQ(units.size(), 1u);
        // An empty result compares unequal to a message, so a refusal fails here as well.
        EXPECT_EQ(DecodePeerMessage(std::get<ExtensionFrame>(units[0])), message)
            << message.index();
    }
}

// A later version's hello may carry more after the name.
TEST(PeerMessageDecoding, IgnoresWhatALaterHelloAddsAfterTheName) {
    // Version 2, features 3, name length 2 and "No". The length byte tells where the name ends, so
    // the last two bytes can be passed over without being understood.
    const Bytes payload{2, 0x03, 2, 'N', 'o', 0xAB, 0xCD};
    WireFramer framer;
    const auto units = framer.Feed(EncodeExtensionFrame(KIND_HELLO, payload));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(DecodePeerMessage(std::get<ExtensionFrame>(units[0])),
              PeerMessage(Hello{2, 3, "No"}));
}

TEST(PeerMessageDecoding, DropsWhatNoEncoderOfOursWrites) {
    const auto frame = [](std::uint8_t kind, Bytes payload) {
        const Bytes bytes = EncodeExtensionFrame(kind, payload);
        // Drops the tag, the kind letter and the two length digits, which leaves the body as the
        // framer would deliver it. The base 64 is therefore well formed, and a refusal must come
        // from the kind or the payload.
        return ExtensionFrame{kind, Bytes(bytes.begin() + 4, bytes.end())};
    };
    // The first two bodies are written by hand because the encoder cannot produce them. Five
    // characters leave one over after a group of four, and its six bits make no byte. "CR" decodes
    // to 9 with leftover bits 0001, where an encoder writes "CQ" with zeros, so each payload has
    // just one accepted spelling.
    const struct {
        const char* what;
        ExtensionFrame frame;
    } cases[] = {
        {"a body of a length base 64 never gives", {KIND_REMATCH_ACCEPT, Ascii("CAQAA")}},
        {"a body with stray low bits", {KIND_REMATCH_ACCEPT, Ascii("CR")}},
        {"an unknown kind", frame('Z', {1})},
        {"a hello too short for its name", frame(KIND_HELLO, {1, 3, 5, 'a', 'b'})},
        {"a hello without a name length", frame(KIND_HELLO, {1, 3})},
        {"a hello of version 0", frame(KIND_HELLO, {0, 3, 1, 'a'})},
        {"a name with a control byte", frame(KIND_HELLO, {1, 3, 3, 'a', 0x0B, 'b'})},
        {"a name with the unassigned byte", frame(KIND_HELLO, {1, 3, 1, 0x98})},
        {"a name longer than the table keeps",
         frame(KIND_HELLO,
               [] {
                   // The braces refuse a constant that does not fit in a byte, so the name limit
                   // has to stay below 255 for this to compile.
                   Bytes payload{1, 3, HELLO_NAME_BYTES + 1};
                   // Supplies as many name bytes as the length byte claims, which leaves the
                   // excessive length as the only reason to refuse.
                   payload.resize(payload.size() + HELLO_NAME_BYTES + 1, 'n');
                   return payload;
               }())},
        {"an offer naming nobody first", frame(KIND_REMATCH_OFFER, {1, 'X'})},
        {"an offer without its first shooter", frame(KIND_REMATCH_OFFER, {1})},
        {"an accept with a byte more", frame(KIND_REMATCH_ACCEPT, {1, 2})},
        {"a decline with no round", frame(KIND_REMATCH_DECLINE, {})},
        {"a withdrawal with a byte more", frame(KIND_REMATCH_WITHDRAW, {1, 1})},
        {"a ready with no round", frame(KIND_REMATCH_READY, {})},
        {"an empty line", frame(KIND_TALK, {})},
        {"a line of invalid UTF-8", frame(KIND_TALK, {'a', 0xC3})},
        {"an overlong slash", frame(KIND_TALK, {0xC0, 0xAF})},
        {"a surrogate", frame(KIND_TALK, {0xED, 0xA0, 0x80})},
        {"past the last code point", frame(KIND_TALK, {0xF4, 0x90, 0x80, 0x80})},
        {"a line with a new line", frame(KIND_TALK, Ascii("two\nlines"))},
        {"a line with a C1 control", frame(KIND_TALK, {'a', 0xC2, 0x85})},
        {"a line with a right-to-left override", frame(KIND_TALK, {'a', 0xE2, 0x80, 0xAE, 'b'})},
        {"a line of 201 characters", frame(KIND_TALK, Bytes(TALK_MAX_CHARACTERS + 1, 'z'))},
    };
    // A talk line must be strict UTF-8: C0 AF is a slash in two bytes, ED A0 80 is U+D800 and F4
    // 90 80 80 is U+110000, one past the last code point. Valid characters that could disturb the
    // display, such as U+0085 and U+202E, are refused too.
    for (const auto& c : cases) {
        EXPECT_EQ(DecodePeerMessage(c.frame), std::nullopt) << c.what;
    }
}

// Whatever name the player has, the hello carries one the decoder takes.
TEST(HelloName, KeepsWhatShowsOfANameWithinTheTablesLength) {
    const struct {
        std::string name;
        std::string carried;
    } cases[] = {
        {VASYA_CP1251, VASYA_CP1251},
        {"tab\there\x0B", "tabhere"},
        {"\x98\x7F\x01", ""},
        {std::string(HELLO_NAME_BYTES + 7, 'n'), std::string(HELLO_NAME_BYTES, 'n')},
    };
    for (const auto& c : cases) {
        const std::string carried = HelloName(c.name);
        EXPECT_EQ(carried, c.carried) << c.name;
        WireFramer framer;
        const auto units = framer.Feed(EncodePeerMessage(Hello{1, 3, carried}));
        // The call to at throws if the framer gave no unit, where plain indexing would read past
        // the end.
        EXPECT_EQ(DecodePeerMessage(std::get<ExtensionFrame>(units.at(0))),
                  PeerMessage(Hello{1, 3, carried}));
    }
}

// A tab becomes a space, while the direction override and the broken byte 0xC3 vanish, which is
// why "bad  byte" keeps both its spaces. Blanks at the ends are trimmed, and the result is cut to
// the longest line allowed.
TEST(TalkText, MakesALineOfWhatThePlayerTyped) {
    const struct {
        std::string typed;
        std::string line;
    } cases[] = {
        {"hello", "hello"},
        {"  spaced out  ", "spaced out"},
        {"tab\there", "tab here"},
        {"\xE2\x80\xAEreversed", "reversed"},
        {"bad \xC3 byte", "bad  byte"},
        {"\n\t ", ""},
        {std::string(TALK_MAX_CHARACTERS + 5, 'q'), std::string(TALK_MAX_CHARACTERS, 'q')},
        {"Привет, мир", "Привет, мир"},
    };
    for (const auto& c : cases) {
        const std::string line = TalkText(c.typed);
        EXPECT_EQ(line, c.line) << c.typed;
        // A line is either empty, meaning there is nothing to send, or one that IsTalkText
        // accepts. The decoder refuses an empty line, so a caller has to check for it before
        // sending.
        EXPECT_EQ(IsTalkText(line), !line.empty()) << c.typed;
    }
}

} // namespace
} // namespace net
