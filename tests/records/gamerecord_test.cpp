/*
 * Pins the text form of the game record: a header with the version, then one line a game with its
 * fields parted by single spaces. Games from a shared helper go through EncodeGameRecords and back
 * through DecodeGameRecords and must come out equal, while hand-written texts show what the
 * decoder refuses. WithShots and FromPeer set one field of a copy, so a case can be built in a
 * single expression. The limits on games, line length and file size are tried at and past their
 * edges.
 */
#include "gamerecord.h"
#include "recorded_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::Game;

// Games from the helper are expected to carry this same fleet, so its encoded form can stand
// inside the pinned lines below.
const std::string FLEET_DIGITS = EncodeFleetLine(testsupport::SomeFleet());
const std::string HEADER = "kelvora games 2\n";

GameRecord WithShots(GameRecord game, std::vector<CellPos> shots) {
    game.firstShots = std::move(shots);
    return game;
}

GameRecord FromPeer(GameRecord game, std::string peer) {
    game.peer = std::move(peer);
    return game;
}

// The line a game is written as, pinned: the file is read by later versions.
TEST(GameRecordCodec, WritesOneLineAGameAfterTheVersion) {
    // A first shot is written as two digits with nothing between them, so {3, 4} and {0, 9} become
    // 3409. The dash after it stands for no peer.
    GameRecord game = WithShots(Game(Opponent::Hard, Outcome::Won, 45, 20), {{3, 4}, {0, 9}});
    game.endedAt = 1'798'828'805; // 2027-01-01T18:40:05Z
    game.playerFirst = false;
    game.opposing = {38, 17, 6};
    EXPECT_EQ(EncodeGameRecords({game}), HEADER +
                                             "2027-01-01T18:40:05Z hard won opponent 45 20 10 "
                                             "38 17 6 " +
                                             FLEET_DIGITS + " 3409 -\n");
    EXPECT_EQ(EncodeGameRecords({}), HEADER);
}

TEST(GameRecordCodec, ReadsBackWhatItWrote) {
    // Fills the counts, the first shots and the peer's name to their limits, so that the round
    // trip and the line length are tried at the upper edge.
    GameRecord longest = FromPeer(Game(Opponent::Network, Outcome::Lost, 100, 100),
                                  std::string(RECORD_PEER_BYTES, 'x'));
    longest.opposing = {100, 100, 10};
    longest.firstShots.assign(RECORD_FIRST_SHOTS, CellPos{9, 9});
    const std::vector<GameRecords> cases = {
        {},
        {Game(Opponent::Easy, Outcome::Won, 60, 20)},
        {Game(Opponent::Normal, Outcome::Abandoned, 0, 0, 0),
         WithShots(Game(Opponent::Hard, Outcome::Lost, 70, 15), {{0, 0}})},
        {FromPeer(Game(Opponent::Network, Outcome::Won, 55, 20), "fd00::1%eth0"),
         FromPeer(Game(Opponent::Network, Outcome::Abandoned, 3, 1), "")},
        {longest},
    };
    for (const GameRecords& games : cases) {
        const std::string bytes = EncodeGameRecords(games);
        EXPECT_EQ(DecodeGameRecords(bytes), games) << bytes;
        // Walks from line feed to line feed, beginning at the header's. The difference is a line's
        // length with its own line feed counted: the header's stands at 15, so a line of 80 bytes
        // ends at 95. With no games there is no second line feed and the loop does not run.
        for (std::size_t end = bytes.find('\n'), next = 0;
             (next = bytes.find('\n', end + 1)) != std::string::npos; end = next) {
            EXPECT_LE(next - end, RECORD_LINE_BYTES);
        }
    }
}

TEST(GameRecordCodec, KeepsPeerNamesPrintableAndShort) {
    // The tab, 0x98 (which Windows-1251 leaves unassigned) and 0x7F each become a question mark,
    // 0x3F. The space and 0xD0 stay, so the name keeps its length.
    EXPECT_EQ(RecordablePeer("host name\t\xD0\x98\x7F"), "host name\x3F\xD0\x3F\x3F");
    EXPECT_EQ(RecordablePeer(std::string(100, 'a')), std::string(RECORD_PEER_BYTES, 'a'));
}

// A peer's field, pinned: a name as the hello said it (Windows-1251, spaces
// and all) or an address, one way each, and read back as it was.
TEST(GameRecordCodec, WritesEachPeerOneWay) {
    struct Case {
        std::string peer;
        std::string field;
    };
    // A percent sign is escaped because it begins an escape. A lone dash is escaped because it
    // would read as no peer, but a dash inside a longer name is not. The last case is the longest
    // field a peer can give: three characters for every byte.
    const std::vector<Case> cases = {
        {"192.0.2.7", "192.0.2.7"},
        {"fd00::1%eth0", "fd00::1%25eth0"},
        {"\xC2\xE0\xF1\xFF", "%C2%E0%F1%FF"}, // Вася
        {"ab cd", "ab%20cd"},
        {"-", "%2D"},
        {"a-b", "a-b"},
        {"100%", "100%25"},
        {std::string(RECORD_PEER_BYTES, '\xFF'),
         [] {
             std::string all;
             for (std::size_t i = 0; i < RECORD_PEER_BYTES; ++i) {
                 all += "%FF";
             }
             return all;
         }()},
    };
    for (const Case& c : cases) {
        const GameRecords games = {FromPeer(Game(Opponent::Network, Outcome::Won, 55, 20), c.peer)};
        const std::string bytes = EncodeGameRecords(games);
        // The space before and the line feed after make this match the whole field and not just
        // its tail.
        EXPECT_TRUE(bytes.ends_with(" " + c.field + "\n")) << bytes;
        EXPECT_LE(bytes.size() - HEADER.size(), RECORD_LINE_BYTES) << c.field;
        EXPECT_EQ(DecodeGameRecords(bytes), games) << c.field;
    }
}

// A record of the first version, where a peer's field held its bytes as they
// were, reads as it did and is written again in the second.
TEST(GameRecordCodec, ReadsTheFirstVersion) {
    // Ends with a space, so that a peer's field can be put straight after it.
    const std::string line =
        "2027-01-01T18:40:05Z network won player 45 20 10 38 17 6 " + FLEET_DIGITS + " 3409 ";
    // The same three characters mean different things in the two versions. In the first, %2D is
    // the peer's own text, so the second must write it as %252D; left as %2D it would read back as
    // a dash.
    const auto games = DecodeGameRecords("kelvora games 1\n" + line + "fd00::1%eth0\n" + line +
                                         "-\n" + line + "%2D\n");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 3u);
    EXPECT_EQ((*games)[0].peer, "fd00::1%eth0");
    EXPECT_EQ((*games)[1].peer, "");
    EXPECT_EQ((*games)[2].peer, "%2D");
    EXPECT_EQ(EncodeGameRecords(*games),
              HEADER + line + "fd00::1%25eth0\n" + line + "-\n" + line + "%252D\n");
    // A space would split the field in two, 65 bytes are too many for a peer, and 0xC2 is not
    // ASCII. The first version's files are refused for these as well.
    for (const std::string& peer :
         {std::string("a b"), std::string(65, 'x'), std::string("\xC2")}) {
        EXPECT_FALSE(DecodeGameRecords("kelvora games 1\n" + line + peer + "\n")) << peer;
    }
}

// Each is one line after the header; a damaged line makes no record at all,
// so that nothing is ever written over a file the game does not understand.
TEST(GameRecordCodec, ReadsNoRecordFromADamagedFile) {
    const std::string good =
        "2027-01-01T18:40:05Z hard won player 45 20 10 38 17 6 " + FLEET_DIGITS + " 3409 -";
    // The line the cases are made from must itself be readable, or the refusals below would prove
    // nothing about the damage.
    ASSERT_TRUE(DecodeGameRecords(HEADER + good + "\n"));
    // Replaces only the first place where the text occurs, in a copy of the good line. The text
    // must occur in it: otherwise find gives npos and replace throws std::out_of_range.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string line = good;
        line.replace(line.find(from), from.size(), to);
        return line;
    };
    // The case without a line feed must stay first, since the loop below knows it by its place.
    // Two digits make a shot, so 340 is one and a half shots and 22 digits are eleven.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no line feed at the end", good},
        {"a day that is not", with("2027-01-01", "2027-02-30")},
        {"a time of 24 hours", with("18:40", "24:40")},
        {"a local time", with("05Z", "05+")},
        {"a sign in the date", with("2027", "+027")},
        {"an unknown level", with("hard", "master")},
        {"an unknown outcome", with("won", "draw")},
        {"an unknown first shooter", with("player", "nobody")},
        {"more hits than shots", with("45 20", "20 45")},
        {"more sunk ships than ten", with("20 10", "20 11")},
        {"more sunk ships than hits", with("38 17 6", "38 5 6")},
        {"more shots than cells", with("38 17", "101 17")},
        {"a negative count", with("38 17", "-38 17")},
        {"a leading zero", with("45 20", "45 020")},
        {"a signed zero", with("17 6", "17 -0")},
        {"a fleet that is not whole", with(FLEET_DIGITS, "0" + FLEET_DIGITS.substr(1))},
        {"half a shot", with("3409", "340")},
        {"eleven first shots", with("3409", std::string(22, '1'))},
        {"a shot off the board", with("3409", "3a09")},
        {"no peer field", good.substr(0, good.size() - 2)},
        {"a field too many", good + " x"},
        {"two spaces", with(" won", "  won")},
        {"an empty peer", good.substr(0, good.size() - 1)},
        {"a peer's byte written plainly", with(" -", " \xC2")},
        {"a peer's space", with(" -", " a b")},
        {"a peer's letter escaped", with(" -", " %41")},
        {"a peer's dash escaped inside a name", with(" -", " a%2D")},
        {"a small hex digit", with(" -", " %c2")},
        {"half an escape", with(" -", " ab%C")},
        {"an escaped control byte", with(" -", " a%0Ab")},
        {"the unassigned byte", with(" -", " %98")},
        {"a peer too long", with(" -", " " + std::string(RECORD_PEER_BYTES + 1, 'x'))},
    };
    for (const auto& [why, line] : cases) {
        const bool lineFeed = why != cases.front().first;
        EXPECT_FALSE(DecodeGameRecords(HEADER + line + (lineFeed ? "\n" : ""))) << why;
    }
    // The line under this header is the good one, so the version alone is the reason to refuse it.
    EXPECT_FALSE(DecodeGameRecords("kelvora games 3\n" + good + "\n")) << "a later version";
    EXPECT_FALSE(DecodeGameRecords("kelvora fleets 1\n")) << "another file";
    EXPECT_FALSE(DecodeGameRecords("")) << "empty";
}

TEST(GameRecordCodec, KeepsTheNewestGamesUpToTheBound) {
    GameRecords games;
    // Adds one game more than the bound, each with its number as its time. Game 0 is pushed out,
    // which leaves 1 at the front and RECORD_MOST_GAMES at the back.
    for (std::size_t i = 0; i <= RECORD_MOST_GAMES; ++i) {
        AddGameRecord(games, Game(Opponent::Easy, Outcome::Won, 40, 20, static_cast<int>(i)));
    }
    ASSERT_EQ(games.size(), RECORD_MOST_GAMES);
    EXPECT_EQ(games.front().endedAt, 1);
    EXPECT_EQ(games.back().endedAt, static_cast<std::int64_t>(RECORD_MOST_GAMES));
    const std::string full = EncodeGameRecords(games);
    EXPECT_LE(full.size(), RECORD_FILE_MOST_BYTES);
    EXPECT_EQ(DecodeGameRecords(full), games);

    // Cuts the header off, so that what remains is a bare line that can follow a full record.
    const std::string oneLine = EncodeGameRecords({games.front()}).substr(HEADER.size());
    EXPECT_FALSE(DecodeGameRecords(full + oneLine)) << "a game past the bound";
    // With its line feed this line is one byte over RECORD_LINE_BYTES, as the limit counts the
    // line feed too.
    const std::string longLine = HEADER + std::string(RECORD_LINE_BYTES, 'x') + "\n";
    EXPECT_FALSE(DecodeGameRecords(longLine));
    // The header comes on top of a full allowance of bytes, so the text is longer than a file may
    // be.
    EXPECT_FALSE(DecodeGameRecords(HEADER + std::string(RECORD_FILE_MOST_BYTES, '\n')));
}

} // namespace
